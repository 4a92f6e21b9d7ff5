// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Clearance.h"

namespace cable {

double LowestPoint(TFpGuard& guard, double suspensionHeight, double sag, const TCaseLoad& load) {
    // The product is formed in long double before storing. For example, height 10, sag 2 and V/P
    // 0.8 give 10 - 1.6 = 8.4.
    return guard.Store(suspensionHeight -
                           static_cast<long double>(sag) * load.Vertical / load.LoadPerMetre,
                       TQuantity::qLowestPoint);
}

TCaseFigures LowestPoints(TFpGuard& guard, double suspensionHeight, const TCaseFigures& sags,
                          const TCandidateResults& results) {
    TCaseFigures lowest{};
    // Index i pairs each sag with the load of the same case in results.Cases.
    for (size_t i = 0; i < lowest.size(); ++i) {
        lowest[i] = LowestPoint(guard, suspensionHeight, sags[i], results.Cases[i].Load);
    }
    return lowest;
}

TCaseFigures CaseSags(const TCandidateResults& results) {
    TCaseFigures sags{};
    for (size_t i = 0; i < sags.size(); ++i) {
        sags[i] = results.Cases[i].Sag;
    }
    return sags;
}

bool KeepsClearance(double lowestPoint, std::optional<double> required) {
    // A lowest point of 0 fails, whether or not a distance is required; 0.5 with required 6 fails;
    // any positive point passes when no distance is required.
    return lowestPoint > 0 && (!required || lowestPoint >= *required);
}

TLowest Least(const TCaseFigures& lowestPoints) {
    TLowest least{lowestPoints[0], 0};
    for (size_t i = 1; i < lowestPoints.size(); ++i) {
        // Strict < keeps the earliest case on equal heights.
        if (lowestPoints[i] < least.Height) {
            least = {lowestPoints[i], static_cast<int>(i)};
        }
    }
    return least;
}

} // namespace cable

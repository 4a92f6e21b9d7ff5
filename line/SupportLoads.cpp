// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/SupportLoads.h"

namespace cable {

std::vector<TSupport> ComputeSupportLoads(TFpGuard& guard, std::span<const double> spans,
                                          const TCandidateResults& results) {
    using LD = long double;
    std::vector<TSupport> supports(spans.size() + 1);
    for (size_t j = 0; j < supports.size(); ++j) {
        TSupport& support = supports[j];
        support.BackSpan = j > 0 ? spans[j - 1] : 0;
        support.AheadSpan = j < spans.size() ? spans[j] : 0;
        support.End = j == 0 || j == spans.size();
        // The length whose load the support carries, m: half of each adjacent span.
        const LD length = (static_cast<LD>(support.BackSpan) + support.AheadSpan) / 2;
        for (size_t c = 0; c < kLoadCases.size(); ++c) {
            const TCaseResult& result = results.Cases[c];
            TSupportLoad& load = support.Loads[c];
            // N/m times m, in kN.
            load.Vertical =
                guard.Store(result.Load.Vertical * length / 1000, TQuantity::qSupportLoad);
            load.Transverse =
                guard.Store(result.Load.Horizontal * length / 1000, TQuantity::qSupportLoad);
            load.Longitudinal = support.End ? result.Tension : 0;
        }
    }
    return supports;
}

} // namespace cable

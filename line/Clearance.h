// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FpGuard.h"
#include "calc/LoadCases.h"

#include <array>
#include <optional>

namespace cable {

// How far the cable's lowest point stays above level ground, with the supports at equal height.
// Under wind the sag lies in the plane of the resultant load; its vertical projection f·V/P is what
// comes near the ground (V/P = 1 without wind).

// LowestPoint, m: suspensionHeight - sag * V / P.
double LowestPoint(TFpGuard& guard, double suspensionHeight, double sag, const TCaseLoad& load);

// The lowest points of the six cases for the given sags, with each case's loads per metre.
using TCaseFigures = std::array<double, kLoadCaseCount>;
TCaseFigures LowestPoints(TFpGuard& guard, double suspensionHeight, const TCaseFigures& sags,
                          const TCandidateResults& results);

// The six sags of a candidate's results, in the order of kLoadCases.
TCaseFigures CaseSags(const TCandidateResults& results);

// Whether a lowest point keeps the required distance: never at or below the ground, and not below
// required when one is given.
bool KeepsClearance(double lowestPoint, std::optional<double> required);

// The least of the six lowest points and its case.
struct TLowest {
    double Height = 0;
    int Case = 0; // index in kLoadCases
};
TLowest Least(const TCaseFigures& lowestPoints);

} // namespace cable

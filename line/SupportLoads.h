// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FpGuard.h"
#include "calc/LoadCases.h"

#include <array>
#include <span>
#include <vector>

namespace cable {

// What the cable adds to one support in one load case: normative loads, without load factors, kN.
struct TSupportLoad {
    double Vertical = 0;     // the cable with its ice over half of each adjacent span
    double Transverse = 0;   // the wind on the same length
    double Longitudinal = 0; // at an end support the horizontal tension; 0 between two spans
};

// One support of a tension section, numbered from 0 at the start of the first span.
struct TSupport {
    double BackSpan = 0;  // m, the span before the support; 0 at the first
    double AheadSpan = 0; // m, the span after it; 0 at the last
    bool End = false;     // the first or the last support: it takes the tension
    std::array<TSupportLoad, kLoadCaseCount> Loads{};
};

// The supports of a section of spans (m) on which the cable has the loads per metre and the
// horizontal tensions of results: spans.size() + 1 supports. Throws TCalcFault on a
// floating-point fault.
std::vector<TSupport> ComputeSupportLoads(TFpGuard& guard, std::span<const double> spans,
                                          const TCandidateResults& results);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FpGuard.h"
#include "calc/LoadCases.h"
#include "calc/SiteClimate.h"
#include "catalogue/CableFamily.h"

#include <array>
#include <span>
#include <vector>

namespace cable {

// The cases a support is designed for: the six of the calculation, in the order of kLoadCases,
// then the greatest wind W0 on the bare cable at -5 °C (EvaluateMaxWindCase), which the walk never
// takes. This is the one place their order is given.
enum class TSupportCase {
    scWindIce,
    scPlus5,
    scPlus50,
    scMinus50,
    scIceNoWind,
    scWindNoIce,
    scWindW0,
};
inline constexpr int kSupportCaseCount = kLoadCaseCount + 1;
inline constexpr std::array<TSupportCase, kSupportCaseCount> kSupportCases = {
    TSupportCase::scWindIce, TSupportCase::scPlus5,     TSupportCase::scPlus50,
    TSupportCase::scMinus50, TSupportCase::scIceNoWind, TSupportCase::scWindNoIce,
    TSupportCase::scWindW0,
};
static_assert(static_cast<int>(TSupportCase::scWindNoIce) ==
                      static_cast<int>(TLoadCaseKind::lcWindNoIce) &&
                  static_cast<int>(TSupportCase::scWindIce) ==
                      static_cast<int>(TLoadCaseKind::lcWindIce),
              "the first six support cases are the calculation's, in its order");

// One tension section's cable as its supports take it: the catalogue row strung, the site of the
// section's calculation, and per case the loads per metre, the sag and the horizontal tension at
// the section's ruling span.
struct TSectionCable {
    int Row = 0;
    TCableCandidate Cable;
    TSiteClimate Site;
    TCandidateResults Results; // the six cases of the calculation
    TCaseResult WindW0;        // the seventh

    // The case of index c in the order of kSupportCases.
    const TCaseResult& Case(size_t c) const {
        return c < static_cast<size_t>(kLoadCaseCount) ? Results.Cases[c] : WindW0;
    }
};

// The section's cable from the results of row on the ruling span, the case of the greatest wind
// evaluated from their +20 °C state. Throws TCalcFault on a floating-point fault.
TSectionCable MakeSectionCable(TFpGuard& guard, double rulingSpan, const TSiteClimate& site,
                               int row, const TCableCandidate& cable,
                               const TCandidateResults& results);

enum class TSupportRole {
    srAnchor,     // takes the difference of the tensions on its two sides
    srSuspension, // carries the cable between two spans of one section
};

// What the cable adds to one support in one case: normative loads, without load factors, kN,
// unrounded.
struct TSupportLoad {
    double Vertical = 0;     // the weight of the cable with its ice over the weight span
    double Transverse = 0;   // the wind over the wind span and the pull of the line's angle
    double Longitudinal = 0; // at an anchor support the unbalanced tension; 0 at a suspension one
    double WeightSpan = 0;   // m: the length of cable whose weight the support carries
    bool Uplift = false;     // Vertical < 0: the cable lifts the support
};

// One support with the loads of the seven cases.
struct TSupport {
    TSupportRole Role = TSupportRole::srSuspension;
    double Chainage = 0;  // m
    double Level = 0;     // m, the attachment level
    double BackSpan = 0;  // m, the span before the support; 0 at the first
    double AheadSpan = 0; // m, the span after it; 0 at the last
    double WindSpan = 0;  // m, (BackSpan + AheadSpan) / 2
    std::array<TSupportLoad, kSupportCaseCount> Loads{}; // by TSupportCase
};

// One side of a support: the span there and the section whose cable hangs in it.
struct TSupportSide {
    double Span = 0;                      // m, horizontal
    double OtherLevel = 0;                // m, the attachment level at the span's other end
    const TSectionCable* Cable = nullptr; // nullptr: no span on this side
};

// Where a support stands and what hangs on each side of it.
struct TSupportPlace {
    TSupportRole Role = TSupportRole::srSuspension;
    double Chainage = 0; // m
    double Level = 0;    // m, the attachment level z
    double Angle = 0;    // degrees, the line's deviation at the support
    TSupportSide Back;
    TSupportSide Ahead;
};

// The loads of one support, per case, each side with its section's V (N/m) and horizontal tension
// T (kN):
//   vertical, kN:      sum over the sides of V·l/2000 + T·(z − z_other)/l
//   weight span, m:    sum over the sides of l/2 + 1000·T·(z − z_other)/(V·l), which is
//                      1000·vertical/V where both sides have the same V
//   transverse, kN:    sum over the sides of H·l/2000, H the wind per metre with Kl of the wind
//                      span (l_back + l_ahead)/2, plus (T_back + T_ahead)·sin(angle/2)
//   longitudinal, kN:  at an anchor |T_ahead − T_back|·cos(angle/2), 0 at a suspension support
// A missing side contributes nothing. Throws TCalcFault on a floating-point fault.
TSupport ComputeSupport(TFpGuard& guard, const TSupportPlace& place);

// The supports of a section of spans (m) on level ground, every support at the same level,
// without angles, anchors at the two ends: spans.size() + 1 supports from chainage 0.
std::vector<TSupport> ComputeLevelSupports(TFpGuard& guard, std::span<const double> spans,
                                           double level, const TSectionCable& cable);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FpGuard.h"
#include "calc/SagSolver.h"
#include "calc/SiteClimate.h"
#include "catalogue/CableFamily.h"

#include <array>

namespace cable {

enum class TWindArea {
    waNone, // no wind load
    waIced, // wind on the diameter over the ice sleeve
    waBare, // wind on the cable's own diameter
};

enum class TLoadCaseKind { lcWindIce, lcPlus5, lcPlus50, lcMinus50, lcIceNoWind, lcWindNoIce };

// The fixed description of one climatic load case.
struct TLoadCase {
    TLoadCaseKind Kind;
    double Temperature; // °C
    bool WithIce;       // the vertical load includes the ice sleeve
    TWindArea WindArea;
};

inline constexpr int kLoadCaseCount = 6;

// The six cases in the order they are evaluated and published.
inline constexpr std::array<TLoadCase, kLoadCaseCount> kLoadCases = {{
    {TLoadCaseKind::lcWindIce, -5, true, TWindArea::waIced},
    {TLoadCaseKind::lcPlus5, 5, false, TWindArea::waNone},
    {TLoadCaseKind::lcPlus50, 50, false, TWindArea::waNone},
    {TLoadCaseKind::lcMinus50, -50, false, TWindArea::waNone},
    {TLoadCaseKind::lcIceNoWind, -5, true, TWindArea::waNone},
    {TLoadCaseKind::lcWindNoIce, -5, false, TWindArea::waBare},
}};

// Every case stands at the index of its kind: a case's results are found by its kind.
constexpr bool CasesStandAtTheirKind() {
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        if (static_cast<size_t>(kLoadCases[i].Kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(CasesStandAtTheirKind(), "kLoadCases is in the order of TLoadCaseKind");

// Loads per metre of one case on one candidate, N/m.
struct TCaseLoad {
    double Vertical = 0;     // V: own weight, plus the ice sleeve when WithIce
    double Horizontal = 0;   // H: wind load
    double LoadPerMetre = 0; // P = sqrt(V² + H²)
};

// One case of one candidate: its loads and the state-change equation's answer.
struct TCaseResult {
    TCaseLoad Load;
    double Sag = 0;     // m
    double Tension = 0; // kN, horizontal
    TSolverBranch Branch = TSolverBranch::sbCardano;
};

TCaseLoad ComputeCaseLoad(TFpGuard& guard, const TLoadCase& loadCase, const TSiteClimate& site,
                          const TCableCandidate& cable, double unitWeight);

// The wind per metre of a case on a cable, N/m, with the span length coefficient kl in place of
// the site's: a support takes the wind with Kl of its wind span (PUE-7 2.5.52). 0 without wind.
double CaseWindLoad(TFpGuard& guard, const TLoadCase& loadCase, const TSiteClimate& site,
                    const TCableCandidate& cable, double kl);

// The supports' case of the greatest wind: the bare cable at -5 °C under the normative pressure W0,
// AlphaW taken for W0 (PUE-7 2.5.52). Not one of the six: the walk never takes it.
inline constexpr double kMaxWindTemperature = -5; // °C

// MaxWindLoad, N/m: AlphaW(W0) * Kl * Kw * Cx * W0 * OuterDiameter, with the span length
// coefficient kl.
double MaxWindLoad(TFpGuard& guard, const TSiteClimate& site, const TCableCandidate& cable,
                   double kl);

// The case of the greatest wind on a span: its loads per metre with the site's Kl, its sag and
// tension by the state change from the +20 °C state initial. Throws TCalcFault on a
// floating-point fault.
TCaseResult EvaluateMaxWindCase(TFpGuard& guard, double span, const TSiteClimate& site,
                                const TCableCandidate& cable, const TInitialState& initial);

// LongTermLoad, kN: PermissibleLoad - 0.0016 * Modulus * StrengthArea, the permissible load less
// the force that stretches the strength member by 0.16 %.
double LongTermLoad(TFpGuard& guard, const TCableCandidate& cable);

// What the evaluation of one candidate reached. The cases are solved in the order of kLoadCases,
// the long-term load right after lcPlus5; a fault leaves the ones before it.
struct TCandidateResults {
    TInitialState Initial;
    std::array<TCaseResult, kLoadCaseCount> Cases{};
    int CasesSolved = 0; // the first CasesSolved cases hold their results
    double LongTermLoad = 0;
    bool LongTermLoadKnown = false;

    const TCaseResult& Case(TLoadCaseKind kind) const { return Cases[static_cast<size_t>(kind)]; }
};

// Evaluates the six cases and the long-term load of one candidate into results, as far as it gets:
// every case starts from the same +20 °C state, never from the case before it. Throws TCalcFault
// on a floating-point fault.
void EvaluateCandidate(TFpGuard& guard, double span, double initialSag, const TSiteClimate& site,
                       const TCableCandidate& cable, TCandidateResults& results);

// The same quantities stage by stage across the six cases: every load, every cubic, every root,
// every tension, then the long-term load. Every quantity depends only on the +20 °C state and its
// own case, so when nothing faults the results are bit for bit those of EvaluateCandidate, found
// in an order that lets the processor overlap the independent cases. After a fault they are not
// (which fault comes first depends on the order): for TFpGuard::Deferred, which then has the
// candidate evaluated again with EvaluateCandidate.
void EvaluateCandidateByStage(TFpGuard& guard, double span, double initialSag,
                              const TSiteClimate& site, const TCableCandidate& cable,
                              TCandidateResults& results);

} // namespace cable

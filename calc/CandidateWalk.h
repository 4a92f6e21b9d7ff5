#pragma once

#include "CableFamily.h"
#include "CalcInput.h"
#include "Catalogue.h"
#include "FpGuard.h"
#include "LoadCases.h"
#include "SiteClimate.h"

#include <array>
#include <span>

namespace cable {

enum class TWalkDecision {
    wdFault,      // the evaluation stopped with a fault before the decision
    wdChosen,     // criterion < the row's PermissibleLoad
    wdGiveUp,     // criterion > the PermissibleLoad of the class's last row
    wdNextLevel,  // neither: one level up
    wdEndOfClass, // neither, at the class's last row: the walk ends there
};

enum class TVerdictKind {
    vkNone,   // the candidate did not reach its decision
    vkChoice, // "choose this cable": its criterion does not exceed the strongest cable's load
    vkGiveUp, // no cable of the class holds the load
};

// One candidate examined by the walk.
struct TCandidateEvaluation {
    int Row = 0; // index in the family's table
    TCableCandidate Cable;
    TCandidateResults Results;
    double Criterion = 0; // TensionFactor * the wind-and-ice tension, kN
    TWalkDecision Decision = TWalkDecision::wdFault;
    TVerdictKind Verdict = TVerdictKind::vkNone; // what the verdict reads after this candidate

    double WindIceTension() const { return Results.Cases[0].Tension; } // T1, kN
    bool Decided() const { return Decision != TWalkDecision::wdFault; }
};

// The candidates a walk examined, in order.
struct TWalk {
    double LastPermissibleLoad = 0; // of the class's strongest cable, kN
    std::array<TCandidateEvaluation, kMaxLevelCount> Examined{};
    int ExaminedCount = 0;

    std::span<const TCandidateEvaluation> Candidates() const {
        return {Examined.data(), static_cast<size_t>(ExaminedCount)};
    }
};

// Walks the family's fibre class from its lowest level up, evaluating each candidate into walk.
// Stops at the first row whose PermissibleLoad exceeds the criterion, or gives up when the
// criterion exceeds the PermissibleLoad of the class's strongest cable. A candidate enters walk
// before it is evaluated, so a fault leaves it there with what it reached; the fault is thrown as
// TCalcFault.
void RunWalk(TFpGuard& guard, const TCalcInput& input, const TSiteClimate& site,
             const TCableFamily& family, TWalk& walk);

} // namespace cable

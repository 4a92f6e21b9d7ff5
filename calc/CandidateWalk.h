// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcInput.h"
#include "calc/FpGuard.h"
#include "calc/LoadCases.h"
#include "calc/SiteClimate.h"
#include "catalogue/CableFamily.h"
#include "catalogue/Catalogue.h"

#include <array>
#include <cstddef>
#include <new>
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

    double WindIceTension() const {
        return Results.Case(TLoadCaseKind::lcWindIce).Tension;
    } // T1, kN
    bool Decided() const { return Decision != TWalkDecision::wdFault; }
};

// The candidates a walk examined, in order.
struct TWalk {
    double LastPermissibleLoad = 0; // of the class's strongest cable, kN
    int ExaminedCount = 0;

    // A candidate added at the end of the walk, every field at its initial value.
    TCandidateEvaluation& Add() {
        TCandidateEvaluation& candidate = Slots().at(static_cast<size_t>(ExaminedCount));
        candidate = {};
        ++ExaminedCount;
        return candidate;
    }
    // Forgets the candidates examined.
    void Clear() { ExaminedCount = 0; }
    std::span<const TCandidateEvaluation> Candidates() const {
        return {Slots().data(), static_cast<size_t>(ExaminedCount)};
    }

private:
    using TSlots = std::array<TCandidateEvaluation, kMaxLevelCount>;
    // Room for the longest walk, written slot by slot as the walk reaches it rather than all
    // zeroed with every record (4.4 KB, most of it never used). An array of bytes: the array of
    // candidates, an aggregate of numbers, exists in it without a constructor having run.
    alignas(TSlots) std::byte storage_[sizeof(TSlots)];
    TSlots& Slots() { return *std::launder(reinterpret_cast<TSlots*>(storage_)); }
    const TSlots& Slots() const { return *std::launder(reinterpret_cast<const TSlots*>(storage_)); }
};

// Criterion value, kN: TensionFactor * the wind-and-ice tension, which the walk compares with each
// row's PermissibleLoad.
inline double WalkCriterion(TFpGuard& guard, const TCableFamily& family,
                            const TCandidateResults& results) {
    return guard.Store(static_cast<long double>(family.TensionFactor) *
                           results.Case(TLoadCaseKind::lcWindIce).Tension,
                       TQuantity::qCriterion);
}

// Walks the family's fibre class from its lowest level up, evaluating each candidate into walk.
// Stops at the first row whose PermissibleLoad exceeds the criterion, or gives up when the
// criterion exceeds the PermissibleLoad of the class's strongest cable. A candidate enters walk
// before it is evaluated, so a fault leaves it there with what it reached; the fault is thrown as
// TCalcFault. The floating-point flags are tested once for the whole walk (TFpGuard::Deferred);
// only a walk with a fault in it is walked again testing after every quantity.
void RunWalk(TFpGuard& guard, const TCalcInput& input, const TSiteClimate& site,
             const TCableFamily& family, TWalk& walk);

} // namespace cable

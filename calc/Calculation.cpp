// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Calculation.h"

#include "calc/FpGuard.h"
#include "catalogue/Catalogue.h"

namespace cable {

const TCandidateEvaluation* TCalculation::VerdictCandidate() const {
    const auto candidates = Walk.Candidates();
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (it->Decided()) {
            return &*it;
        }
    }
    return nullptr;
}

namespace {

// Shared body of both entry points: with walk false it stops after the family lookup and leaves
// Walk empty. The guard is a fresh local for each call.
TCalculation Calculate(const TInputTexts& texts, std::string_view decimalSeparator, bool walk) {
    TCalculation calculation;
    TFpGuard guard;
    try {
        calculation.Input = ParseCalcInput(texts, decimalSeparator, guard);
        calculation.Site = ComputeSiteClimate(calculation.Input);
        calculation.Family = FindFamily(calculation.Input.FamilyCode);
        if (walk) {
            RunWalk(guard, calculation.Input, calculation.Site, *calculation.Family,
                    calculation.Walk);
        }
    } catch (TCalcFault& fault) {
        // A fault raised once the walk has added a candidate gets that candidate's row, the one
        // being evaluated. A fault before the walk keeps the Row it was thrown with.
        if (calculation.Walk.ExaminedCount > 0) {
            fault.Row = calculation.Walk.Candidates().back().Row;
        }
        // Fields set before the throw keep their values and later ones keep their defaults. For
        // example, Family stays nullptr when parsing fails.
        calculation.Fault = std::move(fault);
    }
    return calculation;
}

} // namespace

TCalculation RunCalculation(const TInputTexts& texts, std::string_view decimalSeparator) {
    return Calculate(texts, decimalSeparator, true);
}

TCalculation ParseRequest(const TInputTexts& texts, std::string_view decimalSeparator) {
    return Calculate(texts, decimalSeparator, false);
}

} // namespace cable

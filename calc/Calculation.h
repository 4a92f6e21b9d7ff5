// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcFault.h"
#include "calc/CalcInput.h"
#include "calc/CandidateWalk.h"
#include "calc/SiteClimate.h"

#include <string_view>

namespace cable {

// Everything one calculation found, numbers only: the request, the site, the family, every
// candidate the walk examined with what it reached, the verdict, and where a fault stopped it.
struct TCalculation {
    TCalcInput Input;
    TSiteClimate Site;
    const TCableFamily* Family = nullptr; // nullptr when the request did not convert
    TWalk Walk;
    TCalcFault Fault; // Kind fkNone when the walk reached its verdict

    bool Ok() const { return Fault.Kind == TFaultKind::fkNone; }
    // The last candidate that reached its decision: its Verdict is the calculation's, or after a
    // fault at a later candidate the one the calculation had reached. nullptr when none did.
    const TCandidateEvaluation* VerdictCandidate() const;
};

// One whole calculation from the eight input texts to the verdict: parse, site climate, the
// family's table, the walk, inside its own floating-point guard. Never throws for a conversion or
// an arithmetic fault: the record says where it stopped.
TCalculation RunCalculation(const TInputTexts& texts, std::string_view decimalSeparator);

// The first half of a calculation: the request, the site and the family, without the walk.
TCalculation ParseRequest(const TInputTexts& texts, std::string_view decimalSeparator);

} // namespace cable

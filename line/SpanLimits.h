// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcFault.h"
#include "calc/CalcInput.h"
#include "catalogue/CableFamily.h"

#include <optional>
#include <string_view>
#include <vector>

namespace cable {

// The longest whole-metre span at which the walk chooses a level's cable or a lower one and the
// level's cable keeps its lowest point above the ground (and the clearance, when one is required).
struct TSpanLimit {
    int Level = 0;
    int Row = 0;          // catalogue row of the level in the request's fibre class
    double RatedLoad = 0; // kN
    int LongestSpan = 0;  // m; 0 when no span from 1 m up fits
    int StrengthSpan = 0; // m, the longest strong enough, whatever its lowest point
    bool LimitedByGround() const { return LongestSpan < StrengthSpan; }
};

struct TSpanScan {
    const TCableFamily* Family = nullptr; // the request's family
    int FiberClass = 0;                   // and fibre class
    std::vector<TSpanLimit> Limits;       // one per level, lowest first
    int FaultedSpans = 0;                 // spans skipped for a floating-point fault
    TCalcFault Fault;                     // the request's own fault: nothing was scanned
    bool Ok() const { return Fault.Kind == TFaultKind::fkNone; }
};

// Scans every whole span from 1 m to maxSpan with the request's other texts (sag percentage,
// regions, terrain, height, family, fibres). The coefficients change by bands of span and of
// reduced height, so the chosen level need not grow with the span: every metre is calculated.
// A level above the chosen one is strong enough too; its own cable is evaluated at that span for
// its lowest point, which must stay above the ground and, with clearance, not below it (m).
TSpanScan ScanSpanLimits(const TInputTexts& texts, std::string_view decimalSeparator,
                         int maxSpan = 1000, std::optional<double> clearance = std::nullopt);

} // namespace cable

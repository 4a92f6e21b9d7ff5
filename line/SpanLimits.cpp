// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/SpanLimits.h"

#include "calc/Calculation.h"
#include "line/Clearance.h"

#include <string>

namespace cable {

namespace {

// Whether the cable of results keeps the clearance in all six cases.
bool CableKeepsClearance(TFpGuard& guard, const TCalculation& calculation,
                         const TCandidateResults& results, std::optional<double> clearance) {
    const TCaseFigures lowest =
        LowestPoints(guard, calculation.Input.SuspensionHeight, CaseSags(results), results);
    return KeepsClearance(Least(lowest).Height, clearance);
}

} // namespace

TSpanScan ScanSpanLimits(const TInputTexts& texts, std::string_view decimalSeparator, int maxSpan,
                         std::optional<double> clearance) {
    TSpanScan scan;
    // The request's own texts first: a text that does not convert is the request's fault.
    const TCalculation request = ParseRequest(texts, decimalSeparator);
    if (!request.Ok()) {
        scan.Fault = request.Fault;
        return scan;
    }
    const TCableFamily& family = *request.Family;
    const int fiberClass = request.Input.FiberClass;
    scan.Family = &family;
    scan.FiberClass = fiberClass;
    for (int level = 0; level < family.LevelCount; ++level) {
        const int row = level * family.FiberClassCount + fiberClass;
        scan.Limits.push_back(
            {level, row, family.Candidates.at(static_cast<size_t>(row)).RatedLoad, 0, 0});
    }
    TInputTexts atSpan = texts;
    for (int span = 1; span <= maxSpan; ++span) {
        atSpan.Span = std::to_string(span);
        const TCalculation calculation = RunCalculation(atSpan, decimalSeparator);
        if (!calculation.Ok()) {
            ++scan.FaultedSpans;
            continue;
        }
        const TCandidateEvaluation& verdict = *calculation.VerdictCandidate();
        if (verdict.Verdict == TVerdictKind::vkGiveUp) {
            continue;
        }
        const int chosen = verdict.Row / family.FiberClassCount;
        // The cable of level `chosen` suffices, so every level from it up is strong enough for this
        // span; each carries it when its own cable keeps the clearance.
        TFpGuard guard;
        for (int level = chosen; level < family.LevelCount; ++level) {
            TSpanLimit& limit = scan.Limits[static_cast<size_t>(level)];
            limit.StrengthSpan = span;
            try {
                if (level == chosen) {
                    if (!CableKeepsClearance(guard, calculation, verdict.Results, clearance)) {
                        continue;
                    }
                } else {
                    TCandidateResults results;
                    EvaluateCandidate(guard, calculation.Input.Span, calculation.Input.InitialSag,
                                      calculation.Site,
                                      family.Candidates.at(static_cast<size_t>(limit.Row)),
                                      results);
                    if (!CableKeepsClearance(guard, calculation, results, clearance)) {
                        continue;
                    }
                }
            } catch (const TCalcFault&) {
                continue; // a stronger cable that faults at this span does not carry it
            }
            limit.LongestSpan = span;
        }
    }
    return scan;
}

} // namespace cable

#include "SpanLimits.h"

#include "Calculation.h"

#include <string>

namespace cable {

TSpanScan ScanSpanLimits(const TInputTexts& texts, std::string_view decimalSeparator, int maxSpan) {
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
            {level, row, family.Candidates.at(static_cast<size_t>(row)).RatedLoad, 0});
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
        // The cable of level `chosen` suffices, so every level from it up carries this span.
        for (int level = chosen; level < family.LevelCount; ++level) {
            scan.Limits[static_cast<size_t>(level)].LongestSpan = span;
        }
    }
    return scan;
}

} // namespace cable

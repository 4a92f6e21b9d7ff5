#pragma once

// Reference requests and small helpers shared by the suites of the core.
#include "Calculation.h"
#include "Catalogue.h"
#include "Messages.h"
#include "ShownTexts.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace cable::factory {

// The window's default texts with some of them replaced:
// Request({{TRequestField::rfSpan, "100"}, {TRequestField::rfFamily, "АКМб"}}).
inline TInputTexts Request(std::initializer_list<std::pair<TRequestField, const char*>> texts) {
    TInputTexts request;
    for (const auto& [field, text] : texts) {
        request.Text(field) = text;
    }
    return request;
}

// The message a calculation stopped with, "" when it reached its verdict.
inline std::string Message(const TCalculation& calculation) {
    return FaultMessage(calculation.Fault);
}

// The rows the walk examined, in order.
inline std::vector<int> Rows(const TCalculation& calculation) {
    std::vector<int> rows;
    for (const TCandidateEvaluation& candidate : calculation.Walk.Candidates()) {
        rows.push_back(candidate.Row);
    }
    return rows;
}

// What the window shows after the calculation of texts, with '.' as the separator.
inline TShownTexts Shown(const TInputTexts& texts) {
    return ShownTexts(RunCalculation(texts, "."), ".");
}

} // namespace cable::factory

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/ShownTexts.h"

#include "present/NumberFormat.h"

namespace cable {
namespace {

// The case and quantity behind each of the thirteen numeric fields.
struct TFieldSource {
    TShownField Field;
    int Case; // index in kLoadCases; -1 for the long-term load
    bool Tension;
};
constexpr std::array<TFieldSource, kShownFieldCount - 1> kSources = {{
    {TShownField::sfSagWindIce, 0, false},
    {TShownField::sfTensionWindIce, 0, true},
    {TShownField::sfSagPlus5, 1, false},
    {TShownField::sfTensionPlus5, 1, true},
    {TShownField::sfLongTermLoad, -1, false},
    {TShownField::sfSagPlus50, 2, false},
    {TShownField::sfTensionPlus50, 2, true},
    {TShownField::sfSagMinus50, 3, false},
    {TShownField::sfTensionMinus50, 3, true},
    {TShownField::sfSagIceNoWind, 4, false},
    {TShownField::sfTensionIceNoWind, 4, true},
    {TShownField::sfSagWindNoIce, 5, false},
    {TShownField::sfTensionWindNoIce, 5, true},
}};

bool Reached(const TCandidateResults& results, const TFieldSource& source) {
    return source.Case < 0 ? results.LongTermLoadKnown : source.Case < results.CasesSolved;
}

double Value(const TCandidateResults& results, const TFieldSource& source) {
    if (source.Case < 0) {
        return results.LongTermLoad;
    }
    const TCaseResult& result = results.Cases[static_cast<size_t>(source.Case)];
    return source.Tension ? result.Tension : result.Sag;
}

} // namespace

std::string VerdictText(const TCandidateEvaluation& candidate, std::string_view decimalSeparator) {
    return candidate.Verdict == TVerdictKind::vkGiveUp
               ? std::string(kGiveUpVerdict)
               : ChoiceVerdict(candidate.Cable.RatedLoad, decimalSeparator);
}

TShownTexts ShownTexts(const TCalculation& calculation, std::string_view decimalSeparator) {
    TShownTexts shown;
    const auto candidates = calculation.Walk.Candidates();
    for (const TFieldSource& source : kSources) {
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (Reached(it->Results, source)) {
                const size_t i = static_cast<size_t>(source.Field);
                AssignResult(shown.Texts[i], Value(it->Results, source), decimalSeparator);
                shown.Reached[i] = true;
                break;
            }
        }
    }
    if (const TCandidateEvaluation* decided = calculation.VerdictCandidate()) {
        const size_t i = static_cast<size_t>(TShownField::sfVerdict);
        shown.Texts[i] = VerdictText(*decided, decimalSeparator);
        shown.Reached[i] = true;
    }
    return shown;
}

} // namespace cable

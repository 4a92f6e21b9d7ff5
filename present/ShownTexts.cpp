// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/ShownTexts.h"

#include "present/NumberFormat.h"

#include <optional>

namespace cable {
namespace {

// The case and quantity behind each of the thirteen numeric fields.
struct TFieldSource {
    // The result field this entry fills; its enum value indexes the arrays of TShownTexts.
    TShownField Field;
    std::optional<TLoadCaseKind> Case; // none for the long-term load
    // Chooses the case result's tension over its sag; it is ignored when Case is empty.
    bool Tension;
};
using K = TLoadCaseKind;
// One entry per field except the verdict, which ShownTexts fills from VerdictCandidate instead,
// hence kShownFieldCount - 1 entries.
constexpr std::array<TFieldSource, kShownFieldCount - 1> kSources = {{
    {TShownField::sfSagWindIce, K::lcWindIce, false},
    {TShownField::sfTensionWindIce, K::lcWindIce, true},
    {TShownField::sfSagPlus5, K::lcPlus5, false},
    {TShownField::sfTensionPlus5, K::lcPlus5, true},
    {TShownField::sfLongTermLoad, std::nullopt, false},
    {TShownField::sfSagPlus50, K::lcPlus50, false},
    {TShownField::sfTensionPlus50, K::lcPlus50, true},
    {TShownField::sfSagMinus50, K::lcMinus50, false},
    {TShownField::sfTensionMinus50, K::lcMinus50, true},
    {TShownField::sfSagIceNoWind, K::lcIceNoWind, false},
    {TShownField::sfTensionIceNoWind, K::lcIceNoWind, true},
    {TShownField::sfSagWindNoIce, K::lcWindNoIce, false},
    {TShownField::sfTensionWindNoIce, K::lcWindNoIce, true},
}};

// A case counts as solved when its kind's integer value is below CasesSolved: with CasesSolved 2,
// the kinds valued 0 and 1 are reached and the rest are not.
bool Reached(const TCandidateResults& results, const TFieldSource& source) {
    // The cases are solved in the order of their kinds.
    return source.Case ? static_cast<int>(*source.Case) < results.CasesSolved
                       : results.LongTermLoadKnown;
}

// Meant for a source that Reached accepts; it reads the long-term load, or else the case's sag or
// tension.
double Value(const TCandidateResults& results, const TFieldSource& source) {
    if (!source.Case) {
        return results.LongTermLoad;
    }
    const TCaseResult& result = results.Case(*source.Case);
    return source.Tension ? result.Tension : result.Sag;
}

} // namespace

// A give-up verdict is a fixed text; any other verdict names the candidate cable's rated load,
// written with the given separator.
std::string VerdictText(const TCandidateEvaluation& candidate, std::string_view decimalSeparator) {
    return candidate.Verdict == TVerdictKind::vkGiveUp
               ? std::string(kGiveUpVerdict)
               : ChoiceVerdict(candidate.Cable.RatedLoad, decimalSeparator);
}

TShownTexts ShownTexts(const TCalculation& calculation, std::string_view decimalSeparator) {
    TShownTexts shown;
    const auto candidates = calculation.Walk.Candidates();
    for (const TFieldSource& source : kSources) {
        // Walks from the last candidate back and stops at the first that reached the field, so the
        // latest one wins; if none did, the text stays empty and Reached stays false.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (Reached(it->Results, source)) {
                const size_t i = static_cast<size_t>(source.Field);
                AssignResult(shown.Texts[i], Value(it->Results, source), decimalSeparator);
                shown.Reached[i] = true;
                break;
            }
        }
    }
    // The verdict is filled only when the calculation names a deciding candidate.
    if (const TCandidateEvaluation* decided = calculation.VerdictCandidate()) {
        const size_t i = static_cast<size_t>(TShownField::sfVerdict);
        shown.Texts[i] = VerdictText(*decided, decimalSeparator);
        shown.Reached[i] = true;
    }
    return shown;
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CandidateWalk.h"
#include "calc/LoadCases.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cable {

// The fourteen texts a calculation shows, in the order the window writes them: the six cases'
// sags and tensions with the long-term load after the +5 °C case, the verdict last.
enum class TShownField {
    sfSagWindIce,
    sfTensionWindIce,
    sfSagPlus5,
    sfTensionPlus5,
    sfLongTermLoad,
    sfSagPlus50,
    sfTensionPlus50,
    sfSagMinus50,
    sfTensionMinus50,
    sfSagIceNoWind,
    sfTensionIceNoWind,
    sfSagWindNoIce,
    sfTensionWindNoIce,
    sfVerdict,
};
inline constexpr int kShownFieldCount = 14;

// The window's heading of a load case ("Максимальный гололед без ветра").
std::string_view LoadCaseCaption(TLoadCaseKind kind);
// A case as a warning names it within its sentence ("максимальный гололед без ветра"), and as a
// table's row or a legend names it, with a capital ("Максимальный гололед без ветра").
std::string_view LoadCaseName(TLoadCaseKind kind);
std::string LoadCaseTitle(TLoadCaseKind kind);
// A case as a table's column heading ("Гололед", "+50 °С").
std::string_view LoadCaseShortCaption(TLoadCaseKind kind);

// A case's short name in the CSV files: wind_ice, plus5, plus50, minus50, ice, wind.
std::string_view LoadCaseMachineName(TLoadCaseKind kind);

// The seven cases of the support loads (index c in the order of kSupportCases): the six above,
// then the greatest wind W0 on the bare cable, "Ветер W0", wind_w0.
std::string_view SupportCaseShortCaption(size_t c);
std::string_view SupportCaseMachineName(size_t c);
// Why the seventh case is there: one line for the note.
std::string_view SupportCaseW0Note();

// The verdict texts: "Необходимо выбрать кабель на <rated load>кН", the load untruncated in the
// general format, and the give-up text.
std::string ChoiceVerdict(double ratedLoad, std::string_view decimalSeparator);
inline constexpr std::string_view kGiveUpVerdict =
    "Невозможно подобрать необходимый кабель. Измените условия!";
// The verdict label before the first calculation.
inline constexpr std::string_view kStartVerdict = "Необходимо выбрать кабель на ...кН";

// One line of the window's two result pages, top to bottom: a page or case heading, a note, or a
// field's caption with the field it stands before.
struct TPageLine {
    int Depth; // 0 page, 1 heading or note, 2 field under a heading
    std::string_view Caption;
    std::optional<TShownField> Field;
};
std::span<const TPageLine> ResultPageLines();

// The walk's decision as cable-calc's trace names it ("chosen", "give up", "next level",
// "end of class", "fault") and as the calculation note names it in Russian.
std::string_view DecisionName(TWalkDecision decision);
std::string_view DecisionCaption(TWalkDecision decision);

} // namespace cable

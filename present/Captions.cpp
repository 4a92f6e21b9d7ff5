// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Captions.h"

#include "present/NumberFormat.h"

#include <array>

namespace cable {

namespace {

// What a load case is called where people read it.
struct TCaseCaptions {
    // Only the static_assert below reads Kind; lookups go by an entry's position, so Kind records
    // which enumerator that position must hold.
    TLoadCaseKind Kind;
    std::string_view Caption;      // the window's heading
    std::string_view Name;         // within a sentence
    std::string_view ShortCaption; // a table's column heading
    std::string_view MachineName;  // a CSV field
};
// Indexed by the numeric value of TLoadCaseKind: entry i must describe the kind whose value is i,
// which CaptionsStandAtTheirKind checks while compiling.
constexpr std::array<TCaseCaptions, kLoadCaseCount> kCaseCaptions = {{
    {TLoadCaseKind::lcWindIce, "Режим: максимальный ветер и максимальный гололед",
     "максимальный ветер и максимальный гололед", "Ветер и гололед", "wind_ice"},
    {TLoadCaseKind::lcPlus5, "Температура плюс 5 без ветра и гололеда",
     "температура плюс 5 без ветра и гололеда", "+5 °С", "plus5"},
    {TLoadCaseKind::lcPlus50, "Максимальная температура: плюс 50 С",
     "максимальная температура плюс 50 С", "+50 °С", "plus50"},
    {TLoadCaseKind::lcMinus50, "Минимальная температура: минус 50 С",
     "минимальная температура минус 50 С", "−50 °С", "minus50"},
    {TLoadCaseKind::lcIceNoWind, "Максимальный гололед без ветра", "максимальный гололед без ветра",
     "Гололед", "ice"},
    {TLoadCaseKind::lcWindNoIce, "Максимальный ветер без гололеда",
     "максимальный ветер без гололеда", "Ветер", "wind"},
}};

// The seventh case of the support loads.
constexpr TCaseCaptions kWindW0Captions = {TLoadCaseKind::lcWindNoIce, "", "", "Ветер W0",
                                           "wind_w0"};

// Runs at compile time, so moving an entry, or adding an enumerator out of step with the table,
// stops the build instead of giving a case another case's captions.
constexpr bool CaptionsStandAtTheirKind() {
    for (size_t i = 0; i < kCaseCaptions.size(); ++i) {
        if (static_cast<size_t>(kCaseCaptions[i].Kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(CaptionsStandAtTheirKind(), "kCaseCaptions is in the order of TLoadCaseKind");

const TCaseCaptions& CaptionsOf(TLoadCaseKind kind) {
    return kCaseCaptions[static_cast<size_t>(kind)];
}

} // namespace

std::string_view LoadCaseCaption(TLoadCaseKind kind) {
    return CaptionsOf(kind).Caption;
}

std::string_view LoadCaseName(TLoadCaseKind kind) {
    return CaptionsOf(kind).Name;
}

std::string LoadCaseTitle(TLoadCaseKind kind) {
    // The name with its first letter, a lower-case Cyrillic one (U+0430..U+044F, two bytes in
    // UTF-8), as a capital (U+0410..U+042F).
    std::string title(LoadCaseName(kind));
    // Every Name in kCaseCaptions starts with a two-byte Cyrillic letter, so both bytes exist; the
    // W0 entry, whose Name is empty, is never reached through CaptionsOf.
    const auto first = static_cast<unsigned char>(title[0]);
    const auto second = static_cast<unsigned char>(title[1]);
    // Rebuilds the code point from the two UTF-8 bytes: "м" is D0 BC, giving (0x10 << 6) | 0x3C =
    // 0x43C, inside the lower-case range.
    const unsigned letter = ((first & 0x1Fu) << 6) | (second & 0x3Fu);
    // A first character outside that range, such as a Latin letter or a digit, is left as it is.
    if (letter >= 0x430 && letter <= 0x44F) {
        const unsigned capital = letter - 0x20;
        // Capitals lie in 0x410..0x42F, so the lead byte becomes D0: 0x43C turns into 0x41C,
        // written D0 9C; a letter from р onwards, led by D1, has its lead byte changed as well.
        title[0] = static_cast<char>(0xC0 | (capital >> 6));
        title[1] = static_cast<char>(0x80 | (capital & 0x3F));
    }
    return title;
}

std::string_view LoadCaseShortCaption(TLoadCaseKind kind) {
    return CaptionsOf(kind).ShortCaption;
}

std::string_view LoadCaseMachineName(TLoadCaseKind kind) {
    return CaptionsOf(kind).MachineName;
}

namespace {

// Indices 0..5 give the six load cases in kind order and any larger index the W0 entry, so the
// seventh support case needs no enumerator of its own; its Kind only repeats lcWindNoIce.
const TCaseCaptions& SupportCaptionsOf(size_t c) {
    return c < kCaseCaptions.size() ? kCaseCaptions[c] : kWindW0Captions;
}

} // namespace

std::string_view SupportCaseShortCaption(size_t c) {
    return SupportCaptionsOf(c).ShortCaption;
}

std::string_view SupportCaseMachineName(size_t c) {
    return SupportCaptionsOf(c).MachineName;
}

// A string literal, so the returned view stays valid for the whole run.
std::string_view SupportCaseW0Note() {
    return "Режим «Максимальный ветер (W0)» — нормативное давление ветра W0 на кабель без гололеда "
           "(ПУЭ-7, п. 2.5.52); режим «Ветер» расчета кабеля берет, как и окно программы, давление "
           "ветра при гололеде Wг, поэтому для опор он занижает ветер.";
}

// Prefix, the load as FormatGeneral writes it with the given separator, then the unit directly
// after the figure with no space.
std::string ChoiceVerdict(double ratedLoad, std::string_view decimalSeparator) {
    constexpr std::string_view kPrefix = "Необходимо выбрать кабель на ";
    constexpr std::string_view kUnit = "кН";
    const std::string load = FormatGeneral(ratedLoad, decimalSeparator);
    std::string verdict;
    verdict.reserve(kPrefix.size() + load.size() + kUnit.size()); // one allocation
    verdict += kPrefix;
    verdict += load;
    verdict += kUnit;
    return verdict;
}

// The array is built on the first call and the returned span points into it for the rest of the
// run. Its size must equal the number of initializers: more initializers fail to compile, fewer
// leave trailing lines with Depth 0 and empty captions. Each TShownField except sfVerdict appears
// once, in the enum's order.
std::span<const TPageLine> ResultPageLines() {
    using F = TShownField;
    constexpr std::string_view kSag = "Стрела провиса, м";
    constexpr std::string_view kTension = "Растягивающая нагрузка, кН";
    // Case headings come from LoadCaseCaption, so these pages and the other places that show a
    // case's heading cannot differ.
    const auto heading = [](TLoadCaseKind kind) { return LoadCaseCaption(kind); };
    // The pages "Результат выбора" and "Температуры и климатика".
    static const std::array<TPageLine, 24> kLines = {{
        {0, "Результат выбора", {}},
        {1, heading(TLoadCaseKind::lcWindIce), {}},
        {1, "Максимальное время действия: не более 15 ч. с повторяемостью раз в 25 лет", {}},
        {2, "Максимальная стрела провиса, м", F::sfSagWindIce},
        {2, "Максимальная растягивающая нагрузка кН", F::sfTensionWindIce},
        {1, heading(TLoadCaseKind::lcPlus5), {}},
        {2, kSag, F::sfSagPlus5},
        {2, kTension, F::sfTensionPlus5},
        {1, "Длительно допустимая растягивающая нагрузка, кН", F::sfLongTermLoad},
        {0, "Температуры и климатика", {}},
        {1, "Ветер и гололед отсутствуют", {}},
        {1, heading(TLoadCaseKind::lcPlus50), {}},
        {2, kSag, F::sfSagPlus50},
        {2, kTension, F::sfTensionPlus50},
        {1, heading(TLoadCaseKind::lcMinus50), {}},
        {2, kSag, F::sfSagMinus50},
        {2, kTension, F::sfTensionMinus50},
        {1, "Температура: минус 5 С", {}},
        {1, heading(TLoadCaseKind::lcIceNoWind), {}},
        {2, kSag, F::sfSagIceNoWind},
        {2, kTension, F::sfTensionIceNoWind},
        {1, heading(TLoadCaseKind::lcWindNoIce), {}},
        {2, kSag, F::sfSagWindNoIce},
        {2, kTension, F::sfTensionWindNoIce},
    }};
    return kLines;
}

// No default label, so a compiler can warn about a new enumerator; wdFault and any value outside
// the enum both fall through to "fault".
std::string_view DecisionName(TWalkDecision decision) {
    switch (decision) {
    case TWalkDecision::wdChosen:
        return "chosen";
    case TWalkDecision::wdGiveUp:
        return "give up";
    case TWalkDecision::wdNextLevel:
        return "next level";
    case TWalkDecision::wdEndOfClass:
        return "end of class";
    case TWalkDecision::wdFault:
        break;
    }
    return "fault";
}

// Same cases and fallback as DecisionName, with the Russian captions.
std::string_view DecisionCaption(TWalkDecision decision) {
    switch (decision) {
    case TWalkDecision::wdChosen:
        return "выбран";
    case TWalkDecision::wdGiveUp:
        return "подобрать невозможно";
    case TWalkDecision::wdNextLevel:
        return "следующий уровень";
    case TWalkDecision::wdEndOfClass:
        return "последний в классе";
    case TWalkDecision::wdFault:
        break;
    }
    return "ошибка вычисления";
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Messages.h"

#include "calc/CalcInput.h"
#include "calc/SiteClimate.h"
#include "catalogue/Catalogue.h"
#include "present/NumberFormat.h"
#include "present/Utf8.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace cable {
namespace {

// Both text faults share this wording. Only the kind word differs, and the user's text goes
// through ShownText before it is quoted.
std::string ConversionMessage(const std::string& text, const char* what) {
    return "'" + ShownText(text) + "' is not a valid " + what + " value";
}

// "<what>: «TEXT». Выберите один из: a, b, c"
std::string UnknownItem(std::string_view what, const std::string& text,
                        const std::vector<std::string_view>& items) {
    // Each item after the first is preceded by ", ", so the items {a, b, c} give "a, b, c". An
    // empty list leaves the message ending in "Выберите один из: ".
    std::string message(what);
    message += ": «" + ShownText(text) + "». Выберите один из: ";
    for (size_t i = 0; i < items.size(); ++i) {
        message += i > 0 ? ", " : "";
        message += items[i];
    }
    return message;
}

// One designation per family, in the order Families() yields them. This becomes the list offered
// for an unknown cable type.
std::vector<std::string_view> Designations() {
    std::vector<std::string_view> designations;
    for (const TCableFamily* family : Families()) {
        designations.push_back(family->Designation);
    }
    return designations;
}

} // namespace

std::string FaultMessage(const TCalcFault& fault) {
    // fkNone breaks out of the switch rather than returning, so it and any value that matches no
    // case both reach the empty return below.
    switch (fault.Kind) {
    case TFaultKind::fkNone:
        break;
    case TFaultKind::fkIntegerText:
        return ConversionMessage(fault.Text, "integer");
    case TFaultKind::fkRealText:
        return ConversionMessage(fault.Text, "floating point");
    case TFaultKind::fkZeroDivide:
        return "Floating point division by zero";
    case TFaultKind::fkOverflow:
        return "Floating point overflow";
    case TFaultKind::fkInvalidOp:
        return "Invalid floating point operation";
    case TFaultKind::fkSpanNotPositive:
        return "Расстояние между опорами должно быть больше 0";
    case TFaultKind::fkSagNotPositive:
        return "Стрела провиса должна быть больше 0";
    case TFaultKind::fkWindRegionOutOfTable:
        return "Район по ветровому давлению должен быть от 1 до " + std::to_string(kRegionCount);
    case TFaultKind::fkIceRegionOutOfTable:
        return "Район по гололеду должен быть от 1 до " + std::to_string(kRegionCount);
    case TFaultKind::fkUnknownFamily:
        return UnknownItem("Неизвестный тип кабеля", fault.Text, Designations());
    case TFaultKind::fkFiberCountOutOfRange:
        // The limit is always written with '.', whatever separator the caller's display uses, as
        // are the other figures in these messages.
        return "Число волокон должно быть от 1 до " + FormatGeneral(fault.Limit, ".");
    case TFaultKind::fkFiberCountNotPositive:
        return "Число волокон должно быть больше 0";
    case TFaultKind::fkUnknownTerrain:
        // The terrain texts are copied from the array into a vector of views by iterator range, so
        // UnknownItem lists them in array order.
        return UnknownItem("Неизвестный тип местности", fault.Text,
                           {std::begin(kTerrainTexts), std::end(kTerrainTexts)});
    case TFaultKind::fkHeightNotPositive:
        return "Высота подвеса должна быть больше 0";
    case TFaultKind::fkSagNotBelowHeight:
        return "Стрела провиса должна быть меньше высоты подвеса";
    case TFaultKind::fkReducedHeightAbove150:
        return "Приведенная высота подвеса должна быть не больше " +
               FormatGeneral(fault.Limit, ".") + " м";
    }
    // Reached for fkNone, and for a kind value outside the enumerators, giving an empty message.
    return {};
}

std::string SaveFailureMessage(std::string_view path, std::string_view reason) {
    return "Не удалось сохранить отчёт в файл «" + std::string(path) + "»: " + std::string(reason);
}

std::string ReadFailureMessage(std::string_view path, std::string_view reason) {
    return "Не удалось прочитать файл «" + std::string(path) + "»: " + std::string(reason);
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/RouteMessages.h"

#include "present/Utf8.h"

#include <string_view>

namespace cable {
namespace {

// A field as read, in «», a NUL byte and any byte that is not UTF-8 shown as U+FFFD.
std::string Quoted(std::string_view text) {
    // Every reason that quotes a field's text goes through here, so each such field is shown in
    // the same form.
    return "«" + ShownText(text) + "»";
}

} // namespace

std::string RouteErrorReason(const TRouteError& error) {
    using K = TRouteErrorKind;
    // Each kind builds its reason from only the fields of error it needs: Count and Expected for
    // field counts, Text for the field as read, and OtherText with OtherRow for the earlier row it
    // clashes with.
    switch (error.Kind) {
    case K::reMissingColumn:
        return "нет обязательного столбца";
    case K::reFieldCount:
        return "полей в строке " + std::to_string(error.Count) + ", а в заголовке " +
               std::to_string(error.Expected);
    case K::reEmptyField:
        return "значение не задано";
    case K::reNotANumber:
        return Quoted(error.Text) + " — не число";
    case K::reDuplicateName:
        return "опора " + Quoted(error.Text) + " уже есть в строке " +
               std::to_string(error.OtherRow);
    case K::reUnknownKind:
        return "неизвестный тип опоры " + Quoted(error.Text) + ": укажите " +
               Quoted(kAnchorKindText) + " или " + Quoted(kSuspensionKindText);
    case K::reChainageNotIncreasing:
        return "пикет должен возрастать: " + Quoted(error.Text) + " не больше пикета " +
               Quoted(error.OtherText) + " в строке " + std::to_string(error.OtherRow);
    case K::reHeightNotPositive:
        return "высота подвеса должна быть больше 0: " + Quoted(error.Text);
    case K::reAngleOutOfRange:
        return "угол поворота линии должен быть не меньше 0 и меньше 180°: " + Quoted(error.Text);
    case K::reClearanceNegative:
        return "габарит не может быть меньше 0: " + Quoted(error.Text);
    case K::reTooFewSupports:
        return "в маршруте должно быть не меньше двух опор, а их " + std::to_string(error.Count);
    case K::reInvalidUtf8:
        return "текст не в кодировке UTF-8 (байт " + std::to_string(error.Count) + ")";
    case K::reMalformedCsv:
        return "файл не в формате CSV: кавычка не закрыта или стоит внутри поля";
    }
    // Reached only for a Kind value outside the listed enumerators, and the reason is then empty.
    return {};
}

std::string RouteErrorMessage(const TRouteError& error, TMessageFace face) {
    const bool window = face == TMessageFace::mfWindow;
    std::string message;
    // Row 0 stands for no row. With a column set it is the header's error; without one it is the
    // table's as a whole, which gets no location at all.
    if (error.Row > 0) {
        message = (window ? "строка " : "row ") + std::to_string(error.Row);
    } else if (error.Column != TRouteColumn::rcNone) {
        message = window ? "заголовок" : "header";
    }
    // The column name follows either lead. For example, Row 4 with the chainage column gives "row
    // 4, chainage: ", and Row 0 with it gives "header, chainage: ".
    if (error.Column != TRouteColumn::rcNone) {
        message += ", ";
        message += ColumnName(error.Column);
    }
    // The colon goes in only when some location was written, so a table-wide error reads as the
    // bare reason.
    if (!message.empty()) {
        message += ": ";
    }
    return message + RouteErrorReason(error);
}

std::string RouteFilesRefusal(std::string_view routePath, std::span<const TRouteError> routeErrors,
                              std::string_view profilePath,
                              std::span<const TRouteError> profileErrors) {
    std::string message;
    // Appends one file's block to message. A file without errors adds nothing, and a newline
    // separates this block from one already written.
    const auto file = [&message](std::string_view lead, std::string_view path,
                                 std::span<const TRouteError> errors) {
        if (errors.empty()) {
            return;
        }
        if (!message.empty()) {
            message += '\n';
        }
        message += std::string(lead) + " «" + ReplaceInvalidUtf8(path) + "»:";
        for (const TRouteError& error : errors) {
            message += '\n' + RouteErrorMessage(error, TMessageFace::mfWindow);
        }
    };
    // The route file's block comes before the ground profile's; with no errors in either file the
    // result is empty.
    file("В файле опор", routePath, routeErrors);
    file("В файле профиля земли", profilePath, profileErrors);
    return message;
}

} // namespace cable

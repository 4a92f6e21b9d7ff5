// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The texts of the window beyond its pages: the menu items it adds, the save dialog, the dialog of
// the calculation's parameters, the window of the span's drawing and the route's window.
namespace cable {

// "Файл" > "Сохранить отчёт…": the file dialog.
inline constexpr std::string_view kSaveReportTitle = "Сохранить отчёт";
inline constexpr std::string_view kSaveReportFileName = "Расчетная записка.html";
inline constexpr std::string_view kSaveReportFilter = "Страница HTML (*.html *.htm)";

// "Файл" > "Параметры расчета…": the required clearance and the note's title block, as the note
// names them.
inline constexpr std::string_view kParametersItem = "Параметры расчета…";
inline constexpr std::string_view kParametersTitle = "Параметры расчета";
inline constexpr std::string_view kClearanceCaption = "Требуемый габарит до земли, м:";
inline constexpr std::string_view kClearanceNote =
    "Пустое поле — габарит не задан: предупреждение только о кабеле на уровне земли или ниже.";
inline constexpr std::string_view kProjectCaption = "Проект:";
inline constexpr std::string_view kLineCaption = "Линия:";
inline constexpr std::string_view kAuthorCaption = "Составил:";

// The refusal of a clearance text that is not a distance: "Требуемый габарит до земли должен быть
// числом не меньше 0: «abc»".
inline std::string ClearanceRefusal(std::string_view text) {
    return "Требуемый габарит до земли должен быть числом не меньше 0: «" + std::string(text) + "»";
}

// "Вид" > "Чертеж пролета": the window of the span's drawing.
inline constexpr std::string_view kViewMenu = "Вид";
inline constexpr std::string_view kSpanDrawingItem = "Чертеж пролета";
inline constexpr std::string_view kSpanDrawingTitle = "Чертеж пролета";
inline constexpr std::string_view kPrintItem = "Печать…";
// The reason is the system's: "Печать недоступна: Cannot load library …".
inline std::string PrintUnavailable(std::string_view reason) {
    return "Печать недоступна: " + std::string(reason);
}
inline constexpr std::string_view kNotCalculatedYet =
    "Пролет еще не рассчитан: задайте исходные данные и нажмите «Рассчитать».";
inline constexpr std::string_view kCalculationStopped =
    "Расчет остановлен ошибкой: пролет не изображается.";

// "Файл" > "Открыть трассу…": the file of supports, then the ground profile, which the second
// dialog's "Без профиля" leaves out (the ground then runs straight from support to support).
inline constexpr std::string_view kOpenRouteItem = "Открыть трассу…";
inline constexpr std::string_view kOpenRouteTitle = "Открыть трассу: файл опор";
inline constexpr std::string_view kOpenProfileTitle =
    "Профиль земли трассы (необязательно: «Без профиля» — земля прямая между опорами)";
inline constexpr std::string_view kWithoutProfile = "Без профиля";
inline constexpr std::string_view kRouteFileFilter = "Таблица CSV (*.csv);;Все файлы (*)";

// The route's window: "Трасса: route.csv".
inline std::string RouteWindowTitle(std::string_view fileName) {
    return "Трасса: " + std::string(fileName);
}
inline constexpr std::string_view kFitItem = "Вписать";
inline constexpr std::string_view kFitTip = "Вся трасса по ширине окна; колесо мыши растягивает "
                                            "и сжимает профиль вдоль трассы";
inline constexpr std::string_view kSaveRouteReportItem = "Сохранить отчёт…";
inline constexpr std::string_view kRouteSagTab = "Стрелы провиса";
inline constexpr std::string_view kRouteClearanceTab = "Габариты";
inline constexpr std::string_view kRouteSupportTab = "Нагрузки на опоры";
inline constexpr std::string_view kRouteSectionTab = "Анкерные участки";
// In place of the profile and the tables when no cable holds the route.
inline constexpr std::string_view kRouteNotDrawn =
    "Кабель не подобран: профиль трассы и таблицы пролетов и опор не составляются.";

// Between two warnings on the status line, which shows them one after another as sentences.
inline constexpr std::string_view kWarningSeparator = ". ";

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Route.h"
#include "present/Document.h"

#include <string>
#include <string_view>
#include <vector>

// The texts of a route: its warnings, tables and CSV, with the decimal separator given (the CSV
// tables write '.'), and the answer cable-calc prints.
namespace cable {

// The supports' names as the route file gives them.
std::vector<std::string> RouteSupportNames(const TRouteDesign& design);

// The route's length, m: from its first support's chainage to its last's.
double RouteLength(const TRouteDesign& design);

// "3–4": a span by its two supports' names.
std::string SpanName(const TRouteDesign& design, size_t span);

// The warnings of a route that holds: per span whose least clearance is at or below the ground or
// below the required one ("Габарит до земли не обеспечен: пролет 3–4 (145 м), пикет 1234.5 м,
// максимальный гололед без ветра — габарит 5.43 м; требуется не менее 6 м"), per suspension
// support the cable lifts ("Вырывание опоры 7: вертикальная нагрузка отрицательна в режимах ..."),
// per span far from its section's ruling span ("Пролет 30 м (опоры 3–4) короче половины ...").
std::vector<std::string> RouteWarnings(const TRouteDesign& design, std::string_view separator);

// Per section: its supports, spans, length, ruling span, mean attachment height and the cable its
// own walk stopped at.
TTable RouteSectionTable(const TRouteDesign& design, std::string_view separator);
// Per span: its section, supports, length, rise, and the six sags.
TTable RouteSpanSagTable(const TRouteDesign& design, std::string_view separator);
// Per span: its supports, the least clearance (rounded down), its chainage, its case, the
// clearance required and the mark.
TTable RouteClearanceTable(const TRouteDesign& design, std::string_view separator);

// Per span as CSV: section,from,to,span,height_difference,ruling_span,sag_wind_ice,sag_plus5,
// sag_plus50,sag_minus50,sag_ice,sag_wind,least_clearance,at_chainage,case,required,clearance_ok.
inline constexpr const char* kRouteCsvHeader =
    "section,from,to,span,height_difference,ruling_span,sag_wind_ice,sag_plus5,sag_plus50,"
    "sag_minus50,sag_ice,sag_wind,least_clearance,at_chainage,case,required,clearance_ok";
TTable RouteCsvTable(const TRouteDesign& design);

// Where a route stopped: its give-up ("Анкерный участок опор 5–9: ни один кабель класса не
// выдерживает нагрузку") or the fault's message with the supports it happened between.
std::string RouteStopText(const TRouteDesign& design);

// The stringing table of each section: "Монтажная таблица участка 1, опоры 1–5: ..."; stringings
// holds one per section.
std::vector<TChapter> RouteStringingChapters(const TRouteDesign& design,
                                             const std::vector<TSectionStringing>& stringings,
                                             std::string_view separator);

// The route as cable-calc prints it: the summary (supports, length, sections, the cable), the
// verdict, the warnings, the sections, the spans' sags and clearances, each section's stringing
// table (stringings, one per section), the support loads. After a give-up the verdict and the
// section alone.
TDocument RouteAnswer(const TRouteDesign& design, const std::vector<TSectionStringing>& stringings,
                      std::string_view separator);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Route.h"
#include "present/Document.h"
#include "present/Version.h"

#include <chrono>
#include <string>
#include <vector>

namespace cable {

// What a route's note shows: the route as designed, each section's stringing table and the texts
// of the title block.
struct TRouteReportData {
    TRouteDesign Design;
    std::vector<TSectionStringing> Stringings; // one per section; empty after a give-up
    std::string Project;
    std::string Line;
    std::string Author;
    std::chrono::year_month_day Date = Today();

    // Whether a stringing table stopped with a fault, which the note then cannot show.
    bool Ok() const { return Stringings.empty() || Stringings.back().Ok(); }
    const TCalcFault& Fault() const { return Stringings.back().Fault; } // when not Ok()
};

// The width of a profile drawing on the note's A4 page, page units.
inline constexpr double kNoteProfileWidth = 640;
inline constexpr double kNoteProfileHeight = 300;

// The route's calculation note: the title block, the verdict and its warnings, the request and the
// route, the site's coefficients of each section, the cable, the sections with their stringing
// tables, the spans' sags and clearances, the support loads, and the profile drawn one A4 width at
// a time. After a give-up the verdict, the section that gave up and the request. Figures with '.'.
TDocument RouteNoteDocument(const TRouteReportData& data);

} // namespace cable

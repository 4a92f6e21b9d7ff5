// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcInput.h"
#include "present/Note.h"
#include "present/RouteNote.h"

#include <string>
#include <string_view>

// The calculation note of a span or a tension section as one printable HTML page.
namespace cable {

// Runs the calculation for the note, reading the request's texts with decimalSeparator: the span
// (or the section's ruling span), its spans, support loads and stringing table from -50 to +50 °C.
TReportData CollectReport(const TReportRequest& request, std::string_view decimalSeparator = ".");
// One span, dated today, without a title block or a clearance.
TReportData CollectReport(const TInputTexts& texts);

// A route's note from its design: each section's stringing table from -50 to +50 °C.
TRouteReportData CollectRouteReport(TRouteDesign design);

// The route's note as one self-contained HTML page, as RenderHtmlReport.
std::string RenderRouteReport(const TRouteReportData& data);

// The note as one self-contained HTML page: no scripts, no external resources, A4 portrait when
// printed. Its numbers use '.' as the decimal separator. data must be Ok().
std::string RenderHtmlReport(const TReportData& data);

} // namespace cable

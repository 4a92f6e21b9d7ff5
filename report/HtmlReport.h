// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcFault.h"
#include "calc/CalcInput.h"
#include "calc/Calculation.h"
#include "line/Section.h"
#include "line/Stringing.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cable {

// The local date today.
std::chrono::year_month_day Today();

// What a calculation note is asked for.
struct TReportRequest {
    TInputTexts Texts;               // the request; its span text stands aside for a section
    std::vector<double> Spans;       // m, the spans of a tension section; empty for one span
    std::optional<double> Clearance; // m, required between the cable and the ground
    std::string Project;             // the texts of the title block, as typed (UTF-8)
    std::string Line;
    std::string Author;
    std::chrono::year_month_day Date = Today();
};

// Everything one note shows: the calculation (of the ruling span for a section) with its spans,
// support loads and stringing table, for the candidate the verdict names.
struct TReportData {
    TReportRequest Request;
    TSection Section;
    TSectionStringing Stringing;

    const TCalculation& Calculation() const { return Section.Calculation; }
    bool IsSection() const { return !Request.Spans.empty(); }
    // The calculation's fault, or the figures' after it: nothing to report.
    const TCalcFault& Fault() const { return Section.Ok() ? Stringing.Fault : Section.Fault; }
    bool Ok() const { return Section.Ok() && Stringing.Ok(); }
};

// Runs the calculation for the note, reading the request's texts with decimalSeparator.
TReportData CollectReport(const TReportRequest& request, std::string_view decimalSeparator = ".");
// One span, dated today, without a title block or a clearance.
TReportData CollectReport(const TInputTexts& texts);

// The note as one self-contained HTML page: no scripts, no external resources, A4 portrait when
// printed. Its numbers use '.' as the decimal separator. data must be Ok().
std::string RenderHtmlReport(const TReportData& data);

// Text made safe for HTML element content and attribute values.
std::string EscapeHtml(std::string_view text);

// The section's spans to scale between level ground and the suspension height: each case's curve
// of the lowest point (the vertical projection of its sag), the ground line and the clearance line
// when one is required, as an inline SVG element.
std::string LineDrawingSvg(const TSection& section, std::optional<double> clearance);

// A stringing table's rows as the window shows figures: temperature, sag, tension.
std::vector<std::vector<std::string>> StringingRows(const std::vector<TStringingPoint>& points);

// Writes contents to path (UTF-8) whole or not at all: into a new file beside it, renamed over it
// once complete. Returns the reason of a failure, empty on success.
std::string WriteFileWhole(const std::string& path, std::string_view contents);

// The message of a note that could not be saved, naming the file and the reason.
std::string SaveFailureMessage(std::string_view path, std::string_view reason);

} // namespace cable

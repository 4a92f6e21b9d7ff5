// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcInput.h"
#include "line/Section.h"
#include "present/Document.h"
#include "present/Version.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace cable {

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

// The calculation note: the title block, the verdict and its warnings, the request, the site's
// coefficients, the cable, the loads per metre, the walk (figures to 4 significant digits), the six
// cases, the clearances, the support loads, the stringing table and the drawing. Numbers with '.'
// as the decimal separator. data must be Ok().
TDocument NoteDocument(const TReportData& data);

} // namespace cable

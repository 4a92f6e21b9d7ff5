// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Section.h"
#include "line/SpanLimits.h"
#include "line/Stringing.h"
#include "present/Document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The warnings and tables of line design, their figures with the decimal separator given: the
// documents of the command line, the window and the note are made of them. The CSV tables write
// '.'.
namespace cable {

// A distance the user required, m, in the general format.
std::string ClearanceText(double clearance, std::string_view separator);

// The warnings under the verdict, one per span whose cable does not keep the clearance in some
// case: "Габарит до земли не обеспечен: максимальный гололед без ветра — низшая точка 3.53 м;
// требуется не менее 6 м". A lowest point at or below the ground always fails; without a clearance
// required nothing else does. For a section of several spans each warning names its span.
std::vector<std::string> ClearanceWarnings(const TSection& section, std::optional<double> clearance,
                                           std::string_view separator);

// "обеспечен" / "не обеспечен" of one lowest point against the required clearance; the second is
// an alarm.
inline constexpr std::string_view kClearanceKept = "обеспечен";
inline constexpr std::string_view kClearanceNotKept = "не обеспечен";
TCell ClearanceMark(double lowestPoint, std::optional<double> clearance);

// The section as one line: "80 + 95 + 110 + 70 = 355 м".
std::string SectionSpansText(const TSection& section, std::string_view separator);

// The lowest point of each case of one span: case, lowest point, mark.
TTable SpanClearanceTable(const TSectionSpan& span, std::optional<double> clearance,
                          std::string_view separator);

// Per span: the span, its six sags, the least lowest point, and with a clearance the mark.
TTable SectionSagTable(const TSection& section, std::optional<double> clearance,
                       std::string_view separator);
// Per span: the span and its six sags.
TTable SectionCaseSagTable(const TSection& section, std::string_view separator);
// Per span: the span, the lowest point of each case, the mark of the least.
TTable SectionLowestPointTable(const TSection& section, std::optional<double> clearance,
                               std::string_view separator);

// A stringing table: temperature, sag, tension as the window shows figures.
TTable StringingTable(const std::vector<TStringingPoint>& points, std::string_view separator);
// The section's stringing table: temperature, the sag in the spans [firstSpan, lastSpan), the
// tension.
TTable SectionStringingTable(const TSection& section, const TSectionStringing& stringing,
                             size_t firstSpan, size_t lastSpan, std::string_view separator);

// Per support and case: the support's number from 1, the adjacent spans, the case, the vertical,
// transverse and longitudinal loads ("—" between two spans); grouped by support.
TTable SupportLoadTable(const TSection& section, std::string_view separator);

// Longest spans by level: "—" where no span fits; with marked, "*" after a span the ground (or
// the clearance) limits below what the strength allows.
TTable SpanLimitTable(const TSpanScan& scan, bool marked, std::string_view separator);

// The same figures as CSV tables: their columns are the machine names of the CSV header.
TTable StringingCsvTable(const TStringing& stringing); // temperature,sag,tension
TTable SpanLimitCsvTable(const TSpanScan& scan);       // level,rated_load,longest_span
TTable SectionCsvTable(const TSection& section, std::optional<double> clearance);
inline constexpr const char* kSectionCsvHeader =
    "span,ruling_span,sag_wind_ice,sag_plus5,sag_plus50,sag_minus50,sag_ice,sag_wind,lowest_point,"
    "clearance_ok";

} // namespace cable

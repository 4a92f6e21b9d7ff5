// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Section.h"
#include "line/SpanLimits.h"
#include "line/Stringing.h"
#include "line/SupportLoads.h"
#include "present/Document.h"

#include <optional>
#include <span>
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

// The warnings under a section's verdict: its clearance warnings (none for a cable that does not
// hold the load), then a far-span warning for every span far from the ruling span.
std::vector<std::string> SectionWarnings(const TSection& section, std::optional<double> clearance,
                                         std::string_view separator);

// What a section shows after a give-up: "Самый прочный кабель класса не выдерживает нагрузку:
// строка 47, 30 кН".
std::string StrongestCableCaption(const TCandidateEvaluation& strongest,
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
// A section's stringing table: temperature, the sag in the spans [firstSpan, lastSpan) of lengths
// (the section's, in its order), the tension.
TTable SectionStringingTable(std::span<const double> lengths, const TSectionStringing& stringing,
                             size_t firstSpan, size_t lastSpan, std::string_view separator);
// The same for all the spans in tables of at most ten spans each, to fit a page's width.
std::vector<TBlock> SectionStringingTables(std::span<const double> lengths,
                                           const TSectionStringing& stringing,
                                           std::string_view separator);

// The names of a section's supports: their numbers from 1.
std::vector<std::string> SupportNumbers(size_t count);

// A support's kind as the route file writes it: "анкерная" or "промежуточная".
std::string_view SupportKindText(TSupportRole role);

// Per support and case (the seven of kSupportCases): the support's name, its kind, the adjacent
// spans ("—" where there is none); the case, its weight span, the vertical, transverse and
// longitudinal loads (kN, three significant digits; "—" for the longitudinal at a suspension
// support); grouped by support. names holds one per support.
TTable SupportLoadTable(std::span<const TSupport> supports, std::span<const std::string> names,
                        std::string_view separator);
// The support loads as the command line's chapter: its heading, the table and the note on the
// seventh case.
TChapter SupportLoadAnswerChapter(std::span<const TSupport> supports,
                                  std::span<const std::string> names, std::string_view separator);

// The same loads as CSV, one row per support and case: support,chainage,kind,case,weight_span,
// wind_span,vertical,transverse,longitudinal,uplift; chainage and spans in m rounded to hundredths,
// loads as above, uplift "yes" where the vertical load is negative.
TTable SupportLoadCsvTable(std::span<const TSupport> supports, std::span<const std::string> names);

// The warnings of spans so far from their ruling span that its figures do not hold for them:
// "Пролет 30 м короче половины приведенного пролета 176.55 м: ..."; on a route with the span's
// supports, "Пролет 30 м (опоры 3–4) короче половины ...".
std::string FarSpanWarning(double span, double rulingSpan, std::string_view separator,
                           std::string_view supports = {});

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

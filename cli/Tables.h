// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Section.h"
#include "line/SpanLimits.h"
#include "line/Stringing.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cable::cli {

// Columns padded to the widest text, counted in characters (the headings are Cyrillic UTF-8).
std::string FormatColumns(const std::vector<std::vector<std::string>>& rows);

// Stringing table: temperature, sag and tension as the window would show them.
inline constexpr const char* kStringingCsvHeader = "temperature,sag,tension";
std::string StringingTableText(const TStringing& stringing, std::string_view designation);
std::string StringingCsv(const TStringing& stringing);

// Longest spans by level: "—" where no span fits.
std::vector<std::vector<std::string>> SpanRows(const TSpanScan& scan);
inline constexpr const char* kSpansCsvHeader = "level,rated_load,longest_span";
// The table marks with "*" a span the ground (or the clearance) limits below what the strength
// allows, and names the longer span under the table.
std::string SpanTableText(const TSpanScan& scan, std::string_view designation, int fiberClass,
                          int maxSpan, std::optional<double> clearance = std::nullopt);
std::string SpanCsv(const TSpanScan& scan);

// The clearance warnings of a section (or of one span), one line each.
std::string ClearanceWarningText(const TSection& section, std::optional<double> clearance);

// The lowest point of each case of one span against the required clearance.
std::string ClearanceTableText(const TSection& section, double clearance);

// A tension section: its spans and ruling span, the verdict and its warnings, per span the six
// sags and the lowest point, the stringing table by span, and the support loads.
std::string SectionText(const TSection& section, const TSectionStringing& stringing,
                        std::optional<double> clearance);
// Per span as CSV: the figures truncated to hundredths, lowest_point the least of the six
// lowest points, clearance_ok "yes" or "no" (empty without a clearance).
inline constexpr const char* kSectionCsvHeader =
    "span,ruling_span,sag_wind_ice,sag_plus5,sag_plus50,sag_minus50,sag_ice,sag_wind,lowest_point,"
    "clearance_ok";
std::string SectionCsv(const TSection& section, std::optional<double> clearance);

} // namespace cable::cli

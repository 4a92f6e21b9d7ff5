// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/LoadCases.h"
#include "line/Section.h"
#include "present/Captions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts of line design that the command line and the calculation note share: warnings, case
// names and the rows of the section's tables, with '.' as the decimal separator.
namespace cable {

using TTextRows = std::vector<std::vector<std::string>>;

// A distance the user required, m, in the general format.
std::string ClearanceText(double clearance);

// The warnings under the verdict, one per span whose cable does not keep the clearance in some
// case: "Габарит до земли не обеспечен: максимальный гололед без ветра — низшая точка 3.53 м;
// требуется не менее 6 м". A lowest point at or below the ground always fails; without a clearance
// required nothing else does. For a section of several spans each warning names its span.
std::vector<std::string> ClearanceWarnings(const TSection& section,
                                           std::optional<double> clearance);

// "обеспечен" / "не обеспечен" of one lowest point against the required clearance.
inline constexpr std::string_view kClearanceKept = "обеспечен";
inline constexpr std::string_view kClearanceNotKept = "не обеспечен";
std::string_view ClearanceMark(double lowestPoint, std::optional<double> clearance);

// The lowest point of each case of a one-span calculation: case, lowest point, mark.
TTextRows SingleClearanceRows(const TSectionSpan& span, std::optional<double> clearance);

// Per span: the span, its six sags, the least lowest point, and with a clearance the mark.
std::vector<std::string> SectionSagHeader(std::optional<double> clearance);
TTextRows SectionSagRows(const TSection& section, std::optional<double> clearance);

// The section's stringing table: temperature, the sag in every span, the tension.
std::vector<std::string> SectionStringingHeader(const TSection& section);
TTextRows SectionStringingRows(const TSectionStringing& stringing);

// Per support and case: the support's number from 1, the adjacent spans, the case, the vertical,
// transverse and longitudinal loads ("—" between two spans).
std::vector<std::string> SupportLoadHeader();
TTextRows SupportLoadRows(const TSection& section);

// The section as one line: "80 + 95 + 110 + 70 = 355 м".
std::string SectionSpansText(const TSection& section);

} // namespace cable

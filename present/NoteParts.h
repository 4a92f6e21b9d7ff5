// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/SiteClimate.h"
#include "catalogue/CableFamily.h"
#include "present/Document.h"

#include <chrono>
#include <string>

// The tables every calculation note has, whatever it is of: a span, a section or a route. Figures
// with '.'.
namespace cable {

// The title block: project, line and author where given, the date and the program's version.
TTable NoteTitleBlock(const std::string& project, const std::string& line,
                      const std::string& author, std::chrono::year_month_day date);

// The site's coefficients of PUE-7 chapter 2.5 in one row: the columns' headings and the row's
// figures, and the table of the two.
std::vector<std::string> SiteColumns();
TTableRow SiteRow(const TSiteClimate& site);
TTable SiteTable(const TSiteClimate& site);

// A cable's data: its family and row, its loads, dimensions and the family's criterion factor.
TTable CableDataTable(const TCableFamily& family, int row, const TCableCandidate& cable,
                      double longTermLoad);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Calculation.h"
#include "io/Csv.h"

#include <string>
#include <string_view>

namespace cable::cli {

// The examined rows, "0 4 8".
std::string RowsExamined(const TCalculation& calculation);

// The walk as CSV: row,rated_load,tension_wind_ice,criterion,permissible_load,
// last_permissible_load,decision, each record prefixed by prefixField when given.
std::string TraceHeader(std::string_view prefixHeader, const TCsvDialect& dialect = kCommaDialect);
void AppendTrace(std::string& out, const TCalculation& calculation, std::string_view prefixField,
                 const TCsvDialect& dialect = kCommaDialect);

} // namespace cable::cli

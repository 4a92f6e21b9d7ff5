// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Request.h"

#include "io/Csv.h"
#include "present/Captions.h"
#include "present/NumberFormat.h"

namespace cable::cli {

// Row numbers of the candidates in walk order, separated by single spaces; an empty walk gives an
// empty string.
std::string RowsExamined(const TCalculation& calculation) {
    std::string rows;
    for (const TCandidateEvaluation& step : calculation.Walk.Candidates()) {
        if (!rows.empty()) {
            rows += ' ';
        }
        rows += std::to_string(step.Row);
    }
    return rows;
}

// The prefix column comes first only when a prefix header is given, matching AppendTrace with a
// non-empty prefix field.
std::string TraceHeader(std::string_view prefixHeader, const TCsvDialect& dialect) {
    std::vector<std::string_view> names;
    if (!prefixHeader.empty()) {
        names.push_back(prefixHeader);
    }
    for (std::string_view name : {"row", "rated_load", "tension_wind_ice", "criterion",
                                  "permissible_load", "last_permissible_load", "decision"}) {
        names.push_back(name);
    }
    std::string header;
    AppendCsvRecord(header, names, dialect);
    return header;
}

// One CSV record per candidate of the walk, its fields in the order of TraceHeader's names.
void AppendTrace(std::string& out, const TCalculation& calculation, std::string_view prefixField,
                 const TCsvDialect& dialect) {
    // Every number is formatted with the dialect's decimal separator, so numbers and CSV record
    // follow the same dialect.
    const std::string_view separator = dialect.DecimalSeparator;
    // The last permissible load is the walk's, the same in every record, so it is formatted once
    // before the loop.
    const std::string last = FormatGeneral(calculation.Walk.LastPermissibleLoad, separator);
    for (const TCandidateEvaluation& step : calculation.Walk.Candidates()) {
        const std::string row = std::to_string(step.Row);
        const std::string rated = FormatGeneral(step.Cable.RatedLoad, separator);
        // A candidate stopped by a fault has no tension or criterion to show.
        const std::string tension =
            step.Decided() ? FormatGeneral(step.WindIceTension(), separator) : "";
        const std::string criterion =
            step.Decided() ? FormatGeneral(step.Criterion, separator) : "";
        const std::string permissible = FormatGeneral(step.Cable.PermissibleLoad, separator);
        // The fields are views into the strings built above, which live until AppendCsvRecord has
        // copied them at the end of this iteration.
        std::vector<std::string_view> fields;
        if (!prefixField.empty()) {
            fields.push_back(prefixField);
        }
        for (std::string_view f :
             {std::string_view(row), std::string_view(rated), std::string_view(tension),
              std::string_view(criterion), std::string_view(permissible), std::string_view(last),
              DecisionName(step.Decision)}) {
            fields.push_back(f);
        }
        AppendCsvRecord(out, fields, dialect);
    }
}

} // namespace cable::cli

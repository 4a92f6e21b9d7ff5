// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/LineTables.h"

#include "line/RouteInput.h"
#include "present/Captions.h"
#include "present/NumberFormat.h"

#include <algorithm>

namespace cable {
namespace {

// A support load, kN: three significant digits, rounded.
std::string Load(double kilonewtons, std::string_view separator) {
    return FormatSignificant(kilonewtons, 3, separator);
}

// "Пролет, м" and the six cases' column headings.
std::vector<std::string> SpanCaseColumns() {
    // Rows of every table built on these headings add one cell per entry of a span's Sags or
    // LowestPoints, so those must hold one figure per entry of kLoadCases, in the same order, for
    // the cells to sit under their headings.
    std::vector<std::string> columns = {"Пролет, м"};
    for (const TLoadCase& c : kLoadCases) {
        columns.emplace_back(LoadCaseShortCaption(c.Kind));
    }
    return columns;
}

} // namespace

// One formatter for the clearance figure, used by the warnings and the column headings alike so
// both show it the same way.
std::string ClearanceText(double clearance, std::string_view separator) {
    return FormatGeneral(clearance, separator);
}

// One warning per span failing in at least one case, listing every failing case in kLoadCases
// order; a span keeping the clearance in all cases adds nothing, so a section keeping it
// throughout gives an empty list. A second span of 120 m whose ice case bottoms out at 5.8 m
// against 6 m reads "Габарит до земли не обеспечен: пролет 2 (120 м), максимальный гололед без
// ветра — низшая точка 5.8 м; требуется не менее 6 м", the figures as the formatters write them.
std::vector<std::string> ClearanceWarnings(const TSection& section, std::optional<double> clearance,
                                           std::string_view separator) {
    std::vector<std::string> warnings;
    for (size_t s = 0; s < section.Spans.size(); ++s) {
        const TSectionSpan& span = section.Spans[s];
        std::string cases;
        for (size_t c = 0; c < kLoadCases.size(); ++c) {
            // LowestPoints is read with the same index c as kLoadCases, so its order must follow
            // that array.
            if (KeepsClearance(span.LowestPoints[c], clearance)) {
                continue;
            }
            if (!cases.empty()) {
                cases += ", ";
            }
            cases += LoadCaseName(kLoadCases[c].Kind);
            cases += " — низшая точка ";
            cases += FormatRoundedDown(span.LowestPoints[c], separator);
            cases += " м";
        }
        if (cases.empty()) {
            continue;
        }
        std::string warning = "Габарит до земли не обеспечен: ";
        // A one-span section omits the span number; otherwise spans are counted from 1 and named
        // with their length.
        if (section.Spans.size() > 1) {
            warning += "пролет " + std::to_string(s + 1) + " (" +
                       FormatGeneral(span.Length, separator) + " м), ";
        }
        warning += cases;
        // Without a clearance the sentence ends with the ground text instead of a required figure.
        warning += clearance ? "; требуется не менее " + ClearanceText(*clearance, separator) + " м"
                             : "; кабель на уровне земли или ниже";
        warnings.push_back(std::move(warning));
    }
    return warnings;
}

// Clearance warnings are made only when the section Holds; a warning for each span flagged far
// from the ruling span is appended after them either way.
std::vector<std::string> SectionWarnings(const TSection& section, std::optional<double> clearance,
                                         std::string_view separator) {
    std::vector<std::string> warnings;
    if (section.Holds()) {
        warnings = ClearanceWarnings(section, clearance, separator);
    }
    for (const TSectionSpan& span : section.Spans) {
        if (span.FarFromRuling) {
            warnings.push_back(FarSpanWarning(span.Length, section.RulingSpan, separator));
        }
    }
    return warnings;
}

std::string StrongestCableCaption(const TCandidateEvaluation& strongest,
                                  std::string_view separator) {
    return "Самый прочный кабель класса не выдерживает нагрузку: строка " +
           std::to_string(strongest.Row) + ", " +
           FormatGeneral(strongest.Cable.RatedLoad, separator) + " кН";
}

TCell ClearanceMark(double lowestPoint, std::optional<double> clearance) {
    return KeepsClearance(lowestPoint, clearance) ? TCell(kClearanceKept)
                                                  : TCell(std::string(kClearanceNotKept), true);
}

// Lengths joined by " + " with their total: 50 and 60 give "50 + 60 = 110 м". The total is summed
// in long double to keep rounding small over many spans.
std::string SectionSpansText(const TSection& section, std::string_view separator) {
    std::string text;
    long double total = 0;
    for (double length : section.Lengths) {
        if (!text.empty()) {
            text += " + ";
        }
        text += FormatGeneral(length, separator);
        total += length;
    }
    return text + " = " + FormatGeneral(total, separator) + " м";
}

// One row per load case, each marked against that case's own lowest point.
TTable SpanClearanceTable(const TSectionSpan& span, std::optional<double> clearance,
                          std::string_view separator) {
    TTable table;
    table.Columns = {"Режим", "Низшая точка, м", "Габарит"};
    for (size_t c = 0; c < kLoadCases.size(); ++c) {
        table.Rows.push_back({LoadCaseTitle(kLoadCases[c].Kind),
                              FormatRoundedDown(span.LowestPoints[c], separator),
                              ClearanceMark(span.LowestPoints[c], clearance)});
    }
    return table;
}

// The clearance column appears only when a clearance is given, and its mark follows the span's
// overall lowest point, span.Lowest.Height, not any single case.
TTable SectionSagTable(const TSection& section, std::optional<double> clearance,
                       std::string_view separator) {
    TTable table;
    table.Columns = SpanCaseColumns();
    table.Columns.emplace_back("Низшая точка, м");
    if (clearance) {
        table.Columns.push_back("Габарит " + ClearanceText(*clearance, separator) + " м");
    }
    for (const TSectionSpan& span : section.Spans) {
        TTableRow row = {FormatGeneral(span.Length, separator)};
        for (double sag : span.Sags) {
            row.emplace_back(FormatResult(sag, separator));
        }
        row.emplace_back(FormatRoundedDown(span.Lowest.Height, separator));
        if (clearance) {
            row.push_back(ClearanceMark(span.Lowest.Height, clearance));
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

TTable SectionCaseSagTable(const TSection& section, std::string_view separator) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = SpanCaseColumns();
    for (const TSectionSpan& span : section.Spans) {
        TTableRow row = {FormatGeneral(span.Length, separator)};
        for (double sag : span.Sags) {
            row.emplace_back(FormatResult(sag, separator));
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

// Unlike SectionSagTable, the Габарит column is always present, even with no clearance; its mark
// follows the span's overall lowest point.
TTable SectionLowestPointTable(const TSection& section, std::optional<double> clearance,
                               std::string_view separator) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = SpanCaseColumns();
    table.Columns.emplace_back("Габарит");
    for (const TSectionSpan& span : section.Spans) {
        TTableRow row = {FormatGeneral(span.Length, separator)};
        for (double lowest : span.LowestPoints) {
            row.emplace_back(FormatRoundedDown(lowest, separator));
        }
        row.push_back(ClearanceMark(span.Lowest.Height, clearance));
        table.Rows.push_back(std::move(row));
    }
    return table;
}

TTable StringingTable(const std::vector<TStringingPoint>& points, std::string_view separator) {
    TTable table;
    table.Columns = {"Температура, °С", "Стрела провиса, м", "Тяжение, кН"};
    for (const TStringingPoint& p : points) {
        table.Rows.push_back({FormatGeneral(p.Temperature, separator),
                              FormatResult(p.Sag, separator), FormatResult(p.Tension, separator)});
    }
    return table;
}

TTable SectionStringingTable(std::span<const double> lengths, const TSectionStringing& stringing,
                             size_t firstSpan, size_t lastSpan, std::string_view separator) {
    TTable table;
    table.Columns = {"Температура, °С"};
    for (size_t s = firstSpan; s < lastSpan; ++s) {
        table.Columns.push_back(FormatGeneral(lengths[s], separator) + " м");
    }
    table.Columns.emplace_back("Тяжение, кН");
    for (size_t p = 0; p < stringing.Sags.size(); ++p) {
        const TStringingPoint& point = stringing.Ruling.Points[p];
        TTableRow row = {FormatGeneral(point.Temperature, separator)};
        for (size_t s = firstSpan; s < lastSpan; ++s) {
            row.emplace_back(FormatResult(stringing.Sags[p][s], separator));
        }
        row.emplace_back(FormatResult(point.Tension, separator));
        table.Rows.push_back(std::move(row));
    }
    return table;
}

// Numbers the supports 1 to count as text; count 0 gives an empty list.
std::vector<std::string> SupportNumbers(size_t count) {
    std::vector<std::string> names;
    for (size_t j = 1; j <= count; ++j) {
        names.push_back(std::to_string(j));
    }
    return names;
}

std::string_view SupportKindText(TSupportRole role) {
    return role == TSupportRole::srAnchor ? kAnchorKindText : kSuspensionKindText;
}

// Splits the spans into tables of ten: 23 spans give tables over spans 0–9, 10–19 and 20–22; no
// spans give no tables.
std::vector<TBlock> SectionStringingTables(std::span<const double> lengths,
                                           const TSectionStringing& stringing,
                                           std::string_view separator) {
    constexpr size_t kSpansPerTable = 10;
    std::vector<TBlock> tables;
    for (size_t first = 0; first < lengths.size(); first += kSpansPerTable) {
        tables.emplace_back(SectionStringingTable(lengths, stringing, first,
                                                  std::min(lengths.size(), first + kSpansPerTable),
                                                  separator));
    }
    return tables;
}

// The load table is followed by the note on why the W0 case is there.
TChapter SupportLoadAnswerChapter(std::span<const TSupport> supports,
                                  std::span<const std::string> names, std::string_view separator) {
    return {"Нагрузки от кабеля на опоры, кН: нормативные, без коэффициентов надежности",
            {SupportLoadTable(supports, names, separator),
             TParagraph(std::string(SupportCaseW0Note()))}};
}

// Each support adds one row per support case; GroupRows and GroupColumns tell a face that every
// block of kSupportCases.size() rows repeats the support's name, type and spans. names needs an
// entry for each support.
TTable SupportLoadTable(std::span<const TSupport> supports, std::span<const std::string> names,
                        std::string_view separator) {
    TTable table;
    table.Style = TTableStyle::tsSupportLoads;
    table.GroupRows = kSupportCases.size();
    table.GroupColumns = 3;
    table.Columns = {"Опора",
                     "Тип",
                     "Пролеты, м",
                     "Режим",
                     "Весовой пролет, м",
                     "Вертикальная, кН",
                     "Поперечная, кН",
                     "Продольная, кН"};
    for (size_t j = 0; j < supports.size(); ++j) {
        const TSupport& support = supports[j];
        // The first support has no back span and the last none ahead, each shown as a dash: a
        // middle support reads "60 | 75", a lone support "— | —".
        const std::string spans =
            (j == 0 ? "—" : FormatGeneral(support.BackSpan, separator)) + " | " +
            (j + 1 == supports.size() ? "—" : FormatGeneral(support.AheadSpan, separator));
        const bool anchor = support.Role == TSupportRole::srAnchor;
        for (size_t c = 0; c < kSupportCases.size(); ++c) {
            const TSupportLoad& load = support.Loads[c];
            // The vertical load is an alarm when the case lifts the support; the longitudinal load
            // is given only for an anchor support, a dash for any other.
            table.Rows.push_back({names[j], SupportKindText(support.Role), spans,
                                  SupportCaseShortCaption(c),
                                  FormatRounded(load.WeightSpan, separator),
                                  TCell(Load(load.Vertical, separator), load.Uplift),
                                  Load(load.Transverse, separator),
                                  anchor ? Load(load.Longitudinal, separator) : "—"});
        }
    }
    return table;
}

// Same support-then-case order as SupportLoadTable, but always with ".", the longitudinal load for
// every support kind, chainage and wind span added, and uplift written as yes or no.
TTable SupportLoadCsvTable(std::span<const TSupport> supports, std::span<const std::string> names) {
    constexpr std::string_view separator = ".";
    TTable table;
    table.Columns = CsvHeaderColumns("support,chainage,kind,case,weight_span,wind_span,vertical,"
                                     "transverse,longitudinal,uplift");
    for (size_t j = 0; j < supports.size(); ++j) {
        const TSupport& support = supports[j];
        for (size_t c = 0; c < kSupportCases.size(); ++c) {
            const TSupportLoad& load = support.Loads[c];
            table.Rows.push_back({names[j], FormatRounded(support.Chainage, separator),
                                  SupportKindText(support.Role), SupportCaseMachineName(c),
                                  FormatRounded(load.WeightSpan, separator),
                                  FormatRounded(support.WindSpan, separator),
                                  Load(load.Vertical, separator), Load(load.Transverse, separator),
                                  Load(load.Longitudinal, separator), load.Uplift ? "yes" : "no"});
        }
    }
    return table;
}

// The phrase depends only on comparing span with rulingSpan: shorter gives "короче половины",
// equal or longer "длиннее полутора". A non-empty supports text is set in parentheses after the
// length.
std::string FarSpanWarning(double span, double rulingSpan, std::string_view separator,
                           std::string_view supports) {
    return "Пролет " + FormatGeneral(span, separator) + " м " +
           (supports.empty() ? "" : "(опоры " + std::string(supports) + ") ") +
           (span < rulingSpan ? "короче половины" : "длиннее полутора") + " приведенного пролета " +
           FormatRounded(rulingSpan, separator) +
           " м: стрелы провиса и тяжение приведенного пролета для него не действуют, пролет "
           "нужно проверить отдельным расчетом";
}

TTable SpanLimitTable(const TSpanScan& scan, bool marked, std::string_view separator) {
    TTable table;
    table.Columns = {"Уровень", "Номинальная нагрузка, кН", "Наибольший пролет, м"};
    for (const TSpanLimit& limit : scan.Limits) {
        // A level without a positive longest span shows a dash; when marked, a span limited by the
        // ground gets "*", so 85 becomes "85*".
        std::string longest = limit.LongestSpan > 0 ? std::to_string(limit.LongestSpan) : "—";
        if (marked && limit.LimitedByGround()) {
            longest += '*';
        }
        table.Rows.push_back(
            {std::to_string(limit.Level), FormatGeneral(limit.RatedLoad, separator), longest});
    }
    return table;
}

// Reuses the display table with "." and swaps in the CSV headings, so both carry the same cells.
TTable StringingCsvTable(const TStringing& stringing) {
    TTable table = StringingTable(stringing.Points, ".");
    table.Columns = {"temperature", "sag", "tension"};
    return table;
}

TTable SpanLimitCsvTable(const TSpanScan& scan) {
    // Unmarked, so CSV cells never carry "*".
    TTable table = SpanLimitTable(scan, false, ".");
    table.Columns = {"level", "rated_load", "longest_span"};
    return table;
}

// Each row repeats the ruling span; its last cell is empty without a clearance and yes or no with
// one. The cells must line up with kSectionCsvHeader: length, ruling span, one per sag, lowest
// point, clearance.
TTable SectionCsvTable(const TSection& section, std::optional<double> clearance) {
    constexpr std::string_view separator = ".";
    TTable table;
    table.Columns = CsvHeaderColumns(kSectionCsvHeader);
    const std::string ruling = FormatRounded(section.RulingSpan, separator);
    for (const TSectionSpan& span : section.Spans) {
        TTableRow row = {FormatGeneral(span.Length, separator), ruling};
        for (double sag : span.Sags) {
            row.emplace_back(FormatResult(sag, separator));
        }
        row.emplace_back(FormatRoundedDown(span.Lowest.Height, separator));
        row.emplace_back(!clearance                                      ? ""
                         : KeepsClearance(span.Lowest.Height, clearance) ? "yes"
                                                                         : "no");
        table.Rows.push_back(std::move(row));
    }
    return table;
}

} // namespace cable

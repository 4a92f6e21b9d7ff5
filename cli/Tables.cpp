// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Tables.h"

#include "cli/Csv.h"
#include "present/NumberFormat.h"
#include "present/ShownTexts.h"
#include "report/HtmlReport.h"
#include "report/LineTexts.h"

namespace cable::cli {
namespace {

// Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx): "°С" is
// four bytes, two of them continuation bytes, so it counts as 2. Bytes that are not UTF-8 count
// once for each byte that is not a continuation byte.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80; // every byte but UTF-8 continuation bytes
    }
    return count;
}

// The header is copied as given and ends with a line feed, while each row goes through
// AppendCsvRecord; the string_view fields point into rows, which outlives each call.
std::string Csv(const std::vector<std::vector<std::string>>& rows, const char* header) {
    std::string out = header;
    out += '\n';
    for (const auto& row : rows) {
        AppendCsvRecord(out, std::vector<std::string_view>(row.begin(), row.end()));
    }
    return out;
}

} // namespace

// Works in two passes. The first finds each column's widest cell over all rows, growing widths to
// the longest row so rows of unequal length are allowed. The second pads every cell but a row's
// last to its column width plus two blanks, so a 3-character cell in a 5-wide column is followed
// by 4 blanks and no line ends in blanks. No rows give an empty string.
std::string FormatColumns(const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], CharacterCount(row[c]));
        }
    }
    std::string out;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            out += row[c];
            if (c + 1 < row.size()) {
                // widths[c] is at least this cell's count because the first pass saw it, so the
                // subtraction cannot wrap.
                out.append(widths[c] - CharacterCount(row[c]) + 2, ' ');
            }
        }
        out += '\n';
    }
    return out;
}

// The heading row goes first so FormatColumns widens each column to fit it; the rated load is
// printed with '.' as the separator.
std::string StringingTableText(const TStringing& stringing, std::string_view designation) {
    std::vector<std::vector<std::string>> rows = {
        {"Температура, °С", "Стрела провиса, м", "Тяжение, кН"}};
    for (auto& row : StringingRows(stringing.Points)) {
        rows.push_back(std::move(row));
    }
    return "Монтажная таблица: " + std::string(designation) + ", строка каталога " +
           std::to_string(stringing.Row) + ", номинальная нагрузка " +
           FormatGeneral(stringing.Cable.RatedLoad, ".") + " кН\n" + FormatColumns(rows);
}

// Built from the same StringingRows as the text table, so both carry the same figures.
std::string StringingCsv(const TStringing& stringing) {
    return Csv(StringingRows(stringing.Points), kStringingCsvHeader);
}

// One row per limit, in the order of scan.Limits; a LongestSpan of zero or less prints as a dash.
std::vector<std::vector<std::string>> SpanRows(const TSpanScan& scan) {
    std::vector<std::vector<std::string>> rows;
    for (const TSpanLimit& limit : scan.Limits) {
        rows.push_back({std::to_string(limit.Level), FormatGeneral(limit.RatedLoad, "."),
                        limit.LongestSpan > 0 ? std::to_string(limit.LongestSpan) : "—"});
    }
    return rows;
}

std::string SpanTableText(const TSpanScan& scan, std::string_view designation, int fiberClass,
                          int maxSpan, std::optional<double> clearance) {
    std::vector<std::vector<std::string>> rows = {
        {"Уровень", "Номинальная нагрузка, кН", "Наибольший пролет, м"}};
    std::string limited;
    for (auto& row : SpanRows(scan)) {
        // rows already holds the heading, so rows.size() - 1 is the index of the limit this row
        // came from: 0 on the first pass, 1 on the next. This holds only while SpanRows yields one
        // row per limit, in order.
        const TSpanLimit& limit = scan.Limits[rows.size() - 1];
        if (limit.LimitedByGround()) {
            row.back() += '*';
            // Collects the strength spans as "уровень 3: 120 м, 4: 150 м": the prefix goes only
            // before the first entry and a comma before each later one.
            limited += limited.empty() ? "уровень " : ", ";
            limited +=
                std::to_string(limit.Level) + ": " + std::to_string(limit.StrengthSpan) + " м";
        }
        rows.push_back(std::move(row));
    }
    std::string out = "Наибольшие пролеты от 1 до " + std::to_string(maxSpan) +
                      " м: " + std::string(designation) + ", класс волокон " +
                      std::to_string(fiberClass) +
                      (clearance ? ", габарит до земли " + ClearanceText(*clearance) + " м" : "") +
                      "\n" + FormatColumns(rows);
    // The footnote appears only when some row was starred; it names the clearance when one was
    // given and otherwise the ground at 0 м.
    if (!limited.empty()) {
        out +=
            "* Ограничен габаритом до земли (в более длинном пролете низшая точка кабеля " +
            (clearance ? "ниже " + ClearanceText(*clearance) + " м" : std::string("не выше 0 м")) +
            "); по прочности — " + limited + "\n";
    }
    if (scan.FaultedSpans > 0) {
        out +=
            "* Пролетов пропущено из-за ошибки вычисления: " + std::to_string(scan.FaultedSpans) +
            "\n";
    }
    return out;
}

std::string SpanCsv(const TSpanScan& scan) {
    return Csv(SpanRows(scan), kSpansCsvHeader);
}

std::string ClearanceWarningText(const TSection& section, std::optional<double> clearance) {
    std::string out;
    for (const std::string& warning : ClearanceWarnings(section, clearance)) {
        out += warning;
        out += '\n';
    }
    return out;
}

// Reads the first span only, so the section must hold at least one span.
std::string ClearanceTableText(const TSection& section, double clearance) {
    std::vector<std::vector<std::string>> rows = {{"Режим", "Низшая точка, м", "Габарит"}};
    for (auto& row : SingleClearanceRows(section.Spans.front(), clearance)) {
        rows.push_back(std::move(row));
    }
    return "Низшая точка кабеля над землей при высоте подвеса " +
           FormatGeneral(section.Calculation.Input.SuspensionHeight, ".") +
           " м, требуемый габарит " + ClearanceText(clearance) + " м\n" + FormatColumns(rows);
}

std::string SectionText(const TSection& section, const TSectionStringing& stringing,
                        std::optional<double> clearance) {
    // The section must have a candidate, since its pointer is dereferenced here.
    const TCandidateEvaluation& candidate = *section.Candidate();
    const std::string& designation = section.Calculation.Family->Designation;
    std::string out = "Анкерный участок: " + SectionSpansText(section) + "\n";
    out += "Приведенный пролет, м: " + FormatResult(section.RulingSpan, ".") + "\n";
    out += VerdictText(candidate, ".") + "\n";
    out += ClearanceWarningText(section, clearance);

    // Each of the three tables after the head starts with a line feed, leaving a blank line
    // between parts; the sag heading depends on whether a clearance was given.
    std::vector<std::vector<std::string>> sags = {SectionSagHeader(clearance)};
    for (auto& row : SectionSagRows(section, clearance)) {
        sags.push_back(std::move(row));
    }
    out += "\nСтрелы провиса по пролетам, м; низшая точка кабеля над землей при высоте подвеса " +
           FormatGeneral(section.Calculation.Input.SuspensionHeight, ".") + " м\n" +
           FormatColumns(sags);

    std::vector<std::vector<std::string>> stringingRows = {SectionStringingHeader(section)};
    for (auto& row : SectionStringingRows(stringing)) {
        stringingRows.push_back(std::move(row));
    }
    out += "\nМонтажная таблица: " + designation + ", строка каталога " +
           std::to_string(candidate.Row) + ", номинальная нагрузка " +
           FormatGeneral(candidate.Cable.RatedLoad, ".") + " кН; стрела провиса в пролетах, м\n" +
           FormatColumns(stringingRows);

    std::vector<std::vector<std::string>> supports = {SupportLoadHeader()};
    for (auto& row : SupportLoadRows(section)) {
        supports.push_back(std::move(row));
    }
    out += "\nНагрузки от кабеля на опоры, кН: нормативные, без коэффициентов надежности\n" +
           FormatColumns(supports);
    return out;
}

// The ruling span is formatted once and repeated on every row; the fields vector keeps the strings
// alive while AppendCsvRecord reads views of them.
std::string SectionCsv(const TSection& section, std::optional<double> clearance) {
    std::string out = kSectionCsvHeader;
    out += '\n';
    const std::string ruling = FormatResult(section.RulingSpan, ".");
    for (const TSectionSpan& span : section.Spans) {
        std::vector<std::string> fields = {FormatGeneral(span.Length, "."), ruling};
        for (double sag : span.Sags) {
            fields.push_back(FormatResult(sag, "."));
        }
        fields.push_back(FormatResult(span.Lowest.Height, "."));
        // Empty without a clearance, otherwise "yes" or "no" by KeepsClearance on the span's
        // lowest height.
        fields.emplace_back(!clearance                                      ? ""
                            : KeepsClearance(span.Lowest.Height, clearance) ? "yes"
                                                                            : "no");
        AppendCsvRecord(out, std::vector<std::string_view>(fields.begin(), fields.end()));
    }
    return out;
}

} // namespace cable::cli

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LineTexts.h"

#include "present/NumberFormat.h"

namespace cable {
namespace {

// Result and General both pin the separator to '.', so every text here is the same whatever the
// caller's locale.
std::string Result(double v) {
    return FormatResult(v, ".");
}

std::string General(double v) {
    return FormatGeneral(v, ".");
}

} // namespace

std::string ClearanceText(double clearance) {
    return General(clearance);
}

std::vector<std::string> ClearanceWarnings(const TSection& section,
                                           std::optional<double> clearance) {
    std::vector<std::string> warnings;
    // Builds one warning per span. cases gathers every failing load case of that span, joined with
    // ", ", so a span that fails in two cases gives a single warning naming both.
    for (size_t s = 0; s < section.Spans.size(); ++s) {
        const TSectionSpan& span = section.Spans[s];
        std::string cases;
        for (size_t c = 0; c < kLoadCases.size(); ++c) {
            if (KeepsClearance(span.LowestPoints[c], clearance)) {
                continue;
            }
            if (!cases.empty()) {
                cases += ", ";
            }
            cases += LoadCaseName(kLoadCases[c].Kind);
            cases += " — низшая точка ";
            cases += Result(span.LowestPoints[c]);
            cases += " м";
        }
        // A span that keeps the clearance in every case adds nothing, so an empty result means
        // every span passed.
        if (cases.empty()) {
            continue;
        }
        std::string warning = "Габарит до земли не обеспечен: ";
        // Spans are named only when there are several, numbered from 1 and followed by the span's
        // length.
        if (section.Spans.size() > 1) {
            warning += "пролет " + std::to_string(s + 1) + " (" + General(span.Length) + " м), ";
        }
        warning += cases;
        // Without a required distance, a case can only have failed by reaching the ground, and the
        // suffix says so.
        warning += clearance ? "; требуется не менее " + ClearanceText(*clearance) + " м"
                             : "; кабель на уровне земли или ниже";
        warnings.push_back(std::move(warning));
    }
    return warnings;
}

std::string_view ClearanceMark(double lowestPoint, std::optional<double> clearance) {
    return KeepsClearance(lowestPoint, clearance) ? kClearanceKept : kClearanceNotKept;
}

TTextRows SingleClearanceRows(const TSectionSpan& span, std::optional<double> clearance) {
    TTextRows rows;
    // One row per load case, in kLoadCases order. The same index c selects the span's lowest point
    // for that case.
    for (size_t c = 0; c < kLoadCases.size(); ++c) {
        rows.push_back({std::string(LoadCaseTitle(kLoadCases[c].Kind)),
                        Result(span.LowestPoints[c]),
                        std::string(ClearanceMark(span.LowestPoints[c], clearance))});
    }
    return rows;
}

std::vector<std::string> SectionSagHeader(std::optional<double> clearance) {
    // The columns must match SectionSagRows: the span, one column per load case, the lowest point,
    // and a mark column only when a clearance is given. This lines up only if each span holds one
    // sag per load case.
    std::vector<std::string> header = {"Пролет, м"};
    for (const TLoadCase& c : kLoadCases) {
        header.emplace_back(LoadCaseShortCaption(c.Kind));
    }
    header.emplace_back("Низшая точка, м");
    if (clearance) {
        header.push_back("Габарит " + ClearanceText(*clearance) + " м");
    }
    return header;
}

TTextRows SectionSagRows(const TSection& section, std::optional<double> clearance) {
    TTextRows rows;
    for (const TSectionSpan& span : section.Spans) {
        std::vector<std::string> row = {General(span.Length)};
        for (double sag : span.Sags) {
            row.push_back(Result(sag));
        }
        // The row's lowest point is span.Lowest.Height, not the per-case LowestPoints used in the
        // warnings.
        row.push_back(Result(span.Lowest.Height));
        if (clearance) {
            row.emplace_back(ClearanceMark(span.Lowest.Height, clearance));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> SectionStringingHeader(const TSection& section) {
    std::vector<std::string> header = {"Температура, °С"};
    // Adds one column per section length, in the same order as the sags of each stringing row.
    for (double length : section.Lengths) {
        header.push_back(General(length) + " м");
    }
    header.emplace_back("Тяжение, кН");
    return header;
}

TTextRows SectionStringingRows(const TSectionStringing& stringing) {
    TTextRows rows;
    // The loop runs over the count of Sags and uses the same p to index Ruling.Points, so
    // Ruling.Points needs at least that many entries.
    for (size_t p = 0; p < stringing.Sags.size(); ++p) {
        const TStringingPoint& point = stringing.Ruling.Points[p];
        std::vector<std::string> row = {General(point.Temperature)};
        for (double sag : stringing.Sags[p]) {
            row.push_back(Result(sag));
        }
        row.push_back(Result(point.Tension));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> SupportLoadHeader() {
    return {"Опора", "Пролеты, м", "Режим", "Вертикальная, кН", "Поперечная, кН", "Продольная, кН"};
}

TTextRows SupportLoadRows(const TSection& section) {
    TTextRows rows;
    for (size_t j = 0; j < section.Supports.size(); ++j) {
        const TSupport& support = section.Supports[j];
        // The first support has no span behind it and the last none ahead, so those sides show
        // "—". With spans of 80 and 95, the three supports read "— | 80", "80 | 95" and "95 | —".
        const bool first = j == 0;
        const bool last = j + 1 == section.Supports.size();
        const std::string spans = (first ? "—" : General(support.BackSpan)) + " | " +
                                  (last ? "—" : General(support.AheadSpan));
        for (size_t c = 0; c < kLoadCases.size(); ++c) {
            const TSupportLoad& load = support.Loads[c];
            // Each support gives one row per load case. The longitudinal load appears only for an
            // End support; otherwise the cell shows "—".
            rows.push_back({std::to_string(j + 1), spans,
                            std::string(LoadCaseShortCaption(kLoadCases[c].Kind)),
                            Result(load.Vertical), Result(load.Transverse),
                            support.End ? Result(load.Longitudinal) : "—"});
        }
    }
    return rows;
}

std::string SectionSpansText(const TSection& section) {
    std::string text;
    // The sum is kept in long double, so adding many lengths rounds less than a double would. For
    // example, 80 and 95 give "80 + 95 = 175 м".
    long double total = 0;
    for (double length : section.Lengths) {
        if (!text.empty()) {
            text += " + ";
        }
        text += General(length);
        total += length;
    }
    return text + " = " + FormatGeneral(total, ".") + " м";
}

} // namespace cable

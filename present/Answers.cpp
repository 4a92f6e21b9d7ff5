// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Answers.h"

#include "present/LineTables.h"
#include "present/NumberFormat.h"

namespace cable {
namespace {

// The results under the window's captions: the fields the calculation reached, under every
// heading.
TFieldList ResultFields(const TShownTexts& shown) {
    // Walks the result page's lines in their order, so headings and fields come out as the window
    // arranges them.
    TFieldList list;
    for (const TPageLine& line : ResultPageLines()) {
        // A line whose field the calculation did not reach is left out; a heading has no field and
        // is always kept.
        if (line.Field && !shown.IsReached(*line.Field)) {
            continue;
        }
        // A heading keeps no text; a field line takes the shown text of its field.
        TFieldLine field{line.Depth, std::string(line.Caption), std::nullopt};
        if (line.Field) {
            field.Text = shown.Text(*line.Field);
        }
        list.Lines.push_back(std::move(field));
    }
    return list;
}

// "Монтажная таблица: АКМб, строка каталога 4, номинальная нагрузка 6 кН"
std::string StringingHeading(std::string_view designation, int row, double ratedLoad,
                             std::string_view separator) {
    // The rated load is formatted with the request's decimal separator, as in the window.
    return "Монтажная таблица: " + std::string(designation) + ", строка каталога " +
           std::to_string(row) + ", номинальная нагрузка " + FormatGeneral(ratedLoad, separator) +
           " кН";
}

} // namespace

// Builds the answer to one request: the reached result fields under their headings, the verdict
// only once the calculation reached it, the clearance warnings, and a clearance table when a
// clearance is required.
TDocument RequestAnswer(const TShownTexts& shown, const TSection& span,
                        std::optional<double> clearance, std::string_view separator) {
    TDocument answer;
    answer.Head.emplace_back(ResultFields(shown));
    if (shown.IsReached(TShownField::sfVerdict)) {
        answer.Verdict = shown.Text(TShownField::sfVerdict);
    }
    answer.Warnings = ClearanceWarnings(span, clearance, separator);
    // Spans is empty after a fault, so the first span's clearance table is read only when the
    // section is Ok.
    if (clearance && span.Ok()) {
        answer.Chapters.push_back(
            {"Низшая точка кабеля над землей при высоте подвеса " +
                 FormatGeneral(span.Calculation.Input.SuspensionHeight, separator) +
                 " м, требуемый габарит " + ClearanceText(*clearance, separator) + " м",
             {SpanClearanceTable(span.Spans.front(), clearance, separator)}});
    }
    return answer;
}

TDocument SectionAnswer(const TSection& section, const TSectionStringing& stringing,
                        std::optional<double> clearance, std::string_view separator) {
    // The verdict's candidate gives the verdict text and, for a holding cable, the stringing
    // heading's row and rated load.
    const TCandidateEvaluation& candidate = *section.Candidate();
    TDocument answer;
    answer.Head.emplace_back(
        TParagraph("Анкерный участок: " + SectionSpansText(section, separator)));
    answer.Head.emplace_back(
        TParagraph("Приведенный пролет, м: " + FormatRounded(section.RulingSpan, separator)));
    answer.Verdict = VerdictText(candidate, separator);
    answer.Warnings = SectionWarnings(section, clearance, separator);
    const std::string lowest =
        "низшая точка кабеля над землей при высоте подвеса " +
        FormatGeneral(section.Calculation.Input.SuspensionHeight, separator) + " м";
    // After a fault or a give-up only the sag table is shown, headed by the shown cable. A section
    // that gave up has no Cable, supports or stringing table, so the answer ends here.
    if (!section.Holds()) {
        const TCandidateEvaluation& strongest = *section.Shown();
        answer.Chapters.push_back({StrongestCableCaption(strongest, separator) +
                                       ": стрелы провиса по пролетам, м; " + lowest,
                                   {SectionSagTable(section, clearance, separator)}});
        return answer;
    }
    // A cable that holds the load gets three chapters: sags per span, the stringing table over
    // every span from 0 to Lengths.size(), and the support loads.
    answer.Chapters.push_back({"Стрелы провиса по пролетам, м; " + lowest,
                               {SectionSagTable(section, clearance, separator)}});
    answer.Chapters.push_back(
        {StringingHeading(section.Calculation.Family->Designation, candidate.Row,
                          candidate.Cable.RatedLoad, separator) +
             "; стрела провиса в пролетах, м",
         {SectionStringingTable(section.Lengths, stringing, 0, section.Lengths.size(),
                                separator)}});
    // SupportNumbers gives one name per support, in the order of Supports.
    const std::vector<std::string> names = SupportNumbers(section.Supports.size());
    answer.Chapters.push_back(SupportLoadAnswerChapter(section.Supports, names, separator));
    return answer;
}

TDocument StringingAnswer(const TStringing& stringing, std::string_view designation,
                          std::string_view separator) {
    TDocument answer;
    answer.Chapters.push_back(
        {StringingHeading(designation, stringing.Row, stringing.Cable.RatedLoad, separator),
         {StringingTable(stringing.Points, separator)}});
    return answer;
}

// The caption names the scanned range, the family and the fibre class, and adds the clearance only
// when one is required.
TDocument SpanLimitAnswer(const TSpanScan& scan, int maxSpan, std::optional<double> clearance,
                          std::string_view separator) {
    TChapter chapter{
        "Наибольшие пролеты от 1 до " + std::to_string(maxSpan) + " м: " +
            scan.Family->Designation + ", класс волокон " + std::to_string(scan.FiberClass) +
            (clearance ? ", габарит до земли " + ClearanceText(*clearance, separator) + " м" : ""),
        {SpanLimitTable(scan, true, separator)}};
    std::string limited;
    // Lists each level whose strength allows a longer span than its lowest point does, as its
    // strength span. For example, level 2 with StrengthSpan 340 and LongestSpan 310 adds "уровень
    // 2: 340 м".
    for (const TSpanLimit& limit : scan.Limits) {
        if (limit.LimitedByGround()) {
            limited += limited.empty() ? "уровень " : ", ";
            limited +=
                std::to_string(limit.Level) + ": " + std::to_string(limit.StrengthSpan) + " м";
        }
    }
    // The footnote appears only when some level is limited by the ground; it reads "below the
    // clearance" with a clearance and "not above 0 m" without one.
    if (!limited.empty()) {
        chapter.Blocks.emplace_back(TParagraph(
            "* Ограничен габаритом до земли (в более длинном пролете низшая точка кабеля " +
            (clearance ? "ниже " + ClearanceText(*clearance, separator) + " м"
                       : std::string("не выше 0 м")) +
            "); по прочности — " + limited));
    }
    // Spans skipped for a floating-point fault are counted in a footnote, so a gap in the scan is
    // not shown as a limit.
    if (scan.FaultedSpans > 0) {
        chapter.Blocks.emplace_back(TParagraph("* Пролетов пропущено из-за ошибки вычисления: " +
                                               std::to_string(scan.FaultedSpans)));
    }
    TDocument answer;
    answer.Chapters.push_back(std::move(chapter));
    return answer;
}

} // namespace cable

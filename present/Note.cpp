// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Note.h"

#include "present/Captions.h"
#include "present/LineTables.h"
#include "present/NoteParts.h"
#include "present/NumberFormat.h"
#include "present/ShownTexts.h"
#include "present/SpanDrawing.h"

#include <algorithm>

namespace cable {
namespace {

// The note writes every figure with '.'. These three wrappers fix that separator so each row names
// only its format: general, result, or four significant digits.
std::string General(double v) {
    return FormatGeneral(v, ".");
}

std::string Result(double v) {
    return FormatResult(v, ".");
}

// A figure of the walk or of the loads: four significant digits.
std::string Figure(double v) {
    return FormatSignificant(v, 4, ".");
}

// Three columns: the quantity, the text the user typed, and the value the calculation used.
// Derived values such as the fiber class, the reduced height and the initial sag have an empty
// text cell. A section replaces the single span row with its spans and their rounded ruling span,
// and relabels the sag row to say the sag is in the ruling span.
TTable RequestTable(const TReportData& data) {
    const TReportRequest& request = data.Request;
    const TInputTexts& t = request.Texts;
    const TCalculation& calculation = data.Calculation();
    const TCalcInput& in = calculation.Input;
    TTable table;
    table.Style = TTableStyle::tsQuantities;
    table.Columns = {"Величина", "Текст", "Значение"};
    auto& rows = table.Rows;
    if (data.IsSection()) {
        rows.push_back({"Пролеты анкерного участка, м", "", SectionSpansText(data.Section, ".")});
        rows.push_back({"Приведенный пролет, м", "", FormatRounded(data.Section.RulingSpan, ".")});
    } else {
        rows.push_back({"Расстояние между опорами, м", t.Span, General(in.Span)});
    }
    rows.push_back({"Стрела провиса при t=20С, % от длины", t.SagPercent, General(in.SagPercent)});
    rows.push_back({data.IsSection() ? "Стрела провиса при t=20С в приведенном пролете, м"
                                     : "Стрела провиса при t=20С, м",
                    "", Figure(in.InitialSag)});
    rows.push_back({"Район по ветровому давлению", t.WindRegion, std::to_string(in.WindRegion)});
    rows.push_back({"Район по гололеду", t.IceRegion, std::to_string(in.IceRegion)});
    rows.push_back({"Тип кабеля", t.Family, calculation.Family->Designation});
    rows.push_back({"Число волокон", t.FiberCount, General(in.FiberCount)});
    rows.push_back({"Класс по числу волокон", "", General(in.FiberClass)});
    rows.push_back({"Тип местности", t.Terrain, std::to_string(in.TerrainType)});
    rows.push_back({"Высота подвеса, м", t.SuspensionHeight, General(in.SuspensionHeight)});
    rows.push_back({"Приведенная высота, м", "", Figure(in.ReducedHeight)});
    rows.push_back({"Требуемый габарит до земли, м", "",
                    request.Clearance ? ClearanceText(*request.Clearance, ".") : "не задан"});
    return table;
}

// Plain runs alternate with the run "пр" flagged true, placed right after each l and f that names
// the ruling-span quantity. For example, spans 80 and 100 m give l = √((512000 + 1000000) / 180) ≈
// 91.65 m. With a ruling sag of 1.5 m, the 100 m span then sags 1.5·(100/91.65)² ≈ 1.79 m.
TParagraph RulingSpanNote() {
    const auto text = [](const char* t) { return TTextRun{t, false}; };
    const TTextRun ruling{"пр", true};
    return TParagraph({text("Расчет выполнен для одного пролета длиной, равной приведенному "
                            "пролету анкерного участка l"),
                       ruling, text(" = √(Σl³ / Σl); в пролете l стрела провиса f = f"), ruling,
                       text("·(l / l"), ruling, text(")², тяжение одно на весь участок.")},
                      TParagraphStyle::psNote);
}

// One row per load case, in kLoadCases order. V/P is divided in long double and only then narrowed
// to double before it is formatted to four significant digits.
TTable CaseLoadTable(const TCandidateResults& results) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = {"Режим",           "Температура, °С",       "Вертикальная V, Н/м",
                     "Ветровая H, Н/м", "Результирующая P, Н/м", "V/P"};
    for (const TLoadCase& c : kLoadCases) {
        const TCaseLoad& load = results.Case(c.Kind).Load;
        table.Rows.push_back({LoadCaseTitle(c.Kind), General(c.Temperature), Figure(load.Vertical),
                              Figure(load.Horizontal), Figure(load.LoadPerMetre),
                              Figure(static_cast<double>(static_cast<long double>(load.Vertical) /
                                                         load.LoadPerMetre))});
    }
    return table;
}

TTable WalkTable(const TCalculation& calculation) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = {"Строка",
                     "Номинальная нагрузка, кН",
                     "Тяжение T при ветре с гололедом, кН",
                     "Критерий k·T, кН",
                     "Допустимая нагрузка строки, кН",
                     "Допустимая нагрузка последней строки класса, кН",
                     "Решение"};
    // One row per candidate, in the order the walk evaluated them. The column for the class's last
    // row repeats the same value on every row, so each step's permissible load can be read against
    // it.
    for (const TCandidateEvaluation& step : calculation.Walk.Candidates()) {
        table.Rows.push_back(
            {std::to_string(step.Row), General(step.Cable.RatedLoad), Figure(step.WindIceTension()),
             Figure(step.Criterion), Figure(step.Cable.PermissibleLoad),
             Figure(calculation.Walk.LastPermissibleLoad), DecisionCaption(step.Decision)});
    }
    return table;
}

// Uses the case captions, where the load and drawing tables use the case titles. Sag and tension
// are in result format.
TTable CaseTable(const TCandidateResults& results) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = {"Режим", "Температура, °С", "Стрела провиса, м", "Растягивающая нагрузка, кН"};
    for (const TLoadCase& c : kLoadCases) {
        const TCaseResult& result = results.Case(c.Kind);
        table.Rows.push_back({LoadCaseCaption(c.Kind), General(c.Temperature), Result(result.Sag),
                              Result(result.Tension)});
    }
    return table;
}

// Kept together on one page. A single span shows its one span's lowest point per case. A section
// shows the lowest point of every case for each span, with the mark of the least.
TChapter ClearanceChapter(const TReportData& data) {
    const TSection& section = data.Section;
    const std::optional<double> clearance = data.Request.Clearance;
    TChapter chapter{"Габарит до земли", {}, TChapterLayout::clKeepTogether};
    chapter.Blocks.emplace_back(TParagraph(
        "Низшая точка кабеля над землей: высота подвеса " +
        General(data.Calculation().Input.SuspensionHeight) +
        " м за вычетом вертикальной проекции стрелы провиса f·V/P (опоры одной высоты, ровная "
        "местность); требуемый габарит " +
        (clearance ? ClearanceText(*clearance, ".") + " м." : std::string("не задан."))));
    if (data.IsSection()) {
        chapter.Blocks.emplace_back(SectionLowestPointTable(section, clearance, "."));
    } else {
        chapter.Blocks.emplace_back(SpanClearanceTable(section.Spans.front(), clearance, "."));
    }
    return chapter;
}

// A single span takes the ruling stringing points directly. A section replaces the blocks with
// tables of at most ten spans each.
TChapter StringingChapter(const TReportData& data) {
    TChapter chapter{
        "Монтажная таблица (собственный вес кабеля)", {}, TChapterLayout::clKeepTogether};
    if (!data.IsSection()) {
        chapter.Blocks.emplace_back(StringingTable(data.Stringing.Ruling.Points, "."));
        return chapter;
    }
    chapter.Blocks = SectionStringingTables(data.Section.Lengths, data.Stringing, ".");
    return chapter;
}

// The legend has one entry per load case, coloured by the case's index. For a single span,
// Cases[i] and LowestPoints[i] are read at the same index as kLoadCases[i], so all three must keep
// one order. The lowest point is rounded down, so it never shows higher than computed. The closing
// legend entry has no colour.
TChapter DrawingChapter(const TReportData& data, const TCandidateResults& results) {
    const TSection& section = data.Section;
    TFigure figure{SectionDrawing(section, data.Request.Clearance), {}};
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        std::string text = LoadCaseTitle(kLoadCases[i].Kind);
        if (!data.IsSection()) {
            text += ": стрела провиса " + Result(results.Cases[i].Sag) + " м, низшая точка " +
                    FormatRoundedDown(section.Spans.front().LowestPoints[i], ".") + " м";
        }
        figure.Legend.push_back({std::string(CaseColour(i)), std::move(text)});
    }
    figure.Legend.push_back({"", "Под ветром кривая — вертикальная проекция провиса."});
    // The chapter's title depends on whether the data is a section or a single span.
    return {data.IsSection() ? "Анкерный участок" : "Пролет",
            {std::move(figure)},
            TChapterLayout::clFigure};
}

} // namespace

TDocument NoteDocument(const TReportData& data) {
    const TCalculation& calculation = data.Calculation();
    const TSection& section = data.Section;
    // The cable whose figures the note shows: the verdict's, or after a give-up the strongest of
    // the class, which does not hold the load either.
    const TCandidateEvaluation& shown = *section.Shown();
    const TCandidateResults& r = shown.Results;
    TDocument note;
    note.Name = "Выбор оптического кабеля: расчетная записка";
    note.Title = "Расчетная записка: выбор самонесущего оптического кабеля";
    note.Head.emplace_back(NoteTitleBlock(data.Request.Project, data.Request.Line,
                                          data.Request.Author, data.Request.Date));
    // The verdict follows the section's candidate, which may differ from the shown cable after a
    // give-up. The warnings include clearance warnings only when the cable holds the load.
    note.Verdict = VerdictText(*section.Candidate(), ".");
    note.Warnings = SectionWarnings(section, data.Request.Clearance, ".");

    // The ruling-span note follows the request table only for a section, since a single span is
    // computed as it stands.
    TChapter request{"Исходные данные", {RequestTable(data)}, TChapterLayout::clFlowing};
    if (data.IsSection()) {
        request.Blocks.emplace_back(RulingSpanNote());
    }
    note.Chapters.push_back(std::move(request));
    note.Chapters.push_back({"Климатические коэффициенты (ПУЭ-7, гл. 2.5)",
                             {SiteTable(calculation.Site)},
                             TChapterLayout::clKeepTogether});
    // Built once and pushed in one of two places. When the section holds, the walk follows the
    // cable and its per-metre loads. After a give-up, it comes first and explains why the
    // strongest cable's data follows.
    const TChapter walk{
        "Ход подбора",
        {WalkTable(calculation),
         TParagraph("Тяжения и критерии округлены до 4 значащих цифр.", TParagraphStyle::psNote)},
        TChapterLayout::clKeepTogether};
    // Heading of the case chapter. A holding section names its rounded ruling span, a holding
    // single span names the last cable considered (both with row and rated load), and a give-up
    // names neither.
    const std::string cases =
        section.Holds()
            ? (data.IsSection() ? "Режимы в приведенном пролете " +
                                      FormatRounded(section.RulingSpan, ".") + " м: строка "
                                : "Режимы последнего рассмотренного кабеля: строка ") +
                  std::to_string(shown.Row) + ", " + General(shown.Cable.RatedLoad) + " кН"
            : "Режимы кабеля, который не выдерживает нагрузку";
    // When the section holds, the cable's data chapter has a plain heading. After a give-up, the
    // same table sits under the caption saying the strongest cable does not hold.
    if (section.Holds()) {
        note.Chapters.push_back({"Кабель",
                                 {CableDataTable(*calculation.Family, shown.Row, shown.Cable,
                                                 shown.Results.LongTermLoad)},
                                 TChapterLayout::clKeepTogether});
        note.Chapters.push_back({"Нагрузки на 1 м кабеля по режимам",
                                 {CaseLoadTable(r)},
                                 TChapterLayout::clKeepTogether});
        note.Chapters.push_back(walk);
    } else {
        note.Chapters.push_back(walk);
        note.Chapters.push_back({StrongestCableCaption(shown, "."),
                                 {CableDataTable(*calculation.Family, shown.Row, shown.Cable,
                                                 shown.Results.LongTermLoad)},
                                 TChapterLayout::clKeepTogether});
    }
    note.Chapters.push_back(
        {cases,
         {CaseTable(r),
          TParagraph("Длительно допустимая растягивающая нагрузка, кН: " + Result(r.LongTermLoad))},
         TChapterLayout::clKeepTogether});
    // Per-span sags only make sense with several spans, so a single span skips this chapter.
    if (data.IsSection()) {
        note.Chapters.push_back({"Стрелы провиса по пролетам, м",
                                 {SectionCaseSagTable(section, ".")},
                                 TChapterLayout::clKeepTogether});
    }
    note.Chapters.push_back(ClearanceChapter(data));
    // Support loads and the stringing table are given only for a cable that holds the load.
    // Supports are named by their numbers from 1.
    if (section.Holds()) {
        const std::vector<std::string> names = SupportNumbers(section.Supports.size());
        note.Chapters.push_back(
            {"Нагрузки от кабеля на опоры",
             {TParagraph("Нормативные нагрузки без коэффициентов надежности, кН: вертикальная — "
                         "вес кабеля с гололедом на весовом пролете, поперечная — ветер на "
                         "ветровом пролете (половине примыкающих пролетов) с Kl по его длине, "
                         "продольная — разность тяжений по сторонам анкерной опоры.",
                         TParagraphStyle::psLeadNote),
              SupportLoadTable(section.Supports, names, "."),
              TParagraph(std::string(SupportCaseW0Note()), TParagraphStyle::psNote)},
             TChapterLayout::clFlowing});
        note.Chapters.push_back(StringingChapter(data));
    }
    // The drawing comes last and uses the shown cable's results, in both outcomes.
    note.Chapters.push_back(DrawingChapter(data, r));
    return note;
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/RouteNote.h"

#include "present/Captions.h"
#include "present/LineTables.h"
#include "present/NoteParts.h"
#include "present/NumberFormat.h"
#include "present/ProfileDrawing.h"
#include "present/RouteTables.h"
#include "present/SpanDrawing.h"

namespace cable {
namespace {

// The request's texts as typed (its span and height come from the route), the route's supports
// and length, and the clearance required where a support names none.
TTable RouteRequestTable(const TRouteDesign& design) {
    // The request's figures are shown as typed, not as parsed numbers, while the support count and
    // the route length come from the design itself.
    const TInputTexts& t = design.Texts;
    TTable table;
    table.Style = TTableStyle::tsQuantities;
    table.Columns = {"Величина", "Значение"};
    // The clearance row notes that a support's own clearance takes its place; with no route-wide
    // value it says none is set.
    table.Rows = {
        {"Опор на трассе", std::to_string(design.Supports.size())},
        {"Длина трассы, м", FormatRounded(RouteLength(design), ".")},
        {"Стрела провиса при t=20С, % от длины", t.SagPercent},
        {"Район по ветровому давлению", t.WindRegion},
        {"Район по гололеду", t.IceRegion},
        {"Тип кабеля", t.Family},
        {"Число волокон", t.FiberCount},
        {"Тип местности", t.Terrain},
        {"Требуемый габарит до земли, м",
         design.Clearance ? ClearanceText(*design.Clearance, ".") + " (где опора не задает свой)"
                          : "не задан (где опора не задает свой)"},
    };
    return table;
}

// The coefficients of each section: its ruling span and mean height set Kl, Kw and Ki.
TTable SectionSiteTable(const TRouteDesign& design) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = SiteColumns();
    // The section number is put in front of the shared site columns, matching the cell each row
    // gets below.
    table.Columns.insert(table.Columns.begin(), "Участок");
    for (size_t k = 0; k < design.Route.Sections.size(); ++k) {
        TTableRow row = SiteRow(design.Route.Sections[k].Cable.Site);
        // Sections are numbered from 1 in the order of route.Sections.
        row.insert(row.begin(), TCell(std::to_string(k + 1)));
        table.Rows.push_back(std::move(row));
    }
    return table;
}

std::vector<TLegendItem> ProfileLegend() {
    std::vector<TLegendItem> legend;
    // One entry per load case in kLoadCases order, its colour taken from CaseColour by the case's
    // index.
    for (size_t c = 0; c < kLoadCases.size(); ++c) {
        legend.push_back({std::string(CaseColour(c)), LoadCaseTitle(kLoadCases[c].Kind)});
    }
    // A last entry with no colour carries the explanation of the drawing's marks rather than a
    // case.
    legend.push_back({"", "В каждом пролете кабель показан в режиме его наименьшего габарита "
                          "(вертикальная проекция провиса); пунктир от земли — наименьший габарит "
                          "с его значением, красная штриховая — требуемый габарит."});
    return legend;
}

} // namespace

TDocument RouteNoteDocument(const TRouteReportData& data) {
    const TRouteDesign& design = data.Design;
    const TRoute& route = design.Route;
    TDocument note;
    note.Name = "Выбор оптического кабеля: расчетная записка трассы";
    note.Title = "Расчетная записка: самонесущий оптический кабель на трассе";
    note.Head.emplace_back(NoteTitleBlock(data.Project, data.Line, data.Author, data.Date));
    // The request chapter is built first because both outcomes show it; the method paragraph is
    // added to it only for a route that holds.
    TChapter request{"Исходные данные", {RouteRequestTable(design)}, TChapterLayout::clFlowing};
    // A route that stopped gets only the request chapter. Its verdict is the give-up text for a
    // give-up and empty for a fault, and the stop text is its one warning.
    if (!route.Ok()) {
        note.Verdict = route.Outcome == TRouteOutcome::roGiveUp ? std::string(kGiveUpVerdict) : "";
        note.Warnings = {RouteStopText(design)};
        note.Chapters.push_back(std::move(request));
        return note;
    }
    // From here on the route holds. The chapters below read route.Family and the first section, so
    // this path relies on both being present.
    note.Verdict = ChoiceVerdict(route.Cable.RatedLoad, ".");
    note.Warnings = RouteWarnings(design, ".");
    request.Blocks.emplace_back(TParagraph(
        "Каждый анкерный участок рассчитан как один пролет длиной, равной его приведенному пролету "
        "√(Σl³ / Σl), при средней высоте подвеса его опор; на всю трассу подвешивается один кабель "
        "— самый прочный из выбранных по участкам. В пролете l стрела провиса f = f_пр·(l / "
        "l_пр)²; "
        "кабель над наклонной землей — парабола между точками подвеса.",
        TParagraphStyle::psNote));
    note.Chapters.push_back(std::move(request));
    note.Chapters.push_back({"Климатические коэффициенты по участкам (ПУЭ-7, гл. 2.5)",
                             {SectionSiteTable(design)},
                             TChapterLayout::clKeepTogether});
    // The long-term load shown is the first section's, beside the one cable hung along the whole
    // route.
    note.Chapters.push_back({"Кабель трассы",
                             {CableDataTable(*route.Family, route.Row, route.Cable,
                                             route.Sections.front().Cable.Results.LongTermLoad)},
                             TChapterLayout::clKeepTogether});
    note.Chapters.push_back(
        {"Анкерные участки", {RouteSectionTable(design, ".")}, TChapterLayout::clFlowing});
    // One stringing chapter per section, placed after the sections table and before the per-span
    // tables.
    for (TChapter& chapter : RouteStringingChapters(design, data.Stringings, ".")) {
        note.Chapters.push_back(std::move(chapter));
    }
    note.Chapters.push_back({"Стрелы провиса по пролетам, м",
                             {RouteSpanSagTable(design, ".")},
                             TChapterLayout::clFlowing});
    note.Chapters.push_back({"Наименьший габарит до земли по пролетам",
                             {RouteClearanceTable(design, ".")},
                             TChapterLayout::clFlowing});
    note.Chapters.push_back(
        {"Нагрузки от кабеля на опоры",
         {TParagraph("Нормативные нагрузки без коэффициентов надежности, кН: вертикальная — вес "
                     "кабеля с гололедом на весовом пролете (с учетом разности отметок подвеса), "
                     "поперечная — ветер на ветровом пролете с Kl по его длине и тяжение от угла "
                     "поворота линии, продольная — разность тяжений по сторонам анкерной опоры.",
                     TParagraphStyle::psLeadNote),
          SupportLoadTable(route.Supports, RouteSupportNames(design), "."),
          TParagraph(std::string(SupportCaseW0Note()), TParagraphStyle::psNote)},
         TChapterLayout::clFlowing});
    // The legend under the first drawing.
    bool first = true;
    // ProfilePages splits the route into runs of supports, one A4 width each. Each run becomes its
    // own figure chapter titled by its end supports, and only the first figure carries the legend.
    for (const auto& [from, to] : ProfilePages(design, kNoteProfileWidth)) {
        note.Chapters.push_back(
            {"Профиль трассы: опоры " + design.Supports[from].Name + "–" + design.Supports[to].Name,
             {TFigure{ProfileDrawing(design, from, to, kNoteProfileWidth, kNoteProfileHeight),
                      first ? ProfileLegend() : std::vector<TLegendItem>{}}},
             TChapterLayout::clFigure});
        first = false;
    }
    return note;
}

} // namespace cable

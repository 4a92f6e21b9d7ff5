// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/RouteTables.h"

#include "present/Captions.h"
#include "present/LineTables.h"
#include "present/Messages.h"
#include "present/NumberFormat.h"

namespace cable {
namespace {

// "5–9": a run of supports by the names of its first and last.
std::string SupportRun(const TRouteDesign& design, size_t first, size_t last) {
    // at() throws std::out_of_range for an index past the supports, where the other helpers here
    // index unchecked.
    return design.Supports.at(first).Name + "–" + design.Supports.at(last).Name;
}

// The given leading captions come first, then one caption per entry of kLoadCases in its order, so
// values pushed in the same order line up under them.
std::vector<std::string> SpanCaseColumns(std::initializer_list<const char*> first) {
    std::vector<std::string> columns(first.begin(), first.end());
    for (const TLoadCase& c : kLoadCases) {
        columns.emplace_back(LoadCaseShortCaption(c.Kind));
    }
    return columns;
}

std::string ClearanceWarning(const TRouteDesign& design, size_t i, std::string_view separator) {
    // The warning names the span, its length, the chainage of the least clearance to one decimal,
    // the case that gives it, and the clearance rounded down, so the figure shown does not exceed
    // the computed one.
    const TRouteSpan& span = design.Route.Spans[i];
    const TSpanClearance& least = span.Least;
    std::string warning = "Габарит до земли не обеспечен: пролет " + SpanName(design, i) + " (" +
                          FormatRounded(span.Length, separator) + " м), пикет " +
                          FormatRoundedTo(least.Point.Chainage, 1, separator) + " м, " +
                          std::string(LoadCaseName(kLoadCases[least.Case].Kind)) + " — габарит " +
                          FormatRoundedDown(least.Point.Clearance, separator) + " м";
    // A clearance at or below zero is stated as the cable at or under the ground, in place of the
    // requirement. Otherwise RequiredClearance is dereferenced, so a span reported here with
    // positive clearance must carry one.
    if (least.Point.Clearance <= 0) {
        return warning + "; кабель на уровне земли или ниже";
    }
    return warning + "; требуется не менее " + ClearanceText(*span.RequiredClearance, separator) +
           " м";
}

std::string UpliftWarning(const TRouteDesign& design, const TUplift& uplift) {
    std::string cases;
    // uplift.Cases is indexed like the support load cases. Each case flagged true adds its short
    // caption, so flags at 0 and 2 give the captions of cases 0 and 2 joined by ", ".
    for (size_t c = 0; c < uplift.Cases.size(); ++c) {
        if (uplift.Cases[c]) {
            cases += cases.empty() ? "" : ", ";
            cases += SupportCaseShortCaption(c);
        }
    }
    return "Вырывание опоры " + design.Supports[uplift.Support].Name +
           ": вертикальная нагрузка от кабеля отрицательна (кабель поднимает промежуточную опору) "
           "в режимах: " +
           cases;
}

} // namespace

// One name per support, in design.Supports order.
std::vector<std::string> RouteSupportNames(const TRouteDesign& design) {
    std::vector<std::string> names;
    for (const TRouteSupport& support : design.Supports) {
        names.push_back(support.Name);
    }
    return names;
}

double RouteLength(const TRouteDesign& design) {
    // The chainages are subtracted in long double and only then narrowed to double. Supports must
    // not be empty, since front() and back() are read.
    return static_cast<double>(static_cast<long double>(design.Supports.back().Chainage) -
                               design.Supports.front().Chainage);
}

std::string SpanName(const TRouteDesign& design, size_t span) {
    // Span i runs from support i to support i + 1, so span must be less than the support count
    // minus one.
    return SupportRun(design, span, span + 1);
}

std::vector<std::string> RouteWarnings(const TRouteDesign& design, std::string_view separator) {
    const TRoute& route = design.Route;
    std::vector<std::string> warnings;
    // Warnings come in groups: first every span that misses its clearance, then every uplift, then
    // every span far from its ruling span, each group in route order.
    for (size_t i = 0; i < route.Spans.size(); ++i) {
        if (!route.Spans[i].KeepsClearance) {
            warnings.push_back(ClearanceWarning(design, i, separator));
        }
    }
    for (const TUplift& uplift : route.Uplifts) {
        warnings.push_back(UpliftWarning(design, uplift));
    }
    for (size_t i = 0; i < route.Spans.size(); ++i) {
        const TRouteSpan& span = route.Spans[i];
        // The far-span warning compares the span's length with the ruling span of the section the
        // span belongs to.
        if (span.FarFromRuling) {
            warnings.push_back(FarSpanWarning(span.Length, route.Sections[span.Section].RulingSpan,
                                              separator, SpanName(design, i)));
        }
    }
    return warnings;
}

TTable RouteSectionTable(const TRouteDesign& design, std::string_view separator) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = {"Участок",
                     "Опоры",
                     "Пролетов",
                     "Длина, м",
                     "Приведенный пролет, м",
                     "Средняя высота подвеса, м",
                     "Подбор по участку"};
    const TRoute& route = design.Route;
    for (size_t k = 0; k < route.Sections.size(); ++k) {
        const TRouteSection& section = route.Sections[k];
        // The length is the chainage difference of the section's end supports, taken in long
        // double as in RouteLength.
        const long double length =
            static_cast<long double>(design.Supports[section.LastSupport].Chainage) -
            design.Supports[section.FirstSupport].Chainage;
        // The span count is LastSupport − FirstSupport, so supports 5 to 9 give 4 spans. The last
        // cell gives the catalogue row and rated load that this section's own walk reached, which
        // can differ from the one cable chosen for the route.
        table.Rows.push_back(
            {std::to_string(k + 1), SupportRun(design, section.FirstSupport, section.LastSupport),
             std::to_string(section.LastSupport - section.FirstSupport),
             FormatRounded(static_cast<double>(length), separator),
             FormatRounded(section.RulingSpan, separator),
             FormatRounded(section.MeanHeight, separator),
             "строка " + std::to_string(section.Walked.Row) + ", " +
                 FormatGeneral(section.Walked.Cable.RatedLoad, separator) + " кН"});
    }
    return table;
}

TTable RouteSpanSagTable(const TRouteDesign& design, std::string_view separator) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = SpanCaseColumns({"Участок", "Опоры", "Пролет, м", "Перепад, м"});
    const TRoute& route = design.Route;
    for (size_t i = 0; i < route.Spans.size(); ++i) {
        const TRouteSpan& span = route.Spans[i];
        // The four leading cells match the leading captions given to SpanCaseColumns, and the sags
        // follow in span.Sags order under the load-case columns.
        TTableRow row = {std::to_string(span.Section + 1), SpanName(design, i),
                         FormatRounded(span.Length, separator),
                         FormatRounded(span.Rise, separator)};
        for (double sag : span.Sags) {
            row.emplace_back(FormatResult(sag, separator));
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

TTable RouteClearanceTable(const TRouteDesign& design, std::string_view separator) {
    TTable table;
    table.Style = TTableStyle::tsWideFigures;
    table.Columns = {"Опоры", "Наименьший габарит, м", "Пикет, м",
                     "Режим", "Требуется, м",          "Габарит"};
    const TRoute& route = design.Route;
    for (size_t i = 0; i < route.Spans.size(); ++i) {
        const TRouteSpan& span = route.Spans[i];
        const TSpanClearance& least = span.Least;
        // With no required clearance, the required cell shows a dash and ClearanceMark receives
        // the empty optional.
        table.Rows.push_back(
            {SpanName(design, i), FormatRoundedDown(least.Point.Clearance, separator),
             FormatRoundedTo(least.Point.Chainage, 1, separator),
             LoadCaseShortCaption(kLoadCases[least.Case].Kind),
             span.RequiredClearance ? ClearanceText(*span.RequiredClearance, separator) : "—",
             ClearanceMark(least.Point.Clearance, span.RequiredClearance)});
    }
    return table;
}

TTable RouteCsvTable(const TRouteDesign& design) {
    // The CSV uses '.' whatever separator the other tables get.
    constexpr std::string_view separator = ".";
    TTable table;
    table.Columns = CsvHeaderColumns(kRouteCsvHeader);
    const TRoute& route = design.Route;
    for (size_t i = 0; i < route.Spans.size(); ++i) {
        const TRouteSpan& span = route.Spans[i];
        // Span i runs from support i to support i + 1, so the from and to names are read straight
        // from design.Supports.
        TTableRow row = {std::to_string(span.Section + 1),
                         design.Supports[i].Name,
                         design.Supports[i + 1].Name,
                         FormatRounded(span.Length, separator),
                         FormatRounded(span.Rise, separator),
                         FormatRounded(route.Sections[span.Section].RulingSpan, separator)};
        for (double sag : span.Sags) {
            row.emplace_back(FormatResult(sag, separator));
        }
        row.emplace_back(FormatRoundedDown(span.Least.Point.Clearance, separator));
        row.emplace_back(FormatRoundedTo(span.Least.Point.Chainage, 1, separator));
        row.emplace_back(LoadCaseMachineName(kLoadCases[span.Least.Case].Kind));
        // With no requirement, both required and clearance_ok are left empty; otherwise
        // clearance_ok is yes or no according to KeepsClearance.
        row.emplace_back(span.RequiredClearance ? ClearanceText(*span.RequiredClearance, separator)
                                                : "");
        row.emplace_back(!span.RequiredClearance ? "" : span.KeepsClearance ? "yes" : "no");
        table.Rows.push_back(std::move(row));
    }
    return table;
}

std::string RouteStopText(const TRouteDesign& design) {
    const TRoute& route = design.Route;
    // The run is built before the outcome is checked, so StopFirst and StopLast must index
    // supports even for a route that finished with figures.
    const std::string where = SupportRun(design, route.StopFirst, route.StopLast);
    switch (route.Outcome) {
    case TRouteOutcome::roGiveUp:
        return "Анкерный участок опор " + where + ": ни один кабель класса не выдерживает нагрузку";
    case TRouteOutcome::roFault:
        // A fault at a single support names that support alone; otherwise it names the run from
        // StopFirst to StopLast.
        return FaultMessage(route.Fault) +
               (route.StopFirst == route.StopLast
                    ? " (опора " + design.Supports[route.StopFirst].Name + ")"
                    : " (опоры " + where + ")");
    case TRouteOutcome::roFigures:
        break;
    }
    // A route that finished with figures has no stop text, and the result is empty.
    return {};
}

std::vector<TChapter> RouteStringingChapters(const TRouteDesign& design,
                                             const std::vector<TSectionStringing>& stringings,
                                             std::string_view separator) {
    const TRoute& route = design.Route;
    std::vector<TChapter> chapters;
    // The loop runs over the shorter of the sections and the stringings, so an empty stringings
    // list gives no chapters.
    for (size_t k = 0; k < route.Sections.size() && k < stringings.size(); ++k) {
        const TRouteSection& section = route.Sections[k];
        // The section's span lengths go, with its stringing, to SectionStringingTables.
        const std::vector<double> lengths = SectionLengths(route, k);
        TChapter chapter{"Монтажная таблица участка " + std::to_string(k + 1) + ", опоры " +
                             SupportRun(design, section.FirstSupport, section.LastSupport) +
                             ", приведенный пролет " +
                             FormatRounded(section.RulingSpan, separator) +
                             " м: стрела провиса в пролетах, м",
                         SectionStringingTables(lengths, stringings[k], separator),
                         TChapterLayout::clKeepTogether};
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

TDocument RouteAnswer(const TRouteDesign& design, const std::vector<TSectionStringing>& stringings,
                      std::string_view separator) {
    const TRoute& route = design.Route;
    TDocument answer;
    // The section count appears in the summary only for a route that holds.
    answer.Head.emplace_back(TParagraph(
        "Трасса: опор " + std::to_string(design.Supports.size()) + ", длина " +
        FormatRounded(RouteLength(design), separator) + " м" +
        (route.Ok() ? ", анкерных участков " + std::to_string(route.Sections.size()) : "")));
    // A give-up adds the stop text and the give-up verdict. A fault returns the summary line
    // alone, with no verdict.
    if (route.Outcome == TRouteOutcome::roGiveUp) {
        answer.Head.emplace_back(TParagraph(RouteStopText(design)));
        answer.Verdict = kGiveUpVerdict;
        return answer;
    }
    if (!route.Ok()) {
        return answer;
    }
    answer.Head.emplace_back(TParagraph("Кабель трассы: " + route.Family->Designation +
                                        ", строка каталога " + std::to_string(route.Row) +
                                        ", номинальная нагрузка " +
                                        FormatGeneral(route.Cable.RatedLoad, separator) + " кН"));
    answer.Verdict = ChoiceVerdict(route.Cable.RatedLoad, separator);
    answer.Warnings = RouteWarnings(design, separator);
    // These chapters name no layout, unlike the note's.
    answer.Chapters.push_back({"Анкерные участки", {RouteSectionTable(design, separator)}});
    answer.Chapters.push_back(
        {"Стрелы провиса по пролетам, м", {RouteSpanSagTable(design, separator)}});
    answer.Chapters.push_back(
        {"Наименьший габарит до земли по пролетам", {RouteClearanceTable(design, separator)}});
    for (TChapter& chapter : RouteStringingChapters(design, stringings, separator)) {
        answer.Chapters.push_back(std::move(chapter));
    }
    // The support loads close the answer.
    answer.Chapters.push_back(
        SupportLoadAnswerChapter(route.Supports, RouteSupportNames(design), separator));
    return answer;
}

} // namespace cable

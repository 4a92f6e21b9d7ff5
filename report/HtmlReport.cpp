// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HtmlReport.h"

#include "present/Captions.h"
#include "present/NumberFormat.h"
#include "present/ShownTexts.h"
#include "present/Version.h"
#include "report/LineTexts.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace cable {
namespace {

// An SVG coordinate: fixed, two decimals, independent of any locale.
std::string Coord(double v) {
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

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

// A small coefficient such as α as people write it: "1.5·10⁻⁶".
std::string Scientific(double v) {
    if (v == 0 || std::fabs(v) >= 1e-3) {
        return Figure(v);
    }
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    std::string text = Figure(v / std::pow(10.0, exponent)) + "·10⁻";
    static constexpr std::array<const char*, 10> kSuperscripts = {"⁰", "¹", "²", "³", "⁴",
                                                                  "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (char c : std::to_string(-exponent)) {
        text += kSuperscripts[static_cast<size_t>(c - '0')];
    }
    return text;
}

std::string DateText(std::chrono::year_month_day date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return buffer;
}

// A tick step of 1, 2 or 5 times a power of ten giving about `count` intervals over `range`.
double NiceStep(double range, int count) {
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    return 10 * power;
}

void Row(std::string& out, std::initializer_list<std::string_view> cells, bool header = false) {
    out += "<tr>";
    for (std::string_view cell : cells) {
        out += header ? "<th>" : "<td>";
        out += EscapeHtml(cell);
        out += header ? "</th>" : "</td>";
    }
    out += "</tr>\n";
}

// A row of a table; a clearance not kept stands out.
void Row(std::string& out, const std::vector<std::string>& cells, bool header = false) {
    out += "<tr>";
    for (const std::string& cell : cells) {
        out += header ? "<th>" : cell == kClearanceNotKept ? "<td class=\"fail\">" : "<td>";
        out += EscapeHtml(cell);
        out += header ? "</th>" : "</td>";
    }
    out += "</tr>\n";
}

// A table with its heading row repeated on every page it spans.
void Table(std::string& out, std::string_view cssClass, const std::vector<std::string>& header,
           const TTextRows& rows) {
    out += "<table class=\"";
    out += cssClass;
    out += "\">\n<thead>";
    Row(out, header, true);
    out += "</thead>\n<tbody>\n";
    for (const auto& row : rows) {
        Row(out, row);
    }
    out += "</tbody>\n</table>\n";
}

void Heading(std::string& out, int& number, std::string_view text) {
    out += "<h2>" + std::to_string(++number) + ". ";
    out += EscapeHtml(text);
    out += "</h2>\n";
}

constexpr std::array<const char*, kLoadCaseCount> kCurveColours = {"#c0392b", "#2471a3", "#d68910",
                                                                   "#17a589", "#7d3c98", "#566573"};

// The most spans one stringing table shows side by side on the page's width.
constexpr size_t kSpansPerStringingTable = 10;

void TitleBlock(std::string& out, const TReportRequest& request) {
    out += "<table class=\"title\">\n";
    const std::initializer_list<std::pair<const char*, const std::string*>> texts = {
        {"Проект", &request.Project}, {"Линия", &request.Line}, {"Составил", &request.Author}};
    for (const auto& [caption, text] : texts) {
        if (!text->empty()) {
            Row(out, {caption, *text});
        }
    }
    Row(out, {"Дата", DateText(request.Date)});
    Row(out, {"Программа", "Выбор оптического кабеля, версия " + std::string(ProgramVersion())});
    out += "</table>\n";
}

void RequestTable(std::string& out, const TReportData& data) {
    const TReportRequest& request = data.Request;
    const TInputTexts& t = request.Texts;
    const TCalculation& calculation = data.Calculation();
    const TCalcInput& in = calculation.Input;
    out += "<table class=\"request\">\n<thead>";
    Row(out, {"Величина", "Текст", "Значение"}, true);
    out += "</thead>\n<tbody>\n";
    if (data.IsSection()) {
        Row(out, {"Пролеты анкерного участка, м", "", SectionSpansText(data.Section)});
        Row(out, {"Приведенный пролет, м", "", Result(data.Section.RulingSpan)});
    } else {
        Row(out, {"Расстояние между опорами, м", t.Span, General(in.Span)});
    }
    Row(out, {"Стрела провиса при t=20С, % от длины", t.SagPercent, General(in.SagPercent)});
    Row(out, {data.IsSection() ? "Стрела провиса при t=20С в приведенном пролете, м"
                               : "Стрела провиса при t=20С, м",
              "", Figure(in.InitialSag)});
    Row(out, {"Район по ветровому давлению", t.WindRegion, std::to_string(in.WindRegion)});
    Row(out, {"Район по гололеду", t.IceRegion, std::to_string(in.IceRegion)});
    Row(out, {"Тип кабеля", t.Family, calculation.Family->Designation});
    Row(out, {"Число волокон", t.FiberCount, General(in.FiberCount)});
    Row(out, {"Класс по числу волокон", "", General(in.FiberClass)});
    Row(out, {"Тип местности", t.Terrain, std::to_string(in.TerrainType)});
    Row(out, {"Высота подвеса, м", t.SuspensionHeight, General(in.SuspensionHeight)});
    Row(out, {"Приведенная высота, м", "", Figure(in.ReducedHeight)});
    Row(out, {"Требуемый габарит до земли, м", "",
              request.Clearance ? ClearanceText(*request.Clearance) : "не задан"});
    out += "</tbody>\n</table>\n";
}

void CableTable(std::string& out, const TCalculation& calculation,
                const TCandidateEvaluation& candidate) {
    const TCableCandidate& cable = candidate.Cable;
    out += "<table class=\"request\">\n<tbody>\n";
    Row(out, {"Тип кабеля, строка каталога",
              calculation.Family->Designation + ", " + std::to_string(candidate.Row)});
    Row(out, {"Номинальная растягивающая нагрузка, кН", General(cable.RatedLoad)});
    Row(out, {"Допустимая растягивающая нагрузка, кН", General(cable.PermissibleLoad)});
    Row(out, {"Длительно допустимая растягивающая нагрузка, кН",
              Result(candidate.Results.LongTermLoad)});
    Row(out, {"Наружный диаметр, мм", Figure(cable.OuterDiameter)});
    Row(out, {"Масса, кг/км", Figure(cable.Mass)});
    Row(out, {"Площадь сечения силового элемента, мм²", Figure(cable.StrengthArea)});
    Row(out, {"Модуль упругости, кН/мм²", Figure(cable.Modulus)});
    Row(out, {"Коэффициент линейного расширения α, 1/°С", Scientific(cable.Alpha)});
    Row(out, {"Коэффициент критерия выбора k", Figure(calculation.Family->TensionFactor)});
    out += "</tbody>\n</table>\n";
}

TTextRows CaseLoadRows(const TCandidateResults& results) {
    TTextRows rows;
    for (size_t c = 0; c < kLoadCases.size(); ++c) {
        const TCaseLoad& load = results.Cases[c].Load;
        rows.push_back({std::string(LoadCaseTitle(kLoadCases[c].Kind)),
                        General(kLoadCases[c].Temperature), Figure(load.Vertical),
                        Figure(load.Horizontal), Figure(load.LoadPerMetre),
                        Figure(static_cast<double>(static_cast<long double>(load.Vertical) /
                                                   load.LoadPerMetre))});
    }
    return rows;
}

TTextRows WalkRows(const TCalculation& calculation) {
    TTextRows rows;
    for (const TCandidateEvaluation& step : calculation.Walk.Candidates()) {
        rows.push_back({std::to_string(step.Row), General(step.Cable.RatedLoad),
                        Figure(step.WindIceTension()), Figure(step.Criterion),
                        Figure(step.Cable.PermissibleLoad),
                        Figure(calculation.Walk.LastPermissibleLoad),
                        std::string(DecisionCaption(step.Decision))});
    }
    return rows;
}

TTextRows SectionLowestRows(const TSection& section, std::optional<double> clearance) {
    TTextRows rows;
    for (const TSectionSpan& span : section.Spans) {
        std::vector<std::string> row = {General(span.Length)};
        for (double lowest : span.LowestPoints) {
            row.push_back(Result(lowest));
        }
        row.emplace_back(ClearanceMark(span.Lowest.Height, clearance));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Support loads with the support's number and spans once for its six cases.
void SupportLoadTable(std::string& out, const TSection& section) {
    const TTextRows rows = SupportLoadRows(section);
    out += "<table class=\"wide num3\">\n<thead>";
    Row(out, SupportLoadHeader(), true);
    out += "</thead>\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool first = i % kLoadCaseCount == 0;
        if (first) {
            out += "<tbody class=\"support\">\n";
        }
        out += "<tr>";
        if (first) {
            for (size_t cell = 0; cell < 2; ++cell) {
                out += "<td rowspan=\"" + std::to_string(kLoadCaseCount) + "\">" +
                       EscapeHtml(rows[i][cell]) + "</td>";
            }
        }
        for (size_t cell = 2; cell < rows[i].size(); ++cell) {
            out += "<td>" + EscapeHtml(rows[i][cell]) + "</td>";
        }
        out += "</tr>\n";
        if (i % kLoadCaseCount == kLoadCaseCount - 1) {
            out += "</tbody>\n";
        }
    }
    out += "</table>\n";
}

void SectionStringingTables(std::string& out, const TReportData& data) {
    const TSection& section = data.Section;
    const std::vector<std::string> header = SectionStringingHeader(section);
    const TTextRows rows = SectionStringingRows(data.Stringing);
    const size_t spans = section.Lengths.size();
    for (size_t first = 0; first < spans; first += kSpansPerStringingTable) {
        const size_t last = std::min(spans, first + kSpansPerStringingTable);
        // Temperature, the spans first..last - 1, the tension.
        const auto columns = [&](const std::vector<std::string>& row) {
            std::vector<std::string> part = {row.front()};
            part.insert(part.end(), row.begin() + 1 + static_cast<std::ptrdiff_t>(first),
                        row.begin() + 1 + static_cast<std::ptrdiff_t>(last));
            part.push_back(row.back());
            return part;
        };
        TTextRows part;
        for (const auto& row : rows) {
            part.push_back(columns(row));
        }
        Table(out, "num", columns(header), part);
    }
}

constexpr std::string_view kStyle = R"(<style>
@page { size: A4 portrait; margin: 14mm 14mm 16mm 14mm; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 9.5pt; color: #000; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 14pt; margin: 0 0 3mm; }
h2 { font-size: 11pt; margin: 5mm 0 1.5mm; break-after: avoid; page-break-after: avoid; }
p { margin: 1mm 0 2mm; }
table { border-collapse: collapse; margin: 0 0 1mm; }
thead { display: table-header-group; }
tr, tbody.support { break-inside: avoid; page-break-inside: avoid; }
th, td { border: 1px solid #888; padding: 0.5mm 1.5mm; text-align: left; vertical-align: top; }
th { background: #eee; font-weight: bold; }
table.wide { width: 100%; }
table.num td:not(:first-child), table.num3 td:nth-last-child(-n+3) { text-align: right; white-space: nowrap; }
table.title, table.request { width: 100%; }
table.title td:first-child, table.request td:first-child { width: 78mm; }
table.title { margin-bottom: 3mm; }
.verdict { font-weight: bold; color: #b00; font-size: 12pt; }
.warning { font-weight: bold; color: #b00; }
td.fail { font-weight: bold; color: #b00; }
.note { font-size: 8.5pt; color: #333; }
.lead { break-after: avoid; page-break-after: avoid; }
.legend { font-size: 8.5pt; }
.legend span { display: inline-block; width: 8mm; height: 0; border-top: 2px solid; vertical-align: middle; margin-right: 1mm; }
figure { margin: 0; break-inside: avoid; page-break-inside: avoid; }
svg { max-width: 100%; height: auto; }
.keep { break-inside: avoid; page-break-inside: avoid; }
</style>
)";

} // namespace

std::chrono::year_month_day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::vector<std::vector<std::string>> StringingRows(const std::vector<TStringingPoint>& points) {
    std::vector<std::vector<std::string>> rows;
    for (const TStringingPoint& p : points) {
        rows.push_back({FormatGeneral(p.Temperature, "."), FormatResult(p.Sag, "."),
                        FormatResult(p.Tension, ".")});
    }
    return rows;
}

TReportData CollectReport(const TReportRequest& request, std::string_view decimalSeparator) {
    TReportData data;
    data.Request = request;
    if (data.IsSection()) {
        data.Section = RunSection(request.Texts, request.Spans, decimalSeparator);
    } else {
        TCalculation calculation = RunCalculation(request.Texts, decimalSeparator);
        const double span = calculation.Input.Span;
        data.Section = ScaleSection(std::move(calculation), {span});
    }
    data.Stringing = ComputeSectionStringing(data.Section, TemperatureSteps(-50, 50, 5));
    return data;
}

TReportData CollectReport(const TInputTexts& texts) {
    TReportRequest request;
    request.Texts = texts;
    return CollectReport(request);
}

std::string LineDrawingSvg(const TSection& section, std::optional<double> clearance) {
    const double height = section.Calculation.Input.SuspensionHeight;
    double length = 0;
    double bottom = 0;
    double top = std::max(height, clearance.value_or(0));
    for (const TSectionSpan& span : section.Spans) {
        length += span.Length;
        for (double lowest : span.LowestPoints) {
            bottom = std::min(bottom, lowest);
            top = std::max(top, lowest);
        }
    }
    if (!(length > 0) || !(top > bottom) || !std::isfinite(length) ||
        !std::isfinite(top - bottom)) {
        return "<p>Пролеты не изображаются: нет длины или высоты.</p>\n";
    }
    // The heights from a little below the lowest of ground and cable to a little above the
    // supports.
    const double range = top - bottom;
    const double low = bottom - range * 0.1;
    const double high = top + range * 0.1;
    constexpr double kWidth = 640, kHeight = 320;
    // The right margin holds the clearance line's label.
    constexpr double kLeft = 56, kRight = 76, kTop = 16, kPlotHeight = 230;
    const double plotWidth = kWidth - kLeft - kRight;
    const double xScale = plotWidth / length;         // px per metre along the line
    const double yScale = kPlotHeight / (high - low); // px per metre of height
    const auto x = [&](double metres) { return Coord(kLeft + metres * xScale); };
    const auto y = [&](double metres) { return Coord(kTop + (high - metres) * yScale); };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Coord(kWidth) +
                      "\" height=\"" + Coord(kHeight) + "\" viewBox=\"0 0 " + Coord(kWidth) + " " +
                      Coord(kHeight) + "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    svg += "<title>Низшая точка кабеля над землей по режимам</title>\n";

    // Height scale on the left, with light lines across.
    const double step = NiceStep(high - low, 5);
    for (double h = std::ceil(low / step) * step; h <= high + step * 1e-9; h += step) {
        const double tick = std::fabs(h) < step * 1e-9 ? 0 : h;
        svg += "<line x1=\"" + x(0) + "\" y1=\"" + y(tick) + "\" x2=\"" + x(length) + "\" y2=\"" +
               y(tick) + "\" stroke=\"#e4e4e4\"/><text x=\"" + Coord(kLeft - 6) + "\" y=\"" +
               Coord(kTop + (high - tick) * yScale + 4) + "\" text-anchor=\"end\">" +
               General(tick) + "</text>\n";
    }
    svg += "<text x=\"12\" y=\"" + Coord(kTop + kPlotHeight / 2) + "\" transform=\"rotate(-90 12 " +
           Coord(kTop + kPlotHeight / 2) +
           ")\" text-anchor=\"middle\">высота над землей, м</text>\n";

    // The ground: a band below the level line.
    svg += "<rect x=\"" + x(0) + "\" y=\"" + y(0) + "\" width=\"" + Coord(plotWidth) +
           "\" height=\"" + Coord(std::max(0.0, (0 - low) * yScale)) +
           "\" fill=\"#efe4cf\"/><line x1=\"" + x(0) + "\" y1=\"" + y(0) + "\" x2=\"" + x(length) +
           "\" y2=\"" + y(0) + "\" stroke=\"#7a5a2a\" stroke-width=\"2\"/>\n";
    svg += "<text x=\"" + Coord(kLeft + 4) + "\" y=\"" + Coord(kTop + (high - 0) * yScale + 12) +
           "\" fill=\"#7a5a2a\" font-size=\"10\">земля</text>\n";
    if (clearance) {
        svg += "<line x1=\"" + x(0) + "\" y1=\"" + y(*clearance) + "\" x2=\"" + x(length) +
               "\" y2=\"" + y(*clearance) +
               "\" stroke=\"#b00\" stroke-width=\"1.2\" stroke-dasharray=\"6 4\"/><text x=\"" +
               Coord(kLeft + plotWidth + 4) + "\" y=\"" +
               Coord(kTop + (high - *clearance) * yScale + 4) + "\" fill=\"#b00\">габарит " +
               ClearanceText(*clearance) + " м</text>\n";
    }

    // The supports, numbered where there is room (the first and the last always), and each span's
    // length under the ground line where it fits.
    double at = 0;
    double numbered = -1e9; // px of the last number written
    for (size_t j = 0; j <= section.Spans.size(); ++j) {
        const double px = kLeft + at * xScale;
        svg += "<line x1=\"" + x(at) + "\" y1=\"" + y(0) + "\" x2=\"" + x(at) + "\" y2=\"" +
               y(height) + "\" stroke=\"#000\" stroke-width=\"3\"/>\n";
        const bool last = j == section.Spans.size();
        if (px - numbered >= 16 && (last || kLeft + plotWidth - px >= 16)) {
            svg += "<text x=\"" + Coord(px) + "\" y=\"" +
                   Coord(kTop + (high - height) * yScale - 5) + "\" text-anchor=\"" +
                   (j == 0 ? "start"
                    : last ? "end"
                           : "middle") +
                   "\">" + std::to_string(j + 1) + "</text>\n";
            numbered = px;
        }
        if (!last) {
            at += section.Spans[j].Length;
        }
    }
    at = 0;
    for (const TSectionSpan& span : section.Spans) {
        const std::string label = General(span.Length) + " м";
        // About 6.5 px a character at 11 px, and a little room either side; "м" is two bytes.
        const double characters = static_cast<double>(label.size() - 1);
        if (span.Length * xScale >= 6.5 * characters + 6) {
            svg += "<text x=\"" + x(at + span.Length / 2) + "\" y=\"" +
                   Coord(kTop + kPlotHeight + 16) + "\" text-anchor=\"middle\">" + label +
                   "</text>\n";
        }
        // Each case's lowest-point curve: a quadratic Bézier whose control point lies twice the
        // drop below the suspension points is the parabola with that drop at midspan.
        for (size_t c = 0; c < kLoadCases.size(); ++c) {
            const double lowest = span.LowestPoints[c];
            svg += "<path d=\"M " + x(at) + " " + y(height) + " Q " + x(at + span.Length / 2) +
                   " " + y(2 * lowest - height) + " " + x(at + span.Length) + " " + y(height) +
                   "\" fill=\"none\" stroke=\"" + kCurveColours[c] +
                   "\" stroke-width=\"1.4\"><title>" +
                   EscapeHtml(LoadCaseTitle(kLoadCases[c].Kind)) + ": низшая точка " +
                   Result(lowest) + " м</title></path>\n";
        }
        at += span.Length;
    }
    const std::string what = section.Spans.size() > 1 ? "анкерный участок " + General(length) + " м"
                                                      : "пролет " + General(length) + " м";
    svg += "<text x=\"" + x(length / 2) + "\" y=\"" + Coord(kTop + kPlotHeight + 40) +
           "\" text-anchor=\"middle\">" + what + "; вертикальный масштаб увеличен в " +
           General(std::max(1.0, std::round(yScale / xScale))) + " раз</text>\n";
    svg += "</svg>\n";
    return svg;
}

std::string RenderHtmlReport(const TReportData& data) {
    const TCalculation& calculation = data.Calculation();
    const TSection& section = data.Section;
    const TCandidateEvaluation& last = *section.Candidate();
    const TCandidateResults& r = last.Results;
    const std::optional<double> clearance = data.Request.Clearance;
    std::string out = R"(<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<title>Выбор оптического кабеля: расчетная записка</title>
)";
    out += kStyle;
    out += "</head>\n<body>\n<h1>Расчетная записка: выбор самонесущего оптического кабеля</h1>\n";
    TitleBlock(out, data.Request);
    out += "<p class=\"verdict\">" + EscapeHtml(VerdictText(last, ".")) + "</p>\n";
    for (const std::string& warning : ClearanceWarnings(section, clearance)) {
        out += "<p class=\"warning\">" + EscapeHtml(warning) + "</p>\n";
    }

    int number = 0;
    Heading(out, number, "Исходные данные");
    RequestTable(out, data);
    if (data.IsSection()) {
        out += "<p class=\"note\">Расчет выполнен для одного пролета длиной, равной приведенному "
               "пролету анкерного участка l<sub>пр</sub> = √(Σl³ / Σl); в пролете l стрела "
               "провиса f = f<sub>пр</sub>·(l / l<sub>пр</sub>)², тяжение одно на весь "
               "участок.</p>\n";
    }

    out += "<div class=\"keep\">\n";
    Heading(out, number, "Климатические коэффициенты (ПУЭ-7, гл. 2.5)");
    out += "<table class=\"num\">\n<thead>";
    const TSiteClimate& s = calculation.Site;
    Row(out, {"W0, Па", "Wг, Па", "Cx", "αw", "Kl", "Kw", "bэ, мм", "Ki", "Kd"}, true);
    out += "</thead>\n<tbody>\n";
    Row(out, {General(s.W0), General(s.WIce), General(s.Cx), General(s.AlphaW), General(s.Kl),
              General(s.Kw), General(s.IceWall), General(s.Ki), General(s.Kd)});
    out += "</tbody>\n</table>\n</div>\n";

    out += "<div class=\"keep\">\n";
    Heading(out, number, "Кабель");
    CableTable(out, calculation, last);
    out += "</div>\n";

    out += "<div class=\"keep\">\n";
    Heading(out, number, "Нагрузки на 1 м кабеля по режимам");
    Table(out, "wide num",
          {"Режим", "Температура, °С", "Вертикальная V, Н/м", "Ветровая H, Н/м",
           "Результирующая P, Н/м", "V/P"},
          CaseLoadRows(r));
    out += "</div>\n";

    out += "<div class=\"keep\">\n";
    Heading(out, number, "Ход подбора");
    Table(out, "wide num",
          {"Строка", "Номинальная нагрузка, кН", "Тяжение T при ветре с гололедом, кН",
           "Критерий k·T, кН", "Допустимая нагрузка строки, кН",
           "Допустимая нагрузка последней строки класса, кН", "Решение"},
          WalkRows(calculation));
    out += "<p class=\"note\">Тяжения и критерии округлены до 4 значащих цифр.</p>\n</div>\n";

    out += "<div class=\"keep\">\n";
    Heading(out, number,
            (data.IsSection()
                 ? "Режимы в приведенном пролете " + Result(section.RulingSpan) + " м: строка "
                 : "Режимы последнего рассмотренного кабеля: строка ") +
                std::to_string(last.Row) + ", " + General(last.Cable.RatedLoad) + " кН");
    out += "<table class=\"wide num\">\n<thead>";
    Row(out, {"Режим", "Температура, °С", "Стрела провиса, м", "Растягивающая нагрузка, кН"}, true);
    out += "</thead>\n<tbody>\n";
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        Row(out, {LoadCaseCaption(kLoadCases[i].Kind), General(kLoadCases[i].Temperature),
                  Result(r.Cases[i].Sag), Result(r.Cases[i].Tension)});
    }
    out += "</tbody>\n</table>\n<p>Длительно допустимая растягивающая нагрузка, кН: " +
           Result(r.LongTermLoad) + "</p>\n</div>\n";

    std::vector<std::string> caseHeader = {"Пролет, м"};
    for (const TLoadCase& c : kLoadCases) {
        caseHeader.emplace_back(LoadCaseShortCaption(c.Kind));
    }
    if (data.IsSection()) {
        out += "<div class=\"keep\">\n";
        Heading(out, number, "Стрелы провиса по пролетам, м");
        TTextRows sags;
        for (const TSectionSpan& span : section.Spans) {
            std::vector<std::string> row = {General(span.Length)};
            for (double sag : span.Sags) {
                row.push_back(Result(sag));
            }
            sags.push_back(std::move(row));
        }
        Table(out, "wide num", caseHeader, sags);
        out += "</div>\n";
    }

    out += "<div class=\"keep\">\n";
    Heading(out, number, "Габарит до земли");
    out += "<p>Низшая точка кабеля над землей: высота подвеса " +
           General(calculation.Input.SuspensionHeight) +
           " м за вычетом вертикальной проекции стрелы провиса f·V/P (опоры одной высоты, "
           "ровная местность); требуемый габарит " +
           (clearance ? ClearanceText(*clearance) + " м." : std::string("не задан.")) + "</p>\n";
    if (data.IsSection()) {
        std::vector<std::string> header = caseHeader;
        header.emplace_back("Габарит");
        Table(out, "wide num", header, SectionLowestRows(section, clearance));
    } else {
        Table(out, "num", {"Режим", "Низшая точка, м", "Габарит"},
              SingleClearanceRows(section.Spans.front(), clearance));
    }
    out += "</div>\n";

    Heading(out, number, "Нагрузки от кабеля на опоры");
    out += "<p class=\"note lead\">Нормативные нагрузки без коэффициентов надежности, кН: "
           "вертикальная "
           "— вес кабеля с гололедом на половине каждого примыкающего пролета, поперечная — "
           "ветер на той же длине, продольная — горизонтальное тяжение на концевых опорах.</p>\n";
    SupportLoadTable(out, section);

    out += "<div class=\"keep\">\n";
    Heading(out, number, "Монтажная таблица (собственный вес кабеля)");
    if (data.IsSection()) {
        SectionStringingTables(out, data);
    } else {
        Table(out, "num", {"Температура, °С", "Стрела провиса, м", "Тяжение, кН"},
              StringingRows(data.Stringing.Ruling.Points));
    }
    out += "</div>\n";

    out += "<figure>\n";
    Heading(out, number, data.IsSection() ? "Анкерный участок" : "Пролет");
    out += LineDrawingSvg(section, clearance);
    out += "<figcaption class=\"legend\">\n";
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        out += "<div><span style=\"border-color: " + std::string(kCurveColours[i]) + "\"></span>" +
               EscapeHtml(LoadCaseTitle(kLoadCases[i].Kind));
        if (!data.IsSection()) {
            out += ": стрела провиса " + Result(r.Cases[i].Sag) + " м, низшая точка " +
                   Result(section.Spans.front().LowestPoints[i]) + " м";
        }
        out += "</div>\n";
    }
    out += "<div>Под ветром кривая — вертикальная проекция провиса.</div>\n";
    out += "</figcaption>\n</figure>\n</body>\n</html>\n";
    return out;
}

namespace {

// A file opened by its path on every system: on Windows fopen would read a narrow name in the
// ANSI code page, so the wide name is used.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

} // namespace

std::string WriteFileWhole(const std::string& path, std::string_view contents) {
    namespace fs = std::filesystem;
    const fs::path target(std::u8string(path.begin(), path.end())); // the path is UTF-8
    std::random_device random;
    std::FILE* file = nullptr;
    fs::path temporary;
    for (int attempt = 0; attempt < 16 && file == nullptr; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.part", static_cast<unsigned>(random()));
        temporary = target;
        temporary += suffix;
        errno = 0;
        file = OpenFile(temporary, "wbx"); // never an existing file
        if (file == nullptr && errno != EEXIST) {
            break;
        }
    }
    if (file == nullptr) {
        return std::strerror(errno != 0 ? errno : EEXIST);
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    int error = written ? 0 : errno;
    if (std::fflush(file) != 0 && error == 0) {
        error = errno;
    }
#if defined(__unix__)
    if (error == 0 && ::fsync(::fileno(file)) != 0) {
        error = errno;
    }
#endif
    if (std::fclose(file) != 0 && error == 0) {
        error = errno;
    }
    std::error_code renamed;
    if (error == 0) {
        fs::rename(temporary, target, renamed);
        if (!renamed) {
            return {};
        }
    }
    std::error_code removed;
    fs::remove(temporary, removed);
    return error != 0 ? std::strerror(error) : renamed.message();
}

std::string SaveFailureMessage(std::string_view path, std::string_view reason) {
    return "Не удалось сохранить отчёт в файл «" + std::string(path) + "»: " + std::string(reason);
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HtmlReport.h"
#include "present/Version.h"
#include "report/Markup.h"

#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cable {
namespace {

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(HtmlReport, HoldsVerdictTablesAndDrawing) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.Span = "100";
    const std::string html = RenderHtmlReport(CollectReport(texts));
    EXPECT_NE(html.find("<p class=\"verdict\">Необходимо выбрать кабель на 6кН</p>"),
              std::string::npos);
    // The walk: rows 0 and 4; the six cases of row 4 with the window's headings.
    EXPECT_NE(html.find("<td>следующий уровень</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Режим: максимальный ветер и максимальный гололед</td><td>-5</td>"
                        "<td>3.99</td><td>4.79</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("Длительно допустимая растягивающая нагрузка, кН: 4.8"), std::string::npos);
    // The stringing table from -50 to +50 °C: 21 rows, +20 °C at the requested sag of 1 m.
    EXPECT_NE(html.find("<tr><td>20</td><td>1</td>"), std::string::npos);
    EXPECT_EQ(Count(html, "<svg "), 1u);
    EXPECT_EQ(Count(html, "<path "), 6u);
    // Self-contained: nothing fetched, nothing run.
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("href="), std::string::npos);
}

TEST(HtmlReport, EscapesTheUsersTexts) {
    EXPECT_EQ(EscapeHtml("<script>alert('1')</script>\"><img src=x>&"),
              "&lt;script&gt;alert(&#39;1&#39;)&lt;/script&gt;&quot;&gt;&lt;img src=x&gt;&amp;");
    // A refused request has nothing to report: the note is not made.
    TInputTexts texts;
    texts.Family = "<script>alert(1)</script>";
    EXPECT_EQ(CollectReport(texts).Fault().Kind, TFaultKind::fkUnknownFamily);
}

// The note of a section: the title block as typed and escaped, the date given, the program's
// version, the spans, every table, and one drawing with each case's curve in each span.
TEST(HtmlReport, SectionNote) {
    TReportRequest request;
    request.Texts = factory::SectionRequest();
    request.Spans = factory::kSectionSpans;
    request.Clearance = 8;
    request.Project = "ВОЛС «Северная» <этап 2> & Co";
    request.Line = "ВЛ 10 кВ Л-12";
    request.Author = "Иванов И. И.";
    request.Date = std::chrono::year{2025} / 3 / 5;
    const TReportData data = CollectReport(request);
    ASSERT_TRUE(data.Ok());
    const std::string html = RenderHtmlReport(data);
    EXPECT_NE(html.find("<tr><td>Проект</td><td>ВОЛС «Северная» &lt;этап 2&gt; &amp; Co</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td>Линия</td><td>ВЛ 10 кВ Л-12</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Составил</td><td>Иванов И. И.</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Дата</td><td>05.03.2025</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("версия " + std::string(ProgramVersion()) + "</td>"), std::string::npos);
    EXPECT_FALSE(ProgramVersion().empty());
    // The spans and the ruling span √(3043375 / 355) = 92.5898..., shown 92.59.
    EXPECT_NE(html.find("<td>80 + 95 + 110 + 70 = 355 м</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>Приведенный пролет, м</td><td></td><td>92.59</td></tr>"),
              std::string::npos);
    // Lowest points 9.04, 7.83, 6.41, 9.73 m against 8 m: two warnings, two spans marked.
    EXPECT_EQ(Count(html, "<p class=\"warning\">Габарит до земли не обеспечен: пролет "), 2u);
    EXPECT_EQ(Count(html, "<td class=\"fail\">не обеспечен</td>"), 2u);
    // Five supports of six cases; the stringing table's column for every span.
    EXPECT_EQ(Count(html, "<tbody class=\"support\">"), 5u);
    EXPECT_NE(html.find("<th>Температура, °С</th><th>80 м</th><th>95 м</th><th>110 м</th>"
                        "<th>70 м</th><th>Тяжение, кН</th>"),
              std::string::npos);
    EXPECT_EQ(Count(html, "<tr>"), Count(html, "</tr>"));
    // One drawing: six curves in each of the four spans, the ground and the clearance line.
    EXPECT_EQ(Count(html, "<svg "), 1u);
    EXPECT_EQ(Count(html, "<path "), 24u);
    EXPECT_NE(html.find(">земля</text>"), std::string::npos);
    EXPECT_NE(html.find(">габарит 8 м</text>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

// The walk's figures to four significant digits, on the designer's span (АКСа 32 fibres, wind 3,
// ice 2, sag 1.5 %, 12 m, 180 m): tensions 5.44789565, 6.21061749, 6.54031857 kN show 5.448,
// 6.211, 6.54; criteria 0.95 times them, 5.17550087, 5.90008662, 6.21330264, show 5.176, 5.9,
// 6.213. Without a clearance required the drawing has no clearance line.
TEST(HtmlReport, WalkFiguresToFourDigits) {
    TReportRequest request;
    request.Texts = factory::DesignersSite("180");
    const std::string html = RenderHtmlReport(CollectReport(request));
    EXPECT_NE(html.find("<tr><td>1</td><td>3.5</td><td>5.448</td><td>5.176</td><td>3.53</td>"
                        "<td>27.19</td><td>следующий уровень</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td>6</td><td>6</td><td>6.211</td><td>5.9</td><td>5.68</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td>11</td><td>7</td><td>6.54</td><td>6.213</td><td>6.76</td>"),
              std::string::npos);
    EXPECT_EQ(html.find("5.1755"), std::string::npos);
    EXPECT_EQ(html.find(">габарит "), std::string::npos);
    EXPECT_NE(
        html.find("<tr><td>Требуемый габарит до земли, м</td><td></td><td>не задан</td></tr>"),
        std::string::npos);
}

} // namespace
} // namespace cable

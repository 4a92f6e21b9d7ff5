// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Tables.h"
#include "line/Section.h"
#include "present/NumberFormat.h"
#include "report/LineTexts.h"

#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace cable::cli {
namespace {

using factory::Lines;

// The designer's span: АКСа 32 fibres, wind region 3, ice region 2, sag 1.5 %, 12 m suspension.
TInputTexts DesignersSite(const char* span) {
    using F = TRequestField;
    return factory::Request({{F::rfSpan, span},
                             {F::rfSagPercent, "1.5"},
                             {F::rfWindRegion, "3"},
                             {F::rfIceRegion, "2"},
                             {F::rfFiberCount, "32"},
                             {F::rfSuspensionHeight, "12"}});
}

TSection SingleSpan(const TInputTexts& texts) {
    TCalculation calculation = RunCalculation(texts, ".");
    const double span = calculation.Input.Span;
    return ScaleSection(std::move(calculation), {span});
}

// At 180 m the 7 kN cable's lowest points are 12 - 9.13·0.832 = 4.39 m under wind with ice and
// 12 - 8.46 = 3.53 m under ice alone: above the ground, below 6 m.
TEST(ClearanceWarnings, NameTheCasesAndTheFigures) {
    const TSection section = SingleSpan(DesignersSite("180"));
    ASSERT_TRUE(section.Ok());
    EXPECT_TRUE(ClearanceWarnings(section, std::nullopt).empty());
    EXPECT_TRUE(ClearanceWarnings(section, 3.5).empty());
    EXPECT_EQ(ClearanceWarnings(section, 6.0),
              std::vector<std::string>{
                  "Габарит до земли не обеспечен: максимальный ветер и максимальный гололед — "
                  "низшая точка 4.39 м, максимальный гололед без ветра — низшая точка 3.53 м; "
                  "требуется не менее 6 м"});
    EXPECT_EQ(ClearanceWarnings(section, 4.0),
              std::vector<std::string>{"Габарит до земли не обеспечен: максимальный гололед без "
                                       "ветра — низшая точка 3.53 м; требуется не менее 4 м"});
}

// At 743 m the 30 kN cable sags 37.8 m under wind with ice from 12 m: below the ground, warned of
// whether a clearance is required or not.
TEST(ClearanceWarnings, BelowTheGroundAlways) {
    const TSection section = SingleSpan(DesignersSite("743"));
    ASSERT_TRUE(section.Ok());
    const std::vector<std::string> warnings = ClearanceWarnings(section, std::nullopt);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Габарит до земли не обеспечен: максимальный ветер и максимальный "
                                "гололед — низшая точка -",
                                0),
              0u);
    EXPECT_NE(warnings[0].find("; кабель на уровне земли или ниже"), std::string::npos);
}

// Per span the warning names the span by its number and length.
TEST(ClearanceWarnings, SectionNamesTheSpan) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.SuspensionHeight = "12";
    const TSection section = RunSection(texts, {80, 95, 110, 70}, ".");
    ASSERT_TRUE(section.Ok());
    // Lowest points 9.04, 7.83, 6.41 and 9.73 m: 8 m fails in the second and third span.
    const std::vector<std::string> warnings = ClearanceWarnings(section, 8.0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].rfind("Габарит до земли не обеспечен: пролет 2 (95 м), ", 0), 0u);
    EXPECT_EQ(warnings[1].rfind("Габарит до земли не обеспечен: пролет 3 (110 м), ", 0), 0u);
}

TEST(SectionCsv, OneRowPerSpanInTheGivenOrder) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.SuspensionHeight = "12";
    const TSection section = RunSection(texts, {80, 95, 110, 70}, ".");
    ASSERT_TRUE(section.Ok());
    const std::vector<std::string> lines = Lines(SectionCsv(section, std::nullopt));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "span,ruling_span,sag_wind_ice,sag_plus5,sag_plus50,sag_minus50,sag_ice,"
                        "sag_wind,lowest_point,clearance_ok");
    const char* spans[] = {"80", "95", "110", "70"};
    for (size_t i = 0; i < 4; ++i) {
        const TSectionSpan& span = section.Spans[i];
        // The ruling span √(3043375 / 355) = 92.5898... truncated to hundredths.
        std::string expected = std::string(spans[i]) + ",92.58";
        for (double sag : span.Sags) {
            expected += "," + FormatResult(sag, ".");
        }
        expected += "," + FormatResult(span.Lowest.Height, ".") + ",";
        EXPECT_EQ(lines[i + 1], expected);
    }
}

// clearance_ok compares the untruncated lowest point: a clearance a thousandth above the shown
// figure but below the true one is kept.
TEST(SectionCsv, ClearanceFromUntruncatedFigures) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.SuspensionHeight = "12";
    const TSection section = RunSection(texts, {80, 95}, ".");
    ASSERT_TRUE(section.Ok());
    const double first = section.Spans[0].Lowest.Height;
    const double shown = std::trunc(first * 100) / 100;
    ASSERT_GT(first - shown, 0.001) << "the figure must lose more than a thousandth";
    const double between = shown + 0.001; // above the shown figure, below the true one
    const std::vector<std::string> lines = Lines(SectionCsv(section, between));
    EXPECT_EQ(lines[1].substr(lines[1].rfind(',')), ",yes");
    EXPECT_EQ(lines[2].substr(lines[2].rfind(',')), ",no"); // the 95 m span hangs lower
    const std::vector<std::string> above = Lines(SectionCsv(section, first + 1e-9));
    EXPECT_EQ(above[1].substr(above[1].rfind(',')), ",no");
}

// The text: ruling span, verdict, warnings, the sags by span, the stringing table with a column
// per span, and six rows of support loads per support, tension only at the two ends.
TEST(SectionText, HoldsEveryTable) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.SuspensionHeight = "12";
    const TSection section = RunSection(texts, {80, 120}, ".");
    ASSERT_TRUE(section.Ok());
    const TSectionStringing stringing = ComputeSectionStringing(section, {-50, 0, 50});
    const std::string text = SectionText(section, stringing, 11.0);
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines[0], "Анкерный участок: 80 + 120 = 200 м");
    // √((512000 + 1728000) / 200) = √11200 = 105.830..., shown 105.83.
    EXPECT_EQ(lines[1], "Приведенный пролет, м: 105.83");
    EXPECT_EQ(lines[2].rfind("Необходимо выбрать кабель на ", 0), 0u);
    EXPECT_NE(text.find("Температура, °С  80 м  120 м  Тяжение, кН\n"), std::string::npos);
    size_t supportRows = 0;
    for (const std::string& line : lines) {
        supportRows += line.rfind("1      — | 80  ", 0) == 0 ||
                       line.rfind("2      80 | 120", 0) == 0 ||
                       line.rfind("3      120 | —", 0) == 0;
    }
    EXPECT_EQ(supportRows, 18u);
}

// "*" marks a level the ground limits, with the span its strength would allow under the table.
TEST(SpanTableText, MarksTheGroundLimit) {
    TSpanScan scan;
    scan.Limits = {{0, 1, 3.5, 104, 104}, {1, 6, 6, 253, 279}};
    const std::string text = SpanTableText(scan, "АКСа", 1, 1000, 6.0);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Наибольшие пролеты от 1 до 1000 м: АКСа, класс волокон 1, габарит до "
                        "земли 6 м");
    EXPECT_EQ(lines[2], "0        3.5                       104");
    EXPECT_EQ(lines[3], "1        6                         253*");
    EXPECT_EQ(lines[4], "* Ограничен габаритом до земли (в более длинном пролете низшая точка "
                        "кабеля ниже 6 м); по прочности — уровень 1: 279 м");
    EXPECT_EQ(SpanCsv(scan), "level,rated_load,longest_span\n0,3.5,104\n1,6,253\n");
}

} // namespace
} // namespace cable::cli

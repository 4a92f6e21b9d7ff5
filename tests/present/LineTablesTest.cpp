// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/LineTables.h"
#include "line/Section.h"
#include "present/NumberFormat.h"

#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cable {
namespace {

using factory::Lines;

using factory::DesignersSite;

// At 180 m the 7 kN cable's lowest points are 12 - 9.13·0.832 = 4.39 m under wind with ice and
// 12 - 8.46 = 3.53 m under ice alone: above the ground, below 6 m.
TEST(ClearanceWarnings, NameTheCasesAndTheFigures) {
    const TSection section = RunSpan(DesignersSite("180"), ".", TGiveUpFigures::gfLastExamined);
    ASSERT_TRUE(section.Ok());
    EXPECT_TRUE(ClearanceWarnings(section, std::nullopt, ".").empty());
    EXPECT_TRUE(ClearanceWarnings(section, 3.5, ".").empty());
    EXPECT_EQ(ClearanceWarnings(section, 6.0, "."),
              std::vector<std::string>{
                  "Габарит до земли не обеспечен: максимальный ветер и максимальный гололед — "
                  "низшая точка 4.39 м, максимальный гололед без ветра — низшая точка 3.53 м; "
                  "требуется не менее 6 м"});
    EXPECT_EQ(ClearanceWarnings(section, 4.0, "."),
              std::vector<std::string>{"Габарит до земли не обеспечен: максимальный гололед без "
                                       "ветра — низшая точка 3.53 м; требуется не менее 4 м"});
}

// At 743 m the 30 kN cable sags 37.8 m under wind with ice from 12 m: below the ground, warned of
// whether a clearance is required or not.
TEST(ClearanceWarnings, BelowTheGroundAlways) {
    const TSection section = RunSpan(DesignersSite("743"), ".", TGiveUpFigures::gfLastExamined);
    ASSERT_TRUE(section.Ok());
    const std::vector<std::string> warnings = ClearanceWarnings(section, std::nullopt, ".");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Габарит до земли не обеспечен: максимальный ветер и максимальный "
                                "гололед — низшая точка -",
                                0),
              0u);
    EXPECT_NE(warnings[0].find("; кабель на уровне земли или ниже"), std::string::npos);
}

// Per span the warning names the span by its number and length.
TEST(ClearanceWarnings, SectionNamesTheSpan) {
    const TSection section = RunSection(factory::SectionRequest(), factory::kSectionSpans, ".");
    ASSERT_TRUE(section.Ok());
    // Lowest points 9.04, 7.83, 6.41 and 9.73 m: 8 m fails in the second and third span.
    const std::vector<std::string> warnings = ClearanceWarnings(section, 8.0, ".");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].rfind("Габарит до земли не обеспечен: пролет 2 (95 м), ", 0), 0u);
    EXPECT_EQ(warnings[1].rfind("Габарит до земли не обеспечен: пролет 3 (110 м), ", 0), 0u);
}

// The fields of a row of the table, and its last one.
std::string Joined(const TTableRow& row) {
    std::string text;
    for (const TCell& cell : row) {
        text += (text.empty() ? "" : ",") + cell.Text;
    }
    return text;
}

TEST(SectionCsvTable, OneRowPerSpanInTheGivenOrder) {
    const TSection section = RunSection(factory::SectionRequest(), factory::kSectionSpans, ".");
    ASSERT_TRUE(section.Ok());
    const TTable table = SectionCsvTable(section, std::nullopt);
    EXPECT_EQ(table.Columns,
              (std::vector<std::string>{"span", "ruling_span", "sag_wind_ice", "sag_plus5",
                                        "sag_plus50", "sag_minus50", "sag_ice", "sag_wind",
                                        "lowest_point", "clearance_ok"}));
    ASSERT_EQ(table.Rows.size(), 4u);
    const char* spans[] = {"80", "95", "110", "70"};
    for (size_t i = 0; i < 4; ++i) {
        const TSectionSpan& span = section.Spans[i];
        // The ruling span √(3043375 / 355) = 92.5898... rounded to hundredths.
        std::string expected = std::string(spans[i]) + ",92.59";
        for (double sag : span.Sags) {
            expected += "," + FormatResult(sag, ".");
        }
        expected += "," + FormatRoundedDown(span.Lowest.Height, ".") + ",";
        EXPECT_EQ(Joined(table.Rows[i]), expected);
    }
}

// clearance_ok compares the untruncated lowest point: a clearance a thousandth above the shown
// figure but below the true one is kept.
TEST(SectionCsvTable, ClearanceFromUntruncatedFigures) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.SuspensionHeight = "12";
    const TSection section = RunSection(texts, {80, 95}, ".");
    ASSERT_TRUE(section.Ok());
    const double first = section.Spans[0].Lowest.Height;
    const double shown = std::trunc(first * 100) / 100;
    ASSERT_GT(first - shown, 0.001) << "the figure must lose more than a thousandth";
    const double between = shown + 0.001; // above the shown figure, below the true one
    const TTable table = SectionCsvTable(section, between);
    EXPECT_EQ(table.Rows[0].back().Text, "yes");
    EXPECT_EQ(table.Rows[1].back().Text, "no"); // the 95 m span hangs lower
    EXPECT_EQ(SectionCsvTable(section, first + 1e-9).Rows[0].back().Text, "no");
}

// A span far from its ruling span is named: shorter than half of it (30 m against
// √((30³ + 250³) / 280) = 236.43 m) or longer than one and a half times it (300 m against
// √((6·100³ + 300³) / 900) = 191.49 m, 1.5 times which is 287.2 m); spans within stay unnamed.
TEST(SectionWarnings, FarSpansNamedByTheirLength) {
    using F = TRequestField;
    const TInputTexts texts =
        factory::Request({{F::rfFamily, "АКСа"}, {F::rfSuspensionHeight, "30"}});
    const TSection shortSpan = RunSection(texts, {30, 250}, ".");
    ASSERT_TRUE(shortSpan.Ok());
    const std::vector<std::string> warnings = SectionWarnings(shortSpan, std::nullopt, ".");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Пролет 30 м короче половины приведенного пролета 236.43 м: ", 0),
              0u);
    const TSection longSpan = RunSection(texts, {100, 100, 100, 100, 100, 100, 300}, ".");
    ASSERT_TRUE(longSpan.Ok());
    const std::vector<std::string> longWarnings = SectionWarnings(longSpan, std::nullopt, ".");
    ASSERT_EQ(longWarnings.size(), 1u);
    EXPECT_EQ(
        longWarnings[0].rfind("Пролет 300 м длиннее полутора приведенного пролета 191.49 м: ", 0),
        0u);
    EXPECT_TRUE(
        SectionWarnings(RunSection(texts, {80, 95, 110, 70}, "."), std::nullopt, ".").empty());
}

// The support loads as CSV: seven rows per support, spans and chainage rounded to hundredths,
// loads to three significant digits, uplift where the vertical load is negative.
TEST(SupportLoadCsvTable, SevenCasesPerSupport) {
    TSupport anchor;
    anchor.Role = TSupportRole::srAnchor;
    anchor.Chainage = 0;
    anchor.AheadSpan = 80.004;
    anchor.WindSpan = 40.002;
    anchor.Loads[0] = {1.137, 0.08871, 23.49, 40.004, false};
    anchor.Loads[6] = {-0.012345, 0, 0, -5.5, true};
    const std::vector<TSupport> supports = {anchor};
    const std::vector<std::string> names = {"12а"};
    const TTable table = SupportLoadCsvTable(supports, names);
    EXPECT_EQ(table.Columns, (std::vector<std::string>{"support", "chainage", "kind", "case",
                                                       "weight_span", "wind_span", "vertical",
                                                       "transverse", "longitudinal", "uplift"}));
    ASSERT_EQ(table.Rows.size(), 7u);
    EXPECT_EQ(Joined(table.Rows[0]), "12а,0,анкерная,wind_ice,40,40,1.14,0.0887,23.5,no");
    EXPECT_EQ(Joined(table.Rows[6]), "12а,0,анкерная,wind_w0,-5.5,40,-0.0123,0,0,yes");
}

} // namespace
} // namespace cable

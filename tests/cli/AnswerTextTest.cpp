// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Catalogue.h"
#include "cli/TextDocument.h"
#include "line/Section.h"
#include "present/Answers.h"
#include "present/LineTables.h"

#include "tests/Factory.h"

#include <gtest/gtest.h>

// The answers as cable-calc prints them.
namespace cable::cli {
namespace {

using factory::Lines;

// The window's captions with the texts the calculation reached; a fault before the verdict leaves
// it out.
TEST(RequestAnswer, LeavesOutFieldsNotReached) {
    TShownTexts shown;
    for (const auto& [field, text] :
         {std::pair{TShownField::sfSagWindIce, "1.9"}, {TShownField::sfTensionWindIce, "2.5"}}) {
        shown.Texts[static_cast<size_t>(field)] = text;
        shown.Reached[static_cast<size_t>(field)] = true;
    }
    const std::string report = RenderText(RequestAnswer(shown, TSection{}, std::nullopt, "."));
    EXPECT_NE(report.find("    Максимальная стрела провиса, м: 1.9\n"
                          "    Максимальная растягивающая нагрузка кН: 2.5\n"),
              std::string::npos);
    EXPECT_EQ(report.find("Растягивающая нагрузка, кН:"), std::string::npos);
    EXPECT_EQ(report.find("Необходимо"), std::string::npos);
}

// The text: ruling span, verdict, warnings, the sags by span, the stringing table with a column
// per span, and seven rows of support loads per support (the six cases and the wind W0), tension
// only at the two ends.
TEST(SectionAnswer, HoldsEveryTable) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.SuspensionHeight = "12";
    const TSection section = RunSection(texts, {80, 120}, ".");
    ASSERT_TRUE(section.Ok());
    const TSectionStringing stringing = ComputeSectionStringing(section, {-50, 0, 50});
    const std::string text = RenderText(SectionAnswer(section, stringing, 11.0, "."));
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines[0], "Анкерный участок: 80 + 120 = 200 м");
    // √((512000 + 1728000) / 200) = √11200 = 105.830..., shown 105.83.
    EXPECT_EQ(lines[1], "Приведенный пролет, м: 105.83");
    EXPECT_EQ(lines[2].rfind("Необходимо выбрать кабель на ", 0), 0u);
    EXPECT_NE(text.find("Температура, °С  80 м  120 м  Тяжение, кН\n"), std::string::npos);
    size_t supportRows = 0;
    for (const std::string& line : lines) {
        supportRows += line.rfind("1      анкерная       — | 80  ", 0) == 0 ||
                       line.rfind("2      промежуточная  80 | 120", 0) == 0 ||
                       line.rfind("3      анкерная       120 | —", 0) == 0;
    }
    EXPECT_EQ(supportRows, 21u);
}

// "*" marks a level the ground limits, with the span its strength would allow under the table.
TEST(SpanLimitAnswer, MarksTheGroundLimit) {
    TSpanScan scan;
    scan.Family = FindFamily(0); // АКСа
    scan.FiberClass = 1;
    scan.Limits = {{0, 1, 3.5, 104, 104}, {1, 6, 6, 253, 279}};
    const std::string text = RenderText(SpanLimitAnswer(scan, 1000, 6.0, "."));
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Наибольшие пролеты от 1 до 1000 м: АКСа, класс волокон 1, габарит до "
                        "земли 6 м");
    EXPECT_EQ(lines[2], "0        3.5                       104");
    EXPECT_EQ(lines[3], "1        6                         253*");
    EXPECT_EQ(lines[4], "* Ограничен габаритом до земли (в более длинном пролете низшая точка "
                        "кабеля ниже 6 м); по прочности — уровень 1: 279 м");
    EXPECT_EQ(RenderCsv(SpanLimitCsvTable(scan)),
              "level,rated_load,longest_span\n0,3.5,104\n1,6,253\n");
}

} // namespace
} // namespace cable::cli

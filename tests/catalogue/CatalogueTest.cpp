// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The six cable families: their tables, the derived columns, and the walk through each of them
// for the requests the catalogue documents.
#include "present/NumberFormat.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace cable {
namespace {

// ---------------------------------------------------------------------------------------------
// The tables

struct TFamilyShape {
    // Code is the value FindFamily takes; the shapes below use codes 0 to 5.
    int Code;
    const char* Designation;
    std::vector<double> RatedLoads; // kN, by level
    // This is the number of fibre classes per level. Together with the size of RatedLoads it fixes
    // the row count.
    int FiberClassCount;
    TSectionKind SectionKind;
    double TensionFactor;
};

// The shapes are listed in code order. Each row count follows as levels × classes, e.g. АКСа has
// 10 × 5 = 50 rows and БКМб has 4 × 1 = 4.
const std::vector<TFamilyShape> kShapes = {
    {0, "АКСа", {3.5, 6, 7, 8, 10, 12, 15, 20, 25, 30}, 5, TSectionKind::skSolid, 0.95},
    {1, "АКСб", {3.5, 6, 7, 8, 10}, 5, TSectionKind::skSolid, 0.95},
    {2, "АКМа", {4, 6}, 4, TSectionKind::skLayered, 1},
    {3, "АКМб", {4, 6, 9, 12}, 4, TSectionKind::skLayered, 0.95},
    {4, "БКМа", {4, 6}, 1, TSectionKind::skLayered, 0.95},
    {5, "БКМб", {4, 6, 9, 12}, 1, TSectionKind::skLayered, 0.95},
};

// Besides the header fields, each row must carry its level's rated load. Along any class, the
// rated and permissible loads must rise from level to level.
TEST(CatalogueTest, EveryFamilyKeepsTheRowLayoutAndItsInvariants) {
    for (const TFamilyShape& shape : kShapes) {
        SCOPED_TRACE(shape.Designation);
        const TCableFamily* family = FindFamily(shape.Code);
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->FamilyCode, shape.Code);
        EXPECT_EQ(family->Designation, shape.Designation);
        EXPECT_EQ(family->SectionKind, shape.SectionKind);
        EXPECT_EQ(family->TensionFactor, shape.TensionFactor);
        ASSERT_EQ(family->LevelCount, static_cast<int>(shape.RatedLoads.size()));
        ASSERT_EQ(family->FiberClassCount, shape.FiberClassCount);
        ASSERT_EQ(family->Candidates.size(),
                  static_cast<size_t>(family->LevelCount * family->FiberClassCount));

        const bool layered = shape.SectionKind == TSectionKind::skLayered;
        for (int level = 0; level < family->LevelCount; ++level) {
            for (int c = 0; c < family->FiberClassCount; ++c) {
                SCOPED_TRACE("level " + std::to_string(level) + ", class " + std::to_string(c));
                const TCableCandidate& row = family->Candidate(level, c);
                EXPECT_EQ(row.RatedLoad, shape.RatedLoads[static_cast<size_t>(level)]);
                // In layered families the layer diameter depends on the level alone and the core
                // diameter on the class alone, so each is compared with the first row of its kind.
                if (layered) {
                    EXPECT_EQ(row.LayerDiameter, family->Candidate(level, 0).LayerDiameter);
                    EXPECT_EQ(row.CoreDiameter, family->Candidate(0, c).CoreDiameter);
                }
                if (level > 0) {
                    const TCableCandidate& below = family->Candidate(level - 1, c);
                    EXPECT_GT(row.RatedLoad, below.RatedLoad);
                    EXPECT_GT(row.PermissibleLoad, below.PermissibleLoad);
                }
            }
        }
    }
}

// Every row of a layered family shares one modulus and one alpha. The single-class families also
// fix a 5.7 core and an outer diameter 7.7 above the layer.
TEST(CatalogueTest, LayeredFamiliesCarryTheirConstants) {
    struct TCase {
        int Code;
        double Modulus;
        double Alpha;
    };
    for (const TCase& c : {TCase{2, 50, 6e-06}, TCase{3, 125, 1.3e-05}, TCase{4, 50, 6e-06},
                           TCase{5, 125, 1.3e-05}}) {
        const TCableFamily& family = *FindFamily(c.Code);
        SCOPED_TRACE(family.Designation);
        for (const TCableCandidate& row : family.Candidates) {
            EXPECT_EQ(row.Modulus, c.Modulus);
            EXPECT_EQ(row.Alpha, c.Alpha);
            if (family.FiberClassCount == 1) {
                EXPECT_EQ(row.CoreDiameter, 5.7);
                // EXPECT_NEAR is used because the sum of two decimals need not equal the stored
                // decimal exactly.
                EXPECT_NEAR(row.OuterDiameter, row.LayerDiameter + 7.7, 1e-12);
            }
        }
    }
}

// Values the catalogue states for single rows; the values it lists rounded carry their rounding.
TEST(CatalogueTest, DerivedColumnsMatchTheCataloguedFigures) {
    // Selects which of the two derived fields a case checks.
    enum TColumn { cOuterDiameter, cStrengthArea };
    struct TCase {
        int Code;
        int Row;
        TColumn Column;
        double Value;
        double Tolerance;
    };
    // Row is an index into the flat Candidates vector. A tolerance of 5e-5 is half a unit in the
    // fourth decimal a figure is given to, while 1e-9 marks a figure given exactly.
    const TCase cases[] = {
        {0, 0, cStrengthArea, 128.6144, 1e-9},  {0, 4, cStrengthArea, 283.385, 1e-9},
        {0, 49, cStrengthArea, 314, 1e-9},      {1, 0, cStrengthArea, 130.63185, 1e-9},
        {1, 24, cStrengthArea, 301.5656, 1e-9}, {2, 0, cStrengthArea, 9.61625, 1e-9},
        {2, 7, cStrengthArea, 15.89625, 1e-9},  {2, 0, cOuterDiameter, 17.4, 1e-9},
        {2, 7, cOuterDiameter, 24.1, 1e-9},     {3, 0, cStrengthArea, 3.7994, 5e-5},
        {3, 0, cOuterDiameter, 16.1, 1e-9},     {3, 2, cOuterDiameter, 19.0, 1e-9},
        {3, 14, cOuterDiameter, 20.8, 1e-9},    {3, 12, cStrengthArea, 12.56, 1e-9},
        {3, 13, cStrengthArea, 12.56, 1e-9},    {3, 14, cStrengthArea, 12.56, 1e-9},
        {3, 15, cStrengthArea, 12.56, 1e-9},    {4, 0, cStrengthArea, 6.60185, 1e-9},
        {4, 1, cStrengthArea, 11.93985, 1e-9},  {4, 0, cOuterDiameter, 13.6, 1e-9},
        {4, 1, cOuterDiameter, 14.6, 1e-9},     {5, 0, cStrengthArea, 2.0096, 1e-9},
        {5, 3, cStrengthArea, 9.0746, 5e-5},    {5, 0, cOuterDiameter, 12.3, 1e-9},
        {5, 1, cOuterDiameter, 12.9, 1e-9},     {5, 2, cOuterDiameter, 13.5, 1e-9},
        {5, 3, cOuterDiameter, 14.1, 1e-9},
    };
    for (const TCase& c : cases) {
        // .at throws on a row past the end, so a shorter table fails the case instead of reading
        // outside it.
        const TCableCandidate& row = FindFamily(c.Code)->Candidates.at(static_cast<size_t>(c.Row));
        SCOPED_TRACE("family " + std::to_string(c.Code) + ", row " + std::to_string(c.Row));
        EXPECT_NEAR(c.Column == cStrengthArea ? row.StrengthArea : row.OuterDiameter, c.Value,
                    c.Tolerance);
    }
}

TEST(CatalogueTest, LongTermLoadsMatchTheCataloguedFigures) {
    struct TCase {
        int Code;
        int Row;
        double Value;     // kN
        double Tolerance; // the figure's own rounding
        const char* Shown;
    };
    const TCase cases[] = {
        {0, 0, 2.6832, 5e-5, "2.68"},   {0, 49, 23.3096, 5e-5, "23.3"},
        {1, 0, 2.9394, 5e-5, "2.93"},   {1, 24, 8.1187, 5e-5, "8.11"},
        {4, 0, 3.411852, 1e-9, "3.41"}, {4, 1, 5.564812, 1e-9, "5.56"},
        {5, 0, 3.49808, 1e-9, "3.49"},  {5, 1, 5.55012, 1e-9, "5.55"},
        {5, 2, 8.07912, 1e-9, "8.07"},  {5, 3, 11.06508, 1e-9, "11.06"},
    };
    for (const TCase& c : cases) {
        const TCableCandidate& row = FindFamily(c.Code)->Candidates.at(static_cast<size_t>(c.Row));
        SCOPED_TRACE("family " + std::to_string(c.Code) + ", row " + std::to_string(c.Row));
        TFpGuard guard;
        EXPECT_NEAR(LongTermLoad(guard, row), c.Value, c.Tolerance);
        EXPECT_EQ(FormatResult(LongTermLoad(guard, row), "."), c.Shown);
    }
}

// The rows a fibre class walks through and the PermissibleLoad its give-up test uses.
TEST(CatalogueTest, FiberClassesWalkTheCataloguedRows) {
    // The walk for a class runs from FirstRow to LastRow in steps of Step(), visiting one row per
    // level. GiveUp is the permissible load at its end.
    struct TCase {
        int Code;
        int FiberClass;
        std::vector<double> PermissibleLoads; // along the walk; empty: only the give-up value
        double GiveUp;                        // PermissibleLoad of the class's last row
    };
    const TCase cases[] = {
        {0, 1, {3.53, 5.68, 6.76, 7.3, 9.45, 11.06, 13.75, 18.05, 22.89, 27.19}, 27.19},
        {0, 0, {}, 27.15},
        {0, 2, {}, 27.99},
        {0, 4, {}, 27.58},
        {1, 1, {3.44, 6.13, 7.28, 8.05, 9.97}, 9.97},
        {1, 0, {}, 10.12},
        {1, 2, {}, 10.92},
        {1, 4, {}, 9.6},
        {2, 3, {3.8, 6.29}, 6.29},
        {3, 0, {3.73, 6.04, 8.91, 12.33}, 12.33},
        {3, 3, {}, 12.42},
        {4, 0, {3.94, 6.52}, 6.52},
        {5, 0, {3.9, 6.31, 9.31, 12.88}, 12.88},
    };
    for (const TCase& c : cases) {
        const TCableFamily& family = *FindFamily(c.Code);
        SCOPED_TRACE(family.Designation + " class " + std::to_string(c.FiberClass));
        std::vector<double> walked;
        for (int i = family.FirstRow(c.FiberClass); i <= family.LastRow(c.FiberClass);
             i += family.Step()) {
            walked.push_back(family.Candidates.at(static_cast<size_t>(i)).PermissibleLoad);
        }
        // There must be one row per level, so a wrong step or bound changes the count.
        EXPECT_EQ(walked.size(), static_cast<size_t>(family.LevelCount));
        if (!c.PermissibleLoads.empty()) {
            EXPECT_EQ(walked, c.PermissibleLoads);
        }
        // Every case checks the last value, even where the full walk is not listed.
        EXPECT_EQ(walked.back(), c.GiveUp);
    }
}

// ---------------------------------------------------------------------------------------------
// Whole calculations

TCalculation Calculate(const TInputTexts& texts) {
    // Runs with '.' as the separator, so the texts in the cases read as written.
    return RunCalculation(texts, ".");
}

using factory::FamilyRequest;

// Copied into a std::string so that it can fill the Verdict field and compare with the shown
// verdict.
const std::string kGiveUp(kGiveUpVerdict);

struct TExpectedStep {
    int Row;
    // Compared within 0.01; nullopt skips the check for that step.
    std::optional<double> AboutWindIceTension; // kN, "about" to two decimals
};

struct TWalkCase {
    const char* Name;
    TInputTexts Texts;
    std::vector<TExpectedStep> Steps;
    std::string Verdict;
    std::optional<std::string> LongTermLoad; // Edit17 as shown
};

// Lets gtest print a case by its name instead of as raw bytes.
void PrintTo(const TWalkCase& c, std::ostream* os) {
    *os << c.Name;
}

class CatalogueWalkTest : public testing::TestWithParam<TWalkCase> {};

// The run must succeed. Then the examined rows must equal the listed ones in order, and each
// tension is compared with the walk's candidate at the same position. The verdict, and the
// long-term load when given, must match the shown text.
TEST_P(CatalogueWalkTest, ExaminesTheDocumentedRowsAndGivesTheVerdict) {
    const TWalkCase& c = GetParam();
    const TCalculation run = Calculate(c.Texts);
    ASSERT_TRUE(run.Ok());
    const std::vector<int> rows = factory::Rows(run);
    std::vector<int> expectedRows;
    for (const TExpectedStep& step : c.Steps) {
        expectedRows.push_back(step.Row);
    }
    ASSERT_EQ(rows, expectedRows);
    for (size_t i = 0; i < c.Steps.size(); ++i) {
        if (c.Steps[i].AboutWindIceTension) {
            EXPECT_NEAR(run.Walk.Candidates()[i].WindIceTension(), *c.Steps[i].AboutWindIceTension,
                        0.01)
                << "row " << c.Steps[i].Row;
        }
    }
    const TShownTexts shown = ShownTexts(run, ".");
    EXPECT_EQ(shown.Text(TShownField::sfVerdict), c.Verdict);
    if (c.LongTermLoad) {
        EXPECT_EQ(shown.Text(TShownField::sfLongTermLoad), *c.LongTermLoad);
    }
}

// The lambda turns the case names into test names. The cases show a walk that stops early with the
// give-up verdict: БКМб under wind and ice 7 ends after three of its four rows. The shown
// long-term load is that of the last row examined, 8.07 for row 2. For БКМа and БКМб, fibre counts
// of 1 and 500 walk the same rows. In АКМа the walk goes from row 0 to row 4, one level up.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CatalogueWalkTest,
    testing::Values(
        // The window's default request: АКСа, 16 fibres, class 1.
        TWalkCase{
            "AksaDefault", TInputTexts{}, {{1, {}}}, "Необходимо выбрать кабель на 3.5кН", {}},

        // АКМа: the criterion is the wind-and-ice tension itself.
        TWalkCase{"AkmaDefault",
                  FamilyRequest("АКМа"),
                  {{0, 2.54}},
                  "Необходимо выбрать кабель на 4кН",
                  {}},
        TWalkCase{"AkmaSpan90",
                  FamilyRequest("АКМа", "90"),
                  {{0, 3.81}, {4, 4.58}},
                  "Необходимо выбрать кабель на 6кН",
                  {}},
        TWalkCase{"AkmaSpan150", FamilyRequest("АКМа", "150"), {{0, {}}, {4, 6.57}}, kGiveUp, {}},

        // БКМб: no fibre classes, four rows.
        TWalkCase{"BkmbDefault",
                  FamilyRequest("БКМб"),
                  {{0, {}}},
                  "Необходимо выбрать кабель на 4кН",
                  "3.49"},
        TWalkCase{"BkmbSpan100Wind4Ice4",
                  FamilyRequest("БКМб", "100", "1", "4", "4"),
                  {{0, {}}, {1, {}}},
                  "Необходимо выбрать кабель на 6кН",
                  "5.55"},
        TWalkCase{"BkmbSpan150Wind3Ice5",
                  FamilyRequest("БКМб", "150", "1", "3", "5"),
                  {{0, {}}, {1, {}}, {2, {}}, {3, {}}},
                  "Необходимо выбрать кабель на 12кН",
                  "11.06"},
        TWalkCase{"BkmbSpan150Wind7Ice7",
                  FamilyRequest("БКМб", "150", "1", "7", "7"),
                  {{0, {}}, {1, {}}, {2, {}}},
                  kGiveUp,
                  "8.07"},
        TWalkCase{"BkmbSpan150Wind7Ice7OneFibre",
                  FamilyRequest("БКМб", "150", "1", "7", "7", "1"),
                  {{0, {}}, {1, {}}, {2, {}}},
                  kGiveUp,
                  "8.07"},
        TWalkCase{"BkmbSpan150Wind7Ice7With500Fibres",
                  FamilyRequest("БКМб", "150", "1", "7", "7", "500"),
                  {{0, {}}, {1, {}}, {2, {}}},
                  kGiveUp,
                  "8.07"},

        // БКМа: no fibre classes, two rows.
        TWalkCase{"BkmaDefault",
                  FamilyRequest("БКМа"),
                  {{0, {}}},
                  "Необходимо выбрать кабель на 4кН",
                  "3.41"},
        TWalkCase{"BkmaSpan100Sag2Wind4Ice4",
                  FamilyRequest("БКМа", "100", "2", "4", "4"),
                  {{0, {}}, {1, {}}},
                  "Необходимо выбрать кабель на 6кН",
                  "5.56"},
        TWalkCase{"BkmaSpan100Wind7Ice7",
                  FamilyRequest("БКМа", "100", "1", "7", "7"),
                  {{0, {}}},
                  kGiveUp,
                  "3.41"},
        TWalkCase{"BkmaSpan100Wind3Ice5",
                  FamilyRequest("БКМа", "100", "1", "3", "5"),
                  {{0, {}}, {1, {}}},
                  kGiveUp,
                  "5.56"},
        TWalkCase{"BkmaSpan100Wind3Ice5With500Fibres",
                  FamilyRequest("БКМа", "100", "1", "3", "5", "500"),
                  {{0, {}}, {1, {}}},
                  kGiveUp,
                  "5.56"}),
    [](const testing::TestParamInfo<TWalkCase>& info) { return std::string(info.param.Name); });

// The catalogue answers what a family is: its designation by code and the window's list order.
TEST(CatalogueTest, DesignationsCodesAndListOrder) {
    // Families() yields the families in code order, and FindFamilyByDesignation must return the
    // same pointer for each designation.
    std::vector<std::string> byCode;
    for (const TCableFamily* family : Families()) {
        EXPECT_EQ(FindFamilyByDesignation(family->Designation), family);
        byCode.push_back(family->Designation);
    }
    EXPECT_EQ(byCode, (std::vector<std::string>{"АКСа", "АКСб", "АКМа", "АКМб", "БКМа", "БКМб"}));
    std::vector<std::string> listed;
    for (const TCableFamily* family : FamilyListOrder()) {
        listed.push_back(family->Designation);
    }
    // The window's list puts АКСб before АКСа and otherwise keeps code order.
    EXPECT_EQ(listed, (std::vector<std::string>{"АКСб", "АКСа", "АКМа", "АКМб", "БКМа", "БКМб"}));
    // Lookup is exact: a trailing space finds nothing, and so does code 6, one past the last.
    EXPECT_EQ(FindFamilyByDesignation("АКМб "), nullptr);
    EXPECT_EQ(FindFamily(6), nullptr);
}

} // namespace
} // namespace cable

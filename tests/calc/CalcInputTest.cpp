// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/CalcInput.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cable {
namespace {

using factory::Message;
using factory::Request;
using F = TRequestField;

// The default texts give InitialSag = 50 m × 1 % = 0.5 m and ReducedHeight = 15 − 2/3 × 0.5 = 15 −
// 1/3 m. The family code 0 with 16 fibres falls in the 7..36 band, which is fibre class 1.
TEST(ParseCalcInput, DefaultTexts) {
    const TCalculation request = ParseRequest(TInputTexts{}, ".");
    ASSERT_TRUE(request.Ok());
    const TCalcInput& in = request.Input;
    EXPECT_EQ(in.IceRegion, 2);
    EXPECT_EQ(in.FiberCount, 16);
    EXPECT_EQ(in.WindRegion, 2);
    EXPECT_EQ(in.Span, 50);
    EXPECT_EQ(in.SagPercent, 1);
    EXPECT_EQ(in.InitialSag, 0.5);
    EXPECT_EQ(in.SuspensionHeight, 15);
    EXPECT_DOUBLE_EQ(in.ReducedHeight, 15 - 1.0 / 3.0);
    EXPECT_EQ(in.TerrainType, 1);
    EXPECT_EQ(in.FamilyCode, 0);
    EXPECT_EQ(in.FiberClass, 1);
}

// Each case pairs a failing text with another that also fails, and only the first is reported. The
// cases show ice region before span, fibre count before wind region, span before sag, and sag
// before height.
TEST(ParseCalcInput, ReportsOnlyTheFirstTextThatDoesNotConvert) {
    struct Case {
        TInputTexts texts;
        TRequestField field;
        const char* message;
    };
    const Case cases[] = {
        {Request({{F::rfIceRegion, "abc"}, {F::rfSpan, "xyz"}}), F::rfIceRegion,
         "'abc' is not a valid integer value"},
        {Request({{F::rfFiberCount, "16.5"}, {F::rfWindRegion, "x"}}), F::rfFiberCount,
         "'16.5' is not a valid integer value"},
        {Request({{F::rfWindRegion, "2147483648"}}), F::rfWindRegion,
         "'2147483648' is not a valid integer value"},
        {Request({{F::rfSpan, ""}, {F::rfSagPercent, "q"}}), F::rfSpan,
         "'' is not a valid floating point value"},
        {Request({{F::rfSagPercent, "1%"}, {F::rfSuspensionHeight, "h"}}), F::rfSagPercent,
         "'1%' is not a valid floating point value"},
        {Request({{F::rfSuspensionHeight, "15 м"}}), F::rfSuspensionHeight,
         "'15 м' is not a valid floating point value"},
    };
    // RunCalculation is used here, so the assertion on ExaminedCount also shows that a conversion
    // fault keeps the walk from starting.
    for (const Case& c : cases) {
        const TCalculation calculation = RunCalculation(c.texts, ".");
        EXPECT_EQ(Message(calculation), c.message);
        EXPECT_EQ(calculation.Fault.Field, c.field) << c.message;
        EXPECT_EQ(calculation.Walk.ExaminedCount, 0) << c.message;
    }
}

// 62,5 m at 1,2 % gives InitialSag 0.75 m and ReducedHeight 15.5 − 2/3 × 0.75 = 15 m. The same
// texts with '.' as the separator fail on the first real text.
TEST(ParseCalcInput, SeparatorOfTheLocale) {
    const TInputTexts t =
        Request({{F::rfSpan, "62,5"}, {F::rfSagPercent, "1,2"}, {F::rfSuspensionHeight, "15,5"}});
    const TCalculation request = ParseRequest(t, ",");
    ASSERT_TRUE(request.Ok());
    EXPECT_EQ(request.Input.Span, 62.5);
    EXPECT_DOUBLE_EQ(request.Input.InitialSag, 0.75);
    EXPECT_DOUBLE_EQ(request.Input.ReducedHeight, 15.0);
    EXPECT_EQ(ParseRequest(t, ".").Fault.Kind, TFaultKind::fkRealText);
}

// Deriving InitialSag from 1e300 and 1e300 overflows a double. The fault names that quantity and
// carries Row -1.
TEST(ParseCalcInput, OverflowingSagIsAFault) {
    const TCalculation request =
        ParseRequest(Request({{F::rfSpan, "1e300"}, {F::rfSagPercent, "1e300"}}), ".");
    EXPECT_EQ(Message(request), "Floating point overflow");
    EXPECT_EQ(request.Fault.Quantity, TQuantity::qInitialSag);
    EXPECT_EQ(request.Fault.Row, -1);
}

// The initial sag and the reduced height share one flag test; the height's text is read between
// them. Whichever comes first of a fault in either and a height text that does not convert is
// the one reported, as when each quantity is tested at once.
TEST(ParseCalcInput, FirstOfTheHeightsFaultsAndTheHeightText) {
    struct Case {
        const char* span;
        const char* sag;
        const char* height;
        TFaultKind kind;
        TQuantity quantity;
    };
    // In the first two cases the sag has already overflowed, so that fault outranks the
    // unconvertible or huge height. The third case has no overflow, so the height text's fault is
    // reported with qNone. In the fourth, the initial sag stays finite, but -1.7e308 minus two
    // thirds of it exceeds the double range, so the fault is the reduced height's.
    for (const Case& c :
         {Case{"1e300", "1e300", "abc", TFaultKind::fkOverflow, TQuantity::qInitialSag},
          Case{"1e300", "1e300", "-1e308", TFaultKind::fkOverflow, TQuantity::qInitialSag},
          Case{"50", "1", "abc", TFaultKind::fkRealText, TQuantity::qNone},
          Case{"1.7e308", "100", "-1.7e308", TFaultKind::fkOverflow, TQuantity::qReducedHeight}}) {
        const TInputTexts texts = Request(
            {{F::rfSpan, c.span}, {F::rfSagPercent, c.sag}, {F::rfSuspensionHeight, c.height}});
        // The reported fault must be the same whether the guard tests the flags once for both
        // quantities or after each quantity.
        for (const auto testing :
             {TFpGuard::TFlagTesting::ftDeferrable, TFpGuard::TFlagTesting::ftEveryQuantity}) {
            TFpGuard guard(testing);
            try {
                // ParseCalcInput reports by throwing TCalcFault, while ParseRequest returns the
                // fault in its result. Reaching the next line means nothing was thrown.
                ParseCalcInput(texts, ".", guard);
                ADD_FAILURE() << c.span << " " << c.sag << " " << c.height;
            } catch (const TCalcFault& fault) {
                EXPECT_EQ(fault.Kind, c.kind) << c.span << " " << c.sag << " " << c.height;
                EXPECT_EQ(fault.Quantity, c.quantity) << c.span << " " << c.sag << " " << c.height;
                // For a conversion fault, the field and the offending text are checked as well as
                // the kind.
                if (c.kind == TFaultKind::fkRealText) {
                    EXPECT_EQ(fault.Field, F::rfSuspensionHeight);
                    EXPECT_EQ(fault.Text, c.height);
                }
            }
        }
    }
}

// Only the three exact texts map to 1, 2 and 3. A trailing blank, a capital letter or an empty
// text gives 0, which the refusals below report as an unknown terrain.
TEST(TerrainTypeOf, WholeTextCaseSensitiveNoTrimming) {
    EXPECT_EQ(TerrainTypeOf("открытая местность"), 1);
    EXPECT_EQ(TerrainTypeOf("с препятствиями ниже опор"), 2);
    EXPECT_EQ(TerrainTypeOf("с препятствиями выше опор"), 3);
    EXPECT_EQ(TerrainTypeOf("открытая местность "), 0);
    EXPECT_EQ(TerrainTypeOf("Открытая местность"), 0);
    EXPECT_EQ(TerrainTypeOf(""), 0);
}

// A request the tables do not cover is refused; the same request just inside the limit is
// calculated. Each row: the texts changed from the window's defaults, the refusal and the input it
// names, and texts just inside the limit.
struct RefusalCase {
    // Becomes the suffix of the test name through the generator in the instantiation, so it must
    // be a valid identifier.
    const char* name;
    TInputTexts refused;
    const char* message;
    // The field the refusal names need not be the one changed: the reduced-height case changes the
    // height but expects rfSagPercent.
    TRequestField field;
    // Texts near the refused ones that must be calculated to a verdict.
    TInputTexts inside;
};

// Makes gtest print a failing parameter by its name instead of by its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, RefusedOutsideCalculatedInside) {
    const RefusalCase& c = GetParam();
    const TCalculation refused = RunCalculation(c.refused, ".");
    EXPECT_EQ(Message(refused), c.message);
    EXPECT_EQ(refused.Fault.Field, c.field);
    // A refusal comes before the walk, so no candidate is examined.
    EXPECT_EQ(refused.Walk.ExaminedCount, 0);
    const TCalculation inside = RunCalculation(c.inside, ".");
    EXPECT_TRUE(inside.Ok()) << Message(inside);
    // Ok alone is not enough; the inside request must also reach a verdict candidate.
    EXPECT_NE(inside.VerdictCandidate(), nullptr);
}

// The expected message for the family typed in Latin letters. It lists the six designations the
// refusal offers.
const char* const kFamilies =
    "Неизвестный тип кабеля: «AKMb». Выберите один из: АКСа, АКСб, АКМа, АКМб, БКМа, БКМб";

// Where a range has two ends, both are tested from each side; for example, wind region 0 and 8 are
// refused, while 1 and 7 are calculated. A family without fibre classes only needs a positive
// count: БКМа is calculated with 500 fibres, while АКМб is refused at 145.
INSTANTIATE_TEST_SUITE_P(
    TheTenChecks, Refusals,
    ::testing::Values(
        RefusalCase{"SpanZero", Request({{F::rfSpan, "0"}}),
                    "Расстояние между опорами должно быть больше 0", F::rfSpan,
                    Request({{F::rfSpan, "0.5"}})},
        RefusalCase{"SpanNegative", Request({{F::rfSpan, "-50"}}),
                    "Расстояние между опорами должно быть больше 0", F::rfSpan, Request({})},
        RefusalCase{"SagZero", Request({{F::rfSagPercent, "0"}}),
                    "Стрела провиса должна быть больше 0", F::rfSagPercent,
                    Request({{F::rfSagPercent, "0.01"}})},
        RefusalCase{"WindRegion0", Request({{F::rfWindRegion, "0"}}),
                    "Район по ветровому давлению должен быть от 1 до 7", F::rfWindRegion,
                    Request({{F::rfWindRegion, "1"}})},
        RefusalCase{"WindRegion8", Request({{F::rfWindRegion, "8"}}),
                    "Район по ветровому давлению должен быть от 1 до 7", F::rfWindRegion,
                    Request({{F::rfWindRegion, "7"}})},
        RefusalCase{"IceRegion0", Request({{F::rfIceRegion, "0"}}),
                    "Район по гололеду должен быть от 1 до 7", F::rfIceRegion,
                    Request({{F::rfIceRegion, "1"}})},
        RefusalCase{"IceRegion8", Request({{F::rfIceRegion, "8"}}),
                    "Район по гололеду должен быть от 1 до 7", F::rfIceRegion,
                    Request({{F::rfIceRegion, "7"}})},
        RefusalCase{"FamilyInLatinLetters", Request({{F::rfFamily, "AKMb"}}), kFamilies,
                    F::rfFamily, Request({{F::rfFamily, "АКМб"}})},
        RefusalCase{"FamilyWithATrailingBlank", Request({{F::rfFamily, "АКМа "}}),
                    "Неизвестный тип кабеля: «АКМа ». Выберите один из: АКСа, АКСб, АКМа, АКМб, "
                    "БКМа, БКМб",
                    F::rfFamily, Request({{F::rfFamily, "АКМа"}})},
        RefusalCase{"Fibres145", Request({{F::rfFamily, "АКМб"}, {F::rfFiberCount, "145"}}),
                    "Число волокон должно быть от 1 до 144", F::rfFiberCount,
                    Request({{F::rfFamily, "АКМб"}, {F::rfFiberCount, "144"}})},
        RefusalCase{"Fibres0", Request({{F::rfFiberCount, "0"}}),
                    "Число волокон должно быть от 1 до 144", F::rfFiberCount,
                    Request({{F::rfFiberCount, "1"}})},
        RefusalCase{"Fibres0WithoutClasses",
                    Request({{F::rfFamily, "БКМа"}, {F::rfFiberCount, "0"}}),
                    "Число волокон должно быть больше 0", F::rfFiberCount,
                    Request({{F::rfFamily, "БКМа"}, {F::rfFiberCount, "500"}})},
        RefusalCase{"TerrainCapitalised", Request({{F::rfTerrain, "Открытая местность"}}),
                    "Неизвестный тип местности: «Открытая местность». Выберите один из: "
                    "открытая местность, с препятствиями ниже опор, с препятствиями выше опор",
                    F::rfTerrain, Request({{F::rfTerrain, "с препятствиями выше опор"}})},
        RefusalCase{"TerrainDoubleBlank", Request({{F::rfTerrain, "открытая  местность"}}),
                    "Неизвестный тип местности: «открытая  местность». Выберите один из: "
                    "открытая местность, с препятствиями ниже опор, с препятствиями выше опор",
                    F::rfTerrain, Request({})},
        RefusalCase{"HeightZero", Request({{F::rfSuspensionHeight, "0"}}),
                    "Высота подвеса должна быть больше 0", F::rfSuspensionHeight,
                    Request({{F::rfSuspensionHeight, "0.6"}})}, // above the 0.5 m sag
        RefusalCase{"SagAsLargeAsTheHeight", Request({{F::rfSagPercent, "30"}}), // 15 m of 15 m
                    "Стрела провиса должна быть меньше высоты подвеса", F::rfSagPercent,
                    Request({{F::rfSagPercent, "29.9"}})},
        // ReducedHeight = height - 2/3 * 0.5 m: 150.0067 m for 150.34, 149.967 m for 150.3.
        RefusalCase{"ReducedHeightAbove150", Request({{F::rfSuspensionHeight, "150.34"}}),
                    "Приведенная высота подвеса должна быть не больше 150 м", F::rfSagPercent,
                    Request({{F::rfSuspensionHeight, "150.3"}})}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// In the third call, span −1 is reported although both regions are also out of range, so the span
// check comes before the region checks.
TEST(Refusals, ConversionsFirstThenTheChecksInTheirOrder) {
    // A text that does not convert comes before any refusal.
    EXPECT_EQ(Message(RunCalculation(Request({{F::rfSpan, "0"}, {F::rfIceRegion, "abc"}}), ".")),
              "'abc' is not a valid integer value");
    // So does an arithmetic fault of the derived quantities.
    EXPECT_EQ(
        Message(RunCalculation(
            Request({{F::rfSpan, "1e300"}, {F::rfSagPercent, "1e300"}, {F::rfWindRegion, "0"}}),
            ".")),
        "Floating point overflow");
    // Of several refusals, the first in the order of the checks.
    EXPECT_EQ(
        Message(RunCalculation(
            Request({{F::rfWindRegion, "0"}, {F::rfIceRegion, "0"}, {F::rfSpan, "-1"}}), ".")),
        "Расстояние между опорами должно быть больше 0");
    // With terrain, family and ice region all wrong, the ice region is reported. Without the ice
    // region the family is reported, so the order is ice region, then family, then terrain.
    EXPECT_EQ(Message(RunCalculation(
                  Request({{F::rfTerrain, "x"}, {F::rfFamily, "x"}, {F::rfIceRegion, "9"}}), ".")),
              "Район по гололеду должен быть от 1 до 7");
    EXPECT_EQ(Message(RunCalculation(Request({{F::rfTerrain, "x"}, {F::rfFamily, "x"}}), ".")),
              "Неизвестный тип кабеля: «x». Выберите один из: АКСа, АКСб, АКМа, АКМб, БКМа, БКМб");
}

// 0 is both the first band of a scheme and the result outside every band, for zero, negative or
// too many fibres, and for families without classes. Families 2 and 1 are checked against the
// schemes of 3 and 0.
TEST(FiberClassOf, BandsOfEachScheme) {
    struct Case {
        int family;
        double fibres;
        int fiberClass;
    };
    for (const Case& c : {
             // АКМб: up to 32, 33..72, 73..96, 97..144, above 144 -> 0
             Case{3, 32, 0},
             Case{3, 33, 1},
             Case{3, 72, 1},
             Case{3, 73, 2},
             Case{3, 96, 2},
             Case{3, 97, 3},
             Case{3, 144, 3},
             Case{3, 145, 0},
             Case{3, 0, 0},
             Case{3, -5, 0},
             Case{2, 100, 3},
             // АКСа: up to 6, 7..36, 37..72, 73..96, 97..144
             Case{0, 6, 0},
             Case{0, 7, 1},
             Case{0, 36, 1},
             Case{0, 37, 2},
             Case{0, 96, 3},
             Case{0, 97, 4},
             Case{0, 144, 4},
             Case{0, 145, 0},
             Case{1, 16, 1},
             // БКМа, БКМб: no classes
             Case{4, 100, 0},
             Case{5, 500, 0},
             Case{5, -1, 0},
         }) {
        // FindFamily takes the numeric code, and the fibre count is passed as a double, so
        // negative counts reach FiberClassOf unchanged.
        EXPECT_EQ(FiberClassOf(*FindFamily(c.family), c.fibres), c.fiberClass)
            << "family " << c.family << ", " << c.fibres << " fibres";
    }
}

} // namespace
} // namespace cable

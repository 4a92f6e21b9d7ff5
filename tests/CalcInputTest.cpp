/*
 * Checks how the input texts become a calculation input. ParseRequest converts the texts with a
 * given decimal separator and either fills Input or records a Fault; RunCalculation stops at the
 * first text that does not convert, naming its field and examining no candidate. The terrain and
 * family lookups must match the whole text exactly and return 0 otherwise. FiberClassOf is checked
 * at each edge of every family's fibre-count bands.
 */
#include "CalcInput.h"
#include "Factory.h"

#include <gtest/gtest.h>

namespace cable {
namespace {

using factory::Message;
using factory::Request;
using F = TRequestField;

// Empty texts give these defaults. The numbers fit InitialSag = Span·SagPercent/100 = 50·1/100 =
// 0.5 and ReducedHeight = SuspensionHeight − 2/3·InitialSag = 15 − 1/3.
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

// Each case has two bad texts, and only the earlier field is reported. ExaminedCount 0 shows that
// the walk never started. 2147483648 is one past the largest 32-bit int, so it fails as an integer
// text.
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
    for (const Case& c : cases) {
        const TCalculation calculation = RunCalculation(c.texts, ".");
        EXPECT_EQ(Message(calculation), c.message);
        EXPECT_EQ(calculation.Fault.Field, c.field) << c.message;
        EXPECT_EQ(calculation.Walk.ExaminedCount, 0) << c.message;
    }
}

// With "," the same relations hold: 62.5·1.2/100 = 0.75 and 15.5 − 2/3·0.75 = 15.0. The same texts
// read with "." fail as real-number text.
TEST(ParseCalcInput, SeparatorOfTheLocale) {
    const TInputTexts t = Request(
        {{F::rfSpan, "62,5"}, {F::rfSagPercent, "1,2"}, {F::rfSuspensionHeight, "15,5"}});
    const TCalculation request = ParseRequest(t, ",");
    ASSERT_TRUE(request.Ok());
    EXPECT_EQ(request.Input.Span, 62.5);
    EXPECT_DOUBLE_EQ(request.Input.InitialSag, 0.75);
    EXPECT_DOUBLE_EQ(request.Input.ReducedHeight, 15.0);
    EXPECT_EQ(ParseRequest(t, ".").Fault.Kind, TFaultKind::fkRealText);
}

// Parsing does not check the region range; out-of-range regions are passed on unchanged.
TEST(ParseCalcInput, RegionsOutsideOneToSevenAreNoError) {
    const TCalculation request =
        ParseRequest(Request({{F::rfWindRegion, "8"}, {F::rfIceRegion, "-1"}}), ".");
    ASSERT_TRUE(request.Ok());
    EXPECT_EQ(request.Input.WindRegion, 8);
    EXPECT_EQ(request.Input.IceRegion, -1);
}

// The product of the two 1e300 texts overflows while deriving the initial sag. The fault names
// that quantity and carries Row −1 rather than a candidate row.
TEST(ParseCalcInput, OverflowingSagIsAFault) {
    const TCalculation request =
        ParseRequest(Request({{F::rfSpan, "1e300"}, {F::rfSagPercent, "1e300"}}), ".");
    EXPECT_EQ(Message(request), "Floating point overflow");
    EXPECT_EQ(request.Fault.Quantity, TQuantity::qInitialSag);
    EXPECT_EQ(request.Fault.Row, -1);
}

// A trailing space, a capital letter or an empty text each make the lookup miss and return 0.
TEST(TerrainAndFamily, WholeTextCaseSensitiveNoTrimming) {
    EXPECT_EQ(TerrainTypeOf("открытая местность"), 1);
    EXPECT_EQ(TerrainTypeOf("с препятствиями ниже опор"), 2);
    EXPECT_EQ(TerrainTypeOf("с препятствиями выше опор"), 3);
    EXPECT_EQ(TerrainTypeOf("открытая местность "), 0);
    EXPECT_EQ(TerrainTypeOf("Открытая местность"), 0);
    EXPECT_EQ(TerrainTypeOf(""), 0);

    // 0 is both АКСа's code and the result for an unmatched text, so the two cannot be told apart
    // by the code alone.
    EXPECT_EQ(FamilyCodeOf("АКСа"), 0);
    EXPECT_EQ(FamilyCodeOf("АКСб"), 1);
    EXPECT_EQ(FamilyCodeOf("АКМа"), 2);
    EXPECT_EQ(FamilyCodeOf("АКМб"), 3);
    EXPECT_EQ(FamilyCodeOf("БКМа"), 4);
    EXPECT_EQ(FamilyCodeOf("БКМб"), 5);
    EXPECT_EQ(FamilyCodeOf("АКМа "), 0);
    EXPECT_EQ(FamilyCodeOf("акма"), 0);
    EXPECT_EQ(FamilyCodeOf("AKMa"), 0); // Latin letters
}

TEST(FiberClassOf, BandsOfEachScheme) {
    struct Case {
        int family;
        double fibres;
        int fiberClass;
    };
    // Each band includes its upper bound: for АКМб, 32 gives 0 and 33 gives 1. Counts above the
    // top band, zero and negative counts give 0. АКМа at 100 shares АКМб's class 3, АКСб at 16
    // shares АКСа's class 1, and БКМа and БКМб give 0 for every count.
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
        // FindFamily's result is dereferenced directly, so every family code used here must name a
        // family.
        EXPECT_EQ(FiberClassOf(*FindFamily(c.family), c.fibres), c.fiberClass)
            << "family " << c.family << ", " << c.fibres << " fibres";
    }
}

} // namespace
} // namespace cable

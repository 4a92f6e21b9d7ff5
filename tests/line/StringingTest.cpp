// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Stringing.h"
#include "present/NumberFormat.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace cable {
namespace {

using factory::Request;
using F = TRequestField;

// TemperatureSteps lists the temperatures from the first bound to the second, both included: -50
// to +50 in steps of 5 gives 100 / 5 + 1 = 21 values.
TEST(TemperatureSteps, InclusiveWithoutDrift) {
    EXPECT_EQ(TemperatureSteps(-50, 50, 5).size(), 21u);
    EXPECT_EQ(TemperatureSteps(-50, 50, 5).front(), -50);
    EXPECT_EQ(TemperatureSteps(-50, 50, 5).back(), 50);
    // -0.3 to +0.3 in steps of 0.1 gives seven values, and the middle one, index 3, must come out
    // exactly zero.
    const std::vector<double> tenths = TemperatureSteps(-0.3, 0.3, 0.1);
    ASSERT_EQ(tenths.size(), 7u);
    EXPECT_EQ(tenths[3], 0); // not -5.55e-17
    // Equal bounds give that one temperature alone.
    EXPECT_EQ(TemperatureSteps(20, 20, 5), std::vector<double>{20});
    // 0 + 3 · 0.1 is 0.30000000000000004 in double (0.1 is 0.1000000000000000055, three of it
    // round up): the last temperature is 0.3 itself, never beyond the range asked for.
    EXPECT_EQ(TemperatureSteps(0, 0.3, 0.1).back(), 0.3);
}

// The table reaches the bounds of the stringing temperatures, -100 and +100 °C, and no further.
TEST(TemperatureSteps, WithinTheStringingTemperatures) {
    // -100 to +100 in steps of 10 gives 200 / 10 + 1 = 21 values, with both bounds reached
    // exactly.
    const std::vector<double> whole = TemperatureSteps(-100, 100, 10);
    ASSERT_EQ(whole.size(), 21u);
    EXPECT_EQ(whole.front(), -100);
    EXPECT_EQ(whole.back(), 100);
    struct Case {
        double from;
        double to;
    };
    // Each pair has a bound outside -100..+100 °C or a NaN bound. Equal bounds such as 1e6 and 1e6
    // are refused too, so the call must throw rather than return a clamped or empty table.
    for (const Case& c : {Case{-100.5, 0}, Case{0, 100.5}, Case{1e6, 1e6}, Case{-300, -250},
                          Case{1e300, 1e300}, Case{0, std::nan("")}}) {
        EXPECT_THROW(TemperatureSteps(c.from, c.to, 1), std::invalid_argument)
            << c.from << " to " << c.to;
    }
}

// The stringing table of the chosen cable.
TStringing Stringing(const TCalculation& calculation, const std::vector<double>& temperatures) {
    // The table is built from the calculation's own input (span, sag, site) and the row and cable
    // of its verdict candidate.
    const TCandidateEvaluation& chosen = *calculation.VerdictCandidate();
    return ComputeStringing(calculation.Input, chosen.Row, chosen.Cable, temperatures);
}

// The stringing table agrees with the load cases of the same cable: at +5, +50 and -50 °C the
// bare cable carries its own weight only, as in the window's temperature cases.
TEST(ComputeStringing, AgreesWithTheLoadCasesAndTheRequestedSag) {
    struct Case {
        const char* family;
        const char* span;
        const char* sag;
    };
    for (const Case& c : {Case{"АКМб", "50", "1"}, Case{"АКСа", "100", "2"},
                          Case{"БКМа", "120", "3"}, Case{"АКСб", "10", "0.4"}}) {
        const TCalculation walk = RunCalculation(
            Request({{F::rfFamily, c.family}, {F::rfSpan, c.span}, {F::rfSagPercent, c.sag}}), ".");
        ASSERT_TRUE(walk.Ok()) << c.family;
        // Index 2 is +20 °C, where the table must hang exactly the requested sag: span · percent /
        // 100. For example, 50 · 1 / 100 = 0.5 m for АКМб.
        const TStringing table = Stringing(walk, {-50, 5, 20, 50});
        ASSERT_TRUE(table.Ok());
        ASSERT_EQ(table.Points.size(), 4u);
        const double requestedSag = std::stod(c.span) * std::stod(c.sag) / 100;
        EXPECT_DOUBLE_EQ(table.Points[2].Sag, requestedSag) << c.family;
        // The formatted figures must agree as well, so the window shows the same text.
        EXPECT_EQ(FormatResult(table.Points[2].Sag, "."), FormatResult(requestedSag, "."));
        const TCandidateResults& r = walk.VerdictCandidate()->Results;
        const auto same = [&](const TStringingPoint& point, TLoadCaseKind kind) {
            EXPECT_EQ(point.Sag, r.Case(kind).Sag) << c.family << " " << point.Temperature;
            EXPECT_EQ(point.Tension, r.Case(kind).Tension) << c.family << " " << point.Temperature;
        };
        // -50, +5 and +50 °C are the temperatures of load cases, so sag and tension must equal
        // those cases bit for bit.
        same(table.Points[0], TLoadCaseKind::lcMinus50);
        same(table.Points[1], TLoadCaseKind::lcPlus5);
        same(table.Points[3], TLoadCaseKind::lcPlus50);
    }
}

// With the default АКМб request the walk chooses row 0. As the temperature rises the sag grows and
// the tension falls, from 0.31 m and 0.99 kN at -50 °C to 0.61 m and 0.51 kN at +50 °C.
TEST(ComputeStringing, DefaultAkmbFigures) {
    const TStringing table =
        Stringing(RunCalculation(Request({{F::rfFamily, "АКМб"}}), "."), {-50, 5, 20, 50});
    EXPECT_EQ(table.Row, 0);
    const char* sags[] = {"0.31", "0.45", "0.5", "0.61"};
    const char* tensions[] = {"0.99", "0.7", "0.63", "0.51"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(FormatResult(table.Points[i].Sag, "."), sags[i]);
        EXPECT_EQ(FormatResult(table.Points[i].Tension, "."), tensions[i]);
    }
}

TEST(ComputeStringing, AnyRowAndItsFault) {
    const TCalculation request =
        ParseRequest(Request({{F::rfFamily, "АКМб"}, {F::rfSpan, "200"}}), ".");
    // Row 12 of family 3 is computed directly, without the walk. At +20 °C it hangs 2 m on the 200
    // m span, the requested sag.
    const TStringing row12 =
        ComputeStringing(request.Input, 12, FindFamily(3)->Candidates[12], {20});
    EXPECT_EQ(row12.Cable.RatedLoad, 12);
    EXPECT_EQ(row12.Points[0].Sag, 2);

    // This is a copy of row 0 with no strength area. The table then reports a division by zero,
    // tagged with the row number that was passed in.
    TCableCandidate hollow = FindFamily(3)->Candidates[0];
    hollow.StrengthArea = 0;
    const TStringing faulted = ComputeStringing(request.Input, 0, hollow, {-50, 20});
    EXPECT_EQ(faulted.Fault.Kind, TFaultKind::fkZeroDivide);
    EXPECT_EQ(faulted.Fault.Row, 0);
}

} // namespace
} // namespace cable

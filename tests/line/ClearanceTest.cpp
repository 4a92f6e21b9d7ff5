// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Clearance.h"
#include "line/Section.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <optional>

namespace cable {
namespace {

struct LowestCase {
    double height, sag, vertical, horizontal, perMetre;
    double lowest;
};

// H - f·V/P, worked by hand:
//   12 m, f 9 m, V 12, H 5, P 13 N/m: 12 - 9·12/13 = 12 - 108/13 = 48/13 = 3.692307692...
//   15 m, f 2.5 m, no wind (V = P):   15 - 2.5 = 12.5
//   12 m, f 20 m, V 3, H 4, P 5 N/m:  12 - 20·0.6 = 0, on the ground
//   12 m, f 30 m, no wind:            12 - 30 = -18, below it
TEST(Clearance, LowestPointIsTheVerticalProjectionBelowTheSupports) {
    for (const LowestCase& c :
         {LowestCase{12, 9, 12, 5, 13, 48.0 / 13}, LowestCase{15, 2.5, 1.362, 0, 1.362, 12.5},
          LowestCase{12, 20, 3, 4, 5, 0}, LowestCase{12, 30, 1, 0, 1, -18}}) {
        TFpGuard guard;
        const TCaseLoad load{c.vertical, c.horizontal, c.perMetre};
        EXPECT_NEAR(LowestPoint(guard, c.height, c.sag, load), c.lowest, 1e-12)
            << c.height << " m, sag " << c.sag;
    }
}

TEST(Clearance, KeepsClearanceMarks) {
    struct Mark {
        double lowest;
        std::optional<double> required;
        bool kept;
    };
    for (const Mark& m : {
             Mark{3.69, std::nullopt, true}, // above the ground: nothing else is required
             Mark{3.69, 6.0, false},         // below the required 6 m
             Mark{6.0, 6.0, true},           // exactly at it: not below
             Mark{5.999, 6.0, false},
             Mark{0.001, std::nullopt, true},
             Mark{0.0, std::nullopt, false}, // at the ground: always a failure
             Mark{0.0, 0.0, false},
             Mark{-18.0, std::nullopt, false},
         }) {
        EXPECT_EQ(KeepsClearance(m.lowest, m.required), m.kept)
            << m.lowest << " against " << m.required.value_or(-1);
    }
}

TEST(Clearance, LeastOfTheSixCases) {
    const TLowest least = Least({9.3, 4.4, 9.2, 9.6, 3.5, 10.0});
    EXPECT_EQ(least.Height, 3.5);
    EXPECT_EQ(least.Case, 4);
}

// АКСа 32 fibres, wind region 3, ice region 2, 12 m suspension, sag 1.5 %, 180 m: the window shows
// 9.13 m under wind with ice and 8.46 m under ice alone for the chosen 7 kN cable. Under ice alone
// V/P = 1: 12 - 8.46 = 3.54 (3.53 to 3.54 from the untruncated sag). Under wind with ice the loads
// per metre are V 12.27 and P 14.75 N/m, V/P = 0.832: 12 - 9.13·0.832 = 4.40.
TEST(Clearance, DesignersSpanComesNearTheGround) {
    const TInputTexts texts = factory::Request({{TRequestField::rfSpan, "180"},
                                                {TRequestField::rfSagPercent, "1.5"},
                                                {TRequestField::rfWindRegion, "3"},
                                                {TRequestField::rfIceRegion, "2"},
                                                {TRequestField::rfFiberCount, "32"},
                                                {TRequestField::rfSuspensionHeight, "12"}});
    const TCalculation calculation = RunCalculation(texts, ".");
    ASSERT_TRUE(calculation.Ok());
    const TCandidateResults& results = calculation.VerdictCandidate()->Results;
    TFpGuard guard;
    const TCaseFigures lowest = LowestPoints(guard, 12, CaseSags(results), results);
    const size_t ice = static_cast<size_t>(TLoadCaseKind::lcIceNoWind);
    const size_t windIce = static_cast<size_t>(TLoadCaseKind::lcWindIce);
    EXPECT_NEAR(lowest[ice], 12 - 8.465, 0.006);
    EXPECT_EQ(lowest[ice], 12 - results.Cases[ice].Sag); // V/P exactly 1 without wind
    EXPECT_NEAR(lowest[windIce], 4.40, 0.02);
    EXPECT_EQ(Least(lowest).Case, static_cast<int>(ice));
    EXPECT_FALSE(KeepsClearance(lowest[ice], 6.0));
    EXPECT_TRUE(KeepsClearance(lowest[ice], std::nullopt));
}

} // namespace
} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/SupportLoads.h"
#include "calc/SagSolver.h"
#include "line/Section.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace cable {
namespace {

constexpr size_t kWindIce = static_cast<size_t>(TSupportCase::scWindIce);
constexpr size_t kPlus50 = static_cast<size_t>(TSupportCase::scPlus50);
constexpr size_t kWind = static_cast<size_t>(TSupportCase::scWindNoIce);
constexpr size_t kWindW0 = static_cast<size_t>(TSupportCase::scWindW0);

// A section's cable set by hand. The site: AlphaW 0.76 (WIce 375 Pa), Kw 1, Cx 1.2, W0 1500 Pa,
// ice wall 10 mm with Ki 1 and Kd 0.95, so b = 9.5 mm; the cable 10 mm thick, 29 mm with its ice.
// The wind per metre with the span length coefficient Kl, N/m:
//   wind and ice:  0.76·Kl·1·1.2·375·0.029 = 9.918·Kl
//   wind:          0.76·Kl·1·1.2·375·0.010 = 3.42·Kl
//   W0:            0.7·Kl·1·1.2·1500·0.010 = 12.6·Kl   (AlphaW 0.7 for 1500 Pa)
// Every case V 1.5 N/m and T 0.9 kN but wind and ice (V 12.5 N/m, T 3.2 kN), wind (T 1.6 kN) and
// W0 (T 2.5 kN).
class HandSetCable : public ::testing::Test {
protected:
    void SetUp() override {
        cable.Site = {.Kw = 1,
                      .W0 = 1500,
                      .WIce = 375,
                      .AlphaW = 0.76,
                      .Kl = 1,
                      .Cx = 1.2,
                      .Kd = 0.95,
                      .IceWall = 10,
                      .Ki = 1};
        cable.Cable.OuterDiameter = 10;
        for (size_t c = 0; c < kLoadCaseCount; ++c) {
            Set(cable, c, 1.5, 0.9);
        }
        Set(cable, kWindIce, 12.5, 3.2);
        Set(cable, kWind, 1.5, 1.6);
        Set(cable, kWindW0, 1.5, 2.5);
    }
    static void Set(TSectionCable& to, size_t c, double vertical, double tension) {
        TCaseResult& result = c < kLoadCaseCount ? to.Results.Cases[c] : to.WindW0;
        result.Load.Vertical = vertical;
        result.Tension = tension;
    }
    // A support at level 50 m between spans of 80 and 120 m whose far ends stand at the levels
    // given.
    TSupport Between(double backLevel, double aheadLevel, double angle,
                     TSupportRole role = TSupportRole::srSuspension) {
        TSupportPlace place;
        place.Role = role;
        place.Level = 50;
        place.Angle = angle;
        place.Back = {80, backLevel, &cable};
        place.Ahead = {120, aheadLevel, &cable};
        TFpGuard guard;
        return ComputeSupport(guard, place);
    }
    TSectionCable cable;
};

// A suspension support at 50 m between a back support at 54 m (80 m) and one ahead at 38 m
// (120 m), the line turning by 60°: sin 30° = 0.5. Wind span (80 + 120)/2 = 100 m, Kl 1.1.
//   wind and ice: vertical 12.5·200/2000 + 3.2·(50 - 54)/80 + 3.2·(50 - 38)/120
//                          = 1.25 - 0.16 + 0.32 = 1.41 kN, weight span 1000·1.41/12.5 = 112.8 m;
//                 transverse 9.918·1.1·100/1000 + (3.2 + 3.2)·0.5 = 1.09098 + 3.2 = 4.29098 kN
//   +50 °C:       vertical 0.15 - 0.9·4/80 + 0.9·12/120 = 0.15 - 0.045 + 0.09 = 0.195 kN, weight
//                 span 130 m; transverse 1.8·0.5 = 0.9 kN
//   wind:         transverse 3.42·1.1·0.1 + 3.2·0.5 = 0.3762 + 1.6 = 1.9762 kN
//   W0:           transverse 12.6·1.1·0.1 + 5·0.5 = 1.386 + 2.5 = 3.886 kN
// No longitudinal load at a suspension support.
TEST_F(HandSetCable, InclinedSupportOnAnAngle) {
    const TSupport s = Between(54, 38, 60);
    EXPECT_EQ(s.WindSpan, 100);
    EXPECT_NEAR(s.Loads[kWindIce].Vertical, 1.41, 1e-12);
    EXPECT_NEAR(s.Loads[kWindIce].WeightSpan, 112.8, 1e-10);
    EXPECT_NEAR(s.Loads[kWindIce].Transverse, 4.29098, 1e-12);
    EXPECT_NEAR(s.Loads[kPlus50].Vertical, 0.195, 1e-12);
    EXPECT_NEAR(s.Loads[kPlus50].WeightSpan, 130, 1e-10);
    EXPECT_NEAR(s.Loads[kPlus50].Transverse, 0.9, 1e-12);
    EXPECT_NEAR(s.Loads[kWind].Transverse, 1.9762, 1e-12);
    EXPECT_NEAR(s.Loads[kWindW0].Transverse, 3.886, 1e-12);
    for (const TSupportLoad& load : s.Loads) {
        EXPECT_EQ(load.Longitudinal, 0);
        EXPECT_FALSE(load.Uplift);
    }
}

// A valley support at 50 m between supports at 60 m (80 m back) and 65 m (120 m ahead):
//   +50 °C:       0.15 - 0.9·10/80 - 0.9·15/120 = 0.15 - 0.1125 - 0.1125 = -0.075 kN: the cable
//                 lifts the support; weight span 1000·(-0.075)/1.5 = -50 m
//   wind and ice: 1.25 - 3.2·0.125 - 3.2·0.125 = 0.45 kN, weight span 36 m: its ice holds it down
TEST_F(HandSetCable, ValleySupportIsLifted) {
    const TSupport s = Between(60, 65, 0);
    EXPECT_NEAR(s.Loads[kPlus50].Vertical, -0.075, 1e-12);
    EXPECT_NEAR(s.Loads[kPlus50].WeightSpan, -50, 1e-10);
    EXPECT_TRUE(s.Loads[kPlus50].Uplift);
    EXPECT_NEAR(s.Loads[kWindIce].Vertical, 0.45, 1e-12);
    EXPECT_NEAR(s.Loads[kWindIce].WeightSpan, 36, 1e-10);
    EXPECT_FALSE(s.Loads[kWindIce].Uplift);
}

// An anchor support between two sections, level, the line turning by 90° (sin 45° = cos 45° =
// 0.70710678118654752): the section ahead V 10 N/m, T 2.0 kN in wind and ice.
//   vertical 12.5·80/2000 + 10·120/2000 = 0.5 + 0.6 = 1.1 kN, weight span 40 + 60 = 100 m
//   transverse 9.918·1.1·80/2000 + 9.918·1.1·120/2000 + (3.2 + 2.0)·0.70710678
//            = 1.09098 + 3.67695526 = 4.76793526 kN
//   longitudinal |2.0 - 3.2|·0.70710678 = 0.84852814 kN
// At the first support of a line (no span behind, 80 m ahead, angle 0) the whole tension:
//   longitudinal 3.2 kN, transverse 9.918·1.2·80/2000 = 0.476064 kN (wind span 40 m, Kl 1.2).
TEST_F(HandSetCable, AnchorTakesTheDifferenceOfTheTensions) {
    TSectionCable ahead = cable;
    Set(ahead, kWindIce, 10, 2.0);
    TSupportPlace place;
    place.Role = TSupportRole::srAnchor;
    place.Level = 50;
    place.Angle = 90;
    place.Back = {80, 50, &cable};
    place.Ahead = {120, 50, &ahead};
    TFpGuard guard;
    const TSupport s = ComputeSupport(guard, place);
    const double half = 0.70710678118654752;
    EXPECT_NEAR(s.Loads[kWindIce].Vertical, 1.1, 1e-12);
    EXPECT_NEAR(s.Loads[kWindIce].WeightSpan, 100, 1e-10);
    EXPECT_NEAR(s.Loads[kWindIce].Transverse, 1.09098 + 5.2 * half, 1e-12);
    EXPECT_NEAR(s.Loads[kWindIce].Longitudinal, 1.2 * half, 1e-12);

    place.Angle = 0;
    place.Back = {};
    place.Ahead = {80, 50, &cable};
    const TSupport first = ComputeSupport(guard, place);
    EXPECT_EQ(first.BackSpan, 0);
    EXPECT_EQ(first.WindSpan, 40);
    EXPECT_EQ(first.Loads[kWindIce].Longitudinal, 3.2);
    EXPECT_NEAR(first.Loads[kWindIce].Transverse, 0.476064, 1e-12);
    EXPECT_NEAR(first.Loads[kWindIce].Vertical, 0.5, 1e-12);
}

// On a calculated section the supports share the whole section's weight: the vertical loads of
// every case add up to the load per metre times the section's length; only the two ends take the
// tension of the ruling span.
TEST(SupportLoads, SectionCarriesItsWholeWeight) {
    const std::vector<double>& spans = factory::kSectionSpans;
    const TSection section = RunSection(factory::SectionRequest(), spans, ".");
    ASSERT_TRUE(section.Ok());
    ASSERT_EQ(section.Supports.size(), 5u);
    const double length = std::accumulate(spans.begin(), spans.end(), 0.0); // 355 m
    for (size_t c = 0; c < kSupportCases.size(); ++c) {
        double vertical = 0;
        for (size_t j = 0; j < section.Supports.size(); ++j) {
            const TSupport& support = section.Supports[j];
            const bool end = j == 0 || j + 1 == section.Supports.size();
            vertical += support.Loads[c].Vertical;
            EXPECT_EQ(support.Loads[c].Longitudinal, end ? section.Cable.Case(c).Tension : 0);
            EXPECT_EQ(support.Role, end ? TSupportRole::srAnchor : TSupportRole::srSuspension);
        }
        EXPECT_NEAR(vertical, section.Cable.Case(c).Load.Vertical * length / 1000, 1e-12);
    }
}

// Section 40, 45, 200 m: wind region 7, ice region 4, БКМб, sag 1.5 %, 20 m. The ruling span
// √((64000 + 91125 + 8000000)/285) = 169.16 m has Kl 1.0; the walk takes the 12 kN cable, 5.7 +
// 6.4 + 2 = 14.1 mm thick. Sag 2.537 m, reduced height 20 - 2/3·2.537 = 18.31 m: Kw 1.25. Ice wall
// 25 mm, Ki 1, Kd 0.95: b = 23.75 mm, 2·23.75 + 14.1 = 61.6 mm with its ice. WIce 375 Pa, AlphaW
// 0.76. Wind and ice per metre: 0.76·Kl·1.25·1.2·375·0.0616 = 26.334·Kl N/m.
//   support 2, wind span (40 + 45)/2 = 42.5 m, Kl 1.2:   31.6008·42.5/1000 = 1.343034 kN
//                                 (with the ruling span's Kl 1.0 it was 26.334·0.0425 = 1.119 kN)
//   support 3, wind span (45 + 200)/2 = 122.5 m, Kl 1.05: 27.6507·122.5/1000 = 3.38721075 kN
TEST(SupportLoads, KlByTheWindSpan) {
    TInputTexts texts;
    texts.WindRegion = "7";
    texts.IceRegion = "4";
    texts.Family = "БКМб";
    texts.FiberCount = "8";
    texts.SagPercent = "1.5";
    texts.SuspensionHeight = "20";
    const TSection section = RunSection(texts, {40, 45, 200}, ".");
    ASSERT_TRUE(section.Ok());
    ASSERT_NEAR(section.Candidate()->Cable.OuterDiameter, 14.1, 1e-12);
    EXPECT_EQ(section.Calculation.Site.Kl, 1.0);
    EXPECT_EQ(section.Calculation.Site.Kw, 1.25);
    EXPECT_NEAR(section.Supports[1].WindSpan, 42.5, 0);
    EXPECT_NEAR(section.Supports[1].Loads[kWindIce].Transverse, 1.343034, 1e-12);
    EXPECT_NEAR(section.Supports[2].Loads[kWindIce].Transverse, 3.38721075, 1e-12);
}

// The greatest wind W0 on the bare cable. Wind region 7, ice region 1, АКМб, 50 m, 15 m: the
// cable 16.1 mm thick, weighing 103.4·9.8/1000 = 1.01332 N/m; reduced height 14.67 m, Kw 1; Kl 1.2
// for the 50 m span and for the supports' 25 m wind span.
//   the sixth case, WIce = 1500/4 = 375 Pa, AlphaW(375) = 0.76:
//     0.76·1.2·1·1.2·375·0.0161 = 6.60744 N/m, on the support 6.60744·25/1000 = 0.165186 kN
//   W0 = 1500 Pa, AlphaW(1500) = 0.7:
//     0.7·1.2·1·1.2·1500·0.0161 = 24.3432 N/m, on the support 0.60858 kN
// 0.7·1500/(0.76·375) = 3.684 times as much. The sag and tension by the state change at -5 °C
// under P = √(1.01332² + 24.3432²) = 24.3643 N/m.
TEST(SupportLoads, GreatestWindW0) {
    TInputTexts texts;
    texts.WindRegion = "7";
    texts.IceRegion = "1";
    texts.Family = "АКМб";
    const TSection section = RunSection(texts, {50}, ".");
    ASSERT_TRUE(section.Ok());
    const TCableCandidate& cable = section.Candidate()->Cable;
    ASSERT_NEAR(cable.OuterDiameter, 16.1, 1e-12);
    const TCaseResult& w0 = section.Cable.WindW0;
    EXPECT_NEAR(w0.Load.Horizontal, 24.3432, 1e-12);
    EXPECT_NEAR(w0.Load.LoadPerMetre, 24.364281, 0.5e-6);
    EXPECT_NEAR(section.Cable.Case(kWind).Load.Horizontal, 6.60744, 1e-12);
    for (const TSupport& support : section.Supports) {
        EXPECT_NEAR(support.Loads[kWind].Transverse, 0.165186, 1e-12);
        EXPECT_NEAR(support.Loads[kWindW0].Transverse, 0.60858, 1e-12);
        EXPECT_EQ(support.Loads[kWindW0].Longitudinal, w0.Tension);
    }
    TFpGuard guard;
    const TCandidateResults& results = section.Cable.Results;
    const TSagResult solved =
        SolveSag(guard, 50, results.Initial.UnstressedLength, cable.Alpha, cable.Modulus,
                 cable.StrengthArea, -5, std::sqrt(1.01332 * 1.01332 + 24.3432 * 24.3432));
    EXPECT_NEAR(w0.Sag, solved.Sag, 1e-12);
    EXPECT_NEAR(w0.Tension, solved.Tension, 1e-12);
    // More wind at the same temperature: tauter than the sixth case.
    EXPECT_GT(w0.Tension, section.Cable.Case(kWind).Tension);
}

} // namespace
} // namespace cable

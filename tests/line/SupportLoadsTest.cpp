// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/SupportLoads.h"
#include "line/Section.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace cable {
namespace {

// Two spans, 80 m and 120 m, with the loads per metre and tensions set by hand for two cases:
//   wind and ice: V 12.5, H 4 N/m, tension 3.2 kN;  +50 °C: V 1.5, H 0 N/m, tension 0.9 kN.
// Support 1 (end) carries 80/2 = 40 m:  V 12.5·40 = 500 N = 0.5 kN, H 4·40 = 0.16 kN, tension 3.2
// Support 2 carries (80 + 120)/2 = 100 m: 1.25 kN and 0.4 kN, no longitudinal load
// Support 3 (end) carries 120/2 = 60 m: 0.75 kN and 0.24 kN, tension 3.2
// At +50 °C: 1.5·40 = 0.06, 1.5·100 = 0.15, 1.5·60 = 0.09 kN, no wind, 0.9 kN at the ends.
TEST(SupportLoads, TwoSpansByHand) {
    TCandidateResults results;
    auto& windIce = results.Cases[static_cast<size_t>(TLoadCaseKind::lcWindIce)];
    windIce.Load = {12.5, 4, 13.124};
    windIce.Tension = 3.2;
    auto& hot = results.Cases[static_cast<size_t>(TLoadCaseKind::lcPlus50)];
    hot.Load = {1.5, 0, 1.5};
    hot.Tension = 0.9;
    const std::vector<double> spans = {80, 120};
    TFpGuard guard;
    const std::vector<TSupport> supports = ComputeSupportLoads(guard, spans, results);
    ASSERT_EQ(supports.size(), 3u);

    struct Expected {
        double back, ahead;
        bool end;
        TSupportLoad windIce, hot;
    };
    const Expected expected[] = {
        {0, 80, true, {0.5, 0.16, 3.2}, {0.06, 0, 0.9}},
        {80, 120, false, {1.25, 0.4, 0}, {0.15, 0, 0}},
        {120, 0, true, {0.75, 0.24, 3.2}, {0.09, 0, 0.9}},
    };
    for (size_t j = 0; j < supports.size(); ++j) {
        const TSupport& s = supports[j];
        const Expected& e = expected[j];
        EXPECT_EQ(s.BackSpan, e.back);
        EXPECT_EQ(s.AheadSpan, e.ahead);
        EXPECT_EQ(s.End, e.end);
        for (const auto& [kind, want] : {std::pair{TLoadCaseKind::lcWindIce, e.windIce},
                                         std::pair{TLoadCaseKind::lcPlus50, e.hot}}) {
            const TSupportLoad& got = s.Loads[static_cast<size_t>(kind)];
            EXPECT_NEAR(got.Vertical, want.Vertical, 1e-12) << "support " << j + 1;
            EXPECT_NEAR(got.Transverse, want.Transverse, 1e-12) << "support " << j + 1;
            EXPECT_EQ(got.Longitudinal, want.Longitudinal) << "support " << j + 1;
        }
    }
}

// On a calculated section the supports share the whole section's weight and wind: the loads of
// every case add up to the load per metre times the section's length, and only the two ends take
// the tension of the ruling span.
TEST(SupportLoads, SectionCarriesItsWholeLength) {
    TInputTexts texts;
    texts.Family = "АКМб";
    texts.SuspensionHeight = "12";
    const std::vector<double> spans = {80, 95, 110, 70};
    const TSection section = RunSection(texts, spans, ".");
    ASSERT_TRUE(section.Ok());
    ASSERT_EQ(section.Supports.size(), 5u);
    const TCandidateResults& results = section.Candidate()->Results;
    const double length = std::accumulate(spans.begin(), spans.end(), 0.0); // 355 m
    for (size_t c = 0; c < kLoadCaseCount; ++c) {
        double vertical = 0;
        double transverse = 0;
        for (const TSupport& support : section.Supports) {
            vertical += support.Loads[c].Vertical;
            transverse += support.Loads[c].Transverse;
            EXPECT_EQ(support.Loads[c].Longitudinal, support.End ? results.Cases[c].Tension : 0);
        }
        EXPECT_NEAR(vertical, results.Cases[c].Load.Vertical * length / 1000, 1e-12);
        EXPECT_NEAR(transverse, results.Cases[c].Load.Horizontal * length / 1000, 1e-12);
    }
}

} // namespace
} // namespace cable

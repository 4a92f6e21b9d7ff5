// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Route.h"
#include "line/Section.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace cable {
namespace {

using R = TSupportRole;
constexpr size_t kWindIce = static_cast<size_t>(TSupportCase::scWindIce);
constexpr size_t kPlus5 = static_cast<size_t>(TSupportCase::scPlus5);
constexpr size_t kMinus50 = static_cast<size_t>(TSupportCase::scMinus50);
constexpr size_t kIce = static_cast<size_t>(TSupportCase::scIceNoWind);

// The request's texts with the span and the height a section gives them.
TInputTexts AtSection(TInputTexts texts, const TRouteSection& section) {
    texts.Span = ExactNumberText(section.RulingSpan, ".");
    texts.SuspensionHeight = ExactNumberText(section.MeanHeight, ".");
    return texts;
}

// A designer's route over sloping ground, the window's default request (АКСа, 16 fibres, regions
// 2 and 2, sag 1 %), 6 m required but in the first span, where support 1 asks 0.5 m:
//
//   support  chainage  ground  height  level  kind
//   1            0      100      10     110   anchor (the first), clearance 0.5
//   2           80      104      10     114
//   3          180      100      16     116   below the line from 114 to 130: a valley support
//   4          260      110      20     130   анкерная
//   5          330      140      10     150   on a steep slope
//   6          420      145      10     155   anchor (the last)
//
// The profile: a bump 108 m high at 30 m under the first span; a point under support 3 and two
// beyond the route, all three left out.
class SlopedRoute : public ::testing::Test {
protected:
    static std::vector<TRouteSupport> Supports() {
        return {
            {"1", 0, 100, 10, 0, R::srAnchor, 0.5},      {"2", 80, 104, 10, 0, R::srSuspension, {}},
            {"3", 180, 100, 16, 0, R::srSuspension, {}}, {"4", 260, 110, 20, 0, R::srAnchor, {}},
            {"5", 330, 140, 10, 0, R::srSuspension, {}}, {"6", 420, 145, 10, 0, R::srAnchor, {}}};
    }
    static void SetUpTestSuite() {
        const std::vector<TRouteSupport> supports = Supports();
        const std::vector<TGroundPoint> profile = {{-20, 0}, {30, 108}, {180, 50}, {500, 0}};
        route = new TRoute(ComputeRoute(texts, ".", supports, profile, 6.0));
    }
    static void TearDownTestSuite() { delete route; }
    // The section's results of case c.
    static const TCaseResult& Case(size_t section, size_t c) {
        return route->Sections[section].Cable.Case(c);
    }

    static inline const TInputTexts texts{};
    static inline const TRoute* route = nullptr;
};

// Sections from anchor to anchor, each its own calculation:
//   supports 1..4, spans 80, 100, 80: l_r = √((512000 + 1000000 + 512000)/260) = √7784.615
//     = 88.2304674396287 m at (10 + 10 + 16 + 20)/4 = 14 m
//   supports 4..6, spans 70, 90: l_r = √((343000 + 729000)/160) = √6700 = 81.8535277187245 m at
//     (20 + 10 + 10)/3 = 13.333 m
TEST_F(SlopedRoute, SectionsByTheirRulingSpans) {
    ASSERT_TRUE(route->Ok());
    ASSERT_EQ(route->Sections.size(), 2u);
    const TRouteSection& first = route->Sections[0];
    const TRouteSection& second = route->Sections[1];
    EXPECT_EQ(first.FirstSupport, 0u);
    EXPECT_EQ(first.LastSupport, 3u);
    EXPECT_EQ(second.FirstSupport, 3u);
    EXPECT_EQ(second.LastSupport, 5u);
    EXPECT_NEAR(first.RulingSpan, 88.2304674396287, 1e-12);
    EXPECT_NEAR(second.RulingSpan, 81.8535277187245, 1e-12);
    EXPECT_EQ(first.MeanHeight, 14);
    EXPECT_NEAR(second.MeanHeight, 13.333333333333334, 1e-14);
    ASSERT_EQ(route->Spans.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(route->Spans[i].Section, i < 3 ? 0u : 1u);
        EXPECT_FALSE(route->Spans[i].FarFromRuling);
    }
    // Each is the calculation of one span of its ruling length at its mean height.
    for (const TRouteSection& section : route->Sections) {
        const TCalculation own = RunCalculation(AtSection(texts, section), ".");
        ASSERT_TRUE(own.Ok());
        EXPECT_EQ(section.Walked.Row, own.VerdictCandidate()->Row);
        EXPECT_TRUE(factory::SameResults(section.Cable.Results, own.VerdictCandidate()->Results));
        EXPECT_EQ(section.Input.Span, section.RulingSpan);
        EXPECT_EQ(section.Input.SuspensionHeight, section.MeanHeight);
    }
}

// Support 2 at 114 m between 110 m (80 m back) and 116 m (100 m ahead), at +5 °C the bare cable
// w N/m under T kN: weight span 80/2 + 1000·T·(114 - 110)/(w·80) + 100/2 + 1000·T·(114 -
// 116)/(w·100) = 90 + 50·T/w - 20·T/w = 90 + 30·T/w m, vertical w·180/2000 + T·4/80 - T·2/100 =
// 0.09·w + 0.03·T kN.
TEST_F(SlopedRoute, WeightSpanOfAnInclinedSupport) {
    const double w = Case(0, kPlus5).Load.Vertical;
    const double T = Case(0, kPlus5).Tension;
    const TSupportLoad& load = route->Supports[1].Loads[kPlus5];
    EXPECT_NEAR(load.WeightSpan, 90 + 30 * T / w, 1e-10);
    EXPECT_NEAR(load.Vertical, 0.09 * w + 0.03 * T, 1e-12);
    EXPECT_EQ(route->Supports[1].WindSpan, 90);
}

// The span from support 4 (level 130, ground 110) to support 5 (150, ground 140), 70 m: rising 20
// m, more than 4·f·V/P in any case (2.62 m of sag at most), the cable's lowest point is support 4.
// Above the straight ground the cable stands 20 - 10·u - 4·f·(V/P)·u·(1 - u) =
// 10 + (1 - u)·(10 - 4·f·(V/P)·u), more than 10 m while 4·f·V/P < 10: the least clearance is 10 m
// at support 5, in every case alike; the first case, wind and ice, names it.
TEST_F(SlopedRoute, SteepSpanLowestAtTheLowerSupport) {
    const TRouteSpan& steep = route->Spans[3];
    for (size_t c = 0; c < kLoadCaseCount; ++c) {
        EXPECT_EQ(steep.LowestPoints[c].Chainage, 260) << c;
        EXPECT_EQ(steep.LowestPoints[c].Level, 130) << c;
        const TCaseResult& r = Case(1, c);
        ASSERT_LT(4 * steep.Sags[c] * r.Load.Vertical / r.Load.LoadPerMetre, 10) << c;
        EXPECT_EQ(steep.Clearances[c].Clearance, 10) << c;
    }
    EXPECT_EQ(steep.Least.Case, 0);
    EXPECT_EQ(steep.Least.Point.Chainage, 330);
    EXPECT_EQ(steep.Least.Point.Ground, 140);
    EXPECT_TRUE(steep.KeepsClearance); // 6 m required
}

// The bump at 30 m under the first span (110 to 114 m over 80 m, ground 100 to 104 m): the cable
// there, u = 0.375, stands at 110 + 4·0.375 - 4·d·0.375·0.625 = 111.5 - 0.9375·d, d = f·V/P the
// sag's vertical projection, f = f_r·(80/l_r)²: 3.5 - 0.9375·d above the bump. The ground rises
// 8 m to it over 30 m (21.3 m over the span: the difference's vertex at u = (1 + (21.3 -
// 4)/(4·d))/2 beyond the bump) and falls 4 m over 50 m after it (6.4 m over the span: u = (1
// - 10.4/(4·d))/2, before the bump while d < 10.4 m). The greatest d is the ice's (V/P = 1): 3.04 m
// against 2.82 m with wind and ice, so the least clearance 3.5 - 0.9375·3.04 = 0.65 m lies on the
// bump, in the case of ice. Support 1 asks 0.5 m of its span, which the cable keeps; the next span
// asks the route's 6 m.
TEST_F(SlopedRoute, BumpTakesTheClearance) {
    const TRouteSpan& first = route->Spans[0];
    const double ratio = 80 / route->Sections[0].RulingSpan;
    const TCaseResult& ice = Case(0, kIce);
    const double d = ice.Sag * ratio * ratio;
    EXPECT_EQ(first.Least.Case, static_cast<int>(kIce));
    EXPECT_EQ(first.Least.Point.Chainage, 30);
    EXPECT_EQ(first.Least.Point.Ground, 108);
    EXPECT_NEAR(first.Least.Point.Clearance, 3.5 - 0.9375 * d, 1e-12);
    EXPECT_NEAR(first.Least.Point.Clearance, 0.654, 0.001);
    const TCaseResult& windIce = Case(0, kWindIce);
    EXPECT_NEAR(first.Clearances[kWindIce].Clearance,
                3.5 - 0.9375 * windIce.Sag * ratio * ratio * windIce.Load.Vertical /
                          windIce.Load.LoadPerMetre,
                1e-12);
    EXPECT_EQ(first.RequiredClearance, 0.5);
    EXPECT_TRUE(first.KeepsClearance);
    EXPECT_EQ(route->Spans[1].RequiredClearance, 6);
}

// Support 3 at 116 m between 114 m (100 m back) and 130 m (80 m ahead): vertical
// V·90/1000 + T·(116 - 114)/100 + T·(116 - 130)/80 = 0.09·V - 0.155·T kN. The bare cable
// (V = 1.30 N/m) is lifted once T > 0.755 kN, which it is in all five bare cases; with ice
// (V = 12.13 N/m, T below 3.5 kN) the support is held down. At -50 °C the weight span is
// 90 + 1000·T·(0.02 - 0.175)/V = 90 - 155·T/V m, below 0. Support 1, an anchor at 110 m under
// 114 m, is lifted too, but only suspension supports are listed.
TEST_F(SlopedRoute, ValleySupportIsLifted) {
    const TSupport& valley = route->Supports[2];
    EXPECT_EQ(valley.Role, R::srSuspension);
    for (size_t c = 0; c < kSupportCases.size(); ++c) {
        const TCaseResult& r = Case(0, c);
        EXPECT_NEAR(valley.Loads[c].Vertical, 0.09 * r.Load.Vertical - 0.155 * r.Tension, 1e-12)
            << c;
    }
    const TCaseResult& cold = Case(0, kMinus50);
    EXPECT_NEAR(valley.Loads[kMinus50].WeightSpan, 90 - 155 * cold.Tension / cold.Load.Vertical,
                1e-10);
    EXPECT_LT(valley.Loads[kMinus50].WeightSpan, 0);
    ASSERT_EQ(route->Uplifts.size(), 1u);
    EXPECT_EQ(route->Uplifts[0].Support, 2u);
    EXPECT_EQ(route->Uplifts[0].Cases,
              (std::array<bool, kSupportCaseCount>{false, true, true, true, false, true, true}));
    EXPECT_TRUE(route->Supports[0].Loads[kMinus50].Uplift);
}

// Support 4 ends one section and begins the next: it takes the difference of their tensions.
TEST_F(SlopedRoute, AnchorBetweenSections) {
    const TSupport& anchor = route->Supports[3];
    EXPECT_EQ(anchor.Role, R::srAnchor);
    for (size_t c = 0; c < kSupportCases.size(); ++c) {
        EXPECT_NEAR(anchor.Loads[c].Longitudinal,
                    std::fabs(Case(1, c).Tension - Case(0, c).Tension), 1e-12);
    }
    EXPECT_EQ(route->Supports[5].Loads[kWindIce].Longitudinal, Case(1, kWindIce).Tension);
}

// The profile's points beyond the route and under a support change nothing.
TEST_F(SlopedRoute, ProfileOutsideTheSpansIsLeftOut) {
    const std::vector<TRouteSupport> supports = Supports();
    const TRoute bumpOnly =
        ComputeRoute(texts, ".", supports, std::vector<TGroundPoint>{{30, 108}}, 6.0);
    ASSERT_TRUE(bumpOnly.Ok());
    for (size_t i = 0; i < route->Spans.size(); ++i) {
        EXPECT_EQ(bumpOnly.Spans[i].Least.Point.Clearance, route->Spans[i].Least.Point.Clearance);
        EXPECT_EQ(bumpOnly.Spans[i].Least.Point.Chainage, route->Spans[i].Least.Point.Chainage);
    }
    // Without the profile the ground is straight: the first span's least clearance moves off the
    // bump.
    const TRoute straight = ComputeRoute(texts, ".", supports, {}, 6.0);
    EXPECT_GT(straight.Spans[0].Least.Point.Clearance, 5);
}

// On level ground with the supports at one height and no anchors but the ends, a route is the
// section of its spans: the same calculation, sags, lowest points and support loads.
TEST(Route, LevelRouteIsTheSection) {
    const TInputTexts texts = factory::SectionRequest();
    const TSection section = RunSection(texts, factory::kSectionSpans, ".");
    ASSERT_TRUE(section.Ok());
    std::vector<TRouteSupport> supports;
    for (double chainage : {0.0, 80.0, 175.0, 285.0, 355.0}) {
        supports.push_back({"", chainage, 0, 12, 0, R::srSuspension, {}});
    }
    const TRoute route = ComputeRoute(texts, ".", supports, {}, std::nullopt);
    ASSERT_TRUE(route.Ok());
    ASSERT_EQ(route.Sections.size(), 1u);
    EXPECT_EQ(route.Sections[0].RulingSpan, section.RulingSpan);
    EXPECT_EQ(route.Row, section.Candidate()->Row);
    EXPECT_TRUE(factory::SameResults(route.Sections[0].Cable.Results, section.Cable.Results));
    ASSERT_EQ(route.Spans.size(), section.Spans.size());
    for (size_t i = 0; i < route.Spans.size(); ++i) {
        const TRouteSpan& a = route.Spans[i];
        const TSectionSpan& b = section.Spans[i];
        EXPECT_EQ(a.Sags, b.Sags);
        for (size_t c = 0; c < kLoadCaseCount; ++c) {
            EXPECT_EQ(a.LowestPoints[c].Level, b.LowestPoints[c]) << i << " " << c;
            EXPECT_EQ(a.Clearances[c].Clearance, b.LowestPoints[c]) << i << " " << c;
        }
        EXPECT_EQ(a.Least.Point.Clearance, b.Lowest.Height);
        EXPECT_EQ(a.Least.Case, b.Lowest.Case);
    }
    ASSERT_EQ(route.Supports.size(), section.Supports.size());
    for (size_t j = 0; j < route.Supports.size(); ++j) {
        const TSupport& a = route.Supports[j];
        const TSupport& b = section.Supports[j];
        EXPECT_EQ(a.Role, b.Role) << j; // the ends are anchors whatever the table said
        for (size_t c = 0; c < kSupportCases.size(); ++c) {
            EXPECT_EQ(a.Loads[c].Vertical, b.Loads[c].Vertical) << j << " " << c;
            EXPECT_EQ(a.Loads[c].Transverse, b.Loads[c].Transverse) << j << " " << c;
            EXPECT_EQ(a.Loads[c].Longitudinal, b.Loads[c].Longitudinal) << j << " " << c;
            EXPECT_EQ(a.Loads[c].WeightSpan, b.Loads[c].WeightSpan) << j << " " << c;
        }
    }
    EXPECT_TRUE(route.Uplifts.empty());
}

// Supports level at 15 m, chainages along the line (m).
std::vector<TRouteSupport> LevelSupports(const std::vector<double>& chainages,
                                         const std::vector<double>& heights = {}) {
    std::vector<TRouteSupport> supports;
    for (size_t j = 0; j < chainages.size(); ++j) {
        supports.push_back({std::to_string(j + 1),
                            chainages[j],
                            0,
                            heights.empty() ? 15 : heights[j],
                            0,
                            R::srSuspension,
                            {}});
    }
    return supports;
}

// Two sections of the default request: 50 + 50 m, whose walk stops at the weakest row, and
// 200 + 220 m, which needs a stronger one. One cable is strung along the route: the stronger; the
// short section is evaluated with it, as its own calculation would evaluate that row.
TEST(Route, OneCableForTheWholeRoute) {
    const TInputTexts texts;
    std::vector<TRouteSupport> supports = LevelSupports({0, 50, 100, 300, 520});
    supports[2].Role = R::srAnchor;
    const TRoute route = ComputeRoute(texts, ".", supports, {}, std::nullopt);
    ASSERT_TRUE(route.Ok());
    ASSERT_EQ(route.Sections.size(), 2u);
    const TRouteSection& weak = route.Sections[0];
    const TRouteSection& strong = route.Sections[1];
    ASSERT_LT(weak.Walked.Row, strong.Walked.Row);
    EXPECT_EQ(route.Row, strong.Walked.Row);
    EXPECT_EQ(route.Cable.RatedLoad, strong.Walked.Cable.RatedLoad);
    EXPECT_EQ(weak.Cable.Row, route.Row);
    EXPECT_TRUE(factory::SameResults(strong.Cable.Results, strong.Walked.Results));

    const TCalculation request = ParseRequest(AtSection(texts, weak), ".");
    TCandidateResults expected;
    TFpGuard guard;
    EvaluateCandidate(guard, 50, request.Input.InitialSag, request.Site, route.Cable, expected);
    EXPECT_TRUE(factory::SameResults(weak.Cable.Results, expected));
    EXPECT_LT(weak.Criterion, route.Cable.PermissibleLoad);
    // The weaker section's spans hang with the stronger cable's sags.
    EXPECT_EQ(route.Spans[0].Sags[0], expected.Cases[0].Sag); // 50 m is its ruling span
}

// A section that no cable of the class holds stops the route: which section, and no figures.
TEST(Route, GiveUpNamesItsSection) {
    TInputTexts texts;
    texts.WindRegion = "7";
    texts.IceRegion = "7";
    std::vector<TRouteSupport> supports = LevelSupports({0, 50, 100, 700, 1400});
    supports[2].Role = R::srAnchor;
    const TRoute route = ComputeRoute(texts, ".", supports, {}, std::nullopt);
    EXPECT_EQ(route.Outcome, TRouteOutcome::roGiveUp);
    EXPECT_EQ(route.StopFirst, 2u);
    EXPECT_EQ(route.StopLast, 4u);
    EXPECT_EQ(route.Row, -1);
    EXPECT_TRUE(route.Sections.empty());
    EXPECT_TRUE(route.Spans.empty());
    EXPECT_TRUE(route.Supports.empty());
}

// Sag 3 % of the 300 m span is 9 m, the mean height of supports 2 and 3 (10 and 8 m): refused
// there, naming the section.
TEST(Route, FaultNamesItsSection) {
    TInputTexts texts;
    texts.SagPercent = "3";
    std::vector<TRouteSupport> supports = LevelSupports({0, 50, 350, 650}, {10, 10, 8, 8});
    for (TRouteSupport& support : supports) {
        support.Role = R::srAnchor;
    }
    const TRoute route = ComputeRoute(texts, ".", supports, {}, std::nullopt);
    EXPECT_EQ(route.Outcome, TRouteOutcome::roFault);
    EXPECT_EQ(route.Fault.Kind, TFaultKind::fkSagNotBelowHeight);
    EXPECT_EQ(route.StopFirst, 1u);
    EXPECT_EQ(route.StopLast, 2u);
    EXPECT_TRUE(route.Spans.empty());
}

// A fault among the spans' figures names its span: the ground leaps from -10^308 m to 10^308 m
// within 80 m, and the cable's vertex, u = (1 - (z_B - z_A)/(4·f·V/P))/2 of the span, lies beyond
// the range of a double.
TEST(Route, FaultNamesItsSpan) {
    std::vector<TRouteSupport> supports = LevelSupports({0, 80, 160});
    supports[1].Ground = 1e308;
    supports[2].Ground = -1e308;
    const TRoute route = ComputeRoute(TInputTexts{}, ".", supports, {}, std::nullopt);
    EXPECT_EQ(route.Outcome, TRouteOutcome::roFault);
    EXPECT_EQ(route.Fault.Kind, TFaultKind::fkOverflow);
    EXPECT_EQ(route.Fault.Quantity, TQuantity::qVertexChainage);
    EXPECT_EQ(route.StopFirst, 0u);
    EXPECT_EQ(route.StopLast, 1u);
    EXPECT_TRUE(route.Supports.empty());
}

} // namespace
} // namespace cable

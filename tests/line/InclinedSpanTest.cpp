// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/InclinedSpan.h"
#include "line/Clearance.h"

#include <gtest/gtest.h>

#include <vector>

namespace cable {
namespace {

// A span from chainage 0 at level zA to chainage l at level zB with sag f; without wind V = P.
TInclinedSpan Span(double l, double zA, double zB, double f, TCaseLoad load = {1.5, 0, 1.5}) {
    return {{0, zA}, {l, zB}, f, load};
}

// z(c) = zA + (zB - zA)·u - 4·f·(V/P)·u·(1 - u), u = c/l, on a 100 m span from 110 to 130 m, f 2 m:
//   at 25 m:  110 + 20·0.25 - 8·0.25·0.75 = 110 + 5 - 1.5 = 113.5
//   at 50 m:  110 + 10 - 2 = 118;  with V 3, H 4, P 5 N/m the sag's projection is 2·0.6 = 1.2:
//             120 - 1.2 = 118.8
TEST(InclinedSpan, CableLevel) {
    TFpGuard guard;
    EXPECT_EQ(CableLevel(guard, Span(100, 110, 130, 2), 25), 113.5);
    EXPECT_EQ(CableLevel(guard, Span(100, 110, 130, 2), 50), 118);
    EXPECT_NEAR(CableLevel(guard, Span(100, 110, 130, 2, {3, 4, 5}), 50), 118.8, 1e-13);
    EXPECT_EQ(CableLevel(guard, Span(100, 110, 130, 2), 0), 110);
    EXPECT_EQ(CableLevel(guard, Span(100, 110, 130, 2), 100), 130);
}

struct LowestCase {
    const char* name;
    double zA, zB;
    TCablePoint lowest;
};

class LowestOfSpan : public ::testing::TestWithParam<LowestCase> {};

// The vertex at u = (1 - (zB - zA)/(4·f·V/P))/2 on a 100 m span, f 2 m (4·f = 8 m):
//   level, 110 and 110:       u = 0.5, at 50 m, 110 - 2 = 108
//   rising 4 m, 110 to 114:   u = (1 - 4/8)/2 = 0.25, at 25 m, 110 + 1 - 8·0.25·0.75 = 109.5
//   rising 20 m, 110 to 130:  u = (1 - 20/8)/2 < 0: the lower support A, 110
//   falling 20 m, 130 to 110: u = (1 + 20/8)/2 > 1: the lower support B, 110
//   rising exactly 8 m:       u = 0: support A itself
TEST_P(LowestOfSpan, VertexOrTheLowerSupport) {
    const LowestCase& c = GetParam();
    TFpGuard guard;
    const TCablePoint lowest = LowestCablePoint(guard, Span(100, c.zA, c.zB, 2));
    EXPECT_EQ(lowest.Chainage, c.lowest.Chainage);
    EXPECT_EQ(lowest.Level, c.lowest.Level);
}

INSTANTIATE_TEST_SUITE_P(Spans, LowestOfSpan,
                         ::testing::Values(LowestCase{"Level", 110, 110, {50, 108}},
                                           LowestCase{"Rising4", 110, 114, {25, 109.5}},
                                           LowestCase{"Rising20", 110, 130, {0, 110}},
                                           LowestCase{"Falling20", 130, 110, {100, 110}},
                                           LowestCase{"Rising8", 110, 118, {0, 110}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClearanceCase {
    const char* name;
    double l, zA, zB;
    TGroundPoint start;
    std::vector<TGroundPoint> inner;
    TGroundPoint end;
    TClearancePoint least;
};

class ClearanceOverGround : public ::testing::TestWithParam<ClearanceCase> {};

// Every case f 2 m without wind (4·f = 8 m); the supports 10 m above the ground at their ends.
//   Level: ground 100 all along, cable 110 to 110: the vertex at 50 m, 108 - 100 = 8.
//   Bump: a point 105 m high at 30 m of the 100 m span. The cable there 110 - 8·0.3·0.7 = 108.32,
//     3.32 above it. On the piece before it the ground rises 5 m over 30 m, 16.67 m over the span:
//     the vertex at u = (1 + 16.67/8)/2 > 1, outside; on the piece after it falls 5 m over 70 m,
//     7.14 m over the span: u = (1 - 7.14/8)/2 = 0.054, 5.4 m, before the piece. The bump, 3.32.
//   Vertex: a point 102 m high at 20 m. The piece after it falls 2 m over 80 m, 2.5 m over the
//     span: u = (1 - 2.5/8)/2 = 0.34375, 34.375 m, inside it. The ground there
//     102 - 2·14.375/80 = 101.640625, the cable 110 - 8·0.34375·0.65625 = 108.1953125: 6.5546875,
//     less than 108.72 - 102 = 6.72 at 20 m and 10 at the supports.
//   Tie: a 128 m span, points 105 m high at 32 and 96 m, 100 m at 64 m. The cable at u = 0.25 and
//     0.75 is 110 - 8·0.1875 = 108.5, 3.5 above both; every piece's vertex lies outside it (the
//     ground changes 5 m over 32 m, 20 m over the span, more than 8 m). The first, at 32 m.
//   Steep: 70 m from support A 20 m high (ground 110, level 130) to B 10 m high (ground 140,
//     level 150), f·V/P 2 m: z - ground = 20 - 10·u - 8·u·(1 - u) = 10 + (1 - u)·(10 - 8·u), above
//     10 but at B: the least is at the support, 10.
TEST_P(ClearanceOverGround, OverThePiecesOfGround) {
    const ClearanceCase& c = GetParam();
    TFpGuard guard;
    const TClearancePoint least =
        LeastClearance(guard, Span(c.l, c.zA, c.zB, 2), c.start, c.inner, c.end);
    EXPECT_NEAR(least.Clearance, c.least.Clearance, 1e-12);
    EXPECT_EQ(least.Chainage, c.least.Chainage);
    EXPECT_NEAR(least.Ground, c.least.Ground, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, ClearanceOverGround,
    ::testing::Values(
        ClearanceCase{"Level", 100, 110, 110, {0, 100}, {}, {100, 100}, {8, 50, 100}},
        ClearanceCase{"Bump", 100, 110, 110, {0, 100}, {{30, 105}}, {100, 100}, {3.32, 30, 105}},
        ClearanceCase{"Vertex",
                      100,
                      110,
                      110,
                      {0, 100},
                      {{20, 102}},
                      {100, 100},
                      {6.5546875, 34.375, 101.640625}},
        ClearanceCase{"Tie",
                      128,
                      110,
                      110,
                      {0, 100},
                      {{32, 105}, {64, 100}, {96, 105}},
                      {128, 100},
                      {3.5, 32, 105}},
        ClearanceCase{"Steep", 70, 130, 150, {0, 110}, {}, {70, 140}, {10, 70, 140}}),
    [](const auto& info) { return std::string(info.param.name); });

// Level ground under supports at equal height: the least clearance is the section's lowest point,
// suspension height less f·V/P, to the last bit.
TEST(InclinedSpan, LevelSpanIsTheSectionsLowestPoint) {
    const TCaseLoad load{12.27, 8.1, 14.7};
    TFpGuard guard;
    const TInclinedSpan span{{80, 12}, {175, 12}, 3.3, load};
    const TClearancePoint least = LeastClearance(guard, span, {80, 0}, {}, {175, 0});
    EXPECT_EQ(least.Clearance, LowestPoint(guard, 12, 3.3, load));
    EXPECT_EQ(least.Chainage, 127.5);
    EXPECT_EQ(LowestCablePoint(guard, span).Level, least.Clearance);
}

TEST(InclinedSpan, FaultOfAFlatCable) {
    TFpGuard guard;
    try {
        (void)LowestCablePoint(guard, Span(100, 110, 112, 0));
        FAIL() << "a cable without sag has no vertex";
    } catch (const TCalcFault& fault) {
        EXPECT_EQ(fault.Kind, TFaultKind::fkZeroDivide);
        EXPECT_EQ(fault.Quantity, TQuantity::qVertexChainage);
    }
}

} // namespace
} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/SpanLimits.h"
#include "line/Clearance.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

namespace cable {
namespace {

struct Site {
    const char* family;
    const char* sag;
    const char* wind;
    const char* ice;
    const char* fibres;
    const char* terrain;
    const char* height;
};

class SpanLimits : public ::testing::TestWithParam<Site> {};

// The catalogue row the walk chooses at one span, or -1 when it gives up.
int ChosenRowAtSpan(TInputTexts texts, int span) {
    texts.Span = std::to_string(span);
    const TCalculation calculation = RunCalculation(texts, ".");
    EXPECT_TRUE(calculation.Ok()) << span;
    const TCandidateEvaluation& verdict = *calculation.VerdictCandidate();
    return verdict.Verdict == TVerdictKind::vkGiveUp ? -1 : verdict.Row;
}

// The least lowest point of the cable of catalogue row `row` on one span, m: the six cases of that
// cable evaluated on the request's site at that span.
double LowestPointOfRow(TInputTexts texts, int row, int span) {
    texts.Span = std::to_string(span);
    const TCalculation request = ParseRequest(texts, ".");
    TFpGuard guard;
    TCandidateResults results;
    EvaluateCandidate(guard, request.Input.Span, request.Input.InitialSag, request.Site,
                      request.Family->Candidates.at(static_cast<size_t>(row)), results);
    return Least(LowestPoints(guard, request.Input.SuspensionHeight, CaseSags(results), results))
        .Height;
}

TInputTexts SiteTexts(const Site& site) {
    TInputTexts texts;
    texts.Family = site.family;
    texts.SagPercent = site.sag;
    texts.WindRegion = site.wind;
    texts.IceRegion = site.ice;
    texts.FiberCount = site.fibres;
    texts.Terrain = site.terrain;
    texts.SuspensionHeight = site.height;
    return texts;
}

// The longest span of each level by strength really is chosen at that level or below, one metre
// more is not, and a stronger level never carries a shorter span. The longest span offered is
// that one or, where the ground limits it, a shorter one at which the level's cable stays above
// the ground while one metre more does not.
TEST_P(SpanLimits, LongestSpanPerLevel) {
    const Site& site = GetParam();
    const TInputTexts texts = SiteTexts(site);
    constexpr int kMaxSpan = 1000;
    const TSpanScan scan = ScanSpanLimits(texts, ".", kMaxSpan);
    const TCableFamily& family = *FindFamilyByDesignation(site.family);
    ASSERT_TRUE(scan.Ok());
    EXPECT_EQ(scan.Family, &family);
    ASSERT_EQ(scan.Limits.size(), static_cast<size_t>(family.LevelCount));
    EXPECT_EQ(scan.FaultedSpans, 0);
    int previous = 0;
    for (const TSpanLimit& limit : scan.Limits) {
        EXPECT_GE(limit.StrengthSpan, previous) << "level " << limit.Level;
        previous = limit.StrengthSpan;
        EXPECT_LE(limit.LongestSpan, limit.StrengthSpan) << "level " << limit.Level;
        if (limit.StrengthSpan == 0) {
            continue;
        }
        const int row = ChosenRowAtSpan(texts, limit.StrengthSpan);
        ASSERT_NE(row, -1);
        EXPECT_LE(row / family.FiberClassCount, limit.Level);
        if (limit.StrengthSpan < kMaxSpan) {
            const int next = ChosenRowAtSpan(texts, limit.StrengthSpan + 1);
            EXPECT_TRUE(next == -1 || next / family.FiberClassCount > limit.Level)
                << "level " << limit.Level << " at " << limit.StrengthSpan + 1 << " m";
        }
        if (limit.LongestSpan == 0) {
            continue;
        }
        EXPECT_GT(LowestPointOfRow(texts, limit.Row, limit.LongestSpan), 0)
            << "level " << limit.Level << " at " << limit.LongestSpan << " m";
        if (limit.LimitedByGround()) {
            EXPECT_LE(LowestPointOfRow(texts, limit.Row, limit.LongestSpan + 1), 0)
                << "level " << limit.Level << " at " << limit.LongestSpan + 1 << " m";
        }
    }
}

// A required clearance only ever shortens the spans offered, never below what keeps it; without
// one the ground alone limits them.
TEST_P(SpanLimits, ClearanceNeverLengthens) {
    const TInputTexts texts = SiteTexts(GetParam());
    constexpr int kMaxSpan = 1000;
    const TSpanScan free = ScanSpanLimits(texts, ".", kMaxSpan);
    for (double clearance : {0.0, 5.0, 8.5}) {
        const TSpanScan kept = ScanSpanLimits(texts, ".", kMaxSpan, clearance);
        ASSERT_TRUE(kept.Ok());
        for (size_t level = 0; level < kept.Limits.size(); ++level) {
            const TSpanLimit& limit = kept.Limits[level];
            EXPECT_LE(limit.LongestSpan, free.Limits[level].LongestSpan)
                << "level " << level << ", clearance " << clearance;
            EXPECT_EQ(limit.StrengthSpan, free.Limits[level].StrengthSpan);
            if (limit.LongestSpan > 0) {
                EXPECT_GE(LowestPointOfRow(texts, limit.Row, limit.LongestSpan), clearance)
                    << "level " << level << ", clearance " << clearance;
            }
        }
    }
}

// АКСа 32 fibres, wind region 3, ice region 2, sag 1.5 %, 12 m suspension: the 30 kN cable is
// strong enough up to 743 m, where its sag under wind with ice is some 37.8 m; the spans it is
// offered stop where its lowest point reaches the ground, and with 6 m required earlier still.
TEST(SpanLimitsScan, GroundLimitsTheStrongLevels) {
    TInputTexts texts = SiteTexts({"АКСа", "1.5", "3", "2", "32", "открытая местность", "12"});
    const TSpanScan free = ScanSpanLimits(texts, ".", 1000);
    const TSpanScan six = ScanSpanLimits(texts, ".", 1000, 6.0);
    const TSpanLimit& strongest = free.Limits.back();
    EXPECT_EQ(strongest.RatedLoad, 30);
    EXPECT_EQ(strongest.StrengthSpan, 743);
    EXPECT_TRUE(strongest.LimitedByGround());
    EXPECT_LT(strongest.LongestSpan, 743);
    EXPECT_LT(six.Limits.back().LongestSpan, strongest.LongestSpan);
    // The weakest level: 104 m, its cable well above the ground there.
    EXPECT_EQ(free.Limits.front().LongestSpan, 104);
    EXPECT_FALSE(free.Limits.front().LimitedByGround());
}

INSTANTIATE_TEST_SUITE_P(
    Sites, SpanLimits,
    ::testing::Values(Site{"АКСа", "1", "2", "2", "16", "открытая местность", "15"},
                      Site{"АКМб", "2", "5", "4", "100", "с препятствиями ниже опор", "22"},
                      Site{"БКМа", "1.5", "7", "7", "8", "открытая местность", "40"},
                      Site{"АКСб", "3", "1", "6", "140", "с препятствиями выше опор", "60"}));

TEST(SpanLimitsScan, ConversionErrorOfTheRequest) {
    TInputTexts texts;
    texts.IceRegion = "abc";
    const TSpanScan scan = ScanSpanLimits(texts, ".", 10);
    EXPECT_EQ(scan.Fault.Kind, TFaultKind::fkIntegerText);
    EXPECT_TRUE(scan.Limits.empty());
}

TEST(SpanLimitsScan, FaultedSpansAreCounted) {
    TInputTexts texts;
    texts.SagPercent = "1e-20"; // so taut that the sag of every span comes out 0
    const TSpanScan scan = ScanSpanLimits(texts, ".", 20);
    EXPECT_EQ(scan.FaultedSpans, 20);
    for (const TSpanLimit& limit : scan.Limits) {
        EXPECT_EQ(limit.LongestSpan, 0);
    }
}

} // namespace
} // namespace cable

/*
 * Checks ScanSpanLimits, which sweeps whole-metre spans up to a maximum and gives, for each level
 * of a cable family, the longest span whose chosen catalogue row lies at that level or below. The
 * parameterised test checks each reported limit against the full calculation through
 * ChosenRowAtSpan, at the limit and at one metre more. A row's level is taken as the row divided
 * by the family's FiberClassCount. Two more tests cover a request that does not convert and spans
 * whose calculation faults.
 */
#include "Factory.h"
#include "SpanLimits.h"

#include <gtest/gtest.h>

namespace cable {
namespace {

// The window's texts for one site, all except the span, which the scan varies.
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
    // texts is taken by value, so setting the span here leaves the caller's request unchanged for
    // the next call.
    texts.Span = std::to_string(span);
    const TCalculation calculation = RunCalculation(texts, ".");
    EXPECT_TRUE(calculation.Ok()) << span;
    const TCandidateEvaluation& verdict = *calculation.VerdictCandidate();
    // A give-up is returned as -1 so that it cannot be mistaken for row 0.
    return verdict.Verdict == TVerdictKind::vkGiveUp ? -1 : verdict.Row;
}

// The longest span of each level really is chosen at that level or below, one metre more is not,
// and a stronger level never carries a shorter span.
TEST_P(SpanLimits, LongestSpanPerLevel) {
    const Site& site = GetParam();
    TInputTexts texts;
    texts.Family = site.family;
    texts.SagPercent = site.sag;
    texts.WindRegion = site.wind;
    texts.IceRegion = site.ice;
    texts.FiberCount = site.fibres;
    texts.Terrain = site.terrain;
    texts.SuspensionHeight = site.height;
    // The scan stops at kMaxSpan. A level whose limit reaches it may carry longer spans, so the
    // check at one metre more is skipped there.
    constexpr int kMaxSpan = 1000;
    const TSpanScan scan = ScanSpanLimits(texts, ".", kMaxSpan);
    const TCableFamily& family = *FindFamilyByDesignation(site.family);
    ASSERT_TRUE(scan.Ok());
    EXPECT_EQ(scan.Family, &family);
    ASSERT_EQ(scan.Limits.size(), static_cast<size_t>(family.LevelCount));
    EXPECT_EQ(scan.FaultedSpans, 0);
    int previous = 0;
    for (const TSpanLimit& limit : scan.Limits) {
        EXPECT_GE(limit.LongestSpan, previous) << "level " << limit.Level;
        previous = limit.LongestSpan;
        // A zero limit means no span up to kMaxSpan was chosen at this level or below. It still
        // becomes the previous value, so later levels must only be at least 0.
        if (limit.LongestSpan == 0) {
            continue;
        }
        const int row = ChosenRowAtSpan(texts, limit.LongestSpan);
        ASSERT_NE(row, -1);
        // For example, with FiberClassCount 5, row 12 is level 2, which passes for a limit of
        // level 2 or higher.
        EXPECT_LE(row / family.FiberClassCount, limit.Level);
        if (limit.LongestSpan < kMaxSpan) {
            const int next = ChosenRowAtSpan(texts, limit.LongestSpan + 1);
            // One metre further, the walk must either give up or pick a stronger level; otherwise
            // the reported limit is too short.
            EXPECT_TRUE(next == -1 || next / family.FiberClassCount > limit.Level)
                << "level " << limit.Level << " at " << limit.LongestSpan + 1 << " m";
        }
    }
}

// The four sites use four families, all three terrain texts and different sags, regions, fibre
// counts and heights.
INSTANTIATE_TEST_SUITE_P(
    Sites, SpanLimits,
    ::testing::Values(Site{"АКСа", "1", "2", "2", "16", "открытая местность", "15"},
                      Site{"АКМб", "2", "5", "4", "100", "с препятствиями ниже опор", "22"},
                      Site{"БКМа", "1.5", "7", "7", "8", "открытая местность", "40"},
                      Site{"АКСб", "3", "1", "6", "140", "с препятствиями выше опор", "60"}));

TEST(SpanLimitsScan, ConversionErrorOfTheRequest) {
    TInputTexts texts;
    texts.IceRegion = "abc";
    // A text that does not convert ends the scan before any span is tried. The fault is the
    // request's, and no limits are produced.
    const TSpanScan scan = ScanSpanLimits(texts, ".", 10);
    EXPECT_EQ(scan.Fault.Kind, TFaultKind::fkIntegerText);
    EXPECT_TRUE(scan.Limits.empty());
}

TEST(SpanLimitsScan, FaultedSpansAreCounted) {
    TInputTexts texts;
    texts.SagPercent = "1e-20"; // so taut that the sag of every span comes out 0
    // All 20 spans fault and FaultedSpans counts each one. A faulted span does not raise any
    // limit, so every level stays at 0.
    const TSpanScan scan = ScanSpanLimits(texts, ".", 20);
    EXPECT_EQ(scan.FaultedSpans, 20);
    for (const TSpanLimit& limit : scan.Limits) {
        EXPECT_EQ(limit.LongestSpan, 0);
    }
}

} // namespace
} // namespace cable

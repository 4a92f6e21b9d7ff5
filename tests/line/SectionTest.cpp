// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Section.h"
#include "calc/NumberText.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <vector>

namespace cable {
namespace {

struct RulingCase {
    std::vector<double> spans;
    double ruling;
};

// l_r = √(Σl³ / Σl), worked by hand:
//   80, 95, 110, 70: (512000 + 857375 + 1331000 + 343000) / 355 = 3043375 / 355 = 8572.887...,
//                    √ = 92.58988780608637
//   100, 200:        (10⁶ + 8·10⁶) / 300 = 30000, √ = 173.20508075688773
//   30, 40:          (27000 + 64000) / 70 = 1300, √ = 36.05551275463989
//   60, 120, 180:    (216000 + 1728000 + 5832000) / 360 = 21600, √ = 146.96938456699069
//   50, 50, 50:      equal spans rule themselves, 50
//   123.456:         one span rules itself, to the last bit
TEST(Section, RulingSpanOfSections) {
    for (const RulingCase& c :
         {RulingCase{{80, 95, 110, 70}, 92.58988780608637},
          RulingCase{{100, 200}, 173.20508075688773}, RulingCase{{30, 40}, 36.05551275463989},
          RulingCase{{60, 120, 180}, 146.96938456699069}, RulingCase{{50, 50, 50}, 50},
          RulingCase{{123.456}, 123.456}}) {
        TFpGuard guard;
        EXPECT_NEAR(RulingSpan(guard, c.spans), c.ruling, c.ruling * 1e-15) << c.spans.size();
    }
    TFpGuard guard;
    EXPECT_EQ(RulingSpan(guard, std::vector<double>{123.456}), 123.456);
    EXPECT_EQ(RulingSpan(guard, std::vector<double>{50, 50, 50}), 50);
}

// The ruling span reaches the calculation as a text that reads back as exactly the same double,
// with the decimal separator the texts are read with.
TEST(Section, ExactNumberTextReadsBack) {
    for (double value : {92.58988780608637, 0.1, 100.0, 1e-300, 1.7976931348623157e308, 1.0 / 3}) {
        for (const char* separator : {".", ","}) {
            const std::string text = ExactNumberText(value, separator);
            EXPECT_EQ(ParseReal(text, separator), value) << text;
        }
    }
    EXPECT_EQ(ExactNumberText(92.5, ","), "92,5");
    EXPECT_EQ(ExactNumberText(100, "."), "100");
}

// A section of one span is the calculation of that span, figure for figure.
TEST(Section, OneSpanIsTheSingleSpan) {
    using F = TRequestField;
    for (const TInputTexts& request :
         {factory::Request({{F::rfSpan, "100"}, {F::rfFamily, "АКМб"}}),
          factory::Request({{F::rfSpan, "180"},
                            {F::rfSagPercent, "1.5"},
                            {F::rfWindRegion, "3"},
                            {F::rfFiberCount, "32"},
                            {F::rfSuspensionHeight, "12"}}),
          factory::Request({{F::rfSpan, "123.456"}, {F::rfIceRegion, "5"}}),
          factory::Request({{F::rfSpan, "400"}, {F::rfIceRegion, "7"}, {F::rfWindRegion, "7"}})}) {
        const TCalculation single = RunCalculation(request, ".");
        ASSERT_TRUE(single.Ok()) << request.Span;
        const TSection section = RunSection(request, {single.Input.Span}, ".");
        ASSERT_TRUE(section.Ok()) << request.Span;
        EXPECT_EQ(section.RulingSpan, single.Input.Span);
        EXPECT_EQ(factory::Rows(section.Calculation), factory::Rows(single));
        const TCandidateEvaluation& a = *single.VerdictCandidate();
        const TCandidateEvaluation& b = *section.Candidate();
        EXPECT_EQ(b.Verdict, a.Verdict);
        EXPECT_EQ(b.Criterion, a.Criterion);
        ASSERT_EQ(section.Spans.size(), 1u);
        for (size_t c = 0; c < kLoadCaseCount; ++c) {
            EXPECT_EQ(b.Results.Cases[c].Sag, a.Results.Cases[c].Sag) << request.Span;
            EXPECT_EQ(b.Results.Cases[c].Tension, a.Results.Cases[c].Tension) << request.Span;
            EXPECT_EQ(section.Spans[0].Sags[c], section.Shown()->Results.Cases[c].Sag)
                << request.Span;
        }
        if (section.GaveUp) {
            continue; // the 400 m span: see GiveUpShowsTheStrongestCable
        }
        // The two supports carry half the span each.
        ASSERT_EQ(section.Supports.size(), 2u);
        EXPECT_EQ(section.Supports[0].Loads[0].Vertical, section.Supports[1].Loads[0].Vertical);
    }
}

// After a give-up the section shows the class's strongest cable, which does not hold either: the
// sags of АКМа's last row of class 2 (73..96 fibres: row 4 + 2 = 6) on 30 and 250 m, no support
// loads and no stringing table of a cable that must not be strung.
TEST(Section, GiveUpShowsTheStrongestCable) {
    using F = TRequestField;
    const TInputTexts texts = factory::Request({{F::rfWindRegion, "3"},
                                                {F::rfIceRegion, "6"},
                                                {F::rfFamily, "АКМа"},
                                                {F::rfFiberCount, "96"},
                                                {F::rfSuspensionHeight, "30"},
                                                {F::rfSagPercent, "0.8"}});
    const TSection section = RunSection(texts, {30, 250}, ".");
    ASSERT_TRUE(section.Ok());
    EXPECT_TRUE(section.GaveUp);
    EXPECT_FALSE(section.Holds());
    ASSERT_TRUE(section.Strongest.has_value());
    EXPECT_EQ(section.Strongest->Row, 6);
    EXPECT_EQ(section.Shown(), &*section.Strongest);
    EXPECT_GT(section.Strongest->Criterion, section.Strongest->Cable.PermissibleLoad);
    ASSERT_EQ(section.Spans.size(), 2u);
    const double ruling = section.RulingSpan;
    const double windIce = section.Strongest->Results.Cases[0].Sag;
    EXPECT_DOUBLE_EQ(section.Spans[1].Sags[0], windIce * (250 / ruling) * (250 / ruling));
    EXPECT_TRUE(section.Supports.empty());
    const TSectionStringing stringing = ComputeSectionStringing(section, {-50, 0, 50});
    EXPECT_TRUE(stringing.Ok());
    EXPECT_TRUE(stringing.Sags.empty());
}

// In span l the sag of every case is the ruling span's times (l / l_r)²: in the 110 m span
// (110/80)² = 1.890625 times that of the 80 m span. The calculation itself ran on l_r with the
// requested sag percentage, so at +20 °C the 80 m span hangs 1 % · 80² / l_r =
// 64 / 92.58988780608637 = 0.69122019 m, and the 110 m span 121 / 92.5899 = 1.30683817 m.
TEST(Section, SagsScaleWithTheSquareOfTheSpan) {
    const TSection section = RunSection(factory::SectionRequest(), factory::kSectionSpans, ".");
    ASSERT_TRUE(section.Ok());
    EXPECT_NEAR(section.RulingSpan, 92.58988780608637, 1e-12);
    EXPECT_EQ(section.Calculation.Input.Span, section.RulingSpan);
    const TCandidateResults& ruling = section.Candidate()->Results;
    ASSERT_EQ(section.Spans.size(), 4u);
    for (const TSectionSpan& span : section.Spans) {
        const double ratio = span.Length / section.RulingSpan;
        for (size_t c = 0; c < kLoadCaseCount; ++c) {
            EXPECT_NEAR(span.Sags[c], ruling.Cases[c].Sag * ratio * ratio, 1e-13)
                << span.Length << " m, case " << c;
            const TCaseLoad& load = ruling.Cases[c].Load;
            EXPECT_NEAR(span.LowestPoints[c], 12 - span.Sags[c] * load.Vertical / load.LoadPerMetre,
                        1e-13);
        }
        EXPECT_EQ(span.Lowest.Height, Least(span.LowestPoints).Height);
    }
    for (size_t c = 0; c < kLoadCaseCount; ++c) {
        EXPECT_NEAR(section.Spans[2].Sags[c] / section.Spans[0].Sags[c], 1.890625, 1e-13);
    }

    const TSectionStringing stringing = ComputeSectionStringing(section, {-50, 20, 50});
    ASSERT_TRUE(stringing.Ok());
    ASSERT_EQ(stringing.Sags.size(), 3u);
    EXPECT_NEAR(stringing.Sags[1][0], 0.69122019171291, 1e-12);
    EXPECT_NEAR(stringing.Sags[1][2], 1.30683817495722, 1e-12);
    // Colder, tighter; warmer, slacker; in every span alike.
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_LT(stringing.Sags[0][s], stringing.Sags[1][s]);
        EXPECT_GT(stringing.Sags[2][s], stringing.Sags[1][s]);
    }
}

// A span is far from its ruling span below half of it or above 1.5 times it; the bounds
// themselves are near. Ruling span 80 m: 40 and 120 m are near, 39.99 and 120.01 m far. Ruling span
// 92.58988780608637 m: half is 46.29494390304318 exactly, 1.5 times 138.884831709129555 (between
// the doubles 138.88483170912954 and ...957); the doubles next to them are far.
TEST(Section, FarFromTheRulingSpan) {
    struct Far {
        double span, ruling;
        bool far;
    };
    for (const Far& c :
         {Far{40, 80, false}, Far{39.99, 80, true}, Far{120, 80, false}, Far{120.01, 80, true},
          Far{80, 80, false}, Far{46.294943903043176, 92.58988780608637, true},
          Far{46.29494390304318, 92.58988780608637, false},
          Far{138.88483170912954, 92.58988780608637, false},
          Far{138.88483170912957, 92.58988780608637, true}}) {
        EXPECT_EQ(FarFromRulingSpan(c.span, c.ruling), c.far) << c.span << " in " << c.ruling;
    }
    TInputTexts texts;
    const TSection section = RunSection(texts, {30, 80, 95, 110, 150}, ".");
    // Ruling span √(6102375/465) = 114.56 m: 30 m is below 57.28 m, 150 m not above 171.84 m.
    ASSERT_TRUE(section.Ok());
    std::vector<bool> far;
    for (const TSectionSpan& span : section.Spans) {
        far.push_back(span.FarFromRuling);
    }
    EXPECT_EQ(far, (std::vector<bool>{true, false, false, false, false}));
}

// A section reads its texts with the caller's separator, the ruling span's text included.
TEST(Section, DecimalCommaTexts) {
    TInputTexts texts;
    texts.SagPercent = "1,5";
    const TSection comma = RunSection(texts, {80.5, 99.25}, ",");
    texts.SagPercent = "1.5";
    const TSection point = RunSection(texts, {80.5, 99.25}, ".");
    ASSERT_TRUE(comma.Ok());
    ASSERT_TRUE(point.Ok());
    EXPECT_EQ(comma.Calculation.Input.Span, point.Calculation.Input.Span);
    EXPECT_EQ(comma.Spans[1].Sags, point.Spans[1].Sags);
}

TEST(Section, FaultOfTheRequest) {
    TInputTexts texts;
    texts.SagPercent = "0"; // refused before any arithmetic
    const TSection section = RunSection(texts, {80, 95}, ".");
    EXPECT_FALSE(section.Ok());
    EXPECT_EQ(section.Fault.Kind, TFaultKind::fkSagNotPositive);
    EXPECT_TRUE(section.Spans.empty());
    EXPECT_TRUE(section.Supports.empty());
    EXPECT_FALSE(ComputeSectionStringing(section, {20}).Ok());
}

} // namespace
} // namespace cable

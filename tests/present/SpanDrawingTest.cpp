// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/SpanDrawing.h"

#include "present/DrawingScale.h"

#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The drawing against its own scales: the height ticks give page y for a height in metres, the
// supports page x for a distance along the line; the ground, the supports' tops, the clearance
// line and each curve's lowest point must sit where the scales put them.
namespace cable {
namespace {

struct TLinearScale {
    double Offset = 0, PerUnit = 0; // page = Offset + PerUnit * metres
    double Page(double metres) const { return Offset + PerUnit * metres; }
};

// The height scale read off the grid: each tick's line and its label's value.
TLinearScale HeightScale(const TDrawing& drawing) {
    std::vector<std::pair<double, double>> ticks; // metres, page y
    for (const TShapeGroup& group : drawing.Groups) {
        if (group.Role != TShapeRole::srGrid) {
            continue;
        }
        const auto& line = std::get<TDrawingLine>(group.Shapes.at(0));
        const auto& label = std::get<TDrawingText>(group.Shapes.at(1));
        EXPECT_EQ(line.Y1, line.Y2) << "a tick's line runs level";
        ticks.emplace_back(std::stod(label.Text), line.Y1);
    }
    EXPECT_GE(ticks.size(), 3u);
    const auto [m0, y0] = ticks.front();
    const auto [m1, y1] = ticks.back();
    const double perUnit = (y1 - y0) / (m1 - m0);
    for (const auto& [m, y] : ticks) {
        EXPECT_NEAR(y, y0 + perUnit * (m - m0), 1e-9) << "ticks evenly spaced";
    }
    return {y0 - perUnit * m0, perUnit};
}

std::vector<const TShapeGroup*> GroupsOf(const TDrawing& drawing, TShapeRole role) {
    std::vector<const TShapeGroup*> groups;
    for (const TShapeGroup& group : drawing.Groups) {
        if (group.Role == role) {
            groups.push_back(&group);
        }
    }
    return groups;
}

class SectionDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        section_ = RunSection(factory::SectionRequest(), factory::kSectionSpans, ".");
        ASSERT_TRUE(section_.Ok());
        drawing_ = SectionDrawing(section_, 8.0);
        ASSERT_TRUE(drawing_.Missing.empty());
        heights_ = HeightScale(drawing_);
    }

    TSection section_;
    TDrawing drawing_;
    TLinearScale heights_;
};

// Up is up: a greater height is higher on the page, which runs downwards.
TEST_F(SectionDrawingTest, HeightsRiseUpThePage) {
    EXPECT_LT(heights_.PerUnit, 0);
}

TEST_F(SectionDrawingTest, GroundAndClearanceAtTheirHeights) {
    const auto ground = GroupsOf(drawing_, TShapeRole::srGround);
    ASSERT_FALSE(ground.empty());
    const auto& line = std::get<TDrawingLine>(ground[0]->Shapes.at(1));
    EXPECT_NEAR(line.Y1, heights_.Page(0), 1e-9);
    EXPECT_EQ(line.Y1, line.Y2);
    // The band below the ground line reaches down to the bottom of the scale, never above it.
    const auto& band = std::get<TDrawingRect>(ground[0]->Shapes.at(0));
    EXPECT_EQ(band.Y, line.Y1);
    EXPECT_GT(band.Height, 0);

    const auto clearance = GroupsOf(drawing_, TShapeRole::srClearance);
    ASSERT_EQ(clearance.size(), 1u);
    const auto& dashed = std::get<TDrawingLine>(clearance[0]->Shapes.at(0));
    EXPECT_NEAR(dashed.Y1, heights_.Page(8), 1e-9);
    EXPECT_EQ(std::get<TDrawingText>(clearance[0]->Shapes.at(1)).Text, "габарит 8 м");
}

// Five supports from the ground to 12 m, at 0, 80, 175, 285 and 355 m along the line.
TEST_F(SectionDrawingTest, SupportsStandOnTheGroundToTheSuspensionHeight) {
    std::vector<const TDrawingLine*> supports;
    for (const TShapeGroup* group : GroupsOf(drawing_, TShapeRole::srSupport)) {
        if (const auto* line = std::get_if<TDrawingLine>(&group->Shapes.at(0))) {
            supports.push_back(line);
        }
    }
    ASSERT_EQ(supports.size(), 5u);
    const double x0 = supports.front()->X1;
    const double perMetre = (supports.back()->X1 - x0) / 355;
    const double at[] = {0, 80, 175, 285, 355};
    for (size_t j = 0; j < supports.size(); ++j) {
        EXPECT_NEAR(supports[j]->X1, x0 + perMetre * at[j], 1e-9);
        EXPECT_NEAR(supports[j]->Y1, heights_.Page(0), 1e-9);
        EXPECT_NEAR(supports[j]->Y2, heights_.Page(12), 1e-9);
    }
}

// Each curve hangs from the two suspension points, and its midpoint (the parabola's vertex, at
// (P0 + 2·P1 + P2) / 4 of the Bézier) is the case's lowest point in that span.
TEST_F(SectionDrawingTest, CurvesDropToTheLowestPoints) {
    const auto curves = GroupsOf(drawing_, TShapeRole::srCable);
    ASSERT_EQ(curves.size(), 4u * kLoadCaseCount);
    for (size_t i = 0; i < curves.size(); ++i) {
        const size_t span = i / kLoadCaseCount;
        const int c = curves[i]->Case;
        ASSERT_EQ(c, static_cast<int>(i % kLoadCaseCount));
        const auto& curve = std::get<TDrawingCurve>(curves[i]->Shapes.at(0));
        EXPECT_NEAR(curve.Y0, heights_.Page(12), 1e-9);
        EXPECT_NEAR(curve.Y2, heights_.Page(12), 1e-9);
        const double vertex = (curve.Y0 + 2 * curve.Y1 + curve.Y2) / 4;
        EXPECT_NEAR(vertex, heights_.Page(section_.Spans[span].LowestPoints[c]), 1e-9);
        EXPECT_EQ(curve.Stroke.Colour, CaseColour(static_cast<size_t>(c)));
    }
}

TEST(SectionDrawing, NothingToDrawWithoutLength) {
    EXPECT_FALSE(SectionDrawing(TSection{}, std::nullopt).Missing.empty());
}

// The caption compares the scales in whole times, with the Russian form the number takes.
TEST(VerticalScaleText, TimesAndTheirForm) {
    EXPECT_EQ(VerticalScaleText(9, 1), "вертикальный масштаб увеличен в 9 раз");
    EXPECT_EQ(VerticalScaleText(2.2, 1), "вертикальный масштаб увеличен в 2 раза");
    EXPECT_EQ(VerticalScaleText(22, 1), "вертикальный масштаб увеличен в 22 раза");
    EXPECT_EQ(VerticalScaleText(12, 1), "вертикальный масштаб увеличен в 12 раз");
    EXPECT_EQ(VerticalScaleText(1, 3), "вертикальный масштаб уменьшен в 3 раза");
    EXPECT_EQ(VerticalScaleText(1.3, 1), "масштабы по вертикали и горизонтали равны");
}

} // namespace
} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/ProfileDrawing.h"

#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The route's profile against its own scale: supports from their ground to their attachment
// levels, each span's cable from one attachment point to the other, each least clearance from the
// ground up to the cable; the note's pages of the profile cover every span once, each span wide
// enough for its label.
namespace cable {
namespace {

using R = TSupportRole;

// Five supports over a slope with a bump, 6 m required.
TRouteDesign SlopeDesign() {
    const std::vector<TRouteSupport> supports = {{"1", 0, 100, 11, 0, R::srAnchor, {}},
                                                 {"2", 90, 104, 11, 0, R::srSuspension, {}},
                                                 {"3", 200, 103, 11, 0, R::srSuspension, {}},
                                                 {"4", 310, 112, 12, 0, R::srSuspension, {}},
                                                 {"5", 400, 115, 12, 0, R::srAnchor, {}}};
    const std::vector<TGroundPoint> profile = {{150, 106}, {250, 104}};
    return DesignRoute(TInputTexts{}, ".", supports, profile, 6.0);
}

// Page y for a level, read off the grid's ticks.
struct TLevelScale {
    double Offset = 0, PerMetre = 0;
    double Page(double level) const { return Offset + PerMetre * level; }
};
TLevelScale LevelScale(const TDrawing& drawing) {
    std::vector<std::pair<double, double>> ticks;
    for (const TShapeGroup& group : drawing.Groups) {
        if (group.Role == TShapeRole::srGrid) {
            ticks.emplace_back(std::stod(std::get<TDrawingText>(group.Shapes[1]).Text),
                               std::get<TDrawingLine>(group.Shapes[0]).Y1);
        }
    }
    EXPECT_GE(ticks.size(), 2u);
    const double perMetre =
        (ticks.back().second - ticks.front().second) / (ticks.back().first - ticks.front().first);
    return {ticks.front().second - perMetre * ticks.front().first, perMetre};
}

TEST(ProfileDrawing, EverythingAtItsLevel) {
    const TRouteDesign design = SlopeDesign();
    ASSERT_TRUE(design.Route.Ok());
    const TDrawing drawing = ProfileDrawing(design, 0, 4, 640, 300);
    ASSERT_TRUE(drawing.Missing.empty());
    const TLevelScale levels = LevelScale(drawing);
    EXPECT_LT(levels.PerMetre, 0) << "higher levels stand higher on the page";
    size_t support = 0, span = 0;
    for (const TShapeGroup& group : drawing.Groups) {
        if (group.Role == TShapeRole::srSupport) {
            const auto& line = std::get<TDrawingLine>(group.Shapes[0]);
            const TRouteSupport& input = design.Supports[support];
            EXPECT_NEAR(line.Y1, levels.Page(input.Ground), 1e-9) << input.Name;
            EXPECT_NEAR(line.Y2, levels.Page(input.Ground + input.Height), 1e-9) << input.Name;
            ++support;
        } else if (group.Role == TShapeRole::srCable) {
            const auto& cable = std::get<TDrawingCurve>(group.Shapes[0]);
            EXPECT_NEAR(cable.Y0, levels.Page(design.Route.Supports[span].Level), 1e-9);
            EXPECT_NEAR(cable.Y2, levels.Page(design.Route.Supports[span + 1].Level), 1e-9);
            EXPECT_EQ(group.Case, design.Route.Spans[span].Least.Case);
            ++span;
        } else if (group.Role == TShapeRole::srLeastClearance) {
            const auto& mark = std::get<TDrawingLine>(group.Shapes[0]);
            const TClearancePoint& least = design.Route.Spans[span - 1].Least.Point;
            EXPECT_NEAR(mark.Y1, levels.Page(least.Ground), 1e-9);
            EXPECT_NEAR(mark.Y2, levels.Page(least.Ground + least.Clearance), 1e-9);
        }
    }
    EXPECT_EQ(support, 5u);
    EXPECT_EQ(span, 4u);
}

// A knoll in mid-span between two low supports: the clearance line over it stands higher than
// either support's top (108 + 6 = 114 m against 110 m), and the plot reaches up to it.
TEST(ProfileDrawing, ClearanceLineOverAKnollWithinThePlot) {
    const std::vector<TRouteSupport> supports = {{"1", 0, 100, 10, 0, R::srAnchor, {}},
                                                 {"2", 200, 100, 10, 0, R::srAnchor, {}}};
    const TRouteDesign design = DesignRoute(TInputTexts{}, ".", supports, {{100, 108}}, 6.0);
    ASSERT_TRUE(design.Route.Ok());
    const TDrawing drawing = ProfileDrawing(design, 0, 1, 640, 300);
    ASSERT_TRUE(drawing.Missing.empty());
    const TLevelScale levels = LevelScale(drawing);
    double highest = drawing.Height; // page y grows downwards
    for (const TShapeGroup& group : drawing.Groups) {
        if (group.Role == TShapeRole::srClearance) {
            for (const TDrawingPoint& point : std::get<TDrawingPolyline>(group.Shapes[0]).Points) {
                highest = std::min(highest, point.Y);
            }
        }
    }
    EXPECT_NEAR(highest, levels.Page(114), 1e-9);
    EXPECT_LT(highest, levels.Page(110)) << "above the supports' tops";
    EXPECT_GT(highest, 0) << "on the page, not cut at its top";
}

// 49 spans of 60 to 150 m: pages one after another from the first support to the last, each
// span's label (46 page units) within its width at its page's scale.
TEST(ProfilePages, EverySpanOnceAndLegible) {
    std::vector<TRouteSupport> supports;
    const double lengths[] = {60, 150, 95, 120, 70, 135, 110};
    double chainage = 0;
    for (int j = 0; j < 50; ++j) {
        supports.push_back({std::to_string(j + 1),
                            chainage,
                            100,
                            12,
                            0,
                            j % 12 == 0 || j == 49 ? R::srAnchor : R::srSuspension,
                            {}});
        chainage += lengths[j % 7];
    }
    const TRouteDesign design = DesignRoute(TInputTexts{}, ".", supports, {}, std::nullopt);
    ASSERT_TRUE(design.Route.Ok());
    const auto pages = ProfilePages(design, 640);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front().first, 0u);
    EXPECT_EQ(pages.back().second, 49u);
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto [first, last] = pages[p];
        ASSERT_LT(first, last);
        if (p > 0) {
            EXPECT_EQ(first, pages[p - 1].second);
        }
        double total = 0, shortest = 1e9;
        for (size_t i = first; i < last; ++i) {
            total += design.Route.Spans[i].Length;
            shortest = std::min(shortest, design.Route.Spans[i].Length);
        }
        EXPECT_GE(shortest * (640 - 56 - 16) / total, 46) << "page " << p;
        EXPECT_LE(last - first, 12u);
    }
}

// A route's profile drawn at the width ProfileTrueWidth gives has one scale along the route and in
// height: page units per metre between the first and the last support's lines, and along a
// support's line from the ground up to its attachment point.
TEST(ProfileTrueWidth, SameScaleAlongAndUp) {
    const std::vector<TRouteSupport> supports = {{"1", 0, 100, 10, 0, R::srAnchor, {}},
                                                 {"2", 80, 104, 10, 0, R::srSuspension, {}},
                                                 {"3", 180, 100, 16, 0, R::srSuspension, {}},
                                                 {"4", 260, 110, 20, 0, R::srAnchor, {}}};
    const TRouteDesign design =
        DesignRoute({}, ".", supports, {{30, 108}, {120, 96}}, std::optional<double>(6));
    ASSERT_TRUE(design.Route.Ok());
    for (const double height : {240.0, 480.0}) {
        const double width = ProfileTrueWidth(design, 0, 3, height);
        const TDrawing drawing = ProfileDrawing(design, 0, 3, width, height);
        std::vector<TDrawingLine> lines;
        for (const TShapeGroup& group : drawing.Groups) {
            if (group.Role == TShapeRole::srSupport) {
                lines.push_back(std::get<TDrawingLine>(group.Shapes.at(0)));
            }
        }
        ASSERT_EQ(lines.size(), 4u);
        const double along = (lines.back().X1 - lines.front().X1) / 260;
        for (size_t j = 0; j < lines.size(); ++j) {
            EXPECT_NEAR((lines[j].Y1 - lines[j].Y2) / supports[j].Height, along, 1e-9) << j;
        }
        const std::string& caption =
            std::get<TDrawingText>(drawing.Groups.back().Shapes.at(0)).Text;
        EXPECT_TRUE(caption.ends_with("масштабы по вертикали и горизонтали равны")) << caption;
    }
}

} // namespace
} // namespace cable

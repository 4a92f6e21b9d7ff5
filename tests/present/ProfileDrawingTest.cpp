// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/ProfileDrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace cable {
namespace {

using R = TSupportRole;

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
        EXPECT_TRUE(caption.ends_with("вертикальный масштаб увеличен в 1 раз")) << caption;
    }
}

} // namespace
} // namespace cable

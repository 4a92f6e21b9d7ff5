// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/Drawing.h"

#include <functional>
#include <string>
#include <string_view>

// What the drawings of spans and of routes share: their height scale and their labels.
namespace cable {

// A tick step of 1, 2 or 5 times a power of ten giving about count intervals over range.
double TickStep(double range, int count);

// How the height scale compares with the scale along the line, in page units per metre:
// "вертикальный масштаб увеличен в 9 раз", "… в 2 раза", "… уменьшен в 3 раза", or "масштабы по
// вертикали и горизонтали равны" when they differ by less than half.
std::string VerticalScaleText(double yScale, double xScale);

// A text at (x, y) with the anchor given.
TDrawingText DrawingLabel(double x, double y, std::string text, TTextAnchor anchor);

// The height scale of a plot whose left edge is at page x left: at every tick of about five over
// [low, high] (m) a light line from left to right at page y y(tick), its figure to the left of the
// plot, and the axis's title turned up the left margin, beside the plot's middle (plotTop and
// plotHeight, page units).
void AddHeightScale(TDrawing& drawing, double left, double right, double plotTop, double plotHeight,
                    double low, double high, const std::function<double(double)>& y,
                    std::string_view title);

} // namespace cable

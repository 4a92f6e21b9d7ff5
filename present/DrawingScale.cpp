// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/DrawingScale.h"

#include "present/NumberFormat.h"

#include <cmath>

namespace cable {

// Takes the smallest of 1, 2 or 5 times the power of ten at or below range / count that covers it:
// range 23 and count 5 give raw 4.6, power 1, step 5; raw 7 passes 5, so 10 is returned. range
// must be positive for the logarithm.
double TickStep(double range, int count) {
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) {
            return factor * power;
        }
    }
    return 10 * power;
}

namespace {

// "раз" or "раза" after a whole number: 2, 3, 4, 22, 33… take "раза"; 12, 13, 14 do not.
std::string_view Times(long long n) {
    // tens holds the last two digits: 22 takes "раза", while 12 and 112, both ending in 12, take
    // "раз".
    const long long tens = n % 100, units = n % 10;
    return units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14) ? "раза" : "раз";
}

} // namespace

std::string VerticalScaleText(double yScale, double xScale) {
    // Both ratios are rounded, so a ratio above about 0.67 and below 1.5 gives 1 either way and
    // reads as equal scales; yScale 9 and xScale 1 give "увеличен в 9 раз".
    const double up = std::round(yScale / xScale);
    const double down = std::round(xScale / yScale);
    if (up >= 2) {
        return "вертикальный масштаб увеличен в " + FormatGeneral(up, ".") + " " +
               std::string(Times(static_cast<long long>(up)));
    }
    if (down >= 2) {
        return "вертикальный масштаб уменьшен в " + FormatGeneral(down, ".") + " " +
               std::string(Times(static_cast<long long>(down)));
    }
    return "масштабы по вертикали и горизонтали равны";
}

TDrawingText DrawingLabel(double x, double y, std::string text, TTextAnchor anchor) {
    TDrawingText label;
    label.X = x;
    label.Y = y;
    label.Text = std::move(text);
    label.Anchor = anchor;
    return label;
}

void AddHeightScale(TDrawing& drawing, double left, double right, double plotTop, double plotHeight,
                    double low, double high, const std::function<double(double)>& y,
                    std::string_view title) {
    const double step = TickStep(high - low, 5);
    // Starts at the first multiple of step at or above low; the tiny tolerance keeps a tick that
    // lands on high after floating-point drift.
    for (double h = std::ceil(low / step) * step; h <= high + step * 1e-9; h += step) {
        // Repeated addition can land a hair off zero; snapping it keeps the label from reading as
        // a tiny or negative figure.
        const double tick = std::fabs(h) < step * 1e-9 ? 0 : h;
        drawing.Groups.push_back(
            {TShapeRole::srGrid,
             -1,
             {TDrawingLine{left, y(tick), right, y(tick), {"#e4e4e4", 0, ""}},
              DrawingLabel(left - 6, y(tick) + 4, FormatGeneral(tick, "."), TTextAnchor::taEnd)}});
    }
    TDrawingText axis =
        DrawingLabel(12, plotTop + plotHeight / 2, std::string(title), TTextAnchor::taMiddle);
    // A quarter turn counter-clockwise, so the title reads upwards along the left margin.
    axis.Rotation = -90;
    axis.XDecimals = 0;
    drawing.Groups.push_back({TShapeRole::srAxisTitle, -1, {axis}});
}

} // namespace cable

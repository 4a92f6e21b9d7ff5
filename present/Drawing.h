// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <variant>
#include <vector>

// A drawing laid out on its page: lines, bands, texts and curves in page units (pixels at 96 per
// inch, y downwards), grouped by what they show. The note writes it as SVG, the window paints it;
// neither moves a shape.
namespace cable {

struct TStroke {
    std::string Colour;
    double Width = 0; // 0: the face's default of 1
    std::string Dash; // "6 4": dash and gap lengths; empty for a solid line
};

struct TDrawingLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TStroke Stroke;
};

struct TDrawingRect {
    double X = 0, Y = 0, Width = 0, Height = 0;
    std::string Fill;
};

enum class TTextAnchor { taDefault, taStart, taMiddle, taEnd };

struct TDrawingText {
    double X = 0, Y = 0; // of the baseline at the anchor
    std::string Text;
    TTextAnchor Anchor = TTextAnchor::taDefault; // taDefault: as taStart
    std::string Fill;                            // empty: the drawing's colour
    double FontSize = 0;                         // 0: the drawing's
    double Rotation = 0;                         // degrees about (X, Y), clockwise
    int XDecimals = 2;                           // how X is written
};

// A parabola from (X0, Y0) to (X2, Y2) whose control point is (X1, Y1): a quadratic Bézier.
struct TDrawingCurve {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    TStroke Stroke;
    std::string Tooltip; // what the curve is, where the face shows it on pointing
};

// A line through points, one after the other; with a fill, the closed area it bounds.
struct TDrawingPoint {
    double X = 0, Y = 0;
};
struct TDrawingPolyline {
    std::vector<TDrawingPoint> Points;
    TStroke Stroke;   // no colour: no line
    std::string Fill; // empty: not filled
};

using TShape =
    std::variant<TDrawingLine, TDrawingRect, TDrawingText, TDrawingCurve, TDrawingPolyline>;

// What a group of shapes shows.
enum class TShapeRole {
    srGrid,           // a height tick with its line across
    srAxisTitle,      // the name of an axis
    srGround,         // the ground: its band and line, and its name
    srClearance,      // the required clearance above the ground, with its label
    srSupport,        // a support from the ground to the attachment point, or its name
    srSpanLabel,      // a span's length
    srCable,          // the cable in one load case (Case: its index in kLoadCases)
    srCaption,        // what the drawing shows and its scales
    srLeastClearance, // a span's least clearance: from the ground up to the cable, with its figure
};

struct TShapeGroup {
    TShapeRole Role = TShapeRole::srCaption;
    int Case = -1; // srCable: the load case's index in kLoadCases
    std::vector<TShape> Shapes;
};

struct TDrawing {
    double Width = 0, Height = 0;
    std::string Title; // what the drawing shows, for a reader that cannot see it
    std::string FontFamily;
    double FontSize = 0;
    std::vector<TShapeGroup> Groups; // in the order they are drawn, later over earlier
    std::string Missing;             // why there is nothing to draw; Groups empty then
};

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Svg.h"

#include "present/NumberFormat.h"
#include "report/Markup.h"

#include <charconv>

namespace cable {
namespace {

// A coordinate: fixed, with the given decimals, independent of any locale.
std::string Coord(double v, int decimals = 2) {
    // std::to_chars ignores the locale, so 3.5 always becomes "3.50" and never "3,50". If the
    // fixed text does not fit in 32 characters, the coordinate falls back to "0".
    char buffer[32];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// A width or a size: the shortest text.
std::string Number(double v) {
    return FormatGeneral(v, ".");
}

void WriteStroke(TElementWriter& w, const TStroke& stroke) {
    w.Attribute("stroke", stroke.Colour);
    // A zero width and an empty dash leave their attributes out, so the SVG defaults apply. The
    // colour is always written, even when it is empty.
    if (stroke.Width != 0) {
        w.Attribute("stroke-width", Number(stroke.Width));
    }
    if (!stroke.Dash.empty()) {
        w.Attribute("stroke-dasharray", stroke.Dash);
    }
}

std::string_view AnchorName(TTextAnchor anchor) {
    switch (anchor) {
    case TTextAnchor::taStart:
        return "start";
    case TTextAnchor::taMiddle:
        return "middle";
    case TTextAnchor::taEnd:
        return "end";
    // The empty name is never written: TShapeWriter checks for taDefault and skips the attribute.
    case TTextAnchor::taDefault:
        break;
    }
    return {};
}

// std::visit needs one overload for each alternative of TShape, so a new shape kind without a
// matching operator() does not compile.
struct TShapeWriter {
    TElementWriter& w;

    void operator()(const TDrawingLine& line) const {
        w.Open("line")
            .Attribute("x1", Coord(line.X1))
            .Attribute("y1", Coord(line.Y1))
            .Attribute("x2", Coord(line.X2))
            .Attribute("y2", Coord(line.Y2));
        WriteStroke(w, line.Stroke);
        w.Close();
    }
    void operator()(const TDrawingRect& rect) const {
        w.Open("rect")
            .Attribute("x", Coord(rect.X))
            .Attribute("y", Coord(rect.Y))
            .Attribute("width", Coord(rect.Width))
            .Attribute("height", Coord(rect.Height))
            .Attribute("fill", rect.Fill)
            .Close();
    }
    void operator()(const TDrawingText& text) const {
        // x follows the text's own XDecimals and y keeps two decimals. The rotation reuses these
        // exact strings, so the text turns about the point where it is drawn.
        const std::string x = Coord(text.X, text.XDecimals);
        const std::string y = Coord(text.Y);
        w.Open("text").Attribute("x", x).Attribute("y", y);
        if (text.Rotation != 0) {
            w.Attribute("transform", "rotate(" + Number(text.Rotation) + " " + x + " " + y + ")");
        }
        if (text.Anchor != TTextAnchor::taDefault) {
            w.Attribute("text-anchor", AnchorName(text.Anchor));
        }
        if (!text.Fill.empty()) {
            w.Attribute("fill", text.Fill);
        }
        if (text.FontSize != 0) {
            w.Attribute("font-size", Number(text.FontSize));
        }
        w.Text(text.Text).Close();
    }
    // Points are joined as "x,y x,y …" with no leading space.
    void operator()(const TDrawingPolyline& polyline) const {
        std::string points;
        for (const TDrawingPoint& p : polyline.Points) {
            points += points.empty() ? "" : " ";
            points += Coord(p.X) + "," + Coord(p.Y);
        }
        // The fill decides the element. Without a fill it is an open polyline with fill="none";
        // with one it is a closed polygon. The stroke is written only when a colour is set.
        w.Open(polyline.Fill.empty() ? "polyline" : "polygon").Attribute("points", points);
        w.Attribute("fill", polyline.Fill.empty() ? "none" : polyline.Fill);
        if (!polyline.Stroke.Colour.empty()) {
            WriteStroke(w, polyline.Stroke);
        }
        w.Close();
    }
    void operator()(const TDrawingCurve& curve) const {
        // A single quadratic Bézier from (X0,Y0) through the control point (X1,Y1) to (X2,Y2).
        w.Open("path")
            .Attribute("d", "M " + Coord(curve.X0) + " " + Coord(curve.Y0) + " Q " +
                                Coord(curve.X1) + " " + Coord(curve.Y1) + " " + Coord(curve.X2) +
                                " " + Coord(curve.Y2))
            .Attribute("fill", "none");
        WriteStroke(w, curve.Stroke);
        // A tooltip becomes a title child, which gives the path content, so Close then writes
        // "</path>" rather than "/>".
        if (!curve.Tooltip.empty()) {
            w.Open("title").Text(curve.Tooltip).Close();
        }
        w.Close();
    }
};

} // namespace

std::string RenderSvg(const TDrawing& drawing) {
    std::string svg;
    TElementWriter w(svg);
    // The size strings are reused in viewBox, so drawing coordinates map one-to-one onto the
    // element's width and height.
    const std::string width = Coord(drawing.Width);
    const std::string height = Coord(drawing.Height);
    w.Open("svg")
        .Attribute("xmlns", "http://www.w3.org/2000/svg")
        .Attribute("width", width)
        .Attribute("height", height)
        .Attribute("viewBox", "0 0 " + width + " " + height)
        .Attribute("font-family", drawing.FontFamily)
        .Attribute("font-size", Number(drawing.FontSize))
        .EndLine();
    // The title comes first, ahead of any group.
    w.Open("title").Text(drawing.Title).Close().EndLine();
    for (const TShapeGroup& group : drawing.Groups) {
        for (const TShape& shape : group.Shapes) {
            std::visit(TShapeWriter{w}, shape);
        }
        // Ends each group with a line break, so each group sits on its own line.
        w.EndLine();
    }
    // Every shape closed itself, so this Close ends the svg element. The deepest nesting is svg,
    // path, title: three of the writer's eight levels.
    w.Close().EndLine();
    return svg;
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/ProfileDrawing.h"

#include "present/Captions.h"
#include "present/DrawingScale.h"
#include "present/LineTables.h"
#include "present/NumberFormat.h"
#include "present/RouteTables.h"
#include "present/SpanDrawing.h"

#include <algorithm>
#include <cmath>

namespace cable {
namespace {

// The margins of the plot: the levels' scale on the left, the supports' names above, the spans'
// lengths and the caption below.
constexpr double kLeft = 56, kRight = 16, kTop = 22, kBottom = 46;
// The least width a span needs for its label, page units.
constexpr double kLeastSpanWidth = 46;
constexpr size_t kMostSpansPerPage = 12;

std::string General(double v) {
    return FormatGeneral(v, ".");
}

// Chainage and level, m, to page units.
struct TScale {
    double Chainage0 = 0, XScale = 0; // per metre along the line
    double High = 0, YScale = 0;      // the level at the top of the plot, per metre of height
    double X(double chainage) const { return kLeft + (chainage - Chainage0) * XScale; }
    double Y(double level) const { return kTop + (High - level) * YScale; }
};

// The ground between two chainages, the ends included: the ground's own points and the straight
// line between them.
std::vector<TGroundPoint> GroundBetween(const std::vector<TGroundPoint>& ground, double from,
                                        double to) {
    std::vector<TGroundPoint> points;
    for (const TGroundPoint& p : ground) {
        if (p.Chainage >= from && p.Chainage <= to) {
            points.push_back(p);
        }
    }
    return points;
}

// The cable of a span in one case: the parabola through the attachment points whose drop below
// their chord at mid-span is f·V/P, as a quadratic Bézier (control point twice the drop below the
// chord's middle).
TDrawingCurve SpanCable(const TScale& s, const TRouteDesign& design, size_t i, size_t c,
                        std::string tooltip) {
    const TRoute& route = design.Route;
    const TSupport& a = route.Supports[i];
    const TSupport& b = route.Supports[i + 1];
    const TRouteSpan& span = route.Spans[i];
    const TCaseLoad& load = route.Sections[span.Section].Cable.Results.Cases[c].Load;
    const double drop = span.Sags[c] * load.Vertical / load.LoadPerMetre;
    const double middle = (a.Level + b.Level) / 2 - 2 * drop;
    return {
        s.X(a.Chainage), s.Y(a.Level), s.X((a.Chainage + b.Chainage) / 2),    s.Y(middle),
        s.X(b.Chainage), s.Y(b.Level), {std::string(CaseColour(c)), 1.6, ""}, std::move(tooltip)};
}

// The levels a profile shows, m: from the lowest ground (or cable) to the highest attachment point
// or clearance line; and the plot's bottom and top, a margin of 8 % of that range beyond them.
struct TLevels {
    double Low = 0, High = 0;
    double Bottom = 0, Top = 0;
};

TLevels ProfileLevels(const TRouteDesign& design, const std::vector<TGroundPoint>& ground,
                      size_t firstSupport, size_t lastSupport) {
    const TRoute& route = design.Route;
    double low = ground.front().Ground, high = low;
    for (const TGroundPoint& p : ground) {
        low = std::min(low, p.Ground);
        high = std::max(high, p.Ground);
    }
    for (size_t j = firstSupport; j <= lastSupport; ++j) {
        high = std::max(high, route.Supports[j].Level);
        if (j < lastSupport) {
            const TRouteSpan& span = route.Spans[j];
            if (span.RequiredClearance) {
                // The clearance line follows the ground of the whole span, over its knolls too.
                for (const TGroundPoint& p : GroundBetween(ground, design.Supports[j].Chainage,
                                                           design.Supports[j + 1].Chainage)) {
                    high = std::max(high, p.Ground + *span.RequiredClearance);
                }
            }
            low = std::min(low, span.Least.Point.Ground + span.Least.Point.Clearance);
        }
    }
    const double range = high - low;
    return {low, high, low - range * 0.08, high + range * 0.08};
}

std::vector<TGroundPoint> ProfileGround(const TRouteDesign& design, size_t firstSupport,
                                        size_t lastSupport) {
    return GroundBetween(RouteGround(design.Supports, design.Profile),
                         design.Supports[firstSupport].Chainage,
                         design.Supports[lastSupport].Chainage);
}

} // namespace

TDrawing ProfileDrawing(const TRouteDesign& design, size_t firstSupport, size_t lastSupport,
                        double width, double height) {
    const TRoute& route = design.Route;
    const std::vector<TGroundPoint> ground = ProfileGround(design, firstSupport, lastSupport);
    const double from = design.Supports[firstSupport].Chainage;
    const double to = design.Supports[lastSupport].Chainage;
    const auto [low, high, bottom, top] = ProfileLevels(design, ground, firstSupport, lastSupport);
    TDrawing drawing;
    drawing.Width = width;
    drawing.Height = height;
    drawing.Title = "Профиль трассы: земля, опоры и кабель в определяющих режимах";
    drawing.FontFamily = "sans-serif";
    drawing.FontSize = 11;
    if (!(to > from) || !(high > low) || !std::isfinite(high - low)) {
        drawing.Missing = "Профиль не изображается: нет длины или высоты.";
        return drawing;
    }
    const double plotWidth = width - kLeft - kRight;
    const double plotHeight = height - kTop - kBottom;
    const TScale s{from, plotWidth / (to - from), top, plotHeight / (top - bottom)};

    AddHeightScale(
        drawing, kLeft, kLeft + plotWidth, kTop, plotHeight, bottom, top,
        [&s](double level) { return s.Y(level); }, "отметка, м");

    // The ground: its band down to the bottom of the plot, and its line.
    TDrawingPolyline band{{}, {}, "#efe4cf"};
    TDrawingPolyline line{{}, {"#7a5a2a", 2, ""}, ""};
    for (const TGroundPoint& p : ground) {
        band.Points.push_back({s.X(p.Chainage), s.Y(p.Ground)});
        line.Points.push_back({s.X(p.Chainage), s.Y(p.Ground)});
    }
    band.Points.push_back({s.X(to), s.Y(bottom)});
    band.Points.push_back({s.X(from), s.Y(bottom)});
    drawing.Groups.push_back({TShapeRole::srGround, -1, {band, line}});

    for (size_t i = firstSupport; i < lastSupport; ++i) {
        const TRouteSpan& span = route.Spans[i];
        // The required clearance above the ground of the span.
        if (span.RequiredClearance) {
            TDrawingPolyline clearance{{}, {"#b00", 1.2, "6 4"}, ""};
            for (const TGroundPoint& p : GroundBetween(ground, design.Supports[i].Chainage,
                                                       design.Supports[i + 1].Chainage)) {
                clearance.Points.push_back(
                    {s.X(p.Chainage), s.Y(p.Ground + *span.RequiredClearance)});
            }
            drawing.Groups.push_back({TShapeRole::srClearance, -1, {clearance}});
        }
        // The cable in its governing case.
        const size_t c = static_cast<size_t>(span.Least.Case);
        const std::string name = SpanName(design, i);
        drawing.Groups.push_back(
            {TShapeRole::srCable,
             static_cast<int>(c),
             {SpanCable(s, design, i, c,
                        "Пролет " + name + ": " + std::string(LoadCaseName(kLoadCases[c].Kind)) +
                            ", наименьший габарит " +
                            FormatRoundedDown(span.Least.Point.Clearance, ".") + " м")}});
        // Its least clearance, from the ground up to the cable, and the figure.
        const TClearancePoint& least = span.Least.Point;
        const double x = s.X(least.Chainage);
        TDrawingText figure =
            DrawingLabel(x + 3, s.Y(least.Ground + least.Clearance / 2) + 4,
                         FormatRoundedDown(least.Clearance, "."), TTextAnchor::taStart);
        figure.FontSize = 10;
        figure.Fill = span.KeepsClearance ? "#000" : "#b00";
        drawing.Groups.push_back({TShapeRole::srLeastClearance,
                                  static_cast<int>(c),
                                  {TDrawingLine{x,
                                                s.Y(least.Ground),
                                                x,
                                                s.Y(least.Ground + least.Clearance),
                                                {span.KeepsClearance ? "#000" : "#b00", 1, "2 2"}},
                                   figure}});
        // The span's length under the plot.
        drawing.Groups.push_back(
            {TShapeRole::srSpanLabel,
             -1,
             {DrawingLabel(s.X((design.Supports[i].Chainage + design.Supports[i + 1].Chainage) / 2),
                           kTop + plotHeight + 14, FormatRounded(span.Length, ".") + " м",
                           TTextAnchor::taMiddle)}});
    }
    // The supports from the ground to their attachment points, named above; anchors bolder.
    for (size_t j = firstSupport; j <= lastSupport; ++j) {
        const TRouteSupport& support = design.Supports[j];
        const bool anchor = route.Supports[j].Role == TSupportRole::srAnchor;
        const double x = s.X(support.Chainage);
        drawing.Groups.push_back({TShapeRole::srSupport,
                                  -1,
                                  {TDrawingLine{x,
                                                s.Y(support.Ground),
                                                x,
                                                s.Y(route.Supports[j].Level),
                                                {"#000", anchor ? 3.0 : 1.6, ""}},
                                   DrawingLabel(x, s.Y(route.Supports[j].Level) - 5, support.Name,
                                                j == firstSupport  ? TTextAnchor::taStart
                                                : j == lastSupport ? TTextAnchor::taEnd
                                                                   : TTextAnchor::taMiddle)}});
    }
    drawing.Groups.push_back(
        {TShapeRole::srCaption,
         -1,
         {DrawingLabel(kLeft + plotWidth / 2, kTop + plotHeight + 34,
                       "опоры " + design.Supports[firstSupport].Name + "–" +
                           design.Supports[lastSupport].Name + ", пикеты " + General(from) + "–" +
                           General(to) + " м; " + VerticalScaleText(s.YScale, s.XScale),
                       TTextAnchor::taMiddle)}});
    return drawing;
}

double ProfileTrueWidth(const TRouteDesign& design, size_t firstSupport, size_t lastSupport,
                        double height) {
    const TLevels levels = ProfileLevels(design, ProfileGround(design, firstSupport, lastSupport),
                                         firstSupport, lastSupport);
    // Page units per metre of height, as ProfileDrawing scales the levels.
    const double yScale = (height - kTop - kBottom) / (levels.Top - levels.Bottom);
    return kLeft + kRight +
           (design.Supports[lastSupport].Chainage - design.Supports[firstSupport].Chainage) *
               yScale;
}

namespace {

// The runs of spans from the first, each as long as fits (every span of it wide enough for its
// label, at most kMostSpansPerPage) and, with a target, not beyond the route's share of length
// up to its end: the first page ends where the spans reach target, the second at twice it...
std::vector<std::pair<size_t, size_t>> SpanRuns(const std::vector<TRouteSpan>& spans,
                                                double plotWidth, double target) {
    std::vector<std::pair<size_t, size_t>> runs;
    long double reached = 0; // the length of the spans before the run
    size_t first = 0;
    while (first < spans.size()) {
        long double total = spans[first].Length;
        double shortest = spans[first].Length;
        size_t last = first + 1; // the support the run ends at
        const long double end = target > 0 ? target * static_cast<long double>(runs.size() + 1) : 0;
        while (last < spans.size() && last - first < kMostSpansPerPage) {
            const double length = spans[last].Length;
            const bool fits =
                std::min(shortest, length) * plotWidth / static_cast<double>(total + length) >=
                kLeastSpanWidth;
            // Half a span beyond the page's share still belongs to it.
            if (!fits || (target > 0 && reached + total + length / 2 > end)) {
                break;
            }
            total += length;
            shortest = std::min(shortest, length);
            ++last;
        }
        runs.emplace_back(first, last);
        reached += total;
        first = last;
    }
    return runs;
}

} // namespace

std::vector<std::pair<size_t, size_t>> ProfilePages(const TRouteDesign& design, double width) {
    const std::vector<TRouteSpan>& spans = design.Route.Spans;
    const double plotWidth = width - kLeft - kRight;
    // As few pages as the spans' labels allow, then the route shared among them evenly.
    const std::vector<std::pair<size_t, size_t>> fewest = SpanRuns(spans, plotWidth, 0);
    long double length = 0;
    for (const TRouteSpan& span : spans) {
        length += span.Length;
    }
    const std::vector<std::pair<size_t, size_t>> even =
        SpanRuns(spans, plotWidth, static_cast<double>(length / fewest.size()));
    return even.size() <= fewest.size() ? even : fewest;
}

} // namespace cable

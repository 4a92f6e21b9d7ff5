// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/SpanDrawing.h"

#include "present/Captions.h"
#include "present/DrawingScale.h"
#include "present/LineTables.h"
#include "present/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cable {
namespace {

constexpr std::array<std::string_view, kLoadCaseCount> kCurveColours = {
    "#c0392b", "#2471a3", "#d68910", "#17a589", "#7d3c98", "#566573"};

std::string General(double v) {
    return FormatGeneral(v, ".");
}

// The page: 640 × 320, the plot 230 high from 16 down, between 56 from the left and 76 from the
// right (the right margin holds the clearance line's label).
constexpr double kWidth = 640, kHeight = 320;
constexpr double kLeft = 56, kRight = 76, kTop = 16, kPlotHeight = 230;
constexpr double kPlotWidth = kWidth - kLeft - kRight;

// Metres along the line and of height to page units.
struct TScale {
    double XScale = 0; // per metre along the line
    double YScale = 0; // per metre of height
    double High = 0;   // the height at the top of the plot, m
    double X(double metres) const { return kLeft + metres * XScale; }
    double Y(double metres) const { return kTop + (High - metres) * YScale; }
};

void AddGround(TDrawing& drawing, const TScale& s, double length, double low,
               std::optional<double> clearance) {
    drawing.Groups.push_back(
        {TShapeRole::srGround,
         -1,
         {TDrawingRect{s.X(0), s.Y(0), kPlotWidth, std::max(0.0, (0 - low) * s.YScale), "#efe4cf"},
          TDrawingLine{s.X(0), s.Y(0), s.X(length), s.Y(0), {"#7a5a2a", 2, ""}}}});
    TDrawingText name = DrawingLabel(kLeft + 4, s.Y(0) + 12, "земля", TTextAnchor::taDefault);
    name.Fill = "#7a5a2a";
    name.FontSize = 10;
    drawing.Groups.push_back({TShapeRole::srGround, -1, {name}});
    if (clearance) {
        TDrawingText label = DrawingLabel(kLeft + kPlotWidth + 4, s.Y(*clearance) + 4,
                                          "габарит " + ClearanceText(*clearance, ".") + " м",
                                          TTextAnchor::taDefault);
        label.Fill = "#b00";
        drawing.Groups.push_back(
            {TShapeRole::srClearance,
             -1,
             {TDrawingLine{
                  s.X(0), s.Y(*clearance), s.X(length), s.Y(*clearance), {"#b00", 1.2, "6 4"}},
              label}});
    }
}

// The supports from the ground to the suspension height, numbered where there is room (the first
// and the last always).
void AddSupports(TDrawing& drawing, const TScale& s, const TSection& section, double height) {
    double at = 0;
    double numbered = -1e9; // page x of the last number written
    for (size_t j = 0; j <= section.Spans.size(); ++j) {
        const double px = s.X(at);
        drawing.Groups.push_back({TShapeRole::srSupport,
                                  -1,
                                  {TDrawingLine{px, s.Y(0), px, s.Y(height), {"#000", 3, ""}}}});
        const bool last = j == section.Spans.size();
        if (px - numbered >= 16 && (last || kLeft + kPlotWidth - px >= 16)) {
            const TTextAnchor anchor = j == 0 ? TTextAnchor::taStart
                                       : last ? TTextAnchor::taEnd
                                              : TTextAnchor::taMiddle;
            drawing.Groups.push_back(
                {TShapeRole::srSupport,
                 -1,
                 {DrawingLabel(px, s.Y(height) - 5, std::to_string(j + 1), anchor)}});
            numbered = px;
        }
        if (!last) {
            at += section.Spans[j].Length;
        }
    }
}

// Each span's length under the ground line where it fits, and each case's lowest-point curve: a
// quadratic Bézier whose control point lies twice the drop below the suspension points is the
// parabola with that drop at midspan.
void AddSpans(TDrawing& drawing, const TScale& s, const TSection& section, double height) {
    double at = 0;
    for (const TSectionSpan& span : section.Spans) {
        const std::string label = General(span.Length) + " м";
        // About 6.5 units a character at 11, and a little room either side; "м" is two bytes.
        const double characters = static_cast<double>(label.size() - 1);
        if (span.Length * s.XScale >= 6.5 * characters + 6) {
            drawing.Groups.push_back(
                {TShapeRole::srSpanLabel,
                 -1,
                 {DrawingLabel(s.X(at + span.Length / 2), kTop + kPlotHeight + 16, label,
                               TTextAnchor::taMiddle)}});
        }
        for (size_t c = 0; c < kLoadCases.size(); ++c) {
            const double lowest = span.LowestPoints[c];
            TDrawingCurve curve{s.X(at),
                                s.Y(height),
                                s.X(at + span.Length / 2),
                                s.Y(2 * lowest - height),
                                s.X(at + span.Length),
                                s.Y(height),
                                {std::string(kCurveColours[c]), 1.4, ""},
                                LoadCaseTitle(kLoadCases[c].Kind) + ": низшая точка " +
                                    FormatRoundedDown(lowest, ".") + " м"};
            drawing.Groups.push_back({TShapeRole::srCable, static_cast<int>(c), {curve}});
        }
        at += span.Length;
    }
}

} // namespace

std::string_view CaseColour(size_t caseIndex) {
    return kCurveColours.at(caseIndex);
}

TDrawing SectionDrawing(const TSection& section, std::optional<double> clearance) {
    TDrawing drawing;
    const double height = section.Calculation.Input.SuspensionHeight;
    double length = 0;
    double bottom = 0;
    double top = std::max(height, clearance.value_or(0));
    for (const TSectionSpan& span : section.Spans) {
        length += span.Length;
        for (double lowest : span.LowestPoints) {
            bottom = std::min(bottom, lowest);
            top = std::max(top, lowest);
        }
    }
    if (!(length > 0) || !(top > bottom) || !std::isfinite(length) ||
        !std::isfinite(top - bottom)) {
        drawing.Missing = "Пролеты не изображаются: нет длины или высоты.";
        return drawing;
    }
    drawing.Width = kWidth;
    drawing.Height = kHeight;
    drawing.Title = "Низшая точка кабеля над землей по режимам";
    drawing.FontFamily = "sans-serif";
    drawing.FontSize = 11;
    // The heights from a little below the lowest of ground and cable to a little above the
    // supports.
    const double range = top - bottom;
    const double low = bottom - range * 0.1;
    const double high = top + range * 0.1;
    const TScale s{kPlotWidth / length, kPlotHeight / (high - low), high};

    AddHeightScale(
        drawing, s.X(0), s.X(length), kTop, kPlotHeight, low, high,
        [&s](double metres) { return s.Y(metres); }, "высота над землей, м");
    AddGround(drawing, s, length, low, clearance);
    AddSupports(drawing, s, section, height);
    AddSpans(drawing, s, section, height);
    const std::string what = section.Spans.size() > 1 ? "анкерный участок " + General(length) + " м"
                                                      : "пролет " + General(length) + " м";
    drawing.Groups.push_back({TShapeRole::srCaption,
                              -1,
                              {DrawingLabel(s.X(length / 2), kTop + kPlotHeight + 40,
                                            what + "; " + VerticalScaleText(s.YScale, s.XScale),
                                            TTextAnchor::taMiddle)}});
    return drawing;
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcInput.h"

namespace cable {

// Climatic coefficients of the site, PUE-7 chapter 2.5 notation. A coefficient that no table row
// covers stays 0 and removes its load (Kw or W0: no wind; IceWall: no ice).
struct TSiteClimate {
    double Kw = 0;      // wind pressure coefficient for height and terrain
    double W0 = 0;      // Pa, normative wind pressure of the wind region
    double WIce = 0;    // Pa, wind pressure together with ice
    double AlphaW = 0;  // wind pressure non-uniformity coefficient
    double Kl = 0;      // span length coefficient
    double Cx = 0;      // drag coefficient
    double Kd = 0;      // ice wall coefficient for the cable diameter
    double IceWall = 0; // mm, normative ice wall thickness
    double Ki = 0;      // ice wall coefficient for height
};

// The wind and ice regions the PUE-7 tables cover: 1..kRegionCount.
inline constexpr int kRegionCount = 7;
// The reduced height the wind pressure coefficient's table covers, m.
inline constexpr double kMaxReducedHeight = 150;

// Pure; no input makes it fail. Outside the tables (a region outside 1..7, terrain 0, a reduced
// height above 150 m) a coefficient stays 0; ParseCalcInput refuses such requests first.
TSiteClimate ComputeSiteClimate(const TCalcInput& input);

// Kl, the span length coefficient of PUE-7 2.5.52, for the length the wind blows on, m: the span
// for the cable's tension, a support's wind span for the wind the support takes.
double SpanLengthCoefficient(double length);

// AlphaW, the wind pressure non-uniformity coefficient of PUE-7 2.5.52, for a pressure, Pa: WIce
// for the six cases, W0 for the supports' case of the greatest wind.
double WindNonUniformity(double pressure);

} // namespace cable

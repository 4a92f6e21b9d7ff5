// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FpGuard.h"
#include "calc/LoadCases.h"

#include <span>

namespace cable {

// One span between supports at different levels over uneven ground, in one load case. The cable is
// the parabola of the span's sag f in the plane of the resultant load, of which the vertical
// projection f·V/P comes near the ground (V/P = 1 without wind, as in line/Clearance).

// A point of the ground, m: its chainage and level, any datum.
struct TGroundPoint {
    double Chainage = 0;
    double Ground = 0;
};

// A point of the cable, m: its chainage and level.
struct TCablePoint {
    double Chainage = 0;
    double Level = 0;
};

// The cable of one span in one case.
struct TInclinedSpan {
    TCablePoint Start; // support A: chainage, attachment level
    TCablePoint End;   // support B, further along the line
    double Sag = 0;    // f, m, in the plane of the resultant
    TCaseLoad Load;    // V and P, N/m
};

// CableLevel z, m, at a chainage c of the span: with l = c_B - c_A and u = (c - c_A) / l,
// z_A + (z_B - z_A)·u - 4·(f·V/P)·u·(1 - u).
double CableLevel(TFpGuard& guard, const TInclinedSpan& span, double chainage);

// The lowest point of the cable: the parabola's vertex, at u = (1 - (z_B - z_A) / (4·f·V/P)) / 2,
// when it lies inside the span; otherwise the lower support, where the cable is lowest when the
// difference of the levels exceeds 4·f·V/P.
TCablePoint LowestCablePoint(TFpGuard& guard, const TInclinedSpan& span);

// The cable above the ground at one point, m, with the ground level there.
struct TClearancePoint {
    double Clearance = 0; // m, cable level less ground level
    double Chainage = 0;  // m
    double Ground = 0;    // m, the ground level at the chainage
};

// The least of z(c) - ground(c) over the span, the ground the straight line through start (under
// support A), the points of inner (strictly between the supports' chainages, increasing) and end
// (under support B). On each straight piece the difference is a parabola open upwards: its least
// value lies at its vertex when that falls inside the piece, else at an end of the piece. On equal
// values the smallest chainage. Throws TCalcFault on a floating-point fault.
TClearancePoint LeastClearance(TFpGuard& guard, const TInclinedSpan& span, TGroundPoint start,
                               std::span<const TGroundPoint> inner, TGroundPoint end);

// LeastClearance of several cables of the same span (the cases of a calculation) over the same
// ground, least[k] of cables[k], each piece of ground taken once for all of them.
void LeastClearances(TFpGuard& guard, std::span<const TInclinedSpan> cables, TGroundPoint start,
                     std::span<const TGroundPoint> inner, TGroundPoint end,
                     std::span<TClearancePoint> least);

} // namespace cable

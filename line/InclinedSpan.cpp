// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/InclinedSpan.h"

namespace cable {
namespace {

using LD = long double;

// The span's figures at full precision, formed once for all the points of one case.
struct TParabola {
    LD StartChainage; // c_A, m
    LD Length;        // l = c_B - c_A, m
    LD StartLevel;    // z_A, m
    LD Rise;          // z_B - z_A, m
    LD Dip;           // f·V/P, m: the sag's vertical projection, formed as LowestPoint forms it
};

TParabola ParabolaOf(const TInclinedSpan& span) {
    return {span.Start.Chainage, static_cast<LD>(span.End.Chainage) - span.Start.Chainage,
            span.Start.Level, static_cast<LD>(span.End.Level) - span.Start.Level,
            static_cast<LD>(span.Sag) * span.Load.Vertical / span.Load.LoadPerMetre};
}

// The fraction u of the span at a chainage.
LD FractionAt(const TParabola& p, LD chainage) {
    return (chainage - p.StartChainage) / p.Length;
}

// The cable's level at the fraction u, m: z_A + (z_B - z_A)·u - 4·u·(1 - u)·f·V/P. At mid-span
// 4·u·(1 - u) is exactly 1: the level there is z_A less the dip, as LowestPoint has it.
LD LevelAt(const TParabola& p, LD u) {
    return p.StartLevel + p.Rise * u - 4 * u * (1 - u) * p.Dip;
}

// The chainage of the vertex of the cable's level less a ground rising by groundRise over the
// whole span's length (0 for the cable alone), m: where (z_B - z_A - groundRise) - 4·f·V/P·(1 - 2u)
// is 0, u = (1 - (z_B - z_A - groundRise) / (4·f·V/P)) / 2.
double VertexChainage(TFpGuard& guard, const TParabola& p, LD groundRise, LD& u) {
    u = (1 - (p.Rise - groundRise) / (4 * p.Dip)) / 2;
    return guard.Store(p.StartChainage + u * p.Length, TQuantity::qVertexChainage);
}

// The cable above a point of the ground, m.
TClearancePoint ClearanceAt(TFpGuard& guard, const TParabola& p, double chainage, double ground) {
    const double clearance =
        guard.Store(LevelAt(p, FractionAt(p, chainage)) - ground, TQuantity::qGroundClearance);
    return {clearance, chainage, ground};
}

} // namespace

double CableLevel(TFpGuard& guard, const TInclinedSpan& span, double chainage) {
    const TParabola p = ParabolaOf(span);
    return guard.Store(LevelAt(p, FractionAt(p, chainage)), TQuantity::qCableLevel);
}

TCablePoint LowestCablePoint(TFpGuard& guard, const TInclinedSpan& span) {
    const TParabola p = ParabolaOf(span);
    LD u = 0;
    const double chainage = VertexChainage(guard, p, 0, u);
    if (!(u > 0)) {
        return span.Start;
    }
    if (!(u < 1)) {
        return span.End;
    }
    return {chainage, guard.Store(LevelAt(p, u), TQuantity::qCableLevel)};
}

TClearancePoint LeastClearance(TFpGuard& guard, const TInclinedSpan& span, TGroundPoint start,
                               std::span<const TGroundPoint> inner, TGroundPoint end) {
    const TParabola p = ParabolaOf(span);
    TClearancePoint least = ClearanceAt(guard, p, start.Chainage, start.Ground);
    const auto consider = [&](const TClearancePoint& point) {
        if (point.Clearance < least.Clearance) {
            least = point;
        }
    };
    TGroundPoint from = start;
    const auto piece = [&](const TGroundPoint& to) {
        const LD width = static_cast<LD>(to.Chainage) - from.Chainage;
        const LD groundStep = static_cast<LD>(to.Ground) - from.Ground;
        // The ground's rise over the whole span's length at this piece's slope.
        LD u = 0;
        const double vertex = VertexChainage(guard, p, groundStep * p.Length / width, u);
        if (from.Chainage < vertex && vertex < to.Chainage) {
            // GroundLevel, m: straight between the piece's ends.
            const double ground =
                guard.Store(from.Ground + groundStep * (vertex - from.Chainage) / width,
                            TQuantity::qGroundLevel);
            consider(ClearanceAt(guard, p, vertex, ground));
        }
        consider(ClearanceAt(guard, p, to.Chainage, to.Ground));
        from = to;
    };
    for (const TGroundPoint& point : inner) {
        piece(point);
    }
    piece(end);
    return least;
}

} // namespace cable

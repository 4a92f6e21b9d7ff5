// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/InclinedSpan.h"

#include <algorithm>
#include <array>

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
    LD Flatness;      // 1 / (4·f·V/P), 1/m
};

TParabola ParabolaOf(const TInclinedSpan& span) {
    TParabola p;
    p.StartChainage = span.Start.Chainage;
    p.Length = static_cast<LD>(span.End.Chainage) - span.Start.Chainage;
    p.StartLevel = span.Start.Level;
    p.Rise = static_cast<LD>(span.End.Level) - span.Start.Level;
    p.Dip = static_cast<LD>(span.Sag) * span.Load.Vertical / span.Load.LoadPerMetre;
    p.Flatness = 1 / (4 * p.Dip);
    return p;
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
    u = (1 - (p.Rise - groundRise) * p.Flatness) / 2;
    return guard.Store(p.StartChainage + u * p.Length, TQuantity::qVertexChainage);
}

// The cable above a point of the ground at the fraction u of the span, m.
TClearancePoint ClearanceAt(TFpGuard& guard, const TParabola& p, LD u, double chainage,
                            double ground) {
    const double clearance = guard.Store(LevelAt(p, u) - ground, TQuantity::qGroundClearance);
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

void LeastClearances(TFpGuard& guard, std::span<const TInclinedSpan> cables, TGroundPoint start,
                     std::span<const TGroundPoint> inner, TGroundPoint end,
                     std::span<TClearancePoint> least) {
    // The cases' parabolas, formed once; up to the six of a calculation without taking memory.
    constexpr size_t kRoom = kLoadCaseCount;
    std::array<TParabola, kRoom> parabolas;
    for (size_t first = 0; first < cables.size(); first += kRoom) {
        const size_t count = std::min(kRoom, cables.size() - first);
        for (size_t k = 0; k < count; ++k) {
            parabolas[k] = ParabolaOf(cables[first + k]);
            least[first + k] =
                ClearanceAt(guard, parabolas[k], FractionAt(parabolas[k], start.Chainage),
                            start.Chainage, start.Ground);
        }
        const TParabola& span = parabolas[0]; // what the cases share: the chainages
        TGroundPoint from = start;
        const auto piece = [&](const TGroundPoint& to) {
            const LD width = static_cast<LD>(to.Chainage) - from.Chainage;
            const LD groundStep = static_cast<LD>(to.Ground) - from.Ground;
            // The ground's rise over the whole span's length at this piece's slope.
            const LD groundRise = groundStep * span.Length / width;
            const LD u = FractionAt(span, to.Chainage);
            for (size_t k = 0; k < count; ++k) {
                TClearancePoint& lowest = least[first + k];
                LD vertexU = 0;
                const double vertex = VertexChainage(guard, parabolas[k], groundRise, vertexU);
                if (from.Chainage < vertex && vertex < to.Chainage) {
                    // GroundLevel, m: straight between the piece's ends.
                    const double ground =
                        guard.Store(from.Ground + groundStep * (vertex - from.Chainage) / width,
                                    TQuantity::qGroundLevel);
                    const TClearancePoint point =
                        ClearanceAt(guard, parabolas[k], FractionAt(span, vertex), vertex, ground);
                    if (point.Clearance < lowest.Clearance) {
                        lowest = point;
                    }
                }
                const TClearancePoint point =
                    ClearanceAt(guard, parabolas[k], u, to.Chainage, to.Ground);
                if (point.Clearance < lowest.Clearance) {
                    lowest = point;
                }
            }
            from = to;
        };
        for (const TGroundPoint& point : inner) {
            piece(point);
        }
        piece(end);
    }
}

TClearancePoint LeastClearance(TFpGuard& guard, const TInclinedSpan& span, TGroundPoint start,
                               std::span<const TGroundPoint> inner, TGroundPoint end) {
    TClearancePoint least;
    LeastClearances(guard, {&span, 1}, start, inner, end, {&least, 1});
    return least;
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/SupportLoads.h"

#include <cmath>
#include <numbers>

namespace cable {
namespace {

using LD = long double;

// What one side adds to the support in one case, long double, before the sums are stored.
struct TSideShare {
    LD Vertical = 0;   // kN
    LD WeightSpan = 0; // m
    LD Wind = 0;       // kN
    LD Tension = 0;    // kN
};

// The wind per metre of a section's cable in case c with the span length coefficient kl, N/m.
double WindLoadWithKl(TFpGuard& guard, const TSectionCable& cable, size_t c, double kl) {
    if (c < static_cast<size_t>(kLoadCaseCount)) {
        return CaseWindLoad(guard, kLoadCases[c], cable.Site, cable.Cable, kl);
    }
    return MaxWindLoad(guard, cable.Site, cable.Cable, kl);
}

// How far the support stands above the other end of a side's span per metre of it,
// (z - z_other)/l; 0 without a span.
LD Slope(const TSupportSide& side, double level) {
    return side.Cable == nullptr ? 0 : (static_cast<LD>(level) - side.OtherLevel) / side.Span;
}

// What one side adds in case c, its span of that slope, its cable taking wind N/m.
TSideShare SideShare(const TSupportSide& side, LD slope, size_t c, double wind) {
    TSideShare share;
    if (side.Cable == nullptr) {
        return share;
    }
    const TCaseResult& result = side.Cable->Case(c);
    const LD l = side.Span;
    const LD V = result.Load.Vertical;
    share.Tension = result.Tension;
    // V·l/2 of the cable's weight in N, in kN, and the tension's vertical component over the
    // span's slope.
    share.Vertical = V * l / 2000 + share.Tension * slope;
    share.WeightSpan = l / 2 + 1000 * share.Tension * slope / V;
    share.Wind = wind * l / 2000;
    return share;
}

} // namespace

TSectionCable MakeSectionCable(TFpGuard& guard, double rulingSpan, const TSiteClimate& site,
                               int row, const TCableCandidate& cable,
                               const TCandidateResults& results) {
    TSectionCable sectionCable;
    sectionCable.Row = row;
    sectionCable.Cable = cable;
    sectionCable.Site = site;
    sectionCable.Results = results;
    sectionCable.WindW0 = EvaluateMaxWindCase(guard, rulingSpan, site, cable, results.Initial);
    return sectionCable;
}

TSupport ComputeSupport(TFpGuard& guard, const TSupportPlace& place) {
    TSupport support;
    support.Role = place.Role;
    support.Chainage = place.Chainage;
    support.Level = place.Level;
    support.BackSpan = place.Back.Cable != nullptr ? place.Back.Span : 0;
    support.AheadSpan = place.Ahead.Cable != nullptr ? place.Ahead.Span : 0;
    // WindSpan, m: half the sum of the adjacent spans.
    support.WindSpan = guard.Store((static_cast<LD>(support.BackSpan) + support.AheadSpan) / 2,
                                   TQuantity::qWindSpan);
    // Half the line's angle, radians.
    const LD halfAngle = place.Angle * std::numbers::pi_v<LD> / 360;
    const LD sine = place.Angle == 0 ? 0 : std::sin(halfAngle);
    const LD cosine = place.Angle == 0 ? 1 : std::cos(halfAngle);
    const double kl = SpanLengthCoefficient(support.WindSpan);
    const LD backSlope = Slope(place.Back, place.Level);
    const LD aheadSlope = Slope(place.Ahead, place.Level);
    const TSectionCable* backCable = place.Back.Cable;
    const TSectionCable* aheadCable = place.Ahead.Cable;
    for (size_t c = 0; c < kSupportCases.size(); ++c) {
        // The wind per metre of each side's cable, once where both are the same section's.
        const double backWind = backCable ? WindLoadWithKl(guard, *backCable, c, kl) : 0;
        const double aheadWind = aheadCable == backCable ? backWind
                                 : aheadCable            ? WindLoadWithKl(guard, *aheadCable, c, kl)
                                                         : 0;
        const TSideShare back = SideShare(place.Back, backSlope, c, backWind);
        const TSideShare ahead = SideShare(place.Ahead, aheadSlope, c, aheadWind);
        TSupportLoad& load = support.Loads[c];
        load.Vertical = guard.Store(back.Vertical + ahead.Vertical, TQuantity::qSupportLoad);
        load.WeightSpan = guard.Store(back.WeightSpan + ahead.WeightSpan, TQuantity::qWeightSpan);
        load.Transverse =
            guard.Store(back.Wind + ahead.Wind + (back.Tension + ahead.Tension) * sine,
                        TQuantity::qSupportLoad);
        load.Longitudinal = place.Role == TSupportRole::srAnchor
                                ? guard.Store(std::fabs(ahead.Tension - back.Tension) * cosine,
                                              TQuantity::qSupportLoad)
                                : 0;
        load.Uplift = load.Vertical < 0;
    }
    return support;
}

std::vector<TSupport> ComputeLevelSupports(TFpGuard& guard, std::span<const double> spans,
                                           double level, const TSectionCable& cable) {
    std::vector<TSupport> supports;
    supports.reserve(spans.size() + 1);
    double chainage = 0;
    for (size_t j = 0; j <= spans.size(); ++j) {
        TSupportPlace place;
        const bool end = j == 0 || j == spans.size();
        place.Role = end ? TSupportRole::srAnchor : TSupportRole::srSuspension;
        place.Chainage = chainage;
        place.Level = level;
        if (j > 0) {
            place.Back = {spans[j - 1], level, &cable};
        }
        if (j < spans.size()) {
            place.Ahead = {spans[j], level, &cable};
            // Chainage, m: the sum of the spans before the support.
            chainage = guard.Store(static_cast<LD>(chainage) + spans[j], TQuantity::qChainage);
        }
        supports.push_back(ComputeSupport(guard, place));
    }
    return supports;
}

} // namespace cable

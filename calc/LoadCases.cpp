// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/LoadCases.h"

#include <cmath>

namespace cable {
namespace {

using LD = long double;

// Design ice wall b, mm: Ki * Kd * IceWall.
double DesignIceWall(TFpGuard& guard, const TSiteClimate& site) {
    return guard.Store(static_cast<LD>(site.Ki) * site.Kd * site.IceWall,
                       TQuantity::qDesignIceWall);
}

// Wind load on a diameter d (m) under a pressure W (Pa), N/m: AlphaW * Kl * Kw * Cx * W * d
// (PUE-7 2.5.52), AlphaW the one of that pressure and Kl the one of the length the wind blows on.
double WindLoad(TFpGuard& guard, const TSiteClimate& site, double alphaW, double kl,
                double pressure, double diameter) {
    return guard.Store(static_cast<LD>(alphaW) * kl * site.Kw * site.Cx * pressure * diameter,
                       TQuantity::qWindLoad);
}

// The diameter a case's wind blows on, m: over the ice sleeve of wall b (mm) or the bare cable's.
double WindDiameter(TFpGuard& guard, TWindArea area, double b, const TCableCandidate& cable) {
    if (area == TWindArea::waIced) {
        // IcedDiameter, m: (2 * b + OuterDiameter) * 0.001.
        return guard.Store((2 * static_cast<LD>(b) + cable.OuterDiameter) * 0.001L,
                           TQuantity::qIcedDiameter);
    }
    return guard.Store(cable.OuterDiameter * 0.001L, TQuantity::qBareDiameter);
}

// The wind of a case under the ice-time pressure WIce with the span length coefficient kl, N/m.
double IceTimeWind(TFpGuard& guard, TWindArea area, double b, const TSiteClimate& site,
                   const TCableCandidate& cable, double kl) {
    return WindLoad(guard, site, site.AlphaW, kl, site.WIce, WindDiameter(guard, area, b, cable));
}

// For each case, the first case with the same ice and wind: the same loads on any cable.
constexpr std::array<size_t, kLoadCaseCount> kFirstLoadedAlike = [] {
    std::array<size_t, kLoadCaseCount> first{};
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        first[i] = i;
        for (size_t j = 0; j < i; ++j) {
            if (kLoadCases[j].WithIce == kLoadCases[i].WithIce &&
                kLoadCases[j].WindArea == kLoadCases[i].WindArea) {
                first[i] = j;
                break;
            }
        }
    }
    return first;
}();

// LoadPerMetre P, N/m: resultant of the vertical and the horizontal load.
double Resultant(TFpGuard& guard, const TCaseLoad& load) {
    return guard.Store(std::sqrt(static_cast<LD>(load.Vertical) * load.Vertical +
                                 static_cast<LD>(load.Horizontal) * load.Horizontal),
                       TQuantity::qLoadPerMetre);
}

// ComputeCaseLoad into load, field by field as each is found.
void WriteCaseLoad(TFpGuard& guard, const TLoadCase& loadCase, const TSiteClimate& site,
                   const TCableCandidate& cable, double unitWeight, TCaseLoad& load) {
    const double b = DesignIceWall(guard, site);
    load.Vertical = unitWeight;
    if (loadCase.WithIce) {
        // IceWeight, N/m: a sleeve of wall b mm and density 0.9 g/cm³,
        // 3.14 * b * (b + OuterDiameter) * 0.9 * 9.8 * 0.001.
        const double iceWeight = guard.Store(
            3.14L * b * (static_cast<LD>(b) + cable.OuterDiameter) * 0.9L * 9.8L * 0.001L,
            TQuantity::qIceWeight);
        load.Vertical =
            guard.Store(static_cast<LD>(unitWeight) + iceWeight, TQuantity::qVerticalLoad);
    }
    load.Horizontal = loadCase.WindArea == TWindArea::waNone
                          ? 0
                          : IceTimeWind(guard, loadCase.WindArea, b, site, cable, site.Kl);
    load.LoadPerMetre = Resultant(guard, load);
}

} // namespace

TCaseLoad ComputeCaseLoad(TFpGuard& guard, const TLoadCase& loadCase, const TSiteClimate& site,
                          const TCableCandidate& cable, double unitWeight) {
    TCaseLoad load;
    WriteCaseLoad(guard, loadCase, site, cable, unitWeight, load);
    return load;
}

double CaseWindLoad(TFpGuard& guard, const TLoadCase& loadCase, const TSiteClimate& site,
                    const TCableCandidate& cable, double kl) {
    if (loadCase.WindArea == TWindArea::waNone) {
        return 0;
    }
    const double b = loadCase.WindArea == TWindArea::waIced ? DesignIceWall(guard, site) : 0;
    return IceTimeWind(guard, loadCase.WindArea, b, site, cable, kl);
}

double MaxWindLoad(TFpGuard& guard, const TSiteClimate& site, const TCableCandidate& cable,
                   double kl) {
    return WindLoad(guard, site, WindNonUniformity(site.W0), kl, site.W0,
                    WindDiameter(guard, TWindArea::waBare, 0, cable));
}

TCaseResult EvaluateMaxWindCase(TFpGuard& guard, double span, const TSiteClimate& site,
                                const TCableCandidate& cable, const TInitialState& initial) {
    TCaseResult result;
    result.Load.Vertical = initial.UnitWeight;
    result.Load.Horizontal = MaxWindLoad(guard, site, cable, site.Kl);
    result.Load.LoadPerMetre = Resultant(guard, result.Load);
    const TSagResult solved =
        SolveSag(guard, span, initial.UnstressedLength, cable.Alpha, cable.Modulus,
                 cable.StrengthArea, kMaxWindTemperature, result.Load.LoadPerMetre);
    result.Sag = solved.Sag;
    result.Tension = solved.Tension;
    result.Branch = solved.Branch;
    return result;
}

double LongTermLoad(TFpGuard& guard, const TCableCandidate& cable) {
    return guard.Store(cable.PermissibleLoad - 0.0016L * cable.Modulus * cable.StrengthArea,
                       TQuantity::qLongTermLoad);
}

void EvaluateCandidate(TFpGuard& guard, double span, double initialSag, const TSiteClimate& site,
                       const TCableCandidate& cable, TCandidateResults& results) {
    results.Initial =
        ComputeInitialState(guard, span, initialSag, cable.Mass, cable.Modulus, cable.StrengthArea);
    for (const TLoadCase& loadCase : kLoadCases) {
        TCaseResult& result = results.Cases[static_cast<size_t>(results.CasesSolved)];
        result.Load = ComputeCaseLoad(guard, loadCase, site, cable, results.Initial.UnitWeight);
        const TSagResult solved =
            SolveSag(guard, span, results.Initial.UnstressedLength, cable.Alpha, cable.Modulus,
                     cable.StrengthArea, loadCase.Temperature, result.Load.LoadPerMetre);
        result.Sag = solved.Sag;
        result.Tension = solved.Tension;
        result.Branch = solved.Branch;
        ++results.CasesSolved;
        if (loadCase.Kind == TLoadCaseKind::lcPlus5) {
            results.LongTermLoad = LongTermLoad(guard, cable);
            results.LongTermLoadKnown = true;
        }
    }
}

void EvaluateCandidateByStage(TFpGuard& guard, double span, double initialSag,
                              const TSiteClimate& site, const TCableCandidate& cable,
                              TCandidateResults& results) {
    results.Initial =
        ComputeInitialState(guard, span, initialSag, cable.Mass, cable.Modulus, cable.StrengthArea);
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        // Cases loaded alike (the three bare-cable temperatures) share the first one's loads: the
        // same arithmetic, so the same bits. Written in place: a returned record would be copied
        // whole, the copy waiting on the store of every field.
        const size_t first = kFirstLoadedAlike[i];
        if (first < i) {
            results.Cases[i].Load = results.Cases[first].Load;
        } else {
            WriteCaseLoad(guard, kLoadCases[i], site, cable, results.Initial.UnitWeight,
                          results.Cases[i].Load);
        }
    }
    std::array<TSagCubic, kLoadCaseCount> cubics;
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        FormSagCubic(guard, span, results.Initial.UnstressedLength, cable.Alpha, cable.Modulus,
                     cable.StrengthArea, kLoadCases[i].Temperature,
                     results.Cases[i].Load.LoadPerMetre, cubics[i]);
    }
    for (size_t i = 0; i < kLoadCases.size(); ++i) {
        results.Cases[i].Sag = SolveSagCubic(guard, cubics[i], results.Cases[i].Branch);
    }
    for (TCaseResult& result : results.Cases) {
        result.Tension = SagTension(guard, span, result.Load.LoadPerMetre, result.Sag);
    }
    results.CasesSolved = kLoadCaseCount;
    results.LongTermLoad = LongTermLoad(guard, cable);
    results.LongTermLoadKnown = true;
}

} // namespace cable

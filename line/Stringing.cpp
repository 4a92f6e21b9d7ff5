// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Stringing.h"

#include "calc/FpGuard.h"
#include "calc/SagSolver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace cable {

std::vector<double> TemperatureSteps(double from, double to, double step) {
    if (!IsStringingTemperature(from) || !IsStringingTemperature(to)) {
        // (The bounds are whole degrees.)
        throw std::invalid_argument("the temperatures of a stringing table lie from " +
                                    std::to_string(static_cast<int>(kLowestTemperature)) + " to " +
                                    std::to_string(static_cast<int>(kHighestTemperature)) + " °C");
    }
    if (!(step > 0)) {
        throw std::invalid_argument("the temperature step must be positive");
    }
    if (from + step == from) {
        throw std::invalid_argument("the temperature step is too small to change the temperature");
    }
    // The last index within rounding of the step; counted before anything is stored.
    const double last = std::floor((to - from) / step + 1e-9);
    if (!(last < kMaxTemperatures)) {
        throw std::invalid_argument("more than " + std::to_string(kMaxTemperatures) +
                                    " temperatures: take a larger step");
    }
    std::vector<double> temperatures;
    for (long k = 0; k <= static_cast<long>(last); ++k) {
        // The last within rounding of to may come out a unit in the last place beyond it.
        const double t = std::min(from + static_cast<double>(k) * step, to);
        temperatures.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t);
    }
    return temperatures;
}

TStringing ComputeStringing(const TCalcInput& input, int row, const TCableCandidate& cable,
                            const std::vector<double>& temperatures) {
    TStringing stringing;
    stringing.Row = row;
    stringing.Cable = cable;
    TFpGuard guard;
    try {
        const TInitialState initial = ComputeInitialState(
            guard, input.Span, input.InitialSag, cable.Mass, cable.Modulus, cable.StrengthArea);
        stringing.Points.reserve(temperatures.size());
        for (double t : temperatures) {
            if (t == 20) {
                // The state the user fixed. The closed-form root comes back a few units in the
                // last place off the requested sag (Cardano cancels at small sags), which
                // truncation to centimetres would show as a centimetre less in about one case in
                // forty.
                stringing.Points.push_back(
                    {t, input.InitialSag,
                     guard.Store(initial.InitialTension / 1000.0L, TQuantity::qTension)});
                continue;
            }
            const TSagResult r = SolveSag(guard, input.Span, initial.UnstressedLength, cable.Alpha,
                                          cable.Modulus, cable.StrengthArea, t, initial.UnitWeight);
            stringing.Points.push_back({t, r.Sag, r.Tension});
        }
    } catch (TCalcFault& fault) {
        fault.Row = row;
        stringing.Fault = std::move(fault);
    }
    return stringing;
}

} // namespace cable

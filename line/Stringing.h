// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcFault.h"
#include "calc/CalcInput.h"
#include "catalogue/CableFamily.h"

#include <vector>

namespace cable {

// Sag and tension of the bare cable, own weight only, at one temperature.
struct TStringingPoint {
    double Temperature = 0; // °C
    double Sag = 0;         // m
    double Tension = 0;     // kN
};

// The most temperatures a stringing table holds.
inline constexpr long kMaxTemperatures = 10000;

// The temperatures a stringing table takes, °C: the air of any line with room to spare. Beyond
// them the state-change equation of the bare cable still has a root (at 10^6 °C a sag of 120 m on
// a 50 m span), for a cable that no longer exists.
inline constexpr double kLowestTemperature = -100;
inline constexpr double kHighestTemperature = 100;

// Whether t lies from kLowestTemperature to kHighestTemperature (a NaN does not).
constexpr bool IsStringingTemperature(double t) {
    return t >= kLowestTemperature && t <= kHighestTemperature;
}

// The temperatures from, from + step, ... up to to (inclusive, within rounding of the step, and
// never beyond to), each from its index so that the steps do not accumulate rounding. Throws
// std::invalid_argument for from or to outside the stringing temperatures, a step that is not
// positive or does not change the temperature (from + step == from), or for more than
// kMaxTemperatures temperatures.
std::vector<double> TemperatureSteps(double from, double to, double step);

// The stringing table of one cable on the request's span: the state-change equation from the
// +20 °C state with the cable's own weight, at each temperature. At +20 °C the point is that state
// itself: the requested sag and the initial tension.
struct TStringing {
    int Row = 0; // catalogue row of the cable tabulated
    TCableCandidate Cable;
    std::vector<TStringingPoint> Points;
    TCalcFault Fault; // where a floating-point fault stopped the table
    bool Ok() const { return Fault.Kind == TFaultKind::fkNone; }
};
TStringing ComputeStringing(const TCalcInput& input, int row, const TCableCandidate& cable,
                            const std::vector<double>& temperatures);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FpGuard.h"

// The cable's state-change equation: a parabola between supports at equal height, l apart,
// whose unstressed length is fixed by the sag f0 at +20 °C under its own weight.
namespace cable {

// The +20 °C state of one cable on one span.
struct TInitialState {
    double UnitWeight = 0;       // w, N/m
    double InitialTension = 0;   // H20, N
    double InitialLength = 0;    // L20, m
    double UnstressedLength = 0; // L0, m
};

enum class TSolverBranch {
    sbCardano,       // K + M >= 0: one real root
    sbTrigonometric, // K + M < 0: three real roots, the largest taken
};

struct TSagResult {
    double Sag = 0;     // f, m
    double Tension = 0; // T, kN
    TSolverBranch Branch = TSolverBranch::sbCardano;
};

// span l (m), initialSag f0 (m), mass (kg/km), modulus (kN/mm²), strengthArea (mm²).
TInitialState ComputeInitialState(TFpGuard& guard, double span, double initialSag, double mass,
                                  double modulus, double strengthArea);

// Sag and tension of one load case: temperature t (°C), resultant load per metre P (N/m),
// from the unstressed length L0 (m). Closed form; throws TCalcFault on a floating-point fault.
// The three stages below, in order.
TSagResult SolveSag(TFpGuard& guard, double span, double unstressedLength, double alpha,
                    double modulus, double strengthArea, double temperature, double loadPerMetre);

// The equation of one case as the depressed cubic f³ + p f + q = 0, with the two terms of its
// discriminant D = K + M. The stages are apart so that several cases can go stage by stage; each
// writes its results where they are kept (a returned record would be copied whole, and the copy
// waits on the store of every field).
struct TSagCubic {
    double p = 0; // m²
    double q = 0; // m³
    double K = 0; // (p/3)³
    double M = 0; // (-q/2)²
};
void FormSagCubic(TFpGuard& guard, double span, double unstressedLength, double alpha,
                  double modulus, double strengthArea, double temperature, double loadPerMetre,
                  TSagCubic& cubic);
// The sag, the cubic's root, m; branch tells which formula found it.
double SolveSagCubic(TFpGuard& guard, const TSagCubic& cubic, TSolverBranch& branch);
// Tension T, kN, of a sag f (m) under P (N/m).
double SagTension(TFpGuard& guard, double span, double loadPerMetre, double sag);

} // namespace cable

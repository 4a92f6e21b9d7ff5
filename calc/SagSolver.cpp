// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/SagSolver.h"

#include "calc/CorrectRounding.h"

#include <cmath>
#include <limits>

namespace cable {
namespace {

using LD = long double;

// An estimate of the cube root of |u| for RealCubeRoot; 0 for 0.
LD CubeRootEstimateOf(double u) {
    return u == 0 ? 0 : CubeRootEstimate(std::fabs(u));
}

// Real cube root as |u|^(1/3), negated for a negative u; 0 gives 0. The cube root rather than
// pow(|u|, 1/3): the root itself (1/3 has no exact binary form), correctly rounded (the same on
// every C library), from the estimate of CubeRootEstimateOf. It raises no fault.
double RealCubeRoot(TFpGuard& guard, double u, LD estimate, TQuantity quantity) {
    if (u == 0) {
        return 0;
    }
    const LD magnitude = CubeRootFrom(std::fabs(u), estimate);
    return guard.Store(u < 0 ? -magnitude : magnitude, quantity);
}

// Arc cosine argument: a value a few units in the last place beyond ±1 (rounding of a
// discriminant next to 0) is held at ±1; anything further out is an invalid operation.
double ArcCosineArgument(TFpGuard& guard, double r) {
    constexpr double kTolerance = 4 * std::numeric_limits<double>::epsilon();
    if (std::fabs(r) <= 1) {
        return r;
    }
    if (std::fabs(r) <= 1 + kTolerance) {
        return r < 0 ? -1.0 : 1.0;
    }
    guard.RaiseInvalid(TQuantity::qArcCosine);
}

} // namespace

TInitialState ComputeInitialState(TFpGuard& guard, double span, double initialSag, double mass,
                                  double modulus, double strengthArea) {
    const LD l = span;
    const LD f0 = initialSag;
    TInitialState s;
    // UnitWeight w, N/m: Mass * 9.8 / 1000.
    s.UnitWeight = guard.Store(mass * 9.8L / 1000, TQuantity::qUnitWeight);
    // InitialTension H20, N: w * l² / (8 * f0), the horizontal tension of the parabola.
    s.InitialTension = guard.Store(s.UnitWeight * l * l / (8 * f0), TQuantity::qInitialTension);
    // InitialLength L20, m: the parabola's arc length l + 8 * f0² / (3 * l).
    s.InitialLength = guard.Store(8 * f0 * f0 / (3 * l) + l, TQuantity::qInitialLength);
    // UnstressedLength L0, m: L20 less the elastic stretch under H20, stiffness SA * E * 1000 N.
    s.UnstressedLength = guard.Store(
        s.InitialLength / (s.InitialTension / (static_cast<LD>(strengthArea) * modulus * 1000) + 1),
        TQuantity::qUnstressedLength);
    return s;
}

TSagResult SolveSag(TFpGuard& guard, double span, double unstressedLength, double alpha,
                    double modulus, double strengthArea, double temperature, double loadPerMetre) {
    TSagCubic cubic;
    FormSagCubic(guard, span, unstressedLength, alpha, modulus, strengthArea, temperature,
                 loadPerMetre, cubic);
    TSagResult result;
    result.Sag = SolveSagCubic(guard, cubic, result.Branch);
    result.Tension = SagTension(guard, span, loadPerMetre, result.Sag);
    return result;
}

void FormSagCubic(TFpGuard& guard, double span, double unstressedLength, double alpha,
                  double modulus, double strengthArea, double temperature, double loadPerMetre,
                  TSagCubic& c) {
    const LD l = span;
    const LD P = loadPerMetre;
    // Lt, m: unstressed length at the case's temperature, L0 * (1 + Alpha * (t - 20)).
    const double Lt = guard.Store(((temperature - 20.0L) * alpha + 1) * unstressedLength,
                                  TQuantity::qLengthAtTemperature);
    // p, m²: coefficient of the sag in the depressed cubic f³ + p f + q = 0.
    c.p = guard.Store((l * l - l * Lt) * 3 / 8, TQuantity::qCubicP);
    // q, m³: constant term of the cubic, -3 P l³ Lt / (64 SA E 1000).
    c.q =
        guard.Store(-3 * P * l * l * l * Lt / (64 * static_cast<LD>(strengthArea) * modulus * 1000),
                    TQuantity::qCubicQ);
    // K = (p/3)³ and M = (-q/2)²; the discriminant D = K + M is always formed from these two.
    c.K = guard.Store((c.p / 3.0L) * (c.p / 3.0L) * (c.p / 3.0L), TQuantity::qCubicK);
    c.M = guard.Store((-c.q / 2.0L) * (-c.q / 2.0L), TQuantity::qCubicM);
}

double SolveSagCubic(TFpGuard& guard, const TSagCubic& cubic, TSolverBranch& branch) {
    const double p = cubic.p;
    const double q = cubic.q;
    const double K = cubic.K;
    const double M = cubic.M;
    if (static_cast<LD>(K) + M >= 0) {
        // Cardano: f = cbrt(sqrt(D) - q/2) + cbrt(-q/2 - sqrt(D)).
        branch = TSolverBranch::sbCardano;
        // sqrt(D) once for both (the compiler does not merge two calls across the cube root's).
        const LD rootD = std::sqrt(static_cast<LD>(K) + M);
        const double u = guard.Store(rootD + (-q / 2.0L), TQuantity::qCardanoU);
        const double v = guard.Store((-q / 2.0L) - rootD, TQuantity::qCardanoV);
        // Both cube roots estimated before either is made exact, so that the two overlap. (The
        // roots raise no fault: v before X finds the same first fault as X before v.)
        const LD estimateU = CubeRootEstimateOf(u);
        const LD estimateV = CubeRootEstimateOf(v);
        const double X = RealCubeRoot(guard, u, estimateU, TQuantity::qCardanoX);
        const double Y = RealCubeRoot(guard, v, estimateV, TQuantity::qCardanoY);
        return guard.Store(static_cast<LD>(X) + Y, TQuantity::qSag);
    }
    // Three real roots (p < 0): the largest, 2 sqrt(-p/3) cos(arccos(r) / 3).
    branch = TSolverBranch::sbTrigonometric;
    const double r =
        guard.Store((-q / 2.0L) / ThreeHalvesPower(-p / 3.0L), TQuantity::qTrigonometricR);
    return guard.Store(2 * std::sqrt(-p / 3.0L) * CosThirdOfArcCos(ArcCosineArgument(guard, r)),
                       TQuantity::qSag);
}

double SagTension(TFpGuard& guard, double span, double loadPerMetre, double sag) {
    const LD l = span;
    const LD P = loadPerMetre;
    // Tension T, kN: horizontal tension of the parabola, l² P / (8 f), in N / 1000.
    return guard.Store(l * l * P / (8 * static_cast<LD>(sag)) / 1000, TQuantity::qTension);
}

} // namespace cable

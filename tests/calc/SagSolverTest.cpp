// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/SagSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cable {
namespace {

// Reference cable: the first АКМб row.
constexpr double kMass = 103.4;
constexpr double kModulus = 125;
constexpr double kAlpha = 1.3e-05;
// With 3.14 for pi, 2.2² × 3.14 / 4 = 4.84 × 0.785 = 3.7994.
const double kArea = (5.2 - 3) * (5.2 - 3) * 3.14 / 4; // 3.7994 mm²
constexpr double kSpan = 50;
// This is half a unit in the sixth decimal, so a result passes when it rounds to the six-decimal
// reference figure.
constexpr double kSixDecimals = 0.5e-6;

// Every SolveSag call through the fixture shares guard_ and the reference span, alpha, modulus and
// area. Only the unstressed length is taken from the initial state.
class SagSolverTest : public ::testing::Test {
protected:
    TFpGuard guard_;
    TSagResult Solve(const TInitialState& s, double t, double load) {
        return SolveSag(guard_, kSpan, s.UnstressedLength, kAlpha, kModulus, kArea, t, load);
    }
};

TEST_F(SagSolverTest, InitialStateAtOnePercent) {
    // The expected figures agree with a parabola: UnitWeight = 103.4 × 0.0098 = 1.01332, tension =
    // 50² × 1.01332 / (8 × 0.5) = 633.325, and length = 50 + 8 × 0.5² / (3 × 50) = 50.013333.
    const TInitialState s = ComputeInitialState(guard_, kSpan, 0.5, kMass, kModulus, kArea);
    EXPECT_NEAR(s.UnitWeight, 1.01332, kSixDecimals);
    EXPECT_NEAR(s.InitialTension, 633.325, kSixDecimals);
    EXPECT_NEAR(s.InitialLength, 50.013333, kSixDecimals);
    // The unstressed length is shorter than the hung length by the stretch the tension causes:
    // 50.013333 / (1 + 633.325 / (1000 × 125 × 3.7994)) ≈ 49.946728.
    EXPECT_NEAR(s.UnstressedLength, 49.946728, kSixDecimals);
}

// The root formula depends on temperature as well as on sag: f0 1.5 is solved trigonometrically at
// 20 and 50 degrees but by Cardano at −50.
TEST_F(SagSolverTest, ReferenceFiguresInBothBranches) {
    struct Case {
        double f0;
        double t;
        double sag;
        double tension;
        TSolverBranch branch;
    };
    for (const Case& c : {
             Case{0.5, 5, 0.450848, 0.702371, TSolverBranch::sbCardano},
             Case{0.5, 50, 0.616348, 0.513772, TSolverBranch::sbCardano},
             Case{0.5, -50, 0.319420, 0.991369, TSolverBranch::sbCardano},
             Case{1.5, 20, 1.5, 0.211108, TSolverBranch::sbTrigonometric},
             Case{1.5, 50, 1.608805, 0.196831, TSolverBranch::sbTrigonometric},
             Case{1.5, -50, 1.220758, 0.259398, TSolverBranch::sbCardano},
         }) {
        const TInitialState s = ComputeInitialState(guard_, kSpan, c.f0, kMass, kModulus, kArea);
        const TSagResult r = Solve(s, c.t, s.UnitWeight);
        EXPECT_NEAR(r.Sag, c.sag, kSixDecimals) << "f0 " << c.f0 << ", t " << c.t;
        EXPECT_NEAR(r.Tension, c.tension, kSixDecimals) << "f0 " << c.f0 << ", t " << c.t;
        EXPECT_EQ(r.Branch, c.branch) << "f0 " << c.f0 << ", t " << c.t;
    }
    // With f0 1.5 the unstressed length exceeds the span of 50, unlike the 49.946728 found for f0
    // 0.5.
    EXPECT_NEAR(ComputeInitialState(guard_, kSpan, 1.5, kMass, kModulus, kArea).UnstressedLength,
                50.097731, kSixDecimals);
}

// At 20 degrees under its own weight, the solver returns the sag and tension that the initial
// state was built from, for sags from 0.25 to 5.
TEST_F(SagSolverTest, TwentyDegreesOwnWeightReturnsTheInitialState) {
    for (double f0 : {0.25, 0.5, 1.0, 1.5, 2.5, 5.0}) {
        const TInitialState s = ComputeInitialState(guard_, kSpan, f0, kMass, kModulus, kArea);
        const TSagResult r = Solve(s, 20, s.UnitWeight);
        EXPECT_NEAR(r.Sag, f0, 1e-12 * f0) << f0;
        // SolveSag reports tension in units a thousand times larger than InitialTension, hence the
        // division.
        EXPECT_NEAR(r.Tension, s.InitialTension / 1000, 1e-12 * s.InitialTension) << f0;
        // The parabola's tension: T * 8 * f * 1000 = l² * P.
        EXPECT_NEAR(r.Tension * 8 * r.Sag * 1000, kSpan * kSpan * s.UnitWeight, 1e-9) << f0;
    }
}

// A fivefold load raises both sag and tension. Warming from −5 to 40 raises the sag and lowers the
// tension.
TEST_F(SagSolverTest, MonotonicInLoadAndTemperature) {
    const TInitialState s = ComputeInitialState(guard_, kSpan, 0.5, kMass, kModulus, kArea);
    const TSagResult light = Solve(s, -5, s.UnitWeight);
    const TSagResult heavy = Solve(s, -5, 5 * s.UnitWeight);
    EXPECT_GT(heavy.Sag, light.Sag);
    EXPECT_GT(heavy.Tension, light.Tension);
    const TSagResult warm = Solve(s, 40, s.UnitWeight);
    EXPECT_GT(warm.Sag, light.Sag);
    EXPECT_LT(warm.Tension, light.Tension);
    // A negative Alpha reverses the temperature effect.
    const TSagResult coldNeg =
        SolveSag(guard_, kSpan, s.UnstressedLength, -7e-7, kModulus, kArea, -5, s.UnitWeight);
    const TSagResult warmNeg =
        SolveSag(guard_, kSpan, s.UnstressedLength, -7e-7, kModulus, kArea, 40, s.UnitWeight);
    EXPECT_LT(warmNeg.Sag, coldNeg.Sag);
}

// A fault arrives as a thrown TCalcFault that names the kind and the quantity being computed. A
// case that returns normally is reported by ADD_FAILURE.
TEST_F(SagSolverTest, FaultsRaiseTheirMessages) {
    struct Case {
        double span;
        double f0;
        double area;
        TFaultKind kind;
        TQuantity quantity;
    };
    for (const Case& c :
         {Case{50, 0, kArea, TFaultKind::fkZeroDivide, TQuantity::qInitialTension},
          Case{0, 0, kArea, TFaultKind::fkInvalidOp, TQuantity::qInitialTension},
          Case{50, 0.5, 0, TFaultKind::fkZeroDivide, TQuantity::qUnstressedLength}}) {
        // A zero sag divides by zero in the initial tension, and a zero span with zero sag makes
        // that 0 / 0, an invalid operation. A zero area fails later, in the unstressed length.
        try {
            const TInitialState s =
                ComputeInitialState(guard_, c.span, c.f0, kMass, kModulus, c.area);
            // SolveSag runs as well, so a fault raised only there would still be caught.
            SolveSag(guard_, c.span, s.UnstressedLength, kAlpha, kModulus, c.area, 5, s.UnitWeight);
            ADD_FAILURE() << "no fault for span " << c.span << ", f0 " << c.f0;
        } catch (const TCalcFault& fault) {
            EXPECT_EQ(fault.Kind, c.kind) << "span " << c.span << ", f0 " << c.f0;
            EXPECT_EQ(fault.Quantity, c.quantity) << "span " << c.span << ", f0 " << c.f0;
        }
    }
    // No load at all: the sag is 0 and the tension divides 0 by 0.
    const TInitialState s = ComputeInitialState(guard_, kSpan, 0.5, kMass, kModulus, kArea);
    // A zero load gives a zero sag, so the tension is 0 / 0 and fails as fkInvalidOp.
    try {
        Solve(s, 5, 0);
        ADD_FAILURE() << "no fault without a load";
    } catch (const TCalcFault& fault) {
        EXPECT_EQ(fault.Kind, TFaultKind::fkInvalidOp);
        EXPECT_EQ(fault.Quantity, TQuantity::qTension);
    }
}

} // namespace
} // namespace cable

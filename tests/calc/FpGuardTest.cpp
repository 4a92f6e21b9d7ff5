// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The floating-point state belongs to the calculation while it runs and to its caller otherwise.
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace cable {
namespace {

using factory::Message;
using factory::Request;
using F = TRequestField;

// What a face might do between calculations: arithmetic that raises every flag and leaves it.
void RaiseEveryFlag() {
    volatile double zero = 0;
    volatile double huge = 1e308;
    volatile double r = zero / zero; // invalid
    r = 1 / zero;                    // division by zero
    r = huge * huge;                 // overflow
    (void)r;
    ASSERT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW),
              FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

TEST(FpGuard, FlagsOfTheCallerChangeNoResult) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const TInputTexts akmb100 = Request({{F::rfFamily, "АКМб"}, {F::rfSpan, "100"}});
    const TShownTexts clean = factory::Shown(TInputTexts{});
    const TShownTexts clean100 = factory::Shown(akmb100);

    RaiseEveryFlag();
    const TCalculation first = RunCalculation(TInputTexts{}, ".");
    EXPECT_TRUE(first.Ok()) << factory::Message(first);
    EXPECT_EQ(ShownTexts(first, ".").Texts, clean.Texts);
    // The caller's flags are as it left them.
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW),
              FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);

    RaiseEveryFlag();
    EXPECT_EQ(factory::Shown(akmb100).Texts, clean100.Texts);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(FpGuard, AFaultOfTheCalculationStaysInside) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const TCalculation faulted = RunCalculation(Request({{F::rfSpan, "1e-170"}}), ".");
    EXPECT_EQ(factory::Message(faulted), "Floating point division by zero");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(FpGuard, TheCallerGetsBackExactlyTheFlagsItHad) {
    const TInputTexts faulting = Request({{F::rfSagPercent, "0"}});
    const TInputTexts laterFault = Request({{F::rfSpan, "1e200"}, {F::rfSagPercent, "1e-200"}});
    for (const int flags : {0, FE_INEXACT, FE_UNDERFLOW, FE_INEXACT | FE_UNDERFLOW,
                            FE_INEXACT | FE_OVERFLOW, FE_DIVBYZERO, FE_ALL_EXCEPT}) {
        for (const TInputTexts& texts : {TInputTexts{}, faulting, laterFault}) {
            std::feclearexcept(FE_ALL_EXCEPT);
            std::feraiseexcept(flags);
            ASSERT_EQ(std::fetestexcept(FE_ALL_EXCEPT), flags);
            const TCalculation calculation = RunCalculation(texts, ".");
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), flags)
                << "flags " << flags << ", span " << texts.Span << ", " << Message(calculation);
        }
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
unsigned short X87ControlWord() {
    unsigned short word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(unsigned short word) {
    asm volatile("fldcw %0" : : "m"(word));
}

unsigned Mxcsr() {
    unsigned mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    return mxcsr;
}

// The caller's flags come back, and nothing else of its state changes: MinGW-w64's
// fesetexceptflag, for one, unmasks every SSE exception, and the next inexact result traps.
TEST(FpGuard, TheCallersMasksAndControlWordStay) {
    const unsigned mxcsr = Mxcsr();
    const unsigned short controlWord = X87ControlWord();
    RaiseEveryFlag();
    const unsigned raised = Mxcsr();
    EXPECT_TRUE(RunCalculation(TInputTexts{}, ".").Ok());
    EXPECT_EQ(Mxcsr(), raised);
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(Mxcsr() & ~0x3Fu, mxcsr & ~0x3Fu); // masks, rounding, flush-to-zero
    EXPECT_EQ(X87ControlWord(), controlWord);
}

// Windows starts threads with the x87 unit at 53-bit significands; the calculation takes 64 bits
// whatever it finds and gives the caller's setting back.
TEST(FpGuard, ExtendedPrecisionWhateverTheCallerSet) {
    const unsigned short extended = X87ControlWord();
    const TShownTexts reference = factory::Shown(TInputTexts{});
    const TCalculation referenceCalc = RunCalculation(TInputTexts{}, ".");

    const unsigned short double53 = static_cast<unsigned short>((extended & ~0x300) | 0x200);
    SetX87ControlWord(double53);
    const TCalculation calculation = RunCalculation(TInputTexts{}, ".");
    EXPECT_EQ(X87ControlWord(), double53);
    SetX87ControlWord(extended);

    EXPECT_EQ(ShownTexts(calculation, ".").Texts, reference.Texts);
    const auto& a = calculation.Walk.Candidates().back().Results.Cases;
    const auto& b = referenceCalc.Walk.Candidates().back().Results.Cases;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Sag, b[i].Sag) << i;
        EXPECT_EQ(a[i].Tension, b[i].Tension) << i;
    }
}
#endif

} // namespace
} // namespace cable

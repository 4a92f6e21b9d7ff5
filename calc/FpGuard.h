// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcFault.h"

#include <cfenv>

namespace cable {

// Owns the floating-point state for one calculation. On construction it keeps the caller's
// exception flags and x87 precision, clears the flags (on x86 only when a fault flag is among
// them) and sets the x87 unit to 64-bit significands (Windows starts threads at 53 bits); on
// destruction it restores both, so that neither a fault of the calculation reaches the caller nor
// a flag the caller left raised reaches the calculation.
// Division by zero, overflow and invalid operation raised inside are faults of the calculation:
// Store tests them after every named quantity and throws TCalcFault. Inside Deferred the test
// waits until the end of a whole piece of work (a walk), which runs again quantity by
// quantity only when that single test finds a fault.
class TFpGuard {
public:
    // What Deferred does with its work.
    enum class TFlagTesting {
        ftDeferrable,    // the fast work with one test at its end; the careful work only
                         // after a fault
        ftEveryQuantity, // the careful work alone: the reference the fast one is compared with
    };

    explicit TFpGuard(TFlagTesting testing = TFlagTesting::ftDeferrable);
    ~TFpGuard();
    TFpGuard(const TFpGuard&) = delete;
    TFpGuard& operator=(const TFpGuard&) = delete;

    // A named quantity: the formula's extended result rounded to double (which can itself
    // overflow), then the flags tested, unless deferred. The asm statements keep the rounding
    // before the test and the test before the next statement: GCC would otherwise drop a division
    // whose result is unused, or move it after the test.
    double Store(long double formula, TQuantity quantity) {
        double v = static_cast<double>(formula);
        Materialize(v);
        if (!deferred_) {
            Check(quantity);
        }
        return v;
    }

    // Runs fast with Store only rounding and materializing, then tests the flags once: they are
    // sticky, so a fault anywhere inside is still pending at the end. When one is, or when fast
    // threw, clears the flags and runs careful, which tests after every quantity and so throws
    // at the first fault. Unless a fault stops it, fast must compute
    // the same quantities as careful, in any order, and careful must start afresh. (Each Store's
    // asm statement is volatile, as is the final test, so none of the rounding moves past it.)
    template <class Fast, class Careful> void Deferred(Fast&& fast, Careful&& careful) {
        if (testing_ == TFlagTesting::ftDeferrable) {
            bool clean = false;
            deferred_ = true;
            try {
                fast();
                clean = PendingFaults() == 0;
            } catch (...) {
                // A refused argument (TCalcFault), or one that a fault made meaningless (a NaN
                // handed to a function that refuses it): the careful work decides.
            }
            deferred_ = false;
            if (clean) {
                return;
            }
            ClearFlags();
        }
        careful();
    }

    // Throws TCalcFault for a pending division by zero, overflow or invalid operation, in that
    // order of precedence (within one formula an invalid operation only follows the infinity of
    // one of the others), naming quantity.
    void Check(TQuantity quantity) {
        if (const int raised = PendingFaults(); raised != 0) [[unlikely]] {
            Raise(raised, quantity);
        }
    }

    // Throws TCalcFault for an invalid operation that the arithmetic does not flag (an argument the
    // calculation refuses before it reaches the function).
    [[noreturn]] void RaiseInvalid(TQuantity quantity);

private:
    // The pending faults among FE_DIVBYZERO, FE_INVALID and FE_OVERFLOW. On x86 the x87 status
    // word and MXCSR (the long double and the double arithmetic) are read inline: the bits of
    // std::fetestexcept without a call into libm after every quantity.
    static constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

    static int PendingFaults() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08,
                      "the FE_ macros are the exception flag bits of the status word and MXCSR");
        unsigned short x87 = 0;
        unsigned int sse = 0;
        asm volatile("fnstsw %0" : "=am"(x87) : : "memory");
        asm volatile("stmxcsr %0" : "=m"(sse) : : "memory");
        return static_cast<int>(x87 | sse) & kFaults;
#else
        return std::fetestexcept(kFaults);
#endif
    }

    template <class T> static void Materialize(T& v) {
#if defined(__GNUC__)
        asm volatile("" : "+m"(v) : : "memory");
#else
        volatile T sink = v;
        v = sink;
#endif
    }

    [[noreturn]] void Raise(int raised, TQuantity quantity);
    static void ClearFlags();

    TFlagTesting testing_;
    bool deferred_ = false;
    unsigned int callerX87Flags_ = 0; // x86: the caller's flags of each unit
    unsigned int callerSseFlags_ = 0;
    // Elsewhere: whether the caller had flags, and which (unused on x86-64, where clang says so).
    [[maybe_unused]] bool callerHadFlags_ = false;
    [[maybe_unused]] std::fexcept_t callerFlags_{};
    unsigned short callerControlWord_ = 0; // x87 control word, where it was changed
    bool controlWordChanged_ = false;
};

} // namespace cable

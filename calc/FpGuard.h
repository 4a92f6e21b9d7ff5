#pragma once

#include "CalcFault.h"

#include <cfenv>

namespace cable {

// Owns the floating-point state for one calculation. On construction it keeps the caller's
// exception flags and x87 precision, clears the flags and sets the x87 unit to 64-bit significands
// (Windows starts threads at 53 bits); on destruction it restores both, so that neither a fault of
// the calculation reaches the caller nor a flag the caller left raised reaches the calculation.
// Division by zero, overflow and invalid operation raised inside are faults of the calculation:
// Store tests them after every named quantity and throws TCalcFault.
class TFpGuard {
public:
    TFpGuard();
    ~TFpGuard();
    TFpGuard(const TFpGuard&) = delete;
    TFpGuard& operator=(const TFpGuard&) = delete;

    // A named quantity: the formula's extended result rounded to double (which can itself
    // overflow), then the flags tested. The asm statements keep the rounding before the test and
    // the test before the next statement: GCC would otherwise drop a division whose result is
    // unused, or move it after the test.
    double Store(long double formula, TQuantity quantity) {
        double v = static_cast<double>(formula);
        Materialize(v);
        Check(quantity);
        return v;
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
    static int PendingFaults() {
        constexpr int kFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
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

    unsigned callerX87Flags_ = 0; // the caller's exception flags, x87 and SSE, on x86
    unsigned callerSseFlags_ = 0;
    bool callerHadFlags_ = false; // elsewhere
    std::fexcept_t callerFlags_{};
    unsigned short callerControlWord_ = 0; // x87 control word, where it was changed
    bool controlWordChanged_ = false;
};

} // namespace cable

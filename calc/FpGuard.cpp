// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/FpGuard.h"

namespace cable {
namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
constexpr bool kInlineX86 = true;
#else
constexpr bool kInlineX86 = false;
#endif

} // namespace

// What feclearexcept(FE_ALL_EXCEPT) does, without saving and reloading the whole x87 environment:
// clear the x87 exception flags, then the six flags of MXCSR.
void TFpGuard::ClearFlags() {
    if constexpr (kInlineX86) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        unsigned int sse = 0;
        asm volatile("fnclex" : : : "memory");
        asm volatile("stmxcsr %0" : "=m"(sse) : : "memory");
        sse &= ~static_cast<unsigned int>(FE_ALL_EXCEPT);
        asm volatile("ldmxcsr %0" : : "m"(sse) : "memory");
#endif
    } else {
        std::feclearexcept(FE_ALL_EXCEPT);
    }
}

// The caller's exception flags are kept and given back by hand on x86: MinGW-w64's
// fesetexceptflag clears the exception masks of MXCSR (1f80 becomes 1000), after which the next
// inexact or underflowing SSE operation traps.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace {

// The six exception flags of the x87 status word and of MXCSR, each unit apart.
struct TRaisedFlags {
    unsigned int X87 = 0;
    unsigned int Sse = 0;
};

TRaisedFlags RaisedFlags() {
    unsigned short x87 = 0;
    unsigned int sse = 0;
    asm volatile("fnstsw %0" : "=am"(x87) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(sse) : : "memory");
    return {x87 & static_cast<unsigned int>(FE_ALL_EXCEPT),
            sse & static_cast<unsigned int>(FE_ALL_EXCEPT)};
}

// Sets each unit's flags to exactly those of flags.
void SetFlags(TRaisedFlags flags) {
    const TRaisedFlags now = RaisedFlags();
    if (now.Sse != flags.Sse) {
        unsigned int sse = 0;
        asm volatile("stmxcsr %0" : "=m"(sse) : : "memory");
        sse = (sse & ~static_cast<unsigned int>(FE_ALL_EXCEPT)) | flags.Sse;
        asm volatile("ldmxcsr %0" : : "m"(sse) : "memory");
    }
    if (now.X87 != flags.X87) {
        if (flags.X87 == 0) {
            asm volatile("fnclex" : : : "memory");
        } else {
            // The status word is the environment's second 32-bit word; fldenv also gives back the
            // control word with its exception masks, which fnstenv sets.
            unsigned int environment[7] = {};
            asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
            environment[1] =
                (environment[1] & ~static_cast<unsigned int>(FE_ALL_EXCEPT)) | flags.X87;
            asm volatile("fldenv %0" : : "m"(environment) : "memory");
        }
    }
}

} // namespace
#endif

TFpGuard::TFpGuard(TFlagTesting testing) : testing_(testing) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // Only a fault flag the caller left raised would read as a fault of the calculation; the others
    // (inexact, underflow, denormal) are never tested and stay, which spares clearing them on the
    // way in and, when the calculation raises no other, restoring them on the way out.
    const TRaisedFlags caller = RaisedFlags();
    callerX87Flags_ = caller.X87;
    callerSseFlags_ = caller.Sse;
    if (((caller.X87 | caller.Sse) & static_cast<unsigned int>(kFaults)) != 0) {
        ClearFlags();
    }
#else
    callerHadFlags_ = std::fetestexcept(FE_ALL_EXCEPT) != 0;
    if (callerHadFlags_) {
        std::fegetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
    }
    ClearFlags();
#endif
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    // Precision control, bits 8 and 9 of the x87 control word: 11 is the 64-bit significand.
    constexpr unsigned short kExtendedPrecision = 0x300;
    unsigned short controlWord = 0;
    asm volatile("fnstcw %0" : "=m"(controlWord) : : "memory");
    if ((controlWord & kExtendedPrecision) != kExtendedPrecision) {
        callerControlWord_ = controlWord;
        controlWordChanged_ = true;
        const unsigned short extended = controlWord | kExtendedPrecision;
        asm volatile("fldcw %0" : : "m"(extended) : "memory");
    }
#endif
}

TFpGuard::~TFpGuard() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    SetFlags({callerX87Flags_, callerSseFlags_});
#else
    ClearFlags();
    if (callerHadFlags_) {
        std::fesetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
    }
#endif
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    if (controlWordChanged_) {
        asm volatile("fldcw %0" : : "m"(callerControlWord_) : "memory");
    }
#endif
}

void TFpGuard::Raise(int raised, TQuantity quantity) {
    ClearFlags();
    TCalcFault fault;
    fault.Quantity = quantity;
    if (raised & FE_DIVBYZERO) {
        fault.Kind = TFaultKind::fkZeroDivide;
    } else if (raised & FE_OVERFLOW) {
        fault.Kind = TFaultKind::fkOverflow;
    } else {
        fault.Kind = TFaultKind::fkInvalidOp;
    }
    throw fault;
}

void TFpGuard::RaiseInvalid(TQuantity quantity) {
    ClearFlags();
    TCalcFault fault;
    fault.Kind = TFaultKind::fkInvalidOp;
    fault.Quantity = quantity;
    throw fault;
}

} // namespace cable

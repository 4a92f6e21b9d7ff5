#include "FpGuard.h"

namespace cable {
namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
constexpr bool kInlineX86 = true;
#else
constexpr bool kInlineX86 = false;
#endif

// What feclearexcept(FE_ALL_EXCEPT) does, without saving and reloading the whole x87 environment:
// clear the x87 exception flags, then the six flags of MXCSR.
void ClearFlags() {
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

} // namespace

// The caller's exception flags are kept and given back by hand on x86: MinGW-w64's
// fesetexceptflag clears the exception masks of MXCSR (1f80 becomes 1000), after which the next
// inexact or underflowing SSE operation traps.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
namespace {

constexpr unsigned kFlagBits = 0x3F; // IE DE ZE OE UE PE, in the x87 status word and in MXCSR

// The x87 environment as fnstenv stores it (28 bytes); the status word is its third field.
struct TX87Environment {
    unsigned short ControlWord, Unused1, StatusWord, Unused2;
    unsigned int Rest[5];
};

void SaveFlags(unsigned& x87, unsigned& sse) {
    unsigned short status = 0;
    unsigned int mxcsr = 0;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
    x87 = status & kFlagBits;
    sse = mxcsr & kFlagBits;
}

void RestoreFlags(unsigned x87, unsigned sse) {
    if (x87 != 0) {
        TX87Environment environment{};
        asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
        environment.StatusWord = static_cast<unsigned short>(environment.StatusWord | x87);
        asm volatile("fldenv %0" : : "m"(environment) : "memory");
    }
    if (sse != 0) {
        unsigned int mxcsr = 0;
        asm volatile("stmxcsr %0" : "=m"(mxcsr) : : "memory");
        mxcsr |= sse;
        asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
    }
}

} // namespace
#endif

TFpGuard::TFpGuard() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    SaveFlags(callerX87Flags_, callerSseFlags_);
#else
    callerHadFlags_ = std::fetestexcept(FE_ALL_EXCEPT) != 0;
    if (callerHadFlags_) {
        std::fegetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
    }
#endif
    ClearFlags();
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
    ClearFlags();
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    RestoreFlags(callerX87Flags_, callerSseFlags_);
#else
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

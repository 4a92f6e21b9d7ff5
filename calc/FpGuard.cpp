#include "FpGuard.h"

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

TFpGuard::TFpGuard(TFlagTesting testing) : testing_(testing) {
    callerHadFlags_ = std::fetestexcept(FE_ALL_EXCEPT) != 0;
    if (callerHadFlags_) {
        std::fegetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
    }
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
    if (callerHadFlags_) {
        std::fesetexceptflag(&callerFlags_, FE_ALL_EXCEPT);
    }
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

#pragma once

#include "CalcFault.h"

#include <string>

namespace cable {

// The message the user sees for a fault, as the window's error box shows it:
//   fkIntegerText  "'<text>' is not a valid integer value"
//   fkRealText     "'<text>' is not a valid floating point value"
//   fkZeroDivide   "Floating point division by zero"
//   fkOverflow     "Floating point overflow"
//   fkInvalidOp    "Invalid floating point operation"
// A NUL byte of a text shows as U+FFFD, so that the message reads whole as a C string.
// Empty for fkNone.
std::string FaultMessage(const TCalcFault& fault);

} // namespace cable

#include "Messages.h"

namespace cable {
namespace {

std::string ConversionMessage(const std::string& text, const char* what) {
    std::string message = "'";
    for (char c : text) {
        if (c == '\0') {
            message += "\uFFFD";
        } else {
            message += c;
        }
    }
    message += "' is not a valid ";
    message += what;
    message += " value";
    return message;
}

} // namespace

std::string FaultMessage(const TCalcFault& fault) {
    switch (fault.Kind) {
    case TFaultKind::fkNone:
        break;
    case TFaultKind::fkIntegerText:
        return ConversionMessage(fault.Text, "integer");
    case TFaultKind::fkRealText:
        return ConversionMessage(fault.Text, "floating point");
    case TFaultKind::fkZeroDivide:
        return "Floating point division by zero";
    case TFaultKind::fkOverflow:
        return "Floating point overflow";
    case TFaultKind::fkInvalidOp:
        return "Invalid floating point operation";
    }
    return {};
}

} // namespace cable

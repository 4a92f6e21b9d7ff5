#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace cable {

std::string FormatGeneral(long double value, std::string_view decimalSeparator) {
    constexpr int kPrecision = 15;
    if (value == 0 || !std::isfinite(value)) {
        // -0 shows as "0"; a calculation never lets an infinity or NaN reach this point.
        return "0";
    }
    // A double with a whole number of hundredths (a rated load such as 3.5): v * 100 is exact in
    // long double, so it is exactly k / 100 and its 15 digits are those of k.
    if (std::fabs(value) < 1e13L && static_cast<long double>(static_cast<double>(value)) == value) {
        const long double hundredths = value * 100;
        if (hundredths == std::trunc(hundredths)) {
            return FormatHundredths(static_cast<int64_t>(hundredths), decimalSeparator);
        }
    }
    // 15 significant digits, correctly rounded: "d.dddddddddddddde+XX". A value that is a double
    // (a rated load, a stored quantity) takes the double conversion, which gives the same digits
    // as the long double one (both are exact) many times faster.
    char buffer[64];
    // (Out of the double range the cast is not tried: it would raise the overflow flag.)
    const bool inDoubleRange = std::fabs(value) <= std::numeric_limits<double>::max();
    const double asDouble = inDoubleRange ? static_cast<double>(value) : 0;
    const auto [end, ec] = inDoubleRange && asDouble == value
                               ? std::to_chars(buffer, buffer + sizeof buffer, asDouble,
                                               std::chars_format::scientific, kPrecision - 1)
                               : std::to_chars(buffer, buffer + sizeof buffer, value,
                                               std::chars_format::scientific, kPrecision - 1);
    std::string_view sci(buffer, static_cast<size_t>(end - buffer));
    if (ec != std::errc()) {
        return "0";
    }
    const bool negative = sci.front() == '-';
    if (negative) {
        sci.remove_prefix(1);
    }
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = sci.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out = negative ? "-" : "";
    if (exponent >= kPrecision || std::fabs(value) < 1e-5L) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole);
            out += decimalSeparator;
            out += digits.substr(whole);
        }
    }
    return out;
}

std::string FormatHundredths(int64_t hundredths, std::string_view decimalSeparator) {
    const uint64_t magnitude =
        hundredths < 0 ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    // Built in place: most results fit the string's own buffer and need no allocation.
    char text[64];
    char* end = text;
    if (hundredths < 0) {
        *end++ = '-';
    }
    end = std::to_chars(end, text + 24, magnitude / 100).ptr;
    if (fraction == 0) {
        return std::string(text, end);
    }
    char digits[2] = {static_cast<char>('0' + fraction / 10),
                      static_cast<char>('0' + fraction % 10)};
    const size_t digitCount = fraction % 10 != 0 ? 2 : 1;
    if (decimalSeparator.size() > sizeof text - 26) {
        return std::string(text, end) + std::string(decimalSeparator) +
               std::string(digits, digitCount);
    }
    for (char c : decimalSeparator) { // a byte or two: no call to memmove
        *end++ = c;
    }
    for (size_t i = 0; i < digitCount; ++i) {
        *end++ = digits[i];
    }
    return std::string(text, end);
}

std::string FormatResult(double x, std::string_view decimalSeparator) {
    // Truncated, not rounded: 2.2756 shows 2.27, -1.237 shows -1.23. x * 100 is exact in long
    // double (53 + 7 significant bits), so hundredths is the exact integer count of hundredths.
    const long double hundredths = std::trunc(static_cast<long double>(x) * 100);
    if (std::fabs(hundredths) < 1e15L) {
        // At most 15 digits: the general format of hundredths / 100 shows exactly these digits
        // (the quotient's rounding error is far below half a unit of the 15th digit), so they are
        // written straight from the integer.
        return FormatHundredths(static_cast<int64_t>(hundredths), decimalSeparator);
    }
    return FormatGeneral(hundredths / 100, decimalSeparator);
}

std::string FormatSignificant(double x, int digits, std::string_view decimalSeparator) {
    if (x == 0 || !std::isfinite(x)) {
        return "0";
    }
    // The shortest correctly rounded decimal of that many digits, read back as a double: its
    // general format shows those digits without trailing zeros.
    char buffer[64];
    const int precision = std::clamp(digits, 1, 17) - 1;
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision);
    double rounded = x;
    if (ec == std::errc()) {
        std::from_chars(buffer, end, rounded, std::chars_format::scientific);
    }
    return FormatGeneral(rounded, decimalSeparator);
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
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

namespace {

// The longest decimal separator written in place; a longer one takes the slower way.
constexpr size_t kInPlaceSeparator = 8;

// Writes hundredths / 100 in the general format to text (at least 26 + kInPlaceSeparator bytes)
// and returns the end: the sign, the whole part, then the separator and one or two digits unless
// the fraction is 0.
char* WriteHundredths(char* text, int64_t hundredths, std::string_view decimalSeparator) {
    const uint64_t magnitude =
        hundredths < 0 ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    char* end = text;
    if (hundredths < 0) {
        *end++ = '-';
    }
    end = std::to_chars(end, text + 24, magnitude / 100).ptr;
    if (fraction == 0) {
        return end;
    }
    for (char c : decimalSeparator) { // a byte or two: no call to memmove
        *end++ = c;
    }
    *end++ = static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) {
        *end++ = static_cast<char>('0' + fraction % 10);
    }
    return end;
}

// The whole number of hundredths in x, truncated toward zero, when |x| * 100 < 10^15; nothing
// otherwise. From the bits of x = m * 2^e (m < 2^53, so m * 100 < 2^60 is exact): integer shifts
// instead of a long double product rounded to a whole number, which switches the x87 rounding
// mode back and forth.
std::optional<int64_t> TruncatedHundredths(double x) {
    constexpr uint64_t kLimit = 1'000'000'000'000'000; // 10^15
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    // x = m * 2^e; from 2^52 up, |x| * 100 exceeds 10^15 (and infinities and NaNs have no count).
    const uint64_t m = biasedExponent == 0 ? fraction : fraction | uint64_t{1} << 52;
    const int e = biasedExponent == 0 ? -1074 : biasedExponent - 1075;
    if (e >= 0) {
        return std::nullopt;
    }
    const uint64_t magnitude = e <= -64 ? 0 : m * 100 >> -e;
    if (magnitude >= kLimit) {
        return std::nullopt;
    }
    const int64_t hundredths = static_cast<int64_t>(magnitude);
    return bits >> 63 != 0 ? -hundredths : hundredths;
}

} // namespace

std::string FormatHundredths(int64_t hundredths, std::string_view decimalSeparator) {
    if (decimalSeparator.size() > kInPlaceSeparator) {
        // Without a separator the fraction's one or two digits end the text: put it before them.
        std::string text = FormatHundredths(hundredths, "");
        if (hundredths % 100 != 0) {
            text.insert(text.size() - (hundredths % 10 != 0 ? 2 : 1), decimalSeparator);
        }
        return text;
    }
    // Built in place: most results fit the string's own buffer and need no allocation.
    char text[26 + kInPlaceSeparator];
    return std::string(text, WriteHundredths(text, hundredths, decimalSeparator));
}

std::string FormatResult(double x, std::string_view decimalSeparator) {
    // Truncated, not rounded: 2.2756 shows 2.27, -1.237 shows -1.23. With at most 15 digits the
    // general format of hundredths / 100 shows exactly the digits of the count (the quotient's
    // rounding error is far below half a unit of the 15th digit), so they are written straight
    // from the integer.
    if (const std::optional<int64_t> hundredths = TruncatedHundredths(x)) {
        return FormatHundredths(*hundredths, decimalSeparator);
    }
    // x * 100 is exact in long double (53 + 7 significant bits).
    return FormatGeneral(std::trunc(static_cast<long double>(x) * 100) / 100, decimalSeparator);
}

void AssignResult(std::string& out, double x, std::string_view decimalSeparator) {
    const std::optional<int64_t> hundredths = TruncatedHundredths(x);
    if (hundredths && decimalSeparator.size() <= kInPlaceSeparator) {
        char text[26 + kInPlaceSeparator];
        out.assign(text, WriteHundredths(text, *hundredths, decimalSeparator));
        return;
    }
    out = FormatResult(x, decimalSeparator);
}

std::string FormatRoundedDown(double x, std::string_view decimalSeparator) {
    // x * 100 is exact in long double (53 + 7 significant bits).
    return FormatGeneral(std::floor(static_cast<long double>(x) * 100) / 100, decimalSeparator);
}

std::string FormatRounded(double x, std::string_view decimalSeparator) {
    return FormatRoundedTo(x, 2, decimalSeparator);
}

std::string FormatRoundedTo(double x, int decimals, std::string_view decimalSeparator) {
    long double scale = 1;
    for (int d = 0; d < std::clamp(decimals, 0, 6); ++d) {
        scale *= 10;
    }
    return FormatGeneral(std::round(static_cast<long double>(x) * scale) / scale, decimalSeparator);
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

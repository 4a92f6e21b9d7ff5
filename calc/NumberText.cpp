// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace cable {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Replaces the locale's separator by '.', the only one from_chars reads. A '.' that is not the
// locale's separator makes the text invalid, as it would be in that locale.
bool ToCanonicalReal(std::string_view text, std::string_view separator, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            out += '.';
            i += separator.size();
        } else if (text[i] == '.') {
            return false;
        } else {
            out += text[i];
            ++i;
        }
    }
    return true;
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    std::string_view digits = TrimBlanks(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || !IsDigit(digits.front())) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    if (ec != std::errc() || end != digits.data() + digits.size() || magnitude > limit) {
        return std::nullopt;
    }
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                    : static_cast<int32_t>(magnitude);
}

namespace {

// The plain decimal texts a field mostly holds ("50", "1", "22.5"): digits with at most one
// separator between digits, at most 15 digits in all. Their value is m / 10^k with m < 2^53 and
// k <= 15, both exact doubles, and the quotient is rounded once, correctly: the double from_chars
// gives, without its general parser. Nothing for any other text.
std::optional<double> PlainDecimal(std::string_view text, std::string_view decimalSeparator) {
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = -1; // -1 until the separator
    for (size_t i = 0; i < text.size();) {
        if (IsDigit(text[i])) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
            ++digits;
            if (fractionDigits >= 0) {
                ++fractionDigits;
            }
            ++i;
        } else if (fractionDigits < 0 && digits > 0 && !decimalSeparator.empty() &&
                   text.substr(i, decimalSeparator.size()) == decimalSeparator) {
            fractionDigits = 0;
            i += decimalSeparator.size();
        } else {
            return std::nullopt;
        }
        if (digits > 15) {
            return std::nullopt;
        }
    }
    if (digits == 0 || fractionDigits == 0) {
        return std::nullopt; // empty, or nothing after the separator: the general parser decides
    }
    const double whole = static_cast<double>(mantissa);
    return fractionDigits < 0 ? whole : whole / kPowersOfTen[fractionDigits];
}

} // namespace

std::optional<double> ParseReal(std::string_view text, std::string_view decimalSeparator) {
    if (const std::optional<double> plain = PlainDecimal(text, decimalSeparator)) {
        return *plain; // a new optional: copying this one whole stalls on its two stores
    }
    std::string canonical;
    if (!ToCanonicalReal(TrimBlanks(text), decimalSeparator, canonical)) {
        return std::nullopt;
    }
    std::string_view body = canonical;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Digits or a separator must come first: no "inf", "nan", or a second sign.
    if (body.empty() || !(IsDigit(body.front()) || body.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace cable

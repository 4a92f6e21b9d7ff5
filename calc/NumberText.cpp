#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <string>

namespace cable {
namespace {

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

std::optional<double> ParseReal(std::string_view text, std::string_view decimalSeparator) {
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

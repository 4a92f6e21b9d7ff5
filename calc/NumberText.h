// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Text -> number conversions of the input texts. Independent of the C library's locale: the
// decimal separator is always a parameter.
namespace cable {

// text without the blanks (spaces, tabs) around it, which the conversions below allow.
std::string_view TrimBlanks(std::string_view text);

// A whole number of the 32-bit signed range: optional blanks, an optional sign, decimal digits;
// nothing for any other text.
std::optional<int32_t> ParseInteger(std::string_view text);

// A finite real with decimalSeparator as the separator, optional sign and exponent
// ("1,5", "-2", "1e3" with ','); nothing for any other text, including texts out of the double
// range and a '.' that is not the separator.
std::optional<double> ParseReal(std::string_view text, std::string_view decimalSeparator);

} // namespace cable

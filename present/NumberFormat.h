// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number -> text as people read the results. Independent of the C library's locale: the decimal
// separator is always a parameter.
namespace cable {

// The general number format: up to 15 significant digits, no trailing zeros, no separator for a
// whole number, "-0" shown as "0"; scientific ("1.5E20") from 10^15 up and below 10^-5.
std::string FormatGeneral(long double value, std::string_view decimalSeparator);

// hundredths / 100 in the general format, for |hundredths| < 10^15: the same text as
// FormatGeneral(hundredths / 100.0L), "-0.01", "2.27", "12", "0".
std::string FormatHundredths(int64_t hundredths, std::string_view decimalSeparator);

// A result as the window shows it: truncated toward zero to two decimals, then the general format
// (2.2756 shows "2.27", -0.017 shows "-0.01").
std::string FormatResult(double x, std::string_view decimalSeparator);
// FormatResult's text written over out, without a string of its own in between.
void AssignResult(std::string& out, double x, std::string_view decimalSeparator);

// The figures of line design that safety depends on, to hundredths in the general format:
// FormatRoundedDown toward -infinity, the safe side for a distance that must be kept (a lowest
// point of 4.389 m shows "4.38", -0.652 shows "-0.66"); FormatRounded to nearest, half away from
// zero (a ruling span of 92.5898 m shows "92.59").
std::string FormatRoundedDown(double x, std::string_view decimalSeparator);
std::string FormatRounded(double x, std::string_view decimalSeparator);
// x rounded to nearest, half away from zero, to 0..6 decimals: a chainage of 1234.56 m to tenths
// shows "1234.6".
std::string FormatRoundedTo(double x, int decimals, std::string_view decimalSeparator);

// x rounded to `digits` significant digits (1..17, to nearest), then the general format:
// 5.44789565 shows "5.448" at 4 digits, 27.19 "27.19", 12345.6 "12350", 0.000123456 "0.0001235".
std::string FormatSignificant(double x, int digits, std::string_view decimalSeparator);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/NumberFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace cable {
namespace {

TEST(FormatGeneral, FifteenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        long double value;
        const char* separator;
        const char* text;
    };
    for (const Case& c : {
             Case{4, ".", "4"},
             Case{3.5, ".", "3.5"},
             Case{3.5, ",", "3,5"},
             Case{12.0, ".", "12"},
             Case{-0.0, ".", "0"},
             Case{0.1, ".", "0.1"},
             Case{2.0L / 3.0L, ".", "0.666666666666667"},
             Case{123456789012345.0L, ".", "123456789012345"},
             Case{1e15L, ".", "1E15"},
             Case{1.5e20L, ",", "1,5E20"},
             Case{-2.5e-7L, ".", "-2.5E-7"},
             Case{0.00012L, ".", "0.00012"},
         }) {
        EXPECT_EQ(FormatGeneral(c.value, c.separator), c.text) << static_cast<double>(c.value);
    }
}

TEST(FormatResult, TruncatesTowardZeroToTwoDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c :
         {Case{2.2756, "2.27"}, Case{-1.237, "-1.23"}, Case{1.9059, "1.9"}, Case{12.0, "12"},
          Case{0.7024, "0.7"}, Case{-0.017, "-0.01"}, Case{-0.001, "0"}, Case{2.275621, "2.27"},
          Case{23.3096, "23.3"}, Case{1e300, "1E300"}, Case{-0.0, "0"}, Case{5e-324, "0"},
          Case{0.29, "0.28"}, Case{9999999999999.99, "9999999999999.99"},
          Case{10000000000000.0, "10000000000000"}, Case{4503599627370496.0, "4.5035996273705E15"},
          Case{-123456789012.345, "-123456789012.34"}}) {
        EXPECT_EQ(FormatResult(c.value, "."), c.text) << c.value;
        std::string shown = "before";
        AssignResult(shown, c.value, ".");
        EXPECT_EQ(shown, c.text) << c.value;
    }
    EXPECT_EQ(FormatResult(1.9059, ","), "1,9");
}

// The C library's "%.15Lg" with the separator put in: the general format wherever it writes
// fixed notation (from 10^-4 up to 10^15).
std::string PrintfGeneral(long double value, const std::string& separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    std::string text = buffer;
    if (const size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

TEST(FormatResult, AgreesWithTheCLibraryOverEveryMagnitude) {
    // Whole hundredths are written straight from the integer; check that against the general
    // format of the truncated value, from 10^-2 up to 10^15 and for both signs.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 200000; ++i) {
        const double x = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, i % 17 - 2);
        const long double truncated = std::trunc(static_cast<long double>(x) * 100) / 100;
        if (truncated == 0) {
            continue;
        }
        // Separators of one byte, of two (U+066B) and longer than any written in place.
        const std::string separator = std::array{".", ",", "\u066B", " decimal mark "}[i % 4];
        ASSERT_EQ(FormatResult(x, separator), PrintfGeneral(truncated, separator)) << x;
        std::string shown = "a text the field held before";
        AssignResult(shown, x, separator);
        ASSERT_EQ(shown, PrintfGeneral(truncated, separator)) << x;
    }
}

TEST(FormatGeneral, AgreesWithTheCLibraryInFixedNotation) {
    // Doubles (the fast conversion, and whole hundredths such as rated loads) and long doubles.
    std::mt19937_64 random(20240612);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 100000; ++i) {
        const double d = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, i % 18 - 4);
        const double hundredths = std::round(d * 100) / 100;
        const long double extended = d / 3.0L;
        for (long double value :
             {static_cast<long double>(d), static_cast<long double>(hundredths), extended}) {
            if (std::fabs(value) < 1e-4L || std::fabs(value) >= 1e15L) {
                continue;
            }
            ASSERT_EQ(FormatGeneral(value, "."), PrintfGeneral(value, "."))
                << static_cast<double>(value);
        }
    }
}

// Four significant digits, rounded to nearest, as the note shows the walk's figures.
TEST(FormatSignificant, RoundsToDigits) {
    struct Case {
        double value;
        int digits;
        const char* separator;
        const char* text;
    };
    for (const Case& c : {
             Case{5.44789565474761, 4, ".", "5.448"},   // 5.447|89 rounds up
             Case{5.17550087201023, 4, ".", "5.176"},   // 5.175|50 rounds up
             Case{27.19, 4, ".", "27.19"},              // four digits already
             Case{3.5, 4, ".", "3.5"},                  // no trailing zeros
             Case{12345.6, 4, ".", "12350"},            // 1234|5.6 rounds up, whole
             Case{0.000123456, 4, ".", "0.0001235"},    // leading zeros are not significant
             Case{-6.21061749268364, 4, ",", "-6,211"}, // sign and separator
             Case{0.999996, 4, ".", "1"},               // carries into a new digit
             Case{0, 4, ".", "0"},
             Case{2.0 / 3, 2, ".", "0.67"},
         }) {
        EXPECT_EQ(FormatSignificant(c.value, c.digits, c.separator), c.text) << c.value;
    }
}

// The safe side of line design's figures: a distance kept is never shown larger than it is (a
// truncation toward zero would lift a negative lowest point); a ruling span and a support load are
// rounded, not cut (1.137 kN cut to 1.13 understates the load by 0.6 %, 0.0887 cut to 0.08 by 10
// %).
TEST(FormatRoundedDown, TowardMinusInfinity) {
    EXPECT_EQ(FormatRoundedDown(4.3899, "."), "4.38");
    EXPECT_EQ(FormatRoundedDown(-0.652, "."), "-0.66");
    EXPECT_EQ(FormatRoundedDown(-0.001, ","), "-0,01");
    EXPECT_EQ(FormatRoundedDown(12, "."), "12");
    EXPECT_EQ(FormatRoundedDown(0.5, "."), "0.5");
}

TEST(FormatRounded, ToNearestHundredth) {
    EXPECT_EQ(FormatRounded(92.5898, "."), "92.59"); // √(3043375 / 355)
    EXPECT_EQ(FormatRounded(105.8300524, "."), "105.83");
    EXPECT_EQ(FormatRounded(70, "."), "70");
    EXPECT_EQ(FormatRounded(-1.237, ","), "-1,24");
}

TEST(FormatSignificant, SupportLoadsToThreeDigits) {
    EXPECT_EQ(FormatSignificant(0.08871, 3, "."), "0.0887");
    EXPECT_EQ(FormatSignificant(1.137, 3, "."), "1.14");
    EXPECT_EQ(FormatSignificant(23.49, 3, "."), "23.5");
    EXPECT_EQ(FormatSignificant(-0.12345, 3, "."), "-0.123");
}

} // namespace
} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/NumberText.h"
#include "present/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace cable {
namespace {

// ParseInteger returns an empty optional on failure and the value otherwise. It accepts a leading
// sign and surrounding spaces, and both ends of the 32-bit range are included.
TEST(ParseInteger, AcceptsWholeNumbersOfThe32BitRange) {
    EXPECT_EQ(ParseInteger("2"), 2);
    EXPECT_EQ(ParseInteger("-5"), -5);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger(" 16 "), 16);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // The minimum is written through numeric_limits because the literal -2147483648 is the
    // negation of 2147483648, which does not fit in a 32-bit int.
    EXPECT_EQ(ParseInteger("-2147483648"), std::numeric_limits<int32_t>::min());
}

TEST(ParseInteger, RejectsAnythingElseNamingTheText) {
    // The rejected texts cover blanks, one past each end of the range, fractions, exponents, hex,
    // a doubled sign, an inner space, digits from other scripts and a value past 64 bits.
    for (const char* text : {"", " ", "abc", "2147483648", "-2147483649", "1.5", "1e3", "0x10",
                             "+-1", "1 2", "٣", "９", "99999999999999999999999"}) {
        EXPECT_FALSE(ParseInteger(text).has_value()) << "accepted '" << text << "'";
        // The message quotes the text exactly as given, even when it is empty, and does not
        // mention the request field, so passing rfIceRegion here does not change the wording.
        EXPECT_EQ(FaultMessage({TFaultKind::fkIntegerText, TRequestField::rfIceRegion, text}),
                  "'" + std::string(text) + "' is not a valid integer value");
    }
}

// The separator is a string argument, so the same text can read differently from call to call.
// Signs, a leading separator, either exponent letter and surrounding spaces are all accepted.
TEST(ParseReal, TakesTheSeparatorAsAParameter) {
    EXPECT_EQ(ParseReal("50", "."), 50);
    EXPECT_EQ(ParseReal("1.5", "."), 1.5);
    EXPECT_EQ(ParseReal("1,5", ","), 1.5);
    EXPECT_EQ(ParseReal("-0.25", "."), -0.25);
    EXPECT_EQ(ParseReal("+2", "."), 2);
    EXPECT_EQ(ParseReal(".5", "."), 0.5);
    EXPECT_EQ(ParseReal("1e3", "."), 1000);
    // 2.5 times ten to the minus one is 0.25, which a double holds exactly, so an exact comparison
    // holds.
    EXPECT_EQ(ParseReal("2,5E-1", ","), 0.25);
    EXPECT_EQ(ParseReal(" 15 ", "."), 15);
}

TEST(ParseReal, PlainDecimalsAsTheGeneralParserReadsThem) {
    // Digits with or without a separator, up to 20 of them (short ones are read without the
    // general parser): the correctly rounded double, as from_chars reads the '.' form.
    std::mt19937_64 random(20240901);
    // A fixed seed makes the 300000 cases the same on every run, so a failure can be reproduced
    // from the text it prints.
    for (int i = 0; i < 300000; ++i) {
        const int digitCount = 1 + static_cast<int>(random() % 20);
        std::string digits;
        for (int d = 0; d < digitCount; ++d) {
            digits += static_cast<char>('0' + random() % 10);
        }
        // point runs from 0 to size. Either end leaves the digits without a separator; otherwise
        // one goes in before digit point, e.g. "123" with point 1 gives "1.23".
        const size_t point = random() % (digits.size() + 1);
        const std::string dotted = point == 0 || point == digits.size()
                                       ? digits
                                       : digits.substr(0, point) + "." + digits.substr(point);
        double expected = 0;
        // from_chars in its default general format gives the reference double. Its result code
        // goes unchecked, since every generated text is a plain decimal.
        std::from_chars(dotted.data(), dotted.data() + dotted.size(), expected);
        std::string withComma = dotted;
        std::replace(withComma.begin(), withComma.end(), '.', ',');
        // ASSERT stops the test at the first mismatch, so one fault does not print thousands of
        // failures.
        ASSERT_EQ(ParseReal(dotted, "."), expected) << dotted;
        ASSERT_EQ(ParseReal(withComma, ","), expected) << withComma;
        // A comma text must fail under the '.' separator unless it has no comma at all, in which
        // case it equals dotted: "1,23" must fail, while "123" may pass.
        ASSERT_FALSE(ParseReal(withComma, ".").has_value() && withComma != dotted) << withComma;
    }
    EXPECT_EQ(ParseReal("0.1", "."), 0.1);
    EXPECT_EQ(ParseReal("22.5", "."), 22.5);
    EXPECT_EQ(ParseReal("007", "."), 7);
    // A trailing separator is accepted, while a separator standing alone is rejected in the next
    // test.
    EXPECT_EQ(ParseReal("5.", "."), 5);
    EXPECT_EQ(ParseReal("1٫5", "٫"), 1.5); // a separator of two bytes
    EXPECT_EQ(ParseReal("999999999999999", "."), 999999999999999.0);
    EXPECT_EQ(ParseReal("0.000000000000001", "."), 1e-15);
}

TEST(ParseReal, RejectsNonNumbersAndTheOtherSeparator) {
    struct Case {
        const char* text;
        const char* separator;
    };
    for (const Case& c : {Case{"", "."}, Case{"xyz", "."}, Case{"1.5", ","}, Case{"1,5", "."},
                          Case{"inf", "."}, Case{"nan", "."}, Case{"-inf", "."}, Case{"1e999", "."},
                          Case{"1e", "."}, Case{"--1", "."}, Case{"1.2.3", "."}, Case{"0x1p3", "."},
                          Case{"пятьдесят", "."}, Case{".", "."}}) {
        EXPECT_FALSE(ParseReal(c.text, c.separator).has_value()) << "accepted '" << c.text << "'";
        EXPECT_EQ(FaultMessage({TFaultKind::fkRealText, TRequestField::rfSpan, c.text}),
                  "'" + std::string(c.text) + "' is not a valid floating point value");
    }
}

TEST(ConversionError, ShowsANulByteAsTheReplacementCharacterNotAsTheEndOfTheMessage) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        bool integer;
        const char* message;
    };
    for (const Case& c : {Case{"15\0"sv, false, "'15\uFFFD' is not a valid floating point value"},
                          Case{"-\0"sv, true, "'-\uFFFD' is not a valid integer value"},
                          Case{"2\0\0"sv, true, "'2\uFFFD\uFFFD' is not a valid integer value"}}) {
        EXPECT_FALSE(c.integer ? ParseInteger(c.text).has_value()
                               : ParseReal(c.text, ".").has_value());
        const TCalcFault fault{c.integer ? TFaultKind::fkIntegerText : TFaultKind::fkRealText,
                               TRequestField::rfSpan, std::string(c.text)};
        EXPECT_STREQ(FaultMessage(fault).c_str(), c.message);
    }
}

} // namespace
} // namespace cable

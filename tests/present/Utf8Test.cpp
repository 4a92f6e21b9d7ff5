// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Utf8.h"

#include "present/Messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace cable {
namespace {

using namespace std::string_view_literals;

// A text, where its first ill-formed byte is (counted from 0) and what it becomes with each
// ill-formed byte replaced by U+FFFD (EF BF BD).
struct Utf8Case {
    const char* name;
    std::string_view text;
    std::optional<std::size_t> invalidAt;
    std::string_view replaced;
};

class Utf8Table : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, FirstInvalidByteAndReplacement) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(FindInvalidUtf8(c.text), c.invalidAt);
    EXPECT_EQ(ReplaceInvalidUtf8(c.text), c.replaced);
    EXPECT_EQ(FindInvalidUtf8(ReplaceInvalidUtf8(c.text)), std::nullopt);
}

constexpr std::optional<std::size_t> kValid = std::nullopt;

// The bounds of each row of RFC 3629's table, section 4, and the bytes just beyond them.
INSTANTIATE_TEST_SUITE_P(
    Rfc3629, Utf8Table,
    testing::Values(
        // Well-formed: each length at its lowest and highest code point, and around the gap.
        Utf8Case{"Empty", ""sv, kValid, ""sv},
        Utf8Case{"AsciiWithNulAndDel", "a\0b\x7F"sv, kValid, "a\0b\x7F"sv},
        Utf8Case{"Cyrillic", "АКМб"sv, kValid, "АКМб"sv},
        Utf8Case{"TwoBytesLowestU0080", "\xC2\x80"sv, kValid, "\xC2\x80"sv},
        Utf8Case{"TwoBytesHighestU07FF", "\xDF\xBF"sv, kValid, "\xDF\xBF"sv},
        Utf8Case{"ThreeBytesLowestU0800", "\xE0\xA0\x80"sv, kValid, "\xE0\xA0\x80"sv},
        Utf8Case{"BelowSurrogatesUD7FF", "\xED\x9F\xBF"sv, kValid, "\xED\x9F\xBF"sv},
        Utf8Case{"AboveSurrogatesUE000", "\xEE\x80\x80"sv, kValid, "\xEE\x80\x80"sv},
        Utf8Case{"ReplacementCharacter", "\xEF\xBF\xBD"sv, kValid, "\xEF\xBF\xBD"sv},
        Utf8Case{"FourBytesLowestU10000", "\xF0\x90\x80\x80"sv, kValid, "\xF0\x90\x80\x80"sv},
        Utf8Case{"HighestU10FFFF", "\xF4\x8F\xBF\xBF"sv, kValid, "\xF4\x8F\xBF\xBF"sv},
        // Bytes that never occur.
        Utf8Case{"FFAfterTwoLetters", "ab\xFF"sv, 2, "ab\xEF\xBF\xBD"sv},
        Utf8Case{"FEAlone", "\xFE"sv, 0, "\xEF\xBF\xBD"sv},
        Utf8Case{"F5AboveTheRange", "\xF5\x80\x80\x80"sv, 0,
                 "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        // A continuation byte without its lead; after a whole Cyrillic letter (two bytes).
        Utf8Case{"StrayContinuation", "\x80"sv, 0, "\xEF\xBF\xBD"sv},
        Utf8Case{"StrayAfterCyrillic", "А\xBF"sv, 2, "А\xEF\xBF\xBD"sv},
        // Overlong forms: a code point in more bytes than it needs.
        Utf8Case{"OverlongNulC080", "a\xC0\x80"sv, 1, "a\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        Utf8Case{"OverlongC1BF", "\xC1\xBF"sv, 0, "\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        Utf8Case{"OverlongU07FFInThree", "\xE0\x9F\xBF"sv, 0,
                 "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        Utf8Case{"OverlongUFFFFInFour", "xy\xF0\x8F\xBF\xBF"sv, 2,
                 "xy\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        // Surrogates and beyond U+10FFFF.
        Utf8Case{"SurrogateUD800", "\xED\xA0\x80"sv, 0, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        Utf8Case{"SurrogateUDFFF", "\xED\xBF\xBF"sv, 0, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        Utf8Case{"U110000", "\xF4\x90\x80\x80"sv, 0,
                 "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        // Sequences cut short: by the end of the text, or by a byte that is no continuation.
        Utf8Case{"CyrillicCutAtTheEnd", "АК\xD0"sv, 4, "АК\xEF\xBF\xBD"sv},
        Utf8Case{"EuroSignWithoutItsLastByte", "\xE2\x82"sv, 0, "\xEF\xBF\xBD\xEF\xBF\xBD"sv},
        Utf8Case{"LeadBeforeALetter", "x\xD0y"sv, 1, "x\xEF\xBF\xBDy"sv},
        Utf8Case{"FourBytesCutAfterThree", "\xF0\x9F\x98z"sv, 0,
                 "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"sv},
        Utf8Case{"ThreeBytesBrokenInTheMiddle", "\xE2\x28\xA1"sv, 0,
                 "\xEF\xBF\xBD(\xEF\xBF\xBD"sv}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

// A message that quotes what was typed is UTF-8 whatever the text: the byte that is not shows as
// U+FFFD, as a NUL byte does.
TEST(FaultMessage, QuotesTextThatIsNotUtf8WithReplacementCharacters) {
    TCalcFault fault;
    fault.Kind = TFaultKind::fkRealText;
    fault.Text = std::string("1\xD0\0", 3);
    EXPECT_EQ(FaultMessage(fault), "'1\uFFFD\uFFFD' is not a valid floating point value");
}

} // namespace
} // namespace cable

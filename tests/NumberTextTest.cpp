/*
 * Pins down the text-to-number conversions and the messages that name a text that failed to
 * convert. ParseInteger and ParseReal return an empty optional when they reject a text.
 * FaultMessage turns a TCalcFault of kind fkIntegerText or fkRealText into a message that quotes
 * the fault's text. Each rejected text is paired with the message built from it, so a change to
 * either the parser or the wording shows up here.
 */
#include "Messages.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace cable {
namespace {

// The range ends are exact: 2147483647 and -2147483648 convert, while one beyond either end is
// rejected in the next suite.
TEST(ParseInteger, AcceptsWholeNumbersOfThe32BitRange) {
    EXPECT_EQ(ParseInteger("2"), 2);
    EXPECT_EQ(ParseInteger("-5"), -5);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger(" 16 "), 16);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    EXPECT_EQ(ParseInteger("-2147483648"), std::numeric_limits<int32_t>::min());
}

// Overflow, fractions, exponents, hex, repeated signs, inner blanks and non-ASCII digits are all
// refused. The field passed to FaultMessage does not appear in the expected message, which quotes
// only the text.
TEST(ParseInteger, RejectsAnythingElseNamingTheText) {
    for (const char* text : {"", " ", "abc", "2147483648", "-2147483649", "1.5", "1e3", "0x10",
                             "+-1", "1 2", "٣", "９", "99999999999999999999999"}) {
        EXPECT_FALSE(ParseInteger(text).has_value()) << "accepted '" << text << "'";
        EXPECT_EQ(FaultMessage({TFaultKind::fkIntegerText, TRequestField::rfIceRegion, text}),
                  "'" + std::string(text) + "' is not a valid integer value");
    }
}

// The separator comes from the caller: "1,5" converts with "," as the separator. Exponents in
// either letter case, a leading separator and surrounding blanks are accepted.
TEST(ParseReal, TakesTheSeparatorAsAParameter) {
    EXPECT_EQ(ParseReal("50", "."), 50);
    EXPECT_EQ(ParseReal("1.5", "."), 1.5);
    EXPECT_EQ(ParseReal("1,5", ","), 1.5);
    EXPECT_EQ(ParseReal("-0.25", "."), -0.25);
    EXPECT_EQ(ParseReal("+2", "."), 2);
    EXPECT_EQ(ParseReal(".5", "."), 0.5);
    EXPECT_EQ(ParseReal("1e3", "."), 1000);
    EXPECT_EQ(ParseReal("2,5E-1", ","), 0.25);
    EXPECT_EQ(ParseReal(" 15 ", "."), 15);
}

// Infinities, NaN, 1e999 (beyond the double range), hex floats, a lone separator and the separator
// the caller did not name are all refused.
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

// The sv literals keep the embedded NUL bytes. Each NUL becomes one U+FFFD, so "2\0\0" gives two
// replacement characters. EXPECT_STREQ compares up to the first NUL, so a NUL left in the message
// would not match the expected text.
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
        // The view is turned into a std::string, not a char pointer, so the fault's text keeps its
        // NULs.
        const TCalcFault fault{c.integer ? TFaultKind::fkIntegerText : TFaultKind::fkRealText,
                               TRequestField::rfSpan, std::string(c.text)};
        EXPECT_STREQ(FaultMessage(fault).c_str(), c.message);
    }
}

} // namespace
} // namespace cable

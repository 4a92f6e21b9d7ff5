// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/Csv.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cable {
namespace {

// Collects every record ReadCsv hands to its callback; delimiter, when given, ends up holding the
// dialect seen with the last record, so it keeps its old value if no record comes.
std::vector<TCsvRecord> Read(const std::string& text, char* delimiter = nullptr) {
    std::istringstream in(text);
    std::vector<TCsvRecord> records;
    ReadCsv(in, [&](const TCsvDialect& dialect, TCsvRecord& r) {
        records.push_back(r);
        if (delimiter != nullptr) {
            *delimiter = dialect.Delimiter;
        }
    });
    return records;
}

TEST(ReadCsv, Rfc4180Fields) {
    // The input opens with a UTF-8 byte order mark that must not stay in the field "a", and its
    // last record ends at the end of input with no line break.
    const auto records = Read("\xEF\xBB\xBF"
                              "a,b,c\r\n"
                              "\"x, y\",\"say \"\"hi\"\"\", z \n"
                              "\"line\nbreak\",,\"АКМа \"");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (TCsvRecord{"a", "b", "c"}));
    EXPECT_EQ(records[1], (TCsvRecord{"x, y", "say \"hi\"", " z "})); // blanks are kept
    // A quoted field may hold a raw newline, and two delimiters in a row give an empty field.
    EXPECT_EQ(records[2], (TCsvRecord{"line\nbreak", "", "АКМа "}));
}

TEST(ReadCsv, TheSemicolonDialectOfSpreadsheets) {
    char delimiter = 0;
    // The header has semicolons and no commas, so the semicolon dialect is chosen and "50,5" stays
    // one field.
    const auto records = Read("\xEF\xBB\xBF"
                              "span;sag;family\r\n"
                              "50,5;\"1;5\";АКМб\r\n",
                              &delimiter);
    EXPECT_EQ(delimiter, ';');
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], (TCsvRecord{"50,5", "1;5", "АКМб"}));
    // A header with commas only stays in the comma dialect.
    Read("span,sag\n1;2,3\n", &delimiter);
    EXPECT_EQ(delimiter, ',');
}

// The error names the record it is in, counted from 0: the one whose end was not reached.
TEST(ReadCsv, MalformedInputIsAnErrorInItsRecord) {
    struct Case {
        const char* text;
        size_t record;
    };
    // Records count from 0 and the blank line is none: in the last case "a,b" is 0, "1,2" is 1,
    // "3,4" is 2, and the unclosed quote opens 3; a quote inside an unquoted field is an error as
    // well.
    for (const Case& c : {Case{"a,b\n\"open,c\n", 1}, Case{"a,b\nx\"y,c\n", 1}, Case{"\"a,b\n", 0},
                          Case{"a,b\n1,2\n\n3,4\n5,\"6\n7\n", 3}}) {
        try {
            Read(c.text);
            // Reached only when this case threw no TCsvError.
            ADD_FAILURE() << c.text;
        } catch (const TCsvError& e) {
            EXPECT_EQ(e.Record(), c.record) << c.text;
        }
    }
}

TEST(AppendCsvField, QuotesOnlyWhereNeeded) {
    struct Case {
        const char* field;
        const char* written;
    };
    // In the comma dialect a field is quoted for a comma, a quote, a line break or a blank at
    // either end, as " 5" and "АКМа " show; Cyrillic letters alone, and the empty field, are
    // written bare.
    for (const Case& c :
         {Case{"1.9", "1.9"}, Case{"", ""}, Case{"a,b", "\"a,b\""},
          Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"a\nb", "\"a\nb\""},
          Case{"АКМа ", "\"АКМа \""}, Case{" 5", "\" 5\""},
          Case{"Необходимо выбрать кабель на 4кН", "Необходимо выбрать кабель на 4кН"}}) {
        std::string out;
        AppendCsvField(out, c.field);
        EXPECT_EQ(out, c.written);
    }
    // In the ';' dialect only the semicolon, the quote and line breaks are quoted.
    for (const Case& c : {Case{"1,9", "1,9"}, Case{"a;b", "\"a;b\""}, Case{"АКМа ", "АКМа "},
                          Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"a\nb", "\"a\nb\""}}) {
        std::string out;
        // Unlike the comma dialect, a trailing blank is written bare here.
        AppendCsvField(out, c.field, kSemicolonDialect);
        EXPECT_EQ(out, c.written);
    }
}

} // namespace
} // namespace cable

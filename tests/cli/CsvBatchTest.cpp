// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CsvBatch.h"

#include "io/Csv.h"
#include "present/Utf8.h"

#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cable::cli {
namespace {

struct BatchRun {
    int status;
    std::string out;
    std::string err;
};

BatchRun RunBatch(const std::string& input, bool trace = false, unsigned jobs = 1) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCsvBatch(in, out, err, trace, jobs);
    return {status, out.str(), err.str()};
}

using factory::Lines;

const char* const kHeader =
    "span,sag,wind_region,ice_region,family,fibres,terrain,height,sag_wind_ice,tension_wind_ice,"
    "sag_plus5,tension_plus5,long_term_load,sag_plus50,tension_plus50,sag_minus50,"
    "tension_minus50,sag_ice,tension_ice,sag_wind,tension_wind,verdict,error,rows_examined";

TEST(RunCsvBatch, AkmbExamplesAndErrorsRowByRow) {
    // Columns in another order than the output's.
    const BatchRun run = RunBatch("family,span,sag,wind_region,ice_region,fibres,terrain,height\n"
                                  "АКМб,50,1,2,2,16,открытая местность,15\n"
                                  "АКМб,100,1,2,2,16,открытая местность,15\n"
                                  "АКМб,200,1,7,7,16,открытая местность,15\n"
                                  "АКМб,xyz,1,2,abc,16,открытая местность,15\n"
                                  "АКМб,50,0,2,2,16,открытая местность,15\n"
                                  "АКМб,80,1,2,3,100,открытая местность,15\n");
    EXPECT_EQ(run.status, kExitCalcError); // some requests failed
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], kHeader);
    EXPECT_EQ(lines[1], "50,1,2,2,АКМб,16,открытая местность,15,1.9,2.5,0.45,0.7,2.97,0.61,0.51,"
                        "0.31,0.99,1.78,2.27,0.89,1.06,Необходимо выбрать кабель на 4кН,,0");
    EXPECT_EQ(lines[2].substr(lines[2].find(",15,") + 4, 10), "3.99,4.79,");
    EXPECT_NE(lines[2].find(",4.8,"), std::string::npos);
    EXPECT_TRUE(lines[2].ends_with(",Необходимо выбрать кабель на 6кН,,0 4"));
    EXPECT_TRUE(lines[3].starts_with("200,1,7,7,АКМб,16,открытая местность,15,20.57,16.03,"));
    EXPECT_TRUE(
        lines[3].ends_with(",Невозможно подобрать необходимый кабель. Измените условия!,,0"));
    EXPECT_EQ(lines[4], "xyz,1,2,abc,АКМб,16,открытая местность,15,,,,,,,,,,,,,,,"
                        "'abc' is not a valid integer value,");
    EXPECT_EQ(lines[5], "50,0,2,2,АКМб,16,открытая местность,15,,,,,,,,,,,,,,,"
                        "Стрела провиса должна быть больше 0,"); // refused: no row examined
    EXPECT_TRUE(lines[6].ends_with(",Необходимо выбрать кабель на 6кН,,3 7"));
}

TEST(RunCsvBatch, AllVerdictsExitZeroAndQuoteOnOutput) {
    const BatchRun run = RunBatch("span,sag,wind_region,ice_region,family,fibres,terrain,height\r\n"
                                  "50,1,2,2,\"АКСа\",16,\"открытая местность\",\" 15\"\r\n");
    EXPECT_EQ(run.status, kExitVerdict);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("50,1,2,2,АКСа,16,открытая местность,\" 15\","));
    EXPECT_TRUE(lines[1].ends_with(",Необходимо выбрать кабель на 3.5кН,,1"));
}

TEST(RunCsvBatch, FailedRowsNamedOnTheErrorStream) {
    const BatchRun run = RunBatch("span,sag,wind_region,ice_region,family,fibres,terrain,height\n"
                                  "50,1,2,2,АКСа,16,открытая местность,15\n"
                                  "50,30,2,2,АКСа,16,открытая местность,15\n"
                                  "50,1,2,2,\"АКМа \",16,открытая местность,15\n"
                                  "1e-170,1,2,2,АКСа,16,открытая местность,15\n"
                                  "50,1,2,x,АКСа,16,открытая местность,15\n");
    EXPECT_EQ(run.status, kExitCalcError);
    EXPECT_EQ(run.err, "row 2, sag: Стрела провиса должна быть меньше высоты подвеса\n"
                       "row 3, family: Неизвестный тип кабеля: «АКМа ». Выберите один из: "
                       "АКСа, АКСб, АКМа, АКМб, БКМа, БКМб\n"
                       "row 4: Floating point division by zero\n"
                       "row 5, ice_region: 'x' is not a valid integer value\n");
    // The error column keeps the message as the window shows it; refused rows hold no result.
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "50,30,2,2,АКСа,16,открытая местность,15,,,,,,,,,,,,,,,"
                        "Стрела провиса должна быть меньше высоты подвеса,");
}

// What a spreadsheet in a Russian locale exports: ';' between fields, decimal commas, header names
// in another case and with blanks. The rows come back in the same dialect, with a byte order mark.
TEST(RunCsvBatch, SemicolonDialectRoundTrip) {
    const BatchRun run = RunBatch("\xEF\xBB\xBF Span ;SAG;Wind_Region;ice_region;family;fibres;"
                                  "terrain;height\r\n"
                                  "100;1;2;2;АКМб;16;открытая местность;15\r\n"
                                  "62,5;1,5;2;2;АКСа;16;открытая местность;15\r\n"
                                  "62.5;1;2;2;АКСа;16;открытая местность;15\r\n");
    EXPECT_EQ(run.status, kExitCalcError);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "\xEF\xBB\xBFspan;sag;wind_region;ice_region;family;fibres;terrain;height;"
                        "sag_wind_ice;tension_wind_ice;sag_plus5;tension_plus5;long_term_load;"
                        "sag_plus50;tension_plus50;sag_minus50;tension_minus50;sag_ice;tension_ice;"
                        "sag_wind;tension_wind;verdict;error;rows_examined");
    // АКМб, span 100 m: row 4, sag 3.99 m, tension 4.79 kN, long-term load 4.8 kN, 6 kN.
    EXPECT_TRUE(lines[1].starts_with("100;1;2;2;АКМб;16;открытая местность;15;3,99;4,79;"));
    EXPECT_NE(lines[1].find(";4,8;"), std::string::npos);
    EXPECT_TRUE(lines[1].ends_with(";Необходимо выбрать кабель на 6кН;;0 4"));
    // Decimal commas in the input; the verdict's load with one too.
    EXPECT_TRUE(lines[2].starts_with("62,5;1,5;2;2;АКСа;"));
    EXPECT_TRUE(lines[2].ends_with(";Необходимо выбрать кабель на 3,5кН;;1"));
    // A '.' is no separator in this dialect, as in the window under such a locale.
    EXPECT_NE(lines[3].find(";'62.5' is not a valid floating point value;"), std::string::npos);
    EXPECT_EQ(run.err, "row 3, span: '62.5' is not a valid floating point value\n");
}

TEST(RunCsvBatch, UsageErrors) {
    const BatchRun missing =
        RunBatch("span,sag,wind_region,family,fibres,terrain,height\n50,1,2,АКМб,16,x,15\n");
    EXPECT_EQ(missing.status, kExitUsage);
    EXPECT_NE(missing.err.find("'ice_region'"), std::string::npos);
    EXPECT_EQ(RunBatch("").status, kExitUsage);
    EXPECT_EQ(RunBatch("Span, SAG ,wind_region,ice_region,family,fibres,terrain,height\n").status,
              kExitVerdict); // names matched in any case, blanks trimmed
    EXPECT_EQ(RunBatch("span,sag\n\"unterminated").status, kExitUsage);
}

TEST(RunCsvBatch, TraceGoesToTheErrorStream) {
    const BatchRun run = RunBatch("span,sag,wind_region,ice_region,family,fibres,terrain,height\n"
                                  "100,1,2,2,АКМб,16,открытая местность,15\n",
                                  true);
    const auto trace = Lines(run.err);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0], "request,row,rated_load,tension_wind_ice,criterion,permissible_load,"
                        "last_permissible_load,decision");
    EXPECT_TRUE(trace[1].starts_with("1,0,4,"));
    EXPECT_NE(trace[1].find(",3.73,12.33,next level"), std::string::npos);
    EXPECT_TRUE(trace[2].starts_with("1,4,6,"));
    EXPECT_TRUE(trace[2].ends_with(",6.04,12.33,chosen"));
}

// A record of another width than the header is an error row: nothing is computed, not even with
// the window's defaults for the missing fields; the fields read are echoed, the result columns and
// the rows examined stay empty, the error column and the error stream say the same. The width is
// the header's, ignored columns included; a delimiter inside quotes separates nothing.
struct WidthCase {
    const char* name;
    std::string input;
    std::vector<std::string> echoed; // the eight input columns of the result row
    std::string error;               // the error column; "" for a computed row
};

const std::string kRequestHeader = "span,sag,wind_region,ice_region,family,fibres,terrain,height\n";
const std::string kSemicolonHeader =
    "\xEF\xBB\xBFspan;sag;wind_region;ice_region;family;fibres;terrain;height\r\n";

class CsvWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(CsvWidth, OnlyRecordsOfTheHeadersWidthAreComputed) {
    const WidthCase& c = GetParam();
    const BatchRun run = RunBatch(c.input);
    std::vector<TCsvRecord> records;
    std::istringstream out(run.out);
    ReadCsv(out, [&](const TCsvDialect&, TCsvRecord& r) { records.push_back(r); });
    ASSERT_EQ(records.size(), 2u);
    const TCsvRecord& row = records[1];
    ASSERT_EQ(row.size(), 24u);
    EXPECT_EQ(TCsvRecord(row.begin(), row.begin() + 8), c.echoed);
    EXPECT_EQ(row[22], c.error);
    if (c.error.starts_with("row ")) {
        EXPECT_EQ(run.status, kExitCalcError);
        EXPECT_EQ(run.err, c.error + "\n");
        for (size_t i = 8; i < 24; ++i) {
            EXPECT_EQ(row[i], i == 22 ? c.error : "") << "column " << i;
        }
    } else if (c.error.empty()) {
        EXPECT_NE(row[21], ""); // computed: the verdict
    }
}

const std::vector<std::string> kEchoed = {"100", "2", "2", "2", "АКСа", "16", "открытая местность",
                                          "40"};
const std::vector<std::string> kEchoedWithoutHeight = {
    "100", "2", "2", "2", "АКСа", "16", "открытая местность", ""};
const std::string kUnknownTerrain = "Неизвестный тип местности: «открытая, местность». Выберите "
                                    "один из: открытая местность, с препятствиями ниже опор, с "
                                    "препятствиями выше опор";

INSTANTIATE_TEST_SUITE_P(
    RunCsvBatch, CsvWidth,
    testing::Values(
        WidthCase{"CommaSevenFields", kRequestHeader + "100,2,2,2,АКСа,16,открытая местность\n",
                  kEchoedWithoutHeight, "row 1: 7 fields, the header has 8"},
        WidthCase{"CommaEightFields", kRequestHeader + "100,2,2,2,АКСа,16,открытая местность,40\n",
                  kEchoed, ""},
        WidthCase{"CommaNineFields", kRequestHeader + "100,2,2,2,АКСа,16,открытая местность,40,9\n",
                  kEchoed, "row 1: 9 fields, the header has 8"},
        WidthCase{"CommaOneField",
                  kRequestHeader + "100\n",
                  {"100", "", "", "", "", "", "", ""},
                  "row 1: 1 field, the header has 8"},
        // Eight fields: the terrain holds the delimiter, and is refused as a terrain.
        WidthCase{"CommaQuotedDelimiter",
                  kRequestHeader + "100,2,2,2,АКСа,16,\"открытая, местность\",40\n",
                  {"100", "2", "2", "2", "АКСа", "16", "открытая, местность", "40"},
                  kUnknownTerrain},
        WidthCase{"SemicolonSevenFields",
                  kSemicolonHeader + "100;2;2;2;АКСа;16;открытая местность\r\n",
                  kEchoedWithoutHeight, "row 1: 7 fields, the header has 8"},
        WidthCase{"SemicolonEightFields",
                  kSemicolonHeader + "100;2;2;2;АКСа;16;открытая местность;40\r\n", kEchoed, ""},
        WidthCase{"SemicolonNineFields",
                  kSemicolonHeader + "100;2;2;2;АКСа;16;открытая местность;40;\r\n", kEchoed,
                  "row 1: 9 fields, the header has 8"},
        WidthCase{"SemicolonQuotedDelimiter",
                  kSemicolonHeader + "100;2;2;2;АКСа;16;\"открытая; местность\";40\r\n",
                  {"100", "2", "2", "2", "АКСа", "16", "открытая; местность", "40"},
                  "Неизвестный тип местности: «открытая; местность». Выберите один из: открытая "
                  "местность, с препятствиями ниже опор, с препятствиями выше опор"},
        // A column the batch ignores still counts.
        WidthCase{"IgnoredColumnNineFields",
                  "span,sag,wind_region,ice_region,family,fibres,terrain,height,note\n"
                  "100,2,2,2,АКСа,16,открытая местность,40,x\n",
                  kEchoed, ""},
        WidthCase{"IgnoredColumnEightFields",
                  "span,sag,wind_region,ice_region,family,fibres,terrain,height,note\n"
                  "100,2,2,2,АКСа,16,открытая местность,40\n",
                  kEchoed, "row 1: 8 fields, the header has 9"}),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

// Which column a field is in must be certain: a header naming one twice is refused, whatever the
// case and blanks of the names; a column the batch ignores may come twice.
TEST(RunCsvBatch, HeaderNamingAColumnTwice) {
    const BatchRun twice = RunBatch("span,sag,wind_region,ice_region,family,fibres,terrain,height, "
                                    "Sag\n100,2,2,2,АКСа,16,открытая местность,40,3\n");
    EXPECT_EQ(twice.status, kExitUsage);
    EXPECT_EQ(twice.out, "");
    EXPECT_EQ(twice.err, "cable-calc: the CSV header names the column 'sag' twice\n");
    EXPECT_EQ(
        RunBatch("note,span,sag,wind_region,ice_region,family,fibres,terrain,height,note\n").status,
        kExitVerdict);
}

// Malformed CSV is named by its row, counted as every message counts them.
TEST(RunCsvBatch, MalformedCsvNamesItsRow) {
    const BatchRun unterminated =
        RunBatch(kRequestHeader + "100,2,2,2,АКСа,16,открытая местность,40\n"
                                  "100,2,2,2,\"АКСа,16,открытая местность,40\n");
    EXPECT_EQ(unterminated.status, kExitUsage);
    EXPECT_EQ(Lines(unterminated.out).size(), 2u); // the header and row 1
    EXPECT_EQ(unterminated.err, "cable-calc: row 2: malformed CSV at the end of the input: a "
                                "quoted field is not closed\n");
    const BatchRun inField = RunBatch(kRequestHeader + "1,2,3,4,5,6,7,8\n1,2,3,4,5,6,7,8\n1,2\"\n");
    EXPECT_EQ(inField.status, kExitUsage);
    // The header's 61 bytes and two rows of 16: the quote is byte 61 + 2 · 16 + 4 = 97.
    EXPECT_NE(inField.err.find("\ncable-calc: row 3: malformed CSV near byte 97: "),
              std::string::npos)
        << inField.err;
    EXPECT_EQ(RunBatch("span,\"sag\n").err, "cable-calc: the CSV header: malformed CSV at the end "
                                            "of the input: a quoted field is not closed\n");
}

// A field that is not UTF-8 is an error row naming the column and the byte, counted from 1 (the
// family "А\xFF" has its 0xFF after the two bytes of "А": byte 3). The row is echoed with U+FFFD
// for each such byte, so that nothing written is not UTF-8. Of two such fields, the first in the
// output's order is named. Columns the batch ignores are not read.
TEST(RunCsvBatch, FieldsThatAreNotUtf8) {
    const std::string input = "height,family,span,sag,wind_region,ice_region,fibres,terrain,note\n"
                              "4\xFF,\xD0\x90\xFF,100,2,2,2,16,открытая местность,x\n"
                              "40,АКСа,100,2,2,2,16,открытая местность,\xFF\n";
    const BatchRun run = RunBatch(input);
    EXPECT_EQ(run.status, kExitCalcError);
    EXPECT_EQ(run.err, "row 1, family: invalid UTF-8 at byte 3\n");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "100,2,2,2,А\uFFFD,16,открытая местность,4\uFFFD" + std::string(15, ',') +
                            "\"row 1, family: invalid UTF-8 at byte 3\",");
    EXPECT_NE(lines[2].find(",Необходимо выбрать кабель на "), std::string::npos) << lines[2];
    EXPECT_EQ(FindInvalidUtf8(run.out), std::nullopt);
    // With the trace, the error stream carries the trace only, as for any failed row.
    const BatchRun traced = RunBatch(input, true);
    EXPECT_EQ(traced.out, run.out);
    EXPECT_TRUE(traced.err.starts_with("request,row,")) << traced.err;
    EXPECT_EQ(traced.err.find("family"), std::string::npos);
}

// Requests of every outcome, interleaved: verdicts after walks of one to ten candidates, texts
// that do not convert, refused requests, and faults of the arithmetic (a span of 1e200 m with a
// sag of 1e-200 % overflows the +20 °C tension; 1e-170 m divides by zero).
std::string MixedRequests(int rows, char delimiter, const char* point) {
    const std::string d(1, delimiter);
    const std::string header = "span,sag,wind_region,ice_region,family,fibres,terrain,height";
    std::string csv = delimiter == ',' ? header
                                       : "span;sag;wind_region;ice_region;family;fibres;"
                                         "terrain;height";
    csv += '\n';
    const char* const families[] = {"АКСа", "АКСб", "АКМа", "АКМб", "БКМа", "БКМб"};
    for (int i = 0; i < rows; ++i) {
        std::string span = std::to_string(40 + (i * 37) % 200);
        std::string sag = i % 3 ? "1" : std::string("1") + point + "5";
        std::string wind = std::to_string(1 + i % 7);
        std::string ice = std::to_string(1 + (i / 7) % 7);
        std::string fibres = i % 4 ? "16" : "8";
        std::string height = "15";
        switch (i % 11) {
        case 3:
            span = "abc"; // does not convert
            break;
        case 5:
            wind = "9"; // refused
            break;
        case 7:
            span = "1e200"; // overflow
            sag = "1e-200";
            break;
        case 9:
            span = "1e-170"; // division by zero
            break;
        }
        csv += span + d + sag + d + wind + d + ice + d + families[(i / 3) % 6] + d + fibres + d +
               "открытая местность" + d + height + "\n";
    }
    return csv;
}

// The rows are computed on several threads, each with its own floating-point flags; whatever
// their number, the result rows, the messages and the trace are those of one thread, in input
// order, byte for byte.
TEST(RunCsvBatch, AnyNumberOfThreadsWritesWhatOneWrites) {
    for (const auto& [delimiter, point] : {std::pair{',', "."}, std::pair{';', ","}}) {
        const std::string input = MixedRequests(3000, delimiter, point);
        for (const bool trace : {false, true}) {
            const BatchRun one = RunBatch(input, trace, 1);
            ASSERT_EQ(one.status, kExitCalcError);
            ASSERT_EQ(Lines(one.out).size(), 3001u);
            ASSERT_NE(one.out.find("Floating point overflow"), std::string::npos);
            ASSERT_NE(one.out.find("Floating point division by zero"), std::string::npos);
            ASSERT_NE(one.out.find("is not a valid floating point value"), std::string::npos);
            ASSERT_NE(one.out.find("0 4 8 12"), std::string::npos); // a walk of four
            ASSERT_GT(one.err.size(), 3000u);
            for (const unsigned jobs : {2u, 3u, 8u}) {
                const BatchRun many = RunBatch(input, trace, jobs);
                EXPECT_EQ(many.status, one.status) << jobs << " threads";
                EXPECT_TRUE(many.out == one.out) << jobs << " threads, trace " << trace;
                EXPECT_TRUE(many.err == one.err) << jobs << " threads, trace " << trace;
            }
        }
    }
}

TEST(RunCsvBatch, MalformedCsvAfterManyRowsOnManyThreads) {
    // The rows before the malformed one are written, in order, then the message.
    const std::string input = MixedRequests(2000, ',', ".") + "50,1,2,2,\"АКМб,16\n";
    const BatchRun one = RunBatch(input, false, 1);
    EXPECT_EQ(one.status, kExitUsage);
    EXPECT_EQ(Lines(one.out).size(), 2001u);
    EXPECT_TRUE(one.err.ends_with("\ncable-calc: row 2001: malformed CSV at the end of the input: "
                                  "a quoted field is not closed\n"));
    const BatchRun many = RunBatch(input, false, 4);
    EXPECT_EQ(many.status, kExitUsage);
    EXPECT_TRUE(many.out == one.out);
    EXPECT_TRUE(many.err == one.err);
}

} // namespace
} // namespace cable::cli

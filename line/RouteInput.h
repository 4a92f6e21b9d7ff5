// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/InclinedSpan.h"
#include "line/SupportLoads.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cable {

// The two tables a route is read from, record by record as a CSV reader hands them over: the
// supports and, optionally, the ground profile. Header names in any order, matched with HeaderKey,
// further columns ignored (the first of two alike is taken). Numbers with the file's decimal
// separator, read by ParseReal. A table with any bad row is refused whole: every bad row and
// column is reported and no record is given.

// The columns of the two tables, in their order of precedence within a row's errors.
enum class TRouteColumn {
    rcNone, // the error is about the whole row or the whole file
    rcSupport,
    rcChainage,
    rcGround,
    rcHeight,
    rcAngle,
    rcKind,
    rcClearance,
};

// A column's name in the header; "" for rcNone.
constexpr std::string_view ColumnName(TRouteColumn column) {
    constexpr std::string_view kNames[] = {"",       "support", "chainage", "ground",
                                           "height", "angle",   "kind",     "clearance"};
    return kNames[static_cast<size_t>(column)];
}

// A header name as it is matched: blanks (space, tab) around it trimmed, ASCII letters in lower
// case ("  Chainage " reads "chainage"), as the --csv header is matched.
std::string HeaderKey(std::string_view name);

// The kind texts of the kind column, exactly (blanks around them trimmed).
inline constexpr std::string_view kAnchorKindText = "анкерная";
inline constexpr std::string_view kSuspensionKindText = "промежуточная";

// The most a line's angle at a support can be, degrees (excluded).
inline constexpr double kMaxLineAngle = 180;

enum class TRouteErrorKind {
    reMissingColumn,         // the header has no such required column (Row 0)
    reFieldCount,            // the row has Count fields, the header Expected
    reEmptyField,            // a required field is empty
    reNotANumber,            // Text does not convert with the file's decimal separator
    reDuplicateName,         // the support's name Text stands already in OtherRow
    reUnknownKind,           // Text is neither of the two kind texts
    reChainageNotIncreasing, // Text is not above OtherText, the chainage of OtherRow
    reHeightNotPositive,     // Text <= 0
    reAngleOutOfRange,       // Text outside 0 <= angle < 180
    reClearanceNegative,     // Text < 0
    reTooFewSupports,        // fewer than two supports: Count of them (Row 0, no column)
    reInvalidUtf8,           // the field is not UTF-8: the first bad byte at Count, from 1
    reMalformedCsv,          // the file is no CSV from Row on: a quote not closed or misplaced
};

// One error of a table: where (the row from 1 after the header, 0 for the header or the whole
// table; the column), why, and what the message names.
struct TRouteError {
    int Row = 0;
    TRouteColumn Column = TRouteColumn::rcNone;
    TRouteErrorKind Kind = TRouteErrorKind::reNotANumber;
    std::string Text;      // the field as read
    int OtherRow = 0;      // the row it conflicts with
    std::string OtherText; // that row's field
    size_t Count = 0;      // fields of the row, or supports of the table
    size_t Expected = 0;   // fields of the header
};

// One support of the route as read.
struct TRouteSupport {
    std::string Name;    // as read, blanks around it trimmed: "12", "12а"
    double Chainage = 0; // m, strictly increasing
    double Ground = 0;   // m, ground level at the support, any datum
    double Height = 0;   // m, attachment height above that ground, > 0
    double Angle = 0;    // degrees, the line's deviation, 0 <= angle < 180
    TSupportRole Role = TSupportRole::srSuspension; // the first and the last always anchors
    std::optional<double> Clearance; // m, required in the span ahead, overriding the command's
};

struct TRouteInput {
    std::vector<TRouteSupport> Supports; // empty when any error was found
    std::vector<TRouteError> Errors;     // in row order, the header's first
    bool Ok() const { return Errors.empty(); }
};

struct TProfileInput {
    std::vector<TGroundPoint> Points; // chainage strictly increasing; empty after an error
    std::vector<TRouteError> Errors;
    bool Ok() const { return Errors.empty(); }
};

// What reading either table keeps from one record to the next.
struct TTableReading {
    std::string Separator;
    std::vector<std::optional<size_t>> Positions; // by TRouteColumn: where in a row
    bool HeaderRead = false;
    size_t Width = 0;        // fields of the header
    int Row = 0;             // rows read
    int LastChainageRow = 0; // the row of the greatest chainage so far, 0 before the first
    double LastChainage = 0;
    std::string LastChainageText;
    std::vector<TRouteError> Errors;
};

// Reads the supports' table: required columns support, chainage, ground, height; optional angle
// (default 0), kind (default промежуточная), clearance (default none). An empty optional field
// takes the default. Header first, then each row, then Finish.
class TRouteReader {
public:
    explicit TRouteReader(std::string_view decimalSeparator);
    void Header(std::span<const std::string> names);
    void Row(std::span<const std::string> fields);
    TRouteInput Finish();
    // The column the table reads at a row's field, rcNone for a field it ignores (after Header).
    TRouteColumn ColumnAt(size_t field) const;

private:
    TTableReading reading_;
    std::vector<TRouteSupport> supports_;
    std::unordered_map<std::string, int> names_; // name -> the row it first stands in
};

// Reads the ground profile's table: required columns chainage, ground.
class TProfileReader {
public:
    explicit TProfileReader(std::string_view decimalSeparator);
    void Header(std::span<const std::string> names);
    void Row(std::span<const std::string> fields);
    TProfileInput Finish();
    TRouteColumn ColumnAt(size_t field) const; // as TRouteReader's

private:
    TTableReading reading_;
    std::vector<TGroundPoint> points_;
};

} // namespace cable

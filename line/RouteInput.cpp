// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/RouteInput.h"

#include "calc/NumberText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cable {
namespace {

using C = TRouteColumn;
using K = TRouteErrorKind;

// The supports table's required columns, in the order ReadHeader reports each one the header lacks
// as reMissingColumn.
constexpr std::array<C, 4> kSupportColumns = {C::rcSupport, C::rcChainage, C::rcGround,
                                              C::rcHeight};
// Optional columns are only located: a header without them raises no error, Field then yields
// nothing for them, and Row keeps the default.
constexpr std::array<C, 3> kOptionalColumns = {C::rcAngle, C::rcKind, C::rcClearance};
constexpr std::array<C, 2> kProfileColumns = {C::rcChainage, C::rcGround};
// Positions is indexed by the enum's value, so its size covers rcNone through rcClearance; this
// holds only while rcClearance stays the last enumerator.
constexpr size_t kColumnCount = static_cast<size_t>(C::rcClearance) + 1;

// Builds an error with the fields every kind shares; Count, Expected, OtherRow and OtherText stay
// zero or empty unless the caller sets them afterwards.
TRouteError Error(int row, C column, K kind, std::string_view text = {}) {
    TRouteError error;
    error.Row = row;
    error.Column = column;
    error.Kind = kind;
    error.Text = text;
    return error;
}

TTableReading StartReading(std::string_view decimalSeparator) {
    TTableReading reading;
    reading.Separator = decimalSeparator;
    // Every column starts without a position, so a column the header never names reads as absent
    // in Field and in ColumnAt.
    reading.Positions.assign(kColumnCount, std::nullopt);
    return reading;
}

// The positions of the columns wanted (the first of two alike), and an error for each required one
// the header lacks.
void ReadHeader(TTableReading& reading, std::span<const std::string> names,
                std::span<const C> required, std::span<const C> optional) {
    // Marked read before any lookup, so Finish does not read an empty header again; a header with
    // missing columns still counts as read.
    reading.HeaderRead = true;
    reading.Width = names.size();
    // Returns at the first match, so of two alike the leftmost is taken; both sides compare as
    // HeaderKey forms, so " Height" matches "height".
    const auto find = [&](C column) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (HeaderKey(names[i]) == ColumnName(column)) {
                reading.Positions[static_cast<size_t>(column)] = i;
                return;
            }
        }
    };
    for (C column : required) {
        find(column);
        if (!reading.Positions[static_cast<size_t>(column)]) {
            reading.Errors.push_back(Error(0, column, K::reMissingColumn));
        }
    }
    for (C column : optional) {
        find(column);
    }
}

// The column read at a row's field: the one whose position it is.
TRouteColumn ColumnAt(const TTableReading& reading, size_t field) {
    // Linear search over Positions; a field no column claims gives rcNone, and before Header every
    // field does.
    for (size_t c = 0; c < reading.Positions.size(); ++c) {
        if (reading.Positions[c] == field) {
            return static_cast<C>(c);
        }
    }
    return C::rcNone;
}

// Whether the next row has the header's width; counts it either way.
bool StartRow(TTableReading& reading, std::span<const std::string> fields) {
    // The counter advances for refused rows too, so every later error keeps the file's row number,
    // counted from 1 after the header.
    ++reading.Row;
    if (fields.size() == reading.Width) {
        return true;
    }
    TRouteError error = Error(reading.Row, C::rcNone, K::reFieldCount);
    error.Count = fields.size();
    error.Expected = reading.Width;
    reading.Errors.push_back(std::move(error));
    return false;
}

// The text of a column in the row; nothing when the header has no such column.
std::optional<std::string_view> Field(const TTableReading& reading,
                                      std::span<const std::string> fields, C column) {
    const std::optional<size_t> at = reading.Positions[static_cast<size_t>(column)];
    if (!at) {
        return std::nullopt;
    }
    // StartRow has already checked that the row has the header's width, so a position taken from
    // the header indexes inside fields.
    return fields[*at];
}

void Refuse(TTableReading& reading, C column, K kind, std::string_view text) {
    reading.Errors.push_back(Error(reading.Row, column, kind, text));
}

// A number of the row; nothing after an error, or for an empty optional field, or for a column the
// header lacks.
std::optional<double> Number(TTableReading& reading, std::span<const std::string> fields, C column,
                             bool required) {
    const std::optional<std::string_view> text = Field(reading, fields, column);
    if (!text) {
        return std::nullopt;
    }
    // A field of blanks only counts as empty: a required one is refused as reEmptyField, an
    // optional one yields nothing so the caller takes its default.
    if (TrimBlanks(*text).empty()) {
        if (required) {
            Refuse(reading, column, K::reEmptyField, *text);
        }
        return std::nullopt;
    }
    // On a parse failure the error is recorded and the empty value is returned as it stands.
    const std::optional<double> value = ParseReal(*text, reading.Separator);
    if (!value) {
        Refuse(reading, column, K::reNotANumber, *text);
    }
    return value;
}

// The row's chainage, refused unless it exceeds every chainage before it.
std::optional<double> Chainage(TTableReading& reading, std::span<const std::string> fields) {
    const std::optional<double> chainage = Number(reading, fields, C::rcChainage, true);
    if (!chainage) {
        return std::nullopt;
    }
    const std::string_view text = *Field(reading, fields, C::rcChainage);
    // LastChainageRow is 0 until a chainage is accepted, so the first row is never compared; the
    // negated test refuses equal values as well, e.g. 100 after 100.
    if (reading.LastChainageRow > 0 && !(*chainage > reading.LastChainage)) {
        TRouteError error = Error(reading.Row, C::rcChainage, K::reChainageNotIncreasing, text);
        error.OtherRow = reading.LastChainageRow;
        error.OtherText = reading.LastChainageText;
        reading.Errors.push_back(std::move(error));
        return std::nullopt;
    }
    // Only an accepted chainage becomes the reference: with 0, 50, 40, 60 the row with 40 is
    // refused and 60 is then compared with 50.
    reading.LastChainageRow = reading.Row;
    reading.LastChainage = *chainage;
    reading.LastChainageText = text;
    return chainage;
}

// A number that must satisfy valid, refused with kind otherwise.
template <class Valid>
std::optional<double> Checked(TTableReading& reading, std::span<const std::string> fields, C column,
                              bool required, K kind, Valid&& valid) {
    const std::optional<double> value = Number(reading, fields, column, required);
    // The message carries the field's text as written, read again from the row, rather than the
    // parsed number.
    if (value && !valid(*value)) {
        Refuse(reading, column, kind, *Field(reading, fields, column));
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string HeaderKey(std::string_view name) {
    // Only ASCII letters are lowered; the bytes of other letters, such as UTF-8 Cyrillic, pass
    // unchanged, so such names match only exactly.
    std::string key(TrimBlanks(name));
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

TRouteReader::TRouteReader(std::string_view decimalSeparator)
    : reading_(StartReading(decimalSeparator)) {}

void TRouteReader::Header(std::span<const std::string> names) {
    ReadHeader(reading_, names, kSupportColumns, kOptionalColumns);
}

TRouteColumn TRouteReader::ColumnAt(size_t field) const {
    return cable::ColumnAt(reading_, field);
}

void TRouteReader::Row(std::span<const std::string> fields) {
    if (!StartRow(reading_, fields)) {
        return;
    }
    TRouteSupport support;
    // The error count before the row decides below whether the row is kept: any error its own
    // checks add drops the whole row.
    const size_t errors = reading_.Errors.size();
    // Every field is checked even after an earlier one failed, so one row can report several
    // columns at once.
    if (const std::optional<std::string_view> name = Field(reading_, fields, C::rcSupport)) {
        support.Name = TrimBlanks(*name);
        // An all-blank name is refused; otherwise try_emplace keeps the first row of each name, so
        // a later duplicate points back to it through OtherRow, even when that first row was
        // refused for another column.
        if (support.Name.empty()) {
            Refuse(reading_, C::rcSupport, K::reEmptyField, *name);
        } else if (const auto [at, added] = names_.try_emplace(support.Name, reading_.Row);
                   !added) {
            TRouteError error = Error(reading_.Row, C::rcSupport, K::reDuplicateName, support.Name);
            error.OtherRow = at->second;
            reading_.Errors.push_back(std::move(error));
        }
    }
    const std::optional<double> chainage = Chainage(reading_, fields);
    const std::optional<double> ground = Number(reading_, fields, C::rcGround, true);
    const std::optional<double> height =
        Checked(reading_, fields, C::rcHeight, true, K::reHeightNotPositive,
                [](double h) { return h > 0; });
    const std::optional<double> angle =
        Checked(reading_, fields, C::rcAngle, false, K::reAngleOutOfRange,
                [](double a) { return a >= 0 && a < kMaxLineAngle; });
    // Only the anchor text sets a role; an empty field or the suspension text leaves the default
    // srSuspension, and anything else is refused.
    if (const std::optional<std::string_view> kind = Field(reading_, fields, C::rcKind)) {
        const std::string_view text = TrimBlanks(*kind);
        if (text == kAnchorKindText) {
            support.Role = TSupportRole::srAnchor;
        } else if (!text.empty() && text != kSuspensionKindText) {
            Refuse(reading_, C::rcKind, K::reUnknownKind, *kind);
        }
    }
    support.Clearance = Checked(reading_, fields, C::rcClearance, false, K::reClearanceNegative,
                                [](double c) { return c >= 0; });
    // A row read before any header finds no column and adds no error, so the HeaderRead test is
    // what keeps it out.
    if (reading_.Errors.size() != errors || !reading_.HeaderRead) {
        return;
    }
    // The zero defaults reach required columns only when the header lacked them, and then the
    // header's error makes Finish refuse the table anyway.
    support.Chainage = chainage.value_or(0);
    support.Ground = ground.value_or(0);
    support.Height = height.value_or(0);
    support.Angle = angle.value_or(0);
    supports_.push_back(std::move(support));
}

TRouteInput TRouteReader::Finish() {
    TRouteInput input;
    // A file with no header record at all reports every required column as missing.
    if (!reading_.HeaderRead) {
        ReadHeader(reading_, {}, kSupportColumns, kOptionalColumns);
    }
    // Row counts every data row, refused ones included; once at least two rows are read and no
    // error stands, every row was accepted, so at least two supports remain.
    if (reading_.Row < 2) {
        // After the header's errors: about the file as a whole.
        const auto firstRow = std::find_if(reading_.Errors.begin(), reading_.Errors.end(),
                                           [](const TRouteError& e) { return e.Row > 0; });
        TRouteError error = Error(0, C::rcNone, K::reTooFewSupports);
        error.Count = static_cast<size_t>(reading_.Row);
        reading_.Errors.insert(firstRow, std::move(error));
    }
    input.Errors = std::move(reading_.Errors);
    // All or nothing: the supports are handed over only when no error of any row or of the header
    // stands.
    if (input.Errors.empty()) {
        input.Supports = std::move(supports_);
        // The two ends become anchors whatever their kind column said; the non-empty check above
        // guarantees both exist.
        input.Supports.front().Role = TSupportRole::srAnchor;
        input.Supports.back().Role = TSupportRole::srAnchor;
    }
    return input;
}

TProfileReader::TProfileReader(std::string_view decimalSeparator)
    : reading_(StartReading(decimalSeparator)) {}

void TProfileReader::Header(std::span<const std::string> names) {
    ReadHeader(reading_, names, kProfileColumns, {});
}

TRouteColumn TProfileReader::ColumnAt(size_t field) const {
    return cable::ColumnAt(reading_, field);
}

void TProfileReader::Row(std::span<const std::string> fields) {
    if (!StartRow(reading_, fields)) {
        return;
    }
    const size_t errors = reading_.Errors.size();
    const std::optional<double> chainage = Chainage(reading_, fields);
    const std::optional<double> ground = Number(reading_, fields, C::rcGround, true);
    // A point is kept only when its own row added no error and both values parsed; under a header
    // lacking a column the value is empty and nothing is stored.
    if (reading_.Errors.size() == errors && chainage && ground) {
        points_.push_back({*chainage, *ground});
    }
}

TProfileInput TProfileReader::Finish() {
    TProfileInput input;
    if (!reading_.HeaderRead) {
        ReadHeader(reading_, {}, kProfileColumns, {});
    }
    input.Errors = std::move(reading_.Errors);
    // A profile has no minimum length: a header with no rows gives an Ok input with no points.
    if (input.Errors.empty()) {
        input.Points = std::move(points_);
    }
    return input;
}

} // namespace cable

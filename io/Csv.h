// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cable {

// Malformed CSV input (an unterminated quote, a quote inside an unquoted field), in the record
// Record() counts from 0: the one whose end the reader did not reach.
class TCsvError : public std::runtime_error {
public:
    TCsvError(const std::string& message, size_t record)
        : std::runtime_error(message), record_(record) {}
    size_t Record() const { return record_; }

private:
    size_t record_;
};

using TCsvRecord = std::vector<std::string>;

// How a CSV file separates its fields and writes its numbers.
struct TCsvDialect {
    char Delimiter = ',';
    std::string_view DecimalSeparator = ".";
    bool ByteOrderMark = false; // written first, so that a spreadsheet opens the file as UTF-8
};
// RFC 4180: ',' between fields, '.' in numbers.
inline constexpr TCsvDialect kCommaDialect{',', ".", false};
// What spreadsheets export in a Russian locale: ';' between fields, a decimal comma.
inline constexpr TCsvDialect kSemicolonDialect{';', ",", true};

// Reads RFC 4180 records, calling onRecord for each. The dialect follows the first line: ';'
// dialect when it holds more semicolons than commas, ',' otherwise. A leading UTF-8 byte order
// mark is skipped; blanks around unquoted fields are kept, as they are part of the field's text.
// Throws TCsvError for malformed CSV, std::bad_alloc when the reader runs out of memory, and
// whatever read and onRecord throw.
using TCsvRecordHandler = std::function<void(const TCsvDialect&, TCsvRecord&)>;
void ReadCsv(const std::function<size_t(char*, size_t)>& read, const TCsvRecordHandler& onRecord);
void ReadCsv(std::istream& in, const TCsvRecordHandler& onRecord);

// Appends one field, quoted where the dialect needs it: in the ',' dialect when it holds a comma,
// a quote, a line break or leading or trailing white space; in the ';' dialect only when it holds
// a semicolon, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view field,
                    const TCsvDialect& dialect = kCommaDialect);

// Appends fields separated by the dialect's delimiter and a terminating LF.
void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields,
                     const TCsvDialect& dialect = kCommaDialect);

} // namespace cable

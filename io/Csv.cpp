// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/Csv.h"

#include <csv.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace cable {
namespace {

// State shared by the parser callbacks: record gathers fields until its end, and records counts
// the records already ended, so a TCsvError names the record in progress.
struct TParseState {
    TCsvRecord record;
    TCsvDialect dialect;
    const TCsvRecordHandler* onRecord;
    size_t records = 0; // ended
};

void OnField(void* data, size_t length, void* state) {
    auto* s = static_cast<TParseState*>(state);
    // A null data pointer is taken as an empty field.
    s->record.emplace_back(data ? static_cast<const char*>(data) : "", data ? length : 0);
}

void OnRecordEnd(int, void* state) {
    auto* s = static_cast<TParseState*>(state);
    (*s->onRecord)(s->dialect, s->record);
    s->record.clear();
    ++s->records;
}

// Answering 0 for every byte means no byte counts as a blank, so blanks around unquoted fields
// stay in their text.
int NoBlanksAreSpace(unsigned char) {
    return 0;
}

// The parser struct comes from new, so its buffers are freed by csv_free first, then the struct is
// deleted.
struct TParserDeleter {
    void operator()(csv_parser* p) const {
        csv_free(p);
        delete p;
    }
};

// The reader's error: memory it could not have, or malformed CSV described by what.
[[noreturn]] void Fail(csv_parser& parser, const TParseState& state, const std::string& what) {
    // Running out of memory is reported as std::bad_alloc, not as malformed CSV.
    if (csv_error(&parser) == CSV_ENOMEM) {
        throw std::bad_alloc();
    }
    throw TCsvError(what, state.records);
}

// The dialect of a file by its first line (or what the first chunk holds of it).
TCsvDialect DialectOf(std::string_view start) {
    // Without a '\n' in the chunk, find gives npos and the whole chunk counts. "a;b;c,d" has 2
    // semicolons to 1 comma, so it reads as ';'; a tie falls to ','.
    const std::string_view firstLine = start.substr(0, start.find('\n'));
    const auto count = [firstLine](char c) {
        return std::count(firstLine.begin(), firstLine.end(), c);
    };
    return count(';') > count(',') ? kSemicolonDialect : kCommaDialect;
}

} // namespace

void ReadCsv(const std::function<size_t(char*, size_t)>& read, const TCsvRecordHandler& onRecord) {
    std::unique_ptr<csv_parser, TParserDeleter> parser(new csv_parser);
    if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) {
        // csv_init failed, so the parser is deleted without csv_free.
        delete parser.release();
        throw std::bad_alloc(); // its only failure
    }
    csv_set_space_func(parser.get(), NoBlanksAreSpace);
    TParseState state{{}, kCommaDialect, &onRecord};

    char buffer[1 << 16];
    size_t consumedTotal = 0;
    bool first = true;
    for (size_t length = read(buffer, sizeof buffer); length > 0;
         length = read(buffer, sizeof buffer)) {
        const char* start = buffer;
        if (first) {
            // The mark is looked for only at the start of the first chunk.
            if (length >= 3 && std::string_view(buffer, 3) == "\xEF\xBB\xBF") {
                start += 3;
                length -= 3;
            }
            // The dialect is chosen once, from the first chunk, and its delimiter set before any
            // byte is parsed.
            state.dialect = DialectOf(std::string_view(start, length));
            csv_set_delim(parser.get(), static_cast<unsigned char>(state.dialect.Delimiter));
            first = false;
        }
        const size_t parsed = csv_parse(parser.get(), start, length, OnField, OnRecordEnd, &state);
        if (parsed != length) {
            // The position is 1-based: after 65536 bytes, a stop 10 bytes into the next chunk
            // gives byte 65547.
            Fail(*parser, state,
                 "malformed CSV near byte " + std::to_string(consumedTotal + parsed + 1) + ": " +
                     csv_strerror(csv_error(parser.get())));
        }
        consumedTotal += length;
    }
    // Finishing hands over a last field and record that no line break ended.
    if (csv_fini(parser.get(), OnField, OnRecordEnd, &state) != 0) {
        // In strict mode the end fails only inside a quoted field.
        Fail(*parser, state, "malformed CSV at the end of the input: a quoted field is not closed");
    }
}

void ReadCsv(std::istream& in, const TCsvRecordHandler& onRecord) {
    ReadCsv(
        [&in](char* buffer, size_t size) {
            in.read(buffer, static_cast<std::streamsize>(size));
            // A short or failed read returns fewer bytes; 0 ends the reading loop.
            return static_cast<size_t>(in.gcount());
        },
        onRecord);
}

void AppendCsvField(std::string& out, std::string_view field, const TCsvDialect& dialect) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // A plain loop: find_first_of calls memchr over the four characters for each of the field.
    const char delimiter = dialect.Delimiter;
    const bool special = std::any_of(field.begin(), field.end(), [delimiter](char c) {
        return c == delimiter || c == '"' || c == '\r' || c == '\n';
    });
    // Blanks at either end are quoted in the ',' dialect only: a spreadsheet keeps them anyway.
    const bool quote = special || (delimiter == ',' && !field.empty() &&
                                   (space(field.front()) || space(field.back())));
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        // Each quote inside is doubled: a"b is written as "a""b".
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void AppendCsvRecord(std::string& out, const std::vector<std::string_view>& fields,
                     const TCsvDialect& dialect) {
    // An empty field list writes only the "\n".
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += dialect.Delimiter;
        }
        AppendCsvField(out, fields[i], dialect);
    }
    out += '\n';
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/RouteFile.h"

#include "io/Csv.h"
#include "io/Utf8Path.h"
#include "present/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace cable {
namespace {

// The column of a header name, among the route's and the profile's.
TRouteColumn ColumnOf(const std::string& name) {
    const std::string key = HeaderKey(name);
    for (int c = static_cast<int>(TRouteColumn::rcSupport);
         c <= static_cast<int>(TRouteColumn::rcClearance); ++c) {
        if (ColumnName(static_cast<TRouteColumn>(c)) == key) {
            return static_cast<TRouteColumn>(c);
        }
    }
    return TRouteColumn::rcNone;
}

void DropRecords(TRouteInput& input) {
    input.Supports.clear();
}
void DropRecords(TProfileInput& input) {
    input.Points.clear();
}

// Reads a table's records into Reader: header first, each field of a column the tables know
// checked for UTF-8 (a bad one handed over with U+FFFD in place of its bad bytes, so that the
// reader numbers every row, and reported here).
template <class Reader, class Input> Input ReadTable(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(io::OpenUtf8Path(path, "rb"),
                                                         &std::fclose);
    if (!file) {
        throw std::system_error(errno, std::generic_category(), "open");
    }
    std::optional<Reader> reader;
    std::vector<TRouteColumn> columns;
    std::vector<TRouteError> errors;
    int row = 0;
    const auto read = [&](char* buffer, size_t size) {
        const size_t got = std::fread(buffer, 1, size, file.get());
        if (got < size && std::ferror(file.get())) {
            throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(), "read");
        }
        return got;
    };
    try {
        ReadCsv(read, [&](const TCsvDialect& dialect, TCsvRecord& record) {
            if (!reader) {
                reader.emplace(dialect.DecimalSeparator);
                for (const std::string& name : record) {
                    columns.push_back(ColumnOf(name));
                }
                reader->Header(record);
                return;
            }
            ++row;
            for (size_t f = 0; f < record.size() && f < columns.size(); ++f) {
                if (columns[f] == TRouteColumn::rcNone) {
                    continue;
                }
                if (const std::optional<size_t> bad = FindInvalidUtf8(record[f])) {
                    TRouteError error;
                    error.Row = row;
                    error.Column = columns[f];
                    error.Kind = TRouteErrorKind::reInvalidUtf8;
                    error.Count = *bad + 1;
                    errors.push_back(std::move(error));
                    record[f] = ReplaceInvalidUtf8(record[f]);
                }
            }
            reader->Row(record);
        });
    } catch (const TCsvError& e) {
        TRouteError error;
        error.Row = static_cast<int>(e.Record());
        error.Kind = TRouteErrorKind::reMalformedCsv;
        errors.push_back(std::move(error));
    }
    if (!reader) {
        reader.emplace(".");
        reader->Header({});
    }
    Input input = reader->Finish();
    if (!errors.empty()) {
        input.Errors.insert(input.Errors.end(), errors.begin(), errors.end());
        std::stable_sort(input.Errors.begin(), input.Errors.end(),
                         [](const TRouteError& a, const TRouteError& b) {
                             return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
                         });
        DropRecords(input);
    }
    return input;
}

} // namespace

TRouteInput ReadRouteFile(const std::string& path) {
    return ReadTable<TRouteReader, TRouteInput>(path);
}

TProfileInput ReadProfileFile(const std::string& path) {
    return ReadTable<TProfileReader, TProfileInput>(path);
}

} // namespace cable

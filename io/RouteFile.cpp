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

void DropRecords(TRouteInput& input) {
    input.Supports.clear();
}
void DropRecords(TProfileInput& input) {
    input.Points.clear();
}

// Reads a table's records into Reader: header first, each field of a column the table reads
// checked for UTF-8 (a bad one handed over with U+FFFD in place of its bad bytes, so that the
// reader numbers every row, and reported here as the field's one error).
template <class Reader, class Input> Input ReadTable(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(io::OpenUtf8Path(path, "rb"),
                                                         &std::fclose);
    if (!file) {
        throw TRouteFileError("open", path, errno);
    }
    std::optional<Reader> reader;
    std::vector<TRouteError> errors;
    int row = 0;
    const auto read = [&](char* buffer, size_t size) {
        errno = 0;
        const size_t got = std::fread(buffer, 1, size, file.get());
        if (got < size && std::ferror(file.get())) {
            throw TRouteFileError("read", path, errno != 0 ? errno : EIO);
        }
        return got;
    };
    try {
        ReadCsv(read, [&](const TCsvDialect& dialect, TCsvRecord& record) {
            if (!reader) {
                reader.emplace(dialect.DecimalSeparator);
                reader->Header(record);
                return;
            }
            ++row;
            for (size_t f = 0; f < record.size(); ++f) {
                const TRouteColumn column = reader->ColumnAt(f);
                if (column == TRouteColumn::rcNone) {
                    continue;
                }
                if (const std::optional<size_t> bad = FindInvalidUtf8(record[f])) {
                    TRouteError error;
                    error.Row = row;
                    error.Column = column;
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
        // What the reader found in a field that is not UTF-8 (its text with U+FFFD is no number,
        // no kind) is said by the UTF-8 error already.
        std::erase_if(input.Errors, [&](const TRouteError& found) {
            return std::any_of(errors.begin(), errors.end(), [&](const TRouteError& utf8) {
                return utf8.Kind == TRouteErrorKind::reInvalidUtf8 && utf8.Row == found.Row &&
                       utf8.Column == found.Column;
            });
        });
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

TRouteTables ReadRouteTables(const std::string& routePath, const std::string& profilePath) {
    TRouteTables tables;
    tables.Route = ReadRouteFile(routePath);
    if (!profilePath.empty()) {
        tables.Profile = ReadProfileFile(profilePath);
    }
    return tables;
}

} // namespace cable

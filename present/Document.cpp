// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Document.h"

namespace cable {

// Joins the runs with nothing between them and drops the Subscript flag, so "l" and "пр" give
// "lпр".
std::string TParagraph::PlainText() const {
    std::string text;
    for (const TTextRun& run : Runs) {
        text += run.Text;
    }
    return text;
}

std::vector<std::string> CsvHeaderColumns(std::string_view header) {
    std::vector<std::string> columns;
    for (size_t from = 0;;) {
        const size_t comma = header.find(',', from);
        // On the last field comma is npos and npos - from still exceeds what remains, so substr
        // takes the rest; "a,,b" gives "a", "", "b", and an empty header one empty column.
        columns.emplace_back(header.substr(from, comma - from));
        if (comma == std::string_view::npos) {
            return columns;
        }
        from = comma + 1;
    }
}

} // namespace cable

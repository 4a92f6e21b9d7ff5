// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TextDocument.h"

#include <algorithm>

namespace cable::cli {
namespace {

// Counts every byte except UTF-8 continuation bytes, so a two-byte Cyrillic letter counts once.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80; // every byte but UTF-8 continuation bytes
    }
    return count;
}

// The column headings become the first row only when present, then each row's cell texts follow;
// nothing else a cell holds is printed.
std::string TableText(const TTable& table) {
    std::vector<std::vector<std::string>> rows;
    if (!table.Columns.empty()) {
        rows.push_back(table.Columns);
    }
    for (const TTableRow& row : table.Rows) {
        std::vector<std::string>& texts = rows.emplace_back();
        for (const TCell& cell : row) {
            texts.push_back(cell.Text);
        }
    }
    return FormatColumns(rows);
}

// Each level of Depth indents by two blanks, so depth 2 gives four; a line without Text prints its
// caption alone.
std::string FieldListText(const TFieldList& list) {
    std::string out;
    for (const TFieldLine& line : list.Lines) {
        out.append(static_cast<size_t>(line.Depth) * 2, ' ');
        out += line.Caption;
        if (line.Text) {
            out += ": ";
            out += *line.Text;
        }
        out += '\n';
    }
    return out;
}

// Any alternative other than a paragraph, table or field list falls through to an empty string.
std::string BlockText(const TBlock& block) {
    if (const auto* paragraph = std::get_if<TParagraph>(&block)) {
        return paragraph->PlainText() + '\n';
    }
    if (const auto* table = std::get_if<TTable>(&block)) {
        return TableText(*table);
    }
    if (const auto* list = std::get_if<TFieldList>(&block)) {
        return FieldListText(*list);
    }
    return {}; // a drawing has no text form
}

} // namespace

std::string FormatColumns(const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], CharacterCount(row[c]));
        }
    }
    std::string out;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            out += row[c];
            if (c + 1 < row.size()) {
                // The subtraction stays non-negative because widths[c] is the maximum over all
                // rows, this one included.
                out.append(widths[c] - CharacterCount(row[c]) + 2, ' ');
            }
        }
        out += '\n';
    }
    return out;
}

std::string RenderText(const TDocument& document) {
    std::string out;
    bool afterFields = false; // the verdict stands apart from the captions above it
    for (const TBlock& block : document.Head) {
        out += BlockText(block);
        // Only the last head block counts: a field list followed by a paragraph leaves afterFields
        // false.
        afterFields = std::holds_alternative<TFieldList>(block);
    }
    if (!document.Verdict.empty()) {
        if (afterFields) {
            out += '\n';
        }
        out += document.Verdict;
        out += '\n';
    }
    for (const std::string& warning : document.Warnings) {
        out += warning;
        out += '\n';
    }
    for (const TChapter& chapter : document.Chapters) {
        // Every chapter is set off by a blank line unless nothing was written before it.
        if (!out.empty()) {
            out += '\n';
        }
        out += chapter.Heading;
        out += '\n';
        for (const TBlock& block : chapter.Blocks) {
            out += BlockText(block);
        }
    }
    return out;
}

std::string RenderCsv(const TTable& table, const TCsvDialect& dialect) {
    std::string out;
    // The header record is written even when the table has no columns; the fields vector is
    // cleared and reused for each row.
    AppendCsvRecord(out, std::vector<std::string_view>(table.Columns.begin(), table.Columns.end()),
                    dialect);
    std::vector<std::string_view> fields;
    for (const TTableRow& row : table.Rows) {
        fields.clear();
        for (const TCell& cell : row) {
            fields.push_back(cell.Text);
        }
        AppendCsvRecord(out, fields, dialect);
    }
    return out;
}

} // namespace cable::cli

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/Csv.h"
#include "present/Document.h"

#include <string>
#include <vector>

// A document as cable-calc prints it: plain text in columns, or a table as CSV.
namespace cable::cli {

// Columns padded to the widest text, counted in characters (the headings are Cyrillic UTF-8), two
// blanks between them.
std::string FormatColumns(const std::vector<std::vector<std::string>>& rows);

// The document as text: its head (the window's captions with their texts, indented by level, or
// paragraphs), a blank line after captions, the verdict, the warnings, then each chapter after a
// blank line: its heading on a line, its tables in columns under their headings, its paragraphs.
std::string RenderText(const TDocument& document);

// A table as CSV: its columns as the header, then its rows.
std::string RenderCsv(const TTable& table, const TCsvDialect& dialect = kCommaDialect);

} // namespace cable::cli

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/Drawing.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a face shows of a calculation, as texts already formatted: a verdict, its warnings and
// titled tables, in chapters. present/ builds every document; the command line prints it, the
// note renders it as HTML, the window shows its warnings. A face lays the texts out and adds none.
namespace cable {

// One cell of a table; an alarm stands out where the face can show it (a clearance not kept).
struct TCell {
    std::string Text;
    bool Alarm = false;

    TCell() = default;
    TCell(std::string text, bool alarm = false) : Text(std::move(text)), Alarm(alarm) {}
    TCell(std::string_view text) : Text(text) {}
    TCell(const char* text) : Text(text) {}
};
using TTableRow = std::vector<TCell>;

// How the note sets a table on the page.
enum class TTableStyle {
    tsTitleBlock,   // the note's title block: caption and text, no heading row
    tsQuantities,   // a quantity per row: its name, then its texts
    tsFigures,      // figures, right-aligned, as wide as they need
    tsWideFigures,  // figures, right-aligned, across the page
    tsSupportLoads, // across the page, the last four columns right-aligned, grouped by support
};

struct TTable {
    std::vector<std::string> Columns; // headings with their units; empty: no heading row
    std::vector<TTableRow> Rows;
    TTableStyle Style = TTableStyle::tsFigures;
    // Rows come in groups of GroupRows whose first GroupColumns cells are the same: a face may show
    // them once per group (the support, then its cases). 0: no groups.
    size_t GroupRows = 0;
    size_t GroupColumns = 0;
};

// A run of text; a subscript is set lower and smaller where the face can ("l" "пр").
struct TTextRun {
    std::string Text;
    bool Subscript = false;
};

enum class TParagraphStyle {
    psPlain,
    psNote,     // smaller: how a figure was found
    psLeadNote, // a note kept with what follows it
};

struct TParagraph {
    std::vector<TTextRun> Runs;
    TParagraphStyle Style = TParagraphStyle::psPlain;

    TParagraph() = default;
    TParagraph(std::string text, TParagraphStyle style = TParagraphStyle::psPlain)
        : Runs{{std::move(text), false}}, Style(style) {}
    TParagraph(std::vector<TTextRun> runs, TParagraphStyle style)
        : Runs(std::move(runs)), Style(style) {}
    // The runs one after the other, subscripts inline.
    std::string PlainText() const;
};

// The window's result fields as captions with their texts: a page or case heading (Depth 0 or 1
// without a text), or a field's caption with its text (indented by Depth).
struct TFieldLine {
    int Depth = 0;
    std::string Caption;
    std::optional<std::string> Text;
};
struct TFieldList {
    std::vector<TFieldLine> Lines;
};

// A legend line under a drawing: the colour of its curve, if it names one.
struct TLegendItem {
    std::string Colour; // "#c0392b"; empty for a plain line
    std::string Text;
};
struct TFigure {
    TDrawing Drawing;
    std::vector<TLegendItem> Legend;
};

using TBlock = std::variant<TParagraph, TTable, TFieldList, TFigure>;

enum class TChapterLayout {
    clFlowing,      // may break across pages
    clKeepTogether, // on one page where it fits
    clFigure,       // a drawing with its heading and legend
};

// A titled part of a document: the note numbers its heading, the command line prints it as the
// line above the tables.
struct TChapter {
    std::string Heading;
    std::vector<TBlock> Blocks;
    TChapterLayout Layout = TChapterLayout::clFlowing;
};

struct TDocument {
    std::string Name;                  // what the document is, as a window or page title names it
    std::string Title;                 // the note's title line
    std::vector<TBlock> Head;          // before the verdict
    std::string Verdict;               // empty when there is none
    std::vector<std::string> Warnings; // under the verdict
    std::vector<TChapter> Chapters;
};

// The columns of a CSV header, "a,b,c": a CSV table's Columns.
std::vector<std::string> CsvHeaderColumns(std::string_view header);

} // namespace cable

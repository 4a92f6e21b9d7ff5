// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HtmlPage.h"

#include "report/Markup.h"
#include "report/Svg.h"

namespace cable {
namespace {

// Classes used by the writers below: num right-aligns every cell but the first, and num4 only the
// last four; thead as table-header-group repeats the headings on each printed page; tbody.support,
// rows, figures and .keep are not split across pages; h2 and .lead stay with what follows them.
constexpr std::string_view kStyle = R"(<style>
@page { size: A4 portrait; margin: 14mm 14mm 16mm 14mm; }
html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 9.5pt; color: #000; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 14pt; margin: 0 0 3mm; }
h2 { font-size: 11pt; margin: 5mm 0 1.5mm; break-after: avoid; page-break-after: avoid; }
p { margin: 1mm 0 2mm; }
table { border-collapse: collapse; margin: 0 0 1mm; }
thead { display: table-header-group; }
tr, tbody.support { break-inside: avoid; page-break-inside: avoid; }
th, td { border: 1px solid #888; padding: 0.5mm 1.5mm; text-align: left; vertical-align: top; }
th { background: #eee; font-weight: bold; }
table.wide { width: 100%; }
table.num td:not(:first-child), table.num4 td:nth-last-child(-n+4) { text-align: right; white-space: nowrap; }
table.title, table.request { width: 100%; }
table.title td:first-child, table.request td:first-child { width: 78mm; }
table.title { margin-bottom: 3mm; }
.verdict { font-weight: bold; color: #b00; font-size: 12pt; }
.warning { font-weight: bold; color: #b00; }
td.fail { font-weight: bold; color: #b00; }
.note { font-size: 8.5pt; color: #333; }
.lead { break-after: avoid; page-break-after: avoid; }
.legend { font-size: 8.5pt; }
.legend span { display: inline-block; width: 8mm; height: 0; border-top: 2px solid; vertical-align: middle; margin-right: 1mm; }
figure { margin: 0; break-inside: avoid; page-break-inside: avoid; }
svg { max-width: 100%; height: auto; }
.keep { break-inside: avoid; page-break-inside: avoid; }
</style>
)";

// tsSupportLoads breaks out of the switch to the final return, which also serves any value the
// switch does not list.
std::string_view TableClass(TTableStyle style) {
    switch (style) {
    case TTableStyle::tsTitleBlock:
        return "title";
    case TTableStyle::tsQuantities:
        return "request";
    case TTableStyle::tsFigures:
        return "num";
    case TTableStyle::tsWideFigures:
        return "wide num";
    case TTableStyle::tsSupportLoads:
        break;
    }
    return "wide num4";
}

// attributes go in unchanged right after the tag name, so they must start with a space; an alarmed
// cell also gets class fail, which prints bold red.
void Cell(std::string& out, const TCell& cell, std::string_view attributes = {}) {
    out += cell.Alarm ? "<td class=\"fail\"" : "<td";
    out += attributes;
    out += '>';
    AppendEscaped(out, cell.Text);
    out += "</td>";
}

void HeadingRow(std::string& out, const std::vector<std::string>& columns) {
    out += "<tr>";
    for (const std::string& column : columns) {
        out += "<th>";
        AppendEscaped(out, column);
        out += "</th>";
    }
    out += "</tr>\n";
}

// A row; in a group's first row its first groupColumns cells span the group's rows, in the others
// they are left out.
void Row(std::string& out, const TTableRow& row, size_t groupRows, size_t groupColumns,
         bool groupStart) {
    out += "<tr>";
    for (size_t c = 0; c < row.size(); ++c) {
        // With GroupRows 3 and GroupColumns 1, row 0 writes its first cell with rowspan="3" and
        // rows 1 and 2 skip it, so the table stays rectangular; groupColumns 0 writes every cell.
        if (c < groupColumns) {
            if (groupStart) {
                Cell(out, row[c], " rowspan=\"" + std::to_string(groupRows) + "\"");
            }
            continue;
        }
        Cell(out, row[c]);
    }
    out += "</tr>\n";
}

void WriteTable(std::string& out, const TTable& table) {
    out += "<table class=\"";
    out += TableClass(table.Style);
    out += "\">\n";
    // A title block gets neither a head nor a body section, and its column names are not written.
    if (table.Style == TTableStyle::tsTitleBlock) {
        for (const TTableRow& row : table.Rows) {
            Row(out, row, 0, 0, false);
        }
        out += "</table>\n";
        return;
    }
    if (!table.Columns.empty()) {
        out += "<thead>";
        HeadingRow(out, table.Columns);
        out += "</thead>\n";
    }
    // GroupRows 0 means no grouping: all rows share one body.
    if (table.GroupRows == 0) {
        out += "<tbody>\n";
        for (const TTableRow& row : table.Rows) {
            Row(out, row, 0, 0, false);
        }
        out += "</tbody>\n";
    } else {
        // One body per group, which printing keeps on one page.
        for (size_t r = 0; r < table.Rows.size(); ++r) {
            // A body opens on each multiple of GroupRows and closes on the row before the next
            // multiple: with GroupRows 2 and 4 rows, the bodies hold rows 0–1 and 2–3.
            const bool start = r % table.GroupRows == 0;
            if (start) {
                out += "<tbody class=\"support\">\n";
            }
            Row(out, table.Rows[r], table.GroupRows, table.GroupColumns, start);
            if (r % table.GroupRows == table.GroupRows - 1) {
                out += "</tbody>\n";
            }
        }
    }
    out += "</table>\n";
}

// Runs are written back to back without spaces between them; a subscript run is wrapped in sub.
void WriteParagraph(std::string& out, const TParagraph& paragraph) {
    switch (paragraph.Style) {
    case TParagraphStyle::psPlain:
        out += "<p>";
        break;
    case TParagraphStyle::psNote:
        out += "<p class=\"note\">";
        break;
    case TParagraphStyle::psLeadNote:
        out += "<p class=\"note lead\">";
        break;
    }
    for (const TTextRun& run : paragraph.Runs) {
        if (run.Subscript) {
            out += "<sub>";
        }
        AppendEscaped(out, run.Text);
        if (run.Subscript) {
            out += "</sub>";
        }
    }
    out += "</p>\n";
}

void WriteFieldList(std::string& out, const TFieldList& list) {
    for (const TFieldLine& line : list.Lines) {
        // Each field line becomes its own plain paragraph, "Caption: text", or the caption alone
        // when there is no text.
        TParagraph paragraph(line.Text ? line.Caption + ": " + *line.Text : line.Caption);
        WriteParagraph(out, paragraph);
    }
}

void WriteFigure(std::string& out, const TFigure& figure) {
    // A drawing with Missing set shows that message as a plain paragraph in place of the SVG; the
    // legend follows either way.
    if (!figure.Drawing.Missing.empty()) {
        WriteParagraph(out, TParagraph(figure.Drawing.Missing));
    } else {
        out += RenderSvg(figure.Drawing);
    }
    if (figure.Legend.empty()) {
        return;
    }
    out += "<figcaption class=\"legend\">\n";
    for (const TLegendItem& item : figure.Legend) {
        out += "<div>";
        // An item with no colour gets no swatch; the colour goes into a style attribute, escaped
        // like the text.
        if (!item.Colour.empty()) {
            out += "<span style=\"border-color: ";
            AppendEscaped(out, item.Colour);
            out += "\"></span>";
        }
        AppendEscaped(out, item.Text);
        out += "</div>\n";
    }
    out += "</figcaption>\n";
}

void WriteBlock(std::string& out, const TBlock& block) {
    // A block holding none of these four alternatives writes nothing.
    if (const auto* paragraph = std::get_if<TParagraph>(&block)) {
        WriteParagraph(out, *paragraph);
    } else if (const auto* table = std::get_if<TTable>(&block)) {
        WriteTable(out, *table);
    } else if (const auto* list = std::get_if<TFieldList>(&block)) {
        WriteFieldList(out, *list);
    } else if (const auto* figure = std::get_if<TFigure>(&block)) {
        WriteFigure(out, *figure);
    }
}

void WriteChapter(std::string& out, const TChapter& chapter, int number) {
    // The wrapper opens before the heading and closes after the blocks, so a kept chapter or a
    // figure chapter holds its heading too; clFlowing adds no wrapper.
    switch (chapter.Layout) {
    case TChapterLayout::clKeepTogether:
        out += "<div class=\"keep\">\n";
        break;
    case TChapterLayout::clFigure:
        out += "<figure>\n";
        break;
    case TChapterLayout::clFlowing:
        break;
    }
    // The chapter number comes first, then a dot and a space: the third chapter's heading starts
    // "3. ".
    out += "<h2>" + std::to_string(number) + ". ";
    AppendEscaped(out, chapter.Heading);
    out += "</h2>\n";
    for (const TBlock& block : chapter.Blocks) {
        WriteBlock(out, block);
    }
    switch (chapter.Layout) {
    case TChapterLayout::clKeepTogether:
        out += "</div>\n";
        break;
    case TChapterLayout::clFigure:
        out += "</figure>\n";
        break;
    case TChapterLayout::clFlowing:
        break;
    }
}

} // namespace

// The page goes in this order: the escaped Name as the title, the style sheet, Title as h1, the
// head blocks, the verdict when it is non-empty, each warning in its own paragraph, then the
// numbered chapters.
std::string RenderHtmlPage(const TDocument& document) {
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendEscaped(out, document.Name);
    out += "</title>\n";
    out += kStyle;
    out += "</head>\n<body>\n<h1>";
    AppendEscaped(out, document.Title);
    out += "</h1>\n";
    for (const TBlock& block : document.Head) {
        WriteBlock(out, block);
    }
    if (!document.Verdict.empty()) {
        out += "<p class=\"verdict\">";
        AppendEscaped(out, document.Verdict);
        out += "</p>\n";
    }
    for (const std::string& warning : document.Warnings) {
        out += "<p class=\"warning\">";
        AppendEscaped(out, warning);
        out += "</p>\n";
    }
    // The counter is pre-incremented, so the first chapter is numbered 1.
    int number = 0;
    for (const TChapter& chapter : document.Chapters) {
        WriteChapter(out, chapter, ++number);
    }
    out += "</body>\n</html>\n";
    return out;
}

} // namespace cable

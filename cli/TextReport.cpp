// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TextReport.h"

namespace cable::cli {

// Walks ResultPageLines in order. A caption without a field is always printed, and one with a
// field only when that field was reached. Indentation is two blanks per depth, and the verdict
// follows a blank line only when reached.
std::string FormatTextReport(const TShownTexts& shown) {
    std::string out;
    for (const TPageLine& line : ResultPageLines()) {
        if (line.Field && !shown.IsReached(*line.Field)) {
            continue;
        }
        out.append(static_cast<size_t>(line.Depth) * 2, ' ');
        out += line.Caption;
        if (line.Field) {
            out += ": ";
            out += shown.Text(*line.Field);
        }
        out += '\n';
    }
    if (shown.IsReached(TShownField::sfVerdict)) {
        out += '\n';
        out += shown.Text(TShownField::sfVerdict);
        out += '\n';
    }
    return out;
}

} // namespace cable::cli

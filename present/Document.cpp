// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Document.h"

namespace cable {

std::string TParagraph::PlainText() const {
    std::string text;
    for (const TTextRun& run : Runs) {
        text += run.Text;
    }
    return text;
}

} // namespace cable

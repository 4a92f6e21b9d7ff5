// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/Document.h"

#include <string>

namespace cable {

// The document as one self-contained HTML page, A4 portrait when printed: no scripts, no external
// resources; its chapters numbered, tables with their heading rows repeated on every page they
// span, drawings inline as SVG.
std::string RenderHtmlPage(const TDocument& document);

} // namespace cable

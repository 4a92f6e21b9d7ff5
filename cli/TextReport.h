// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/ShownTexts.h"

#include <string>

namespace cable::cli {

// The results under the window's captions, grouped by page and load case, then the verdict.
// Fields the calculation did not reach (a fault stopped it first) are left out.
std::string FormatTextReport(const TShownTexts& shown);

} // namespace cable::cli

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/Drawing.h"

#include <string>

namespace cable {

// The drawing as an inline SVG element, one line per group of shapes, coordinates to hundredths.
// drawing must have something to draw (Missing empty).
std::string RenderSvg(const TDrawing& drawing);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Section.h"
#include "present/Drawing.h"

#include <optional>
#include <string_view>

namespace cable {

// The colour of each load case's curve, in the order of kLoadCases: the drawing's and the legend's.
std::string_view CaseColour(size_t caseIndex);

// The section's spans to scale between level ground and the suspension height, on a page of
// 640 × 320: each case's curve of the lowest point (the vertical projection of its sag, a parabola
// through the two suspension points), the ground, the clearance line when one is required, the
// supports numbered where there is room, the spans' lengths where they fit, and the height scale.
// A section without length or height gives a drawing with Missing set.
TDrawing SectionDrawing(const TSection& section, std::optional<double> clearance);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "present/Drawing.h"

class QGraphicsScene;

// A drawing of present/ painted into a Qt graphics scene shape for shape, in its page units, as the
// note's SVG draws it: a line, a band, a text or a curve becomes one scene item, stacked in the
// drawing's order, and the scene's rectangle is the drawing's page. A view shows it at any size.

// The item data every painted item carries: the role of its group (a TShapeRole as an int) and,
// for a cable's curve, the index of its load case (-1 for any other group).
inline constexpr int kShapeRoleData = 0;
inline constexpr int kShapeCaseData = 1;

// Replaces what scene holds by the drawing's shapes. A drawing with nothing to draw (Missing set)
// leaves the scene empty.
void PaintDrawing(const cable::TDrawing& drawing, QGraphicsScene& scene);

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Route.h"
#include "present/Drawing.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace cable {

// The route's profile from support firstSupport to support lastSupport, on a page width × height
// (page units): the ground line over its band, the supports from the ground up to their
// attachment levels with their names, in each span the cable in its governing case (the one of its
// least clearance; a parabola through the two attachment points, its drop f·V/P at mid-span) in the
// case's colour, the required clearance as a dashed line above the ground, each span's least
// clearance marked from the ground up to the cable with its figure, every span's length under the
// ground, the levels' scale on the left, and under all what the drawing shows with the vertical
// scale's exaggeration. design.Route must be Ok().
TDrawing ProfileDrawing(const TRouteDesign& design, size_t firstSupport, size_t lastSupport,
                        double width, double height);

// The widest page on which ProfileDrawing of supports [firstSupport, lastSupport] at the given
// height draws the route to the same scale along it as in height, page units: any wider, its
// vertical scale would be less than its horizontal one. Infinite, or not a number, when the
// profile has no height to draw.
double ProfileTrueWidth(const TRouteDesign& design, size_t firstSupport, size_t lastSupport,
                        double height);

// The runs of supports [first, last] that the note draws one A4 width each: as many spans as
// leave every span wide enough for its label, at most 12.
std::vector<std::pair<size_t, size_t>> ProfilePages(const TRouteDesign& design, double width);

} // namespace cable

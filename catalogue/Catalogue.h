// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/CableFamily.h"

#include <span>
#include <string_view>

namespace cable {

// The most levels a family has: the longest walk a calculation can take.
inline constexpr int kMaxLevelCount = 10;

// The six families in code order (АКСа 0, АКСб 1, АКМа 2, АКМб 3, БКМа 4, БКМб 5), every column of
// every row filled. The tables are built once and never change.
std::span<const TCableFamily* const> Families();

// The family whose FamilyCode is code; nullptr for a code that names no family.
const TCableFamily* FindFamily(int code);

// The family whose Designation is exactly designation (whole text, case-sensitive, no trimming);
// nullptr for any other text.
const TCableFamily* FindFamilyByDesignation(std::string_view designation);

// The families in the order of the window's list: АКСб before АКСа, then in code order.
std::span<const TCableFamily* const> FamilyListOrder();

// The fibre class of a count by the family's bands; 0 for a family without fibre classes and for a
// count above the last band.
int FiberClassOf(const TCableFamily& family, double fiberCount);

} // namespace cable

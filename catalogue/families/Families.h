// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/CableFamily.h"

// One function per family, each in its own file with the family's table as constant data.
namespace cable::families {

// Fibre classes by the number of fibres, upper bounds of the classes 0, 1, ... A count above the
// last bound belongs to no class and is taken as class 0.
inline constexpr double kFiveClassBounds[] = {6, 36, 72, 96, 144}; // АКСа, АКСб
inline constexpr double kFourClassBounds[] = {32, 72, 96, 144};    // АКМа, АКМб

TCableFamily BuildAksa(); // АКСа, code 0
TCableFamily BuildAksb(); // АКСб, code 1
TCableFamily BuildAkma(); // АКМа, code 2
TCableFamily BuildAkmb(); // АКМб, code 3
TCableFamily BuildBkma(); // БКМа, code 4
TCableFamily BuildBkmb(); // БКМб, code 5

} // namespace cable::families

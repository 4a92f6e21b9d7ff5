// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Family АКСб: solid, 5 levels x 5 fibre classes; OuterDiameter, Modulus and Alpha per row.
#include "catalogue/families/Families.h"

namespace cable::families {
namespace {

// One rated load per level; with 5 fibre classes the builder requires 5 × 5 = 25 rows, and row i
// takes load i / 5.
constexpr double kRatedLoads[] = {3.5, 6, 7, 8, 10}; // kN, levels 0..4

// Rows run level-major, class-minor: row 8 is level 1, class 3, rated 6 kN, and its StrengthArea
// becomes 3.14 * 16.2 * 16.2 / 4, about 206.02 mm².
constexpr TSolidRow kRows[] = {
    // PermissibleLoad kN, Mass kg/km, OuterDiameter mm, Modulus kN/mm², Alpha 1/°C
    //                                   index: level, class
    {3.51, 129.9, 12.9, 2.73, 1.71e-05},  // 0: 0, 0
    {3.44, 135.5, 13.3, 2.57, 1.78e-05},  // 1: 0, 1
    {4.03, 151.9, 14.1, 2.54, 1.88e-05},  // 2: 0, 2
    {3.34, 188.4, 15.9, 1.653, 2.49e-05}, // 3: 0, 3
    {3.43, 268.8, 19.1, 1.16, 3.15e-05},  // 4: 0, 4
    {6.23, 141.2, 13.3, 4.56, 1.22e-05},  // 5: 1, 0
    {6.13, 146.7, 13.7, 4.32, 1.26e-05},  // 6: 1, 1
    {6.87, 163.0, 14.4, 4.12, 1.35e-05},  // 7: 1, 2
    {6.17, 199.1, 16.2, 2.943, 1.65e-05}, // 8: 1, 3
    {5.9, 277.7, 19.3, 1.95, 2.15e-05},   // 9: 1, 4
    {7.01, 144.5, 13.4, 5.04, 1.15e-05},  // 10: 2, 0
    {7.28, 151.5, 13.8, 5.02, 1.15e-05},  // 11: 2, 1
    {7.68, 166.2, 14.5, 4.55, 1.27e-05},  // 12: 2, 2
    {7.38, 203.7, 16.3, 3.46, 1.47e-05},  // 13: 2, 3
    {6.72, 280.7, 19.4, 2.2, 1.97e-05},   // 14: 2, 4
    {8.18, 149.3, 13.6, 5.74, 1.07e-05},  // 15: 3, 0
    {8.05, 154.7, 13.9, 5.46, 1.09e-05},  // 16: 3, 1
    {8.89, 170.9, 14.7, 5.16, 1.17e-05},  // 17: 3, 2
    {8.19, 206.8, 16.4, 3.8, 1.39e-05},   // 18: 3, 3
    {7.95, 285.1, 19.5, 2.58, 1.76e-05},  // 19: 3, 4
    {10.12, 157.3, 13.9, 6.83, 9.7e-06},  // 20: 4, 0
    {9.97, 162.7, 14.2, 6.52, 9.9e-06},   // 21: 4, 1
    {10.92, 178.7, 14.9, 6.13, 1.06e-05}, // 22: 4, 2
    {10.21, 214.4, 16.6, 4.62, 1.23e-05}, // 23: 4, 3
    {9.6, 291.0, 19.6, 3.07, 1.56e-05},   // 24: 4, 4
};

} // namespace

// Code 1 must match this table's place in the catalogue, and FiberClassCount 5 must match the five
// bounds of kFiveClassBounds, else building throws logic_error.
TCableFamily BuildAksb() {
    // A solid family copies OuterDiameter, Modulus and Alpha from each row, so they differ within
    // a level; only StrengthArea is derived.
    return BuildSolidFamily({
        .FamilyCode = 1,
        .Designation = "АКСб",
        .FiberClassCount = 5,
        .TensionFactor = 0.95,
        .FiberClassBounds = kFiveClassBounds,
        .RatedLoads = kRatedLoads,
        .Rows = kRows,
    });
}

} // namespace cable::families

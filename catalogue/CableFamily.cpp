// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/CableFamily.h"

#include <algorithm>
#include <stdexcept>

namespace cable {

// With LayerDiameter 6.5 mm (АКМа level 0): (6.5 - 3)² = 12.25, times 3.14 is 38.465, over 4 is
// about 9.62 mm².
double LayeredStrengthArea(double layerDiameter) {
    return (layerDiameter - 3) * (layerDiameter - 3) * 3.14 / 4;
}

// With CoreDiameter 8.9 and LayerDiameter 6.5 (АКМа row 0): 8.9 + 6.5 + 2 = 17.4 mm.
double LayeredOuterDiameter(double coreDiameter, double layerDiameter) {
    return coreDiameter + layerDiameter + 2;
}

// With OuterDiameter 12.9 mm (АКСб row 0): 3.14 * 12.9 = 40.506, times 12.9 is 522.5274, over 4
// about 130.63 mm².
double SolidStrengthArea(double outerDiameter) {
    return 3.14 * outerDiameter * outerDiameter / 4;
}

namespace {

// The table must be a full grid: 2 levels and 4 fibre classes need exactly 8 rows. Any other count
// throws before a row is filled, so the builders' indexing of Levels and Rows stays in range.
void CheckRowCount(size_t rows, size_t levels, int fiberClassCount, const char* designation) {
    if (rows != levels * static_cast<size_t>(fiberClassCount)) {
        throw std::logic_error(std::string("catalogue table of ") + designation +
                               " does not hold LevelCount x FiberClassCount rows");
    }
}

void CheckFiberClassBounds(std::span<const double> bounds, int fiberClassCount,
                           const char* designation) {
    // A family with one class (or fewer) must give no bounds, and one with n classes exactly n, in
    // non-decreasing order, since FiberClassOf returns the first bound a count does not exceed;
    // four classes take the four bounds 32, 72, 96, 144.
    const size_t expected = fiberClassCount > 1 ? static_cast<size_t>(fiberClassCount) : 0;
    if (bounds.size() != expected || !std::is_sorted(bounds.begin(), bounds.end())) {
        throw std::logic_error(std::string("fibre classes of ") + designation +
                               " do not match its FiberClassCount");
    }
}

// The family's attributes and an empty row for each level and fibre class.
TCableFamily EmptyFamily(int code, const char* designation, size_t levels, int fiberClassCount,
                         std::span<const double> fiberClassBounds, TSectionKind kind,
                         double tensionFactor, size_t rows) {
    CheckRowCount(rows, levels, fiberClassCount, designation);
    CheckFiberClassBounds(fiberClassBounds, fiberClassCount, designation);
    TCableFamily family;
    family.FamilyCode = code;
    family.Designation = designation;
    family.LevelCount = static_cast<int>(levels);
    family.FiberClassCount = fiberClassCount;
    family.SectionKind = kind;
    family.TensionFactor = tensionFactor;
    family.FiberClassBounds.assign(fiberClassBounds.begin(), fiberClassBounds.end());
    family.Candidates.resize(rows);
    return family;
}

} // namespace

TCableFamily BuildLayeredFamily(const TLayeredFamilyData& data) {
    // CoreDiameters holds either one value for every row or one per fibre class; any other length
    // throws.
    const bool oneCore = data.CoreDiameters.size() == 1;
    if (!oneCore && data.CoreDiameters.size() != static_cast<size_t>(data.FiberClassCount)) {
        throw std::logic_error(std::string("core diameters of ") + data.Designation +
                               " do not match its fibre classes");
    }
    TCableFamily family = EmptyFamily(
        data.FamilyCode, data.Designation, data.Levels.size(), data.FiberClassCount,
        data.FiberClassBounds, TSectionKind::skLayered, data.TensionFactor, data.Rows.size());

    // Given columns first.
    for (size_t i = 0; i < data.Rows.size(); ++i) {
        // Level-major, class-minor: with 4 classes, row 5 is level 1, class 1.
        const size_t level = i / static_cast<size_t>(data.FiberClassCount);
        const size_t fiberClass = i % static_cast<size_t>(data.FiberClassCount);
        TCableCandidate& row = family.Candidates[i];
        row.RatedLoad = data.Levels[level].RatedLoad;
        row.PermissibleLoad = data.Rows[i].PermissibleLoad;
        row.Mass = data.Rows[i].Mass;
        row.LayerDiameter = data.Levels[level].LayerDiameter;
        if (!oneCore) {
            row.CoreDiameter = data.CoreDiameters[fiberClass];
        }
    }
    // Then the derived ones, in index order.
    for (TCableCandidate& row : family.Candidates) {
        row.Modulus = data.Modulus;
        row.Alpha = data.Alpha;
        // A single core diameter is set here, ahead of OuterDiameter, which reads it.
        if (oneCore) {
            row.CoreDiameter = data.CoreDiameters[0];
        }
        row.OuterDiameter = LayeredOuterDiameter(row.CoreDiameter, row.LayerDiameter);
        // StrengthArea depends on LayerDiameter alone, so rows of one level share it whatever
        // their fibre class.
        row.StrengthArea = LayeredStrengthArea(row.LayerDiameter);
    }
    return family;
}

TCableFamily BuildSolidFamily(const TSolidFamilyData& data) {
    TCableFamily family = EmptyFamily(data.FamilyCode, data.Designation, data.RatedLoads.size(),
                                      data.FiberClassCount, data.FiberClassBounds,
                                      TSectionKind::skSolid, data.TensionFactor, data.Rows.size());

    for (size_t i = 0; i < data.Rows.size(); ++i) {
        const TSolidRow& given = data.Rows[i];
        TCableCandidate& row = family.Candidates[i];
        // Row i takes the rated load of level i / FiberClassCount: АКСб row 7, with 5 classes, is
        // level 1 and gets 6 kN.
        row.RatedLoad = data.RatedLoads[i / static_cast<size_t>(data.FiberClassCount)];
        row.PermissibleLoad = given.PermissibleLoad;
        row.Mass = given.Mass;
        row.OuterDiameter = given.OuterDiameter;
        row.Modulus = given.Modulus;
        row.Alpha = given.Alpha;
    }
    for (TCableCandidate& row : family.Candidates) {
        // Only StrengthArea is derived for a solid family; it uses the OuterDiameter just copied.
        row.StrengthArea = SolidStrengthArea(row.OuterDiameter);
    }
    return family;
}

} // namespace cable

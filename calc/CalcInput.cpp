// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/CalcInput.h"

#include "calc/NumberText.h"
#include "calc/SiteClimate.h"
#include "catalogue/Catalogue.h"

namespace cable {
namespace {

int32_t IntegerOf(const TInputTexts& texts, TRequestField field) {
    const std::optional<int32_t> value = ParseInteger(texts.Text(field));
    if (!value) {
        throw TCalcFault{TFaultKind::fkIntegerText, field, texts.Text(field)};
    }
    return *value;
}

double RealOf(const TInputTexts& texts, TRequestField field, std::string_view decimalSeparator) {
    const std::optional<double> value = ParseReal(texts.Text(field), decimalSeparator);
    if (!value) {
        throw TCalcFault{TFaultKind::fkRealText, field, texts.Text(field)};
    }
    return *value;
}

[[noreturn]] void Refuse(TFaultKind kind, TRequestField field, const TInputTexts& texts,
                         double limit = 0) {
    TCalcFault fault{kind, field, texts.Text(field)};
    fault.Limit = limit;
    throw fault;
}

bool InRegionTable(int32_t region) {
    return region >= 1 && region <= kRegionCount;
}

// Refuses a request the tables do not cover, in this order, at the first check that fails: a
// result for it would be plainly wrong (no wind, no ice, another family's cable, a cable lying on
// the ground) yet look like any other. Returns the family.
const TCableFamily& CheckCovered(const TCalcInput& in, const TInputTexts& texts) {
    using K = TFaultKind;
    using F = TRequestField;
    if (!(in.Span > 0)) {
        Refuse(K::fkSpanNotPositive, F::rfSpan, texts);
    }
    if (!(in.SagPercent > 0)) {
        Refuse(K::fkSagNotPositive, F::rfSagPercent, texts);
    }
    if (!InRegionTable(in.WindRegion)) {
        Refuse(K::fkWindRegionOutOfTable, F::rfWindRegion, texts);
    }
    if (!InRegionTable(in.IceRegion)) {
        Refuse(K::fkIceRegionOutOfTable, F::rfIceRegion, texts);
    }
    const TCableFamily* family = FindFamilyByDesignation(texts.Family);
    if (family == nullptr) {
        Refuse(K::fkUnknownFamily, F::rfFamily, texts);
    }
    if (!family->FiberClassBounds.empty()) {
        const double most = family->FiberClassBounds.back();
        if (in.FiberCount < 1 || in.FiberCount > most) {
            Refuse(K::fkFiberCountOutOfRange, F::rfFiberCount, texts, most);
        }
    } else if (in.FiberCount < 1) {
        Refuse(K::fkFiberCountNotPositive, F::rfFiberCount, texts);
    }
    if (TerrainTypeOf(texts.Terrain) == 0) {
        Refuse(K::fkUnknownTerrain, F::rfTerrain, texts);
    }
    if (!(in.SuspensionHeight > 0)) {
        Refuse(K::fkHeightNotPositive, F::rfSuspensionHeight, texts);
    }
    if (!(in.InitialSag < in.SuspensionHeight)) {
        Refuse(K::fkSagNotBelowHeight, F::rfSagPercent, texts);
    }
    if (!(in.ReducedHeight <= kMaxReducedHeight)) {
        Refuse(K::fkReducedHeightAbove150, F::rfSagPercent, texts, kMaxReducedHeight);
    }
    return *family;
}

} // namespace

const std::string& TInputTexts::Text(TRequestField field) const {
    switch (field) {
    case TRequestField::rfSpan:
        return Span;
    case TRequestField::rfSagPercent:
        return SagPercent;
    case TRequestField::rfWindRegion:
        return WindRegion;
    case TRequestField::rfIceRegion:
        return IceRegion;
    case TRequestField::rfFamily:
        return Family;
    case TRequestField::rfFiberCount:
        return FiberCount;
    case TRequestField::rfTerrain:
        return Terrain;
    case TRequestField::rfSuspensionHeight:
        break;
    }
    return SuspensionHeight;
}

int32_t TerrainTypeOf(std::string_view text) {
    for (size_t i = 0; i < std::size(kTerrainTexts); ++i) {
        if (text == kTerrainTexts[i]) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

TCalcInput ParseCalcInput(const TInputTexts& texts, std::string_view decimalSeparator,
                          TFpGuard& guard) {
    using LD = long double;
    TCalcInput in;
    in.IceRegion = IntegerOf(texts, TRequestField::rfIceRegion);
    in.FiberCount = IntegerOf(texts, TRequestField::rfFiberCount);
    in.WindRegion = IntegerOf(texts, TRequestField::rfWindRegion);
    in.Span = RealOf(texts, TRequestField::rfSpan, decimalSeparator);
    in.SagPercent = RealOf(texts, TRequestField::rfSagPercent, decimalSeparator);
    // The height's text converted ahead (ParseReal raises no fault flag): one that does not
    // convert goes straight to the careful pass below (thrown in the fast one, it would be thrown
    // twice), still reported after the initial sag's fault.
    const std::optional<double> height =
        ParseReal(texts.Text(TRequestField::rfSuspensionHeight), decimalSeparator);
    const auto heights = [&] {
        // InitialSag, m: Span * SagPercent / 100.
        in.InitialSag =
            guard.Store(static_cast<LD>(in.Span) * in.SagPercent / 100, TQuantity::qInitialSag);
        in.SuspensionHeight =
            height ? *height : RealOf(texts, TRequestField::rfSuspensionHeight, decimalSeparator);
        // ReducedHeight, m: SuspensionHeight - (2/3) * InitialSag, 2/3 at full precision.
        in.ReducedHeight = guard.Store(in.SuspensionHeight - 2.0L / 3.0L * in.InitialSag,
                                       TQuantity::qReducedHeight);
    };
    // One flag test for the two quantities, which waits for the division once; after a fault the
    // careful pass finds which of them comes first.
    if (height) {
        guard.Deferred(heights, heights);
    } else {
        heights();
    }
    const TCableFamily& family = CheckCovered(in, texts);
    in.TerrainType = TerrainTypeOf(texts.Terrain);
    in.FamilyCode = family.FamilyCode;
    in.FiberClass = FiberClassOf(family, in.FiberCount);
    return in;
}

} // namespace cable

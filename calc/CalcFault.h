// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace cable {

// The eight inputs of a request, in the order of the window's first page.
enum class TRequestField {
    rfSpan,
    rfSagPercent,
    rfWindRegion,
    rfIceRegion,
    rfFamily,
    rfFiberCount,
    rfTerrain,
    rfSuspensionHeight,
};

// The named quantities of a calculation, each stored as a double where its formula ends: where an
// arithmetic fault stopped the calculation.
enum class TQuantity {
    qNone,
    // The request.
    qInitialSag,
    qReducedHeight,
    // The +20 °C state of a candidate.
    qUnitWeight,
    qInitialTension,
    qInitialLength,
    qUnstressedLength,
    // The loads of a case.
    qDesignIceWall,
    qIceWeight,
    qVerticalLoad,
    qIcedDiameter,
    qBareDiameter,
    qWindLoad,
    qLoadPerMetre,
    // The state-change equation of a case.
    qLengthAtTemperature,
    qCubicP,
    qCubicQ,
    qCubicK,
    qCubicM,
    qCardanoU,
    qCardanoX,
    qCardanoV,
    qCardanoY,
    qTrigonometricR,
    qArcCosine,
    qSag,
    qTension,
    // The candidate.
    qLongTermLoad,
    qCriterion,
    // Line design on a calculation's numbers.
    qRulingSpan,
    qSpanSag,
    qLowestPoint,
    qSupportLoad,
    // A route over the ground.
    qSpanLength,      // horizontal distance between two supports
    qChainage,        // a support's or a point's distance along the line
    qMeanHeight,      // mean attachment height of a tension section's supports
    qAttachmentLevel, // ground level plus attachment height, and the rise from one to the next
    qGroundLevel,     // the ground between two points of the profile
    qCableLevel,      // the cable at a point of an inclined span
    qGroundClearance, // the cable above the ground at a point
    qVertexChainage,  // where a parabola of the cable or of its clearance has its vertex
    qWindSpan,
    qWeightSpan,
};

// Why a calculation stopped before its verdict.
enum class TFaultKind {
    fkNone,
    fkIntegerText, // an input text that is not a whole number of the 32-bit range
    fkRealText,    // an input text that is not a finite real with the locale's separator
    fkZeroDivide,  // a formula divided a non-zero value by zero
    fkOverflow,    // a formula's result, or its rounding to double, exceeded the double range
    fkInvalidOp,   // 0/0, the root of a negative value, an arc cosine beyond ±1
    // A request the tables do not cover, refused after every text converted, checked in this
    // order; Field names the input it is about.
    fkSpanNotPositive,       // Span <= 0
    fkSagNotPositive,        // SagPercent <= 0
    fkWindRegionOutOfTable,  // WindRegion outside 1..7
    fkIceRegionOutOfTable,   // IceRegion outside 1..7
    fkUnknownFamily,         // a family text that is none of the designations; Text holds it
    fkFiberCountOutOfRange,  // FiberCount outside 1..Limit, the family's last fibre class
    fkFiberCountNotPositive, // FiberCount < 1 in a family without fibre classes
    fkUnknownTerrain,        // a terrain text that is none of the three; Text holds it
    fkHeightNotPositive,     // SuspensionHeight <= 0
    fkSagNotBelowHeight,     // InitialSag >= SuspensionHeight: the cable would lie on the ground
    fkReducedHeightAbove150, // ReducedHeight > 150 m, beyond the height tables of PUE-7
};

// Where and why a calculation stopped. For a conversion or a refusal, the input and its text as
// typed; for an arithmetic fault, the quantity whose formula raised it and the catalogue row being
// evaluated (-1 before the walk).
struct TCalcFault {
    TFaultKind Kind = TFaultKind::fkNone;
    TRequestField Field = TRequestField::rfSpan;
    std::string Text;
    TQuantity Quantity = TQuantity::qNone;
    int Row = -1;
    double Limit = 0; // the bound a refused value broke, where the message names it
};

} // namespace cable

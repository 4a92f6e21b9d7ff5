// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FpGuard.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace cable {

struct TCableFamily;

// The eight input texts of a request, as typed or picked.
struct TInputTexts {
    std::string Span = "50";       // m
    std::string SagPercent = "1";  // % of the span, at +20 °C
    std::string WindRegion = "2";  // 1..7
    std::string IceRegion = "2";   // 1..7
    std::string Family = "АКСа";   // family designation
    std::string FiberCount = "16"; // fibres
    std::string Terrain = "открытая местность";
    std::string SuspensionHeight = "15"; // m

    const std::string& Text(TRequestField field) const;
    std::string& Text(TRequestField field) {
        return const_cast<std::string&>(std::as_const(*this).Text(field));
    }
};

// The parsed request. Every field starts at 0; a field no rule sets keeps 0.
struct TCalcInput {
    int32_t IceRegion = 0;
    double FiberCount = 0; // whole number
    int32_t WindRegion = 0;
    double Span = 0;             // m
    double SagPercent = 0;       // %
    double InitialSag = 0;       // m, at +20 °C
    double SuspensionHeight = 0; // m
    double ReducedHeight = 0;    // m, selects the height coefficients
    int32_t TerrainType = 0;     // 0..3
    int FamilyCode = 0;          // 0..5
    int FiberClass = 0;          // 0..4
};

// Converts and derives in this order: IceRegion, FiberCount, WindRegion, Span, SagPercent,
// InitialSag, SuspensionHeight, ReducedHeight; then refuses a request the tables do not cover
// (see TFaultKind, from fkSpanNotPositive on, for the checks and their order); then TerrainType,
// FamilyCode, FiberClass. Throws TCalcFault for the first text that does not convert, a
// floating-point fault, or the first refusal.
TCalcInput ParseCalcInput(const TInputTexts& texts, std::string_view decimalSeparator,
                          TFpGuard& guard);

// The three terrain texts of the window's list, in the order of their codes 1..3.
inline constexpr std::string_view kTerrainTexts[] = {
    "открытая местность",
    "с препятствиями ниже опор",
    "с препятствиями выше опор",
};

// Terrain text -> code: the three texts give 1..3 (whole text, case-sensitive), any other 0.
int32_t TerrainTypeOf(std::string_view text);

} // namespace cable

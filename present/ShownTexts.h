// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Calculation.h"
#include "present/Captions.h"

#include <array>
#include <string>
#include <string_view>

namespace cable {

// The texts a calculation leaves in the fourteen result fields. A field the calculation reached
// holds its new text; a field it did not reach (a fault stopped it first) keeps what it held
// before, which a face keeps from its previous calculation (a window) or leaves empty (a fresh
// report). After a walk of several candidates each field shows the last candidate that reached it.
struct TShownTexts {
    std::array<std::string, kShownFieldCount> Texts{};
    std::array<bool, kShownFieldCount> Reached{};

    const std::string& Text(TShownField field) const { return Texts[static_cast<size_t>(field)]; }
    bool IsReached(TShownField field) const { return Reached[static_cast<size_t>(field)]; }
};

// Formats what the calculation shows, once: only the texts that reach a field.
TShownTexts ShownTexts(const TCalculation& calculation, std::string_view decimalSeparator);

// The verdict text of a candidate that reached its decision.
std::string VerdictText(const TCandidateEvaluation& candidate, std::string_view decimalSeparator);

} // namespace cable

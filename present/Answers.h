// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/Section.h"
#include "line/SpanLimits.h"
#include "line/Stringing.h"
#include "present/Document.h"
#include "present/ShownTexts.h"

#include <optional>
#include <string_view>

// The answers cable-calc gives, as documents with the decimal separator given; the window shows the
// same warnings.
namespace cable {

// One request: the results under the window's captions (the fields the calculation reached), the
// verdict, the clearance warnings of the span and, with a clearance required, the lowest point of
// every case. span is the request's calculation scaled to its own span.
TDocument RequestAnswer(const TShownTexts& shown, const TSection& span,
                        std::optional<double> clearance, std::string_view separator);

// A tension section: its spans and ruling span, the verdict and its warnings, per span the six
// sags and the lowest point, the stringing table by span, and the support loads.
TDocument SectionAnswer(const TSection& section, const TSectionStringing& stringing,
                        std::optional<double> clearance, std::string_view separator);

// The stringing table of one cable of the family.
TDocument StringingAnswer(const TStringing& stringing, std::string_view designation,
                          std::string_view separator);

// The longest span of each level: "*" marks a span the ground (or the clearance) limits below what
// the strength allows, named under the table with the longer span.
TDocument SpanLimitAnswer(const TSpanScan& scan, int maxSpan, std::optional<double> clearance,
                          std::string_view separator);

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Calculation.h"
#include "calc/FpGuard.h"
#include "line/Clearance.h"
#include "line/Stringing.h"
#include "line/SupportLoads.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cable {

// A tension section: several spans strung as one, whose sags follow the ruling span.

// RulingSpan l_r, m: sqrt(Σl³ / Σl).
double RulingSpan(TFpGuard& guard, std::span<const double> spans);

// The shortest text that reads back as exactly value, with decimalSeparator: the ruling span as a
// request's span text.
std::string ExactNumberText(double value, std::string_view decimalSeparator);

// SpanSag, m: the ruling span's sag f_r scaled to a span l, f_r * (l / l_r)².
double SpanSag(TFpGuard& guard, double rulingSag, double span, double rulingSpan);

// Whether a span lies so far from its section's ruling span that the ruling span's figures do not
// hold for it: shorter than half the ruling span or longer than 1.5 times it.
bool FarFromRulingSpan(double span, double rulingSpan);

// One span of the section, with the cable the calculation of the ruling span names.
struct TSectionSpan {
    double Length = 0;           // m
    TCaseFigures Sags{};         // m, by case in the order of kLoadCases
    TCaseFigures LowestPoints{}; // m above the ground, by case
    TLowest Lowest;              // the least of them
    bool FarFromRuling = false;  // FarFromRulingSpan
};

// Whose figures a section shows after the walk gave up.
enum class TGiveUpFigures {
    gfLastExamined, // the candidate the walk examined last, as the window's fields show it
    gfStrongest,    // the strongest cable of the class, which does not hold the load either
};

struct TSection {
    std::vector<double> Lengths; // m, in the given order
    double RulingSpan = 0;       // m
    TCalculation Calculation;    // of one span of the ruling span's length
    bool GaveUp = false;         // no cable of the class holds the load
    // With gfStrongest after a give-up: the class's strongest cable evaluated at the ruling span,
    // whose figures Spans then hold. After any give-up the section has no Cable, no supports and
    // no stringing table.
    std::optional<TCandidateEvaluation> Strongest;
    std::vector<TSectionSpan> Spans; // of the verdict's candidate; empty after a fault
    TSectionCable Cable;             // the verdict's candidate with the case of the greatest wind
    std::vector<TSupport> Supports;  // Lengths.size() + 1, likewise: on level ground, the two
                                     // ends anchors
    TCalcFault Fault;                // the calculation's, or where the section's figures stopped

    bool Ok() const { return Fault.Kind == TFaultKind::fkNone; }
    // The candidate the verdict names.
    const TCandidateEvaluation* Candidate() const { return Calculation.VerdictCandidate(); }
    // The candidate whose figures Spans hold: the verdict's, or the strongest after a give-up.
    const TCandidateEvaluation* Shown() const { return Strongest ? &*Strongest : Candidate(); }
    // Whether the spans, supports and stringing table are those of a cable that holds the load.
    bool Holds() const { return Ok() && !GaveUp; }
};

// The section's figures from a calculation whose span is the ruling span of lengths (for one span,
// the span itself): every span's sags and lowest points, and the support loads; after a give-up,
// the sags and lowest points of the cable giveUp says, and no support loads.
TSection ScaleSection(TCalculation calculation, std::vector<double> lengths, TGiveUpFigures giveUp);

// The whole calculation of one request, scaled to its own span: the lowest points and support loads
// of the span.
TSection RunSpan(const TInputTexts& texts, std::string_view decimalSeparator,
                 TGiveUpFigures giveUp);

// The whole calculation for one span of the ruling length with the request's other texts (the
// span text is replaced), then scaled to every span; after a give-up, the strongest cable's spans.
TSection RunSection(const TInputTexts& texts, std::vector<double> lengths,
                    std::string_view decimalSeparator);

// The section's stringing table: the ruling span's, and in each span its sag scaled from it.
struct TSectionStringing {
    TStringing Ruling;                     // at the ruling span
    std::vector<std::vector<double>> Sags; // m, [point][span]
    TCalcFault Fault;
    bool Ok() const { return Fault.Kind == TFaultKind::fkNone; }
};
TSectionStringing ComputeSectionStringing(const TSection& section,
                                          const std::vector<double>& temperatures);

// A section's stringing table from the ruling span's, row's: in each span (lengths) the sag at each
// temperature scaled from the ruling span's.
TSectionStringing ScaleStringing(TStringing ruling, std::span<const double> lengths,
                                 double rulingSpan, int row);

} // namespace cable

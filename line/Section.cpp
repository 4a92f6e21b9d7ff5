// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Section.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace cable {

// sqrt(Σl³ / Σl), summed in long double; spans of 100 and 200 m give sqrt(9 000 000 / 300) =
// sqrt(30 000) ≈ 173.2 m, and guard.Store may throw the TCalcFault that RunSection catches.
double RulingSpan(TFpGuard& guard, std::span<const double> spans) {
    using LD = long double;
    LD cubes = 0;
    LD lengths = 0;
    for (double l : spans) {
        cubes += static_cast<LD>(l) * l * l;
        lengths += l;
    }
    return guard.Store(std::sqrt(cubes / lengths), TQuantity::qRulingSpan);
}

// to_chars without a format writes the shortest text that reads back as the same double, with '.'
// replaced by the file's separator; if to_chars fails the text is empty.
std::string ExactNumberText(double value, std::string_view decimalSeparator) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text;
    for (const char* c = buffer; ec == std::errc() && c != end; ++c) {
        if (*c == '.') {
            text += decimalSeparator;
        } else {
            text += *c;
        }
    }
    return text;
}

// The sag scales with the square of the span ratio: a ruling sag of 2 m on 150 m gives 2·(75/150)²
// = 0.5 m for a 75 m span.
double SpanSag(TFpGuard& guard, double rulingSag, double span, double rulingSpan) {
    const long double ratio = static_cast<long double>(span) / rulingSpan;
    return guard.Store(rulingSag * ratio * ratio, TQuantity::qSpanSag);
}

// A span is far below half or above one and a half times the ruling span; with a ruling span of
// 160 m, 79 and 241 are flagged, while 80 and 240 themselves are not.
bool FarFromRulingSpan(double span, double rulingSpan) {
    // Both bounds exact in long double: half and 1.5 times a double.
    const long double l = span;
    return l < rulingSpan / 2.0L || l > 1.5L * rulingSpan;
}

namespace {

// The class's strongest cable, the last row of the request's class, evaluated at the calculation's
// span. Throws TCalcFault on a floating-point fault.
TCandidateEvaluation EvaluateStrongest(TFpGuard& guard, const TCalculation& calculation) {
    const TCableFamily& family = *calculation.Family;
    TCandidateEvaluation strongest;
    // The class's last catalogue row is taken as its strongest cable.
    strongest.Row = family.LastRow(calculation.Input.FiberClass);
    strongest.Cable = family.Candidates.at(static_cast<size_t>(strongest.Row));
    EvaluateCandidate(guard, calculation.Input.Span, calculation.Input.InitialSag, calculation.Site,
                      strongest.Cable, strongest.Results);
    strongest.Criterion = WalkCriterion(guard, family, strongest.Results);
    // Marked as a give-up so the figures are shown as a cable that does not hold the load.
    strongest.Decision = TWalkDecision::wdGiveUp;
    strongest.Verdict = TVerdictKind::vkGiveUp;
    return strongest;
}

} // namespace

TSection ScaleSection(TCalculation calculation, std::vector<double> lengths,
                      TGiveUpFigures giveUp) {
    TSection section;
    section.Lengths = std::move(lengths);
    section.Calculation = std::move(calculation);
    // Spans are scaled against the span the calculation actually ran at, which RunSection sets to
    // the ruling span.
    section.RulingSpan = section.Calculation.Input.Span;
    if (!section.Calculation.Ok()) {
        section.Fault = section.Calculation.Fault;
        return section;
    }
    section.GaveUp = section.Candidate()->Verdict == TVerdictKind::vkGiveUp;
    // The strongest cable's figures replace the walk's only after a give-up, and only when the
    // caller asks for them.
    const bool strongest = section.GaveUp && giveUp == TGiveUpFigures::gfStrongest;
    TFpGuard guard;
    // The row stamped on a fault; it switches to the last row before the strongest is evaluated,
    // so a fault there names that row.
    int row = section.Candidate()->Row;
    try {
        if (strongest) {
            row = section.Calculation.Family->LastRow(section.Calculation.Input.FiberClass);
            section.Strongest = EvaluateStrongest(guard, section.Calculation);
        }
        const TCandidateEvaluation& candidate = *section.Shown();
        const TCandidateResults& results = candidate.Results;
        for (double length : section.Lengths) {
            TSectionSpan span;
            span.Length = length;
            for (size_t c = 0; c < span.Sags.size(); ++c) {
                span.Sags[c] = SpanSag(guard, results.Cases[c].Sag, length, section.RulingSpan);
            }
            span.LowestPoints =
                LowestPoints(guard, section.Calculation.Input.SuspensionHeight, span.Sags, results);
            span.Lowest = Least(span.LowestPoints);
            span.FarFromRuling = FarFromRulingSpan(length, section.RulingSpan);
            section.Spans.push_back(span);
        }
        // The cable's seven cases and the support loads only for a cable that holds the load:
        // nothing shows them after a give-up, and a fault in them must not replace its verdict.
        if (!section.GaveUp) {
            section.Cable = MakeSectionCable(guard, section.RulingSpan, section.Calculation.Site,
                                             candidate.Row, candidate.Cable, results);
            section.Supports = ComputeLevelSupports(
                guard, section.Lengths, section.Calculation.Input.SuspensionHeight, section.Cable);
        }
    } catch (TCalcFault& fault) {
        // Everything partial is dropped, so a section holds either its full figures or only the
        // fault, with the calculation kept as it ran.
        fault.Row = row;
        section.Fault = std::move(fault);
        section.Strongest.reset();
        section.Spans.clear();
        section.Supports.clear();
        section.Cable = {};
    }
    return section;
}

TSection RunSpan(const TInputTexts& texts, std::string_view decimalSeparator,
                 TGiveUpFigures giveUp) {
    TCalculation calculation = RunCalculation(texts, decimalSeparator);
    const double span = calculation.Input.Span;
    return ScaleSection(std::move(calculation), {span}, giveUp);
}

TSection RunSection(const TInputTexts& texts, std::vector<double> lengths,
                    std::string_view decimalSeparator) {
    // The ruling span gets its own guard, so a fault in it is returned before any calculation
    // runs.
    double ruling = 0;
    {
        TFpGuard guard;
        try {
            ruling = RulingSpan(guard, lengths);
        } catch (TCalcFault& fault) {
            TSection section;
            section.Lengths = std::move(lengths);
            section.Fault = std::move(fault);
            return section;
        }
    }
    TInputTexts atRuling = texts;
    // Only the span text changes; the rest of the request goes to the calculation as given.
    atRuling.Span = ExactNumberText(ruling, decimalSeparator);
    // A section always asks for the strongest cable's figures after a give-up.
    return ScaleSection(RunCalculation(atRuling, decimalSeparator), std::move(lengths),
                        TGiveUpFigures::gfStrongest);
}

TSectionStringing ScaleStringing(TStringing ruling, std::span<const double> lengths,
                                 double rulingSpan, int row) {
    TSectionStringing stringing;
    stringing.Ruling = std::move(ruling);
    // A fault in the ruling table is passed on without scaling anything.
    if (!stringing.Ruling.Ok()) {
        stringing.Fault = stringing.Ruling.Fault;
        return stringing;
    }
    TFpGuard guard;
    try {
        for (const TStringingPoint& point : stringing.Ruling.Points) {
            // One row of sags per temperature point of the ruling table, one entry per span length
            // in the section's order.
            std::vector<double>& sags = stringing.Sags.emplace_back();
            for (double length : lengths) {
                sags.push_back(SpanSag(guard, point.Sag, length, rulingSpan));
            }
        }
    } catch (TCalcFault& fault) {
        fault.Row = row;
        stringing.Fault = std::move(fault);
        // Partial sags are dropped while the ruling table's points are kept.
        stringing.Sags.clear();
    }
    return stringing;
}

TSectionStringing ComputeSectionStringing(const TSection& section,
                                          const std::vector<double>& temperatures) {
    const TCandidateEvaluation* candidate = section.Candidate();
    // A faulted section yields a table that holds only its fault.
    if (!section.Ok() || candidate == nullptr) {
        TSectionStringing stringing;
        stringing.Fault = section.Fault;
        return stringing;
    }
    // A give-up yields an empty table with no fault.
    if (section.GaveUp) {
        return {}; // no table for a cable that does not hold the load
    }
    return ScaleStringing(
        ComputeStringing(section.Calculation.Input, candidate->Row, candidate->Cable, temperatures),
        section.Lengths, section.RulingSpan, candidate->Row);
}

} // namespace cable

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line/Route.h"

#include "line/Section.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace cable {
namespace {

using LD = long double;

// Whether support j ends sections: the first, the last and every anchor support.
bool IsAnchor(std::span<const TRouteSupport> supports, size_t j) {
    return j == 0 || j + 1 == supports.size() || supports[j].Role == TSupportRole::srAnchor;
}

// The supports where sections begin and end, in the route's order.
std::vector<size_t> SectionEnds(std::span<const TRouteSupport> supports) {
    std::vector<size_t> ends;
    for (size_t j = 0; j < supports.size(); ++j) {
        if (IsAnchor(supports, j)) {
            ends.push_back(j);
        }
    }
    return ends;
}

// MeanHeight, m: the mean attachment height of the section's supports.
double MeanHeight(TFpGuard& guard, std::span<const TRouteSupport> supports) {
    LD sum = 0;
    for (const TRouteSupport& support : supports) {
        sum += support.Height;
    }
    return guard.Store(sum / static_cast<LD>(supports.size()), TQuantity::qMeanHeight);
}

// Ends the route at supports first..last without figures.
void Stop(TRoute& route, TRouteOutcome outcome, size_t first, size_t last, TCalcFault fault = {}) {
    route.Outcome = outcome;
    route.StopFirst = first;
    route.StopLast = last;
    route.Fault = std::move(fault);
    route.Row = -1;
    route.Cable = {};
    route.Sections.clear();
    route.Spans.clear();
    route.Supports.clear();
    route.Uplifts.clear();
}

// The span lengths, m: the differences of the chainages. False after a fault, the route stopped.
bool SpanLengths(TFpGuard& guard, std::span<const TRouteSupport> supports,
                 std::vector<double>& lengths, TRoute& route) {
    lengths.resize(supports.size() - 1);
    for (size_t i = 0; i < lengths.size(); ++i) {
        try {
            lengths[i] =
                guard.Store(static_cast<LD>(supports[i + 1].Chainage) - supports[i].Chainage,
                            TQuantity::qSpanLength);
        } catch (TCalcFault& fault) {
            Stop(route, TRouteOutcome::roFault, i, i + 1, std::move(fault));
            return false;
        }
    }
    return true;
}

// Each section's own calculation at its ruling span and mean height: its walk. False after a
// fault or a give-up, the route stopped there.
bool WalkSections(TFpGuard& guard, const TInputTexts& texts, std::string_view decimalSeparator,
                  std::span<const TRouteSupport> supports, std::span<const double> lengths,
                  TRoute& route) {
    const std::vector<size_t> ends = SectionEnds(supports);
    route.Sections.reserve(ends.size() - 1);
    TInputTexts sectionTexts = texts;
    for (size_t k = 0; k + 1 < ends.size(); ++k) {
        TRouteSection& section = route.Sections.emplace_back();
        section.FirstSupport = ends[k];
        section.LastSupport = ends[k + 1];
        const size_t spans = section.LastSupport - section.FirstSupport;
        try {
            section.RulingSpan = RulingSpan(guard, lengths.subspan(section.FirstSupport, spans));
            section.MeanHeight =
                MeanHeight(guard, supports.subspan(section.FirstSupport, spans + 1));
        } catch (TCalcFault& fault) {
            Stop(route, TRouteOutcome::roFault, ends[k], ends[k + 1], std::move(fault));
            return false;
        }
        sectionTexts.Span = ExactNumberText(section.RulingSpan, decimalSeparator);
        sectionTexts.SuspensionHeight = ExactNumberText(section.MeanHeight, decimalSeparator);
        const TCalculation calculation = RunCalculation(sectionTexts, decimalSeparator);
        if (!calculation.Ok()) {
            Stop(route, TRouteOutcome::roFault, ends[k], ends[k + 1], calculation.Fault);
            return false;
        }
        const TCandidateEvaluation& walked = *calculation.VerdictCandidate();
        if (walked.Verdict == TVerdictKind::vkGiveUp) {
            Stop(route, TRouteOutcome::roGiveUp, ends[k], ends[k + 1]);
            return false;
        }
        route.Family = calculation.Family;
        section.Input = calculation.Input;
        section.Walked = walked;
        section.Cable.Site = calculation.Site;
        if (walked.Row > route.Row) {
            route.Row = walked.Row;
        }
    }
    return true;
}

// The route's cable at one row, at every section's ruling span: the walk's own figures where it
// stopped at that row, else one evaluation. False after a fault, the route stopped there.
bool EvaluateRowInSections(TFpGuard& guard, TRoute& route) {
    const TCableFamily& family = *route.Family;
    route.Cable = family.Candidates.at(static_cast<size_t>(route.Row));
    for (TRouteSection& section : route.Sections) {
        try {
            TCandidateResults results;
            if (section.Walked.Row == route.Row) {
                results = section.Walked.Results;
            } else {
                EvaluateCandidate(guard, section.RulingSpan, section.Input.InitialSag,
                                  section.Cable.Site, route.Cable, results);
            }
            section.Cable = MakeSectionCable(guard, section.RulingSpan, section.Cable.Site,
                                             route.Row, route.Cable, results);
            section.Criterion = WalkCriterion(guard, family, results);
        } catch (TCalcFault& fault) {
            fault.Row = route.Row;
            Stop(route, TRouteOutcome::roFault, section.FirstSupport, section.LastSupport,
                 std::move(fault));
            return false;
        }
    }
    return true;
}

// The route's cable: the strongest row any section's walk stopped at, and further up the class
// while it does not hold in some section (its criterion there not below the row's permissible
// load), as that section's own walk would go on; a section whose criterion exceeds the class's
// strongest cable gives the route up. In the catalogue a stronger row has always held where a
// weaker one did, so this goes up only where that stops being true. False when the route stopped.
bool EvaluateRouteCable(TFpGuard& guard, TRoute& route) {
    const TCableFamily& family = *route.Family;
    const int last = family.LastRow(route.Sections.front().Input.FiberClass);
    const double strongestLoad = family.Candidates.at(static_cast<size_t>(last)).PermissibleLoad;
    for (;;) {
        if (!EvaluateRowInSections(guard, route)) {
            return false;
        }
        const auto failing =
            std::find_if(route.Sections.begin(), route.Sections.end(), [&](const auto& section) {
                return !(section.Criterion < route.Cable.PermissibleLoad);
            });
        if (failing == route.Sections.end()) {
            return true;
        }
        if (failing->Criterion > strongestLoad) {
            Stop(route, TRouteOutcome::roGiveUp, failing->FirstSupport, failing->LastSupport);
            return false;
        }
        if (route.Row + family.Step() > last) {
            return true; // equal to the strongest cable's load: the walk's end of the class
        }
        route.Row += family.Step();
    }
}

// The figures of every span: its sags, the cable's lowest points and its least clearance.
void SpanFigures(TFpGuard& guard, std::span<const TRouteSupport> supports,
                 std::span<const TGroundPoint> profile, std::span<const double> lengths,
                 std::span<const double> levels, std::optional<double> clearance, TRoute& route,
                 size_t& place) {
    size_t next = 0; // the first profile point beyond the span's start
    for (size_t k = 0; k < route.Sections.size(); ++k) {
        const TRouteSection& section = route.Sections[k];
        const TCandidateResults& results = section.Cable.Results;
        for (size_t i = section.FirstSupport; i < section.LastSupport; ++i) {
            place = i;
            const TRouteSupport& a = supports[i];
            const TRouteSupport& b = supports[i + 1];
            while (next < profile.size() && !(profile[next].Chainage > a.Chainage)) {
                ++next;
            }
            size_t beyond = next; // the first point at or after b
            while (beyond < profile.size() && profile[beyond].Chainage < b.Chainage) {
                ++beyond;
            }
            const std::span<const TGroundPoint> inner = profile.subspan(next, beyond - next);
            next = beyond;

            TRouteSpan& span = route.Spans[i];
            span.Section = k;
            span.Length = lengths[i];
            // Rise, m: z_B − z_A.
            span.Rise = guard.Store(static_cast<LD>(levels[i + 1]) - levels[i],
                                    TQuantity::qAttachmentLevel);
            span.FarFromRuling = FarFromRulingSpan(span.Length, section.RulingSpan);
            std::array<TInclinedSpan, kLoadCaseCount> cables;
            for (size_t c = 0; c < kLoadCases.size(); ++c) {
                span.Sags[c] =
                    SpanSag(guard, results.Cases[c].Sag, span.Length, section.RulingSpan);
                cables[c] = {{a.Chainage, levels[i]},
                             {b.Chainage, levels[i + 1]},
                             span.Sags[c],
                             results.Cases[c].Load};
                span.LowestPoints[c] = LowestCablePoint(guard, cables[c]);
            }
            LeastClearances(guard, cables, {a.Chainage, a.Ground}, inner, {b.Chainage, b.Ground},
                            span.Clearances);
            span.Least = {span.Clearances[0], 0};
            for (size_t c = 1; c < kLoadCases.size(); ++c) {
                if (span.Clearances[c].Clearance < span.Least.Point.Clearance) {
                    span.Least = {span.Clearances[c], static_cast<int>(c)};
                }
            }
            span.RequiredClearance = a.Clearance ? a.Clearance : clearance;
            span.KeepsClearance =
                KeepsClearance(span.Least.Point.Clearance, span.RequiredClearance);
        }
    }
}

// The loads of every support, each side with the cable of its span's section.
void SupportFigures(TFpGuard& guard, std::span<const TRouteSupport> supports,
                    std::span<const double> lengths, std::span<const double> levels, TRoute& route,
                    size_t& place) {
    const size_t last = supports.size() - 1;
    for (size_t j = 0; j <= last; ++j) {
        place = j;
        TSupportPlace at;
        at.Role = IsAnchor(supports, j) ? TSupportRole::srAnchor : TSupportRole::srSuspension;
        at.Chainage = supports[j].Chainage;
        at.Level = levels[j];
        at.Angle = supports[j].Angle;
        if (j > 0) {
            at.Back = {lengths[j - 1], levels[j - 1],
                       &route.Sections[route.Spans[j - 1].Section].Cable};
        }
        if (j < last) {
            at.Ahead = {lengths[j], levels[j + 1], &route.Sections[route.Spans[j].Section].Cable};
        }
        route.Supports[j] = ComputeSupport(guard, at);
    }
}

void FindUplifts(TRoute& route) {
    for (size_t j = 0; j < route.Supports.size(); ++j) {
        const TSupport& support = route.Supports[j];
        if (support.Role != TSupportRole::srSuspension) {
            continue;
        }
        TUplift uplift{j, {}};
        bool lifted = false;
        for (size_t c = 0; c < support.Loads.size(); ++c) {
            uplift.Cases[c] = support.Loads[c].Uplift;
            lifted = lifted || uplift.Cases[c];
        }
        if (lifted) {
            route.Uplifts.push_back(uplift);
        }
    }
}

} // namespace

TRoute ComputeRoute(const TInputTexts& texts, std::string_view decimalSeparator,
                    std::span<const TRouteSupport> supports, std::span<const TGroundPoint> profile,
                    std::optional<double> clearance) {
    if (supports.size() < 2) {
        throw std::invalid_argument("a route has at least two supports");
    }
    TRoute route;
    TFpGuard guard;
    std::vector<double> lengths;
    if (!SpanLengths(guard, supports, lengths, route) ||
        !WalkSections(guard, texts, decimalSeparator, supports, lengths, route) ||
        !EvaluateRouteCable(guard, route)) {
        return route;
    }
    std::vector<double> levels(supports.size());
    route.Spans.resize(lengths.size());
    route.Supports.resize(supports.size());
    // Where the figures are: a span's first support, or a support.
    size_t place = 0;
    bool atSupports = false;
    const auto figures = [&] {
        atSupports = true;
        for (size_t j = 0; j < supports.size(); ++j) {
            place = j;
            // AttachmentLevel z, m: ground level plus attachment height.
            levels[j] = guard.Store(static_cast<LD>(supports[j].Ground) + supports[j].Height,
                                    TQuantity::qAttachmentLevel);
        }
        atSupports = false;
        SpanFigures(guard, supports, profile, lengths, levels, clearance, route, place);
        atSupports = true;
        SupportFigures(guard, supports, lengths, levels, route, place);
    };
    try {
        // One flag test for all of them; after a fault they are found again quantity by quantity,
        // which stops at the first.
        guard.Deferred(figures, figures);
    } catch (TCalcFault& fault) {
        fault.Row = route.Row;
        Stop(route, TRouteOutcome::roFault, place, atSupports ? place : place + 1,
             std::move(fault));
        return route;
    }
    FindUplifts(route);
    return route;
}

TRouteDesign DesignRoute(const TInputTexts& texts, std::string_view decimalSeparator,
                         std::vector<TRouteSupport> supports, std::vector<TGroundPoint> profile,
                         std::optional<double> clearance) {
    TRouteDesign design{texts, std::move(supports), std::move(profile), clearance, {}};
    design.Route =
        ComputeRoute(texts, decimalSeparator, design.Supports, design.Profile, clearance);
    return design;
}

std::vector<TGroundPoint> RouteGround(std::span<const TRouteSupport> supports,
                                      std::span<const TGroundPoint> profile) {
    std::vector<TGroundPoint> ground;
    size_t next = 0;
    for (size_t j = 0; j < supports.size(); ++j) {
        const TRouteSupport& support = supports[j];
        // The profile's points before this support and beyond the one before it.
        for (; next < profile.size() && profile[next].Chainage < support.Chainage; ++next) {
            if (j > 0 && profile[next].Chainage > supports[j - 1].Chainage) {
                ground.push_back(profile[next]);
            }
        }
        ground.push_back({support.Chainage, support.Ground});
    }
    return ground;
}

std::vector<double> SectionLengths(const TRoute& route, size_t section) {
    const TRouteSection& at = route.Sections.at(section);
    std::vector<double> lengths;
    for (size_t i = at.FirstSupport; i < at.LastSupport; ++i) {
        lengths.push_back(route.Spans[i].Length);
    }
    return lengths;
}

std::vector<TSectionStringing> ComputeRouteStringings(const TRoute& route,
                                                      const std::vector<double>& temperatures) {
    std::vector<TSectionStringing> stringings;
    if (!route.Ok()) {
        return stringings;
    }
    for (size_t k = 0; k < route.Sections.size(); ++k) {
        const TRouteSection& section = route.Sections[k];
        stringings.push_back(
            ScaleStringing(ComputeStringing(section.Input, route.Row, route.Cable, temperatures),
                           SectionLengths(route, k), section.RulingSpan, route.Row));
        if (!stringings.back().Ok()) {
            break;
        }
    }
    return stringings;
}

} // namespace cable

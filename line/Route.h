// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Calculation.h"
#include "line/Clearance.h"
#include "line/InclinedSpan.h"
#include "line/RouteInput.h"
#include "line/Section.h"
#include "line/SupportLoads.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace cable {

// A whole route over real ground: tension sections from anchor to anchor, each calculated as one
// span of its ruling length at the mean attachment height of its supports, one cable strung along
// the whole route, and every span and support with the figures of its section.

// One tension section of the route.
struct TRouteSection {
    size_t FirstSupport = 0; // index of the anchor support it starts at
    size_t LastSupport = 0;  // and of the one it ends at; its spans are FirstSupport..LastSupport-1
    double RulingSpan = 0;   // m, sqrt(Σl³ / Σl) of its spans
    double MeanHeight = 0;   // m, mean attachment height of its supports, both anchors included
    TCalcInput Input;        // its own calculation's request: the ruling span, the mean height
    TCandidateEvaluation Walked; // the candidate its own walk stopped at
    TSectionCable Cable;         // the route's cable on the ruling span, the seven cases
    double Criterion = 0;        // kN, the route cable's criterion here, as the walk forms it
};

// The least clearance of a span over the six cases: the first case with the least value, and in it
// the smallest chainage.
struct TSpanClearance {
    TClearancePoint Point;
    int Case = 0; // index in kLoadCases
};

// One span of the route, from support i to support i + 1.
struct TRouteSpan {
    size_t Section = 0;         // index in TRoute::Sections
    double Length = 0;          // m, horizontal
    double Rise = 0;            // m, z_B − z_A: the attachment level ahead less the one behind
    bool FarFromRuling = false; // FarFromRulingSpan: the ruling span's figures do not hold for it
    TCaseFigures Sags{};        // m, by case: f_r·(l / l_r)², in the plane of the resultant
    std::array<TCablePoint, kLoadCaseCount> LowestPoints{};   // the cable's lowest point by case
    std::array<TClearancePoint, kLoadCaseCount> Clearances{}; // the least clearance by case
    TSpanClearance Least;                                     // the least of them
    std::optional<double> RequiredClearance; // m: the support's own, else the route's
    bool KeepsClearance = false;             // KeepsClearance(Least, RequiredClearance)
};

// A suspension support the cable lifts, and in which of the seven cases.
struct TUplift {
    size_t Support = 0;
    std::array<bool, kSupportCaseCount> Cases{};
};

// How a route's calculation ended.
enum class TRouteOutcome {
    roFigures, // every figure found
    roGiveUp,  // a section's walk gave up: no cable of the class holds its load
    roFault,   // a calculation stopped with a fault
};

struct TRoute {
    TRouteOutcome Outcome = TRouteOutcome::roFigures;
    // Where a give-up or a fault happened: the section's first and last support, a span's two
    // supports, or one support twice.
    size_t StopFirst = 0;
    size_t StopLast = 0;
    TCalcFault Fault; // the fault, with the catalogue row it was evaluating

    const TCableFamily* Family = nullptr;
    int Row = -1; // the route's cable: the strongest row any section's walk stopped at
    TCableCandidate Cable;
    // Empty unless Ok().
    std::vector<TRouteSection> Sections;
    std::vector<TRouteSpan> Spans;  // one fewer than the supports
    std::vector<TSupport> Supports; // one per support, in the route's order
    std::vector<TUplift> Uplifts;   // in the route's order

    bool Ok() const { return Outcome == TRouteOutcome::roFigures; }
};

// The route's figures from its supports (as TRouteReader gives them: at least two, chainage
// strictly increasing, heights above 0; the first and the last are taken as anchors whatever
// their Role) and its ground profile (chainage strictly increasing; points outside the route and
// at a support's chainage are left out). The ground is the straight line through the profile's
// points and the supports' own ground points. texts is the request but for its span and height,
// which each section replaces with its ruling span and mean height (texts as ExactNumberText makes
// them); clearance the one required where a support names none.
// Each section walks once; the strongest row any walk stops at is the route's cable, which each
// section then evaluates at its ruling span (the walk's own figures where it stopped there).
// Never throws for a calculation fault: the record says where it stopped.
TRoute ComputeRoute(const TInputTexts& texts, std::string_view decimalSeparator,
                    std::span<const TRouteSupport> supports, std::span<const TGroundPoint> profile,
                    std::optional<double> clearance);

// A route as designed: what it was read from and what it came to.
struct TRouteDesign {
    TInputTexts Texts;                   // the request but for its span and height
    std::vector<TRouteSupport> Supports; // as read
    std::vector<TGroundPoint> Profile;   // as read, chainage increasing
    std::optional<double> Clearance;     // m, where a support names none
    TRoute Route;
};

// ComputeRoute on the route's tables, keeping them with its figures.
TRouteDesign DesignRoute(const TInputTexts& texts, std::string_view decimalSeparator,
                         std::vector<TRouteSupport> supports, std::vector<TGroundPoint> profile,
                         std::optional<double> clearance);

// The ground under the route from its first to its last support: the supports' own points and the
// profile's points between them, chainage increasing.
std::vector<TGroundPoint> RouteGround(std::span<const TRouteSupport> supports,
                                      std::span<const TGroundPoint> profile);

// The lengths of a section's spans, m, in their order.
std::vector<double> SectionLengths(const TRoute& route, size_t section);

// The stringing tables of the route's sections, in order: the route's cable on each section's
// ruling span at each temperature, and in each of its spans the sag scaled from it. They end at
// the first that stopped with a fault; none unless the route is Ok().
std::vector<TSectionStringing> ComputeRouteStringings(const TRoute& route,
                                                      const std::vector<double>& temperatures);

} // namespace cable

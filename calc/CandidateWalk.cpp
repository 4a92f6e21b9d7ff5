// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/CandidateWalk.h"

namespace cable {
namespace {

// The walk through the family's class, each candidate given its results and criterion by
// evaluate.
template <class Evaluate>
void Walk(const TCalcInput& input, const TCableFamily& family, TWalk& walk, Evaluate&& evaluate) {
    const int last = family.LastRow(input.FiberClass);
    walk.LastPermissibleLoad = family.Candidates.at(static_cast<size_t>(last)).PermissibleLoad;
    for (int i = family.FirstRow(input.FiberClass);; i += family.Step()) {
        TCandidateEvaluation& candidate = walk.Add();
        candidate.Row = i;
        candidate.Cable = family.Candidates.at(static_cast<size_t>(i));
        evaluate(candidate);

        const bool givesUp = candidate.Criterion > walk.LastPermissibleLoad;
        candidate.Verdict = givesUp ? TVerdictKind::vkGiveUp : TVerdictKind::vkChoice;

        if (candidate.Criterion < candidate.Cable.PermissibleLoad) {
            candidate.Decision = TWalkDecision::wdChosen;
        } else if (givesUp) {
            candidate.Decision = TWalkDecision::wdGiveUp;
        } else if (i + family.Step() > last) {
            // Criterion exactly equal to the strongest cable's PermissibleLoad: no row is left,
            // the walk ends here and the verdict keeps naming this cable.
            candidate.Decision = TWalkDecision::wdEndOfClass;
        } else {
            candidate.Decision = TWalkDecision::wdNextLevel;
            continue;
        }
        return;
    }
}

} // namespace

void RunWalk(TFpGuard& guard, const TCalcInput& input, const TSiteClimate& site,
             const TCableFamily& family, TWalk& walk) {
    const auto criterion = [&](TCandidateEvaluation& candidate) {
        candidate.Criterion = WalkCriterion(guard, family, candidate.Results);
    };
    // One flag test for the whole walk, the cases of each candidate evaluated stage by stage.
    // Without a fault every decision was taken on the numbers of the careful walk, so the walk is
    // the same. After one (a decision may then have been taken on a NaN, but the walk never leaves
    // the class), the walk again from its start, case by case and testing after every quantity,
    // which stops at the first fault and leaves the candidate there as far as it got.
    guard.Deferred(
        [&] {
            Walk(input, family, walk, [&](TCandidateEvaluation& candidate) {
                EvaluateCandidateByStage(guard, input.Span, input.InitialSag, site, candidate.Cable,
                                         candidate.Results);
                criterion(candidate);
            });
        },
        [&] {
            walk.Clear();
            Walk(input, family, walk, [&](TCandidateEvaluation& candidate) {
                EvaluateCandidate(guard, input.Span, input.InitialSag, site, candidate.Cable,
                                  candidate.Results);
                criterion(candidate);
            });
        });
}

} // namespace cable

#include "CandidateWalk.h"

namespace cable {

void RunWalk(TFpGuard& guard, const TCalcInput& input, const TSiteClimate& site,
             const TCableFamily& family, TWalk& walk) {
    const int last = family.LastRow(input.FiberClass);
    walk.LastPermissibleLoad = family.Candidates.at(static_cast<size_t>(last)).PermissibleLoad;
    for (int i = family.FirstRow(input.FiberClass);; i += family.Step()) {
        TCandidateEvaluation& candidate = walk.Add();
        candidate.Row = i;
        candidate.Cable = family.Candidates.at(static_cast<size_t>(i));

        // Criterion value, kN: TensionFactor * the wind-and-ice tension.
        const auto criterion = [&] {
            candidate.Criterion = guard.Store(static_cast<long double>(family.TensionFactor) *
                                                  candidate.WindIceTension(),
                                              TQuantity::qCriterion);
        };
        // One flag test for the whole candidate, its cases evaluated stage by stage; only a
        // candidate with a fault in it is evaluated again from its start, case by case and
        // testing after each quantity, which stops at the first fault and leaves the record as
        // far as it got.
        guard.Deferred(
            [&] {
                EvaluateCandidateByStage(guard, input.Span, input.InitialSag, site, candidate.Cable,
                                         candidate.Results);
                criterion();
            },
            [&] {
                candidate.Results = {};
                candidate.Criterion = 0;
                EvaluateCandidate(guard, input.Span, input.InitialSag, site, candidate.Cable,
                                  candidate.Results);
                criterion();
            });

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

} // namespace cable

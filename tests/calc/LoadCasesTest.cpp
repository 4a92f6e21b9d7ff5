// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/LoadCases.h"
#include "tests/Factory.h"

#include <gtest/gtest.h>

namespace cable {
namespace {

using factory::Request;
using F = TRequestField;

// The window's default request with family АКМб: its walk evaluates row 0 only.
class DefaultAkmbRequest : public ::testing::Test {
protected:
    void SetUp() override {
        const TCalculation request = ParseRequest(Request({{F::rfFamily, "АКМб"}}), ".");
        ASSERT_TRUE(request.Ok());
        input = request.Input;
        site = request.Site;
        cable = FindFamily(3)->Candidates.at(0);
    }
    TCandidateResults Evaluate(const TSiteClimate& s, const TCableCandidate& c) {
        TCandidateResults results;
        EvaluateCandidate(guard, input.Span, input.InitialSag, s, c, results);
        return results;
    }
    TFpGuard guard;
    TCalcInput input;
    TSiteClimate site;
    TCableCandidate cable;
};

TEST_F(DefaultAkmbRequest, LoadsPerMetre) {
    const double w = 1.01332;
    const TCaseLoad windIce = ComputeCaseLoad(guard, kLoadCases[0], site, cable, w);
    EXPECT_NEAR(windIce.Vertical - w, 11.977655, 0.5e-6); // IceWeight
    EXPECT_NEAR(windIce.Horizontal, 8.028, 0.5e-6);       // WindLoad(0.0446 m)
    EXPECT_NEAR(windIce.LoadPerMetre, 15.271353, 0.5e-6);
    EXPECT_NEAR(ComputeCaseLoad(guard, kLoadCases[4], site, cable, w).LoadPerMetre, 12.990975,
                0.5e-6);
    const TCaseLoad windNoIce = ComputeCaseLoad(guard, kLoadCases[5], site, cable, w);
    EXPECT_NEAR(windNoIce.Horizontal, 2.898, 0.5e-6);
    EXPECT_NEAR(windNoIce.LoadPerMetre, 3.070052, 0.5e-6);
    EXPECT_EQ(ComputeCaseLoad(guard, kLoadCases[1], site, cable, w).LoadPerMetre, w);
}

TEST_F(DefaultAkmbRequest, SixCasesAndTheLongTermLoad) {
    const TCandidateResults r = Evaluate(site, cable);
    ASSERT_EQ(r.CasesSolved, kLoadCaseCount);
    const double sag[] = {1.905942, 0.450848, 0.616348, 0.319420, 1.783987, 0.897131};
    const double tension[] = {2.503905, 0.702371, 0.513772, 0.991369, 2.275621, 1.069399};
    for (int i = 0; i < kLoadCaseCount; ++i) {
        EXPECT_NEAR(r.Cases[i].Sag, sag[i], 0.5e-6) << "case " << i;
        EXPECT_NEAR(r.Cases[i].Tension, tension[i], 0.5e-6) << "case " << i;
    }
    EXPECT_TRUE(r.LongTermLoadKnown);
    EXPECT_NEAR(r.LongTermLoad, 2.97012, 1e-12);
}

TEST_F(DefaultAkmbRequest, NoIceOrNoWindMakesCasesCoincide) {
    TSiteClimate noIce = site;
    noIce.IceWall = 0;
    TCandidateResults r = Evaluate(noIce, cable);
    EXPECT_EQ(r.Case(TLoadCaseKind::lcWindIce).Sag, r.Case(TLoadCaseKind::lcWindNoIce).Sag);
    EXPECT_EQ(r.Case(TLoadCaseKind::lcWindIce).Tension, r.Case(TLoadCaseKind::lcWindNoIce).Tension);

    TSiteClimate noWind = site;
    noWind.Kw = 0;
    r = Evaluate(noWind, cable);
    EXPECT_EQ(r.Case(TLoadCaseKind::lcWindIce).Sag, r.Case(TLoadCaseKind::lcIceNoWind).Sag);
    EXPECT_EQ(r.Case(TLoadCaseKind::lcWindIce).Tension, r.Case(TLoadCaseKind::lcIceNoWind).Tension);
}

TEST_F(DefaultAkmbRequest, FaultInACaseKeepsTheCasesSolvedBeforeIt) {
    // No wind and no ice leave the bare cable; a zero-mass cable then carries no load at all,
    // and the first case's tension divides 0 by 0.
    TSiteClimate calm = site;
    calm.Kw = 0;
    calm.IceWall = 0;
    TCableCandidate weightless = cable;
    weightless.Mass = 0;
    TCandidateResults none;
    try {
        EvaluateCandidate(guard, input.Span, input.InitialSag, calm, weightless, none);
        ADD_FAILURE() << "a weightless cable without wind and ice";
    } catch (const TCalcFault& fault) {
        EXPECT_EQ(fault.Quantity, TQuantity::qTension);
    }
    EXPECT_EQ(none.CasesSolved, 0);
    EXPECT_FALSE(none.LongTermLoadKnown);

    // With ice but no wind only the ice cases are loaded. The unloaded cable longer than the span
    // (+5 and +50 °C) hangs at a sag with zero tension; at -50 °C it is shorter than the span,
    // its sag is 0 and the tension divides 0 by 0.
    TSiteClimate iceOnly = site;
    iceOnly.Kw = 0;
    TCandidateResults partial;
    try {
        EvaluateCandidate(guard, input.Span, input.InitialSag, iceOnly, weightless, partial);
        ADD_FAILURE() << "a weightless cable at -50 °C";
    } catch (const TCalcFault& fault) {
        EXPECT_EQ(fault.Kind, TFaultKind::fkInvalidOp);
        EXPECT_EQ(fault.Quantity, TQuantity::qTension);
    }
    EXPECT_EQ(partial.CasesSolved, 3);
    EXPECT_TRUE(partial.LongTermLoadKnown);
    EXPECT_EQ(partial.Case(TLoadCaseKind::lcPlus5).Tension, 0);
}

// Stage by stage across the cases or case by case, every quantity is the same bit for bit: every
// row of every family, on sites with and without ice and wind, in both branches of the cubic.
TEST(EvaluateCandidateByStage, SameResultsAsCaseByCase) {
    int compared = 0;
    for (const char* span : {"50", "180", "400"}) {
        for (const char* sag : {"0.5", "1", "3"}) {
            struct Site {
                const char* wind;
                const char* ice;
                const char* terrain;
            };
            for (const auto& [wind, ice, terrain] :
                 {Site{"2", "2", "открытая местность"}, Site{"7", "7", "с препятствиями выше опор"},
                  Site{"1", "3", "с препятствиями ниже опор"}}) {
                const TCalculation request = ParseRequest(Request({{F::rfSpan, span},
                                                                   {F::rfSagPercent, sag},
                                                                   {F::rfWindRegion, wind},
                                                                   {F::rfIceRegion, ice},
                                                                   {F::rfTerrain, terrain}}),
                                                          ".");
                ASSERT_TRUE(request.Ok()) << factory::Message(request);
                // The site as it is, without ice and without wind.
                TSiteClimate noIce = request.Site;
                noIce.IceWall = 0;
                TSiteClimate noWind = request.Site;
                noWind.Kw = 0;
                for (const TSiteClimate& site : {request.Site, noIce, noWind}) {
                    for (const TCableFamily* family : Families()) {
                        for (const TCableCandidate& cable : family->Candidates) {
                            TFpGuard guard;
                            TCandidateResults byCase;
                            TCandidateResults byStage;
                            EvaluateCandidate(guard, request.Input.Span, request.Input.InitialSag,
                                              site, cable, byCase);
                            EvaluateCandidateByStage(guard, request.Input.Span,
                                                     request.Input.InitialSag, site, cable,
                                                     byStage);
                            EXPECT_TRUE(factory::SameResults(byCase, byStage))
                                << family->Designation << " span " << span << " sag " << sag
                                << " wind " << wind << " ice " << ice << " Kw " << site.Kw
                                << " IceWall " << site.IceWall;
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 3000);
}

} // namespace
} // namespace cable

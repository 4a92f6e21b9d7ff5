// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/Factory.h"

#include <gtest/gtest.h>

#include <limits>

namespace cable {
namespace {

using factory::Message;
using factory::Request;
using factory::Rows;
using factory::Same;
using F = TRequestField;
using S = TShownField;

struct WalkCase {
    const char* name;
    const char* span;
    const char* wind;
    const char* ice;
    const char* fibres;
    std::vector<int> rows;
    double lastCriterion;
    const char* verdict;
    const char* edit4;
    const char* edit6;
};

class AkmbWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(AkmbWalk, ExaminesRowsAndNamesTheCable) {
    const WalkCase& c = GetParam();
    const TCalculation calculation = RunCalculation(Request({{F::rfFamily, "АКМб"},
                                                             {F::rfSpan, c.span},
                                                             {F::rfWindRegion, c.wind},
                                                             {F::rfIceRegion, c.ice},
                                                             {F::rfFiberCount, c.fibres}}),
                                                    ".");
    ASSERT_TRUE(calculation.Ok());
    EXPECT_EQ(Rows(calculation), c.rows);
    EXPECT_NEAR(calculation.Walk.Candidates().back().Criterion, c.lastCriterion, 0.5e-6);
    EXPECT_EQ(calculation.VerdictCandidate(), &calculation.Walk.Candidates().back());
    // Every examined row reached its decision: the fields show the last one.
    for (const TCandidateEvaluation& candidate : calculation.Walk.Candidates()) {
        EXPECT_TRUE(candidate.Decided()) << candidate.Row;
        EXPECT_EQ(candidate.Results.CasesSolved, kLoadCaseCount) << candidate.Row;
    }
    const TShownTexts shown = ShownTexts(calculation, ".");
    EXPECT_EQ(shown.Text(S::sfVerdict), c.verdict);
    EXPECT_EQ(shown.Reached,
              (std::array<bool, kShownFieldCount>{true, true, true, true, true, true, true, true,
                                                  true, true, true, true, true, true}));
    if (c.edit4 != nullptr) {
        EXPECT_EQ(shown.Text(S::sfSagWindIce), c.edit4);
        EXPECT_EQ(shown.Text(S::sfTensionWindIce), c.edit6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AkmbWalk,
    ::testing::Values(WalkCase{"Default",
                               "50",
                               "2",
                               "2",
                               "16",
                               {0},
                               2.378710,
                               "Необходимо выбрать кабель на 4кН",
                               "1.9",
                               "2.5"},
                      WalkCase{"Span100",
                               "100",
                               "2",
                               "2",
                               "16",
                               {0, 4},
                               4.559129,
                               "Необходимо выбрать кабель на 6кН",
                               "3.99",
                               "4.79"},
                      WalkCase{"Span150Ice4",
                               "150",
                               "2",
                               "4",
                               "16",
                               {0, 4, 8, 12},
                               11.709981,
                               "Необходимо выбрать кабель на 12кН",
                               nullptr,
                               nullptr},
                      WalkCase{"Span200Regions7GivesUp",
                               "200",
                               "7",
                               "7",
                               "16",
                               {0},
                               15.229784,
                               "Невозможно подобрать необходимый кабель. Измените условия!",
                               "20.57",
                               "16.03"},
                      WalkCase{"Class3Span80Ice3",
                               "80",
                               "2",
                               "3",
                               "100",
                               {3, 7},
                               5.718447,
                               "Необходимо выбрать кабель на 6кН",
                               nullptr,
                               nullptr}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(AkmbWalk, Span100ShowsRow4) {
    const TShownTexts shown = factory::Shown(Request({{F::rfFamily, "АКМб"}, {F::rfSpan, "100"}}));
    EXPECT_EQ(shown.Text(S::sfLongTermLoad), "4.8");
}

// A small family of one class, to put the walk's boundaries where a test needs them.
TCableFamily TwoLevels(double tensionFactor, double permissible0, double permissible1) {
    TCableFamily family = *FindFamily(3);
    family.TensionFactor = tensionFactor;
    family.FiberClassCount = 1;
    family.LevelCount = 2;
    family.Candidates = {family.Candidates[0], family.Candidates[4]};
    family.Candidates[0].PermissibleLoad = permissible0;
    family.Candidates[1].PermissibleLoad = permissible1;
    return family;
}

class WalkBoundaries : public ::testing::Test {
protected:
    void SetUp() override {
        const TCalculation request = ParseRequest(Request({{F::rfFamily, "АКМб"}}), ".");
        input = request.Input;
        site = request.Site;
        t1 = WindIceTension(FindFamily(3)->Candidates[0]);
    }
    double WindIceTension(const TCableCandidate& cable) {
        TFpGuard guard;
        TCandidateResults results;
        EvaluateCandidate(guard, input.Span, input.InitialSag, site, cable, results);
        return results.Cases[0].Tension;
    }
    // The walk of family on the default site, as a calculation's record.
    TCalculation Walk(const TCableFamily& family,
                      TFpGuard::TFlagTesting testing = TFpGuard::TFlagTesting::ftDeferrable) {
        TCalculation calculation;
        calculation.Input = input;
        calculation.Site = site;
        calculation.Family = &family;
        TFpGuard guard(testing);
        try {
            RunWalk(guard, input, site, family, calculation.Walk);
        } catch (const TCalcFault& fault) {
            calculation.Fault = fault;
        }
        return calculation;
    }
    // Criterion value of a tension, rounded as the walk stores it.
    static double Criterion(double factor, double tension) {
        return static_cast<double>(static_cast<long double>(factor) * tension);
    }
    TCalcInput input;
    TSiteClimate site;
    double t1 = 0; // wind-and-ice tension of АКМб row 0 on the default site, about 2.5 kN
};

TEST_F(WalkBoundaries, ComparisonsAreStrict) {
    const double criterion = Criterion(0.95, t1);
    // Equal to the row's PermissibleLoad: not chosen, the walk moves on.
    EXPECT_EQ(Rows(Walk(TwoLevels(0.95, criterion, 100))), (std::vector<int>{0, 1}));
    // Equal to the last row's: no give-up either; row 0 keeps its choice and the walk moves on.
    const TCalculation last = Walk(TwoLevels(0.95, 1, criterion));
    EXPECT_EQ(Rows(last), (std::vector<int>{0, 1}));
    EXPECT_EQ(last.Walk.Candidates()[0].Verdict, TVerdictKind::vkChoice);
}

TEST_F(WalkBoundaries, EndOfClassAtTheStrongestCable) {
    TCableFamily family = TwoLevels(0.95, 1, 100);
    // Make the second row's criterion equal to its own PermissibleLoad.
    family.Candidates[1].PermissibleLoad = Criterion(0.95, WindIceTension(family.Candidates[1]));
    const TCalculation calculation = Walk(family);
    ASSERT_EQ(Rows(calculation), (std::vector<int>{0, 1}));
    EXPECT_EQ(calculation.Walk.Candidates().back().Decision, TWalkDecision::wdEndOfClass);
    EXPECT_EQ(ShownTexts(calculation, ".").Text(S::sfVerdict), "Необходимо выбрать кабель на 6кН");
}

TEST_F(WalkBoundaries, UnscaledCriterionWithFactorOne) {
    // The tension itself is judged: chosen when below the row's load, not when just above it.
    EXPECT_EQ(Rows(Walk(TwoLevels(1, t1 + 0.03, 100))), (std::vector<int>{0}));
    EXPECT_EQ(Rows(Walk(TwoLevels(1, t1 - 0.06, 100))), (std::vector<int>{0, 1}));
    EXPECT_EQ(Rows(Walk(TwoLevels(0.95, t1 - 0.06, 100))), (std::vector<int>{0}));
}

TEST_F(WalkBoundaries, FaultInALaterCandidateKeepsTheEarlierOnesFields) {
    TCableFamily family = TwoLevels(0.95, 1, 100); // row 0 does not suffice
    family.Candidates[1].StrengthArea = 0;         // a row that holds no cable
    const TCalculation calculation = Walk(family);
    EXPECT_EQ(Message(calculation), "Floating point division by zero");
    EXPECT_EQ(calculation.Fault.Quantity, TQuantity::qUnstressedLength);
    EXPECT_EQ(Rows(calculation), (std::vector<int>{0, 1}));
    EXPECT_EQ(calculation.Walk.Candidates().back().Decision, TWalkDecision::wdFault);
    // Row 1 reached no field: all fourteen still show row 0.
    const TShownTexts shown = ShownTexts(calculation, ".");
    EXPECT_EQ(shown.Text(S::sfSagWindIce), "1.9");
    EXPECT_EQ(shown.Text(S::sfTensionWindNoIce), "1.06");
    EXPECT_EQ(shown.Text(S::sfVerdict), "Необходимо выбрать кабель на 4кН");
}

TEST_F(WalkBoundaries, FieldsAfterAFaultShowTheCandidateBefore) {
    // Row 1 solves its first three cases, then its -50 °C case faults: a weightless cable in ice
    // without wind (see the load cases' fault test). Its fields up to +50 °C show row 1, the rest
    // and the verdict row 0.
    site.Kw = 0;
    TCableFamily family = TwoLevels(0.95, 1, 100);
    family.Candidates[1].Mass = 0;
    const TCalculation calculation = Walk(family);
    ASSERT_EQ(Message(calculation), "Invalid floating point operation");
    EXPECT_EQ(calculation.Walk.Candidates()[1].Results.CasesSolved, 3);
    const TShownTexts shown = ShownTexts(calculation, ".");
    const TCalculation rowZero = Walk(TwoLevels(0.95, 100, 200));
    const TShownTexts first = ShownTexts(rowZero, ".");
    EXPECT_EQ(shown.Text(S::sfTensionPlus5), "0");
    EXPECT_EQ(shown.Text(S::sfTensionPlus50), "0");
    EXPECT_NE(shown.Text(S::sfSagWindIce), first.Text(S::sfSagWindIce));
    for (S kept : {S::sfSagMinus50, S::sfTensionMinus50, S::sfSagIceNoWind, S::sfTensionIceNoWind,
                   S::sfSagWindNoIce, S::sfTensionWindNoIce, S::sfVerdict}) {
        EXPECT_EQ(shown.Text(kept), first.Text(kept)) << static_cast<int>(kept);
    }
}

// Every number of two walks' records, candidate by candidate, and where each stopped.
void ExpectSameRecord(const TCalculation& fast, const TCalculation& careful) {
    EXPECT_EQ(fast.Fault.Kind, careful.Fault.Kind);
    EXPECT_EQ(fast.Fault.Quantity, careful.Fault.Quantity);
    EXPECT_EQ(fast.Fault.Row, careful.Fault.Row);
    EXPECT_TRUE(Same(fast.Walk.LastPermissibleLoad, careful.Walk.LastPermissibleLoad));
    ASSERT_EQ(fast.Walk.ExaminedCount, careful.Walk.ExaminedCount);
    for (int i = 0; i < fast.Walk.ExaminedCount; ++i) {
        SCOPED_TRACE("candidate " + std::to_string(i));
        const TCandidateEvaluation& a = fast.Walk.Candidates()[static_cast<size_t>(i)];
        const TCandidateEvaluation& b = careful.Walk.Candidates()[static_cast<size_t>(i)];
        EXPECT_EQ(a.Row, b.Row);
        EXPECT_EQ(a.Decision, b.Decision);
        EXPECT_EQ(a.Verdict, b.Verdict);
        EXPECT_TRUE(Same(a.Criterion, b.Criterion));
        EXPECT_EQ(a.Results.CasesSolved, b.Results.CasesSolved);
        EXPECT_TRUE(factory::SameResults(a.Results, b.Results));
    }
    const TShownTexts a = ShownTexts(fast, ".");
    const TShownTexts b = ShownTexts(careful, ".");
    EXPECT_EQ(a.Texts, b.Texts);
    EXPECT_EQ(a.Reached, b.Reached);
}

// A fault at a chosen quantity, case and candidate: what it changes on the default АКМб request
// and the two-level family, and where the walk must stop.
struct FaultCase {
    const char* name;
    void (*change)(TCalcInput& input, TSiteClimate& site, TCableFamily& family);
    TQuantity quantity;
    int examined;    // candidates examined, the faulting one last
    int casesSolved; // by the faulting candidate
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultPositions : public WalkBoundaries, public ::testing::WithParamInterface<FaultCase> {};

// The walk tests the flags once and only a walk with a fault in it again after each quantity:
// wherever the fault is, the record, the fault and the texts are those of the walk that tests
// after every quantity.
TEST_P(FaultPositions, FastWalkLeavesTheRecordOfTheCarefulOne) {
    const FaultCase& c = GetParam();
    const TCableFamily unchanged = TwoLevels(0.95, 1e-3, 100); // row 0 never suffices
    TCableFamily family = unchanged;
    const TCalcInput defaultInput = input;
    const TSiteClimate defaultSite = site;
    c.change(input, site, family);
    const TCalculation fast = Walk(family);
    const TCalculation careful = Walk(family, TFpGuard::TFlagTesting::ftEveryQuantity);
    ASSERT_NE(careful.Fault.Kind, TFaultKind::fkNone);
    EXPECT_EQ(careful.Fault.Quantity, c.quantity);
    ASSERT_EQ(careful.Walk.ExaminedCount, c.examined);
    EXPECT_EQ(careful.Walk.Candidates().back().Results.CasesSolved, c.casesSolved);
    ExpectSameRecord(fast, careful);
    // The flags a fault raised stay inside the guard: the next walk is clean.
    input = defaultInput;
    site = defaultSite;
    const TCalculation clean = Walk(unchanged);
    EXPECT_TRUE(clean.Ok());
    EXPECT_EQ(clean.Walk.ExaminedCount, 2);
}

constexpr double kMax = std::numeric_limits<double>::max();
using I = TCalcInput;
using C = TSiteClimate;
using T = TCableFamily;

INSTANTIATE_TEST_SUITE_P(
    EveryPosition, FaultPositions,
    ::testing::Values(
        // At the first candidate: the request, the site or the whole family.
        FaultCase{"InitialLength", [](I& i, C&, T&) { i.InitialSag = 1e200; },
                  TQuantity::qInitialLength, 1, 0},
        FaultCase{"DesignIceWall", [](I&, C& s, T&) { s.Ki = kMax; }, TQuantity::qDesignIceWall, 1,
                  0},
        FaultCase{"IceWeight", [](I&, C& s, T&) { s.IceWall = 1e200; }, TQuantity::qIceWeight, 1,
                  0},
        FaultCase{"WindLoad",
                  [](I&, C& s, T&) {
                      s.AlphaW = kMax;
                      s.WIce = kMax;
                  },
                  TQuantity::qWindLoad, 1, 0},
        FaultCase{"CubicM", [](I&, C& s, T&) { s.WIce = 1e160; }, TQuantity::qCubicM, 1, 0},
        FaultCase{"TensionOfTheFirstCase",
                  [](I&, C& s, T& f) {
                      s.Kw = 0;
                      s.IceWall = 0;
                      f.Candidates[0].Mass = 0;
                  },
                  TQuantity::qTension, 1, 0},
        FaultCase{"CriterionAfterEveryCase", [](I&, C&, T& f) { f.TensionFactor = kMax; },
                  TQuantity::qCriterion, 1, 6},
        // At the second candidate, after the first reached its decision.
        FaultCase{"InitialTension", [](I&, C&, T& f) { f.Candidates[1].Mass = kMax; },
                  TQuantity::qInitialTension, 2, 0},
        FaultCase{"UnstressedLength", [](I&, C&, T& f) { f.Candidates[1].StrengthArea = 0; },
                  TQuantity::qUnstressedLength, 2, 0},
        FaultCase{"LengthAtTemperature", [](I&, C&, T& f) { f.Candidates[1].Alpha = kMax; },
                  TQuantity::qLengthAtTemperature, 2, 0},
        FaultCase{"CubicP", [](I&, C&, T& f) { f.Candidates[1].Alpha = 1e305; }, TQuantity::qCubicP,
                  2, 0},
        FaultCase{"CubicK", [](I&, C&, T& f) { f.Candidates[1].Alpha = 1e100; }, TQuantity::qCubicK,
                  2, 0},
        FaultCase{"LongTermLoadAfterTwoCases",
                  [](I&, C&, T& f) {
                      // A cable that neither stretches nor shrinks, so no case faults before.
                      f.Candidates[1].Modulus = kMax;
                      f.Candidates[1].StrengthArea = 1e10;
                      f.Candidates[1].Alpha = 0;
                  },
                  TQuantity::qLongTermLoad, 2, 2},
        FaultCase{"TensionAtMinus50AfterThreeCases",
                  [](I&, C& s, T& f) {
                      s.Kw = 0;
                      f.Candidates[1].Mass = 0;
                  },
                  TQuantity::qTension, 2, 3}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST(RunCalculation, FaultsBeforeAnyField) {
    struct Case {
        const char* span;
        const char* sag;
        const char* message;
    };
    // A span too short for the arithmetic: the cubic vanishes and the sag is 0.
    for (const Case& c : {Case{"1e-170", "1", "Floating point division by zero"},
                          Case{"1e200", "1e200", "Floating point overflow"}}) {
        const TCalculation calculation = RunCalculation(
            Request({{F::rfFamily, "АКМб"}, {F::rfSpan, c.span}, {F::rfSagPercent, c.sag}}), ".");
        EXPECT_EQ(Message(calculation), c.message);
        EXPECT_EQ(ShownTexts(calculation, ".").Reached, (std::array<bool, kShownFieldCount>{}))
            << c.message;
    }
}

TEST(RunCalculation, RepeatedCalculationsAgree) {
    // A division by zero leaves its flags behind, if anything does.
    EXPECT_FALSE(RunCalculation(Request({{F::rfSpan, "1e-170"}}), ".").Ok());
    const TInputTexts texts = Request({{F::rfFamily, "АКМб"}, {F::rfSpan, "100"}});
    EXPECT_EQ(factory::Shown(texts).Texts, factory::Shown(texts).Texts);
}

} // namespace
} // namespace cable

#include "Factory.h"

#include <gtest/gtest.h>

namespace cable {
namespace {

using factory::Message;
using factory::Request;
using factory::Rows;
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
    const TCalculation calculation =
        RunCalculation(Request({{F::rfFamily, "АКМб"},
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
    EXPECT_EQ(shown.Reached, (std::array<bool, kShownFieldCount>{true, true, true, true, true,
                                                                  true, true, true, true, true,
                                                                  true, true, true, true}));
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
    const TShownTexts shown =
        factory::Shown(Request({{F::rfFamily, "АКМб"}, {F::rfSpan, "100"}}));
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
    TCalculation Walk(const TCableFamily& family) {
        TCalculation calculation;
        calculation.Input = input;
        calculation.Site = site;
        calculation.Family = &family;
        TFpGuard guard;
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
    family.Candidates[1].PermissibleLoad =
        Criterion(0.95, WindIceTension(family.Candidates[1]));
    const TCalculation calculation = Walk(family);
    ASSERT_EQ(Rows(calculation), (std::vector<int>{0, 1}));
    EXPECT_EQ(calculation.Walk.Candidates().back().Decision, TWalkDecision::wdEndOfClass);
    EXPECT_EQ(ShownTexts(calculation, ".").Text(S::sfVerdict),
              "Необходимо выбрать кабель на 6кН");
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

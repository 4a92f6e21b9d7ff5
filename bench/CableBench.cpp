// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the calculation, of a route and of the CSV batch of cable-calc.
//
//   Calculation/Default      the eight default texts to the verdict and the texts the window
//                            shows, as the window's "Рассчитать" does
//   Calculation/LongestWalk  a request whose walk examines all ten levels of a class
//   MathFloor/Default        only the root computations of the six SolveSag calls of the default
//   MathFloor/LongestWalk    and of the sixty SolveSag calls of the longest walk
//   LongestWalk/MathFloor    both of the above interleaved in one run; the counter "ratio" is
//                            what everything else (parsing, catalogue, loads, formatting)
//                            costs on top of the roots
//   Route/Spans              a route of 10,001 supports, an anchor every tenth, and the 10,000
//                            single calculations of its spans, interleaved; the counter "ratio"
//                            is the route's time over theirs
//   Cli/Csv                  RunCsvBatch over 100,000 generated requests in memory, on one
//                            thread per core; rows/s of wall-clock time
//   Cli/Csv/OneCore          the same on one thread
#include "calc/CalcInput.h"
#include "calc/Calculation.h"
#include "calc/CorrectRounding.h"
#include "calc/LoadCases.h"
#include "calc/SagSolver.h"
#include "calc/SiteClimate.h"
#include "catalogue/Catalogue.h"
#include "cli/CsvBatch.h"
#include "line/Route.h"
#include "line/Section.h"
#include "present/ShownTexts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace cable;
using LD = long double;

// АКСа, span 180 m, sag 1 %, wind and ice region 7, 16 fibres (class 1), open terrain, 15 m: the
// walk goes through rows 1, 6, ..., 46, every level of the class, and chooses the last one,
// 30 kN (0.95 × T1 = 25.08 < 27.19).
TInputTexts LongestWalkTexts() {
    TInputTexts texts;
    texts.Span = "180";
    texts.SagPercent = "1";
    texts.WindRegion = "7";
    texts.IceRegion = "7";
    return texts;
}

// A press of "Рассчитать": the calculation and the texts the window shows.
TShownTexts Calculate(const TInputTexts& texts) {
    return ShownTexts(RunCalculation(texts, "."), ".");
}

void CalculationDefault(benchmark::State& state) {
    const TInputTexts texts;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(texts));
    }
}
BENCHMARK(CalculationDefault)->Name("Calculation/Default");

void CalculationLongestWalk(benchmark::State& state) {
    const TInputTexts texts = LongestWalkTexts();
    if (RunCalculation(texts, ".").Walk.ExaminedCount != 10) {
        state.SkipWithError("the walk no longer examines ten levels");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(texts));
    }
}
BENCHMARK(CalculationLongestWalk)->Name("Calculation/LongestWalk");

// What SolveSag's closed form takes as input: the branch and the cubic's coefficients.
struct TRootInput {
    bool Cardano;
    double P;  // p, m²
    double Q;  // q, m³
    double KM; // K + M, the discriminant
};

// The SolveSag calls of a request's walk (six per candidate examined; sixty for the longest
// walk), their coefficients formed as SolveSag forms them.
std::vector<TRootInput> WalkRoots(const TInputTexts& texts) {
    const TCalculation calculation = RunCalculation(texts, ".");
    const TCalcInput& input = calculation.Input;
    std::vector<TRootInput> roots;
    for (const TCandidateEvaluation& step : calculation.Walk.Candidates()) {
        const TCableCandidate& c = step.Cable;
        const TInitialState& initial = step.Results.Initial;
        for (size_t i = 0; i < kLoadCases.size(); ++i) {
            const TLoadCase& loadCase = kLoadCases[i];
            const double P = step.Results.Cases[i].Load.LoadPerMetre;
            const LD l = input.Span;
            const double Lt = static_cast<double>(((loadCase.Temperature - 20.0L) * c.Alpha + 1) *
                                                  initial.UnstressedLength);
            const double p = static_cast<double>((l * l - l * Lt) * 3 / 8);
            const double q =
                static_cast<double>(-3 * P * l * l * l * Lt /
                                    (64 * static_cast<LD>(c.StrengthArea) * c.Modulus * 1000));
            const double K = static_cast<double>((p / 3.0L) * (p / 3.0L) * (p / 3.0L));
            const double M = static_cast<double>((-q / 2.0L) * (-q / 2.0L));
            roots.push_back({static_cast<LD>(K) + M >= 0, p, q, K + M});
        }
    }
    return roots;
}

// The root computations alone, in long double with the functions SolveSag calls: the square
// root and the two correctly rounded cube roots of Cardano's formula, or the square root, the
// 3/2 power and cos(acos(r)/3) of the trigonometric one.
double RootsOf(const std::vector<TRootInput>& roots) {
    double sum = 0;
    for (const TRootInput& r : roots) {
        const LD halfQ = -r.Q / 2.0L;
        if (r.Cardano) {
            const LD d = std::sqrt(static_cast<LD>(r.KM));
            const double u = static_cast<double>(d + halfQ);
            const double v = static_cast<double>(halfQ - d);
            // Both estimates before either is made exact, as SolveSag takes them.
            const LD eu = u == 0 ? 0 : CubeRootEstimate(std::fabs(u));
            const LD ev = v == 0 ? 0 : CubeRootEstimate(std::fabs(v));
            const LD x = u == 0 ? 0 : CubeRootFrom(std::fabs(u), eu);
            const LD y = v == 0 ? 0 : CubeRootFrom(std::fabs(v), ev);
            sum += static_cast<double>((u < 0 ? -x : x) + (v < 0 ? -y : y));
        } else {
            const double ratio = static_cast<double>(halfQ / ThreeHalvesPower(-r.P / 3.0L));
            sum += static_cast<double>(2 * std::sqrt(-r.P / 3.0L) * CosThirdOfArcCos(ratio));
        }
    }
    return sum;
}

// The roots of a request's walk alone, with how many there are and how many take Cardano's branch.
void MathFloor(benchmark::State& state, const TInputTexts& texts) {
    std::vector<TRootInput> roots = WalkRoots(texts);
    for (auto _ : state) {
        benchmark::DoNotOptimize(roots.data());
        benchmark::DoNotOptimize(RootsOf(roots));
    }
    state.counters["roots"] = static_cast<double>(roots.size());
    state.counters["cardano"] = static_cast<double>(
        std::count_if(roots.begin(), roots.end(), [](const TRootInput& r) { return r.Cardano; }));
}
BENCHMARK_CAPTURE(MathFloor, Default, TInputTexts{})->Name("MathFloor/Default");
BENCHMARK_CAPTURE(MathFloor, LongestWalk, LongestWalkTexts())->Name("MathFloor/LongestWalk");

// The two above, interleaved in batches so that both see the same machine state; the ratio of
// their times is the counter.
void LongestWalkOverMathFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 50;
    const TInputTexts texts = LongestWalkTexts();
    std::vector<TRootInput> roots = WalkRoots(texts);
    Clock::duration walk{};
    Clock::duration floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(Calculate(texts));
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(roots.data());
            benchmark::DoNotOptimize(RootsOf(roots));
        }
        const auto t2 = Clock::now();
        walk += t1 - t0;
        floor += t2 - t1;
    }
    const double runs = static_cast<double>(state.iterations()) * kBatch;
    const auto ns = [runs](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / runs;
    };
    state.counters["walk_ns"] = ns(walk);
    state.counters["floor_ns"] = ns(floor);
    state.counters["ratio"] = ns(walk) / ns(floor);
}
BENCHMARK(LongestWalkOverMathFloor)->Name("LongestWalk/MathFloor");

// A designer's route: 10,001 supports 10 to 14 m high, an anchor every tenth, spans of 60 to 139 m
// over ground varying by up to 20 m with two profile points in each span; the window's default
// request.
struct TRouteBench {
    std::vector<TRouteSupport> Supports;
    std::vector<TGroundPoint> Profile;
    std::vector<TInputTexts> Spans; // the single calculation of each span at its first support
};

TRouteBench MakeRouteBench() {
    TRouteBench bench;
    uint32_t x = 12345;
    double chainage = 0;
    for (int j = 0; j <= 10000; ++j) {
        x = x * 1103515245u + 12345u;
        const double span = 60 + (x >> 16) % 80;
        const double ground = 100 + (x >> 8) % 20;
        const double height = 10 + x % 5;
        bench.Supports.push_back({std::to_string(j + 1),
                                  chainage,
                                  ground,
                                  height,
                                  0,
                                  j % 10 == 0 ? TSupportRole::srAnchor : TSupportRole::srSuspension,
                                  {}});
        if (j < 10000) {
            bench.Profile.push_back({chainage + span / 3, ground + 1});
            bench.Profile.push_back({chainage + 2 * span / 3, ground - 1});
            TInputTexts texts;
            texts.Span = ExactNumberText(span, ".");
            texts.SuspensionHeight = ExactNumberText(height, ".");
            bench.Spans.push_back(texts);
        }
        chainage += span;
    }
    return bench;
}

// The route against the single calculations of its spans, interleaved so that both see the same
// machine state; the ratio of their times is the counter.
void RouteOverSpans(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const TRouteBench bench = MakeRouteBench();
    if (!ComputeRoute(TInputTexts{}, ".", bench.Supports, bench.Profile, 6.0).Ok()) {
        state.SkipWithError("the route stops");
        return;
    }
    Clock::duration route{};
    Clock::duration spans{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(
            ComputeRoute(TInputTexts{}, ".", bench.Supports, bench.Profile, 6.0));
        const auto t1 = Clock::now();
        for (const TInputTexts& texts : bench.Spans) {
            benchmark::DoNotOptimize(RunCalculation(texts, "."));
        }
        const auto t2 = Clock::now();
        route += t1 - t0;
        spans += t2 - t1;
    }
    const double runs = static_cast<double>(state.iterations());
    const auto ms = [runs](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / runs;
    };
    state.counters["route_ms"] = ms(route);
    state.counters["spans_ms"] = ms(spans);
    state.counters["ratio"] = ms(route) / ms(spans);
}
BENCHMARK(RouteOverSpans)->Name("Route/Spans")->Unit(benchmark::kMillisecond);

// 100,000 requests over every family, span, sag, region, fibre count and terrain, each text as
// a user would type it.
std::string GeneratedCsv(int rows) {
    static const std::array<const char*, 6> kFamilies = {"АКСа", "АКСб", "АКМа",
                                                         "АКМб", "БКМа", "БКМб"};
    static const std::array<const char*, 3> kTerrains = {
        "открытая местность", "с препятствиями ниже опор", "с препятствиями выше опор"};
    static const std::array<const char*, 8> kSpans = {"40",    "50",  "70",  "100",
                                                      "120.5", "150", "180", "250"};
    static const std::array<const char*, 4> kSags = {"0.8", "1", "1.5", "2"};
    static const std::array<const char*, 6> kFibres = {"4", "16", "48", "96", "128", "144"};
    static const std::array<const char*, 4> kHeights = {"10", "15", "22.5", "40"};
    std::string csv = "span,sag,wind_region,ice_region,family,fibres,terrain,height\n";
    for (int i = 0; i < rows; ++i) {
        csv += kSpans[i % kSpans.size()];
        csv += ',';
        csv += kSags[(i / 8) % kSags.size()];
        csv += ',';
        csv += std::to_string(1 + (i / 3) % 7);
        csv += ',';
        csv += std::to_string(1 + (i / 5) % 7);
        csv += ',';
        csv += kFamilies[(i / 7) % kFamilies.size()];
        csv += ',';
        csv += kFibres[(i / 11) % kFibres.size()];
        csv += ',';
        csv += kTerrains[(i / 13) % kTerrains.size()];
        csv += ',';
        csv += kHeights[(i / 17) % kHeights.size()];
        csv += '\n';
    }
    return csv;
}

// cable-calc --csv on jobs threads (0: one per core), in rows per second of wall-clock time.
void CliCsv(benchmark::State& state, unsigned jobs) {
    constexpr int kRows = 100000;
    const std::string csv = GeneratedCsv(kRows);
    if (jobs == 0) {
        jobs = std::max(1u, std::thread::hardware_concurrency());
    }
    std::streamoff outBytes = 0;
    for (auto _ : state) {
        std::istringstream in(csv);
        std::ostringstream outStream;
        std::ostringstream errStream;
        benchmark::DoNotOptimize(cli::RunCsvBatch(in, outStream, errStream, false, jobs));
        outBytes = outStream.tellp(); // no copy of the 22 MB written
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(kRows) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
    state.counters["out_MB"] = static_cast<double>(outBytes) / 1e6;
    state.counters["threads"] = jobs;
}
BENCHMARK_CAPTURE(CliCsv, AllCores, 0u)
    ->Name("Cli/Csv")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(CliCsv, OneCore, 1u)
    ->Name("Cli/Csv/OneCore")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();

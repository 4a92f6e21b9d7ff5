// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OrderedPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace cable::cli {
namespace {

// Pieces that take random times come back in the order they went in, on any number of threads.
class OrderedPoolThreads : public ::testing::TestWithParam<unsigned> {};

TEST_P(OrderedPoolThreads, HandsBackInSubmissionOrder) {
    constexpr int kPieces = 400;
    std::vector<int> emitted;
    std::mt19937 random(GetParam());
    {
        TOrderedPool pool(GetParam(), 8);
        for (int i = 0; i < kPieces; ++i) {
            const auto delay = std::chrono::microseconds(random() % 300);
            pool.Submit([delay] { std::this_thread::sleep_for(delay); },
                        [&emitted, i] { emitted.push_back(i); });
        }
        pool.Finish();
    }
    std::vector<int> expected(kPieces);
    for (int i = 0; i < kPieces; ++i) {
        expected[static_cast<size_t>(i)] = i;
    }
    EXPECT_EQ(emitted, expected);
}

// No more pieces are being computed or waiting to be handed back than the limit allows, however
// many are submitted: the memory of a batch stays bounded.
TEST_P(OrderedPoolThreads, NeverMoreThanTheLimitInFlight) {
    constexpr std::size_t kLimit = 5;
    std::atomic<int> started = 0;
    std::atomic<int> emitted = 0;
    std::atomic<int> most = 0;
    std::mt19937 random(GetParam() + 7);
    TOrderedPool pool(GetParam(), kLimit);
    for (int i = 0; i < 300; ++i) {
        const auto delay = std::chrono::microseconds(random() % 200);
        pool.Submit(
            [&, delay] {
                const int inFlight = ++started - emitted;
                int seen = most;
                while (inFlight > seen && !most.compare_exchange_weak(seen, inFlight)) {
                }
                std::this_thread::sleep_for(delay);
            },
            [&] { ++emitted; });
    }
    pool.Finish();
    EXPECT_EQ(emitted, 300);
    EXPECT_LE(most, static_cast<int>(kLimit));
    EXPECT_GE(most, 1);
}

// A piece whose work throws: every piece before it is handed back, then its exception comes out
// of Submit or Finish in place of its own hand-back, and nothing after it is handed back.
TEST_P(OrderedPoolThreads, RethrowsAfterThePiecesBeforeIt) {
    constexpr int kFailing = 37;
    std::vector<int> emitted;
    std::mt19937 random(GetParam() + 11);
    bool thrown = false;
    {
        TOrderedPool pool(GetParam(), 6);
        try {
            for (int i = 0; i < 100; ++i) {
                const auto delay = std::chrono::microseconds(random() % 200);
                pool.Submit(
                    [delay, i] {
                        std::this_thread::sleep_for(delay);
                        if (i == kFailing) {
                            throw std::runtime_error("piece 37");
                        }
                    },
                    [&emitted, i] { emitted.push_back(i); });
            }
            pool.Finish();
        } catch (const std::runtime_error& e) {
            thrown = true;
            EXPECT_STREQ(e.what(), "piece 37");
        }
    }
    EXPECT_TRUE(thrown);
    std::vector<int> before(kFailing);
    for (int i = 0; i < kFailing; ++i) {
        before[static_cast<size_t>(i)] = i;
    }
    EXPECT_EQ(emitted, before);
}

INSTANTIATE_TEST_SUITE_P(Threads, OrderedPoolThreads, ::testing::Values(1u, 2u, 4u),
                         [](const auto& info) { return std::to_string(info.param) + "Threads"; });

} // namespace
} // namespace cable::cli

// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cable::cli {

// Runs pieces of work on a number of threads and hands them back finished, in the order they
// were submitted: a pipeline whose output order is its input order. At most a fixed number of
// pieces are in flight (submitted and not yet handed back), so memory stays bounded however many
// are submitted: Submit waits while that many are, and computes waiting pieces meanwhile.
class TOrderedPool {
public:
    // threads computing: the one that calls Submit and Finish, while it waits, and threads - 1
    // more. With one (or none), Submit does each piece itself, at once. inFlight >= 1. Throws
    // std::system_error ("cannot start a thread: ...") when a thread cannot be started, after
    // stopping those that were.
    TOrderedPool(unsigned threads, std::size_t inFlight);
    // Stops the workers after the piece each is computing; pieces not handed back are dropped.
    ~TOrderedPool();
    TOrderedPool(const TOrderedPool&) = delete;
    TOrderedPool& operator=(const TOrderedPool&) = delete;

    // compute runs on a worker; emit runs later on the thread that calls Submit and Finish, piece
    // after piece in the order of submission, each once its compute has finished. An exception
    // that compute throws is rethrown from Submit or Finish in place of its emit, as is one that
    // emit throws.
    void Submit(std::function<void()> compute, std::function<void()> emit);
    // Hands back every piece submitted.
    void Finish();

private:
    struct TPiece {
        std::function<void()> Compute;
        std::function<void()> Emit;
        bool Done = false;
        std::exception_ptr Error;
    };

    // Stops the workers after the piece each is computing and waits for them.
    void Stop();
    void Work();
    // Computes the piece no thread has taken yet that was submitted first (the lock held on entry
    // and on return, not during the work).
    void Compute(std::unique_lock<std::mutex>& lock);
    // Emits the finished pieces at the head of the order, first waiting for the head while more
    // than keep pieces are in flight.
    void EmitInOrder(std::unique_lock<std::mutex>& lock, std::size_t keep);

    const std::size_t inFlight_;
    std::mutex mutex_;
    std::condition_variable work_;              // a piece to compute, or the end
    std::condition_variable done_;              // a piece computed
    std::deque<std::unique_ptr<TPiece>> order_; // submitted and not yet handed back
    std::deque<TPiece*> waiting_;               // of those, the ones no worker has taken yet
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace cable::cli

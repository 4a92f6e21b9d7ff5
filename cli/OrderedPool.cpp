// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OrderedPool.h"

#include "present/ToolMessages.h"

#include <string>
#include <system_error>

namespace cable::cli {

TOrderedPool::TOrderedPool(unsigned threads, std::size_t inFlight)
    : inFlight_(inFlight < 1 ? 1 : inFlight) {
    if (threads <= 1) {
        return;
    }
    workers_.reserve(threads - 1);
    try {
        for (unsigned i = 1; i < threads; ++i) {
            workers_.emplace_back([this] { Work(); });
        }
    } catch (const std::system_error& e) {
        // The destructor does not run for a constructor that throws: the threads started are
        // stopped here, or their std::thread would end the program. The message says what failed;
        // what() adds the system's reason.
        Stop();
        throw std::system_error(e.code(), std::string(kThreadStartMessage));
    } catch (...) {
        // std::bad_alloc for a thread's state: likewise.
        Stop();
        throw;
    }
}

TOrderedPool::~TOrderedPool() {
    Stop();
}

void TOrderedPool::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    work_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
    workers_.clear();
}

void TOrderedPool::Submit(std::function<void()> compute, std::function<void()> emit) {
    if (workers_.empty()) {
        compute();
        emit();
        return;
    }
    std::unique_lock lock(mutex_);
    EmitInOrder(lock, inFlight_ - 1); // room for this one
    auto piece = std::make_unique<TPiece>();
    piece->Compute = std::move(compute);
    piece->Emit = std::move(emit);
    order_.push_back(std::move(piece));
    waiting_.push_back(order_.back().get());
    work_.notify_one();
}

void TOrderedPool::Finish() {
    std::unique_lock lock(mutex_);
    EmitInOrder(lock, 0);
}

void TOrderedPool::EmitInOrder(std::unique_lock<std::mutex>& lock, std::size_t keep) {
    while (!order_.empty()) {
        if (!order_.front()->Done) {
            if (order_.size() <= keep) {
                return;
            }
            // Rather than wait for the workers, compute what none has taken yet.
            if (!waiting_.empty()) {
                Compute(lock);
                continue;
            }
            done_.wait(lock, [this] { return order_.front()->Done; });
        }
        const std::unique_ptr<TPiece> piece = std::move(order_.front());
        order_.pop_front();
        // Emitted without the lock: the workers go on computing meanwhile.
        lock.unlock();
        if (piece->Error) {
            std::rethrow_exception(piece->Error);
        }
        piece->Emit();
        lock.lock();
    }
}

void TOrderedPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) {
            return;
        }
        Compute(lock);
    }
}

void TOrderedPool::Compute(std::unique_lock<std::mutex>& lock) {
    TPiece* piece = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    try {
        piece->Compute();
    } catch (...) {
        piece->Error = std::current_exception();
    }
    lock.lock();
    piece->Done = true;
    done_.notify_all();
}

} // namespace cable::cli

/*
 * Spreads the numbers 0 to count - 1 of a run over a fixed set of threads. run() posts the job
 * under the mutex and sleeps, the workers take numbers from next_, and whichever finishes the last
 * one wakes it.
 */
#include "explore_threads.h"

namespace hostsim {

WorkerThreads::WorkerThreads(int count, std::function<void(int)> begin, std::function<void(int)> end)
    : begin_(std::move(begin)), end_(std::move(end)) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this, i] { work(i); });
}

WorkerThreads::~WorkerThreads() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerThreads::run(size_t count, const std::function<void(int, size_t)>& job) {
    if (count == 0) return;
    std::unique_lock<std::mutex> lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    wake_.notify_all();
    done_.wait(lock, [this] { return finished_ == count_; });
    job_ = nullptr;
}

void WorkerThreads::work(int thread) {
    begin_(thread);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (job_ != nullptr && next_ < count_); });
        if (stop_) break;
        // the jobs of this run, one at a time, until none is left to take
        while (job_ != nullptr && next_ < count_) {
            const size_t k = next_++;
            const std::function<void(int, size_t)>& job = *job_;
            // Unlocked while the job runs, so that other threads can take numbers meanwhile. `job`
            // stays valid: run() cannot return before this number is counted in finished_.
            lock.unlock();
            job(thread, k);
            lock.lock();
            if (++finished_ == count_) done_.notify_one();
        }
    }
    lock.unlock();
    end_(thread);
}

}  // namespace hostsim

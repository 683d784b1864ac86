// The threads a parallel search runs its jobs on: a fixed set, started once, each
// with what it owns set up and torn down on the thread itself (a module must be driven,
// and closed, on one thread: it calls the host on the thread that called it).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hostsim {

class WorkerThreads {
public:
    // `count` threads; thread i runs begin(i) before its first job and end(i) when the
    // set is destroyed.
    WorkerThreads(int count, std::function<void(int)> begin, std::function<void(int)> end);
    // Joins every thread (each runs its end() first).
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // job(thread, k) for every k from 0 to count - 1, spread over the threads (each takes
    // the next k not yet taken); returns when all are done. Only the thread that made
    // the set calls this.
    void run(size_t count, const std::function<void(int, size_t)>& job);

private:
    void work(int thread);

    std::function<void(int)> begin_, end_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int, size_t)>* job_ = nullptr;
    size_t count_ = 0, next_ = 0, finished_ = 0;
    bool stop_ = false;
};

}  // namespace hostsim

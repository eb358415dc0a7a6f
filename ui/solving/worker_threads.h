// The one place the windows start threads. A worker runs one piece of work on a thread of its
// own; the owner reaps the threads whose work ended and joins the rest when it goes. What the
// work talks back (results, progress, cancel flags) is the work's own business: see solve_job.h
// for the full solver's runs.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class TWorkerThreads {
public:
    TWorkerThreads() = default;
    // Waits for every thread.
    ~TWorkerThreads() { JoinAll(); }
    TWorkerThreads(const TWorkerThreads&) = delete;
    TWorkerThreads& operator=(const TWorkerThreads&) = delete;

    // Runs Work on a new thread. Work must catch what it throws.
    void Launch(std::function<void()> Work);
    // Joins the threads whose work ended.
    void Reap();
    // Waits for every thread to end.
    void JoinAll();

private:
    struct TWorker {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Done;
    };
    std::vector<TWorker> FWorkers;
};

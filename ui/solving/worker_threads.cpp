#include "ui/solving/worker_threads.h"

#include <algorithm>

void TWorkerThreads::Launch(std::function<void()> Work) {
    Reap();
    auto Done = std::make_shared<std::atomic<bool>>(false);
    std::thread Thread([Work = std::move(Work), Done] {
        Work();
        *Done = true;
    });
    FWorkers.push_back({std::move(Thread), std::move(Done)});
}

void TWorkerThreads::Reap() {
    std::erase_if(FWorkers, [](TWorker& Worker) {
        if (!*Worker.Done)
            return false;
        Worker.Thread.join();
        return true;
    });
}

void TWorkerThreads::JoinAll() {
    for (TWorker& Worker : FWorkers)
        if (Worker.Thread.joinable())
            Worker.Thread.join();
    FWorkers.clear();
}

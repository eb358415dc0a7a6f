#include "solver/background_runs.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

class TBackgroundRuns {
public:
    ~TBackgroundRuns() { WaitAll(); }

    void Run(std::function<void()> Work) {
        auto Finished = std::make_shared<std::atomic<bool>>(false);
        std::thread Thread([Work = std::move(Work), Finished]() mutable {
            Work();
            Work = nullptr; // what the work held goes on this thread too
            Finished->store(true, std::memory_order_release);
        });
        const std::lock_guard Lock(FMutex);
        JoinFinished();
        FRuns.push_back({std::move(Thread), std::move(Finished)});
    }

    void WaitAll() {
        std::vector<TRun> Runs;
        {
            const std::lock_guard Lock(FMutex);
            Runs.swap(FRuns);
        }
        for (TRun& Run : Runs)
            Run.Thread.join();
    }

private:
    struct TRun {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Finished;
    };

    // Under FMutex.
    void JoinFinished() {
        std::erase_if(FRuns, [](TRun& Run) {
            if (!Run.Finished->load(std::memory_order_acquire))
                return false;
            Run.Thread.join();
            return true;
        });
    }

    std::mutex FMutex;
    std::vector<TRun> FRuns;
};

TBackgroundRuns& Runs() {
    static TBackgroundRuns Instance;
    return Instance;
}

} // namespace

void RunInBackground(std::function<void()> Work) {
    Runs().Run(std::move(Work));
}

void WaitForBackgroundRuns() {
    Runs().WaitAll();
}

#include "ui/solving/progress_run.h"

#include "ui/solving/progress_box.h"
#include "ui/solving/worker_threads.h"

#include <exception>

namespace {

// Work on a worker thread as its progress box sees it.
class TShareWatch : public TProgressWatch {
public:
    explicit TShareWatch(TProgressShare& Share) : FShare(Share) {}

    bool Done() const override { return FDone; }
    TProgressReading Reading() const override { return {FShare.Fraction.load(), {}}; }
    void Cancel() override { FShare.Cancel = true; }

    // Set by the worker when the work ended.
    std::atomic<bool> FDone{false};

private:
    TProgressShare& FShare;
};

} // namespace

void RunWithProgress(QWidget* Parent, const QString& Caption,
                     const std::function<void(TProgressShare& Share)>& Work) {
    RunWithProgress(Parent, Caption, QStringLiteral("dlgSolving"), Work);
}

void RunWithProgress(QWidget* Parent, const QString& Caption, const QString& BoxName,
                     const std::function<void(TProgressShare& Share)>& Work) {
    TProgressShare Share;
    TShareWatch Watch(Share);
    std::exception_ptr Error;
    TWorkerThreads Worker;
    Worker.Launch([&] {
        try {
            Work(Share);
        } catch (...) {
            Error = std::current_exception();
        }
        Watch.FDone = true;
    });
    RunProgressBox(Parent, Caption, BoxName, Watch);
    Worker.JoinAll();
    if (Error)
        std::rethrow_exception(Error);
}

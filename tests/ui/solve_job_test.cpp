// The one runner of the full solver off the window's thread, and what the progress box and the
// drawing mode's verdict make of its runs: stale answers dropped, errors caught and reported,
// stopped runs named as such, a busy bar where the solver cannot tell how far it got.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "tests/ui/house_picture.h"
#include "ui/solving/full_solve_run.h"
#include "ui/solving/live_verdict.h"
#include "ui/solving/solve_job.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

const TZyDefinition& House() {
    static TZyDefinition Definition;
    if (Definition.StripeCount(skRow) != HouseSize)
        SetPictureClues(Definition, HouseSize, HouseSize, AmbiguousHousePicture());
    return Definition;
}

// A puzzle whose one solution line logic finds: a single black cell.
const TZyDefinition& OneCell() {
    static TZyDefinition Definition;
    if (Definition.StripeCount(skRow) != 1)
        SetPictureClues(Definition, 1, 1, {1});
    return Definition;
}

// The outcomes a job delivered, once every run's thread ended and the event loop ran.
std::vector<TSolveOutcome> Delivered(TSolveJob& Job, std::vector<TSolveOutcome>& Seen) {
    Job.WaitForRuns();
    QCoreApplication::processEvents();
    return Seen;
}

// A solver that fails, or stops at its limit, or works on without any measure of how far it
// got until it is cancelled.
class TFakeJob : public TSolveJob {
public:
    enum class TKind { Throws, StopsAtLimit, SearchesOn };
    explicit TFakeJob(TKind Kind) : FKind(Kind) {}
    ~TFakeJob() override {
        Cancel();
        WaitForRuns();
    }

protected:
    TFullSolveResult Solve(const TZyPuzzle&, const std::vector<TCellState>*,
                           const TFullSolveOptions& Options) override {
        TFullSolveResult Result;
        switch (FKind) {
        case TKind::Throws:
            throw std::runtime_error("out of memory");
        case TKind::StopsAtLimit:
            Result.StopReason = "time limit";
            return Result;
        case TKind::SearchesOn:
            for (long long Nodes = 1; !Options.Cancel->load(); ++Nodes) {
                Options.Progress(TSolveProgress{0.46, Nodes * 100, 0, 0, 0});
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            Result.StopReason = "cancelled";
            return Result;
        }
        return Result;
    }

private:
    TKind FKind;
};

TEST(SolveJob, DeliversTheResultOfItsRun) {
    TSolveJob Job;
    std::vector<TSolveOutcome> Seen;
    QObject::connect(&Job, &TSolveJob::finished,
                     [&](const TSolveOutcome& Outcome) { Seen.push_back(Outcome); });
    Job.Start(OneCell());
    EXPECT_TRUE(Job.Busy());
    const auto Outcomes = Delivered(Job, Seen);
    ASSERT_EQ(Outcomes.size(), 1u);
    EXPECT_EQ(Outcomes[0].Result.Verdict, TSolveVerdict::Unique);
    EXPECT_FALSE(Outcomes[0].Error);
    EXPECT_FALSE(Job.Busy());
}

TEST(SolveJob, AStartAgainOrACancelDropsTheAnswerUnderWay) {
    TSolveJob Job;
    std::vector<TSolveOutcome> Seen;
    QObject::connect(&Job, &TSolveJob::finished,
                     [&](const TSolveOutcome& Outcome) { Seen.push_back(Outcome); });
    // The house has two solutions; the single cell one: only the second answer arrives.
    Job.Start(House());
    Job.Start(OneCell());
    auto Outcomes = Delivered(Job, Seen);
    ASSERT_EQ(Outcomes.size(), 1u);
    EXPECT_EQ(Outcomes[0].Result.Verdict, TSolveVerdict::Unique);

    Seen.clear();
    Job.Start(House());
    Job.Cancel();
    EXPECT_FALSE(Job.Busy());
    Outcomes = Delivered(Job, Seen);
    EXPECT_TRUE(Outcomes.empty());
}

TEST(SolveJob, AnErrorOfTheSolverArrivesAsTheOutcome) {
    // A board of the wrong size makes the solver throw, on the worker.
    TSolveJob Job;
    std::vector<TSolveOutcome> Seen;
    QObject::connect(&Job, &TSolveJob::finished,
                     [&](const TSolveOutcome& Outcome) { Seen.push_back(Outcome); });
    const std::vector<TCellState> Wrong(3, csGray);
    Job.Start(OneCell(), &Wrong);
    const auto Outcomes = Delivered(Job, Seen);
    ASSERT_EQ(Outcomes.size(), 1u);
    EXPECT_TRUE(Outcomes[0].Error);
    EXPECT_TRUE(Outcomes[0].ErrorText.startsWith("Board size"))
        << Outcomes[0].ErrorText.toStdString();
    // The window's own run of the solver raises it again, as the solver raised it.
    QWidget Parent;
    EXPECT_THROW(RunFullSolve(&Parent, "Solving", OneCell(), &Wrong), std::exception);
}

// The drawing mode's verdict on runs that decide nothing: the stopped one names its limit and
// the command that goes on, the failed one its error; neither says "Checking…" for ever.
TEST(LiveVerdict, RunsThatDecideNothingSaySo) {
    struct TCase {
        TFakeJob::TKind Kind;
        const char* Text;
    };
    const TCase Cases[] = {
        {TFakeJob::TKind::StopsAtLimit, "Not decided in 10 s: Game | Check puzzle goes on"},
        {TFakeJob::TKind::Throws, "Not decided: out of memory"},
    };
    for (const TCase& Case : Cases) {
        TFakeJob Job(Case.Kind);
        TLiveVerdictRunner Runner(nullptr, &Job);
        std::vector<QString> Texts;
        QObject::connect(
            &Runner, &TLiveVerdictRunner::verdictReady,
            [&](const TLiveVerdict& Verdict) { Texts.push_back(VerdictText(Verdict)); });
        Runner.Request(House());
        Runner.WaitForRuns();
        QCoreApplication::processEvents();
        ASSERT_EQ(Texts.size(), 1u) << Case.Text;
        EXPECT_EQ(Texts[0], QString::fromUtf8(Case.Text));
        EXPECT_FALSE(Runner.Busy());
    }
}

// A run that cannot measure its progress shows a busy bar, the time so far and the nodes
// searched, not a share that stands still; Cancel ends it at once.
TEST(SolveProgressBox, AStalledShareBecomesABusyBarWithTimeAndNodes) {
    QWidget Parent;
    Parent.show();
    TFakeJob Job(TFakeJob::TKind::SearchesOn);
    int Maximum = -1;
    QString Label;
    QElapsedTimer Clock;
    Clock.start();
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        auto* Box = Parent.findChild<QProgressDialog*>("dlgSolving");
        if (!Box || !Box->isVisible() || Clock.elapsed() < 1800)
            return;
        Poll.stop();
        Maximum = Box->maximum();
        Label = Box->labelText();
        QTest::mouseClick(Box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    Poll.start(20);
    const TFullSolveResult Result =
        RunFullSolve(&Parent, "Checking the puzzle...", Job, House(), nullptr);
    EXPECT_EQ(Maximum, 0) << "a busy bar has no maximum";
    EXPECT_TRUE(Label.startsWith("Checking the puzzle...\n1 s, ")) << Label.toStdString();
    EXPECT_TRUE(Label.endsWith(" nodes searched")) << Label.toStdString();
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Result.StopReason, "cancelled");
}

TEST(SolveProgressBox, TheTextUnderTheCaption) {
    EXPECT_EQ(SolveProgressText(0.4, 0), "0 s, 0 nodes searched");
    EXPECT_EQ(SolveProgressText(12.9, 3456),
              QStringLiteral("12 s, %1 nodes searched").arg(QLocale().toString(3456)));
}

} // namespace

#include "ui/window/play_session.h"

#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/message_box.h"
#include "ui/solving/full_solve_run.h"
#include "ui/window/cell_step.h"
#include "ui/window/main_window.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

namespace {

// How long the board shows the finished picture alone, in milliseconds.
constexpr int CelebrationTime = 3000;

} // namespace

TPlaySession::TPlaySession(TfrmDuRovaza& Window)
    : QObject(&Window), FWindow(Window),
      FRecords(std::make_unique<TPlayRecords>(TPlayRecords::DefaultFileName())) {
    setObjectName(QStringLiteral("PlaySession"));
    lblTimer = new QLabel(Window.StatusBar());
    lblTimer->setObjectName(QStringLiteral("lblTimer"));
    lblTimer->setToolTip(tr("Time spent on this puzzle since the first cell was painted"));
    Window.StatusBar()->addPermanentWidget(lblTimer);
    FTick = new QTimer(this);
    FTick->setInterval(250);
    connect(FTick, &QTimer::timeout, this, &TPlaySession::UpdateTimer);
    FCelebration = new QTimer(this);
    FCelebration->setSingleShot(true);
    connect(FCelebration, &QTimer::timeout, this, &TPlaySession::EndCelebration);
    Window.installEventFilter(this);
    // A damaged record is set aside and told of; the program starts all the same.
    const QString Message = FRecords->Load();
    if (!Message.isEmpty()) {
        qWarning("%s", qPrintable(Message));
        Window.StatusBar()->showMessage(Message);
    }
}

TPlaySession::~TPlaySession() = default;

QString TPlaySession::UseRecords(const QString& FileName) {
    FRecords = std::make_unique<TPlayRecords>(FileName);
    return FRecords->Load();
}

long long TPlaySession::Now() const {
    // The clock of the solved notice (a test's own where it set one).
    return FWindow.PlayClockNow();
}

bool TPlaySession::TimerRunning() const {
    return FStarted && !FStopped && !FInactive && !FMinimised && !FUserPause;
}

long long TPlaySession::Time() const {
    return FGathered + (TimerRunning() ? Now() - FSince : 0);
}

void TPlaySession::Resume(bool WasRunning) {
    // Called after a change of the timer's state, with whether it ran before it.
    const long long At = Now();
    if (WasRunning)
        FGathered += At - FSince;
    FSince = At;
    if (TimerRunning())
        FTick->start();
    else
        FTick->stop();
    UpdateTimer();
}

void TPlaySession::UpdateTimer() {
    if (!FStarted) {
        lblTimer->setText(TimeText(0));
        return;
    }
    QString Text = TimeText(Time());
    if (FUserPause)
        Text = tr("%1 (paused)").arg(Text);
    lblTimer->setText(Text);
}

QString TPlaySession::TimeText(long long Milliseconds) {
    const long long Seconds = Milliseconds / 1000;
    const long long Hours = Seconds / 3600;
    return Hours > 0 ? QStringLiteral("%1:%2:%3")
                           .arg(Hours)
                           .arg(Seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(Seconds % 60, 2, 10, QLatin1Char('0'))
                     : QStringLiteral("%1:%2")
                           .arg(Seconds / 60)
                           .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

bool TPlaySession::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &FWindow) {
        const bool Was = TimerRunning();
        if (Event->type() == QEvent::ActivationChange)
            FInactive = !FWindow.isActiveWindow();
        else if (Event->type() == QEvent::WindowStateChange)
            FMinimised = FWindow.isMinimized();
        else
            return false;
        Resume(Was);
    }
    return false;
}

void TPlaySession::TogglePause() {
    const bool Was = TimerRunning();
    FUserPause = !FUserPause;
    Resume(Was);
    FWindow.Grid()->SetCover(FUserPause ? TBoardCover::Paused : TBoardCover::None);
    if (FUserPause) {
        FCelebration->stop();
        FWindow.StatusBar()->showMessage(tr("Paused: press P to go on"));
    } else {
        FWindow.StatusBar()->clearMessage();
    }
    if (QAction* Item = FWindow.MenuItem("mnuViewPause"))
        Item->setChecked(FUserPause);
}

bool TPlaySession::BlocksPainting() const {
    return FUserPause || FSolvedByHand;
}

void TPlaySession::Restart() {
    FStarted = false;
    FStopped = false;
    FGathered = 0;
    FAssisted = false;
    FSolvedByHand = false;
    FHintsUsed = 0;
    FLastHint = {};
    FHintBoard.clear();
    FCelebration->stop();
    if (FUserPause)
        TogglePause();
    FWindow.Grid()->SetCover(TBoardCover::None);
    Resume(false);
}

void TPlaySession::BoardChanged() {
    if (FWindow.UndoStack()->count() > 0 && !FStarted && !FWindow.Drawing()) {
        FStarted = true;
        Resume(false);
    }
    // Solved or not as of this step: the notice and the celebration come at once.
    FWindow.Grid()->RefreshProgress();
}

void TPlaySession::BoardUnsolved() {
    // A step that made the board unsolved again opens it for painting, and the timer goes on.
    if (!FStopped)
        return;
    FSolvedByHand = false;
    FStopped = false;
    EndCelebration();
    Resume(false);
}

QString TPlaySession::BoardSolved() {
    if (FAssisted || FWindow.Drawing() || FSolvedByHand || !FStarted)
        return {};
    const bool Was = TimerRunning();
    FStopped = true;
    Resume(Was);
    FSolvedByHand = true;
    FWindow.Grid()->SetCover(TBoardCover::Solved);
    FCelebration->start(CelebrationTime);
    TZyGame& Game = FWindow.Game();
    const QString Key = TPlayRecords::KeyOf(Game);
    const std::optional<TPlayRecord> Before = FRecords->Find(Key);
    TPlayRecord Record;
    Record.BestMilliseconds = FGathered;
    Record.When = QDateTime::currentDateTime();
    Record.Hints = FHintsUsed;
    Record.Picture = TPlayRecords::PictureText(Game, Game.Board());
    QString Tail = tr("; your time %1").arg(TimeText(FGathered));
    try {
        if (FRecords->Add(Key, Record))
            Tail += Before ? tr(", a new best") : QString();
        else if (Before)
            Tail += tr(", best %1 on %2")
                        .arg(TimeText(Before->BestMilliseconds),
                             QLocale().toString(Before->When.date(), QLocale::ShortFormat));
    } catch (const std::exception& Error) {
        Tail += tr(" (not recorded: %1)").arg(QString::fromUtf8(Error.what()));
    }
    if (FHintsUsed == 1)
        Tail += tr(", 1 hint");
    else if (FHintsUsed > 1)
        Tail += tr(", %1 hints").arg(FHintsUsed);
    return Tail;
}

void TPlaySession::EndCelebration() {
    FCelebration->stop();
    if (FWindow.Grid()->Cover() == TBoardCover::Solved)
        FWindow.Grid()->SetCover(TBoardCover::None);
}

TZyHint TPlaySession::Hint() {
    if (FWindow.Drawing() || FUserPause)
        return {};
    TZyGame& Game = FWindow.Game();
    FWindow.EndRun();
    const TZyHint Found = FindHint(Game, Game.Board());
    const bool Paintable =
        Found.Kind == TZyHint::TKind::Line || Found.Kind == TZyHint::TKind::Probe;
    if (Paintable && FHintBoard == Game.Board() && FLastHint.Cells == Found.Cells &&
        FLastHint.Text == Found.Text) {
        // The same hint again: its cells are painted, one step.
        auto Step = std::make_unique<TCellStep>(Game, tr("Hint"));
        for (const THintCell& Cell : Found.Cells)
            Step->Paint(Cell.Row, Cell.Col, Cell.Value);
        FLastHint = {};
        FHintBoard.clear();
        FWindow.PushStep(std::move(Step));
        FWindow.Grid()->Invalidate();
        return Found;
    }
    FLastHint = Found;
    FHintBoard = Game.Board();
    std::vector<std::uint8_t> Marks(Game.Board().size(), 0);
    for (const THintCell& Cell : Found.Cells)
        Marks[static_cast<std::size_t>(Cell.Row) * Game.StripeCount(skColumn) + Cell.Col] =
            static_cast<std::uint8_t>(Cell.Value == csBlack ? TCellMark::HintBlack
                                                            : TCellMark::HintWhite);
    FWindow.Grid()->SetMarks(std::move(Marks), Found.Line, Found.Index);
    if (Paintable)
        ++FHintsUsed;
    QString Text = QString::fromStdString(Found.Text);
    if (Paintable)
        Text += tr(" (Hint again paints it)");
    FWindow.StatusBar()->showMessage(Text);
    return Found;
}

int TPlaySession::CheckMyCells() {
    if (FWindow.Drawing() || FUserPause)
        return -1;
    TZyGame& Game = FWindow.Game();
    FWindow.EndRun();
    FWindow.ClearMarks();
    const TFullSolveResult Result =
        RunFullSolve(&FWindow, tr("Checking your cells..."), Game, nullptr);
    std::vector<TCellState> Against;
    QString Message;
    if (Result.Verdict == TSolveVerdict::Unique) {
        Against = Result.Solutions[0];
    } else if (Result.Verdict == TSolveVerdict::Multiple) {
        // Only what holds in every solution tells a wrong cell.
        Against = Result.Known;
    } else {
        FWindow.StatusBar()->showMessage(
            Result.Verdict == TSolveVerdict::None
                ? tr("This puzzle has no solution: there is nothing to check your cells against.")
                : tr("The check was cancelled."));
        return -1;
    }
    const std::vector<TCellState>& Board = Game.Board();
    std::vector<std::uint8_t> Marks(Board.size(), 0);
    int Wrong = 0;
    int Shared = 0;
    for (std::size_t i = 0; i < Board.size(); ++i) {
        if (Against[i] == csGray)
            continue;
        ++Shared;
        if (Board[i] != csGray && Board[i] != Against[i]) {
            Marks[i] = static_cast<std::uint8_t>(TCellMark::Wrong);
            ++Wrong;
        }
    }
    FWindow.Grid()->SetMarks(Wrong > 0 ? std::move(Marks) : std::vector<std::uint8_t>{});
    if (Result.Verdict == TSolveVerdict::Multiple)
        Message = tr("This puzzle has more than one solution: your cells were checked against "
                     "the %1 cells all of them share. ")
                      .arg(Shared);
    Message += Wrong == 0   ? tr("No painted cell is wrong.")
               : Wrong == 1 ? tr("1 painted cell wrong, marked with a red cross.")
                            : tr("%1 painted cells wrong, marked with a red cross.").arg(Wrong);
    FWindow.StatusBar()->showMessage(Message);
    return Wrong;
}

void TPlaySession::ToggleWhiteDots() {
    TBoardViewOptions Options = FWindow.Options();
    Options.WhiteDots = !Options.WhiteDots;
    FWindow.Grid()->SetOptions(Options);
    if (QAction* Item = FWindow.MenuItem("mnuViewDots"))
        Item->setChecked(Options.WhiteDots);
}

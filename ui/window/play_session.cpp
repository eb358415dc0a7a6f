/*
 * Times the play of one puzzle and gives help with it. Several flags decide whether the clock
 * runs; code that changes one calls Resume afterwards with what TimerRunning answered before, so
 * that the span so far is kept. Restart waits on the undo stack, the first step of play starts the
 * clock, BoardSolved stops it and writes the record, and BoardUnsolved lets it go on. Hint and
 * CheckMyCells read the board and answer with marks on the view and a text in the status bar.
 */
#include "ui/window/play_session.h"

#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/message_box.h"
#include "ui/solving/full_solve_run.h"
#include "ui/window/board_layout.h"
#include "ui/window/cell_step.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/menu_items.h"
#include "ui/window/play_runs.h"
#include "ui/window/status_messages.h"
#include "ui/window/translated_hint_words.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

namespace {

// How long the board shows the finished picture alone, in milliseconds.
constexpr int CelebrationTime = 3000;

} // namespace

TPlaySession::TPlaySession(TWindowParts& Parts)
    : FParts(Parts), FRecords(std::make_unique<TPlayRecords>(TPlayRecords::DefaultFileName())) {
    setObjectName(QStringLiteral("PlaySession"));
    lblTimer = new QLabel(FParts.Status->Bar());
    lblTimer->setObjectName(QStringLiteral("lblTimer"));
    lblTimer->setToolTip(tr("Time spent on this puzzle since the first cell was painted"));
    FParts.Status->Bar()->addPermanentWidget(lblTimer);
    FTick = new QTimer(this);
    FTick->setInterval(250);
    connect(FTick, &QTimer::timeout, this, &TPlaySession::UpdateTimer);
    FCelebration = new QTimer(this);
    FCelebration->setSingleShot(true);
    connect(FCelebration, &QTimer::timeout, this, &TPlaySession::EndCelebration);
    Parts.Window->installEventFilter(this);
    // A damaged record is set aside and told of; the program starts all the same.
    const QString Message = FRecords->Load();
    if (!Message.isEmpty()) {
        qWarning("%s", qPrintable(Message));
        FParts.Status->Bar()->showMessage(Message);
    }
}

TPlaySession::~TPlaySession() = default;

// The old record object is destroyed here, so a reference taken from Records() before this call
// must not be used after it.
QString TPlaySession::UseRecords(const QString& FileName) {
    FRecords = std::make_unique<TPlayRecords>(FileName);
    return FRecords->Load();
}

long long TPlaySession::Now() const {
    // The clock of the solved notice (a test's own where it set one).
    return FParts.Status->PlayClockNow();
}

bool TPlaySession::TimerRunning() const {
    return FStarted && !FStopped && !FInactive && !FMinimised && !FUserPause;
}

long long TPlaySession::Time() const {
    // FGathered holds the finished spans and FSince the start of the open one: with 60000 gathered
    // and a span open for 5000, this answers 65000.
    return FGathered + (TimerRunning() ? Now() - FSince : 0);
}

void TPlaySession::Resume(bool WasRunning) {
    // Called after a change of the timer's state, with whether it ran before it.
    const long long At = Now();
    if (WasRunning)
        FGathered += At - FSince;
    // Moved even when the clock stands still, so that stopped time stays out of the next span:
    // stopped at 10000 and resumed at 50000, it counts from 50000.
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

// Fractions of a second are dropped, and hours appear only from one hour on: 151000 gives 2:31,
// 3751000 gives 1:02:31.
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
    if (Watched == FParts.Window) {
        // Taken before the flags change, as Resume needs the state that is ending.
        const bool Was = TimerRunning();
        if (Event->type() == QEvent::ActivationChange)
            FInactive = !FParts.Window->isActiveWindow();
        else if (Event->type() == QEvent::WindowStateChange)
            FMinimised = FParts.Window->isMinimized();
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
    FParts.View->SetCover(FUserPause ? TBoardCover::Paused : TBoardCover::None);
    if (FUserPause) {
        // The Paused cover has just replaced a Solved one, and going on clears the cover
        // altogether, so the celebration has nothing left to end.
        FCelebration->stop();
        FParts.Status->Bar()->showMessage(tr("Paused: press P to go on"));
    } else {
        FParts.Status->Bar()->clearMessage();
    }
    if (QAction* Item = MenuItem(*FParts.Window, "mnuViewPause"))
        Item->setChecked(FUserPause);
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
    // FStarted is already false, so ending the pause here does not set the clock going. FInactive
    // and FMinimised are kept, as they describe the window and not the puzzle.
    if (FUserPause)
        TogglePause();
    FParts.View->SetCover(TBoardCover::None);
    Resume(false);
    // A wait still open from the puzzle before is kept; a second connection would call
    // StepWhileWaiting twice for one move of the stack.
    if (!FWaiting)
        FWaiting = connect(FParts.Runs->UndoStack(), &QUndoStack::indexChanged, this,
                           &TPlaySession::StepWhileWaiting);
}

void TPlaySession::StepWhileWaiting() {
    // Emptying the stack can also move its index, and steps made while drawing are not play: both
    // leave the connection in place for a later step.
    if (!FWaiting || FParts.Runs->UndoStack()->count() == 0 || FParts.Drawing->Active())
        return;
    // Disconnecting makes FWaiting test false, which ends the wait and lets the next Restart
    // connect again.
    disconnect(FWaiting);
    FStarted = true;
    Resume(false);
}

void TPlaySession::BoardUnsolved() {
    // A step that made the board unsolved again opens it for painting, and the timer goes on.
    if (!FStopped)
        return;
    FSolvedByHand = false;
    FStopped = false;
    EndCelebration();
    // FGathered still holds the time up to the solution. What passed since then is not counted,
    // because the clock was not running.
    Resume(false);
}

QString TPlaySession::BoardSolved() {
    // The step that solved the board may be the first: it starts the timer before it stops it.
    StepWhileWaiting();
    // An empty answer adds nothing to the notice. FAssisted holds until Restart, so undoing the
    // solver's cells does not make the play count again; FSolvedByHand keeps one solution from
    // being recorded twice.
    if (FAssisted || FParts.Drawing->Active() || FSolvedByHand || !FStarted)
        return {};
    const bool Was = TimerRunning();
    FStopped = true;
    // Adds the last span, so FGathered is the final time that the record and the notice use below.
    Resume(Was);
    FSolvedByHand = true;
    FParts.View->SetCover(TBoardCover::Solved);
    FCelebration->start(CelebrationTime);
    const TZyGame& Game = FParts.Host->Game();
    const QString Key = TPlayRecords::KeyOf(Game);
    // Looked up before Add, so that the notice can tell a first record (the time alone) from a new
    // best and from a slower time (the old best with its date).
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
    if (FParts.View->Cover() == TBoardCover::Solved)
        FParts.View->SetCover(TBoardCover::None);
}

TZyHint TPlaySession::Hint() {
    if (FParts.Drawing->Active() || FUserPause)
        return {};
    const TZyGame& Game = FParts.Host->Game();
    // In play a run's step sits on top of the undo stack and can still grow there, so the run is
    // ended before the hint may push a step of its own.
    FParts.Runs->EndRun();
    const TZyHint Found = FindHint(Game, Game.Board(), TTranslatedHintWords());
    const bool Paintable =
        Found.Kind == TZyHint::TKind::Line || Found.Kind == TZyHint::TKind::Probe;
    // The board must equal the one the hint was shown on: after a cell has changed, this call
    // shows a hint instead of painting one. Painting forgets the hint, so the next call shows
    // first again.
    if (Paintable && FHintBoard == Game.Board() && FLastHint.Cells == Found.Cells &&
        FLastHint.Text == Found.Text) {
        // The same hint again: its cells are painted, one step.
        auto Step = std::make_unique<TCellStep>(*FParts.Host, tr("Hint"));
        for (const THintCell& Cell : Found.Cells)
            Step->Paint(Cell.Row, Cell.Col, Cell.Value);
        FLastHint = {};
        FHintBoard.clear();
        FParts.Runs->PushStep(std::move(Step));
        FParts.View->Invalidate();
        return Found;
    }
    FLastHint = Found;
    FHintBoard = Game.Board();
    std::vector<std::uint8_t> Marks(Game.Board().size(), 0);
    // The marks run row by row, like the board: with 20 columns, row 2 and column 5, both counted
    // from 0, fall on 2 * 20 + 5 = 45.
    for (const THintCell& Cell : Found.Cells)
        Marks[static_cast<std::size_t>(Cell.Row) * Game.StripeCount(skColumn) + Cell.Col] =
            static_cast<std::uint8_t>(Cell.Value == csBlack ? TCellMark::HintBlack
                                                            : TCellMark::HintWhite);
    FParts.View->SetMarks(std::move(Marks), Found.Line, Found.Index);
    // Counted when shown and not when painted, so showing a hint and then painting it makes one;
    // showing it again after a change of the board counts once more.
    if (Paintable)
        ++FHintsUsed;
    QString Text = QString::fromStdString(Found.Text);
    if (Paintable)
        Text += tr(" (Hint again paints it)");
    FParts.Status->Bar()->showMessage(Text);
    return Found;
}

int TPlaySession::CheckMyCells() {
    if (FParts.Drawing->Active() || FUserPause)
        return -1;
    const TZyGame& Game = FParts.Host->Game();
    FParts.Runs->EndRun();
    FParts.View->SetMarks({});
    const TFullSolveResult Result = RunFullSolve(FParts.Window, tr("Checking your cells..."), Game,
                                                 nullptr, WaitedForOptions(Game));
    std::vector<TCellState> Against;
    QString Message;
    if (Result.Verdict == TSolveVerdict::Unique) {
        Against = Result.Solutions[0];
    } else if (Result.Verdict == TSolveVerdict::Multiple) {
        // Only what holds in every solution tells a wrong cell.
        Against = Result.Known;
    } else {
        FParts.Status->Bar()->showMessage(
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
        // Gray in Against is a cell the solutions do not settle, so it can show nothing wrong. A
        // cell the player left gray counts as shared but not as wrong.
        if (Against[i] == csGray)
            continue;
        ++Shared;
        if (Board[i] != csGray && Board[i] != Against[i]) {
            Marks[i] = static_cast<std::uint8_t>(TCellMark::Wrong);
            ++Wrong;
        }
    }
    FParts.View->SetMarks(Wrong > 0 ? std::move(Marks) : std::vector<std::uint8_t>{});
    if (Result.Verdict == TSolveVerdict::Multiple)
        Message = tr("This puzzle has more than one solution: your cells were checked against "
                     "the %1 cells all of them share. ")
                      .arg(Shared);
    Message += Wrong == 0   ? tr("No painted cell is wrong.")
               : Wrong == 1 ? tr("1 painted cell wrong, marked with a red cross.")
                            : tr("%1 painted cells wrong, marked with a red cross.").arg(Wrong);
    FParts.Status->Bar()->showMessage(Message);
    return Wrong;
}

void TPlaySession::ToggleWhiteDots() {
    TBoardViewOptions Options = FParts.View->Options();
    Options.WhiteDots = !Options.WhiteDots;
    FParts.View->SetOptions(Options);
    if (QAction* Item = MenuItem(*FParts.Window, "mnuViewDots"))
        Item->setChecked(Options.WhiteDots);
}

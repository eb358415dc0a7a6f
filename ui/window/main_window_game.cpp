// Playing: presses, drags and keys on the board, the Game menu and Auto complete.
#include "ui/window/main_window.h"

#include "solver/game/apply_fixes.h"
#include "ui/window/auto_complete_run.h"
#include "ui/window/cell_step.h"
#include "ui/window/drawing_history.h"
#include "ui/window/play_session.h"
#include "ui/dialogs/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace {

// The hourglass for as long as it lives.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

namespace {

// The state a press or a paint key gives a cell: Value on a gray cell (and on a cell of the
// other colour for a key), gray on a cell that holds it already.
TCellState Toggled(TCellState State, TCellState Value, bool OverOtherColour) {
    if (State == Value)
        return csGray;
    return State == csGray || OverOtherColour ? Value : csGray;
}

} // namespace

void TfrmDuRovaza::grdGameCellPressed(int Row, int Col, Qt::MouseButton Button) {
    if (Drawing()) {
        if (Button == Qt::LeftButton)
            StartRun(Row, Col, FGame->Cells(Row, Col) != csBlack ? csBlack : csWhite, true);
        else if (Button == Qt::RightButton)
            StartRun(Row, Col, csWhite, true);
        return;
    }
    if (FPlay->BlocksPainting())
        return;
    const TCellState State = FGame->Cells(Row, Col);
    if (Button == Qt::LeftButton) {
        StartRun(Row, Col, Toggled(State, csBlack, false), true);
    } else if (Button == Qt::RightButton) {
        StartRun(Row, Col, Toggled(State, csWhite, false), true);
    } else {
        // A middle press changes no cell, yet counts as a change of the document.
        EndRun();
        ClearMarks();
        SetModified(true);
        grdGame->Invalidate();
    }
}

void TfrmDuRovaza::grdGameCellDragged(int Row, int Col) {
    if (FRun && FRun->Mouse)
        SetRunEnd(Row, Col);
}

void TfrmDuRovaza::grdGameDragFinished() {
    if (!FRun || !FRun->Mouse)
        return;
    EndRun();
    // The lights follow once the drag is over.
    grdGame->Invalidate();
}

void TfrmDuRovaza::grdGameDragCancelled() {
    if (!FRun || !FRun->Mouse)
        return;
    const std::unique_ptr<TRun> Run = std::move(FRun);
    const int EndRow = Run->Axis == skColumn ? Run->Row + Run->Extent : Run->Row;
    const int EndCol = Run->Axis == skRow ? Run->Col + Run->Extent : Run->Col;
    if (Run->DrawingSteps) {
        Run->DrawingSteps->undo();
        PictureChanged();
    } else if (Run->Step && FUndo->index() == FUndo->count() && FUndo->count() > 0 &&
               FUndo->command(FUndo->count() - 1) == Run->Step) {
        // The stack drops an obsolete step as it undoes it, without asking the step to undo:
        // its cells are written back first.
        Run->Step->undo();
        Run->Step->setObsolete(true);
        FUndo->undo();
    }
    grdGame->Invalidate();
    ShowPosition(EndRow, EndCol);
}

void TfrmDuRovaza::grdGameCellKeyed(int Row, int Col, TBoardView::TPaintKey Key) {
    if (!Drawing() && FPlay->BlocksPainting())
        return;
    const TCellState State = FGame->Cells(Row, Col);
    TCellState Value = csGray;
    if (Drawing()) {
        // The picture has no gray: Space paints black (again: white), X and the others white.
        Value = Key == TBoardView::TPaintKey::Black && State != csBlack ? csBlack : csWhite;
    } else if (Key == TBoardView::TPaintKey::Black) {
        Value = Toggled(State, csBlack, true);
    } else if (Key == TBoardView::TPaintKey::White) {
        Value = Toggled(State, csWhite, true);
    }
    FKeyPainted = true;
    FKeyValue = Value;
    StartRun(Row, Col, Value, false);
    ShowPosition(Row, Col);
}

void TfrmDuRovaza::grdGameCursorMoved(int FromRow, int FromCol, int Row, int Col, bool Extend) {
    if (!Drawing() && FPlay->BlocksPainting())
        Extend = false;
    if (!Extend || !FKeyPainted) {
        EndRun();
        ShowPosition(Row, Col);
        return;
    }
    // The run of the last key goes on from where the cursor left it, along its line; else a
    // run of the same paint starts at the cell the cursor left.
    bool Continues = FRun && !FRun->Mouse && (RunStep() || !FRun->Step);
    if (Continues) {
        const TRun& Run = *FRun;
        const int EndRow = Run.Axis == skColumn ? Run.Row + Run.Extent : Run.Row;
        const int EndCol = Run.Axis == skRow ? Run.Col + Run.Extent : Run.Col;
        Continues = FromRow == EndRow && FromCol == EndCol &&
                    (Run.Extent == 0 || (Run.Axis == skRow ? Row == Run.Row : Col == Run.Col));
    }
    if (!Continues)
        StartRun(FromRow, FromCol, FKeyValue, false);
    SetRunEnd(Row, Col);
}

void TfrmDuRovaza::ShowPosition(int Row, int Col) {
    QString Text = QStringLiteral("Row %1, column %2").arg(Row + 1).arg(Col + 1);
    if (FRun && FRun->Mouse && FRun->Extent != 0)
        Text += QStringLiteral(": %1 cells").arg(std::abs(FRun->Extent) + 1);
    lblPosition->setText(Text);
    FitPosition();
    grdGame->SetHighlight(Row, Col);
}

void TfrmDuRovaza::grdGameCellHovered(int Row, int Col) {
    // A drag shows where its run ends.
    if (FRun && FRun->Mouse && RunStep())
        return;
    if (Row < 0) {
        lblPosition->clear();
        FitPosition();
    } else
        ShowPosition(Row, Col);
}

TCellStep* TfrmDuRovaza::RunStep() const {
    if (!FRun)
        return nullptr;
    if (FRun->DrawingSteps)
        return FRun->DrawingSteps.get();
    // In play the run grows the step on top of the stack, for as long as it is there.
    const int Count = FUndo->count();
    if (Count == 0 || FUndo->index() != Count || FUndo->command(Count - 1) != FRun->Step)
        return nullptr;
    return FRun->Step;
}

void TfrmDuRovaza::StartRun(int Row, int Col, TCellState Value, bool Mouse) {
    EndRun();
    auto Run = std::make_unique<TRun>();
    Run->Row = Row;
    Run->Col = Col;
    Run->Value = Value;
    Run->Mouse = Mouse;
    if (Drawing()) {
        Run->DrawingSteps = std::make_unique<TCellStep>(*FGame, QString());
        FRun = std::move(Run);
        if (FRun->DrawingSteps->Paint(Row, Col, Value))
            PictureChanged();
        return;
    }
    auto Step = std::make_unique<TCellStep>(*FGame, Mouse ? QStringLiteral("Paint")
                                                          : QStringLiteral("Paint by key"));
    Step->Paint(Row, Col, Value);
    Run->Step = Step.get();
    if (Step->Empty()) {
        // A key that changes nothing (Delete on a gray cell) still starts a run, of no step.
        Run->Step = nullptr;
        FRun = std::move(Run);
        return;
    }
    PushStep(std::move(Step));
    FRun = std::move(Run);
}

void TfrmDuRovaza::SetRunEnd(int Row, int Col) {
    TCellStep* Step = RunStep();
    if (!FRun || (!Step && FRun->Step))
        return;
    TRun& Run = *FRun;
    if (Row != Run.Row && Col != Run.Col)
        return; // not on a line through the first cell
    const TStripeKind Axis = Row == Run.Row ? skRow : skColumn;
    const int Extent = Axis == skRow ? Col - Run.Col : Row - Run.Row;
    bool Changed = false;
    const auto Distance = [&](const TCellChange& Change) {
        return Change.Row - Run.Row + Change.Col - Run.Col;
    };
    // Back to the first cell first when the run changes its line or its side.
    const bool Restart = Run.Extent != 0 && (Axis != Run.Axis || (Extent > 0) != (Run.Extent > 0));
    const int Keep = Restart ? 0 : (std::abs(Extent) < std::abs(Run.Extent) ? Extent : Run.Extent);
    if (Step) {
        while (!Step->Empty() && Distance(Step->Changes().back()) != 0 &&
               std::abs(Distance(Step->Changes().back())) > std::abs(Keep)) {
            const TCellChange Change = Step->Unpaint();
            grdGame->InvalidateCell(Change.Row, Change.Col);
            Changed = true;
        }
    }
    if (Restart || Extent == 0)
        Run.Extent = 0;
    else if (std::abs(Extent) < std::abs(Run.Extent))
        Run.Extent = Extent;
    Run.Axis = Axis;
    const int Sign = Extent < 0 ? -1 : 1;
    for (int k = std::abs(Run.Extent) + 1; k <= std::abs(Extent); ++k) {
        const int R = Axis == skRow ? Run.Row : Run.Row + Sign * k;
        const int C = Axis == skRow ? Run.Col + Sign * k : Run.Col;
        if (!Step) {
            // A key run without a step yet (its first key changed nothing).
            auto New = std::make_unique<TCellStep>(*FGame, QStringLiteral("Paint by key"));
            if (!New->Paint(R, C, Run.Value))
                continue;
            Run.Step = New.get();
            std::unique_ptr<TRun> Keep = std::move(FRun);
            PushStep(std::move(New));
            FRun = std::move(Keep);
            Step = Run.Step;
            grdGame->InvalidateCell(R, C);
            continue;
        }
        if (Step->Paint(R, C, Run.Value)) {
            grdGame->InvalidateCell(R, C);
            Changed = true;
        }
    }
    Run.Extent = Extent;
    if (Changed && Drawing())
        PictureChanged();
    else if (Changed && !Run.Mouse)
        grdGame->Invalidate(); // a key: the lights follow at once
    ShowPosition(Row, Col);
}

void TfrmDuRovaza::EndRun() {
    // A stroke of the drawing is one step of its own history once it is over.
    const std::unique_ptr<TRun> Run = std::move(FRun);
    if (Run && Run->DrawingSteps && Drawing())
        FDrawingHistory->PushStroke(std::move(Run->DrawingSteps));
}

void TfrmDuRovaza::grdGameLightPressed(TStripeKind Kind, int Index) {
    // Only an olive light does something, and only fix-point lights are olive.
    if (FlagFixes() && !FPlay->BlocksPainting())
        RevealLine(Index, Kind);
}

void TfrmDuRovaza::RevealLine(int Index, TStripeKind Kind) {
    const std::vector<TCellState> Before = FGame->Board();
    if (ApplyFixes(*FGame, Index, Kind,
                   FRevealPerCell ? TFixesLimit::FirstCell : TFixesLimit::WholeLine) == 0)
        return;
    auto Step = std::make_unique<TCellStep>(*FGame, QStringLiteral("Reveal"));
    const int Length = FGame->StripeCount(Kind == skRow ? skColumn : skRow);
    const int Cols = FGame->StripeCount(skColumn);
    for (int i = 0; i < Length; ++i) {
        const int Row = Kind == skRow ? Index : i;
        const int Col = Kind == skRow ? i : Index;
        const TCellState Was = Before[static_cast<std::size_t>(Row) * Cols + Col];
        if (Was != FGame->Cells(Row, Col))
            Step->Add({Row, Col, Was, FGame->Cells(Row, Col)});
    }
    PushStep(std::move(Step));
}

void TfrmDuRovaza::mnuGameClick() {
    MenuItem("mnuGameFlagerrors")->setChecked(FlagErrors());
    MenuItem("mnuGameFlagfixes")->setChecked(FlagFixes());
    MenuItem("mnuGameReveal")->setEnabled(FlagFixes());
    UpdateSolveItems();
}

void TfrmDuRovaza::mnuGameClearClick() {
    if (ZyConfirm(this, QStringLiteral("Are you sure you want to clear all cells in the game?"),
                  QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // A step, yet no change of the document: the mark stays as it was.
    auto Step = std::make_unique<TCellStep>(*FGame, QStringLiteral("Clear"), false);
    const int Cols = FGame->StripeCount(skColumn);
    const std::vector<TCellState>& Board = FGame->Board();
    for (std::size_t i = 0; i < Board.size(); ++i)
        if (Board[i] != csGray)
            Step->Add({static_cast<int>(i / Cols), static_cast<int>(i % Cols), Board[i], csGray});
    FGame->Clear();
    ClearMarks();
    grdGame->Invalidate();
    PushStep(std::move(Step));
}

void TfrmDuRovaza::mnuGameFlagerrorsClick() {
    TBoardViewOptions Options = grdGame->Options();
    Options.FlagErrors = !Options.FlagErrors;
    SetOptions(Options);
    UpdateLayout(false);
}

void TfrmDuRovaza::mnuGameFlagfixesClick() {
    TBoardViewOptions Options = grdGame->Options();
    Options.FlagFixes = !Options.FlagFixes;
    SetOptions(Options);
    UpdateLayout(false);
}

void TfrmDuRovaza::mnuGameRevealClick() {
    MenuItem("mnuGameRevealPercell")->setChecked(FRevealPerCell);
    MenuItem("mnuGameRevealPerstripe")->setChecked(!FRevealPerCell);
}

void TfrmDuRovaza::mnuGameRevealPercellClick() {
    FRevealPerCell = true;
}

void TfrmDuRovaza::mnuGameRevealPerstripeClick() {
    FRevealPerCell = false;
}

void TfrmDuRovaza::mnuGameAutoClick() {
    AutoCompleteBoard();
}

TAutoCompleteResult TfrmDuRovaza::AutoCompleteBoard() {
    QElapsedTimer Monotonic;
    Monotonic.start();
    const std::function<long long()> Now =
        FAutoCompleteClock ? FAutoCompleteClock : [&Monotonic] { return Monotonic.nsecsElapsed(); };
    TAutoCompleteResult Result;
    long long RunStart = 0;
    EndRun();
    FPlay->Assisted();
    const std::vector<TCellState> Before = FGame->Board();
    {
        TWaitCursor Wait;
        TRunInterrupt Interrupt(&FRunInterrupt);
        // Events come in with every repaint, and between lines when a tenth of a second passed
        // without any (a stretch of lines that force nothing).
        QElapsedTimer SinceEvents;
        SinceEvents.start();
        const auto LetEventsIn = [&SinceEvents] {
            SinceEvents.restart();
            QCoreApplication::processEvents();
        };
        RunStart = Now();
        TPaintThrottle Throttle([&] { return (Now() - RunStart) / 1000000; },
                                [&] {
                                    grdGame->Repaint();
                                    LetEventsIn();
                                });
        Result = AutoComplete(
            *FGame, [&Throttle] { Throttle.Tick(); },
            [&] {
                if (SinceEvents.elapsed() >= 100)
                    LetEventsIn();
                return Interrupt.StopRequested();
            });
        if (Result.Writes > 0) {
            // One step, also for a run that was stopped.
            auto Step = std::make_unique<TCellStep>(*FGame, QStringLiteral("Auto complete"));
            Step->AddDifferences(Before);
            ClearMarks();
            grdGame->Invalidate();
            PushStep(std::move(Step));
        }
    }
    // A board this run solved is told of by the run's own message, not by the solved notice.
    grdGame->RefreshProgress();
    barStatus->showMessage(Result.Stopped
                               ? FormatStopped(Result.Passes)
                               : FormatRunTime(static_cast<double>(Now() - RunStart) / 1e9));
    if (FCloseAfterRun) {
        // The window was asked to close while the run held it: it closes now, asking about
        // the changes first as always.
        FCloseAfterRun = false;
        close();
    }
    return Result;
}

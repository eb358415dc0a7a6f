#include "ui/window/drawing_mode.h"

#include "ui/solving/full_solve_run.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_types.h"
#include "solver/full_solver.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/picture_size_dialog.h"
#include "ui/dialogs/properties_dialog.h"
#include "ui/solving/full_solve_run.h"
#include "ui/solving/live_verdict.h"
#include "ui/window/board_layout.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_history.h"
#include "ui/window/game_host.h"
#include "ui/window/make_unique_proposal.h"
#include "ui/window/menu_items.h"
#include "ui/window/play_runs.h"
#include "ui/window/puzzle_step.h"
#include "ui/window/solve_commands.h"
#include "ui/window/status_messages.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <array>

namespace {

// A white picture of NewRows x NewCols with Old (Rows x Cols) laid in so that its top left cell
// lands on row DRow, column DCol; cells of Old that fall outside are lost.
std::vector<std::uint8_t> Placed(const std::vector<std::uint8_t>& Old, int Rows, int Cols,
                                 int NewRows, int NewCols, int DRow, int DCol) {
    std::vector<std::uint8_t> P(static_cast<std::size_t>(NewRows) * NewCols, 0);
    for (int r = 0; r < NewRows; ++r)
        for (int c = 0; c < NewCols; ++c) {
            const int R = r - DRow;
            const int C = c - DCol;
            if (R >= 0 && R < Rows && C >= 0 && C < Cols)
                P[static_cast<std::size_t>(r) * NewCols + c] =
                    Old[static_cast<std::size_t>(R) * Cols + C];
        }
    return P;
}

} // namespace

TDrawingMode::TDrawingMode(TWindowParts& Parts) : FParts(Parts) {
    lblVerdict = new QLabel(Parts.Window);
    lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
    Parts.Status->Bar()->addPermanentWidget(lblVerdict);
    lblVerdict->hide();
    FVerdict = new TLiveVerdictRunner(this);
    connect(FVerdict, &TLiveVerdictRunner::verdictReady, this, &TDrawingMode::ShowVerdict);
    FHistory = new TDrawingHistory(*Parts.Host, this);
    connect(FHistory, &TDrawingHistory::pictureRestored, this, &TDrawingMode::DrawingRestored);
    connect(FHistory, &TDrawingHistory::stepsChanged, this,
            [this] { FParts.Runs->UpdateEditItems(); });
    FMakeUnique = new TMakeUniqueProposal(Parts.Window, Parts.View, Parts.Status->Bar());
    connect(FMakeUnique, &TMakeUniqueProposal::applyRequested, this, &TDrawingMode::ApplyProposal);
    // The proposal's buttons take the verdict's room; the verdict comes back with the picture
    // it then judges.
    connect(FMakeUnique, &TMakeUniqueProposal::shownChanged, this,
            [this](bool Shown) { lblVerdict->setVisible(!Shown && Active()); });
}

TDrawingMode::~TDrawingMode() {
    // The steps and the proposal go before the parts they refer to.
    disconnect(FHistory, nullptr, this, nullptr);
    disconnect(FMakeUnique, nullptr, this, nullptr);
    FHistory->Clear();
}

void TDrawingMode::DrawingRestored(bool Resized) {
    if (!Active())
        return;
    if (Resized)
        FParts.Layout->UpdateLayout(true);
    PictureChanged();
}

void TDrawingMode::ShowDrawingMark(bool Shown) {
    TBoardViewOptions Options = FParts.View->Options();
    Options.Picture = Shown;
    FParts.View->SetOptions(Options);
}

void TDrawingMode::MakeUnique() {
    if (!Active())
        return;
    FParts.Runs->EndRun();
    FMakeUnique->Propose(FParts.Host->Game());
}

void TDrawingMode::ApplyProposal() {
    if (!Active() || !FMakeUnique->Shown())
        return;
    FParts.Runs->EndRun();
    const TDrawnPicture Before = PictureOf(FParts.Host->Game());
    ShowPictureIn(*FParts.Host, FMakeUnique->Proposed());
    FHistory->PushPicture(Before, tr("Make unique"));
    PictureChanged();
}

void TDrawingMode::EditProperties() {
    const TZyGame& Game = FParts.Host->Game();
    TfrmProperties Dialog(FParts.Window);
    Dialog.SetPuzzle(Game.Title(), Game.Credits());
    if (Dialog.exec() != QDialog::Accepted)
        return;
    if (Dialog.Title() == Game.Title() && Dialog.Credits() == Game.Credits())
        return;
    FParts.Host->ChangePuzzle([&](TZyGame& Puzzle) {
        Puzzle.SetTitle(Dialog.Title());
        Puzzle.SetCredits(Dialog.Credits());
    });
    // The title shows in the clue corner; a drawing becomes a document only when it is used.
    FParts.Layout->UpdateLayout(false);
    FParts.View->Invalidate();
    if (!Active())
        FParts.Document->SetModified(true);
}

std::vector<std::uint8_t> TDrawingMode::Picture() const {
    const TZyGame& Game = FParts.Host->Game();
    std::vector<std::uint8_t> Result;
    Result.reserve(Game.Board().size());
    for (TCellState State : Game.Board())
        Result.push_back(State == csBlack);
    return Result;
}

void TDrawingMode::StartDrawing(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                                const std::string& Title, bool NewDocument) {
    auto State = std::make_unique<TDrawingState>();
    State->Backup.Assign(&FParts.Host->Game());
    State->FileName = FParts.Document->FileName();
    State->Modified = FParts.Document->Modified();
    State->NewDocument = NewDocument;
    FHistory->Clear();
    // A new picture is nobody's yet; the open puzzle's picture keeps its credits.
    if (NewDocument)
        FParts.Host->ChangePuzzle([](TZyGame& Game) { Game.SetCredits({}); });
    ShowPicture(Rows, Cols, Picture, Title);
    FDrawing = std::move(State);
    // The grid keeps its place and its cells from stroke to stroke.
    FParts.View->SetReserveClueRoom(true);
    FParts.Document->UpdateCaption();
    FParts.Runs->UpdateEditItems();
    FParts.Solving->UpdateSolveItems();
    FParts.Status->SetProgressShown(false);
    ShowDrawingMark(true);
    lblVerdict->show();
    FParts.Layout->UpdateLayout(true);
    EnableDrawingItems();
    PictureChanged();
}

void TDrawingMode::EnableDrawingItems() {
    // Solve and Check puzzle follow the mode through UpdateSolveItems.
    for (const char* Name :
         {"mnuFileSave", "mnuFileSaveas", "mnuFileRedesign", "mnuGameClear", "mnuGameAuto"})
        MenuItem(*FParts.Window, Name)->setEnabled(!Active());
}

void TDrawingMode::ShowPicture(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                               const std::string& Title) {
    FParts.Runs->EndRun();
    FParts.Host->ChangePuzzle([&](TZyGame& Game) { Game.SetTitle(Title); });
    ShowPictureIn(*FParts.Host, {Rows, Cols, Picture});
}

void TDrawingMode::PictureChanged() {
    // A proposal was for the picture as it was.
    FMakeUnique->Drop();
    // The clue lists follow the picture; only lines whose runs changed get new ones.
    const TZyGame& Game = FParts.Host->Game();
    TZyDefinition Shown;
    SetPictureClues(Shown, Game.StripeCount(skRow), Game.StripeCount(skColumn), Picture());
    bool Changed = false;
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i)
            if (Shown.Stripes(i, Kind).ClusterList() != Game.Stripes(i, Kind).ClusterList()) {
                FParts.Host->SetClues(i, Kind, Shown.Stripes(i, Kind));
                Changed = true;
            }
    if (Changed)
        FParts.Layout->UpdateLayout(false);
    FParts.View->SetMarks({});
    FParts.View->Invalidate();
    FParts.Runs->UpdateEditItems();
    lblVerdict->setText(tr("Checking\u2026"));
    FVerdict->Request(Game);
}

void TDrawingMode::ShowVerdict(const TLiveVerdict& Verdict) {
    if (!Active())
        return;
    lblVerdict->setText(VerdictText(Verdict));
    FParts.View->SetMarks(Verdict.Verdict == TSolveVerdict::Multiple ? Verdict.Ambiguous
                                                                     : std::vector<std::uint8_t>());
}

void TDrawingMode::InvertPicture() {
    if (!Active())
        return;
    std::vector<std::uint8_t> P = Picture();
    for (std::uint8_t& Cell : P)
        Cell = !Cell;
    SetPicture(P);
}

void TDrawingMode::ShiftPicture(int DRow, int DCol) {
    if (!Active())
        return;
    const int Rows = FParts.Host->Game().StripeCount(skRow);
    const int Cols = FParts.Host->Game().StripeCount(skColumn);
    // Cells shifted over the edge are lost; the other edge comes in white.
    SetPicture(Placed(Picture(), Rows, Cols, Rows, Cols, DRow, DCol));
}

bool TDrawingMode::ResizePicture(int Top, int Bottom, int Left, int Right) {
    if (!Active() || (Top == 0 && Bottom == 0 && Left == 0 && Right == 0))
        return false;
    FParts.Runs->EndRun();
    const int Rows = FParts.Host->Game().StripeCount(skRow);
    const int Cols = FParts.Host->Game().StripeCount(skColumn);
    // At least one line of the old picture stays, and the new one is not too large.
    const auto Fits = [](long long Count, long long Before, long long After) {
        return Count + std::min(Before, 0LL) + std::min(After, 0LL) >= 1 &&
               Count + Before + After <= MaxStripeCount;
    };
    if (!Fits(Rows, Top, Bottom) || !Fits(Cols, Left, Right))
        return false;
    const int NewRows = Rows + Top + Bottom;
    const int NewCols = Cols + Left + Right;
    const std::vector<std::uint8_t> P = Placed(Picture(), Rows, Cols, NewRows, NewCols, Top, Left);
    const TDrawnPicture Before = PictureOf(FParts.Host->Game());
    ShowPicture(NewRows, NewCols, P, FParts.Host->Game().Title());
    FHistory->PushPicture(Before,
                          Top + Bottom + Left + Right > 0 ? tr("Add line") : tr("Remove line"));
    FParts.Layout->UpdateLayout(true);
    PictureChanged();
    return true;
}

void TDrawingMode::ResizeAtEdge(const QAction* Item, int Count) {
    std::array<int, 4> Counts{};
    const int Edge = Item->data().toInt();
    if (Edge >= 1 && Edge <= 4)
        Counts[static_cast<std::size_t>(Edge - 1)] = Count;
    ResizePicture(Counts[0], Counts[1], Counts[2], Counts[3]);
}

void TDrawingMode::SetPicture(const std::vector<std::uint8_t>& P) {
    FParts.Runs->EndRun();
    const TDrawnPicture Before = PictureOf(FParts.Host->Game());
    FParts.Host->ChangeBoard([&](TZyGame& Game) {
        const int Cols = Game.StripeCount(skColumn);
        for (int r = 0; r < Game.StripeCount(skRow); ++r)
            for (int c = 0; c < Cols; ++c)
                Game.SetCells(r, c, P[static_cast<std::size_t>(r) * Cols + c] ? csBlack : csWhite);
    });
    FHistory->PushPicture(Before, tr("Change picture"));
    PictureChanged();
}

void TDrawingMode::UsePicture() {
    if (!Active())
        return;
    const std::unique_ptr<TDrawingState> State = StopDrawing();
    FParts.Solving->UpdateSolveItems();
    // The picture is the solution, not the state of play.
    FParts.Host->Clear();
    FParts.View->SetMarks({});
    lblVerdict->hide();
    EnableDrawingItems();
    if (State->NewDocument) {
        // A new puzzle: there is nothing before it to go back to.
        FParts.Runs->ClearUndo();
        FParts.Document->SetFileName(TDocumentCommands::NoName);
        FParts.Document->SetModified(true);
    } else {
        // One step on top of those made before on the open puzzle: Undo brings that puzzle
        // back as it was when the drawing began, and the steps before it apply to it again.
        FParts.Runs->UndoStack()->push(
            new TPuzzleStep(*FParts.Host, State->Backup, tr("Use as puzzle"), *this));
    }
    FParts.Runs->UpdateEditItems();
    ShowPlay(false);
}

void TDrawingMode::PuzzleReplaced(bool Resized) {
    // Another size lays the window out anew, as opening a puzzle does; the same size keeps the
    // window and its cells as they are and only makes room for other clues.
    FParts.Layout->UpdateLayout(Resized);
    FParts.Status->StartPlay();
}

void TDrawingMode::CancelDrawing() {
    if (!Active())
        return;
    const std::unique_ptr<TDrawingState> State = StopDrawing();
    FParts.Solving->UpdateSolveItems();
    FParts.Host->Assign(&State->Backup);
    FParts.Runs->UpdateEditItems();
    FParts.View->SetMarks({});
    lblVerdict->hide();
    EnableDrawingItems();
    FParts.Document->SetFileName(State->FileName);
    FParts.Document->SetModified(State->Modified);
    ShowPlay(true);
}

std::unique_ptr<TDrawingMode::TDrawingState> TDrawingMode::StopDrawing() {
    FVerdict->Cancel();
    FParts.Runs->EndRun();
    FHistory->Clear();
    FMakeUnique->Drop();
    std::unique_ptr<TDrawingState> State = std::move(FDrawing);
    FParts.View->SetReserveClueRoom(false);
    return State;
}

void TDrawingMode::ShowPlay(bool Relayout) {
    FParts.Status->SetProgressShown(true);
    ShowDrawingMark(false);
    FParts.Layout->UpdateLayout(Relayout);
    FParts.Status->StartPlay();
    FParts.View->Invalidate();
}

void TDrawingMode::NewDrawing() {
    if (!FParts.Document->CheckSaved())
        return;
    TfrmPictureSize Dialog(FParts.Window);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    StartDrawing(Dialog.Rows(), Dialog.Cols(),
                 std::vector<std::uint8_t>(static_cast<std::size_t>(Dialog.Rows()) * Dialog.Cols()),
                 std::string(), true);
}

void TDrawingMode::PictureMenuShowing() {
    const QWidget& Window = *FParts.Window;
    const bool On = Active();
    MenuItem(Window, "mnuGamePictureEdit")->setEnabled(!On);
    for (const char* Name :
         {"mnuGamePictureUse", "mnuGamePictureCancel", "mnuGamePictureInvert", "mnuGamePictureLeft",
          "mnuGamePictureRight", "mnuGamePictureUp", "mnuGamePictureDown", "mnuGamePictureUnique"})
        MenuItem(Window, Name)->setEnabled(On);
    const int Rows = FParts.Host->Game().StripeCount(skRow);
    const int Cols = FParts.Host->Game().StripeCount(skColumn);
    MenuItem(Window, "mnuGamePictureAddTop")->setEnabled(On && Rows < MaxStripeCount);
    MenuItem(Window, "mnuGamePictureAddBottom")->setEnabled(On && Rows < MaxStripeCount);
    MenuItem(Window, "mnuGamePictureAddLeft")->setEnabled(On && Cols < MaxStripeCount);
    MenuItem(Window, "mnuGamePictureAddRight")->setEnabled(On && Cols < MaxStripeCount);
    MenuItem(Window, "mnuGamePictureRemoveTop")->setEnabled(On && Rows > 1);
    MenuItem(Window, "mnuGamePictureRemoveBottom")->setEnabled(On && Rows > 1);
    MenuItem(Window, "mnuGamePictureRemoveLeft")->setEnabled(On && Cols > 1);
    MenuItem(Window, "mnuGamePictureRemoveRight")->setEnabled(On && Cols > 1);
}

void TDrawingMode::EditPicture() {
    if (Active())
        return;
    // The picture is what the board shows; a board without black cells starts from the
    // puzzle's solution when the solver finds one quickly. It looks on a worker thread, with
    // a box to cancel the look in once it takes a while, so that the window keeps painting.
    const TZyGame& Game = FParts.Host->Game();
    std::vector<std::uint8_t> P = Picture();
    bool AnyBlack = false;
    for (std::uint8_t Cell : P)
        AnyBlack = AnyBlack || Cell;
    if (!AnyBlack) {
        TFullSolveOptions Options;
        Options.FromScratch = true;
        Options.TimeLimit = 2;
        const TFullSolveResult Result = RunFullSolve(
            FParts.Window, tr("Looking for the puzzle's picture..."), Game, nullptr, Options);
        if (!Result.Solutions.empty())
            for (std::size_t i = 0; i < P.size(); ++i)
                P[i] = Result.Solutions[0][i] == csBlack;
    }
    StartDrawing(Game.StripeCount(skRow), Game.StripeCount(skColumn), P, Game.Title(), false);
}

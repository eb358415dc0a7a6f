// The drawing mode: presses paint a picture freely, the clue areas show the picture's clues as
// it is drawn, and the full solver judges them in the background after every stroke. "Use as
// puzzle" keeps the clues and clears the board; "Cancel drawing" brings back what was there.
#include "ui/window/main_window.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_types.h"
#include "solver/full_solver.h"
#include "ui/exchange/image_import.h"
#include "ui/solving/live_verdict.h"
#include "ui/dialogs/picture_size_dialog.h"
#include "ui/dialogs/properties_dialog.h"
#include "ui/window/drawing_history.h"
#include "ui/window/make_unique_proposal.h"
#include "ui/window/puzzle_step.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <array>

void TfrmDuRovaza::CreateDrawingParts() {
    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
    barStatus->addPermanentWidget(lblVerdict);
    lblVerdict->hide();
    FVerdict = new TLiveVerdictRunner(this);
    connect(FVerdict, &TLiveVerdictRunner::verdictReady, this, &TfrmDuRovaza::ShowVerdict);
    FMakeUnique = new TMakeUniqueProposal(this, grdGame, barStatus);
    connect(FMakeUnique, &TMakeUniqueProposal::applyRequested, this, &TfrmDuRovaza::ApplyProposal);
    // The proposal's buttons take the verdict's room; the verdict comes back with the picture
    // it then judges.
    connect(FMakeUnique, &TMakeUniqueProposal::shownChanged, this,
            [this](bool Shown) { lblVerdict->setVisible(!Shown && Drawing()); });
}

void TfrmDuRovaza::mnuGamePictureUniqueClick() {
    if (!Drawing())
        return;
    EndRun();
    FMakeUnique->Propose(*FGame);
}

QString TfrmDuRovaza::CreditsLostNote() {
    return tr("A ZY document keeps the title only: the author, copyright and catalogue entry are "
              "lost. Export as .non to keep them.");
}

void TfrmDuRovaza::mnuGamePicturePropertiesClick() {
    TfrmProperties Dialog(this);
    Dialog.SetPuzzle(FGame->Title(), FGame->Credits());
    if (Dialog.exec() != QDialog::Accepted)
        return;
    if (Dialog.Title() == FGame->Title() && Dialog.Credits() == FGame->Credits())
        return;
    FGame->SetTitle(Dialog.Title());
    FGame->SetCredits(Dialog.Credits());
    // The title shows in the clue corner; a drawing becomes a document only when it is used.
    UpdateLayout(false);
    grdGame->Invalidate();
    if (!Drawing())
        SetModified(true);
}

void TfrmDuRovaza::ApplyProposal() {
    if (!Drawing() || !FMakeUnique->Shown())
        return;
    EndRun();
    const TDrawnPicture Before = PictureOf(*FGame);
    ShowPictureIn(*FGame, FMakeUnique->Proposed());
    FDrawingHistory->PushPicture(Before, QStringLiteral("Make unique"));
    PictureChanged();
}

void TfrmDuRovaza::DrawingRestored(bool Resized) {
    if (!Drawing())
        return;
    if (Resized)
        UpdateLayout(true);
    PictureChanged();
}

std::vector<std::uint8_t> TfrmDuRovaza::Picture() const {
    std::vector<std::uint8_t> Result;
    Result.reserve(FGame->Board().size());
    for (TCellState State : FGame->Board())
        Result.push_back(State == csBlack);
    return Result;
}

void TfrmDuRovaza::StartDrawing(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                                const std::string& Title, bool NewDocument) {
    auto State = std::make_unique<TDrawingState>();
    State->Backup.Assign(FGame.get());
    State->FileName = FFileName;
    State->Modified = FModified;
    State->NewDocument = NewDocument;
    if (!FDrawingHistory) {
        // The game of the run is there from now on, and so are the drawing's steps.
        FDrawingHistory = new TDrawingHistory(*FGame, this);
        connect(FDrawingHistory, &TDrawingHistory::pictureRestored, this,
                &TfrmDuRovaza::DrawingRestored);
        connect(FDrawingHistory, &TDrawingHistory::stepsChanged, this,
                &TfrmDuRovaza::UpdateEditItems);
    }
    FDrawingHistory->Clear();
    // A new picture is nobody's yet; the open puzzle's picture keeps its credits.
    if (NewDocument)
        FGame->SetCredits({});
    ShowPicture(Rows, Cols, Picture, Title);
    FDrawing = std::move(State);
    UpdateEditItems();
    UpdateSolveItems();
    SetProgressShown(false);
    ShowDrawingMark(true);
    lblVerdict->show();
    UpdateLayout(true);
    EnableDrawingItems();
    PictureChanged();
}

void TfrmDuRovaza::ShowDrawingMark(bool Shown) {
    TBoardViewOptions Options = grdGame->Options();
    Options.Picture = Shown;
    SetOptions(Options);
}

void TfrmDuRovaza::EnableDrawingItems() {
    // Solve and Check puzzle follow the mode through UpdateSolveItems.
    for (const char* Name :
         {"mnuFileSave", "mnuFileSaveas", "mnuFileRedesign", "mnuGameClear", "mnuGameAuto"})
        MenuItem(Name)->setEnabled(!Drawing());
}

void TfrmDuRovaza::ShowPicture(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                               const std::string& Title) {
    EndRun();
    FGame->SetTitle(Title);
    ShowPictureIn(*FGame, {Rows, Cols, Picture});
}

void TfrmDuRovaza::PictureChanged() {
    // A proposal was for the picture as it was.
    FMakeUnique->Drop();
    // The clue lists follow the picture; only lines whose runs changed get new ones.
    TZyDefinition Shown;
    SetPictureClues(Shown, FGame->StripeCount(skRow), FGame->StripeCount(skColumn), Picture());
    bool Changed = false;
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < FGame->StripeCount(Kind); ++i)
            if (Shown.Stripes(i, Kind).ClusterList() != FGame->Stripes(i, Kind).ClusterList()) {
                FGame->SetClues(i, Kind, Shown.Stripes(i, Kind));
                Changed = true;
            }
    if (Changed)
        UpdateLayout(false);
    grdGame->SetMarks({});
    grdGame->Invalidate();
    UpdateEditItems();
    lblVerdict->setText(QStringLiteral("Checking\u2026"));
    FVerdict->Request(*FGame);
}

void TfrmDuRovaza::ShowVerdict(const TLiveVerdict& Verdict) {
    if (!Drawing())
        return;
    lblVerdict->setText(VerdictText(Verdict));
    grdGame->SetMarks(Verdict.Verdict == TSolveVerdict::Multiple ? Verdict.Ambiguous
                                                                 : std::vector<std::uint8_t>());
}

void TfrmDuRovaza::InvertPicture() {
    if (!Drawing())
        return;
    std::vector<std::uint8_t> P = Picture();
    for (std::uint8_t& Cell : P)
        Cell = !Cell;
    SetPicture(P);
}

void TfrmDuRovaza::ShiftPicture(int DRow, int DCol) {
    if (!Drawing())
        return;
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    const std::vector<std::uint8_t> Old = Picture();
    std::vector<std::uint8_t> P(Old.size(), 0);
    // Cells shifted over the edge are lost; the other edge comes in white.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            const int R = r - DRow;
            const int C = c - DCol;
            if (R >= 0 && R < Rows && C >= 0 && C < Cols)
                P[static_cast<std::size_t>(r) * Cols + c] =
                    Old[static_cast<std::size_t>(R) * Cols + C];
        }
    SetPicture(P);
}

bool TfrmDuRovaza::ResizePicture(int Top, int Bottom, int Left, int Right) {
    if (!Drawing() || (Top == 0 && Bottom == 0 && Left == 0 && Right == 0))
        return false;
    EndRun();
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    // At least one line of the old picture stays, and the new one is not too large.
    const auto Fits = [](long long Count, long long Before, long long After) {
        return Count + std::min(Before, 0LL) + std::min(After, 0LL) >= 1 &&
               Count + Before + After <= MaxStripeCount;
    };
    if (!Fits(Rows, Top, Bottom) || !Fits(Cols, Left, Right))
        return false;
    const int NewRows = Rows + Top + Bottom;
    const int NewCols = Cols + Left + Right;
    const std::vector<std::uint8_t> Old = Picture();
    std::vector<std::uint8_t> P(static_cast<std::size_t>(NewRows) * NewCols, 0);
    for (int r = 0; r < NewRows; ++r)
        for (int c = 0; c < NewCols; ++c) {
            const int R = r - Top;
            const int C = c - Left;
            if (R >= 0 && R < Rows && C >= 0 && C < Cols)
                P[static_cast<std::size_t>(r) * NewCols + c] =
                    Old[static_cast<std::size_t>(R) * Cols + C];
        }
    const TDrawnPicture Before = PictureOf(*FGame);
    ShowPicture(NewRows, NewCols, P, FGame->Title());
    FDrawingHistory->PushPicture(Before, Top + Bottom + Left + Right > 0
                                             ? QStringLiteral("Add line")
                                             : QStringLiteral("Remove line"));
    UpdateLayout(true);
    PictureChanged();
    return true;
}

void TfrmDuRovaza::SetPicture(const std::vector<std::uint8_t>& P) {
    EndRun();
    const TDrawnPicture Before = PictureOf(*FGame);
    const int Cols = FGame->StripeCount(skColumn);
    for (int r = 0; r < FGame->StripeCount(skRow); ++r)
        for (int c = 0; c < Cols; ++c)
            FGame->SetCells(r, c, P[static_cast<std::size_t>(r) * Cols + c] ? csBlack : csWhite);
    FDrawingHistory->PushPicture(Before, QStringLiteral("Change picture"));
    PictureChanged();
}

void TfrmDuRovaza::UsePicture() {
    if (!Drawing())
        return;
    FVerdict->Cancel();
    EndRun();
    FDrawingHistory->Clear();
    FMakeUnique->Drop();
    const std::unique_ptr<TDrawingState> State = std::move(FDrawing);
    UpdateSolveItems();
    // The picture is the solution, not the state of play.
    FGame->Clear();
    grdGame->SetMarks({});
    lblVerdict->hide();
    EnableDrawingItems();
    if (State->NewDocument) {
        // A new puzzle: there is nothing before it to go back to.
        ClearUndo();
        SetFileName(NoName);
        SetModified(true);
    } else {
        // One step on top of those made before on the open puzzle: Undo brings that puzzle
        // back as it was when the drawing began, and the steps before it apply to it again.
        FUndo->push(new TPuzzleStep(*FGame, State->Backup, QStringLiteral("Use as puzzle"),
                                    [this](bool Resized) { PuzzleReplaced(Resized); }));
    }
    UpdateEditItems();
    SetProgressShown(true);
    ShowDrawingMark(false);
    UpdateLayout(false);
    StartPlay();
    grdGame->Invalidate();
}

void TfrmDuRovaza::PuzzleReplaced(bool Resized) {
    // Another size lays the window out anew, as opening a puzzle does; the same size keeps the
    // window and its cells as they are and only makes room for other clues.
    UpdateLayout(Resized);
    StartPlay();
}

void TfrmDuRovaza::CancelDrawing() {
    if (!Drawing())
        return;
    FVerdict->Cancel();
    EndRun();
    FDrawingHistory->Clear();
    FMakeUnique->Drop();
    std::unique_ptr<TDrawingState> State = std::move(FDrawing);
    UpdateSolveItems();
    FGame->Assign(&State->Backup);
    UpdateEditItems();
    grdGame->SetMarks({});
    lblVerdict->hide();
    EnableDrawingItems();
    SetFileName(State->FileName);
    SetModified(State->Modified);
    SetProgressShown(true);
    ShowDrawingMark(false);
    UpdateLayout(true);
    StartPlay();
    grdGame->Invalidate();
}

void TfrmDuRovaza::mnuFileNewDrawClick() {
    if (!CheckSaved())
        return;
    TfrmPictureSize Dialog(this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    StartDrawing(Dialog.Rows(), Dialog.Cols(),
                 std::vector<std::uint8_t>(static_cast<std::size_t>(Dialog.Rows()) * Dialog.Cols()),
                 std::string(), true);
}

void TfrmDuRovaza::mnuGamePictureClick() {
    const bool On = Drawing();
    MenuItem("mnuGamePictureEdit")->setEnabled(!On);
    for (const char* Name :
         {"mnuGamePictureUse", "mnuGamePictureCancel", "mnuGamePictureInvert", "mnuGamePictureLeft",
          "mnuGamePictureRight", "mnuGamePictureUp", "mnuGamePictureDown", "mnuGamePictureUnique"})
        MenuItem(Name)->setEnabled(On);
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    MenuItem("mnuGamePictureAddTop")->setEnabled(On && Rows < MaxStripeCount);
    MenuItem("mnuGamePictureAddBottom")->setEnabled(On && Rows < MaxStripeCount);
    MenuItem("mnuGamePictureAddLeft")->setEnabled(On && Cols < MaxStripeCount);
    MenuItem("mnuGamePictureAddRight")->setEnabled(On && Cols < MaxStripeCount);
    MenuItem("mnuGamePictureRemoveTop")->setEnabled(On && Rows > 1);
    MenuItem("mnuGamePictureRemoveBottom")->setEnabled(On && Rows > 1);
    MenuItem("mnuGamePictureRemoveLeft")->setEnabled(On && Cols > 1);
    MenuItem("mnuGamePictureRemoveRight")->setEnabled(On && Cols > 1);
}

void TfrmDuRovaza::mnuGamePictureEditClick() {
    if (Drawing())
        return;
    // The picture is what the board shows; a board without black cells starts from the
    // puzzle's solution when the solver finds one quickly.
    std::vector<std::uint8_t> P = Picture();
    bool AnyBlack = false;
    for (std::uint8_t Cell : P)
        AnyBlack = AnyBlack || Cell;
    if (!AnyBlack) {
        TFullSolveOptions Options;
        Options.FromScratch = true;
        Options.TimeLimit = 2;
        const TFullSolveResult Result = FullSolve(*FGame, nullptr, Options);
        if (!Result.Solutions.empty())
            for (std::size_t i = 0; i < P.size(); ++i)
                P[i] = Result.Solutions[0][i] == csBlack;
    }
    StartDrawing(FGame->StripeCount(skRow), FGame->StripeCount(skColumn), P, FGame->Title(), false);
}

void TfrmDuRovaza::mnuGamePictureUseClick() {
    UsePicture();
}
void TfrmDuRovaza::mnuGamePictureCancelClick() {
    CancelDrawing();
}
void TfrmDuRovaza::mnuGamePictureInvertClick() {
    InvertPicture();
}
void TfrmDuRovaza::mnuGamePictureLeftClick() {
    ShiftPicture(0, -1);
}
void TfrmDuRovaza::mnuGamePictureRightClick() {
    ShiftPicture(0, 1);
}
void TfrmDuRovaza::mnuGamePictureUpClick() {
    ShiftPicture(-1, 0);
}
void TfrmDuRovaza::mnuGamePictureDownClick() {
    ShiftPicture(1, 0);
}

namespace {

// The counts for ResizePicture that change the edge of a resize item's tag (1 top, 2 bottom,
// 3 left, 4 right) by Count lines.
std::array<int, 4> EdgeCounts(const QAction* Item, int Count) {
    std::array<int, 4> Counts{};
    const int Edge = Item->data().toInt();
    if (Edge >= 1 && Edge <= 4)
        Counts[static_cast<std::size_t>(Edge - 1)] = Count;
    return Counts;
}

} // namespace

void TfrmDuRovaza::mnuGamePictureAddClick(QAction* Sender) {
    const auto [Top, Bottom, Left, Right] = EdgeCounts(Sender, 1);
    ResizePicture(Top, Bottom, Left, Right);
}
void TfrmDuRovaza::mnuGamePictureRemoveClick(QAction* Sender) {
    const auto [Top, Bottom, Left, Right] = EdgeCounts(Sender, -1);
    ResizePicture(Top, Bottom, Left, Right);
}

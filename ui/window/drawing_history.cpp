/*
 * Keeps the undo steps of a drawing on a stack of their own. Strokes arrive as cell steps, and
 * changes of the whole picture as steps holding complete pictures before and after; both must be
 * on the board before they are pushed. Undo and Redo let the stack rewrite the game, then compare
 * the board's size with the one noted beforehand, so that listeners learn whether it changed.
 */
#include "ui/window/drawing_history.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "solver/game/zy_game.h"
#include "ui/window/cell_step.h"
#include "ui/window/game_host.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// A step that replaces the whole picture. Pushed once the game shows the picture after, so
// the stack's first redo does nothing.
class TPictureStep : public QUndoCommand {
public:
    // FAfter is read from the game right here, so the change must be finished before the step is
    // made.
    TPictureStep(TGameHost& Host, TDrawnPicture Before, const QString& Text)
        : QUndoCommand(Text), FHost(Host), FBefore(std::move(Before)),
          FAfter(PictureOf(Host.Game())) {}

    bool Unchanged() const { return FBefore == FAfter; }

    void undo() override {
        ShowPictureIn(FHost, FBefore);
        FWritten = false;
    }
    void redo() override {
        if (FWritten)
            return;
        ShowPictureIn(FHost, FAfter);
        FWritten = true;
    }

private:
    TGameHost& FHost;
    TDrawnPicture FBefore;
    TDrawnPicture FAfter;
    bool FWritten = true;
};

} // namespace

TDrawnPicture PictureOf(const TZyGame& Game) {
    TDrawnPicture Picture;
    Picture.Rows = Game.StripeCount(skRow);
    Picture.Cols = Game.StripeCount(skColumn);
    Picture.Cells.reserve(Game.Board().size());
    // Only black counts: gray and white cells both become 0, and ShowPictureIn later writes them
    // as white.
    for (TCellState State : Game.Board())
        Picture.Cells.push_back(State == csBlack);
    return Picture;
}

void ShowPictureIn(TGameHost& Host, const TDrawnPicture& Picture) {
    TZyDefinition Definition;
    Definition.SetTitle(Host.Game().Title());
    Definition.SetCredits(Host.Game().Credits());
    SetPictureClues(Definition, Picture.Rows, Picture.Cols, Picture.Cells);
    Host.ChangePuzzle([&](TZyGame& Game) {
        Game.Assign(&Definition);
        // White cells are written as well as black ones, so none stays undecided. Cells lie row by
        // row: with 5 columns, row 2, column 3 is index 2 * 5 + 3 = 13.
        for (int r = 0; r < Picture.Rows; ++r)
            for (int c = 0; c < Picture.Cols; ++c)
                Game.SetCells(r, c,
                              Picture.Cells[static_cast<std::size_t>(r) * Picture.Cols + c]
                                  ? csBlack
                                  : csWhite);
    });
}

TDrawingHistory::TDrawingHistory(TGameHost& Host, QObject* Parent)
    : QObject(Parent), FHost(Host), FSteps(new QUndoStack(this)) {
    connect(FSteps, &QUndoStack::canUndoChanged, this, &TDrawingHistory::stepsChanged);
    connect(FSteps, &QUndoStack::canRedoChanged, this, &TDrawingHistory::stepsChanged);
}

TDrawingHistory::~TDrawingHistory() {
    // The steps write into the game, which may go before this object does.
    disconnect(FSteps, nullptr, this, nullptr);
    // Clearing deletes the steps without undoing them, so the game isn't touched.
    FSteps->clear();
}

void TDrawingHistory::PushStroke(std::unique_ptr<TCellStep> Stroke) {
    if (!Stroke || Stroke->Empty())
        return;
    // The stack takes ownership and calls redo at once, which a stroke already written ignores.
    FSteps->push(Stroke.release());
}

void TDrawingHistory::PushPicture(const TDrawnPicture& Before, const QString& Text) {
    auto Step = std::make_unique<TPictureStep>(FHost, Before, Text);
    if (Step->Unchanged())
        return;
    FSteps->push(Step.release());
}

bool TDrawingHistory::CanUndo() const {
    return FSteps->canUndo();
}

bool TDrawingHistory::CanRedo() const {
    return FSteps->canRedo();
}

void TDrawingHistory::Undo() {
    if (!FSteps->canUndo())
        return;
    const TZyGame& Game = FHost.Game();
    // Copied as numbers because Game is a reference and shows the new size after the undo: going
    // from 4 rows back to 3 compares 4 with 3 and reports a resize.
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    FSteps->undo();
    emit pictureRestored(Rows != Game.StripeCount(skRow) || Cols != Game.StripeCount(skColumn));
}

void TDrawingHistory::Redo() {
    if (!FSteps->canRedo())
        return;
    const TZyGame& Game = FHost.Game();
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    FSteps->redo();
    emit pictureRestored(Rows != Game.StripeCount(skRow) || Cols != Game.StripeCount(skColumn));
}

void TDrawingHistory::Clear() {
    FSteps->clear();
}

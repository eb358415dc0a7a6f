// Play on the board: presses, drags and keys paint runs of cells, a click on an olive light
// reveals fix points, and every change is a step on the undo stack that Undo takes back and Redo
// does again.
#pragma once

#include "model/zy_types.h"
#include "ui/board/board_view.h"

#include <QObject>

#include <memory>

class QAction;
class QUndoStack;
class TCellStep;
struct TWindowParts;

class TPlayRuns : public QObject {
    Q_OBJECT
public:
    explicit TPlayRuns(TWindowParts& Parts);
    ~TPlayRuns() override;

    // The board's signals.
    void CellPressed(int Row, int Col, Qt::MouseButton Button);
    void LightPressed(TStripeKind Kind, int Index);
    void CellDragged(int Row, int Col);
    void DragFinished();
    // Escape during a drag: its cells get their states of before, and it leaves no step.
    void DragCancelled();
    void CellKeyed(int Row, int Col, TBoardView::TPaintKey Key);
    void CursorMoved(int FromRow, int FromCol, int Row, int Col, bool Extend);
    void CellHovered(int Row, int Col);
    // Ends the run under way, if any: the next press or key starts a new one.
    void EndRun();

    // Every change of the board is a step on the undo stack. Pushes a step whose cells are
    // written already; an empty step, and any step while drawing, is dropped.
    QUndoStack* UndoStack() const { return FUndo; }
    void PushStep(std::unique_ptr<TCellStep> Step);
    // Forgets every step: the board no longer is the one the steps were made on.
    void ClearUndo();
    // Whether the steps between the saved state and the current one change the document
    // (Clear does not), or the saved state is no longer on the stack.
    bool StepsModify() const { return FStepsModify; }
    void Undo();
    void Redo();
    // Undo and Redo are enabled when there is a step to take; while drawing, they take and do
    // again the drawing's own steps.
    void UpdateEditItems();

    // Game | Clear, once its question is answered Ok: one step that leaves the document's mark
    // alone.
    void ClearBoard();
    // How much a click on an olive light reveals: one cell or the whole line.
    bool RevealPerCell() const { return FRevealPerCell; }
    void SetRevealPerCell(bool Value) { FRevealPerCell = Value; }
    void RevealLine(int Index, TStripeKind Kind);
    // The Reveal fix points menu as it opens: its checks follow the mode.
    void RevealMenuShowing();

signals:
    // StepsModify changed.
    void stepsModifyChanged();

private:
    // A run: the cells one press and the drag after it paint, or one key and the Shift+arrows
    // after it. It paints Value from its first cell along one line, to an end that may move
    // out and back: cells passed again on the way back get their state before the run. In
    // play the run's step is the top of the undo stack and grows there; in the drawing mode
    // its step only remembers what to take back.
    struct TRun {
        TCellStep* Step = nullptr;               // play: the stack's top step
        std::unique_ptr<TCellStep> DrawingSteps; // drawing mode: the changes alone
        int Row = 0, Col = 0;                    // the first cell
        TCellState Value = csGray;
        bool Mouse = false;       // a drag (else a key run)
        TStripeKind Axis = skRow; // the line it runs along, once it has left
        int Extent = 0;           // how far it reaches: signed, along Axis
    };
    void StartRun(int Row, int Col, TCellState Value, bool Mouse);
    void SetRunEnd(int Row, int Col);
    TCellStep* RunStep() const;
    void ShowPosition(int Row, int Col);
    // The undo stack changed its state: board, marks, mark and Edit items follow.
    void StackChanged();
    // Finds StepsModify again; one step away from the saved state looks at that step alone.
    void UpdateStepsModify();

    TWindowParts& FParts;
    QUndoStack* FUndo = nullptr;
    QAction* FUndoItem = nullptr; // Edit | Undo and Redo
    QAction* FRedoItem = nullptr;
    std::unique_ptr<TRun> FRun;
    bool FKeyPainted = false;      // a key painted since the puzzle came
    TCellState FKeyValue = csGray; // what it produced
    bool FRevealPerCell = false;
    bool FStepsModify = false;
    int FStepsClean = 0; // the stack's clean index and index StepsModify was found at
    int FStepsIndex = 0;
};

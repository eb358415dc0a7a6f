// The drawing mode: presses paint a picture freely, the clue areas show the picture's clues as
// it is drawn, and the full solver judges them in the background after every stroke. "Use as
// puzzle" keeps the clues and clears the board; "Cancel drawing" brings back what was there.
#pragma once

#include "solver/game/zy_game.h"
#include "ui/window/puzzle_step_listener.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class TDrawingHistory;
class TLiveVerdictRunner;
class TMakeUniqueProposal;
struct TLiveVerdict;
struct TWindowParts;

class TDrawingMode : public QObject, private TPuzzleStepListener {
    Q_OBJECT
public:
    // Puts the verdict label into the status bar, hidden until a drawing starts.
    explicit TDrawingMode(TWindowParts& Parts);
    ~TDrawingMode() override;

    bool Active() const { return FDrawing != nullptr; }
    // The drawing is of a new or imported picture, a document of its own.
    bool NewDocument() const { return FDrawing && FDrawing->NewDocument; }
    // StartDrawing shows a picture of Rows x Cols cells (entries row by row, nonzero black) as
    // the board, its clues in the clue areas; NewDocument makes the puzzle it becomes unnamed.
    // While drawing, presses paint black (left; again for white) and white (right), the clues
    // follow every stroke, and the full solver judges them in the background: the verdict
    // label tells the verdict, the board rings the cells in which two solutions differ.
    // UsePicture keeps the clues, clears the board to gray and marks the document modified:
    // for the open puzzle (Edit picture) one step that Undo takes back to the puzzle of before,
    // for a new one (a new or imported picture) a new unnamed document without steps.
    // CancelDrawing restores the puzzle, name and mark of before.
    void StartDrawing(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                      const std::string& Title, bool NewDocument);
    void InvertPicture();
    // Moves the picture by whole cells; what leaves at one edge is lost, the other edge is
    // white.
    void ShiftPicture(int DRow, int DCol);
    // Grows or shrinks the picture at its edges: a positive count adds that many white lines
    // at its edge, a negative one removes that many lines there. The picture keeps 1 to
    // MaxStripeCount rows and columns; a change that would leave that range does nothing.
    // Answers whether the picture changed.
    bool ResizePicture(int Top, int Bottom, int Left, int Right);
    // The same for a resize item of the Picture menu: its tag names the edge (1 top, 2 bottom,
    // 3 left, 4 right).
    void ResizeAtEdge(const QAction* Item, int Count);
    void UsePicture();
    void CancelDrawing();
    // What the document asks before a command leaves the drawing for another puzzle. Save,
    // Save as, Redesign, Clear, Auto complete, Solve and Check puzzle are off while drawing.
    static constexpr const char* LeaveDrawingQuestion = QT_TRANSLATE_NOOP(
        "TDrawingMode",
        "Leave the drawing? The picture is lost unless you use it as the puzzle first.");
    // The board's black cells as a picture.
    std::vector<std::uint8_t> Picture() const;
    // The clue lists follow the picture after a stroke, and the verdict is asked for anew.
    void PictureChanged();
    QLabel* VerdictLabel() const { return lblVerdict; }
    TLiveVerdictRunner* VerdictRunner() const { return FVerdict; }
    // The drawing's own steps for Edit | Undo and Redo: every stroke, Invert, Shift, each line
    // added or removed and an applied Make unique. They end with the drawing.
    TDrawingHistory* History() const { return FHistory; }
    // Game | Picture | Make unique: the changes it proposes, shown until Apply or Cancel.
    TMakeUniqueProposal* MakeUniqueProposal() const { return FMakeUnique; }
    void MakeUnique();
    // Game | Picture | Properties: title and credits of the puzzle (drawn or not).
    void EditProperties();

    // File | New | Draw picture, Game | Picture | Edit picture, and the Picture menu as it
    // opens.
    void NewDrawing();
    void EditPicture();
    void PictureMenuShowing();

private:
    // Makes the board a picture of Rows x Cols cells with its clues.
    void ShowPicture(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                     const std::string& Title);
    void SetPicture(const std::vector<std::uint8_t>& Picture);
    void ShowVerdict(const TLiveVerdict& Verdict);
    // Turns the items that do not apply to a picture off while drawing, on again after.
    void EnableDrawingItems();
    // After Undo or Redo of Use as puzzle brought back a whole other puzzle.
    void PuzzleReplaced(bool Resized) override;
    // Undo or Redo of the drawing's own steps brought back another picture.
    void DrawingRestored(bool Resized);
    // Apply of the make-unique proposal: the picture takes its changes as one step.
    void ApplyProposal();
    // The board's mark of the drawing mode, which also keeps the lights off while it is on.
    void ShowDrawingMark(bool Shown);

    // What to go back to, while the drawing lasts.
    struct TDrawingState {
        TZyGame Backup;
        QString FileName;
        bool Modified = false;
        bool NewDocument = false;
    };
    // Ends the drawing: its background verdict, its steps and any proposal go, and the state
    // to go back to is handed over.
    std::unique_ptr<TDrawingState> StopDrawing();
    // Shows the window for play again after the drawing ended; Relayout lays it out anew.
    void ShowPlay(bool Relayout);

    TWindowParts& FParts;
    std::unique_ptr<TDrawingState> FDrawing;
    TLiveVerdictRunner* FVerdict = nullptr;
    QLabel* lblVerdict = nullptr;
    TDrawingHistory* FHistory = nullptr;
    TMakeUniqueProposal* FMakeUnique = nullptr;
};

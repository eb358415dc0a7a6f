// The steps of a drawing: every stroke, Invert, Shift and every line added or removed is one
// step that Edit | Undo takes back and Redo does again while the board is a picture. The steps
// live as long as the drawing: they apply to the picture only, never to the puzzle that comes
// back when the drawing ends.
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QUndoCommand;
class QUndoStack;
class TCellStep;
class TGameHost;
class TZyGame;

// The board's picture as a whole: its size and its cells, row by row, nonzero black.
struct TDrawnPicture {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::uint8_t> Cells;

    bool operator==(const TDrawnPicture&) const = default;
};

// The picture a game's board shows.
TDrawnPicture PictureOf(const TZyGame& Game);
// Makes the game the puzzle of Picture with its board drawn: the clues follow the picture, the
// title and credits stay.
void ShowPictureIn(TGameHost& Host, const TDrawnPicture& Picture);

class TDrawingHistory : public QObject {
    Q_OBJECT
public:
    TDrawingHistory(TGameHost& Host, QObject* Parent);
    ~TDrawingHistory() override;

    // A stroke whose cells are written already; an empty one is dropped.
    void PushStroke(std::unique_ptr<TCellStep> Stroke);
    // A change of the whole picture (Invert, Shift, a resize, Make unique's changes) that the
    // game shows already; Before is the picture as it was. Nothing is kept when the two agree.
    void PushPicture(const TDrawnPicture& Before, const QString& Text);

    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    // Forgets every step: a drawing begins or ends.
    void Clear();
    QUndoStack* Stack() const { return FSteps; }

signals:
    // An undo or redo changed the picture; Resized when its size changed with it.
    void pictureRestored(bool Resized);
    // Undo or Redo became possible or impossible.
    void stepsChanged();

private:
    TGameHost& FHost;
    QUndoStack* FSteps = nullptr;
};

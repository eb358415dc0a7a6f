// Helpers for driving the main window in tests.
#pragma once

#include "ui/board/board_grid.h"
#include "ui/window/main_window.h"

#include <QColor>
#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class TZyDefinition;

// What the answered message box showed.
struct TBoxSeen {
    bool Shown = false;
    bool Cancelled = false; // set to stop waiting
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton DefaultButton = QMessageBox::NoButton;
};

// Waits (inside the box's own event loop) for the next modal message box, records it and
// lets Answer close it. Gives up after a few seconds, leaving Shown false.
std::shared_ptr<TBoxSeen> AnswerNextBox(std::function<void(QMessageBox&)> Answer);
// Answers that press a button, or Escape.
std::function<void(QMessageBox&)> Press(QMessageBox::StandardButton Button);
std::function<void(QMessageBox&)> PressEscape();

// While it lives, presses Escape in the progress box of that object name as soon as the box
// shows; Seen() tells whether it did.
class TEscapeProgress {
public:
    TEscapeProgress(QWidget& Window, const char* BoxName);
    bool Seen() const { return FSeen; }

private:
    QTimer FPoll;
    bool FSeen = false;
};

// A main window, shown and exposed.
std::unique_ptr<TfrmDuRovaza> ShowMainWindow();

// A puzzle from clue texts, e.g. MakePuzzle("T", {"2", "1"}, {"1", "1", "1"}).
void MakePuzzle(TZyDefinition& Definition, const std::string& Title,
                const std::vector<std::string>& Rows, const std::vector<std::string>& Columns);
// Copies the puzzle into the window's game and lays the board out again.
void LoadPuzzle(TfrmDuRovaza& Window, const TZyDefinition& Definition);

// Grid cell geometry in the grid widget's own coordinates (the border included).
QRect CellInWidget(const TBoardGrid& Grid, int ACol, int ARow);
QPoint CellCentre(const TBoardGrid& Grid, int ACol, int ARow);

// A press (and release) of Button at a point of the grid widget, or a whole double click:
// press, release, double-click press, release.
void Click(TBoardGrid& Grid, QPoint Point, Qt::MouseButton Button);
void DoubleClick(TBoardGrid& Grid, QPoint Point, Qt::MouseButton Button);

// The grid as painted now.
QImage GrabGrid(TBoardGrid& Grid);
QColor PixelAt(const QImage& Image, QPoint Point);

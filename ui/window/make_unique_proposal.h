// Game | Picture | Make unique: the fewest cells of the drawn picture whose change gives its
// clues exactly one solution, looked for off the window's thread with progress and Cancel,
// then shown on the board (each cell to change framed) with Apply and Cancel in the status bar
// until the user chooses or the picture changes.
#pragma once

#include "ui/window/drawing_history.h"

#include <QObject>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class TBoardView;
class TZyGame;
struct TMakeUniqueResult;

class TMakeUniqueProposal : public QObject {
    Q_OBJECT
public:
    // The proposal's part of the status bar goes into Bar; Board frames its cells; Window is
    // the parent of the progress and message boxes.
    TMakeUniqueProposal(QWidget* Window, TBoardView* Board, QStatusBar* Bar);
    ~TMakeUniqueProposal() override;

    // Looks for the changes on the picture Game's board shows (black and white cells only).
    // When it finds some they are shown as the proposal; a picture whose clues are unique
    // already, or one that no change within the bound makes unique, is told in a box and
    // nothing is shown; a cancelled run shows nothing. A proposal shown before goes first.
    void Propose(const TZyGame& Game);
    // Whether a proposal is shown, and the picture it proposes.
    bool Shown() const { return FShown; }
    const TDrawnPicture& Proposed() const { return FProposed; }
    // The number of cells the proposal changes.
    int ChangeCount() const { return FChangeCount; }
    // Takes the proposal off the board and the status bar.
    void Drop();

    // The texts of the boxes and of the status bar.
    static QString AlreadyUniqueText();
    static QString NotFoundText(int Bound);
    static QString ProposalText(const TMakeUniqueResult& Result);
    static QString ProposalHint(const TMakeUniqueResult& Result);

    QLabel* Label() const { return lblProposal; }
    QPushButton* ApplyButton() const { return butApply; }
    QPushButton* CancelButton() const { return butDiscard; }

signals:
    // Apply was pressed: the window changes the picture to Proposed() as one step.
    void applyRequested();
    // A proposal came up or went; it takes the status bar's room while it is there.
    void shownChanged(bool Shown);

private:
    QWidget* FWindow;
    TBoardView* FBoard;
    QWidget* pnlProposal = nullptr;
    QLabel* lblProposal = nullptr;
    QPushButton* butApply = nullptr;
    QPushButton* butDiscard = nullptr;
    bool FShown = false;
    TDrawnPicture FProposed;
    int FChangeCount = 0;
};

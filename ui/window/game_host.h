// The one game of a window, and the one place that writes it: every write is announced, so that
// the views repaint from the announcements instead of every writer remembering to.
#pragma once

#include "solver/game/zy_game.h"

#include <QObject>

#include <utility>

class TGameHost : public QObject {
    Q_OBJECT
public:
    explicit TGameHost(QObject* Parent = nullptr) : QObject(Parent) {}

    const TZyGame& Game() const { return FGame; }

    // One cell: announced as that cell.
    void SetCells(int Row, int Col, TCellState Value);
    // Every cell gray again.
    void Clear();
    // Clue lists, title and board from Source: the whole puzzle changed.
    void Assign(const TPersistent* Source);
    void SetClues(int Index, TStripeKind Kind, const TZyStripe& Clues);
    // Writes of many cells through the game itself (a solver run, Auto complete, a step taken
    // back), announced once when Write returns or throws.
    template <class TWrite> decltype(auto) ChangeBoard(TWrite&& Write) {
        const TAnnounce Announce(*this, false);
        return std::forward<TWrite>(Write)(FGame);
    }
    // The same for writes that may change clues and title too (a wizard run, a file read).
    template <class TWrite> decltype(auto) ChangePuzzle(TWrite&& Write) {
        const TAnnounce Announce(*this, true);
        return std::forward<TWrite>(Write)(FGame);
    }

signals:
    void cellChanged(int Row, int Col);
    void boardChanged();
    // Clues, title or size.
    void puzzleChanged();

private:
    class TAnnounce {
    public:
        TAnnounce(TGameHost& Host, bool Puzzle) : FHost(Host), FPuzzle(Puzzle) {}
        ~TAnnounce() {
            if (FPuzzle)
                emit FHost.puzzleChanged();
            else
                emit FHost.boardChanged();
        }
        TAnnounce(const TAnnounce&) = delete;
        TAnnounce& operator=(const TAnnounce&) = delete;

    private:
        TGameHost& FHost;
        bool FPuzzle;
    };

    TZyGame FGame;
};

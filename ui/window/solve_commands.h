// Game | Solve and Game | Check puzzle: the full solver run behind them, with its result. Solve
// takes the painted cells as givens and fills in the solution (when several, the cells they
// share, marking those where two differ); Check judges the clues alone and says what it found
// in a box (marking the cells where two solutions differ). Neither works in the drawing mode,
// whose own verdict and rings judge the picture as it is drawn and whose board is the picture:
// both items are disabled there, and both calls return a result Stopped for the reason
// "drawing" without touching the board or its marks.
#pragma once

#include "solver/full_solver.h"

#include <QObject>
#include <QString>

struct TWindowParts;

class TSolveCommands : public QObject {
    Q_OBJECT
public:
    explicit TSolveCommands(TWindowParts& Parts) : FParts(Parts) {}

    TFullSolveResult SolveBoard();
    TFullSolveResult CheckPuzzle();
    // The texts Check shows for a result.
    static QString CheckText(const TFullSolveResult& Result);
    // Solve and Check are enabled outside the drawing mode only; the Game menu as it opens.
    void UpdateSolveItems();
    void GameMenuShowing();

private:
    void MarkDifferences(const TFullSolveResult& Result);

    TWindowParts& FParts;
};

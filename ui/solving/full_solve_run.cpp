#include "ui/solving/full_solve_run.h"

#include "model/zy_definition.h"
#include "ui/solving/progress_run.h"

#include <memory>

TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, const TZyPuzzle& Puzzle,
                              const std::vector<TCellState>* Board) {
    // The worker gets copies of its own: the window's game may repaint meanwhile.
    auto Definition = std::make_shared<TZyDefinition>();
    Definition->Assign(&Puzzle);
    std::vector<TCellState> Cells;
    if (Board)
        Cells = *Board;
    TFullSolveResult Result;
    RunWithProgress(Parent, Caption, [&](TProgressShare& Share) {
        TFullSolveOptions Options;
        Options.Cancel = &Share.Cancel;
        Options.Progress = [&Share](const TSolveProgress& Progress) {
            Share.Fraction = Progress.Fraction;
        };
        Result = FullSolve(*Definition, Board ? &Cells : nullptr, Options);
    });
    return Result;
}

// Making a picture's clues unique: the fewest cell changes after which the clues of a picture
// have exactly one solution, or, leaving the picture as it is, the fewest givens (cells printed
// on the empty grid) after which its clues with them have one. Both run the full solver again
// and again, so they take a cancel flag, a time limit and a progress callback as it does.
#pragma once

#include "solver/full_solver.h"
#include "solver/solve_control.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One cell changed in the picture (From black or white, To the other), or one given (From
// gray, To the picture's cell).
struct TPictureChange {
    int Row = 0;
    int Col = 0;
    TCellState From = csGray;
    TCellState To = csGray;

    bool operator==(const TPictureChange&) const = default;
};

enum class TMakeUniqueStatus {
    AlreadyUnique, // the clues had one solution already: no change, no given
    Unique,        // after Changes the clues have one solution
    Failed,        // no set of changes within MaxChanges was found
    Stopped,       // cancelled or over the time limit (StopReason): Changes empty
};

struct TMakeUniqueOptions {
    double TimeLimit = 0;                                // seconds; 0 for none
    const std::atomic<bool>* Cancel = nullptr;           // raised by another thread to stop the run
    std::function<void(const TSolveProgress&)> Progress; // called from the working thread
    double ProgressInterval = 0.1;                       // seconds between progress calls
    // The most cells changed (or givens placed); 0 for the default, a tenth of the cells and
    // at least 4 (MakeUniqueBound).
    int MaxChanges = 0;
    // Search nodes and SAT conflicts each run of the full solver may take; 0 for no limit. A
    // run over it stops the whole with StopReason "node limit".
    long long NodeLimit = 0;
    // Orders the candidates that score alike, so that the generator's runs differ by seed;
    // the same seed gives the same answer everywhere.
    std::uint64_t Seed = 0;
};

struct TMakeUniqueResult {
    TMakeUniqueStatus Status = TMakeUniqueStatus::Stopped;
    // In reading order. For MakeUnique the changed cells, for MakeUniqueByGivens the givens.
    std::vector<TPictureChange> Changes;
    // The picture after the changes, row by row (the picture as passed for givens).
    std::vector<TCellState> Picture;
    // MakeUniqueByGivens: the grid as printed, the givens painted and gray elsewhere (the
    // board to hand to FullSolve as givens); MakeUnique: empty.
    std::vector<TCellState> Givens;
    // The full solver's verdict and difficulty on the clues after the changes (with the
    // givens); Stopped while not known.
    TSolveVerdict Verdict = TSolveVerdict::Stopped;
    TSolveDifficulty Difficulty = TSolveDifficulty::Line;
    std::string StopReason; // "cancelled", "time limit" or "node limit"
    int Evaluations = 0;    // pictures (or sets of givens) judged on the way
    double Seconds = 0;
};

// The default bound on the number of changes for a picture of Rows x Cols.
int MakeUniqueBound(int Rows, int Cols);

// Changes as few cells of Picture (Rows x Cols, row by row, black or white only) as it can
// find, so that the clues of the picture have exactly one solution. Only cells in or next to
// the region where two solutions differ are tried; no change leaves a row or column with no
// black cell or with no white cell (a line that is so already stays so). Raises EZyError for
// a size below 1 or over MaxStripeCount, a picture of another size, or a gray cell.
TMakeUniqueResult MakeUnique(int Rows, int Cols, const std::vector<TCellState>& Picture,
                             const TMakeUniqueOptions& Options = {});

// Leaves Picture as it is and chooses as few givens as it can find, each a cell of the
// picture, so that the picture is the one solution of its clues with the givens. Each given
// kept is needed: without any one of them the clues have another solution.
TMakeUniqueResult MakeUniqueByGivens(int Rows, int Cols, const std::vector<TCellState>& Picture,
                                     const TMakeUniqueOptions& Options = {});

// The puzzle generator: a picture of a given size whose clues have exactly one solution and
// take exactly the difficulty asked (line logic alone, probing, or search), reproducible from
// a seed on every machine.
#pragma once

#include "solver/full_solver.h"
#include "solver/solve_control.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TZyDefinition;

struct TGenerateOptions {
    int Rows = 15;
    int Cols = 15;
    TSolveDifficulty Difficulty = TSolveDifficulty::Probing;
    // The same seed, size and difficulty give the same picture on every machine.
    std::uint64_t Seed = 0;
    double TimeLimit = 0;                                // seconds; 0 for none
    const std::atomic<bool>* Cancel = nullptr;           // raised by another thread to stop the run
    std::function<void(const TSolveProgress&)> Progress; // called from the working thread
    double ProgressInterval = 0.1;                       // seconds between progress calls
};

struct TGenerateResult {
    // Unique when a puzzle was made (then always of the difficulty asked), Stopped otherwise.
    TSolveVerdict Verdict = TSolveVerdict::Stopped;
    TSolveDifficulty Difficulty = TSolveDifficulty::Line;
    // The picture, Rows x Cols row by row, black and white: the solution of its clues.
    std::vector<TCellState> Picture;
    // "cancelled", "time limit", or "no puzzle found in N pictures" where the size has no
    // puzzle of the difficulty (2 x 2 has none that is unique) or it is very rare.
    std::string StopReason;
    int Pictures = 0; // random pictures started
    int Flips = 0;    // cells changed on the way, over all pictures
    double Seconds = 0;
};

// Raises EZyError for a width or height below 2 or over MaxStripeCount.
TGenerateResult GeneratePuzzle(const TGenerateOptions& Options);

// The share of black cells the generator starts from for a difficulty and size, in percent.
int GeneratorDensity(TSolveDifficulty Difficulty, int Rows, int Cols);

// "Random 20 x 15, needs probing, seed 1234" (width first): the title of a generated puzzle,
// enough to make it again.
std::string GeneratedTitle(const TGenerateOptions& Options);

// Gives Definition the clues of Picture (Rows x Cols, row by row); the title stays.
void SetCellPictureClues(TZyDefinition& Definition, int Rows, int Cols,
                         const std::vector<TCellState>& Picture);

// Parses "line", "probing" or "search"; false for anything else.
bool ParseDifficulty(const std::string& Text, TSolveDifficulty& Difficulty);

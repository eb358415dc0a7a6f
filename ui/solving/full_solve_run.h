// The full solver run from the window: on a worker thread, with a progress box that has a
// Cancel button (Escape cancels too) while the window keeps painting.
#pragma once

#include "solver/full_solver.h"

#include <QString>

#include <vector>

class QWidget;
class TZyPuzzle;

// Copies the puzzle (and Board, when given) and solves the copy on a worker thread. A short
// run shows nothing and takes no user input meanwhile; a longer one shows a modal progress box
// titled Caption over Parent. Cancel ends the run with the verdict Stopped. An error of the
// solver comes back as the exception it was.
TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, const TZyPuzzle& Puzzle,
                              const std::vector<TCellState>* Board);

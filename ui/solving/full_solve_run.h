// The full solver run from the window: on a worker thread (solve_job.h), with a progress box that
// has a Cancel button (Escape cancels too) while the window keeps painting.
#pragma once

#include "solver/full_solver.h"

#include <QString>

#include <vector>

class QWidget;
class TSolveJob;
class TZyPuzzle;

// Solves a copy of the puzzle (and Board, when given) with Job and Options (whose Cancel and
// Progress the job sets). A short run shows nothing and
// takes no user input meanwhile; a longer one shows a modal progress box titled Caption over
// Parent: a bar of the share done while the solver can tell it, else a busy bar, and below the
// caption the time so far and the nodes searched. Cancel ends the run with the verdict Stopped.
// An error of the solver comes back as the exception it was.
TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, TSolveJob& Job,
                              const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                              const TFullSolveOptions& Options = {});
// The same with a job of its own.
TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, const TZyPuzzle& Puzzle,
                              const std::vector<TCellState>* Board,
                              const TFullSolveOptions& Options = {});
// Options for a run the user waits for (Solve, Check): a portfolio of searches on the cores
// worth it for the puzzle's size (PortfolioThreads).
TFullSolveOptions WaitedForOptions(const TZyPuzzle& Puzzle);
// The text under the caption: "12 s, 3,456 nodes searched".
QString SolveProgressText(double Seconds, long long Nodes);

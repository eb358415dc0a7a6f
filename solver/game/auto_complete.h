// Auto complete: paint every fix point of every row and column, pass after pass, until a pass
// paints nothing.
#pragma once

#include "solver/game/zy_game.h"

#include <functional>

struct TAutoCompleteResult {
    int Passes = 0;       // passes made, the last one (which painted nothing) included
    long long Writes = 0; // cells painted
    // Lines solved and the cells they hold; a line unchanged since it last forced nothing is
    // not solved again and not counted.
    long long LinesSolved = 0;
    long long CellsSolved = 0;
    bool Stopped = false; // ended by StopRequested before a pass painted nothing
};

// Rows 0.. then columns 0.. in every pass; a line whose painted cells no placement agrees
// with, or that forces nothing, is skipped. AfterWrite, when set, runs after every single
// cell write (the window repaints from there now and then). StopRequested, when set, is asked
// after every line: true ends the run there, keeping every cell written so far (Passes then
// counts the pass that was stopped).
TAutoCompleteResult AutoComplete(TZyGame& Game, const std::function<void()>& AfterWrite = {},
                                 const std::function<bool()>& StopRequested = {});

// What a board says about its puzzle after solving.
enum class TBoardVerdict { Solved, Contradiction, Stuck };
// Solved: no gray cell left and every line agrees; Contradiction: some line has no agreeing
// placement; Stuck: otherwise. GrayCells receives the number of gray cells.
TBoardVerdict JudgeBoard(const TZyGame& Game, long long& GrayCells);

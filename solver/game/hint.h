// Hints: the next step a person could take by logic on a partly painted board, with its reason
// in plain words. A line's steps come from the leftmost and the rightmost placement of its
// clues that agree with its painted cells: a block covers every cell its two placements share,
// and a cell that lies in the same gap in both is white. Where no line forces a cell, one cell
// tried either way that breaks a line (by line logic alone) is the step.
#pragma once

#include "model/zy_types.h"
#include "solver/game/hint_words.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TZyPuzzle;

// The starts of the blocks Clusters placed as far to the start of Cells as they go, agreeing
// with every painted cell; empty when no placement agrees. RightmostStarts places them as far
// to the end.
std::optional<std::vector<int>> LeftmostStarts(const std::vector<std::int32_t>& Clusters,
                                               const std::vector<TCellState>& Cells);
std::optional<std::vector<int>> RightmostStarts(const std::vector<std::int32_t>& Clusters,
                                                const std::vector<TCellState>& Cells);

// One step within a line: gray cells (indexes into the line) that must be Value, and why, in
// words that follow the line's name ("the 7 must cover cells 4 to 6 wherever it lies"; cells
// counted from 1), in the language of the words ExplainLine was given.
struct TLineStep {
    std::vector<int> Cells;
    TCellState Value = csGray;
    std::string Reason;
};

// The steps of one line, in line order: first every overlap and gap the two extreme placements
// show; where they show nothing, what every placement agrees on (from the line solver). Empty
// when nothing is forced or no placement agrees (see LineBroken).
std::vector<TLineStep> ExplainLine(const std::vector<std::int32_t>& Clusters,
                                   const std::vector<TCellState>& Cells,
                                   const THintWords& Words = EnglishHintWords());
// No placement of Clusters agrees with the painted Cells.
bool LineBroken(const std::vector<std::int32_t>& Clusters, const std::vector<TCellState>& Cells);

struct THintCell {
    int Row = 0;
    int Col = 0;
    TCellState Value = csGray;
    bool operator==(const THintCell&) const = default;
};

struct TZyHint {
    enum class TKind {
        Solved, // no gray cell is left and every line agrees with its clues
        Broken, // a line's painted cells fit no placement of its clues
        Line,   // a line forces Cells
        Probe,  // one cell tried one way breaks a line: Cells holds it the other way
        Stuck,  // neither: the next step needs a guess
    };
    TKind Kind = TKind::Stuck;
    // The line the step is about (for Probe the line that breaks); Index -1 for none.
    TStripeKind Line = skRow;
    int Index = -1;
    std::vector<THintCell> Cells;
    // The whole sentence: "Row 5: the 7 must cover cells 4 to 6 wherever it lies".
    std::string Text;
};

// The next step on Board (the puzzle's cells row by row, as TZyGame::Board()): a broken line
// first, then the line step with the most cells (rows before columns on a tie), then a probe.
// A board of another size fails with an EZyError.
// Words gives the sentences' language.
TZyHint FindHint(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Board,
                 const THintWords& Words = EnglishHintWords());

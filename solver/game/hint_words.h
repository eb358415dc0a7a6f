// The words of a hint's sentence. A hint is put together from phrases: the name of a line, a
// list of cells, the name of a block, the reason a line forces cells. Each phrase is a virtual
// function that gets its parts already worded; these give English, and a subclass may give
// another language (the window's follows the user's). Texts are UTF-8; cells, lines and blocks
// are counted from 1 in every number handed in.
#pragma once

#include "model/zy_types.h"

#include <string>
#include <vector>

class THintWords {
public:
    virtual ~THintWords() = default;

    // "Row 5", "Column 3"; LowerLineName "row 5" for the middle of a sentence.
    virtual std::string LineName(TStripeKind Kind, int Number) const;
    virtual std::string LowerLineName(TStripeKind Kind, int Number) const;
    // "4 to 6": a run of neighbouring cells.
    virtual std::string CellRun(int First, int Last) const;
    // "cell 4", or "cells 4 to 6, 9 and 12" for several runs (Runs as CellRun or a number).
    virtual std::string CellList(const std::vector<std::string>& Runs, bool OneCell) const;
    // "the 7"; "the second 3" where the clue has more than one 3 (Ordinal 1 the first, up to
    // 10); "the 3 numbered 12" beyond the tenth (Number the block's place in the clue).
    virtual std::string Block(int Length) const;
    virtual std::string OrdinalBlock(int Ordinal, int Length) const;
    virtual std::string NumberedBlock(int Length, int Number) const;
    // "black", "white".
    virtual std::string State(TCellState Value) const;

    // Why a line forces cells, after the line's name: Where is a CellList, OneCell whether it
    // names one cell.
    virtual std::string NoBlock(const std::string& Where, bool OneCell) const;
    virtual std::string Unreachable(const std::string& Where) const;
    virtual std::string Between(const std::string& Where, bool OneCell, const std::string& Before,
                                const std::string& After) const;
    virtual std::string Cover(const std::string& Block, const std::string& Where) const;
    virtual std::string EveryWay(const std::string& Clue, const std::string& Where,
                                 const std::string& State) const;

    // Whole sentences. LineStep: "Row 5: " and the reason. Broken: Clue empty for a line
    // without clues. Probe: the cell, the value tried, the line that breaks and the value.
    virtual std::string LineStep(const std::string& Line, const std::string& Reason) const;
    virtual std::string Broken(const std::string& Line, const std::string& Clue) const;
    virtual std::string Solved() const;
    virtual std::string Stuck() const;
    virtual std::string Probe(int Row, int Col, const std::string& Tried, const std::string& Line,
                              const std::string& Value) const;
};

// The English words.
const THintWords& EnglishHintWords();

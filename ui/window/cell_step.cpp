/*
 * Records the cells one step of play changed and writes them back on undo and redo. Changes come
 * in two forms: single ones kept in order by Paint, and a whole board's differences, which
 * AddDifferences takes once they are written and packs into runs. Undo and redo replay both forms
 * inside one ChangeBoard call, in opposite orders. FWritten flips with each of them, so redo
 * writes only after an undo.
 */
#include "ui/window/cell_step.h"

#include "ui/window/game_host.h"

#include <algorithm>

TCellStep::TCellStep(TGameHost& Game, const QString& Text, bool Modifies)
    : QUndoCommand(Text), FGame(Game), FModifies(Modifies) {}

bool TCellStep::Paint(int Row, int Col, TCellState Value) {
    const TCellState Before = FGame.Game().Cells(Row, Col);
    if (Before == Value)
        return false;
    FGame.SetCells(Row, Col, Value);
    FChanges.push_back({Row, Col, Before, Value});
    return true;
}

// Needs at least one change in FChanges, since back and pop_back on an empty vector are undefined;
// cells kept in FBoard can't be taken back here.
TCellChange TCellStep::Unpaint() {
    const TCellChange Change = FChanges.back();
    FGame.SetCells(Change.Row, Change.Col, Change.Before);
    FChanges.pop_back();
    return Change;
}

void TBoardChanges::Assign(const std::vector<TCellState>& Before,
                           const std::vector<TCellState>& After) {
    FRuns.clear();
    FStates.clear();
    const std::size_t Size = std::min(Before.size(), After.size());
    // Counted first, so that each vector is allocated once at its size.
    std::size_t Changed = 0;
    std::size_t Runs = 0;
    for (std::size_t i = 0; i < Size; ++i)
        if (Before[i] != After[i]) {
            ++Changed;
            // A run starts at cell 0 or after an unchanged cell, so this counts exactly the runs
            // the second loop pushes.
            Runs += i == 0 || Before[i - 1] == After[i - 1];
        }
    FRuns.reserve(Runs);
    FStates.reserve(Changed);
    for (std::size_t i = 0; i < Size; ++i) {
        if (Before[i] == After[i])
            continue;
        // With cells 3, 4 and 7 changed, 4 extends the run {3, 1} because 3 + 1 = 4, while 7
        // differs from 3 + 2 and opens {7, 1}.
        if (FRuns.empty() || FRuns.back().Start + FRuns.back().Length != i)
            FRuns.push_back({static_cast<std::uint32_t>(i), 0});
        ++FRuns.back().Length;
        FStates.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(Before[i]) |
                                                    static_cast<std::uint8_t>(After[i]) << 4));
    }
}

std::size_t TBoardChanges::Bytes() const {
    return FRuns.capacity() * sizeof(TRun) + FStates.capacity() * sizeof(std::uint8_t);
}

void TBoardChanges::Write(TZyGame& Game, int Cols, bool After) const {
    // FStates has no positions of its own: k goes on across the runs and must advance once per
    // cell, in the order Assign stored them.
    std::size_t k = 0;
    for (const TRun& Run : FRuns)
        for (std::uint32_t i = Run.Start; i < Run.Start + Run.Length; ++i, ++k) {
            const std::uint8_t Both = FStates[k];
            Game.SetCells(static_cast<int>(i / static_cast<std::uint32_t>(Cols)),
                          static_cast<int>(i % static_cast<std::uint32_t>(Cols)),
                          static_cast<TCellState>(After ? Both >> 4 : Both & 15));
        }
}

std::size_t TCellStep::Bytes() const {
    return FChanges.capacity() * sizeof(TCellChange) + FBoard.Bytes();
}

void TCellStep::AddDifferences(const std::vector<TCellState>& Before) {
    FBoard.Assign(Before, FGame.Game().Board());
}

void TCellStep::undo() {
    // Backwards, so that a cell changed twice ends with its first state.
    FGame.ChangeBoard([this](TZyGame& Game) {
        for (auto Change = FChanges.rbegin(); Change != FChanges.rend(); ++Change)
            Game.SetCells(Change->Row, Change->Col, Change->Before);
        FBoard.Write(Game, Game.StripeCount(skColumn), false);
    });
    FWritten = false;
}

void TCellStep::redo() {
    if (FWritten)
        return;
    FGame.ChangeBoard([this](TZyGame& Game) {
        FBoard.Write(Game, Game.StripeCount(skColumn), true);
        for (const TCellChange& Change : FChanges)
            Game.SetCells(Change.Row, Change.Col, Change.After);
    });
    FWritten = true;
}

#include "ui/window/cell_step.h"

#include "ui/window/game_host.h"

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

TCellChange TCellStep::Unpaint() {
    const TCellChange Change = FChanges.back();
    FGame.SetCells(Change.Row, Change.Col, Change.Before);
    FChanges.pop_back();
    return Change;
}

void TCellStep::AddDifferences(const std::vector<TCellState>& Before) {
    const std::vector<TCellState>& After = FGame.Game().Board();
    const int Cols = FGame.Game().StripeCount(skColumn);
    for (std::size_t i = 0; i < After.size() && i < Before.size(); ++i)
        if (Before[i] != After[i])
            FChanges.push_back({static_cast<int>(i / static_cast<std::size_t>(Cols)),
                                static_cast<int>(i % static_cast<std::size_t>(Cols)), Before[i],
                                After[i]});
}

void TCellStep::undo() {
    // Backwards, so that a cell changed twice ends with its first state.
    FGame.ChangeBoard([this](TZyGame& Game) {
        for (auto Change = FChanges.rbegin(); Change != FChanges.rend(); ++Change)
            Game.SetCells(Change->Row, Change->Col, Change->Before);
    });
    FWritten = false;
}

void TCellStep::redo() {
    if (FWritten)
        return;
    FGame.ChangeBoard([this](TZyGame& Game) {
        for (const TCellChange& Change : FChanges)
            Game.SetCells(Change.Row, Change.Col, Change.After);
    });
    FWritten = true;
}

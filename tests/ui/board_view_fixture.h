// A board view on its own, without a main window, showing the Demo puzzle.
#pragma once

#include "solver/game/zy_game.h"
#include "ui/board/board_view.h"

#include <gtest/gtest.h>

#include <functional>

class TDemoBoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Changes the view options and lays the board out again.
    void Change(const std::function<void(TBoardViewOptions&)>& Edit);
    // Measures the clues and sizes the view for cells of 20 x 18 pixels beside them.
    void Relayout();

    TZyGame Game;
    mutable TBoardView View; // grabbing paints
};

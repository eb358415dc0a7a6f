// A test fixture whose game holds the demo puzzle with a few cells painted, as the main window's
// game would, and remembers its file text: after a failed load the game must be exactly that.
#pragma once

#include "solver/game/zy_game.h"

#include <gtest/gtest.h>

#include <string>

class GuardedGameTest : public ::testing::Test {
protected:
    GuardedGameTest();

    // Title, counts, clue lists and cells are as they were before any load.
    void ExpectUntouched() const;
    // Puts the guarded puzzle back after a load that succeeded.
    void Restore();

    TZyGame Game;
    std::string Before;
};

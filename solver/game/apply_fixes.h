// Painting the fix points of one line: the rule that a line's forced cells are written in
// order, shared by Auto complete and by a press on a light.
#pragma once

#include "solver/game/zy_game.h"

#include <functional>

// How many forced cells of a line one call paints.
enum class TFixesLimit { WholeLine, FirstCell };

// Paints the fix points of row or column Index against the current board, from the line's
// first cell on: every forced cell, or only the first one. A line whose painted cells no
// placement agrees with, or that forces nothing, is left as it is. AfterWrite, when set, runs
// after every single cell write. Answers the number of cells written.
long long ApplyFixes(TZyGame& Game, int Index, TStripeKind Kind,
                     TFixesLimit Limit = TFixesLimit::WholeLine,
                     const std::function<void()>& AfterWrite = {});

// The commands on the full solver: solve --full (one puzzle, its verdict and solutions) and
// grade (many puzzles, one line each, on every core).
#pragma once

struct TZyArgs;

// Exit codes of solve --full besides 0 (unique), 1 (errors) and 2 (usage).
inline constexpr int ExitMultiple = 3;
inline constexpr int ExitNone = 4;
inline constexpr int ExitStopped = 5;

// zy solve --full FILE [-o OUT] [--time-limit S]: the solution's board, the verdict (with the
// second solution for "multiple"), then the difficulty and the counters.
int RunFullSolve(const TZyArgs& Args);
// zy grade [-j N] [--json] [--time-limit S] FILE|DIR...: one line per puzzle.
int RunGrade(const TZyArgs& Args);

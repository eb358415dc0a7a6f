// The commands that load one puzzle file and report on its board: check, solve and fixes.
#pragma once

struct TZyArgs;

// zy check FILE: "R x C "title"".
int RunCheck(const TZyArgs& Args);
// zy solve FILE [-o OUT]: Auto complete, the board, the verdict and the number of passes.
int RunSolve(const TZyArgs& Args);
// zy fixes FILE: the fix points of every row, then every column.
int RunFixes(const TZyArgs& Args);

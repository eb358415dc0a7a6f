// The commands that make pictures into puzzles: generate (a random puzzle of a size and a
// difficulty) and make-unique (the fewest changes, or givens, after which a picture's clues
// have one solution).
#pragma once

struct TZyArgs;

// zy generate [--size CxR] [--difficulty line|probing|search] [--seed N] [-o OUT]
int RunGenerate(const TZyArgs& Args);
// zy make-unique FILE [-o OUT] [--givens] [--time-limit S]
int RunMakeUnique(const TZyArgs& Args);

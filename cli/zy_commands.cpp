// The table of zy's commands. A new command lives in a file of its own and is added here.
#include "cli/board_commands.h"
#include "cli/convert_command.h"
#include "cli/picture_commands.h"
#include "cli/solver_commands.h"
#include "cli/zy_command.h"

const std::vector<TZyCommand>& ZyCommands() {
    static const std::vector<TZyCommand> Commands = {
        {"check", "FILE", "loads FILE and prints its size and title\n", 1, 1, {}, RunCheck},
        {"solve",
         "FILE [-o OUT] [--full [-j N] [--time-limit S]]",
         "completes FILE as Auto complete does and prints the board\n"
         "(# black, - white, ? undecided) and the verdict; -o saves it\n"
         "(-o - writes the document to standard output and the board to standard error)\n"
         "--full solves completely: the board of the solution, then unique, multiple (and\n"
         "the second solution), none or stopped: REASON, then the difficulty and counters;\n"
         "exit 0 unique, 3 multiple, 4 none, 5 stopped (--time-limit S seconds);\n"
         "-j N runs N differently seeded searches at once (1 by default)\n",
         1,
         1,
         {{"output", 'o', "OUT", "a file name"},
          {"full", 0, nullptr, nullptr},
          {"jobs", 'j', "N", "a number of threads"},
          {"time-limit", 0, "S", "a number of seconds"}},
         RunSolve},
        {"fixes",
         "FILE",
         "prints the fix points of every row and column\n"
         "(0 forced white, 2 forced black, 1 nothing to paint)\n",
         1,
         1,
         {},
         RunFixes},
        {"grade",
         "[-j N] [--json] [--time-limit S] FILE|DIR...",
         "solves every puzzle completely, on N threads (all cores by default; with fewer\n"
         "puzzles than threads, each gets several differently seeded searches), and prints\n"
         "one line each: FILE: R x C VERDICT DIFFICULTY SECONDS s; a DIR stands for its\n"
         "puzzle files (.zyd, .zyt, .non, .xml), a tournament set FILE.txt for each of its\n"
         "puzzles, named FILE.txt#N; --json prints one JSON object per line instead\n",
         1,
         1 << 30,
         {{"jobs", 'j', "N", "a number of threads"},
          {"json", 0, nullptr, nullptr},
          {"time-limit", 0, "S", "a number of seconds"}},
         RunGrade},
        {"convert",
         "IN OUT",
         "reads the puzzle IN and writes it as OUT, each in the format its extension\n"
         "names: .zyd or .zyt (document), .non, or .xml (webpbn); every cell of a .non\n"
         "or .xml puzzle is undecided, and a complete board is the .non or .xml goal\n",
         2,
         2,
         {},
         RunConvert},
        {"generate",
         "[--size CxR] [--difficulty line|probing|search] [--seed N] [-o OUT]",
         "makes a random puzzle of C columns and R rows (15x15) whose clues have one\n"
         "solution, at the difficulty asked (probing): line logic alone, needs probing,\n"
         "or needs search; the same seed, size and difficulty make the same puzzle (without\n"
         "--seed one is taken from the clock and printed on standard error); prints the\n"
         "puzzle as .non with its goal, or -o writes it by extension as convert does\n",
         0,
         0,
         {{"size", 0, "CxR", "a size such as 20x15"},
          {"difficulty", 0, "D", "line, probing or search"},
          {"seed", 0, "N", "a whole number"},
          {"output", 'o', "OUT", "a file name"}},
         RunGenerate},
        {"make-unique",
         "FILE [-o OUT] [--givens] [--time-limit S]",
         "FILE holds a picture (a .non with a goal, or a document whose board is\n"
         "complete) whose clues may have several solutions: prints the fewest cell changes\n"
         "it finds after which they have one (row R, column C: black -> white), or with\n"
         "--givens the fewest cells to print on the empty grid, then the verdict and the\n"
         "difficulty; -o writes the changed picture, or the puzzle with its givens as its\n"
         "board (.zyd or .zyt); exit 0 unique, 3 none found, 5 stopped\n",
         1,
         1,
         {{"output", 'o', "OUT", "a file name"},
          {"givens", 0, nullptr, nullptr},
          {"time-limit", 0, "S", "a number of seconds"}},
         RunMakeUnique},
    };
    return Commands;
}

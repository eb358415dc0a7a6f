// The table of zy's commands. A new command lives in a file of its own and is added here.
#include "cli/board_commands.h"
#include "cli/convert_command.h"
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
         "names: .zyd or .zyt (document), .non, or .xml (webpbn, read only); every cell\n"
         "of a .non or .xml puzzle is undecided, and a complete board is the .non goal\n",
         2,
         2,
         {},
         RunConvert},
    };
    return Commands;
}

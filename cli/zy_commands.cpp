// The table of zy's commands. A new command lives in a file of its own and is added here.
#include "cli/board_commands.h"
#include "cli/zy_command.h"

const std::vector<TZyCommand>& ZyCommands() {
    static const std::vector<TZyCommand> Commands = {
        {"check", "FILE", "loads FILE and prints its size and title\n", 1, 1, {}, RunCheck},
        {"solve",
         "FILE [-o OUT]",
         "completes FILE as Auto complete does and prints the board\n"
         "(# black, - white, ? undecided) and the verdict; -o saves it\n"
         "(-o - writes the document to standard output and the board to standard error)\n",
         1,
         1,
         {{"output", 'o', "OUT", "a file name"}},
         RunSolve},
        {"fixes",
         "FILE",
         "prints the fix points of every row and column\n"
         "(0 forced white, 2 forced black, 1 nothing to paint)\n",
         1,
         1,
         {},
         RunFixes},
    };
    return Commands;
}

#include "cli/board_commands.h"

#include "cli/solver_commands.h"
#include "cli/zy_command.h"
#include "cli/zy_io.h"
#include "model/visible_text.h"
#include "model/zy_document.h"
#include "solver/game/auto_complete.h"
#include "solver/game/zy_game.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

// The board, the verdict and the passes, as solve prints them.
void PrintSolveReport(std::ostream& Out, TZyGame& Game, int Passes) {
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    std::string Line;
    for (int r = 0; r < Rows; ++r) {
        Line.clear();
        for (int c = 0; c < Cols; ++c)
            Line += CellChar(Game.Cells(r, c));
        Out << Line << '\n';
    }
    long long Gray = 0;
    switch (JudgeBoard(Game, Gray)) {
    case TBoardVerdict::Solved:
        Out << "solved\n";
        break;
    case TBoardVerdict::Contradiction:
        Out << "contradiction\n";
        break;
    case TBoardVerdict::Stuck:
        Out << "stuck: " << Gray << " cells undecided\n";
        break;
    }
    Out << "passes: " << Passes << '\n';
}

} // namespace

int RunCheck(const TZyArgs& Args) {
    TZyGame Game;
    if (!LoadOperand(Args.Operands.at(0), Game))
        return 1;
    // A title may hold any character; control characters are shown, never sent as they are.
    std::cout << Game.StripeCount(skRow) << " x " << Game.StripeCount(skColumn) << " \""
              << VisibleText(Game.Title()) << "\"\n";
    return 0;
}

int RunSolve(const TZyArgs& Args) {
    if (Args.Has("full"))
        return RunFullSolve(Args);
    for (const char* Option : {"time-limit", "jobs"})
        if (Args.Has(Option)) {
            std::cerr << "zy: " << (Option[0] == 'j' ? "-j" : "--time-limit")
                      << " goes with --full\n";
            return 2;
        }
    TZyGame Game;
    if (!LoadOperand(Args.Operands.at(0), Game))
        return 1;
    const TAutoCompleteResult Run = AutoComplete(Game);
    const bool Save = Args.Has("output");
    const std::string OutFile = Args.Value("output");
    // With the document going to standard output, the report goes to standard error.
    const bool ToStdout = Save && DocumentToStandardOutput(OutFile);
    PrintSolveReport(ToStdout ? std::cerr : std::cout, Game, Run.Passes);
    if (Save && !WriteDocument(Game, OutFile))
        return 1;
    return 0;
}

int RunFixes(const TZyArgs& Args) {
    TZyGame Game;
    if (!LoadOperand(Args.Operands.at(0), Game))
        return 1;
    for (TStripeKind Kind : {skRow, skColumn}) {
        for (int Index = 0; Index < Game.StripeCount(Kind); ++Index) {
            const TZyFixes Fixes = Game.GetFixes(Index, Kind);
            std::cout << StripeKindNames[Kind] << ' ' << Index << ": ";
            if (Fixes.Empty()) {
                std::cout << "error";
            } else {
                std::string Digits;
                for (int i = 0; i < Fixes.Length(); ++i)
                    Digits += static_cast<char>('0' + Fixes[i]);
                std::cout << Digits;
            }
            std::cout << '\n';
        }
    }
    return 0;
}

// zy: the command-line companion of DU Rovaza. Checks, solves and analyses puzzle files with
// the same library as the program.
#include "model/zy_document.h"
#include "model/zy_error.h"
#include "solver/auto_complete.h"
#include "solver/zy_game.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const Usage = "usage: zy check FILE\n"
                          "       zy solve FILE [-o OUT]\n"
                          "       zy fixes FILE\n"
                          "       zy --help\n"
                          "\n"
                          "check  loads FILE and prints its size and title\n"
                          "solve  completes FILE as Auto complete does and prints the board\n"
                          "       (# black, - white, ? undecided) and the verdict; -o saves it\n"
                          "fixes  prints the fix points of every row and column\n"
                          "       (0 forced white, 2 forced black, 1 nothing to paint)\n";

int UsageError(const std::string& Message) {
    std::cerr << "zy: " << Message << "\n" << Usage;
    return 2;
}

int Check(TZyGame& Game) {
    std::cout << Game.StripeCount(skRow) << " x " << Game.StripeCount(skColumn) << " \""
              << Game.Title() << "\"\n";
    return 0;
}

int Solve(TZyGame& Game, const std::string& OutFile) {
    const TAutoCompleteResult Run = AutoComplete(Game);
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    std::string Line;
    for (int r = 0; r < Rows; ++r) {
        Line.clear();
        for (int c = 0; c < Cols; ++c)
            Line += CellChar(Game.Cells(r, c));
        std::cout << Line << '\n';
    }
    long long Gray = 0;
    switch (JudgeBoard(Game, Gray)) {
    case TBoardVerdict::Solved:
        std::cout << "solved\n";
        break;
    case TBoardVerdict::Contradiction:
        std::cout << "contradiction\n";
        break;
    case TBoardVerdict::Stuck:
        std::cout << "stuck: " << Gray << " cells undecided\n";
        break;
    }
    std::cout << "passes: " << Run.Passes << '\n';
    if (!OutFile.empty()) {
        try {
            Game.SaveToFile(OutFile);
        } catch (const std::exception& E) {
            std::cerr << "Error saving file " << OutFile << ": " << E.what() << '\n';
            return 1;
        }
    }
    return 0;
}

int Fixes(TZyGame& Game) {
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

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> Args(argv + 1, argv + argc);
    if (Args.empty())
        return UsageError("no command given");
    if (Args[0] == "--help" || Args[0] == "-h") {
        std::cout << Usage;
        return 0;
    }
    const std::string Command = Args[0];
    if (Command != "check" && Command != "solve" && Command != "fixes")
        return UsageError("unknown command '" + Command + "'");

    std::string File;
    std::string OutFile;
    for (std::size_t i = 1; i < Args.size(); ++i) {
        if (Command == "solve" && Args[i] == "-o") {
            if (i + 1 >= Args.size())
                return UsageError("-o needs a file name");
            OutFile = Args[++i];
        } else if (File.empty() && (Args[i].empty() || Args[i][0] != '-' || Args[i] == "-")) {
            File = Args[i];
        } else {
            return UsageError("unexpected argument '" + Args[i] + "'");
        }
    }
    if (File.empty())
        return UsageError("no file given");

    TZyGame Game;
    try {
        Game.LoadFromFile(File);
    } catch (const std::exception& E) {
        std::cerr << E.what() << '\n';
        return 1;
    }
    try {
        if (Command == "check")
            return Check(Game);
        if (Command == "solve")
            return Solve(Game, OutFile);
        return Fixes(Game);
    } catch (const std::exception& E) {
        std::cerr << "zy: " << E.what() << '\n';
        return 1;
    }
}

#include "cli/convert_command.h"

#include "cli/zy_command.h"
#include "cli/zy_io.h"
#include "model/visible_text.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"

#include <exception>
#include <iostream>
#include <string>

int RunConvert(const TZyArgs& Args) {
    const std::string& In = Args.Operands.at(0);
    const std::string& Out = Args.Operands.at(1);
    const TPuzzleFormat OutFormat = PuzzleFormatOf(Out);
    if (OutFormat == TPuzzleFormat::Unknown) {
        std::cerr << "zy: cannot write " << VisibleText(Out) << ": use .zyd, .zyt, .non or .xml\n";
        return 2;
    }
    if (In != "-" && PuzzleFormatOf(In) == TPuzzleFormat::Unknown) {
        std::cerr << "zy: cannot read " << VisibleText(In) << ": use .zyd, .zyt, .non or .xml\n";
        return 2;
    }
    TZyGame Game;
    if (!LoadOperand(In, Game))
        return 1;
    try {
        SavePuzzleFile(Out, Game);
    } catch (const std::exception& E) {
        std::cerr << "Error saving file " << VisibleText(Out) << ": " << E.what() << '\n';
        return 1;
    }
    return 0;
}

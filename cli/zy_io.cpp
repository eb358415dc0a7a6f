#include "cli/zy_io.h"

#include "model/byte_source.h"
#include "solver/puzzle_files.h"
#include "solver/zy_game.h"

#include <exception>
#include <iostream>
#include <unistd.h>

void LoadNamedPuzzle(const std::string& File, TZyGame& Game) {
    const TPuzzleFormat Format = PuzzleFormatOf(File);
    if (Format == TPuzzleFormat::Non || Format == TPuzzleFormat::WebpbnXml)
        LoadPuzzleFile(File, Game);
    else
        Game.LoadFromFile(File);
}

bool LoadOperand(const std::string& File, TZyGame& Game) {
    try {
        if (File == "-") {
            const auto Source = TFileSource::FromDescriptor(STDIN_FILENO);
            Game.LoadFromSource(*Source);
        } else {
            LoadNamedPuzzle(File, Game);
        }
        return true;
    } catch (const std::exception& E) {
        std::cerr << E.what() << '\n';
        return false;
    }
}

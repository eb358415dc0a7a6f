#include "cli/zy_io.h"

#include "model/byte_source.h"
#include "solver/zy_game.h"

#include <exception>
#include <iostream>
#include <unistd.h>

bool LoadOperand(const std::string& File, TZyGame& Game) {
    try {
        if (File == "-") {
            const auto Source = TFileSource::FromDescriptor(STDIN_FILENO);
            Game.LoadFromSource(*Source);
        } else {
            Game.LoadFromFile(File);
        }
        return true;
    } catch (const std::exception& E) {
        std::cerr << E.what() << '\n';
        return false;
    }
}

/*
 * Makes a random puzzle from the size, difficulty and seed asked for, and writes it out. The
 * options are checked first and answer 2 through Usage, so generation starts only with usable
 * values and an output name that can be written. The picture found by GeneratePuzzle gives the
 * clues of a TZyDefinition. That goes out as .non text when no output is named, and otherwise
 * through a TZyGame to a document or a .non file.
 */
#include "cli/picture_commands.h"
#include "cli/zy_command.h"
#include "cli/zy_io.h"
#include "model/non_file.h"
#include "model/zy_definition.h"
#include "model/zy_types.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"
#include "solver/generator.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

namespace {

// A decimal number of at most 18 digits (so that it fits any int we need), nothing else.
bool ReadCount(const std::string& Text, long long& Value) {
    if (Text.empty() || Text.size() > 18)
        return false;
    Value = 0;
    for (char C : Text) {
        // isdigit is undefined for negative values other than EOF, which a plain char above 127
        // may be, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(C)))
            return false;
        Value = Value * 10 + (C - '0');
    }
    return true;
}

// Takes the full range of 64 bits, whose largest number has 20 digits. Not every number of 20
// digits fits, so the length test alone is not enough.
bool ReadSeed(const std::string& Text, std::uint64_t& Seed) {
    if (Text.empty() || Text.size() > 20)
        return false;
    Seed = 0;
    for (char C : Text) {
        if (!std::isdigit(static_cast<unsigned char>(C)))
            return false;
        const auto Digit = static_cast<std::uint64_t>(C - '0');
        // Tested before multiplying, because unsigned arithmetic would wrap silently. For a last
        // digit 5 the bound is 1844674407370955161, which lets 18446744073709551615 through; for a
        // 6 it is one less, so 18446744073709551616 is refused.
        if (Seed > (UINT64_MAX - Digit) / 10)
            return false;
        Seed = Seed * 10 + Digit;
    }
    return true;
}

int Usage(const std::string& Message) {
    std::cerr << "zy: " << Message << '\n';
    return 2;
}

} // namespace

int RunGenerate(const TZyArgs& Args) {
    TGenerateOptions Options;
    if (Args.Has("size")) {
        const std::string Text = Args.Value("size");
        // "20x15" splits into "20" and "15". In "20x15x3" the second part is "15x3", which
        // ReadCount refuses.
        const std::size_t X = Text.find_first_of("xX");
        long long Cols = 0, Rows = 0;
        if (X == std::string::npos || !ReadCount(Text.substr(0, X), Cols) ||
            !ReadCount(Text.substr(X + 1), Rows))
            return Usage("--size needs COLUMNSxROWS, such as 20x15, not '" + Text + "'");
        if (Cols < 2 || Rows < 2)
            return Usage("--size " + Text + ": a puzzle needs at least 2 columns and 2 rows");
        // The limits are applied to the long long values, so the casts to int below cannot cut off
        // digits.
        if (Cols > MaxStripeCount || Rows > MaxStripeCount)
            return Usage("--size " + Text + ": a puzzle has at most " +
                         std::to_string(MaxStripeCount) + " columns and " +
                         std::to_string(MaxStripeCount) + " rows");
        Options.Cols = static_cast<int>(Cols);
        Options.Rows = static_cast<int>(Rows);
    }
    if (Args.Has("difficulty") && !ParseDifficulty(Args.Value("difficulty"), Options.Difficulty))
        return Usage("--difficulty needs line, probing or search, not '" +
                     Args.Value("difficulty") + "'");
    if (Args.Has("seed")) {
        if (!ReadSeed(Args.Value("seed"), Options.Seed))
            return Usage("--seed needs a whole number from 0 to 18446744073709551615, not '" +
                         Args.Value("seed") + "'");
    } else {
        // The seed taken from the clock is printed, so that the same puzzle can be made again with
        // --seed.
        Options.Seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        std::cerr << "seed " << Options.Seed << '\n';
    }
    const std::string OutFile = Args.Value("output");
    const TPuzzleFormat Format = PuzzleFormatOf(OutFile);
    if (Args.Has("output") && OutFile != "-" && Format != TPuzzleFormat::Document &&
        Format != TPuzzleFormat::Non)
        return Usage("cannot write " + OutFile + ": use .zyd, .zyt or .non");

    const TGenerateResult Result = GeneratePuzzle(Options);
    // Every verdict other than Unique is reported as stopped, and nothing is written.
    if (Result.Verdict != TSolveVerdict::Unique) {
        std::cerr << "zy: stopped: " << Result.StopReason << '\n';
        return 1;
    }
    TZyDefinition Puzzle;
    Puzzle.SetTitle(GeneratedTitle(Options));
    SetCellPictureClues(Puzzle, Options.Rows, Options.Cols, Result.Picture);
    if (!Args.Has("output"))
        return WriteStandardOutput(NonText(Puzzle, Result.Picture)) ? 0 : 1;

    // A .non keeps the picture as its goal; a document is the puzzle to play, every cell gray.
    TZyGame Game;
    Game.Assign(&Puzzle);
    if (Format == TPuzzleFormat::Non)
        for (int r = 0; r < Options.Rows; ++r)
            for (int c = 0; c < Options.Cols; ++c)
                Game.SetCells(r, c,
                              Result.Picture[static_cast<std::size_t>(r) *
                                                 static_cast<std::size_t>(Options.Cols) +
                                             static_cast<std::size_t>(c)]);
    // Only a .non file name goes on to SavePuzzleFile; "-" and document names are written here.
    if (OutFile == "-" || Format != TPuzzleFormat::Non)
        return WriteDocument(Game, OutFile) ? 0 : 1;
    try {
        SavePuzzleFile(OutFile, Game);
    } catch (const std::exception& E) {
        std::cerr << "Error saving file " << OutFile << ": " << E.what() << '\n';
        return 1;
    }
    return 0;
}

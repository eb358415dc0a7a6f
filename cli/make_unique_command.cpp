/*
 * Changes a picture, or finds cells to give away, until its clues have one solution, then reports
 * the changes and writes the puzzle if asked. LoadPicture accepts only a complete picture and
 * fills both Game and Picture. The search works on the picture and its size alone; Game matters
 * again at the end, when its definition receives the clues of the resulting picture. Output names
 * are checked before loading, so that a long search is not spent on a result that cannot be
 * written. Only a unique result reaches the writing step.
 */
#include "cli/picture_commands.h"
#include "cli/solver_commands.h"
#include "cli/time_limit.h"
#include "cli/zy_command.h"
#include "cli/zy_io.h"
#include "model/byte_source.h"
#include "model/clue_checks.h"
#include "model/non_file.h"
#include "model/visible_text.h"
#include "model/zy_definition.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"
#include "solver/generator.h"
#include "solver/make_unique.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* CellName(TCellState State) {
    return State == csBlack ? "black" : State == csWhite ? "white" : "gray";
}

// Reads FILE into Game and its picture into Picture: the goal of a .non, or the board of a
// document, which must be complete and show the clues. On failure prints why, answers false.
bool LoadPicture(const std::string& File, TZyGame& Game, std::vector<TCellState>& Picture) {
    // Standard input has no extension to go by and is taken to be a document.
    const TPuzzleFormat Format = File == "-" ? TPuzzleFormat::Document : PuzzleFormatOf(File);
    try {
        if (Format == TPuzzleFormat::Non) {
            TZyDefinition Puzzle;
            TFileSource Source(File);
            // The goal goes straight into Picture, and Game below gets only the definition. That
            // is why this branch returns without looking at a board.
            ReadNon(Source, Puzzle, &Picture);
            if (Picture.empty()) {
                std::cerr << "zy: " << VisibleText(File)
                          << " has no goal: make-unique needs the picture, a .non with a goal "
                             "or a document whose board is complete\n";
                return false;
            }
            Game.Assign(&Puzzle);
            return true;
        }
        if (Format == TPuzzleFormat::WebpbnXml) {
            std::cerr << "zy: make-unique needs the picture, a .non with a goal or a document "
                         "whose board is complete, not "
                      << VisibleText(File) << '\n';
            return false;
        }
    } catch (const std::exception& E) {
        std::cerr << E.what() << '\n';
        return false;
    }
    if (!LoadOperand(File, Game))
        return false;
    Picture = Game.Board();
    // Each comparison adds 0 or 1, so this counts the undecided cells for the message.
    int Gray = 0;
    for (TCellState State : Picture)
        Gray += State == csGray;
    if (Gray > 0) {
        std::cerr << "zy: the board of " << VisibleText(File) << " is not complete (" << Gray
                  << (Gray == 1 ? " cell" : " cells")
                  << " undecided): make-unique needs the whole picture\n";
        return false;
    }
    // One byte per cell, 1 for black and 0 for anything else. An undecided cell would pass for
    // white here, so the test for gray cells has to come first.
    std::vector<std::uint8_t> Black(Picture.size());
    for (std::size_t i = 0; i < Picture.size(); ++i)
        Black[i] = Picture[i] == csBlack;
    // An empty answer means that the board agrees with the clues; otherwise it names the line that
    // does not.
    const std::string Line = FirstMismatch(Game, Black);
    if (!Line.empty()) {
        std::cerr << "zy: the board of " << VisibleText(File) << " contradicts the clues of "
                  << Line << '\n';
        return false;
    }
    return true;
}

} // namespace

int RunMakeUnique(const TZyArgs& Args) {
    TMakeUniqueOptions Options;
    int Exit = 0;
    if (!ReadTimeLimit(Args, Options.TimeLimit, Exit))
        return Exit;
    const bool Givens = Args.Has("givens");
    const std::string OutFile = Args.Value("output");
    const TPuzzleFormat Format = PuzzleFormatOf(OutFile);
    if (Args.Has("output") && OutFile != "-") {
        if (Format != TPuzzleFormat::Document && Format != TPuzzleFormat::Non) {
            std::cerr << "zy: cannot write " << VisibleText(OutFile)
                      << ": use .zyd, .zyt or .non\n";
            return 2;
        }
        // "-" does not get this far, so --givens with standard output is accepted and written as a
        // document.
        if (Givens && Format == TPuzzleFormat::Non) {
            std::cerr << "zy: cannot write givens to " << VisibleText(OutFile)
                      << ": a .non has no place for them, use .zyd or .zyt\n";
            return 2;
        }
    }

    TZyGame Game;
    std::vector<TCellState> Picture;
    if (!LoadPicture(Args.Operands.at(0), Game, Picture))
        return 1;
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    // Both searches answer with the same type: Changes lists the cells, and Picture or Givens
    // holds the board to write.
    const TMakeUniqueResult Result = Givens ? MakeUniqueByGivens(Rows, Cols, Picture, Options)
                                            : MakeUnique(Rows, Cols, Picture, Options);

    const bool ToStdout = Args.Has("output") && DocumentToStandardOutput(OutFile);
    std::ostream& Out = ToStdout ? std::cerr : std::cout;
    for (const TPictureChange& Change : Result.Changes) {
        // Rows and columns count from 0 inside the program and from 1 in the output, so the top
        // left cell prints as row 1, column 1.
        Out << "row " << Change.Row + 1 << ", column " << Change.Col + 1 << ": ";
        if (Givens)
            Out << "given " << CellName(Change.To) << '\n';
        else
            Out << CellName(Change.From) << " -> " << CellName(Change.To) << '\n';
    }
    char Time[64];
    std::snprintf(Time, sizeof Time, "%.3f s", Result.Seconds);
    switch (Result.Status) {
    case TMakeUniqueStatus::AlreadyUnique:
        Out << "unique, difficulty: " << DifficultyName(Result.Difficulty)
            << "; already unique: nothing to change"
            << (Args.Has("output") ? ", written as it is" : "") << '\n';
        break;
    case TMakeUniqueStatus::Unique:
        Out << "unique, difficulty: " << DifficultyName(Result.Difficulty) << ", "
            << Result.Changes.size() << (Givens ? " given" : " change")
            << (Result.Changes.size() == 1 ? "" : "s") << ", time: " << Time << '\n';
        break;
    case TMakeUniqueStatus::Failed:
        // A MaxChanges above 0 is the limit reported; otherwise it is the bound that
        // MakeUniqueBound gives for this size.
        Out << "multiple: no " << (Givens ? "givens" : "changes") << " found within "
            << (Options.MaxChanges > 0 ? Options.MaxChanges : MakeUniqueBound(Rows, Cols))
            << " cells, time: " << Time << '\n';
        // This case and the stopped one return at once, so OUT is not touched unless there is a
        // unique puzzle to write.
        return ExitMultiple;
    case TMakeUniqueStatus::Stopped:
        Out << "stopped: " << Result.StopReason << '\n';
        return ExitStopped;
    }
    if (!Args.Has("output"))
        return 0;

    // The picture as changed, with its clues; or the clues as they were with the givens on
    // the board. Title and credits stay.
    TZyDefinition Puzzle;
    // Puzzle starts from Game's definition so that only the clues are replaced, and Game takes it
    // back before the cells are filled in.
    Puzzle.Assign(&Game);
    SetCellPictureClues(Puzzle, Rows, Cols, Result.Picture);
    Game.Assign(&Puzzle);
    // The loop below reads Rows * Cols cells, so an empty Givens cannot serve as the board; the
    // whole picture is written in that case.
    const std::vector<TCellState>& Board =
        Givens && !Result.Givens.empty() ? Result.Givens : Result.Picture;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            Game.SetCells(r, c, Board[static_cast<std::size_t>(r * Cols + c)]);
    // Givens always leave through here, because a .non name was refused for them at the start.
    // What remains below is a changed picture saved as the goal of a .non.
    if (OutFile == "-" || Format != TPuzzleFormat::Non)
        return WriteDocument(Game, OutFile) ? 0 : 1;
    try {
        SavePuzzleFile(OutFile, Game);
    } catch (const std::exception& E) {
        std::cerr << "Error saving file " << VisibleText(OutFile) << ": " << E.what() << '\n';
        return 1;
    }
    return 0;
}

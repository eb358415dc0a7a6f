// Helpers shared by the model and solver tests: catching a message, documents in memory, boards
// as text. Temporary folders and whole files: tests/support/temp_folder.h.
#pragma once

#include "model/byte_source.h"
#include "model/zy_document.h"
#include "solver/game/zy_game.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace zytest {

// Runs Action and returns the message of the exception of type E it raised. Any other outcome
// (no exception, an exception of another type) gives a text that no expected message matches.
template <typename E, typename F> std::string MessageOf(F&& Action) {
    try {
        Action();
    } catch (const E& Error) {
        return Error.what();
    } catch (...) {
        try {
            throw;
        } catch (const std::exception& Other) {
            return std::string("<other exception ") + typeid(Other).name() + ": " + Other.what() +
                   ">";
        } catch (...) {
            return "<unknown exception>";
        }
    }
    return "<no exception>";
}

// Loads a game from document text held in memory.
inline void LoadText(TZyGame& Game, const std::string& Bytes) {
    TMemorySource Source(Bytes);
    Game.LoadFromSource(Source);
}

// Joins lines with CR LF after each, as the document file has them.
inline std::string CrLfLines(std::initializer_list<std::string> Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\r\n";
    return Text;
}

// The board as text, one row per line: '#' black, '-' white, '?' gray.
inline std::string BoardText(const TZyGame& Game) {
    std::string Text;
    for (int r = 0; r < Game.StripeCount(skRow); ++r) {
        for (int c = 0; c < Game.StripeCount(skColumn); ++c) {
            Text += CellChar(Game.Cells(r, c));
        }
        Text += '\n';
    }
    return Text;
}

// The clue lists of one kind, joined by '|'.
inline std::string CluesText(const TZyPuzzle& Definition, TStripeKind Kind) {
    std::string Text;
    for (int i = 0; i < Definition.StripeCount(Kind); ++i)
        Text += (i ? "|" : "") + Definition.Stripes(i, Kind).Text();
    return Text;
}

// The runs of black cells of Count cells of Board from Start, Stride apart. Board holds cells as
// TCellState or as their bytes.
template <typename Cell>
std::vector<std::int32_t> BlackRuns(const std::vector<Cell>& Board, std::size_t Start,
                                    std::size_t Stride, int Count) {
    std::vector<std::int32_t> Result;
    std::int32_t Run = 0;
    for (int i = 0; i <= Count; ++i) {
        if (i < Count && static_cast<int>(Board[Start + static_cast<std::size_t>(i) * Stride]) ==
                             static_cast<int>(csBlack)) {
            ++Run;
        } else if (Run > 0) {
            Result.push_back(Run);
            Run = 0;
        }
    }
    return Result;
}

} // namespace zytest

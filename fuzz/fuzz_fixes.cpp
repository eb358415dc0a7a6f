// Fuzz target: Assign and GetFixes on small boards, against the enumeration of placements.
//
// The bytes describe a board of up to 8 x 8 cells: its clue lists (taken from a solution the
// bytes also describe, or straight from the bytes, so that lists that do not fit occur too) and
// the painted cells. The definition is assigned into a game that holds another puzzle: when a
// clue list does not fit, the assignment fails with the first such line's message and the game
// keeps what it held. Otherwise every row and column's fast fix points must equal the merge over
// all agreeing placements, before and after further cell writes, and a result handed out
// earlier must keep its contents.
#include "fuzz/fuzz_check.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/game/stripe_iter.h"
#include "solver/game/zy_game.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int MaxSide = 8;
constexpr int MaxRewrites = 4;

// Hands out the input bytes one by one, then zeros.
class TBytes {
public:
    TBytes(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}
    std::uint8_t Next() { return FPos < FSize ? FData[FPos++] : 0; }
    bool Bit() {
        if (FBit == 8) {
            FByte = Next();
            FBit = 0;
        }
        return (FByte >> FBit++) & 1;
    }
    bool AtEnd() const { return FPos >= FSize; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
    std::uint8_t FByte = 0;
    int FBit = 8;
};

// The runs of 1 in Cells, as a clue text.
std::string RunsText(const std::vector<bool>& Cells) {
    std::string Text;
    int Run = 0;
    for (std::size_t i = 0; i <= Cells.size(); ++i) {
        if (i < Cells.size() && Cells[i]) {
            ++Run;
        } else if (Run > 0) {
            Text += (Text.empty() ? "" : " ") + std::to_string(Run);
            Run = 0;
        }
    }
    return Text;
}

std::string RandomClueText(TBytes& Bytes) {
    const int Count = Bytes.Next() % 5;
    std::string Text;
    for (int i = 0; i < Count; ++i)
        Text += (i ? " " : "") + std::to_string(1 + Bytes.Next() % 8);
    return Text;
}

// The enumeration's answer for every row (Slow[skRow]) and column (Slow[skColumn]).
using TAnswers = TPerKind<std::vector<std::vector<std::uint8_t>>>;

// Compares the fast fix points of every line with the enumeration. Lines not in Touched had no
// cell written since Previous was taken: their enumeration is Previous, and the game must answer
// them from the cache.
TAnswers CompareAll(TZyGame& Game, const char* When, const TAnswers* Previous,
                    const TPerKind<std::vector<bool>>& Touched) {
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    TAnswers Slow;
    for (TStripeKind Kind : {skRow, skColumn}) {
        const int Count = Kind == skRow ? Rows : Cols;
        for (int i = 0; i < Count; ++i) {
            const std::ptrdiff_t Start = Kind == skRow ? std::ptrdiff_t(i) * Cols : i;
            const std::ptrdiff_t Stride = Kind == skRow ? 1 : Cols;
            const bool Recalc = !Previous || Touched[Kind][static_cast<std::size_t>(i)];
            const int CalcsBefore = Game.Iters(Kind, i).CalcCount();
            const TZyFixes Fast = Game.GetFixes(i, Kind);
            FuzzRequire(Recalc || Game.Iters(Kind, i).CalcCount() == CalcsBefore,
                        "a line without a write was recalculated");
            Slow[Kind].push_back(Recalc ? Game.Iters(Kind, i)
                                              .EnumerateFixes(Game.Board().data(), Start, Stride)
                                              .ToVector()
                                        : (*Previous)[Kind][static_cast<std::size_t>(i)]);
            FuzzRequire(Fast.ToVector() == Slow[Kind].back(),
                        std::string(When) + ", " + StripeKindNames[Kind] + " " + std::to_string(i) +
                            " '" + Game.Stripes(i, Kind).Text() + "': fast '" +
                            CellsText(Fast.ToVector()) + "' enumeration '" +
                            CellsText(Slow[Kind].back()) + "'");
            // A second request without a write answers from the cache: the same array.
            FuzzRequire(Game.GetFixes(i, Kind).Data() == Fast.Data(), "cache not used");
        }
    }
    return Slow;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TBytes Bytes(Data, Size);
    const int Rows = 1 + Bytes.Next() % MaxSide;
    const int Cols = 1 + Bytes.Next() % MaxSide;
    const bool FromSolution = Bytes.Next() % 4 != 0;

    std::vector<bool> Solution(static_cast<std::size_t>(Rows * Cols));
    for (std::size_t i = 0; i < Solution.size(); ++i)
        Solution[i] = Bytes.Bit();

    TZyDefinition Definition;
    Definition.SetTitle("Fuzz");
    Definition.SetStripeCount(skRow, Rows);
    Definition.SetStripeCount(skColumn, Cols);
    for (int r = 0; r < Rows; ++r) {
        std::vector<bool> Line(Solution.begin() + r * Cols, Solution.begin() + (r + 1) * Cols);
        Definition.Stripes(r, skRow).SetText(FromSolution ? RunsText(Line) : RandomClueText(Bytes));
    }
    for (int c = 0; c < Cols; ++c) {
        std::vector<bool> Line;
        for (int r = 0; r < Rows; ++r)
            Line.push_back(Solution[static_cast<std::size_t>(r * Cols + c)]);
        Definition.Stripes(c, skColumn)
            .SetText(FromSolution ? RunsText(Line) : RandomClueText(Bytes));
    }

    // The first line whose clusters do not fit, rows before columns, decides the outcome.
    std::string FitError;
    for (TStripeKind Kind : {skRow, skColumn}) {
        const int Count = Kind == skRow ? Rows : Cols;
        const int Length = Kind == skRow ? Cols : Rows;
        for (int i = 0; i < Count && FitError.empty(); ++i) {
            const TZyStripe& Stripe = Definition.Stripes(i, Kind);
            const std::int64_t K = Stripe.ClusterCount();
            const std::int64_t N = K == 0 ? Length : Length + 1 - Stripe.BlackCount();
            if (N < K)
                FitError = "n (" + std::to_string(N) + ") must be greater equal k (" +
                           std::to_string(K) + ").";
        }
    }

    TZyGame Game;
    Game.Assign(&PreviousPuzzle());
    Game.SetCells(0, 1, csBlack);
    const std::string Before = Game.FileText();
    try {
        Game.Assign(&Definition);
    } catch (const EZyError& E) {
        FuzzRequire(E.what() == FitError, std::string("Assign failed with '") + E.what() +
                                              "', expected '" + FitError + "'");
        FuzzRequire(Game.FileText() == Before, "a failed Assign changed the game");
        // The kept puzzle still answers.
        FuzzRequire(Game.GetFixes(0, skRow).Length() == 3, "kept puzzle lost its iterators");
        return 0;
    }
    FuzzRequire(FitError.empty(), "Assign accepted a line that does not fit: " + FitError);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            FuzzRequire(Game.Cells(r, c) == csGray, "assigned board is not all gray");

    // Paint: two bits per cell, gray twice as often as either colour.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            const int Code = Bytes.Bit() * 2 + Bytes.Bit();
            Game.SetCells(r, c, Code == 1 ? csWhite : Code == 2 ? csBlack : csGray);
        }
    TPerKind<std::vector<bool>> Touched = {{std::vector<bool>(Rows), std::vector<bool>(Cols)}};
    const TAnswers Painted = CompareAll(Game, "painted", nullptr, Touched);

    // A few more writes from the remaining bytes (the same value now and then); results handed
    // out before keep their contents, and only the written rows and columns are recalculated.
    const TZyFixes Held = Game.GetFixes(0, skRow);
    const std::vector<std::uint8_t> HeldCopy = Held.ToVector();
    for (int Write = 0; Write < MaxRewrites && !Bytes.AtEnd(); ++Write) {
        const std::uint8_t Where = Bytes.Next();
        const std::uint8_t What = Bytes.Next();
        const int Row = Where % Rows;
        const int Col = (Where / Rows) % Cols;
        Game.SetCells(Row, Col, static_cast<TCellState>(What % 3));
        Touched[skRow][static_cast<std::size_t>(Row)] = true;
        Touched[skColumn][static_cast<std::size_t>(Col)] = true;
    }
    FuzzRequire(Held.ToVector() == HeldCopy, "a result handed out changed");
    CompareAll(Game, "rewritten", &Painted, Touched);
    return 0;
}

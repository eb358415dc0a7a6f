// The fast line solver against the enumeration of every placement.
#include "stripe_iter.h"
#include "zy_game.h"
#include "zy_stripe.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct TRandomLine {
    TZyStripe Stripe;
    std::vector<TCellState> Cells;
};

// A clue list that fits a line of Length cells, and a painting of that line with some cells
// taken from a real solution (so that agreeing placements are common) and some at random (so
// that contradictions occur too).
TRandomLine MakeLine(std::mt19937& Random, int Length) {
    TRandomLine Line;
    std::vector<int> Solution(static_cast<std::size_t>(Length), 0);
    std::uniform_int_distribution<int> Percent(0, 99);
    const int Density = Percent(Random);
    for (int& Cell : Solution)
        Cell = Percent(Random) < Density;
    std::string Text;
    for (int i = 0; i < Length;) {
        if (!Solution[static_cast<std::size_t>(i)]) {
            ++i;
            continue;
        }
        int Run = 0;
        while (i < Length && Solution[static_cast<std::size_t>(i)]) {
            ++Run;
            ++i;
        }
        Text += std::to_string(Run) + " ";
    }
    Line.Stripe.Text(Text);
    const int Noise = Percent(Random) % 4; // 0: none, higher: more random paint
    const int Painted = Percent(Random);
    for (int i = 0; i < Length; ++i) {
        TCellState State = csGray;
        if (Percent(Random) < Painted)
            State = Solution[static_cast<std::size_t>(i)] ? csBlack : csWhite;
        if (Percent(Random) < Noise * 5)
            State = static_cast<TCellState>(Percent(Random) % 3);
        Line.Cells.push_back(State);
    }
    return Line;
}

TEST(LineSolver, EqualsEnumerationOnRandomLines) {
    std::mt19937 Random(20261215);
    int Contradictions = 0;
    int WithFixes = 0;
    for (int Round = 0; Round < 4000; ++Round) {
        const int Length = 1 + static_cast<int>(Random() % 20);
        TRandomLine Line = MakeLine(Random, Length);
        TZyStripeIter Fast(&Line.Stripe, Length);
        TZyStripeIter Slow(&Line.Stripe, Length);
        TZyFixes Expected = Slow.EnumerateFixes(Line.Cells.data(), 0, 1);
        TZyFixes Actual;
        Fast.CalcFixes(Line.Cells.data(), 0, 1, Actual);
        ASSERT_EQ(Expected.ToVector(), Actual.ToVector())
            << "clues '" << Line.Stripe.Text() << "' on " << Length << " cells, round " << Round;
        Contradictions += Expected.Empty();
        WithFixes += !Expected.Empty() && FirstFix(Expected) >= 0;
    }
    // The generator must exercise both outcomes, or the comparison proves little.
    EXPECT_GT(Contradictions, 100);
    EXPECT_GT(WithFixes, 1000);
}

} // namespace

namespace {

// The same comparison for the lines of a whole board, columns (stride > 1) included.
TEST(LineSolver, EqualsEnumerationOnBoardLines) {
    std::mt19937 Random(4711);
    for (int Round = 0; Round < 60; ++Round) {
        const int Rows = 1 + static_cast<int>(Random() % 12);
        const int Cols = 1 + static_cast<int>(Random() % 12);
        std::vector<int> Picture(static_cast<std::size_t>(Rows * Cols));
        for (int& Cell : Picture)
            Cell = Random() % 2;
        auto Clues = [](int Length, auto At) {
            std::string Text;
            int Run = 0;
            for (int i = 0; i <= Length; ++i) {
                if (i < Length && At(i)) {
                    ++Run;
                } else if (Run > 0) {
                    Text += std::to_string(Run) + " ";
                    Run = 0;
                }
            }
            return Text;
        };
        TZyDefinition Definition;
        Definition.StripeCount(skRow, Rows);
        Definition.StripeCount(skColumn, Cols);
        for (int r = 0; r < Rows; ++r)
            Definition.Stripes(r, skRow).Text(
                Clues(Cols, [&](int c) { return Picture[r * Cols + c]; }));
        for (int c = 0; c < Cols; ++c)
            Definition.Stripes(c, skColumn).Text(Clues(Rows, [&](int r) {
                return Picture[r * Cols + c];
            }));
        TZyGame Game;
        Game.Assign(&Definition);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c) {
                const unsigned Roll = Random() % 10;
                if (Roll < 4)
                    Game.Cells(r, c, Picture[r * Cols + c] ? csBlack : csWhite);
                else if (Roll == 4)
                    Game.Cells(r, c, static_cast<TCellState>(Random() % 3));
            }
        for (TStripeKind Kind : {skRow, skColumn})
            for (int i = 0; i < Game.StripeCount(Kind); ++i) {
                const std::ptrdiff_t Start = Kind == skRow ? std::ptrdiff_t(i) * Cols : i;
                const std::ptrdiff_t Stride = Kind == skRow ? 1 : Cols;
                const TZyFixes Expected =
                    Game.Iters(Kind, i).EnumerateFixes(Game.Board().data(), Start, Stride);
                ASSERT_EQ(Game.GetFixes(i, Kind).ToVector(), Expected.ToVector())
                    << StripeKindNames[Kind] << " " << i << " in round " << Round;
            }
    }
}

} // namespace

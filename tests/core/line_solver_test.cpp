// The fast line solver against the enumeration of every placement.
#include "model/zy_definition.h"
#include "model/zy_stripe.h"
#include "solver/game/stripe_iter.h"
#include "solver/game/zy_game.h"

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
    Line.Stripe.SetText(Text);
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

// Clue lists drawn straight rather than read off a picture, with little slack (the cells left
// over when the clusters are packed tight), so that clusters sit at or next to the ends of the
// ranges they can start in: the places where a solver that only looks at those ranges would go
// wrong. Few placements exist, so lines of up to 40 cells stay cheap to enumerate. Clusters are
// all short or of mixed lengths; the paint comes partly from one placement, partly from noise.
TEST(LineSolver, EqualsEnumerationWithLittleSlack) {
    std::mt19937 Random(77);
    std::uniform_int_distribution<int> Percent(0, 99);
    int Contradictions = 0;
    int WithFixes = 0;
    int Tight = 0;
    for (int Round = 0; Round < 3000; ++Round) {
        const int Count = static_cast<int>(Random() % 9);
        const int Longest = Round % 2 ? 1 : 1 + static_cast<int>(Random() % 5);
        const int Slack =
            Percent(Random) < 85 ? static_cast<int>(Random() % 4) : static_cast<int>(Random() % 10);
        std::vector<int> Lengths;
        std::string Text;
        int Length = Count > 0 ? Count - 1 + Slack : 1 + Slack;
        for (int j = 0; j < Count; ++j) {
            Lengths.push_back(1 + static_cast<int>(Random() % Longest));
            Text += std::to_string(Lengths.back()) + " ";
            Length += Lengths.back();
        }
        // One placement: each cell of slack goes to a random gap (before, between or after).
        std::vector<int> Extra(static_cast<std::size_t>(Count) + 1, 0);
        for (int i = 0; i < Slack; ++i)
            ++Extra[Random() % Extra.size()];
        std::vector<int> Solution;
        for (int j = 0; j <= Count; ++j) {
            Solution.insert(Solution.end(),
                            static_cast<std::size_t>(Extra[j] + (j > 0 && j < Count)), 0);
            if (j < Count)
                Solution.insert(Solution.end(), static_cast<std::size_t>(Lengths[j]), 1);
        }
        Solution.resize(static_cast<std::size_t>(Length), 0); // a clue-less line of 1 + Slack
        ASSERT_EQ(static_cast<int>(Solution.size()), Length);

        TZyStripe Stripe;
        Stripe.SetText(Text);
        std::vector<TCellState> Cells;
        const int Painted = Percent(Random);
        const int Noise = Percent(Random) % 3 * 4;
        for (int Cell : Solution) {
            TCellState State = csGray;
            if (Percent(Random) < Painted)
                State = Cell ? csBlack : csWhite;
            if (Percent(Random) < Noise)
                State = static_cast<TCellState>(Percent(Random) % 3);
            Cells.push_back(State);
        }
        TZyStripeIter Fast(&Stripe, Length);
        TZyStripeIter Slow(&Stripe, Length);
        const TZyFixes Expected = Slow.EnumerateFixes(Cells.data(), 0, 1);
        TZyFixes Actual;
        Fast.CalcFixes(Cells.data(), 0, 1, Actual);
        ASSERT_EQ(Expected.ToVector(), Actual.ToVector())
            << "clues '" << Text << "' on " << Length << " cells, round " << Round;
        Contradictions += Expected.Empty();
        WithFixes += !Expected.Empty() && FirstFix(Expected) >= 0;
        Tight += Slack == 0 && Count > 0;
    }
    EXPECT_GT(Contradictions, 100);
    EXPECT_GT(WithFixes, 1000);
    EXPECT_GT(Tight, 300);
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
        Definition.SetStripeCount(skRow, Rows);
        Definition.SetStripeCount(skColumn, Cols);
        for (int r = 0; r < Rows; ++r)
            Definition.Stripes(r, skRow).SetText(
                Clues(Cols, [&](int c) { return Picture[r * Cols + c]; }));
        for (int c = 0; c < Cols; ++c)
            Definition.Stripes(c, skColumn).SetText(Clues(Rows, [&](int r) {
                return Picture[r * Cols + c];
            }));
        TZyGame Game;
        Game.Assign(&Definition);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c) {
                const unsigned Roll = Random() % 10;
                if (Roll < 4)
                    Game.SetCells(r, c, Picture[r * Cols + c] ? csBlack : csWhite);
                else if (Roll == 4)
                    Game.SetCells(r, c, static_cast<TCellState>(Random() % 3));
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

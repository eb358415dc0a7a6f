// The stripe iterator: placements of a line's clusters, the fit test, fix points with their
// per-line cache, and where in the board a line's cells are read.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/game/stripe_iter.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zytest::MessageOf;

namespace {

TZyStripe StripeOf(const std::string& Text) {
    TZyStripe Stripe;
    Stripe.SetText(Text);
    return Stripe;
}

std::string PlacementText(TZyStripeIter& Iter) {
    std::string Text;
    for (int i = 0; i < Iter.CellCount(); ++i)
        Text += Iter.Cells(i) ? '#' : '-';
    return Text;
}

// '#' black, '-' white, '?' gray.
std::vector<TCellState> LineOf(const std::string& Text) {
    std::vector<TCellState> Cells;
    for (char C : Text)
        Cells.push_back(C == '#' ? csBlack : C == '-' ? csWhite : csGray);
    return Cells;
}

// Entries as digits; "error" for an empty result.
std::string FixesText(const TZyFixes& Fixes) {
    if (Fixes.Empty())
        return "error";
    std::string Text;
    for (int i = 0; i < Fixes.Length(); ++i)
        Text += static_cast<char>('0' + Fixes[i]);
    return Text;
}

TEST(StripeIter, EnumeratesPlacementsInOrder) {
    TZyStripe Stripe = StripeOf("4 1");
    TZyStripeIter Iter(&Stripe, 8);
    EXPECT_EQ(Iter.CellCount(), 8);
    EXPECT_EQ(Iter.Iter().N(), 4); // 8 + 1 - 5 positions, 2 of them chosen: six placements
    EXPECT_EQ(Iter.Iter().K(), 2);
    const std::vector<std::string> Expected = {"####-#--", "####--#-", "-####-#-",
                                               "####---#", "-####--#", "--####-#"};
    EXPECT_FALSE(Iter.GotoFirst());
    EXPECT_EQ(PlacementText(Iter), Expected[0]);
    for (std::size_t Step = 1; Step < Expected.size(); ++Step) {
        ASSERT_FALSE(Iter.GotoNext());
        EXPECT_EQ(PlacementText(Iter), Expected[Step]);
    }
    EXPECT_TRUE(Iter.GotoNext());
    EXPECT_EQ(PlacementText(Iter), "--####-#") << "the last placement stays";
    EXPECT_FALSE(Iter.GotoFirst());
    EXPECT_EQ(PlacementText(Iter), "####-#--");
}

TEST(StripeIter, NewIteratorHoldsFirstCombinationAndWhitePlacement) {
    TZyStripe Stripe = StripeOf("4 1");
    TZyStripeIter Iter(&Stripe, 8);
    EXPECT_EQ(PlacementText(Iter), "--------");
    // The combination is already the first one, so GotoNext goes to the second placement.
    EXPECT_FALSE(Iter.GotoNext());
    EXPECT_EQ(PlacementText(Iter), "####--#-");
}

TEST(StripeIter, NoClustersGiveOneWhitePlacement) {
    TZyStripe Stripe;
    TZyStripeIter Iter(&Stripe, 5);
    EXPECT_EQ(Iter.Iter().N(), 5);
    EXPECT_EQ(Iter.Iter().K(), 0);
    EXPECT_FALSE(Iter.GotoFirst());
    EXPECT_EQ(PlacementText(Iter), "-----");
    EXPECT_TRUE(Iter.GotoNext());
    EXPECT_EQ(PlacementText(Iter), "-----");
}

TEST(StripeIter, ClustersFillingTheLineGiveOnePlacement) {
    TZyStripe Stripe = StripeOf("3 1");
    TZyStripeIter Iter(&Stripe, 5);
    EXPECT_FALSE(Iter.GotoFirst());
    EXPECT_EQ(PlacementText(Iter), "###-#");
    EXPECT_TRUE(Iter.GotoNext());
}

TEST(StripeIter, CellsIndexChecked) {
    TZyStripe Stripe = StripeOf("4 1");
    TZyStripeIter Iter(&Stripe, 8);
    EXPECT_EQ(MessageOf<EZyError>([&] { Iter.Cells(8); }), "Cell index (8) out of bounds [0..8)");
    EXPECT_EQ(MessageOf<EZyError>([&] { Iter.Cells(-1); }), "Cell index (-1) out of bounds [0..8)");
}

TEST(StripeIter, CluesThatDoNotFit) {
    struct TCase {
        const char* Clues;
        int Cells;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {"3 3", 5, "n (0) must be greater equal k (2)."},
        {"2 2", 4, "n (1) must be greater equal k (2)."},
        {"10", 5, "n (-4) must be greater equal k (1)."},
        {"4", 3, "n (0) must be greater equal k (1)."},
        // The fit test uses the exact sum: no wrap-around can make these fit.
        {"2147483647 2147483647", 10, "n (-4294967283) must be greater equal k (2)."},
        {"2147483647 2147483647 2147483647", 2147483647,
         "n (-4294967293) must be greater equal k (3)."},
    };
    for (const TCase& Case : Cases) {
        TZyStripe Stripe = StripeOf(Case.Clues);
        EXPECT_EQ(MessageOf<EZyError>([&] { TZyStripeIter Iter(&Stripe, Case.Cells); }),
                  Case.Message)
            << Case.Clues;
    }
    TZyStripe Fits = StripeOf("2 2");
    EXPECT_NO_THROW(TZyStripeIter(&Fits, 5));
}

struct TFixCase {
    const char* Clues;
    const char* Board;
    const char* Fixes;
    int First; // FirstFix, or -2 for an empty result
};

TEST(StripeIter, FixPoints) {
    const std::vector<TFixCase> Cases = {
        {"4 1", "????????", "11221111", 2},
        {"4 1", "#???????", "12220111", 1},
        {"", "?????", "00000", 0},
        {"", "??#??", "error", -2},
        {"3 1", "?????", "22202", 0},
        {"2", "?-?", "error", -2},
        {"2 1", "##-#-", "11111", -1},
        {"2 1", "##-#?", "11110", 4},
        {"1", "-#-", "111", -1},
        {"1", "-##", "error", -2},
        {"3", "??????", "111111", -1},
        {"3", "???#??", "011111", 0},
    };
    for (const TFixCase& Case : Cases) {
        TZyStripe Stripe = StripeOf(Case.Clues);
        const std::vector<TCellState> Line = LineOf(Case.Board);
        const int Length = static_cast<int>(Line.size());
        TZyStripeIter Fast(&Stripe, Length);
        TZyFixes Fixes;
        Fast.CalcFixes(Line.data(), 0, 1, Fixes);
        EXPECT_EQ(FixesText(Fixes), Case.Fixes) << Case.Clues << " on " << Case.Board;
        TZyStripeIter Slow(&Stripe, Length);
        EXPECT_EQ(FixesText(Slow.EnumerateFixes(Line.data(), 0, 1)), Case.Fixes)
            << "enumeration: " << Case.Clues << " on " << Case.Board;
        if (Case.First == -2)
            EXPECT_TRUE(Fixes.Empty());
        else
            EXPECT_EQ(FirstFix(Fixes), Case.First) << Case.Clues << " on " << Case.Board;
    }
}

TEST(StripeIter, FirstFixOnEmptyResultIsAnAssertion) {
    try {
        FirstFix(TZyFixes());
        FAIL() << "no assertion";
    } catch (const EAssertionFailed& Error) {
        EXPECT_EQ(Error.Line(), 195);
        EXPECT_EQ(Error.Unit(), "UZyCommon");
        EXPECT_STREQ(Error.what(), "Assertion failure (UZyCommon, line 195)");
    }
}

// The placement assertions hold while the clue list is the one the iterator was built on; a
// list changed under a living iterator stops the enumeration instead of overrunning a buffer.
TEST(StripeIter, PlacementAssertionsWhenTheClueListChanged) {
    struct TCase {
        const char* Built;
        const char* ChangedTo;
        int Line;
    };
    const std::vector<TCase> Cases = {
        {"1 1", "1", 503},   // more chosen positions than clusters
        {"2", "1 1", 523},   // fewer chosen positions than clusters
        {"2", "1", 524},     // the placement comes out short
        {"2", "3", 524},     // the placement would run past the line
        {"1", "1 1 1", 524}, // separators run past the line
    };
    for (const TCase& Case : Cases) {
        TZyStripe Stripe = StripeOf(Case.Built);
        TZyStripeIter Iter(&Stripe, 5);
        Stripe.SetText(Case.ChangedTo);
        try {
            Iter.GotoFirst();
            ADD_FAILURE() << Case.Built << " -> " << Case.ChangedTo << ": no assertion";
        } catch (const EAssertionFailed& Error) {
            EXPECT_EQ(Error.Line(), Case.Line) << Case.Built << " -> " << Case.ChangedTo;
        }
    }
}

// A game of 3 rows and 4 columns with clue lists that make every line's answer depend on
// exactly which board cells it reads.
class StripeIterGame : public testing::Test {
protected:
    void SetUp() override {
        TZyDefinition Definition;
        Definition.SetStripeCount(skRow, 3);
        Definition.SetStripeCount(skColumn, 4);
        Definition.Stripes(1, skRow).SetText("4");
        Definition.Stripes(2, skColumn).SetText("3");
        Game.Assign(&Definition);
    }

    void Paint(const std::vector<int>& BlackIndices) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                Game.SetCells(r, c, csWhite);
        for (int Index : BlackIndices)
            Game.SetCells(Index / 4, Index % 4, csBlack);
    }

    int Calcs(TStripeKind Kind, int Index) { return Game.Iters(Kind, Index).CalcCount(); }

    TZyGame Game;
};

TEST_F(StripeIterGame, RowAndColumnReadTheirBoardIndices) {
    // Row 1 is cells 4..7: painted exactly there, its clue "4" agrees; anywhere else, not.
    Paint({4, 5, 6, 7});
    EXPECT_EQ(FixesText(Game.GetFixes(1, skRow)), "1111");
    EXPECT_EQ(FixesText(Game.GetFixes(0, skRow)), "1111");
    EXPECT_EQ(FixesText(Game.GetFixes(2, skRow)), "1111");
    Paint({0, 1, 2, 3});
    EXPECT_EQ(FixesText(Game.GetFixes(1, skRow)), "error");
    Paint({8, 9, 10, 11});
    EXPECT_EQ(FixesText(Game.GetFixes(1, skRow)), "error");

    // Column 2 is cells 2, 6, 10.
    Paint({2, 6, 10});
    EXPECT_EQ(FixesText(Game.GetFixes(2, skColumn)), "111");
    EXPECT_EQ(FixesText(Game.GetFixes(1, skColumn)), "111");
    for (int Other : {0, 1, 3, 4, 5, 7, 8, 9, 11}) {
        Paint({2, 6, 10});
        Game.SetCells(Other / 4, Other % 4, csBlack);
        EXPECT_EQ(FixesText(Game.GetFixes(2, skColumn)), "111") << "cell " << Other;
    }
    Paint({2, 6});
    EXPECT_EQ(FixesText(Game.GetFixes(2, skColumn)), "error");

    // Gray cells: the entry order follows the line's own order.
    Paint({});
    Game.SetCells(1, 0, csGray);
    Game.SetCells(1, 3, csGray);
    Game.SetCells(0, 2, csGray);
    Game.SetCells(2, 2, csGray);
    Game.SetCells(1, 2, csBlack);
    Game.SetCells(1, 1, csBlack);
    EXPECT_EQ(FixesText(Game.GetFixes(1, skRow)), "2112");
    EXPECT_EQ(FixesText(Game.GetFixes(2, skColumn)), "212");
}

TEST_F(StripeIterGame, CacheAnswersUntilALineIsWritten) {
    Game.Clear();
    std::vector<int> Before;
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i) {
            EXPECT_EQ(Calcs(Kind, i), 0) << "nothing is computed before it is asked for";
            Game.GetFixes(i, Kind);
            Before.push_back(Calcs(Kind, i));
        }

    // Two requests without a write: the same array, no recalculation.
    const TZyFixes First = Game.GetFixes(1, skRow);
    const TZyFixes Second = Game.GetFixes(1, skRow);
    EXPECT_EQ(First.Data(), Second.Data());
    EXPECT_EQ(Calcs(skRow, 1), 1);
    EXPECT_EQ(FixesText(First), "2222");

    // A write recalculates only its row and its column.
    Game.SetCells(1, 2, csBlack);
    std::size_t k = 0;
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i, ++k) {
            Game.GetFixes(i, Kind);
            const bool Written = (Kind == skRow && i == 1) || (Kind == skColumn && i == 2);
            EXPECT_EQ(Calcs(Kind, i), Before[k] + (Written ? 1 : 0))
                << StripeKindNames[Kind] << " " << i;
        }

    // The array handed out earlier keeps its contents; the new one is another array.
    const TZyFixes Third = Game.GetFixes(1, skRow);
    EXPECT_NE(Third.Data(), First.Data());
    EXPECT_EQ(FixesText(First), "2222");
    EXPECT_EQ(FixesText(Third), "2212");
}

TEST_F(StripeIterGame, EmptyResultIsCachedToo) {
    Paint({4, 6});
    EXPECT_EQ(FixesText(Game.GetFixes(1, skRow)), "error");
    EXPECT_EQ(FixesText(Game.GetFixes(1, skRow)), "error");
    EXPECT_EQ(Calcs(skRow, 1), 1);
}

TEST_F(StripeIterGame, ClearRecalculatesEveryLine) {
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i)
            Game.GetFixes(i, Kind);
    Game.Clear();
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i) {
            Game.GetFixes(i, Kind);
            EXPECT_EQ(Calcs(Kind, i), 2) << StripeKindNames[Kind] << " " << i;
        }
}

TEST(StripeIter, EnumerationLeavesTheCacheAlone) {
    TZyStripe Stripe = StripeOf("1");
    const std::vector<TCellState> Line = LineOf("???");
    TZyStripeIter Iter(&Stripe, 3);
    TZyFixes Cached;
    Iter.CalcFixes(Line.data(), 0, 1, Cached);
    const std::vector<TCellState> Painted = LineOf("#??");
    EXPECT_EQ(FixesText(Iter.EnumerateFixes(Painted.data(), 0, 1)), "100");
    TZyFixes Again;
    Iter.CalcFixes(Painted.data(), 0, 1, Again); // still valid: answers from the cache
    EXPECT_EQ(Again.Data(), Cached.Data());
    EXPECT_EQ(Iter.CalcCount(), 1);
}

} // namespace

// The game: the board of cells, Clear, the all-or-nothing Assign and the per-line iterators
// that every cell write marks stale.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/game/stripe_iter.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <type_traits>

using zytest::BoardText;
using zytest::CluesText;
using zytest::MessageOf;

namespace {

// A definition of Rows x Cols with the given clue texts ('|' between lines).
void Define(TZyDefinition& Definition, const std::string& Title,
            const std::vector<std::string>& Rows, const std::vector<std::string>& Cols) {
    Definition.SetTitle(Title);
    Definition.SetStripeCount(skRow, static_cast<int>(Rows.size()));
    Definition.SetStripeCount(skColumn, static_cast<int>(Cols.size()));
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Definition.Stripes(static_cast<int>(i), skRow).SetText(Rows[i]);
    for (std::size_t j = 0; j < Cols.size(); ++j)
        Definition.Stripes(static_cast<int>(j), skColumn).SetText(Cols[j]);
}

TZyStripe StripeOf(const std::string& Text) {
    TZyStripe Stripe;
    Stripe.SetText(Text);
    return Stripe;
}

// The worked example: "Tiny", 2 x 3, row 0 all black, row 1 black, white, gray.
void MakeTiny(TZyGame& Game) {
    TZyDefinition Definition;
    Define(Definition, "Tiny", {"3", "1"}, {"2", "1", "1"});
    Game.Assign(&Definition);
    for (int c = 0; c < 3; ++c)
        Game.SetCells(0, c, csBlack);
    Game.SetCells(1, 0, csBlack);
    Game.SetCells(1, 1, csWhite);
}

// Asks every line for its fix points so that every cache is valid.
void ValidateAll(TZyGame& Game) {
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i)
            Game.GetFixes(i, Kind);
}

std::string ValidFlags(const TZyGame& Game, TStripeKind Kind) {
    std::string Flags;
    for (int i = 0; i < Game.StripeCount(Kind); ++i)
        Flags += Game.Iters(Kind, i).Valid() ? 'V' : 's';
    return Flags;
}

TEST(Game, NewGameIsEmpty) {
    TZyGame Game;
    EXPECT_EQ(Game.StripeCount(skRow), 0);
    EXPECT_EQ(Game.StripeCount(skColumn), 0);
    EXPECT_TRUE(Game.Board().empty());
    EXPECT_EQ(MessageOf<EZyError>([&] { Game.Cells(0, 0); }),
              "Cell row index (0) out of bounds [0..0)");
}

TEST(Game, CellIndexIsRowTimesColCountPlusCol) {
    TZyGame Game;
    MakeTiny(Game);
    ASSERT_EQ(Game.Board().size(), 6u);
    Game.SetCells(1, 2, csBlack);
    EXPECT_EQ(Game.Board()[5], csBlack);
    Game.SetCells(1, 2, csWhite);
    EXPECT_EQ(Game.Board()[5], csWhite);
    Game.SetCells(0, 1, csGray);
    EXPECT_EQ(Game.Board()[1], csGray);
    EXPECT_EQ(BoardText(Game), "#?#\n#--\n");
}

TEST(Game, CellIndexFailures) {
    struct TCase {
        int Rows, Cols, Row, Col;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {2, 3, 2, 0, "Cell row index (2) out of bounds [0..2)"},
        {2, 3, 0, 3, "Cell column index (3) out of bounds [0..3)"},
        {2, 3, 2, 3, "Cell row index (2) out of bounds [0..2)"}, // the row is checked first
        {2, 3, 1, -1, "Cell column index (-1) out of bounds [0..3)"},
        {10, 15, -1, 0, "Cell row index (-1) out of bounds [0..10)"},
        {10, 15, 0, 15, "Cell column index (15) out of bounds [0..15)"},
    };
    for (const TCase& Case : Cases) {
        TZyDefinition Definition;
        Definition.SetStripeCount(skRow, Case.Rows);
        Definition.SetStripeCount(skColumn, Case.Cols);
        TZyGame Game;
        Game.Assign(&Definition);
        EXPECT_EQ(MessageOf<EZyError>([&] { Game.Cells(Case.Row, Case.Col); }), Case.Message);
        EXPECT_EQ(MessageOf<EZyError>([&] { Game.SetCells(Case.Row, Case.Col, csBlack); }),
                  Case.Message);
        for (TCellState Cell : Game.Board())
            EXPECT_EQ(Cell, csGray) << "a failed write changes nothing";
    }
}

TEST(Game, AssignDefinitionGivesGrayBoard) {
    TZyDefinition Definition;
    Define(Definition, "Two by three", {"1", ""}, {"", "1", ""});
    TZyGame Game;
    Game.Assign(&Definition);
    EXPECT_EQ(Game.Title(), "Two by three");
    EXPECT_EQ(CluesText(Game, skRow), "1|");
    EXPECT_EQ(CluesText(Game, skColumn), "|1|");
    EXPECT_EQ(BoardText(Game), "???\n???\n");
}

TEST(Game, AssignGameCopiesCellsAndSharesNothing) {
    TZyGame Source;
    MakeTiny(Source);
    TZyGame Target;
    Target.Assign(&Source);
    EXPECT_EQ(Target.Title(), "Tiny");
    EXPECT_EQ(BoardText(Target), "###\n#-?\n");
    EXPECT_EQ(CluesText(Target, skColumn), "2|1|1");

    Target.SetCells(1, 2, csBlack);
    Target.SetClues(0, skRow, StripeOf("1 1"));
    Source.SetCells(0, 0, csWhite);
    Source.SetClues(1, skColumn, StripeOf("2"));
    EXPECT_EQ(BoardText(Source), "-##\n#-?\n");
    EXPECT_EQ(BoardText(Target), "###\n#-#\n");
    EXPECT_EQ(Source.Stripes(0, skRow).Text(), "3");
    EXPECT_EQ(Target.Stripes(1, skColumn).Text(), "1");
}

TEST(Game, AssignToItselfKeepsEverything) {
    TZyGame Game;
    MakeTiny(Game);
    Game.Assign(&Game);
    EXPECT_EQ(Game.Title(), "Tiny");
    EXPECT_EQ(BoardText(Game), "###\n#-?\n");
    EXPECT_EQ(CluesText(Game, skRow), "3|1");
}

TEST(Game, ClearTurnsEveryCellGray) {
    TZyGame Game;
    MakeTiny(Game);
    Game.Clear();
    EXPECT_EQ(BoardText(Game), "???\n???\n");
}

// A failing Assign leaves title, clue lists, cells, iterators and their caches as they were.
TEST(Game, FailedAssignChangesNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TZyDefinition&)> Build;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {"empty definition", [](TZyDefinition&) {}, "Number of row must be positive (0)."},
        {"rows only", [](TZyDefinition& D) { D.SetStripeCount(skRow, 2); },
         "Number of column must be positive (0)."},
        {"row clue 4 on 3 columns",
         [](TZyDefinition& D) {
             Define(D, "New", {"4", "1"}, {"1", "1", "1"});
         },
         "n (0) must be greater equal k (1)."},
        {"column clue too long",
         [](TZyDefinition& D) {
             Define(D, "New", {"1", "1"}, {"1", "1 1", "1"});
         },
         "n (1) must be greater equal k (2)."},
        // Rows are built before columns, so the row decides the message.
        {"row and column do not fit",
         [](TZyDefinition& D) {
             Define(D, "New", {"1", "2 2"}, {"3", "1", "1"});
         },
         "n (0) must be greater equal k (2)."},
    };
    for (const TCase& Case : Cases) {
        TZyGame Game;
        MakeTiny(Game);
        ValidateAll(Game);
        const TZyStripeIter* Row0 = &Game.Iters(skRow, 0);
        const TZyFixes Before = Game.GetFixes(1, skRow);

        TZyDefinition Source;
        Case.Build(Source);
        EXPECT_EQ(MessageOf<EZyError>([&] { Game.Assign(&Source); }), Case.Message) << Case.Name;
        EXPECT_EQ(Game.Title(), "Tiny") << Case.Name;
        EXPECT_EQ(CluesText(Game, skRow), "3|1") << Case.Name;
        EXPECT_EQ(CluesText(Game, skColumn), "2|1|1") << Case.Name;
        EXPECT_EQ(BoardText(Game), "###\n#-?\n") << Case.Name;
        EXPECT_EQ(&Game.Iters(skRow, 0), Row0) << Case.Name;
        EXPECT_EQ(ValidFlags(Game, skRow) + ValidFlags(Game, skColumn), "VVVVV") << Case.Name;
        EXPECT_EQ(Game.GetFixes(1, skRow).Data(), Before.Data()) << Case.Name;
        // The lines still answer, from the old clue lists.
        Game.SetCells(1, 2, csGray);
        EXPECT_EQ(Game.GetFixes(1, skRow).ToVector(), (std::vector<std::uint8_t>{1, 1, 0}));
    }
}

TEST(Game, AssignBuildsStaleIterators) {
    TZyDefinition Definition;
    Define(Definition, "", {"1", "2"}, {"1", "1", "1"});
    TZyGame Game;
    Game.Assign(&Definition);
    EXPECT_EQ(ValidFlags(Game, skRow), "ss");
    EXPECT_EQ(ValidFlags(Game, skColumn), "sss");
    EXPECT_EQ(Game.Iters(skRow, 1).CellCount(), 3);
    EXPECT_EQ(Game.Iters(skColumn, 2).CellCount(), 2);
    EXPECT_EQ(MessageOf<EZyError>([&] { Game.Iters(skColumn, 3); }),
              "column index (3) out of bounds [0..3)");
}

TEST(Game, CellWriteMarksItsRowAndColumnStale) {
    TZyGame Game;
    MakeTiny(Game);
    ValidateAll(Game);
    ASSERT_EQ(ValidFlags(Game, skRow) + ValidFlags(Game, skColumn), "VVVVV");
    Game.SetCells(1, 2, csGray); // the value it already has: still marks stale
    EXPECT_EQ(ValidFlags(Game, skRow), "Vs");
    EXPECT_EQ(ValidFlags(Game, skColumn), "VVs");

    ValidateAll(Game);
    Game.SetCells(0, 0, csBlack);
    EXPECT_EQ(ValidFlags(Game, skRow), "sV");
    EXPECT_EQ(ValidFlags(Game, skColumn), "sVV");
}

TEST(Game, ClearMarksEveryIteratorStale) {
    TZyGame Game;
    MakeTiny(Game);
    ValidateAll(Game);
    Game.Clear();
    EXPECT_EQ(ValidFlags(Game, skRow) + ValidFlags(Game, skColumn), "sssss");
}

TEST(Game, AssignGameRecreatesIterators) {
    TZyGame Source;
    MakeTiny(Source);
    TZyGame Target;
    MakeTiny(Target);
    ValidateAll(Target);
    Target.Assign(&Source);
    EXPECT_EQ(ValidFlags(Target, skRow) + ValidFlags(Target, skColumn), "sssss");
    // The new iterators work on the target's own clue lists, not on the source's.
    TZyStripe One;
    One.SetText("1");
    Source.SetClues(0, skRow, One);
    EXPECT_EQ(Target.GetFixes(0, skRow).ToVector(), (std::vector<std::uint8_t>{1, 1, 1}));
}

// A game's clue lists are read-only to its callers: counts and clue lists change only through
// Assign, SetClues and LoadFromFile, which keep the board and the iterators in step. A game is
// no definition, so no reference to one reaches the definition's ways of changing them.
template <typename T>
concept CountsWritable = requires(T& Puzzle) {
    Puzzle.SetStripeCount(skRow, 20);
};
template <typename T>
concept CluesEditable = requires(T& Puzzle) {
    Puzzle.Stripes(0, skRow).SetText("1");
};
static_assert(CountsWritable<TZyDefinition> && CluesEditable<TZyDefinition>);
static_assert(!CountsWritable<TZyGame> && !CluesEditable<TZyGame>);
static_assert(!std::is_convertible_v<TZyGame*, TZyDefinition*>);

TEST(Game, SetCluesKeepsTheCellsAndRebuildsThatLine) {
    TZyGame Game;
    MakeTiny(Game);
    ValidateAll(Game);
    const TZyStripeIter* Column0 = &Game.Iters(skColumn, 0);
    Game.SetClues(0, skRow, StripeOf("1 1"));
    EXPECT_EQ(CluesText(Game, skRow), "1 1|1");
    EXPECT_EQ(BoardText(Game), "###\n#-?\n");
    EXPECT_EQ(ValidFlags(Game, skRow) + ValidFlags(Game, skColumn), "sVVVV");
    EXPECT_EQ(&Game.Iters(skColumn, 0), Column0);
    // Three black cells cannot show two clusters: the new list is the one that counts, for the
    // cache and for the enumeration alike.
    EXPECT_TRUE(Game.GetFixes(0, skRow).Empty());
    EXPECT_TRUE(Game.Iters(skRow, 0).EnumerateFixes(Game.Board().data(), 0, 1).Empty());
    Game.SetClues(2, skColumn, StripeOf("2"));
    EXPECT_EQ(CluesText(Game, skColumn), "2|1|2");
    EXPECT_EQ(Game.GetFixes(2, skColumn).ToVector(), (std::vector<std::uint8_t>{1, 2}));
}

TEST(Game, SetCluesThatCannotBeTakenChangeNothing) {
    const struct {
        int Index;
        TStripeKind Kind;
        const char* Clues;
        const char* Message;
    } Cases[] = {
        {2, skRow, "1", "row index (2) out of bounds [0..2)"},
        {-1, skColumn, "1", "column index (-1) out of bounds [0..3)"},
        {0, skRow, "2 2", "n (0) must be greater equal k (2)."},
        {1, skColumn, "3", "n (0) must be greater equal k (1)."},
    };
    for (const auto& Case : Cases) {
        TZyGame Game;
        MakeTiny(Game);
        ValidateAll(Game);
        const std::string Before = Game.FileText();
        const TZyStripeIter* Row0 = &Game.Iters(skRow, 0);
        EXPECT_EQ(MessageOf<EZyError>(
                      [&] { Game.SetClues(Case.Index, Case.Kind, StripeOf(Case.Clues)); }),
                  Case.Message);
        EXPECT_EQ(Game.FileText(), Before) << Case.Message;
        EXPECT_EQ(&Game.Iters(skRow, 0), Row0) << Case.Message;
        EXPECT_EQ(ValidFlags(Game, skRow) + ValidFlags(Game, skColumn), "VVVVV") << Case.Message;
    }
}

TEST(Game, OnlyTheThreeCellStatesAreStored) {
    TZyGame Game;
    MakeTiny(Game);
    EXPECT_EQ(MessageOf<EZyError>([&] { Game.SetCells(1, 2, static_cast<TCellState>(3)); }),
              "Cell state index (3) out of bounds [0..3)");
    EXPECT_EQ(Game.Cells(1, 2), csGray);
}

} // namespace

// The puzzle definition: title, the row and column counts, the clue lists, Assign.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

using zytest::CluesText;
using zytest::MessageOf;

namespace {

TEST(StripeKind, NamesAndValues) {
    EXPECT_STREQ(StripeKindNames[skRow], "row");
    EXPECT_STREQ(StripeKindNames[skColumn], "column");
    EXPECT_EQ(static_cast<int>(skRow), 0);
    EXPECT_EQ(static_cast<int>(skColumn), 1);
    EXPECT_EQ(static_cast<int>(csWhite), 0);
    EXPECT_EQ(static_cast<int>(csGray), 1);
    EXPECT_EQ(static_cast<int>(csBlack), 2);
    EXPECT_EQ(sizeof(TCellState), 1u);
    EXPECT_EQ(sizeof(TStripeKind), 1u);
}

TEST(Definition, NewDefinitionIsEmpty) {
    TZyDefinition Definition;
    EXPECT_EQ(Definition.Title(), "");
    EXPECT_EQ(Definition.StripeCount(skRow), 0);
    EXPECT_EQ(Definition.StripeCount(skColumn), 0);
    EXPECT_EQ(MessageOf<EZyError>([&] { Definition.Stripes(0, skRow); }),
              "row index (0) out of bounds [0..0)");
}

TEST(Definition, StripeCountGrowsWithEmptyListsAndShrinksKeepingTheRest) {
    TZyDefinition Definition;
    Definition.SetStripeCount(skRow, 3);
    ASSERT_EQ(Definition.StripeCount(skRow), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Definition.Stripes(i, skRow).ClusterCount(), 0);
    EXPECT_EQ(Definition.StripeCount(skColumn), 0);

    Definition.Stripes(0, skRow).SetText("1 2");
    Definition.Stripes(2, skRow).SetText("5");
    TZyStripe* First = &Definition.Stripes(0, skRow);
    Definition.SetStripeCount(skRow, 1);
    EXPECT_EQ(Definition.StripeCount(skRow), 1);
    EXPECT_EQ(&Definition.Stripes(0, skRow), First) << "kept lists keep their objects";
    EXPECT_EQ(Definition.Stripes(0, skRow).Text(), "1 2");

    Definition.SetStripeCount(skRow, 2);
    EXPECT_EQ(&Definition.Stripes(0, skRow), First);
    EXPECT_EQ(Definition.Stripes(1, skRow).Text(), "") << "a regrown place is a new list";
}

TEST(Definition, StripeCountFailures) {
    struct TCase {
        TStripeKind Kind;
        int N;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {skRow, 0, "Number of row must be positive (0)."},
        {skColumn, -2, "Number of column must be positive (-2)."},
        {skRow, INT32_MIN, "Number of row must be positive (-2147483648)."},
        {skRow, MaxStripeCount + 1, "Number of row must not exceed 10000 (10001)."},
        {skColumn, 2000000000, "Number of column must not exceed 10000 (2000000000)."},
    };
    for (const TCase& Case : Cases) {
        TZyDefinition Definition;
        Definition.SetStripeCount(skRow, 1);
        Definition.SetStripeCount(skColumn, 1);
        Definition.Stripes(0, Case.Kind).SetText("1");
        EXPECT_EQ(MessageOf<EZyError>([&] { Definition.SetStripeCount(Case.Kind, Case.N); }),
                  Case.Message);
        EXPECT_EQ(Definition.StripeCount(Case.Kind), 1);
        EXPECT_EQ(Definition.Stripes(0, Case.Kind).Text(), "1");
    }
}

TEST(Definition, StripeCountAcceptsTheLimit) {
    TZyDefinition Definition;
    Definition.SetStripeCount(skColumn, MaxStripeCount);
    EXPECT_EQ(Definition.StripeCount(skColumn), 10000);
    EXPECT_EQ(Definition.Stripes(9999, skColumn).Text(), "");
}

TEST(Definition, StripesIndexFailures) {
    TZyDefinition Definition;
    Definition.SetStripeCount(skRow, 2);
    Definition.SetStripeCount(skColumn, 3);
    EXPECT_EQ(MessageOf<EZyError>([&] { Definition.Stripes(3, skColumn); }),
              "column index (3) out of bounds [0..3)");
    EXPECT_EQ(MessageOf<EZyError>([&] { Definition.Stripes(-1, skRow); }),
              "row index (-1) out of bounds [0..2)");
    Definition.SetStripeCount(skColumn, 15);
    EXPECT_EQ(MessageOf<EZyError>([&] { Definition.Stripes(15, skColumn); }),
              "column index (15) out of bounds [0..15)");
    const TZyDefinition& Const = Definition;
    EXPECT_EQ(MessageOf<EZyError>([&] { Const.Stripes(2, skRow); }),
              "row index (2) out of bounds [0..2)");
}

TEST(Definition, AssignCopiesEverythingAndSharesNothing) {
    TZyDefinition Source;
    Source.SetTitle("Source");
    Source.SetStripeCount(skRow, 2);
    Source.SetStripeCount(skColumn, 3);
    Source.Stripes(0, skRow).SetText("3");
    Source.Stripes(1, skRow).SetText("1 1");
    Source.Stripes(2, skColumn).SetText("2");

    TZyDefinition Target;
    Target.SetTitle("Old");
    Target.SetStripeCount(skRow, 5);
    Target.SetStripeCount(skColumn, 1);
    Target.Stripes(4, skRow).SetText("9");
    Target.Assign(&Source);
    EXPECT_EQ(Target.Title(), "Source");
    EXPECT_EQ(CluesText(Target, skRow), "3|1 1");
    EXPECT_EQ(CluesText(Target, skColumn), "||2");

    Target.Stripes(0, skRow).SetText("1");
    Source.Stripes(2, skColumn).SetText("1 1");
    EXPECT_EQ(Source.Stripes(0, skRow).Text(), "3");
    EXPECT_EQ(Target.Stripes(2, skColumn).Text(), "2");
}

TEST(Definition, AssignFromEmptyFailsAtTheCountWithTitleCopied) {
    TZyDefinition Target;
    Target.SetTitle("Old");
    Target.SetStripeCount(skRow, 2);
    Target.SetStripeCount(skColumn, 2);
    TZyDefinition Empty;
    Empty.SetTitle("New");
    EXPECT_EQ(MessageOf<EZyError>([&] { Target.Assign(&Empty); }),
              "Number of row must be positive (0).");
    EXPECT_EQ(Target.Title(), "New");

    // Rows set, columns not: the rows are taken, then the column count fails.
    TZyDefinition RowsOnly;
    RowsOnly.SetStripeCount(skRow, 4);
    EXPECT_EQ(MessageOf<EZyError>([&] { Target.Assign(&RowsOnly); }),
              "Number of column must be positive (0).");
    EXPECT_EQ(Target.StripeCount(skRow), 4);
}

TEST(Definition, AssignFromAGameTakesItsDefinition) {
    TZyGame Game;
    Game.LoadFromFile(std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd");
    TZyDefinition Definition;
    Definition.Assign(&Game);
    EXPECT_EQ(Definition.Title(), "Tiny");
    EXPECT_EQ(CluesText(Definition, skRow), "3|1");
    EXPECT_EQ(CluesText(Definition, skColumn), "2|1|1");
}

TEST(Definition, AssignToItselfKeepsEverything) {
    TZyDefinition Definition;
    Definition.SetTitle("Self");
    Definition.SetStripeCount(skRow, 1);
    Definition.SetStripeCount(skColumn, 1);
    Definition.Stripes(0, skRow).SetText("1");
    Definition.Assign(&Definition);
    EXPECT_EQ(Definition.Title(), "Self");
    EXPECT_EQ(Definition.Stripes(0, skRow).Text(), "1");
}

} // namespace

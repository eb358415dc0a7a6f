// Finished clusters, contradictions and done lines: a table of lines, every placement
// enumerated for random short lines, and the game-wide cache that follows a game's changes.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/game/line_progress.h"
#include "solver/line_solver.h"
#include "solver/game/zy_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// "#" black, "." white, "?" gray.
std::vector<std::uint8_t> Cells(const std::string& Text) {
    std::vector<std::uint8_t> Line;
    for (char C : Text)
        Line.push_back(static_cast<std::uint8_t>(C == '#' ? csBlack : C == '.' ? csWhite : csGray));
    return Line;
}

// The finished clusters as text ("1" finished, "0" not), or "error" for a contradiction.
std::string Describe(const TLineProgress& Progress) {
    if (!Progress.Consistent)
        return "error";
    std::string Text;
    for (std::uint8_t F : Progress.Finished)
        Text += F ? '1' : '0';
    return Text;
}

struct TCase {
    std::vector<std::int32_t> Clusters;
    std::string Line;
    std::string Expected;
};

TEST(LineProgress, TableOfLines) {
    const TCase Cases[] = {
        // Nothing painted: nothing finished, whether the placement is forced or not.
        {{3}, "???", "0"},
        {{1, 1}, "???", "00"},
        // A full line: finished when it agrees, an error when it does not.
        {{3}, "###", "1"},
        {{1, 1}, "#.#", "11"},
        {{2}, "###", "error"},
        {{1}, "...", "error"},
        {{}, "...", ""},
        {{}, ".#.", "error"},
        // Painted black but a side left gray: not finished yet.
        {{2}, "##?", "0"},
        {{2}, "?##", "0"},
        {{2}, "##.", "1"},
        {{2}, ".##", "1"},
        // Black with white sides, but another placement of the same cluster is possible.
        {{1, 1}, "?.#.?", "00"},
        {{1, 1}, "#.#.?", "11"},
        // The run could belong to either cluster of equal length: not finished.
        {{1, 1}, "??.#.??", "00"},
        // ...unless the rest of the line leaves it one owner.
        {{1, 1}, "..#.??", "10"},
        {{1, 1}, "??.#..", "01"},
        // A cluster of its own length: the long run can only be the 3.
        {{1, 3, 1}, "???.###.???", "010"},
        // Clusters finished from both ends while the middle is open.
        {{2, 1, 2}, "##.????.##", "101"},
        // The middle cluster placed with gray cells between it and its neighbours.
        {{1, 2, 1}, "?.?.##.?.?", "010"},
        // Too many clusters for the line.
        {{2, 2}, "????", "error"},
        // A black run longer than any cluster.
        {{1, 2}, "???###?", "error"},
        // Runs that agree with the clues, in a line not yet done.
        {{3, 1}, "###.?", "10"},
        {{3, 1}, "###.#", "11"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Line);
        EXPECT_EQ(Describe(LineProgress(Case.Clusters, Cells(Case.Line))), Case.Expected);
    }
}

// Every placement of the clusters, as the start of each.
void Placements(const std::vector<std::int32_t>& Clusters, int Length, std::size_t j, int From,
                std::vector<int>& Starts, std::vector<std::vector<int>>& Out) {
    if (j == Clusters.size()) {
        Out.push_back(Starts);
        return;
    }
    for (int S = From; S + Clusters[j] <= Length; ++S) {
        Starts.push_back(S);
        Placements(Clusters, Length, j + 1, S + Clusters[j] + 1, Starts, Out);
        Starts.pop_back();
    }
}

// The answer by enumeration: the agreeing placements, the starts each cluster takes in them.
TLineProgress Enumerated(const std::vector<std::int32_t>& Clusters,
                         const std::vector<std::uint8_t>& Line) {
    const int Length = static_cast<int>(Line.size());
    std::vector<std::vector<int>> All;
    std::vector<int> Starts;
    Placements(Clusters, Length, 0, 0, Starts, All);
    std::vector<std::vector<int>> Agreeing;
    for (const auto& P : All) {
        std::vector<std::uint8_t> Picture(Line.size(), static_cast<std::uint8_t>(csWhite));
        for (std::size_t j = 0; j < P.size(); ++j)
            for (int k = 0; k < Clusters[j]; ++k)
                Picture[static_cast<std::size_t>(P[j] + k)] = static_cast<std::uint8_t>(csBlack);
        bool Agrees = true;
        for (std::size_t p = 0; p < Line.size(); ++p)
            Agrees =
                Agrees && (Line[p] == static_cast<std::uint8_t>(csGray) || Line[p] == Picture[p]);
        if (Agrees)
            Agreeing.push_back(P);
    }
    TLineProgress Result;
    Result.Consistent = !Agreeing.empty();
    Result.Finished.assign(Clusters.size(), 0);
    if (!Result.Consistent)
        return Result;
    for (std::size_t j = 0; j < Clusters.size(); ++j) {
        const int S = Agreeing[0][j];
        bool Same = true;
        for (const auto& P : Agreeing)
            Same = Same && P[j] == S;
        const int E = S + Clusters[j];
        bool Painted = true;
        for (int p = S; p < E; ++p)
            Painted =
                Painted && Line[static_cast<std::size_t>(p)] == static_cast<std::uint8_t>(csBlack);
        const bool Sides = (S == 0 || Line[static_cast<std::size_t>(S - 1)] ==
                                          static_cast<std::uint8_t>(csWhite)) &&
                           (E == Length || Line[static_cast<std::size_t>(E)] ==
                                               static_cast<std::uint8_t>(csWhite));
        Result.Finished[j] = Same && Painted && Sides;
    }
    return Result;
}

// Random clues and paintings taken partly from a solution, partly at random, so that finished
// clusters, open ones and contradictions all occur; checked against the enumeration, and the
// contradictions against the line solver that the lights use.
TEST(LineProgress, AgreesWithEnumerationOnRandomLines) {
    std::mt19937 Random(20261216u);
    std::uniform_int_distribution<int> Percent(0, 99);
    int Finished = 0, Errors = 0;
    for (int Round = 0; Round < 4000; ++Round) {
        const int Length = 1 + static_cast<int>(Random() % 12u);
        std::vector<int> Solution(static_cast<std::size_t>(Length));
        const int Density = Percent(Random);
        for (int& Cell : Solution)
            Cell = Percent(Random) < Density;
        std::vector<std::int32_t> Clusters;
        for (int p = 0; p < Length;) {
            int Run = 0;
            while (p < Length && Solution[static_cast<std::size_t>(p)]) {
                ++Run;
                ++p;
            }
            if (Run > 0)
                Clusters.push_back(Run);
            else
                ++p;
        }
        std::vector<std::uint8_t> Line(static_cast<std::size_t>(Length));
        const int Painted = Percent(Random);
        const int Noise = Percent(Random) % 3 * 8;
        for (std::size_t p = 0; p < Line.size(); ++p) {
            TCellState State = csGray;
            if (Percent(Random) < Painted)
                State = Solution[p] ? csBlack : csWhite;
            if (Percent(Random) < Noise)
                State = static_cast<TCellState>(Random() % 3u);
            Line[p] = static_cast<std::uint8_t>(State);
        }
        const TLineProgress Expected = Enumerated(Clusters, Line);
        const TLineProgress Actual = LineProgress(Clusters, Line);
        ASSERT_EQ(Describe(Actual), Describe(Expected))
            << "clusters " << ::testing::PrintToString(Clusters) << " line "
            << ::testing::PrintToString(Line);
        EXPECT_EQ(Actual.Consistent, !SolveLine(Clusters, Line).empty());
        for (std::uint8_t F : Actual.Finished)
            Finished += F;
        Errors += !Actual.Consistent;
    }
    // The random lines must exercise both outcomes, or the comparison above proves little.
    EXPECT_GT(Finished, 500);
    EXPECT_GT(Errors, 200);
}

TEST(LineSatisfied, DoneOnlyWithoutGrayAndWithTheRightRuns) {
    const struct {
        std::vector<std::int32_t> Clusters;
        std::string Line;
        bool Done;
    } Cases[] = {
        {{2, 1}, "##.#", true},  {{2, 1}, "##.?", false},  {{2, 1}, "#.##", false},
        {{2, 1}, "##..", false}, {{}, "....", true},       {{}, "..#.", false},
        {{1}, "#", true},        {{1, 1}, "#.#.#", false}, {{3}, ".###.", true},
    };
    for (const auto& Case : Cases) {
        const auto Line = Cells(Case.Line);
        EXPECT_EQ(
            LineSatisfied(Case.Clusters.data(), Case.Clusters.size(), Line.data(), Line.size()),
            Case.Done)
            << Case.Line;
    }
}

// A 2 x 3 puzzle:  # # .   rows "2" and "1", columns "1", "2", "1".
//                  . # #?  (the second row's clue is "2")
class GameProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        TZyDefinition Puzzle;
        Puzzle.SetStripeCount(skRow, 2);
        Puzzle.SetStripeCount(skColumn, 3);
        Puzzle.Stripes(0, skRow).SetText("2");
        Puzzle.Stripes(1, skRow).SetText("2");
        Puzzle.Stripes(0, skColumn).SetText("1");
        Puzzle.Stripes(1, skColumn).SetText("2");
        Puzzle.Stripes(2, skColumn).SetText("1");
        Game.Assign(&Puzzle);
    }
    void Paint(const std::string& Rows) { // both rows, row by row
        for (int i = 0; i < 6; ++i) {
            const char C = Rows[static_cast<std::size_t>(i)];
            Game.SetCells(i / 3, i % 3, C == '#' ? csBlack : C == '.' ? csWhite : csGray);
        }
    }
    TZyGame Game;
    TGameProgress Progress;
};

TEST_F(GameProgressTest, SolvedFollowsTheBoardAndTakesUpOnlyChangedLines) {
    Progress.Refresh(Game);
    EXPECT_EQ(Progress.LastRefreshed(), 5);
    EXPECT_FALSE(Progress.Solved());
    Progress.Refresh(Game);
    EXPECT_EQ(Progress.LastRefreshed(), 0);

    Paint("##..##");
    Progress.Refresh(Game);
    EXPECT_TRUE(Progress.Solved());
    EXPECT_EQ(Describe(Progress.Progress(skRow, 0)), "1");
    EXPECT_EQ(Describe(Progress.Progress(skColumn, 1)), "1");

    // One cell back to gray: its row and column are taken up again, and the board is not
    // solved any more; the column of that cell shows its cluster unfinished.
    Game.SetCells(1, 2, csGray);
    Progress.Refresh(Game);
    EXPECT_EQ(Progress.LastRefreshed(), 2);
    EXPECT_FALSE(Progress.Solved());
    EXPECT_EQ(Describe(Progress.Progress(skColumn, 2)), "0");
    EXPECT_EQ(Describe(Progress.Progress(skRow, 0)), "1");

    // A wrong cell: the row is in error.
    Game.SetCells(1, 2, csWhite);
    Progress.Refresh(Game);
    EXPECT_FALSE(Progress.Solved());
    EXPECT_EQ(Describe(Progress.Progress(skRow, 1)), "error");

    Game.Clear();
    Progress.Refresh(Game);
    EXPECT_EQ(Progress.LastRefreshed(), 5);
    EXPECT_EQ(Describe(Progress.Progress(skRow, 0)), "0");
}

TEST_F(GameProgressTest, FollowsNewCluesAndAPuzzleOfAnotherSize) {
    Paint("##..##");
    Progress.Refresh(Game);
    ASSERT_TRUE(Progress.Solved());
    // New clues for one row: the painting no longer agrees.
    TZyStripe Clues;
    Clues.SetText("1 1");
    Game.SetClues(0, skRow, Clues);
    Progress.Refresh(Game);
    EXPECT_EQ(Progress.LastRefreshed(), 1);
    EXPECT_FALSE(Progress.Solved());
    EXPECT_EQ(Describe(Progress.Progress(skRow, 0)), "error");

    // Another puzzle assigned, of another size: everything is taken up, solved when done.
    TZyDefinition Other;
    Other.SetStripeCount(skRow, 1);
    Other.SetStripeCount(skColumn, 1);
    Other.Stripes(0, skRow).SetText("1");
    Other.Stripes(0, skColumn).SetText("1");
    Game.Assign(&Other);
    Progress.Refresh(Game);
    EXPECT_EQ(Progress.LastRefreshed(), 2);
    EXPECT_FALSE(Progress.Solved());
    Game.SetCells(0, 0, csBlack);
    Progress.Refresh(Game);
    EXPECT_TRUE(Progress.Solved());
}

TEST(LineRevision, ChangesWithEveryKindOfChangeAndNeverRepeats) {
    TZyDefinition Puzzle;
    Puzzle.SetStripeCount(skRow, 2);
    Puzzle.SetStripeCount(skColumn, 2);
    TZyGame Game;
    Game.Assign(&Puzzle);
    const auto Row0 = Game.LineRevision(skRow, 0);
    const auto Row1 = Game.LineRevision(skRow, 1);
    const auto Col1 = Game.LineRevision(skColumn, 1);
    Game.SetCells(0, 1, csBlack);
    EXPECT_NE(Game.LineRevision(skRow, 0), Row0);
    EXPECT_NE(Game.LineRevision(skColumn, 1), Col1);
    EXPECT_EQ(Game.LineRevision(skRow, 1), Row1);

    // A copy of the game gets numbers of its own, so a cache of one is never taken for the
    // other's; assigning it back changes this game's numbers too.
    TZyGame Copy;
    Copy.Assign(&Game);
    EXPECT_NE(Copy.LineRevision(skRow, 1), Game.LineRevision(skRow, 1));
    const auto Before = Game.LineRevision(skRow, 1);
    Game.Assign(&Copy);
    EXPECT_NE(Game.LineRevision(skRow, 1), Before);

    const auto BeforeClear = Game.LineRevision(skColumn, 0);
    Game.Clear();
    EXPECT_NE(Game.LineRevision(skColumn, 0), BeforeClear);
    EXPECT_THROW(Game.LineRevision(skRow, 2), EZyError);
}

} // namespace

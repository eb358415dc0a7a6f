// The generator's promise on a table of sizes and difficulties: the clues of the picture have
// one solution, of the difficulty asked, at the size asked, with no empty or full line; the
// same seed makes the same puzzle and another seed another. Also its random numbers, which
// must be the same on every machine.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/full_solver.h"
#include "solver/generator.h"
#include "solver/seeded_random.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

struct TGenerateCase {
    int Cols;
    int Rows;
    TSolveDifficulty Difficulty;
};

std::string CaseName(const TGenerateCase& Case) {
    return std::to_string(Case.Cols) + "x" + std::to_string(Case.Rows) + " " +
           DifficultyName(Case.Difficulty);
}

TGenerateResult Generate(const TGenerateCase& Case, std::uint64_t Seed) {
    TGenerateOptions Options;
    Options.Rows = Case.Rows;
    Options.Cols = Case.Cols;
    Options.Difficulty = Case.Difficulty;
    Options.Seed = Seed;
    return GeneratePuzzle(Options);
}

TEST(Generator, PuzzlesAreUniqueAtTheSizeAndDifficultyAsked) {
    const std::vector<TGenerateCase> Cases = {
        {5, 5, TSolveDifficulty::Line},      {12, 7, TSolveDifficulty::Line},
        {30, 30, TSolveDifficulty::Line},    {8, 8, TSolveDifficulty::Probing},
        {20, 15, TSolveDifficulty::Probing}, {30, 30, TSolveDifficulty::Probing},
        {15, 15, TSolveDifficulty::Search},  {20, 20, TSolveDifficulty::Search},
    };
    for (const TGenerateCase& Case : Cases) {
        SCOPED_TRACE(CaseName(Case));
        const TGenerateResult First = Generate(Case, 7);
        ASSERT_EQ(First.Verdict, TSolveVerdict::Unique) << First.StopReason;
        EXPECT_EQ(First.Difficulty, Case.Difficulty);
        ASSERT_EQ(First.Picture.size(), static_cast<std::size_t>(Case.Rows * Case.Cols));
        // The full solver, asked afresh, agrees.
        TZyDefinition Puzzle;
        SetCellPictureClues(Puzzle, Case.Rows, Case.Cols, First.Picture);
        EXPECT_EQ(Puzzle.StripeCount(skRow), Case.Rows);
        EXPECT_EQ(Puzzle.StripeCount(skColumn), Case.Cols);
        const TFullSolveResult Verdict = FullSolve(Puzzle);
        ASSERT_EQ(Verdict.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(Verdict.Difficulty, Case.Difficulty);
        EXPECT_EQ(Verdict.Solutions[0], First.Picture);
        // No line without a black or a white cell.
        for (int r = 0; r < Case.Rows; ++r) {
            const auto& Clues = Puzzle.Stripes(r, skRow);
            EXPECT_GT(Clues.ClusterCount(), 0) << "row " << r;
            EXPECT_LT(Clues.BlackCount(), Case.Cols) << "row " << r;
        }
        for (int c = 0; c < Case.Cols; ++c) {
            const auto& Clues = Puzzle.Stripes(c, skColumn);
            EXPECT_GT(Clues.ClusterCount(), 0) << "column " << c;
            EXPECT_LT(Clues.BlackCount(), Case.Rows) << "column " << c;
        }
        // The same seed again: the same picture; another: another.
        EXPECT_EQ(Generate(Case, 7).Picture, First.Picture);
        const TGenerateResult Other = Generate(Case, 8);
        ASSERT_EQ(Other.Verdict, TSolveVerdict::Unique);
        EXPECT_NE(Other.Picture, First.Picture);
    }
}

TEST(Generator, TitleSaysHowToMakeThePuzzleAgain) {
    TGenerateOptions Options;
    Options.Cols = 20;
    Options.Rows = 15;
    Options.Difficulty = TSolveDifficulty::Probing;
    Options.Seed = 1234;
    EXPECT_EQ(GeneratedTitle(Options), "Random 20 x 15, needs probing, seed 1234");
    Options.Difficulty = TSolveDifficulty::Line;
    EXPECT_EQ(GeneratedTitle(Options), "Random 20 x 15, line logic alone, seed 1234");
    TSolveDifficulty Difficulty = TSolveDifficulty::Line;
    EXPECT_TRUE(ParseDifficulty("search", Difficulty));
    EXPECT_EQ(Difficulty, TSolveDifficulty::Search);
    EXPECT_FALSE(ParseDifficulty("Search", Difficulty));
    EXPECT_FALSE(ParseDifficulty("", Difficulty));
    EXPECT_EQ(Difficulty, TSolveDifficulty::Search);
}

TEST(Generator, CancelAndTimeLimitStopIt) {
    const std::atomic<bool> Cancel{true};
    TGenerateOptions Options;
    Options.Difficulty = TSolveDifficulty::Search;
    Options.Cancel = &Cancel;
    TGenerateResult Result = GeneratePuzzle(Options);
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Result.StopReason, "cancelled");
    EXPECT_TRUE(Result.Picture.empty());

    // Search puzzles of 30 x 30 take seconds; a thousandth of one is not enough.
    Options.Cancel = nullptr;
    Options.Rows = Options.Cols = 30;
    Options.TimeLimit = 0.001;
    Result = GeneratePuzzle(Options);
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Result.StopReason, "time limit");
}

// Every 2 x 2 picture with a black and a white cell in each line is a diagonal, whose clues
// the other diagonal shows too: there is no puzzle to find, and the generator says so.
TEST(Generator, GivesUpWhereNoPuzzleExists) {
    TGenerateOptions Options;
    Options.Rows = Options.Cols = 2;
    Options.Difficulty = TSolveDifficulty::Line;
    const TGenerateResult Result = GeneratePuzzle(Options);
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Result.StopReason, "no puzzle found in 20000 pictures");
    EXPECT_TRUE(Result.Picture.empty());
}

TEST(Generator, ProgressOnlyGrows) {
    TGenerateOptions Options;
    Options.Rows = Options.Cols = 20;
    Options.Difficulty = TSolveDifficulty::Search;
    Options.Seed = 3;
    Options.ProgressInterval = 0.001;
    std::vector<double> Shown;
    Options.Progress = [&](const TSolveProgress& Progress) { Shown.push_back(Progress.Fraction); };
    ASSERT_EQ(GeneratePuzzle(Options).Verdict, TSolveVerdict::Unique);
    for (std::size_t i = 1; i < Shown.size(); ++i)
        EXPECT_LE(Shown[i - 1], Shown[i]);
    for (double Fraction : Shown) {
        EXPECT_GE(Fraction, 0);
        EXPECT_LE(Fraction, 1);
    }
}

TEST(Generator, RefusesSizesBelowTwoAndOverTheLimit) {
    for (auto [Cols, Rows] : {std::pair{1, 5}, {5, 1}, {0, 0}, {MaxStripeCount + 1, 5}}) {
        TGenerateOptions Options;
        Options.Cols = Cols;
        Options.Rows = Rows;
        EXPECT_EQ(zytest::MessageOf<EZyError>([&] { GeneratePuzzle(Options); }),
                  "Puzzle size (" + std::to_string(Cols) + " x " + std::to_string(Rows) +
                      ") out of bounds [2..10000]");
    }
}

// std::mt19937_64's 10000th number from its default seed is fixed by the C++ standard; the
// distributions on top are our own and give each value of a small range equally often.
TEST(Generator, RandomNumbersAreTheStandardSequence) {
    TSeededRandom Engine(5489);
    std::uint64_t Value = 0;
    for (int i = 0; i < 10000; ++i)
        Value = Engine.Next();
    EXPECT_EQ(Value, 9981545732273789042ULL);

    TSeededRandom Random(1);
    std::vector<int> Counts(7, 0);
    for (int i = 0; i < 70000; ++i) {
        const std::uint64_t Drawn = Random.Below(7);
        ASSERT_LT(Drawn, 7u);
        ++Counts[static_cast<std::size_t>(Drawn)];
    }
    for (int Count : Counts)
        EXPECT_NEAR(Count, 10000, 500);
    EXPECT_EQ(Random.Below(1), 0u);
    // The same seed, the same draws.
    TSeededRandom A(42), B(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(A.Below(1000), B.Below(1000));
}

} // namespace

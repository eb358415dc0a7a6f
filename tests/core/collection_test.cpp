// The puzzle collection that ships (data/puzzles, made by scripts/make-puzzles): every puzzle
// has one solution, its goal, at the difficulty its "difficulty" key states.
#include "model/non_file.h"
#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "solver/generator.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads each .non file of the folder into a definition and a goal picture, then solves the
// definition without handing the solver that goal, so the two pictures can be compared. The stated
// difficulty comes from a separate scan of the raw text. A failed ASSERT ends the walk at that
// file, while a failed EXPECT lets it go on.
const std::filesystem::path Collection = std::filesystem::path(ZY_SOURCE_DIR) / "data/puzzles";

// The value of the "difficulty" line of a .non text, empty without one.
std::string DifficultyKey(const std::string& Text) {
    std::istringstream Lines(Text);
    std::string Line;
    // The first matching line wins, and 11 is the length of the prefix with its space: "difficulty
    // line" gives "line".
    while (std::getline(Lines, Line))
        if (Line.rfind("difficulty ", 0) == 0)
            return Line.substr(11);
    return "";
}

TEST(Collection, EveryPuzzleIsUniqueAtItsStatedDifficulty) {
    std::vector<std::filesystem::path> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Collection))
        if (Entry.path().extension() == ".non")
            Files.push_back(Entry.path());
    // Directory iteration has no specified order; sorting keeps runs comparable.
    std::sort(Files.begin(), Files.end());
    // Without this, a folder holding no puzzles would pass unchecked.
    ASSERT_FALSE(Files.empty()) << Collection;
    for (const auto& File : Files) {
        SCOPED_TRACE(File.filename().string());
        const std::string Text = zytest::ReadBytes(File.string());
        TZyDefinition Puzzle;
        std::vector<TCellState> Goal;
        ReadNonText(Text, Puzzle, &Goal);
        EXPECT_FALSE(Puzzle.Title().empty());
        ASSERT_FALSE(Goal.empty());
        TSolveDifficulty Stated = TSolveDifficulty::Line;
        ASSERT_TRUE(ParseDifficulty(DifficultyKey(Text), Stated)) << DifficultyKey(Text);
        const TFullSolveResult Verdict = FullSolve(Puzzle);
        // Must stop here on failure, since Solutions[0] is read below.
        ASSERT_EQ(Verdict.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(Verdict.Difficulty, Stated);
        EXPECT_EQ(Verdict.Solutions[0], Goal);
        if (File.filename().string().rfind("webpbn-", 0) == 0) {
            EXPECT_FALSE(Puzzle.Credits().Author.empty());
            EXPECT_NE(Puzzle.Credits().Copyright.find("Copyright"), std::string::npos);
        }
    }
}

} // namespace

// zy generate and zy make-unique: what they print, what they write, and their errors.
#include "model/non_file.h"
#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "solver/game/zy_game.h"
#include "tests/cli/zy_run.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

using zytest::ReadBytes;
using zytest::TRun;
using zytest::TTempFolder;
using zytest::WriteBytes;
using zytest::Zy;

// Runs the zy command and checks it two ways: by the exit code and the text on both output
// streams, and by reading back the puzzle it made and solving it again. A .non goes through
// ReadNonPuzzle, which fills the pair of clues and goal held here; a .zyd is loaded into a
// TZyGame, whose board takes the place of the goal. Judge solves from the clues alone unless it is
// given a board, so a goal can be confirmed by a solver that has not seen it. SwapSquare is the
// shared input with two solutions, which make-unique has to settle by one changed cell or one
// given.
struct TNonPuzzle {
    TZyDefinition Puzzle;
    std::vector<TCellState> Goal;
};

void ReadNonPuzzle(const std::string& Text, TNonPuzzle& Result) {
    ReadNonText(Text, Result.Puzzle, &Result.Goal);
}

// A document file from its lines joined by LF: the file has CR LF.
std::string Document(const std::string& Lines) {
    std::string Text;
    // Each LF grows a CR in front and other characters pass through, so "a\nb\n" becomes
    // "a\r\nb\r\n". Lines must come in with a bare LF: a CR already there would be doubled.
    for (char C : Lines)
        Text += C == '\n' ? std::string("\r\n") : std::string(1, C);
    return Text;
}

// With no board the clues alone decide the verdict; with one, its painted cells count as givens
// that a solution has to keep.
TFullSolveResult Judge(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board = nullptr) {
    return FullSolve(Puzzle, Board);
}

// The 5 x 5 picture whose 2 x 2 square at rows 4-5, columns 1-2 (counted from 1) holds either
// diagonal: the clues have two solutions.
const char* const SwapSquare = "title \"Square\"\nby \"Someone\"\nwidth 5\nheight 5\n"
                               "rows\n3\n1,1\n3\n1\n1,2\n"
                               "columns\n1,1\n1,1\n3\n1,1\n2,1\n"
                               "goal \"1110000101001110100010011\"\n";

TEST(ZyGenerate, PrintsAUniquePuzzleWithItsGoalAndTheClockSeed) {
    TRun Run = Zy({"generate"});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    // Stops the test before substr(5), which throws on a text shorter than five characters.
    ASSERT_EQ(Run.Err.rfind("seed ", 0), 0u) << Run.Err;
    // The 6 is the five characters of "seed " plus the final newline: "seed 12\n" has 8
    // characters, so 2 are taken, "12".
    const std::string Seed = Run.Err.substr(5, Run.Err.size() - 6);
    EXPECT_EQ(Run.Err, "seed " + Seed + "\n");
    TNonPuzzle Made;
    ReadNonPuzzle(Run.Out, Made);
    EXPECT_EQ(Made.Puzzle.Title(), "Random 15 x 15, needs probing, seed " + Seed);
    EXPECT_EQ(Made.Puzzle.StripeCount(skRow), 15);
    EXPECT_EQ(Made.Puzzle.StripeCount(skColumn), 15);
    ASSERT_EQ(Made.Goal.size(), 225u);
    const TFullSolveResult Verdict = Judge(Made.Puzzle);
    // Fatal on failure, because Solutions[0] below needs at least one solution to exist.
    ASSERT_EQ(Verdict.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(Verdict.Difficulty, TSolveDifficulty::Probing);
    EXPECT_EQ(Verdict.Solutions[0], Made.Goal);

    // The printed seed makes the same puzzle again.
    const TRun Again = Zy({"generate", "--seed", Seed});
    EXPECT_EQ(Again.Exit, 0);
    // The seed line appears only when the clock chose the seed; a seed given by the caller is not
    // echoed.
    EXPECT_EQ(Again.Err, "");
    EXPECT_EQ(Again.Out, Run.Out);
}

TEST(ZyGenerate, SizeDifficultySeedAndOutputFiles) {
    TTempFolder Dir;
    // The size is columns first, then rows. Unequal numbers make a swap of the two show up in the
    // stripe counts below.
    const TRun First = Zy({"generate", "--size", "7x5", "--difficulty", "line", "--seed", "12"});
    ASSERT_EQ(First.Exit, 0) << First.Err;
    TNonPuzzle Made;
    ReadNonPuzzle(First.Out, Made);
    EXPECT_EQ(Made.Puzzle.Title(), "Random 7 x 5, line logic alone, seed 12");
    EXPECT_EQ(Made.Puzzle.StripeCount(skColumn), 7);
    EXPECT_EQ(Made.Puzzle.StripeCount(skRow), 5);
    EXPECT_EQ(Judge(Made.Puzzle).Difficulty, TSolveDifficulty::Line);
    EXPECT_NE(Zy({"generate", "--size", "7x5", "--difficulty", "line", "--seed", "13"}).Out,
              First.Out);

    // -o by extension: a .non with its goal, a document to play with every cell undecided.
    TRun Run =
        Zy({"generate", "--size=7x5", "--difficulty=line", "--seed=12", "-o", Dir.File("p.non")});
    EXPECT_EQ(Run.Exit, 0) << Run.Err;
    // Joining the streams checks both at once: with -o the puzzle goes to the file, and a given
    // seed leaves nothing to report.
    EXPECT_EQ(Run.Out + Run.Err, "");
    // The options were written with "=" this time, so equal bytes also show that both spellings
    // mean the same.
    EXPECT_EQ(ReadBytes(Dir.File("p.non")), First.Out);
    Run = Zy({"generate", "--size", "7x5", "--difficulty", "line", "--seed", "12", "-o",
              Dir.File("p.zyd")});
    EXPECT_EQ(Run.Exit, 0) << Run.Err;
    TZyGame Game;
    Game.LoadFromFile(Dir.File("p.zyd"));
    EXPECT_EQ(Game.Title(), Made.Puzzle.Title());
    EXPECT_EQ(zytest::CluesText(Game, skRow), zytest::CluesText(Made.Puzzle, skRow));
    EXPECT_EQ(zytest::CluesText(Game, skColumn), zytest::CluesText(Made.Puzzle, skColumn));
    for (TCellState Cell : Game.Board())
        EXPECT_EQ(Cell, csGray);
}

TEST(ZyGenerate, UsageErrors) {
    TTempFolder Dir;
    struct TCase {
        std::vector<std::string> Args;
        std::string Err;
    };
    // The limits are tried just outside their range: 1 and 10001 for a side, and
    // 18446744073709551616, one more than 64 bits hold, for the seed. A side too long to read as a
    // number gets the message about the form, not the one about the maximum.
    const std::vector<TCase> Cases = {
        {{"--size", "1x5"}, "zy: --size 1x5: a puzzle needs at least 2 columns and 2 rows\n"},
        {{"--size", "5x1"}, "zy: --size 5x1: a puzzle needs at least 2 columns and 2 rows\n"},
        {{"--size", "10001x5"},
         "zy: --size 10001x5: a puzzle has at most 10000 columns and 10000 rows\n"},
        {{"--size", "5x99999999999999999999"},
         "zy: --size needs COLUMNSxROWS, such as 20x15, not '5x99999999999999999999'\n"},
        {{"--size", "15"}, "zy: --size needs COLUMNSxROWS, such as 20x15, not '15'\n"},
        {{"--size", "-5x5"}, "zy: --size needs COLUMNSxROWS, such as 20x15, not '-5x5'\n"},
        {{"--difficulty", "hard"}, "zy: --difficulty needs line, probing or search, not 'hard'\n"},
        {{"--seed", "-1"},
         "zy: --seed needs a whole number from 0 to 18446744073709551615, not '-1'\n"},
        {{"--seed", "18446744073709551616"},
         "zy: --seed needs a whole number from 0 to 18446744073709551615, not "
         "'18446744073709551616'\n"},
        {{"-o", Dir.File("p.pdf")},
         "zy: cannot write " + Dir.File("p.pdf") + ": use .zyd, .zyt or .non\n"},
    };
    for (const TCase& Case : Cases) {
        // The case's own arguments follow these, so the seed cases pass --seed twice and the error
        // must name the second value.
        std::vector<std::string> Args = {"generate", "--seed", "1"};
        Args.insert(Args.end(), Case.Args.begin(), Case.Args.end());
        // Names the failing case by its option value, so every case needs at least two arguments.
        SCOPED_TRACE(Case.Args[1]);
        const TRun Run = Zy(Args);
        EXPECT_EQ(Run.Exit, 2);
        EXPECT_EQ(Run.Err, Case.Err);
        EXPECT_EQ(Run.Out, "");
    }
    // The unknown extension must be refused before the output file is created.
    EXPECT_FALSE(std::filesystem::exists(Dir.File("p.pdf")));
}

TEST(ZyMakeUnique, PrintsTheChangeAndWritesTheChangedPicture) {
    TTempFolder Dir;
    WriteBytes(Dir.File("square.non"), SwapSquare);
    TRun Run = Zy({"make-unique", Dir.File("square.non"), "-o", Dir.File("fixed.non")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    // One change line in or next to the square, then the verdict.
    const std::size_t LineEnd = Run.Out.find('\n');
    // Without this stop, npos + 1 would wrap to 0 and the verdict check would silently look at the
    // start of the output.
    ASSERT_NE(LineEnd, std::string::npos);
    const std::string Change = Run.Out.substr(0, LineEnd);
    // Either colour change is accepted, since the test does not fix which cell the command picks.
    EXPECT_TRUE(Change.find("black -> white") != std::string::npos ||
                Change.find("white -> black") != std::string::npos)
        << Change;
    EXPECT_EQ(Run.Out.substr(LineEnd + 1).rfind("unique, difficulty: ", 0), 0u) << Run.Out;
    EXPECT_NE(Run.Out.find(", 1 change, time: "), std::string::npos) << Run.Out;
    TNonPuzzle Fixed;
    ReadNonPuzzle(ReadBytes(Dir.File("fixed.non")), Fixed);
    EXPECT_EQ(Fixed.Puzzle.Title(), "Square");
    EXPECT_EQ(Fixed.Puzzle.Credits().Author, "Someone");
    ASSERT_EQ(Fixed.Goal.size(), 25u);
    // Solving the written clues alone and getting the written goal shows that the clues were made
    // anew to fit the changed picture.
    const TFullSolveResult Verdict = Judge(Fixed.Puzzle);
    ASSERT_EQ(Verdict.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(Verdict.Solutions[0], Fixed.Goal);
    TNonPuzzle Before;
    ReadNonPuzzle(SwapSquare, Before);
    int Differ = 0;
    // Each comparison adds 0 or 1, so Differ counts the changed cells. The size check above keeps
    // the index within Fixed.Goal.
    for (std::size_t i = 0; i < 25; ++i)
        Differ += Before.Goal[i] != Fixed.Goal[i];
    EXPECT_EQ(Differ, 1);

    // A document whose board is the picture does the same, and -o writes a document.
    WriteBytes(Dir.File("square.zyd"),
               Document("This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel\n"
                        "Title=Square\nRowCount=5\nColCount=5\nRow0=3\nRow1=1 1\nRow2=3\nRow3=1\n"
                        "Row4=1 2\nCol0=1 1\nCol1=1 1\nCol2=3\nCol3=1 1\nCol4=2 1\nCells0=###--\n"
                        "Cells1=--#-#\nCells2=--###\nCells3=-#---\nCells4=#--##\n"));
    Run = Zy({"make-unique", Dir.File("square.zyd"), "-o", Dir.File("fixed.zyd")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    TZyGame Game;
    Game.LoadFromFile(Dir.File("fixed.zyd"));
    // Here the full board goes in as givens, so Unique means that it agrees with the clues. The
    // solve below leaves the board out and shows that the clues need no help to reach it.
    EXPECT_EQ(Judge(Game, &Game.Board()).Verdict, TSolveVerdict::Unique);
    const TFullSolveResult Alone = FullSolve(Game);
    ASSERT_EQ(Alone.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(Alone.Solutions[0], Game.Board());
}

TEST(ZyMakeUnique, GivensKeepThePictureAndGoOnTheBoard) {
    TTempFolder Dir;
    WriteBytes(Dir.File("square.non"), SwapSquare);
    TRun Run = Zy({"make-unique", "--givens", Dir.File("square.non"), "-o", Dir.File("g.zyd")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    // One given in the square, rows 4-5, columns 1-2.
    const std::vector<std::string> Givens = {
        "row 4, column 1: given white\n", "row 4, column 2: given black\n",
        "row 5, column 1: given black\n", "row 5, column 2: given white\n"};
    // The two solutions differ in all four cells of the square, so any one of them settles the
    // rest: white at row 4, column 1 rules out the diagonal that has black there. The output must
    // begin with one of these lines.
    bool Found = false;
    for (const std::string& Given : Givens)
        Found = Found || Run.Out.rfind(Given, 0) == 0;
    EXPECT_TRUE(Found) << Run.Out;
    EXPECT_NE(Run.Out.find("unique, difficulty: "), std::string::npos);
    EXPECT_NE(Run.Out.find(", 1 given, time: "), std::string::npos) << Run.Out;
    TZyGame Game;
    Game.LoadFromFile(Dir.File("g.zyd"));
    TNonPuzzle Before;
    ReadNonPuzzle(SwapSquare, Before);
    EXPECT_EQ(zytest::CluesText(Game, skRow), zytest::CluesText(Before.Puzzle, skRow));
    int Painted = 0;
    for (TCellState Cell : Game.Board())
        Painted += Cell != csGray;
    // The saved board holds the given and nothing else; the rest of the picture stays for the
    // player to find.
    EXPECT_EQ(Painted, 1);
    // The board has to be passed here: the clues are unchanged and still have two solutions
    // without the given.
    const TFullSolveResult With = FullSolve(Game, &Game.Board());
    ASSERT_EQ(With.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(With.Solutions[0], Before.Goal);

    // A .non has no place for givens.
    Run = Zy({"make-unique", "--givens", Dir.File("square.non"), "-o", Dir.File("g.non")});
    EXPECT_EQ(Run.Exit, 2);
    EXPECT_EQ(Run.Err, "zy: cannot write givens to " + Dir.File("g.non") +
                           ": a .non has no place for them, use .zyd or .zyt\n");
    EXPECT_FALSE(std::filesystem::exists(Dir.File("g.non")));
}

TEST(ZyMakeUnique, AlreadyUniquePictureIsWrittenUnchanged) {
    TTempFolder Dir;
    // The clue 3 fills the middle row and the middle column, which already meets every clue 1, so
    // the corners are white and line logic is enough.
    const std::string Plus =
        "title \"Plus\"\nwidth 3\nheight 3\n\nrows\n1\n3\n1\n\ncolumns\n1\n3\n1\n\n"
        "goal \"010111010\"\n";
    WriteBytes(Dir.File("plus.non"), Plus);
    const TRun Run = Zy({"make-unique", Dir.File("plus.non"), "-o", Dir.File("out.non")});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out,
              "unique, difficulty: line; already unique: nothing to change, written as it is\n");
    // Equal bytes cover the layout too: the blank lines stay and no author line is added.
    EXPECT_EQ(ReadBytes(Dir.File("out.non")), Plus);
}

TEST(ZyMakeUnique, RefusesWhatHoldsNoPicture) {
    TTempFolder Dir;
    // These clues do have a single solution, #-# over ###, yet the command must ask for a goal and
    // not solve for one.
    WriteBytes(Dir.File("nogoal.non"), "width 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n");
    const std::string Head =
        "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel\n"
        "Title=T\nRowCount=2\nColCount=3\nRow0=1 1\nRow1=3\nCol0=2\nCol1=1\nCol2=2\n";
    // Row 2 has the clue 3, so the open cell could only be black; the board is refused all the
    // same.
    WriteBytes(Dir.File("open.zyd"), Document(Head + "Cells0=#-#\nCells1=#?#\n"));
    // Both rows break their clues (### against 1 1, #-# against 3) while all three columns fit.
    // The message names only the first, counted from 1 although the file's keys count from 0.
    WriteBytes(Dir.File("wrong.zyd"), Document(Head + "Cells0=###\nCells1=#-#\n"));
    struct TCase {
        std::string File;
        std::string Err;
    };
    const std::vector<TCase> Cases = {
        {"nogoal.non", "zy: " + Dir.File("nogoal.non") +
                           " has no goal: make-unique needs the picture, a .non with a goal or "
                           "a document whose board is complete\n"},
        {"open.zyd", "zy: the board of " + Dir.File("open.zyd") +
                         " is not complete (1 cell undecided): make-unique needs the whole "
                         "picture\n"},
        {"wrong.zyd",
         "zy: the board of " + Dir.File("wrong.zyd") + " contradicts the clues of row 1\n"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.File);
        const TRun Run = Zy({"make-unique", Dir.File(Case.File), "-o", Dir.File("out.non")});
        // Exit 1 is for input that cannot be used, 2 for a wrong command line.
        EXPECT_EQ(Run.Exit, 1);
        EXPECT_EQ(Run.Err, Case.Err);
        EXPECT_EQ(Run.Out, "");
        EXPECT_FALSE(std::filesystem::exists(Dir.File("out.non")));
    }
    // The incomplete board alone would give exit 1, so the 2 shows that the bad time limit takes
    // precedence over the file's fault.
    const TRun Run = Zy({"make-unique", Dir.File("open.zyd"), "--time-limit", "0"});
    EXPECT_EQ(Run.Exit, 2);
}

} // namespace

// Titles and credits: "by", "copyright" and "catalogue" read from a .non file stay with the
// puzzle through every copy and come back in its .non text; a document keeps the title only.
#include "model/non_file.h"
#include "model/zy_definition.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const Credited = "title \"Cat\"\n"
                             "by \"Ann \\\"A\\\" Smith\"\n"
                             "copyright \"(c) 2026 Ann\"\n"
                             "catalogue \"7-12\"\n"
                             "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n";

TEST(Credits, ReadFromNonKeptThroughCopiesAndWrittenAgain) {
    TZyDefinition Read;
    ReadNonText(Credited, Read);
    const TZyCredits Expected{"Ann \\\"A\\\" Smith", "(c) 2026 Ann", "7-12"};
    EXPECT_EQ(Read.Title(), "Cat");
    EXPECT_EQ(Read.Credits(), Expected);

    // A game takes them over with the clues, and a definition from the game again.
    TZyGame Game;
    Game.Assign(&Read);
    EXPECT_EQ(Game.Credits(), Expected);
    TZyDefinition Back;
    Back.Assign(&Game);
    EXPECT_EQ(Back.Credits(), Expected);

    const std::string Text = NonText(Game, Game.Board());
    EXPECT_NE(Text.find("\nby \"Ann \\\"A\\\" Smith\"\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("\ncopyright \"(c) 2026 Ann\"\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("\ncatalogue \"7-12\"\n"), std::string::npos) << Text;
    TZyDefinition Again;
    ReadNonText(Text, Again);
    EXPECT_EQ(Again.Credits(), Expected);
}

TEST(Credits, EmptyOnesAreNotWrittenAndLineEndsBecomeSpaces) {
    TZyDefinition Puzzle;
    ReadNonText("width 1\nheight 1\nrows\n1\ncolumns\n1\n", Puzzle);
    EXPECT_TRUE(Puzzle.Credits().Empty());
    Puzzle.SetCredits({"", "two\nlines\r", ""});
    const std::string Text = NonText(Puzzle, {});
    EXPECT_EQ(Text.find("by "), std::string::npos);
    EXPECT_EQ(Text.find("catalogue"), std::string::npos);
    EXPECT_NE(Text.find("copyright \"two lines \"\n"), std::string::npos) << Text;
}

TEST(Credits, ThroughImportExportAndSave) {
    zytest::TTempFolder Dir;
    zytest::WriteBytes(Dir.File("in.non"), Credited);
    TZyGame Game;
    LoadPuzzleFile(Dir.File("in.non"), Game);
    SavePuzzleFile(Dir.File("out.non"), Game);
    TZyGame Exported;
    LoadPuzzleFile(Dir.File("out.non"), Exported);
    EXPECT_EQ(Exported.Credits(), Game.Credits());
    EXPECT_FALSE(Exported.Credits().Empty());

    // A document has no place for them: the title stays, the credits go.
    SavePuzzleFile(Dir.File("out.zyd"), Game);
    TZyGame Saved;
    LoadPuzzleFile(Dir.File("out.zyd"), Saved);
    EXPECT_EQ(Saved.Title(), "Cat");
    EXPECT_TRUE(Saved.Credits().Empty());
    // Loading a document over a credited game leaves none of the old credits behind.
    Game.LoadFromFile(Dir.File("out.zyd"));
    EXPECT_TRUE(Game.Credits().Empty());
}

} // namespace

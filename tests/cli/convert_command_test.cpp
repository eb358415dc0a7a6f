// zy convert, and the other commands reading .non and webpbn .xml files.
#include "model/non_file.h"
#include "model/webpbn_xml.h"
#include "solver/game/puzzle_files.h"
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

const std::string Examples = std::string(ZY_SOURCE_DIR) + "/examples/";

// Rows "1 1" and "3" on three columns: unique, "#-#" over "###".
const char* const TwoRows =
    "title \"Two rows\"\nwidth 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n";

const char* const TwoRowsXml =
    "<?xml version=\"1.0\"?>\n<puzzleset><puzzle type=\"grid\" defaultcolor=\"white\">\n"
    "<title>Two rows</title>\n"
    "<clue type=\"rows\"><line><count>1</count><count>1</count></line>"
    "<line><count>3</count></line></clue>\n"
    "<clue type=\"columns\"><line><count>2</count></line><line><count>1</count></line>"
    "<line><count>2</count></line></clue>\n</puzzle></puzzleset>\n";

TEST(ZyConvert, ConvertsBetweenFormatsKeepingTitleAndClues) {
    TTempFolder Dir;
    WriteBytes(Dir.File("in.non"), TwoRows);
    WriteBytes(Dir.File("in.xml"), TwoRowsXml);
    for (const char* In : {"in.non", "in.xml"}) {
        SCOPED_TRACE(In);
        TRun Run = Zy({"convert", Dir.File(In), Dir.File("out.zyd")});
        EXPECT_EQ(Run.Exit, 0);
        EXPECT_EQ(Run.Out + Run.Err, "");
        TZyGame Game;
        Game.LoadFromFile(Dir.File("out.zyd"));
        EXPECT_EQ(Game.Title(), "Two rows");
        EXPECT_EQ(zytest::CluesText(Game, skRow), "1 1|3");
        EXPECT_EQ(zytest::CluesText(Game, skColumn), "2|1|2");
        EXPECT_EQ(zytest::BoardText(Game), "???\n???\n");

        Run = Zy({"convert", Dir.File("out.zyd"), Dir.File("back.non")});
        EXPECT_EQ(Run.Exit, 0);
        EXPECT_EQ(ReadBytes(Dir.File("back.non")),
                  "title \"Two rows\"\nwidth 3\nheight 2\n\nrows\n1,1\n3\n\ncolumns\n2\n1\n2\n");
    }
    // A solved board travels as the goal.
    TRun Run = Zy({"solve", Dir.File("in.non"), "-o", Dir.File("solved.zyd")});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, "#-#\n###\nsolved\npasses: 2\n");
    Run = Zy({"convert", Dir.File("solved.zyd"), Dir.File("solved.non")});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_NE(ReadBytes(Dir.File("solved.non")).find("\ngoal \"101111\"\n"), std::string::npos);
}

// webpbn XML out: read back by the program's own reader with title, credits, clues and the
// solved board as the goal; an unsolved board writes no solution.
TEST(ZyConvert, WritesWebpbnXmlThatReadsBack) {
    TTempFolder Dir;
    WriteBytes(Dir.File("in.non"),
               "title \"<Two> & \\\"rows\\\"\"\nby \"Anna\"\ncopyright \"(c) 2027\"\nwidth 3\n"
               "height 3\nrows\n1,1\n3\n0\ncolumns\n2\n1\n2\n");
    TRun Run = Zy({"convert", Dir.File("in.non"), Dir.File("out.xml")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    const std::string Xml = ReadBytes(Dir.File("out.xml"));
    EXPECT_EQ(Xml.find("<solution"), std::string::npos);
    EXPECT_NE(Xml.find("<clue type=\"rows\">"), std::string::npos);
    // An empty line is a line without counts.
    EXPECT_NE(Xml.find("<line />"), std::string::npos) << Xml;
    Run = Zy({"convert", Dir.File("out.xml"), Dir.File("back.non")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    EXPECT_EQ(ReadBytes(Dir.File("back.non")),
              "title \"<Two> & \\\"rows\\\"\"\nby \"Anna\"\ncopyright \"(c) 2027\"\nwidth 3\n"
              "height 3\n\nrows\n1,1\n3\n0\n\ncolumns\n2\n1\n2\n");

    Run = Zy({"solve", Dir.File("in.non"), "-o", Dir.File("solved.zyd")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    Run = Zy({"convert", Dir.File("solved.zyd"), Dir.File("solved.xml")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    const std::string Solved = ReadBytes(Dir.File("solved.xml"));
    EXPECT_NE(Solved.find("<solution type=\"goal\">"), std::string::npos) << Solved;
    EXPECT_NE(Solved.find("|X.X|\n|XXX|\n|...|"), std::string::npos) << Solved;
    // The goal goes on to the .non file through the XML.
    Run = Zy({"convert", Dir.File("solved.xml"), Dir.File("solved.non")});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
    EXPECT_EQ(ReadBytes(Dir.File("solved.non")).find("goal"), std::string::npos)
        << "an .xml puzzle is read with every cell undecided";
}

TEST(WebpbnXmlText, ControlCharactersInTheTitleKeepTheFileWellFormed) {
    TZyDefinition Puzzle;
    ReadNonText("width 1\nheight 1\nrows\n1\ncolumns\n1\n", Puzzle);
    Puzzle.SetTitle(std::string("a\x01"
                                "b\x1b[1mc\td"));
    const std::string Xml = WebpbnXmlText(Puzzle, {csBlack});
    TZyDefinition Back;
    ReadWebpbnXmlText(Xml, Back);
    EXPECT_EQ(Back.Title(), "a b [1mc\td");
    EXPECT_EQ(Back.Stripes(0, skRow).Text(), "1");
    EXPECT_NE(Xml.find("|X|"), std::string::npos);
}

TEST(ZyConvert, RefusesUnknownFormatsAndReportsReadErrors) {
    TTempFolder Dir;
    WriteBytes(Dir.File("bad.non"), "width 3\nheight 2\nrows\n1,1\n4\ncolumns\n2\n1\n2\n");
    const std::string Out = Dir.File("out.zyd");
    struct TCase {
        std::vector<std::string> Args;
        int Exit;
        std::string Err;
    };
    const std::vector<TCase> Cases = {
        {{"convert", Examples + "tiny.zyd", Dir.File("out.pdf")},
         2,
         "zy: cannot write " + Dir.File("out.pdf") + ": use .zyd, .zyt, .non or .xml\n"},
        {{"convert", Dir.File("in.txt"), Out},
         2,
         "zy: cannot read " + Dir.File("in.txt") + ": use .zyd, .zyt, .non or .xml\n"},
        {{"convert", Dir.File("bad.non"), Out},
         1,
         "Line 5: n (0) must be greater equal k (1).\nRow 2: the clue 4 needs 4 cells, the row has "
         "3.\n"},
        {{"convert", Dir.File("none.non"), Out}, 1, "File not found\n"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Args[1] + " " + Case.Args[2]);
        const TRun Run = Zy(Case.Args);
        EXPECT_EQ(Run.Exit, Case.Exit);
        EXPECT_EQ(Run.Err, Case.Err);
        EXPECT_FALSE(std::filesystem::exists(Out));
    }
}

TEST(ZyConvert, CheckSolveFixesAndGradeReadExchangeFiles) {
    TTempFolder Dir;
    WriteBytes(Dir.File("p.non"), TwoRows);
    WriteBytes(Dir.File("p.xml"), TwoRowsXml);
    for (const char* Name : {"p.non", "p.xml"}) {
        SCOPED_TRACE(Name);
        const std::string File = Dir.File(Name);
        EXPECT_EQ(Zy({"check", File}).Out, "2 x 3 \"Two rows\"\n");
        EXPECT_EQ(Zy({"fixes", File}).Out,
                  "row 0: 202\nrow 1: 222\ncolumn 0: 22\ncolumn 1: 11\ncolumn 2: 22\n");
        const TRun Full = Zy({"solve", "--full", File});
        EXPECT_EQ(Full.Exit, 0);
        EXPECT_EQ(Full.Out.substr(0, 15), "#-#\n###\nunique\n");
        const TRun Grade = Zy({"grade", "-j", "1", File});
        EXPECT_EQ(Grade.Exit, 0);
        EXPECT_EQ(Grade.Out.substr(0, File.size() + 19), File + ": 2 x 3 unique line");
    }
    // A folder's exchange files are graded as well as its documents, whatever the case of
    // their extension; other files are not.
    std::filesystem::create_directory(Dir.File("set"));
    WriteBytes(Dir.File("set/b.NON"), TwoRows);
    WriteBytes(Dir.File("set/c.xml"), TwoRowsXml);
    WriteBytes(Dir.File("set/d.txt"), TwoRows);
    const TRun Grade = Zy({"grade", "-j", "1", Dir.File("set")});
    EXPECT_EQ(Grade.Exit, 0) << Grade.Err;
    const std::string Expected[] = {Dir.File("set/b.NON"), Dir.File("set/c.xml")};
    std::size_t At = 0;
    for (const std::string& File : Expected) {
        const std::size_t End = Grade.Out.find('\n', At);
        ASSERT_NE(End, std::string::npos) << Grade.Out;
        EXPECT_EQ(Grade.Out.substr(At, File.size() + 19), File + ": 2 x 3 unique line");
        At = End + 1;
    }
    EXPECT_EQ(At, Grade.Out.size()) << Grade.Out;
}

} // namespace

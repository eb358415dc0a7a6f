// The exchange formats: .non read and written, webpbn XML read, and files chosen by extension.
#include "model/non_file.h"
#include "model/picture_puzzle.h"
#include "model/webpbn_xml.h"
#include "model/zy_error.h"
#include "solver/game/puzzle_files.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using zytest::CluesText;
using zytest::MessageOf;

std::string Rows(const TZyPuzzle& P) {
    return CluesText(P, skRow);
}
std::string Cols(const TZyPuzzle& P) {
    return CluesText(P, skColumn);
}

// A 3 x 4 puzzle: row 0 "##.#", row 1 "....", row 2 ".##.".
const char* const Small = "title \"Small\"\n"
                          "by \"Someone\"\n"
                          "width 4\n"
                          "height 3\n"
                          "\n"
                          "rows\n"
                          "2,1\n"
                          "0\n"
                          "2\n"
                          "\n"
                          "columns\n"
                          "1\n"
                          "1,1\n"
                          "1\n"
                          "1\n"
                          "goal \"110100000110\"\n";

TEST(NonFile, ReadsTitleSizeAndCluesAndSkipsUnknownKeys) {
    TZyDefinition P;
    ReadNonText(Small, P);
    EXPECT_EQ(P.Title(), "Small");
    EXPECT_EQ(P.StripeCount(skRow), 3);
    EXPECT_EQ(P.StripeCount(skColumn), 4);
    EXPECT_EQ(Rows(P), "2 1||2");
    EXPECT_EQ(Cols(P), "1|1 1|1|1");
}

TEST(NonFile, RealWorldQuirks) {
    struct TCase {
        const char* Name;
        std::string Text;
        const char* RowClues;
        const char* ColClues;
    };
    const std::vector<TCase> Cases = {
        // CR LF line ends, blank line for an empty row inside a sized section.
        {"CrLfAndBlankLine", "width 2\r\nheight 3\r\nrows\r\n1\r\n\r\n2\r\ncolumns\r\n2\r\n1\r\n",
         "1||2", "2|1"},
        // No height: the rows are counted, blank lines before the next key are separators.
        {"MissingHeight", "width 2\nrows\n1\n0\n2\n\n\ncolumns\n2\n1\n", "1||2", "2|1"},
        // Sizes after the sections, keys in capitals, blanks around numbers, spaces as
        // separators.
        {"SizesLastAndSpaces", "ROWS\n 1 , 1 \n1\nColumns\n2\n0\n1\nWidth 3\nheight 2\n", "1 1|1",
         "2||1"},
        // A blank line inside a section without a size is an empty line, not its end.
        {"BlankInsideUnsized", "rows\n1\n\n1\ncolumns\n1 1\n", "1||1", "1 1"},
        // A UTF-8 byte order mark in front, from an editor that writes one.
        {"ByteOrderMark", "\xEF\xBB\xBFwidth 2\nrows\n1\n1\ncolumns\n2\n0\n", "1|1", "2|"},
        {"ByteOrderMarkAndCrLf",
         "\xEF\xBB\xBF"
         "columns\r\n1\r\nrows\r\n1\r\n",
         "1", "1"},
        // CR alone ends lines too (old Mac editors), blank lines included.
        {"CrOnly", "width 2\rheight 3\rrows\r1\r\r2\rcolumns\r2\r1\r", "1||2", "2|1"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TZyDefinition P;
        ReadNonText(Case.Text, P);
        EXPECT_EQ(Rows(P), Case.RowClues);
        EXPECT_EQ(Cols(P), Case.ColClues);
    }
}

TEST(NonFile, FaultsNameTheLine) {
    struct TCase {
        const char* Name;
        std::string Text;
        std::string Message;
    };
    const std::vector<TCase> Cases = {
        {"ClueTooLong", "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n",
         "Line 4: n (0) must be greater equal k (1)."},
        {"ColumnTooLong", "width 2\nheight 1\nrows\n1\ncolumns\n1\n1,1\n",
         "Line 7: n (0) must be greater equal k (2)."},
        {"Totals", "width 2\nheight 2\nrows\n1\n1\n\ncolumns\n1\n0\n",
         "Line 7: The rows ask for 2 black cells, the columns for 1."},
        {"BadNumber", "width 2\nheight 1\nrows\n1,x\ncolumns\n1\n1\n",
         "Line 4: Stripe cluster (at index 1) must be a number (x)."},
        {"ZeroCluster", "width 3\nheight 1\nrows\n1,0\ncolumns\n1\n0\n0\n",
         "Line 4: Stripe cluster (at index 1) must be positive (0)."},
        {"BadWidth", "width 2x\nrows\n1\ncolumns\n1\n0\n",
         "Line 1: '2x' is not a valid integer value"},
        {"ZeroHeight", "height 0\nrows\n1\ncolumns\n1\n",
         "Line 1: Number of row must be positive (0)."},
        {"TooFewRows", "width 1\nheight 3\nrows\n1\n1\ncolumns\n2\n",
         "Line 6: \"rows\" has 2 lines, \"height\" is 3"},
        {"TooManyRows", "width 1\nheight 1\nrows\n1\n1\n\ncolumns\n1\n",
         "Line 5: \"height\" is 1, so \"rows\" has one line too many"},
        {"NoColumns", "width 1\nheight 1\nrows\n1\n", "Line 5: \"columns\" is missing"},
        {"Stray", "7\nrows\n1\ncolumns\n1\n",
         "Line 1: '7' is neither a key nor in a \"rows\" or \"columns\" list"},
        // A key the reader knows comes once; a second is named with both places.
        {"Twice", "rows\n1\nrows\n1\ncolumns\n1\n",
         "Line 3: \"rows\" appears twice, on lines 1 and 3"},
        {"TwiceGoal", "rows\n1\ncolumns\n1\ngoal \"1\"\ngoal \"0\"\n",
         "Line 6: \"goal\" appears twice, on lines 5 and 6"},
        {"TwiceWidth", "width 1\nrows\n1\nWIDTH 1\ncolumns\n1\n",
         "Line 4: \"width\" appears twice, on lines 1 and 4"},
        {"TwiceHeight", "height 1\nheight 1\nrows\n1\ncolumns\n1\n",
         "Line 2: \"height\" appears twice, on lines 1 and 2"},
        {"TwiceTitle", "title \"A\"\nrows\n1\ncolumns\n1\ntitle \"B\"\n",
         "Line 6: \"title\" appears twice, on lines 1 and 6"},
        {"TwiceColumnsAfterCr", "rows\r1\rcolumns\r1\rcolumns\r1\r",
         "Line 5: \"columns\" appears twice, on lines 3 and 5"},
        {"GoalLength", "rows\n1\ncolumns\n1\ngoal \"10\"\n",
         "Line 5: \"goal\" has 2 cells, the puzzle 1"},
        {"GoalMismatch", "width 2\nrows\n1\n1\ncolumns\n2\n0\ngoal \"1001\"\n",
         "Line 8: \"goal\" does not show the clues of column 1"},
        {"GoalChar", "rows\n1\ncolumns\n1\ngoal \"x\"\n",
         "Line 5: \"goal\" may hold only 0 and 1, not 'x'"},
        {"GoalControl", "rows\n1\ncolumns\n1\ngoal \"\x1b\"\n",
         "Line 5: \"goal\" may hold only 0 and 1, not '\\x1b'"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TZyDefinition P;
        EXPECT_EQ(MessageOf<EZyError>([&] { ReadNonText(Case.Text, P); }), Case.Message);
    }
}

TEST(NonFile, WritesCluesAndGoalOnlyForACompleteAgreeingBoard) {
    TZyDefinition P;
    ReadNonText(Small, P);
    std::vector<TCellState> Board(12, csGray);
    const std::string Plain = NonText(P, Board);
    EXPECT_EQ(Plain, "title \"Small\"\nby \"Someone\"\nwidth 4\nheight 3\n\nrows\n2,1\n0\n2\n\n"
                     "columns\n1\n1,1\n1\n1\n");

    const std::string Picture = "##-#----.##-";
    for (std::size_t i = 0; i < Board.size(); ++i)
        Board[i] = Picture[i] == '#' ? csBlack : csWhite;
    EXPECT_NE(NonText(P, Board).find("\ngoal \"110100000110\"\n"), std::string::npos);
    Board[4] = csBlack; // complete, but no longer the picture of the clues
    EXPECT_EQ(NonText(P, Board), Plain);
    Board[4] = csGray;
    EXPECT_EQ(NonText(P, Board), Plain);

    // What is written reads back to the same puzzle, with the goal checked on the way.
    Board[4] = csWhite;
    TZyDefinition Back;
    ReadNonText(NonText(P, Board), Back);
    EXPECT_EQ(Back.Title(), "Small");
    EXPECT_EQ(Rows(Back), Rows(P));
    EXPECT_EQ(Cols(Back), Cols(P));
}

const char* const XmlHead = "<?xml version=\"1.0\"?>\n"
                            "<!DOCTYPE pbn SYSTEM \"http://webpbn.com/pbn-0.3.dtd\">\n"
                            "<puzzleset>\n"
                            "<puzzle type=\"grid\" defaultcolor=\"white\">\n"
                            "<title>Small</title>\n"
                            "<color name=\"white\" char=\".\">fff</color>\n"
                            "<color name=\"black\" char=\"X\">000</color>\n"
                            "<clue type=\"columns\">\n"
                            "<line><count>1</count></line>\n"
                            "<line><count>1</count><count>1</count></line>\n"
                            "<line><count>1</count></line>\n"
                            "<line><count>1</count></line>\n"
                            "</clue>\n"
                            "<clue type=\"rows\">\n"
                            "<line><count>2</count><count>1</count></line>\n"
                            "<line></line>\n"
                            "<line><count>2</count></line>\n"
                            "</clue>\n";

TEST(WebpbnXml, ReadsWithAndWithoutASolution) {
    const std::string Without = std::string(XmlHead) + "</puzzle>\n</puzzleset>\n";
    const std::string With = std::string(XmlHead) +
                             "<solution type=\"goal\"><image>\n|XX.X|\n|....|\n|.XX.|\n"
                             "</image></solution>\n</puzzle>\n</puzzleset>\n";
    for (const std::string& Text : {Without, With}) {
        TZyDefinition P;
        ReadWebpbnXmlText(Text, P);
        EXPECT_EQ(P.Title(), "Small");
        EXPECT_EQ(Rows(P), "2 1||2");
        EXPECT_EQ(Cols(P), "1|1 1|1|1");
    }
}

TEST(WebpbnXml, Refusals) {
    const std::string Tail = "</puzzle>\n</puzzleset>\n";
    struct TCase {
        const char* Name;
        std::string Text;
        std::string Message;
    };
    const std::vector<TCase> Cases = {
        {"Multicolour",
         std::string(XmlHead) + "<color name=\"red\" char=\"r\">f00</color>\n" + Tail,
         "Line 19: Only black-and-white puzzles can be read; this one uses the colour \"red\""},
        {"ColouredCount",
         std::string(XmlHead).replace(std::string(XmlHead).find("<count>2</count></line>\n</"), 16,
                                      "<count color=\"red\">2</count>") +
             Tail,
         "Line 17: Only black-and-white puzzles can be read; this one uses the colour \"red\""},
        {"WrongSolution",
         std::string(XmlHead) + "<solution><image>\n|XX.X|\n|X...|\n|.XX.|\n</image></solution>\n" +
             Tail,
         "Line 19: The solution image does not show the clues of row 2"},
        {"NotXml", "<puzzleset><puzzle>\n</puzzleset>",
         "Line 2: not well-formed XML (Start-end tags mismatch)"},
        {"NoRows",
         std::string(XmlHead).substr(0, std::string(XmlHead).find("<clue type=\"rows\">")) + Tail,
         "Line 4: <clue type=\"rows\"> is missing"},
        {"Totals",
         std::string(XmlHead).replace(std::string(XmlHead).find("<count>2</count></line>\n</"), 16,
                                      "<count>1</count>") +
             Tail,
         "Line 4: The rows ask for 4 black cells, the columns for 5."},
        {"TwoRowClues",
         std::string(XmlHead) + "<clue type=\"rows\">\n<line><count>9</count></line>\n</clue>\n" +
             Tail,
         "Line 19: <clue type=\"rows\"> appears twice, on lines 14 and 19"},
        {"ElementInCount",
         std::string(XmlHead).replace(std::string(XmlHead).find("<count>2</count></line>\n</"), 16,
                                      "<count>1<b>5</b></count>") +
             Tail,
         "Line 17: <count> may hold only a number"},
        {"CommentInCount",
         std::string(XmlHead).replace(std::string(XmlHead).find("<count>2</count></line>\n</"), 16,
                                      "<count>1<!-- -->1</count>") +
             Tail,
         "Line 17: <count> may hold only a number"},
        // Control characters in what a message quotes show as escapes.
        {"ControlInImage",
         std::string(XmlHead) +
             "<solution><image>\n|XX.X|\n|...\x01|\n|.XX.|\n</image></solution>\n" + Tail,
         "Line 19: The solution image holds '\\x01', which is neither black ('X') nor white "
         "('.')"},
        {"ControlInColourName",
         std::string(XmlHead) + "<color name=\"re\x1b[31md\" char=\"r\">f00</color>\n" + Tail,
         "Line 19: Only black-and-white puzzles can be read; this one uses the colour "
         "\"re\\x1b[31md\""},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TZyDefinition P;
        EXPECT_EQ(MessageOf<EZyError>([&] { ReadWebpbnXmlText(Case.Text, P); }), Case.Message);
    }
}

TEST(PuzzleFiles, RoundTripThroughNonKeepsTitleAndClues) {
    zytest::TTempFolder Dir;
    TZyDefinition Def;
    Def.SetTitle("Round trip");
    SetPictureClues(Def, 5, 7, RandomPicture(5, 7, 45, 11));
    TZyGame Game;
    Game.Assign(&Def);
    Game.SetCells(1, 2, csBlack); // the state of play does not travel through .non
    SavePuzzleFile(Dir.File("a.zyd"), Game);
    TZyGame Loaded;
    LoadPuzzleFile(Dir.File("a.zyd"), Loaded);
    SavePuzzleFile(Dir.File("b.NON"), Loaded);
    TZyGame Back;
    LoadPuzzleFile(Dir.File("b.NON"), Back);
    SavePuzzleFile(Dir.File("c.zyd"), Back);
    TZyGame Again;
    LoadPuzzleFile(Dir.File("c.zyd"), Again);
    EXPECT_EQ(Again.Title(), "Round trip");
    EXPECT_EQ(Rows(Again), Rows(Def));
    EXPECT_EQ(Cols(Again), Cols(Def));
    EXPECT_EQ(zytest::BoardText(Again), "???????\n???????\n???????\n???????\n???????\n");
}

TEST(PuzzleFiles, UnknownExtensionsAreRefusedAndNothingIsWritten) {
    zytest::TTempFolder Dir;
    TZyGame Game;
    EXPECT_EQ(MessageOf<EZyError>([&] { LoadPuzzleFile(Dir.File("p.txt"), Game); }),
              "Unknown puzzle file type \".txt\": use .zyd, .zyt, .non or .xml");
    EXPECT_EQ(MessageOf<EZyError>([&] { SavePuzzleFile(Dir.File("p.pdf"), Game); }),
              "Unknown puzzle file type \".pdf\": use .zyd, .zyt, .non or .xml");
    EXPECT_FALSE(std::filesystem::exists(Dir.File("p.pdf")));
    // A failed read leaves the game as it was.
    TZyDefinition Def;
    SetPictureClues(Def, 2, 2, {1, 0, 0, 1});
    Game.Assign(&Def);
    zytest::WriteBytes(Dir.File("bad.non"), "rows\n1\n");
    EXPECT_EQ(MessageOf<EZyError>([&] { LoadPuzzleFile(Dir.File("bad.non"), Game); }),
              "Line 3: \"columns\" is missing");
    EXPECT_EQ(Rows(Game), "1|1");
}

TEST(PuzzleFiles, OtherNamesCanBeReadAsDocuments) {
    zytest::TTempFolder Dir;
    TZyDefinition Def;
    Def.SetTitle("Any name");
    SetPictureClues(Def, 2, 3, {1, 1, 0, 0, 1, 1});
    TZyGame Game;
    Game.Assign(&Def);
    SavePuzzleFile(Dir.File("a.zyd"), Game);
    std::filesystem::rename(Dir.File("a.zyd"), Dir.File("a.txt"));
    TZyGame Loaded;
    LoadPuzzleFile(Dir.File("a.txt"), Loaded, TOtherNames::ReadAsDocument);
    EXPECT_EQ(Loaded.Title(), "Any name");
    EXPECT_EQ(Rows(Loaded), Rows(Def));
    // A .non file keeps its own reader, and what is no document says so.
    zytest::WriteBytes(Dir.File("b.non"), "rows\n1\n");
    EXPECT_EQ(MessageOf<EZyError>(
                  [&] { LoadPuzzleFile(Dir.File("b.non"), Loaded, TOtherNames::ReadAsDocument); }),
              "Line 3: \"columns\" is missing");
    zytest::WriteBytes(Dir.File("c.txt"), "rows\n1\n");
    EXPECT_THROW(LoadPuzzleFile(Dir.File("c.txt"), Loaded, TOtherNames::ReadAsDocument),
                 std::exception);
    EXPECT_EQ(Loaded.Title(), "Any name");
}

// The sample puzzles come as .non and .zyd pairs: both readers must agree on every clue.
TEST(PuzzleFiles, SampleNonFilesAgreeWithTheirDocuments) {
    const std::filesystem::path Dir(ZY_PUZZLE_DIR);
    if (!std::filesystem::is_directory(Dir))
        GTEST_SKIP() << "no sample puzzles in " << Dir;
    int Pairs = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir)) {
        if (Entry.path().extension() != ".non")
            continue;
        SCOPED_TRACE(Entry.path().string());
        std::filesystem::path Document = Entry.path();
        Document.replace_extension(".zyd");
        TZyGame FromNon, FromDocument;
        LoadPuzzleFile(Entry.path().string(), FromNon);
        LoadPuzzleFile(Document.string(), FromDocument);
        EXPECT_EQ(FromNon.Title(), FromDocument.Title());
        EXPECT_EQ(Rows(FromNon), Rows(FromDocument));
        EXPECT_EQ(Cols(FromNon), Cols(FromDocument));
        ++Pairs;
    }
    EXPECT_GT(Pairs, 0);
}

} // namespace

// The document file: the exact bytes SaveToFile writes, and LoadFromFile's line splitting, key
// tests, messages and the rule that a failed load changes nothing.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/game/stripe_iter.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zytest::BoardText;
using zytest::CluesText;
using zytest::CrLfLines;
using zytest::LoadText;
using zytest::MessageOf;
using zytest::ReadBytes;
using zytest::TTempFolder;
using zytest::WriteBytes;

namespace {

const std::string Header =
    "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel";

const std::string TinyPath = std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd";

// The lines of the worked example, without line ends.
std::vector<std::string> TinyLines() {
    return {Header,   "Title=Tiny", "RowCount=2", "ColCount=3", "Row0=3",    "Row1=1",
            "Col0=2", "Col1=1",     "Col2=1",     "Cells0=###", "Cells1=#-?"};
}

// A puzzle of Rows x Cols without clusters and with every cell gray.
std::vector<std::string> EmptyLines(int Rows, int Cols) {
    std::vector<std::string> Lines = {Header, "Title=Empty", "RowCount=" + std::to_string(Rows),
                                      "ColCount=" + std::to_string(Cols)};
    for (int i = 0; i < Rows; ++i)
        Lines.push_back("Row" + std::to_string(i) + "=");
    for (int j = 0; j < Cols; ++j)
        Lines.push_back("Col" + std::to_string(j) + "=");
    for (int r = 0; r < Rows; ++r)
        Lines.push_back("Cells" + std::to_string(r) + "=" + std::string(Cols, '?'));
    return Lines;
}

std::string Join(const std::vector<std::string>& Lines, const std::string& End = "\r\n") {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + End;
    return Text;
}

// Lines with the line at Index replaced (or removed when Replacement is null).
std::vector<std::string> With(std::vector<std::string> Lines, std::size_t Index,
                              const char* Replacement) {
    if (Replacement)
        Lines.at(Index) = Replacement;
    else
        Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(Index));
    return Lines;
}

std::vector<std::string> Head(const std::vector<std::string>& Lines, std::size_t Count) {
    return std::vector<std::string>(Lines.begin(),
                                    Lines.begin() + static_cast<std::ptrdiff_t>(Count));
}

// A game that holds something, to show that a failed load leaves it alone.
void MakeOther(TZyGame& Game) {
    LoadText(Game, Join({Header, "Title=Other", "RowCount=1", "ColCount=2", "Row0=1",
                         "Col0=", "Col1=1", "Cells0=-#"}));
}

TEST(DocumentFile, WorkedExampleLoads) {
    TZyGame Game;
    Game.LoadFromFile(TinyPath);
    EXPECT_EQ(Game.Title(), "Tiny");
    EXPECT_EQ(CluesText(Game, skRow), "3|1");
    EXPECT_EQ(CluesText(Game, skColumn), "2|1|1");
    EXPECT_EQ(BoardText(Game), "###\n#-?\n");
}

TEST(DocumentFile, WorkedExampleSavesBackByteForByte) {
    const std::string Original = ReadBytes(TinyPath);
    ASSERT_EQ(Original, Join(TinyLines())) << "the example file itself is the worked example";
    TZyGame Game;
    Game.LoadFromFile(TinyPath);
    TTempFolder Dir;
    Game.SaveToFile(Dir.File("tiny.zyd"));
    EXPECT_EQ(ReadBytes(Dir.File("tiny.zyd")), Original);
    EXPECT_EQ(Game.FileText(), Original);
}

TEST(DocumentFile, SaveWritesTheFormatFromScratch) {
    TZyDefinition Definition;
    Definition.SetTitle("Wide");
    Definition.SetStripeCount(skRow, 11);
    Definition.SetStripeCount(skColumn, 3);
    Definition.Stripes(10, skRow).SetText(" 1  1 ");
    Definition.Stripes(0, skColumn).SetText("$2");
    TZyGame Game;
    Game.Assign(&Definition);
    Game.SetCells(10, 0, csBlack);
    Game.SetCells(10, 1, csWhite);
    std::vector<std::string> Expected = {Header, "Title=Wide", "RowCount=11", "ColCount=3"};
    for (int i = 0; i < 11; ++i)
        Expected.push_back("Row" + std::to_string(i) + "=" + (i == 10 ? "1 1" : ""));
    Expected.push_back("Col0=2");
    Expected.push_back("Col1=");
    Expected.push_back("Col2=");
    for (int r = 0; r < 11; ++r)
        Expected.push_back("Cells" + std::to_string(r) + "=" + (r == 10 ? "#-?" : "???"));
    EXPECT_EQ(Game.FileText(), Join(Expected));
}

TEST(DocumentFile, SaveAndLoadRoundTrip) {
    TZyGame Game;
    Game.LoadFromFile(std::string(ZY_SOURCE_DIR) + "/examples/demo.zyd");
    Game.SetCells(0, 0, csBlack);
    Game.SetCells(14, 14, csWhite);
    Game.SetCells(7, 3, csBlack);
    TTempFolder Dir;
    Game.SaveToFile(Dir.File("demo.zyt"));
    TZyGame Loaded;
    Loaded.LoadFromFile(Dir.File("demo.zyt"));
    EXPECT_EQ(Loaded.Title(), "Demo");
    EXPECT_EQ(CluesText(Loaded, skRow), CluesText(Game, skRow));
    EXPECT_EQ(CluesText(Loaded, skColumn), CluesText(Game, skColumn));
    EXPECT_EQ(Loaded.Board(), Game.Board());
    EXPECT_EQ(Loaded.FileText(), Game.FileText());
}

TEST(DocumentFile, LoadReplacesEverythingAndStartsStale) {
    TZyGame Game;
    MakeOther(Game);
    Game.GetFixes(0, skRow);
    ASSERT_TRUE(Game.Iters(skRow, 0).Valid());
    Game.LoadFromFile(TinyPath);
    EXPECT_EQ(Game.Title(), "Tiny");
    EXPECT_EQ(Game.StripeCount(skRow), 2);
    EXPECT_EQ(Game.StripeCount(skColumn), 3);
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i)
            EXPECT_FALSE(Game.Iters(Kind, i).Valid());
    EXPECT_EQ(Game.GetFixes(1, skRow).ToVector(), (std::vector<std::uint8_t>{1, 1, 0}));
}

// Texts that load, with what they give.
struct TLoadCase {
    const char* Name;
    std::string Text;
    const char* Title;
    const char* Rows;  // row clue texts joined by '|'
    const char* Board; // BoardText
};

TEST(DocumentFile, ReaderAccepts) {
    auto Tiny = TinyLines();
    std::vector<std::string> Eleven = EmptyLines(11, 1);
    Eleven[4 + 10] = "Row10=1";
    std::vector<std::string> Fifteen = EmptyLines(15, 1);
    Fifteen[2] = "RowCount= 15";
    const std::vector<TLoadCase> Cases = {
        {"CR LF", Join(Tiny), "Tiny", "3|1", "###\n#-?\n"},
        {"CR only", Join(Tiny, "\r"), "Tiny", "3|1", "###\n#-?\n"},
        {"last line without end", Join(Tiny).substr(0, Join(Tiny).size() - 2), "Tiny", "3|1",
         "###\n#-?\n"},
        {"lone LF inside a value", Join(With(Tiny, 1, "Title=a\nb")), "a\nb", "3|1", "###\n#-?\n"},
        {"empty title", Join(With(Tiny, 1, "Title=")), "", "3|1", "###\n#-?\n"},
        {"title with =", Join(With(Tiny, 1, "Title=a=b")), "a=b", "3|1", "###\n#-?\n"},
        {"title kept untrimmed", Join(With(Tiny, 1, "Title= x ")), " x ", "3|1", "###\n#-?\n"},
        {"hex count", Join(With(Tiny, 2, "RowCount=$2")), "Tiny", "3|1", "###\n#-?\n"},
        {"count with leading spaces", Join(With(Tiny, 3, "ColCount=   3")), "Tiny", "3|1",
         "###\n#-?\n"},
        {"empty clue list", Join(With(With(Tiny, 4, "Row0="), 9, "Cells0=---")), "Tiny", "|1",
         "---\n#-?\n"},
        {"clue list trimmed", Join(With(Tiny, 4, "Row0= 1  1 ")), "Tiny", "1 1|1", "###\n#-?\n"},
        {"short cells value", Join(With(Tiny, 9, "Cells0=#")), "Tiny", "3|1", "#--\n#-?\n"},
        {"empty cells value", Join(With(Tiny, 9, "Cells0=")), "Tiny", "3|1", "---\n#-?\n"},
        {"long cells value", Join(With(Tiny, 9, "Cells0=?#?###")), "Tiny", "3|1", "?#?\n#-?\n"},
        {"other characters leave white", Join(With(Tiny, 9, "Cells0=#x?")), "Tiny", "3|1",
         "#-?\n#-?\n"},
        {"lines after the last Cells line",
         Join(Tiny) + "Cells2=###\r\nRubbish\x1a\x01\xff\r\n" + std::string(3, '\0'), "Tiny", "3|1",
         "###\n#-?\n"},
        {"byte 26 right after the last line", Join(Tiny) + "\x1a" + "anything", "Tiny", "3|1",
         "###\n#-?\n"},
        {"byte 26 ends the last line", Join(Head(Tiny, 10)) + "Cells1=#-\x1a?\r\n", "Tiny", "3|1",
         "###\n#--\n"},
        {"Row10 after Row9", Join(Eleven), "Empty", "||||||||||1",
         "?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n"},
        {"RowCount= 15", Join(Fifteen), "Empty", "||||||||||||||",
         "?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n?\n"},
    };
    for (const TLoadCase& Case : Cases) {
        TZyGame Game;
        try {
            LoadText(Game, Case.Text);
        } catch (const std::exception& Error) {
            ADD_FAILURE() << Case.Name << ": " << Error.what();
            continue;
        }
        EXPECT_EQ(Game.Title(), Case.Title) << Case.Name;
        EXPECT_EQ(CluesText(Game, skRow), Case.Rows) << Case.Name;
        EXPECT_EQ(BoardText(Game), Case.Board) << Case.Name;
    }
}

// Texts that fail, with the message; a failed load leaves the game as it was.
struct TFailCase {
    const char* Name;
    std::string Text;
    std::string Message;
};

TEST(DocumentFile, ReaderRejects) {
    auto Tiny = TinyLines();
    std::vector<std::string> Ten = EmptyLines(10, 1);
    std::vector<std::string> Eleven = EmptyLines(11, 1);
    Eleven[4 + 1] = "Row10=2";
    std::vector<std::string> Thirteen = EmptyLines(13, 1);
    const std::string BadHeader = "\"Fileheader\" is missing or incorrect";
    const std::vector<TFailCase> Cases = {
        {"empty file", "", BadHeader},
        {"LF only", Join(Tiny, "\n"), BadHeader},
        {"byte-order mark", "\xEF\xBB\xBF" + Join(Tiny), BadHeader},
        {"header in other case",
         Join(With(Tiny, 0,
                   "this is a \"Japanse Puzzel\" saved by "
                   "\"DU Rovaza\" written by Orvandel")),
         BadHeader},
        {"header with trailing blank", Join(With(Tiny, 0, (Header + " ").c_str())), BadHeader},
        {"header one short", Join(With(Tiny, 0, Header.substr(0, 66).c_str())), BadHeader},
        {"byte 26 in the header", Header.substr(0, 10) + "\x1a" + Join(Tiny), BadHeader},
        {"header only", Join(Head(Tiny, 1)), "\"Title\" is missing"},
        {"title in lower case", Join(With(Tiny, 1, "title=Demo")), "\"Title\" is missing"},
        {"title without =", Join(With(Tiny, 1, "Title")), "\"Title\" is missing"},
        {"blank before =", Join(With(Tiny, 1, "Title =Tiny")), "\"Title\" is missing"},
        {"RowCount missing", Join(With(Tiny, 2, nullptr)), "\"RowCount\" is missing"},
        {"ColCount missing", Join(With(Tiny, 3, nullptr)), "\"ColCount\" is missing"},
        {"RowCount=15 ", Join(With(Tiny, 2, "RowCount=15 ")), "'15 ' is not a valid integer value"},
        {"RowCount empty", Join(With(Tiny, 2, "RowCount=")), "'' is not a valid integer value"},
        {"ColCount=3x", Join(With(Tiny, 3, "ColCount=3x")), "'3x' is not a valid integer value"},
        {"RowCount=0", Join(With(Tiny, 2, "RowCount=0")), "Number of row must be positive (0)."},
        {"ColCount=-2", Join(With(Tiny, 3, "ColCount=-2")),
         "Number of column must be positive (-2)."},
        {"RowCount=2000000000", Join(With(Tiny, 2, "RowCount=2000000000")),
         "Number of row must not exceed 10000 (2000000000)."},
        {"ColCount=10001", Join(With(Tiny, 3, "ColCount=10001")),
         "Number of column must not exceed 10000 (10001)."},
        {"Row10 is not Row1", Join(Eleven), "\"Row1\" is missing"},
        {"Row3 missing", Join(With(Thirteen, 4 + 3, nullptr)), "\"Row3\" is missing"},
        {"Col0 missing", Join(With(Tiny, 6, nullptr)), "\"Col0\" is missing"},
        {"Cells12 missing", Join(Head(Thirteen, 4 + 13 + 1 + 12)), "\"Cells12\" is missing"},
        {"Cells1 missing", Join(Head(Tiny, 10)), "\"Cells1\" is missing"},
        {"file ends after Row4 of ten", Join(Head(Ten, 4 + 5)), "\"Row5\" is missing"},
        {"byte 26 in the middle", Join(With(Tiny, 4, "Row0=3\x1a")), "\"Row1\" is missing"},
        {"bad clue", Join(With(Tiny, 5, "Row1=1 x")),
         "Stripe cluster (at index 1) must be a number (x)."},
        {"clue below 1", Join(With(Tiny, 7, "Col1=1 1 -3")),
         "Stripe cluster (at index 2) must be positive (-3)."},
        // The fit test comes before any Cells line is read.
        {"row clue does not fit", Join(Head(With(Tiny, 4, "Row0=4"), 9)),
         "n (0) must be greater equal k (1)."},
        {"column clue does not fit", Join(With(Tiny, 8, "Col2=1 1")),
         "n (1) must be greater equal k (2)."},
        {"line longer than the reader takes",
         Join(With(Tiny, 1, ("Title=" + std::string(16 * 1024 * 1024, 'x')).c_str())),
         "Line 2 is longer than 16777216 characters."},
    };
    for (const TFailCase& Case : Cases) {
        TZyGame Game;
        MakeOther(Game);
        const std::string Before = Game.FileText();
        EXPECT_EQ(MessageOf<std::exception>([&] { LoadText(Game, Case.Text); }), Case.Message)
            << Case.Name;
        EXPECT_EQ(Game.FileText(), Before) << Case.Name;
        EXPECT_EQ(Game.GetFixes(0, skRow).ToVector(), (std::vector<std::uint8_t>{1, 1}))
            << Case.Name;
    }
}

TEST(DocumentFile, ConversionAndCountErrorsHaveTheirOwnTypes) {
    TZyGame Game;
    auto Tiny = TinyLines();
    EXPECT_THROW(LoadText(Game, Join(With(Tiny, 2, "RowCount=15 "))), EConvertError);
    EXPECT_THROW(LoadText(Game, Join(With(Tiny, 2, "RowCount=0"))), EZyError);
    EXPECT_THROW(LoadText(Game, Join(Head(Tiny, 1))), EZyError);
}

TEST(DocumentFile, LoadFromFileReadsTheSameWayAsFromMemory) {
    TTempFolder Dir;
    WriteBytes(Dir.File("cr.zyd"), Join(TinyLines(), "\r"));
    WriteBytes(Dir.File("lf.zyd"), Join(TinyLines(), "\n"));
    TZyGame Game;
    Game.LoadFromFile(Dir.File("cr.zyd"));
    EXPECT_EQ(BoardText(Game), "###\n#-?\n");
    MakeOther(Game);
    EXPECT_EQ(MessageOf<EZyError>([&] { Game.LoadFromFile(Dir.File("lf.zyd")); }),
              "\"Fileheader\" is missing or incorrect");
    EXPECT_EQ(Game.Title(), "Other");
}

TEST(DocumentFile, ClaimedHugeCountsFailBeforeAllocating) {
    // The limit check comes when the count is set, long before any clue or cell line.
    TTempFolder Dir;
    WriteBytes(Dir.File("huge.zyd"),
               CrLfLines({Header, "Title=Huge", "RowCount=2000000000", "ColCount=2000000000"}));
    TZyGame Game;
    EXPECT_EQ(MessageOf<EZyError>([&] { Game.LoadFromFile(Dir.File("huge.zyd")); }),
              "Number of row must not exceed 10000 (2000000000).");
    EXPECT_EQ(Game.StripeCount(skRow), 0);
}

} // namespace

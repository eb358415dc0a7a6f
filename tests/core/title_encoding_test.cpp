// Titles: UTF-8 in memory, Windows-1252 in the file whenever that keeps the text, UTF-8
// otherwise; every title comes back unchanged.
#include "model/title_encoding.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

using zytest::LoadText;
using zytest::ReadBytes;
using zytest::TTempFolder;

namespace {

TEST(TitleEncoding, Utf8Validity) {
    const std::vector<std::pair<std::string, bool>> Cases = {
        {"", true},
        {"Plain", true},
        {"Caf\xC3\xA9", true},
        {"\xE2\x82\xAC", true},      // euro sign
        {"\xF0\x9F\x98\x80", true},  // outside the basic plane
        {"Caf\xE9", false},          // a Windows-1252 byte
        {"\xC3", false},             // cut short
        {"\xE2\x82", false},         // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\x80", false},             // a lone continuation byte
        {"\xFF", false},
    };
    for (const auto& [Bytes, Valid] : Cases)
        EXPECT_EQ(IsValidUtf8(Bytes), Valid) << testing::PrintToString(Bytes);
}

TEST(TitleEncoding, ReadingDecodesWindows1252WhenNotUtf8) {
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"Tiny", "Tiny"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},                                 // UTF-8 taken as is
        {"Caf\xE9", "Caf\xC3\xA9"},                                     // é
        {"Caf\xE9 \x97 \x80", "Caf\xC3\xA9 \xE2\x80\x94 \xE2\x82\xAC"}, // "Café — €"
        {"\x8A\x9F\xFF", "\xC5\xA0\xC5\xB8\xC3\xBF"},                   // Š Ÿ ÿ
        {"\x81\x8D", "\xC2\x81\xC2\x8D"}, // undefined bytes: the C1 control of that number
    };
    for (const auto& [Bytes, Title] : Cases)
        EXPECT_EQ(TitleFromFileBytes(Bytes), Title) << testing::PrintToString(Bytes);
}

TEST(TitleEncoding, WritingPrefersWindows1252) {
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"Tiny", "Tiny"},
        {"", ""},
        {"Caf\xC3\xA9 \xE2\x80\x94 \xE2\x82\xAC", "Caf\xE9 \x97 \x80"}, // "Café — €"
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},       // "日本": stays UTF-8
        {"Caf\xC3\xA9 \xE6\x97\xA5", "Caf\xC3\xA9 \xE6\x97\xA5"},       // one character decides
        // "Ã©" is C3 A9 in Windows-1252, which is the UTF-8 of "é": it must stay UTF-8.
        {"\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
    };
    for (const auto& [Title, Bytes] : Cases)
        EXPECT_EQ(TitleToFileBytes(Title), Bytes) << Title;
}

TEST(TitleEncoding, EveryTitleRoundTripsThroughTheFile) {
    const std::vector<std::string> Titles = {
        "Tiny",
        "",
        "Caf\xC3\xA9 \xE2\x80\x94 \xE2\x82\xAC", // "Café — €"
        "\xE6\x97\xA5\xE6\x9C\xAC",              // "日本"
        "\xC3\x83\xC2\xA9",                      // "Ã©"
        "\xC3\x83\xC2\xA9\xC3\xA9",              // "Ã©é"
        "\xC2\xA0\xC3\xBF",                      // no-break space, ÿ
        "\xF0\x9F\x98\x80 smile",                // outside the basic plane
        "a=b \"quoted\"",
    };
    TTempFolder Dir;
    for (const std::string& Title : Titles) {
        TZyGame Game;
        Game.LoadFromFile(std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd");
        Game.SetTitle(Title);
        Game.SaveToFile(Dir.File("title.zyd"));
        const std::string Bytes = ReadBytes(Dir.File("title.zyd"));
        EXPECT_NE(Bytes.find("\r\nTitle=" + TitleToFileBytes(Title) + "\r\n"), std::string::npos);
        TZyGame Loaded;
        Loaded.LoadFromFile(Dir.File("title.zyd"));
        EXPECT_EQ(Loaded.Title(), Title);
    }
}

// A CR ends a line of the file and a byte 26 ends its text: a title holding either would leave
// the rest of the puzzle unreadable. Such a title is written with a space for each; the game
// keeps its own title, and the file loads back whole.
TEST(TitleEncoding, TitlesThatWouldCutTheFileShortAreWrittenWithSpaces) {
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {"\r", " "},
        {"\x1a", " "},
        {"Two\r\nlines", "Two \nlines"}, // a lone LF is an ordinary character
        {"a\rb\x1a"
         "c\x1a\r",
         "a b c  "},
        {"Caf\xC3\xA9\r", "Caf\xC3\xA9 "}, // still written in Windows-1252
        {"\xE6\x97\xA5\x1a\xE6\x9C\xAC", "\xE6\x97\xA5 \xE6\x9C\xAC"}, // still UTF-8
    };
    TTempFolder Dir;
    for (const auto& [Title, Written] : Cases) {
        EXPECT_EQ(FileSafeTitle(Title), Written) << testing::PrintToString(Title);
        TZyGame Game;
        Game.LoadFromFile(std::string(ZY_SOURCE_DIR) + "/examples/demo.zyd");
        Game.SetCells(0, 0, csBlack);
        Game.SetCells(14, 14, csWhite);
        Game.SetTitle(Title);
        Game.SaveToFile(Dir.File("cut.zyd"));
        EXPECT_EQ(Game.Title(), Title);
        const std::string Bytes = ReadBytes(Dir.File("cut.zyd"));
        EXPECT_NE(Bytes.find("\r\nTitle=" + TitleToFileBytes(Written) + "\r\nRowCount=15\r\n"),
                  std::string::npos)
            << testing::PrintToString(Title);
        EXPECT_EQ(Game.FileText(), Bytes);
        TZyGame Loaded;
        ASSERT_NO_THROW(Loaded.LoadFromFile(Dir.File("cut.zyd"))) << testing::PrintToString(Title);
        EXPECT_EQ(Loaded.Title(), Written);
        EXPECT_EQ(zytest::CluesText(Loaded, skRow), zytest::CluesText(Game, skRow));
        EXPECT_EQ(zytest::CluesText(Loaded, skColumn), zytest::CluesText(Game, skColumn));
        EXPECT_EQ(Loaded.Board(), Game.Board());
    }
}

TEST(TitleEncoding, OldFileWithWindows1252Title) {
    TZyGame Game;
    LoadText(Game, "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel\r\n"
                   "Title=Caf\xE9 \x80\r\nRowCount=1\r\nColCount=1\r\nRow0=\r\nCol0=\r\n"
                   "Cells0=-\r\n");
    EXPECT_EQ(Game.Title(), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_NE(Game.FileText().find("\r\nTitle=Caf\xE9 \x80\r\n"), std::string::npos);
}

} // namespace

// Files with bad content: counts out of range, lines of megabytes, clue numbers at the 32-bit
// edges, NUL and byte 26 anywhere. Each load either succeeds or ends with the model's message,
// and a failed load leaves the game that it was loading into untouched.
#include "model/byte_source.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "model/zy_stripe.h"
#include "tests/hardening/allocation_probe.h"
#include "tests/hardening/file_outcome.h"
#include "tests/hardening/guarded_game.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using zytest::ReadBytes;
using zytest::TTempFolder;
using zytest::WriteBytes;

constexpr std::size_t Megabyte = 1 << 20;
constexpr std::size_t LineLimit = 16 * Megabyte;

// A document whose counts are given as text; the clue and cell lines are numbered here.
std::string Document(const std::string& RowCount, const std::string& ColCount,
                     const std::vector<std::string>& RowClues,
                     const std::vector<std::string>& ColClues,
                     const std::vector<std::string>& Cells) {
    std::vector<std::string> Lines = {"Title=Bad", "RowCount=" + RowCount, "ColCount=" + ColCount};
    for (std::size_t i = 0; i < RowClues.size(); ++i)
        Lines.push_back("Row" + std::to_string(i) + "=" + RowClues[i]);
    for (std::size_t j = 0; j < ColClues.size(); ++j)
        Lines.push_back("Col" + std::to_string(j) + "=" + ColClues[j]);
    for (std::size_t r = 0; r < Cells.size(); ++r)
        Lines.push_back("Cells" + std::to_string(r) + "=" + Cells[r]);
    return DocumentText(Lines);
}

std::string TinyDocument() {
    return ReadBytes(std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd");
}

class BadContentTest : public GuardedGameTest {
protected:
    // Loads Bytes through a file, as the program does.
    TFileOutcome LoadText(const std::string& Bytes) {
        const std::string Name = Folder.File("input.zyd");
        WriteBytes(Name, Bytes);
        return LoadOutcome(Game, Name);
    }
    // After a failure the game must be untouched; after a success Check looks at what loaded.
    void ExpectResult(const TFileOutcome& Actual, const TFileOutcome& Expected,
                      const std::function<void(const TZyGame&)>& Check) {
        EXPECT_EQ(Actual, Expected);
        if (Actual.Kind != "succeeded")
            ExpectUntouched();
        else if (Check)
            Check(Game);
    }

    TTempFolder Folder;
};

TEST_F(BadContentTest, CountsBeyondTheLimitFailAtOnceWithoutAllocating) {
    const std::string Row = "Number of row ";
    const std::string Column = "Number of column ";
    const struct {
        const char* Rows;
        const char* Cols;
        TFileOutcome Expected;
    } Cases[] = {
        {"2000000000", "3", ModelError(Row + "must not exceed 10000 (2000000000).")},
        {"3", "2000000000", ModelError(Column + "must not exceed 10000 (2000000000).")},
        {"10001", "1", ModelError(Row + "must not exceed 10000 (10001).")},
        {"1", "10001", ModelError(Column + "must not exceed 10000 (10001).")},
        {"  10001", "1", ModelError(Row + "must not exceed 10000 (10001).")},
        {"$7FFFFFFF", "1", ModelError(Row + "must not exceed 10000 (2147483647).")},
        {"0X2711", "0x2710", ModelError(Row + "must not exceed 10000 (10001).")},
        {"2147483648", "1", ConvertError("'2147483648' is not a valid integer value")},
        {"4294967297", "1", ConvertError("'4294967297' is not a valid integer value")},
        {"1", "$80000000", ConvertError("'$80000000' is not a valid integer value")},
        {"-2147483648", "1", ModelError(Row + "must be positive (-2147483648).")},
        {"1", "0", ModelError(Column + "must be positive (0).")},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string("RowCount=") + Case.Rows + " ColCount=" + Case.Cols);
        // No clue lines follow: a count that got through would fail later, at "Row0".
        const std::string Text = Document(Case.Rows, Case.Cols, {}, {}, {});
        TFileOutcome Outcome;
        std::size_t Largest;
        {
            TAllocationProbe Probe;
            Outcome = LoadText(Text);
            Largest = Probe.Largest();
        }
        ExpectResult(Outcome, Case.Expected, nullptr);
        // The reader's own buffer is the largest block; nothing is sized by the count.
        EXPECT_LE(Largest, 64 * 1024u);
    }
}

TEST_F(BadContentTest, CountsAtTheLimitLoad) {
    // 10000 rows of one column, and one row of 10000 columns.
    const int Limit = 10000;
    std::vector<std::string> Clues(Limit, ""), Cells(Limit, "-");
    Cells.back() = "#";
    ExpectResult(LoadText(Document("10000", "1", Clues, {"1"}, Cells)), Succeeded(),
                 [](const TZyGame& G) {
                     EXPECT_EQ(G.StripeCount(skRow), 10000);
                     EXPECT_EQ(G.StripeCount(skColumn), 1);
                     EXPECT_EQ(G.Cells(9999, 0), csBlack);
                     EXPECT_EQ(G.Cells(9998, 0), csWhite);
                 });
    Restore();

    std::string Row(Limit, '?');
    Row.back() = '#';
    ExpectResult(LoadText(Document("1", "10000", {"1"}, Clues, {Row})), Succeeded(),
                 [](const TZyGame& G) {
                     EXPECT_EQ(G.StripeCount(skColumn), 10000);
                     EXPECT_EQ(G.Cells(0, 9999), csBlack);
                     EXPECT_EQ(G.Cells(0, 0), csGray);
                 });
}

TEST_F(BadContentTest, LinesOfMegabytes) {
    const std::size_t Big = 5 * Megabyte;
    std::string Blanks(Big, ' ');
    for (std::size_t i = 0; i < Big; i += 7)
        Blanks[i] = '\t';
    std::string Accents;
    while (Accents.size() < Big)
        Accents += "\xc3\xa9";
    std::string Garbage;
    while (Garbage.size() < Big)
        Garbage += "1x";
    const auto Title = [](const std::string& Value) {
        return DocumentText(
            {"Title=" + Value, "RowCount=1", "ColCount=1", "Row0=", "Col0=", "Cells0=-"});
    };
    // The texts are made one at a time, as each case runs: together they would take 100 MB.
    const struct {
        const char* Name;
        std::function<std::string()> Text;
        TFileOutcome Expected;
        std::function<void(const TZyGame&)> Check;
    } Cases[] = {
        {"a clue line of blanks",
         [&] {
             return Document("1", "3", {Blanks}, {"", "", ""}, {"---"});
         },
         Succeeded(), [](const TZyGame& G) { EXPECT_EQ(G.Stripes(0, skRow).ClusterCount(), 0); }},
        {"a clue number with megabytes of leading zeros",
         [&] {
             return Document("1", "3", {std::string(Big, '0') + "3"}, {"1", "1", "1"}, {"###"});
         },
         Succeeded(), [](const TZyGame& G) { EXPECT_EQ(G.Stripes(0, skRow).Text(), "3"); }},
        {"megabytes of spaces between two clue numbers",
         [&] {
             return Document("1", "4", {"1" + std::string(Big, ' ') + "2"}, {"1", "", "1", "1"},
                             {"#-##"});
         },
         Succeeded(), [](const TZyGame& G) { EXPECT_EQ(G.Stripes(0, skRow).Text(), "1 2"); }},
        {"a title of megabytes", [&] { return Title(std::string(Big, 'T')); }, Succeeded(),
         [&](const TZyGame& G) { EXPECT_EQ(G.Title(), std::string(Big, 'T')); }},
        {"a cell line of megabytes",
         [&] {
             return Document("1", "3", {"1"}, {"1", "", ""}, {"#-?" + Blanks});
         },
         Succeeded(),
         [](const TZyGame& G) {
             EXPECT_EQ(G.Cells(0, 0), csBlack);
             EXPECT_EQ(G.Cells(0, 1), csWhite);
             EXPECT_EQ(G.Cells(0, 2), csGray);
         }},
        // The message quotes the first 100 bytes of a huge bad token, not all of it.
        {"a clue token of megabytes",
         [&] {
             return Document("1", "3", {Garbage}, {"", "", ""}, {"---"});
         },
         ModelError("Stripe cluster (at index 0) must be a number (" + Garbage.substr(0, 100) +
                    "...)."),
         nullptr},
        // ... and never cuts a UTF-8 sequence in two: byte 100 would be the second of an "é".
        {"a clue token of megabytes of UTF-8",
         [&] {
             return Document("1", "3", {"1" + Accents}, {"", "", ""}, {"---"});
         },
         ModelError("Stripe cluster (at index 0) must be a number (" +
                    ("1" + Accents).substr(0, 99) + "...)."),
         nullptr},
        {"a count of megabytes", [&] { return Document(std::string(Big, '9'), "1", {}, {}, {}); },
         ConvertError("'" + std::string(100, '9') + "...' is not a valid integer value"), nullptr},
        {"a header line of megabytes",
         [&] { return std::string(DocumentHeader) + Blanks + "\r\n"; },
         ModelError("\"Fileheader\" is missing or incorrect"), nullptr},
        // A line may hold 16 MiB characters, its key included; one more is refused.
        {"a title line of exactly the limit",
         [&] { return Title(std::string(LineLimit - 6, 'T')); }, Succeeded(),
         [](const TZyGame& G) { EXPECT_EQ(G.Title().size(), LineLimit - 6); }},
        {"a title line one past the limit", [&] { return Title(std::string(LineLimit - 5, 'T')); },
         ModelError("Line 2 is longer than 16777216 characters."), nullptr},
        {"a clue line far past the limit",
         [&] {
             return Document("2", "1", {"1", std::string(LineLimit + 10, ' ')}, {"1"}, {"#", "-"});
         },
         ModelError("Line 6 is longer than 16777216 characters."), nullptr},
        {"no line end at all after the header",
         [&] {
             return std::string(DocumentHeader) + "\r\n" + std::string(LineLimit + Megabyte, 'a');
         },
         ModelError("Line 2 is longer than 16777216 characters."), nullptr},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        ExpectResult(LoadText(Case.Text()), Case.Expected, Case.Check);
        Restore();
    }
}

TEST_F(BadContentTest, ClueNumbersAtThe32BitEdges) {
    // One row of 5 cells. Sums past 2^31 - 1 and past 2^32 must fail the fit test on their
    // exact value: wrapped to 32 bits, "2147483647 2147483647 2" would be 0 and fit.
    const struct {
        const char* Clue;
        long long BlackCount; // -1: the clue text itself is refused
        TFileOutcome Expected;
    } Cases[] = {
        {"2147483647", 2147483647LL, ModelError("n (-2147483641) must be greater equal k (1).")},
        {"2147483647 1", 2147483648LL, ModelError("n (-2147483642) must be greater equal k (2).")},
        {"2147483647 2147483647 2", 4294967296LL,
         ModelError("n (-4294967290) must be greater equal k (3).")},
        {"2147483647 2147483647 3", 4294967297LL,
         ModelError("n (-4294967291) must be greater equal k (3).")},
        {"$7FFFFFFF $7FFFFFFF $7FFFFFFF", 6442450941LL,
         ModelError("n (-6442450935) must be greater equal k (3).")},
        {"2147483648", -1,
         ModelError("Stripe cluster (at index 0) must be a number (2147483648).")},
        {"1 0x80000000", -1,
         ModelError("Stripe cluster (at index 1) must be a number (0x80000000).")},
        {"-2147483648", -1,
         ModelError("Stripe cluster (at index 0) must be positive (-2147483648).")},
        {"1 1 1", 3, Succeeded()},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Clue);
        ExpectResult(LoadText(Document("1", "5", {Case.Clue}, {"", "", "", "", ""}, {""})),
                     Case.Expected, nullptr);
        Restore();
        if (Case.BlackCount < 0)
            continue;

        TZyStripe Stripe;
        Stripe.SetText(Case.Clue);
        EXPECT_EQ(Stripe.BlackCount(), Case.BlackCount);
        // Assign runs the same fit test and keeps the game on failure.
        TZyDefinition Definition;
        Definition.SetStripeCount(skRow, 1);
        Definition.SetStripeCount(skColumn, 5);
        Definition.Stripes(0, skRow).SetText(Case.Clue);
        if (Case.Expected.Kind == "succeeded")
            continue;
        try {
            Game.Assign(&Definition);
            ADD_FAILURE() << "Assign accepted the clue";
        } catch (const EZyError& E) {
            EXPECT_EQ(E.what(), Case.Expected.Message);
        }
        ExpectUntouched();
    }
}

TEST_F(BadContentTest, ByteTwentySixAnywhereEndsTheText) {
    // Wherever it stands, a byte 26 makes the rest of the file unreadable: the load ends exactly
    // as the load of the text before it.
    const std::string Tiny = TinyDocument();
    for (std::size_t p = 0; p <= Tiny.size(); ++p) {
        SCOPED_TRACE("byte 26 at " + std::to_string(p));
        std::string Text = Tiny;
        Text.insert(p, 1, '\x1a');
        TZyGame Cut;
        const TFileOutcome Expected = LoadBytesOutcome(Cut, Tiny.substr(0, p));
        EXPECT_EQ(LoadBytesOutcome(Game, Text), Expected);
        if (Expected.Kind == "succeeded") {
            EXPECT_EQ(Game.FileText(), Cut.FileText());
            Restore();
        } else {
            ExpectUntouched();
        }
    }
    // Both ends of the range: before the header nothing is read; after the last line all is.
    TZyGame Probe;
    EXPECT_EQ(LoadBytesOutcome(Probe, "\x1a" + Tiny),
              ModelError("\"Fileheader\" is missing or incorrect"));
    EXPECT_EQ(LoadBytesOutcome(Probe, Tiny + "\x1a"), Succeeded());
    EXPECT_EQ(Probe.Title(), "Tiny");
}

TEST_F(BadContentTest, NulAnywhere) {
    const std::string Tiny = TinyDocument();
    const std::string TwoClues = Document("1", "3", {"1 1"}, {"1", "", "1"}, {"#-#"});
    // Where a NUL byte lands decides the outcome; it never crashes the reader and a NUL is
    // never taken for a line end.
    const struct {
        const char* Name;
        const std::string& Base;
        const char* Before; // the NUL goes right after the first occurrence of this
        TFileOutcome Expected;
        std::function<void(const TZyGame&)> Check;
    } Cases[] = {
        {"in the header", Tiny, "This", ModelError("\"Fileheader\" is missing or incorrect"),
         nullptr},
        {"in a key", Tiny, "Tit", ModelError("\"Title\" is missing"), nullptr},
        {"in the title", Tiny, "Title=Ti", Succeeded(),
         [](const TZyGame& G) { EXPECT_EQ(G.Title(), std::string("Ti\0ny", 5)); }},
        // The message quotes the value whole, the NUL shown as an escape.
        {"after a count", Tiny, "RowCount=2", ConvertError("'2\\0' is not a valid integer value"),
         nullptr},
        {"before a count", Tiny, "RowCount=", ConvertError("'\\x002' is not a valid integer value"),
         nullptr},
        // Codes up to 32 are blanks to the clue parser: at the ends of a clue text they go.
        {"at the end of a clue", Tiny, "Row0=3", Succeeded(),
         [](const TZyGame& G) { EXPECT_EQ(G.Stripes(0, skRow).Text(), "3"); }},
        {"inside a clue token", TwoClues, "Row0=1",
         ModelError("Stripe cluster (at index 0) must be a number (1\\0)."), nullptr},

        {"in a cell line", Tiny, "Cells0=", Succeeded(),
         [](const TZyGame& G) {
             EXPECT_EQ(G.Cells(0, 0), csWhite); // the NUL
             EXPECT_EQ(G.Cells(0, 1), csBlack);
             EXPECT_EQ(G.Cells(0, 2), csBlack);
         }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::string Text = Case.Base;
        const std::size_t At = Text.find(Case.Before);
        ASSERT_NE(At, std::string::npos);
        Text.insert(At + std::string(Case.Before).size(), 1, '\0');
        ExpectResult(LoadText(Text), Case.Expected, Case.Check);
        Restore();
    }
    // Everywhere else: a load that succeeds or fails with the model's message.
    for (std::size_t p = 0; p <= Tiny.size(); ++p) {
        SCOPED_TRACE("NUL at " + std::to_string(p));
        std::string Text = Tiny;
        Text.insert(p, 1, '\0');
        const TFileOutcome Outcome = LoadBytesOutcome(Game, Text);
        if (Outcome.Kind == "succeeded") {
            Restore();
        } else {
            EXPECT_NE(Outcome.Kind, "EInOutError");
            ExpectUntouched();
        }
    }
}

// Document text made as it is read, so that a test can feed the reader far more than it would
// want to hold itself: pieces, each repeated a number of times.
class TGeneratedText : public TByteSource {
public:
    void Add(std::string Piece, std::size_t Times = 1) {
        FPieces.push_back({std::move(Piece), Times});
    }
    std::size_t Read(char* Buffer, std::size_t Count) override {
        std::size_t Done = 0;
        while (Done < Count && FPiece < FPieces.size()) {
            const auto& [Piece, Times] = FPieces[FPiece];
            const std::size_t N = std::min(Count - Done, Piece.size() - FOffset);
            std::memcpy(Buffer + Done, Piece.data() + FOffset, N);
            Done += N;
            FOffset += N;
            if (FOffset == Piece.size()) {
                FOffset = 0;
                if (++FRepeat == Times) {
                    FRepeat = 0;
                    ++FPiece;
                }
            }
        }
        return Done;
    }

private:
    std::vector<std::pair<std::string, std::size_t>> FPieces;
    std::size_t FPiece = 0;
    std::size_t FRepeat = 0;
    std::size_t FOffset = 0;
};

// 64 rows of one column, each row asking for 256 Ki clusters: a clue list stops being kept as
// soon as it cannot fit its line, so the reader holds about one line at a time (the 64 lists
// would take 64 MiB), and the messages come as if every list had been kept: a bad token in
// the last row before the misfit of the first.
TEST_F(BadContentTest, CluesThatCannotFitAreNotKept) {
    const std::size_t Clusters = 256 * 1024;
    const std::size_t LineBytes = 2 * Clusters;
    for (const bool BadLastRow : {false, true}) {
        SCOPED_TRACE(BadLastRow ? "a bad token at the end of the last row" : "only misfits");
        TGeneratedText Text;
        Text.Add(std::string(DocumentHeader) + "\r\nTitle=Tall\r\nRowCount=64\r\nColCount=1\r\n");
        for (int i = 0; i < 64; ++i) {
            Text.Add("Row" + std::to_string(i) + "=");
            Text.Add("1 ", Clusters);
            Text.Add(BadLastRow && i == 63 ? "x\r\n" : "\r\n");
        }
        Text.Add("Col0=\r\n");
        TFileOutcome Outcome;
        long long Held;
        {
            TAllocationProbe Probe;
            Outcome = [&] {
                try {
                    Game.LoadFromSource(Text);
                    return Succeeded();
                } catch (const EZyError& E) {
                    return ModelError(E.what());
                }
            }();
            Held = Probe.PeakHeld();
        }
        EXPECT_EQ(Outcome, BadLastRow
                               ? ModelError("Stripe cluster (at index 262144) must be a "
                                            "number (x).")
                               : ModelError("n (-262142) must be greater equal k (262144)."));
        ExpectUntouched();
        // The line (grown by doubling) and the reader's buffer; nothing per list.
        EXPECT_LT(Held, static_cast<long long>(4 * LineBytes)) << Held;
    }
}

} // namespace

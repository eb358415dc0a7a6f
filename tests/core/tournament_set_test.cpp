// Tournament set files: many puzzles in one text, columns first, then rows.
#include "model/tournament_set.h"
#include "model/zy_error.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zytest::CluesText;
using zytest::MessageOf;

// Two puzzles: $1 is 2 x 2 with row 0 "#.", row 1 "##"; $7 is 3 x 3 with an empty row, and
// its lines are separated by blanks and tabs, with a blank line and CR LF endings.
const char* const TwoPuzzles = "$1\n"
                               "2\n"
                               "1\n"
                               "1\n"
                               "2\n"
                               "$7\r\n"
                               "1\t1\r\n"
                               "0\r\n"
                               "\r\n"
                               "1 1\r\n"
                               "1\t1\r\n"
                               "0\r\n"
                               "1  1\r\n";

TEST(TournamentSet, ReadsEveryPuzzleColumnsFirst) {
    const auto Set = ReadTournamentSetText(TwoPuzzles);
    ASSERT_EQ(Set.size(), 2u);
    EXPECT_EQ(Set[0].Number, "1");
    EXPECT_EQ(CluesText(*Set[0].Puzzle, skColumn), "2|1");
    EXPECT_EQ(CluesText(*Set[0].Puzzle, skRow), "1|2");
    EXPECT_EQ(Set[1].Number, "7");
    EXPECT_EQ(Set[1].Puzzle->StripeCount(skRow), 3);
    EXPECT_EQ(CluesText(*Set[1].Puzzle, skColumn), "1 1||1 1");
    EXPECT_EQ(CluesText(*Set[1].Puzzle, skRow), "1 1||1 1");
}

TEST(TournamentSet, FaultsNameTheirLine) {
    const struct {
        const char* Text;
        const char* Message;
    } Cases[] = {
        {"", "Line 1: the set holds no puzzle (no \"$\" line)"},
        {"1\n$1\n1\n1\n", "Line 1: '1' comes before the first \"$\" line"},
        {"$1\n1\n1\n1\n", "Line 5: puzzle $1 has 3 clue lines: it needs as many rows as columns"},
        {"$1\n$2\n1\n1\n", "Line 1: puzzle $1 has 0 clue lines: it needs as many rows as columns"},
        {"$1\n3\n1\n1\n1\n", "Line 2: "}, // a clue longer than its line
        {"$1\n1\n1\n1\n0\n", "Line 1: "}, // rows and columns ask for different totals
        {"$1\n1\nx\n1\n1\n", "Line 3: "}, // not a number
        {"$\n1\n1\n", "Line 1: a puzzle's first line is \"$\" and its number"},
    };
    for (const auto& Case : Cases) {
        const std::string Message = MessageOf<EZyError>([&] { ReadTournamentSetText(Case.Text); });
        EXPECT_EQ(Message.rfind(Case.Message, 0), 0u) << Case.Text << " gave " << Message;
    }
}

} // namespace

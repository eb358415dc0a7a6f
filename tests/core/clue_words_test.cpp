// Clue texts as designers type them, and refused ones said plainly: the separators made
// spaces, the plain line of each kind of fault, and the plain line carried by the errors of
// the document and .non readers while their own messages stay as they were.
#include "model/clue_fault.h"
#include "model/clue_separators.h"
#include "model/non_file.h"
#include "model/zy_stripe.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zytest::CrLfLines;
using zytest::LoadText;

TEST(ClueSeparators, BecomeSingleSpacesAndTheRestStays) {
    const struct {
        const char* Typed;
        const char* Normal;
    } Cases[] = {
        {"1,1", "1 1"},
        {"3, 4, 5", "3 4 5"},
        {" ,2;;3 : 4/5|6, ", "2 3 4 5 6"},
        {"1\t2\r\n3", "1 2 3"},
        {"7\xEF\xBC\x8C"
         "8\xE3\x80\x81"
         "9",
         "7 8 9"}, // full-width and ideographic commas
        {"1\xC2\xA0"
         "2\xE3\x80\x80"
         "3",
         "1 2 3"},                          // no-break and ideographic spaces
        {"+5 $A 0x10 -3", "+5 $A 0x10 -3"}, // signs and hex prefixes stay
        {"1.5 x", "1.5 x"},                 // left for the parser to refuse
        {"\xC3\xA9,1", "\xC3\xA9 1"},       // other UTF-8 passes whole
        {",,,", ""},
        {"", ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        EXPECT_EQ(NormaliseClueSeparators(Case.Typed), Case.Normal);
    }
    // What it makes is taken by the clue list as typed with spaces.
    TZyStripe Stripe;
    Stripe.SetText(NormaliseClueSeparators("2,\t10; 3"));
    EXPECT_EQ(Stripe.Text(), "2 10 3");
}

TEST(PlainClueFault, NamesTheLineAndSaysWhatIsWrong) {
    const struct {
        TStripeKind Kind;
        int Index;
        const char* Text;
        int Cells;
        const char* Plain;
    } Cases[] = {
        {skRow, 4, "2 99", 20, "Row 5: the clues 2 99 need 102 cells, the row has 20."},
        {skColumn, 0, "4", 3, "Column 1: the clue 4 needs 4 cells, the column has 3."},
        {skRow, 1, "1 x", 9, "Row 2: \"x\" is not a number."},
        {skRow, 1, "1,1", 9, "Row 2: \"1,1\" is not a number."},
        {skColumn, 2, "3 0", 9, "Column 3: a clue counts black cells, so it is at least 1, not 0."},
        {skRow, 0, "1 -2", 9, "Row 1: a clue counts black cells, so it is at least 1, not -2."},
        {skRow, 0, "1 1 1 1 1 1 1 1 1 1 1 1 1 1", 5,
         "Row 1: the clues 1 1 1 1 1 1 1 1 1 1 1 1 ... need 27 cells, the row has 5."},
        // Good clues have no fault: exactly filling the line, hex, an empty line.
        {skRow, 0, " 2  99 ", 102, ""},
        {skRow, 0, "$A", 10, ""},
        {skRow, 0, "", 1, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        EXPECT_EQ(PlainClueFault(Case.Kind, Case.Index, Case.Text, Case.Cells), Case.Plain);
    }
    // A blank inside a token is part of it, as the clue list's parser has it.
    EXPECT_EQ(PlainClueFault(skRow, 0,
                             std::string("1\0"
                                         "2",
                                         3),
                             9),
              "Row 1: \"1\\x002\" is not a number.");
}

TEST(PlainClueFault, DocumentAndNonErrorsCarryItBelowTheirOwnMessage) {
    const std::string Header = "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by "
                               "Orvandel";
    const struct {
        const char* Name;
        std::string Document;
        const char* Message;
        const char* Plain;
    } Cases[] = {
        {"misfit in a column",
         CrLfLines({Header, "Title=T", "RowCount=2", "ColCount=2", "Row0=1", "Row1=", "Col0=1",
                    "Col1=2 1", "Cells0=??", "Cells1=??"}),
         "n (0) must be greater equal k (2).",
         "Column 2: the clues 2 1 need 4 cells, the column has 2."},
        {"bad token",
         CrLfLines({Header, "Title=T", "RowCount=1", "ColCount=3", "Row0=1 a",
                    "Col0=", "Col1=", "Col2="}),
         "Stripe cluster (at index 1) must be a number (a).", "Row 1: \"a\" is not a number."},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TZyGame Game;
        try {
            LoadText(Game, Case.Document);
            ADD_FAILURE() << "loaded";
        } catch (const EZyError& E) {
            EXPECT_STREQ(E.what(), Case.Message);
            EXPECT_EQ(PlainWords(E), Case.Plain);
        }
    }
    TZyDefinition Puzzle;
    try {
        ReadNonText("width 3\nheight 2\nrows\n1,1\n4\ncolumns\n2\n1\n2\n", Puzzle);
        ADD_FAILURE() << "read";
    } catch (const EZyError& E) {
        EXPECT_STREQ(E.what(), "Line 5: n (0) must be greater equal k (1).");
        EXPECT_EQ(PlainWords(E), "Row 2: the clue 4 needs 4 cells, the row has 3.");
    }
    // Faults that are not about clues have no plain line.
    try {
        ReadNonText("width 3\n", Puzzle);
        ADD_FAILURE() << "read";
    } catch (const EZyError& E) {
        EXPECT_EQ(PlainWords(E), "");
    }
}

} // namespace

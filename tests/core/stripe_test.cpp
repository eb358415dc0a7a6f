// The clue list: cluster access, the text form and its parser, the exact black count, Assign.
#include "model/clusters_fit.h"
#include "model/zy_error.h"
#include "model/zy_stripe.h"
#include "tests/core/core_test_support.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using zytest::MessageOf;

namespace {

TZyStripe StripeOf(const std::string& Text) {
    TZyStripe Stripe;
    Stripe.SetText(Text);
    return Stripe;
}

std::vector<std::int32_t> ClustersOf(const TZyStripe& Stripe) {
    std::vector<std::int32_t> Values;
    for (int i = 0; i < Stripe.ClusterCount(); ++i)
        Values.push_back(Stripe.Clusters(i));
    return Values;
}

TEST(Stripe, NewListIsEmpty) {
    TZyStripe Stripe;
    EXPECT_EQ(Stripe.ClusterCount(), 0);
    EXPECT_EQ(Stripe.Text(), "");
    EXPECT_EQ(Stripe.BlackCount(), 0);
}

struct TParseCase {
    const char* Text;
    std::vector<std::int32_t> Clusters;
    const char* Normalised;
};

class StripeTextAccepted : public testing::TestWithParam<TParseCase> {};

TEST_P(StripeTextAccepted, GivesClustersAndNormalisedText) {
    const TParseCase& Case = GetParam();
    TZyStripe Stripe = StripeOf("9 9 9 9"); // every accepted text replaces the whole list
    Stripe.SetText(Case.Text);
    EXPECT_EQ(ClustersOf(Stripe), Case.Clusters);
    EXPECT_EQ(Stripe.Text(), Case.Normalised);
}

INSTANTIATE_TEST_SUITE_P(Texts, StripeTextAccepted,
                         testing::Values(TParseCase{"", {}, ""}, TParseCase{"   ", {}, ""},
                                         TParseCase{"\t\r\n ", {}, ""},
                                         TParseCase{"3 4", {3, 4}, "3 4"},
                                         TParseCase{" 1  2 3 ", {1, 2, 3}, "1 2 3"},
                                         TParseCase{"+5 007", {5, 7}, "5 7"},
                                         TParseCase{"+5  007", {5, 7}, "5 7"},
                                         TParseCase{"$A 0x10 x1f", {10, 16, 31}, "10 16 31"},
                                         TParseCase{"0X1F XaB", {31, 171}, "31 171"},
                                         TParseCase{"2147483647", {2147483647}, "2147483647"},
                                         TParseCase{"$7FFFFFFF", {2147483647}, "2147483647"},
                                         // A blank right after a separating space goes with it.
                                         TParseCase{"3 \t4", {3, 4}, "3 4"},
                                         // Leading and trailing blanks are any character up to 32.
                                         TParseCase{"\x01 2\x1f", {2}, "2"}),
                         [](const auto& Info) { return SpelledName(Info.param.Text); });

struct TRejectCase {
    const char* Text;
    const char* Message;
};

class StripeTextRejected : public testing::TestWithParam<TRejectCase> {};

TEST_P(StripeTextRejected, ReportsFirstBadTokenAndKeepsList) {
    const TRejectCase& Case = GetParam();
    TZyStripe Stripe = StripeOf("4");
    EXPECT_EQ(MessageOf<EZyError>([&] { Stripe.SetText(Case.Text); }), Case.Message);
    EXPECT_EQ(ClustersOf(Stripe), std::vector<std::int32_t>{4});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StripeTextRejected,
    testing::Values(
        TRejectCase{"1 x 2", "Stripe cluster (at index 1) must be a number (x)."},
        TRejectCase{"1 0 2", "Stripe cluster (at index 1) must be positive (0)."},
        TRejectCase{"2 -3", "Stripe cluster (at index 1) must be positive (-3)."},
        TRejectCase{"1 2 -3", "Stripe cluster (at index 2) must be positive (-3)."},
        TRejectCase{"-0", "Stripe cluster (at index 0) must be positive (0)."},
        TRejectCase{"1,2", "Stripe cluster (at index 0) must be a number (1,2)."},
        TRejectCase{"2147483648", "Stripe cluster (at index 0) must be a number (2147483648)."},
        TRejectCase{"$80000000", "Stripe cluster (at index 0) must be a number ($80000000)."},
        // Control characters in the token are shown as escapes.
        TRejectCase{"3\t4", "Stripe cluster (at index 0) must be a number (3\\t4)."},
        TRejectCase{"1 2\x1b[2J", "Stripe cluster (at index 1) must be a number (2\\x1b[2J)."},
        TRejectCase{"1.5", "Stripe cluster (at index 0) must be a number (1.5)."},
        TRejectCase{"3a", "Stripe cluster (at index 0) must be a number (3a)."},
        TRejectCase{"-$A", "Stripe cluster (at index 0) must be a number (-$A)."},
        TRejectCase{"1 $", "Stripe cluster (at index 1) must be a number ($)."},
        // Only the first bad token from the left is reported.
        TRejectCase{"1 0 x", "Stripe cluster (at index 1) must be positive (0)."},
        TRejectCase{"1 x 0", "Stripe cluster (at index 1) must be a number (x)."}),
    [](const auto& Info) { return SpelledName(Info.param.Text); });

TEST(Stripe, ClusterCountResizes) {
    TZyStripe Stripe = StripeOf("4");
    Stripe.SetClusterCount(3);
    EXPECT_EQ(ClustersOf(Stripe), (std::vector<std::int32_t>{4, 1, 1}));
    Stripe.SetClusterCount(1);
    EXPECT_EQ(ClustersOf(Stripe), std::vector<std::int32_t>{4});
    Stripe.SetClusterCount(0);
    EXPECT_EQ(Stripe.ClusterCount(), 0);
    EXPECT_EQ(Stripe.Text(), "");
}

TEST(Stripe, ClusterCountRefusesNegative) {
    TZyStripe Stripe = StripeOf("4");
    EXPECT_EQ(MessageOf<EZyError>([&] { Stripe.SetClusterCount(-1); }),
              "Cluster count must be non-negative (-1).");
    EXPECT_EQ(ClustersOf(Stripe), std::vector<std::int32_t>{4});
}

TEST(Stripe, ClustersWriteSetsOneCluster) {
    TZyStripe Stripe = StripeOf("4 5");
    Stripe.SetClusters(1, 7);
    EXPECT_EQ(Stripe.Text(), "4 7");
}

struct TAccessCase {
    const char* Name;
    std::function<void(TZyStripe&)> Action;
    const char* Message;
};

TEST(Stripe, ClustersAccessFailures) {
    const std::vector<TAccessCase> Cases = {
        {"read 2", [](TZyStripe& S) { S.Clusters(2); }, "Cluster index (2) out of bounds [0..2)"},
        {"read -1", [](TZyStripe& S) { S.Clusters(-1); },
         "Cluster index (-1) out of bounds [0..2)"},
        {"write 2", [](TZyStripe& S) { S.SetClusters(2, 3); },
         "Cluster index (2) out of bounds [0..2)"},
        // The index is tested before the value.
        {"write 5 := 0", [](TZyStripe& S) { S.SetClusters(5, 0); },
         "Cluster index (5) out of bounds [0..2)"},
        {"write 0 := 0", [](TZyStripe& S) { S.SetClusters(0, 0); },
         "Stripe cluster (at index 0) must be positive (0)."},
        {"write 1 := -7", [](TZyStripe& S) { S.SetClusters(1, -7); },
         "Stripe cluster (at index 1) must be positive (-7)."},
    };
    for (const TAccessCase& Case : Cases) {
        TZyStripe Stripe = StripeOf("4 5");
        EXPECT_EQ(MessageOf<EZyError>([&] { Case.Action(Stripe); }), Case.Message) << Case.Name;
        EXPECT_EQ(Stripe.Text(), "4 5") << Case.Name;
    }
}

TEST(Stripe, BlackCountIsExactBeyond32Bits) {
    EXPECT_EQ(StripeOf(" 1  2 3 ").BlackCount(), 6);
    TZyStripe Big = StripeOf("2000000000 2000000000 2147483647");
    EXPECT_EQ(Big.BlackCount(), 6147483647LL);
}

TEST(Stripe, AssignCopiesAndSharesNothing) {
    TZyStripe Source = StripeOf("2 2 2");
    TZyStripe Target = StripeOf("9");
    Target.Assign(&Source);
    EXPECT_EQ(Target.Text(), "2 2 2");
    EXPECT_EQ(Source.Text(), "2 2 2");
    Target.SetClusters(0, 5);
    Source.SetClusterCount(1);
    EXPECT_EQ(Target.Text(), "5 2 2");
    EXPECT_EQ(Source.Text(), "2");
}

TEST(Stripe, AssignToItselfKeepsList) {
    TZyStripe Stripe = StripeOf("3 1 4");
    Stripe.Assign(&Stripe);
    EXPECT_EQ(Stripe.Text(), "3 1 4");
}

// Parsing for a line of known length: a list that fits is kept whole; one that cannot fit is
// left empty, but every token is still checked and counted, so the messages stay those of
// SetText and the tally gives the misfit message of the whole text.
TEST(Stripe, SetTextForLineKeepsOnlyWhatFits) {
    TZyStripe Stripe = StripeOf("9");
    TClueTally Tally = Stripe.SetTextForLine(" 2 1  3", 8);
    EXPECT_EQ(ClustersOf(Stripe), (std::vector<std::int32_t>{2, 1, 3}));
    EXPECT_EQ(Tally.Count, 3);
    EXPECT_EQ(Tally.Black, 6);
    EXPECT_TRUE(ClustersFit(Tally, 8));

    Tally = Stripe.SetTextForLine("2 1 3", 7);
    EXPECT_EQ(ClustersOf(Stripe), std::vector<std::int32_t>{});
    EXPECT_EQ(Tally.Count, 3);
    EXPECT_EQ(Tally.Black, 6);
    EXPECT_EQ(MisfitMessage(Tally, 7), MisfitMessage(StripeOf("2 1 3"), 7));
    EXPECT_EQ(MisfitMessage(Tally, 7), "n (2) must be greater equal k (3).");

    // A bad token long after the list stopped fitting: its index counts every token before it.
    std::string Text;
    for (int i = 0; i < 1000; ++i)
        Text += "1 ";
    Stripe = StripeOf("4");
    EXPECT_EQ(MessageOf<EZyError>([&] { Stripe.SetTextForLine(Text + "0", 10); }),
              "Stripe cluster (at index 1000) must be positive (0).");
    EXPECT_EQ(ClustersOf(Stripe), std::vector<std::int32_t>{4});
    Tally = Stripe.SetTextForLine(Text, 10);
    EXPECT_EQ(Tally.Count, 1000);
    EXPECT_EQ(MisfitMessage(Tally, 10), "n (-989) must be greater equal k (1000).");
    EXPECT_TRUE(ClustersOf(Stripe).empty());
    EXPECT_EQ(Stripe.ClusterList().capacity(), 0u);

    // No clusters fit any line, also one of no cells.
    Tally = Stripe.SetTextForLine("  ", 0);
    EXPECT_EQ(Tally.Count, 0);
    EXPECT_TRUE(ClustersFit(Tally, 0));
}

} // namespace

// The combination iterator: K of N positions in co-lexicographic order.
#include "model/zy_error.h"
#include "solver/game/combi_iter.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using zytest::MessageOf;

namespace {

std::string BitsText(const TCombiIter& Iter) {
    std::string Text;
    for (int p = 0; p < Iter.N(); ++p)
        Text += static_cast<char>('0' + Iter.Bits(p));
    return Text;
}

TEST(CombiIter, FourChooseTwoInTableOrder) {
    TCombiIter Iter(4, 2);
    EXPECT_EQ(Iter.N(), 4);
    EXPECT_EQ(Iter.K(), 2);
    const std::vector<std::string> Expected = {"1100", "1010", "0110", "1001", "0101", "0011"};
    EXPECT_EQ(BitsText(Iter), Expected[0]) << "a new iterator holds the first combination";
    for (std::size_t Step = 1; Step < Expected.size(); ++Step) {
        ASSERT_FALSE(Iter.Next()) << "step " << Step;
        EXPECT_EQ(BitsText(Iter), Expected[Step]) << "step " << Step;
    }
    EXPECT_TRUE(Iter.Next());
    EXPECT_EQ(BitsText(Iter), "0011") << "the last combination stays";
    EXPECT_TRUE(Iter.Next()) << "further calls keep answering finished";
    EXPECT_EQ(BitsText(Iter), "0011");

    EXPECT_FALSE(Iter.First());
    EXPECT_EQ(BitsText(Iter), "1100");
    EXPECT_FALSE(Iter.Next());
    EXPECT_EQ(BitsText(Iter), "1010");
}

TEST(CombiIter, SingleCombinationCases) {
    struct TCase {
        int N, K;
        const char* Bits;
    };
    for (const TCase& Case : {TCase{0, 0, ""}, TCase{5, 0, "00000"}, TCase{3, 3, "111"},
                              TCase{1, 1, "1"}, TCase{1, 0, "0"}}) {
        TCombiIter Iter(Case.N, Case.K);
        EXPECT_EQ(BitsText(Iter), Case.Bits);
        EXPECT_TRUE(Iter.Next()) << Case.N << "/" << Case.K;
        EXPECT_EQ(BitsText(Iter), Case.Bits);
        EXPECT_FALSE(Iter.First());
    }
}

TEST(CombiIter, ConstructorFailures) {
    struct TCase {
        int N, K;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {5, 6, "n (5) must be greater equal k (6)."},
        {1, 2, "n (1) must be greater equal k (2)."},
        {3, -1, "k must be non-negative (-1)."},
        {-5, -1, "k must be non-negative (-1)."}, // K is checked first
        {-2, 0, "n (-2) must be greater equal k (0)."},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(MessageOf<EZyError>([&] { TCombiIter Iter(Case.N, Case.K); }), Case.Message);
}

TEST(CombiIter, BitsIndexChecked) {
    TCombiIter Iter(4, 2);
    EXPECT_EQ(MessageOf<EZyError>([&] { Iter.Bits(4); }), "Bit index (4) out of bounds [0..4)");
    EXPECT_EQ(MessageOf<EZyError>([&] { Iter.Bits(-1); }), "Bit index (-1) out of bounds [0..4)");
    TCombiIter Empty(0, 0);
    EXPECT_EQ(MessageOf<EZyError>([&] { Empty.Bits(0); }), "Bit index (0) out of bounds [0..0)");
}

std::uint64_t Binomial(int N, int K) {
    std::uint64_t Result = 1;
    for (int i = 1; i <= K; ++i)
        Result = Result * static_cast<std::uint64_t>(N - K + i) / static_cast<std::uint64_t>(i);
    return Result;
}

// Every K-subset comes exactly once, as base-2 numbers (bit p of weight 2^p) strictly rising.
TEST(CombiIter, EnumeratesEverySubsetOnceInRisingOrder) {
    for (int N = 0; N <= 11; ++N) {
        for (int K = 0; K <= N; ++K) {
            TCombiIter Iter(N, K);
            std::set<std::uint32_t> Seen;
            std::uint32_t Previous = 0;
            bool Finished = false;
            while (!Finished) {
                std::uint32_t Value = 0;
                int Ones = 0;
                for (int p = 0; p < N; ++p) {
                    ASSERT_LE(Iter.Bits(p), 1);
                    Value |= static_cast<std::uint32_t>(Iter.Bits(p)) << p;
                    Ones += Iter.Bits(p);
                }
                ASSERT_EQ(Ones, K);
                if (!Seen.empty()) {
                    ASSERT_GT(Value, Previous) << N << "/" << K;
                }
                ASSERT_TRUE(Seen.insert(Value).second);
                Previous = Value;
                Finished = Iter.Next();
            }
            EXPECT_EQ(Seen.size(), Binomial(N, K)) << N << "/" << K;
            EXPECT_EQ(*Seen.begin(), (1u << K) - 1) << "first is {0..K-1}";
            EXPECT_EQ(*Seen.rbegin(), ((1u << K) - 1) << (N - K)) << "last is {N-K..N-1}";
        }
    }
}

} // namespace

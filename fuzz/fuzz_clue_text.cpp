// Fuzz target: the clue-list parser, BlackCount and the fit test on arbitrary bytes.
//
// The parser's answer is compared with a reference written independently from the rules: the
// text is split at every space, each piece loses its leading blanks, empty pieces vanish, and
// every piece must be a number of at least 1. A failed write must leave the list as it was and
// name the first bad piece; a successful one must read back in the normalised form, which
// parses to the same clusters. The fit test (building the line's iterator) must succeed exactly
// when BlackCount + ClusterCount - 1 <= the line length, computed without wrapping.
#include "fuzz/fuzz_check.h"
#include "model/visible_text.h"
#include "model/zy_error.h"
#include "model/zy_stripe.h"
#include "solver/game/stripe_iter.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

bool IsBlank(char C) {
    return static_cast<unsigned char>(C) <= 32;
}

// The integer rule: [+-]digits within 32 bits, or "$", "x", "X", "0x", "0X" and hex digits up
// to 7FFFFFFF. Leading zeros allowed.
std::optional<std::int64_t> ReferenceNumber(const std::string& Token) {
    std::size_t Pos = 0;
    int Base = 10;
    bool Negative = false;
    if (Token.rfind("0x", 0) == 0 || Token.rfind("0X", 0) == 0) {
        Base = 16;
        Pos = 2;
    } else if (!Token.empty() && (Token[0] == '$' || Token[0] == 'x' || Token[0] == 'X')) {
        Base = 16;
        Pos = 1;
    } else if (!Token.empty() && (Token[0] == '+' || Token[0] == '-')) {
        Negative = Token[0] == '-';
        Pos = 1;
    }
    if (Pos == Token.size())
        return std::nullopt;
    std::int64_t Value = 0;
    for (; Pos < Token.size(); ++Pos) {
        const char C = Token[Pos];
        int Digit;
        if (C >= '0' && C <= '9')
            Digit = C - '0';
        else if (Base == 16 && C >= 'a' && C <= 'f')
            Digit = C - 'a' + 10;
        else if (Base == 16 && C >= 'A' && C <= 'F')
            Digit = C - 'A' + 10;
        else
            return std::nullopt;
        Value = Value * Base + Digit;
        if (Value > std::int64_t(INT_MAX) + 1)
            return std::nullopt;
    }
    if (Negative)
        Value = -Value;
    if (Value > INT_MAX || Value < INT_MIN)
        return std::nullopt;
    return Value;
}

// A token as the message shows it: a long one is cut to at most 100 bytes at the start of a
// UTF-8 sequence and marked with "..."; control characters and bytes that are no UTF-8 are
// shown as escapes (VisibleText, whose own tests pin the escapes down).
std::string Quoted(const std::string& Token) {
    if (Token.size() <= 100)
        return VisibleText(Token);
    std::size_t Keep = 100;
    while (Keep > 0 && static_cast<unsigned char>(Token[Keep]) >= 0x80 &&
           static_cast<unsigned char>(Token[Keep]) < 0xC0)
        --Keep;
    return VisibleText(Token.substr(0, Keep)) + "...";
}

struct TReference {
    std::vector<std::int32_t> Clusters;
    std::optional<std::string> Error;
};

TReference ReferenceParse(const std::string& Text) {
    TReference Result;
    std::size_t Begin = 0;
    std::size_t End = Text.size();
    while (Begin < End && IsBlank(Text[Begin]))
        ++Begin;
    while (End > Begin && IsBlank(Text[End - 1]))
        --End;
    std::vector<std::string> Pieces;
    std::string Piece;
    for (std::size_t i = Begin; i <= End; ++i) {
        if (i == End || Text[i] == ' ') {
            std::size_t Lead = 0;
            while (Lead < Piece.size() && IsBlank(Piece[Lead]))
                ++Lead;
            if (Lead < Piece.size())
                Pieces.push_back(Piece.substr(Lead));
            Piece.clear();
        } else {
            Piece += Text[i];
        }
    }
    for (const std::string& Token : Pieces) {
        const int Index = static_cast<int>(Result.Clusters.size());
        const auto Value = ReferenceNumber(Token);
        if (!Value) {
            Result.Error = "Stripe cluster (at index " + std::to_string(Index) +
                           ") must be a number (" + Quoted(Token) + ").";
            return Result;
        }
        if (*Value < 1) {
            Result.Error = "Stripe cluster (at index " + std::to_string(Index) +
                           ") must be positive (" + std::to_string(*Value) + ").";
            return Result;
        }
        Result.Clusters.push_back(static_cast<std::int32_t>(*Value));
    }
    return Result;
}

void CheckFit(const TZyStripe& Stripe, int Length) {
    const std::int64_t K = Stripe.ClusterCount();
    std::int64_t Sum = 0;
    for (std::int32_t C : Stripe.ClusterList())
        Sum += C;
    const std::int64_t N = K == 0 ? Length : std::int64_t(Length) + 1 - Sum;
    const bool Fits = N >= K;
    try {
        TZyStripeIter Iter(&Stripe, Length);
        FuzzRequire(Fits, "clusters '" + Stripe.Text() + "' accepted on " + std::to_string(Length) +
                              " cells");
        // Short enough to enumerate: the fast fix points of an all-gray line must match.
        if (Length <= 16 && PlacementCount(Stripe, Length, 2000) <= 2000) {
            const std::vector<TCellState> Line(static_cast<std::size_t>(Length), csGray);
            TZyFixes Fast;
            Iter.CalcFixes(Line.data(), 0, 1, Fast);
            const TZyFixes Slow = Iter.EnumerateFixes(Line.data(), 0, 1);
            FuzzRequire(Fast.ToVector() == Slow.ToVector(),
                        "fix points of '" + Stripe.Text() + "' on " + std::to_string(Length) +
                            " gray cells: fast '" + CellsText(Fast.ToVector()) + "' enumeration '" +
                            CellsText(Slow.ToVector()) + "'");
        }
    } catch (const EZyError& E) {
        FuzzRequire(!Fits, std::string("clusters refused: ") + E.what());
        const std::string Expected =
            "n (" + std::to_string(N) + ") must be greater equal k (" + std::to_string(K) + ").";
        FuzzRequire(E.what() == Expected,
                    std::string("fit message '") + E.what() + "', expected '" + Expected + "'");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const TReference Expected = ReferenceParse(Text);

    TZyStripe Stripe;
    Stripe.SetText("4 2");
    const std::vector<std::int32_t> Before = Stripe.ClusterList();
    try {
        Stripe.SetText(Text);
    } catch (const EZyError& E) {
        FuzzRequire(Stripe.ClusterList() == Before, "a failed Text write changed the list");
        FuzzRequire(Expected.Error.has_value(), std::string("parser refused: ") + E.what());
        FuzzRequire(E.what() == *Expected.Error, std::string("parser message '") + E.what() +
                                                     "', expected '" + *Expected.Error + "'");
        return 0;
    }
    FuzzRequire(!Expected.Error, "parser accepted, expected: " + Expected.Error.value_or(""));
    FuzzRequire(Stripe.ClusterList() == Expected.Clusters, "parser clusters differ");

    std::int64_t Sum = 0;
    for (std::int32_t C : Expected.Clusters)
        Sum += C;
    FuzzRequire(Stripe.BlackCount() == Sum, "BlackCount is not the exact sum");

    // The normalised text: plain decimals joined by single spaces, parsing back the same.
    const std::string Normal = Stripe.Text();
    std::string Joined;
    for (std::size_t i = 0; i < Expected.Clusters.size(); ++i)
        Joined += (i ? " " : "") + std::to_string(Expected.Clusters[i]);
    FuzzRequire(Normal == Joined, "normalised text '" + Normal + "'");
    TZyStripe Again;
    Again.SetText(Normal);
    FuzzRequire(Again.ClusterList() == Stripe.ClusterList(), "normalised text parses differently");

    for (int Length : {0, 1, 7, 16, 10000, INT_MAX})
        CheckFit(Stripe, Length);
    return 0;
}

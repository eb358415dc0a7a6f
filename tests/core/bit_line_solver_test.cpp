// The bit-parallel line solver against the enumeration of every filling of short lines, and
// against the byte tables of SolveLineSpan on long ones, across word boundaries.
#include "solver/bit_line_solver.h"
#include "solver/cell_bytes.h"
#include "solver/line_solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct TLineCase {
    std::vector<std::int32_t> Clusters;
    std::vector<std::uint8_t> Cells;
};

// The answer by trying every filling of the line: empty when none agrees.
std::vector<std::uint8_t> Enumerate(const TLineCase& Line) {
    const std::size_t L = Line.Cells.size();
    bool Any = false;
    std::vector<bool> CanBlack(L, false), CanWhite(L, false);
    for (std::uint32_t Bits = 0; Bits < (1u << L); ++Bits) {
        bool Agrees = true;
        std::vector<std::int32_t> Runs;
        std::int32_t Run = 0;
        for (std::size_t p = 0; p < L && Agrees; ++p) {
            const bool Black = (Bits >> p) & 1;
            Agrees = Line.Cells[p] == GrayCell || (Line.Cells[p] == BlackCell) == Black;
            if (Black) {
                ++Run;
            } else if (Run > 0) {
                Runs.push_back(Run);
                Run = 0;
            }
        }
        if (Run > 0)
            Runs.push_back(Run);
        if (!Agrees || Runs != Line.Clusters)
            continue;
        Any = true;
        for (std::size_t p = 0; p < L; ++p)
            ((Bits >> p) & 1 ? CanBlack : CanWhite)[p] = true;
    }
    if (!Any)
        return {};
    std::vector<std::uint8_t> Answer(L, 1);
    for (std::size_t p = 0; p < L; ++p)
        if (Line.Cells[p] == GrayCell && CanBlack[p] != CanWhite[p])
            Answer[p] = CanBlack[p] ? 2 : 0;
    return Answer;
}

std::vector<std::uint8_t> Bits(const TLineCase& Line) {
    std::vector<std::uint8_t> Result(Line.Cells.size());
    if (!SolveLineBits(Line.Clusters.data(), Line.Clusters.size(), Line.Cells.data(),
                       Line.Cells.size(), Result.data()))
        return {};
    return Result;
}

// The byte tables over the whole line.
std::vector<std::uint8_t> Bytes(const TLineCase& Line) {
    std::vector<std::uint8_t> Result(Line.Cells.size());
    if (!SolveLineBytes(Line.Clusters.data(), Line.Clusters.size(), Line.Cells.data(),
                        Line.Cells.size(), Result.data()))
        return {};
    return Result;
}

// A line from a random picture of the given density, with a share of its cells painted as in
// the picture and, now and then, one painted against it (which often leaves no placement).
TLineCase RandomLine(std::mt19937& Random, std::size_t L, int Density, int PaintedPercent) {
    std::uniform_int_distribution<int> Percent(0, 99);
    TLineCase Line;
    std::vector<std::uint8_t> Picture(L);
    for (auto& Cell : Picture)
        Cell = Percent(Random) < Density;
    std::int32_t Run = 0;
    for (std::size_t p = 0; p <= L; ++p) {
        if (p < L && Picture[p]) {
            ++Run;
        } else if (Run > 0) {
            Line.Clusters.push_back(Run);
            Run = 0;
        }
    }
    for (std::size_t p = 0; p < L; ++p)
        Line.Cells.push_back(Percent(Random) >= PaintedPercent ? GrayCell
                             : Picture[p]                      ? BlackCell
                                                               : WhiteCell);
    if (L > 0 && Percent(Random) < 20) {
        const std::size_t p = static_cast<std::size_t>(Random() % L);
        Line.Cells[p] = Picture[p] ? WhiteCell : BlackCell;
    }
    return Line;
}

std::string Describe(const TLineCase& Line) {
    std::string Text = "clues";
    for (std::int32_t n : Line.Clusters)
        Text += " " + std::to_string(n);
    Text += ", cells ";
    for (std::uint8_t Cell : Line.Cells)
        Text += Cell == BlackCell ? '#' : Cell == WhiteCell ? '-' : '.';
    return Text;
}

TEST(BitLineSolver, EqualsEnumerationOnShortLines) {
    std::mt19937 Random(77);
    int Holds = 0, Fails = 0;
    for (int Round = 0; Round < 6000; ++Round) {
        const std::size_t L = static_cast<std::size_t>(Random() % 15);
        const TLineCase Line = RandomLine(Random, L, static_cast<int>(Random() % 100),
                                          static_cast<int>(Random() % 70));
        const std::vector<std::uint8_t> Expected = Enumerate(Line);
        ASSERT_EQ(Bits(Line), Expected) << Describe(Line);
        (Expected.empty() ? Fails : Holds)++;
    }
    // Both kinds of answer were asked for often.
    EXPECT_GT(Holds, 1000);
    EXPECT_GT(Fails, 500);
}

// Clue lists that do not fit, empty lists, lines with every cell painted, one cluster the
// length of the line.
TEST(BitLineSolver, EdgeCases) {
    const std::uint8_t B = BlackCell, W = WhiteCell, G = GrayCell;
    const std::vector<TLineCase> Cases = {
        {{}, {}},
        {{}, {G, G, G}},
        {{}, {G, B, G}},
        {{1}, {}},
        {{3}, {G, G, G}},
        {{4}, {G, G, G}},
        {{1, 1}, {G, G}},
        {{1, 1}, {G, G, G}},
        {{2, 1}, {B, B, W, B}},
        {{2, 1}, {B, B, B, G}},
        {{1}, {W, W, W, G}},
        {{2}, {G, G, G, G, G, G, B}},
    };
    for (const TLineCase& Line : Cases)
        EXPECT_EQ(Bits(Line), Enumerate(Line)) << Describe(Line);
}

// Long lines, of lengths on either side of word boundaries and beyond a thousand cells, with
// little slack (dense pictures) and much (sparse ones).
TEST(BitLineSolver, EqualsByteTablesOnLongLines) {
    std::mt19937 Random(2024);
    const std::size_t Lengths[] = {63, 64, 65, 127, 128, 129, 191, 200, 257, 640, 1000, 3001};
    int Holds = 0;
    for (std::size_t L : Lengths) {
        for (int Round = 0; Round < 60; ++Round) {
            const int Density = Round % 3 == 0 ? 90 : Round % 3 == 1 ? 50 : 15;
            const TLineCase Line = RandomLine(Random, L, Density, static_cast<int>(Random() % 40));
            const std::vector<std::uint8_t> Expected = Bytes(Line);
            ASSERT_EQ(Bits(Line), Expected) << "length " << L << ", round " << Round;
            Holds += !Expected.empty();
        }
    }
    EXPECT_GT(Holds, 200);
}

} // namespace

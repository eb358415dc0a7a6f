// The placement counter and lister of the search's line branches against the enumeration of
// every painting of a short line.
#include "solver/cell_bytes.h"
#include "solver/line_placements.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Every black and white painting of Line's length with these clusters that agrees with Line's
// painted cells, in order of their cells read as a number with black before white: the order
// of the leftmost first start, then the second, ...
std::vector<std::vector<std::uint8_t>> Enumerate(const std::vector<std::int32_t>& Clues,
                                                 const std::vector<std::uint8_t>& Line) {
    std::vector<std::vector<std::uint8_t>> Out;
    const std::size_t L = Line.size();
    for (unsigned Bits = 0; Bits < (1u << L); ++Bits) {
        std::vector<std::uint8_t> Cells(L);
        bool Agrees = true;
        for (std::size_t i = 0; i < L; ++i) {
            Cells[i] = (Bits >> (L - 1 - i)) & 1 ? BlackCell : WhiteCell;
            Agrees = Agrees && (Line[i] == GrayCell || Line[i] == Cells[i]);
        }
        if (Agrees && zytest::BlackRuns(Cells, 0, 1, static_cast<int>(Cells.size())) == Clues)
            Out.push_back(Cells);
    }
    std::reverse(Out.begin(), Out.end()); // the largest number first: the leftmost blacks
    return Out;
}

struct TPlacementCase {
    const char* Line; // '.' gray, '#' black, '-' white
    std::vector<std::int32_t> Clues;
    int Expected;
};

std::vector<std::uint8_t> Cells(const char* Text) {
    std::vector<std::uint8_t> Out;
    for (const char* c = Text; *c; ++c)
        Out.push_back(*c == '#' ? BlackCell : *c == '-' ? WhiteCell : GrayCell);
    return Out;
}

} // namespace

TEST(LinePlacements, CountsTheCasesThatShowTheEdges) {
    const std::vector<TPlacementCase> Cases = {
        {".....", {}, 1},       // an empty clue list: all white
        {"..#..", {}, 0},       // ... which a black cell rules out
        {".....", {5}, 1},      // a tight fit
        {".....", {2, 2}, 1},   // tight with a gap
        {".....", {1, 1}, 6},   // C(4, 2)
        {"#....", {1, 1}, 3},   // the first cluster must cover the black cell
        {"....#", {2}, 1},      // the last cluster reaches the end
        {".-...", {2}, 2},      // a white cell splits the room
        {"..#.#..", {3}, 1},    // one cluster covers two blacks
        {"..#.#..", {1, 1}, 1}, // two clusters cover them
        {"#.#", {1}, 0},        // one cluster cannot cover both
        {"......", {7}, 0},     // does not fit
    };
    TLinePlacements Placements;
    for (const TPlacementCase& Case : Cases) {
        const auto Line = Cells(Case.Line);
        EXPECT_EQ(
            Placements.Count(Case.Clues.data(), Case.Clues.size(), Line.data(), Line.size(), 100),
            Case.Expected)
            << Case.Line;
        std::vector<std::uint8_t> Listed;
        EXPECT_EQ(Placements.List(Case.Clues.data(), Case.Clues.size(), Line.data(), Line.size(),
                                  100, Listed),
                  Case.Expected)
            << Case.Line;
        EXPECT_EQ(Listed.size(), Line.size() * static_cast<std::size_t>(Case.Expected));
    }
}

TEST(LinePlacements, AgreesWithEnumerationOnRandomLines) {
    std::mt19937 Random(77);
    TLinePlacements Placements;
    int Several = 0;
    for (int Round = 0; Round < 3000; ++Round) {
        const std::size_t L = 1 + Random() % 12;
        // Clusters from a random picture, then cells from it or from noise, so that lines
        // with some, many and no placements all come up.
        std::vector<std::uint8_t> Picture(L);
        const unsigned Density = Random() % 100;
        for (auto& Cell : Picture)
            Cell = Random() % 100 < Density ? BlackCell : WhiteCell;
        const auto Clues = zytest::BlackRuns(Picture, 0, 1, static_cast<int>(Picture.size()));
        std::vector<std::uint8_t> Line(L, GrayCell);
        const unsigned Known = Random() % 100;
        for (std::size_t i = 0; i < L; ++i)
            if (Random() % 100 < Known)
                Line[i] = Random() % 8 == 0 ? (Random() % 2 ? BlackCell : WhiteCell) : Picture[i];
        const auto Expected = Enumerate(Clues, Line);
        const int Total = static_cast<int>(Expected.size());
        Several += Total >= 3;
        for (int Cap : {1, 2, 3, 1000}) {
            ASSERT_EQ(Placements.Count(Clues.data(), Clues.size(), Line.data(), L, Cap),
                      std::min(Total, Cap))
                << "round " << Round << " cap " << Cap;
            std::vector<std::uint8_t> Listed = {WhiteCell}; // appended to, not replaced
            const int Count =
                Placements.List(Clues.data(), Clues.size(), Line.data(), L, Cap, Listed);
            ASSERT_EQ(Count, std::min(Total, Cap)) << "round " << Round << " cap " << Cap;
            ASSERT_EQ(Listed.size(), 1 + L * static_cast<std::size_t>(Count));
            for (int p = 0; p < Count; ++p)
                ASSERT_EQ(std::vector<std::uint8_t>(
                              Listed.begin() + 1 + static_cast<std::ptrdiff_t>(p * L),
                              Listed.begin() + 1 + static_cast<std::ptrdiff_t>((p + 1) * L)),
                          Expected[static_cast<std::size_t>(p)])
                    << "round " << Round << " placement " << p;
        }
    }
    EXPECT_GT(Several, 300); // the lines do exercise the listing of several placements
}

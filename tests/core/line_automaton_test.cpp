// The line as clauses: what unit propagation alone makes of a line's clauses and its painted
// cells (as units). The Full encoding must fix exactly the cells the line solver fixes and find
// every line without a placement; the Lean one must never fix a cell wrongly nor reject a line
// that has a placement. And what each encoding means: the paintings of a short line that its
// clauses allow are exactly the line's placements.
#include "solver/cell_bytes.h"
#include "solver/line_automaton.h"
#include "solver/line_solver.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Unit propagation over Cnf until nothing changes. Value[v] is 1 (true), -1 (false) or 0
// (open), for v from 1; false on a conflict (a clause with every literal false).
bool Propagate(const TCnf& Cnf, std::vector<int>& Value) {
    std::vector<std::vector<int>> Clauses(1);
    for (int Literal : Cnf.Literals) {
        if (Literal == 0)
            Clauses.emplace_back();
        else
            Clauses.back().push_back(Literal);
    }
    Clauses.pop_back();
    for (bool Changed = true; Changed;) {
        Changed = false;
        for (const std::vector<int>& Clause : Clauses) {
            int Open = 0;
            int Last = 0;
            bool Satisfied = false;
            for (int Literal : Clause) {
                const int Now = Value[static_cast<std::size_t>(std::abs(Literal))];
                if (Now == 0) {
                    ++Open;
                    Last = Literal;
                } else if ((Now > 0) == (Literal > 0)) {
                    Satisfied = true;
                    break;
                }
            }
            if (Satisfied)
                continue;
            if (Open == 0)
                return false;
            if (Open == 1) {
                Value[static_cast<std::size_t>(std::abs(Last))] = Last > 0 ? 1 : -1;
                Changed = true;
            }
        }
    }
    return true;
}

struct TPropagated {
    bool Holds = true;
    std::vector<std::uint8_t> Cells; // as the line solver answers: 2 black, 0 white, 1 open
};

// The line encoded with every cell gray (so that nothing is pruned up front), the painted
// cells added as units, then propagated.
TPropagated Propagated(const std::vector<std::int32_t>& Clues,
                       const std::vector<std::uint8_t>& Line, TLineEncoding Encoding) {
    const std::size_t Length = Line.size();
    TCnf Cnf;
    Cnf.NewVariables(static_cast<int>(Length));
    std::vector<int> CellVars(Length);
    for (std::size_t i = 0; i < Length; ++i)
        CellVars[i] = static_cast<int>(i) + 1;
    const std::vector<std::uint8_t> Gray(Length, GrayCell);
    EncodeLine(Cnf, CellVars.data(), Gray.data(), Length, Clues.data(), Clues.size(), Encoding);
    for (std::size_t i = 0; i < Length; ++i)
        if (Line[i] != GrayCell)
            Cnf.AddClause({Line[i] == BlackCell ? CellVars[i] : -CellVars[i]});
    std::vector<int> Value(static_cast<std::size_t>(Cnf.Variables) + 1, 0);
    TPropagated Result;
    Result.Holds = Propagate(Cnf, Value);
    for (std::size_t i = 0; i < Length; ++i) {
        const int Now = Value[i + 1];
        Result.Cells.push_back(Now > 0 ? 2 : Now < 0 ? 0 : 1);
    }
    return Result;
}

// Whether Cnf has a model with the given values (1 true, -1 false, 0 open; from variable 1):
// unit propagation and a split on the first open variable.
bool Satisfiable(const TCnf& Cnf, std::vector<int> Value) {
    if (!Propagate(Cnf, Value))
        return false;
    for (std::size_t v = 1; v < Value.size(); ++v)
        if (Value[v] == 0) {
            Value[v] = 1;
            if (Satisfiable(Cnf, Value))
                return true;
            Value[v] = -1;
            return Satisfiable(Cnf, Value);
        }
    return true;
}

} // namespace

// Every painting of random lines up to 10 cells, each encoding made for the line with some of
// its cells decided (which narrows the states and the starts): a painting that keeps the decided
// cells satisfies the clauses exactly when its black runs are the clues. Clues of another
// picture (often no placement at all) and lines of one cell, all white or all black are among
// them.
TEST(LineAutomaton, EveryEncodingAllowsExactlyThePlacements) {
    std::mt19937 Random(4242);
    int Placements = 0;
    int Empty = 0;
    for (int Round = 0; Round < 1500; ++Round) {
        const int Length = 1 + static_cast<int>(Random() % 10);
        const auto At = [](int i) { return static_cast<std::size_t>(i); };
        std::vector<std::uint8_t> Picture(At(Length));
        const unsigned Fill = Random() % 5; // 0: all white, 4: all black, else random
        for (std::uint8_t& Cell : Picture)
            Cell = Fill == 0   ? WhiteCell
                   : Fill == 4 ? BlackCell
                               : (Random() % 2 ? BlackCell : WhiteCell);
        std::vector<std::int32_t> Clues = zytest::BlackRuns(Picture, 0, 1, Length);
        if (Round % 7 == 6) {
            std::vector<std::uint8_t> Other(At(Length));
            for (std::uint8_t& Cell : Other)
                Cell = Random() % 2 ? BlackCell : WhiteCell;
            Clues = zytest::BlackRuns(Other, 0, 1, Length);
        }
        std::vector<std::uint8_t> Cells(At(Length), GrayCell);
        for (int i = 0; i < Length; ++i) {
            const unsigned Kind = Random() % 6;
            if (Kind == 0)
                Cells[At(i)] = Picture[At(i)];
            else if (Kind == 1 && Round % 2 == 0)
                Cells[At(i)] = Random() % 2 ? BlackCell : WhiteCell;
        }
        SCOPED_TRACE("round " + std::to_string(Round) + ", length " + std::to_string(Length));
        for (const TLineEncoding Encoding :
             {TLineEncoding::Lean, TLineEncoding::Full, TLineEncoding::Starts}) {
            SCOPED_TRACE("encoding " + std::to_string(static_cast<int>(Encoding)));
            TCnf Cnf;
            Cnf.NewVariables(Length);
            std::vector<int> CellVars(At(Length));
            for (int i = 0; i < Length; ++i)
                CellVars[At(i)] = i + 1;
            EncodeLine(Cnf, CellVars.data(), Cells.data(), At(Length), Clues.data(), Clues.size(),
                       Encoding);
            bool Any = false;
            for (unsigned Mask = 0; Mask < (1U << Length); ++Mask) {
                std::vector<std::uint8_t> Painting(At(Length));
                std::vector<int> Value(At(Cnf.Variables) + 1, 0);
                bool Keeps = true;
                for (int i = 0; i < Length; ++i) {
                    const bool Black = (Mask >> i) & 1U;
                    Painting[At(i)] = Black ? BlackCell : WhiteCell;
                    Value[At(i) + 1] = Black ? 1 : -1;
                    Keeps = Keeps && (Cells[At(i)] == GrayCell || Cells[At(i)] == Painting[At(i)]);
                }
                if (!Keeps)
                    continue;
                const bool Fits = zytest::BlackRuns(Painting, 0, 1, Length) == Clues;
                ASSERT_EQ(Satisfiable(Cnf, Value), Fits) << "painting " << Mask;
                Any = Any || Fits;
                Placements += Fits && Encoding == TLineEncoding::Starts;
            }
            // Without a placement the clauses have no model at all.
            if (!Any) {
                EXPECT_FALSE(Satisfiable(Cnf, std::vector<int>(At(Cnf.Variables) + 1, 0)));
                Empty += Encoding == TLineEncoding::Starts;
            }
        }
    }
    EXPECT_GT(Placements, 1000);
    EXPECT_GT(Empty, 100);
}

// Random lines up to 14 cells: the clues of a random picture, some cells painted as the
// picture has them and some at random (which often leaves no placement).
TEST(LineAutomaton, UnitPropagationAgreesWithTheLineSolver) {
    std::mt19937 Random(31337);
    int Fixed = 0;
    int Rejected = 0;
    for (int Round = 0; Round < 5000; ++Round) {
        const int Length = 1 + static_cast<int>(Random() % 14);
        std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Length));
        for (std::uint8_t& Cell : Picture)
            Cell = Random() % 2 ? BlackCell : WhiteCell;
        const std::vector<std::int32_t> Clues = zytest::BlackRuns(Picture, 0, 1, Length);
        std::vector<std::uint8_t> Line(Picture.size(), GrayCell);
        for (std::size_t i = 0; i < Line.size(); ++i) {
            const unsigned Kind = Random() % 10;
            if (Kind < 2)
                Line[i] = Picture[i];
            else if (Kind == 2)
                Line[i] = Random() % 2 ? BlackCell : WhiteCell;
        }
        SCOPED_TRACE("round " + std::to_string(Round));
        const std::vector<std::uint8_t> Expected = SolveLine(Clues, Line);
        const TPropagated Full = Propagated(Clues, Line, TLineEncoding::Full);
        const TPropagated Lean = Propagated(Clues, Line, TLineEncoding::Lean);
        if (Expected.empty()) {
            EXPECT_FALSE(Full.Holds);
            ++Rejected;
            continue;
        }
        ASSERT_TRUE(Full.Holds);
        ASSERT_TRUE(Lean.Holds);
        for (std::size_t i = 0; i < Line.size(); ++i) {
            if (Line[i] != GrayCell)
                continue;
            EXPECT_EQ(Full.Cells[i], Expected[i]) << "cell " << i;
            Fixed += Expected[i] != 1;
            if (Lean.Cells[i] != 1)
                EXPECT_EQ(Lean.Cells[i], Expected[i]) << "cell " << i;
        }
    }
    EXPECT_GT(Fixed, 1000);
    EXPECT_GT(Rejected, 100);
}

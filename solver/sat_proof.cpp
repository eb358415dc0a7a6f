#include "solver/sat_proof.h"

#include "model/zy_types.h"
#include "solver/line_automaton.h"

#include <cadical.hpp>

namespace {

constexpr auto WhiteCell = static_cast<std::uint8_t>(csWhite);
constexpr auto BlackCell = static_cast<std::uint8_t>(csBlack);

// Asks the control whether to stop, every time the SAT solver checks.
class TStopCheck : public CaDiCaL::Terminator {
public:
    explicit TStopCheck(TSolveControl& Control) : FControl(Control) {}
    bool terminate() override { return FControl.Stop(); }

private:
    TSolveControl& FControl;
};

// Counts conflicts: the solver learns one clause at each (units included).
class TConflictCount : public CaDiCaL::Learner {
public:
    explicit TConflictCount(TSolveControl& Control) : FControl(Control) {}
    bool learning(int) override {
        ++FControl.Conflicts;
        return false; // the literals are not wanted
    }
    void learn(int) override {}

private:
    TSolveControl& FControl;
};

bool Decided(std::uint8_t Cell) {
    return Cell == WhiteCell || Cell == BlackCell;
}

} // namespace

TSatAnswer SatSolve(const TLineBoard& Board, const std::vector<std::uint8_t>* Excluded,
                    TSolveControl& Control, std::vector<std::uint8_t>& Solution) {
    if (Control.Stop())
        return TSatAnswer::Stopped;
    const int Cells = Board.CellCount();
    // Cell i is variable i + 1.
    TCnf Cnf;
    Cnf.NewVariables(Cells);
    std::vector<int> LineVars;
    std::vector<std::uint8_t> LineCells;
    for (int Line = 0; Line < Board.LineCount(); ++Line) {
        std::size_t Start, Stride, Length;
        Board.LineCells(Line, Start, Stride, Length);
        LineVars.resize(Length);
        LineCells.resize(Length);
        for (std::size_t i = 0; i < Length; ++i) {
            LineVars[i] = static_cast<int>(Start + i * Stride) + 1;
            LineCells[i] = Board.Cell(static_cast<int>(Start + i * Stride));
        }
        const std::int32_t* Clues;
        std::size_t Count;
        Board.LineClues(Line, Clues, Count);
        EncodeLine(Cnf, LineVars.data(), LineCells.data(), Length, Clues, Count);
    }
    for (int i = 0; i < Cells; ++i)
        if (Decided(Board.Cell(i)))
            Cnf.AddClause({Board.Cell(i) == BlackCell ? i + 1 : -(i + 1)});
    if (Excluded) {
        // The decided cells are the same in every solution: only the gray ones can differ.
        for (int i = 0; i < Cells; ++i)
            if (!Decided(Board.Cell(i)))
                Cnf.Literals.push_back(
                    (*Excluded)[static_cast<std::size_t>(i)] == BlackCell ? -(i + 1) : i + 1);
        Cnf.Literals.push_back(0);
    }

    CaDiCaL::Solver Sat;
    Sat.set("quiet", 1);
    TStopCheck StopCheck(Control);
    TConflictCount Conflicts(Control);
    Sat.connect_terminator(&StopCheck);
    Sat.connect_learner(&Conflicts);
    Sat.reserve(Cnf.Variables);
    for (int Literal : Cnf.Literals)
        Sat.add(Literal);
    Cnf = {}; // the solver has its own copy
    const int Answer = Sat.solve();
    if (Answer == 10) {
        Solution.assign(static_cast<std::size_t>(Cells), WhiteCell);
        for (int i = 0; i < Cells; ++i)
            if (Sat.val(i + 1) > 0)
                Solution[static_cast<std::size_t>(i)] = BlackCell;
    }
    Sat.disconnect_terminator();
    Sat.disconnect_learner();
    return Answer == 10 ? TSatAnswer::Found : Answer == 20 ? TSatAnswer::None : TSatAnswer::Stopped;
}

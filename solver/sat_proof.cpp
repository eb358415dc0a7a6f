#include "solver/sat_proof.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"
#include "solver/line_automaton.h"

#include <cadical.hpp>

namespace {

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

// Cell i is variable i + 1, true for black.
int Literal(int Cell, std::uint8_t Value) {
    return Value == BlackCell ? Cell + 1 : -(Cell + 1);
}

} // namespace

struct TSatProof::TState {
    explicit TState(TSolveControl& AControl)
        : Control(AControl), StopCheck(AControl), Count(AControl) {}
    TSolveControl& Control;
    TStopCheck StopCheck;
    TConflictCount Count;
    CaDiCaL::Solver Sat;
    std::vector<std::uint8_t> Gray; // the cells gray on the board the proof was made from
};

TSatProof::TSatProof(const TLineBoard& Board, TSolveControl& Control, std::uint32_t Seed,
                     TSatAim Aim)
    : F(std::make_unique<TState>(Control)) {
    if (Aim == TSatAim::Solution && Board.CellCount() <= SatTunedCells)
        F->Sat.configure("sat"); // before any clause, as CaDiCaL requires
    F->Sat.set("quiet", 1);
    if (Seed != 0) {
        F->Sat.set("seed", static_cast<int>(Seed & 0x7FFFFFFF));
        F->Sat.set("phase", Seed % 2 == 0 ? 1 : 0);
    }
    const int Cells = Board.CellCount();
    F->Gray.assign(static_cast<std::size_t>(Cells), 0);
    // The clauses of a large board take a tenth of a second and more to make: a stop on the way
    // ends the making, and Solve answers Stopped from then on (the control's stop stays).
    TCnf Cnf;
    Cnf.NewVariables(Cells);
    std::vector<int> LineVars;
    std::vector<std::uint8_t> LineCells;
    for (int Line = 0; Line < Board.LineCount(); ++Line) {
        if (Control.Stop())
            return;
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
        EncodeLine(Cnf, LineVars.data(), LineCells.data(), Length, Clues, Count,
                   Aim == TSatAim::Solution ? TLineEncoding::Full : TLineEncoding::Lean);
    }
    for (int i = 0; i < Cells; ++i) {
        if (Decided(Board.Cell(i)))
            Cnf.AddClause({Literal(i, Board.Cell(i))});
        else
            F->Gray[static_cast<std::size_t>(i)] = 1;
    }
    F->Sat.reserve(Cnf.Variables);
    // Handed over clause by clause, the stop asked between clauses now and then.
    constexpr std::size_t AskEvery = std::size_t{1} << 16;
    std::size_t Since = 0;
    for (int Lit : Cnf.Literals) {
        F->Sat.add(Lit);
        if (Lit == 0 && ++Since >= AskEvery) {
            Since = 0;
            if (Control.Stop())
                return;
        }
    }
}

TSatProof::~TSatProof() = default;

void TSatProof::Fix(int Cell, std::uint8_t Value) {
    F->Sat.add(Literal(Cell, Value));
    F->Sat.add(0);
}

void TSatProof::Exclude(const std::vector<std::uint8_t>& Solution) {
    // The cells decided on the board are the same in every solution: only gray ones can differ.
    for (std::size_t i = 0; i < Solution.size(); ++i)
        if (F->Gray[i])
            F->Sat.add(-Literal(static_cast<int>(i), Solution[i]));
    F->Sat.add(0);
}

TSatAnswer TSatProof::Solve(int Cell, std::uint8_t Value, std::vector<std::uint8_t>& Solution) {
    if (F->Control.Stop())
        return TSatAnswer::Stopped;
    if (Cell >= 0)
        F->Sat.assume(Literal(Cell, Value));
    F->Sat.connect_terminator(&F->StopCheck);
    F->Sat.connect_learner(&F->Count);
    const int Answer = F->Sat.solve();
    if (Answer == 10) {
        Solution.assign(F->Gray.size(), WhiteCell);
        for (std::size_t i = 0; i < Solution.size(); ++i)
            if (F->Sat.val(static_cast<int>(i) + 1) > 0)
                Solution[i] = BlackCell;
    }
    F->Sat.disconnect_terminator();
    F->Sat.disconnect_learner();
    return Answer == 10 ? TSatAnswer::Found : Answer == 20 ? TSatAnswer::None : TSatAnswer::Stopped;
}

TSatAnswer SatSolve(const TLineBoard& Board, const std::vector<std::uint8_t>* Excluded,
                    TSolveControl& Control, std::vector<std::uint8_t>& Solution, std::uint32_t Seed,
                    TSatAim Aim) {
    if (Control.Stop())
        return TSatAnswer::Stopped;
    TSatProof Proof(Board, Control, Seed, Aim);
    if (Excluded)
        Proof.Exclude(*Excluded);
    return Proof.Solve(-1, 0, Solution);
}

#include "solver/sat_proof.h"

#include "model/zy_types.h"
#include "solver/background_runs.h"
#include "solver/cell_bytes.h"
#include "solver/line_automaton.h"

#include <cadical.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// What the SAT solver's thread and the caller share while a solve runs.
struct TRunShare {
    explicit TRunShare(const TSolveControl& AControl) : Control(AControl) {}
    const TSolveControl& Control;        // only its cancel flags are read on the solver's thread
    std::atomic<bool> Abandon{false};    // the caller stopped waiting: stop as soon as you look
    std::atomic<long long> Conflicts{0}; // this solve's conflicts so far
    long long ConflictBudget = -1;       // stop past this many (-1: no limit); set before a solve
};

// Looked at by the SAT solver regularly, on its thread.
class TStopCheck : public CaDiCaL::Terminator {
public:
    explicit TStopCheck(TRunShare& Share) : FShare(Share) {}
    bool terminate() override {
        return FShare.Abandon.load(std::memory_order_relaxed) || FShare.Control.CancelRaised() ||
               (FShare.ConflictBudget >= 0 &&
                FShare.Conflicts.load(std::memory_order_relaxed) > FShare.ConflictBudget);
    }

private:
    TRunShare& FShare;
};

// Counts conflicts: the solver learns one clause at each (units included).
class TConflictCount : public CaDiCaL::Learner {
public:
    explicit TConflictCount(TRunShare& Share) : FShare(Share) {}
    bool learning(int) override {
        FShare.Conflicts.fetch_add(1, std::memory_order_relaxed);
        return false; // the literals are not wanted
    }
    void learn(int) override {}

private:
    TRunShare& FShare;
};

// How often the caller looks at its control while the SAT solver works.
constexpr std::chrono::milliseconds LookEvery{5};

bool Decided(std::uint8_t Cell) {
    return Cell == WhiteCell || Cell == BlackCell;
}

// Cell i is variable i + 1, true for black.
int Literal(int Cell, std::uint8_t Value) {
    return Value == BlackCell ? Cell + 1 : -(Cell + 1);
}

} // namespace

// A solve runs on a thread of its own while the caller looks at its control; when that says
// stop, the caller answers at once and leaves the solver to stop and be freed on that thread
// (CaDiCaL can work a tenth of a second and more between two looks at its terminator on a
// large board, and freeing its clauses takes as long again).
struct TSatProof::TState {
    explicit TState(TSolveControl& AControl)
        : Control(AControl), Share(AControl), StopCheck(Share), Count(Share) {}
    TSolveControl& Control; // the caller's: only the caller's thread touches it
    TRunShare Share;
    TStopCheck StopCheck;
    TConflictCount Count;
    CaDiCaL::Solver Sat;
    std::vector<std::uint8_t> Gray; // the cells gray on the board the proof was made from
    std::mutex Mutex;
    std::condition_variable Ended;
    bool Running = false; // under Mutex
    int Answer = 0;       // CaDiCaL's: 10 found, 20 none, 0 stopped; under Mutex
};

TSatProof::TSatProof(const TLineBoard& Board, TSolveControl& Control, std::uint32_t Seed,
                     TSatAim Aim)
    : F(std::make_shared<TState>(Control)) {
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

TSatProof::~TSatProof() {
    // The clauses of a large board take as long to free as to make: that goes on elsewhere.
    RunInBackground([State = std::move(F)] {});
}

bool TSatProof::Abandoned() const {
    return F->Share.Abandon.load(std::memory_order_relaxed);
}

void TSatProof::Fix(int Cell, std::uint8_t Value) {
    if (Abandoned())
        return;
    F->Sat.add(Literal(Cell, Value));
    F->Sat.add(0);
}

void TSatProof::Exclude(const std::vector<std::uint8_t>& Solution) {
    if (Abandoned())
        return;
    // The cells decided on the board are the same in every solution: only gray ones can differ.
    for (std::size_t i = 0; i < Solution.size(); ++i)
        if (F->Gray[i])
            F->Sat.add(-Literal(static_cast<int>(i), Solution[i]));
    F->Sat.add(0);
}

TSatAnswer TSatProof::Solve(int Cell, std::uint8_t Value, std::vector<std::uint8_t>& Solution) {
    TSolveControl& Control = F->Control;
    if (Abandoned() || Control.Stop())
        return TSatAnswer::Stopped;
    if (Cell >= 0)
        F->Sat.assume(Literal(Cell, Value));
    // The node limit counts conflicts too: the solver's thread holds to what is left of it, so
    // that a run under a node limit ends where it would end without threads.
    F->Share.Conflicts = 0;
    F->Share.ConflictBudget =
        Control.NodeLimit() > 0
            ? std::max(0LL, Control.NodeLimit() - Control.Nodes - Control.Conflicts)
            : -1;
    F->Sat.connect_terminator(&F->StopCheck);
    F->Sat.connect_learner(&F->Count);
    F->Running = true;
    RunInBackground([State = F] {
        const int Answer = State->Sat.solve();
        State->Sat.disconnect_terminator();
        State->Sat.disconnect_learner();
        const std::lock_guard Lock(State->Mutex);
        State->Answer = Answer;
        State->Running = false;
        State->Ended.notify_all();
    });
    long long Counted = 0; // conflicts passed on to the control
    const auto PassOnConflicts = [&] {
        const long long Now = F->Share.Conflicts.load(std::memory_order_relaxed);
        Control.Conflicts += Now - Counted;
        Counted = Now;
    };
    std::unique_lock Lock(F->Mutex);
    while (F->Running) {
        if (F->Ended.wait_for(Lock, LookEvery, [this] { return !F->Running; }))
            break;
        Lock.unlock();
        PassOnConflicts();
        if (Control.Stop()) {
            // The solver stops at its next look, on its thread, which may free it too; this
            // proof answers nothing more.
            F->Share.Abandon = true;
            return TSatAnswer::Stopped;
        }
        Lock.lock();
    }
    const int Answer = F->Answer;
    Lock.unlock();
    PassOnConflicts();
    if (Answer == 10) {
        Solution.assign(F->Gray.size(), WhiteCell);
        for (std::size_t i = 0; i < Solution.size(); ++i)
            if (F->Sat.val(static_cast<int>(i) + 1) > 0)
                Solution[i] = BlackCell;
    }
    if (Answer == 0)
        Control.Stop(); // a solver that stopped by itself saw a cancel or the node limit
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

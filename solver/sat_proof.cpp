#include "solver/sat_proof.h"

#include "model/zy_types.h"
#include "solver/background_runs.h"
#include "solver/cell_bytes.h"
#include "solver/line_starts.h"

#include <cadical.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// What the SAT solver's thread and the caller share.
struct TRunShare {
    explicit TRunShare(const TSolveControl& AControl) : Control(AControl) {}
    // Only its cancel flags are read on the solver's thread, and only until the caller lets go.
    const TSolveControl& Control;
    std::atomic<bool> Abandon{false};    // the caller stopped waiting: stop as soon as you look
    std::atomic<int> Looking{0};         // the solver's thread is reading the control's flags
    std::atomic<long long> Conflicts{0}; // this solve's conflicts so far
    long long ConflictBudget = -1;       // stop past this many (-1: no limit); set before a solve

    // Whether the work on the solver's thread should end.
    bool Stopping() {
        // Either the caller's let-go is seen here, or the caller sees this look and waits for
        // its end (both orders are sequentially consistent): the control is never read after the
        // caller has gone, with its control, its flags and the flags' owners.
        Looking.fetch_add(1);
        const bool Stop = Abandon.load() || Control.CancelRaised();
        Looking.fetch_sub(1);
        return Stop;
    }

    // The caller's last word: from here on the solver's thread reads nothing of the caller's.
    void LetGo() {
        Abandon.store(true);
        while (Looking.load() != 0)
            std::this_thread::yield();
    }
};

// Looked at by the SAT solver regularly, on its thread.
class TStopCheck : public CaDiCaL::Terminator {
public:
    explicit TStopCheck(TRunShare& Share) : FShare(Share) {}
    bool terminate() override {
        return FShare.Stopping() ||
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

// How often the caller looks at its control while the SAT solver's thread works.
constexpr std::chrono::milliseconds LookEvery{5};

bool Decided(std::uint8_t Cell) {
    return Cell == WhiteCell || Cell == BlackCell;
}

// Cell i is variable i + 1, true for black.
int Literal(int Cell, std::uint8_t Value) {
    return Value == BlackCell ? Cell + 1 : -(Cell + 1);
}

} // namespace

// The SAT solver lives on a thread of its own: its clauses are made, solved and freed there, one
// job at a time, while the caller looks at its control every few milliseconds. When that says
// stop, the caller answers at once and leaves the solver to stop and be freed on its thread:
// CaDiCaL can work a tenth of a second and more between two looks at its terminator on a large
// board, and freeing its clauses takes as long again. (One thread for all of it also keeps the
// solver's memory in one allocator arena, where it is used again.)
struct TSatProof::TState {
    explicit TState(TSolveControl& AControl)
        : Control(AControl), Share(AControl), StopCheck(Share), Count(Share) {}
    TSolveControl& Control; // the caller's: only the caller's thread touches it
    TRunShare Share;
    TStopCheck StopCheck;
    TConflictCount Count;
    CaDiCaL::Solver Sat;
    std::vector<std::uint8_t> Gray; // the cells gray on the board the proof was made from
    int Answer = 0;                 // of the last solve: 10 found, 20 none, 0 stopped
    // Clauses given since the last solve, each ended by a 0: the caller's, handed over with the
    // next solve (a unit a time would cost a wait each).
    std::vector<int> Clauses;

    std::mutex Mutex;
    std::condition_variable Wake;  // for the solver's thread: a job or the end
    std::condition_variable Ended; // for the caller: the job is done
    std::function<void()> Pending; // under Mutex: the job to do
    bool Busy = false;             // under Mutex: a job is given and not done
    bool Quit = false;             // under Mutex: the proof is gone
    std::exception_ptr Error;      // under Mutex: what the job threw, for the caller

    // The solver's thread: jobs until the proof is gone.
    static void Serve(const std::shared_ptr<TState>& State) {
        std::unique_lock Lock(State->Mutex);
        for (;;) {
            State->Wake.wait(Lock, [&] { return State->Pending || State->Quit; });
            if (!State->Pending)
                return;
            const std::function<void()> Job = std::move(State->Pending);
            State->Pending = nullptr;
            Lock.unlock();
            std::exception_ptr Error;
            try {
                Job();
            } catch (...) {
                Error = std::current_exception(); // out of memory, mostly
            }
            Lock.lock();
            State->Error = Error;
            State->Busy = false;
            State->Ended.notify_all();
        }
    }

    // Runs Job on the solver's thread. False when the control said stop before it was done:
    // the proof is then abandoned. With WaitForTheEnd the caller still waits for Job to end
    // (it reads what the caller owns), which the abandon makes quick. What Job throws is thrown
    // here, unless the proof was abandoned.
    bool Run(std::function<void()> Job, bool WaitForTheEnd = false) {
        if (Share.Abandon)
            return false;
        std::unique_lock Lock(Mutex);
        Pending = std::move(Job);
        Busy = true;
        Wake.notify_one();
        while (Busy) {
            if (Ended.wait_for(Lock, LookEvery, [this] { return !Busy; }))
                break;
            Lock.unlock();
            PassOnConflicts();
            const bool Stop = Control.Stop();
            Lock.lock();
            if (Stop) {
                Share.LetGo();
                if (WaitForTheEnd)
                    Ended.wait(Lock, [this] { return !Busy; });
                return false;
            }
        }
        const std::exception_ptr Thrown = std::exchange(Error, nullptr);
        Lock.unlock();
        PassOnConflicts();
        if (Thrown)
            std::rethrow_exception(Thrown);
        return true;
    }

    // The conflicts of the solver's thread so far go to the control.
    void PassOnConflicts() {
        const long long Now = Share.Conflicts.load(std::memory_order_relaxed);
        Control.Conflicts += Now - Counted;
        Counted = Now;
    }
    long long Counted = 0; // of Share.Conflicts: passed on to the control
};

TSatProof::TSatProof(const TLineBoard& Board, TSolveControl& Control, std::uint32_t Seed,
                     TSatAim Aim)
    : F(std::make_shared<TState>(Control)) {
    RunInBackground([State = F] { TState::Serve(State); });
    // The clauses of a large board take a tenth of a second and more to make: a stop on the way
    // ends the making at the next line, and Solve answers Stopped from then on (the control's
    // stop stays).
    F->Run(
        [&S = *F, &Board, Seed, Aim] {
            if (Aim == TSatAim::Solution && Board.CellCount() <= SatTunedCells)
                S.Sat.configure("sat"); // before any clause, as CaDiCaL requires
            S.Sat.set("quiet", 1);
            if (Seed != 0) {
                S.Sat.set("seed", static_cast<int>(Seed & 0x7FFFFFFF));
                S.Sat.set("phase", Seed % 2 == 0 ? 1 : 0);
            }
            const int Cells = Board.CellCount();
            S.Gray.assign(static_cast<std::size_t>(Cells), 0);
            TCnf Cnf;
            Cnf.NewVariables(Cells);
            std::vector<int> LineVars;
            std::vector<std::uint8_t> LineCells;
            for (int Line = 0; Line < Board.LineCount(); ++Line) {
                if (S.Share.Stopping())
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
                           TLineEncoding::Starts);
            }
            for (int i = 0; i < Cells; ++i) {
                if (Decided(Board.Cell(i)))
                    Cnf.AddClause({Literal(i, Board.Cell(i))});
                else
                    S.Gray[static_cast<std::size_t>(i)] = 1;
            }
            S.Sat.reserve(Cnf.Variables);
            // Handed over clause by clause, the stop asked between clauses now and then.
            constexpr std::size_t AskEvery = std::size_t{1} << 16;
            std::size_t Since = 0;
            for (int Lit : Cnf.Literals) {
                S.Sat.add(Lit);
                if (Lit == 0 && ++Since >= AskEvery) {
                    Since = 0;
                    if (S.Share.Stopping())
                        return;
                }
            }
        },
        true);
}

TSatProof::~TSatProof() {
    // The solver's thread frees it: the clauses of a large board take as long to free as to
    // make, and a solver told to stop may still be at work. That thread holds the state until
    // it sees Quit, so the proof lets go of it first and can never be the last to.
    TState* State = F.get();
    F.reset();
    const std::lock_guard Lock(State->Mutex);
    State->Quit = true;
    State->Wake.notify_one();
}

void TSatProof::Fix(int Cell, std::uint8_t Value) {
    if (F->Share.Abandon)
        return;
    F->Clauses.push_back(Literal(Cell, Value));
    F->Clauses.push_back(0);
}

void TSatProof::Exclude(const std::vector<std::uint8_t>& Solution) {
    if (F->Share.Abandon)
        return;
    // The cells decided on the board are the same in every solution: only gray ones can differ.
    for (std::size_t i = 0; i < Solution.size(); ++i)
        if (F->Gray[i])
            F->Clauses.push_back(-Literal(static_cast<int>(i), Solution[i]));
    F->Clauses.push_back(0);
}

TSatAnswer TSatProof::Solve(int Cell, std::uint8_t Value, std::vector<std::uint8_t>& Solution) {
    TSolveControl& Control = F->Control;
    if (F->Share.Abandon || Control.Stop())
        return TSatAnswer::Stopped;
    // The node limit counts conflicts too: the solver's thread holds to what is left of it, so
    // that a run under a node limit ends where it would end without threads.
    F->Share.Conflicts = 0;
    F->Counted = 0;
    F->Share.ConflictBudget =
        Control.NodeLimit() > 0
            ? std::max(0LL, Control.NodeLimit() - Control.Nodes - Control.Conflicts)
            : -1;
    // The job holds the state, not the proof: an abandoned solve may outlive the proof.
    const bool Done = F->Run([&S = *F, Cell, Value, Clauses = std::exchange(F->Clauses, {})] {
        for (const int Lit : Clauses)
            S.Sat.add(Lit);
        if (Cell >= 0)
            S.Sat.assume(Literal(Cell, Value));
        S.Sat.connect_terminator(&S.StopCheck);
        S.Sat.connect_learner(&S.Count);
        S.Answer = S.Sat.solve();
        S.Sat.disconnect_terminator();
        S.Sat.disconnect_learner();
    });
    if (!Done)
        return TSatAnswer::Stopped; // the solver stops at its next look, on its thread
    if (F->Answer == 10) {
        // Read here: the solver's thread waits for the next job.
        Solution.assign(F->Gray.size(), WhiteCell);
        for (std::size_t i = 0; i < Solution.size(); ++i)
            if (F->Sat.val(static_cast<int>(i) + 1) > 0)
                Solution[i] = BlackCell;
    }
    if (F->Answer == 0)
        Control.Stop(); // a solver that stopped by itself saw a cancel or the node limit
    return F->Answer == 10   ? TSatAnswer::Found
           : F->Answer == 20 ? TSatAnswer::None
                             : TSatAnswer::Stopped;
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

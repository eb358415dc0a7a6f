#include "solver/line_automaton.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"
#include "solver/line_starts.h"

#include <algorithm>

namespace {

void AddClause(TCnf& Cnf, const std::vector<int>& Clause) {
    Cnf.Literals.insert(Cnf.Literals.end(), Clause.begin(), Clause.end());
    Cnf.Literals.push_back(0);
}

} // namespace

long long LineStateCount(std::size_t Length, const std::int32_t* Clues, std::size_t Count) {
    long long Used = Count > 0 ? static_cast<long long>(Count) - 1 : 0;
    for (std::size_t k = 0; k < Count; ++k)
        Used += Clues[k];
    const long long Slack = std::max(0LL, static_cast<long long>(Length) - Used);
    return (Used + 2) * (Slack + 1);
}

namespace {

// A line's automaton and which of its pairs (position, state) some placement can pass through.
struct TLineRuns {
    // The pattern: entry 0 is the leading gap; each cluster adds its black cells and the gap
    // after it. A gap loops on white and moves on at black; a black entry moves on at the
    // value of the entry after it.
    std::vector<std::uint8_t> Pattern{0};
    std::size_t Q = 0;
    std::size_t n = 0;
    const std::uint8_t* Cells = nullptr;
    // Forward: reachable from the start; backward: an accepting end is reachable.
    std::vector<std::uint8_t> Forward, Backward;

    TLineRuns(const std::uint8_t* ACells, std::size_t Length, const std::int32_t* Clues,
              std::size_t Count)
        : n(Length), Cells(ACells) {
        for (std::size_t k = 0; k < Count; ++k) {
            Pattern.insert(Pattern.end(), static_cast<std::size_t>(Clues[k]), 1);
            Pattern.push_back(0);
        }
        Q = Pattern.size();
        Forward.assign((n + 1) * Q, 0);
        Backward.assign((n + 1) * Q, 0);
        Forward[At(0, 0)] = 1;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t q = 0; q < Q; ++q)
                if (Forward[At(i, q)])
                    for (int Value = 0; Value < 2; ++Value) {
                        const long To = Next(q, Value);
                        if (To >= 0 && Allowed(i, Value))
                            Forward[At(i + 1, static_cast<std::size_t>(To))] = 1;
                    }
        Backward[At(n, Q - 1)] = 1;
        if (Count > 0)
            Backward[At(n, Q - 2)] = 1;
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t q = 0; q < Q; ++q)
                for (int Value = 0; Value < 2; ++Value) {
                    const long To = Next(q, Value);
                    if (To >= 0 && Allowed(i, Value) &&
                        Backward[At(i + 1, static_cast<std::size_t>(To))])
                        Backward[At(i, q)] = 1;
                }
    }
    long Next(std::size_t q, int Value) const {
        if (Pattern[q] == 0 && Value == 0)
            return static_cast<long>(q);
        if (q + 1 < Q && Pattern[q + 1] == Value)
            return static_cast<long>(q + 1);
        return -1;
    }
    bool Allowed(std::size_t i, int Value) const {
        return Cells[i] == (Value ? BlackCell : WhiteCell) ||
               (Cells[i] != WhiteCell && Cells[i] != BlackCell);
    }
    std::size_t At(std::size_t i, std::size_t q) const { return i * Q + q; }
    bool Live(std::size_t i, std::size_t q) const {
        return Forward[At(i, q)] && Backward[At(i, q)];
    }
};

} // namespace

bool ClusterStarts(const std::uint8_t* Cells, std::size_t Length, const std::int32_t* Clues,
                   std::size_t Count, std::vector<std::uint8_t>& Starts) {
    const TLineRuns Runs(Cells, Length, Clues, Count);
    Starts.assign(Count * Length, 0);
    if (!Runs.Live(0, 0))
        return false;
    // Cluster k starts at cell s where the move from the gap before it (state Gap) on a black
    // cell s is live.
    std::size_t Gap = 0;
    for (std::size_t k = 0; k < Count; ++k) {
        for (std::size_t s = 0; s < Length; ++s)
            Starts[k * Length + s] = Runs.Forward[Runs.At(s, Gap)] && Runs.Allowed(s, 1) &&
                                     Runs.Backward[Runs.At(s + 1, Gap + 1)];
        Gap += static_cast<std::size_t>(Clues[k]) + 1;
    }
    return true;
}

void EncodeLine(TCnf& Cnf, const int* CellVars, const std::uint8_t* Cells, std::size_t Length,
                const std::int32_t* Clues, std::size_t Count, TLineEncoding Encoding) {
    if (Encoding == TLineEncoding::Starts) {
        EncodeLineStarts(Cnf, CellVars, Cells, Length, Clues, Count);
        return;
    }
    const TLineRuns Runs(Cells, Length, Clues, Count);
    const std::size_t Q = Runs.Q;
    const std::size_t n = Length;
    auto Next = [&Runs](std::size_t q, int Value) { return Runs.Next(q, Value); };
    auto Allowed = [&Runs](std::size_t i, int Value) { return Runs.Allowed(i, Value); };
    auto At = [Q](std::size_t i, std::size_t q) { return i * Q + q; };
    const std::vector<std::uint8_t>& Forward = Runs.Forward;
    const std::vector<std::uint8_t>& Backward = Runs.Backward;

    // One variable per live pair, numbered in Forward's place (0: not live).
    std::vector<int> Var((n + 1) * Q, 0);
    for (std::size_t e = 0; e < Var.size(); ++e)
        if (Forward[e] && Backward[e])
            Var[e] = Cnf.NewVariables(1);
    if (!Var[At(0, 0)]) {
        Cnf.Literals.push_back(0); // the empty clause: no placement fits
        return;
    }
    Cnf.AddClause({Var[At(0, 0)]});
    if (Encoding == TLineEncoding::Lean) {
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t q = 0; q < Q; ++q) {
                const int State = Var[At(i, q)];
                if (!State)
                    continue;
                for (int Value = 0; Value < 2; ++Value) {
                    const int Cell = Value ? CellVars[i] : -CellVars[i];
                    const long To = Next(q, Value);
                    const int Then = To >= 0 ? Var[At(i + 1, static_cast<std::size_t>(To))] : 0;
                    if (Then)
                        Cnf.AddClause({-State, -Cell, Then});
                    else
                        Cnf.AddClause({-State, -Cell});
                }
            }
        return;
    }
    // Each live move (a state, a value and the live state it leads to) gets a variable too:
    // Move <-> State and the value; a state needs a move out of it, a state after the first
    // cell a move into it, and a cell's value a move on it. Unit propagation over these does
    // what the line solver does (every cell that no placement through the live states can have
    // is fixed), so that the SAT solver does not have to learn it, line by line, conflict by
    // conflict.
    std::vector<int> MoveVar(2 * n * Q, 0); // (i, q, value) -> variable, 0 for a dead move
    auto MoveAt = [Q](std::size_t i, std::size_t q, int Value) {
        return (i * Q + q) * 2 + static_cast<std::size_t>(Value);
    };
    std::vector<int> Clause;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t q = 0; q < Q; ++q) {
            const int State = Var[At(i, q)];
            if (!State)
                continue;
            Clause.assign(1, -State);
            for (int Value = 0; Value < 2; ++Value) {
                const int Cell = Value ? CellVars[i] : -CellVars[i];
                const long To = Next(q, Value);
                const int Then = To >= 0 ? Var[At(i + 1, static_cast<std::size_t>(To))] : 0;
                if (!Then || !Allowed(i, Value)) {
                    Cnf.AddClause({-State, -Cell});
                    continue;
                }
                const int Move = Cnf.NewVariables(1);
                MoveVar[MoveAt(i, q, Value)] = Move;
                Cnf.AddClause({-Move, State});
                Cnf.AddClause({-Move, Cell});
                Cnf.AddClause({-Move, Then});
                Cnf.AddClause({-State, -Cell, Move});
                Clause.push_back(Move);
            }
            AddClause(Cnf, Clause);
        }
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t To = 0; To < Q; ++To) {
            const int Then = Var[At(i + 1, To)];
            if (!Then)
                continue;
            Clause.assign(1, -Then);
            for (std::size_t q = To > 0 ? To - 1 : 0; q <= To; ++q)
                for (int Value = 0; Value < 2; ++Value)
                    if (MoveVar[MoveAt(i, q, Value)] && Next(q, Value) == static_cast<long>(To))
                        Clause.push_back(MoveVar[MoveAt(i, q, Value)]);
            AddClause(Cnf, Clause);
        }
        for (int Value = 0; Value < 2; ++Value) {
            Clause.assign(1, Value ? -CellVars[i] : CellVars[i]);
            for (std::size_t q = 0; q < Q; ++q)
                if (MoveVar[MoveAt(i, q, Value)])
                    Clause.push_back(MoveVar[MoveAt(i, q, Value)]);
            AddClause(Cnf, Clause);
        }
    }
}

#include "solver/line_starts.h"

#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// Literals that are true or false by construction; a clause with True is left out, False is
// dropped from a clause.
constexpr int True = std::numeric_limits<int>::max();
constexpr int False = -True;

void AddClause(TCnf& Cnf, std::initializer_list<int> Clause) {
    for (const int Literal : Clause)
        if (Literal == True)
            return;
    for (const int Literal : Clause)
        if (Literal != False)
            Cnf.Literals.push_back(Literal);
    Cnf.Literals.push_back(0);
}

} // namespace

void EncodeLineStarts(TCnf& Cnf, const int* CellVars, const std::uint8_t* Cells, std::size_t Length,
                      const std::int32_t* Clues, std::size_t Count) {
    std::vector<std::uint8_t> Starts;
    if (!ClusterStarts(Cells, Length, Clues, Count, Starts)) {
        Cnf.Literals.push_back(0); // the empty clause: no placement fits
        return;
    }
    const long n = static_cast<long>(Length);
    if (Count == 0) {
        for (long p = 0; p < n; ++p)
            Cnf.AddClause({-CellVars[p]});
        return;
    }
    const long K = static_cast<long>(Count);
    // The band of cluster k: its first and last possible start, and the variable of B(k, Lo).
    std::vector<long> Lo(Count), Hi(Count);
    std::vector<int> First(Count);
    for (long k = 0; k < K; ++k) {
        const std::uint8_t* Row = Starts.data() + k * n;
        Lo[k] = 0;
        while (!Row[Lo[k]])
            ++Lo[k];
        Hi[k] = n - 1;
        while (!Row[Hi[k]])
            --Hi[k];
        First[k] = Hi[k] > Lo[k] ? Cnf.NewVariables(static_cast<int>(Hi[k] - Lo[k])) : 0;
    }
    // B(k, s) as a literal.
    auto B = [&](long k, long s) {
        if (s < Lo[k])
            return False;
        if (s >= Hi[k])
            return True;
        return First[k] + static_cast<int>(s - Lo[k]);
    };
    for (long k = 0; k < K; ++k) {
        const std::uint8_t* Row = Starts.data() + k * n;
        for (long s = Lo[k]; s + 1 < Hi[k]; ++s)
            AddClause(Cnf, {-B(k, s), B(k, s + 1)});
        // Not needed for the meaning (the decided cells rule such a start out), but a unit on
        // either side of a hole then moves the bound across it at once.
        for (long s = Lo[k] + 1; s < Hi[k]; ++s)
            if (!Row[s])
                AddClause(Cnf, {-B(k, s), B(k, s - 1)});
        const long a = Clues[k];
        if (k + 1 < K)
            for (long s = Lo[k + 1]; s <= Hi[k + 1]; ++s)
                AddClause(Cnf, {-B(k + 1, s), B(k, s - a - 1)});
        for (long p = Lo[k]; p < Hi[k] + a; ++p)
            AddClause(Cnf, {CellVars[p], -B(k, p), B(k, p - a)});
    }
    for (long p = 0; p < n; ++p) {
        AddClause(Cnf, {-CellVars[p], B(0, p)});
        for (long k = 0; k + 1 < K; ++k)
            AddClause(Cnf, {-CellVars[p], -B(k, p - Clues[k]), B(k + 1, p)});
        AddClause(Cnf, {-CellVars[p], -B(K - 1, p - Clues[K - 1])});
    }
}

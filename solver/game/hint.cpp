/*
 * Chooses one hint for a board. FindHint first reports a line that no placement fits, then the
 * step that paints the most cells in one line, then a finished board, and last a single cell whose
 * one value leads to a broken line. Both line checks rest on Leftmost, a table of which blocks
 * still fit from which cell; ExplainLine compares its result with the mirrored one and asks
 * SolveLine only when that comparison shows nothing. Probing runs on a copy of the board, so the
 * caller's cells never change. The wording comes from THintWords, which gets positions counted
 * from 1 while the code counts from 0.
 */
#include "solver/game/hint.h"

#include "model/zy_error.h"
#include "model/zy_puzzle.h"
#include "model/zy_stripe.h"
#include "solver/line_solver.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>

namespace {

using TClusters = std::vector<std::int32_t>;
using TCells = std::vector<TCellState>;

// Prefix counts of one state over a line: Count(First, Last) over [First, Last).
class TPrefix {
public:
    TPrefix(const TCells& Cells, TCellState State) : FSums(Cells.size() + 1, 0) {
        for (std::size_t i = 0; i < Cells.size(); ++i)
            FSums[i + 1] = FSums[i] + (Cells[i] == State ? 1 : 0);
    }
    int Count(int First, int Last) const {
        return FSums[static_cast<std::size_t>(Last)] - FSums[static_cast<std::size_t>(First)];
    }

private:
    // Entry i counts the matching cells among the first i, so there is one entry more than cells
    // and a range may start or end at the line's length.
    std::vector<int> FSums;
};

// Finds the placement in which every block lies as far left as any valid placement has it, or
// nullopt when none is valid. First a table is filled from the right, then the starts are read off
// from the left. Clue 2 on five cells with cell 3 black: start 0 leaves cell 3 uncovered, start 1
// ends right before it, so the answer is 2. No blocks on a line without black gives an empty list,
// not nullopt.
std::optional<std::vector<int>> Leftmost(const TClusters& Clusters, const TCells& Cells) {
    const int L = static_cast<int>(Cells.size());
    const int K = static_cast<int>(Clusters.size());
    const TPrefix White(Cells, csWhite);
    const TPrefix Black(Cells, csBlack);
    const auto Len = [&](int j) { return static_cast<int>(Clusters[static_cast<std::size_t>(j)]); };
    // Block j can lie at s: its cells free of white, the cell after it free of black.
    const auto Fits = [&](int j, int s) {
        const int End = s + Len(j);
        // The length test has to come first, as the prefix counts and the cell after the block are
        // read only within the line. A black cell right after the block would make it longer than
        // its clue.
        return End <= L && White.Count(s, End) == 0 && (End == L || Cells[End] != csBlack);
    };
    // The first cell open to the following block, past one separating cell. A block that ends at
    // the line's end needs no separator, so the result is capped at L, the table's last column.
    const auto Next = [&](int j, int s) { return std::min(L, s + Len(j) + 1); };
    // Can[j][p]: blocks j and up fit from cell p on, no black cell left uncovered.
    const std::size_t Width = static_cast<std::size_t>(L) + 1;
    std::vector<std::uint8_t> Can((static_cast<std::size_t>(K) + 1) * Width, 0);
    const auto At = [&](int j, int p) -> std::uint8_t& {
        return Can[static_cast<std::size_t>(j) * Width + static_cast<std::size_t>(p)];
    };
    // With no block left, the rest of the line fits only if it holds no black cell.
    for (int p = 0; p <= L; ++p)
        At(K, p) = Black.Count(p, L) == 0;
    // Last block first and right to left, since an entry reads the row of the following block and
    // its own right neighbour. Cell p is either the block's start or left uncovered, and the
    // latter only if it is not black.
    for (int j = K - 1; j >= 0; --j) {
        At(j, L) = 0;
        for (int p = L - 1; p >= 0; --p)
            At(j, p) =
                (Fits(j, p) && At(j + 1, Next(j, p))) || (Cells[p] != csBlack && At(j, p + 1));
    }
    if (!At(0, 0))
        return std::nullopt;
    std::vector<int> Starts(static_cast<std::size_t>(K));
    int p = 0;
    // Taking the first workable start for each block is enough: the table has already confirmed
    // that the blocks after it still fit, and an earlier start never pushes a later block to the
    // right.
    for (int j = 0; j < K; ++j) {
        int s = p;
        while (!(Fits(j, s) && At(j + 1, Next(j, s))))
            ++s; // Can[j][p] holds, so a start comes before any black cell
        Starts[static_cast<std::size_t>(j)] = s;
        p = Next(j, s);
    }
    return Starts;
}

// "cell 4", "cells 4 to 6", "cells 4 to 6, 9 and 12" for cells counted from 0, in order.
std::string CellsText(const THintWords& Words, const std::vector<int>& Cells) {
    std::vector<std::string> Runs;
    for (std::size_t i = 0; i < Cells.size();) {
        std::size_t j = i;
        while (j + 1 < Cells.size() && Cells[j + 1] == Cells[j] + 1)
            ++j;
        Runs.push_back(j == i ? std::to_string(Cells[i] + 1)
                              : Words.CellRun(Cells[i] + 1, Cells[j] + 1));
        i = j + 1;
    }
    if (Runs.empty())
        return {};
    // The flag is true for exactly one cell, so that the wording can be singular.
    return Words.CellList(Runs, Runs.size() == 1 && Cells.size() == 1);
}

// Both ends are included; First beyond Last gives an empty list.
std::vector<int> Range(int First, int Last) {
    std::vector<int> Cells;
    for (int i = First; i <= Last; ++i)
        Cells.push_back(i);
    return Cells;
}

// "the 7", or "the second 3" where the clue has more than one 3.
std::string BlockName(const THintWords& Words, const TClusters& Clusters, int j) {
    const std::int32_t Value = Clusters[static_cast<std::size_t>(j)];
    const auto Same = std::count(Clusters.begin(), Clusters.end(), Value);
    if (Same == 1)
        return Words.Block(Value);
    const int Before = static_cast<int>(std::count(Clusters.begin(), Clusters.begin() + j, Value));
    // Ordinals reach the tenth block of a value. Beyond that the block is named by its place in
    // the whole clue, j + 1, not among its equals. In clue 3 1 3 the last block has one equal
    // before it and becomes the second 3.
    if (Before < 10)
        return Words.OrdinalBlock(Before + 1, Value);
    return Words.NumberedBlock(Value, j + 1);
}

std::string ClueText(const TClusters& Clusters) {
    std::string Text;
    for (const std::int32_t Value : Clusters)
        Text += (Text.empty() ? "" : " ") + std::to_string(Value);
    return Text;
}

// Both ends are included and clipped to the line, so an empty or reversed range simply yields
// nothing.
std::vector<int> GrayIn(const TCells& Cells, int First, int Last) {
    std::vector<int> Gray;
    for (int i = std::max(0, First); i <= Last && i < static_cast<int>(Cells.size()); ++i)
        if (Cells[static_cast<std::size_t>(i)] == csGray)
            Gray.push_back(i);
    return Gray;
}

std::vector<std::uint8_t> Bytes(const TCells& Cells) {
    std::vector<std::uint8_t> Line(Cells.size());
    std::transform(Cells.begin(), Cells.end(), Line.begin(),
                   [](TCellState State) { return static_cast<std::uint8_t>(State); });
    return Line;
}

// One line of a board: its kind, index, clues and cells.
struct TBoardLines {
    const TZyPuzzle& Puzzle;
    int Rows;
    int Cols;

    int Length(TStripeKind Kind) const { return Kind == skRow ? Cols : Rows; }
    // Boards are stored row by row. With 5 columns, cell 1 of column 3 and cell 3 of row 1 both
    // give 1 * 5 + 3 = 8.
    std::size_t CellIndex(TStripeKind Kind, int Index, int i) const {
        return Kind == skRow ? static_cast<std::size_t>(Index) * Cols + i
                             : static_cast<std::size_t>(i) * Cols + Index;
    }
    TCells Cells(const TCells& Board, TStripeKind Kind, int Index) const {
        TCells Line(static_cast<std::size_t>(Length(Kind)));
        for (int i = 0; i < Length(Kind); ++i)
            Line[static_cast<std::size_t>(i)] = Board[CellIndex(Kind, Index, i)];
        return Line;
    }
    const TClusters& Clusters(TStripeKind Kind, int Index) const {
        return Puzzle.Stripes(Index, Kind).ClusterList();
    }
};

// Line propagation from one painted cell, counting the lines solved: the line that breaks
// first, if any, within Budget line solves.
struct TBreak {
    // Kind and Index mean something only when Broken is set. Solves includes the line that broke.
    // Not broken can mean that nothing more followed or that the budget ran out; the two are not
    // told apart.
    bool Broken = false;
    TStripeKind Kind = skRow;
    int Index = -1;
    long long Solves = 0;
};

// Board is taken by value because the trial paints into it. Lines are solved first in, first out,
// starting with the row and column of the tried cell, and each newly painted cell queues the line
// crossing it.
TBreak Propagate(const TBoardLines& Lines, TCells Board, int Row, int Col, TCellState Value,
                 long long Budget) {
    TBreak Result;
    Board[static_cast<std::size_t>(Row) * Lines.Cols + Col] = Value;
    std::deque<std::pair<TStripeKind, int>> Queue{{skRow, Row}, {skColumn, Col}};
    TPerKind<std::vector<std::uint8_t>> Queued{
        {std::vector<std::uint8_t>(static_cast<std::size_t>(Lines.Rows), 0),
         std::vector<std::uint8_t>(static_cast<std::size_t>(Lines.Cols), 0)}};
    Queued[skRow][static_cast<std::size_t>(Row)] = 1;
    Queued[skColumn][static_cast<std::size_t>(Col)] = 1;
    while (!Queue.empty() && Result.Solves < Budget) {
        const auto [Kind, Index] = Queue.front();
        Queue.pop_front();
        // Cleared as the line leaves the queue, so that a later change in one of its cells can
        // queue it again.
        Queued[Kind][static_cast<std::size_t>(Index)] = 0;
        ++Result.Solves;
        const TCells Cells = Lines.Cells(Board, Kind, Index);
        const std::vector<std::uint8_t> Answer =
            SolveLine(Lines.Clusters(Kind, Index), Bytes(Cells));
        if (Answer.empty()) {
            Result.Broken = true;
            Result.Kind = Kind;
            Result.Index = Index;
            return Result;
        }
        const TStripeKind Other = Kind == skRow ? skColumn : skRow;
        for (int i = 0; i < Lines.Length(Kind); ++i) {
            const auto u = static_cast<std::size_t>(i);
            // An answer of 1 leaves the cell open, and cells painted before are kept, so only
            // fresh information spreads.
            if (Cells[u] != csGray || Answer[u] == 1)
                continue;
            Board[Lines.CellIndex(Kind, Index, i)] = Answer[u] == 2 ? csBlack : csWhite;
            // A line already waiting needs no second entry: its cells are read from the board when
            // its turn comes, this write included.
            if (!Queued[Other][u]) {
                Queued[Other][u] = 1;
                Queue.emplace_back(Other, i);
            }
        }
    }
    return Result;
}

} // namespace

std::optional<std::vector<int>> LeftmostStarts(const TClusters& Clusters, const TCells& Cells) {
    return Leftmost(Clusters, Cells);
}

std::optional<std::vector<int>> RightmostStarts(const TClusters& Clusters, const TCells& Cells) {
    const TClusters Reversed(Clusters.rbegin(), Clusters.rend());
    const TCells Mirror(Cells.rbegin(), Cells.rend());
    std::optional<std::vector<int>> Starts = Leftmost(Reversed, Mirror);
    if (!Starts)
        return Starts;
    const int L = static_cast<int>(Cells.size());
    const std::size_t K = Clusters.size();
    std::vector<int> Result(K);
    // Mirrored block K - 1 - j is block j, and its end in the mirror becomes its start here. Clue
    // 2 1 on five gray cells: the mirrored clue 1 2 starts at 0 and 2, which gives 5 - (2 + 2) = 1
    // and 5 - (0 + 1) = 4.
    for (std::size_t j = 0; j < K; ++j)
        Result[j] = L - ((*Starts)[K - 1 - j] + Clusters[j]);
    return Result;
}

bool LineBroken(const TClusters& Clusters, const TCells& Cells) {
    return !Leftmost(Clusters, Cells);
}

// An empty result means either a broken line or one that forces nothing; FindHint rules out the
// first before calling.
std::vector<TLineStep> ExplainLine(const TClusters& Clusters, const TCells& Cells,
                                   const THintWords& Words) {
    const std::optional<std::vector<int>> Left = LeftmostStarts(Clusters, Cells);
    const std::optional<std::vector<int>> Right = RightmostStarts(Clusters, Cells);
    if (!Left || !Right)
        return {};
    const int L = static_cast<int>(Cells.size());
    const int K = static_cast<int>(Clusters.size());
    const auto Len = [&](int j) { return static_cast<int>(Clusters[static_cast<std::size_t>(j)]); };
    const auto LeftStart = [&](int j) { return (*Left)[static_cast<std::size_t>(j)]; };
    const auto RightStart = [&](int j) { return (*Right)[static_cast<std::size_t>(j)]; };
    std::vector<std::pair<int, TLineStep>> Found;
    // The gap before block g lies after block g - 1 wherever that lies, and before block g.
    for (int g = 0; g <= K; ++g) {
        // From the latest end of the block before to the earliest start of the block after, no
        // block can reach. Clue 3 on five cells with cell 1 black starts at 0 or 1, so the gap
        // after it is cell 4 alone. Where the two bounds cross, the range is empty.
        const int First = g == 0 ? 0 : RightStart(g - 1) + Len(g - 1);
        const int Last = g == K ? L - 1 : LeftStart(g) - 1;
        std::vector<int> Gray = GrayIn(Cells, First, Last);
        if (Gray.empty())
            continue;
        // The text names the whole range, painted cells included, while the step lists only its
        // gray cells.
        const std::string Where = CellsText(Words, Range(First, Last));
        const bool One = First == Last;
        std::string Reason;
        if (K == 0)
            Reason = Words.NoBlock(Where, One);
        else if (g == 0 || g == K)
            Reason = Words.Unreachable(Where);
        else
            Reason = Words.Between(Where, One, BlockName(Words, Clusters, g - 1),
                                   BlockName(Words, Clusters, g));
        Found.push_back({First, {std::move(Gray), csWhite, std::move(Reason)}});
    }
    for (int j = 0; j < K; ++j) {
        // The cells that the block covers in both its leftmost and its rightmost position, and so
        // in every one between. Clue 3 starting at 0 or 1 covers cells 1 and 2 either way.
        const int First = RightStart(j);
        const int Last = LeftStart(j) + Len(j) - 1;
        std::vector<int> Gray = GrayIn(Cells, First, Last);
        if (Gray.empty())
            continue;
        Found.push_back(
            {First,
             {std::move(Gray), csBlack,
              Words.Cover(BlockName(Words, Clusters, j), CellsText(Words, Range(First, Last)))}});
    }
    // Steps go in line order. This matters to FindHint, which keeps the first of equally large
    // steps.
    std::stable_sort(Found.begin(), Found.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<TLineStep> Steps;
    for (auto& Entry : Found)
        Steps.push_back(std::move(Entry.second));
    // Clue 1 1 on five cells with cell 2 black can lie at 0 and 2 or at 2 and 4. The extreme
    // starts overlap nowhere and leave no gap, yet cells 1 and 3 are white both ways; such cells
    // are found below.
    if (!Steps.empty())
        return Steps;
    // What the extreme placements do not show, every placement may still agree on.
    const std::vector<std::uint8_t> Answer = SolveLine(Clusters, Bytes(Cells));
    if (Answer.empty())
        return {};
    for (const TCellState Value : {csBlack, csWhite}) {
        TLineStep Step;
        Step.Value = Value;
        for (int i = 0; i < L; ++i)
            if (Cells[static_cast<std::size_t>(i)] == csGray &&
                Answer[static_cast<std::size_t>(i)] == static_cast<std::uint8_t>(Value))
                Step.Cells.push_back(i);
        if (Step.Cells.empty())
            continue;
        Step.Reason =
            Words.EveryWay(ClueText(Clusters), CellsText(Words, Step.Cells), Words.State(Value));
        Steps.push_back(std::move(Step));
    }
    return Steps;
}

// A broken line is returned at once, even when a good step was found in an earlier line, since
// deductions on a contradictory board are worthless. Probing comes last because it solves lines
// over and over for each gray cell.
TZyHint FindHint(const TZyPuzzle& Puzzle, const TCells& Board, const THintWords& Words) {
    const TBoardLines Lines{Puzzle, Puzzle.StripeCount(skRow), Puzzle.StripeCount(skColumn)};
    const std::size_t Size = static_cast<std::size_t>(Lines.Rows) * Lines.Cols;
    if (Board.size() != Size)
        throw EZyError("Board has " + std::to_string(Board.size()) + " cells, the puzzle " +
                       std::to_string(Size));
    TZyHint Best;
    std::size_t BestCount = 0;
    for (const TStripeKind Kind : {skRow, skColumn}) {
        for (int Index = 0; Index < Puzzle.StripeCount(Kind); ++Index) {
            const TCells Cells = Lines.Cells(Board, Kind, Index);
            const TClusters& Clusters = Lines.Clusters(Kind, Index);
            if (LineBroken(Clusters, Cells)) {
                TZyHint Hint;
                Hint.Kind = TZyHint::TKind::Broken;
                Hint.Line = Kind;
                Hint.Index = Index;
                Hint.Text = Words.Broken(Words.LineName(Kind, Index + 1), ClueText(Clusters));
                return Hint;
            }
            for (TLineStep& Step : ExplainLine(Clusters, Cells, Words)) {
                // Only a larger step replaces the best, so ties go to the earlier line, rows
                // before columns.
                if (Step.Cells.size() <= BestCount)
                    continue;
                BestCount = Step.Cells.size();
                Best.Kind = TZyHint::TKind::Line;
                Best.Line = Kind;
                Best.Index = Index;
                Best.Cells.clear();
                for (const int i : Step.Cells) {
                    const std::size_t At = Lines.CellIndex(Kind, Index, i);
                    Best.Cells.push_back({static_cast<int>(At / Lines.Cols),
                                          static_cast<int>(At % Lines.Cols), Step.Value});
                }
                Best.Text = Words.LineStep(Words.LineName(Kind, Index + 1), Step.Reason);
            }
        }
    }
    if (BestCount > 0)
        return Best;
    // Reaching this point means that every line still has a placement, so a board without gray
    // cells is solved.
    if (std::find(Board.begin(), Board.end(), csGray) == Board.end()) {
        Best.Kind = TZyHint::TKind::Solved;
        Best.Text = Words.Solved();
        return Best;
    }
    // The probe that breaks a line soonest: the shortest story to tell.
    TBreak Shortest;
    // Starts at the maximum so that the first probe has practically no limit.
    Shortest.Solves = std::numeric_limits<long long>::max();
    THintCell Probe;
    for (int Row = 0; Row < Lines.Rows; ++Row) {
        for (int Col = 0; Col < Lines.Cols; ++Col) {
            if (Board[static_cast<std::size_t>(Row) * Lines.Cols + Col] != csGray)
                continue;
            for (const TCellState Value : {csBlack, csWhite}) {
                // Each probe may use one solve less than the best so far: after a break in 4
                // solves the next gets 3. Longer stories are cut off early, and ties go to the
                // first cell in reading order, black tried before white.
                const TBreak Break = Propagate(Lines, Board, Row, Col, Value, Shortest.Solves - 1);
                if (Break.Broken && Break.Solves < Shortest.Solves) {
                    Shortest = Break;
                    // The tried value leads to a contradiction, so the hint carries the opposite
                    // one.
                    Probe = {Row, Col, Value == csBlack ? csWhite : csBlack};
                }
            }
        }
    }
    if (!Shortest.Broken) {
        Best.Kind = TZyHint::TKind::Stuck;
        Best.Text = Words.Stuck();
        return Best;
    }
    Best.Kind = TZyHint::TKind::Probe;
    // Line and Index name the line that breaks, which need not pass through the probed cell.
    Best.Line = Shortest.Kind;
    Best.Index = Shortest.Index;
    Best.Cells = {Probe};
    // Turned back to the value that was tried, as the text tells the failed attempt first and then
    // the value that must hold.
    const TCellState Tried = Probe.Value == csBlack ? csWhite : csBlack;
    Best.Text = Words.Probe(Probe.Row + 1, Probe.Col + 1, Words.State(Tried),
                            Words.LowerLineName(Shortest.Kind, Shortest.Index + 1),
                            Words.State(Probe.Value));
    return Best;
}

#include "solver/line_board.h"

#include "solver/cell_bytes.h"
#include "solver/line_solver.h"

#include <algorithm>

namespace {

// Packs Length cell bytes (0, 1 or 2) into words of 32 cells, two bits each, the first cell in
// the lowest bits: the line's key in the cache, and the cached answer.
void PackCells(const std::uint8_t* Cells, std::size_t Length, std::uint64_t* Words) {
    for (std::size_t w = 0, i = 0; i < Length; ++w) {
        std::uint64_t Word = 0;
        const std::size_t End = std::min(Length, i + 32);
        for (unsigned Shift = 0; i < End; ++i, Shift += 2)
            Word |= static_cast<std::uint64_t>(Cells[i]) << Shift;
        Words[w] = Word;
    }
}

// The work between two questions to the control, in the units of FLineCost: each costs a
// nanosecond or a few, so the clock is read about once a millisecond.
constexpr std::size_t WorkPerCheck = std::size_t{1} << 20;

} // namespace

TLineBoard::TLineBoard(const TZyPuzzle& Puzzle)
    : FRows(Puzzle.StripeCount(skRow)), FCols(Puzzle.StripeCount(skColumn)) {
    FCells.assign(static_cast<std::size_t>(FRows) * static_cast<std::size_t>(FCols), GrayCell);
    FGray = CellCount();
    FClueFirst.reserve(static_cast<std::size_t>(LineCount()));
    FClueCount.reserve(static_cast<std::size_t>(LineCount()));
    for (TStripeKind Kind : {skRow, skColumn}) {
        for (int Index = 0; Index < Puzzle.StripeCount(Kind); ++Index) {
            const std::vector<std::int32_t>& List = Puzzle.Stripes(Index, Kind).ClusterList();
            FClueFirst.push_back(List.data());
            FClueCount.push_back(List.size());
            const auto Length = static_cast<std::uint64_t>(Kind == skRow ? FCols : FRows);
            std::uint64_t Tight = List.empty() ? 0 : List.size() - 1;
            for (std::int32_t Cluster : List)
                Tight += static_cast<std::uint64_t>(std::max(Cluster, 0));
            const std::uint64_t Slack = Tight < Length ? Length - Tight : 0;
            FLineCost.push_back(static_cast<std::uint32_t>(
                std::min<std::uint64_t>(Length + List.size() * (Slack + 1), WorkPerCheck)));
        }
    }
    FQueue.assign(static_cast<std::size_t>(LineCount()), 0);
    FQueued.assign(static_cast<std::size_t>(LineCount()), 0);
    const auto Longest = static_cast<std::size_t>(std::max(FRows, FCols));
    FLine.resize(Longest);
    FResult.resize(Longest);
    FTrail.reserve(FCells.size());
    // The cache starts small, so that a puzzle that line logic solves at once does not pay
    // for it, and grows with the misses up to about 2 MB.
    FWords = (Longest + 31) / 32;
    FKey.resize(FWords);
    FCacheLimit = 1024;
    while (FCacheLimit < 65536 && FCacheLimit * FWords * 16 < (std::size_t{1} << 21))
        FCacheLimit *= 2;
    ResizeCache(std::min<std::size_t>(256, FCacheLimit));
    QueueAll();
}

void TLineBoard::ResizeCache(std::size_t Entries) {
    FCacheMask = Entries - 1;
    FCacheMisses = 0;
    FCacheLine.assign(Entries, -1);
    FCacheCells.resize(Entries * FWords);
    FCacheAnswer.resize(Entries * FWords);
    FCacheHolds.resize(Entries);
}

void TLineBoard::Paint(int Index, std::uint8_t Value) {
    FCells[static_cast<std::size_t>(Index)] = Value;
    --FGray;
    FTrail.push_back(Index);
    Queue(Index / FCols);
    Queue(FRows + Index % FCols);
}

void TLineBoard::Undo(std::size_t Mark) {
    while (FTrail.size() > Mark) {
        FCells[static_cast<std::size_t>(FTrail.back())] = GrayCell;
        FTrail.pop_back();
        ++FGray;
    }
}

void TLineBoard::Queue(int Line) {
    auto& Flag = FQueued[static_cast<std::size_t>(Line)];
    if (Flag)
        return;
    Flag = 1;
    FQueue[(FHead + FQueuedCount) % FQueue.size()] = Line;
    ++FQueuedCount;
}

void TLineBoard::QueueAll() {
    for (int Line = 0; Line < LineCount(); ++Line)
        Queue(Line);
}

bool TLineBoard::StopRequested(std::size_t Work) const {
    FWork += Work;
    if (FWork < WorkPerCheck || !FControl)
        return false;
    FWork = 0;
    if (FCellShare > 0 && CellCount() > 0)
        FControl->Fraction =
            std::max(FControl->Fraction, FCellShare * (1 - static_cast<double>(FGray) /
                                                               static_cast<double>(CellCount())));
    return FControl->Stop();
}

void TLineBoard::ClearQueue() {
    while (FQueuedCount > 0) {
        FQueued[static_cast<std::size_t>(FQueue[FHead])] = 0;
        FHead = (FHead + 1) % FQueue.size();
        --FQueuedCount;
    }
}

bool TLineBoard::Propagate() {
    if (FControl && FControl->Stopped()) {
        ClearQueue();
        return false;
    }
    while (FQueuedCount > 0) {
        const int Line = FQueue[FHead];
        FHead = (FHead + 1) % FQueue.size();
        --FQueuedCount;
        FQueued[static_cast<std::size_t>(Line)] = 0;
        if (StopRequested(FLineCost[static_cast<std::size_t>(Line)]) || !SolveQueuedLine(Line)) {
            ClearQueue();
            return false;
        }
    }
    return true;
}

void TLineBoard::LineCells(int Line, std::size_t& Start, std::size_t& Stride,
                           std::size_t& Length) const {
    const bool IsRow = Line < FRows;
    Length = static_cast<std::size_t>(IsRow ? FCols : FRows);
    Start = IsRow ? static_cast<std::size_t>(Line) * static_cast<std::size_t>(FCols)
                  : static_cast<std::size_t>(Line - FRows);
    Stride = IsRow ? 1 : static_cast<std::size_t>(FCols);
}

bool TLineBoard::SolveQueuedLine(int Line) {
    const bool IsRow = Line < FRows;
    std::size_t Start = 0;
    std::size_t Stride = 0;
    std::size_t Length = 0;
    LineCells(Line, Start, Stride, Length);
    std::uint8_t* Cells = FLine.data();
    const std::uint8_t* Board = FCells.data() + Start;
    std::uint64_t* Key = FKey.data();
    std::fill(Key, Key + FWords, 0);
    for (std::size_t i = 0; i < Length; ++i)
        Cells[i] = Board[i * Stride];
    PackCells(Cells, Length, Key);
    ++FLineSolves;
    if (FCacheMisses > 2 * (FCacheMask + 1) && FCacheMask + 1 < FCacheLimit)
        ResizeCache(2 * (FCacheMask + 1));
    std::uint64_t Hash = static_cast<std::uint64_t>(Line) * 0x9E3779B97F4A7C15ULL;
    for (std::size_t w = 0; w < FWords; ++w) {
        Hash ^= Key[w];
        Hash *= 0xBF58476D1CE4E5B9ULL;
        Hash ^= Hash >> 31;
    }
    const std::size_t Entry = static_cast<std::size_t>(Hash) & FCacheMask;
    std::uint64_t* Known = FCacheCells.data() + Entry * FWords;
    std::uint64_t* Answer = FCacheAnswer.data() + Entry * FWords;
    std::uint8_t* Result = FResult.data();
    if (FCacheLine[Entry] == Line && std::equal(Key, Key + FWords, Known)) {
        ++FCacheHits;
        if (!FCacheHolds[Entry])
            return false;
        for (std::size_t w = 0, i = 0; i < Length; ++w) {
            std::uint64_t Word = Answer[w];
            const std::size_t End = std::min(Length, i + 32);
            for (; i < End; ++i, Word >>= 2)
                Result[i] = static_cast<std::uint8_t>(Word & 3);
        }
    } else {
        ++FCacheMisses;
        const auto i = static_cast<std::size_t>(Line);
        const bool Holds = SolveLineSpan(FClueFirst[i], FClueCount[i], Cells, Length, Result);
        FCacheLine[Entry] = Line;
        std::copy(Key, Key + FWords, Known);
        FCacheHolds[Entry] = Holds;
        if (!Holds)
            return false;
        PackCells(Result, Length, Answer);
    }
    for (std::size_t i = 0; i < Length; ++i) {
        if (Result[i] == 1)
            continue;
        const int Index = static_cast<int>(Start + i * Stride);
        FCells[static_cast<std::size_t>(Index)] = Result[i];
        --FGray;
        FTrail.push_back(Index);
        Queue(IsRow ? FRows + static_cast<int>(i) : static_cast<int>(i)); // the crossing line
    }
    return true;
}

/*
 * Keeps a puzzle's cells, its line iterators and its line revisions moving together. A cell write
 * only stamps new revisions and drops the valid flag of the two lines crossing there; the fix
 * points are worked out later, when GetFixes or CalcColumnFixes asks for them. Replacing the whole
 * puzzle is done on a second game, which SwapGame then trades for this one, so an exception on the
 * way leaves the old state standing.
 */
#include "solver/game/zy_game.h"

#include "model/atomic_file.h"
#include "model/byte_source.h"
#include "model/clusters_fit.h"
#include "model/zy_definition.h"
#include "model/zy_document.h"
#include "model/zy_error.h"
#include "solver/game/stripe_iter.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// Returns 1 on the first call, so 0 is never handed out at the start. Relaxed order is enough
// because only the uniqueness of the number matters; no other data is published through it.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> Counter{0};
    return Counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

// Defined here because the header only forward declares TZyStripeIter, and destroying the
// unique_ptr elements needs the complete type.
TZyGame::TZyGame() = default;
TZyGame::~TZyGame() = default;

void TZyGame::CheckCell(int Row, int Col) const {
    if (Row < 0 || Row >= StripeCount(skRow))
        RaiseIndexError("Cell row", Row, StripeCount(skRow));
    if (Col < 0 || Col >= StripeCount(skColumn))
        RaiseIndexError("Cell column", Col, StripeCount(skColumn));
}

TCellState TZyGame::Cells(int Row, int Col) const {
    CheckCell(Row, Col);
    // The cast comes before the multiplication, so the product is formed in size_t. With 5
    // columns, cell (2, 3) is entry 2 * 5 + 3 = 13.
    return FCells[static_cast<std::size_t>(Row) * StripeCount(skColumn) + Col];
}

void TZyGame::SetCells(int Row, int Col, TCellState Value) {
    CheckCell(Row, Col);
    if (Value != csWhite && Value != csGray && Value != csBlack)
        RaiseIndexError("Cell state", static_cast<int>(Value), 3);
    FCells[static_cast<std::size_t>(Row) * StripeCount(skColumn) + Col] = Value;
    MarkStale(Row, Col);
}

// Runs even when the stored value equals the old one. Both lines can share one number, since a
// revision is compared only with an earlier one of the same line.
void TZyGame::MarkStale(int Row, int Col) {
    const std::uint64_t Revision = NextRevision();
    if (static_cast<std::size_t>(Row) < FRevisions[skRow].size())
        FRevisions[skRow][static_cast<std::size_t>(Row)] = Revision;
    if (static_cast<std::size_t>(Col) < FRevisions[skColumn].size())
        FRevisions[skColumn][static_cast<std::size_t>(Col)] = Revision;
    if (static_cast<std::size_t>(Row) < FIters[skRow].size())
        FIters[skRow][static_cast<std::size_t>(Row)]->SetValid(false);
    if (static_cast<std::size_t>(Col) < FIters[skColumn].size())
        FIters[skColumn][static_cast<std::size_t>(Col)]->SetValid(false);
}

// The clue lists stay, so the iterators are kept and only their caches are dropped.
void TZyGame::Clear() {
    std::fill(FCells.begin(), FCells.end(), csGray);
    for (auto& List : FIters)
        for (auto& Iter : List)
            Iter->SetValid(false);
    ReviseAll();
}

void TZyGame::ReviseAll() {
    const std::uint64_t Revision = NextRevision();
    for (auto& List : FRevisions)
        std::fill(List.begin(), List.end(), Revision);
}

std::uint64_t TZyGame::LineRevision(TStripeKind Kind, int Index) const {
    const int Count = static_cast<int>(FRevisions[Kind].size());
    if (Index < 0 || Index >= Count)
        RaiseIndexError(StripeKindNames[Kind], Index, Count);
    return FRevisions[Kind][static_cast<std::size_t>(Index)];
}

// Puzzle and iterators must change hands together, because each iterator keeps a pointer to a clue
// list; the caches likewise travel with the cells they were computed from.
void TZyGame::SwapGame(TZyGame& Other) noexcept {
    SwapPuzzle(Other);
    FCells.swap(Other.FCells);
    FIters.swap(Other.FIters);
    FRevisions.swap(Other.FRevisions);
}

void TZyGame::Assign(const TPersistent* Source) {
    auto Other = dynamic_cast<const TZyPuzzle*>(Source);
    if (!Other) {
        TPersistent::Assign(Source);
        return;
    }
    if (Other == this)
        return;
    // Build the new state aside and take it over only when every step succeeded.
    TZyGame Scratch;
    Scratch.CopyPuzzle(*Other);
    const std::size_t Size =
        static_cast<std::size_t>(Scratch.StripeCount(skRow)) * Scratch.StripeCount(skColumn);
    auto OtherGame = dynamic_cast<const TZyGame*>(Other);
    if (OtherGame && OtherGame->FCells.size() == Size)
        Scratch.FCells = OtherGame->FCells;
    else
        Scratch.FCells.assign(Size, csGray);
    // Must follow CopyPuzzle: the iterators have to point at Scratch's own lists, not at those of
    // the source.
    Scratch.RecreateIters();
    SwapGame(Scratch);
}

// Everything is built in locals and swapped in last, so a failed allocation leaves the old
// iterators and revisions in place.
void TZyGame::RecreateIters() {
    TPerKind<std::vector<std::unique_ptr<TZyStripeIter>>> New;
    const int Rows = StripeCount(skRow);
    const int Cols = StripeCount(skColumn);
    New[skRow].reserve(static_cast<std::size_t>(Rows));
    for (int i = 0; i < Rows; ++i)
        New[skRow].push_back(std::make_unique<TZyStripeIter>(&Stripes(i, skRow), Cols));
    New[skColumn].reserve(static_cast<std::size_t>(Cols));
    for (int j = 0; j < Cols; ++j)
        New[skColumn].push_back(std::make_unique<TZyStripeIter>(&Stripes(j, skColumn), Rows));
    const std::uint64_t Revision = NextRevision();
    TPerKind<std::vector<std::uint64_t>> Revisions;
    Revisions[skRow].assign(static_cast<std::size_t>(Rows), Revision);
    Revisions[skColumn].assign(static_cast<std::size_t>(Cols), Revision);
    FIters.swap(New);
    FRevisions.swap(Revisions);
}

void TZyGame::SetClues(int Index, TStripeKind Kind, const TZyStripe& Clues) {
    TZyStripe& Stripe = EditStripes(Index, Kind);
    const int CellCount = StripeCount(Kind == skRow ? skColumn : skRow);
    CheckClustersFit(Clues, CellCount);
    TZyStripe New;
    // Copied before the live list is touched, so a failure while copying changes nothing.
    New.Assign(&Clues);
    // Nothing below fails but the allocation of the iterator, which puts the old list back.
    std::swap(Stripe, New);
    // The new iterator is complete before the assignment destroys the old one. If making it
    // throws, the old iterator is still there and needs its old list back.
    try {
        FIters[Kind][static_cast<std::size_t>(Index)] =
            std::make_unique<TZyStripeIter>(&Stripe, CellCount);
    } catch (...) {
        std::swap(Stripe, New);
        throw;
    }
    // The crossing lines keep their revisions, as neither their cells nor their clues changed.
    FRevisions[Kind][static_cast<std::size_t>(Index)] = NextRevision();
}

const TZyStripeIter& TZyGame::Iters(TStripeKind Kind, int Index) const {
    const int Count = static_cast<int>(FIters[Kind].size());
    if (Index < 0 || Index >= Count)
        RaiseIndexError(StripeKindNames[Kind], Index, Count);
    return *FIters[Kind][static_cast<std::size_t>(Index)];
}

void TZyGame::GetFixes(int Index, TStripeKind Kind, TZyFixes& Fixes) const {
    const TZyStripeIter& Iter = Iters(Kind, Index);
    const std::ptrdiff_t Cols = StripeCount(skColumn);
    // With 5 columns, row 2 starts at entry 10 and steps by 1, while column 2 reads entries 2, 7,
    // 12 and so on.
    if (Kind == skRow)
        Iter.CalcFixes(FCells.data(), Index * Cols, 1, Fixes);
    else
        Iter.CalcFixes(FCells.data(), Index, Cols, Fixes);
}

void TZyGame::CalcColumnFixes(int First, int Count) const {
    const int Cols = StripeCount(skColumn);
    const int Rows = StripeCount(skRow);
    if (Count <= 0)
        return;
    // Called only for their range check: when both ends are on the board, so is every column
    // between them.
    Iters(skColumn, First);
    Iters(skColumn, First + Count - 1);
    std::vector<int> Stale;
    for (int c = First; c < First + Count; ++c)
        if (!Iters(skColumn, c).Valid())
            Stale.push_back(c);
    if (Stale.empty())
        return;
    // The stale columns side by side, each a row of Lines.
    const auto Length = static_cast<std::size_t>(Rows);
    // Entry k * Length + r holds row r of the k-th stale column. With 4 rows and stale columns 3
    // and 7, row 2 of column 7 lands in entry 1 * 4 + 2 = 6.
    std::vector<std::uint8_t> Lines(Stale.size() * Length);
    for (int r = 0; r < Rows; ++r) {
        const TCellState* Row = FCells.data() + static_cast<std::size_t>(r) * Cols;
        for (std::size_t k = 0; k < Stale.size(); ++k)
            Lines[k * Length + static_cast<std::size_t>(r)] =
                static_cast<std::uint8_t>(Row[Stale[k]]);
    }
    for (std::size_t k = 0; k < Stale.size(); ++k)
        Iters(skColumn, Stale[k]).CalcFixesOf(Lines.data() + k * Length);
}

TZyFixes TZyGame::GetFixes(int Index, TStripeKind Kind) const {
    TZyFixes Fixes;
    GetFixes(Index, Kind, Fixes);
    return Fixes;
}

std::string TZyGame::FileText() const {
    return DocumentText(*this, FCells);
}

void TZyGame::SaveToFile(const std::string& FileName) const {
    // The text is built in full before the file function is entered, so a failure in FileText
    // leaves the file alone.
    WriteFileAtomically(FileName, FileText());
}

void TZyGame::LoadFromFile(const std::string& FileName) {
    TFileSource Source(FileName);
    LoadFromSource(Source);
}

void TZyGame::LoadFromSource(TByteSource& Source) {
    // Everything is read aside; this game changes only when all went well.
    TZyDefinition Puzzle;
    std::vector<TCellState> Cells;
    ReadDocument(Source, Puzzle, Cells);
    TZyGame Loaded;
    // Has to come before RecreateIters, which takes the counts and clue lists from Loaded.
    Loaded.SwapPuzzle(Puzzle);
    Loaded.FCells.swap(Cells);
    Loaded.RecreateIters();
    SwapGame(Loaded);
}

#include "solver/make_unique.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/cell_bytes.h"
#include "solver/picture_judge.h"
#include "solver/seeded_random.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Candidates judged by line logic in one step, and how many of the best of them go on to
// probing and to the full solver.
constexpr std::size_t CandidateLimit = 64;
constexpr std::size_t ProbeCount = 6;
constexpr std::size_t SolveCount = 2;

void CheckPicture(int Rows, int Cols, const std::vector<TCellState>& Picture) {
    if (Rows < 1 || Rows > MaxStripeCount || Cols < 1 || Cols > MaxStripeCount)
        throw EZyError("Picture size (" + std::to_string(Cols) + " x " + std::to_string(Rows) +
                       ") out of bounds [1.." + std::to_string(MaxStripeCount) + "]");
    if (Picture.size() != static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Cols))
        throw EZyError("Picture size (" + std::to_string(Picture.size()) + ") does not match " +
                       std::to_string(Rows) + " x " + std::to_string(Cols));
    for (std::size_t i = 0; i < Picture.size(); ++i)
        if (Picture[i] == csGray)
            throw EZyError("Picture cell (" + std::to_string(i / static_cast<std::size_t>(Cols)) +
                           ", " + std::to_string(i % static_cast<std::size_t>(Cols)) +
                           ") is neither black nor white");
}

// What both remedies share: the run's control, the full solver on a picture's clues (with
// givens), and the way candidates are judged and ranked.
class TRemedy {
public:
    TRemedy(int Rows, int Cols, const TMakeUniqueOptions& Options)
        : FRows(Rows), FCols(Cols), FOptions(Options),
          FControl(Options.Cancel, Options.TimeLimit, 0, Options.Progress,
                   Options.ProgressInterval),
          FJudge(Rows, Cols), FRandom(MixBits(Options.Seed)) {}

    int Cells() const { return FRows * FCols; }
    bool Stop() { return FControl.Stop(); }
    std::string Reason() const { return FControl.Reason(); }
    double Seconds() const { return FControl.Seconds(); }
    void SetFraction(double Value) { FControl.Fraction = Value; }
    TPictureJudge& Judge() { return FJudge; }
    TSolveControl& Control() { return FControl; }
    TSeededRandom& Random() { return FRandom; }
    int Evaluations = 0;

    // The full solver on the clues of Picture with Givens (gray where none; may be null).
    TFullSolveResult Solve(const std::vector<std::uint8_t>& Picture,
                           const std::vector<std::uint8_t>* Givens) {
        ++Evaluations;
        TZyDefinition Puzzle;
        SetPictureClues(Puzzle, FRows, FCols, Picture);
        TFullSolveOptions Options;
        Options.Cancel = FOptions.Cancel;
        Options.NodeLimit = FOptions.NodeLimit;
        if (FOptions.TimeLimit > 0) {
            Options.TimeLimit = FOptions.TimeLimit - FControl.Seconds();
            if (Options.TimeLimit <= 0)
                Options.TimeLimit = 1e-9;
        }
        Options.Progress = [this](const TSolveProgress&) { FControl.Stop(); };
        Options.ProgressInterval = FOptions.ProgressInterval;
        const std::vector<TCellState> Board =
            Givens ? CellStates(*Givens) : std::vector<TCellState>();
        TFullSolveResult Result = FullSolve(Puzzle, Givens ? &Board : nullptr, Options);
        if (Result.Verdict == TSolveVerdict::Stopped)
            FNestedReason = Result.StopReason;
        return Result;
    }

    // Why the run stopped: its own control's reason, else that of the full solver's run.
    std::string StopReason() {
        if (FControl.Stop())
            return FControl.Reason();
        return FNestedReason.empty() ? "cancelled" : FNestedReason;
    }

    // The cells in which Picture and another solution of its clues (from a result of several)
    // differ.
    static std::vector<int> Differences(const std::vector<std::uint8_t>& Picture,
                                        const TFullSolveResult& Result) {
        const std::vector<TCellState>& Other =
            CellBytes(Result.Solutions[0]) == Picture ? Result.Solutions[1] : Result.Solutions[0];
        std::vector<int> Cells;
        for (std::size_t i = 0; i < Picture.size(); ++i)
            if (static_cast<std::uint8_t>(Other[i]) != Picture[i])
                Cells.push_back(static_cast<int>(i));
        return Cells;
    }

    // The cells next to Cells (the eight around each) that are not among them.
    std::vector<int> Neighbours(const std::vector<int>& Cells) const {
        std::vector<std::uint8_t> Mark(static_cast<std::size_t>(FRows * FCols), 0);
        for (int Cell : Cells)
            Mark[static_cast<std::size_t>(Cell)] = 1;
        std::vector<int> Result;
        for (int Cell : Cells) {
            const int r = Cell / FCols, c = Cell % FCols;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr < 0 || rr >= FRows || cc < 0 || cc >= FCols)
                        continue;
                    const int Next = rr * FCols + cc;
                    if (!Mark[static_cast<std::size_t>(Next)]) {
                        Mark[static_cast<std::size_t>(Next)] = 1;
                        Result.push_back(Next);
                    }
                }
        }
        return Result;
    }

    TPictureChange Change(int Cell, std::uint8_t From, std::uint8_t To) const {
        return {Cell / FCols, Cell % FCols, static_cast<TCellState>(From),
                static_cast<TCellState>(To)};
    }

private:
    int FRows;
    int FCols;
    const TMakeUniqueOptions& FOptions;
    TSolveControl FControl;
    TPictureJudge FJudge;
    TSeededRandom FRandom;
    std::string FNestedReason;
};

// One candidate of a step: the cell, and the gray cells line logic and then probing leave.
struct TCandidate {
    int Cell = 0;
    int Tier = 0; // 0 in the region where the solutions differ, 1 next to it
    int LineGray = 0;
    int ProbeGray = -1;
};

TMakeUniqueResult Stopped(TRemedy& Remedy, TMakeUniqueResult Result) {
    Result.Status = TMakeUniqueStatus::Stopped;
    Result.Changes.clear();
    Result.Givens.clear();
    Result.Verdict = TSolveVerdict::Stopped;
    Result.StopReason = Remedy.StopReason();
    Result.Evaluations = Remedy.Evaluations;
    Result.Seconds = Remedy.Seconds();
    return Result;
}

// The result of a run that ended with the picture's verdict.
TMakeUniqueResult Finished(TRemedy& Remedy, TMakeUniqueResult Result, TMakeUniqueStatus Status,
                           const TFullSolveResult& Verdict) {
    Result.Status = Status;
    Result.Verdict = Verdict.Verdict;
    Result.Difficulty = Verdict.Difficulty;
    Result.Evaluations = Remedy.Evaluations;
    Result.Seconds = Remedy.Seconds();
    return Result;
}

// The result of a run whose bound ran out with several solutions left.
TMakeUniqueResult Failed(TRemedy& Remedy, TMakeUniqueResult Result) {
    Result.Status = TMakeUniqueStatus::Failed;
    Result.Verdict = TSolveVerdict::Multiple;
    Result.Evaluations = Remedy.Evaluations;
    Result.Seconds = Remedy.Seconds();
    return Result;
}

// Takes back each of Changed that the others make needless, the earliest first. Undo(Cell)
// takes one back (false where it cannot), Redo(Cell) puts it again and Solve() judges what
// stands. Answers false when stopped.
template <typename TUndo, typename TRedo, typename TSolve>
bool DropNeedless(TRemedy& Remedy, std::vector<int>& Changed, TFullSolveResult& Verdict,
                  TUndo&& Undo, TRedo&& Redo, TSolve&& Solve) {
    for (std::size_t i = 0; i < Changed.size();) {
        if (Remedy.Stop())
            return false;
        const int Cell = Changed[i];
        if (!Undo(Cell)) {
            ++i;
            continue;
        }
        TFullSolveResult Trial = Solve();
        if (Trial.Verdict == TSolveVerdict::Stopped)
            return false;
        if (Trial.Verdict == TSolveVerdict::Unique) {
            Verdict = std::move(Trial);
            Changed.erase(Changed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            Redo(Cell);
            ++i;
        }
    }
    return true;
}

// Orders candidates by what line logic leaves, then by their tier; those alike in both stay
// in the random order they came in.
void RankByLine(std::vector<TCandidate>& Candidates) {
    std::stable_sort(Candidates.begin(), Candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) {
                         if (a.LineGray != b.LineGray)
                             return a.LineGray < b.LineGray;
                         return a.Tier < b.Tier;
                     });
}

// Probes the best few; answers the index of the first that probing completes, or -1 (the rest
// ranked again by what probing leaves). Stopped: -2.
template <typename TJudgeOne>
int ProbeBest(TRemedy& Remedy, std::vector<TCandidate>& Candidates, TJudgeOne&& JudgeOne) {
    const std::size_t Count = std::min(ProbeCount, Candidates.size());
    for (std::size_t i = 0; i < Count; ++i) {
        JudgeOne(Candidates[i].Cell);
        Candidates[i].ProbeGray = Remedy.Judge().ProbeGray(Remedy.Control());
        if (Candidates[i].ProbeGray < 0)
            return -2;
        if (Candidates[i].ProbeGray == 0)
            return static_cast<int>(i);
    }
    std::stable_sort(
        Candidates.begin(), Candidates.begin() + static_cast<std::ptrdiff_t>(Count),
        [](const TCandidate& a, const TCandidate& b) { return a.ProbeGray < b.ProbeGray; });
    return -1;
}

// Ranks the candidates by what line logic leaves after each (JudgeOne(Cell) answers that),
// then probes the best few; answers as ProbeBest.
template <typename TJudgeOne>
int RankCandidates(TRemedy& Remedy, std::vector<TCandidate>& Candidates, TJudgeOne& JudgeOne) {
    for (auto& Candidate : Candidates)
        Candidate.LineGray = JudgeOne(Candidate.Cell);
    RankByLine(Candidates);
    return ProbeBest(Remedy, Candidates, [&](int Cell) { JudgeOne(Cell); });
}

} // namespace

int MakeUniqueBound(int Rows, int Cols) {
    return std::max(4, Rows * Cols / 10);
}

TMakeUniqueResult MakeUnique(int Rows, int Cols, const std::vector<TCellState>& Picture,
                             const TMakeUniqueOptions& Options) {
    CheckPicture(Rows, Cols, Picture);
    TRemedy Remedy(Rows, Cols, Options);
    const int Bound = Options.MaxChanges > 0 ? Options.MaxChanges : MakeUniqueBound(Rows, Cols);
    TMakeUniqueResult Result;
    Result.Picture = Picture;
    const std::vector<std::uint8_t> Start = CellBytes(Picture);
    TPictureFlips Flips(Rows, Cols, Start);

    TFullSolveResult Verdict = Remedy.Solve(Flips.Picture(), nullptr);
    if (Verdict.Verdict == TSolveVerdict::Stopped)
        return Stopped(Remedy, Result);
    if (Verdict.Verdict != TSolveVerdict::Multiple) {
        // A picture is a solution of its own clues: Unique, never None.
        return Finished(Remedy, std::move(Result), TMakeUniqueStatus::AlreadyUnique, Verdict);
    }

    std::vector<int> Changed;
    std::vector<std::uint8_t> IsChanged(Start.size(), 0);
    while (Verdict.Verdict == TSolveVerdict::Multiple && static_cast<int>(Changed.size()) < Bound) {
        if (Remedy.Stop())
            return Stopped(Remedy, Result);
        Remedy.SetFraction(static_cast<double>(Changed.size()) / Bound);
        // The cells where the picture and another solution differ come first, then those next
        // to them, each in a random order.
        std::vector<int> Inside = TRemedy::Differences(Flips.Picture(), Verdict);
        std::vector<int> Beside = Remedy.Neighbours(Inside);
        Remedy.Random().Shuffle(Inside);
        Remedy.Random().Shuffle(Beside);
        std::vector<TCandidate> Candidates;
        for (int Tier = 0; Tier < 2; ++Tier)
            for (int Cell : Tier == 0 ? Inside : Beside)
                if (!IsChanged[static_cast<std::size_t>(Cell)] && Flips.CanFlip(Cell) &&
                    Candidates.size() < CandidateLimit)
                    Candidates.push_back({Cell, Tier, 0, -1});
        if (Candidates.empty())
            break;
        std::vector<std::uint8_t> Trial = Flips.Picture();
        auto JudgeOne = [&](int Cell) {
            auto& Value = Trial[static_cast<std::size_t>(Cell)];
            Value = Value == BlackCell ? WhiteCell : BlackCell;
            const int Gray = Remedy.Judge().LineGray(Trial);
            Value = Value == BlackCell ? WhiteCell : BlackCell;
            return Gray;
        };
        // JudgeOne leaves the judge on the candidate's clues for probing to go on from.
        const int Complete = RankCandidates(Remedy, Candidates, JudgeOne);
        if (Complete == -2)
            return Stopped(Remedy, Result);
        int Chosen = Complete >= 0 ? Complete : 0;
        TFullSolveResult ChosenVerdict;
        if (Complete < 0) {
            // Probing completes none: the full solver on the best few may still find one unique.
            bool Found = false;
            for (std::size_t i = 0; i < std::min(SolveCount, Candidates.size()) && !Found; ++i) {
                Flips.Flip(Candidates[i].Cell);
                TFullSolveResult Solved = Remedy.Solve(Flips.Picture(), nullptr);
                Flips.Flip(Candidates[i].Cell);
                if (Solved.Verdict == TSolveVerdict::Stopped)
                    return Stopped(Remedy, Result);
                if (i == 0 || Solved.Verdict == TSolveVerdict::Unique) {
                    Chosen = static_cast<int>(i);
                    ChosenVerdict = std::move(Solved);
                    Found = ChosenVerdict.Verdict == TSolveVerdict::Unique;
                }
            }
        }
        const int Cell = Candidates[static_cast<std::size_t>(Chosen)].Cell;
        Flips.Flip(Cell);
        Changed.push_back(Cell);
        IsChanged[static_cast<std::size_t>(Cell)] = 1;
        if (Complete >= 0) {
            Verdict = Remedy.Solve(Flips.Picture(), nullptr);
            if (Verdict.Verdict == TSolveVerdict::Stopped)
                return Stopped(Remedy, Result);
        } else {
            Verdict = std::move(ChosenVerdict);
        }
    }
    if (Verdict.Verdict != TSolveVerdict::Unique)
        return Failed(Remedy, std::move(Result));

    // Each change the others make needless is taken back, the earliest first.
    const bool Dropped = DropNeedless(
        Remedy, Changed, Verdict,
        [&](int Cell) {
            if (!Flips.CanFlip(Cell))
                return false;
            Flips.Flip(Cell);
            return true;
        },
        [&](int Cell) { Flips.Flip(Cell); },
        [&] { return Remedy.Solve(Flips.Picture(), nullptr); });
    if (!Dropped)
        return Stopped(Remedy, Result);

    std::sort(Changed.begin(), Changed.end());
    for (int Cell : Changed)
        Result.Changes.push_back(Remedy.Change(Cell, Start[static_cast<std::size_t>(Cell)],
                                               Flips.Picture()[static_cast<std::size_t>(Cell)]));
    Result.Picture = CellStates(Flips.Picture());
    return Finished(Remedy, std::move(Result), TMakeUniqueStatus::Unique, Verdict);
}

TMakeUniqueResult MakeUniqueByGivens(int Rows, int Cols, const std::vector<TCellState>& Picture,
                                     const TMakeUniqueOptions& Options) {
    CheckPicture(Rows, Cols, Picture);
    TRemedy Remedy(Rows, Cols, Options);
    const int Bound = Options.MaxChanges > 0 ? Options.MaxChanges : Rows * Cols;
    TMakeUniqueResult Result;
    Result.Picture = Picture;
    const std::vector<std::uint8_t> Image = CellBytes(Picture);
    std::vector<std::uint8_t> Givens(Image.size(), GrayCell);

    TFullSolveResult Verdict = Remedy.Solve(Image, nullptr);
    if (Verdict.Verdict == TSolveVerdict::Stopped)
        return Stopped(Remedy, Result);
    if (Verdict.Verdict != TSolveVerdict::Multiple) {
        Result.Givens = CellStates(Givens);
        return Finished(Remedy, std::move(Result), TMakeUniqueStatus::AlreadyUnique, Verdict);
    }

    std::vector<int> Given;
    while (Verdict.Verdict == TSolveVerdict::Multiple && static_cast<int>(Given.size()) < Bound) {
        if (Remedy.Stop())
            return Stopped(Remedy, Result);
        // A given where the picture and another solution differ rules that solution out; of
        // those, the one after which logic decides the most cells.
        std::vector<int> Inside = TRemedy::Differences(Image, Verdict);
        Remedy.Random().Shuffle(Inside);
        std::vector<TCandidate> Candidates;
        for (int Cell : Inside)
            if (Candidates.size() < CandidateLimit)
                Candidates.push_back({Cell, 0, 0, -1});
        auto JudgeOne = [&](int Cell) {
            Givens[static_cast<std::size_t>(Cell)] = Image[static_cast<std::size_t>(Cell)];
            const int Gray = Remedy.Judge().LineGray(Image, &Givens);
            Givens[static_cast<std::size_t>(Cell)] = GrayCell;
            return Gray;
        };
        const int Complete = RankCandidates(Remedy, Candidates, JudgeOne);
        if (Complete == -2)
            return Stopped(Remedy, Result);
        const int Cell = Candidates[static_cast<std::size_t>(std::max(Complete, 0))].Cell;
        Givens[static_cast<std::size_t>(Cell)] = Image[static_cast<std::size_t>(Cell)];
        Given.push_back(Cell);
        Verdict = Remedy.Solve(Image, &Givens);
        if (Verdict.Verdict == TSolveVerdict::Stopped)
            return Stopped(Remedy, Result);
    }
    if (Verdict.Verdict != TSolveVerdict::Unique)
        return Failed(Remedy, std::move(Result));

    // Each given that the others make needless is dropped, the earliest first.
    const bool Dropped = DropNeedless(
        Remedy, Given, Verdict,
        [&](int Cell) {
            Givens[static_cast<std::size_t>(Cell)] = GrayCell;
            return true;
        },
        [&](int Cell) {
            Givens[static_cast<std::size_t>(Cell)] = Image[static_cast<std::size_t>(Cell)];
        },
        [&] { return Remedy.Solve(Image, &Givens); });
    if (!Dropped)
        return Stopped(Remedy, Result);

    std::sort(Given.begin(), Given.end());
    for (int Cell : Given)
        Result.Changes.push_back(
            Remedy.Change(Cell, GrayCell, Image[static_cast<std::size_t>(Cell)]));
    Result.Givens = CellStates(Givens);
    return Finished(Remedy, std::move(Result), TMakeUniqueStatus::Unique, Verdict);
}

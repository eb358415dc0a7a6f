#include "solver/generator.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/cell_bytes.h"
#include "solver/make_unique.h"
#include "solver/picture_judge.h"
#include "solver/seeded_random.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

// Candidate cells judged per step, and how many of the best go on to probing.
constexpr std::size_t CandidateCount = 24;
constexpr std::size_t ProbeCount = 4;

class TGeneration {
public:
    explicit TGeneration(const TGenerateOptions& Options)
        : FOptions(Options), FRows(Options.Rows), FCols(Options.Cols),
          FControl(Options.Cancel, Options.TimeLimit, 0, Options.Progress,
                   Options.ProgressInterval),
          FJudge(Options.Rows, Options.Cols),
          FRandom(
              MixBits(MixBits(MixBits(Options.Seed) ^ static_cast<std::uint64_t>(Options.Rows)) ^
                      (static_cast<std::uint64_t>(Options.Cols) << 20)) ^
              (static_cast<std::uint64_t>(Options.Difficulty) << 40)) {}

    TGenerateResult Run();

private:
    // The search target: sparse random pictures made unique with the fewest changes, until
    // one needs search.
    TGenerateResult RunSearch();
    int Cells() const { return FRows * FCols; }
    std::vector<std::uint8_t> RandomPicture();
    // What the full solver says about the clues of Picture.
    TFullSolveResult Solve(const std::vector<std::uint8_t>& Picture);
    // How far the picture is from what is asked, smaller better, 0 when it is done (then
    // Verdict is filled in); -1 when stopped.
    long long Distance(const std::vector<std::uint8_t>& Picture, bool Full,
                       TFullSolveResult* Verdict);
    TGenerateResult Finish(TGenerateResult Result);
    // Some sizes have no puzzle of a difficulty (2 x 2 has none that is unique): after this
    // many pictures the generator gives up.
    static constexpr int PictureLimit = 20000;
    // The search nodes and SAT conflicts one run of the full solver may take in the search
    // grade's make-unique.
    static constexpr long long ProofNodeLimit = 20000;
    TGenerateResult GiveUp(TGenerateResult Result);

    const TGenerateOptions& FOptions;
    int FRows;
    int FCols;
    TSolveControl FControl;
    TPictureJudge FJudge;
    TSeededRandom FRandom;
    // The gray cells the last Distance left, where the next step looks for its flips.
    std::vector<int> FGray;
};

std::vector<std::uint8_t> TGeneration::RandomPicture() {
    const int Percent = GeneratorDensity(FOptions.Difficulty, FRows, FCols);
    std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Cells()));
    for (auto& Cell : Picture)
        Cell = FRandom.Chance(Percent) ? BlackCell : WhiteCell;
    // No row or column without a black or a white cell: one random cell of each such line
    // changes, rows first, until none is left (a change may spoil the line across).
    for (bool Changed = true; Changed;) {
        Changed = false;
        for (int Kind = 0; Kind < 2; ++Kind) {
            const int Lines = Kind == 0 ? FRows : FCols;
            const int Length = Kind == 0 ? FCols : FRows;
            for (int Line = 0; Line < Lines; ++Line) {
                auto At = [&](int i) -> std::uint8_t& {
                    return Picture[static_cast<std::size_t>(Kind == 0 ? Line * FCols + i
                                                                      : i * FCols + Line)];
                };
                int Black = 0;
                for (int i = 0; i < Length; ++i)
                    Black += At(i) == BlackCell;
                if (Black == 0 || Black == Length) {
                    auto& Cell =
                        At(static_cast<int>(FRandom.Below(static_cast<std::uint64_t>(Length))));
                    Cell = Black == 0 ? BlackCell : WhiteCell;
                    Changed = true;
                }
            }
        }
    }
    return Picture;
}

TFullSolveResult TGeneration::Solve(const std::vector<std::uint8_t>& Picture) {
    TZyDefinition Puzzle;
    SetPictureClues(Puzzle, FRows, FCols, Picture);
    TFullSolveOptions Options;
    Options.Cancel = FOptions.Cancel;
    if (FOptions.TimeLimit > 0)
        Options.TimeLimit = std::max(1e-9, FOptions.TimeLimit - FControl.Seconds());
    Options.Progress = [this](const TSolveProgress&) { FControl.Stop(); };
    Options.ProgressInterval = FOptions.ProgressInterval;
    return FullSolve(Puzzle, nullptr, Options);
}

// Line target: the cells line logic leaves. Probing target: a picture line logic completes is
// too easy (far), else the cells probing leaves. Search target: a picture probing completes is
// too easy, else the cells probing leaves, and when Full the full solver decides whether it
// is unique (done) or not (the cells probing leaves plus one).
long long TGeneration::Distance(const std::vector<std::uint8_t>& Picture, bool Full,
                                TFullSolveResult* Verdict) {
    const long long Far = 4LL * Cells();
    const int Line = FJudge.LineGray(Picture);
    auto Gray = [&]() {
        FGray.clear();
        const auto& Known = FJudge.Known();
        for (std::size_t i = 0; i < Known.size(); ++i)
            if (Known[i] == GrayCell)
                FGray.push_back(static_cast<int>(i));
    };
    Gray();
    if (FOptions.Difficulty == TSolveDifficulty::Line)
        return Line;
    if (Line == 0)
        return Far;
    const int Probe = FJudge.ProbeGray(FControl);
    if (Probe < 0)
        return -1;
    Gray();
    if (FOptions.Difficulty == TSolveDifficulty::Probing)
        return Probe;
    if (Probe == 0)
        return Far;
    if (!Full)
        return Probe + 1;
    TFullSolveResult Result = Solve(Picture);
    if (Result.Verdict == TSolveVerdict::Stopped)
        return -1;
    if (Result.Verdict == TSolveVerdict::Unique) {
        if (Verdict)
            *Verdict = std::move(Result);
        return 0;
    }
    return Probe + 1;
}

TGenerateResult TGeneration::GiveUp(TGenerateResult Result) {
    Result.Seconds = FControl.Seconds();
    Result.StopReason = "no puzzle found in " + std::to_string(PictureLimit) + " pictures";
    return Result;
}

TGenerateResult TGeneration::Finish(TGenerateResult Result) {
    // A run of the full solver inside may have stopped first: the control finds out why.
    if (Result.Verdict == TSolveVerdict::Stopped)
        Result.StopReason = FControl.Stop() ? FControl.Reason() : "cancelled";
    Result.Seconds = FControl.Seconds();
    return Result;
}

TGenerateResult TGeneration::RunSearch() {
    TGenerateResult Result;
    // A unique picture that is too easy is not thrown away: a few of its cells change at
    // random and make-unique goes on from there, this many times before a fresh picture.
    const int Rounds = 12;
    std::vector<std::uint8_t> Picture;
    int Round = Rounds;
    while (true) {
        if (FControl.Stop())
            return Finish(Result);
        if (Round >= Rounds) {
            if (Result.Pictures == PictureLimit)
                return GiveUp(Result);
            ++Result.Pictures;
            Picture = RandomPicture();
            Round = 0;
        } else {
            ++Round;
            TPictureFlips Flips(FRows, FCols, Picture);
            for (int Changed = 0, Tries = 0; Changed < 3 && Tries < 100; ++Tries) {
                const int Cell =
                    static_cast<int>(FRandom.Below(static_cast<std::uint64_t>(Cells())));
                if (Flips.CanFlip(Cell)) {
                    Flips.Flip(Cell);
                    ++Changed;
                }
            }
            Picture = Flips.Picture();
        }
        TMakeUniqueOptions Options;
        Options.Cancel = FOptions.Cancel;
        if (FOptions.TimeLimit > 0)
            Options.TimeLimit = std::max(1e-9, FOptions.TimeLimit - FControl.Seconds());
        Options.Progress = [this](const TSolveProgress&) { FControl.Stop(); };
        Options.ProgressInterval = FOptions.ProgressInterval;
        Options.Seed = FRandom.Next();
        Options.NodeLimit = ProofNodeLimit;
        const TMakeUniqueResult Made = MakeUnique(FRows, FCols, CellStates(Picture), Options);
        if (Made.Status == TMakeUniqueStatus::Stopped && Made.StopReason != "node limit")
            return Finish(Result);
        Result.Flips += static_cast<int>(Made.Changes.size());
        if (Made.Verdict == TSolveVerdict::Unique && Made.Difficulty == FOptions.Difficulty) {
            Result.Verdict = TSolveVerdict::Unique;
            Result.Difficulty = Made.Difficulty;
            Result.Picture = Made.Picture;
            return Finish(Result);
        }
        // A picture whose proof is too dear is left for another: the puzzles found stay quick
        // to prove, and so to check.
        if (Made.Verdict == TSolveVerdict::Unique)
            Picture = CellBytes(Made.Picture);
        else
            Round = Rounds;
        FControl.Fraction = 1.0 - 1.0 / (1 + Result.Pictures);
    }
}

TGenerateResult TGeneration::Run() {
    if (FOptions.Difficulty == TSolveDifficulty::Search)
        return RunSearch();
    TGenerateResult Result;
    // A picture that gets no nearer for this many steps is given up for a new one; the
    // generator changes at most a fifth of its cells.
    const int Patience = 6;
    const int StepLimit = std::max(8, Cells() / 5);
    while (true) {
        if (FControl.Stop())
            return Finish(Result);
        if (Result.Pictures == PictureLimit)
            return GiveUp(Result);
        ++Result.Pictures;
        TPictureFlips Flips(FRows, FCols, RandomPicture());
        const int Target = Flips.BlackCount();
        long long Current = Distance(Flips.Picture(), true, nullptr);
        if (Current < 0)
            return Finish(Result);
        long long Best = Current;
        int Stale = 0;
        for (int Step = 0; Current > 0 && Step < StepLimit && Stale < Patience; ++Step) {
            if (FControl.Stop())
                return Finish(Result);
            FControl.Fraction =
                std::max(FControl.Fraction, 1.0 - static_cast<double>(Current) / Cells());
            // Flips in or next to the undecided cells, the ones that keep the density first.
            std::vector<int> Pool = FGray;
            if (Pool.empty())
                for (int i = 0; i < Cells(); ++i)
                    Pool.push_back(i);
            FRandom.Shuffle(Pool);
            std::vector<int> Candidates;
            const bool TooBlack = Flips.BlackCount() > Target;
            for (int Pass = 0; Pass < 2 && Candidates.size() < CandidateCount; ++Pass)
                for (int Cell : Pool) {
                    if (Candidates.size() >= CandidateCount)
                        break;
                    const bool Black = Flips.Picture()[static_cast<std::size_t>(Cell)] == BlackCell;
                    if ((Black == TooBlack) == (Pass == 0) && Flips.CanFlip(Cell))
                        Candidates.push_back(Cell);
                }
            if (Candidates.empty())
                break;
            // Line logic ranks them all (a cheap first cut), the best few are judged fully.
            std::vector<std::pair<long long, int>> Ranked;
            for (int Cell : Candidates) {
                Flips.Flip(Cell);
                const int Line = FJudge.LineGray(Flips.Picture());
                Flips.Flip(Cell);
                const long long Key = FOptions.Difficulty == TSolveDifficulty::Line || Line > 0
                                          ? Line
                                          : 4LL * Cells();
                Ranked.push_back({Key, Cell});
            }
            std::stable_sort(Ranked.begin(), Ranked.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            long long ChosenDistance = -1;
            int Chosen = Ranked.front().second;
            const std::size_t Judged = FOptions.Difficulty == TSolveDifficulty::Line
                                           ? 1
                                           : std::min(ProbeCount, Ranked.size());
            for (std::size_t i = 0; i < Judged; ++i) {
                Flips.Flip(Ranked[i].second);
                const long long D = Distance(Flips.Picture(), false, nullptr);
                Flips.Flip(Ranked[i].second);
                if (D < 0)
                    return Finish(Result);
                if (ChosenDistance < 0 || D < ChosenDistance) {
                    ChosenDistance = D;
                    Chosen = Ranked[i].second;
                }
            }
            Flips.Flip(Chosen);
            ++Result.Flips;
            Current = Distance(Flips.Picture(), true, nullptr);
            if (Current < 0)
                return Finish(Result);
            if (Current < Best) {
                Best = Current;
                Stale = 0;
            } else {
                ++Stale;
            }
        }
        if (Current != 0)
            continue;
        // Done by the judge's account: the full solver confirms verdict and difficulty.
        TFullSolveResult Verdict = Solve(Flips.Picture());
        if (Verdict.Verdict == TSolveVerdict::Stopped)
            return Finish(Result);
        if (Verdict.Verdict == TSolveVerdict::Unique && Verdict.Difficulty == FOptions.Difficulty) {
            Result.Verdict = TSolveVerdict::Unique;
            Result.Difficulty = Verdict.Difficulty;
            Result.Picture = CellStates(Flips.Picture());
            return Finish(Result);
        }
    }
}

} // namespace

int GeneratorDensity(TSolveDifficulty Difficulty, int Rows, int Cols) {
    switch (Difficulty) {
    case TSolveDifficulty::Line:
        return 60;
    case TSolveDifficulty::Probing:
        return 55;
    case TSolveDifficulty::Search:
        break;
    }
    // Sparse pictures have more room for black runs to slide: after the changes that make
    // them unique, probing stops short on many more of them than on denser ones.
    return std::min(Rows, Cols) <= 15 ? 30 : 40;
}

TGenerateResult GeneratePuzzle(const TGenerateOptions& Options) {
    for (int Count : {Options.Cols, Options.Rows})
        if (Count < 2 || Count > MaxStripeCount)
            throw EZyError("Puzzle size (" + std::to_string(Options.Cols) + " x " +
                           std::to_string(Options.Rows) + ") out of bounds [2.." +
                           std::to_string(MaxStripeCount) + "]");
    TGeneration Generation(Options);
    return Generation.Run();
}

std::string GeneratedTitle(const TGenerateOptions& Options) {
    std::string Needs;
    switch (Options.Difficulty) {
    case TSolveDifficulty::Line:
        Needs = "line logic alone";
        break;
    case TSolveDifficulty::Probing:
        Needs = "needs probing";
        break;
    case TSolveDifficulty::Search:
        Needs = "needs search";
        break;
    }
    return "Random " + std::to_string(Options.Cols) + " x " + std::to_string(Options.Rows) + ", " +
           Needs + ", seed " + std::to_string(Options.Seed);
}

void SetCellPictureClues(TZyDefinition& Definition, int Rows, int Cols,
                         const std::vector<TCellState>& Picture) {
    SetPictureClues(Definition, Rows, Cols, CellBytes(Picture));
}

bool ParseDifficulty(const std::string& Text, TSolveDifficulty& Difficulty) {
    for (TSolveDifficulty Each :
         {TSolveDifficulty::Line, TSolveDifficulty::Probing, TSolveDifficulty::Search})
        if (Text == DifficultyName(Each)) {
            Difficulty = Each;
            return true;
        }
    return false;
}

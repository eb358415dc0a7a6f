// How far the painted cells of a line have got: which of its clusters are finished, whether
// the line contradicts its clues, and whether it is done.
#pragma once

#include "model/zy_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TZyGame;

struct TLineProgress {
    // Some placement of the clusters agrees with the painted cells.
    bool Consistent = true;
    // One entry per cluster, nonzero when the cluster is finished: every placement that agrees
    // with the painted cells puts it at the same start, its cells there are all painted
    // black, and the cells just before and after it are white or beyond the line's ends.
    std::vector<std::uint8_t> Finished;

    bool operator==(const TLineProgress&) const = default;
};

// The progress of a line of cells (csWhite, csGray, csBlack), Line[0..L), with cluster lengths
// Clusters[0..K). A list that does not fit the line is not consistent. Runs in
// O(L + K * slack), the slack being the cells left over when the clusters are packed tight.
TLineProgress LineProgress(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                           std::size_t L);
TLineProgress LineProgress(const std::vector<std::int32_t>& Clusters,
                           const std::vector<std::uint8_t>& Line);

// Whether a line is done: no gray cell, and its runs of black cells are the clusters.
bool LineSatisfied(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                   std::size_t L);

// The progress of every row and column of a game, kept between calls. Refresh looks at the
// game's line revisions and takes up only the lines that changed since the last call: it
// checks at once whether they are done (a pass over their cells), and leaves their cluster
// progress to be computed when Progress asks for it, so that only the lines someone looks at
// cost the full computation.
class TGameProgress {
public:
    void Refresh(const TZyGame& Game);
    // The progress of a line as of the last Refresh (computed now when it is stale).
    const TLineProgress& Progress(TStripeKind Kind, int Index);
    // Every row and column done, as of the last Refresh.
    bool Solved() const {
        return FLines[skRow].size() + FLines[skColumn].size() > 0 && FUndone == 0;
    }
    // How many lines had to be taken up by the last Refresh.
    int LastRefreshed() const { return FLastRefreshed; }

private:
    struct TLine {
        std::uint64_t Revision = 0;
        bool Done = false;
        bool Fresh = false; // Progress matches Revision
        TLineProgress Progress;
    };
    void Gather(TStripeKind Kind, int Index);

    const TZyGame* FGame = nullptr;
    TPerKind<std::vector<TLine>> FLines;
    std::size_t FUndone = 0;
    int FLastRefreshed = 0;
    std::vector<std::uint8_t> FCells;
};

#include "solver/solve_control.h"

#include <algorithm>
#include <utility>

TSolveControl::TSolveControl(const std::atomic<bool>* Cancel, double TimeLimit, long long NodeLimit,
                             std::function<void(const TSolveProgress&)> Progress,
                             double ProgressInterval)
    : FCancel(Cancel), FStart(TClock::now()), FHasDeadline(TimeLimit > 0), FNodeLimit(NodeLimit),
      FProgress(std::move(Progress)), FInterval(std::chrono::duration_cast<TClock::duration>(
                                          std::chrono::duration<double>(ProgressInterval))) {
    FDeadline = FStart + std::chrono::duration_cast<TClock::duration>(
                             std::chrono::duration<double>(FHasDeadline ? TimeLimit : 0));
    FNextProgress = FStart + FInterval;
}

bool TSolveControl::Stop() {
    if (!FReason.empty())
        return true;
    if (CancelRaised()) {
        FReason = "cancelled";
        return true;
    }
    if (FNodeLimit > 0 && Nodes + Conflicts > FNodeLimit) {
        FReason = "node limit";
        return true;
    }
    const TClock::time_point Now = TClock::now();
    if (FHasDeadline && Now >= FDeadline) {
        FReason = "time limit";
        return true;
    }
    if (FProgress && Now >= FNextProgress) {
        FNextProgress = Now + FInterval;
        TSolveProgress Snapshot;
        // Each search run and the SAT stage count their share afresh; what was shown stays.
        FShownFraction = std::max(FShownFraction, std::clamp(Fraction, 0.0, 1.0));
        Snapshot.Fraction = FShownFraction;
        Snapshot.Nodes = Nodes;
        Snapshot.Probes = Probes;
        Snapshot.Conflicts = Conflicts;
        Snapshot.Seconds = std::chrono::duration<double>(Now - FStart).count();
        FProgress(Snapshot);
    }
    return false;
}

double TSolveControl::Seconds() const {
    return std::chrono::duration<double>(TClock::now() - FStart).count();
}

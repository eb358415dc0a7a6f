/*
 * Searches a copy of the drawn picture for a small change that makes its clues unique, and holds
 * the answer until it is applied or dropped. Propose runs the search behind a progress box and
 * turns a successful result into three things kept in step: the proposed picture, the frames on
 * the board and the panel in the status bar. Drop clears all three together. The picture itself is
 * not changed here: Apply only emits a signal, and the receiver reads Proposed().
 */
#include "ui/window/make_unique_proposal.h"

#include "solver/game/zy_game.h"
#include "solver/make_unique.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/message_box.h"
#include "ui/solving/progress_run.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The longest a run may take before it stops by itself; Cancel stops it sooner.
constexpr double TimeLimitSeconds = 120;

QString DifficultyText(TSolveDifficulty Difficulty) {
    switch (Difficulty) {
    case TSolveDifficulty::Line:
        return QObject::tr("line logic alone");
    case TSolveDifficulty::Probing:
        return QObject::tr("needs probing");
    case TSolveDifficulty::Search:
        break;
    }
    return QObject::tr("needs search");
}

} // namespace

// Window owns this object and Bar owns the panel with its label and buttons, so nothing is deleted
// by hand.
TMakeUniqueProposal::TMakeUniqueProposal(QWidget* Window, TBoardView* Board, QStatusBar* Bar)
    : QObject(Window), FWindow(Window), FBoard(Board) {
    pnlProposal = new QWidget(Bar);
    pnlProposal->setObjectName(QStringLiteral("pnlProposal"));
    auto* Layout = new QHBoxLayout(pnlProposal);
    Layout->setContentsMargins(0, 0, 0, 0);
    lblProposal = new QLabel(pnlProposal);
    lblProposal->setObjectName(QStringLiteral("lblProposal"));
    butApply = new QPushButton(tr("&Apply"), pnlProposal);
    butApply->setObjectName(QStringLiteral("butApply"));
    butDiscard = new QPushButton(tr("Cancel"), pnlProposal);
    butDiscard->setObjectName(QStringLiteral("butDiscard"));
    // The board keeps the keyboard: the buttons take the mouse only.
    butApply->setFocusPolicy(Qt::NoFocus);
    butDiscard->setFocusPolicy(Qt::NoFocus);
    Layout->addWidget(lblProposal);
    Layout->addWidget(butApply);
    Layout->addWidget(butDiscard);
    // Permanent, so that the menus' hints do not hide it; at the left of the verdict.
    Bar->insertPermanentWidget(0, pnlProposal);
    pnlProposal->hide();
    // The proposal stays up after the signal, so the receiver can still read Proposed(); taking it
    // down is left to a call of Drop.
    connect(butApply, &QPushButton::clicked, this, [this] {
        if (FShown)
            emit applyRequested();
    });
    connect(butDiscard, &QPushButton::clicked, this, [this] { Drop(); });
}

TMakeUniqueProposal::~TMakeUniqueProposal() = default;

QString TMakeUniqueProposal::AlreadyUniqueText() {
    return tr("The picture's clues have one solution already: nothing to change.");
}

QString TMakeUniqueProposal::NotFoundText(int Bound) {
    return tr("No change of up to %1 cells makes the picture's clues unique.").arg(Bound);
}

QString TMakeUniqueProposal::ProposalText(const TMakeUniqueResult& Result) {
    const int Count = static_cast<int>(Result.Changes.size());
    return Count == 1 ? tr("Make unique: change 1 cell")
                      : tr("Make unique: change %1 cells").arg(Count);
}

QString TMakeUniqueProposal::ProposalHint(const TMakeUniqueResult& Result) {
    return tr("Change the framed cells and the clues have one solution: %1.")
        .arg(DifficultyText(Result.Difficulty));
}

void TMakeUniqueProposal::Propose(const TZyGame& Game) {
    // Done before the search, so a run that fails or is cancelled leaves no older proposal on the
    // board.
    Drop();
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    // The worker works on a copy: the board repaints meanwhile.
    const std::vector<TCellState> Picture = Game.Board();
    // The worker fills this through a reference, so RunWithProgress may return only when the
    // search has ended.
    TMakeUniqueResult Result;
    RunWithProgress(FWindow, tr("Looking for the fewest cells to change\u2026"),
                    [&](TProgressShare& Share) {
                        TMakeUniqueOptions Options;
                        Options.Cancel = &Share.Cancel;
                        Options.TimeLimit = TimeLimitSeconds;
                        Options.Progress = [&Share](const TSolveProgress& Progress) {
                            Share.Fraction = Progress.Fraction;
                        };
                        Result = MakeUnique(Rows, Cols, Picture, Options);
                    });
    switch (Result.Status) {
    case TMakeUniqueStatus::AlreadyUnique:
        ZyShowMessage(FWindow, AlreadyUniqueText());
        return;
    case TMakeUniqueStatus::Failed:
        ZyShowMessage(FWindow, NotFoundText(MakeUniqueBound(Rows, Cols)));
        return;
    case TMakeUniqueStatus::Stopped:
        // Both the user's Cancel and the time limit end as Stopped; the reason tells them apart,
        // and only a stop the user did not ask for gets a box.
        if (Result.StopReason != "cancelled")
            ZyShowMessage(FWindow, tr("Make unique stopped: it took too long."));
        return;
    case TMakeUniqueStatus::Unique:
        break;
    }
    FProposed.Rows = Rows;
    FProposed.Cols = Cols;
    FProposed.Cells.clear();
    // Black becomes true and any other state false, so a gray cell would count as white.
    for (TCellState State : Result.Picture)
        FProposed.Cells.push_back(State == csBlack);
    // One flag a cell, row by row: with 15 columns, a change at row 2, column 4 sets flag 34. The
    // cast makes the product a std::size_t.
    std::vector<std::uint8_t> Frames(Picture.size(), 0);
    for (const auto& Change : Result.Changes)
        Frames[static_cast<std::size_t>(Change.Row) * Cols + Change.Col] = 1;
    FChangeCount = static_cast<int>(Result.Changes.size());
    FBoard->SetProposal(std::move(Frames));
    lblProposal->setText(ProposalText(Result));
    lblProposal->setToolTip(ProposalHint(Result));
    pnlProposal->setStatusTip(ProposalHint(Result));
    pnlProposal->show();
    // Set once the picture, frames and texts are complete, so a slot of shownChanged finds a whole
    // proposal.
    FShown = true;
    emit shownChanged(true);
}

void TMakeUniqueProposal::Drop() {
    if (!FShown)
        return;
    // Cleared first, so a call of Drop from within the steps below returns at once. Proposed()
    // hands out a reference to FProposed, so a caller that needs the picture after Drop must copy
    // it before.
    FShown = false;
    FChangeCount = 0;
    FProposed = {};
    FBoard->SetProposal({});
    pnlProposal->hide();
    emit shownChanged(false);
}

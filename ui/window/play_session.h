// Playing a puzzle against the clock: the timer in the status bar, Pause, the record of best
// times, the celebration of a board solved by hand, hints, Check my cells, the dots in white
// cells, and the commands that bring a puzzle to play (a random one, one of the collection).
// One of the main window's parts: the window forwards its menu items here, the other parts
// tell it of the board's events.
#pragma once

#include "solver/game/hint.h"
#include "solver/generator.h"
#include "ui/dialogs/play_records.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTimer;
struct TWindowParts;

class TPlaySession : public QObject {
    Q_OBJECT
public:
    explicit TPlaySession(TWindowParts& Parts);
    ~TPlaySession() override;

    // The record of solved puzzles, read when the window comes up. UseRecords reads another
    // file instead and answers what Load answered.
    TPlayRecords& Records() { return *FRecords; }
    QString UseRecords(const QString& FileName);

    // The timer: it starts with the first step on the board after a puzzle came up and stops
    // when the board is solved; it stands still while the window is inactive or minimised and
    // while paused. Time() is what it shows, in milliseconds.
    long long Time() const;
    bool TimerRunning() const;
    QLabel* TimerLabel() const { return lblTimer; }

    // View | Pause: stops the timer and hides the board until it is pressed again.
    bool Paused() const { return FUserPause; }
    void TogglePause();
    // Presses and keys change no cell: while paused, and after the board was solved by hand
    // until a step (Clear, Undo) makes it unsolved again.
    bool BlocksPainting() const { return FUserPause || FSolvedByHand; }

    // A new puzzle came up: the timer, the hints and the celebration start again. The timer
    // waits for the first step of play.
    void Restart();
    // The board stopped being solved.
    void BoardUnsolved();
    // Auto complete or Solve works on the board: no record and no celebration for this play.
    void Assisted() { FAssisted = true; }
    // The board became solved: for a board solved by hand stops the timer, keeps the record,
    // celebrates, and answers what the solved notice adds ("; your time 2:31, a new best").
    QString BoardSolved();

    // Game | Hint: shows the next step (the line framed, its cells marked, the reason in the
    // status bar); the same hint again paints its cells as one step.
    TZyHint Hint();
    int HintsUsed() const { return FHintsUsed; }
    // Game | Check my cells: marks the painted cells that disagree with the solution, or with
    // what every solution shares when there are several. Answers how many are marked, -1 when
    // there was nothing to check against.
    int CheckMyCells();
    // View | Mark white cells with a dot.
    void ToggleWhiteDots();

    // File | New | Random puzzle and File | Puzzles.
    void NewRandomPuzzle();
    void BrowsePuzzles();
    // Generates the puzzle of Options (behind the progress box) and opens it as a new unnamed
    // document; answers whether it did.
    bool OpenRandomPuzzle(const TGenerateOptions& Options);
    // The title of the generated puzzle of Options in the window's language: "Random 20 x 15,
    // needs probing, seed 1234" (width first), as `zy generate` names it in English.
    static QString RandomPuzzleTitle(const TGenerateOptions& Options);
    // Opens a puzzle file of the collection as File | Open (a document) or Import (.non, .xml)
    // does.
    void OpenPuzzleFile(const QString& FileName);
    // The folders the browser lists: the collection's, wherever the program finds it, and the
    // ones the user added.
    static QStringList CollectionFolders();

    // The time as the status bar and the notices show it: "2:31", "1:02:31".
    static QString TimeText(long long Milliseconds);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    long long Now() const;
    void Resume(bool Running);
    void UpdateTimer();
    void EndCelebration();
    // The undo stack moved while the timer waits: its first step of play starts it.
    void StepWhileWaiting();

    TWindowParts& FParts;
    std::unique_ptr<TPlayRecords> FRecords;
    QLabel* lblTimer = nullptr;
    QTimer* FTick = nullptr;
    QTimer* FCelebration = nullptr;
    // The timer: time gathered before FSince, and whether it runs since then.
    bool FStarted = false;
    QMetaObject::Connection FWaiting; // to the undo stack, until the timer starts
    bool FStopped = false;
    long long FGathered = 0;
    long long FSince = 0;
    bool FInactive = false;
    bool FMinimised = false;
    bool FUserPause = false;
    bool FAssisted = false;
    bool FSolvedByHand = false;
    int FHintsUsed = 0;
    // The hint shown last, and the board it was found on.
    TZyHint FLastHint;
    std::vector<TCellState> FHintBoard;
};

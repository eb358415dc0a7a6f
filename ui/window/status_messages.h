// The status bar: menu hints, the solved notice with its clock, and the position of the mouse
// or the keyboard's cursor at its right.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QStatusBar;
struct TWindowParts;

class TStatusMessages : public QObject {
    Q_OBJECT
public:
    // Puts a status bar with its position label into the parts' window.
    explicit TStatusMessages(TWindowParts& Parts);

    QStatusBar* Bar() const { return FBar; }
    // Where the mouse or the keyboard's cursor is on the board, and during a drag the length
    // of its run: at the right of the status bar, apart from its messages.
    QLabel* PositionLabel() const { return FPosition; }
    void SetPosition(const QString& Text);
    // A menu hint; its long part follows its first "|".
    void ShowHint(const QString& Hint);

    // The solved notice: when the board becomes solved the status bar says so with the time
    // since the puzzle came up; after it was unsolved it says so again when solved once more.
    static QString SolvedText(long long Milliseconds);
    // The notice where the status bar is too narrow for the whole one: "Solved!" and the time.
    static QString ShortSolvedText(long long Milliseconds);
    // The clock of the solved notice, in milliseconds from any fixed point; empty (the
    // default) for the system's monotonic clock.
    void SetPlayClock(std::function<long long()> Clock) { FPlayClock = std::move(Clock); }
    // A new puzzle came up: the solved notice's clock starts again, and a board that is solved
    // already is not announced.
    void StartPlay();
    void SolvedChanged(bool Solved);
    // Finished clues, errors in the clues and the solved notice: off while drawing.
    void SetProgressShown(bool Shown);
    // The position label gives way to a message that needs its room in the status bar, and
    // comes back with the room: when the message goes, the window widens or the position's
    // text gets shorter.
    void FitPosition();
    // The window's menu hints (status tip events) show here.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The clock's time now.
    long long PlayClockNow() const;

private:
    TWindowParts& FParts;
    QStatusBar* FBar = nullptr;
    QLabel* FPosition = nullptr;
    std::function<long long()> FPlayClock;
    long long FPlayStart = 0;
    // The last solved notice, whole and short: the one that fits is shown.
    QString FSolvedNotice;
    QString FSolvedShort;
};

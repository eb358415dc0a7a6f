// The help window: a memo with one of the program's two help texts.
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TfrmZyHelp : public QDialog {
    Q_OBJECT
public:
    // The memo holds its design text "memHelp" until Lines are set.
    explicit TfrmZyHelp(QWidget* Parent = nullptr);

    // Clears the memo and appends the lines one at a time (an empty line as an empty string).
    void SetLines(const QStringList& Value);
    // The memo's lines as they stand now, edits by the user included.
    QStringList Lines() const;

private:
    void butCloseClick();

    QPlainTextEdit* memHelp;
    QPushButton* butClose;
};

// The two texts of the Help menu: the rules of the puzzle (21 lines) and the program (27), in
// the user's language.
QStringList ZyPuzzleHelpLines();
QStringList ZyProgramHelpLines();

// A help command: creates a help window (Parent may be null: no owner), fills it with Lines,
// shows it modally until the user closes it, and frees it, also when a step fails.
void ShowZyHelp(QWidget* Parent, const QStringList& Lines);
// Help|Puzzle and Help|ZY studio.
inline void ShowPuzzleHelp(QWidget* Parent = nullptr) {
    ShowZyHelp(Parent, ZyPuzzleHelpLines());
}
inline void ShowProgramHelp(QWidget* Parent = nullptr) {
    ShowZyHelp(Parent, ZyProgramHelpLines());
}

/*
 * Holds a table of menu items with their shortcuts and puts these on a window's actions. KeysOf
 * chooses between the desktop's bindings and the table's own text. ApplyStandardKeys finds the
 * actions by object name, so the menus must be built before it is called.
 */
#include "ui/window/standard_keys.h"

#include <QAction>
#include <QWidget>

namespace {

const TStandardKey Keys[] = {
    {"mnuFileNewRandom", QKeySequence::New, "Ctrl+N"},
    {"mnuFileOpen", QKeySequence::Open, "Ctrl+O"},
    {"mnuFileSave", QKeySequence::Save, "Ctrl+S"},
    {"mnuFileSaveas", QKeySequence::SaveAs, "Ctrl+Shift+S"},
    {"mnuFilePrint", QKeySequence::Print, "Ctrl+P"},
    {"mnuFileExit", QKeySequence::Quit, "Ctrl+Q"},
    {"mnuHelpDurovaza", QKeySequence::HelpContents, "F1"},
    // Keys the board leaves alone: it takes Space, X, Backspace, Delete and the arrows.
    {"mnuGameCheck", QKeySequence::UnknownKey, "Ctrl+K"},
    {"mnuGameSolve", QKeySequence::UnknownKey, "Ctrl+L"},
};

} // namespace

std::span<const TStandardKey> StandardKeys() {
    // The span points into the static table, so it stays valid while the program runs.
    return Keys;
}

QList<QKeySequence> KeysOf(const TStandardKey& Key) {
    QList<QKeySequence> Sequences;
    if (Key.Standard != QKeySequence::UnknownKey)
        Sequences = QKeySequence::keyBindings(Key.Standard);
    // Also reached for a standard command without a binding: Qt has none for Quit on Windows, so
    // "Ctrl+Q" is used there.
    if (Sequences.isEmpty() && Key.Keys)
        Sequences = QKeySequence::listFromString(QString::fromLatin1(Key.Keys));
    return Sequences;
}

// A name without an action in Window is passed over. setShortcuts replaces the keys an item had
// before.
void ApplyStandardKeys(QWidget& Window) {
    for (const TStandardKey& Key : Keys)
        if (auto* Item = Window.findChild<QAction*>(QString::fromLatin1(Key.Item)))
            Item->setShortcuts(KeysOf(Key));
}

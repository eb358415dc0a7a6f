// The desktop's standard shortcuts on the main window's menu items, and keys of their own for
// Check puzzle and Solve.
#pragma once

#include <QKeySequence>

#include <span>

class QWidget;

struct TStandardKey {
    const char* Item; // the menu item's object name
    // The desktop's key for the command (QKeySequence::keyBindings), or UnknownKey.
    QKeySequence::StandardKey Standard;
    // The keys where the desktop has none for it ("; " between two), or nullptr.
    const char* Keys;
};

// New is Random puzzle, Help the program's help (ZY studio).
std::span<const TStandardKey> StandardKeys();

// The keys of Key: the desktop's, else its own.
QList<QKeySequence> KeysOf(const TStandardKey& Key);

// Puts the keys on the items of Window's menus that StandardKeys names; the menus show them.
void ApplyStandardKeys(QWidget& Window);

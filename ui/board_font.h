// The board font: "Tahoma", bold, at a given character-cell height in pixels.
#pragma once

#include <QFont>

// Registers the free Tahoma shipped with Wine (Debian package fonts-wine) with the application,
// once. Missing files are skipped quietly.
void LoadBoardFonts();
// True when "Tahoma" is available to the application.
bool BoardFontAvailable();
// "Tahoma" bold at the given height, or the default sans bold when Tahoma is missing.
QFont MakeBoardFont(int Height);

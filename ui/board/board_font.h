// The board font: bold, at a given character-cell height in pixels. "Tahoma" where its
// hand-tuned bold bitmaps apply (12 pixels and less on an unscaled display), drawn without
// smoothing as they are meant; elsewhere a face with a real bold outline, "DejaVu Sans" Bold,
// smoothed. The Wine Tahoma's bold outline draws no heavier than its regular one.
#pragma once

#include <QFont>

// Registers the free Tahoma shipped with Wine (Debian package fonts-wine) with the application,
// once. Missing files are skipped quietly.
void LoadBoardFonts();
// True when "Tahoma" is available to the application.
bool BoardFontAvailable();
// Tallest cell height in pixels that Tahoma's bold bitmaps cover.
inline constexpr int BoardBitmapMaxHeight = 12;
// The bold board font of the given cell height for a display of PixelRatio device pixels per
// pixel, falling back to the default sans bold when neither face is there.
QFont MakeBoardFont(int Height, qreal PixelRatio);
// The same for the application's display.
QFont MakeBoardFont(int Height);

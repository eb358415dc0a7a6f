// The program's artwork, drawn by code: the logo (a small solved puzzle with its clue numbers),
// its variants on the wizard's pages, and the program icon.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

class QWidget;

enum class TZyLogoKind {
    Plain,       // the logo itself: a solved 5 x 5 puzzle (a heart) with its clue numbers
    SizeArrows,  // with two red double arrows across it, one per direction (wizard: Size)
    RowClues,    // with the row clues in red (wizard: Row data)
    ColumnClues, // with the column clues in red (wizard: Column data)
    Question,    // with a large red question mark over it (wizard: End)
};

// The logo is 45 x 48 pixels and uses colours of the classic 16-colour palette only.
inline constexpr int ZyLogoWidth = 45;
inline constexpr int ZyLogoHeight = 48;

QImage ZyLogo(TZyLogoKind Kind = TZyLogoKind::Plain);
// The logo as a dialog in W's font shows it: ZyDialogScale times its size in W's logical
// pixels, drawn with every logo pixel a whole number of device pixels (then smoothed to the
// screen's ratio), so that it stays sharp on a scaled screen.
QPixmap ZyLogoPixmap(TZyLogoKind Kind, const QWidget& W);

// The program icon: the same puzzle without clues, square, drawn cell for cell at Size pixels
// (the grid fills 16 and 31 of 16 and 32 pixels; larger icons get wider lines).
QImage ZyIconImage(int Size);
// The icon as a scalable picture (SVG): the rectangles of ZyIconImage(256).
QByteArray ZyIconSvg();
// The icon of every window, with the 16 and 32 pixel images.
QIcon ZyProgramIcon();

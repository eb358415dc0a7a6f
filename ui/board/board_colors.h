// The colours of the board.
#pragma once

#include <QColor>

class QPalette;

namespace BoardColors {

inline const QColor White(255, 255, 255);
inline const QColor Gray(128, 128, 128);
inline const QColor Black(0, 0, 0);
inline const QColor Silver(192, 192, 192);
inline const QColor Green(0, 128, 0);
inline const QColor Maroon(128, 0, 0);
inline const QColor Olive(128, 128, 0);
// The rings over the cells that a drawn picture's clues leave open.
inline const QColor Mark(255, 64, 0);
// The frame of a cell that a proposal would change: a magenta of contrast over 3:1 on white
// and on black, edged in black inside so that it stands apart from a white cell, too.
inline const QColor Proposal(214, 0, 214);
// The clue corner while drawing, its title and mark white on it (a contrast of 5.9:1): a teal
// that is neither a light's nor a mark's colour.
inline const QColor DrawingMark(0, 110, 120);
// Check my cells: the cross over a painted cell that disagrees with the solution.
inline const QColor WrongCross(230, 0, 0);
// A hint: the frame around its line and the outline of the cells it forces.
inline const QColor HintFrame(255, 170, 0);
// The dot in white cells (View | Mark white cells with a dot).
inline const QColor WhiteDot(150, 150, 150);
// The celebration of a solved board: the veil over the clue areas and the frame around the
// picture.
inline const QColor SolvedVeil(0, 0, 0, 170);
inline const QColor SolvedFrame(0, 170, 60);
// Behind "Solved!" in the title's place.
inline const QColor SolvedTitle(0, 120, 45);
// The title and the clue numbers still open: black on the clue area's own gray, whatever the
// desktop theme's text colour (a dark theme's light text would not read there).
inline const QColor ClueText = Black;
// Clue numbers of finished clusters: light where open ones are black, and readable (contrast
// at least 3:1) on the gray and on the highlight alike.
inline const QColor ClueDone(240, 240, 240);
// The clue text of a line whose cells contradict it (with Flag errors on): a darker red than
// the error light's maroon, which reads poorly on the gray (2.8:1). This one has a contrast of
// 3.8:1 on the gray and 4.1:1 on the highlight; a red that reached 4.5:1 on the gray would
// look black.
inline const QColor ClueError(88, 0, 0);
// Behind the clues of the row and column under the mouse or the cursor: a blue as dark as the
// gray, so that the clue colours read on both.
inline const QColor ClueHighlight(110, 136, 170);
// The cross in an error light, so that the light tells its state without its colour too.
inline const QColor ErrorCross(255, 255, 255);
// The frame of the keyboard's cell, seen on black, white and gray.
inline const QColor Cursor(0, 120, 215);

} // namespace BoardColors

// The colours of the board that follow the desktop's palette: the gray of open cells and of
// the clue areas, the grid lines and the clue numbers. The light set is the one above; the
// dark set, for a palette whose window colour is dark, keeps the same contrasts between them
// on a darker gray, with the sides turned round: open numbers lighter than the gray (white),
// finished ones darker (black), the error numbers a light red.
struct TBoardColorSet {
    QColor Gray;
    QColor Grid;
    QColor ClueText;
    QColor ClueDone;
    QColor ClueError;
    QColor ClueHighlight;
};
const TBoardColorSet& LightBoardColors();
const TBoardColorSet& DarkBoardColors();
// Whether a palette is a dark one: its window colour darker than the middle gray.
bool IsDarkPalette(const QPalette& Palette);
// The set for a palette.
const TBoardColorSet& BoardColorsFor(const QPalette& Palette);

// The outline of a light: the colour packed as 0x00BBGGRR, times 3, integer-divided by 2.
QColor LightOutline(const QColor& Light);

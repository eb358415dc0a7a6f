#include "durovaza_icon.h"

#include "board_colors.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A solved 5 x 5 picture (a heart-like shape), one string per row.
const char* const Picture[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};

QPixmap PaintIcon(int Size) {
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(BoardColors::Gray);
    QPainter Canvas(&Pixmap);
    const int Cell = (Size - 2) / 5;
    const int Origin = (Size - 5 * Cell) / 2;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const QRect Box(Origin + c * Cell, Origin + r * Cell, Cell, Cell);
            Canvas.fillRect(Box, Picture[r][c] == '#' ? BoardColors::Black : BoardColors::White);
            Canvas.fillRect(QRect(Box.left(), Box.top(), Cell, 1), BoardColors::Silver);
            Canvas.fillRect(QRect(Box.left(), Box.top(), 1, Cell), BoardColors::Silver);
        }
    return Pixmap;
}

} // namespace

QIcon DuRovazaIcon() {
    QIcon Icon;
    Icon.addPixmap(PaintIcon(16));
    Icon.addPixmap(PaintIcon(32));
    return Icon;
}

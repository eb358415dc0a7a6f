#include "ui/board/board_colors.h"

#include <QPalette>

const TBoardColorSet& LightBoardColors() {
    static const TBoardColorSet Set = {BoardColors::Gray,      BoardColors::Silver,
                                       BoardColors::ClueText,  BoardColors::ClueDone,
                                       BoardColors::ClueError, BoardColors::ClueHighlight};
    return Set;
}

const TBoardColorSet& DarkBoardColors() {
    // Contrasts (WCAG 2) against the gray: open cells 3.3:1 to black and 6.3:1 to white; open
    // numbers 6.3:1, finished ones 3.3:1 and 21:1 apart; error numbers 3.6:1. On the
    // highlight: 6.6:1, 3.2:1 and 3.8:1. The grid lines stand out from the gray as the light
    // set's silver does from its gray (2.1:1 and 2.2:1).
    static const TBoardColorSet Set = {QColor(96, 96, 96),    QColor(150, 150, 150),
                                       QColor(255, 255, 255), QColor(0, 0, 0),
                                       QColor(255, 175, 175), QColor(70, 92, 140)};
    return Set;
}

bool IsDarkPalette(const QPalette& Palette) {
    return Palette.color(QPalette::Window).lightness() < 128;
}

const TBoardColorSet& BoardColorsFor(const QPalette& Palette) {
    return IsDarkPalette(Palette) ? DarkBoardColors() : LightBoardColors();
}

QColor LightOutline(const QColor& Light) {
    const unsigned Packed = static_cast<unsigned>(Light.red()) |
                            static_cast<unsigned>(Light.green()) << 8 |
                            static_cast<unsigned>(Light.blue()) << 16;
    const unsigned Outline = Packed * 3 / 2;
    return QColor(static_cast<int>(Outline & 0xFF), static_cast<int>(Outline >> 8 & 0xFF),
                  static_cast<int>(Outline >> 16 & 0xFF));
}

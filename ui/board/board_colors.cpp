#include "ui/board/board_colors.h"

QColor LightOutline(const QColor& Light) {
    const unsigned Packed = static_cast<unsigned>(Light.red()) |
                            static_cast<unsigned>(Light.green()) << 8 |
                            static_cast<unsigned>(Light.blue()) << 16;
    const unsigned Outline = Packed * 3 / 2;
    return QColor(static_cast<int>(Outline & 0xFF), static_cast<int>(Outline >> 8 & 0xFF),
                  static_cast<int>(Outline >> 16 & 0xFF));
}

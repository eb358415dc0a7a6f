/*
 * Finds a line's first paintable cell by scanning its fix points upward.
 */
#include "solver/game/zy_fixes.h"

#include "model/zy_error.h"

int FirstFix(const TZyFixes& Fixes) {
    ZyAssert(!Fixes.Empty(), 195);
    for (int i = 0; i < Fixes.Length(); ++i)
        if (Fixes[i] != 1)
            return i;
    return -1;
}

// Built by the tests only, never linked: ZyFormat's arguments are checked against its format by
// the compiler. With ZY_FORMAT_MATCHING it builds; without, an argument of the wrong type stops
// the build.
#include "model/zy_error.h"

std::string RowsText() {
#ifdef ZY_FORMAT_MATCHING
    return ZyFormat("%d rows of '%s'", 3, "Cat");
#else
    return ZyFormat("%d rows of '%s'", "three", 3);
#endif
}

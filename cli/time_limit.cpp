/*
 * Reads --time-limit with strtod and accepts only a finite number above zero with nothing after
 * it.
 */
#include "cli/time_limit.h"

#include "cli/zy_command.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

bool ReadTimeLimit(const TZyArgs& Args, double& Seconds, int& Exit) {
    Seconds = 0;
    if (!Args.Has("time-limit"))
        return true;
    const std::string Text = Args.Value("time-limit");
    char* End = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // refuse a good number.
    errno = 0;
    Seconds = std::strtod(Text.c_str(), &End);
    // strtod also reads "inf" and "nan", which isfinite turns away.
    if (Text.empty() || *End != '\0' || errno != 0 || !std::isfinite(Seconds) || Seconds <= 0) {
        std::cerr << "zy: --time-limit needs a positive number of seconds, not '" << Text << "'\n";
        Exit = 2;
        return false;
    }
    return true;
}

/*
 * Reads the thread count of -j with strtol and accepts it only if the whole text is a number in
 * range.
 */
#include "cli/jobs_option.h"

#include "cli/zy_command.h"

#include <cstdlib>
#include <iostream>
#include <string>

bool ReadJobs(const TZyArgs& Args, unsigned& Threads, int& Exit) {
    if (!Args.Has("jobs"))
        return true;
    const std::string Text = Args.Value("jobs");
    char* End = nullptr;
    const long Value = std::strtol(Text.c_str(), &End, 10);
    // "4x" leaves End at the 'x'. A number too large for long is clamped to its maximum, which the
    // upper limit refuses.
    if (Text.empty() || *End != '\0' || Value < 1 || Value > 1024) {
        std::cerr << "zy: -j needs a number of threads from 1 to 1024, not '" << Text << "'\n";
        Exit = 2;
        return false;
    }
    Threads = static_cast<unsigned>(Value);
    return true;
}

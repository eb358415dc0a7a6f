// The -j option, a number of threads, read alike by every command that takes it.
#pragma once

struct TZyArgs;

// The value of -j, a number of threads from 1 to 1024 (Threads unchanged when absent); false,
// after a usage message, when it is anything else (Exit is then the usage's exit code, 2).
bool ReadJobs(const TZyArgs& Args, unsigned& Threads, int& Exit);

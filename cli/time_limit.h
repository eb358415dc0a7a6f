// The --time-limit option, read alike by every command that takes it.
#pragma once

struct TZyArgs;

// The value of --time-limit in seconds (0 when absent); false, after a usage message, when it
// is not a positive number (Exit is then the usage's exit code, 2).
bool ReadTimeLimit(const TZyArgs& Args, double& Seconds, int& Exit);

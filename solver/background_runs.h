// Work that its caller stopped waiting for: a SAT solver told to stop that has not yet come to
// a point where it looks, or a large structure being freed. The caller returns at once; the
// work ends on a thread of its own, and every such thread is joined before the program ends.
#pragma once

#include <functional>

// Runs Work on a thread of its own. Threads that have finished are joined at the next call, the
// rest when the program ends (so a stopped solver never outlives the program's static data).
void RunInBackground(std::function<void()> Work);

// Waits until every piece of work handed to RunInBackground so far has ended.
void WaitForBackgroundRuns();

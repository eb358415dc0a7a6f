// Writing a file so that a failure never destroys the previous version: the text goes to a
// temporary file in the same folder, which replaces the target only once it is complete and
// on disk.
#pragma once

#include <functional>
#include <string>

enum class TSaveStep { Create, Write, Sync, Rename };

// Test seam: called before each step; a non-zero answer is taken as the errno of a failure of
// that step. An empty hook (the default) injects nothing.
using TSaveFaultHook = std::function<int(TSaveStep)>;
void SetSaveFaultHook(TSaveFaultHook Hook);

// Raises EInOutError (with the file closed and the temporary file removed) on any failure.
void WriteFileAtomically(const std::string& FileName, const std::string& Bytes);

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
// The temporary file is named TempNamePrefix(name of the target), this process's id, "." and
// six random characters: ".puzzle.zyd.durovaza-save-4711.a8Xk2Q". One that a killed save left
// behind is harmless and may be deleted once that process is gone.
//
// A name that leads into /proc (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) stands
// for an open descriptor, not a file: the text is written into that descriptor as a stream
// when it is one of this process's, open for writing, and the save is refused ("File access
// denied") otherwise. Nothing is renamed there, so ">> log" keeps what the log held.
void WriteFileAtomically(const std::string& FileName, const std::string& Bytes);

// The start of the temporary file's name for a target named TargetName (without its folder):
// ".TargetName.durovaza-save-", the target's name cut to 100 bytes.
std::string TempNamePrefix(const std::string& TargetName);

// The descriptor of this process that a save to FileName would write into as a stream (1 for
// /dev/stdout), or -1 when the save goes to a file.
int StreamTargetDescriptor(const std::string& FileName);

// Writes all of Bytes to an open descriptor, waiting while a pipe is full. Raises EInOutError.
void WriteToDescriptor(int Handle, const std::string& Bytes);

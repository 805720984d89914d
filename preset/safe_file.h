#pragma once
// Replacing a user's file so that no failure, crash or full medium can leave it half-written.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

// Replaces the contents of the file at `path` with `bytes`: the existing file is locked
// (flock and POSIX record locks both honoured), the bytes are written to a new file in the same
// folder, flushed to the medium, renamed over the target, and the folder is flushed. A symbolic
// link is followed: its target is replaced and the link stays. The replaced file keeps its
// permission bits; a new one gets 0666 less the umask. A target that is not a regular file (a
// device, a FIFO) is written in place and never renamed over.
// Throws FileOpenError when the target cannot be opened, created or locked, and FileWriteError
// when writing, flushing or renaming fails; the target then holds exactly what it held before,
// and no new file is left in the folder.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// Makes a write past the process's file size limit (`ulimit -f`) fail as a full medium does, so
// the save is reported and its new file removed, instead of the system ending the process with
// SIGXFSZ between the two. A program that saves calls it once at start.
void ReportOversizeWritesAsErrors();

}  // namespace quorvane

#pragma once
// The staged writer: a file is replaced by a complete new version or not at all.
// The data goes to a stage file beside the target (the target's path with
// ".tmp-v1" appended), is flushed to the disk and closed, then renamed over the
// target, and the folder is flushed so that the rename itself is durable. A crash
// at any point leaves either the previous file or the new one, whole; at worst a
// stage file stays behind, and the next write for the same target replaces it.

#include <cstddef>
#include <string>

// The step of a staged write that failed, in the order they run.
enum class QVStagedStep {
  none,         // the write succeeded
  open_stage,   // creating the stage file
  write,        // writing the bytes (the descriptor is unbuffered: nothing else to flush)
  sync,         // flushing the stage file to the disk
  close,        // closing the stage file
  rename,       // replacing the target with the stage file
  sync_folder,  // flushing the folder; the target already holds the new data
};

struct QVStagedWriteResult {
  QVStagedStep failed_step = QVStagedStep::none;
  int error = 0;             // errno of the failed step
  size_t bytes_written = 0;  // bytes that reached the stage file
};

// The stage file's path for a target path.
std::string qv_staged_path(const std::string& path);

// Writes `length` bytes to `path` through a stage file. On a failure before the
// rename the stage file is removed and the target is untouched. Prints nothing:
// callers word their own messages from the result.
QVStagedWriteResult qv_write_staged_file(const std::string& path, const void* data, size_t length);


#pragma once
// The staged writer: a file is replaced by a complete new version or not at all.
// The data goes to a stage file of its own beside the target, is flushed to the
// disk and closed, then renamed over the target, and the folder is flushed so
// that the rename itself is durable. A crash at any point leaves either the
// previous file or the new one, whole.
//
// Every write makes a new stage file, named after the target (cut to fit the
// folder's file-name limit) with ".tmp-" and six random characters, created
// exclusively and never through a link: a link planted beside the target cannot
// redirect the write, and two processes saving the same file at once never write
// into each other's stage. A stage file stays behind only when the process dies
// between creating and renaming it.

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
  std::string stage_path;    // the stage file of this write (the last one tried when none could be made)
};

// Writes `length` bytes to `path` through a stage file. On a failure before the
// rename the stage file is removed and the target is untouched. Prints nothing:
// callers word their own messages from the result.
QVStagedWriteResult qv_write_staged_file(const std::string& path, const void* data, size_t length);

// Whether a write of `path` could make its stage file now: makes one and
// removes it at once. 0, or the errno that making it failed with.
int qv_probe_stage_file(const std::string& path);

// Removes the stage files of `path` that writes killed before their rename left
// behind (regular files named as this writer names them, last written over a
// minute ago); returns how many. A younger stage stays: it may be another
// instance's write in progress, whose rename would fail without it.
size_t qv_remove_leftover_stage_files(const std::string& path);

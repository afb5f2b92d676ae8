#pragma once
// Opening a file that must be a plain file (battery RAM, the clock record,
// savestates, the preferences) without waiting on whatever stands in its place:
// a FIFO, a device, a socket or a folder is refused at once.

#include <string>

#include "state/file_handle.h"

// The file open for reading, or null with the reason in `refusal`: empty when
// nothing is at the path; else what stands there ("a FIFO, not a file") or why
// the file cannot be read ("Permission denied").
QVFile open_regular_file(const std::string& path, std::string* refusal);

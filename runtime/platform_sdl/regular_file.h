#pragma once
// Opening a file that must be a plain file (battery RAM, the clock record, the
// preferences) without waiting on whatever stands in its place: a FIFO, a
// device, a socket or a folder is refused at once.

#include <string>

#include "state/file_handle.h"

// The file open for reading, or null: then `refusal` names what stands at the
// path ("a folder", "a FIFO", ...) when it is not a regular file, and stays
// empty when nothing could be opened there (no file, no access).
QVFile open_regular_file(const std::string& path, std::string* refusal);

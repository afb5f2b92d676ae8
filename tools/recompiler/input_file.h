#pragma once
// Reading one of the recompiler's input files whole.

#include <functional>
#include <string>

#include "diagnostics.h"

// False, with "cannot read the WHAT (REASON)" against the path, when the path
// names a folder or the file cannot be read.
bool qv_read_input_file(const std::string& path, const std::string& what, std::string* bytes,
                        QVDiagnostics* diagnostics);

// Reads the file line by line: `read_line` takes each and returns the text of
// its error, reported against FILE:LINE, or "".
void qv_read_input_lines(const std::string& path, const std::string& what, QVDiagnostics* diagnostics,
                         const std::function<std::string(const std::string&)>& read_line);

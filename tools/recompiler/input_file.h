#pragma once
// Reading one of the recompiler's input files whole.

#include <string>

#include "diagnostics.h"

// False, with "cannot read the WHAT (REASON)" against the path, when the path
// names a folder or the file cannot be read.
bool qv_read_input_file(const std::string& path, const std::string& what, std::string* bytes,
                        QVDiagnostics* diagnostics);

#pragma once
// Writing the generated files: a file whose text is unchanged is left alone, so
// the build recompiles only the units that changed.

#include <string>
#include <vector>

#include "emit_program.h"

// False, with the reason, when a file cannot be written.
bool qv_write_generated_files(const std::string& directory, const std::vector<QVGeneratedFile>& files,
                              std::string* error);

#pragma once
// Reads source files into the program's statements: includes are expanded in
// place, incbin data is loaded, labels and constants are entered.

#include <optional>
#include <string>

#include "asm/program.h"

void qv_load_source(QVProgram& program, const std::string& text, const std::string& name,
                    const QVAsmOptions& options);

// Contents of a regular file; nullopt when it cannot be read.
std::optional<std::string> qv_read_file(const std::string& path);

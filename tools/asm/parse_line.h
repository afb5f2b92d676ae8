#pragma once
// Parses one source line into a statement: an optional label, then a
// constant, a directive or an instruction.

#include <string>
#include <string_view>

#include "asm/statement.h"

// `scope` is the current global label; a global label defined here replaces it.
// The label is set before the rest is parsed, so it survives an error there.
// Returns the error, empty on success.
std::string qv_parse_line(std::string_view text, std::string& scope, QVStatement& out);

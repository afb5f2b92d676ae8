#pragma once
// Macros: "NAME macro [PARAM, ...]" begins a definition and "endm" ends it; a
// later line "NAME [ARG, ...]" (after an optional label) stands for the body,
// each parameter replaced, as a whole word, by the text of its argument.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "asm/lexer.h"

struct QVMacro {
  std::string name;
  std::vector<std::string> params;
  std::vector<std::string> body;  // the lines as written
  uint32_t file = 0;
  uint32_t line = 0;
};

// A definition's first line: the macro with its name and parameters, or an
// error. False when the tokens are no definition.
bool qv_macro_definition(const std::vector<QVToken>& tokens, QVMacro& macro, std::string& error);
bool qv_is_macro_end(const std::vector<QVToken>& tokens);

// The arguments of a use: the text after the macro's name split at the commas
// outside quotes, trimmed; an empty text gives none.
std::vector<std::string> qv_macro_arguments(std::string_view text);

// The body line with every parameter word replaced by its argument; strings,
// character literals, comments and the digits of numbers are kept as written.
std::string qv_macro_substitute(std::string_view line, const QVMacro& macro, const std::vector<std::string>& args);

#pragma once
// The code of C++ source, the hexadecimal literals in it and the names it holds.

#include <cstdint>
#include <string>
#include <vector>

// The source with its comments and its string and character literals (raw
// strings included) blanked out, line breaks kept.
std::string code_of(const std::string& source);

struct HexLiteral {
  int line;          // 1-based
  std::string text;  // as written, e.g. "0xC6F2"
  uint64_t value;
};

// The hexadecimal literals of code that code_of has left.
std::vector<HexLiteral> hex_literals(const std::string& code);

// Whether the text holds the name as a whole word (not inside a longer name).
bool names_word(const std::string& text, const std::string& name);

#pragma once
// Splits one source line into tokens; a ';' ends the line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class QVTokenKind : uint8_t { ident, number, string, punct };

struct QVToken {
  QVTokenKind kind = QVTokenKind::punct;
  std::string text;   // identifier or operator as written; a string's decoded bytes
  int64_t value = 0;  // numbers and character literals
};

struct QVLexResult {
  std::vector<QVToken> tokens;
  std::string error;  // the first malformed token, if any
};

QVLexResult qv_tokenize(std::string_view line);

bool qv_is_punct(const QVToken& token, std::string_view text);
std::string qv_lower(std::string_view text);

#include "tools/source_literals.h"

#include <cctype>

namespace {

bool identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int hex_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10; }

// Copies the source, blanking what is not code.
class CodeCopy {
 public:
  explicit CodeCopy(const std::string& source) : s_(source) {}

  std::string code() {
    while (at_ < s_.size()) {
      if (starts("//")) {
        blank_to(s_.find('\n', at_));
      } else if (starts("/*")) {
        blank_past("*/", 2);
      } else if (const size_t prefix = raw_string_prefix(); prefix != 0) {
        const size_t open = std::min(s_.find('(', at_ + prefix), s_.size());
        blank_past(')' + s_.substr(at_ + prefix, open - at_ - prefix) + "\"", open - at_);
      } else if (s_[at_] == '"' || s_[at_] == '\'') {
        blank_quoted(s_[at_]);
      } else if (identifier_char(s_[at_])) {
        copy_word();
      } else {
        code_ += s_[at_++];
      }
    }
    return std::move(code_);
  }

 private:
  bool starts(const std::string& text) const { return s_.compare(at_, text.size(), text) == 0; }

  // A word, or a number with its digit separators, copied whole: a word
  // ending in R opens no raw string, a separator no character literal.
  void copy_word() {
    const bool number = std::isdigit(static_cast<unsigned char>(s_[at_]));
    while (at_ < s_.size() && (identifier_char(s_[at_]) || (number && (s_[at_] == '\'' || s_[at_] == '.')))) {
      code_ += s_[at_++];
    }
  }

  void blank_to(size_t end) {
    for (end = std::min(end, s_.size()); at_ < end; ++at_) code_ += s_[at_] == '\n' ? '\n' : ' ';
  }

  // Blanks up to and past the next `end`, looked for `first` characters in.
  void blank_past(const std::string& end, size_t first) {
    const size_t found = s_.find(end, at_ + first);
    blank_to(found == std::string::npos ? found : found + end.size());
  }

  // The length of R" with its encoding prefix where a raw string starts, else 0.
  size_t raw_string_prefix() const {
    if (at_ > 0 && identifier_char(s_[at_ - 1])) return 0;
    for (const std::string prefix : {"R\"", "u8R\"", "uR\"", "UR\"", "LR\""}) {
      if (starts(prefix)) return prefix.size();
    }
    return 0;
  }

  // A string or character literal ends at its closing quote or at the end of
  // the line.
  void blank_quoted(char quote) {
    size_t end = at_ + 1;
    while (end < s_.size() && s_[end] != quote && s_[end] != '\n') end += s_[end] == '\\' ? 2 : 1;
    blank_to(end < s_.size() && s_[end] == quote ? end + 1 : end);
  }

  const std::string& s_;
  size_t at_ = 0;
  std::string code_;
};

}  // namespace

std::string code_of(const std::string& source) { return CodeCopy(source).code(); }

std::vector<HexLiteral> hex_literals(const std::string& code) {
  std::vector<HexLiteral> found;
  int line = 1;
  for (size_t at = 0; at < code.size();) {
    if (code[at] == '\n') ++line;
    if (!identifier_char(code[at])) {
      ++at;
      continue;
    }
    const size_t start = at;
    while (at < code.size() && (identifier_char(code[at]) || code[at] == '\'' || code[at] == '.')) ++at;
    const std::string token = code.substr(start, at - start);
    if (token.size() < 3 || token[0] != '0' || std::tolower(token[1]) != 'x') continue;
    uint64_t value = 0;
    for (size_t i = 2; i < token.size() && (std::isxdigit(static_cast<unsigned char>(token[i])) || token[i] == '\''); ++i) {
      if (token[i] != '\'') value = value * 16 + uint64_t(hex_digit(token[i]));
    }
    found.push_back({line, token, value});
  }
  return found;
}

bool names_word(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || !identifier_char(text[at - 1])) && (end == text.size() || !identifier_char(text[end]))) return true;
  }
  return false;
}

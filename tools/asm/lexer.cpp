/*
 * Turns one line of assembly text into a list of tokens, stopping at a ';' outside quotes or at
 * the first error. qv_tokenize skips blanks and hands every other position to scan_token, which
 * picks a scanner from the first one or two characters. The scanners share one Scanner: they
 * advance pos, append to result.tokens and report trouble through fail(), which ends the loop. The
 * tokens already read also decide what a '%' means, so they have to be pushed in source order.
 */
#include "asm/lexer.h"

#include <cctype>
#include <cstdio>
#include <limits>

namespace {

constexpr std::string_view kOperatorPairs[] = {"<<", ">>", "<=", ">=", "==", "!=", "&&", "||"};
constexpr std::string_view kOperatorSingles = "+-*/%~!<>&^|()[],:=@";

struct Scanner {
  std::string_view line;
  size_t pos = 0;
  QVLexResult result;
};

// A leading '.' is accepted so that a local name such as ".loop" becomes one identifier.
bool is_ident_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Hex letters get a value whatever the base, so the caller must still compare the result with its
// base; -1 means no digit at all.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const int lower = std::tolower(static_cast<unsigned char>(c));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Yields '\0' past the end of the line, so callers can look ahead without a bounds check.
char peek(const Scanner& s, size_t ahead) {
  return s.pos + ahead < s.line.size() ? s.line[s.pos + ahead] : '\0';
}

void fail(Scanner& s, std::string message) {
  if (s.result.error.empty()) s.result.error = std::move(message);
}

void push(Scanner& s, QVTokenKind kind, std::string text, int64_t value) {
  s.result.tokens.push_back({kind, std::move(text), value});
}

// '%' right after a value is the remainder operator, elsewhere a binary
// prefix. A word that starts a statement, or "equ", is not a value.
bool follows_value(const std::vector<QVToken>& tokens) {
  if (tokens.empty()) return false;
  const QVToken& last = tokens.back();
  if (last.kind == QVTokenKind::ident) {
    // In "start: db %101" the word db follows a ':', so the '%' begins a binary number; in "ld a,
    // N %1" the N follows a ',', so it is a remainder.
    const bool starts_statement = tokens.size() == 1 || qv_is_punct(tokens[tokens.size() - 2], ":");
    return !starts_statement && qv_lower(last.text) != "equ";
  }
  return last.kind != QVTokenKind::punct || last.text == ")" || last.text == "@";
}

// A number whose digits start `prefix` characters in; the word must be all digits.
void scan_number(Scanner& s, size_t prefix, int64_t base) {
  // Takes the whole word, not just the valid digits, so that "12ab" is one malformed number
  // instead of the number 12 followed by a name.
  size_t end = s.pos + prefix;
  while (end < s.line.size() && is_word_char(s.line[end])) ++end;
  const std::string_view word = s.line.substr(s.pos, end - s.pos);
  s.pos = end;
  if (word.size() == prefix) return fail(s, "malformed number '" + std::string(word) + "'");
  int64_t value = 0;
  for (const char c : word.substr(prefix)) {
    const int digit = digit_value(c);
    if (digit < 0 || digit >= base) return fail(s, "malformed number '" + std::string(word) + "'");
    // Tests before multiplying, because signed overflow is undefined. The division rounds down, so
    // a value that passes still fits after "* base + digit".
    if (value > (std::numeric_limits<int64_t>::max() - digit) / base) {
      return fail(s, "number too large '" + std::string(word) + "'");
    }
    // For "$1F" the value goes 0, 1, then 1 * 16 + 15 = 31.
    value = value * base + digit;
  }
  push(s, QVTokenKind::number, std::string(word), value);
}

int escape_value(char c) {
  switch (c) {
    case 'n':
      return '\n';
    case '0':
      return '\0';
    case '"':
    case '\'':
    case '\\':
      return c;
    default:
      return -1;
  }
}

// Reads a quoted text with escapes; false when malformed (error set).
bool scan_quoted(Scanner& s, char quote, std::string& out) {
  ++s.pos;
  while (s.pos < s.line.size() && s.line[s.pos] != quote) {
    char c = s.line[s.pos++];
    if (c == '\\') {
      // A backslash at the end of the line peeks '\0', which matches no escape and is reported as
      // an unknown one.
      const int escaped = escape_value(peek(s, 0));
      if (escaped < 0) {
        fail(s, "unknown escape '\\" + std::string(1, peek(s, 0)) + "'");
        return false;
      }
      c = static_cast<char>(escaped);
      ++s.pos;
    }
    out.push_back(c);
  }
  // The loop ends either at the closing quote or at the end of the line; the latter means the
  // quote was not closed.
  if (s.pos == s.line.size()) {
    fail(s, quote == '"' ? "unterminated string" : "unterminated character literal");
    return false;
  }
  ++s.pos;
  return true;
}

void scan_char(Scanner& s) {
  std::string text;
  if (!scan_quoted(s, '\'', text)) return;
  // The size is counted after escapes are decoded, so '\n' holds one character and '' holds none.
  if (text.size() != 1) return fail(s, "a character literal holds exactly one character");
  // The cast keeps bytes from 0x80 up positive, giving 128 to 255.
  push(s, QVTokenKind::number, "'" + text + "'", static_cast<unsigned char>(text[0]));
}

void scan_string(Scanner& s) {
  std::string text;
  if (scan_quoted(s, '"', text)) push(s, QVTokenKind::string, std::move(text), 0);
}

void scan_ident(Scanner& s) {
  const size_t start = s.pos;
  while (s.pos < s.line.size() && is_word_char(s.line[s.pos])) ++s.pos;
  push(s, QVTokenKind::ident, std::string(s.line.substr(start, s.pos - start)), 0);
}

void scan_operator(Scanner& s) {
  // Pairs are tried before single characters; otherwise "<=" would come out as '<' and '='. At the
  // last character substr is one long and matches no pair.
  for (const std::string_view pair : kOperatorPairs) {
    if (s.line.substr(s.pos, 2) == pair) {
      s.pos += 2;
      return push(s, QVTokenKind::punct, std::string(pair), 0);
    }
  }
  const char c = s.line[s.pos];
  if (kOperatorSingles.find(c) == std::string_view::npos) {
    char shown[16];
    std::snprintf(shown, sizeof shown, std::isprint(static_cast<unsigned char>(c)) ? "'%c'" : "0x%02X",
                  static_cast<unsigned char>(c));
    return fail(s, std::string("unexpected character ") + shown);
  }
  ++s.pos;
  push(s, QVTokenKind::punct, std::string(1, c), 0);
}

void scan_token(Scanner& s) {
  const char c = s.line[s.pos];
  const char next = peek(s, 1);
  if (c == '$') return scan_number(s, 1, 16);
  // The prefixed forms must be tested before plain decimal, which would take "0x10" as one word
  // and reject its 'x'.
  if (c == '0' && (next == 'x' || next == 'X')) return scan_number(s, 2, 16);
  if (c == '0' && (next == 'b' || next == 'B')) return scan_number(s, 2, 2);
  if (c == '%' && (next == '0' || next == '1') && !follows_value(s.result.tokens)) {
    return scan_number(s, 1, 2);
  }
  if (std::isdigit(static_cast<unsigned char>(c))) return scan_number(s, 0, 10);
  if (c == '\'') return scan_char(s);
  if (c == '"') return scan_string(s);
  if (is_ident_start(c)) return scan_ident(s);
  scan_operator(s);
}

}  // namespace

QVLexResult qv_tokenize(std::string_view line) {
  Scanner s{line, 0, {}};
  // Each scan_token call either moves pos forward or sets the error, so the loop ends.
  while (s.pos < line.size() && s.result.error.empty()) {
    const char c = line[s.pos];
    if (c == ';') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      ++s.pos;
      continue;
    }
    scan_token(s);
  }
  return std::move(s.result);
}

bool qv_is_punct(const QVToken& token, std::string_view text) {
  return token.kind == QVTokenKind::punct && token.text == text;
}

std::string qv_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

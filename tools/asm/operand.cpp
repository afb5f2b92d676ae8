/*
 * Reduces the tokens of one operand to a pattern such as "a", "(hl+)" or "imm", plus an expression
 * when the pattern has an immediate. qv_parse_operand strips an enclosing bracket, tries the
 * inside as a register or condition, then as an offset from sp, and otherwise parses it as an
 * expression.
 */
#include "asm/operand.h"

#include <vector>

#include "asm/encoding.h"

namespace {

// Returns the bracket that must close this one, or '\0', which reads as false, for any other
// token.
char opening(const QVToken& token) {
  return qv_is_punct(token, "(") ? ')' : qv_is_punct(token, "[") ? ']' : '\0';
}

// Whether the bracket opening the operand closes at its last token.
bool is_enclosed(std::span<const QVToken> tokens) {
  std::vector<char> expected;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (const char close = opening(tokens[i])) {
      expected.push_back(close);
    } else if (qv_is_punct(tokens[i], ")") || qv_is_punct(tokens[i], "]")) {
      if (expected.empty() || tokens[i].text[0] != expected.back()) return false;
      expected.pop_back();
      // The first bracket must close at the very end: in "(4)+(5)" it closes at the third of seven
      // tokens, so the operand is a plain value and not memory.
      if (expected.empty()) return i == tokens.size() - 1;
    }
  }
  return false;
}

// A register or condition, including "hl+" / "hl-" and their spellings hli / hld.
std::optional<std::string> register_pattern(std::span<const QVToken> tokens) {
  if (tokens.empty() || tokens[0].kind != QVTokenKind::ident) return std::nullopt;
  const std::string word = qv_lower(tokens[0].text);
  if (tokens.size() == 2 && word == "hl" && (qv_is_punct(tokens[1], "+") || qv_is_punct(tokens[1], "-"))) {
    return word + tokens[1].text;
  }
  if (tokens.size() != 1) return std::nullopt;
  if (word == "hli") return "hl+";
  if (word == "hld") return "hl-";
  if (qv_is_register_word(word)) return word;
  return std::nullopt;
}

bool is_sp_offset(std::span<const QVToken> tokens) {
  // Asks for three tokens so that something follows the sign.
  return tokens.size() >= 3 && tokens[0].kind == QVTokenKind::ident && qv_lower(tokens[0].text) == "sp" &&
         (qv_is_punct(tokens[1], "+") || qv_is_punct(tokens[1], "-"));
}

}  // namespace

std::string qv_parse_operand(std::span<const QVToken> tokens, const std::string& scope, QVOperand& out) {
  const bool memory = !tokens.empty() && opening(tokens[0]) && is_enclosed(tokens);
  const std::span<const QVToken> inner = memory ? tokens.subspan(1, tokens.size() - 2) : tokens;
  // Registers come before expressions, so a register word standing alone is not looked up as a
  // symbol.
  if (const std::optional<std::string> reg = register_pattern(inner)) {
    // Both bracket kinds end up as round ones, so "[hl]" and "(hl)" share one pattern.
    out.pattern = memory ? "(" + *reg + ")" : *reg;
    return {};
  }
  std::span<const QVToken> value = inner;
  out.pattern = memory ? "(imm)" : "imm";
  if (!memory && is_sp_offset(inner)) {
    // sp-e keeps its '-' as the value's sign.
    value = inner.subspan(qv_is_punct(inner[1], "+") ? 2 : 1);
    out.pattern = "sp+imm";
  }
  // For "sp+5" the expression is "5", for "sp-5" it is "-5", both under the pattern "sp+imm".
  QVExprParse parsed = qv_parse_expr(value, scope);
  if (!parsed.error.empty()) return parsed.error;
  out.value = std::move(parsed.expr);
  return {};
}

/*
 * Parses one source line into a QVStatement and returns an error text, empty on success.
 * qv_parse_line takes off a leading label, then tries a constant, a RAM declaration, a directive
 * and an instruction in that order. The helpers work on spans into one token list, which has to
 * outlive them. The scope string is carried from line to line by the caller, because a global
 * label changes how later names are qualified.
 */
#include "asm/parse_line.h"

#include <cstdint>
#include <span>

#include "asm/match.h"
#include "asm/operand.h"
#include "asm/ram_area.h"
#include "asm/symbols.h"

namespace {

using Tokens = std::span<const QVToken>;

constexpr size_t kMany = SIZE_MAX;

struct Directive {
  std::string_view name;
  QVStatementKind kind;
  size_t min_operands;
  size_t max_operands;
};

// Names are in lower case because the word is lowered before the comparison. operand_count_error
// words its message from the maximum alone, so a row with a new range may need a new text there.
constexpr Directive kDirectives[] = {
    {"bank", QVStatementKind::bank, 1, 1},       {"org", QVStatementKind::org, 1, 1},
    {"db", QVStatementKind::db, 1, kMany},       {"dw", QVStatementKind::dw, 1, kMany},
    {"ds", QVStatementKind::ds, 1, 2},           {"align", QVStatementKind::align, 1, 2},
    {"include", QVStatementKind::include, 1, 1}, {"incbin", QVStatementKind::incbin, 1, 1},
    {"size", QVStatementKind::size, 1, 1},       {"fill", QVStatementKind::fill, 1, 1},
};

bool is_ident(const QVToken& token, std::string_view lower) {
  return token.kind == QVTokenKind::ident && qv_lower(token.text) == lower;
}

std::string split_operands(Tokens tokens, std::vector<Tokens>& out) {
  if (tokens.empty()) return {};
  size_t start = 0;
  // Runs one step past the last token so that the final operand is closed like the others.
  // Brackets are not considered: a comma inside them splits as well.
  for (size_t i = 0; i <= tokens.size(); ++i) {
    if (i < tokens.size() && !qv_is_punct(tokens[i], ",")) continue;
    // Two commas in a row, or one at either end, leave nothing between start and i.
    if (i == start) return "missing operand";
    out.push_back(tokens.subspan(start, i - start));
    start = i + 1;
  }
  return {};
}

std::string parse_label(Tokens& tokens, std::string& scope, QVStatement& out) {
  if (tokens.size() < 2 || tokens[0].kind != QVTokenKind::ident || !qv_is_punct(tokens[1], ":")) return {};
  // The reference stays valid after the next line, which moves the view and not the tokens.
  const std::string& name = tokens[0].text;
  tokens = tokens.subspan(2);
  std::string error;
  // Qualifies with the scope as it was before this label, which may change it just below.
  std::string full = qv_qualify(name, scope, error);
  if (!error.empty()) return error;
  // "global.local" names a local label without entering its scope.
  if (name.find('.') == std::string::npos) scope = name;
  out.label = std::move(full);
  return {};
}

bool is_constant(Tokens tokens) {
  return tokens.size() >= 2 && tokens[0].kind == QVTokenKind::ident &&
         (qv_is_punct(tokens[1], "=") || is_ident(tokens[1], "equ"));
}

std::string parse_constant(Tokens tokens, const std::string& scope, QVStatement& out) {
  std::string error;
  std::string name = qv_qualify(tokens[0].text, scope, error);
  if (!error.empty()) return error;
  QVExprParse value = qv_parse_expr(tokens.subspan(2), scope);
  if (!value.error.empty()) return value.error;
  out.kind = QVStatementKind::constant;
  out.name = std::move(name);
  out.args.push_back(std::move(value.expr));
  return {};
}

// "NAME wram BANK, ADDR [, SIZE]" and its kin.
std::optional<QVAsmArea> ram_declaration(Tokens tokens) {
  // The second word decides, whatever the first one is, so a name needs no colon before an area
  // word.
  if (tokens.size() < 2 || tokens[0].kind != QVTokenKind::ident || tokens[1].kind != QVTokenKind::ident) {
    return std::nullopt;
  }
  return qv_ram_area(qv_lower(tokens[1].text));
}

// Stored address first, so that the address is the constant's value.
std::string parse_ram_variable(Tokens tokens, QVAsmArea area, const std::string& scope, QVStatement& out) {
  std::string error;
  std::string name = qv_qualify(tokens[0].text, scope, error);
  if (!error.empty()) return error;
  std::vector<Tokens> operands;
  if (error = split_operands(tokens.subspan(2), operands); !error.empty()) return error;
  const bool banked = qv_ram_area_banked(area);
  const size_t required = banked ? 2 : 1;
  // A banked area takes two or three operands, the others one or two.
  if (operands.size() < required || operands.size() > required + 1) {
    return qv_lower(tokens[1].text) +
           (banked ? " takes a bank, an address and an optional size" : " takes an address and an optional size");
  }
  for (const Tokens operand : operands) {
    QVExprParse value = qv_parse_expr(operand, scope);
    if (!value.error.empty()) return value.error;
    out.args.push_back(std::move(value.expr));
  }
  // "NAME wram 1, $D000, 2" is stored as $D000, 1, 2. Without a bank the size follows the address
  // directly, so readers of args must look at the area first.
  if (banked) std::swap(out.args[0], out.args[1]);
  // Shares its kind with equ constants; the area tells them apart.
  out.kind = QVStatementKind::constant;
  out.area = area;
  out.name = std::move(name);
  return {};
}

std::string operand_count_error(const Directive& directive) {
  const char* count = directive.max_operands == kMany ? "at least one operand"
                      : directive.max_operands == 2   ? "one or two operands"
                                                      : "one operand";
  return std::string(directive.name) + " takes " + count;
}

// Each operand is an expression; db also takes strings, one byte per character.
std::string parse_values(const Directive& directive, const std::vector<Tokens>& operands,
                         const std::string& scope, QVStatement& out) {
  for (const Tokens operand : operands) {
    if (directive.kind == QVStatementKind::db && operand.size() == 1 &&
        operand[0].kind == QVTokenKind::string) {
      // "AB" adds the arguments 65 and 66. The cast keeps characters from 0x80 up in the range 128
      // to 255 instead of negative.
      for (const char c : operand[0].text) out.args.push_back(qv_number_expr(static_cast<unsigned char>(c)));
      continue;
    }
    QVExprParse value = qv_parse_expr(operand, scope);
    if (!value.error.empty()) return value.error;
    out.args.push_back(std::move(value.expr));
  }
  return {};
}

std::string parse_directive(const Directive& directive, const std::vector<Tokens>& operands,
                            const std::string& scope, QVStatement& out) {
  // This check also ensures that operands[0] exists for the file name below.
  if (operands.size() < directive.min_operands || operands.size() > directive.max_operands) {
    return operand_count_error(directive);
  }
  if (directive.kind == QVStatementKind::include || directive.kind == QVStatementKind::incbin) {
    if (operands[0].size() != 1 || operands[0][0].kind != QVTokenKind::string) {
      return std::string(directive.name) + " takes a file name in quotes";
    }
    // The file name goes into name, and args stays empty for these two kinds.
    out.name = operands[0][0].text;
  } else if (std::string error = parse_values(directive, operands, scope, out); !error.empty()) {
    return error;
  }
  out.kind = directive.kind;
  return {};
}

std::string parse_instruction(const std::string& mnemonic, const std::vector<Tokens>& operands,
                              const std::string& scope, QVStatement& out) {
  std::vector<std::string> patterns;
  std::vector<QVExpr> values;
  for (const Tokens operand : operands) {
    QVOperand parsed;
    if (std::string error = qv_parse_operand(operand, scope, parsed); !error.empty()) return error;
    patterns.push_back(std::move(parsed.pattern));
    // Register operands add a pattern but no value: "ld a,5" has two patterns and one argument.
    if (parsed.value) values.push_back(std::move(*parsed.value));
  }
  const QVEncoding* encoding = qv_match_instruction(mnemonic, std::move(patterns));
  if (!encoding) return "no form of '" + mnemonic + "' takes these operands";
  out.kind = QVStatementKind::instruction;
  out.encoding = encoding;
  out.args = std::move(values);
  return {};
}

}  // namespace

std::string qv_parse_line(std::string_view text, std::string& scope, QVStatement& out) {
  const QVLexResult lexed = qv_tokenize(text);
  if (!lexed.error.empty()) return lexed.error;
  // A view into lexed, which therefore has to live until the function returns.
  Tokens tokens = lexed.tokens;
  // A blank line or a label on its own ends here without an error, with the statement's kind left
  // as the caller set it.
  if (std::string error = parse_label(tokens, scope, out); !error.empty() || tokens.empty()) return error;
  // Tested before the directives, so "bank = 3" defines a constant named bank.
  if (is_constant(tokens)) return parse_constant(tokens, scope, out);
  if (const std::optional<QVAsmArea> area = ram_declaration(tokens)) {
    return parse_ram_variable(tokens, *area, scope, out);
  }
  if (tokens[0].kind != QVTokenKind::ident) return "expected a mnemonic or directive";
  const std::string word = qv_lower(tokens[0].text);
  std::vector<Tokens> operands;
  if (std::string error = split_operands(tokens.subspan(1), operands); !error.empty()) return error;
  for (const Directive& directive : kDirectives) {
    if (word == directive.name) return parse_directive(directive, operands, scope, out);
  }
  // Keeps an unknown word apart from a known mnemonic with unsuitable operands, which
  // parse_instruction reports.
  if (!qv_is_instruction(word)) return "unknown mnemonic or directive '" + tokens[0].text + "'";
  return parse_instruction(word, operands, scope, out);
}

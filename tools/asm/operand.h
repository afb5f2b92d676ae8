#pragma once
// Classifies an instruction operand into the pattern the encodings are keyed
// by. An operand wholly enclosed in one pair of ( ) or [ ] is a memory operand.

#include <optional>
#include <span>
#include <string>

#include "asm/expr.h"

struct QVOperand {
  std::string pattern;          // "a", "nz", "(hl+)", "imm", "(imm)", "sp+imm"
  std::optional<QVExpr> value;  // the immediate, if the pattern has one
};

// Returns the error, empty on success.
std::string qv_parse_operand(std::span<const QVToken> tokens, const std::string& scope, QVOperand& out);

#pragma once
// Expression trees and their parser: C operators with C precedence over
// numbers, symbols, '@' and high()/low()/bank().

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "asm/lexer.h"

enum class QVExprKind : uint8_t { number, symbol, here, bank, unary, binary };

// Unary: neg to low; the rest are binary.
enum class QVOp : uint8_t {
  neg,
  bit_not,
  log_not,
  high,
  low,
  mul,
  div,
  mod,
  add,
  sub,
  shl,
  shr,
  lt,
  le,
  gt,
  ge,
  eq,
  ne,
  bit_and,
  bit_xor,
  bit_or,
  log_and,
  log_or
};

struct QVExpr {
  QVExprKind kind = QVExprKind::number;
  QVOp op = QVOp::add;
  int64_t value = 0;
  std::string name;          // symbol and bank(): the full name
  std::vector<QVExpr> args;  // operands of unary and binary operators
};

struct QVExprParse {
  QVExpr expr;
  std::string error;
};

// `scope` is the global label that local names (".name") belong to.
QVExprParse qv_parse_expr(std::span<const QVToken> tokens, const std::string& scope);

QVExpr qv_number_expr(int64_t value);

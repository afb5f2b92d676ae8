#pragma once
// Evaluating expressions against the symbol table. The layout pass asks for
// values it needs at once; the final pass may use anything defined anywhere.

#include <cstdint>
#include <optional>
#include <string>

#include "asm/expr.h"

struct QVProgram;

struct QVValue {
  bool ok = false;
  int64_t value = 0;
  std::string error;  // empty on failure when the cause was already reported
};

struct QVEval {
  QVProgram& program;
  int64_t at;  // '@'; negative while not yet known
  bool final_pass;
  int depth = 0;  // nesting so far, through operators and constants
};

QVValue qv_evaluate(const QVExpr& expr, const QVEval& eval);

// Value of a constant; in the final pass a failure is reported at its definition.
QVValue qv_constant_value(QVProgram& program, const std::string& name, bool final_pass);

// Value of an operand of `statement`, reported there when it has none.
std::optional<int64_t> qv_value_of(QVProgram& program, size_t statement, const QVExpr& expr, int64_t at,
                                   bool final_pass);

// Reports "WHAT VALUE out of range (LO..HI)" unless lo <= value <= hi.
bool qv_check_range(QVProgram& program, size_t statement, int64_t value, int64_t lo, int64_t hi,
                    const char* what);

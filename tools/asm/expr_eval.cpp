/*
 * Evaluates expression trees to 64-bit integers. qv_evaluate recurses through operators and passes
 * names to evaluate_name, which reads a placed label directly and computes a constant on demand,
 * caching the result in its symbol. Failures travel up as messages until qv_value_of reports them
 * at the using statement, or, in the final pass, evaluate_constant reports them at the definition
 * and passes on an empty message. Failures before the final pass are not kept, since a label
 * placed later may still settle them.
 */
#include "asm/eval.h"
#include "asm/program.h"
#include "asm/ram_area.h"

namespace {

// Bounds the recursion through nested operators and constants defined by constants.
constexpr int kMaxDepth = 2048;

QVValue known(int64_t value) { return {true, value, {}}; }
QVValue failure(std::string message) { return {false, 0, std::move(message)}; }

// Two's complement wrap-around instead of signed overflow.
int64_t wrap(uint64_t value) { return static_cast<int64_t>(value); }

QVValue apply_unary(QVOp op, int64_t a) {
  switch (op) {
    case QVOp::neg:
      return known(wrap(0 - static_cast<uint64_t>(a)));
    case QVOp::bit_not:
      return known(~a);
    case QVOp::log_not:
      return known(!a);
    case QVOp::high:
      // high($1234) is $12. The mask also limits negative values to one byte, so high(-1) is $FF.
      return known((a >> 8) & 0xFF);
    default:
      return known(a & 0xFF);
  }
}

QVValue apply_division(QVOp op, int64_t a, int64_t b) {
  if (b == 0) return failure("division by zero");
  // The smallest int64_t divided by -1 does not fit and is undefined in C++, for the remainder
  // too. Negating with wrap-around gives the quotient, and the remainder is 0.
  if (b == -1) return known(op == QVOp::div ? wrap(0 - static_cast<uint64_t>(a)) : 0);
  // C++ truncates toward zero, so -7 / 2 is -3 and -7 % 2 is -1.
  return known(op == QVOp::div ? a / b : a % b);
}

QVValue apply_shift(QVOp op, int64_t a, int64_t b) {
  // Shifting a 64-bit value by a negative count or by 64 or more is undefined in C++, so the count
  // is checked first.
  if (b < 0 || b > 63) return failure("shift count " + std::to_string(b) + " out of range (0..63)");
  // The left shift goes through unsigned to wrap, while the right shift keeps the sign: -8 >> 1 is
  // -4.
  return known(op == QVOp::shl ? wrap(static_cast<uint64_t>(a) << b) : a >> b);
}

// Both operands arrive already evaluated, so && and || do not short-circuit: 0 && 1 / 0 fails with
// the division error. Comparisons and logical operators give 1 or 0.
QVValue apply_binary(QVOp op, int64_t a, int64_t b) {
  const uint64_t ua = static_cast<uint64_t>(a);
  const uint64_t ub = static_cast<uint64_t>(b);
  switch (op) {
    case QVOp::mul:
      return known(wrap(ua * ub));
    case QVOp::div:
    case QVOp::mod:
      return apply_division(op, a, b);
    case QVOp::add:
      return known(wrap(ua + ub));
    case QVOp::sub:
      return known(wrap(ua - ub));
    case QVOp::shl:
    case QVOp::shr:
      return apply_shift(op, a, b);
    case QVOp::lt:
      return known(a < b);
    case QVOp::le:
      return known(a <= b);
    case QVOp::gt:
      return known(a > b);
    case QVOp::ge:
      return known(a >= b);
    case QVOp::eq:
      return known(a == b);
    case QVOp::ne:
      return known(a != b);
    case QVOp::bit_and:
      return known(a & b);
    case QVOp::bit_xor:
      return known(a ^ b);
    case QVOp::bit_or:
      return known(a | b);
    case QVOp::log_and:
      return known(a && b);
    default:
      return known(a || b);
  }
}

QVValue evaluate_constant(const QVEval& outer, const std::string& name, QVSymbol& symbol) {
  switch (symbol.state) {
    case QVSymbolState::done:
      return known(symbol.value);
    case QVSymbolState::failed:
      // The failure was reported at the definition, so the empty message keeps each further use
      // silent.
      return {};
    case QVSymbolState::evaluating:
      return failure("circular definition of '" + name + "'");
    default:
      break;
  }
  // Set before the recursion so that a definition leading back to itself is noticed. With "a equ
  // b" and "b equ a", evaluating a starts b, which finds a still evaluating. In the final pass the
  // error is reported once, at b, and a fails silently.
  symbol.state = QVSymbolState::evaluating;
  QVProgram& program = outer.program;
  const QVExpr& definition = program.statements[symbol.statement].args[0];
  // '@' inside a constant means the place where it was defined, not where it is used, so the
  // cached value suits every use.
  QVValue value = qv_evaluate(definition, {program, symbol.at, outer.final_pass, outer.depth + 1});
  if (value.ok) {
    symbol.state = QVSymbolState::done;
    symbol.value = value.value;
    return value;
  }
  if (!outer.final_pass) {
    // Back to pending, so the next use or the final pass tries again. The message goes to the
    // caller, which decides whether to report it.
    symbol.state = QVSymbolState::pending;
    return value;
  }
  symbol.state = QVSymbolState::failed;
  if (!value.error.empty()) qv_report(program, symbol.statement, value.error);
  return {};
}

QVValue evaluate_name(const QVExpr& expr, const QVEval& eval);

// A banked RAM variable's bank, or the bank of what an alias ("x equ label") names.
QVValue bank_of_constant(const QVEval& eval, const std::string& name, const QVSymbol& symbol) {
  const QVStatement& s = eval.program.statements[symbol.statement];
  const QVEval inner{eval.program, symbol.at, eval.final_pass, eval.depth + 1};
  if (const QVExpr* bank = qv_ram_bank_expr(s)) return qv_evaluate(*bank, inner);
  // An alias is followed one link at a time by asking for the bank of the name it stands for. No
  // state is marked on this path, so a ring of aliases ends at the depth limit in evaluate_name.
  if (s.area == QVAsmArea::constant && s.args[0].kind == QVExprKind::symbol) {
    QVExpr target = s.args[0];
    target.kind = QVExprKind::bank;
    return evaluate_name(target, inner);
  }
  const char* what = s.area == QVAsmArea::hram ? "in HRAM, which has no banks" : "a constant";
  return failure("bank() takes a label or a banked RAM variable, '" + name + "' is " + what);
}

QVValue evaluate_name(const QVExpr& expr, const QVEval& eval) {
  // bank_of_constant calls in here directly, without passing the same check in qv_evaluate.
  if (eval.depth >= kMaxDepth) return failure("expression nested too deeply");
  const auto it = eval.program.symbols.find(expr.name);
  if (it == eval.program.symbols.end()) return failure("undefined symbol '" + expr.name + "'");
  QVSymbol& symbol = it->second;
  if (!symbol.is_label) {
    if (expr.kind == QVExprKind::bank) return bank_of_constant(eval, expr.name, symbol);
    return evaluate_constant(eval, expr.name, symbol);
  }
  // Layout places labels in statement order, so during that pass a label further down has no
  // address yet.
  if (symbol.state == QVSymbolState::unplaced) {
    return failure("'" + expr.name + "' must be defined before this point");
  }
  return known(expr.kind == QVExprKind::bank ? symbol.bank : symbol.value);
}

}  // namespace

QVValue qv_evaluate(const QVExpr& expr, const QVEval& eval) {
  if (eval.depth >= kMaxDepth) return failure("expression nested too deeply");
  const QVEval inner{eval.program, eval.at, eval.final_pass, eval.depth + 1};
  switch (expr.kind) {
    case QVExprKind::number:
      return known(expr.value);
    case QVExprKind::here:
      return eval.at >= 0 ? known(eval.at) : failure("'@' is not known before this point");
    case QVExprKind::symbol:
    case QVExprKind::bank:
      return evaluate_name(expr, eval);
    case QVExprKind::unary: {
      const QVValue a = qv_evaluate(expr.args[0], inner);
      return a.ok ? apply_unary(expr.op, a.value) : a;
    }
    case QVExprKind::binary: {
      const QVValue a = qv_evaluate(expr.args[0], inner);
      // The right side is not evaluated after the left fails, so an expression yields at most one
      // message.
      if (!a.ok) return a;
      const QVValue b = qv_evaluate(expr.args[1], inner);
      return b.ok ? apply_binary(expr.op, a.value, b.value) : b;
    }
  }
  return {};
}

// The name must be in the symbol table, as at() throws otherwise. Outside the final pass the
// message is only returned, and layout ignores it when it tries a constant early.
QVValue qv_constant_value(QVProgram& program, const std::string& name, bool final_pass) {
  QVSymbol& symbol = program.symbols.at(name);
  return evaluate_constant({program, symbol.at, final_pass}, name, symbol);
}

std::optional<int64_t> qv_value_of(QVProgram& program, size_t statement, const QVExpr& expr, int64_t at,
                                   bool final_pass) {
  const QVValue value = qv_evaluate(expr, {program, at, final_pass});
  if (value.ok) return value.value;
  // An empty message means the cause was already reported at a constant's definition, so a second
  // report here would only repeat it.
  if (!value.error.empty()) qv_report(program, statement, value.error);
  return std::nullopt;
}

bool qv_check_range(QVProgram& program, size_t statement, int64_t value, int64_t lo, int64_t hi,
                    const char* what) {
  if (value >= lo && value <= hi) return true;
  qv_report(program, statement,
            std::string(what) + " " + std::to_string(value) + " out of range (" + std::to_string(lo) + ".." +
                std::to_string(hi) + ")");
  return false;
}

/*
 * Parses a span of tokens into an expression tree by recursive descent. parse_binary handles
 * operators by precedence, parse_unary the prefix operators, and parse_primary numbers, names,
 * '@', calls and parentheses. They share one Parser, whose pos only moves forward and whose error
 * keeps the first message. After a failure the functions still return some expression, so the tree
 * may be used only when the returned error is empty.
 */
#include "asm/expr.h"
#include "asm/symbols.h"

namespace {

// Bounds the tree and so the recursion of parsing and evaluation.
constexpr int kMaxOperands = 1024;

// A higher precedence binds tighter. Prefix operators are parsed below this table and bind tighter
// than all of it.
struct BinaryOp {
  std::string_view text;
  QVOp op;
  int precedence;
};

constexpr BinaryOp kBinaryOps[] = {
    {"||", QVOp::log_or, 1}, {"&&", QVOp::log_and, 2}, {"|", QVOp::bit_or, 3}, {"^", QVOp::bit_xor, 4},
    {"&", QVOp::bit_and, 5}, {"==", QVOp::eq, 6},      {"!=", QVOp::ne, 6},    {"<", QVOp::lt, 7},
    {"<=", QVOp::le, 7},     {">", QVOp::gt, 7},       {">=", QVOp::ge, 7},    {"<<", QVOp::shl, 8},
    {">>", QVOp::shr, 8},    {"+", QVOp::add, 9},      {"-", QVOp::sub, 9},    {"*", QVOp::mul, 10},
    {"/", QVOp::div, 10},    {"%", QVOp::mod, 10},
};

struct Parser {
  std::span<const QVToken> tokens;
  const std::string& scope;
  size_t pos = 0;
  int operands = 0;
  std::string error;
};

bool at_end(const Parser& p) { return p.pos >= p.tokens.size(); }

bool at_punct(const Parser& p, std::string_view text) {
  return !at_end(p) && qv_is_punct(p.tokens[p.pos], text);
}

void fail(Parser& p, std::string message) {
  // Later messages are mostly consequences of the first, so callers can carry on and call fail
  // again without hiding the real cause.
  if (p.error.empty()) p.error = std::move(message);
}

std::string shown(const QVToken& token) {
  return token.kind == QVTokenKind::string ? "string \"" + token.text + "\"" : "'" + token.text + "'";
}

void expect_close(Parser& p) {
  if (at_punct(p, ")")) {
    ++p.pos;
  } else {
    fail(p, "missing ')' in expression");
  }
}

const BinaryOp* binary_at(const Parser& p) {
  if (at_end(p) || p.tokens[p.pos].kind != QVTokenKind::punct) return nullptr;
  for (const BinaryOp& op : kBinaryOps) {
    // Whole tokens are compared, so "<" cannot match the start of "<=" and the order of the table
    // does not matter.
    if (p.tokens[p.pos].text == op.text) return &op;
  }
  return nullptr;
}

QVExpr make_unary(QVOp op, QVExpr operand) {
  QVExpr e;
  e.kind = QVExprKind::unary;
  e.op = op;
  e.args.push_back(std::move(operand));
  return e;
}

QVExpr make_binary(QVOp op, QVExpr lhs, QVExpr rhs) {
  QVExpr e;
  e.kind = QVExprKind::binary;
  e.op = op;
  e.args.push_back(std::move(lhs));
  e.args.push_back(std::move(rhs));
  return e;
}

QVExpr make_name(Parser& p, QVExprKind kind, const std::string& name) {
  QVExpr e;
  e.kind = kind;
  std::string error;
  // The tree stores the full name, so evaluation needs no scope. Any error from qualifying the
  // name becomes the parser's error.
  e.name = qv_qualify(name, p.scope, error);
  if (!error.empty()) fail(p, error);
  return e;
}

QVExpr parse_binary(Parser& p, int min_precedence);

// high(x), low(x), bank(label); the '(' is next.
QVExpr parse_call(Parser& p, const std::string& function) {
  ++p.pos;
  QVExpr result;
  if (function != "bank") {
    result = make_unary(function == "high" ? QVOp::high : QVOp::low, parse_binary(p, 1));
  } else if (!at_end(p) && p.tokens[p.pos].kind == QVTokenKind::ident) {
    result = make_name(p, QVExprKind::bank, p.tokens[p.pos++].text);
  } else {
    fail(p, "bank() takes a label");
  }
  expect_close(p);
  return result;
}

QVExpr parse_primary(Parser& p) {
  if (at_end(p)) {
    fail(p, "missing value in expression");
    return {};
  }
  const QVToken& token = p.tokens[p.pos++];
  if (token.kind == QVTokenKind::number) return qv_number_expr(token.value);
  if (token.kind == QVTokenKind::ident) {
    const std::string lower = qv_lower(token.text);
    const bool function = lower == "high" || lower == "low" || lower == "bank";
    // The three function names are special only before a '('. Otherwise they are ordinary symbols
    // and keep the case they were written in.
    if (function && at_punct(p, "(")) return parse_call(p, lower);
    return make_name(p, QVExprKind::symbol, token.text);
  }
  if (qv_is_punct(token, "@")) {
    QVExpr here;
    here.kind = QVExprKind::here;
    return here;
  }
  if (qv_is_punct(token, "(")) {
    // Parentheses start again at the lowest precedence and leave no node, as the shape of the tree
    // already records the grouping.
    QVExpr inner = parse_binary(p, 1);
    expect_close(p);
    return inner;
  }
  fail(p, "unexpected " + shown(token) + " in expression");
  return {};
}

QVExpr parse_unary(Parser& p) {
  // Each parenthesis, call argument and prefix operator passes through here again, so this count
  // limits nesting as well as length.
  if (++p.operands > kMaxOperands) {
    fail(p, "expression too long");
    return {};
  }
  if (at_punct(p, "-") || at_punct(p, "~") || at_punct(p, "!")) {
    const char sign = p.tokens[p.pos++].text[0];
    const QVOp op = sign == '-' ? QVOp::neg : sign == '~' ? QVOp::bit_not : QVOp::log_not;
    // Prefix operators nest to the right, so -~1 negates the result of ~1.
    return make_unary(op, parse_unary(p));
  }
  return parse_primary(p);
}

// Precedence climbing; all binary operators are left-associative.
QVExpr parse_binary(Parser& p, int min_precedence) {
  QVExpr lhs = parse_unary(p);
  while (p.error.empty()) {
    const BinaryOp* op = binary_at(p);
    if (!op || op->precedence < min_precedence) break;
    ++p.pos;
    // The right side accepts only tighter operators. In 8 - 4 - 2 it takes just the 4, and the
    // loop then subtracts 2 from (8 - 4), giving 2; without the + 1 it would be 8 - (4 - 2) = 6.
    // In 1 + 2 * 3 it takes 2 * 3 whole.
    lhs = make_binary(op->op, std::move(lhs), parse_binary(p, op->precedence + 1));
  }
  return lhs;
}

}  // namespace

QVExprParse qv_parse_expr(std::span<const QVToken> tokens, const std::string& scope) {
  Parser p{tokens, scope, 0, 0, {}};
  QVExprParse result{parse_binary(p, 1), {}};
  // Parsing stops at the first token that cannot continue the expression, such as the 2 in "1 2"
  // or an unmatched ')'. Leftover tokens are an error, unless one was already found.
  if (p.error.empty() && !at_end(p)) fail(p, "unexpected " + shown(tokens[p.pos]) + " in expression");
  result.error = std::move(p.error);
  return result;
}

QVExpr qv_number_expr(int64_t value) {
  QVExpr e;
  e.value = value;
  return e;
}

/*
 * Fills the symbol table as statements are read and expands local names to full ones.
 */
#include "asm/symbols.h"

#include "asm/program.h"

namespace {

void define(QVProgram& program, size_t statement, const std::string& name, QVSymbol symbol) {
  // try_emplace leaves an existing entry alone, so the first definition stays in force.
  const auto [it, added] = program.symbols.try_emplace(name, symbol);
  if (!added) {
    qv_report(
        program, statement,
        "duplicate symbol '" + name + "' (first defined at " + qv_where(program, it->second.statement) + ")");
  }
}

}  // namespace

std::string qv_qualify(const std::string& name, const std::string& scope, std::string& error) {
  // Under "main", ".loop" becomes "main.loop"; `error` is written only when there is no scope.
  if (name[0] != '.') return name;
  if (scope.empty()) error = "local name '" + name + "' has no global label before it";
  return scope + name;
}

void qv_define_symbols(QVProgram& program, size_t statement) {
  const QVStatement& s = program.statements[statement];
  if (!s.label.empty()) {
    // A line may define both kinds: its label waits for layout, its constant for evaluation.
    define(program, statement, s.label, {true, QVSymbolState::unplaced, 0, 0, -1, statement});
  }
  if (s.kind == QVStatementKind::constant) {
    define(program, statement, s.name, {false, QVSymbolState::pending, 0, 0, -1, statement});
  }
}

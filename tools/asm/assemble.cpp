/*
 * Drives the assembler's stages over one program and turns what they leave in it into the result.
 * Source is loaded, laid out and emitted in that order, each stage working on the same program.
 * The symbol table is then built in passes, first plain values, then aliases, then views, and the
 * operand list is looked up in the finished table.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "asm/assembler.h"
#include "asm/emit.h"
#include "asm/layout.h"
#include "asm/source.h"

namespace {

QVAsmSymbol exported(const QVProgram& program, const QVSymbol& symbol) {
  QVAsmSymbol out;
  out.value = symbol.value;
  if (symbol.is_label) {
    out.area = QVAsmArea::rom;
    out.bank = symbol.bank;
    return out;
  }
  out.area = program.statements[symbol.statement].area;
  // A constant keeps bank -1 and size 0 here; if it proves to be an alias, exported_symbols fills
  // in area and bank later.
  if (out.area != QVAsmArea::constant) {
    out.bank = symbol.bank;
    out.size = symbol.size;
  }
  return out;
}

// The label or RAM variable that an alias ("x equ y") names, through any chain of aliases.
const std::string* alias_target(const QVProgram& program, const std::map<std::string, QVAsmSymbol>& symbols,
                                const std::string& name) {
  const std::string* target = &name;
  // Each step follows one equ. The bound ends a chain that loops back on itself, which then yields
  // null.
  for (size_t step = 0; step <= symbols.size(); ++step) {
    const QVSymbol& symbol = program.symbols.at(*target);
    const QVStatement& s = program.statements[symbol.statement];
    // With "a equ b", "b equ c" and c a label, both a and b give c, while c gives null because it
    // is no alias itself. The pointer returned for an alias points into the program's statements.
    if (symbol.is_label || s.area != QVAsmArea::constant) return target == &name ? nullptr : target;
    // An expression such as "x + 1" is no alias, and a name missing from the table ends the search
    // too.
    if (s.args[0].kind != QVExprKind::symbol || !symbols.count(s.args[0].name)) return nullptr;
    target = &s.args[0].name;
  }
  return nullptr;
}

bool is_ram(const QVAsmSymbol& symbol) { return symbol.area != QVAsmArea::constant && symbol.area != QVAsmArea::rom; }

// The RAM variables and their aliases that an expression names, in the order it
// names them; bank(x) names a bank, no address.
void ram_names_in(const QVExpr& expr, const std::map<std::string, QVAsmSymbol>& symbols,
                  std::vector<std::string>* names) {
  if (expr.kind == QVExprKind::symbol) {
    const auto symbol = symbols.find(expr.name);
    if (symbol != symbols.end() && is_ram(symbol->second)) names->push_back(expr.name);
  }
  for (const QVExpr& arg : expr.args) ram_names_in(arg, symbols, names);
}

std::map<std::string, QVAsmSymbol> exported_symbols(const QVProgram& program) {
  std::map<std::string, QVAsmSymbol> symbols;
  for (const auto& [name, symbol] : program.symbols) {
    if (symbol.state == QVSymbolState::done) symbols[name] = exported(program, symbol);
  }
  // The order of names does not matter: alias_target reads the areas in the program, not the ones
  // rewritten here.
  for (auto& [name, symbol] : symbols) {
    if (symbol.area != QVAsmArea::constant) continue;
    if (const std::string* target = alias_target(program, symbols, name)) {
      symbol.area = symbols.at(*target).area;
      symbol.bank = symbols.at(*target).bank;
      symbol.alias_of = *target;
    }
  }
  // Runs after the aliases are resolved, since ram_names_in must recognise an alias of a RAM
  // variable as RAM.
  for (auto& [name, symbol] : symbols) {
    const QVSymbol& defined = program.symbols.at(name);
    if (defined.is_label || !is_ram(symbol) || !symbol.alias_of.empty()) continue;
    std::vector<std::string> named;
    ram_names_in(program.statements[defined.statement].args[0], symbols, &named);
    if (!named.empty()) symbol.view_of = named.front();
  }
  return symbols;
}

std::vector<QVAsmOperandName> operand_names(const QVProgram& program,
                                            const std::map<std::string, QVAsmSymbol>& symbols) {
  std::vector<QVAsmOperandName> operands;
  for (const QVStatement& s : program.statements) {
    if (s.kind != QVStatementKind::instruction || s.out_of_window) continue;
    std::vector<std::string> named;
    for (const QVExpr& arg : s.args) ram_names_in(arg, symbols, &named);
    // The set gives one entry for an instruction that names the same variable twice.
    for (const std::string& name : std::set<std::string>(named.begin(), named.end())) {
      operands.push_back({s.bank, s.address, name});
    }
  }
  std::sort(operands.begin(), operands.end(), [](const QVAsmOperandName& a, const QVAsmOperandName& b) {
    return std::tie(a.bank, a.address, a.name) < std::tie(b.bank, b.address, b.name);
  });
  return operands;
}

}  // namespace

QVAsmResult qv_assemble_text(const std::string& text, const std::string& name, const QVAsmOptions& options) {
  QVProgram program;
  qv_load_source(program, text, name, options);
  qv_layout(program);
  QVImage image;
  qv_emit(program, image);
  QVAsmResult result;
  result.image = qv_image_finish(program, image);
  result.symbols = exported_symbols(program);
  result.operand_names = operand_names(program, result.symbols);
  // Taken last, to include what the earlier stages reported.
  result.diagnostics = qv_diagnostics(program);
  return result;
}

QVAsmResult qv_assemble_file(const std::string& path, const QVAsmOptions& options) {
  const std::optional<std::string> text = qv_read_file(path);
  if (!text) {
    QVAsmResult result;
    result.diagnostics.push_back({path, 0, "cannot read the file"});
    return result;
  }
  return qv_assemble_text(*text, path, options);
}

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
  for (size_t step = 0; step <= symbols.size(); ++step) {
    const QVSymbol& symbol = program.symbols.at(*target);
    const QVStatement& s = program.statements[symbol.statement];
    if (symbol.is_label || s.area != QVAsmArea::constant) return target == &name ? nullptr : target;
    if (s.args[0].kind != QVExprKind::symbol || !symbols.count(s.args[0].name)) return nullptr;
    target = &s.args[0].name;
  }
  return nullptr;
}

std::map<std::string, QVAsmSymbol> exported_symbols(const QVProgram& program) {
  std::map<std::string, QVAsmSymbol> symbols;
  for (const auto& [name, symbol] : program.symbols) {
    if (symbol.state == QVSymbolState::done) symbols[name] = exported(program, symbol);
  }
  for (auto& [name, symbol] : symbols) {
    if (symbol.area != QVAsmArea::constant) continue;
    if (const std::string* target = alias_target(program, symbols, name)) {
      symbol.area = symbols.at(*target).area;
      symbol.bank = symbols.at(*target).bank;
      symbol.alias_of = *target;
    }
  }
  return symbols;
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

#include "asm/assembler.h"
#include "asm/emit.h"
#include "asm/layout.h"
#include "asm/source.h"

namespace {

std::map<std::string, QVAsmSymbol> exported_symbols(const QVProgram& program) {
  std::map<std::string, QVAsmSymbol> symbols;
  for (const auto& [name, symbol] : program.symbols) {
    if (symbol.state == QVSymbolState::done) {
      symbols[name] = {symbol.value, symbol.is_label ? symbol.bank : -1};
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

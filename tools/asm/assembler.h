#pragma once
// SM83 assembler: turns source text into a cartridge image. Tests build their
// fixtures with it and the stand-in cartridge is written for it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct QVAsmOptions {
  std::vector<std::string> include_dirs;  // searched after the including file's directory
};

struct QVAsmDiagnostic {
  std::string file;
  uint32_t line = 0;  // 0: the file as a whole
  std::string message;
};

struct QVAsmSymbol {
  int64_t value = 0;
  int bank = -1;  // ROM bank a label was placed in; -1 for constants
};

struct QVAsmResult {
  std::vector<uint8_t> image;  // empty whenever there are diagnostics
  std::vector<QVAsmDiagnostic> diagnostics;
  std::map<std::string, QVAsmSymbol> symbols;  // labels and constants by full name
};

QVAsmResult qv_assemble_file(const std::string& path, const QVAsmOptions& options);
// `name` stands for the file in diagnostics; includes are looked up next to it.
QVAsmResult qv_assemble_text(const std::string& text, const std::string& name, const QVAsmOptions& options);

// "FILE:LINE: error: TEXT"
std::string qv_asm_format(const QVAsmDiagnostic& diagnostic);

#pragma once
// Everything one assembly run works on.

#include <string>
#include <vector>

#include "asm/assembler.h"
#include "asm/statement.h"
#include "asm/symbols.h"

struct QVReport {
  uint32_t file;  // index into QVProgram::files
  uint32_t line;
  std::string message;
};

struct QVProgram {
  std::vector<std::string> files;
  std::vector<QVStatement> statements;  // all files, includes expanded, in assembly order
  QVSymbolTable symbols;
  std::vector<QVReport> reports;
};

void qv_report_line(QVProgram& program, uint32_t file, uint32_t line, std::string message);
void qv_report(QVProgram& program, size_t statement, std::string message);
// "FILE:LINE" of a statement, for messages that point at a second place.
std::string qv_where(const QVProgram& program, size_t statement);

// The reports by file, in the order the files were read, and by line.
std::vector<QVAsmDiagnostic> qv_diagnostics(const QVProgram& program);

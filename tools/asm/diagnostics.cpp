/*
 * Collects errors as file index, line and text, and turns them into printable diagnostics. Stages
 * may report in any order; sorting happens only when the list is read.
 */
#include <algorithm>

#include "asm/program.h"

void qv_report_line(QVProgram& program, uint32_t file, uint32_t line, std::string message) {
  program.reports.push_back({file, line, std::move(message)});
}

void qv_report(QVProgram& program, size_t statement, std::string message) {
  const QVStatement& s = program.statements[statement];
  qv_report_line(program, s.file, s.line, std::move(message));
}

std::string qv_where(const QVProgram& program, size_t statement) {
  const QVStatement& s = program.statements[statement];
  return program.files[s.file] + ":" + std::to_string(s.line);
}

std::vector<QVAsmDiagnostic> qv_diagnostics(const QVProgram& program) {
  std::vector<QVReport> reports = program.reports;
  // Files sort by their index in program.files, not by name, and the stable sort keeps reports on
  // one line in the order they were made.
  std::stable_sort(reports.begin(), reports.end(), [](const QVReport& a, const QVReport& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  std::vector<QVAsmDiagnostic> diagnostics;
  for (QVReport& report : reports) {
    diagnostics.push_back({program.files[report.file], report.line, std::move(report.message)});
  }
  return diagnostics;
}

std::string qv_asm_format(const QVAsmDiagnostic& diagnostic) {
  const std::string line = diagnostic.line ? ':' + std::to_string(diagnostic.line) : "";
  return diagnostic.file + line + ": error: " + diagnostic.message;
}

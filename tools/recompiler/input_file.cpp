#include "input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

bool qv_read_input_file(const std::string& path, const std::string& what, std::string* bytes,
                        QVDiagnostics* diagnostics) {
  std::error_code error;
  std::string reason;
  // On some systems fopen succeeds on a folder, so folders are ruled out first.
  if (std::filesystem::is_directory(path, error)) {
    reason = "it is a folder";
  } else if (FILE* file = std::fopen(path.c_str(), "rb")) {
    bytes->clear();
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof(buffer), file)) != 0;) bytes->append(buffer, got);
    // Taken before fclose, which may change errno.
    if (std::ferror(file)) reason = std::strerror(errno);
    std::fclose(file);
  } else {
    reason = std::strerror(errno);
  }
  if (reason.empty()) return true;
  qv_report(diagnostics, {path, 0}, "cannot read the " + what + " (" + reason + ")");
  return false;
}

void qv_read_input_lines(const std::string& path, const std::string& what, QVDiagnostics* diagnostics,
                         const std::function<std::string(const std::string&)>& read_line) {
  std::string text;
  if (!qv_read_input_file(path, what, &text, diagnostics)) return;
  std::istringstream lines(text);
  QVSourceLocation where{path, 0};
  for (std::string line; std::getline(lines, line);) {
    // Counted before the call, so the first line is 1; blank lines count and reach read_line too.
    ++where.line;
    if (std::string error = read_line(line); !error.empty()) qv_report(diagnostics, where, std::move(error));
  }
}

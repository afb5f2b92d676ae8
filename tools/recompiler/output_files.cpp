/*
 * Writes the generated units into a directory, replacing only those whose text has changed. It
 * stops at the first failure, and units already replaced stay so.
 */
#include "output_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A missing or unreadable file counts as different, so it gets written.
bool has_text(const std::filesystem::path& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream current;
  current << in.rdbuf();
  return current.str() == text;
}

// Written next to the file and renamed over it, so that an interrupted build
// leaves no half-written unit behind.
bool write_file(const std::filesystem::path& path, const std::string& text) {
  // In the same directory, so the rename stays within one file system.
  const std::filesystem::path staged = path.string() + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(staged, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(staged, path, error);
  return !error;
}

}  // namespace

bool qv_write_generated_files(const std::string& directory, const std::vector<QVGeneratedFile>& files,
                              std::string* error) {
  std::error_code made;
  std::filesystem::create_directories(directory, made);
  if (made) {
    *error = "cannot create " + directory + ": " + made.message();
    return false;
  }
  for (const QVGeneratedFile& file : files) {
    const std::filesystem::path path = std::filesystem::path(directory) / file.name;
    // An unchanged unit keeps its modification time, so a build that goes by times need not
    // compile it again.
    if (has_text(path, file.text)) continue;
    if (!write_file(path, file.text)) {
      *error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

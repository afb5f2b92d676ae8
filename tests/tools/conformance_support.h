#pragma once
// Helpers for the tests that run qv_conformance as a child process on
// fixture cartridges assembled into a scratch directory.

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "asm/source.h"
#include "tools/asm_support.h"

struct ConformanceRun {
  int exit_code;
  std::string out;
  std::string err;
};

// Assembles tests/fixtures/NAME.asm into DIR/NAME.qv; empty path on diagnostics.
inline std::string build_fixture(const ScratchDir& dir, const std::string& name, QVAsmResult* result) {
  *result = qv_assemble_file(std::string(QV_FIXTURE_DIR) + "/" + name + ".asm", {});
  EXPECT_TRUE(result->diagnostics.empty()) << diagnostics_text(*result);
  if (!result->diagnostics.empty()) return "";
  return dir.write(name + ".qv", std::string(result->image.begin(), result->image.end()));
}

inline ConformanceRun run_conformance(const ScratchDir& dir, const std::string& arguments) {
  const std::string out = (dir.path / "stdout.txt").string();
  const std::string err = (dir.path / "stderr.txt").string();
  const std::string command = std::string(QV_CONFORMANCE_EXE) + " " + arguments + " >" + out + " 2>" + err;
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, qv_read_file(out).value_or(""),
          qv_read_file(err).value_or("")};
}

// A binary PPM of 160x144 pixels as ARGB words (alpha FF); nullopt for any other file.
inline std::optional<std::vector<uint32_t>> read_picture(const std::string& path) {
  const std::string header = "P6\n160 144\n255\n";
  const std::optional<std::string> file = qv_read_file(path);
  if (!file || file->size() != header.size() + 160 * 144 * 3 || file->compare(0, header.size(), header) != 0) {
    return std::nullopt;
  }
  std::vector<uint32_t> pixels(160 * 144);
  const auto* rgb = reinterpret_cast<const unsigned char*>(file->data() + header.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = 0xFF000000u | rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
  }
  return pixels;
}

#pragma once
// Helpers for the assembler tests: assembling text and scratch directories.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "../helpers/scratch.h"

inline std::string diagnostics_text(const QVAsmResult& result) {
  std::string text;
  for (const QVAsmDiagnostic& diagnostic : result.diagnostics) text += qv_asm_format(diagnostic) + "\n";
  return text;
}

// Assembles `text`, failing the test on any diagnostic.
inline QVAsmResult assemble_clean(const std::string& text) {
  QVAsmResult result = qv_assemble_text(text, "t.asm", {});
  EXPECT_TRUE(result.diagnostics.empty()) << text << "\n" << diagnostics_text(result);
  return result;
}

// The first `count` bytes the text assembles to.
inline std::vector<uint8_t> assemble_bytes(const std::string& text, size_t count) {
  const QVAsmResult result = assemble_clean(text);
  if (result.image.size() < count) return {};
  return {result.image.begin(), result.image.begin() + static_cast<std::ptrdiff_t>(count)};
}

// A fresh directory, removed with its contents at the end of the test, with
// files written into it.
struct ScratchDir : Scratch {
  std::string write(const std::string& name, const std::string& contents) const {
    const std::filesystem::path file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file.string();
  }
};

// qv_asm: assembles an SM83 source file into a cartridge image.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "asm/assembler.h"
#include "command_line/tool_arguments.h"

namespace {

constexpr const char* kUsage =
    "usage: qv_asm [-o OUTPUT] [-I DIR]... [--symbols FILE] SOURCE\n"
    "  -o OUTPUT       image to write (default: SOURCE with extension .qv)\n"
    "  -I DIR          also look for include and incbin files in DIR\n"
    "  --symbols FILE  also write every label, RAM variable and constant with its bank and address\n";

struct CommandLine {
  std::string source;
  std::string output;
  std::string symbols;
  QVAsmOptions options;
};

CommandLine command_line_of(const QVToolArguments& arguments) {
  CommandLine line;
  line.source = arguments.source;
  for (const QVToolOption& option : arguments.options) {
    if (option.name == "-o") {
      line.output = option.value;
    } else if (option.name == "-I") {
      line.options.include_dirs.push_back(option.value);
    } else {
      line.symbols = option.value;
    }
  }
  return line;
}

bool same_file(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ignored;
  return a == b || std::filesystem::equivalent(a, b, ignored);
}

bool write_file(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (out) return true;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const QVToolArguments arguments = qv_read_tool_arguments(argc, argv, {"-o", "-I", "--symbols"});
  if (const std::optional<int> exit_status = qv_tool_early_exit(arguments, "qv_asm", kUsage)) return *exit_status;
  const CommandLine line = command_line_of(arguments);
  const std::string output = line.output.empty()
                                 ? std::filesystem::path(line.source).replace_extension(".qv").string()
                                 : line.output;
  for (const std::string& written : {output, line.symbols}) {
    if (same_file(written, line.source)) {
      std::fprintf(stderr, "qv_asm: the output %s would overwrite the source\n", written.c_str());
      return 1;
    }
  }
  if (same_file(line.symbols, output)) {
    std::fprintf(stderr, "qv_asm: the image and the symbol listing would both be written to %s\n", output.c_str());
    return 1;
  }
  const QVAsmResult result = qv_assemble_file(line.source, line.options);
  for (const QVAsmDiagnostic& diagnostic : result.diagnostics) {
    std::fprintf(stderr, "%s\n", qv_asm_format(diagnostic).c_str());
  }
  if (!result.diagnostics.empty()) return 1;
  if (!write_file(output, result.image.data(), result.image.size())) {
    std::fprintf(stderr, "%s: error: cannot write the image\n", output.c_str());
    return 1;
  }
  const std::string listing = line.symbols.empty() ? "" : qv_asm_symbol_listing(result);
  if (!line.symbols.empty() && !write_file(line.symbols, listing.data(), listing.size())) {
    std::fprintf(stderr, "%s: error: cannot write the symbol listing\n", line.symbols.c_str());
    return 1;
  }
  return 0;
}

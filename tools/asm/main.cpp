// qv_asm: assembles an SM83 source file into a cartridge image.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "asm/assembler.h"

namespace {

constexpr const char* kUsage =
    "usage: qv_asm [-o OUTPUT] [-I DIR]... SOURCE\n"
    "  -o OUTPUT  image to write (default: SOURCE with extension .qv)\n"
    "  -I DIR     also look for include and incbin files in DIR\n";

struct CommandLine {
  std::string source;
  std::string output;
  QVAsmOptions options;
  bool help = false;
  std::string error;
};

CommandLine parse_command_line(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && line.error.empty(); ++i) {
    const std::string arg = argv[i];
    const bool takes_value = arg == "-o" || arg == "-I";
    if (takes_value && i + 1 == argc) {
      line.error = arg + " needs a value";
    } else if (arg == "-o") {
      line.output = argv[++i];
    } else if (arg == "-I") {
      line.options.include_dirs.push_back(argv[++i]);
    } else if (arg == "--help") {
      line.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      line.error = "unknown option " + arg;
    } else if (!line.source.empty()) {
      line.error = "more than one SOURCE";
    } else {
      line.source = arg;
    }
  }
  if (line.error.empty() && line.source.empty() && !line.help) line.error = "no SOURCE given";
  return line;
}

bool write_image(const std::string& path, const std::vector<uint8_t>& image) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  out.close();
  if (out) return true;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = parse_command_line(argc, argv);
  if (line.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "qv_asm: %s\n%s", line.error.c_str(), kUsage);
    return 1;
  }
  const std::string output = line.output.empty()
                                 ? std::filesystem::path(line.source).replace_extension(".qv").string()
                                 : line.output;
  std::error_code ignored;
  if (std::filesystem::equivalent(output, line.source, ignored)) {
    std::fprintf(stderr, "qv_asm: the output %s would overwrite the source\n", output.c_str());
    return 1;
  }
  const QVAsmResult result = qv_assemble_file(line.source, line.options);
  for (const QVAsmDiagnostic& diagnostic : result.diagnostics) {
    std::fprintf(stderr, "%s\n", qv_asm_format(diagnostic).c_str());
  }
  if (!result.diagnostics.empty()) return 1;
  if (!write_image(output, result.image)) {
    std::fprintf(stderr, "%s: error: cannot write the image\n", output.c_str());
    return 1;
  }
  return 0;
}

// qv_asm: assembles an SM83 source file into a cartridge image.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "asm/source.h"
#include "command_line/tool_arguments.h"

namespace {

constexpr const char* kUsage =
    "usage: qv_asm [-o OUTPUT] [-I DIR]... [--symbols FILE] [--header FILE] SOURCE\n"
    "  -o OUTPUT       image to write (default: SOURCE with extension .qv)\n"
    "  -I DIR          also look for include and incbin files in DIR\n"
    "  --symbols FILE  also write every label, RAM variable and constant with its bank and address,\n"
    "                  and the RAM variables that each instruction's operand names\n"
    "  --header FILE   also write the labels and RAM variables as a C++ header\n";

struct CommandLine {
  std::string source;
  std::string output;
  std::string symbols;
  std::string header;
  QVAsmOptions options;
};

CommandLine command_line_of(const QVToolArguments& arguments) {
  CommandLine line;
  line.source = arguments.source;
  // -I adds up over the command line, while for the other options the last value wins. The final
  // branch stands for --header, so an option added to the list in main needs its own branch here.
  for (const QVToolOption& option : arguments.options) {
    if (option.name == "-o") {
      line.output = option.value;
    } else if (option.name == "-I") {
      line.options.include_dirs.push_back(option.value);
    } else if (option.name == "--symbols") {
      line.symbols = option.value;
    } else {
      line.header = option.value;
    }
  }
  return line;
}

bool same_file(const std::string& a, const std::string& b) {
  // An empty path is an output not asked for, which cannot clash with anything.
  if (a.empty() || b.empty()) return false;
  std::error_code ignored;
  // Equal spellings match even when the file does not exist yet; equivalent() also finds an
  // existing file under another spelling or through a link, and gives false on an error.
  return a == b || std::filesystem::equivalent(a, b, ignored);
}

// A file whose bytes are already these is left as it is, so that what is built
// from it (the tests from the header of names) is not built again.
bool write_file(const std::string& path, const void* data, size_t size) {
  const std::optional<std::string> old = qv_read_file(path);
  if (old && old->size() == size && std::memcmp(old->data(), data, size) == 0) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing flushes the buffered bytes, so a full disk may show up only now; the stream is tested
  // after it, not before.
  out.close();
  if (out) return true;
  std::error_code ignored;
  // Removes what was partly written, so that a failed run does not leave a cut-off file that looks
  // finished.
  std::filesystem::remove(path, ignored);
  return false;
}

// A file that one run writes.
struct Output {
  std::string path;  // empty: not asked for
  const char* what;
};

// The outputs must not overwrite the source or each other.
bool outputs_apart(const std::string& source, const std::vector<Output>& outputs) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    if (same_file(outputs[i].path, source)) {
      std::fprintf(stderr, "qv_asm: the output %s would overwrite the source\n", outputs[i].path.c_str());
      return false;
    }
    // Compares with the earlier outputs only, which covers each pair once.
    for (size_t j = 0; j < i; ++j) {
      if (same_file(outputs[i].path, outputs[j].path)) {
        std::fprintf(stderr, "qv_asm: the %s and the %s would both be written to %s\n", outputs[j].what,
                     outputs[i].what, outputs[i].path.c_str());
        return false;
      }
    }
  }
  return true;
}

bool write_output(const Output& output, const std::string& text) {
  // An output that was not asked for counts as written, so main can chain the calls without
  // testing each path.
  if (output.path.empty() || write_file(output.path, text.data(), text.size())) return true;
  std::fprintf(stderr, "%s: error: cannot write the %s\n", output.path.c_str(), output.what);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const QVToolArguments arguments = qv_read_tool_arguments(argc, argv, {"-o", "-I", "--symbols", "--header"});
  if (const std::optional<int> exit_status = qv_tool_early_exit(arguments, "qv_asm", kUsage)) return *exit_status;
  const CommandLine line = command_line_of(arguments);
  // Without -o, "game.asm" gives "game.qv". A source already named "game.qv" would give its own
  // path, which outputs_apart then refuses.
  const Output image{line.output.empty() ? std::filesystem::path(line.source).replace_extension(".qv").string()
                                         : line.output,
                     "image"};
  const Output listing{line.symbols, "symbol listing"};
  const Output header{line.header, "symbol header"};
  // Has to come before any writing, since opening an output truncates it.
  if (!outputs_apart(line.source, {image, listing, header})) return 1;
  const QVAsmResult result = qv_assemble_file(line.source, line.options);
  for (const QVAsmDiagnostic& diagnostic : result.diagnostics) {
    std::fprintf(stderr, "%s\n", qv_asm_format(diagnostic).c_str());
  }
  // Any diagnostic at all stops the run here, before a file is touched.
  if (!result.diagnostics.empty()) return 1;
  std::string header_text;
  std::string header_error;
  // The header text is made before the first write, so an error in it leaves the existing files as
  // they were.
  if (!header.path.empty() && !qv_asm_symbol_header(result, &header_text, &header_error)) {
    std::fprintf(stderr, "%s: error: %s\n", line.source.c_str(), header_error.c_str());
    return 1;
  }
  // The string is built from a range and written by its length, so zero bytes in the image are
  // kept.
  const std::string image_text(result.image.begin(), result.image.end());
  const std::string listing_text = listing.path.empty() ? "" : qv_asm_symbol_listing(result);
  // Stops at the first failure; outputs written before it stay on disk.
  return write_output(image, image_text) && write_output(listing, listing_text) && write_output(header, header_text)
             ? 0
             : 1;
}

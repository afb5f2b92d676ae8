// The cartridge's tests write the RAM that cartridge/ram_symbols.inc names by
// its name, so that a reader meets one name for every address: a hexadecimal
// literal in tests/cartridge equal to a named address fails, with the file,
// the line and the name to use. The bases of the RAM areas and banks (A000,
// C000, D000, FF80) stay numbers, as the start of a range or of a RAM image;
// so does a literal beside a name of its own address, a check of where the
// name lies. SM83 source in raw strings and values computed from names pass.
// The tests of the console (runtime/, translation/, tools/) run machines of
// their own, whose RAM holds no game variables, and keep their numbers.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/asm_support.h"
#include "tools/source_literals.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kAreaBases[] = {0xA000, 0xC000, 0xD000, 0xFF80};

// The names of an address: each declaration there, in the message's words
// (with its bank where the area has banks, and its aliases), and every name
// of it with the aliases.
struct Names {
  std::vector<std::string> declarations;
  std::vector<std::string> all;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string bank_text(const QVAsmSymbol& symbol) {
  if (symbol.area == QVAsmArea::sram) return "cartridge RAM bank " + std::to_string(symbol.bank);
  if (symbol.area == QVAsmArea::wram && symbol.bank > 0) return "work RAM bank " + std::to_string(symbol.bank);
  return "";
}

std::map<uint64_t, Names> named_addresses() {
  const QVAsmResult result = qv_assemble_file(std::string(QV_SOURCE_DIR) + "/cartridge/ram_symbols.inc", {});
  EXPECT_TRUE(result.diagnostics.empty()) << diagnostics_text(result);
  std::map<uint64_t, Names> names;
  for (const auto& [name, symbol] : result.symbols) {
    if (!symbol.alias_of.empty() || symbol.area == QVAsmArea::constant) continue;
    Names& at = names[uint64_t(symbol.value)];
    std::string notes = bank_text(symbol);
    std::string aliases;
    for (const auto& [alias, target] : result.symbols) {
      if (target.alias_of != name) continue;
      aliases += (aliases.empty() ? "" : ", ") + alias;
      at.all.push_back(alias);
    }
    if (!aliases.empty()) notes += (notes.empty() ? "aliases " : "; aliases ") + aliases;
    at.declarations.push_back(notes.empty() ? name : name + " (" + notes + ")");
    at.all.push_back(name);
  }
  for (const uint64_t base : kAreaBases) names.erase(base);
  return names;
}

std::vector<fs::path> test_sources(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool names_one_of(const std::string& code_line, const std::vector<std::string>& names) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return names_word(code_line, name); });
}

TEST(CartridgeTestSources, WriteNamedRamByItsName) {
  const std::map<uint64_t, Names> names = named_addresses();
  ASSERT_FALSE(names.empty());
  const fs::path source = QV_SOURCE_DIR;
  std::ostringstream failures;
  for (const fs::path& file : test_sources(source / "tests/cartridge")) {
    const std::string code = code_of(read_file(file));
    const std::vector<std::string> code_lines = lines_of(code);
    for (const HexLiteral& literal : hex_literals(code)) {
      const auto named = names.find(literal.value);
      if (named == names.end() || names_one_of(code_lines[size_t(literal.line - 1)], named->second.all)) continue;
      failures << fs::relative(file, source).string() << ":" << literal.line << ": " << literal.text << " is ";
      const std::vector<std::string>& declarations = named->second.declarations;
      for (size_t i = 0; i < declarations.size(); ++i) failures << (i ? " or " : "") << declarations[i];
      failures << ": write it by name\n";
    }
  }
  EXPECT_TRUE(failures.str().empty()) << "named RAM written as numbers:\n" << failures.str();
}

// What the scan counts as a literal of the code: not the text of comments,
// strings, characters or raw strings, whose lines it still counts.
TEST(SourceLiterals, FindsTheCodesHexadecimalLiterals) {
  struct Case {
    const char* source;
    std::vector<std::pair<int, uint64_t>> literals;  // line, value
  };
  const Case cases[] = {
      {"memory(c, 0xC6F2) = 0x1;", {{1, 0xC6F2}, {1, 0x1}}},
      {"x = 0Xc6'f2u + 12 + 0.5 + 1'000;", {{1, 0xC6F2}}},
      {"// 0xC6F2\n/* 0xC6F2\n 0xC6F2 */ y = 0xC6F3;", {{3, 0xC6F3}}},
      {"s = \"0xC6F2 \\\" 0xC6F2\"; c = '\"'; d = 0xC6F4;", {{1, 0xC6F4}}},
      {"a = R\"(ld a, ($C6F2)\n  ; 0xC6F2)\"; b = u8R\"x(\n)\" 0xC6F2)x\"; z = 0xC6F5;", {{3, 0xC6F5}}},
      {"k0xC6F2 = kR\"0x12\";", {}},
  };
  for (const Case& t : cases) {
    std::vector<std::pair<int, uint64_t>> found;
    for (const HexLiteral& literal : hex_literals(code_of(t.source))) found.emplace_back(literal.line, literal.value);
    EXPECT_EQ(found, t.literals) << t.source;
  }
}

}  // namespace

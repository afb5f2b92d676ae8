// The symbol header: every label and RAM variable as a C++ constant, a local
// label as a member of its routine's label, an alias as a reference, names that
// C++ reserves with a trailing "_"; constants stay out.

#include "tools/asm_support.h"

namespace {

// Generates C++ symbol headers from short assembler sources and checks their text. The helper
// assembles through assemble_clean, so a faulty source fails the test as well, and it expects the
// generator to succeed. The error test calls the generator directly, because there it must return
// false, give an exact message and leave the header empty.
std::string header_of(const std::string& source) {
  std::string header;
  std::string error;
  EXPECT_TRUE(qv_asm_symbol_header(assemble_clean(source), &header, &error)) << error;
  return header;
}

TEST(AsmSymbolHeader, NamesEveryLabelAndRamVariable) {
  const std::string header = header_of(
      "w_state wram 0, $C6F1, 1\n"
      "w_alias equ w_state\n"
      "h_bank hram $FFA4\n"
      "COUNT equ 3\n"
      "main:\n"
      ".list equ w_state\n"
      "  nop\n"
      ".loop: nop\n"
      ".return: ret\n"
      "other: ret\n"
      "  bank 2\n"
      "far: ret\n");
  // Each text is searched for separately, so their order is not checked. The one-byte instructions
  // put loop at 1, return_ at 2 and other at 3. A RAM variable's last number is its declared size,
  // 0 if none was given, and HRAM has bank -1.
  for (const char* line : {"namespace cartridge {\n",
                           "struct main : Label {\n  Label loop{0x00, 0x0001};\n  Label return_{0x00, 0x0002};\n};\n",
                           "inline constexpr routine::main main{{0x00, 0x0000}};\n",
                           "inline constexpr Label other{0x00, 0x0003};\n",
                           "inline constexpr Label far{0x02, 0x4000};\n",
                           "inline constexpr RamVariable w_state{0, 0xC6F1, 1};\n",
                           "inline constexpr const auto& w_alias = w_state;\n",
                           "inline constexpr RamVariable h_bank{-1, 0xFFA4, 0};\n"}) {
    EXPECT_NE(header.find(line), std::string::npos) << line << "in\n" << header;
  }
  EXPECT_EQ(header.find("COUNT"), std::string::npos);
  // A local name defined with equ gets no member in main, even though it stands for a RAM
  // variable.
  EXPECT_EQ(header.find("list"), std::string::npos);
}

TEST(AsmSymbolHeader, ANameWithoutACxxFormIsAnError) {
  // In the first case "return" is a C++ keyword and becomes return_, which the second label
  // already uses.
  const struct {
    const char* source;
    const char* error;
  } cases[] = {
      {"main:\n.return: nop\n.return_: nop\n", "'main.return_' and another local label are both written return_"},
      {"main:\nmain.loop.inner: nop\n", "'main.loop.inner' cannot be written as a C++ name"},
  };
  for (const auto& t : cases) {
    std::string header;
    std::string error;
    EXPECT_FALSE(qv_asm_symbol_header(assemble_clean(t.source), &header, &error)) << t.source;
    EXPECT_EQ(error, t.error);
    EXPECT_EQ(header, "");
  }
}

}  // namespace

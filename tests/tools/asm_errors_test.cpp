// Every kind of error is reported at its line, and no image is produced.

#include "tools/asm_support.h"

namespace {

// Feeds the assembler small faulty sources and checks what it reports. A table pairs each source
// with a line and the start of a message, and one loop requires an empty image and a single
// diagnostic for every entry. The later tests cover several errors in one source, very deep
// nesting, a label on a failed line and the printed form of a diagnostic. Table sources are
// assembled from memory under the name t.asm, so messages that point back to an earlier line spell
// it t.asm:1.
struct ErrorCase {
  const char* source;
  uint32_t line;
  const char* message;  // the start of the expected message
};

const ErrorCase kErrorCases[] = {
    {"  foo a", 1, "unknown mnemonic or directive 'foo'"},
    {"  nop\n  ld (hl),(hl)", 2, "no form of 'ld' takes these operands"},
    {"  ldi a,b", 1, "no form of 'ldi' takes these operands"},
    {"  jp (label)\nlabel:", 1, "no form of 'jp' takes these operands"},
    {"  ld a,undefined", 1, "undefined symbol 'undefined'"},
    {"x: nop\nx: nop", 2, "duplicate symbol 'x' (first defined at t.asm:1)"},
    {"X equ 1\nX = 2", 2, "duplicate symbol 'X'"},
    {"  ld a,256", 1, "byte value 256 out of range (-128..255)"},
    {"  cp -129", 1, "byte value -129 out of range"},
    {"  db 1, 300", 1, "byte value 300 out of range"},
    {"  ld bc,65536", 1, "word value 65536 out of range (-32768..65535)"},
    {"  dw -32769", 1, "word value -32769 out of range"},
    {"  jr @+130", 1, "jr distance 128 out of range (-128..127)"},
    {"  jr nz,@-127", 1, "jr distance -129 out of range"},
    {"  add sp,128", 1, "offset 128 out of range (-128..127)"},
    {"  ld hl,sp-129", 1, "offset -129 out of range"},
    {"  bit 8,a", 1, "bit operand 8 is not one of 0, 1, 2, 3, 4, 5, 6, 7"},
    {"  set -1,(hl)", 1, "set operand -1 is not one of"},
    {"  rst $39", 1, "rst operand $39 is not one of $00, $08,"},
    {"  ldh ($FE00),a", 1, "ldh address $FE00 is outside $00-$FF and $FF00-$FFFF"},
    {"  org $4000", 1, "org $4000 is outside bank 0 ($0000-$3FFF)"},
    {"bank 1\n  org $3FFF", 2, "org $3FFF is outside bank 1 ($4000-$7FFF)"},
    {"bank 512", 1, "bank number 512 out of range (0..511)"},
    {"  org $3FFF\n  dw 1\n  dw 2", 2, "output past the end of bank 0"},
    {"  ds $4001", 1, "ds count 16385 out of range"},
    {"  align 0", 1, "alignment 0 out of range"},
    {"  db 1\n  org 0\n  db 2", 3, "overlaps the output of t.asm:1"},
    {"  ld a,(1+", 1, "missing value in expression"},
    {"  ld a,(hl", 1, "missing ')' in expression"},
    {"  ld a,[1)", 1, "unexpected '[' in expression"},
    {"  ld a,1 2", 1, "unexpected '2' in expression"},
    {"  ld a,\"s\"", 1, "unexpected string \"s\" in expression"},
    {"  ld a,$", 1, "malformed number '$'"},
    {"  ld a,12ab", 1, "malformed number '12ab'"},
    {"  ld a,99999999999999999999", 1, "number too large"},
    {"  ld a,#", 1, "unexpected character '#'"},
    {"  db \"abc", 1, "unterminated string"},
    {"  db \"a\\qb\"", 1, "unknown escape '\\q'"},
    {"  db 'ab'", 1, "a character literal holds exactly one character"},
    {"  db 1,", 1, "missing operand"},
    {"  db", 1, "db takes at least one operand"},
    {"  org 1, 2", 1, "org takes one operand"},
    {"  include missing.inc", 1, "include takes a file name in quotes"},
    {"  ld a,1/0", 1, "division by zero"},
    {"  ld a,1<<64", 1, "shift count 64 out of range (0..63)"},
    {"  include \"missing.inc\"", 1, "include file 'missing.inc' not found"},
    {"  incbin \"missing.bin\"", 1, "incbin file 'missing.bin' not found"},
    {".local: nop", 1, "local name '.local' has no global label before it"},
    {"  ds FORWARD\nFORWARD: nop", 1, "'FORWARD' must be defined before this point"},
    {"A equ B\nB equ A", 2, "circular definition of 'A'"},
    {"  db bank(K)\nK equ 1", 1, "bank() takes a label or a banked RAM variable, 'K' is a constant"},
    {"  db bank(h)\nh hram $FF80", 1, "bank() takes a label or a banked RAM variable, 'h' is in HRAM, which has"},
    {"  db bank(1)", 1, "bank() takes a label"},
    {"w wram 8, $D000", 1, "wram bank 8 out of range (0..7)"},
    {"s sram 16, $A000", 1, "sram bank 16 out of range (0..15)"},
    {"w wram 1, $CFFF", 1, "address $CFFF is outside work RAM bank 1 ($D000-$DFFF)"},
    {"w wram 0, $D000", 1, "address $D000 is outside work RAM bank 0 ($C000-$CFFF)"},
    {"s sram 0, $C000", 1, "address $C000 is outside cartridge RAM bank 0 ($A000-$BFFF)"},
    {"h hram $FFFF", 1, "address $FFFF is outside HRAM ($FF80-$FFFE)"},
    {"w wram 1, $DFF0, 17", 1, "17 bytes from $DFF0 run past the end of work RAM bank 1 ($D000-$DFFF)"},
    {"h hram $FF80, 0", 1, "size 0 out of range (1..127)"},
    {"w wram $D000", 1, "wram takes a bank, an address and an optional size"},
    {"h hram $FF80, 1, 2", 1, "hram takes an address and an optional size"},
    {"w wram 1, UNDEFINED", 1, "undefined symbol 'UNDEFINED'"},
    {"w wram 1, $D000\nw hram $FF80", 2, "duplicate symbol 'w'"},
    {"  size 16\n  ds 32, 0", 1, "image size 16 is smaller than the output (32 bytes)"},
    {"  size 0", 1, "image size 0 out of range"},
    {"  size $8000\n  size $8000", 2, "image size already set at t.asm:1"},
    {"  fill 1\n  fill 2", 2, "fill byte already set at t.asm:1"},
    {"  fill 256", 1, "fill byte 256 out of range"},
    {"  ds 2, 256", 1, "fill byte 256 out of range"},
    {"m macro a\n  db a\n  endm\n  m 1, 2", 4, "macro 'm' takes 1 arguments, not 2"},
    {"m macro\n  nop\n  endm\n  m 1", 4, "macro 'm' takes 0 arguments, not 1"},
    {"m macro v\n  ld a, v\n  endm\n  m 300", 4, "byte value 300 out of range"},
    {"  nop\nm macro\n  nop", 2, "a macro definition has no endm"},
    {"  endm", 1, "endm without macro"},
    {"m macro\nn macro\n  endm", 2, "macro definitions do not nest"},
    {"m macro\n  endm\nm macro\n  endm", 3, "macro 'm' is already defined at t.asm:1"},
    {"ld macro\n  endm", 1, "macro name 'ld' is a mnemonic"},
    {"m macro a b\n  endm", 1, "macro parameters are names separated by commas"},
    {"m macro\n  m\n  endm\n  m", 4, "macro 'm' is used too deeply inside macros"},
};

TEST(AsmErrors, EachErrorAtItsLine) {
  for (const ErrorCase& c : kErrorCases) {
    const QVAsmResult result = qv_assemble_text(c.source, "t.asm", {});
    EXPECT_TRUE(result.image.empty()) << c.source;
    // A fatal check, because the code below indexes the first diagnostic. It leaves the whole
    // test, so entries after a wrong count are not tried.
    ASSERT_EQ(result.diagnostics.size(), 1u) << c.source << "\n" << diagnostics_text(result);
    const QVAsmDiagnostic& diagnostic = result.diagnostics[0];
    EXPECT_EQ(diagnostic.file, "t.asm");
    EXPECT_EQ(diagnostic.line, c.line) << c.source;
    // With position 0, rfind can match only at the start of the message, which makes this a prefix
    // test. Entries may therefore leave out the tail, such as the range after "out of range".
    EXPECT_EQ(diagnostic.message.rfind(c.message, 0), 0u) << c.source << "\n" << diagnostic.message;
  }
}

TEST(AsmErrors, AllErrorsReportedInLineOrder) {
  const QVAsmResult result = qv_assemble_text(
      "start:\n"
      "  ld a, 300\n"       // final pass
      "  bogus\n"           // while reading
      "  jr far\n"          // final pass
      "  ds LATER_LABEL\n"  // layout pass
      "  ld (hl),(hl)\n"    // while reading
      "LATER_LABEL:\n"
      "far equ 1000\n"
      "  nop\n",
      "t.asm", {});
  std::vector<uint32_t> lines;
  for (const QVAsmDiagnostic& diagnostic : result.diagnostics) lines.push_back(diagnostic.line);
  // Comparing the whole list also catches a line reported twice or an extra error caused by the
  // failed lines.
  EXPECT_EQ(lines, (std::vector<uint32_t>{2, 3, 4, 5, 6})) << diagnostics_text(result);
  EXPECT_TRUE(result.image.empty());
}

TEST(AsmErrors, DeepNestingIsAnErrorNotACrash) {
  std::string forward_chain;
  // Each constant names the one defined on the next line, so the value of C0 depends on 5000
  // further definitions, down to C5000.
  for (int i = 0; i < 5000; ++i) {
    forward_chain += 'C' + std::to_string(i) + " equ C" + std::to_string(i + 1) + "+1\n";
  }
  forward_chain += "C5000 equ 0\n";
  const QVAsmResult chain = qv_assemble_text(forward_chain, "t.asm", {});
  // The number of diagnostics is left open here; only the first message is fixed.
  ASSERT_FALSE(chain.diagnostics.empty());
  EXPECT_EQ(chain.diagnostics[0].message, "expression nested too deeply");

  // Nesting inside one expression meets a different limit from the chain above, so the message
  // differs, and it must be reported once.
  const QVAsmResult parens =
      qv_assemble_text("X equ " + std::string(100000, '(') + "1" + std::string(100000, ')'), "t.asm", {});
  ASSERT_EQ(parens.diagnostics.size(), 1u);
  EXPECT_EQ(parens.diagnostics[0].message, "expression too long");
}

TEST(AsmErrors, LabelOnAFailedLineStaysDefined) {
  // The first line fails because ld gets three operands. Were "here" dropped along with it, the jp
  // would add an undefined symbol error and the count would be 2.
  const QVAsmResult result = qv_assemble_text("here: ld a,(hl),b\n  jp here\n", "t.asm", {});
  ASSERT_EQ(result.diagnostics.size(), 1u) << diagnostics_text(result);
  EXPECT_EQ(result.diagnostics[0].line, 1u);
}

TEST(AsmErrors, Format) {
  EXPECT_EQ(qv_asm_format({"src/a.asm", 12, "undefined symbol 'x'"}),
            "src/a.asm:12: error: undefined symbol 'x'");
  EXPECT_EQ(qv_asm_format({"gone.asm", 0, "cannot read the file"}), "gone.asm: error: cannot read the file");
  EXPECT_EQ(qv_assemble_file("/nonexistent/gone.asm", {}).diagnostics.size(), 1u);
}

}  // namespace

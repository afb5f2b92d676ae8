// The assembler's language: expressions, labels, passes, banks, image layout
// and included files.

#include "tools/asm_support.h"

namespace {

// Assembles short sources and checks the symbols, image bytes and symbol listing that come out.
// Most tests go through assemble_clean, which fails on any diagnostic, and then compare addresses,
// banks or the head of the image with values worked out by hand. Expressions are tested by
// defining X and reading it back; if X is missing, -99999 is returned, so that the comparison
// fails instead of at() throwing. The file tests write real files into a ScratchDir, since
// includes are looked up on disk.
int64_t constant_value(const std::string& expression) {
  const QVAsmResult result = assemble_clean("X equ " + expression);
  return result.symbols.count("X") ? result.symbols.at("X").value : -99999;
}

// Operators bind as in C, not from left to right: 1<<2+1 is 1<<3, which gives 8 and not 5. In
// 1|2^3&1 the & comes first, giving 1, then 2^1 is 3 and 1|3 is 3.
TEST(AsmExpressions, PrecedenceAndLiterals) {
  const struct {
    const char* expression;
    // Values are signed. Division rounds toward zero, so -7/2 is -3 and leaves remainder -1, and a
    // right shift keeps the sign. Logical operators give 0 or 1, so 0 || 2 is 1. high() takes bits
    // 8 to 15 only, which makes high(-1) $FF.
    int64_t value;
  } cases[] = {
      {"1+2*3", 7},
      {"(1+2)*3", 9},
      {"10-4-3", 3},
      {"2*3%4", 2},
      {"1<<2+1", 8},
      {"1|2^3&1", 3},
      {"3 > 2 == 1", 1},
      {"1 == 1 && 0", 0},
      {"1 && 2 || 0", 1},
      {"0 || 2", 1},
      {"2 <= 1", 0},
      {"-2*3", -6},
      {"-(-3)", 3},
      {"~0", -1},
      {"!5", 0},
      {"!0", 1},
      {"-7/2", -3},
      {"-7%3", -1},
      {"-1 >> 1", -1},
      {"$FF + 0xff", 510},
      {"%1010 + 0b1010", 20},
      {"7%%11", 1},  // remainder, then a binary literal
      {"'A'", 65},
      {"'\\n'", 10},
      {"high($1234)", 0x12},
      {"LOW($1234)", 0x34},
      {"high($ABCD) << 8 | low($ABCD)", 0xABCD},
      {"high(-1)", 0xFF},
  };
  for (const auto& c : cases) EXPECT_EQ(constant_value(c.expression), c.value) << c.expression;
}

TEST(AsmExpressions, CurrentAddress) {
  const QVAsmResult result = assemble_clean(
      "  org $100\n"
      "HERE equ @\n"
      "  nop\n"
      "  dw @, @\n");
  EXPECT_EQ(result.symbols.at("HERE").value, 0x100);
  // Within a line @ stays at the address where the line starts. Both words are $0101, although the
  // second is written at $103; an @ that moved with the output would put 3 there.
  EXPECT_EQ(result.image[0x101], 0x01);
  EXPECT_EQ(result.image[0x102], 0x01);
  EXPECT_EQ(result.image[0x103], 0x01);
  EXPECT_EQ(result.image[0x104], 0x01);
}

TEST(AsmLabels, LocalLabelsBelongToTheirGlobalLabel) {
  const QVAsmResult result = assemble_clean(
      "main:\n"
      "  jr .loop\n"  // forward, to main.loop
      ".loop:\n"
      "  nop\n"
      "other:\n"
      ".loop: jr .loop\n"  // other.loop, to itself
      "  dw main.loop, .loop\n");
  EXPECT_EQ(result.symbols.at("main").value, 0);
  EXPECT_EQ(result.symbols.at("main.loop").value, 2);
  EXPECT_EQ(result.symbols.at("other").value, 3);
  EXPECT_EQ(result.symbols.at("other.loop").value, 3);
  // The first jr has offset 0 because its target follows it directly. The second jumps to its own
  // start, two bytes back, which is $FE. In the dw, a bare .loop means other.loop (3), while the
  // full name still reaches main.loop (2).
  const std::vector<uint8_t> expected = {0x18, 0x00, 0x00, 0x18, 0xFE, 0x02, 0x00, 0x03, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(result.image.begin(), result.image.begin() + 9), expected);
}

TEST(AsmLabels, LabelsAreCaseSensitiveMnemonicsAreNot) {
  const QVAsmResult result = assemble_clean(
      "Loop: NOP\n"
      "loop: Jp Loop\n");
  EXPECT_EQ(result.symbols.at("Loop").value, 0);
  EXPECT_EQ(result.symbols.at("loop").value, 1);
  EXPECT_EQ(result.image[1], 0xC3);
  // The operand's low byte is 0, the address of Loop; if case were ignored, it could not be told
  // from loop at 1.
  EXPECT_EQ(result.image[2], 0x00);
}

TEST(AsmPasses, ForwardReferences) {
  const QVAsmResult result = assemble_clean(
      "  ld hl, table\n"
      "  ld a, COUNT\n"
      "  ds GAP, $EE\n"  // a constant defined below sizes the layout
      "table: db 1, 2, 3\n"
      "table_end:\n"
      "COUNT = table_end - table\n"
      "GAP equ TWO\n"
      "TWO equ 2\n");
  // Three bytes of ld hl, two of ld a and the two bytes of GAP come before the table. GAP itself
  // needs TWO, defined last, so both must be resolved before this address is known.
  EXPECT_EQ(result.symbols.at("table").value, 7);
  EXPECT_EQ(result.symbols.at("COUNT").value, 3);
  // A difference of two labels is a plain number, so COUNT belongs to no bank even though both
  // labels lie in bank 0.
  EXPECT_EQ(result.symbols.at("COUNT").bank, -1);
  const std::vector<uint8_t> expected = {0x21, 0x07, 0x00, 0x3E, 0x03, 0xEE, 0xEE, 1, 2, 3};
  EXPECT_EQ(std::vector<uint8_t>(result.image.begin(), result.image.begin() + 10), expected);
}

TEST(AsmPasses, LongChainOfConstantsSizesTheLayout) {
  // Every constant names the one just above it. This chain must work at 20000 links, whereas a
  // chain of 5000 forward references is reported as nested too deeply in the error tests.
  std::string source = "W0 equ 0\n";
  for (int i = 1; i < 20000; ++i) {
    source += 'W' + std::to_string(i) + " equ W" + std::to_string(i - 1) + " + 1\n";
  }
  // W19999 is 19999, and divided by 5000 it gives 3. The ds therefore writes three ones and the 2
  // lands at index 3.
  source += "  ds W19999 / 5000, 1\n  db 2\n";
  EXPECT_EQ(assemble_bytes(source, 4), (std::vector<uint8_t>{1, 1, 1, 2}));
}

TEST(AsmBanks, WindowsOffsetsAndBankOf) {
  const QVAsmResult result = assemble_clean(
      "  ld a, bank(far)\n"
      "  call far\n"
      "bank 2\n"
      "far: ret\n"
      "bank 1\n"
      "  org $5000\n"
      "mid: db bank(mid), high(@)\n"
      "bank 0\n"
      "  org $10\n"
      "  db bank(start)\n"
      "start:\n");
  EXPECT_EQ(result.symbols.at("far").value, 0x4000);
  EXPECT_EQ(result.symbols.at("far").bank, 2);
  EXPECT_EQ(result.symbols.at("mid").value, 0x5000);
  EXPECT_EQ(result.symbols.at("mid").bank, 1);
  EXPECT_EQ(result.symbols.at("start").bank, 0);
  // Bank 2 ends at 3 * $4000 = $C000, and the image size goes up to the next power of two. The
  // check is fatal because offsets up to $8000 are read below.
  ASSERT_EQ(result.image.size(), 0x10000u);  // bank 2 ends past 32 KiB
  const std::vector<uint8_t> head = {0x3E, 0x02, 0xCD, 0x00, 0x40};
  EXPECT_EQ(std::vector<uint8_t>(result.image.begin(), result.image.begin() + 5), head);
  // A label in a switchable bank has an address in $4000-$7FFF, but its bytes lie at bank * $4000
  // plus the offset in the window. So far, at $4000 in bank 2, is found at $8000, while for bank 1
  // address and image offset are equal.
  EXPECT_EQ(result.image[0x8000], 0xC9);
  EXPECT_EQ(result.image[0x5000], 1);
  EXPECT_EQ(result.image[0x5001], 0x50);
  // Returning to bank 0 and moving to $10 keeps the five bytes already written at its start.
  EXPECT_EQ(result.image[0x10], 0);
}

TEST(AsmRam, VariablesCarryTheirAreaBankAndSize) {
  const QVAsmResult result = assemble_clean(
      "w_state wram 0, $C6F1\n"
      "w_buffer wram 3, $D000, $92\n"
      "s_header sram 2, $BFF0, 16\n"
      "h_bank hram $FFA4, 1\n"
      "w_buffer_alias equ w_buffer\n"
      "w_alias_of_alias = w_buffer_alias\n"
      "far_alias equ far\n"
      "  ld a, bank(w_buffer)\n"
      "  ld a, bank(w_alias_of_alias)\n"
      "  ld a, bank(s_header)\n"
      "  ld a, [w_state]\n"
      "  ldh [h_bank], a\n"
      "  db bank(far_alias)\n"
      "bank 5\n"
      "far: ret\n");
  const auto& symbols = result.symbols;
  EXPECT_EQ(symbols.at("w_state").value, 0xC6F1);
  EXPECT_EQ(symbols.at("w_state").area, QVAsmArea::wram);
  EXPECT_EQ(symbols.at("w_state").bank, 0);
  EXPECT_EQ(symbols.at("w_buffer").bank, 3);
  EXPECT_EQ(symbols.at("w_buffer").size, 0x92);
  EXPECT_EQ(symbols.at("s_header").area, QVAsmArea::sram);
  EXPECT_EQ(symbols.at("h_bank").bank, -1);
  // An alias of an alias takes over the area and bank of the variable at the end of the chain. Its
  // alias_of names that variable too, not the alias in between.
  EXPECT_EQ(symbols.at("w_alias_of_alias").area, QVAsmArea::wram);
  EXPECT_EQ(symbols.at("w_alias_of_alias").bank, 3);
  EXPECT_EQ(symbols.at("w_alias_of_alias").alias_of, "w_buffer");
  EXPECT_EQ(symbols.at("far_alias").alias_of, "far");
  // The ldh stores only the low byte of $FFA4. The final 5 is the bank of far, reached through its
  // alias before either is defined.
  const std::vector<uint8_t> code = {0x3E, 3, 0x3E, 3, 0x3E, 2, 0xFA, 0xF1, 0xC6, 0xE0, 0xA4, 5};
  EXPECT_EQ(std::vector<uint8_t>(result.image.begin(), result.image.begin() + 12), code);
  // Areas are listed as rom, wram, sram and hram, with operand lines last. At one address the
  // declared name comes before its aliases, which are sorted by name. Sizes are decimal ($92 is
  // 146) and left out if not declared. The three bank() loads at 0, 2 and 4 give no operand lines,
  // so the first is at 6.
  EXPECT_EQ(qv_asm_symbol_listing(result),
            "rom 05 4000 far\n"
            "rom 05 4000 far_alias = far\n"
            "wram 00 C6F1 w_state\n"
            "wram 03 D000 w_buffer 146\n"
            "wram 03 D000 w_alias_of_alias = w_buffer\n"
            "wram 03 D000 w_buffer_alias = w_buffer\n"
            "sram 02 BFF0 s_header 16\n"
            "hram -- FFA4 h_bank 1\n"
            "operand 00 0006 w_state\n"
            "operand 00 0009 h_bank\n");
}

// A RAM variable declared with another's name views that one's bytes; each
// instruction's operand lists the RAM variables it names, bank() none.
TEST(AsmRam, ListingOfViewsAndOperands) {
  const QVAsmResult result = assemble_clean(
      "SPEED equ 3\n"
      "h_slot hram $FF95, 5\n"
      "h_slot_speed hram h_slot + SPEED, 1\n"
      "h_slot_alias equ h_slot\n"
      "w_buffer wram 2, $D000\n"
      "  ld hl, h_slot + SPEED\n"
      "  ldh a, (h_slot_speed)\n"
      "  ld bc, h_slot_speed - h_slot_alias + h_slot_speed\n"
      "  ld a, bank(w_buffer)\n"
      "bank 1\n"
      "far:\n"
      "  ld (h_slot_alias), a\n"
      "  jp far\n");
  // The view starts at $FF95 + 3 = $FF98. Unlike an alias it has its own address and size, and
  // view_of records the variable it was declared from.
  EXPECT_EQ(result.symbols.at("h_slot_speed").view_of, "h_slot");
  // An operand line holds the instruction's bank and address and the name as written, so an alias
  // stays an alias. The ld bc at 5 names h_slot_speed twice but gives one line for it. The
  // constant SPEED and the label in jp far give none.
  EXPECT_EQ(qv_asm_symbol_listing(result),
            "rom 01 4000 far\n"
            "wram 02 D000 w_buffer\n"
            "hram -- FF95 h_slot 5\n"
            "hram -- FF95 h_slot_alias = h_slot\n"
            "hram -- FF98 h_slot_speed 1 in h_slot\n"
            "equ -- 0003 SPEED\n"
            "operand 00 0000 h_slot\n"
            "operand 00 0003 h_slot_speed\n"
            "operand 00 0005 h_slot_alias\n"
            "operand 00 0005 h_slot_speed\n"
            "operand 01 4000 h_slot_alias\n");
}

TEST(AsmRam, ListingOfConstants) {
  const QVAsmResult result = assemble_clean("ONE equ 1\nMINUS equ -2\nBIG equ $12345\nPLAIN equ ONE\n");
  // Constants are sorted by signed value, then by name, and a value wider than four hex digits is
  // printed in full. PLAIN is listed without "= ONE", since a constant defined by another's name
  // is not shown as an alias.
  EXPECT_EQ(qv_asm_symbol_listing(result),
            "equ -- -0002 MINUS\n"
            "equ -- 0001 ONE\n"
            "equ -- 0001 PLAIN\n"
            "equ -- 12345 BIG\n");
}

TEST(AsmImage, SizeAndFill) {
  const struct {
    const char* source;
    // Without a size directive the image has at least $8000 bytes and grows in powers of two. Bank
    // 3 ends exactly at $10000 and fits, while bank 4 ends at $14000 and needs $20000.
    size_t size;
    // Only as many bytes as are given here are compared. For the sources in banks 3 and 4 that is
    // just the filler at offset 0.
    std::vector<uint8_t> head;
  } cases[] = {
      {"  db 1", 0x8000, {1, 0, 0}},
      {"  fill $FF\n  db 1", 0x8000, {1, 0xFF, 0xFF}},
      {"  size $100\n  fill $AA\n  ds 2\n  db 1", 0x100, {0xAA, 0xAA, 1}},  // ds without fill only reserves
      {"  db 1\n  align 4, $EE\n  db 2", 0x8000, {1, 0xEE, 0xEE, 0xEE, 2}},
      {"  db 1\n  align 4\n  db 2", 0x8000, {1, 0, 0, 0, 2}},
      {"bank 3\n  org $7FFF\n  db 1", 0x10000, {0}},
      {"bank 4\n  db 1", 0x20000, {0}},
      {"", 0x8000, {0}},
  };
  for (const auto& c : cases) {
    const QVAsmResult result = assemble_clean(c.source);
    ASSERT_EQ(result.image.size(), c.size) << c.source;
    EXPECT_EQ(std::vector<uint8_t>(result.image.begin(), result.image.begin() + c.head.size()), c.head)
        << c.source;
  }
}

TEST(AsmImage, DataDirectives) {
  // The semicolon inside the string is data, while the one after 128 starts a comment. Bytes
  // accept both signed and unsigned values, so -1 gives $FF and 128 gives $80. Words are stored
  // low byte first.
  const std::vector<uint8_t> expected = {3,    'H',  'i',  '\n', 0,    '"',  '\\', ';',
                                         0xFF, 0x80, 0x34, 0x12, 0xFF, 0xFF, 7,    7};
  EXPECT_EQ(assemble_bytes("  db %11, \"Hi\\n\\0\\\"\\\\;\", -1, 128 ; comment\n"
                           "  dw $1234, -1\n"
                           "  ds 2, 7\n",
                           expected.size()),
            expected);
}

// A use stands for the body with each parameter word replaced by its argument;
// strings, numbers and longer words that contain a parameter's name are kept.
TEST(AsmMacros, UsesExpandTheBodyWithTheirArguments) {
  // Macro far uses load, so an argument passes through two expansions. Its parameter bank must
  // replace the bare word but neither the string "bank" nor the symbol banks, and in ff the number
  // $ff must stay as it is.
  const QVAsmResult result = assemble_clean(
      "load macro reg, value\n"
      "  ld reg, value      ; value stays in this comment\n"
      "  endm\n"
      "far macro bank, target\n"
      "  load a, bank\n"
      "  call target\n"
      "  db \"bank\", banks\n"
      "  endm\n"
      "ff macro ff\n"
      "  db $ff, ff\n"
      "  endm\n"
      "banks equ 9\n"
      "first: far $21, second\n"
      "second: far 2, $4000\n"
      "  load b, ','\n"
      "  ff 3\n");
  EXPECT_EQ(result.symbols.at("first").value, 0);
  // The first use of far takes 2 bytes for ld, 3 for call, 4 for the string and 1 for banks, so
  // second is at 10. It is also passed as an argument before it is defined, which gives the $0A in
  // the call.
  EXPECT_EQ(result.symbols.at("second").value, 10);
  // The $06 and ',' come from "load b, ','", where the comma inside the character literal must not
  // split the arguments.
  const std::vector<uint8_t> expected = {0x3E, 0x21, 0xCD, 0x0A, 0x00, 'b', 'a', 'n', 'k', 9,
                                         0x3E, 0x02, 0xCD, 0x00, 0x40, 'b', 'a', 'n', 'k', 9,
                                         0x06, ',',  0xFF, 0x03};
  EXPECT_EQ(std::vector<uint8_t>(result.image.begin(), result.image.begin() + 24), expected);
}

TEST(AsmFiles, IncludeAndIncbin) {
  const ScratchDir dir;
  dir.write("sub/defs.inc", "VALUE equ 7\n  include \"more.inc\"\n");  // next to defs.inc
  dir.write("sub/more.inc", "MORE equ 8\n");
  dir.write("lib/lib.inc", "libfn: ret\n");
  // The length is given because the data holds a zero byte, at which a plain C string would end.
  dir.write("data.bin", std::string("\x01\x02\x00\xFF", 4));
  const std::string main = dir.write("main.asm",
                                     "  include \"sub/defs.inc\"\n"
                                     "  ld a, VALUE + MORE\n"
                                     "  incbin \"data.bin\"\n"
                                     "  include \"lib.inc\"\n");
  // lib.inc is not next to main.asm, so it can be found only through the directory passed here.
  const QVAsmResult result = qv_assemble_file(main, {{(dir.path / "lib").string()}});
  ASSERT_TRUE(result.diagnostics.empty()) << diagnostics_text(result);
  // The second byte is VALUE + MORE, 7 + 8 = 15. The four bytes of data.bin follow unchanged,
  // which puts libfn at 6.
  const std::vector<uint8_t> expected = {0x3E, 15, 1, 2, 0, 0xFF, 0xC9};
  EXPECT_EQ(std::vector<uint8_t>(result.image.begin(), result.image.begin() + 7), expected);
  EXPECT_EQ(result.symbols.at("libfn").value, 6);
}

TEST(AsmFiles, IncludeErrorsNameTheirFileAndLine) {
  const ScratchDir dir;
  dir.write("a.inc", "  nop\n  include \"b.inc\"\n");
  // Including a.inc again closes a cycle. It is reported at this include, and reading must go on
  // to the next line so that its own error is found too.
  dir.write("b.inc", "  include \"a.inc\"\n  ld a, 300\n");
  const std::string main = dir.write("main.asm",
                                     "  include \"a.inc\"\n"
                                     "  include \"gone.inc\"\n"
                                     "  incbin \"gone.bin\"\n");
  const QVAsmResult result = qv_assemble_file(main, {});
  // Two missing files, one cycle and one byte out of range. An error in a nested file must not
  // stop main.asm from being read to its end.
  ASSERT_EQ(result.diagnostics.size(), 4u) << diagnostics_text(result);
  EXPECT_TRUE(result.image.empty());
  const std::string text = diagnostics_text(result);
  const std::string root = dir.path.string();
  EXPECT_NE(text.find(root + "/main.asm:2: error: include file 'gone.inc' not found"), std::string::npos)
      << text;
  EXPECT_NE(text.find(root + "/main.asm:3: error: incbin file 'gone.bin' not found"), std::string::npos)
      << text;
  EXPECT_NE(text.find(root + "/b.inc:1: error: include cycle: 'a.inc'"), std::string::npos) << text;
  EXPECT_NE(text.find(root + "/b.inc:2: error: byte value 300"), std::string::npos) << text;
}

}  // namespace

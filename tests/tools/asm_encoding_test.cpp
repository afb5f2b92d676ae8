// Every opcode of the shared instruction table assembles from its canonical
// mnemonic, and the alternative spellings give the same encodings.

#include <cstring>

#include "cpu/instruction_table.h"
#include "tools/asm_support.h"

namespace {

// One line of assembler and the exact bytes it has to produce, prefix and operands included.
struct Sample {
  std::string source;
  std::vector<uint8_t> bytes;
};

// The mnemonic with its placeholder replaced by a value, and the bytes it must give.
Sample sample_for(const QVInstructionInfo& info, bool cb, int opcode) {
  Sample sample{info.mnemonic, {}};
  if (cb) sample.bytes.push_back(QV_OPCODE_CB_PREFIX);
  sample.bytes.push_back(static_cast<uint8_t>(opcode));
  const QVOperandKind kind = qv_operand_kind(info.mnemonic);
  // JR needs a target address where the other e8 operands take the number itself. The displacement
  // counts from the end of the two-byte instruction, so "@+7" encodes as 7 - 2 = 5, the same byte
  // as a plain 5, and it does so at any address.
  const bool jr = std::strncmp(info.mnemonic, "JR", 2) == 0;
  // The last choice also covers none, where the placeholder goes unused because the replacement
  // below is skipped.
  const char* placeholder = kind == QVOperandKind::n16   ? "n16"
                            : kind == QVOperandKind::a16 ? "a16"
                            : kind == QVOperandKind::n8  ? "n8"
                            : kind == QVOperandKind::a8  ? "a8"
                                                         : "e8";
  const char* value = kind == QVOperandKind::n16 || kind == QVOperandKind::a16 ? "$1234"
                      : kind == QVOperandKind::e8                              ? (jr ? "@+7" : "5")
                                                                               : "$12";
  if (kind != QVOperandKind::none) {
    sample.source.replace(sample.source.find(placeholder), std::strlen(placeholder), value);
    // Operands are little-endian: $1234 gives 34 here and then 12 from the line below, which also
    // serves the 8-bit value $12.
    if (kind == QVOperandKind::n16 || kind == QVOperandKind::a16) sample.bytes.push_back(0x34);
    sample.bytes.push_back(kind == QVOperandKind::e8 ? 5 : 0x12);
  }
  // STOP has no operand in its mnemonic but is two bytes long, so a zero is added to reach the
  // table's length.
  sample.bytes.resize(info.length, 0);  // STOP
  return sample;
}

std::vector<Sample> table_samples() {
  std::vector<Sample> samples;
  for (int opcode = 0; opcode < 256; ++opcode) {
    const QVInstructionInfo& info = qv_opcodes[opcode];
    // The CB prefix is no instruction by itself and undefined opcodes have no mnemonic to
    // assemble. The CB table has no such gaps, so all of its 256 entries are taken.
    if (opcode != QV_OPCODE_CB_PREFIX && std::strcmp(info.mnemonic, "UNDEFINED") != 0) {
      samples.push_back(sample_for(info, false, opcode));
    }
    samples.push_back(sample_for(qv_cb_opcodes[opcode], true, opcode));
  }
  return samples;
}

// Assembles all samples as one source and walks the image from offset 0, giving each sample the
// bytes after the one before. If one encodes to the wrong length, those after it are compared at
// shifted offsets and may fail too, so the first mismatch is the one to look at.
void expect_encodings(const std::vector<Sample>& samples) {
  std::string source;
  size_t total = 0;
  for (const Sample& sample : samples) {
    source += "  " + sample.source + "\n";
    total += sample.bytes.size();
  }
  const QVAsmResult result = assemble_clean(source);
  // The slices below would run past the end of a shorter image. A longer one is fine, as the image
  // is padded.
  ASSERT_GE(result.image.size(), total);
  size_t offset = 0;
  for (const Sample& sample : samples) {
    const std::vector<uint8_t> got(
        result.image.begin() + static_cast<std::ptrdiff_t>(offset),
        result.image.begin() + static_cast<std::ptrdiff_t>(offset + sample.bytes.size()));
    EXPECT_EQ(got, sample.bytes) << sample.source;
    offset += sample.bytes.size();
  }
}

TEST(AsmEncoding, EveryTableOpcodeAssemblesFromItsMnemonic) {
  const std::vector<Sample> samples = table_samples();
  EXPECT_EQ(samples.size(), 244u + 256u);  // 11 undefined opcodes and the CB prefix skipped
  expect_encodings(samples);
}

TEST(AsmEncoding, AlternativeSpellings) {
  // Brackets and parentheses are interchangeable, and A may be named or left out in arithmetic.
  // Operands are expressions: "bit 2+1,a" is bit 3, CB 5F, and "sp + 3 * 2" gives 06. High-page
  // addresses reduce to their low byte, so $80 and $FF80 encode alike, and "jr @" jumps back over
  // its own two bytes, FE.
  expect_encodings({
      {"ld [hl],a", {0x77}},
      {"ld a,[hl]", {0x7E}},
      {"LD A,B", {0x78}},
      {"ld (hli),a", {0x22}},
      {"ld a,[hl+]", {0x2A}},
      {"ldi (hl),a", {0x22}},
      {"ldi a,(hl)", {0x2A}},
      {"ld (hld),a", {0x32}},
      {"ldd (hl),a", {0x32}},
      {"ldd a,[hl]", {0x3A}},
      {"ldh ($80),a", {0xE0, 0x80}},
      {"ldh ($FF80),a", {0xE0, 0x80}},
      {"ldh a,[$ff44]", {0xF0, 0x44}},
      {"ldh (c),a", {0xE2}},
      {"ldh a,(c)", {0xF2}},
      {"jp (hl)", {0xE9}},
      {"add b", {0x80}},
      {"sub a,b", {0x90}},
      {"cp a,$10", {0xFE, 0x10}},
      {"and a,(hl)", {0xA6}},
      {"adc 1", {0xCE, 0x01}},
      {"sbc a", {0x9F}},
      {"ld hl,sp-2", {0xF8, 0xFE}},
      {"ld hl, sp + 3 * 2", {0xF8, 0x06}},
      {"add sp,-128", {0xE8, 0x80}},
      {"jr @", {0x18, 0xFE}},
      {"rst 56", {0xFF}},
      {"rst 0x08", {0xCF}},
      {"bit 2+1,a", {0xCB, 0x5F}},
      {"ld a,-1", {0x3E, 0xFF}},
      {"ld a,(1)+(2)", {0x3E, 0x03}},  // not one enclosing pair: an immediate
      {"ld a,(3)", {0xFA, 0x03, 0x00}},
      {"ld ($C000),sp", {0x08, 0x00, 0xC0}},
  });
}

}  // namespace

// The Super Quorvel link's layout: the packets of the home bank and the two
// palette tables of bank 17 byte for byte, and the addresses that callers,
// return points and other decodes rely on.

#include "support/code_layout.h"
#include "support/p1_writes.h"

namespace {

constexpr uint8_t CALL = 0xCD, LD_B_A = 0x47, LD_A_HL = 0x7E, LD_DE = 0x11, LD_D_N = 0x16, LD_HL = 0x21, RET = 0xC9,
                  JR = 0x18;

TEST(XqvLayout, HomeBankPacketsByteForByte) {
  // Neighbouring packets lie 16 bytes apart, so the addresses also fix what follows them: the
  // packet at 311A ends at 312A, where the single-palette command begins, and the one at 3283 ends
  // at 3293, where the memory writes start.
  expect_rom_bytes(0, {{0x3100, std::vector<uint8_t>(10, 0)},
                       {0x310A, xqv_packet_bytes({0x71, 0x01})},
                       {0x311A, xqv_packet_bytes({0x61, 0x01})},
                       {0x31F5, xqv_packet_bytes({0x89, 0x00})},
                       {0x3205, xqv_packet_bytes({0x89, 0x01})},
                       {0x3263, xqv_packet_bytes({0xB9, 0x03})},
                       {0x3273, xqv_packet_bytes({0xB9, 0x01})},
                       {0x3283, xqv_packet_bytes({0xB9, 0x00})},
                       {0x3313, xqv_packet_bytes({0x59, 0x00})},
                       {0x3323, xqv_packet_bytes({0xC9, 0x01})},
                       {0x3333, xqv_packet_bytes({0xA9, 0x00})}});
}

// Eight memory writes of 11 bytes each, the highest block first, with the
// three packet bytes that translate as returns.
TEST(XqvLayout, MemoryWritePackets) {
  for (int n = 0; n < 8; ++n) {
    const uint16_t at = uint16_t(0x3293 + 16 * n);
    // The destination falls by 11 per packet, the length each one carries: packet 0 writes from
    // 085D and packet 7 from 085D - 77 = 0810, so together they fill 0810 to 0867 without a gap.
    const uint16_t destination = uint16_t(0x085D - 11 * n);
    // The destination is stored low byte first, so packet 0 begins 79 5D 08 00 0B. The comparison
    // stops there; the 11 data bytes that complete the 16 are not compared.
    EXPECT_EQ(rom_bytes_of(0, at, 5), (std::vector<uint8_t>{0x79, uint8_t(destination), uint8_t(destination >> 8),
                                                            0x00, 0x0B}))
        << n;
  }
  // These are data bytes, which the loop above leaves out: 32D2 is offset 15 of packet 3, 32DB
  // offset 8 of packet 4 and 32F0 offset 13 of packet 5.
  for (const uint16_t ret : {0x32D2, 0x32DB, 0x32F0}) EXPECT_EQ(rom_byte(0, ret), RET) << std::hex << ret;
}

// The layout palette table's palettes and layouts, entry by entry.
TEST(XqvLayout, PaletteTablesOfBank17) {
  // Each row holds four palette numbers, then the low bits of the control byte, to which the loop
  // below adds bit 7: row 0 ends in 01 and expects 81.
  const uint8_t layout_entries[30][5] = {
      {0x0F, 0x10, 0x11, 0x12, 0x01}, {0x0E, 0x04, 0x00, 0x00, 0x08}, {0x0C, 0x0D, 0x00, 0x00, 0x02},
      {0x0C, 0x0D, 0x17, 0x18, 0x03}, {0x13, 0x03, 0x16, 0x15, 0x04}, {0x13, 0x14, 0x15, 0x16, 0x05},
      {0x0B, 0x19, 0x00, 0x00, 0x08}, {0x15, 0x02, 0x04, 0x03, 0x06}, {0x05, 0x05, 0x13, 0x04, 0x07},
      {0x0C, 0x0D, 0x00, 0x00, 0x09}, {0x1B, 0x1C, 0x1D, 0x1E, 0x0A}, {0x1B, 0x1C, 0x1D, 0x1E, 0x0B},
      {0x02, 0x25, 0x00, 0x00, 0x0C}, {0x03, 0x02, 0x00, 0x00, 0x0D}, {0x02, 0x25, 0x07, 0x05, 0x0E},
      {0x02, 0x25, 0x07, 0x05, 0x0F}, {0x07, 0x02, 0x00, 0x00, 0x10}, {0x09, 0x25, 0x00, 0x00, 0x11},
      {0x0A, 0x03, 0x00, 0x00, 0x12}, {0x20, 0x0B, 0x00, 0x00, 0x13}, {0x20, 0x0B, 0x00, 0x00, 0x14},
      {0x09, 0x25, 0x01, 0x00, 0x15}, {0x05, 0x01, 0x00, 0x00, 0x16}, {0x0E, 0x04, 0x00, 0x00, 0x17},
      {0x0E, 0x04, 0x00, 0x00, 0x18}, {0x21, 0x22, 0x23, 0x24, 0x19}, {0x21, 0x22, 0x26, 0x27, 0x1A},
      {0x21, 0x22, 0x26, 0x27, 0x1B}, {0x06, 0x06, 0x13, 0x03, 0x07}, {0x0F, 0x10, 0x11, 0x12, 0x1C}};
  // Palette numbers are 16-bit words, low byte first, and those used here fit in the low byte,
  // hence the zeros between them. The resize pads the ten bytes with zeros to a full entry of 16.
  const auto entry = [](const uint8_t p[4], uint8_t control) {
    std::vector<uint8_t> bytes = {0x51, p[0], 0, p[1], 0, p[2], 0, p[3], 0, control};
    bytes.resize(16, 0);
    return bytes;
  };
  // Thirty entries of 16 bytes take 1E0 bytes, so this table ends at 434E, exactly where the
  // single-palette table starts.
  for (int n = 0; n < 30; ++n) {
    EXPECT_EQ(rom_bytes_of(0x17, uint16_t(0x416E + 16 * n), 16), entry(layout_entries[n], 0x80 | layout_entries[n][4]))
        << "layout entry " << n;
  }
  // The first twelve numbers equal their index but the last three do not, so the index cannot
  // replace this list.
  const uint8_t single_first[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x13, 0x1A, 0x1F};
  for (int n = 0; n < 15; ++n) {
    const uint8_t palettes[4] = {single_first[n], 0, 0, 0};
    // Entry 0 has bit 6 set as well as bit 7; the other fourteen have bit 7 alone.
    EXPECT_EQ(rom_bytes_of(0x17, uint16_t(0x434E + 16 * n), 16), entry(palettes, n == 0 ? 0xC0 : 0x80))
        << "single entry " << n;
  }
}

TEST(XqvLayout, InstructionsThatOtherCodeNames) {
  // A decode may start inside an instruction: from 3190, the operand of the CALL at 318F, 94 is a
  // one-byte instruction and 31 takes the JR's two bytes as its operand, so the decode is back in
  // step at 3194.
  expect_fixed_instructions({
      {0x312A, 0x312A, LD_B_A, "00:312A, the single-palette command"},
      {0x312A, 0x313A, CALL, "the call of 17:4000"},
      {0x312A, 0x313D, 0xF1, "where 17:4000 returns"},
      {0x312A, 0x3140, 0xEA, "the bank-register store that 3141 and 3142 enter"},
      {0x3142, 0x3142, LD_HL, "3142 read as a load of HL"},
      {0x3144, 0x3144, LD_B_A, "00:3144, the layout palette command"},
      {0x3144, 0x3154, CALL, "the call of 17:4017"},
      {0x315E, 0x315E, LD_A_HL, "00:315E, the packet sender"},
      {0x315E, 0x318F, CALL, "the delay between packets"},
      {0x315E, 0x3192, JR, "the next packet"},
      {0x3190, 0x3194, LD_DE, "00:3194, the short delay, after the call's operand"},
      {0x31A0, 0x31A0, LD_HL, "00:31A0, the detection"},
      {0x3252, 0x3252, LD_DE, "00:3252, the long delay"},
  });
  expect_straight_runs(0, {{0x312A, {0x3143}, {0x3141, 0x3142}}, {0x315E, {0x3192}, {0x3190, 0x3191}}});
  // Entered at 3142, the store's high operand byte is the opcode 21 and takes these two bytes as
  // its operand, loading HL with 47C9. The RET and the next command's first byte therefore matter
  // to that entry too.
  expect_rom_bytes(0, {{0x3143, {RET, LD_B_A}}});
  expect_fixed_operands(0, {{0x315E, 0x318F, CALL, 0x3194, "the short delay"},
                            {0x315E, 0x3192, JR, 0x3165, "the next packet"},
                            {0x3194, 0x3194, LD_DE, 7000, "the short delay's passes"},
                            {0x3252, 0x3252, LD_DE, 1750, "a unit's passes"},
                            {0x312A, 0x313A, CALL, 0x4000, "17:4000"},
                            {0x3144, 0x3154, CALL, 0x4017, "17:4017"}});
  // The two table addresses are those the palette test reads from, so moving a table means
  // changing both tests.
  expect_fixed_operands(0x17, {{0x4000, 0x4000, LD_D_N, 0, "D starts at 0"},
                               {0x4000, 0x400F, LD_HL, 0x434E, "the single-palette table"},
                               {0x4000, 0x4013, CALL, 0x315E, "the packet sender"},
                               {0x4017, 0x4017, LD_D_N, 0, "D starts at 0"},
                               {0x4017, 0x4026, LD_HL, 0x416E, "the layout palette table"},
                               {0x4017, 0x402A, CALL, 0x315E, "the packet sender"}});
  expect_fixed_instructions({{0x4000, 0x4016, RET, "17:4000's return"}, {0x4017, 0x402D, RET, "17:4017's return"}},
                            0x17);
}

}  // namespace

// The Super Quorvel transfers' and borders' layout: their packets byte for
// byte, the blocks that each upload names, banks 36 and 37 with the same code,
// the synthetic blocks at their sizes, and the addresses that other code and
// other decodes rely on.

#include "support/code_layout.h"
#include "support/p1_writes.h"

namespace {

constexpr uint8_t CALL = 0xCD, LD_HL = 0x21, LD_DE = 0x11, LDH_A_N = 0xF0, DI = 0xF3, RET = 0xC9, LD_NN_A = 0xEA,
                  ADD_A_N = 0xC6;

TEST(XqvBordersLayout, TransferPacketsByteForByte) {
  const std::vector<uint8_t> lower = xqv_packet_bytes({0x99, 0x00}), upper = xqv_packet_bytes({0x99, 0x01}), map = xqv_packet_bytes({0xA1, 0x00});
  expect_rom_bytes(0, {{0x30EA, lower}, {0x30FA, map}});
  expect_rom_bytes(0x35, {{0x407A, lower}, {0x408A, upper}, {0x409A, map}});
  for (const int bank : {0x36, 0x37}) expect_rom_bytes(bank, {{0x405D, upper}, {0x406D, map}});
}

TEST(XqvBordersLayout, Banks36And37HoldTheSameCode) {
  EXPECT_EQ(rom_bytes_of(0x36, 0x4000, 0x7D), rom_bytes_of(0x37, 0x4000, 0x7D));
}

// Each upload's two transfers: the upper tile block with the upper-tiles
// packet, then the map block with the map packet; 35:4000 first sends the
// shared lower tiles and then border 0's blocks.
TEST(XqvBordersLayout, EachUploadSendsItsBorderBlocks) {
  struct Upload {
    int border, bank;
    uint16_t routine, upper, map;
  };
  const Upload uploads[] = {{0, 0x35, 0x403C, 0x50AA, 0x58AA}, {1, 0x37, 0x4000, 0x593D, 0x50DD},
                            {2, 0x35, 0x405B, 0x696A, 0x610A}, {3, 0x37, 0x401F, 0x48DD, 0x407D},
                            {4, 0x36, 0x4000, 0x593D, 0x50DD}, {5, 0x37, 0x403E, 0x699D, 0x613D},
                            {6, 0x36, 0x401F, 0x48DD, 0x407D}, {7, 0x36, 0x403E, 0x699D, 0x613D}};
  for (const Upload& u : uploads) {
    SCOPED_TRACE(u.border);
    const uint16_t upper_packet = u.bank == 0x35 ? 0x408A : 0x405D, map_packet = u.bank == 0x35 ? 0x409A : 0x406D;
    const uint16_t r = u.routine;
    expect_fixed_operands(u.bank, {{r, r, LD_HL, u.upper, "the upper tiles"},
                                   {r, uint16_t(r + 3), LD_DE, upper_packet, "their packet"},
                                   {r, uint16_t(r + 6), CALL, 0x3215, "the transfer"},
                                   {r, uint16_t(r + 15), LD_HL, u.map, "the map"},
                                   {r, uint16_t(r + 18), LD_DE, map_packet, "its packet"},
                                   {r, uint16_t(r + 21), CALL, 0x3215, "the transfer"}});
    expect_fixed_instructions({{r, uint16_t(r + 30), RET, "the return"}}, u.bank);
  }
  expect_fixed_operands(0x35, {{0x4000, 0x400A, LD_HL, 0x40AA, "the shared lower tiles"},
                               {0x4000, 0x400D, LD_DE, 0x407A, "their packet"},
                               {0x4000, 0x4019, LD_HL, 0x50AA, "border 0's upper tiles"},
                               {0x4000, 0x401C, LD_DE, 0x408A, "their packet"},
                               {0x4000, 0x4028, LD_HL, 0x58AA, "border 0's map"},
                               {0x4000, 0x402B, LD_DE, 0x409A, "its packet"}});
  expect_fixed_operands(0, {{0x3359, 0x3363, LD_HL, 0x6780, "bank 25's lower tiles"},
                            {0x3359, 0x3366, LD_DE, 0x30EA, "their packet"},
                            {0x3359, 0x3375, LD_HL, 0x7780, "bank 25's map"},
                            {0x3359, 0x3378, LD_DE, 0x30FA, "its packet"},
                            {0x339A, 0x33BA, CALL, 0x3E56, "the far call of 35:4000"}});
}

TEST(XqvBordersLayout, InstructionsThatOtherCodeNames) {
  expect_fixed_instructions({{0x31F7, 0x3215, DI, "00:3215, the VRAM transfer, after the detection packets"},
                             {0x3333, 0x3343, LDH_A_N, "00:3343, after the layout-block packet"},
                             {0x3343, 0x3359, LDH_A_N, "00:3359, the second half"},
                             {0x339A, 0x339A, LDH_A_N, "00:339A"},
                             {0x339A, 0x33BA, CALL, "the call of 00:3E56"},
                             {0x339A, 0x33DC, RET, "00:339A's return"},
                             {0x3215, 0x3251, RET, "00:3215's return"},
                             {0x3343, 0x3399, RET, "00:3343's return"}});
  expect_fixed_instructions({{0x4000, 0x4000, LDH_A_N, "35:4000"},
                             {0x4000, 0x4038, LD_NN_A, "the store of w_xqv_border"},
                             {0x4000, 0x403B, RET, "35:4000's return"},
                             {0x403A, 0x403A, ADD_A_N, "403A, the store's high byte, read on its own"},
                             {0x403A, 0x403C, LD_HL, "35:403C, border 0"},
                             {0x405B, 0x405B, LD_HL, "35:405B, border 2"}},
                            0x35);
  EXPECT_EQ(rom_word(0x35, 0x4039), w_xqv_border) << "w_xqv_border";
  for (const int bank : {0x36, 0x37}) {
    expect_fixed_instructions({{0x4000, 0x4000, LD_HL, "4000"}, {0x4000, 0x401F, LD_HL, "401F"},
                               {0x4000, 0x403E, LD_HL, "403E"}},
                              bank);
  }
}

// The blocks that the transfers read past their ends: the palette store's
// 0x1000 bytes reach into the layouts; the layouts' 29 x 90 bytes are followed
// by zero bytes; bank 25's map ends at 7FDF.
TEST(XqvBordersLayout, SynthesisedBlocksKeepTheirSizes) {
  for (uint32_t a = 0x4E70; a <= 0x543D; ++a) ASSERT_EQ(rom_byte(0x17, a), 0) << std::hex << a;
  EXPECT_NE(rom_bytes_of(0x17, 0x402E, 0x140), std::vector<uint8_t>(0x140, 0)) << "the palette store";
  EXPECT_NE(rom_bytes_of(0x17, 0x443E + 90 * 28, 90), std::vector<uint8_t>(90, 0)) << "layout 0x1C";
  for (uint32_t a = 0x7FE0; a <= 0x7FFF; ++a) ASSERT_EQ(rom_byte(0x25, a), 0) << std::hex << a;
}

}  // namespace

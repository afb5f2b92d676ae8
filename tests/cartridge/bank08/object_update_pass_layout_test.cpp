// The layout of the object update pass of bank 08 where other code and the
// translation rely on it: its instruction count and dispatch rows, the slot
// blocks of both loop copies and of the halted screen positions, the calls and
// jumps other pieces name, and the handler dispatcher at 4000 of banks 08 and
// 30-34.

#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x08;
constexpr uint16_t kPassLast = 0x643D;
constexpr uint16_t kHandlerEntry = 0x4000;

// Every instruction of the pass, decoded from its first, is a case of
// body_08_53eb that the dispatch rows name through one of its entry stubs.
TEST(ObjectUpdatePassLayout, Has2616InstructionsEachWithADispatchRowOfItsBody) {
  EXPECT_EQ(instructions_in(kBank, halted_screen_positions, kPassLast), 2616);
  std::set<uint16_t> stubs = forwarders_of_region(kBank, "body_08_53eb");
  stubs.insert(0x53EB);
  for (uint32_t at = halted_screen_positions; at <= kPassLast; at = decode_to(kBank, at, at + 1)) {
    const std::string row = dispatched_function(kBank, int(at));
    ASSERT_EQ(row.rfind("func_08_", 0), 0u) << std::hex << at << " row " << row;
    EXPECT_TRUE(stubs.count(uint16_t(std::stoi(row.substr(8), nullptr, 16)))) << std::hex << at << " row " << row;
  }
}

// The slot blocks of loops A and B: where each calls the pre-step, the
// handler through 4000 or the handler bank, the window, sets the screen
// position and copies back; a free slot jumps on to the next block. With the
// window call a block is 242 bytes, without it 239.
TEST(ObjectUpdatePassLayout, SlotBlocksOfTheLoopCopies) {
  struct Block {
    uint16_t block, pre_step, type0, other, window, screen, copy_back, next;
  };
  const Block loops[2][8] = {
      {{0x551F, 0x5586, 0x558F, 0x5599, 0x559C, 0x559F, 0x55B4, 0x5611},
       {0x5611, 0x5678, 0x5681, 0x568B, 0, 0x568E, 0x56A3, 0x5700},
       {0x5700, 0x5767, 0x5770, 0x577A, 0x577D, 0x5780, 0x5795, 0x57F2},
       {0x57F2, 0x5859, 0x5862, 0x586C, 0, 0x586F, 0x5884, 0x58E1},
       {0x58E1, 0x5948, 0x5951, 0x595B, 0x595E, 0x5961, 0x5976, 0x59D3},
       {0x59D3, 0x5A3A, 0x5A43, 0x5A4D, 0, 0x5A50, 0x5A65, 0x5AC2},
       {0x5AC2, 0x5B29, 0x5B32, 0x5B3C, 0x5B3F, 0x5B42, 0x5B57, 0x5BB4},
       {0x5BB4, 0x5C1B, 0x5C24, 0x5C2E, 0, 0x5C31, 0x5C46, 0x5CA3}},
      {{0x5CAF, 0x5D16, 0x5D1F, 0x5D29, 0, 0x5D2C, 0x5D41, 0x5D9E},
       {0x5D9E, 0x5E05, 0x5E0E, 0x5E18, 0x5E1B, 0x5E1E, 0x5E33, 0x5E90},
       {0x5E90, 0x5EF7, 0x5F00, 0x5F0A, 0, 0x5F0D, 0x5F22, 0x5F7F},
       {0x5F7F, 0x5FE6, 0x5FEF, 0x5FF9, 0x5FFC, 0x5FFF, 0x6014, 0x6071},
       {0x6071, 0x60D8, 0x60E1, 0x60EB, 0, 0x60EE, 0x6103, 0x6160},
       {0x6160, 0x61C7, 0x61D0, 0x61DA, 0x61DD, 0x61E0, 0x61F5, 0x6252},
       {0x6252, 0x62B9, 0x62C2, 0x62CC, 0, 0x62CF, 0x62E4, 0x6341},
       {0x6341, 0x63A8, 0x63B1, 0x63BB, 0x63BE, 0x63C1, 0x63D6, 0x6433}},
  };
  for (const auto& loop : loops) {
    for (int slot = 0; slot < 8; ++slot) {
      const Block& b = loop[slot];
      const uint16_t address = uint16_t(w_object_slots + 0x20 * slot);
      SCOPED_TRACE(testing::Message() << "block " << std::hex << b.block);
      std::vector<FixedOperand> fixed = {
          {b.block, b.block, 0x2E, uint16_t(address & 0xFF), "L = the slot's offset"},
          {b.block, uint16_t(b.block + 4), 0xD2, b.next, "a free slot's jump to the next block"},
          {b.block, b.pre_step, 0xCD, pre_step, "the call of the pre-step"},
          {b.block, b.type0, 0xCD, kHandlerEntry, "the call of 4000 for type 0"},
          {b.block, uint16_t(b.type0 + 3), 0x18, b.window ? b.window : b.screen, "the jump past the handler banks"},
          {b.block, b.other, 0xCD, call_object_handler, "the call of the handler bank"},
          {b.block, b.screen, 0xF0, 0xA0, "the screen position, from h_scroll_y"},
          {b.block, b.copy_back, 0x21, address, "the copy-back, HL = the slot"},
      };
      if (b.window) fixed.push_back({b.block, b.window, 0xCD, object_window, "the call of the window"});
      expect_fixed_operands(kBank, fixed);
      EXPECT_EQ(b.next - b.block, b.window ? 242 : 239);
      EXPECT_EQ(decode_to(kBank, b.block, b.next), b.next);
    }
  }
}

// The blocks of the halted screen positions, 29 bytes each from 5407: the
// flags, Y low and X low read and the screen Y and X written of each slot.
TEST(ObjectUpdatePassLayout, BlocksOfTheHaltedScreenPositions) {
  for (int slot = 0; slot < 8; ++slot) {
    const uint16_t block = uint16_t(halted_screen_positions + 29 * slot),
                   address = uint16_t(w_object_slots + 0x20 * slot);
    SCOPED_TRACE(testing::Message() << "block " << std::hex << block);
    expect_fixed_operands(kBank, {
        {block, block, 0xFA, address, "the flags read"},
        {block, uint16_t(block + 4), 0x30, uint16_t(block + 29), "a free slot's jump to the next block"},
        {block, uint16_t(block + 9), 0xFA, uint16_t(address + 3), "the Y low read"},
        {block, uint16_t(block + 15), 0xEA, uint16_t(address + 14), "the screen Y written"},
        {block, uint16_t(block + 18), 0xFA, uint16_t(address + 5), "the X low read"},
        {block, uint16_t(block + 26), 0xEA, uint16_t(address + 15), "the screen X written"},
    });
  }
}

// The pass's other addresses that other pieces name, with what starts there:
// its start, the halted variant, the ends of the loops and of the screen
// positions, and the 16 call sites of 00:3704.
TEST(ObjectUpdatePassLayout, AddressesOtherPiecesName) {
  expect_fixed_operands(kBank, {
      {0x54EF, 0x54EF, 0xF0, 0xFE, "the screen positions' model test"},
      {0x54EF, 0x54F2, 0xCA, 0x643E, "the monochrome drawing after the halted pass"},
      {0x54EF, 0x54F5, 0xC3, 0x71C9, "the colour drawing after the halted pass"},
      {0x54F8, 0x54F8, 0x26, 0xC0, "the halted variant, H = C0"},
      {0x54F8, 0x54FC, 0xEA, w_player_point, "the slot offset kept"},
      {0x54F8, 0x54FF, 0xCD, 0x7151, "the halted window step"},
      {0x54F8, 0x5505, 0x30, 0x54FC, "the next slot of the halted variant"},
      {0x54F8, 0x5507, 0xC3, 0x5407, "the jump to the screen positions"},
      {0x550A, 0x550A, 0xFA, w_object_halt, "w_object_halt read"},
      {0x550A, 0x550E, 0x20, 0x54F8, "the jump to the halted variant"},
      {0x550A, 0x5511, 0xEA, w_deferred_sprites_flag, "w_deferred_sprites_flag cleared"},
      {0x550A, 0x5514, 0xCD, 0x679B, "the call of the strike pass"},
      {0x550A, 0x5517, 0x26, 0xC0, "H = C0 after it"},
      {0x550A, 0x5519, 0xF0, 0xA9, "h_frame_tick read"},
      {0x550A, 0x551C, 0xD2, 0x5CAF, "the jump to loop B"},
      {0x5CA3, 0x5CA6, 0xCA, 0x643E, "loop A's monochrome drawing"},
      {0x5CA3, 0x5CA9, 0xCD, 0x71C9, "loop A's colour drawing"},
      {0x5CA3, 0x5CAC, 0xC3, 0x6549, "loop A's deferred sprites"},
      {0x6433, 0x6436, 0x28, 0x643E, "loop B's monochrome drawing"},
      {0x6433, 0x6438, 0xCD, 0x71C9, "loop B's colour drawing"},
      {0x6433, 0x643B, 0xC3, 0x6549, "loop B's deferred sprites"},
  });
  expect_instruction_starts(kBank, halted_screen_positions,
                            {0x5407, 0x54EF, 0x54F2, 0x54F5, 0x54F8, 0x5507, 0x550A, 0x550E, 0x5510, 0x5514, 0x5517,
                             0x551C, 0x551F, 0x5586, 0x5CA6, 0x5CA9, 0x5CAC, 0x5CAF, 0x6436, 0x6438, 0x643B, 0x643E});
  for (const uint16_t site : {0x5599, 0x568B, 0x577A, 0x586C, 0x595B, 0x5A4D, 0x5B3C, 0x5C2E, 0x5D29, 0x5E18, 0x5F0A,
                              0x5FF9, 0x60EB, 0x61DA, 0x62CC, 0x63BB}) {
    expect_fixed_operands(kBank,
                          {{halted_screen_positions, site, 0xCD, call_object_handler, "a call of the handler bank"}});
  }
}

// 4000 of bank 08 and of the handler banks 30-34: LD HL,h_obj_handler;
// LD A,(HL+); LD H,(HL); LD L,A; JP HL. Bank 08's is its own function with
// entry stubs at 4000, 4001 and 4002 (inside the first instruction) and 4006.
TEST(ObjectUpdatePassLayout, HandlerDispatcherAt4000) {
  const std::vector<uint8_t> bytes = {0x21, 0x9E, 0xFF, 0x2A, 0x66, 0x6F, 0xE9};
  for (const int bank : {0x08, 0x30, 0x31, 0x32, 0x33, 0x34}) {
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(rom_byte(bank, 0x4000 + i), bytes[i]) << bank << " " << i;
  }
  EXPECT_EQ(instructions_in(kBank, 0x4000, 0x4006), 5);
  expect_instruction_starts(kBank, 0x4000, {0x4000, 0x4003, 0x4004, 0x4005, 0x4006});
  const std::set<uint16_t> stubs = forwarders_of_region(kBank, "body_08_4000");
  for (const uint16_t stub : {0x4000, 0x4001, 0x4002, 0x4006}) EXPECT_TRUE(stubs.count(stub)) << std::hex << stub;
  for (const uint16_t at : {0x4000, 0x4003, 0x4004, 0x4005, 0x4006}) {
    EXPECT_EQ(dispatched_function(kBank, at).rfind("func_08_40", 0), 0u) << std::hex << at;
  }
}

}  // namespace

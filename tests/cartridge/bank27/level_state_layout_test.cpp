// Bank 27's layout: the instructions that callers, return points and decodes
// elsewhere in the cartridge rely on, the jump tables and data tables at their
// addresses, and the templates of the RAM code byte for byte.

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

// Reads bytes of bank 0x27 and compares them with expected opcodes, pointers and data. The tests
// move from single instructions to routine starts and ends, then to jump tables, data tables,
// run-length streams and code templates. Each one reads through rom_byte or rom_word, or hands a
// list to a helper, and keeps nothing for the next, so their order does not matter. Many ranges
// touch: the last byte of a table or template lies right before an address that another test pins,
// so a shift of a few bytes tends to show up in several places.
constexpr int kBank = 0x27;

// Pointers and 16-bit operands are stored low byte first, so the second byte is the high one.
// Bytes C6 40 at 0x401E, for example, give 0x40C6. The shift binds tighter than the OR, and the
// cast brings the int result back to 16 bits.
uint16_t rom_word(uint16_t address) { return uint16_t(rom_byte(kBank, address) | rom_byte(kBank, address + 1) << 8); }

// Opcode bytes of the Game Boy CPU; any operands follow the opcode. LD_A_NN and LD_NN_A take a
// two-byte address, LDH_A_N and LD_A_N a single byte. RST_28 has no operand, and in this bank its
// pointer table starts on the very next byte: the rst at 0x4003 has its table at 0x4004, the one
// at 0x4C13 at 0x4C14.
constexpr uint8_t CALL = 0xCD, JP = 0xC3, JP_Z = 0xCA, JP_NZ = 0xC2, LD_A_NN = 0xFA, LD_NN_A = 0xEA, LDH_A_N = 0xF0,
                  LD_A_N = 0x3E, LD_HL = 0x21, LD_BC = 0x01, XOR_A = 0xAF, RET = 0xC9, RST_28 = 0xEF;

// Guards single instructions whose address matters to code outside their routine. A return point
// is the byte after a call, so the call at 0x4357 fixes 0x435A as well. Moving one of these
// instructions means changing whatever names its address.
TEST(LevelStateLayout, InstructionsThatOtherCodeNames) {
  // A row gives the start of the routine, the address of an instruction inside it, the opcode
  // expected there and a text. The target of a call stands only in the text, so a row has no
  // operand to compare. The shared tail at 0x4410 appears first as an address within 0x431E and
  // then as a start of its own.
  expect_fixed_instructions(
      {
          // Sub-state machine and level set-up.
          {0x4000, 0x4003, RST_28, "the rst of 27:4000"},
          {0x40C0, 0x40C2, LD_NN_A, "func_27_40c1's store"},
          {0x40C6, 0x40F0, CALL, "00:10EA, the level start"},
          {0x40C6, 0x40F3, CALL, "00:0A38, the tile behaviours"},
          {0x40C6, 0x40F6, CALL, "27:52F7, the load sequence"},
          {0x40C6, 0x40F9, CALL, "00:0FAD, the level song"},
          {0x40C6, 0x40FC, CALL, "27:56A2, the tile-copy routine"},
          {0x40C6, 0x4109, CALL, "the common tail"},
          {0x40C6, 0x4135, CALL, "00:2A7C, the view's section"},
          {0x40C6, 0x4155, LDH_A_N, "the kind-1 lock position"},
          // Play handlers and their tail.
          {0x431E, 0x4328, CALL, "paused: 27:5580"},
          {0x431E, 0x432D, LD_A_NN, "the played frame"},
          {0x431E, 0x434B, CALL, "00:165C"},
          {0x431E, 0x434E, CALL, "27:5F26"},
          {0x431E, 0x4357, CALL, "00:13A5"},
          {0x431E, 0x4410, LD_A_NN, "the shared tail"},
          {0x4410, 0x4425, CALL, "00:136D, the stream"},
          {0x4410, 0x4434, CALL, "27:5580 with VBlank masked"},
          {0x4410, 0x4442, CALL, "00:0FC1, the effects"},
          {0x4410, 0x4448, LD_A_NN, "w_progress_flags read"},
          {0x4410, 0x4473, LD_A_N, "player state 0x1C"},
          {0x4410, 0x4478, XOR_A, "C634 and the others cleared"},
          {0x4410, 0x44D0, CALL, "27:5492, the clock"},
          {0x4410, 0x44D3, LD_A_NN, "the chain check"},
          {0x44EC, 0x44F6, CALL, "paused: 27:5580"},
          {0x44EC, 0x44FB, XOR_A, "the played frame"},
          {0x44EC, 0x4502, LD_A_NN, "after the player update"},
          {0x44EC, 0x4510, CALL, "00:165C"},
          {0x44EC, 0x4513, CALL, "27:5F26"},
          {0x44EC, 0x4516, CALL, "00:13A5"},
          {0x4522, 0x452C, CALL, "paused: 27:5580"},
          {0x4522, 0x4531, XOR_A, "the played frame"},
          {0x4522, 0x4546, CALL, "00:165C"},
          {0x4522, 0x4549, CALL, "27:5F26"},
          {0x4522, 0x454C, CALL, "00:13A5"},
          {0x455B, 0x4565, CALL, "paused: 27:5580"},
          {0x455B, 0x456A, XOR_A, "the played frame"},
          {0x455B, 0x457F, CALL, "00:165C"},
          {0x455B, 0x4582, CALL, "27:5F26"},
          {0x455B, 0x4595, CALL, "00:2A90, moved left"},
          {0x455B, 0x45A4, CALL, "00:2AA4, moved right"},
          {0x455B, 0x45B5, LD_A_NN, "the view check"},
          {0x455B, 0x45E6, LD_NN_A, "w_level_kind = 0"},
          {0x455B, 0x45FD, CALL, "00:13A5"},
          // Area change and block-chain frame.
          {0x4606, 0x460F, CALL, "00:1010, the screen restored"},
          {0x4606, 0x4620, CALL, "00:37FF"},
          {0x4606, 0x4623, CALL, "00:0785"},
          {0x4606, 0x4640, CALL, "27:5E1D"},
          {0x4606, 0x4643, CALL, "27:59A1"},
          {0x4606, 0x464C, CALL, "00:1528"},
          {0x4606, 0x4655, CALL, "27:5872"},
          {0x4606, 0x4658, CALL, "00:1FD4"},
          {0x4606, 0x465B, CALL, "00:2FC9"},
          {0x4606, 0x465E, CALL, "27:5783"},
          {0x4606, 0x4661, CALL, "27:56F2"},
          {0x4606, 0x4664, LD_A_NN, "w_door_info read"},
          {0x4606, 0x466B, CALL, "00:12AC"},
          {0x4606, 0x4672, CALL, "27:5BCD"},
          {0x4606, 0x467F, CALL, "27:5AE5"},
          {0x4606, 0x4692, CALL, "27:5B82"},
          {0x4606, 0x46B2, CALL, "27:537D"},
          {0x4606, 0x46B5, CALL, "27:5F26"},
          {0x4606, 0x46C0, CALL, "00:165C"},
          {0x4606, 0x46D1, CALL, "00:0FAD"},
          {0x4606, 0x46D4, LD_A_NN, "w_special_entry read"},
          {0x46E7, 0x46EA, LDH_A_N, "27:4C0C's return"},
          {0x46E7, 0x4706, CALL, "00:136D"},
          {0x46E7, 0x4709, CALL, "27:59F5"},
          {0x46E7, 0x470D, CALL, "27:5580"},
          {0x46E7, 0x4717, CALL, "00:0FC1"},
          // Level-end screen, tally and save screen.
          {0x471E, 0x4730, LD_NN_A, "w_level_kind = 0"},
          {0x471E, 0x4769, CALL, "00:0CDB"},
          {0x471E, 0x476C, CALL, "00:20C8"},
          {0x471E, 0x479B, CALL, "27:6799"},
          {0x471E, 0x47A7, CALL, "00:2165"},
          {0x47FE, 0x4808, CALL, "27:5506"},
          {0x47FE, 0x480B, XOR_A, "the camera cleared"},
          {0x4847, 0x4874, CALL, "00:06BD"},
          {0x4847, 0x4890, CALL, "00:0CB3"},
          {0x4847, 0x489C, CALL, "00:0CC7"},
          {0x4847, 0x48A2, LD_A_NN, "the suppress flag"},
          {0x4847, 0x48C2, JP_Z, "to 00:09A4"},
          {0x48CF, 0x48D7, CALL, "00:1A11"},
          {0x48CF, 0x48EA, CALL, "00:08DB"},
          {0x48CF, 0x48FD, CALL, "00:070D"},
          {0x48CF, 0x4900, CALL, "00:08C7"},
          // Leaving the level state, successor and stage code.
          {0x4AB9, 0x4AC7, LD_NN_A, "w_level_load_flags = 0"},
          {0x4AB9, 0x4AE0, JP, "to 00:28E0"},
          {0x4AB9, 0x4AE3, JP, "to 00:168E"},
          {0x4AE6, 0x4AEA, JP_NZ, "to 00:28E6"},
          {0x4AF7, 0x4B13, JP, "the filler row"},
          {0x4B16, 0x4B19, RST_28, "the successor table's rst"},
          {0x4BA9, 0x4BC6, CALL, "00:07D7"},
          // Block chain and game state 12.
          {0x4C0C, 0x4C13, RST_28, "the step table's rst"},
          {0x4D63, 0x4D64, LD_NN_A, "w_chain_state = 0"},
          {0x4D73, 0x4D76, RST_28, "game state 12's rst"},
          {0x4DB4, 0x4DDE, JP, "to 00:2BA5"},
          {0x4DF3, 0x4E17, JP, "to 00:2BA5"},
          {0x4E1A, 0x4E2D, CALL, "00:08DB"},
          {0x4E1A, 0x4E30, CALL, "00:0B28"},
          {0x4E1A, 0x4E43, CALL, "00:0B28"},
          {0x4E1A, 0x4E46, CALL, "00:06D1"},
          {0x4E1A, 0x4E49, CALL, "00:06E5"},
          {0x4F6F, 0x4F72, CALL, "00:0A60"},
          {0x4F6F, 0x4F7E, JP, "to 00:2BA5"},
          {0x4FF9, 0x5005, CALL, "00:3E02"},
          {0x4FF9, 0x5008, CALL, "27:67D9"},
          {0x5052, 0x5076, JP, "to 00:2BA5"},
          // Load sequence, status line and the rest.
          {0x52F7, 0x52FA, CALL, "00:1528"},
          {0x52F7, 0x5309, CALL, "27:5872"},
          {0x52F7, 0x530C, CALL, "00:1FD4"},
          {0x52F7, 0x530F, CALL, "00:2FC9"},
          {0x52F7, 0x5312, CALL, "27:5783"},
          {0x52F7, 0x5315, CALL, "27:56F2"},
          {0x52F7, 0x5318, CALL, "27:552C"},
          {0x52F7, 0x531B, CALL, "27:5580"},
          {0x52F7, 0x5328, CALL, "27:5AE5"},
          {0x52F7, 0x5342, CALL, "27:5B82"},
          {0x52F7, 0x5367, CALL, "00:165C"},
          {0x52F7, 0x536E, CALL, "27:5F26"},
          {0x52F7, 0x5379, CALL, "27:537D"},
          {0x537D, 0x538A, CALL, "27:4BCA"},
          {0x5506, 0x5523, LD_NN_A, "func_27_5521's tail"},
          {0x59A1, 0x59C8, LD_NN_A, "C6F3 cleared"},
          {0x5AE5, 0x5AFB, CALL, "00:1331"},
          {0x5B82, 0x5B98, CALL, "00:1345"},
          {0x5EF4, 0x5F11, LD_NN_A, "the bank register written"},
          {0x5F26, 0x5F3F, LD_NN_A, "func_27_5f3e's rejoin"},
          {0x5FC7, 0x5FCF, LD_A_NN, "func_27_5fcb's rejoin"},
          {0x5FC7, 0x5FD7, LD_A_NN, "func_27_5fd5's rejoin"},
          {0x6121, 0x612A, LD_A_N, "func_27_6128's rejoin"},
          {0x6121, 0x613F, 0x22, "func_27_613e's rejoin"},
          {0x6170, 0x6213, LD_A_NN, "the Select hand-over"},
      },
      kBank);
}

// Each routine's first instruction at its address, and what follows its end.

// The four play handlers reach the player-object contact pass through
// 00:13A5 (the far call into 01:408E), not the projectile pass's 00:13B9.
TEST(LevelStateLayout, PlayHandlersCallThePlayerContactPass) {
  // One call from each of the routines at 0x431E, 0x44EC, 0x4522 and 0x455B. The opcode table has
  // rows for the same four addresses, but a call to 00:13B9 would begin with the same 0xCD, so the
  // operand needs this check of its own.
  for (const uint16_t call : {0x4357, 0x4516, 0x454C, 0x45FD}) {
    EXPECT_EQ(rom_byte(kBank, call), CALL) << std::hex << call;
    // The operand starts one byte after the opcode: for the call at 0x4357 it is the bytes A5 13
    // at 0x4358 and 0x4359.
    EXPECT_EQ(rom_word(uint16_t(call + 1)), 0x13A5) << std::hex << call;
  }
}

// Pins routines from both sides. A matching first opcode says little alone, since many starts
// share CALL or LD_A_NN, so the second half also looks for the RET on the byte before a neighbour,
// such as 0x40C5 before 0x40C6.
TEST(LevelStateLayout, RoutinesAtTheirAddresses) {
  struct Start {
    uint16_t address;
    uint8_t opcode;
  };
  // Opcodes without a constant stand as plain bytes: 0x7D is ld a,l, 0x7C ld a,h, 0x4E ld c,(hl),
  // 0x0E ld c,n, 0x7B ld a,e, 0x11 ld de,nn and 0x1A ld a,(de).
  const Start starts[] = {
      {0x4000, LD_A_NN}, {0x40C0, LD_A_N},  {0x40C6, CALL},    {0x41EC, LD_HL},   {0x4232, LD_HL},   {0x4281, LD_HL},
      {0x42C4, LD_HL},   {0x431E, CALL},    {0x44EC, CALL},    {0x4522, CALL},    {0x455B, CALL},    {0x4606, CALL},
      {0x46E7, CALL},    {0x471E, LD_A_N},  {0x4847, LDH_A_N}, {0x48CF, LD_A_N},  {0x4AB9, LD_A_N},  {0x4AE6, LD_A_NN},
      {0x4AF7, LD_A_NN}, {0x4BCA, LD_A_NN}, {0x4C0C, LD_A_NN}, {0x4D73, LD_A_NN}, {0x4DA1, CALL},    {0x4DB4, CALL},
      {0x4DE1, CALL},    {0x4DF3, CALL},    {0x4E1A, CALL},    {0x4F6F, CALL},    {0x4FF9, CALL},    {0x5052, CALL},
      {0x5079, XOR_A},   {0x507E, XOR_A},   {0x50CE, XOR_A},   {0x512B, XOR_A},   {0x5175, XOR_A},   {0x51C5, LD_A_NN},
      {0x526E, LD_A_NN}, {0x52F7, CALL},    {0x537D, LD_A_NN}, {0x5492, LD_A_NN}, {0x5506, LD_A_NN}, {0x552C, LD_HL},
      {0x5580, LDH_A_N}, {0x56A2, LD_A_NN}, {0x56F2, LD_A_NN}, {0x5783, XOR_A},   {0x5872, LD_A_NN}, {0x59A1, XOR_A},
      {0x59EB, LD_HL},   {0x59F5, LD_A_NN}, {0x5AE5, LD_HL},   {0x5B82, LD_HL},   {0x5BCD, LD_A_NN}, {0x5DD0, 0x7D},
      {0x5DE6, 0x7C},    {0x5E1D, 0x4E},    {0x5E51, LD_A_NN}, {0x5EB2, LD_A_NN}, {0x5ED8, LD_A_NN}, {0x5EF4, 0x0E},
      {0x5F26, LDH_A_N}, {0x5F43, LD_HL},   {0x5F91, LD_A_NN}, {0x5FC7, LD_A_NN}, {0x5FE8, LD_A_NN}, {0x6060, CALL},
      {0x608B, CALL},    {0x60AD, LD_HL},   {0x60B2, LD_HL},   {0x60B7, LD_HL},   {0x60D4, 0x7B},    {0x60DE, 0x11},
      {0x60FA, 0x1A},    {0x6121, LD_A_NN}, {0x6170, LD_A_NN}, {0x6799, LDH_A_N}, {0x67D9, LD_A_N},
  };
  for (const Start& start : starts) EXPECT_EQ(rom_byte(kBank, start.address), start.opcode) << std::hex << start.address;
  // Routines that end right before the next one, or before a table.
  for (uint16_t last : {0x40C5, 0x41F7, 0x423D, 0x428C, 0x42CF, 0x471D, 0x4846, 0x48CE, 0x4947, 0x4AF6, 0x4BC9,
                        0x4BD8, 0x4D72, 0x5051, 0x507D, 0x537C, 0x552B, 0x5537, 0x5FE7, 0x60AC, 0x60D3, 0x60DD,
                        0x60F9, 0x616F, 0x67D8, 0x6807}) {
    // The listed address is that of the RET itself, not the one after it: 0x4BD8 returns and the
    // stage codes start at 0x4BD9. A routine that ends in a jump cannot be listed here. The one at
    // 0x4AB9 closes with the three-byte JP at 0x4AE3, right before 0x4AE6.
    EXPECT_EQ(rom_byte(kBank, last), RET) << std::hex << last;
  }
}

TEST(LevelStateLayout, JumpTables) {
  // State 3's 94 sub-states.
  const uint16_t RESET = 0x16CA;
  // Entries start out as RESET and the lines below overwrite the ones in use, so a sub-state not
  // named here, such as 0x02, must hold 0x16CA. No index is assigned twice, which leaves the order
  // of those lines free. Targets below 0x4000 lie in the fixed bank 0, the others in the
  // switchable bank.
  std::vector<uint16_t> substates(94, RESET);
  for (int n : {0x00, 0x0C, 0x12, 0x22, 0x32, 0x42, 0x50, 0x55}) substates[n] = 0x1B13;
  for (int n : {0x0A, 0x10, 0x20, 0x30, 0x40, 0x52}) substates[n] = 0x1DB4;
  substates[0x59] = 0x1B06;
  substates[0x57] = substates[0x5B] = 0x1DA1;
  substates[0x01] = 0x40C0;
  substates[0x09] = 0x109A;
  substates[0x0B] = 0x10AE;
  substates[0x0D] = 0x40C6;
  substates[0x11] = 0x431E;
  substates[0x21] = 0x44EC;
  substates[0x31] = 0x4522;
  substates[0x41] = 0x455B;
  // The sub-states 0x11, 0x21, 0x31 and 0x41 have a play handler each, but the entries two and
  // three places after them share one routine for the area change and one for the block chain.
  for (int n : {0x13, 0x23, 0x33, 0x43}) substates[n] = 0x4606;
  for (int n : {0x14, 0x24, 0x34, 0x44}) substates[n] = 0x46E7;
  substates[0x51] = 0x471E;
  substates[0x53] = 0x4847;
  substates[0x56] = 0x48CF;
  substates[0x58] = 0x0BD2;
  substates[0x5A] = 0x4948;
  substates[0x5C] = 0x0B68;
  substates[0x5D] = 0x4AB9;
  // Entry n is at 0x4004 + 2n. The last, 0x5D, is at 0x40BE and ends at 0x40BF, so the table fills
  // the space up to the routine at 0x40C0.
  for (int n = 0; n < 94; ++n) EXPECT_EQ(rom_word(uint16_t(0x4004 + 2 * n)), substates[n]) << "sub-state " << std::hex << n;
  // The operand of the ld a,n at 0x40C0, the value that the store at 0x40C2 writes. Read as an
  // opcode, 0x09 is a one-byte instruction, so a decode that begins on 0x40C1 meets the normal one
  // again at 0x40C2.
  EXPECT_EQ(rom_byte(kBank, 0x40C0 + 1), 0x09);

  // Game state 12's 21 steps.
  const uint16_t steps[21] = {0x1B06, 0x4DA1, 0x1DA1, 0x4DB4, 0x2BB6, 0x1B06, 0x4DE1, 0x1DA1, 0x4DF3, 0x2BB6, 0x1B06,
                              0x4E1A, 0x1DA1, 0x4F6F, 0x2BB6, 0x1B06, 0x4FF9, 0x1DA1, 0x5052, 0x2BB6, 0x5079};
  // Four groups of five steps share the entries 0x1B06, 0x1DA1 and 0x2BB6 around two routines of
  // their own, and step 20 stands alone. The 42 bytes from 0x4D77 end right before 0x4DA1, the
  // routine of step 1.
  for (int n = 0; n < 21; ++n) EXPECT_EQ(rom_word(uint16_t(0x4D77 + 2 * n)), steps[n]) << "step " << n;

  // The chain's three steps.
  EXPECT_EQ(rom_word(0x4C14), 0x4C1A);
  // The three pointers take six bytes, 0x4C14 to 0x4C19, so the first step's code at 0x4C1A
  // follows the table directly.
  EXPECT_EQ(rom_word(0x4C16), 0x4C31);
  EXPECT_EQ(rom_word(0x4C18), 0x4D2F);

  // The successor rows of levels 0-50.
  std::vector<uint16_t> rows(51, 0x4B13);
  // Levels with a row of their own. The other entries must hold 0x4B13, which is the address of
  // the JP in the routine at 0x4AF7 and not of data behind the table. The 51 pointers from 0x4B1A
  // take 102 bytes, so the row of level 0 at 0x4B80 comes right after them.
  const std::pair<int, uint16_t> named[] = {{0, 0x4B80},  {4, 0x4B84},  {8, 0x4B88},  {18, 0x4B8C}, {19, 0x4B90},
                                            {34, 0x4B94}, {38, 0x4B98}, {24, 0x4BA9}, {29, 0x4BAD}, {39, 0x4BB1},
                                            {44, 0x4BB5}, {49, 0x4BB9}, {50, 0x4BBD}};
  for (const auto& [level, row] : named) rows[level] = row;
  for (int level = 0; level < 51; ++level) EXPECT_EQ(rom_word(uint16_t(0x4B1A + 2 * level)), rows[level]) << level;
}

TEST(LevelStateLayout, DataTables) {
  // Stage codes: level n as BCD n + 1.
  for (int level = 0; level <= 50; ++level) {
    const int code = level + 1;
    // Tens go in the high four bits and units in the low four: level 9 has code 10, stored as
    // 0x10, and level 50 has code 51, stored as 0x51.
    EXPECT_EQ(rom_byte(kBank, uint16_t(0x4BD9 + level)), (code / 10) << 4 | code % 10) << level;
  }
  // The 51 codes run from 0x4BD9 to 0x4C0B, so finding the next routine's first opcode at 0x4C0C
  // shows that no further entry fits.
  EXPECT_EQ(rom_byte(kBank, 0x4C0C), LD_A_NN) << "the table is 51 bytes";

  // The tally's step durations and frames, and the record-1 cycle.
  const uint8_t durations[19] = {32, 16, 8, 8, 8, 8, 8, 24, 48, 38, 8, 8, 8, 8, 8, 40, 48, 6, 48};
  // One entry longer than the durations: the twentieth frame repeats 8 and has no duration beside
  // it. The 19 durations from 0x5E82 end at 0x5E94, directly before this table.
  const uint8_t frames[20] = {0, 1, 2, 1, 2, 1, 2, 1, 3, 4, 5, 4, 5, 4, 5, 4, 7, 6, 8, 8};
  int total = 0;
  for (int step = 0; step < 19; ++step) {
    EXPECT_EQ(rom_byte(kBank, uint16_t(0x5E82 + step)), durations[step]) << step;
    total += durations[step];
  }
  // The sum is built from the expected list, not from the ROM bytes, so it catches a slip made
  // while editing that list; the comparisons in the loop tie the list to the ROM.
  EXPECT_EQ(total, 380);
  for (int step = 0; step < 20; ++step) EXPECT_EQ(rom_byte(kBank, uint16_t(0x5E95 + step)), frames[step]) << step;
  // These four bytes end at 0x5ED7, right before the routine at 0x5ED8, so the cycle cannot grow
  // in place.
  const uint8_t cycle[4] = {0, 1, 0, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rom_byte(kBank, uint16_t(0x5ED4 + i)), cycle[i]);

  // The pause image: 40 entries on screen, attribute 0x09.
  for (int entry = 0; entry < 40; ++entry) {
    const uint16_t at = uint16_t(0x624C + 4 * entry);
    EXPECT_GE(rom_byte(kBank, at), 64);
    EXPECT_LE(rom_byte(kBank, at), 112);
    EXPECT_GE(rom_byte(kBank, at + 1), 48);
    EXPECT_LE(rom_byte(kBank, at + 1), 120);
    // On the colour model 0x09 selects object palette 1 and, through bit 3, tiles from video
    // memory bank 1.
    EXPECT_EQ(rom_byte(kBank, at + 3), 0x09) << entry;
  }
}

// The run-length streams of the two loaders each expand to one full map.
TEST(LevelStateLayout, MapStreamsFillOneMapEach) {
  for (uint16_t stream : {0x646C, 0x6537, 0x65A4, 0x66B2, 0x6738}) {
    int bytes = 0;
    uint16_t at = stream;
    // The read moves past the control byte before the body runs, so at then points to the run's
    // data. A zero control byte ends the stream and adds nothing to the count.
    for (uint8_t control; (control = rom_byte(kBank, at++)) != 0;) {
      if (control < 0x80) {
        // A control below 0x80 is a repeat count for the single value byte after it: 0x20 stands
        // for 32 map bytes but takes only two bytes of the stream.
        bytes += control;
        ++at;
      } else {
        // From 0x80 up, the low seven bits count bytes to copy as they are. 0x85 adds 5 to the map
        // and skips 5 in the stream.
        bytes += control - 0x80;
        at = uint16_t(at + control - 0x80);
      }
    }
    // One background map has 32 by 32 cells of one byte, hence 1024. Only the length is checked,
    // not the tiles.
    EXPECT_EQ(bytes, 1024) << std::hex << stream;
  }
}

// The RAM code's templates, as the handler and the generator rely on them.
TEST(LevelStateLayout, RamCodeTemplates) {
  // The addresses are where the templates lie in ROM, while the notes name where they run in RAM.
  // Jump operands are low byte first, so C3 60 C8 is jp C860. The colour entry pushes VBK and then
  // SVBK, and the code for C9C0 has to pop them in reverse, or each value would end up in the
  // other register. Several templates touch: the one at 0x5698 ends right before the tile-copy
  // routine at 0x56A2.
  expect_rom_bytes(kBank, {
      // C854, monochrome: HL = C38A, BC = C321, jp C860.
      {0x5577, {0x21, 0x8A, 0xC3, 0x01, 0x21, 0xC3, 0xC3, 0x60, 0xC8}},
      // C9F0: the queue emptied, jp 00:1748 (both models).
      {0x55CA, {0xAF, 0xEA, 0x20, 0xC3, 0xEA, 0x89, 0xC3, 0xC3, 0x48, 0x17}},
      {0x5698, {0xAF, 0xEA, 0x20, 0xC3, 0xEA, 0x89, 0xC3, 0xC3, 0x48, 0x17}},
      // C854, colour: VBK and SVBK pushed, SVBK = 4, HL, BC, jp D800.
      {0x55D4, {0xF0, 0x4F, 0xF5, 0xF0, 0x70, 0xF5, 0x3E, 0x04, 0xE0, 0x70, 0x21, 0x8A, 0xC3, 0x01, 0x21, 0xC3, 0xC3,
                0x00, 0xD8}},
      // DA00: VBK = 1, HL = C38A, BC = C355, jp DA20.
      {0x567D, {0x3E, 0x01, 0xE0, 0x4F, 0x21, 0x8A, 0xC3, 0x01, 0x55, 0xC3, 0xC3, 0x20, 0xDA}},
      // C9C0: VBK = SVBK = 0, SVBK and VBK popped, jp C9E0.
      {0x568A, {0xAF, 0xE0, 0x4F, 0xE0, 0x70, 0xF1, 0xE0, 0x70, 0xF1, 0xE0, 0x4F, 0xC3, 0xE0, 0xC9}},
      // The tile-copy routine's operands, its step and its end.
      {0x56CE, {0x21, 0x00, 0xDC, 0x11, 0x00, 0x80}},
      {0x56D4, {0x21, 0x00, 0xD8, 0x11, 0x00, 0x80}},
      {0x56DA, {0x2A, 0x12, 0x13}},
      {0x56DD, {0x18, 0x09, 0x13, 0x2A, 0x12, 0x13, 0x2A, 0x12, 0x13, 0x2A, 0x12, 0x3E, 0x01, 0xEA, 0x0F, 0xC6, 0xE1,
                0xD1, 0xC1, 0xF1, 0xD9}},
  });
  // The level handler's 63 bytes begin with the four pushes and the load of
  // w_pause_state that the fades and state 0x98 patch at C804.
  const uint8_t handler_start[] = {0xF5, 0xC5, 0xD5, 0xE5, 0xFA, 0x55, 0xC6, 0xA7, 0x20};
  // The load FA 55 C6 begins at offset 4, which matches C804 for a copy placed at C800. An extra
  // instruction before it would move the patched bytes. The final 0x20 is the opcode of a
  // conditional jump whose distance is not compared.
  for (size_t i = 0; i < sizeof handler_start; ++i) EXPECT_EQ(rom_byte(kBank, uint16_t(0x5538 + i)), handler_start[i]) << i;
  // Offsets 61 and 62 are the jump's operand, 54 then C8. The 63 bytes end at 0x5576, and the
  // monochrome template for C854 starts on the next byte.
  EXPECT_EQ(rom_byte(kBank, 0x5538 + 62), 0xC8) << "the jump to C854 ends the 63 bytes";
  EXPECT_EQ(rom_byte(kBank, 0x5538 + 61), 0x54);
  // The handlers that the raster and level-end screens install begin with the
  // same pushes.
  const uint8_t pushes[] = {0xF5, 0xC5, 0xD5, 0xE5};
  // Each of these handlers lies 12 bytes after a routine that begins with ld hl: 0x41EC and
  // 0x41F8, for example, or 0x5F43 and 0x5F4F. The pushes save AF, BC, DE and HL in that order, so
  // an exit must pop them in reverse, as the E1 D1 C1 F1 before the reti in the tile-copy template
  // does.
  for (uint16_t handler : {0x41F8, 0x423E, 0x428D, 0x42D0, 0x5F4F}) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rom_byte(kBank, uint16_t(handler + i)), pushes[i]) << std::hex << handler;
  }
}

}  // namespace

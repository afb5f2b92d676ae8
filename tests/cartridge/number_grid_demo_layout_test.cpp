// Where the grid game's demonstration lies in bank 13: its script of 44
// steps, the tables of its paid cells, the routines and operands the game
// fixes, and the units that hold their entries.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Every address below is an offset in this one bank, so kBank goes to each helper along with it.
constexpr int kBank = 0x13;

// One table to compare: the address of its first word, and the words expected from there on, two
// bytes apart.
struct Words {
  uint16_t address;
  std::vector<uint16_t> words;
};

// Each table behind its machine's rst $28.
TEST(NumberGridDemoLayout, TablesNameTheSteps) {
  // The first 15 of the 44 steps. A handler may stand at several places: 0x5E8E comes four times
  // here.
  std::vector<uint16_t> script = {0x41C3, 0x5DD4, 0x5E8E, 0x5DEC, 0x5E8E, 0x5E17, 0x41BA, 0x5E23, 0x5E8E,
                                  0x5E44, 0x41BA, 0x5E50, 0x5E8E, 0x5E63, 0x41C3};
  // Eight pairs add 16 words, entries 15 to 30: a marker move to the right, then 0x41B1.
  for (int k = 0; k < 8; ++k) script.insert(script.end(), {0x5E6D, 0x41B1});
  // The last pair ends differently, so entry 30, the word at 0x5D7C + 60 = 0x5DB8, is 0x41C3 in
  // place of 0x41B1.
  script.back() = 0x41C3;
  // The closing 13 steps. Those from 0x58B2 to 0x59FF, except 0x5E75, are also in the round
  // machine's table, so moving one of them changes both tables.
  script.insert(script.end(), {0x58B2, 0x58C9, 0x58E9, 0x5E75, 0x591E, 0x598D, 0x59BA, 0x59C8, 0x59E7, 0x59F6,
                               0x59FF, 0x41C3, 0x5E86});
  // 15 + 16 + 13 words. With 88 bytes the table ends at 0x5DD4, where its first own handler
  // starts; a wrong count stops the test before any word is compared.
  ASSERT_EQ(script.size(), 44u);
  std::vector<uint16_t> further;
  // Mode 0's further cells take four sub-steps each, and only the third, the opening, differs from
  // cell to cell.
  for (const uint16_t opening : {0x600A, 0x6014, 0x601E, 0x6028}) {
    further.insert(further.end(), {0x5BD2, 0x5BE5, opening, 0x5FD8});
  }
  // The 17th word moves on to the next step. The table then ends at 0x5FE8 + 34 = 0x600A, right
  // where the first of these openings starts.
  further.push_back(0x41A4);
  // The three-word tables have one entry for each progress mode, 0 to 2. In the one at 0x5E4A
  // modes 1 and 2 go straight to 0x41A4, the next step, as only mode 0 has further cells there.
  for (const Words& t : {Words{0x5D7C, script}, Words{0x5E1D, {0x5FB6, 0x5F45, 0x5F45}},
                         Words{0x5E4A, {0x5FE0, 0x41A4, 0x41A4}},
                         Words{0x5F4D, {0x5F63, 0x5F7C, 0x5F8E, 0x5F7C, 0x5F98, 0x5F7C, 0x5FA2, 0x5F7C, 0x5FAC,
                                        0x5F7C, 0x41A4}},
                         Words{0x5FBE, {0x5BD2, 0x5BE5, 0x5FC8, 0x5FD8, 0x41A4}}, Words{0x5FE8, further}}) {
    for (size_t i = 0; i < t.words.size(); ++i) {
      // std::hex stays in force for the whole message, so the index is printed in hex too: entry
      // 30 shows as 1e.
      EXPECT_EQ(rom_word(kBank, uint32_t(t.address + 2 * i)), t.words[i]) << std::hex << t.address << " " << i;
    }
  }
  // rst pushes the address of the byte after it, which is how the machine finds its table. Each
  // rst must therefore stand one byte before its table, as 0x5D7B does before 0x5D7C.
  expect_fixed_instructions({{0x5D74, 0x5D7B, 0xEF, "the script's rst $28"},
                             {0x5E17, 0x5E1C, 0xEF, "the first cells' rst $28"},
                             {0x5E44, 0x5E49, 0xEF, "the further cells' rst $28"},
                             {0x5F45, 0x5F4C, 0xEF, "rst $28 of modes 1 and 2"},
                             {0x5FB6, 0x5FBD, 0xEF, "rst $28 of mode 0's first cell"},
                             {0x5FE0, 0x5FE7, 0xEF, "rst $28 of mode 0's further cells"}},
                            kBank);
}

// What the steps read, call and jump to, where the game fixes them.
TEST(NumberGridDemoLayout, StepsCallWhatTheGameFixes) {
  // Each row gives the routine's start, the instruction's address, its opcode and its operand. For
  // a relative jump the operand is the target, not the displacement byte: the jump at 0x5DD9
  // counts from 0x5DDB, and 0x5DDB + 0x62 = 0x5E3D.
  expect_fixed_operands(kBank, {{0x5D74, 0x5D74, 0x21, w_state10_step_timer, "the step's frames"},
                                {0x5D74, 0x5D78, 0xFA, w_state10_step, "the step"},
                                {0x5DD4, 0x5DD4, 0xFA, w_demo_pending, "the request"},
                                {0x5DD4, 0x5DD9, 0x20, 0x5E3D, "the skip"},
                                {0x5DD4, 0x5DDE, 0xCD, 0x63CD, "the caption's state"},
                                {0x5DD4, 0x5DE9, 0xC3, 0x5DFC, "its sound"},
                                {0x5DEC, 0x5DEF, 0xCD, 0x63CD, "the caption's state"},
                                {0x5DEC, 0x5DFF, 0x3E, 0xD4, "sound D4"},
                                {0x5DEC, 0x5E11, 0xCD, 0x4178, "the state-4 step"},
                                {0x5DEC, 0x5E14, 0xC3, 0x41A4, "next step"},
                                {0x5E17, 0x5E17, 0xFA, w_progress_mode, "the progress mode"},
                                {0x5E23, 0x5E28, 0x28, 0x5E3D, "mode 1's skip"},
                                {0x5E23, 0x5E3A, 0xC3, 0x5DFC, "its sound"},
                                {0x5E23, 0x5E41, 0xC3, 0x41A4, "next step"},
                                {0x5E50, 0x5E60, 0xC3, 0x5DFC, "its sound"},
                                {0x5E63, 0x5E67, 0xCD, 0x4491, "the marker placed"},
                                {0x5E6D, 0x5E6D, 0x3E, 0x10, "Right"},
                                {0x5E6D, 0x5E6F, 0xCD, 0x446E, "the marker moved"},
                                {0x5E75, 0x5E78, 0xFE, 0x0C, "frame 12"},
                                {0x5E75, 0x5E7E, 0x3E, 0xDC, "sound DC"},
                                {0x5E86, 0x5E87, 0xEA, w_screen_activity, "the screen over"},
                                {0x5E86, 0x5E8A, 0xEA, w_demo_pending, "the demonstration shown"},
                                {0x5F63, 0x5F6D, 0xCD, 0x4501, "the cell opened"},
                                {0x5F63, 0x5F79, 0xC3, 0x5BF2, "next sub-step"},
                                {0x5F7C, 0x5F83, 0xC2, 0x452E, "a unit paid"},
                                {0x5F8E, 0x5F95, 0xC3, 0x5F6A, "cell 5 opened"},
                                {0x5F98, 0x5F98, 0x21, 0xD22B, "cell 9's byte"},
                                {0x5FAC, 0x5FB3, 0xC3, 0x5F6A, "cell 7 opened"},
                                {0x5FC8, 0x5FD2, 0xCD, 0x4501, "the cell opened"},
                                {0x5FD8, 0x5FD8, 0xFA, 0xD128, "the opening's timer"},
                                {0x600A, 0x6011, 0xC3, 0x5FCF, "cell 5 opened"},
                                {0x6028, 0x602F, 0xC3, 0x5FCF, "cell 7 opened"}});
  // An opening's start and the second byte of its res instruction. 0xA6 is 0x86 + 8 * 4, so bit 4,
  // which is cell 5.
  struct Bit {
    uint16_t at;
    uint8_t res_opcode;
  };
  // Each opening's cell bit: res b,(hl) is $86 + 8 b.
  for (const Bit& t : {Bit{0x5F63, 0xBE}, Bit{0x5F8E, 0xA6}, Bit{0x5F98, 0x86}, Bit{0x5FA2, 0x86}, Bit{0x5FAC, 0xB6},
                       Bit{0x5FC8, 0xBE}, Bit{0x600A, 0xA6}, Bit{0x6014, 0x86}, Bit{0x601E, 0x86}, Bit{0x6028, 0xB6}}) {
    // The res follows a three-byte load of hl, hence the offset 3. The bit alone does not name the
    // cell: 0x5F98 and 0x5FA2 both clear bit 0, and for 0x5F98 the operand test pins the byte,
    // 0xD22B.
    EXPECT_EQ(rom_bytes_of(kBank, uint16_t(t.at + 3), 2), (std::vector<uint8_t>{0xCB, t.res_opcode})) << std::hex << t.at;
  }
}

// The units of these routines: the script machine's two decodes from its
// operand bytes fall back in step, the mode-0 machines and the end step have
// translations of their own.
TEST(NumberGridDemoLayout, UnitsHoldTheEntries) {
  // 0x5D75 is the first operand byte of the load at 0x5D74, and 0x5D79 that of the load at 0x5D78.
  expect_fall_back_in_step(kBank, {{0x5D74, 0x5D75}, {0x5D74, 0x5D79}});
  // Decoding has to start afresh behind each table, whose words are not instructions. This run
  // ends with the machine at 0x5E17, and the next starts at 0x5E23, right after that machine's
  // three words.
  expect_instruction_starts(kBank, 0x5DD4, {0x5DEC, 0x5DFC, 0x5E04, 0x5E17});
  expect_instruction_starts(kBank, 0x5E23, {0x5E3D, 0x5E44});
  expect_instruction_starts(kBank, 0x5E50, {0x5E63, 0x5E6D, 0x5E75, 0x5E86, 0x5E8E});
  expect_instruction_starts(kBank, 0x5F63, {0x5F6A, 0x5F7C, 0x5F8E, 0x5F98, 0x5FA2, 0x5FAC, 0x5FB6});
  expect_instruction_starts(kBank, 0x5FC8, {0x5FCF, 0x5FD8, 0x5FE0});
  expect_instruction_starts(kBank, 0x600A, {0x6014, 0x601E, 0x6028, 0x6032});
  // The two operand-byte entries are listed as functions of their own beside 0x5D74, so all three
  // must stay reachable.
  expect_translated_regions(
      kBank, {{"body", 0x401C, {0x5DD4, 0x5DEC, 0x5DFC, 0x5E04, 0x5E17, 0x5E23, 0x5E44, 0x5E50, 0x5E63, 0x5E6D,
                                0x5E75, 0x5F45, 0x5F63, 0x5F7C, 0x5F8E, 0x5F98, 0x5FA2, 0x5FAC, 0x5FC8, 0x5FD8,
                                0x600A, 0x6014, 0x601E, 0x6028}},
              {"body", 0x5E86, {}},
              {"func", 0x5D74, {}},
              {"func", 0x5D75, {}},
              {"func", 0x5D79, {}},
              {"func", 0x5FB6, {}},
              {"func", 0x5FE0, {}}});
}

}  // namespace

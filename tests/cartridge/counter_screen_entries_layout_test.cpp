// What stands where other code relies on it in bank 13's counter screens: the
// entries the home bank's far calls reach, the step lists, the two VBlank
// handler templates, the step routines, and the translated units that hold
// them with every entry that begins on an operand byte falling back in step.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Reads bank 13 of the ROM and compares it with addresses, opcodes and word lists written out
// here, so that a shifted routine or a changed operand shows up by its address. The first tests
// follow the path control takes: a screen's entry jumps to its dispatcher, the dispatcher's rst 28
// stands right before a list of step addresses, and those words lead to the step routines. The
// later tests deal with the starting points of the translated units, some of them inside an
// instruction. No state passes between the tests.
constexpr int kBank = 0x13;

TEST(CounterScreenEntriesLayout, RoutinesStandWhereTheGameFixesThem) {
  // The map is keyed by address, so a second row for the same address would be dropped without a
  // message. Many of these addresses come back as literals in the tests below, such as 4C03 as the
  // target of the jump at 400B, and have to change together.
  const std::map<uint16_t, Label> labels = {
      {0x4000, run_card_game_screen},        {0x400E, run_number_grid_screen},
      {0x401C, set_up_round_screen},         {0x4026, update_counter_screen_figures},
      {0x4030, install_card_game_vblank_handler}, {0x403D, card_game_vblank_handler},
      {0x40BF, install_number_grid_vblank_handler}, {0x40CC, number_grid_vblank_handler},
      {0x414E, queue_tile_list},             {0x415E, queue_attribute_list},
      {0x4169, next_screen_substate},        {0x4178, next_state4_step},
      {0x4180, wait_state4_16_frames},       {0x4189, wait_state4_32_frames},
      {0x4192, wait_state4_64_frames},       {0x41A4, next_state10_step},
      {0x41AC, next_demo_fade_step},         {0x41B1, wait_state10_16_frames},
      {0x41BA, wait_state10_32_frames},      {0x41C3, wait_state10_64_frames},
      {0x4C03, run_card_game_step},          {0x4C0A, card_game_steps},
      {0x4C30, fade_in_card_game},           {0x4C35, play_card_game},
      {0x4C68, draw_card_game_figures},      {0x4C7E, close_card_game},
      {0x4C8F, leave_card_game},             {0x4C92, wait_after_card_game_start},
      {0x4CAE, play_card_game_demo},         {0x4CED, restore_card_game_counter},
      {0x4CFF, play_card_game_won_level},    {0x4D0D, run_card_round},
      {0x51FF, run_too_few_units},           {0x525D, run_card_demo_round},
      {0x544C, run_number_grid_step},        {0x5453, number_grid_steps},
      {0x5481, fade_in_number_grid},         {0x5557, restore_number_grid_counter},
      {0x6FCC, clear_used_attr_queue},       {0x6FD5, clear_used_tile_queue}};
  expect_labels_at(kBank, labels);
}

TEST(CounterScreenEntriesLayout, StepListsHoldTheirSteps) {
  // Word i stands at 4C0A + 2 * i: step 4 is read at 4C12 and is 4C35, play_card_game. The 19
  // words end at 4C2F, right before the code at 4C30, so the list has no room to grow, and a step
  // put in the middle renumbers those after it.
  const uint16_t card_game[19] = {0x3C23, 0x1B13, 0x401C, 0x4C30, 0x4C35, 0x4C7E, 0x4C8F, 0x4C92, 0x1B13, 0x47AE,
                                  0x4C30, 0x4CAE, 0x4C7E, 0x1B13, 0x4CED, 0x4C30, 0x4CFF, 0x4C7E, 0x4C8F};
  for (int i = 0; i < 19; ++i) EXPECT_EQ(rom_word(kBank, 0x4C0Au + 2 * i), card_game[i]) << "state 4, " << i;
  // A step may stand in the list more than once, as 5481 does at 3, 7, 14 and 19, so the address
  // alone does not tell which step is running.
  const uint16_t number_grid[23] = {0x3C23, 0x1B13, 0x401C, 0x5481, 0x5488, 0x54BF, 0x09A4, 0x5481,
                                    0x54D0, 0x54E0, 0x09A4, 0x54F6, 0x1B13, 0x47AE, 0x5481, 0x5512,
                                    0x54E0, 0x1B13, 0x5557, 0x5481, 0x5614, 0x54E0, 0x09A4};
  for (int i = 0; i < 23; ++i) EXPECT_EQ(rom_word(kBank, 0x5453u + 2 * i), number_grid[i]) << "state 10, " << i;
  // rst 28 takes the words right after it as its jump table, so the opcode must stand one byte
  // before the list: 4C09 before 4C0A, 5452 before 5453. The other two lie seven bytes into
  // run_card_round and run_too_few_units.
  for (const uint16_t rst : {0x4C09, 0x5452, 0x4D14, 0x5206}) EXPECT_EQ(rom_byte(kBank, rst), 0xEF) << std::hex << rst;
}

// The entries' calls and jumps, the far-called actor entry and the set-up's
// way in.
TEST(CounterScreenEntriesLayout, EntriesCallWhatTheGameFixes) {
  // A row gives the routine's start, the instruction's address, its opcode, its operand and a text
  // for the failure. CD is a call and comes back, C3 a jump that does not, so the two list
  // clearers have to stand before the jump at 400B.
  expect_fixed_operands(kBank, {{0x4000, 0x4002, 0xEA, w_screen_mode, "w_screen_mode"},
                                {0x4000, 0x4005, 0xCD, 0x6FCC, "attribute list cleared"},
                                {0x4000, 0x4008, 0xCD, 0x6FD5, "tile list cleared"},
                                {0x4000, 0x400B, 0xC3, 0x4C03, "state 4's dispatcher"},
                                {0x400E, 0x4019, 0xC3, 0x544C, "state 10's dispatcher"},
                                {0x4C03, 0x4C03, 0xCD, 0x16CD, "d-pad repeat"},
                                {0x401C, 0x4022, 0xC3, 0x47AE, "the set-up"},
                                {0x4026, 0x4026, 0xCD, 0x63F9, "figure 7"},
                                {0x4026, 0x4029, 0xCD, 0x642A, "figure 8"},
                                {0x4026, 0x402C, 0xCD, 0x1A1D, "unused sprites blanked"},
                                {0x4030, 0x4030, 0x21, 0x403D, "state 4's template"},
                                {0x4030, 0x4036, 0x01, 0x0082, "its length"},
                                {0x40BF, 0x40BF, 0x21, 0x40CC, "state 10's template"},
                                {0x40BF, 0x40C5, 0x01, 0x0082, "its length"},
                                {0x4C8F, 0x4C8F, 0xC3, 0x0BE6, "the level's return"}});
}

// $82 bytes each: four pushes, then LCDC AND F4 and the scroll copy's first
// byte at C804-C80A, RETI last; identical but the counter's address and
// drawer.
TEST(CounterScreenEntriesLayout, HandlerTemplatesDifferOnlyInTheirCounter) {
  // 82 bytes from 403D end at 40BE, right before the next installer, and 82 from 40CC end at 414D,
  // right before queue_tile_list. The installers load the same length into BC, so a change of size
  // has to be made there too.
  const std::vector<uint8_t> card = rom_bytes_of(kBank, 0x403D, 0x82);
  const std::vector<uint8_t> grid = rom_bytes_of(kBank, 0x40CC, 0x82);
  const std::vector<uint8_t> head = {0xF5, 0xC5, 0xD5, 0xE5, 0xF0, 0x40, 0xE6, 0xF4, 0xE0, 0x40, 0xF0};
  EXPECT_EQ(std::vector<uint8_t>(card.begin(), card.begin() + 11), head);
  std::vector<int> differing;
  for (int i = 0; i < 0x82; ++i)
    if (card[i] != grid[i]) differing.push_back(i);
  // This must be an ASSERT: the lines below index differing[0] and differing[1]. Two is right
  // because the high bytes agree: 9842 and 984D differ in 42 and 4D, 2196 and 2165 in 96 and 65.
  ASSERT_EQ(differing.size(), 2u) << "the low bytes of the counter's address and of its drawer";
  // The low byte of an operand follows its opcode, so one byte back is the instruction itself: 01
  // loads BC with the counter's address, CD calls the drawer.
  const uint16_t counter = uint16_t(0x403D + differing[0] - 1);
  const uint16_t drawer = uint16_t(0x403D + differing[1] - 1);
  EXPECT_EQ(rom_byte(kBank, counter), 0x01);
  EXPECT_EQ(operand_of(kBank, counter), 0x9842);
  // 8F is the distance between the templates, 40CC less 403D, and moves an address in the first to
  // the same place in the second.
  EXPECT_EQ(operand_of(kBank, uint16_t(counter + 0x8F)), 0x984D);
  EXPECT_EQ(rom_byte(kBank, drawer), 0xCD);
  EXPECT_EQ(operand_of(kBank, drawer), 0x2196);
  EXPECT_EQ(operand_of(kBank, uint16_t(drawer + 0x8F)), 0x2165);
  // A byte 01 or CD could also be an operand, so decoding from the template's start has to reach
  // both as instructions.
  EXPECT_TRUE(starts_instruction(0x403D, counter, kBank));
  EXPECT_TRUE(starts_instruction(0x403D, drawer, kBank));
}

// Every entry of the units starts an instruction of the routine it lies in
// or, begun on an operand byte, comes back in step with it.
TEST(CounterScreenEntriesLayout, EntriesStartOrFallBackInStep) {
  // Decoding begins at from and runs straight on through later routines, as the row from 4178 does
  // up to 41CD. In the first row, the store at 4002 takes three bytes: 4003 and 4004 are its
  // operand and must fall back in step, while 4005 starts the next call.
  struct Routine {
    uint16_t from;
    std::vector<uint16_t> entries;
  };
  const Routine routines[] = {
      {0x4000, {0x4000, 0x4003, 0x4004, 0x4005, 0x4006, 0x4009}},
      {0x400E, {0x400E, 0x400F, 0x4011, 0x4017}},
      {0x401C, {0x401C, 0x401D, 0x401E, 0x4021}},
      {0x4026, {0x4026, 0x4027, 0x4029, 0x402E}},
      {0x4030, {0x4030, 0x4031, 0x4032, 0x4036, 0x403A}},
      {0x403D, {0x403D, 0x403E, 0x403F, 0x4040, 0x4042, 0x4046, 0x4052, 0x4054, 0x4060, 0x4064, 0x406A,
                0x406F, 0x4079, 0x407A, 0x4080, 0x4081, 0x4086, 0x4087, 0x4089, 0x408C, 0x408E, 0x409B}},
      {0x40BF, {0x40BF, 0x40C0, 0x40C1, 0x40C3, 0x40C6, 0x40CB}},
      {0x40CC, {0x40CC, 0x40D0, 0x40D1, 0x40D2, 0x40D5, 0x40E0, 0x40E1, 0x40F0, 0x40F3, 0x40F7, 0x40FE,
                0x4100, 0x4106, 0x4107, 0x410E, 0x4110, 0x4114, 0x411C, 0x4121}},
      {0x414E, {0x414E, 0x414F}},
      {0x4169, {0x4169, 0x416E}},
      {0x4178, {0x4178, 0x4179, 0x4180, 0x4182, 0x4186, 0x4187, 0x4189, 0x418B, 0x4192, 0x4194, 0x4195,
                0x4199, 0x419D, 0x41A4, 0x41A5, 0x41AC, 0x41AE, 0x41B0, 0x41B1, 0x41B8, 0x41BA, 0x41BB,
                0x41C3, 0x41C4, 0x41CD}},
      {0x4C03, {0x4C03}},
      {0x4C30, {0x4C30, 0x4C35, 0x4C36, 0x4C39, 0x4C3B, 0x4C3E, 0x4C58, 0x4C66, 0x4C68, 0x4C7E, 0x4C7F}},
      {0x4C8F, {0x4C90, 0x4C92, 0x4C99, 0x4C9B, 0x4CAE, 0x4CAF, 0x4CB3, 0x4CC3, 0x4CC8, 0x4CD6, 0x4CE4, 0x4CEA}},
      {0x4CED, {0x4CFF, 0x4D00, 0x4D01, 0x4D03, 0x4D04, 0x4D06, 0x4D0D}},
      {0x544C, {0x544C}},
      {0x5488, {0x5488, 0x5489}},
      {0x54BF, {0x54BF, 0x54C0}},
      {0x54D0, {0x54D0, 0x54D1}},
      {0x54F6, {0x54F6, 0x54F7}},
      {0x5512, {0x5512, 0x5513}}};
  for (const Routine& routine : routines) {
    std::vector<OutOfStep> entries;
    for (const uint16_t entry : routine.entries) entries.push_back({routine.from, entry});
    expect_fall_back_in_step(kBank, entries);
  }
  // The loop above also accepts a start on an operand byte. These addresses must begin
  // instructions, so they are checked again without that allowance.
  expect_instruction_starts(kBank, 0x4C30, {0x4C35, 0x4C68, 0x4C7E});
  expect_instruction_starts(kBank, 0x4C92, {0x4CAE, 0x4CC3, 0x4CEA});
}

// The units of the step dispatch's ranges besides the two linear bodies: the
// bodies that begin before their first resume point on an operand byte or a
// table's last byte and decode into step at it (state 10's fade-in body after
// decoding the step table), the body holding only the round table's bytes,
// and the single-entry translations, begun on an operand byte (4CEE, 4D0E)
// or at an instruction.
TEST(CounterScreenEntriesLayout, DispatchRangesUnitsAndTheirResumePoints) {
  expect_translated_regions(kBank, {{"body", 0x4B4F, {0x4B50}},
                                    {"body", 0x4BCB, {0x4BCE, 0x4BEF}},
                                    {"body", 0x4BE5, {0x4BE7}},
                                    {"body", 0x51FF, {}},
                                    {"body", 0x525C, {0x525D}},
                                    {"body", 0x5447, {}},
                                    {"body", 0x544E, {0x5481}},
                                    {"body", 0x5557, {}},
                                    {"body", 0x563E, {}},
                                    {"func", 0x4CEE, {}},
                                    {"func", 0x4D0D, {}},
                                    {"func", 0x4D0E, {}},
                                    {"func", 0x56A3, {}},
                                    {"func", 0x593E, {}},
                                    {"func", 0x5AAF, {}},
                                    {"func", 0x5BB2, {}},
                                    {"func", 0x5BF4, {}},
                                    {"func", 0x5D75, {}},
                                    {"func", 0x5D79, {}}});
  // These are the rows above whose start lies before their first resume point. Decoding from 4B4F,
  // for example, must have an instruction begin exactly at 4B50, or the body would read that
  // routine's bytes out of step.
  const struct {
    uint16_t start, resume;
  } in_step[] = {{0x4B4F, 0x4B50}, {0x4BCB, 0x4BCE}, {0x4BE5, 0x4BE7}, {0x525C, 0x525D}, {0x544E, 0x5481}};
  for (const auto& t : in_step) {
    EXPECT_TRUE(starts_instruction(t.start, t.resume, kBank)) << std::hex << t.start << " -> " << t.resume;
  }
  // The 23rd word lies at 547F, low byte first, which puts 09 at 5480. As an opcode 09 is one byte
  // long, so a decode that lands on it goes on at 5481.
  EXPECT_EQ(rom_byte(kBank, 0x5480), 0x09) << "the step table's last byte, 09A4's high byte";
  expect_fall_back_in_step(kBank, {{0x4CED, 0x4CEE}, {0x4D0D, 0x4D0E}});
  expect_instruction_starts(kBank, 0x5692, {0x56A3});
  expect_instruction_starts(kBank, 0x591E, {0x593E});
}

TEST(CounterScreenEntriesLayout, UnitsHoldTheEntries) {
  // A unit need not be one stretch of ROM. The body at 4000 holds 4C03, the target of its jump at
  // 400B, and the one at 400E holds 544C, the target of the jump at 4019.
  expect_translated_regions(kBank, {{"body", 0x4000, {0x4003, 0x4004, 0x4005, 0x4006, 0x4009, 0x4C03}},
                                    {"body", 0x400E, {0x400F, 0x4011, 0x4017, 0x544C}},
                                    {"body", 0x4026, {0x4027, 0x4029, 0x402E}},
                                    {"body", 0x4030, {0x4031, 0x4032, 0x4036, 0x403A}},
                                    {"body", 0x40BF, {0x40C0, 0x40C1, 0x40C3, 0x40C6, 0x40CB}},
                                    {"func", 0x415E, {}},
                                    {"func", 0x4C8F, {}},
                                    {"func", 0x4CED, {}},
                                    {"body", 0x401C, {0x414E, 0x4178, 0x4180, 0x4189, 0x4192, 0x41A4, 0x41AC,
                                                      0x41B1, 0x41BA, 0x41C3}},
                                    {"body", 0x4169, {0x4C30, 0x4C35, 0x4C68, 0x4C7E, 0x4C92, 0x4CAE, 0x4CFF,
                                                      0x5488, 0x5512, 0x5614}}});
}

}  // namespace

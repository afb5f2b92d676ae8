// What stands where other code relies on it in scene 2's code of bank 16: the
// section frames, the scripts' heads with their state tables word for word,
// the command senders' callers, the bounce table and the sound request.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kLdB = 0x06, kLdC = 0x0E;

TEST(SceneSequencerScene2Layout, RoutinesStandWhereOtherCodeFixesThem) {
  expect_labels_at(kBank, {
      {0x5381, request_sound_every},         {0x53CD, scene2_section_1},
      {0x543F, scene2_fade_in_with_figure},  {0x5448, scene2_section_2},
      {0x5464, scene2_section_2_script},     {0x547F, scene2_figure_pose},
      {0x548B, scene2_wait_exactly_b4},      {0x5495, scene2_wait_exactly_78},
      {0x5499, scene2_section_1_script},     {0x54C5, scene2_first_riser},
      {0x54DC, scene2_rise_until_still},     {0x54EA, scene2_second_riser},
      {0x5504, scene2_rise_until_out},       {0x5523, scene2_wait_3c},
      {0x552C, scene2_place_descenders},     {0x558F, scene2_scroll_to_60},
      {0x55A1, scene2_wobble_actor4},        {0x55B6, scene2_actor4_wobble_step},
      {0x55DA, scene2_fall_actor4},          {0x55FC, scene2_bounce_actor4},
      {0x5618, scene2_bounce_steps},         {0x5634, scene2_actor4_leaves},
      {0x5652, scene2_closing_section_1},    {0x565E, scene2_closing_section_2},
      {0x566A, scene2_closing_section_3},    {0x5673, scene2_closing_section_4},
      {0x5682, scene2_closing_script_1},     {0x5698, scene2_closing_start_1},
      {0x56A7, scene2_closing_movers_script}, {0x56D5, scene2_closing_start_2},
      {0x56E4, scene2_closing_script_4},     {0x570C, scene2_closing_place_actor3},
      {0x571C, scene2_closing_start_actor3},
  });
  // The frames run on into the shared section ends, the last closing step
  // and the last state into the code after them.
  for (const auto& [from, next] : {std::pair{0x53CD, 0x53E0}, std::pair{0x5448, 0x544E},
                                   std::pair{0x5673, 0x5682}, std::pair{0x571C, 0x5725}}) {
    expect_instruction_starts(kBank, uint16_t(from), {uint16_t(next)});
  }
  // The callers of the command senders load the command at these addresses.
  expect_fixed_operands(kBank, {{0x5698, 0x569F, kLdC, 0x17, "set two $17"},
                                {0x56D5, 0x56DC, kLdB, 0x03, "set one $03"},
                                {0x570C, 0x5714, kLdC, 0x18, "set two $18"}});
  // The head of the last script is also decoded from the jump's operand
  // bytes before it.
  expect_fall_back_in_step(kBank, {{0x56DC, 0x56E2}});
}

TEST(SceneSequencerScene2Layout, TheScriptsStateTablesWordForWord) {
  const uint16_t w40 = 0x5476, w20 = 0x5598, end = 0x507E, rest = 0x42DD;
  const uint16_t cue0 = 0x661D, cue1 = 0x6626, cue2 = 0x662F, cue3 = 0x6638, cue4 = 0x6641, cue5 = 0x664A,
                 cue9 = 0x665C, f0 = 0x65F7, w78 = 0x6601, w3c = 0x6605;
  const uint16_t both1 = 0x5725, a11 = 0x5730, both11 = 0x5734, both14 = 0x5738, a_idle = 0x573C, b_idle = 0x5744;
  expect_dispatch_tables(kBank, 0x5652, {
      {0x5464, 0x546C, {w40, 0x547F, 0x548B, 0x5495, end}},
      {0x5499, 0x54A1, {w40, 0x54C5, 0x54DC, 0x54EA, 0x5504, 0x5523, 0x552C, 0x554B, 0x557C, w40, 0x558F, w20,
                        0x55A1, 0x55DA, 0x55FC, 0x5634, w40, end}},
  });
  expect_dispatch_tables(kBank, 0x5725, {
      {0x5682, 0x568A, {0x5698, cue2, w78, both1, cue0, both11, rest}},
      {0x56A7, 0x56AF, {0x56D5, cue2, both1, b_idle, w78, both11, b_idle, f0, both1, b_idle, w3c, a11, a_idle, f0,
                        both1, b_idle, cue0, both11, rest}},
      {0x56E4, 0x56EC, {0x570C, cue1, f0, f0, a11, cue4, w78, both1, cue9, w78, both11, cue5, 0x571C, cue3, both14,
                        rest}},
  });
}

// The bounce climbs and comes back down to where it started.
TEST(SceneSequencerScene2Layout, TheBounceTableReturnsToItsStart) {
  int sum = 0, lowest = 0;
  for (uint16_t a = 0x5618; a < 0x5634; ++a) {
    sum += int8_t(rom_byte(kBank, a));
    lowest = std::min(lowest, sum);
  }
  EXPECT_EQ(sum, 0);
  EXPECT_LT(lowest, 0);
}

}  // namespace

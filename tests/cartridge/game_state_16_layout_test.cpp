// What stands where other code relies on it in bank 28, game state 16: the
// routines at the addresses the game fixes, the call sites and tables that
// other banks name, the handler template, the digit and arc tables, and the
// translated regions that hold the state's entries.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Checks the bank's stored layout, routine by routine and table by table, against literal
// addresses and bytes. The tests keep no state and need no order; kBank is all they share. They
// overlap on purpose, because the same address returns as a label, a table word, a call operand
// and a region entry. A routine that moves therefore has to be followed through each of these
// lists.
constexpr int kBank = 0x28;

// The map is keyed by address, so if two entries gave the same address only one would stay, with
// no error, and the other label would go unchecked.
TEST(GameState16Layout, RoutinesStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4000, game_state_16},        {0x400C, game_state_16_step},    {0x4010, game_state_16_steps},
      {0x4058, menu_set_up},          {0x4140, menu_step},             {0x4224, fee_tally},
      {0x4265, play_screen_set_up},   {0x430B, fill_kind_sequence},    {0x4336, turn_set_up},
      {0x4393, play_step},            {0x43C1, request_tile_pictures}, {0x43E7, arc_entrance},
      {0x440E, arc_frame_a},          {0x4451, arc_entrance_b},        {0x4474, arc_frame_b},
      {0x44B7, play_logic},           {0x44CD, answer_buttons},        {0x44FD, run_time_gauge},
      {0x455C, pose_up},              {0x45B7, pose_right},            {0x460F, pose_down},
      {0x4661, pose_left},            {0x46B9, pose_b},                {0x4709, pose_a},
      {0x471F, miss},                 {0x475B, turn_cleared},          {0x4791, pose_hold},
      {0x47BE, rest_pose_with_sound}, {0x47C6, rest_pose},             {0x47F3, arc_rest_frames},
      {0x4806, wait_and_show},        {0x4890, kind_of_move},          {0x489C, score_points},
      {0x48AD, start_score_event},    {0x4919, score_event_step},      {0x4921, visitor_walks},
      {0x492B, visitor_1_walk},       {0x4951, visitor_1_step},        {0x49B6, end_check},
      {0x4A1D, visitor_2_walk},       {0x4A49, visitor_2_step},        {0x4B50, visitor_3_walk},
      {0x4B8F, visitor_3_step},       {0x4C78, companion_mark_step},   {0x4CE8, visitor_4_walk},
      {0x4D14, visitor_4_step},       {0x4D5B, visitor_5_walk},        {0x4D87, visitor_5_step},
      {0x4E71, pause_after_miss},     {0x4E87, count_miss_pause},      {0x4EDE, pause_after_clear},
      {0x4F09, count_clear_pause},    {0x4F32, fee_refused_step},      {0x4F58, save_sequence_end},
      {0x4F69, back_to_menu_set_up},  {0x4F72, menu_left_step},        {0x4F95, second_screen_set_up},
      {0x4FFB, second_screen_wait},   {0x5009, find_priority_slot},    {0x5012, find_request_slot},
      {0x501B, toggle_every_16_frames}, {0x5023, toggle_every_8_frames}, {0x502E, add_to_score},
      {0x50F2, raise_best_score},     {0x5116, digit_tiles},           {0x512B, digit_0_tiles},
      {0x515D, count_score_digits},   {0x518A, arc_steps},             {0x51BA, number_below_c},
      {0x51C6, clear_work_area},      {0x51D1, install_play_vblank_handler}, {0x51DD, play_vblank_handler},
      {0x520B, play_vblank_work},     {0x523C, serve_request},         {0x5243, request_routines},
      {0x525D, show_gauge_5},         {0x5299, show_gauge_4},          {0x52DD, show_gauge_3},
      {0x5321, show_gauge_2},         {0x5365, show_gauge_1},          {0x53A9, show_gauge_0},
      {0x53E5, show_second_d2},       {0x53ED, show_first_d2},         {0x53F5, show_second_d1},
      {0x53FA, show_first_d1},        {0x5430, show_one_miss},         {0x543B, show_two_misses},
      {0x5446, show_three_misses},    {0x544F, serve_priority_request}, {0x5454, priority_routines},
      {0x5474, clear_lower_line},     {0x54A6, copy_upper_line},       {0x54BF, clear_upper_line},
      {0x54D9, copy_lower_line},      {0x550A, pause_cursor_frame_0},  {0x5525, pause_cursor_frame_1},
      {0x552A, pause_cursor_frame_2}, {0x552F, copy_marked_tiles},     {0x556E, clear_marked_tiles},
      {0x55AE, overlay_cursor_frame_0}, {0x55C9, overlay_cursor_frame_1}, {0x55CE, overlay_cursor_frame_2},
      {0x55D3, erase_overlay_cursor}, {0x55D8, rotation_0},            {0x55E8, rotation_1},
      {0x55EF, rotation_2},           {0x55F6, write_score_block},     {0x5631, overlay_step},
      {0x57BA, end_game}};
  expect_labels_at(kBank, labels);
}

// The call sites that the home bank's far calls and counter drawer name, the
// table entry of the save, and the shared tail of the rotation codes, whose
// load's high operand byte 55DF and jump operand 55F5 the next routines'
// stray entries begin on.
TEST(GameState16Layout, CallSitesAndTailsStandWhereOthersFixThem) {
  // Each row gives the routine, the instruction's address, its opcode, its operand and a
  // description. CD is a call, 21 loads HL and 18 is a relative jump, for which the row gives the
  // target, 55DD, and not the stored displacement.
  expect_fixed_operands(kBank, {{0x4058, 0x4077, 0xCD, 0x0659, "the menu screen's map"},
                                {0x4058, 0x4083, 0xCD, 0x2165, "w_bcd_counter6 drawn"},
                                {0x4265, 0x429A, 0xCD, 0x08DB, "the play screen's tiles, monochrome"},
                                {0x4F95, 0x4FB4, 0xCD, 0x066D, "the second screen's map"},
                                {0x55D8, 0x55DD, 0x21, 0x9E8D, "the rotation cells"},
                                {0x55EF, 0x55F4, 0x18, 0x55DD, "code 16 to the shared tail"}});
  // Entries are two bytes wide, so step 22 is at 4010 + 2 * 22 = 403C.
  EXPECT_EQ(rom_word(kBank, 0x403C), 0x0645) << "step 22, the journaled save";
  // The displacement counts from the byte after the jump: 55F6 - 19 = 55DD, and -19 hex is stored
  // as E7. Moving either end of the jump changes this byte and so what a stray entry at 55F5
  // decodes.
  EXPECT_EQ(rom_byte(kBank, 0x55F5), 0xE7) << "the jump's operand decodes as RST $20";
  // Both decodings meet at 55E0: from 55DD the load takes three bytes, 21 8D 9E, and from 55DF its
  // last byte, 9E, is a one-byte instruction of its own.
  expect_straight_runs(kBank, {{0x55DD, {0x55E0}, {0x55DF}}, {0x55DF, {0x55E0}, {}}});
  // The restart pushes the address of the byte after it, 4010, which is how the table is found;
  // nothing may come between the two.
  EXPECT_EQ(rom_byte(kBank, 0x400F), 0xEF) << "rst $28 before the step table";
}

// The 36 steps with 12-15 and 29-31 at the soft reset; the request tables.
TEST(GameState16Layout, TablesHoldTheirRoutines) {
  // The 36 words fill 4010 to 4057, right up to menu_set_up at 4058, so the table cannot grow in
  // place. Entries below 4000 are in the home bank, the others in this one.
  const uint16_t steps[36] = {0x1B13, 0x4058, 0x1DB4, 0x4140, 0x4224, 0x1B13, 0x4265, 0x1DB4, 0x4336,
                              0x4393, 0x4E71, 0x4EDE, 0x16CA, 0x16CA, 0x16CA, 0x16CA, 0x4F32, 0x1B13,
                              0x0631, 0x1DA1, 0x0BD2, 0x1B06, 0x0645, 0x1DA1, 0x0B68, 0x4F58, 0x1B13,
                              0x4F69, 0x4F72, 0x16CA, 0x16CA, 0x16CA, 0x1B13, 0x4F95, 0x1DB4, 0x4FFB};
  for (int i = 0; i < 36; ++i) EXPECT_EQ(rom_word(kBank, 0x4010u + 2 * i), steps[i]) << "step " << i;
  // Thirteen words from 5243 end at 525C, directly before show_gauge_5. Codes 7 to 10 do not
  // follow the routines' order in memory, so the table cannot be rebuilt by sorting addresses.
  const uint16_t requests[13] = {0x525D, 0x5299, 0x52DD, 0x5321, 0x5365, 0x53A9, 0x53FA,
                                 0x53ED, 0x53F5, 0x53E5, 0x5430, 0x543B, 0x5446};
  // Codes count from 1 and i from 0: code 7 is read at 5243 + 12 = 524F and must hold 53FA.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(rom_word(kBank, 0x5243u + 2 * i), requests[i]) << "code " << i + 1;
  // Sixteen words from 5454 end at 5473, directly before the first routine they name, 5474.
  const uint16_t priority[16] = {0x5474, 0x54A6, 0x54BF, 0x54D9, 0x550A, 0x5525, 0x552A, 0x552F,
                                 0x556E, 0x55AE, 0x55C9, 0x55CE, 0x55D3, 0x55D8, 0x55E8, 0x55EF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rom_word(kBank, 0x5454u + 2 * i), priority[i]) << "code " << i + 1;
  // As with the step table, the restart at 5242, and the one at 5453, must touch its table, since
  // the pushed return address is the table's start.
  EXPECT_EQ(rom_byte(kBank, 0x5242), 0xEF);
  EXPECT_EQ(rom_byte(kBank, 0x5453), 0xEF);
}

// The 46-byte template: four pushes first (the colour fade patches C804-
// C80A), bank 28 mapped around the call of 520B, RETI last.
TEST(GameState16Layout, HandlerTemplateIsFortySixBytes) {
  // AF, BC, DE and HL are pushed in that order, one byte each, so the code after them begins at
  // offset 4 of the template.
  expect_rom_bytes(kBank, {{0x51DD, {0xF5, 0xC5, 0xD5, 0xE5}}});
  // The length ties the ends together: 51DD + 46 = 520B, the first byte after the template. The
  // call's operand is absolute, so it reaches 520B from wherever the template's bytes run.
  expect_fixed_operands(kBank, {{0x51DD, 0x51F3, 0xCD, 0x520B, "the VBlank work"},
                                {0x51D1, 0x51D1, 0x21, 0x51DD, "the template"},
                                {0x51D1, 0x51D7, 0x06, 46, "its length"}});
  EXPECT_EQ(rom_byte(kBank, 0x520A), 0xD9) << "reti";
}

// Ten digit routines of four bytes, B the upper and C the lower tile, and
// the 48 arc steps, which add up to 0 and rise 34 pixels at most.
TEST(GameState16Layout, DigitAndArcTablesHoldThePartsValues) {
  // Digit 1 is the same tile twice, 92 over 92, while 0 is 80 over 90. The services test draws
  // 1905 from these pairs.
  const uint16_t tiles[10] = {0x8090, 0x9292, 0x8191, 0x8193, 0x8292, 0x8393, 0x8390, 0x8492, 0x9490, 0x9493};
  for (int d = 0; d < 10; ++d) {
    // The ten pointers from 5117 end where digit 0's routine starts, and digit 3's is at 512B + 12
    // = 5137.
    const uint16_t routine = uint16_t(0x512B + 4 * d);
    EXPECT_EQ(rom_word(kBank, 0x5117u + 2 * d), routine) << d;
    // The operand is stored low byte first, so C's tile comes before B's: digit 0 is 01 90 80 C9.
    expect_rom_bytes(kBank, {{routine, {0x01, uint8_t(tiles[d]), uint8_t(tiles[d] >> 8), 0xC9}}});  // ld bc, ret
  }
  // Negative steps go up. The second half is the first reversed with its signs changed, which
  // brings the sum back to 0. The 34 pixels are reached at index 18, held through index 28 and
  // given back from index 29.
  const int8_t arc[48] = {-4, -3, -3, -2, -3, -2, -3, -2, -2, -1, -2, -1, -2, -1, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0,
                          0,  0,  0,  0,  0,  1,  0,  1,  0,  1,  1,  2,  1,  2,  1,  2, 2, 3, 2, 3, 2, 3, 3, 4};
  // The cast makes the stored byte signed, so that FC compares as -4 and not as 252.
  for (int i = 0; i < 48; ++i) EXPECT_EQ(int8_t(rom_byte(kBank, 0x518Au + i)), arc[i]) << i;
}

TEST(GameState16Layout, RegionsHoldTheStatesEntries) {
  // Each row gives a region's kind, its start and the further entries inside it. The starts 4021,
  // 519A, 5252 and 546D lie within the step, arc and request tables, so changing table bytes also
  // changes what decodes from there. The rotation codes share one region because 55EF jumps back
  // into the tail of 55D8.
  expect_translated_regions(kBank, {{"body", 0x4000, {0x4002, 0x4006, 0x4007}},
                                    {"func", 0x400C, {}},
                                    {"body", 0x4021, {0x4026, 0x4057, 0x4058, 0x407A, 0x4080}},
                                    {"body", 0x4336, {0x43E7, 0x44B7, 0x44CD, 0x471F, 0x47C6, 0x4E87, 0x4F09}},
                                    {"body", 0x4951, {0x49B6, 0x4B8F, 0x4D14, 0x4D87}},
                                    {"body", 0x501A, {0x501B, 0x5023}},
                                    {"body", 0x519A, {0x51BA}},
                                    {"body", 0x51DD, {0x51FE}},
                                    {"body", 0x520B, {0x5233}},
                                    {"func", 0x5116, {}},
                                    {"body", 0x5252, {0x525D, 0x5299}},
                                    {"body", 0x546D, {0x5474}},
                                    {"body", 0x55D8, {0x55E8, 0x55EF}}});
}

}  // namespace

// What stands where other code relies on it in bank 28, game state 16: the
// routines at the addresses the game fixes, the call sites and tables that
// other banks name, the handler template, the digit and arc tables, and the
// translated regions that hold the state's entries.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Compares literal addresses, words and bytes with what the ROM holds, so a routine or table that
// shifts by a single byte fails here. The tests share only the bank number, which is hexadecimal,
// and can run in any order. Label maps tie names to addresses, word reads then show that the
// dispatch tables hold those same addresses, and operand checks do the same for single
// instructions. Many literals therefore stand in several tests: a moved routine needs its label
// entry, its table entry and the operands that name it changed together. One check reaches outside
// the bank, to the monochrome map in bank 68.
constexpr int kBank = 0x28;

TEST(GameState16Layout, RoutinesStandWhereTheGameFixesThem) {
  // The address is the key, so a second entry with the same address would be dropped silently and
  // its label left unchecked. Two names for one place cannot both stand in this map.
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
      {0x55EF, rotation_2}};
  expect_labels_at(kBank, labels);
}

// The call sites that the home bank's far calls and counter drawer name, the
// table entry of the save, and the shared tail of the rotation codes, whose
// load's high operand byte 55DF and jump operand 55F5 the next routines'
// stray entries begin on.
TEST(GameState16Layout, CallSitesAndTailsStandWhereOthersFixThem) {
  // A row gives the routine, the instruction's address, its opcode and its operand: CD is a call,
  // 21 loads HL, 18 is a relative jump. For the jump the row names the target and not the stored
  // byte. The two-byte jump at 55F4 counts from 55F6, and 55DD - 55F6 is -25, stored as E7.
  expect_fixed_operands(kBank, {{0x4058, 0x4077, 0xCD, 0x0659, "the menu screen's map"},
                                {0x4058, 0x4083, 0xCD, 0x2165, "w_bcd_counter6 drawn"},
                                {0x4265, 0x429A, 0xCD, 0x08DB, "the play screen's tiles, monochrome"},
                                {0x4F95, 0x4FB4, 0xCD, 0x066D, "the second screen's map"},
                                {0x55D8, 0x55DD, 0x21, 0x9E8D, "the rotation cells"},
                                {0x55EF, 0x55F4, 0x18, 0x55DD, "code 16 to the shared tail"}});
  // Step 22 lies at 4010 + 2 * 22 = 403C. The value is below 4000, so it points into the home
  // bank, which stays mapped whichever bank is switched in.
  EXPECT_EQ(rom_word(kBank, 0x403C), 0x0645) << "step 22, the journaled save";
  // E7 is both the displacement -25 and the opcode of RST $20, so this byte changes as soon as the
  // distance between the jump and the shared tail does.
  EXPECT_EQ(rom_byte(kBank, 0x55F5), 0xE7) << "the jump's operand decodes as RST $20";
  // The load at 55DD is the three bytes 21 8D 9E, so the next instruction starts at 55E0 and 55DF
  // lies inside the operand. Decoded from 55DF, 9E is a one-byte SBC A,(HL), and that path rejoins
  // the normal one at 55E0.
  expect_straight_runs(kBank, {{0x55DD, {0x55E0}, {0x55DF}}, {0x55DF, {0x55E0}, {}}});
  // RST pushes the address of the byte behind it, here 4010, where the step table starts. No byte
  // may come between the two.
  EXPECT_EQ(rom_byte(kBank, 0x400F), 0xEF) << "rst $28 before the step table";
}

// The 36 steps with 12-15 and 29-31 at the soft reset; the request tables.
TEST(GameState16Layout, TablesHoldTheirRoutines) {
  // Entries below 4000 are home-bank routines, the others lie in this bank. The 36 words take 72
  // bytes, from 4010 up to 4058, so menu_set_up follows the table without a gap and one more step
  // would run into it.
  const uint16_t steps[36] = {0x1B13, 0x4058, 0x1DB4, 0x4140, 0x4224, 0x1B13, 0x4265, 0x1DB4, 0x4336,
                              0x4393, 0x4E71, 0x4EDE, 0x16CA, 0x16CA, 0x16CA, 0x16CA, 0x4F32, 0x1B13,
                              0x0631, 0x1DA1, 0x0BD2, 0x1B06, 0x0645, 0x1DA1, 0x0B68, 0x4F58, 0x1B13,
                              0x4F69, 0x4F72, 0x16CA, 0x16CA, 0x16CA, 0x1B13, 0x4F95, 0x1DB4, 0x4FFB};
  for (int i = 0; i < 36; ++i) EXPECT_EQ(rom_word(kBank, 0x4010u + 2 * i), steps[i]) << "step " << i;
  // Codes count from 1, so code 7 is element 6, at 5243 + 12 = 524F, and holds 53FA. Codes 7 to 10
  // do not follow address order, so the list must not be sorted. Its 26 bytes end right before
  // show_gauge_5 at 525D.
  const uint16_t requests[13] = {0x525D, 0x5299, 0x52DD, 0x5321, 0x5365, 0x53A9, 0x53FA,
                                 0x53ED, 0x53F5, 0x53E5, 0x5430, 0x543B, 0x5446};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(rom_word(kBank, 0x5243u + 2 * i), requests[i]) << "code " << i + 1;
  // Also counted from 1: codes 14, 15 and 16 are the three rotations at 55D8, 55E8 and 55EF. The
  // 32 bytes from 5454 end right before clear_lower_line at 5474.
  const uint16_t priority[16] = {0x5474, 0x54A6, 0x54BF, 0x54D9, 0x550A, 0x5525, 0x552A, 0x552F,
                                 0x556E, 0x55AE, 0x55C9, 0x55CE, 0x55D3, 0x55D8, 0x55E8, 0x55EF};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rom_word(kBank, 0x5454u + 2 * i), priority[i]) << "code " << i + 1;
  // The RST $28 bytes directly in front of the request table at 5243 and the priority table at
  // 5454, which make those addresses the pushed return addresses.
  EXPECT_EQ(rom_byte(kBank, 0x5242), 0xEF);
  EXPECT_EQ(rom_byte(kBank, 0x5453), 0xEF);
}

// The 46-byte template: four pushes first (the colour fade patches C804-
// C80A), bank 28 mapped around the call of 520B, RETI last.
TEST(GameState16Layout, HandlerTemplateIsFortySixBytes) {
  // PUSH AF, BC, DE and HL take one byte apiece, so they fill offsets 0 to 3 of the template and
  // the first byte open to patching is at offset 4.
  expect_rom_bytes(kBank, {{0x51DD, {0xF5, 0xC5, 0xD5, 0xE5}}});
  // The call's operand is an absolute address, so a copy of the template running elsewhere still
  // reaches 520B. The length loaded into B has to follow any change of the template: 51DD + 46 =
  // 520B, the first byte not copied.
  expect_fixed_operands(kBank, {{0x51DD, 0x51F3, 0xCD, 0x520B, "the VBlank work"},
                                {0x51D1, 0x51D1, 0x21, 0x51DD, "the template"},
                                {0x51D1, 0x51D7, 0x06, 46, "its length"}});
  // 520A is offset 45, the last byte that the length 46 covers. With a shorter length the copy
  // would lack its return from interrupt.
  EXPECT_EQ(rom_byte(kBank, 0x520A), 0xD9) << "reti";
}

// Ten digit routines of four bytes, B the upper and C the lower tile, and
// the 48 arc steps, which add up to 0 and rise 34 pixels at most.
TEST(GameState16Layout, DigitAndArcTablesHoldThePartsValues) {
  // The high byte of a word is the upper tile and the low byte the lower one: digit 0 is 8090, so
  // B gets 80 and C gets 90.
  const uint16_t tiles[10] = {0x8090, 0x9292, 0x8191, 0x8193, 0x8292, 0x8393, 0x8390, 0x8492, 0x9490, 0x9493};
  for (int d = 0; d < 10; ++d) {
    // The routines stand four bytes apart behind their pointer table: ten words from 5117 end at
    // 512B, and digit 3 starts at 512B + 12 = 5137.
    const uint16_t routine = uint16_t(0x512B + 4 * d);
    EXPECT_EQ(rom_word(kBank, 0x5117u + 2 * d), routine) << d;
    // The operand of LD BC is stored low byte first, so the lower tile comes before the upper one:
    // digit 0 reads 01 90 80 C9.
    expect_rom_bytes(kBank, {{routine, {0x01, uint8_t(tiles[d]), uint8_t(tiles[d] >> 8), 0xC9}}});  // ld bc, ret
  }
  // The second half is the first one reversed with its signs changed, so step i is the negative of
  // step 47 - i, as with -4 at the start and 4 at the end. The first 24 steps sum to -34 and the
  // last 24 to 34; an edit to one step needs its mirror edited too, or the arc ends off its
  // starting height.
  const int8_t arc[48] = {-4, -3, -3, -2, -3, -2, -3, -2, -2, -1, -2, -1, -2, -1, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0,
                          0,  0,  0,  0,  0,  1,  0,  1,  0,  1,  1,  2,  1,  2,  1,  2, 2, 3, 2, 3, 2, 3, 3, 4};
  // The cast brings back the sign: the first byte, FC, reads as -4 and not as 252.
  for (int i = 0; i < 48; ++i) EXPECT_EQ(int8_t(rom_byte(kBank, 0x518Au + i)), arc[i]) << i;
}

TEST(GameState16Layout, RegionsHoldTheStatesEntries) {
  // A row gives the kind of region, its start and the entries expected in it. Several starts lie
  // inside tables: 5252 in the request table, 546D in the priority table, 519A in the arc steps
  // and 58DE in the raster splits. Those rows list the first routine behind the table as an entry:
  // 525D, 5474, 51BA and 5920.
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
                                    {"body", 0x55D8, {0x55E8, 0x55EF}},
                                    {"body", 0x55F5, {0x55F6}},
                                    {"body", 0x5631, {}},
                                    {"body", 0x567C, {0x567D, 0x577D, 0x57BA}},
                                    {"body", 0x56CC, {}},
                                    {"body", 0x5721, {}},
                                    {"body", 0x57EA, {}},
                                    {"func", 0x58BC, {}},
                                    {"body", 0x58DE, {0x5920, 0x5921}},
                                    {"body", 0x5A95, {0x5AB2}},
                                    {"body", 0x5ACF, {0x5AF0, 0x5AFF, 0x5B0E, 0x5B1D}},
                                    {"body", 0x5C61, {0x5C6C, 0x5C78}},
                                    {"body", 0x5D6A, {0x5D7E}},
                                    {"body", 0x5EC0, {0x5EC5, 0x5ED1, 0x5EE5}},
                                    {"body", 0x5EC9, {0x5ECA}},
                                    {"body", 0x5EEA, {0x5EEF}},
                                    {"body", 0x75F9, {0x7639}},
                                    {"body", 0x765C, {}}});
}

// The boxes, the STAT routine, the tally, the best score, the menu handler,
// the sprite routines and the loaders at the addresses the game fixes.
TEST(GameState16Layout, ServicesStandWhereTheGameFixesThem) {
  // Neighbouring addresses also fix sizes. The two palette tables at 75B9 and 75F9 have 64 bytes
  // apiece, eight palettes of four two-byte colours, and end at 7639, where
  // load_play_screen_panels starts.
  const std::map<uint16_t, Label> labels = {
      {0x55F6, write_score_block},        {0x5631, overlay_step},           {0x567D, overlay_tick},
      {0x56CC, overlay_hold},             {0x5721, pause_check},            {0x577D, pause_tick},
      {0x57BA, end_game},                 {0x57EA, pause_menu_step},        {0x5806, read_pause_menu},
      {0x5875, blink_pause_cursor},       {0x5894, install_play_stat_handler}, {0x58A0, play_stat_handler},
      {0x58BC, run_raster_split},         {0x58C0, raster_splits},          {0x5920, no_raster_split},
      {0x5C49, animate_tally_record_1},   {0x5C55, animate_menu_record_1},  {0x5C6C, animate_tally_record_2},
      {0x5C78, animate_menu_record_2},    {0x5C8F, animate_tally_record_3}, {0x5CA6, animate_menu_cursor},
      {0x5CC4, keep_best_score},          {0x5CE6, draw_best_score},        {0x5D0E, draw_best_score_in_hblank},
      {0x5D36, draw_score_digit},         {0x5D4D, draw_score_digit_in_hblank}, {0x5D6A, score_digit_tiles},
      {0x5D7E, take_fee_unit},            {0x5D93, take_whole_fee},         {0x5DA4, subtract_from_total},
      {0x5DCB, install_menu_vblank_handler}, {0x5DD7, menu_vblank_handler}, {0x5DF8, blink_performer_part_3},
      {0x5DFF, idle_arc_sprite_a},        {0x5E16, idle_arc_sprite_b},      {0x5E2D, animate_visitor},
      {0x5E49, draw_s16_menu_record_1},   {0x5E51, draw_s16_menu_record_2}, {0x5E59, draw_s16_menu_record_3},
      {0x5E61, draw_s16_menu_record_4},   {0x5E69, flash_s16_menu_record_5}, {0x5E91, draw_menu_record_tail},
      {0x5EB9, draw_performer_parts_1_2}, {0x5EC0, draw_performer_part_1},  {0x5EC5, draw_performer_part_2},
      {0x5ECA, draw_performer_parts_3_4}, {0x5ED1, draw_performer_part_3},  {0x5ED6, draw_performer_part_4},
      {0x5EDB, draw_result_figure},       {0x5EE0, draw_arc_sprite_a},      {0x5EE5, draw_arc_sprite_b},
      {0x5EEA, draw_visitor},             {0x5EEF, draw_visitor_mark},      {0x5EF4, draw_play_record},
      {0x5F19, draw_visitor_record},      {0x5F3E, menu_sprite_frames},     {0x6049, box_images_map},
      {0x6149, box_images_attributes},    {0x7002, play_screen_tile_map},   {0x70FB, play_screen_attributes},
      {0x71B0, play_sprite_frames},       {0x7421, visitor_sprite_frames},  {0x75B9, play_screen_bg_palettes},
      {0x75F9, play_screen_obj_palettes}, {0x7639, load_play_screen_panels}, {0x765C, load_play_screen_map}};
  expect_labels_at(kBank, labels);
  expect_labels_at(0x68, {{0x4C21, play_screen_tile_map_monochrome}});
  // Entries 1 to 15 of group 0. The last five, from 5A3E on, serve the other two groups as well.
  const uint16_t splits[15] = {0x5921, 0x5940, 0x595F, 0x597E, 0x599D, 0x59BC, 0x59D6, 0x59F0,
                               0x5A0A, 0x5A24, 0x5A3E, 0x5A5B, 0x5A78, 0x5A95, 0x5AB2};
  // Only entries 1 to 10 differ in groups 1 and 2, which is why these lists are shorter than the
  // one above.
  const uint16_t group_1[10] = {0x5ACF, 0x5AF0, 0x5AFF, 0x5B0E, 0x5B1D, 0x5B2C, 0x5B48, 0x5B59, 0x5B6A, 0x5B7B};
  const uint16_t group_2[10] = {0x5B8C, 0x5BAD, 0x5BBC, 0x5BCB, 0x5BDA, 0x5BE9, 0x5C05, 0x5C16, 0x5C27, 0x5C38};
  // A group is 16 words, or 32 bytes, so the three end at 58C0 + 96 = 5920, the bare return that
  // entry 0 of all three points to. Selecting entry 0 thus does nothing.
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(rom_word(kBank, 0x58C0u + 32 * g), 0x5920) << "group " << g;
    for (int i = 1; i < 16; ++i) {
      // Group 1 entry 3 is read at 58C0 + 32 + 6 = 58E6 and must be group_1[2], 5AFF. Group 2
      // entry 12 is above 10, so the word at 5918 must be splits[11], 5A5B.
      const uint16_t expected = i > 10 ? splits[i - 1] : g == 0 ? splits[i - 1] : g == 1 ? group_1[i - 1] : group_2[i - 1];
      EXPECT_EQ(rom_word(kBank, 0x58C0u + 32 * g + 2 * i), expected) << "group " << g << " entry " << i;
    }
  }
  EXPECT_EQ(rom_byte(kBank, 0x5920), 0xC9) << "a bare return";
  // In both boxes the first four states share one routine and the fifth has its own. Five words
  // take ten bytes, so the tables end exactly at 567D and 577D, the routines their first entries
  // name.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rom_word(kBank, 0x5673u + 2 * i), i < 4 ? 0x567D : 0x56CC) << "best-score box " << i;
    EXPECT_EQ(rom_word(kBank, 0x5773u + 2 * i), i < 4 ? 0x577D : 0x57EA) << "pause box " << i;
  }
  // The bytes directly before the tables at 5673, 5773 and 58C0, again RST $28 dispatches.
  for (const uint16_t rst : {0x5672, 0x5772, 0x58BF}) EXPECT_EQ(rom_byte(kBank, rst), 0xEF) << std::hex << rst;
}

// The calls and jumps that other code names, and the two templates: 28 and
// 33 bytes of code that save the four register pairs first and end in RETI.
TEST(GameState16Layout, TemplatesAndFixedCallsOfTheServices) {
  // The call to 5CC4 is the first instruction of end_game, so the jump from 56B0 to 57BA passes
  // through the keeping of the best score. The lengths give the template ends: 58A0 + 28 = 58BC
  // and 5DD7 + 33 = 5DF8, with RETI on the byte before.
  expect_fixed_operands(kBank, {{0x567D, 0x56B0, 0xC3, 0x57BA, "the best-score box's end to the tail"},
                                {0x57BA, 0x57BA, 0xCD, 0x5CC4, "the best score kept"},
                                {0x5894, 0x5894, 0x21, 0x58A0, "the STAT template"},
                                {0x5894, 0x589A, 0x06, 0x1C, "its 28 bytes"},
                                {0x58A0, 0x58AE, 0xCD, 0x58BC, "the split's dispatch"},
                                {0x5DCB, 0x5DCB, 0x21, 0x5DD7, "the menu template"},
                                {0x5DCB, 0x5DD1, 0x06, 0x21, "its 33 bytes"},
                                {0x5DD7, 0x5DE6, 0xCD, 0x2165, "w_bcd_counter6 drawn"},
                                {0x765C, 0x766C, 0xCD, 0x0568, "the monochrome main map"}});
  for (const uint16_t tmpl : {0x58A0, 0x5DD7}) expect_rom_bytes(kBank, {{tmpl, {0xF5, 0xC5, 0xD5, 0xE5}}});
  EXPECT_EQ(rom_byte(kBank, 0x58BB), 0xD9) << "reti";
  EXPECT_EQ(rom_byte(kBank, 0x5DF7), 0xD9) << "reti";
  // The same tile pairs as in the digit routines at 512B, but stored as plain data with the upper
  // tile first. A change to a digit's tiles has to be made in both places.
  const uint8_t digits[20] = {0x80, 0x90, 0x92, 0x92, 0x81, 0x91, 0x81, 0x93, 0x82, 0x92,
                              0x83, 0x93, 0x83, 0x90, 0x84, 0x92, 0x94, 0x90, 0x94, 0x93};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(rom_byte(kBank, 0x5D6Au + i), digits[i]) << "digit " << i / 2;
}

// The map streams decode to 1024 cells each from their sizes; the frame
// tables hold 9, 23 and 24 pointers to the frames that follow them, the
// last of the visitor's ending at 75B4.
TEST(GameState16Layout, MapStreamsAndFrameTablesHaveTheirSizes) {
  struct Stream {
    int bank;
    // The size counts the encoded bytes in the ROM, not the decoded cells.
    uint16_t address, size;
  };
  // The play screen's data leaves no gaps: 7002 + 249 = 70FB, where the attributes start, and 70FB
  // + 181 = 71B0, where the sprite frame table starts. A stream that encodes to another length
  // would shift what follows it.
  for (const Stream& s : {Stream{kBank, 0x6049, 256}, Stream{kBank, 0x6149, 209}, Stream{kBank, 0x7002, 249},
                          Stream{kBank, 0x70FB, 181}, Stream{0x68, 0x4C21, 249}}) {
    const DecodedStream decoded = decode_stream(s.bank, s.address);
    // 1024 cells are one full background map of 32 by 32.
    EXPECT_EQ(decoded.bytes.size(), 1024u) << std::hex << s.address;
    // The decoder's end is one past the last byte it read, so the difference is the encoded
    // length.
    EXPECT_EQ(decoded.end - s.address, s.size) << std::hex << s.address;
  }
  struct Table {
    uint16_t address;
    int frames;
  };
  for (const Table& t : {Table{0x5F3E, 9}, Table{0x71B0, 23}, Table{0x7421, 24}}) {
    // The first pointer must lead right behind the table, which ties the frame count to the data:
    // with 9 frames, 5F3E + 18 = 5F50.
    EXPECT_EQ(rom_word(kBank, t.address), t.address + 2 * t.frames) << std::hex << t.address;
    uint16_t frame_end = 0;
    for (int f = 0; f < t.frames; ++f) {
      // Walks a frame in records of four bytes until a record's first byte is 80. An 80 in one of
      // the other three bytes does not end the frame, and a frame that starts with 80 is empty.
      uint16_t entry = rom_word(kBank, t.address + 2u * f);
      while (rom_byte(kBank, entry) != 0x80) entry = uint16_t(entry + 4);
      frame_end = entry;
      // The last frame has no successor: the word behind its pointer is already frame data and
      // must not be compared as a pointer.
      if (f + 1 < t.frames) {
        // The next frame has to begin one byte past the terminator, so the frames lie in table
        // order with no gap and none shared.
        EXPECT_EQ(rom_word(kBank, t.address + 2u * (f + 1)), entry + 1) << std::hex << t.address << " " << f;
      }
    }
    // The count 24 picks out the visitor's table, the only one of the three with that many frames.
    // The address compared is that of the last terminator itself, not the byte after it.
    if (t.frames == 24) {
      EXPECT_EQ(frame_end, 0x75B4);
    }
  }
}

}  // namespace

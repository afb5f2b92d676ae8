// What stands where other code relies on it in the encounter of type 0x36
// (bank 33): its routines' labels, the calls and jumps that the bank's
// other code and the player's moves fix, the instructions that other parts
// of the game name, and its pose and phase tables.

#include <map>

#include "support/code_layout.h"

namespace {

// Pins the layout of bank 33 without running any of it: no test here builds an object or makes an
// update. Labels are compared with literal addresses, chosen instructions with their opcode and
// operand, and pose, phase and reaction tables with their contents. The tests are independent and
// share only the bank number. Moving a routine usually touches several of them at once, since its
// address can appear as a label, a jump operand, a table entry and a point in a straight run.
constexpr int kBank = 0x33;

// Each label stands in bank 33 at its address.
TEST(EncounterLayout, LabelsStandWhereTheGameFixesThem) {
  // The address is the key, and a map keeps only the first of two equal keys, so a second label
  // given for the same address would drop out unchecked.
  const std::map<uint16_t, Label> labels = {
      {0x4CD0, encounter_init},          {0x4D0A, encounter_entrance_delay}, {0x4D30, encounter_drop_in},
      {0x4D71, encounter_landing_pause}, {0x4D8E, encounter_landing_loop},   {0x4DCA, encounter_landing_poses},
      {0x4DD0, encounter_entrance_sequence}, {0x4E0B, encounter_entrance_poses}, {0x4E3D, encounter_parked},
      {0x4E42, encounter_grab},          {0x4EC1, encounter_hit},            {0x4EE3, encounter_main},
      {0x4F36, encounter_park},          {0x4F40, encounter_descent},        {0x4FC0, encounter_ground_pause},
      {0x4FCB, encounter_jump_start},    {0x4FEE, encounter_launch_set_up},  {0x500E, encounter_launch},
      {0x504C, encounter_launch_poses_left}, {0x5052, encounter_launch_poses_right},
      {0x5058, encounter_jump_phase},    {0x50A3, encounter_recoil},         {0x50AE, encounter_jump_set_up},
      {0x50C1, encounter_carry_hop},     {0x5108, encounter_carry_fall},     {0x5134, encounter_carry_drop},
      {0x5149, encounter_fall_with_player}, {0x5168, encounter_carry_landing}, {0x51CF, encounter_carry_leap},
      {0x520D, encounter_carry_end},     {0x5263, encounter_child_right},    {0x5268, encounter_child_left},
      {0x533B, encounter_reaction},       {0x554A, encounter_meter},
      {0x5775, encounter_rise_step},     {0x578F, encounter_fall_step}};
  expect_labels_at(kBank, labels);
}

// The drop-in's calls and their return points, the ends of the entrance and
// of the descent, the meter's call, the moves by w3 and the player's moves
// that the carry phases make.
TEST(EncounterLayout, CallsAndJumpsStandWhereOthersFixThem) {
  // A row gives a routine's address, the instruction's address, its opcode and its operand. CD is
  // a call, C3 a jump, CA and C2 jumps on zero and on non-zero. All are three bytes long, so the
  // call at 0x4D36 returns to 0x4D39, where the next one stands. Operands below 0x4000 lie in the
  // fixed bank, the others in the switchable one. Carry phases pair the object's own move with the
  // player's: 0x44CD with 0x2A90 to the left, 0x44D9 with 0x2AA4 to the right.
  expect_fixed_operands(kBank, {{0x4D30, 0x4D36, 0xCD, 0x4491, "the drop-in's two-frame step"},
                                {0x4D30, 0x4D39, 0xCD, 0x4513, "the drop-in's step left"},
                                {0x4D30, 0x4D4B, 0xCD, 0x13CD, "the drop-in's ground query"},
                                {0x4D30, 0x4D4F, 0xCA, 0x578F, "the drop-in's fall"},
                                {0x4DD0, 0x4E08, 0xC3, 0x4FEE, "the end of the entrance"},
                                {0x4EE3, 0x4EEA, 0xCD, 0x554A, "the main handler's meter"},
                                {0x4F40, 0x4F50, 0xCD, 0x44CD, "the descent left"},
                                {0x4F40, 0x4F5C, 0xCD, 0x44D9, "the descent right"},
                                {0x4F40, 0x4F72, 0xCA, 0x578F, "the descent's fall"},
                                {0x50C1, 0x50CD, 0xCD, 0x44CD, "the hop left"},
                                {0x50C1, 0x50D0, 0xCD, 0x2A90, "the hop's player left"},
                                {0x50C1, 0x50D5, 0xCD, 0x44D9, "the hop right"},
                                {0x50C1, 0x50D8, 0xCD, 0x2AA4, "the hop's player right"},
                                {0x50C1, 0x50FC, 0xC3, 0x2AB8, "the hop's player up"},
                                {0x5108, 0x5124, 0xCD, 0x44CD, "the carry fall left"},
                                {0x5108, 0x5127, 0xCD, 0x2A90, "the carry fall's player left"},
                                {0x5108, 0x512C, 0xCD, 0x44D9, "the carry fall right"},
                                {0x5108, 0x512F, 0xCD, 0x2AA4, "the carry fall's player right"},
                                {0x5149, 0x5165, 0xC3, 0x2AE0, "the carry's player down"},
                                {0x51CF, 0x51DB, 0xCD, 0x44CD, "the leap left"},
                                {0x51CF, 0x51DE, 0xCD, 0x2A90, "the leap's player left"},
                                {0x51CF, 0x51E3, 0xCD, 0x44D9, "the leap right"},
                                {0x51CF, 0x51E6, 0xCD, 0x2AA4, "the leap's player right"},
                                {0x51CF, 0x520A, 0xC3, 0x2AB8, "the leap's player up"},
                                {0x5263, 0x5263, 0xCD, 0x44D9, "the right child's move"},
                                {0x5263, 0x5268, 0xCD, 0x44CD, "the left child's move"},
                                {0x5263, 0x526D, 0xCD, 0x4491, "the children's two-frame step"},
                                {0x5263, 0x52C1, 0xC2, 0x5775, "the child's rise"},
                                {0x5263, 0x52E0, 0xCA, 0x578F, "the child's fall"}});
  // The drop-in's return points; the grab's player position and its link 1
  // near an edge; the end of the carry's link 4; the children's routines
  // and the operand bytes that their translations start on.
  expect_straight_runs(kBank, {{0x4D30, {0x4D39, 0x4D3C, 0x4D4E}, {}},
                               {0x4E42, {0x4E60, 0x4EA7}, {}},
                               {0x520D, {0x5221}, {}},
                               {0x5263, {0x5266, 0x5268, 0x526B, 0x527B, 0x529F, 0x52A4, 0x52B9, 0x52C1, 0x52C6,
                                         0x52C8, 0x52CD, 0x52E0, 0x52E5},
                                {0x5267, 0x526E, 0x526F, 0x52A3, 0x52C5, 0x52C7}},
                               {0x5775, {0x5779, 0x577E, 0x578C}, {0x577D, 0x577F, 0x5788}},
                               {0x578F, {}, {0x5794, 0x57A0}}});
  // EA stores A at an absolute address. What is compared is the address written, taken from the
  // symbol and not from a literal; the link's value appears only in the description. The first row
  // starts at 0x4EA5, inside the grab routine, not at its label.
  expect_fixed_operands(kBank, {{0x4EA5, 0x4EA7, 0xEA, w_encounter_link, "the link 1 near an edge"},
                                {0x520D, 0x5221, 0xEA, w_encounter_link, "the link 4 after a carry"}});
}

// The tables are checked over their whole length, up to the code behind them: 0x4DCA + 6 is
// 0x4DD0, 0x4E0B + 50 is 0x4E3D, 0x504C + 12 is 0x5058, and 17 words from 0x4F14 end at 0x4F36.
TEST(EncounterLayout, TablesHoldTheGamesBytes) {
  // The first two tables hold pairs of frame and duration, played from the last pair back to the
  // first. The landing poses show frame 2 for 9 calls, 3 for 6 and 4 for 4, which is 19, and three
  // rounds make the 57 calls of that stretch. The entrance starts with frame 1 for 40 calls and
  // ends with frame 9 for 24; its durations add up to 191, and the 192nd call hands over. The last
  // row covers two tables of 6 bytes, the left launch poses and then the right ones.
  expect_rom_bytes(kBank, {{0x4DCA, {4, 4, 3, 6, 2, 9}},
                           {0x4E0B, {9, 24, 1, 12, 9, 9, 1, 9, 9, 9, 1, 9, 9, 9, 1, 9, 8, 3, 7, 3, 6, 3, 8, 3, 7,
                                     3, 6, 3, 8, 3, 7, 3, 6, 3, 8, 3, 7, 3, 6, 3, 8, 3, 7, 3, 6, 3, 6, 16, 1, 40}},
                           {0x504C, {0x0D, 0x10, 0x0C, 0x17, 0x01, 0x18, 0x10, 0x10, 0x0F, 0x17, 0x0E, 0x18}}});
  // Indexed by the phase number: the launch set-up leaves 3 in the substate, and entry 3, at
  // 0x4F1A, is the launch at 0x500E. Entries 8 to 15 repeat the descent of phase 0, so the recoil,
  // phase 16, keeps its place at the end.
  const uint16_t phases[17] = {0x4F40, 0x4FC0, 0x5058, 0x500E, 0x5108, 0x50C1, 0x51CF, 0x5134, 0x4F40,
                               0x4F40, 0x4F40, 0x4F40, 0x4F40, 0x4F40, 0x4F40, 0x4F40, 0x50A3};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(rom_word(kBank, 0x4F14 + 2 * i), phases[i]) << "phase " << i;
}

// The reaction handler and its codes: where the handler, its edge turns,
// its codes and the defeat stand, the table of 93 codes, the jumps back to
// the main handler, the shared arc steps its codes 0x38 and 0x39 name, and
// the instructions and operand bytes that the translations start on.
TEST(EncounterLayout, ReactionsStandWhereTheGameFixesThem) {
  // Several reactions have two labels, a start that sets them up and the handler that later
  // updates enter, as with 0x56F5 and 0x5705. Both need their own address because the code table
  // points to each separately.
  const std::map<uint16_t, Label> labels = {
      {0x52E5, encounter_left_edge_turn},   {0x5310, encounter_right_edge_turn},
      {0x540C, encounter_sound_left_weak},  {0x5412, encounter_sound_right_weak},
      {0x5418, encounter_sound_left_medium}, {0x541E, encounter_sound_right_medium},
      {0x5424, encounter_sound_left_strong}, {0x542A, encounter_sound_right_strong},
      {0x5430, encounter_defeat},           {0x5459, encounter_defeat_rising},
      {0x5486, encounter_defeat_hovering},  {0x54B0, encounter_arc_right},
      {0x54B7, encounter_arc_left},         {0x54C8, encounter_hop_left},
      {0x54CD, encounter_hop_right},        {0x54E5, encounter_thrown_high_left},
      {0x54EA, encounter_thrown_high_right}, {0x54EF, encounter_thrown_left},
      {0x54F4, encounter_thrown_right},     {0x550A, encounter_window_test},
      {0x561D, encounter_hit_fall_start},   {0x5626, encounter_hit_fall},
      {0x567F, encounter_arc_away},         {0x5695, encounter_knocked_right},
      {0x569F, encounter_knocked_left},     {0x56A7, encounter_arc_start},
      {0x56B7, encounter_back_to_main},     {0x56F5, encounter_carry_right_start},
      {0x5705, encounter_carried_right},    {0x5708, encounter_carry_left_start},
      {0x5718, encounter_carried_left},     {0x571B, encounter_held_right_start},
      {0x5724, encounter_held_right},       {0x5748, encounter_held_left_start},
      {0x5751, encounter_held_left},        {0x57AA, encounter_hop_sound}};
  expect_labels_at(kBank, labels);
  // These three repeat addresses from the label map as plain numbers, so the table below is
  // compared with literals only.
  const uint16_t arc_away = 0x567F, right = 0x5695, left = 0x569F;
  // A reaction's running code is its starting code plus 0x30: 0x00 leads to 0x30, 0x06 to 0x36,
  // 0x18 to 0x48. Codes 0x38 and 0x39 name the same two shared steps as 0x55 and 0x54, in that
  // crossed order. Entries below 0x4000 are routines of the fixed bank. The arc away fills 50 of
  // the 93 places, so a shifted row can still match in part; count the codes against the ranges at
  // the right when editing.
  const uint16_t codes[93] = {
      0x561D, arc_away, right, left, right, left, 0x56F5, 0x5708, right, left,                      // 00-09
      arc_away, arc_away, arc_away, arc_away, arc_away, arc_away, arc_away, arc_away, arc_away,   // 0A-12
      arc_away, arc_away, arc_away, 0x54B7, 0x54B0, 0x5748, 0x571B,                               // 13-19
      arc_away, arc_away, arc_away, arc_away, arc_away, arc_away,                                 // 1A-1F
      0x540C, 0x5412, 0x5418, 0x541E, 0x5424, 0x542A, 0x3967, 0x3974, arc_away, arc_away, 0x5430, // 20-2A
      arc_away, arc_away, arc_away, arc_away, arc_away, 0x5626,                                   // 2B-30
      arc_away, arc_away, arc_away, arc_away, arc_away, 0x5705, 0x5718, 0x395A, 0x3940,           // 31-39
      arc_away, arc_away, arc_away, arc_away, arc_away, arc_away, arc_away, arc_away, arc_away,   // 3A-42
      arc_away, arc_away, arc_away, arc_away, arc_away, 0x5751, 0x5724, 0x3A92, 0x3A9F,           // 43-4B
      0x54E5, 0x54EA, 0x54EF, 0x54F4, 0x38D8, 0x38F2, 0x390C, 0x3926, 0x3940, 0x395A,             // 4C-55
      0x54C8, 0x54CD, arc_away, arc_away, arc_away, arc_away, arc_away};                          // 56-5C
  // Code 0x20, for example, is read at 0x5392 and gives 0x540C, which is also the first address
  // after the 93 words. A failure prints the code in decimal, so 42 means code 0x2A.
  for (int code = 0; code < 93; ++code) EXPECT_EQ(rom_word(kBank, 0x5352 + 2 * code), codes[code]) << code;
  // EF is a one-byte restart that pushes the address after it, 0x5352, which is where the table
  // must begin; nothing may stand between the two.
  EXPECT_EQ(rom_byte(kBank, 0x5351), 0xEF) << "the dispatch on the code";
  // The edge turns end in their jumps: 0x530D + 3 is the right turn's start and 0x5338 + 3 the
  // reaction handler's. The hit's fall reaches the shared fall step by two jumps, on zero and then
  // on non-zero. The six landing sounds stand 6 bytes apart, and the first and last calls are
  // checked here.
  expect_fixed_operands(kBank, {{0x533B, 0x533B, 0xCD, 0x554A, "the reaction handler's meter"},
                                {0x52E5, 0x530D, 0xC3, 0x56B7, "the left edge's return"},
                                {0x5310, 0x5338, 0xC3, 0x56B7, "the right edge's return"},
                                {0x571B, 0x5735, 0xC3, 0x56B7, "the right hold's break-free"},
                                {0x5748, 0x5762, 0xC3, 0x56B7, "the left hold's break-free"},
                                {0x5626, 0x5641, 0xCA, 0x578F, "the hit's fall on no ground"},
                                {0x5626, 0x5648, 0xC2, 0x578F, "the hit's fall through a marked block"},
                                {0x540C, 0x540C, 0xCD, 0x57AA, "the landing sound of code 0x20"},
                                {0x540C, 0x542A, 0xCD, 0x57AA, "the landing sound of code 0x25"}});
  // The defeat's handler stores; the runs that the translations enter, with
  // the operand bytes they start on; the return at the end of the arc start.
  expect_straight_runs(kBank, {{0x52E5, {0x530D, 0x5310, 0x5338, 0x533B, 0x5351}, {0x5339}},
                               {0x540C, {0x540F, 0x5412, 0x5415, 0x5418, 0x541B, 0x541E, 0x5421, 0x5424,
                                         0x5427, 0x542A, 0x542D, 0x5430},
                                {0x5416, 0x5422, 0x5428, 0x542E}},
                               {0x5430, {0x543E, 0x544C, 0x5459, 0x5472, 0x5474, 0x5486, 0x5497, 0x5499, 0x54B0},
                                {0x544B, 0x5473, 0x5498}},
                               {0x54B0, {0x54B7, 0x54C2, 0x54C8, 0x54CD, 0x54E5, 0x54EA, 0x54EF, 0x54F4, 0x550A,
                                         0x552C, 0x5536, 0x553E, 0x5543, 0x554A},
                                {0x54B4, 0x54C3, 0x54C9, 0x54CC, 0x54F3, 0x5506, 0x5540}},
                               {0x561D, {0x5626, 0x5641, 0x5648, 0x5676, 0x567F, 0x5695, 0x569F, 0x56A7, 0x56B6,
                                         0x56B7, 0x56F5, 0x5705, 0x5708, 0x5718, 0x571B, 0x5724, 0x5735, 0x5748,
                                         0x5751, 0x5762, 0x5775},
                                {0x56F9, 0x5700, 0x5703, 0x570B, 0x5710, 0x5766}},
                               {0x57AA, {0x57AC}, {0x57AB}}});
}

}  // namespace

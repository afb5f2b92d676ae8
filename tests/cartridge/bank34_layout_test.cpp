// What stands where other code relies on it in bank 34: the entry with its
// jump through the handler, the motion data, the shared steps, the level-end
// trigger with its child and the group walker's step and colours at the
// addresses the game fixes them, the translated regions that hold them with
// their entry functions, and the templates of bank 3E.

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Pins bank 34 from two sides. The ROM side compares labels, opcode bytes, operands, tables and
// templates with literal addresses, and decodes instructions in a straight line from a known start
// to tell opcodes from operand bytes. The translated side asks which region holds an entry address
// and which function the dispatch names for it. The tests share only constants, so they can run in
// any order. One address often appears in several tests, as 5369 does as a label, a jump target
// and the end of a pair table, so a moved routine has to be followed through each of them.
constexpr int kBank = 0x34;

// "func_34_5506" from ("func", 0x5506).
std::string function_name(const char* kind, uint16_t address) { return generated_function_name(kind, kBank, address); }

// Addresses are written as literals and the labels come from the included headers, so a label that
// drifts from the place the game fixes shows up here and not as a wrong jump elsewhere. Later
// tests pin further labels of the same bank in lists of their own, beside the calls and entries
// that depend on them.
TEST(Bank34Layout, LabelsStandWhereTheGameFixesThem) {
  // The address is the key, and a std::map built from a list keeps the first of two equal keys and
  // drops the second without a word. A second label for an address already listed would therefore
  // go unchecked, so it needs a separate call.
  const std::map<uint16_t, Label> labels = {
      {0x4020, ledge_fall_steps},     {0x4040, heavy_walker_fall_steps},         {0x4050, hop_steps},
      {0x4070, slow_drop_steps},      {0x4080, displacement_dance},        {0x40A0, pair_animation_step},
      {0x40B8, delta_animation_step}, {0x40D1, frame_toggle_step},         {0x40DE, four_frame_animation_step},
      {0x40F5, move_y_minus_speed},   {0x4101, move_y_plus_speed},         {0x410D, move_x_minus_speed},
      {0x4119, move_x_plus_speed},    {0x4125, move_y_plus_1},             {0x412D, move_y_minus_1},
      {0x4137, move_y_minus_2},       {0x4141, move_y_plus_2},             {0x414B, move_x_plus_1},
      {0x4153, move_x_minus_1},       {0x415D, move_x_plus_2},             {0x4167, move_x_minus_2},
      {0x4171, move_x_plus_3},        {0x417B, move_x_minus_3},            {0x4185, move_x_plus_16},
      {0x418F, move_x_minus_16},      {0x4199, move_y_minus_3},            {0x41A3, move_y_minus_4},
      {0x41AD, y_motion_step},        {0x41CE, x_motion_step},             {0x41EF, x_motion_loop_step},
      {0x4214, displacement_step},    {0x4258, heavy_walker_init},         {0x426A, heavy_walker},
      {0x42D7, heavy_walker_states},  {0x4391, heavy_walker_heavy_landing_left},
      {0x43A4, heavy_walker_heavy_landing_right}, {0x43B7, heavy_walker_hit}, {0x4411, heavy_walker_defeated},
      {0x4436, heavy_walker_fall_start}, {0x4464, heavy_walker_falling}, {0x44AA, heavy_walker_ledge_set_up},
      {0x44B4, heavy_walker_ledge_falling}, {0x4503, heavy_walker_drop_set_up}, {0x4517, heavy_walker_dropped},
      {0x455B, heavy_walker_walk_set_up}, {0x458F, heavy_walker_walking}, {0x466F, heavy_walker_pushed_right},
      {0x4677, heavy_walker_pushed_left}, {0x46A7, heavy_walker_slide_left_after_set_up},
      {0x46D6, heavy_walker_sliding_left_after}, {0x46E8, heavy_walker_slide_right_after_set_up},
      {0x4717, heavy_walker_sliding_right_after}, {0x4729, heavy_walker_fall_left_set_up},
      {0x4731, heavy_walker_fall_right_set_up}, {0x475F, heavy_walker_stun_set_up}, {0x476C, heavy_walker_stunned},
      {0x477D, heavy_walker_recovery_set_up}, {0x478A, heavy_walker_recovery_hop},
      {0x479B, heavy_walker_turn_set_up}, {0x47BC, heavy_walker_turning}, {0x47DA, heavy_walker_knocked_right},
      {0x47E4, heavy_walker_knocked_left}, {0x4820, heavy_walker_slide_right_set_up},
      {0x482C, heavy_walker_sliding_right}, {0x4839, heavy_walker_slide_left_set_up},
      {0x4845, heavy_walker_sliding_left}, {0x4852, heavy_walker_struck_right}, {0x485C, heavy_walker_struck_left},
      {0x4866, heavy_walker_lift_right}, {0x4876, heavy_walker_lifted_right}, {0x487E, heavy_walker_lift_left},
      {0x488E, heavy_walker_lifted_left}, {0x4896, heavy_walker_held_right_set_up},
      {0x48BD, heavy_walker_held_right}, {0x48D4, heavy_walker_held_left_set_up}, {0x48FB, heavy_walker_held_left},
      {0x4913, heavy_walker_landing_shake}, {0x491D, heavy_walker_colours}, {0x60F5, level_end_trigger_init},    {0x6118, level_end_trigger},
      {0x6196, level_end_trigger_climb}, {0x61AE, level_end_trigger_struck}, {0x61D9, level_end_child},
      {0x5369, group_walker_step}, {0x537C, group_walker_hit_colours}, {0x539F, group_walker_full_colours},
      // the group leader with its pop-up child, the group walker's entrance, fall and hits
      {0x4973, group_leader_init}, {0x499B, group_leader_entrance}, {0x49C3, group_leader_wait},
      {0x49E5, group_leader_popup}, {0x4A04, group_leader_struck_right}, {0x4A0E, group_leader_struck_left},
      {0x4A42, group_leader_struck_right_set_up}, {0x4A4B, group_leader_struck_left_set_up},
      {0x4A52, group_leader_struck_set_up}, {0x4A7B, group_leader}, {0x4B5C, group_walker_entrance},
      {0x4B98, group_walker_fall}, {0x4BF4, group_walker_hit}, {0x4C29, group_walker_flashing},
      {0x4C7E, group_walker}};
  // The bank goes along with the list because addresses from 4000 to 7FFF repeat in each
  // switchable ROM bank, so 4020 alone does not name a byte.
  expect_labels_at(kBank, labels);
}

// The entry loads h_obj_handler and jumps through HL at 4006; the idle step
// of the trigger ends in the jump to the frame-pair step with its table and
// length; the strike's spawn and the flights' far jumps.
TEST(Bank34Layout, CallsAndJumpsStandWhereOthersFixThem) {
  // A row gives the start of the decode, the addresses that must begin an instruction, and the
  // bytes that must not. The load at 4000 takes three bytes, so 4001 and 4002 are its operand and
  // the next instruction is 4003; from there 4003, 4004 and 4005 take one byte each and lead to
  // the jump at 4006.
  expect_straight_runs(kBank, {{0x4000, {0x4000, 0x4003, 0x4004, 0x4005, 0x4006}, {0x4001, 0x4002}}});
  // The run above proves that 4006 begins an instruction but not which one, so the opcode is
  // compared as well.
  EXPECT_EQ(rom_byte(kBank, 0x4006), 0xE9) << "jp hl";
  // The processor stores words low byte first, so the high half of the handler's address stands at
  // 4002. The same byte is an entry of the region at 4000, and the function on it serves a resume
  // at 4003, so its value matters as an opcode as well as an operand.
  EXPECT_EQ(rom_byte(kBank, 0x4002), 0xFF) << "the load's high operand byte";
  // Each row holds a known instruction start to decode from, the site, its opcode, the operand and
  // the text for a failure. The idle step adds up byte by byte: 615E loads a word in three bytes,
  // 6161 loads a byte in two, and 6163 jumps in three, which ends right before the pairs at 6166.
  // The length 0x0C is the 12 bytes of pairs that the motion data test compares.
  expect_fixed_operands(kBank, {{0x4000, 0x4000, 0x21, h_obj_handler, "the handler's address"},
                                {0x615E, 0x615E, 0x11, 0x6166, "the idle pairs"},
                                {0x615E, 0x6161, 0x3E, 0x0C, "their length"},
                                {0x615E, 0x6163, 0xC3, 0x40A0, "the frame-pair step"},
                                {0x617E, 0x6184, 0xCD, 0x6196, "the flight's climb"},
                                {0x617E, 0x618B, 0xCA, 0x3A44, "the flight to the right"},
                                {0x617E, 0x618E, 0xC3, 0x3A2A, "the flight to the left"},
                                {0x61AE, 0x61D3, 0xC3, 0x37D5, "the child's spawn"}});
  // An rst pushes the address of the byte after it, here 42D7, so the routine at $28 finds the
  // table's start on the stack. The table has to follow with no gap, or each code would pick its
  // handler from the wrong bytes.
  EXPECT_EQ(rom_byte(kBank, 0x42D6), 0xEF) << "the walker's rst $28 before its table";
  // Table entries are words, so code 0x1C stands 0x38 bytes in: 42D7 + 38 = 430F. The target 399B
  // lies below 4000, in the home bank, which stays mapped whichever bank is switched in.
  EXPECT_EQ(rom_word(kBank, 0x42D7 + 2 * 0x1C), 0x399B) << "the random bounce of code 0x1C";
  // The walker's calls of the frame-delta step, where the step's callers are
  // fixed, and the instructions they return to.
  for (const auto& [from, call] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x44B4, 0x44B6}, {0x4517, 0x4519}, {0x46D6, 0x46D8}, {0x4717, 0x4719}, {0x476C, 0x476E},
           {0x478A, 0x478C}, {0x4876, 0x4878}, {0x488E, 0x4890}, {0x48BD, 0x48CE}, {0x48FB, 0x490D}}) {
    // The first address of a pair is a routine's label and the second is the call inside it.
    // Decoding from the label makes sure that the CD byte is an opcode and not the operand of an
    // earlier instruction.
    expect_fixed_operands(kBank, {{from, call, 0xCD, 0x40B8, "the frame-delta step"}});
    // A call takes three bytes, so the return address is call + 3; for the call at 44B6 that is
    // 44B9. The cast is needed because the sum is an int, which may not narrow to uint16_t inside
    // braces.
    expect_instruction_starts(kBank, from, {uint16_t(call + 3)});
  }
  // The frame-delta step ends with its return at 40D0; its unit's entry
  // functions at 40C1, 40C3 and 40CB start on operand bytes.
  EXPECT_TRUE(starts_instruction(0x40B8, 0x40D0, kBank));
  // C9 counts as a return only where an instruction starts, which the check before this one
  // settles. The byte is also the last of the step, as frame_toggle_step begins at 40D1.
  EXPECT_EQ(rom_byte(kBank, 0x40D0), 0xC9) << "ret";
  // These are the entries that kRegions lists for the region at 40B8. A function on an operand
  // byte reads the same bytes with another alignment, so its instructions differ from the step's
  // until the two decodes meet.
  for (const uint16_t operand : {0x40C1, 0x40C3, 0x40CB}) {
    EXPECT_FALSE(starts_instruction(0x40B8, operand, kBank)) << std::hex << operand << " is an operand byte";
  }
  // The group walker's colours wait for an HBlank and come back after it.
  expect_fixed_operands(kBank, {{0x537C, 0x5382, 0x28, 0x539F, "the colours of 3 hits"},
                                {0x537C, 0x538D, 0xCD, 0x1763, "the HBlank of 2 hits' colours"},
                                {0x539F, 0x53A5, 0xCD, 0x1763, "the HBlank of 3 hits' colours"}});
  // The address 5390 is where the call at 538D comes back, 538D + 3. The row for 5382 above is a
  // relative jump whose operand is given as its target: the stored offset would be 539F - 5384 =
  // 1B, counted from the instruction after the jump.
  expect_instruction_starts(kBank, 0x537C, {0x537E, 0x5380, 0x5390});
  // The return from the HBlank call at 53A5 lands on 53A8. The start at 53A3 shows that the byte
  // before it, 53A2, ends the instruction in front.
  expect_instruction_starts(kBank, 0x539F, {0x53A3, 0x53A8, 0x53B6});
  // This operand byte is still an entry of the region at 537C, and the function on it is the one
  // that the dispatch names for a resume at 53A8.
  EXPECT_FALSE(starts_instruction(0x539F, 0x53A2, kBank)) << "an operand byte";
  EXPECT_EQ(rom_byte(kBank, 0x53B6), 0xC9) << "ret";
  // The first run starts at 60F4, one byte before the trigger's init at 60F5, because the function
  // there stands on that zero byte. Zero is a one-byte instruction that does nothing, so a decode
  // from 60F4 is in step with the init from its first instruction. The starts at 6117 and 61AD are
  // directly before the labels 6118 and 61AE, so those runs cover their routines to the last
  // instruction.
  expect_straight_runs(kBank, {{0x60F4, {0x60F4, 0x60F5, 0x60FA, 0x60FE, 0x6100, 0x6117}, {}},
                               {0x6196, {0x6196, 0x61AD}, {0x6197}},
                               {0x61D9, {0x61D9, 0x6238}, {0x61DE}}});
}

// The shared steps read this data by address, so a changed byte or length alters a movement
// without breaking any code. The labels of the tables are checked in another test; here only the
// contents count.
TEST(Bank34Layout, MotionDataAndTablesHoldTheGamesBytes) {
  // The first seven blocks join without a gap from 4007 to 409F, zero filling included: 25 zero
  // bytes end at 401F, the tables of 32, 16, 32 and 16 bytes end at 407F, the script's 19 bytes at
  // 4092, and 13 more zeros at 409F, right before pair_animation_step. The four step tables among
  // them each end in 0x80. Inserting one byte would shift every later block.
  expect_rom_bytes(kBank, {
      {0x4007, std::vector<uint8_t>(25, 0)},
      {0x4020, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 0x80}},
      {0x4040, {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, 0x80}},
      {0x4050, {0xFD, 0xFE, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 0x80}},
      {0x4070, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0x80}},
      {0x4080, {10, 0xF0, 16, 10, 0, 0xE0, 10, 24, 0, 10, 0, 32, 10, 0xF0, 0xF0, 10, 8, 0, 0}},
      {0x4093, std::vector<uint8_t>(13, 0)},
      {0x6166, {0x09, 0x08, 0x0A, 0x08, 0x0B, 0x08, 0x0A, 0x08, 0x09, 0x08, 0x00, 0x08}},
  });
}

// The trigger's level templates, its children's templates, and the landed
// type-0 object that the defeated walker leaves, with the fields it needs.
TEST(Bank34Layout, TemplatesHoldTheGamesBytes) {
  // The last two bytes of a level template name its init, low byte first: F5 60 is 60F5,
  // level_end_trigger_init. In the children's templates D9 61 is 61D9, level_end_child. These are
  // addresses of bank 3E; the numbers 4C8D, 4CA2 and 4B7C also occur among the group's entries
  // below, where they mean other bytes, in bank 34.
  expect_rom_bytes(0x3E, {
      {0x4543, {0x4A, 0xB1, 0xE0, 0x00, 0x06, 0xFC, 0x6A, 0x01, 0xF5, 0x60}},
      {0x454D, {0x4B, 0xB1, 0xE0, 0x00, 0x06, 0xFC, 0x6A, 0x01, 0xF5, 0x60}},
      {0x4C8D, {0x40, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x00, 0x08, 0x07, 0x93, 0x49, 0x04, 0x09, 0x24, 0x00, 0x00,
                0x00, 0x00, 0x00, 0xD9, 0x61}},
      {0x4CA2, {0x41, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x00, 0x08, 0x07, 0x93, 0x49, 0x04, 0x09, 0x24, 0x00, 0x00,
                0x00, 0x00, 0x00, 0xD9, 0x61}},
      {0x4B7C, {0x00, 0x00, 0x33, 0xF4, 0x00, 0xFC, 0x03, 0x00, 0x10, 0x03, 0x40, 0x03, 0x04, 0x04, 0x00, 0x02,
                0x00, 0x00, 0x19, 0xE5, 0x74}},
  });
}

// The regions of the bank with their entry functions.
const std::vector<TranslatedRegion> kRegions = {
    {"body", 0x4000, {0x4002, 0x4006}},
    {"body", 0x4074, {0x4079, 0x407A, 0x4080, 0x4087, 0x4089, 0x40A0, 0x40A3, 0x6118, 0x6120, 0x6121, 0x6132,
                      0x613E, 0x6166, 0x6168, 0x6178, 0x617C, 0x6188, 0x61AF, 0x61C2, 0x61C6}},
    {"func", 0x40AA, {}},
    {"body", 0x40B8, {0x40C1, 0x40C3, 0x40CB}},
    {"body", 0x40D1, {0x40D2, 0x40D5, 0x4125, 0x412D, 0x4132, 0x4137, 0x413C, 0x413E, 0x414B, 0x4153, 0x4158,
                      0x415D, 0x4162, 0x4167, 0x416C, 0x4171, 0x4176, 0x417B, 0x4180, 0x4199, 0x419C, 0x419E,
                      0x41A3, 0x41A8, 0x4436, 0x4447, 0x4464, 0x4470, 0x448E, 0x44B4, 0x44C3, 0x4503, 0x4517,
                      0x453E, 0x454E, 0x4913, 0x443A, 0x443D, 0x443E, 0x4450, 0x4469, 0x4478, 0x4497, 0x44B5,
                      0x44CA, 0x44CD, 0x44CF, 0x44DD, 0x44EA, 0x44F0, 0x44FA, 0x4507, 0x4521, 0x4530, 0x4548,
                      0x4911, 0x5369}},
    {"func", 0x40D8, {}},
    {"body", 0x40DE, {0x40E0, 0x40E1, 0x40F0}},
    {"func", 0x40F2, {}},
    {"body", 0x40F5, {0x40F6, 0x40FA, 0x40FE, 0x4100}},
    {"body", 0x4101, {0x4106, 0x4107}},
    {"body", 0x410D, {0x410E, 0x4114}},
    {"body", 0x4119, {0x411A, 0x411C, 0x4120, 0x4121}},
    {"body", 0x4141, {0x4146}},
    {"body", 0x4185, {0x4186, 0x418A}},
    {"body", 0x418F, {0x4194, 0x4195}},
    {"body", 0x41AD, {0x41AE, 0x41B5, 0x41B8, 0x41BE, 0x41CD}},
    {"body", 0x41CE, {0x41DC, 0x41DD, 0x41E0}},
    {"body", 0x41EF, {0x41F0, 0x41FA, 0x41FD, 0x41FE, 0x4206, 0x4208}},
    {"body", 0x4214, {0x4220, 0x4221, 0x4235, 0x423E, 0x4244, 0x424E}},
    {"body", 0x4258, {0x425D, 0x4264}},
    {"body", 0x426A, {0x427D, 0x4280, 0x4288, 0x42B6, 0x42B8, 0x42BC, 0x42CC, 0x42CD, 0x42D3, 0x427F, 0x42B3,
                      0x42C7, 0x42CB, 0x42CE, 0x42D0, 0x42E7, 0x42EB, 0x4303, 0x431A}},
    {"body", 0x4375, {0x4377, 0x438A, 0x4391}},
    {"body", 0x43A4, {0x43A5}},
    {"body", 0x43B7, {0x43C7, 0x43C9, 0x43CD, 0x43DB, 0x43E0, 0x43F8, 0x440C, 0x47DA, 0x47E0, 0x47E4, 0x47EA, 0x4811,
                      0x4852, 0x485C, 0x43BB, 0x43C5, 0x43E7, 0x43E8, 0x47DE, 0x47E1, 0x47E3, 0x47E8, 0x47F0,
                      0x47F6, 0x47FA, 0x4858}},
    {"body", 0x4411, {0x4412, 0x4414, 0x4418, 0x4421, 0x4428, 0x4430}},
    {"func", 0x445C, {}},
    {"func", 0x44AA, {}},
    {"func", 0x44AE, {}},
    {"body", 0x455B, {0x455F, 0x4572}},
    {"func", 0x457A, {}},
    {"body", 0x458F, {0x45D1, 0x45EA, 0x460E, 0x4628, 0x465E, 0x4594, 0x459B, 0x45CA, 0x45CD, 0x45E5, 0x4633, 0x463E}},
    {"func", 0x45E0, {}},
    {"func", 0x462D, {}},
    {"func", 0x466B, {}},
    {"body", 0x466F, {0x4677, 0x4698, 0x4676, 0x4678, 0x4686}},
    {"body", 0x46A7, {0x46D6, 0x46C6, 0x46CD, 0x46E0, 0x46AB, 0x46B6}},
    {"body", 0x46E8, {0x4717, 0x46EE, 0x470F, 0x4721, 0x46EA, 0x46EC, 0x46F7, 0x4700, 0x470D, 0x471A, 0x4722}},
    {"func", 0x4727, {}},
    {"body", 0x4729, {0x4731, 0x4737, 0x473F, 0x4741, 0x4744, 0x4745, 0x474E, 0x472A, 0x4730, 0x473A, 0x473E, 0x4740,
                      0x4742, 0x4746, 0x4747}},
    {"body", 0x475F, {0x476C, 0x4765, 0x4778, 0x4760, 0x4762, 0x4777}},
    {"func", 0x4779, {}},
    {"body", 0x477D, {0x478A, 0x4784, 0x478F, 0x4798, 0x477F, 0x4781, 0x4787, 0x478E, 0x4794}},
    {"body", 0x479B, {0x47A0, 0x47A2, 0x47A9, 0x479F, 0x47AA}},
    {"func", 0x47AC, {}},
    {"body", 0x47BC, {0x47C0, 0x47C3, 0x47C6, 0x47C8, 0x47CD, 0x47C1, 0x47C9}},
    {"func", 0x47D5, {}},
    {"body", 0x4820, {0x482C, 0x4821, 0x4823}},
    {"body", 0x4839, {0x4845, 0x4851, 0x483A, 0x483E}},
    {"body", 0x4866, {0x4876, 0x486A}},
    {"body", 0x487E, {0x488E, 0x4886}},
    {"body", 0x4896, {0x48D4, 0x48FB, 0x48BD, 0x48A4, 0x48C1, 0x489A, 0x48A5, 0x48CD, 0x48CF, 0x48D2, 0x48E3, 0x48EA,
                      0x48F0}},
    {"body", 0x491D, {0x4921, 0x4931, 0x4939, 0x491E, 0x493C, 0x493E, 0x4946, 0x4948, 0x4950, 0x495A}},
    {"body", 0x537C, {0x537D, 0x537F, 0x5380, 0x539F, 0x53A2}},
    {"body", 0x60F4, {0x60F9, 0x60FA, 0x60FE, 0x6100}},
    {"body", 0x6196, {0x6197}},
    {"func", 0x61AB, {}},
    {"body", 0x61D9, {0x61DE, 0x61FA, 0x6203, 0x620B, 0x6223}},
    {"func", 0x6205, {}},
    {"func", 0x621F, {}},
    {"func", 0x6231, {}},
    // the group leader with its pop-up child, the group walker's entrance, fall and hits
    {"func", 0x4973, {}},
    {"func", 0x49CF, {}},
    {"body", 0x4A04, {0x4A0E, 0x4A10, 0x4A32}},
    {"func", 0x4A3E, {}},
    {"func", 0x4A6A, {}},
    {"func", 0x4AAF, {}},
    {"func", 0x4AB7, {}},
    // the group walker's stunned phase
    {"body", 0x4F77, {0x4F7A, 0x4F7E, 0x4F81}},
    {"func", 0x5004, {}},
    {"body", 0x508E, {0x508F, 0x509C}},
    {"body", 0x50A1, {0x50A2, 0x50A5, 0x50A6}},
    {"body", 0x50B4, {0x516F, 0x51AB, 0x51B5, 0x517C, 0x5188, 0x519A, 0x51A2, 0x51C3, 0x50B5, 0x50BE, 0x5174, 0x5184,
                      0x519D, 0x51A5, 0x51AF, 0x51B9}},
    {"body", 0x511D, {0x5123, 0x5120, 0x5121}},
    {"body", 0x5130, {0x5136, 0x513A, 0x513E, 0x5131, 0x5134}},
    {"func", 0x5143, {}},
    {"func", 0x5147, {}},
    {"func", 0x514D, {}},
    {"func", 0x5151, {}},
    {"body", 0x5157, {0x515D, 0x5167}},
    {"func", 0x51A7, {}},
    {"body", 0x51C9, {0x51D1, 0x51E2, 0x51CD, 0x51D0}},
    {"body", 0x51E9, {0x51F9, 0x51EA, 0x51ED}},
    {"body", 0x51FA, {0x51FC, 0x520C, 0x5206, 0x5208, 0x51FE, 0x5204}},
    {"body", 0x520F, {0x5225, 0x5235, 0x524B, 0x5221, 0x5233, 0x523A, 0x5243, 0x524E, 0x5213, 0x521C, 0x521E, 0x5239,
                      0x523E, 0x5244, 0x5248}},
    // the thrown child of type 0x46 with its burst and the hopping effect; the
    // flight, burst and wait in the motion-table step's unit, the hopping
    // effect in the displacement step's
    {"body", 0x5BC3, {0x5BC4, 0x5BC6, 0x5BCB}},
    {"func", 0x5BCD, {}},
    {"body", 0x5BD5, {0x5BD8, 0x5BE2, 0x5BEA, 0x5D22, 0x5D23, 0x5D28, 0x5D2A, 0x5D42, 0x5D43, 0x5D55, 0x5D5E, 0x5D65,
                      0x5D66, 0x5D68, 0x5D79}},
    {"func", 0x5C8F, {}},
    {"func", 0x5CB7, {}},
    {"body", 0x41AD, {0x5CC5, 0x5CC8, 0x5CCD, 0x5CCE, 0x5CEA, 0x5CEB, 0x5CFD}},
    {"func", 0x5D15, {}},
    {"func", 0x5D16, {}},
    {"func", 0x5D20, {}},
    {"func", 0x5D35, {}},
    {"func", 0x5D36, {}},
    {"body", 0x5D7A, {0x5D7E, 0x5D84, 0x5D88, 0x5D98, 0x5D99}},
    {"body", 0x5DAD, {0x5DAE, 0x5DBA}},
    {"func", 0x5DBD, {}},
    {"func", 0x5DC1, {}},
    {"body", 0x5DC7, {0x5DCB, 0x5DCC, 0x5DCD}},
    {"body", 0x5DD1, {0x5DD2, 0x5DD5, 0x5DDA}},
    {"body", 0x5DE2, {0x5DE3, 0x5DE6, 0x5DEA}},
    {"body", 0x5DF3, {0x5DF7, 0x5DFE, 0x5E03}},
    {"body", 0x5E06, {0x5E0E, 0x5E16}},
    {"body", 0x5E19, {0x5E1A, 0x5E2B, 0x5E34, 0x5E35, 0x5E3E, 0x5E46}},
    {"body", 0x5E4F, {0x5E5C}},
    {"body", 0x4214, {0x5E64, 0x5E68, 0x5E6F, 0x5E73}},
    {"body", 0x5E8C, {0x5E96, 0x5EA0}},
    // the rising column, the floor walkers and the rightward carrier
    {"body", 0x59ED, {0x59FD, 0x5A00, 0x5A02}},
    {"func", 0x5A0F, {}},
    {"body", 0x5A21, {0x5A22, 0x5A39}},
    {"body", 0x5A3C, {0x5A3E}},
    {"func", 0x5EB5, {}},
    {"body", 0x5EF4, {0x5F26, 0x5F2A, 0x5F37, 0x5F3C, 0x5F3E}},
    {"func", 0x5F3D, {}},
    {"body", 0x5F43, {0x5F44}},
    {"body", 0x5F68, {0x5F70, 0x5F83, 0x5F87, 0x5F90, 0x5F91, 0x5FA0, 0x5FAF, 0x5FC3, 0x5FC7, 0x5FCA}},
    {"func", 0x5FD0, {}},
    {"body", 0x5FDB, {0x5FEE, 0x5FFA, 0x5FFB, 0x6000, 0x6005}},
    {"body", 0x601E, {0x6028, 0x6031, 0x603E}},
    {"body", 0x6048, {0x6049, 0x6050, 0x6056}},
};

// The leader's and the group walker's entries in the large unit and in the
// motion-table step's, inner instructions and operand bytes alike.
const std::vector<uint16_t> kGroupEntriesOfTheLargeUnit = {
    0x499B, 0x49C3, 0x49CD, 0x4A7B, 0x4A53, 0x4A81, 0x4A8E, 0x4AA3, 0x4ACD, 0x4AE6, 0x4AFA, 0x4B07, 0x4B0B, 0x4B22,
    0x4B51, 0x4A43, 0x4A4C, 0x4A9C, 0x4AC0, 0x4AC6, 0x4ACC, 0x4ADB, 0x4ADD, 0x4AEA, 0x4AEC, 0x4AF4, 0x4AF9, 0x4B0F,
    0x4B18, 0x4B29, 0x4B3E, 0x4B42, 0x4B55, 0x4B5C, 0x4B98, 0x4C7E, 0x4B65, 0x4B78, 0x4B86, 0x4BA1, 0x4BB3, 0x4BC3,
    0x4BCB, 0x4BD9, 0x4BF4, 0x4BFA, 0x4BFE, 0x4C0B, 0x4C1E, 0x4C30, 0x4C3E, 0x4C8D, 0x4CA2, 0x4B7C, 0x4BCC, 0x4BCD,
    0x4BDA, 0x4BEA, 0x4BF2, 0x4C26, 0x4C3B, 0x4C45, 0x4C4F};

// Each entry function forwards to the region that holds its address, and a
// single-entry region is a function of its own; the dispatch rows name each
// entry function for its address.
TEST(Bank34Layout, RegionsAndTheirEntryFunctions) { expect_translated_regions(kBank, kRegions); }

// A resume point inside the entry is served by the function on the load's
// operand byte before it; the trigger's init, which has no entry function of
// its own, by the function on the zero byte before it; a call into the step
// by 16 pixels ends in its own region.
TEST(Bank34Layout, ResumePointsAndTheirFunctions) {
  // The region at 4000 lists 4002 and 4006 as its inner entries and has none at 4003. An address
  // without a function of its own has to be reached from one before it, here the operand byte at
  // 4002.
  EXPECT_EQ(dispatched_function(kBank, 0x4003), "func_34_4002");
  // Decoding from the zero byte at 60F4 gets to 60F5 after one instruction, so this function runs
  // the whole init.
  EXPECT_EQ(dispatched_function(kBank, 0x60F5), "func_34_60f4");
  // This asks about the region and not about a name: the address has to be among those that
  // forward to the body at 4185, although the step by 16 pixels also has entries further in.
  EXPECT_TRUE(forwarders_of_region(kBank, "body_34_4185").count(0x4185));
  // The region that holds these data bytes has entries at 6166 and 6168 but none at 6167, so the
  // entry just before serves the odd address.
  EXPECT_EQ(dispatched_function(kBank, 0x6167), "func_34_6166") << "the idle pairs' decode";
  // The name is kept because its address is read back out of it below. The test fixes only which
  // region serves 436C, not which of that region's entries does, so another entry of the same
  // region would pass too.
  const std::string at_436c = dispatched_function(kBank, 0x436C);
  // The search for the prefix from position 0 is a test for how the name begins. It is an ASSERT
  // because the next line cuts off these eight characters and parses the rest; with another kind
  // of name, std::stoi could throw or give an unrelated number.
  ASSERT_EQ(at_436c.rfind("func_34_", 0), 0u) << "the heavy landings' unit starts in the table";
  // The eight characters of "func_34_" are skipped and the rest is read as hex, so a name such as
  // "func_34_4377" would give 4377. That address must forward to the region at 4375, which is 9E
  // bytes after the start of the walker's table at 42D7.
  EXPECT_TRUE(forwarders_of_region(kBank, "body_34_4375").count(uint16_t(std::stoi(at_436c.substr(8), nullptr, 16))));
  // The heavy landing to the left is an entry of that same region, and unlike 436C it must have a
  // function of its own.
  EXPECT_EQ(dispatched_function(kBank, 0x4391), "func_34_4391");
  // The colours resume after a yield or after their HBlank through the
  // functions on the operand bytes and the inner instruction before.
  EXPECT_EQ(dispatched_function(kBank, 0x537E), "func_34_537d");
  // The address 5390 is where the HBlank call at 538D returns. The function named for it stands on
  // 5380, a true instruction start inside the routine, so the two decodes are aligned from the
  // beginning.
  EXPECT_EQ(dispatched_function(kBank, 0x5390), "func_34_5380");
  // Here the serving entry is an operand byte instead: from 53A2 the decode has to fall in step
  // before 53A8, the return address of the call at 53A5.
  EXPECT_EQ(dispatched_function(kBank, 0x53A8), "func_34_53a2");
}

// The group: its entries in the large unit and the pop-up child's in the
// motion-table step's; the instruction counts of its units of their own; the
// calls of the shared steps where the game fixes them and the instructions
// their returns come back to; the instructions that the entries on operand
// bytes serve.
TEST(Bank34Layout, GroupLeaderAndWalkerStandWhereTheGameFixesThem) {
  // The row for 40D1 in kRegions lists only part of this region's entries; the group's are tested
  // for membership here and in the tests that follow. The set holds the addresses whose functions
  // forward to this body.
  const std::set<uint16_t> large = forwarders_of_region(kBank, "body_34_40d1");
  for (const uint16_t entry : kGroupEntriesOfTheLargeUnit) {
    // Membership shows that the entry's code belongs to the large region. It says nothing of the
    // dispatch, which the next line covers.
    EXPECT_TRUE(large.count(entry)) << std::hex << entry;
    // The dispatch must name the function on exactly this address, for example "func_34_499b" for
    // 499B, and not one on an earlier byte whose decode also gets there.
    EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
  }
  // The pop-up child's code stands at 49E5, far from 41AD, but it ends by jumping into the
  // motion-table step, and its entries belong to that step's region. The address of a routine
  // therefore does not tell which region holds it.
  const std::set<uint16_t> motion = forwarders_of_region(kBank, "body_34_41ad");
  EXPECT_TRUE(motion.count(0x49E5) && motion.count(0x49F0));
  // A row is the first byte of a unit, its last byte inclusive, and the number of instructions
  // between them. The first row ends at 499A because the leader's entrance begins at 499B.
  for (const auto& [first, last, count] : std::vector<std::tuple<uint16_t, uint16_t, int>>{
           {0x4973, 0x499A, 21}, {0x49CF, 0x49E4, 13}, {0x4A3E, 0x4A41, 2}, {0x4A6A, 0x4A7A, 7},
           {0x4AAF, 0x4AB3, 3}, {0x4AB7, 0x4ABE, 5}}) {
    // The count catches a unit that keeps its length in bytes but is cut into different
    // instructions.
    EXPECT_EQ(instructions_in(kBank, first, last), count) << std::hex << first;
    // If last + 1 begins an instruction, none reaches across the end of the unit. For 4AAF to
    // 4AB3, that means the three instructions take exactly five bytes and the next one begins at
    // 4AB4.
    EXPECT_TRUE(starts_instruction(first, uint16_t(last + 1), kBank)) << std::hex << first << " ends at " << last;
  }
  // The opcode is compared as well as the target because it carries the condition: 4153 is reached
  // on carry (DA) at 4B08 but on no carry (D2) at 4B4E, and swapping them would keep the targets
  // and reverse the walk. C3 hands over to a shared step for good, so that step returns to the
  // routine's caller, while CD comes back here. The C6 row has a single operand byte, 0x40, the
  // low byte of the table address 4040.
  expect_fixed_operands(kBank, {{0x499B, 0x49A9, 0xC2, 0x4153, "the entrance's step"},
                                {0x49C3, 0x49CB, 0xC3, 0x40D1, "the wait's frames"},
                                {0x49E5, 0x49FE, 0x01, 0x4050, "the pop-up child's hop"},
                                {0x49E5, 0x4A01, 0xC3, 0x41AD, "its motion-table step"},
                                {0x4A04, 0x4A09, 0xCA, 0x3A44, "the flight to the right"},
                                {0x4A0E, 0x4A13, 0xCA, 0x3A2A, "the flight to the left"},
                                {0x4A7B, 0x4AA3, 0xCD, 0x40D1, "the strike's frames"},
                                {0x4A7B, 0x4AD7, 0xC3, 0x40D1, "phase 1's frames"},
                                {0x4A7B, 0x4AE6, 0xC3, 0x40D1, "phase 2's frames"},
                                {0x4A7B, 0x4AF5, 0xC3, 0x40D1, "phase 3's frames"},
                                {0x4A7B, 0x4B08, 0xDA, 0x4153, "phase 4 to the left"},
                                {0x4A7B, 0x4B0B, 0xC3, 0x414B, "phase 4 to the right"},
                                {0x4A7B, 0x4B3C, 0xCD, 0x37C1, "the dropped child's spawn"},
                                {0x4A7B, 0x4B4E, 0xD2, 0x4153, "pacing to the left"},
                                {0x4A7B, 0x4B56, 0xDA, 0x414B, "pacing to the right"},
                                {0x4B5C, 0x4B67, 0xCD, 0x40D1, "the walker's entrance frames"},
                                {0x4B5C, 0x4B78, 0xC2, 0x4153, "its entrance step"},
                                {0x4B98, 0x4BA5, 0xC6, 0x40, "the fall table's low byte"},
                                {0x4BF4, 0x4BF7, 0xC4, 0x537C, "the colours of the hits left"}});
  // Both are return addresses: the strike's frames are called at 4AA3 and come back to 4AA6, and
  // the dropped child's spawn at 4B3C comes back to 4B3F.
  expect_instruction_starts(kBank, 0x4A7B, {0x4AA6, 0x4B3F});
  for (const uint16_t entry : {0x49CD, 0x4A10, 0x4A32, 0x4A43, 0x4A4C, 0x4A9C, 0x4AC0, 0x4AC6, 0x4ACC, 0x4ADB,
                               0x4ADD, 0x4AEA, 0x4AEC, 0x4AF4, 0x4AF9, 0x4B0F, 0x4B18, 0x4B29, 0x4B3E, 0x4B42,
                               0x4B55, 0x4B7C, 0x4BCC, 0x4BCD, 0x4BDA, 0x4BEA, 0x4BF2, 0x4C26, 0x4C3B, 0x4C45,
                               0x4C4F, 0x49CF, 0x4A3E, 0x4A6A, 0x4AAF, 0x4AB7}) {
    // The decode has to begin at a real instruction start not far before the entry, so each entry
    // takes the start of its own stretch of code. For 4A32 the first test fails, as it is not
    // below 49E5, and the second holds, as it is below 4A42, so the decode starts at 4A04. An
    // entry added to the list needs a matching start here, or the result says nothing about the
    // real code.
    const uint16_t from = entry < 0x49E5 ? 0x49C3 : entry < 0x4A42 ? 0x4A04 : entry < 0x4B5C ? 0x4A42 : 0x4B5C;
    EXPECT_FALSE(starts_instruction(from, entry, kBank)) << std::hex << entry << " is an operand byte";
  }
}

// The group walker's floor cycle: its routines where the main handler's
// dispatch leads, its entries in the large unit and its three units of their
// own on operand bytes with their instruction counts, the calls and jumps of
// the shared steps and of its step animation with their reloads, the points
// the game names inside it, and the operand bytes its entries stand on.
TEST(Bank34Layout, GroupWalkerFloorCycleStandsWhereTheGameFixesIt) {
  // These routines follow one another, so a single decode from 4CB3 can run through all of them,
  // and the checks below rely on that.
  expect_labels_at(kBank, {
      {0x4CB3, group_walker_turn}, {0x4CDE, group_walker_stop}, {0x4D05, group_walker_wait},
      {0x4D25, group_walker_recover}, {0x4D6D, group_walker_jump}, {0x4DBA, group_walker_patrol}});
  // Entries on true instruction starts. They are kept apart from the operand bytes because both
  // lists need the same region and dispatch checks but opposite decode checks.
  const std::vector<uint16_t> instructions = {0x4CB3, 0x4D25, 0x4D6D, 0x4DBA, 0x4CD6, 0x4D18, 0x4D28, 0x4D32,
                                              0x4D3E, 0x4D51, 0x4D74, 0x4D7E, 0x4D89, 0x4D9E, 0x4DCB, 0x4DF0,
                                              0x4DF1, 0x4E05, 0x4E35, 0x4E3E, 0x4E5B, 0x4E69, 0x4E78, 0x4E80,
                                              0x4EAF};
  // Entries on the second or third byte of an instruction. From such a byte the translation has
  // its own reading of the code until it falls in step again.
  const std::vector<uint16_t> operands = {0x4CB4, 0x4CBC, 0x4CD3, 0x4CDF, 0x4CEA, 0x4CEC, 0x4D06, 0x4D0B, 0x4D26,
                                          0x4D43, 0x4D47, 0x4D59, 0x4D6E, 0x4D73, 0x4D99, 0x4DBB, 0x4DCD, 0x4DE0,
                                          0x4DEA, 0x4DF3, 0x4DFB, 0x4E06, 0x4E0B, 0x4E10, 0x4E1A, 0x4E37, 0x4E68,
                                          0x4E77, 0x4E83, 0x4E8A, 0x4E99, 0x4EA2};
  const std::set<uint16_t> large = forwarders_of_region(kBank, "body_34_40d1");
  // The loop goes over pointers so that the two vectors are not copied into the list.
  for (const std::vector<uint16_t>* entries : {&instructions, &operands}) {
    for (const uint16_t entry : *entries) {
      EXPECT_TRUE(large.count(entry)) << std::hex << entry;
      EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
    }
  }
  // Each of these units ends right before a pinned routine: 4D04 before the wait at 4D05, 4D24
  // before the recovery at 4D25, and 4D6C before the jump at 4D6D.
  for (const auto& [first, last, count] : std::vector<std::tuple<uint16_t, uint16_t, int>>{
           {0x4D00, 0x4D04, 3}, {0x4D1D, 0x4D24, 5}, {0x4D5F, 0x4D6C, 8}}) {
    EXPECT_EQ(dispatched_function(kBank, first), function_name("func", first));
    // The bytes lie inside the stretch that the large region serves, yet they form a unit of their
    // own, so a merge of the two would be noticed here.
    EXPECT_FALSE(forwarders_of_region(kBank, "body_34_40d1").count(first)) << "a unit of its own";
    EXPECT_EQ(instructions_in(kBank, first, last), count) << std::hex << first;
    // The instructions counted above belong to the reading that starts on this byte. Decoded from
    // 4CB3, the same byte is an operand, so the two readings of these bytes differ.
    EXPECT_FALSE(starts_instruction(0x4CB3, first, kBank)) << std::hex << first << " is an operand byte";
  }
  // One decode runs from the turn at 4CB3 to the patrol. A single byte too many or too few on the
  // way would put it out of step, so these starts also guard the code between them.
  expect_instruction_starts(kBank, 0x4CB3, instructions);
  // These starts are not in the entry list. 4D01, 4D20 and 4D60 lie shortly after the heads of the
  // three separate units, 4E17 and 4E98 follow the animation jumps at 4E14 and 4E95, and 4EB4 is
  // the last instruction before the carry at 4EB5.
  expect_instruction_starts(kBank, 0x4CB3, {0x4D01, 0x4D20, 0x4D60, 0x4DAF, 0x4E17, 0x4E1B, 0x4E98, 0x4EB4});
  for (const uint16_t entry : operands) {
    EXPECT_FALSE(starts_instruction(0x4CB3, entry, kBank)) << std::hex << entry << " is an operand byte";
  }
  EXPECT_EQ(rom_byte(kBank, 0x4EB4), 0xC9) << "the patrol's last return";
  // CC calls only when the zero flag is set and otherwise goes on to the next instruction, so a
  // walk can skip its move and still animate. The call at 4DE8 ends at 4DEB, where the load of the
  // reload value stands, and the jump to the animation follows at 4DED.
  expect_fixed_operands(kBank, {{0x4D6D, 0x4D6F, 0xCD, 0x5369, "the jump's frames"},
                                {0x4D6D, 0x4D7E, 0xC2, 0x412D, "its rise"},
                                {0x4D6D, 0x4DAF, 0x21, h_obj_handler, "the fall installed"},
                                {0x4DBA, 0x4DE8, 0xCC, 0x417B, "the fast walk to the left"},
                                {0x4DBA, 0x4DF2, 0xCC, 0x4167, "its slower part"},
                                {0x4DBA, 0x4E05, 0xCC, 0x4171, "the fast walk to the right"},
                                {0x4DBA, 0x4E0F, 0xCC, 0x415D, "its slower part"},
                                {0x4DBA, 0x4E5F, 0xCC, 0x4153, "the slow walk to the left"},
                                {0x4DBA, 0x4E6E, 0xCC, 0x4153, "its every other update"},
                                {0x4DBA, 0x4E81, 0xCC, 0x414B, "the slow walk to the right"},
                                {0x4DBA, 0x4E90, 0xCC, 0x414B, "its every other update"}});
  // A row is the place where the step animation is entered and the value loaded into A just before
  // it. The values differ with the pace: the fast walks use 4 and 8, the slow ones 0x0C and 0x10.
  for (const auto& [site, reload] : std::vector<std::pair<uint16_t, uint8_t>>{
           {0x4D6F, 5}, {0x4DED, 4}, {0x4DF7, 8}, {0x4E0A, 4}, {0x4E14, 8}, {0x4E64, 0x0C}, {0x4E73, 0x10},
           {0x4E86, 0x0C}, {0x4E95, 0x10}}) {
    // The jump's site at 4D6F is decoded from the jump routine and the others from the patrol at
    // 4DBA, so that each decode begins at a label.
    const uint16_t from = site < 0x4DBA ? 0x4D6D : 0x4DBA;
    // The site at 4D6F is left out because it is a call (CD), already compared above, while the
    // patrol's sites are jumps (C3).
    if (site != 0x4D6F) expect_fixed_operands(kBank, {{from, site, 0xC3, 0x5369, "the step animation"}});
    // The load is two bytes long and ends where the site begins, hence site - 2. For 4DED it
    // stands at 4DEB, with the opcode 3E there and the value 4 at 4DEC.
    expect_fixed_operands(kBank, {{from, uint16_t(site - 2), 0x3E, reload, "its reload"}});
  }
}

// The leader's level template and the records of the group's children.
TEST(Bank34Layout, GroupTemplatesHoldTheGamesBytes) {
  // The last word of each record is the routine that its object starts in: 73 49 is 4973, the
  // leader's init, and 5C 4B is 4B5C, the walker's entrance. The next three lead to 525C, 5281 and
  // 5326, the strike, dropped and struck children, and the last to 49E5, the pop-up child. The
  // four records from 4A53 on are 23 bytes each and join without a gap, so a record of another
  // length would move the ones after it.
  expect_rom_bytes(0x3E, {
      {0x4651, {0x42, 0x9C, 0xF0, 0x14, 0x00, 0xE5, 0x6F, 0x01, 0x73, 0x49}},
      {0x4A53, {0x2C, 0x78, 0x41, 0x00, 0x9C, 0xE7, 0x00, 0xF0, 0x0F, 0x06, 0x06, 0xE5, 0x6F, 0x05, 0x00, 0x28,
                0xFF, 0xFF, 0x00, 0x04, 0x00, 0x5C, 0x4B}},
      {0x4A6A, {0x30, 0x00, 0x45, 0x00, 0x14, 0xE2, 0x0F, 0xFD, 0x02, 0x1C, 0x01, 0xE5, 0x6F, 0x06, 0x00, 0x3C,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x5C, 0x52}},
      {0x4A81, {0x0C, 0x00, 0x46, 0x00, 0x14, 0xFD, 0x02, 0xFD, 0x02, 0x10, 0x01, 0xE5, 0x6F, 0x00, 0x00, 0x00,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x81, 0x52}},
      {0x4A98, {0x00, 0xFF, 0x47, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x11, 0x07, 0xE5, 0x6F, 0x01, 0x08, 0x83,
                0x0B, 0x80, 0x40, 0x00, 0x00, 0x26, 0x53}},
      {0x4D5F, {0x44, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x1A, 0x00, 0xE5, 0x6F, 0x00, 0x00, 0xA0, 0x00, 0x00,
                0x00, 0x00, 0x00, 0xE5, 0x49}},
  });
}

// The group's frame table (6FE5, named by every template above): its 40
// frames in both sprite banks, each a pair of sprites and the end.
TEST(Bank34Layout, GroupFramesAreSprites) {
  // The same table address is read in both banks, so the two must keep table and frames in the
  // same layout.
  for (const int bank : {0x2F, 0x39}) {
    for (int frame = 0; frame < 40; ++frame) {
      // The table holds one word per frame, so frame 39 is read at 6FE5 + 4E = 7033.
      const uint16_t at = rom_word(bank, 0x6FE5 + 2u * frame);
      // The pointer is only held to a lower bound, 7F00, and not to an exact place, so frames may
      // be rearranged above it.
      EXPECT_GE(at, 0x7F00) << "bank " << bank << ", frame " << frame;
      // The end mark at offset 8 leaves eight bytes for the pair, four for each sprite. Those
      // eight bytes themselves are not compared.
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "bank " << bank << ", frame " << frame;
    }
  }
}

// The group walker's grab and carry and the group's three children: the
// routines where the main handler's dispatch, the carry's substates and the
// records lead; their entries in the large unit, the strike child's unit
// and the displacement step's, with the unit of its own after the throw;
// the instructions and operand bytes the entries stand on; the shared steps
// where the game fixes their calls; the struck child's pairs.
TEST(Bank34Layout, GroupGrabAndChildrenStandWhereTheGameFixesThem) {
  expect_labels_at(kBank, {
      {0x4C57, group_walker_grab}, {0x4EB5, group_walker_carry}, {0x4EDB, group_walker_after_throw},
      {0x4EF4, group_walker_hold}, {0x4F33, group_walker_throw}, {0x525C, group_strike_child},
      {0x5281, group_dropped_child}, {0x5326, group_struck_child}, {0x5361, group_struck_child_pairs}});
  // This list mixes instruction starts and operand bytes, as the checks on it are the same for
  // both. The lists of starts and of operand bytes further down tell them apart.
  const std::vector<uint16_t> large = {0x4C58, 0x4C5D, 0x4C65, 0x4EB5, 0x4ECB, 0x4ECD, 0x4ED6, 0x4EF4, 0x4EFA,
                                       0x4F0F, 0x4F1A, 0x4F2A, 0x4F33, 0x4F3A, 0x4F3D, 0x4F48, 0x4F54, 0x4EC3,
                                       0x4ED7, 0x4EDC, 0x4EEA, 0x4EF5, 0x4F20, 0x4F22, 0x4F28, 0x4F3E, 0x4F40,
                                       0x4F5F, 0x5281, 0x52C1, 0x52C4, 0x52C5, 0x52E7, 0x52EC, 0x52FA, 0x5300,
                                       0x5301, 0x5319, 0x531E, 0x52A0, 0x52CD, 0x52DF, 0x5305, 0x5361, 0x5362};
  const std::set<uint16_t> large_forwarders = forwarders_of_region(kBank, "body_34_40d1");
  for (const uint16_t entry : large) {
    EXPECT_TRUE(large_forwarders.count(entry)) << std::hex << entry;
    EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
  }
  // The three children's code lies close together but belongs to three regions: the strike child
  // to its own at 525C, the dropped child to the large one, and the struck child to the
  // displacement step's.
  const std::set<uint16_t> strike = forwarders_of_region(kBank, "body_34_525c");
  const std::set<uint16_t> script = forwarders_of_region(kBank, "body_34_4214");
  for (const uint16_t entry : {0x525C, 0x526E, 0x5273, 0x5279}) EXPECT_TRUE(strike.count(entry)) << std::hex << entry;
  for (const uint16_t entry : {0x5324, 0x5328, 0x5332, 0x533E}) EXPECT_TRUE(script.count(entry)) << std::hex << entry;
  // The label 5326 has no entry of its own. The instruction at 5323 is two bytes long, so 5324 is
  // its operand, and the function on that byte has to get through to 5326.
  EXPECT_EQ(dispatched_function(kBank, 0x5326), "func_34_5324") << "the struck child's first instruction";
  EXPECT_EQ(dispatched_function(kBank, 0x4EEC), "func_34_4eec");
  EXPECT_FALSE(large_forwarders.count(0x4EEC)) << "a unit of its own";
  // Read from the operand byte 4EEC, the decode meets the normal one at 4EEF, which the list for
  // 4EB5 below names as an instruction start. From there on both readings agree.
  EXPECT_TRUE(starts_instruction(0x4EEC, 0x4EEF, kBank)) << "its decode reaches the step's end";
  // The child's unit fills the bytes up to 5280, as the dropped child starts at 5281.
  EXPECT_EQ(instructions_in(kBank, 0x525C, 0x5280), 21);
  // One decode covers the carry, the time after the throw, the hold and the throw, so there must
  // be no data between these routines.
  expect_instruction_starts(kBank, 0x4EB5, {0x4EC6, 0x4ECB, 0x4ECD, 0x4ED6, 0x4EDB, 0x4EEF, 0x4EF3, 0x4EF4, 0x4F1A,
                                            0x4F2A, 0x4F33, 0x4F3A, 0x4F3D, 0x4F48, 0x4F54, 0x4F76});
  expect_instruction_starts(kBank, 0x525C, {0x5265, 0x5273, 0x5279, 0x5280});
  // The two ways of the roll stand next to each other: the conditional jump at 52E1 takes three
  // bytes, and the other jump at 52E4 is reached only when the carry flag is clear. The code after
  // it begins at 52E7.
  expect_instruction_starts(kBank, 0x5281, {0x52C1, 0x52C4, 0x52C5, 0x52E1, 0x52E4, 0x52E7, 0x52EC, 0x52FA, 0x5300,
                                            0x5301, 0x5319, 0x531E, 0x5323, 0x5325});
  expect_instruction_starts(kBank, 0x5326, {0x5328, 0x5332, 0x533E, 0x535A, 0x5360});
  // Each pair is a label to decode from and an entry that must fall inside an instruction. 4EEC
  // appears here although it has a unit of its own, since in the routine's normal reading it is an
  // operand byte.
  for (const auto& [from, entry] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x4C57, 0x4C58}, {0x4C57, 0x4C5D}, {0x4C57, 0x4C65}, {0x4EB5, 0x4EC3}, {0x4EB5, 0x4ED7},
           {0x4EB5, 0x4EDC}, {0x4EB5, 0x4EEA}, {0x4EB5, 0x4EEC}, {0x4EB5, 0x4EF5}, {0x4EB5, 0x4F20},
           {0x4EB5, 0x4F22}, {0x4EB5, 0x4F3E}, {0x4EB5, 0x4F40}, {0x4EB5, 0x4F5F}, {0x525C, 0x526E},
           {0x5281, 0x52A0}, {0x5281, 0x52CD}, {0x5281, 0x52DF}, {0x5281, 0x5305}, {0x5281, 0x5324}}) {
    EXPECT_FALSE(starts_instruction(from, entry, kBank)) << std::hex << entry << " is an operand byte";
  }
  // The group walker's main handler starts at 4C7E, the next byte, so without this return the
  // set-up would run on into it.
  EXPECT_EQ(rom_byte(kBank, 0x4C7D), 0xC9) << "the set-up's return";
  EXPECT_EQ(rom_byte(kBank, 0x4F76), 0xC9) << "the throw's return";
  // The store at 4F73 takes three bytes and is followed at once by the return at 4F76, so letting
  // go of the player is the last thing the throw does. The struck child passes 4080 in DE to the
  // displacement step, the script whose bytes the motion data test compares.
  expect_fixed_operands(kBank, {{0x4EB5, 0x4EBF, 0xCA, 0x4F33, "the throw"},
                                {0x4F33, 0x4F73, 0xEA, w_player_attach, "the player let go of"},
                                {0x525C, 0x5265, 0xCD, 0x40D1, "the strike child's frames"},
                                {0x5281, 0x52E1, 0xDA, 0x415D, "the roll to the right"},
                                {0x5281, 0x52E4, 0xC3, 0x4167, "the roll to the left"},
                                {0x5281, 0x5301, 0xCA, 0x4125, "the drop"},
                                {0x5326, 0x5357, 0x11, 0x4080, "the displacement script"},
                                {0x5326, 0x535A, 0xC3, 0x4214, "its step"}});
  // The eight bytes fill the room from the pairs' label at 5361 to group_walker_step at 5369; a
  // fifth pair would run into that step.
  expect_rom_bytes(kBank, {{0x5361, {0x1E, 0x03, 0x11, 0x03, 0x1E, 0x02, 0x11, 0x02}}});
}

// The group walker's stunned phase: its routines where its state table
// leads, the table's 93 rows byte for byte (0x58 and 0x59 the knock-out arcs
// of bank 08), its entries in the large unit on code and table bytes, the
// instruction counts of its units of their own, the calls and jumps where
// the game fixes them, and the bytes its entries stand on.
TEST(Bank34Layout, GroupWalkerStunnedPhaseStandsWhereTheGameFixesIt) {
  // The state table is in this list as well as the routines, because its address is fixed by the
  // code before it and not by a pointer.
  expect_labels_at(kBank, {
      {0x4F77, group_walker_stunned}, {0x4F7A, group_walker_stunned_states},
      {0x5034, group_walker_stunned_recovery}, {0x5051, group_walker_stunned_rise},
      {0x508E, group_walker_stunned_landing_left}, {0x50A1, group_walker_stunned_landing_right},
      {0x50B4, group_walker_stunned_knocked}, {0x50D2, group_walker_stunned_drop_set_up},
      {0x50DE, group_walker_stunned_dropping}, {0x511D, group_walker_stunned_slide_left_set_up},
      {0x5123, group_walker_stunned_sliding_left}, {0x5130, group_walker_stunned_slide_right_set_up},
      {0x5136, group_walker_stunned_sliding_right}, {0x5143, group_walker_stunned_fall_left_set_up},
      {0x514D, group_walker_stunned_fall_right_set_up}, {0x5157, group_walker_stunned_rest},
      {0x516F, group_walker_stunned_wait}, {0x51AB, group_walker_stunned_knocked_right},
      {0x51B5, group_walker_stunned_knocked_left}, {0x51C9, group_walker_stunned_struck_right},
      {0x51D1, group_walker_stunned_struck_left}, {0x51E9, group_walker_stunned_lift_right},
      {0x51F9, group_walker_stunned_lifted_right}, {0x51FC, group_walker_stunned_lift_left},
      {0x520C, group_walker_stunned_lifted_left}, {0x520F, group_walker_stunned_held_right_set_up},
      {0x5225, group_walker_stunned_held_right}, {0x5235, group_walker_stunned_held_left_set_up},
      {0x524B, group_walker_stunned_held_left}});
  // The pushed return address is 4F7A, so the table must begin on the very next byte, as with the
  // heavy walker's.
  EXPECT_EQ(rom_byte(kBank, 0x4F79), 0xEF) << "the rst $28 before the table";
  const uint16_t rest = 0x5157;
  // Every code starts out as the rest state, so the list below needs only the codes that lead
  // elsewhere. The size is fixed by the code around it: 93 words are BA bytes, and 4F7A + BA =
  // 5034, where the recovery begins.
  std::vector<uint16_t> rows(93, rest);
  for (const auto& [code, target] : std::vector<std::pair<int, uint16_t>>{
           {0x04, 0x51AB}, {0x05, 0x51B5}, {0x06, 0x51E9}, {0x07, 0x51FC}, {0x08, 0x51AB}, {0x09, 0x51B5},
           {0x0A, 0x50B4}, {0x12, 0x50D2}, {0x14, 0x5143}, {0x15, 0x514D}, {0x16, 0x511D}, {0x17, 0x5130},
           {0x18, 0x5235}, {0x19, 0x520F}, {0x20, 0x38CB}, {0x21, 0x38E5}, {0x22, 0x508E}, {0x23, 0x50A1},
           {0x24, 0x508E}, {0x25, 0x50A1}, {0x26, 0x3967}, {0x27, 0x3974}, {0x28, 0x51D1}, {0x29, 0x51C9},
           {0x2A, 0x5034}, {0x36, 0x51F9}, {0x37, 0x520C}, {0x38, 0x3926}, {0x39, 0x390C}, {0x3F, 0x516F},
           {0x42, 0x50DE}, {0x44, 0x39DC}, {0x45, 0x39E9}, {0x46, 0x5123}, {0x47, 0x5136}, {0x48, 0x524B},
           {0x49, 0x5225}, {0x4A, 0x3A92}, {0x4B, 0x3A9F}, {0x4C, 0x3AC6}, {0x4D, 0x3AD3}, {0x4E, 0x3AAC},
           {0x4F, 0x3AB9}, {0x50, 0x38D8}, {0x51, 0x38F2}, {0x52, 0x390C}, {0x53, 0x3926}, {0x54, 0x3940},
           {0x55, 0x395A}, {0x56, 0x39DC}, {0x57, 0x39E9}, {0x58, 0x3A2A}, {0x59, 0x3A44}, {0x5A, 0x5051}}) {
    // The index is not checked, so a code in the list must stay below 93; the highest one is 0x5A,
    // or 90.
    rows[size_t(code)] = target;
  }
  for (size_t code = 0; code < rows.size(); ++code) {
    // All the rows are compared, those left at rest included, so a handler added to the game's
    // table but not to the list would fail. Code 0x45 is read at 4F7A + 8A = 5004 and must give
    // 39E9. Targets below 4000 are routines of the home bank that the state uses directly.
    EXPECT_EQ(rom_word(kBank, uint32_t(0x4F7A + 2 * code)), rows[code]) << "code " << std::hex << code;
  }
  const std::set<uint16_t> large = forwarders_of_region(kBank, "body_34_40d1");
  // The entries from 4F89 to 5029 lie inside the table, where the bytes are addresses and not
  // instructions; 4F89, for one, is the high byte of code 7's row. From 5034 on they stand in the
  // routines.
  for (const uint16_t entry : {0x4F89, 0x4FA0, 0x4FA4, 0x4FB0, 0x4FB8, 0x4FC1, 0x4FC6, 0x4FC9, 0x5029, 0x5034, 0x5051,
                               0x50D2, 0x50DE, 0x503E, 0x50EA, 0x5106, 0x5116, 0x5063, 0x50D6, 0x50F2, 0x50FE,
                               0x5111}) {
    EXPECT_TRUE(large.count(entry)) << std::hex << entry;
    EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
  }
  // The fall set-ups are listed twice, once from the label and once from an operand byte inside.
  // From 5143 the decode takes seven instructions and from 5147 six, and both must end at 514C.
  for (const auto& [first, last, count] : std::vector<std::tuple<uint16_t, uint16_t, int>>{
           {0x5004, 0x5004, 1}, {0x5143, 0x514C, 7}, {0x5147, 0x514C, 6}, {0x514D, 0x5156, 7},
           {0x5151, 0x5156, 6}, {0x51A7, 0x51AA, 3}}) {
    EXPECT_EQ(instructions_in(kBank, first, last), count) << std::hex << first;
    // This concerns length and not flow: the jump at 5004 does not go on to 5005, but its one byte
    // ends there.
    EXPECT_TRUE(starts_instruction(first, uint16_t(last + 1), kBank)) << std::hex << first << " ends at " << last;
  }
  // Words are stored low byte first, so the row 39E9 puts E9 at 5004 and 39 at 5005. The entry on
  // that byte reads the low half of an address as an instruction.
  EXPECT_EQ(rom_byte(kBank, 0x5004), 0xE9) << "row 0x45's low byte, a jump through HL";
  // The two lifted states are a single jump each: 51F9 + 3 is 51FC and 520C + 3 is 520F, the next
  // labels. The holds test opposite conditions, as the right one leaves when zero is clear (C2)
  // and the left one when it is set (CA), so they cannot be treated as mirrored copies.
  expect_fixed_operands(kBank, {{0x5034, 0x504E, 0xCD, 0x539F, "the recovery's colours"},
                                {0x5051, 0x5055, 0xC2, 0x4137, "the rise"},
                                {0x5051, 0x5077, 0x21, h_obj_handler, "the fall installed"},
                                {0x508E, 0x508E, 0xCD, 0x4913, "the landing's shake"},
                                {0x508E, 0x509E, 0xC3, 0x390C, "the bounce to the left"},
                                {0x50A1, 0x50B1, 0xC3, 0x3926, "the bounce to the right"},
                                {0x50DE, 0x50E2, 0xC6, 0x40, "the fall table's low byte"},
                                {0x50DE, 0x5106, 0xCD, 0x140F, "the landing test"},
                                {0x50DE, 0x511A, 0xC3, 0x4913, "the landing's shake"},
                                {0x5123, 0x5128, 0xC2, 0x39C2, "the slide to the left"},
                                {0x5136, 0x513B, 0xC2, 0x39CF, "the slide to the right"},
                                {0x516F, 0x51A3, 0xC3, 0x39F6, "the stand step"},
                                {0x51F9, 0x51F9, 0xC3, 0x3A51, "the carry on the right"},
                                {0x520C, 0x520C, 0xC3, 0x3A5E, "the carry on the left"},
                                {0x5225, 0x5229, 0xC2, 0x3A6B, "the hold on the right"},
                                {0x524B, 0x524F, 0xCA, 0x3A78, "the hold on the left"}});
  // The decode is started afresh at each label, so a slip in one routine does not spread to the
  // checks of the next. Many lists end with the following routine's label, as 5123 does for the
  // slide set-up at 511D, which shows that the code before it ends exactly there.
  const std::vector<std::pair<uint16_t, std::vector<uint16_t>>> instructions = {
      {0x5034, {0x503E, 0x5051}}, {0x5051, {0x508D}}, {0x508E, {0x509C}}, {0x50DE, {0x50EA, 0x5106, 0x5116}},
      {0x511D, {0x5120, 0x5123}}, {0x5130, {0x5136}}, {0x5136, {0x513A, 0x513E, 0x5143}},
      {0x516F, {0x517C, 0x5188, 0x519A, 0x51A2, 0x51AB}}, {0x51B5, {0x51C3, 0x51C9}}, {0x51D1, {0x51E2, 0x51E9}},
      {0x51FC, {0x5206, 0x5208}}, {0x520F, {0x5221}}, {0x5225, {0x5233, 0x5235}}, {0x5235, {0x523A, 0x5243}},
      {0x524B, {0x524E, 0x525C}}};
  for (const auto& [from, starts] : instructions) expect_instruction_starts(kBank, from, starts);
  // The same labels are used for the operand bytes. For the jump at 51F9 both bytes of its target,
  // 51FA and 51FB, are named.
  for (const auto& [from, operands] : std::vector<std::pair<uint16_t, std::vector<uint16_t>>>{
           {0x5051, {0x5063}}, {0x508E, {0x508F}}, {0x50A1, {0x50A2, 0x50A5, 0x50A6}}, {0x50B4, {0x50B5, 0x50BE}},
           {0x50D2, {0x50D6}}, {0x50DE, {0x50F2, 0x50FE, 0x5111}}, {0x511D, {0x5121}}, {0x5130, {0x5131, 0x5134}},
           {0x5143, {0x5147}}, {0x514D, {0x5151}}, {0x5157, {0x515D, 0x5167}},
           {0x516F, {0x5174, 0x5184, 0x519D, 0x51A5, 0x51A7}}, {0x51AB, {0x51AF}}, {0x51B5, {0x51B9}},
           {0x51C9, {0x51CD, 0x51D0}}, {0x51E9, {0x51EA, 0x51ED}}, {0x51F9, {0x51FA, 0x51FB}},
           {0x51FC, {0x51FE, 0x5204}}, {0x520F, {0x5213, 0x521C, 0x521E}}, {0x5235, {0x5239, 0x523E, 0x5244, 0x5248}}}) {
    for (const uint16_t operand : operands) {
      EXPECT_FALSE(starts_instruction(from, operand, kBank)) << std::hex << operand << " is an operand byte";
    }
  }
}

// The rising column, the floor walkers and the rightward carrier: their
// routines where templates, handler stores and jumps lead; their entries in
// the large unit on instructions and operand bytes; the units of their own
// with the resume points they serve; the calls and jumps of the shared steps
// and of the home bank where the game fixes them; the carrier's pair tables
// and the templates byte for byte.
TEST(Bank34Layout, ColumnWalkersAndCarrierStandWhereTheGameFixesThem) {
  // The carrier's pair tables are pinned together with its routines because their addresses are
  // fixed by the code's own operands. Each starts where the one before it ends: 6048, 6050 and
  // 6056.
  expect_labels_at(kBank, {
      {0x59ED, rising_column_init}, {0x5A21, rising_column_first_wait},
      {0x5A3C, rising_column_second_wait}, {0x5A56, rising_column_boarding},
      {0x5A5B, rising_column_place_player}, {0x5A74, rising_column_carry}, {0x5A9D, rising_column_sink_away},
      {0x5AA8, rising_column_free}, {0x5AAC, rising_column}, {0x5B14, rising_column_rise},
      {0x5B39, rising_column_fast_rise}, {0x5B5F, rising_column_slow_sink}, {0x5B65, rising_column_sink},
      {0x5B6B, rising_column_sink_step}, {0x5B88, rising_column_sideways}, {0x5EB5, floor_walker_start},
      {0x5EC3, floor_walker_boarding}, {0x5EE2, floor_walker}, {0x5F26, rightward_carrier_init},
      {0x5F43, rightward_carrier_waiting}, {0x5F68, rightward_carrier_moving},
      {0x5FDB, rightward_carrier_sinking}, {0x601E, carrier_animation_step}, {0x6048, carrier_waiting_pairs},
      {0x6050, carrier_moving_pairs}, {0x6056, carrier_sinking_pairs}});
  // This list and the next only feed the region and dispatch checks. Where instructions begin is
  // settled by the straight runs below.
  const std::vector<uint16_t> instructions = {0x5A56, 0x5A5B, 0x5A6B, 0x5A74, 0x5AA8, 0x5AAC, 0x5AC3, 0x5AE6, 0x5AFA,
                                              0x5B3E, 0x5B44, 0x5BAA, 0x5EC3, 0x5ECD, 0x5EDF, 0x5EE2, 0x5EEA, 0x5F01,
                                              0x5F03, 0x5F12};
  const std::vector<uint16_t> operands = {0x5A57, 0x5A75, 0x5A9E, 0x5AEF, 0x5B15, 0x5B36, 0x5B60, 0x5B66, 0x5B88,
                                          0x5B89, 0x5B9B, 0x5BA2, 0x5BAB, 0x5EC4, 0x5EFA, 0x5F0B, 0x5F20};
  const std::set<uint16_t> large = forwarders_of_region(kBank, "body_34_40d1");
  for (const std::vector<uint16_t>* entries : {&instructions, &operands}) {
    for (const uint16_t entry : *entries) {
      EXPECT_TRUE(large.count(entry)) << std::hex << entry;
      EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
    }
  }
  // Each run starts at a routine that is an entry point of its own. The longest go on over several
  // routines: the one from 5A56 covers the rising column from boarding to its last instruction at
  // 5BC2, and the one from 5F26 covers the carrier up to 6047, right before its pair tables.
  expect_straight_runs(kBank, {
      {0x59ED, {0x59FD, 0x5A00, 0x5A02, 0x5A0D, 0x5A10, 0x5A20}, {0x5A0F}},
      {0x5A21, {0x5A39, 0x5A3B}, {0x5A22}},
      {0x5A3C, {0x5A3E, 0x5A55}, {}},
      {0x5A56, {0x5A5B, 0x5A6B, 0x5A73, 0x5A74, 0x5A79, 0x5A9C, 0x5A9D, 0x5AA8, 0x5AAB, 0x5AAC, 0x5AC3, 0x5AE6,
                0x5AFA, 0x5B13, 0x5B14, 0x5B39, 0x5B3E, 0x5B44, 0x5B5F, 0x5B65, 0x5B6B, 0x5B88, 0x5BAA, 0x5BC2},
       {0x5A57, 0x5A75, 0x5A9E, 0x5AEF, 0x5B15, 0x5B36, 0x5B60, 0x5B66, 0x5B89, 0x5B9B, 0x5BA2, 0x5BAB}},
      {0x5EB5, {0x5EC2, 0x5EC3, 0x5ECD, 0x5EDF, 0x5EE2, 0x5EEA, 0x5EF5, 0x5F01, 0x5F03, 0x5F0D, 0x5F12, 0x5F25},
       {0x5EC4, 0x5EF4, 0x5EFA, 0x5F0B, 0x5F20}},
      {0x5F26, {0x5F37, 0x5F3C, 0x5F3E, 0x5F42, 0x5F43, 0x5F4B, 0x5F68, 0x5F70, 0x5F87, 0x5F91, 0x5FA0, 0x5FB1,
                0x5FC7, 0x5FCC, 0x5FDB, 0x5FEE, 0x5FFA, 0x6000, 0x6014, 0x601E, 0x6047},
       {0x5F2A, 0x5F3D, 0x5F44, 0x5F83, 0x5F90, 0x5FAF, 0x5FC3, 0x5FCA, 0x5FD0, 0x5FFB, 0x6005, 0x6028, 0x6031,
        0x603E}}});
  // The low byte 18 at 5EF4 is the offset of the relative jump before it, which leads to 5EF5 + 18
  // = 5F0D. Read as code from 5EF4, that 18 is itself a relative jump, with the following 3E as
  // its offset: 5EF6 + 3E = 5F34. The function on this byte therefore takes another path than the
  // walk.
  EXPECT_EQ(rom_word(kBank, 0x5EF4), 0x3E18) << "the walk's jump offset reads as a jump to 5F34";
  // The address 5A10 is the instruction after the operand byte 5A0F, and the same function also
  // serves 5A20 further on.
  EXPECT_EQ(dispatched_function(kBank, 0x5A10), "func_34_5a0f");
  EXPECT_EQ(dispatched_function(kBank, 0x5A20), "func_34_5a0f");
  EXPECT_EQ(dispatched_function(kBank, 0x5FD1), "func_34_5fd0");
  // The last pair table takes the four bytes from 6056 to 6059, and the next object's init begins
  // right after it. The init is served by the entry at the head of that table, so changing the
  // pairs can change how the init is reached.
  EXPECT_EQ(dispatched_function(kBank, 0x605A), "func_34_6056") << "type 0x49's init";
  for (const uint16_t unit : {0x5A0F, 0x5EB5, 0x5F3D, 0x5FD0}) {
    EXPECT_FALSE(large.count(unit)) << std::hex << unit << " is a unit of its own";
  }
  // The two kinds of platform share code: the walker's boarding ends in a jump to 5A5B, the rising
  // column's placing of the player, so a change there affects both. The sinking away at 5AA5 moves
  // down while zero is clear and otherwise falls through to 5AA8, which frees the object; the main
  // handler jumps to that same place when outside the window.
  expect_fixed_operands(kBank, {{0x5A74, 0x5A76, 0xCD, 0x2ACC, "the player's lift"},
                                {0x5A74, 0x5A87, 0xD2, 0x4137, "the carry's rise"},
                                {0x5A9D, 0x5AA5, 0xC2, 0x4125, "the sinking away"},
                                {0x5AAC, 0x5AB1, 0xCA, 0x5AA8, "freed outside the window"},
                                {0x5B14, 0x5B1F, 0xC2, 0x4199, "the rise"},
                                {0x5B39, 0x5B52, 0xD2, 0x41A3, "the fast rise"},
                                {0x5B6B, 0x5B76, 0xC2, 0x4125, "the sink"},
                                {0x5B88, 0x5B95, 0xCD, 0x418F, "16 pixels left"},
                                {0x5B88, 0x5B9C, 0xCD, 0x4185, "16 pixels right, turning"},
                                {0x5B88, 0x5BA5, 0xC4, 0x4185, "16 pixels right"},
                                {0x5B88, 0x5BAC, 0xCD, 0x418F, "16 pixels left, turning"},
                                {0x5EC3, 0x5EDF, 0xC3, 0x5A5B, "the player on the carrier"},
                                {0x5EE2, 0x5F18, 0xC2, 0x4153, "the walk left"},
                                {0x5EE2, 0x5F1F, 0xC2, 0x414B, "the walk right"},
                                {0x5F43, 0x5F48, 0xCD, 0x601E, "the waiting frames"},
                                {0x5F68, 0x5F6D, 0xCD, 0x601E, "the moving frames"},
                                {0x5F68, 0x5F8B, 0xCD, 0x14B8, "the wall ahead"},
                                {0x5F68, 0x5FAE, 0xCD, 0x0D31, "the player's right side"},
                                {0x5F68, 0x5FC9, 0xC3, 0x2AA4, "the player moved right"},
                                {0x5FDB, 0x5FEA, 0xC3, 0x601E, "the frames at the wall"},
                                {0x5FDB, 0x6011, 0xCD, 0x601E, "the sinking frames"}});
  // The 18 bytes are three tables in a row, four pairs at 6048, three at 6050 and two at 6056, so
  // a pair added to one moves the next.
  expect_rom_bytes(kBank, {{0x6048, {0x01, 0x0E, 0x02, 0x14, 0x01, 0x0E, 0x00, 0x14, 0x04, 0x04, 0x03, 0x08, 0x00,
                                     0x04, 0x05, 0x04, 0x00, 0x04}}});
  // The last words lead to the carrier's init at 5F26, the column's init at 59ED and, for both
  // floor walkers, the start at 5EB5. The two walker records are 23 bytes each and differ in only
  // two places: the second byte, F8 or 08, and the twentieth, 00 or 80.
  expect_rom_bytes(0x3E, {
      {0x4557, {0x48, 0x05, 0xEF, 0x06, 0x06, 0xA0, 0x6C, 0x81, 0x26, 0x5F}},
      {0x4683, {0x45, 0xB6, 0xF8, 0x06, 0x16, 0xDB, 0x76, 0x01, 0xED, 0x59}},
      {0x4ADD, {0x0E, 0xF8, 0x46, 0x00, 0x37, 0xE8, 0x00, 0xFE, 0x01, 0x0E, 0x16, 0xDB, 0x76, 0x04, 0x04, 0x00,
                0x00, 0x00, 0x00, 0x00, 0x00, 0xB5, 0x5E}},
      {0x4AF4, {0x0E, 0x08, 0x46, 0x00, 0x37, 0xE8, 0x00, 0xFE, 0x01, 0x0E, 0x16, 0xDB, 0x76, 0x04, 0x04, 0x00,
                0x00, 0x00, 0x00, 0x80, 0x00, 0xB5, 0x5E}},
  });
}

// The floor walkers' frames 0x0E-0x11 and the carrier's twelve frames in
// both sprite banks, each the outline.
TEST(Bank34Layout, ColumnWalkersAndCarrierFramesAreSprites) {
  for (const int bank : {0x2F, 0x39}) {
    // A row is a frame table, its first frame and the number of frames. The first covers frames 4
    // to 4 + 14 - 1 = 17, or 0x11, and the second frames 0 to 11. The table addresses are the
    // words that the templates above hold as DB 76 and A0 6C.
    for (const auto& [table, first, count] :
         std::vector<std::tuple<uint16_t, int, int>>{{0x76DB, 0x04, 14}, {0x6CA0, 0, 12}}) {
      for (int frame = first; frame < first + count; ++frame) {
        // The tables hold one word per frame, so frame 0x11 of the first is read at 76DB + 22 =
        // 76FD. The index counts from the table's start and not from the first frame tested.
        const uint16_t at = rom_word(bank, uint32_t(table + 2 * frame));
        EXPECT_GE(at, 0x7F00) << "bank " << bank << ", " << std::hex << table << " frame " << frame;
        // As with the group's frames, the end mark after eight bytes fixes the outline of two
        // sprites of four bytes; the sprites' own bytes are left open.
        EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "bank " << bank << ", frame " << frame;
      }
    }
  }
}

}  // namespace

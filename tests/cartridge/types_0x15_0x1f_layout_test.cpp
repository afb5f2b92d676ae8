// Where the shared steps and the object types 0x15-0x1F of bank 31 start and
// what stands where other code relies on it: the labels at the game's
// addresses, the motion rows byte for byte, the operand bytes that the
// translation decodes as instructions and the instruction starts after them.

#include <map>

#include "support/code_layout.h"

namespace {

// Checks fixed places in the ROM against literal addresses and values, mostly in bank 0x31 and,
// for the templates, in bank 0x3E. The labels are compared with plain numbers first; the same
// labels then serve as the expected targets of calls and jumps, so a label that moves shows up in
// both kinds of test. Motion rows are rebuilt from lists of signed steps and compared as whole
// byte runs, which fixes their length and end marker along with their steps. The tests share this
// constant and expect_labels_at but no changing state, so they can run in any order.
constexpr int kBank = 0x31;

// Each label at its address in bank 31.
void expect_labels_at(const std::map<uint16_t, Label>& labels) {
  // The map's key is the expected address. An address may be listed once: std::map keeps the first
  // of two equal keys, and the second label would go unchecked.
  for (const auto& [address, label] : labels) {
    // The bank is compared as well, because the same address in the switchable ROM area exists in
    // many banks.
    EXPECT_EQ(label.bank, kBank) << std::hex << address;
    EXPECT_EQ(label.address, address);
  }
}

TEST(Types15To1FLayout, LabelsStandWhereTheGameFixesThem) {
  // Routines and data rows stand side by side in this table. The row at 0x4170 that follows
  // pacer_steps has no entry here; its place is held by the byte comparison of the pacers' rows.
  const std::map<uint16_t, Label> labels = {
      {0x4449, wobble_frame}, {0x4462, toggle_frame_bit}, {0x446F, step_motion_script}, {0x507F, upward_step},
      {0x40C0, upward_steps}, {0x4280, fall_steps}, {0x4060, bob_steps}, {0x42B0, circle_script},
      {0x7A69, drifter_start}, {0x7A8D, drifter}, {0x7AFF, flickering_circler_start}, {0x7B2A, flickering_circler},
      {0x6D50, stunnable_idler_start}, {0x6D67, stunnable_idler_defeated}, {0x6D75, stunnable_idler},
      {0x6D97, stunnable_idler_stun}, {0x6DA8, stunnable_idler_stunned}, {0x6DC6, stunnable_idler_flip},
      {0x78EC, pacer_knocked_right}, {0x78F6, pacer_knocked_left}, {0x7925, pacer_defeated}, {0x7933, alerted_pacer},
      {0x7958, pacer_start}, {0x797A, pacer_waiting}, {0x79A4, pacer_active}, {0x79F2, pacer_go_active},
      {0x7A33, pacer_animate}, {0x7A5D, pacer_waiting_pairs}, {0x7A61, pacer_active_pairs}, {0x4100, pacer_steps},
      {0x6DCB, stunnable_idler_knocked_left}, {0x6DD4, stunnable_idler_knocked_right}, {0x7B5B, patrol_start}, {0x7BA0, sideways_patrol}, {0x7BCE, upright_patrol}, {0x7BFC, wobbling_circler},
  };
  expect_labels_at(labels);
}

TEST(Types15To1FLayout, MotionRowsByteForByte) {
  // Steps are signed bytes, so 0xFC is 4 up and 0xFF is 1 up. The first seven add up to 19 pixels,
  // and the four after the pause bring the rise to 23.
  std::vector<uint8_t> upward = {0xFC, 0xFC, 0xFD, 0xFD, 0xFE, 0xFE, 0xFF};
  upward.insert(upward.end(), 20, 0x00);
  // 0x80 ends a row, so no step may have that value. The row is 7 + 20 + 4 + 1 = 32 bytes long and
  // fills 0x40C0 to 0x40DF.
  upward.insert(upward.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x80});
  expect_rom_bytes(kBank, {{0x40C0, upward}, {0x4280, {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 0x80}}});
}

// The operand bytes that start translations of their own, and the real
// instructions the translations fall back in step with.
TEST(Types15To1FLayout, SharedStepsOperandBytes) {
  // Each address here lies inside an instruction. The value matters because it decides how many
  // bytes a decode from there takes: 0x03 at 0x4452 is a one-byte instruction, so the next one
  // starts at 0x4453. At 0x449F the byte 0x01 takes two operand bytes with it, 0x35 and 0x2C, so
  // decoding goes on at 0x44A2.
  expect_rom_bytes(kBank, {{0x4452, {0x03}},
                           {0x4469, {0x90}},
                           {0x4470, {0x97, 0xFF}},
                           {0x447B, {0x03}},
                           {0x4497, {0x09}},
                           {0x449F, {0x01, 0x35, 0x2C}},
                           {0x5084, {0x40}},
                           {0x5095, {0x83}}});
  // The first list of a run holds real instruction starts, the second the operand bytes that the
  // straight decode must step over. 0x44A0 and 0x44A1 are real starts although the decode from
  // 0x449F swallows both. The run from 0x4449 passes the return at 0x4461 and goes on into
  // toggle_frame_bit at 0x4462.
  expect_straight_runs(kBank, {{0x4449, {0x4449, 0x4453, 0x4462, 0x446A}, {0x4452, 0x4469}},
                               {0x446F, {0x4472, 0x447C, 0x448E, 0x4498, 0x44A0, 0x44A1, 0x44A2},
                                {0x4470, 0x4471, 0x447B, 0x4497, 0x449F}},
                               {0x507F, {0x5085, 0x5096}, {0x5084, 0x5095}}});
  // The pairs give a routine and an operand byte inside it. 0x4470 is not among them: the byte
  // after it is 0xFF, which decodes as rst 38, a call that leaves the run.
  expect_fall_back_in_step(kBank, {{0x4449, 0x4452}, {0x4462, 0x4469}, {0x446F, 0x447B}, {0x446F, 0x4497},
                                   {0x446F, 0x449F}, {0x507F, 0x5084}, {0x507F, 0x5095}});
  // The last byte of each step is its return.
  for (const uint16_t ret : {0x4461, 0x446E, 0x44AE, 0x509B}) EXPECT_EQ(rom_byte(kBank, ret), 0xC9) << std::hex << ret;
}

// The pacers' animation pairs and step loop: 16 half steps, 12 steps and
// three double steps out, 17 still, as many back, then the marker; the
// second row the first with its halves exchanged.
TEST(Types15To1FLayout, PacerRowsByteForByte) {
  // The first four bytes belong to pacer_waiting_pairs, the other eight to pacer_active_pairs at
  // 0x7A61. The twelve bytes end right before drifter_start at 0x7A69, so the table cannot grow in
  // place.
  expect_rom_bytes(kBank, {{0x7A5D, {0x01, 0x20, 0x00, 0x18, 0x04, 0x08, 0x05, 0x0D, 0x04, 0x02, 0x09, 0x07}}});
  // Builds one way of the walk, with the sign of out as its direction. It is 32 + 12 + 3 = 47
  // bytes long and covers 16 + 12 + 6 = 34 pixels.
  const auto half = [](int out) {
    std::vector<uint8_t> steps;
    // A half step is a pair of entries, a still one and then one pixel, so 16 of them take 32
    // entries.
    for (int i = 0; i < 16; ++i) steps.insert(steps.end(), {0, uint8_t(out)});
    steps.insert(steps.end(), 12, uint8_t(out));
    steps.insert(steps.end(), 3, uint8_t(2 * out));
    return steps;
  };
  // For out = -1 the cast gives 0xFF for a single step and 0xFE for a double one. The second row
  // has to start at 0x4170, which is 0x4100 plus the 0x70 bytes of the first.
  for (const auto& [address, out] : {std::pair{0x4100, -1}, {0x4170, 1}}) {
    std::vector<uint8_t> row = half(out);
    row.insert(row.end(), 17, 0);
    // The way back has the same order of speeds, slow first, with the sign turned. Both ways cover
    // 34 pixels, so the loop ends where it began.
    const std::vector<uint8_t> back = half(-out);
    row.insert(row.end(), back.begin(), back.end());
    row.push_back(0x80);
    // 47 + 17 + 47 + 1 = 112 bytes. This checks the expected row itself before the ROM is read, so
    // a slip in the builder is not taken for a difference in the game's data.
    ASSERT_EQ(row.size(), 0x70u);
    expect_rom_bytes(kBank, {{uint16_t(address), row}});
  }
}

// The drifter's bob: 22 steps 32 pixels up, ten still, 22 back down, nine
// still, then the marker.
TEST(Types15To1FLayout, BobRowByteForByte) {
  // The steps grow to 3 pixels in the middle and shrink again; their sum is -32.
  const std::vector<int> up = {-1, 0, -1, -1, -1, -2, -1, -2, -2, -2, -3, -3, -2, -2, -2, -1, -2, -1, -1, -1, 0, -1};
  std::vector<uint8_t> row;
  for (const int step : up) row.push_back(uint8_t(step));
  row.insert(row.end(), 10, 0);
  // The way down negates the steps in the same order, not in reverse, and so adds up to +32.
  for (const int step : up) row.push_back(uint8_t(-step));
  row.insert(row.end(), 9, 0);
  row.push_back(0x80);
  // 22 + 10 + 22 + 9 + 1 = 64 bytes, so the row ends at 0x409F.
  ASSERT_EQ(row.size(), 0x40u);
  expect_rom_bytes(kBank, {{0x4060, row}});
}

// The circle: 128 records of one call, the end byte at 4430; its first
// quarter as the game gives it, the second half the first turned round, and
// the path through (-32, -32), (0, -64), (+32, -32) back home.
TEST(Types15To1FLayout, CircleScriptCloses) {
  // Both lists hold 32 steps that add up to -32. The vertical steps start large and fade while the
  // horizontal ones grow, which bends the path from straight up towards the left.
  const std::vector<int> first_dy = {-2, -1, -2, -1, -2, -1, -2, -1, -2, -1, -2, -1, -1, -1, -2, -1,
                                     -1, -1, -1, -1, -1, 0,  -1, -1, -1, 0,  0,  0,  -1, 0,  0,  0};
  const std::vector<int> first_dx = {0,  0,  -1, 0,  0,  0,  -1, 0,  -1, -1, -1, -1, -1, 0,  -1, -1,
                                     -2, -1, -1, -1, -2, -1, -2, -1, -2, -1, -2, -1, -2, -1, -2, -1};
  int dy = 0, dx = 0;
  for (int record = 0; record < 128; ++record) {
    // A record has three bytes: a count, the vertical step and the horizontal step. Record 127
    // starts at 0x42B0 + 381 = 0x442D, so the end byte follows at 0x4430.
    const uint16_t at = uint16_t(0x42B0 + 3 * record);
    // The count comes first and stops the test if it is wrong, since the two bytes after it could
    // then not be relied on as steps.
    ASSERT_EQ(rom_byte(kBank, at), 1) << record;
    // The cast to int8_t keeps the sign; without it, 0xFE would count as 254 instead of -2.
    const int8_t y = int8_t(rom_byte(kBank, at + 1u)), x = int8_t(rom_byte(kBank, at + 2u));
    if (record < 32) {
      EXPECT_EQ(y, first_dy[size_t(record)]) << record;
      EXPECT_EQ(x, first_dx[size_t(record)]) << record;
    }
    // 192 is 64 records of three bytes, so record 64 is compared with record 0 and record 127 with
    // record 63. The steps of records 32 to 63 are not listed one by one; the quarter sums and
    // this comparison hold them.
    if (record >= 64) {
      EXPECT_EQ(y, -int8_t(rom_byte(kBank, at - 192u + 1))) << record;
      EXPECT_EQ(x, -int8_t(rom_byte(kBank, at - 192u + 2))) << record;
    }
    dy += y;
    dx += x;
    // True after records 31, 63, 95 and 127, the ends of the four quarters; record / 32 then picks
    // the entry.
    if (record % 32 == 31) {
      // The pairs are vertical first, then horizontal, as summed from the start of the circle.
      const std::pair<int, int> expected[] = {{-32, -32}, {0, -64}, {32, -32}, {0, 0}};
      EXPECT_EQ(std::make_pair(dy, dx), expected[record / 32]) << record + 1;
    }
  }
  EXPECT_EQ(rom_byte(kBank, 0x4430), 0);
}

// The calls of the shared steps, their return points and the jumps into the
// motion-script step, where the game fixes them.
TEST(Types15To1FLayout, CallsAndReturnPoints) {
  // Opcodes of the three-byte forms. A call returns to its own address plus 3; a jump at a
  // routine's end leaves no return point there, and the target's return goes straight to the
  // routine's caller.
  constexpr uint8_t kCall = 0xCD, kJump = 0xC3;
  // A row gives the routine, the address of the instruction in it, the opcode, the target and a
  // text for the failure message. The jump at 0x7B58 also closes its routine: its three bytes end
  // at 0x7B5A, right before patrol_start.
  expect_fixed_operands(kBank, {{drifter, 0x7ABF, kCall, toggle_frame_bit, "the drifter's picture"},
                                {flickering_circler, 0x7B52, kCall, toggle_frame_bit, "the circler's picture"},
                                {flickering_circler, 0x7B58, kJump, step_motion_script, "the circler's step"},
                                {sideways_patrol, 0x7BA2, kCall, wobble_frame, "the sideways wobble"},
                                {upright_patrol, 0x7BD0, kCall, wobble_frame, "the upright wobble"},
                                {wobbling_circler, 0x7BFE, kCall, wobble_frame, "the circler's wobble"},
                                {wobbling_circler, 0x7C04, kJump, step_motion_script, "the circler's step"},
                                {stunnable_idler_defeated, 0x6D72, kJump, defeat_with_piece, "the idler's puff"},
                                {stunnable_idler_flip, 0x6DC8, kJump, toggle_frame_bit, "the idler's flip"},
                                {pacer_defeated, 0x7930, kJump, defeat_with_piece, "the pacer's puff"},
                                {idler_rise, 0x66B4, kJump, upward_step, "the idler's rise"},
                                {idler_defeated, 0x66E7, kJump, defeat_object, "the idler's puff"},
                                {ledge_falling, 0x7C61, kCall, wobble_frame, "the ledge's shake"},
                                {ledge_falling, 0x7C71, kJump, fall_step, "the ledge's fall"}});
  expect_instruction_starts(kBank, ledge_falling, {0x7C64});
  // Forty bytes, so the table ends at 0x67AE, the byte before rising_grabber_start.
  expect_rom_bytes(kBank, {{0x6787, {2, 8, 0, 4, 1, 8, 0, 8, 7, 14, 6, 14, 7, 14, 6, 14, 5, 10, 4, 8,
                                     3, 10, 4, 8, 5, 10, 4, 8, 3, 10, 4, 8, 7, 14, 6, 14, 7, 14, 6, 14}}});
  expect_instruction_starts(kBank, pacer_animate, {0x7A36});
  // 0xC0 is ret nz: pacer_animate returns early while the result before it is not zero.
  EXPECT_EQ(rom_byte(kBank, 0x7A36), 0xC0) << "the animation's hold";
  // The return point of the call at 0x7ABF, and 0x7B55 below that of the call at 0x7B52.
  expect_instruction_starts(kBank, drifter, {0x7AC2});
  expect_instruction_starts(kBank, flickering_circler, {0x7B55});
  expect_instruction_starts(kBank, sideways_patrol, {0x7BA5, 0x7BA8});
  expect_instruction_starts(kBank, upright_patrol, {0x7BD3, 0x7BD6});
  expect_instruction_starts(kBank, wobbling_circler, {0x7C01});
  // 0xD0 is ret nc and 0xD8 is ret c. The opposite conditions make the two patrols stand still on
  // opposite ticks.
  EXPECT_EQ(rom_byte(kBank, 0x7BA8), 0xD0) << "the sideways patrol still on even ticks";
  EXPECT_EQ(rom_byte(kBank, 0x7BD6), 0xD8) << "the upright patrol still on odd ticks";
}

// The templates of bank 3E, and the child record that describes the
// flickering circler.
TEST(Types15To1FLayout, Templates) {
  // The first byte is the object type, and the last two hold an address, low byte first: 0x69,
  // 0x7A is drifter_start at 0x7A69. If such a label moves, its templates must change with it.
  // Templates are ten bytes long; the child record at 0x4941 has 21 and ends in an address in the
  // same way.
  expect_rom_bytes(0x3E, {{0x43EF, {0x17, 0x21, 0xF3, 0x00, 0x05, 0x1F, 0x53, 0x01, 0x11, 0x66}},
                          {0x4575, {0x17, 0x0A, 0xF0, 0x00, 0x03, 0x8F, 0x70, 0x01, 0x11, 0x7C}},
                          {0x457F, {0x17, 0x0A, 0xF0, 0x03, 0x03, 0x8F, 0x70, 0x01, 0x07, 0x7C}},
                          {0x4589, {0x17, 0x0A, 0xF0, 0x00, 0x03, 0xE9, 0x70, 0x01, 0x11, 0x7C}},
                          {0x4593, {0x17, 0x0A, 0xF0, 0x03, 0x03, 0xE9, 0x70, 0x01, 0x07, 0x7C}},
                          {0x4467, {0x1D, 0x10, 0x00, 0x00, 0x06, 0xFC, 0x5D, 0x01, 0x33, 0x79}},
                          {0x4471, {0x10, 0x10, 0x00, 0x00, 0x06, 0xFC, 0x5D, 0x01, 0x33, 0x79}},
                          {0x4417, {0x1A, 0x1C, 0xF8, 0x00, 0x06, 0x10, 0x57, 0x01, 0x50, 0x6D}},
                          {0x44D5, {0x1E, 0x26, 0xF4, 0x00, 0x07, 0x2F, 0x69, 0x01, 0x69, 0x7A}},
                          {0x44DF, {0x1E, 0x26, 0xF4, 0x02, 0x07, 0x2F, 0x69, 0x81, 0x69, 0x7A}},
                          {0x44E9, {0x10, 0x26, 0xF4, 0x00, 0x07, 0x2F, 0x69, 0x01, 0xFF, 0x7A}},
                          {0x44F3, {0x1F, 0x14, 0xF6, 0x00, 0x07, 0x5B, 0x69, 0x01, 0x5B, 0x7B}},
                          {0x44FD, {0x11, 0x14, 0xF6, 0x00, 0x07, 0x5B, 0x69, 0x01, 0x5B, 0x7B}},
                          {0x4507, {0x10, 0x14, 0xF6, 0x00, 0x07, 0x5B, 0x69, 0x01, 0x5B, 0x7B}},
                          {0x4941, {0x10, 0x00, 0x26, 0xF4, 0, 0, 0, 0x00, 0x07, 0x2F, 0x69, 0, 0, 0, 0, 0, 0, 0,
                                    0, 0xFF, 0x7A}}});
}

// The spawner of leapers (type 0x16) and the rising grabber (types 0x18 and
// 0x11): their routines where the game's tables and templates enter them,
// the operand bytes before their interpreted starts, the leaper's rows, the
// calls and jumps with their return points, and their templates.
TEST(Types15To1FLayout, LeaperAndGrabberLabels) {
  const std::map<uint16_t, Label> labels = {
      {0x6432, high_leaping_spawner_start}, {0x6436, leaping_spawner_start}, {0x644B, leaping_spawner},
      {0x648D, leaper_end_leap}, {0x649A, leaper_leap}, {0x64E5, leaper_rise}, {0x6522, leaper_swim},
      {0x653E, leaper_gone}, {0x6541, leaper}, {0x6574, leaper_vanish}, {0x657D, leaper_knocked_right},
      {0x6581, leaper_knocked_right_fast}, {0x659A, leaper_knocked_left}, {0x659E, leaper_knocked_left_fast},
      {0x65B7, leaper_fall}, {0x4200, leap_steps}, {0x4220, high_leap_steps}, {0x4240, leaper_fall_steps},
      {0x67AF, rising_grabber_start}, {0x67D6, grabber_carry}, {0x681D, rising_grabber}, {0x682F, grabber_grab},
      {0x6864, grabber_rise}, {0x6887, grabber_return}, {0x68E0, grabber_watch}, {0x6935, grabber_idle},
      {0x694D, grabber_released}};
  expect_labels_at(labels);
}

// Both leaps 2 pixels left a step, 53 and 74 pixels up in 16 steps, then 15
// level; the fall 1 to 4 pixels down, then 4; each row ends at its marker.
TEST(Types15To1FLayout, LeaperRowsByteForByte) {
  // Puts 15 equal steps and the marker after the listed ones. With 16 listed steps a row is 32
  // bytes, which the spacing of 0x4200, 0x4220 and 0x4240 requires.
  const auto row = [](std::vector<int> first, int then) {
    std::vector<uint8_t> bytes;
    for (const int step : first) bytes.push_back(uint8_t(step));
    bytes.insert(bytes.end(), 15, uint8_t(then));
    bytes.push_back(0x80);
    return bytes;
  };
  // The fall covers 33 pixels in its first 16 steps and 4 with each of the next 15.
  expect_rom_bytes(kBank, {{0x4200, row({-6, -6, -5, -5, -5, -4, -4, -3, -3, -3, -2, -2, -2, -1, -1, -1}, 0)},
                           {0x4220, row({-8, -7, -7, -6, -6, -6, -5, -5, -5, -4, -4, -3, -3, -2, -2, -1}, 0)},
                           {0x4240, row({1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, 4)}});
}

TEST(Types15To1FLayout, LeaperAndGrabberCallsJumpsAndReturnPoints) {
  // At 0x6432 the bytes load 1 into A and jump one byte ahead, from 0x6436 to 0x6437, past the
  // first instruction of leaping_spawner_start. At 0x67AE, 0x0E is the last byte of the table
  // before rising_grabber_start; decoded as an instruction, it would take the 0x21 at 0x67AF as
  // its operand.
  expect_rom_bytes(kBank, {{0x6432, {0x3E, 0x01, 0x18, 0x01}}, {0x67AE, {0x0E, 0x21, 0x9F, 0xFF}}});
  // The jr forms are two bytes long and hold a signed distance from the byte after them, so their
  // targets must stay within -128 to +127. From 0x654C to leaper_rise it is 0x64E5 - 0x654E =
  // -105.
  constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJumpIfZero = 0xCA, kJr = 0x18, kJrIfZero = 0x28;
  expect_fixed_operands(kBank, {{leaping_spawner, 0x646B, kCall, count_spawned_objects, "the children's count"},
                                {leaping_spawner, 0x6485, kCall, spawn_child_object, "the leaper's spawn"},
                                {leaper, 0x6547, kJumpIfZero, leaper_leap, "the leap's dispatch"},
                                {leaper, 0x654C, kJrIfZero, leaper_rise, "the rise's dispatch"},
                                {leaper_leap, 0x649D, kJrIfZero, leaper_end_leap, "the leap's end"},
                                {leaper_rise, 0x6500, kCall, query_block_mode_08, "the rise's flag"},
                                {leaper_fall, 0x65E9, kCall, query_block_mode_02, "the fall's floor"},
                                {leaper_fall, 0x65FC, kCall, query_block_mode_08, "the fall's flag"},
                                {rising_grabber_start, 0x67C6, kJrIfZero, 0x67CC, "the interpreter's stop, type 0x18"},
                                {rising_grabber_start, 0x67CA, kJr, 0x67CE, "the interpreter's stop, other types"},
                                {grabber_carry, 0x67D8, kCall, wobble_frame, "the carry's wobble"},
                                {grabber_carry, 0x67EE, kCall, query_block_mode_04, "the block below"},
                                {grabber_carry, 0x6803, kJump, move_player_down, "the player down with it"},
                                {rising_grabber, 0x6820, kJumpIfZero, grabber_watch, "the watch's dispatch"},
                                {grabber_rise, 0x6866, kCall, toggle_frame_bit, "the rise's flip"},
                                {grabber_return, 0x68AD, kCall, toggle_frame_bit, "the return's flip"},
                                {grabber_released, 0x6953, kCall, wobble_frame, "the drift's wobble"}});
  // Return points, three bytes after the calls above: 0x646B gives 0x646E, and 0x6485 gives
  // 0x6488.
  expect_instruction_starts(kBank, leaping_spawner, {0x646E, 0x6488});
  expect_instruction_starts(kBank, leaper_rise, {0x6503});
  expect_instruction_starts(kBank, leaper_fall, {0x65EC, 0x65FF});
  expect_instruction_starts(kBank, leaping_spawner_start, {0x6437});
  // The two ways through the start-up: type 0x18 jumps from 0x67C6 to 0x67CC, other types jump
  // over that instruction from 0x67CA to 0x67CE, where both ways meet.
  expect_instruction_starts(kBank, rising_grabber_start, {0x67CC, 0x67CE});
  expect_instruction_starts(kBank, grabber_carry, {0x67DB, 0x67F1});
  expect_instruction_starts(kBank, grabber_rise, {0x6869});
  expect_instruction_starts(kBank, grabber_return, {0x68B0});
  expect_instruction_starts(kBank, grabber_released, {0x6956});
  // The last byte of each kind's code is a return.
  for (const uint16_t ret : {0x6610, 0x695F}) EXPECT_EQ(rom_byte(kBank, ret), 0xC9) << std::hex << ret;
}

TEST(Types15To1FLayout, LeaperAndGrabberTemplates) {
  // The two records differ in byte 14 alone and end in the address of leaper, 0x6541. At 21 bytes,
  // the one at 0x4BE5 ends right before the next at 0x4BFA.
  const auto leaper_record = [](uint8_t variant) {
    return std::vector<uint8_t>{0x16, 0x00, 0x0F, 0xF3, 0x00, 0xFA, 0x05, 0x10, 0x05, 0x43, 0x52,
                                0x0B, 0x00, 0x1A, variant, 0x00, 0x00, 0x00, 0x2D, 0x41, 0x65};
  };
  // The first two templates differ only in the entry address, 0x6436 against 0x6432. The next two
  // differ only in the type and share rising_grabber_start, which tells the types apart itself.
  expect_rom_bytes(0x3E, {{0x43DB, {0x16, 0x10, 0x00, 0x00, 0x00, 0x00, 0x40, 0x01, 0x36, 0x64}},
                          {0x43E5, {0x16, 0x10, 0x00, 0x00, 0x00, 0x00, 0x40, 0x01, 0x32, 0x64}},
                          {0x43F9, {0x18, 0x16, 0xF2, 0x00, 0x06, 0x8A, 0x53, 0x01, 0xAF, 0x67}},
                          {0x4403, {0x11, 0x16, 0xF2, 0x00, 0x06, 0x8A, 0x53, 0x01, 0xAF, 0x67}},
                          {0x4BE5, leaper_record(0)},
                          {0x4BFA, leaper_record(1)}});
}

}  // namespace

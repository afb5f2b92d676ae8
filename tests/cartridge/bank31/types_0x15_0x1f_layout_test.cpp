// Where the shared steps and the object types 0x15-0x1F of bank 31 start and
// what stands where other code relies on it: the labels at the game's
// addresses, the motion rows byte for byte, the operand bytes that the
// translation decodes as instructions and the instruction starts after them.

#include <map>

#include "support/code_layout.h"

namespace {

// Bank 31 is hexadecimal. The addresses paired with it lie in 4000-7FFF, the window through which
// a Game Boy shows one switchable bank at a time, so an address means nothing without its bank:
// the same number under 0x3E in the template tests names another byte.
constexpr int kBank = 0x31;

// Each label at its address in bank 31.
TEST(Types15To1FLayout, LabelsStandWhereTheGameFixesThem) {
  // The map is keyed by address and holds one label for each. A second label entered for the same
  // address would be dropped without a message and go unchecked, so a new entry needs an address
  // that is not yet in the list.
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
  expect_labels_at(kBank, labels);
}

TEST(Types15To1FLayout, MotionRowsByteForByte) {
  // Read as signed bytes, the seven opening steps go 4+4+3+3+2+2+1 = 19 pixels up. With the 20
  // still steps and the four closing ones the row comes to 31 steps and 23 pixels, and the marker
  // makes it 32 bytes, 40C0-40DF. The patrolling thrower's arc starts right after it at 40E0, so
  // the row cannot grow in place.
  std::vector<uint8_t> upward = {0xFC, 0xFC, 0xFD, 0xFD, 0xFE, 0xFE, 0xFF};
  upward.insert(upward.end(), 20, 0x00);
  upward.insert(upward.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x80});
  // The fall row holds 15 downward steps, 45 pixels in all, and its marker fills the sixteenth
  // byte, 428F. The marker 0x80 would be -128 as a signed step, far from the small steps of these
  // rows, so it cannot be mistaken for one of them.
  expect_rom_bytes(kBank, {{0x40C0, upward}, {0x4280, {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 0x80}}});
}

// The operand bytes that start translations of their own, and the real
// instructions the translations fall back in step with.
TEST(Types15To1FLayout, SharedStepsOperandBytes) {
  // These bytes sit inside longer instructions, yet the translation also starts decoding on them.
  // At 449F, for example, 0x01 is an opcode that takes two operand bytes, so decoding from there
  // swallows 35 and 2C, which are instructions of their own at 44A0 and 44A1, and meets the real
  // code again at 44A2. A changed byte could alter the length and move that meeting point.
  expect_rom_bytes(kBank, {{0x4452, {0x03}},
                           {0x4469, {0x90}},
                           {0x4470, {0x97, 0xFF}},
                           {0x447B, {0x03}},
                           {0x4497, {0x09}},
                           {0x449F, {0x01, 0x35, 0x2C}},
                           {0x5084, {0x40}},
                           {0x5095, {0x83}}});
  // Each entry gives a place to decode from, then addresses where instructions begin, then
  // addresses that fall inside an instruction. The run from 4449 goes on past the return at 4461
  // into the toggle at 4462, because it follows the bytes in order and not the flow of control.
  expect_straight_runs(kBank, {{0x4449, {0x4449, 0x4453, 0x4462, 0x446A}, {0x4452, 0x4469}},
                               {0x446F, {0x4472, 0x447C, 0x448E, 0x4498, 0x44A0, 0x44A1, 0x44A2},
                                {0x4470, 0x4471, 0x447B, 0x4497, 0x449F}},
                               {0x507F, {0x5085, 0x5096}, {0x5084, 0x5095}}});
  // Each pair names a routine and an operand byte inside it. Decoding from the operand byte has to
  // arrive at an instruction start of the routine itself: from 4452, the one-byte opcode 0x03 ends
  // at 4453, which the run from 4449 also lists.
  expect_fall_back_in_step(kBank, {{0x4449, 0x4452}, {0x4462, 0x4469}, {0x446F, 0x447B}, {0x446F, 0x4497},
                                   {0x446F, 0x449F}, {0x507F, 0x5084}, {0x507F, 0x5095}});
  // The last byte of each step is its return.
  for (const uint16_t ret : {0x4461, 0x446E, 0x44AE, 0x509B}) EXPECT_EQ(rom_byte(kBank, ret), 0xC9) << std::hex << ret;
}

// The pacers' animation pairs and step loop: 16 half steps, 12 steps and
// three double steps out, 17 still, as many back, then the marker; the
// second row the first with its halves exchanged.
TEST(Types15To1FLayout, PacerRowsByteForByte) {
  // Two tables stand back to back here: four bytes at 7A5D for the waiting pacer and eight at 7A61
  // for the active one. They end at 7A68, directly before drifter_start at 7A69, so lengthening
  // either one would shift code.
  expect_rom_bytes(kBank, {{0x7A5D, {0x01, 0x20, 0x00, 0x18, 0x04, 0x08, 0x05, 0x0D, 0x04, 0x02, 0x09, 0x07}}});
  // Builds one leg of the loop, 32 + 12 + 3 = 47 bytes, which moves 16 + 12 + 6 = 34 pixels in the
  // direction of out. Negative steps wrap into a byte as two's complement, so -1 becomes FF and
  // the doubled step FE.
  const auto half = [](int out) {
    std::vector<uint8_t> steps;
    // A half step is a pair, a zero and then one pixel, so 16 of them take 32 bytes and move 16
    // pixels. The zero comes first, which means the leg opens with a still step.
    for (int i = 0; i < 16; ++i) steps.insert(steps.end(), {0, uint8_t(out)});
    steps.insert(steps.end(), 12, uint8_t(out));
    steps.insert(steps.end(), 3, uint8_t(2 * out));
    return steps;
  };
  // The two rows are adjacent: 4100 plus the row length 0x70 is 4170. The first moves out by
  // negative steps and the second by positive ones.
  for (const auto& [address, out] : {std::pair{0x4100, -1}, {0x4170, 1}}) {
    std::vector<uint8_t> row = half(out);
    row.insert(row.end(), 17, 0);
    // The way back is the same leg with its sign changed, not the first leg read backwards, so it
    // too starts with half steps and ends with double ones. The 34 pixels out and the 34 back
    // cancel, and the loop closes where it began.
    const std::vector<uint8_t> back = half(-out);
    row.insert(row.end(), back.begin(), back.end());
    row.push_back(0x80);
    // Guards the expected row itself: 47 + 17 + 47 + 1 = 112 = 0x70. If a count above is
    // miswritten, the test stops here and does not report a misleading difference in the ROM.
    ASSERT_EQ(row.size(), 0x70u);
    expect_rom_bytes(kBank, {{uint16_t(address), row}});
  }
}

// The drifter's bob: 22 steps 32 pixels up, ten still, 22 back down, nine
// still, then the marker.
TEST(Types15To1FLayout, BobRowByteForByte) {
  // The steps add up to -32 over 22 entries, with the largest, -3, in the middle, so the object
  // speeds up and then slows down. The same list also serves for the descent, and an edit here
  // therefore changes both halves of the expected row.
  const std::vector<int> up = {-1, 0, -1, -1, -1, -2, -1, -2, -2, -2, -3, -3, -2, -2, -2, -1, -2, -1, -1, -1, 0, -1};
  std::vector<uint8_t> row;
  for (const int step : up) row.push_back(uint8_t(step));
  row.insert(row.end(), 10, 0);
  // The order stays the same and just the sign turns, so the descent too is slow at its ends and
  // quickest in the middle. The sum of +32 undoes the rise, which keeps a repeated row from
  // drifting.
  for (const int step : up) row.push_back(uint8_t(-step));
  row.insert(row.end(), 9, 0);
  row.push_back(0x80);
  // 22 + 10 + 22 + 9 steps and the marker make 64 bytes, so the row covers 4060-409F. A wrong
  // count in the lists above is caught here before the ROM is compared.
  ASSERT_EQ(row.size(), 0x40u);
  expect_rom_bytes(kBank, {{0x4060, row}});
}

// The circle: 128 records of one call, the end byte at 4430; its first
// quarter as the game gives it, the second half the first turned round, and
// the path through (-32, -32), (0, -64), (+32, -32) back home.
TEST(Types15To1FLayout, CircleScriptCloses) {
  // The first quarter in record order, 32 vertical steps here and 32 horizontal ones below. Each
  // list adds up to -32, which is what the check of the totals after record 31 depends on.
  const std::vector<int> first_dy = {-2, -1, -2, -1, -2, -1, -2, -1, -2, -1, -2, -1, -1, -1, -2, -1,
                                     -1, -1, -1, -1, -1, 0,  -1, -1, -1, 0,  0,  0,  -1, 0,  0,  0};
  const std::vector<int> first_dx = {0,  0,  -1, 0,  0,  0,  -1, 0,  -1, -1, -1, -1, -1, 0,  -1, -1,
                                     -2, -1, -1, -1, -2, -1, -2, -1, -2, -1, -2, -1, -2, -1, -2, -1};
  // Running position from the start of the circle. It is carried over from quarter to quarter and
  // not reset, so a wrong step anywhere shows in the totals of its own quarter and of those after
  // it.
  int dy = 0, dx = 0;
  for (int record = 0; record < 128; ++record) {
    // A record is three bytes long, so record 127 stands at 42B0 + 381 = 442D and ends at 442F.
    // That leaves 4430 for the end byte checked after the loop.
    const uint16_t at = uint16_t(0x42B0 + 3 * record);
    // The first byte of a record has to be 1. The test stops at the first one that is not, since
    // the records would then probably be out of line and the comparisons after it would say
    // little.
    ASSERT_EQ(rom_byte(kBank, at), 1) << record;
    // The vertical step comes before the horizontal one in a record. Both must be read as signed
    // bytes, or FE would count as 254 and not as -2.
    const int8_t y = int8_t(rom_byte(kBank, at + 1u)), x = int8_t(rom_byte(kBank, at + 2u));
    // Just the first quarter is compared value by value. Records 32 to 63 are held by the totals
    // after record 63 and by serving as the reference for records 96 to 127.
    if (record < 32) {
      EXPECT_EQ(y, first_dy[size_t(record)]) << record;
      EXPECT_EQ(x, first_dx[size_t(record)]) << record;
    }
    // 192 bytes are 64 records of three, so record 64 at 4370 is compared with record 0 at 42B0.
    // The byte is widened to int before it is negated, so the negation cannot overflow. The
    // condition also keeps the reference address from falling before the script.
    if (record >= 64) {
      EXPECT_EQ(y, -int8_t(rom_byte(kBank, at - 192u + 1))) << record;
      EXPECT_EQ(x, -int8_t(rom_byte(kBank, at - 192u + 2))) << record;
    }
    dy += y;
    dx += x;
    // True after records 31, 63, 95 and 127, the ends of the four quarters, and record / 32 then
    // picks the matching total.
    if (record % 32 == 31) {
      // Each pair is vertical first, then horizontal. With the second half the negative of the
      // first, the last two follow from the first two: (0, -64) less (-32, -32) gives (32, -32),
      // and taking off the second quarter's (32, -32) gives (0, 0).
      const std::pair<int, int> expected[] = {{-32, -32}, {0, -64}, {32, -32}, {0, 0}};
      EXPECT_EQ(std::make_pair(dy, dx), expected[record / 32]) << record + 1;
    }
  }
  // The end byte stands where the first byte of a record 128 would be, so zero here, against 1 in
  // the records, is what tells the end from another step.
  EXPECT_EQ(rom_byte(kBank, 0x4430), 0);
}

// The calls of the shared steps, their return points and the jumps into the
// motion-script step, where the game fixes them.
TEST(Types15To1FLayout, CallsAndReturnPoints) {
  // Both instructions are three bytes long, the opcode and a two-byte address. A call therefore
  // returns to its own address plus 3, while a jump has no return point to check.
  constexpr uint8_t kCall = 0xCD, kJump = 0xC3;
  // Each entry names the routine, the address of the instruction within it, the opcode, the target
  // and a text for a failure. The drifter's call at 7ABF returns to 7AC2, and the checks of
  // instruction starts below hold that address and those of the other calls.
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
  // These 40 bytes run from 6787 to 67AE. Their last byte, 14 or 0x0E, stands directly before
  // rising_grabber_start at 67AF and is checked again in the test of the grabber's calls, so a
  // change to the row has to be made in both places.
  expect_rom_bytes(kBank, {{0x6787, {2, 8, 0, 4, 1, 8, 0, 8, 7, 14, 6, 14, 7, 14, 6, 14, 5, 10, 4, 8,
                                     3, 10, 4, 8, 5, 10, 4, 8, 3, 10, 4, 8, 7, 14, 6, 14, 7, 14, 6, 14}}});
  expect_instruction_starts(kBank, pacer_animate, {0x7A36});
  // 0xC0 is the return taken when the zero flag is clear. The byte is checked together with its
  // place as an instruction start, because the same value inside an operand would not return at
  // all.
  EXPECT_EQ(rom_byte(kBank, 0x7A36), 0xC0) << "the animation's hold";
  expect_instruction_starts(kBank, drifter, {0x7AC2});
  expect_instruction_starts(kBank, flickering_circler, {0x7B55});
  expect_instruction_starts(kBank, sideways_patrol, {0x7BA5, 0x7BA8});
  expect_instruction_starts(kBank, upright_patrol, {0x7BD3, 0x7BD6});
  expect_instruction_starts(kBank, wobbling_circler, {0x7C01});
  // 0xD0 returns when the carry is clear and 0xD8, at the matching place in the upright patrol,
  // when it is set. The two opposite conditions make the patrols stand still on opposite ticks, so
  // exchanging the bytes would exchange their timing.
  EXPECT_EQ(rom_byte(kBank, 0x7BA8), 0xD0) << "the sideways patrol still on even ticks";
  EXPECT_EQ(rom_byte(kBank, 0x7BD6), 0xD8) << "the upright patrol still on odd ticks";
}

// The templates of bank 3E, and the child record that describes the
// flickering circler.
TEST(Types15To1FLayout, Templates) {
  // The ten-byte templates end in the address of the routine they start with, low byte first: 50
  // 6D at the end of 4417 is 6D50, stunnable_idler_start. Moving such a routine means changing its
  // templates too. The last entry is a child record of 21 bytes, and it ends the same way, FF 7A
  // for flickering_circler_start at 7AFF.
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
  // The starts 6432 and 6436, the handler 6541 and the grabber's 67AF also appear as the last two
  // bytes of the templates checked below, so these labels and those bytes have to change together.
  const std::map<uint16_t, Label> labels = {
      {0x6432, high_leaping_spawner_start}, {0x6436, leaping_spawner_start}, {0x644B, leaping_spawner},
      {0x648D, leaper_end_leap}, {0x649A, leaper_leap}, {0x64E5, leaper_rise}, {0x6522, leaper_swim},
      {0x653E, leaper_gone}, {0x6541, leaper}, {0x6574, leaper_vanish}, {0x657D, leaper_knocked_right},
      {0x6581, leaper_knocked_right_fast}, {0x659A, leaper_knocked_left}, {0x659E, leaper_knocked_left_fast},
      {0x65B7, leaper_fall}, {0x4200, leap_steps}, {0x4220, high_leap_steps}, {0x4240, leaper_fall_steps},
      {0x67AF, rising_grabber_start}, {0x67D6, grabber_carry}, {0x681D, rising_grabber}, {0x682F, grabber_grab},
      {0x6864, grabber_rise}, {0x6887, grabber_return}, {0x68E0, grabber_watch}, {0x6935, grabber_idle},
      {0x694D, grabber_released}};
  expect_labels_at(kBank, labels);
}

// Both leaps 2 pixels left a step, 53 and 74 pixels up in 16 steps, then 15
// level; the fall 1 to 4 pixels down, then 4; each row ends at its marker.
TEST(Types15To1FLayout, LeaperRowsByteForByte) {
  // Builds a row of 32 bytes: the 16 given steps, 15 repeats of then, and the marker. The 16 is
  // not enforced here, so a list of another length would give a row of another size and compare
  // bytes beyond the real one.
  const auto row = [](std::vector<int> first, int then) {
    std::vector<uint8_t> bytes;
    for (const int step : first) bytes.push_back(uint8_t(step));
    bytes.insert(bytes.end(), 15, uint8_t(then));
    bytes.push_back(0x80);
    return bytes;
  };
  // The three rows are 0x20 bytes apart and leave no gap; the lobbed arc follows at 4260. The fall
  // goes 33 pixels down in its first 16 steps and 60 more in the 15 steps of four.
  expect_rom_bytes(kBank, {{0x4200, row({-6, -6, -5, -5, -5, -4, -4, -3, -3, -3, -2, -2, -2, -1, -1, -1}, 0)},
                           {0x4220, row({-8, -7, -7, -6, -6, -6, -5, -5, -5, -4, -4, -3, -3, -2, -2, -1}, 0)},
                           {0x4240, row({1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, 4)}});
}

TEST(Types15To1FLayout, LeaperAndGrabberCallsJumpsAndReturnPoints) {
  // At 6432 the bytes load 1 and jump one byte ahead from 6436, to 6437. The high spawner thus
  // enters the ordinary one just past its first instruction, which is one byte long and would
  // otherwise replace the 1. The second entry starts at 67AE, one byte before the grabber's start:
  // decoded from there, 0x0E takes the start's own first byte, 0x21, as its operand.
  expect_rom_bytes(kBank, {{0x6432, {0x3E, 0x01, 0x18, 0x01}}, {0x67AE, {0x0E, 0x21, 0x9F, 0xFF}}});
  // 0x18 and 0x28 are relative jumps of two bytes whose operand is a distance from the next
  // instruction. The entries below give the address reached: the jump at 67CA counts from 67CC and
  // goes two bytes on, to 67CE.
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
  expect_instruction_starts(kBank, leaping_spawner, {0x646E, 0x6488});
  expect_instruction_starts(kBank, leaper_rise, {0x6503});
  expect_instruction_starts(kBank, leaper_fall, {0x65EC, 0x65FF});
  expect_instruction_starts(kBank, leaping_spawner_start, {0x6437});
  // These are the two places where the paths for type 0x18 and for the other types go on. The
  // first jump lands on 67CC and the second skips it for 67CE, so both have to be instruction
  // starts, although neither follows a call.
  expect_instruction_starts(kBank, rising_grabber_start, {0x67CC, 0x67CE});
  expect_instruction_starts(kBank, grabber_carry, {0x67DB, 0x67F1});
  expect_instruction_starts(kBank, grabber_rise, {0x6869});
  expect_instruction_starts(kBank, grabber_return, {0x68B0});
  expect_instruction_starts(kBank, grabber_released, {0x6956});
  // The last byte of each kind's code is a return.
  for (const uint16_t ret : {0x6610, 0x695F}) EXPECT_EQ(rom_byte(kBank, ret), 0xC9) << std::hex << ret;
}

TEST(Types15To1FLayout, LeaperAndGrabberTemplates) {
  // Both records are 21 bytes long and differ just in variant, the byte at offset 14. The second
  // starts where the first ends, 4BE5 + 0x15 = 4BFA, and both finish with 41 65, the address 6541
  // of the leaper.
  const auto leaper_record = [](uint8_t variant) {
    return std::vector<uint8_t>{0x16, 0x00, 0x0F, 0xF3, 0x00, 0xFA, 0x05, 0x10, 0x05, 0x43, 0x52,
                                0x0B, 0x00, 0x1A, variant, 0x00, 0x00, 0x00, 0x2D, 0x41, 0x65};
  };
  // The first two templates are alike except for the low byte of their start, 36 against 32, which
  // chooses between the ordinary and the high-leaping spawner. The two of the grabber differ just
  // in the type byte, 0x18 or 0x11, and share the start at 67AF.
  expect_rom_bytes(0x3E, {{0x43DB, {0x16, 0x10, 0x00, 0x00, 0x00, 0x00, 0x40, 0x01, 0x36, 0x64}},
                          {0x43E5, {0x16, 0x10, 0x00, 0x00, 0x00, 0x00, 0x40, 0x01, 0x32, 0x64}},
                          {0x43F9, {0x18, 0x16, 0xF2, 0x00, 0x06, 0x8A, 0x53, 0x01, 0xAF, 0x67}},
                          {0x4403, {0x11, 0x16, 0xF2, 0x00, 0x06, 0x8A, 0x53, 0x01, 0xAF, 0x67}},
                          {0x4BE5, leaper_record(0)},
                          {0x4BFA, leaper_record(1)}});
}

}  // namespace

// The patrolling walker (type 0x15) and the charging patroller (type 0x19).
namespace {

// The unnamed namespaces of one source file are a single namespace, so this constant cannot be
// called kBank again. The opcode constants below reach from here to the end of the file, which is
// why the throwers' section uses the name kCallOpcode.
constexpr int kWalkerBank = 0x31;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3;

// The words of a state table: each address given for one code or a run of
// codes.
std::vector<uint8_t> table_bytes(std::initializer_list<std::pair<int, uint16_t>> runs) {
  // A run of {2, 0x5ED2} becomes D2 5E D2 5E: two codes with the same address, low byte first as
  // the processor reads its words. The counts of a table must add up to its number of codes, since
  // one code too few would shift the words after it.
  std::vector<uint8_t> bytes;
  for (const auto& [count, address] : runs) {
    for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), {uint8_t(address), uint8_t(address >> 8)});
  }
  return bytes;
}

TEST(PatrollingWalkerLayout, RoutinesStandWhereTheGameFixesThem) {
  // Most of the routines come in pairs, a set-up and the state that runs after it, and the state
  // table in the next test enters the two under separate codes. An address that changes here has
  // to change there as well.
  const std::map<uint16_t, Label> labels = {
      {0x5E15, patrolling_walker}, {0x5ED2, patrolling_walker_start}, {0x5EEF, patrolling_walker_fall_set_up},
      {0x5F0B, patrolling_walker_falling}, {0x5F29, patrolling_walker_rushing},
      {0x5FF6, patrolling_walker_rush_pairs}, {0x5FFE, patrolling_walker_stand},
      {0x6013, patrolling_walker_standing}, {0x6075, patrolling_walker_stand_pairs},
      {0x607D, patrolling_walker_walk_set_up}, {0x60A4, patrolling_walker_walking}, {0x60C8, patrolling_walker_rush},
      {0x61E0, patrolling_walker_bumped_right}, {0x61E8, patrolling_walker_bumped_left},
      {0x620C, patrolling_walker_slide_left_set_up}, {0x622A, patrolling_walker_sliding_left},
      {0x6239, patrolling_walker_slide_right_set_up}, {0x6257, patrolling_walker_sliding_right},
      {0x6266, patrolling_walker_fall_left_set_up}, {0x626E, patrolling_walker_fall_right_set_up},
      {0x628F, patrolling_walker_stun_set_up}, {0x629C, patrolling_walker_stunned},
      {0x62AA, patrolling_walker_recovery_set_up}, {0x62B7, patrolling_walker_recovery_hop},
      {0x62C5, patrolling_walker_pause_set_up}, {0x62E4, patrolling_walker_pausing},
      {0x6302, patrolling_walker_knocked_right}, {0x630C, patrolling_walker_knocked_left},
      {0x632F, patrolling_walker_lift_right}, {0x633F, patrolling_walker_lifted_right},
      {0x6345, patrolling_walker_lift_left}, {0x6355, patrolling_walker_lifted_left},
      {0x635B, patrolling_walker_held_right_set_up}, {0x6375, patrolling_walker_held_right},
      {0x638A, patrolling_walker_held_left_set_up}, {0x63A4, patrolling_walker_held_left},
      {0x63BA, patrolling_walker_drop_set_up}, {0x63CE, patrolling_walker_dropped},
      {0x63D4, patrolling_walker_struck_right}, {0x63DE, patrolling_walker_struck_left},
      {0x63E8, patrolling_walker_pushed_right}, {0x63F4, patrolling_walker_pushed_sliding_right},
      {0x63FE, patrolling_walker_pushed_left}, {0x640A, patrolling_walker_pushed_sliding_left},
      {0x6414, patrolling_walker_slide_over}, {0x6423, patrolling_walker_toggle},
      {0x6960, charging_patroller}, {0x6968, charging_patroller_substates}, {0x69A8, charging_patroller_in_state},
      {0x69B1, charging_patroller_turn_after_left}, {0x69C1, charging_patroller_turning_to_right},
      {0x69D1, charging_patroller_turn_after_right}, {0x69EE, charging_patroller_turning_to_left},
      {0x69FE, charging_patroller_start}, {0x6A1E, charging_patroller_walk_left_set_up},
      {0x6A3B, charging_patroller_walking_left}, {0x6A9D, charging_patroller_walk_right_set_up},
      {0x6ABA, charging_patroller_walking_right}, {0x6B1A, charging_patroller_dash_right_set_up},
      {0x6B38, charging_patroller_dashing_right}, {0x6B71, charging_patroller_dash_left_set_up},
      {0x6B8F, charging_patroller_dashing_left}, {0x6BC8, charging_patroller_run_away_set_up},
      {0x6BFB, charging_patroller_rise_set_up}, {0x6C23, charging_patroller_rising},
      {0x6C8A, charging_patroller_wait_left}, {0x6C9F, charging_patroller_charging_left},
      {0x6CED, charging_patroller_wait_right}, {0x6D02, charging_patroller_charging_right},
  };
  expect_labels_at(kWalkerBank, labels);
}

// The walker's handler, its 93-entry state table and its two frame-pair
// tables, byte for byte.
TEST(PatrollingWalkerLayout, StateTableAndPairsByteForByte) {
  // The walker's opening routine doubles as the table's filler: codes without a routine of their
  // own lead back to it.
  const uint16_t start = 0x5ED2;
  // The handler's three bytes at 5E15 end in the restart EF, which puts the address after it,
  // 5E18, on the stack, and that is where the table begins. A code counts in words from there:
  // code 0x31 is at 5E18 + 0x62 = 5E7A and gives 60A4, the walking state. Entries below 4000 lead
  // to the home bank, which stays in view whatever bank is switched in.
  expect_rom_bytes(kWalkerBank, {
      {0x5E15, {0xF0, 0x9B, 0xEF}},
      {0x5E18, table_bytes({{1, start},  {1, 0x607D}, {1, 0x61E0}, {1, 0x61E8}, {1, 0x6302}, {1, 0x630C},
                            {1, 0x632F}, {1, 0x6345}, {1, 0x6302}, {1, 0x630C}, {1, 0x38B1}, {1, 0x63E8},
                            {1, 0x63FE}, {2, start},  {1, 0x628F}, {1, 0x62AA}, {1, 0x5EEF}, {1, 0x63BA},
                            {1, 0x62C5}, {1, 0x6266}, {1, 0x626E}, {1, 0x620C}, {1, 0x6239}, {1, 0x638A},
                            {1, 0x635B}, {6, start},  {1, 0x38CB}, {1, 0x38E5}, {1, 0x38FF}, {1, 0x3919},
                            {1, 0x3933}, {1, 0x394D}, {1, 0x3967}, {1, 0x3974}, {1, 0x63DE}, {1, 0x63D4},
                            {3, start},  {1, 0x6013}, {1, 0x5F29}, {1, start},  {1, 0x39A8}, {1, 0x60A4},
                            {1, 0x3AE0}, {1, 0x3AED}, {2, start},  {1, 0x633F}, {1, 0x6355}, {1, 0x3926},
                            {1, 0x390C}, {1, 0x38BE}, {1, 0x63F4}, {1, 0x640A}, {2, start},  {1, 0x629C},
                            {1, 0x62B7}, {1, 0x5F0B}, {1, 0x63CE}, {1, 0x62E4}, {1, 0x39DC}, {1, 0x39E9},
                            {1, 0x622A}, {1, 0x6257}, {1, 0x63A4}, {1, 0x6375}, {1, 0x3A92}, {1, 0x3A9F},
                            {1, 0x3AC6}, {1, 0x3AD3}, {1, 0x3AAC}, {1, 0x3AB9}, {1, 0x38D8}, {1, 0x38F2},
                            {1, 0x390C}, {1, 0x3926}, {1, 0x3940}, {1, 0x395A}, {1, 0x39DC}, {1, 0x39E9},
                            {5, start}})},
      {0x5FF6, {0x02, 0x06, 0x05, 0x06, 0x01, 0x06, 0x05, 0x06}},
      {0x6075, {0x03, 0x08, 0x04, 0x20, 0x03, 0x08, 0x00, 0x20}},
  });
  // The last code, 0x5C, has its word at 5ED0. Together with the check below, which puts the start
  // routine at 5E18 + 186 = 5ED2, it shows that the table ends exactly where the code begins.
  EXPECT_EQ(rom_word(kWalkerBank, 0x5E18 + 2 * 0x5C), start) << "the last of 93 entries";
  EXPECT_EQ(patrolling_walker_start.address, 0x5E18 + 2 * 93);
}

// The walker's jumps into its stand and its rush, the reads and jumps the
// game fixes, and the frame toggle's load whose operand the translation
// decodes.
TEST(PatrollingWalkerLayout, FixedJumpsAndReads) {
  // The entries mix plain and conditional jumps, a read from memory and a load of a constant, so
  // the target may be a label, a variable or a bare value such as 0x09. That value is itself an
  // opcode, which is how the translation comes to decode it.
  expect_fixed_operands(kWalkerBank,
                        {{patrolling_walker_falling, 0x5F26, kJump, fall_on_signed_arc, "the wobbling fall"},
                         {patrolling_walker_standing, 0x6018, 0xD2, patrolling_walker_rush, "the stand's rush"},
                         {patrolling_walker_walk_set_up, 0x6082, 0xC2, patrolling_walker_stand, "the first stand"},
                         {patrolling_walker_walking, 0x60A9, 0xD2, patrolling_walker_rush, "the walk's rush"},
                         {patrolling_walker_walking, 0x60AC, 0xFA, w_type14_flag, "the carried creature's flag"},
                         {patrolling_walker_walking, 0x60C4, 0x18, patrolling_walker_rush, "the rush facing right"},
                         {patrolling_walker_walking, 0x60F7, 0xCA, patrolling_walker_stand, "the chance stand"},
                         {patrolling_walker_held_left, 0x63B1, kJump, patrolling_walker_held_right_set_up,
                          "the held turn"},
                         {patrolling_walker_struck_right, 0x63DB, kJump, patrolling_walker_knocked_right, "struck"},
                         {patrolling_walker_struck_left, 0x63E5, kJump, patrolling_walker_knocked_left, "struck"},
                         {patrolling_walker_slide_over, 0x641C, 0xCA, patrolling_walker_rush, "the slide's rush"},
                         {patrolling_walker_toggle, 0x6428, 0x3E, 0x09, "the toggle's reload"}});
  // The relative jump at 60C4 is two bytes long, so the code after it starts at 60C6, and its
  // target 60C8 is a mere two bytes further. Both addresses have to be instruction starts, one for
  // each way through.
  expect_instruction_starts(kWalkerBank, patrolling_walker_walking, {0x60C6, 0x60C8});
  EXPECT_EQ(rom_byte(kWalkerBank, 0x6431), 0xC9) << "the toggle's return";
  // In these seven states the toggle's call is the very first instruction, so the entry address
  // stands both for the routine and for the place of the call. The table jumps straight to these
  // addresses, and an instruction put before the call would break the check.
  for (const uint16_t entry : {0x622A, 0x6257, 0x629C, 0x62B7, 0x633F, 0x6355, 0x63CE}) {
    expect_fixed_operands(kWalkerBank, {{entry, entry, kCall, patrolling_walker_toggle, "a state's toggle"}});
  }
}

// The patroller's handler and its 32-entry substate table, byte for byte.
TEST(ChargingPatrollerLayout, SubstateTableByteForByte) {
  // Fills the substates that have no routine of their own, 12 of the 32 codes including code 0.
  const uint16_t start = 0x69FE;
  // The restart ends at 6967 and its table follows at once. The set-up of the walk to the left is
  // code 8 and the walk itself code 0x18, whose word at 6968 + 0x30 = 6998 gives 6A3B. The dash,
  // the rise, the waits and the turns are likewise 0x10 apart from the state that follows them.
  expect_rom_bytes(kWalkerBank, {
      {0x6965, {0xF0, 0x88, 0xEF}},
      {0x6968, table_bytes({{4, start},  {1, 0x6B1A}, {1, 0x6B71}, {1, 0x6BC8}, {1, 0x6BFB}, {1, 0x6A1E},
                            {1, 0x6A9D}, {2, start},  {1, 0x6C8A}, {1, 0x6CED}, {1, 0x69B1}, {1, 0x69D1},
                            {4, start},  {1, 0x6B38}, {1, 0x6B8F}, {1, start},  {1, 0x6C23}, {1, 0x6A3B},
                            {1, 0x6ABA}, {2, start},  {1, 0x6C9F}, {1, 0x6D02}, {1, 0x69C1}, {1, 0x69EE}})},
  });
  // 32 words take 64 bytes, so the table ends at 69A7 and code starts at 69A8. A 33rd substate
  // would have to be read out of that code.
  EXPECT_EQ(charging_patroller_in_state.address, 0x6968 + 2 * 32);
  EXPECT_EQ(rom_byte(kWalkerBank, 0x69B0), 0xC9) << "any other state returns at once";
}

// The toggle's calls and jumps, the block queries' calls (their return
// points start instructions) and the load at 6A27, whose operand the
// translation decodes as a jump to 6AA1.
TEST(ChargingPatrollerLayout, CallsAndReturnPoints) {
  // The last entry is a load of 0x18, the code under which the substate table holds the walk to
  // the left. The two turns end in jumps and not calls, so the toggle returns straight to their
  // caller and they have no return points in the list below.
  expect_fixed_operands(kWalkerBank,
                        {{charging_patroller_turning_to_right, 0x69C9, kJump, toggle_frame_bit, "the turn's toggle"},
                         {charging_patroller_turning_to_left, 0x69F6, kJump, toggle_frame_bit, "the turn's toggle"},
                         {charging_patroller_walking_left, 0x6A66, kCall, toggle_frame_bit, "the walk's toggle"},
                         {charging_patroller_walking_left, 0x6A92, kCall, query_block_mode_10, "the walk's wall"},
                         {charging_patroller_walking_right, 0x6AE5, kCall, toggle_frame_bit, "the walk's toggle"},
                         {charging_patroller_walking_right, 0x6B0F, kCall, query_block_mode_10, "the walk's wall"},
                         {charging_patroller_dashing_right, 0x6B3A, kCall, toggle_frame_bit, "the dash's toggle"},
                         {charging_patroller_dashing_right, 0x6B59, kCall, query_block_mode_10, "the dash's wall"},
                         {charging_patroller_dashing_left, 0x6B91, kCall, toggle_frame_bit, "the dash's toggle"},
                         {charging_patroller_dashing_left, 0x6BB0, kCall, query_block_mode_10, "the dash's wall"},
                         {charging_patroller_rising, 0x6C25, kCall, toggle_frame_bit, "the rise's toggle"},
                         {charging_patroller_rising, 0x6C3F, kCall, query_block_mode_08, "the left ceiling"},
                         {charging_patroller_rising, 0x6C62, kCall, query_block_mode_08, "the right ceiling"},
                         {charging_patroller_charging_left, 0x6CD2, kCall, query_block_mode_10, "the charge's wall"},
                         {charging_patroller_charging_right, 0x6D35, kCall, query_block_mode_10, "the charge's wall"},
                         {charging_patroller_walk_left_set_up, 0x6A27, 0x3E, 0x18, "the walk's substate"}});
  // Each return point is the address of a call above plus 3: the walk's toggle at 6A66 gives 6A69.
  // A call added above needs its return point added here, since nothing ties the two lists
  // together.
  const std::pair<Label, std::vector<uint16_t>> returns[] = {
      {charging_patroller_walking_left, {0x6A69, 0x6A95}},  {charging_patroller_walking_right, {0x6AE8, 0x6B12}},
      {charging_patroller_dashing_right, {0x6B3D, 0x6B5C}}, {charging_patroller_dashing_left, {0x6B94, 0x6BB3}},
      {charging_patroller_rising, {0x6C28, 0x6C42, 0x6C65}}, {charging_patroller_charging_left, {0x6CD5}},
      {charging_patroller_charging_right, {0x6D38}}};
  for (const auto& [from, points] : returns) expect_instruction_starts(kWalkerBank, from, points);
  // Read as an instruction, 18 77 is a relative jump counted from 6A2A, and 6A2A + 0x77 = 6AA1.
  // The 77 belongs to the next real instruction, so a change to either byte would move the target,
  // which the next check requires to be an instruction start.
  expect_rom_bytes(kWalkerBank, {{0x6A28, {0x18, 0x77}}});
  expect_instruction_starts(kWalkerBank, charging_patroller_walk_right_set_up, {0x6AA1});
}

TEST(PatrollingWalkerLayout, Templates) {
  // Both templates end in their handler's address, 15 5E for 5E15 and 60 69 for 6960. They fit
  // between the ten-byte templates checked in the other tests: 43D1 ends where 43DB begins, and
  // 440D lies between 4403 and 4417.
  expect_rom_bytes(0x3E, {{0x43D1, {0x15, 0x99, 0xEF, 0x00, 0x05, 0xBB, 0x50, 0x01, 0x15, 0x5E}},
                          {0x440D, {0x19, 0x17, 0xF4, 0x00, 0x06, 0x24, 0x56, 0x01, 0x60, 0x69}}});
}

}  // namespace

// The throwers of types 0x1B and 0x1C.
namespace {

constexpr int kThrowersBank = 0x31;
constexpr uint8_t kCallOpcode = 0xCD;

// The state codes that the throwers' tables (93 words after the main
// handler's restart) send to the shared behaviours, as the home bank's far
// jumps name them.
std::map<int, uint16_t> shared_state_entries() {
  // The key is the state code, so code 0x0A is the word at offset 0x14 of a thrower's table.
  // Several codes share a routine, such as 0x38 and 0x53 or 0x44 and 0x56, and each still needs
  // its own entry.
  std::map<int, uint16_t> entries = {
      {0x0A, defeat_with_piece}, {0x1A, set_up_rise}, {0x1B, rise_count}, {0x1C, set_up_random_bounce},
      {0x20, knock_back_left_weak}, {0x21, knock_back_right_weak}, {0x22, knock_back_left_medium},
      {0x23, knock_back_right_medium}, {0x24, knock_back_left_strong}, {0x25, knock_back_right_strong},
      {0x26, set_up_fall_left}, {0x27, set_up_fall_right}, {0x30, fall_straight}, {0x32, slide_right},
      {0x33, slide_left}, {0x34, spawn_then_drift_right}, {0x35, spawn_then_drift_left},
      {0x38, knock_back_right_medium_step}, {0x39, knock_back_left_medium_step}, {0x3A, defeat_step},
      {0x44, fall_left_step}, {0x45, fall_right_step}, {0x4A, hold_for_throw_right}, {0x4B, hold_for_throw_left},
      {0x4C, thrown_high_flight_left}, {0x4D, thrown_high_flight_right}, {0x4E, thrown_flight_left},
      {0x4F, thrown_flight_right}, {0x50, knock_back_left_weak_step}, {0x51, knock_back_right_weak_step},
      {0x52, knock_back_left_medium_step}, {0x53, knock_back_right_medium_step}, {0x54, knock_back_left_strong_step},
      {0x55, knock_back_right_strong_step}, {0x56, fall_left_step}, {0x57, fall_right_step}};
  // A code typed twice would merge into one entry of the map without a message. The count of 36
  // brings that to light before the tables are compared.
  EXPECT_EQ(entries.size(), 36u);
  return entries;
}

// The 93 words at `table`: the shared entries, the type's own routines
// (`own`), and `start` for every other code, `to_start` codes in all.
void expect_thrower_state_table(uint16_t table, uint16_t start, int to_start_codes,
                                const std::map<int, uint16_t>& own) {
  std::map<int, uint16_t> entries = shared_state_entries();
  // insert keeps an entry that is already there, so a code present in both maps would be checked
  // against the shared routine and the type's own one ignored. The two sets of codes must not
  // overlap.
  entries.insert(own.begin(), own.end());
  int to_start = 0;
  // The bound is inclusive: codes 0 to 0x5C are 93 words, the last of them at table + 0xB8.
  for (int code = 0; code <= 0x5C; ++code) {
    const auto entry = entries.find(code);
    const uint16_t expected = entry == entries.end() ? start : entry->second;
    // Counts what the test expects and not what the ROM holds, so it checks that the lists are
    // complete. A code forgotten in own falls back to start and raises the count by one.
    to_start += expected == start;
    EXPECT_EQ(rom_word(kThrowersBank, table + 2u * code), expected) << std::hex << "code " << code;
  }
  EXPECT_EQ(to_start, to_start_codes);
}

TEST(Types15To1FLayout, LobbingThrowerLabels) {
  const std::map<uint16_t, Label> labels = {
      {0x6DF3, lobbing_thrower_init}, {0x6E05, lobbing_thrower}, {0x6E08, lobbing_thrower_states},
      {0x6EC2, lobbing_thrower_start}, {0x6EF9, lobbing_thrower_fall_set_up}, {0x6F11, lobbing_thrower_falling},
      {0x6F19, lobbing_thrower_start_walk}, {0x6F2F, lobbing_thrower_walk}, {0x702C, lobbing_thrower_aim},
      {0x7062, lobbing_thrower_after_throw}, {0x707E, lobbing_thrower_turn_away}, {0x7099, lobbing_thrower_run},
      {0x714C, lobbing_thrower_pushed_right}, {0x7154, lobbing_thrower_pushed_left},
      {0x7170, lobbing_thrower_rebound_left_set_up}, {0x718A, lobbing_thrower_rebound_left},
      {0x719B, lobbing_thrower_rebound_right_set_up}, {0x71B5, lobbing_thrower_rebound_right},
      {0x71C6, lobbing_thrower_fall_left}, {0x71CE, lobbing_thrower_fall_right},
      {0x71EB, lobbing_thrower_dazed_set_up}, {0x71F8, lobbing_thrower_dazed},
      {0x7214, lobbing_thrower_get_up_set_up}, {0x7221, lobbing_thrower_get_up},
      {0x722D, lobbing_thrower_rest_set_up}, {0x7248, lobbing_thrower_resting},
      {0x7272, lobbing_thrower_bounced_right}, {0x727C, lobbing_thrower_bounced_left},
      {0x729B, lobbing_thrower_flung_right}, {0x72A5, lobbing_thrower_flung_left},
      {0x72AF, lobbing_thrower_flung_right_fast}, {0x72B7, lobbing_thrower_flung_left_fast},
      {0x72DA, lobbing_thrower_carried_right_set_up}, {0x72EA, lobbing_thrower_carried_right},
      {0x72ED, lobbing_thrower_carried_left_set_up}, {0x72FD, lobbing_thrower_carried_left},
      {0x7300, lobbing_thrower_lifted_right_set_up}, {0x7316, lobbing_thrower_lifted_right},
      {0x732E, lobbing_thrower_lifted_left_set_up}, {0x7344, lobbing_thrower_lifted_left},
      {0x735C, lobbing_thrower_let_go_set_up}, {0x7370, lobbing_thrower_let_go},
      {0x7378, lobbed_projectile_left}, {0x7384, lobbed_projectile_right}, {0x4260, lobbed_arc_steps}};
  expect_labels_at(kThrowersBank, labels);
  // 93 codes less the 36 shared and the 38 listed here leave 19 for the start routine. The table
  // at 6E08 takes 186 bytes and so ends right before that routine at 6EC2.
  expect_thrower_state_table(
      0x6E08, 0x6EC2, 19,
      {{0x01, 0x6F19}, {0x02, 0x714C}, {0x03, 0x7154}, {0x04, 0x72AF}, {0x05, 0x72B7}, {0x06, 0x72DA},
       {0x07, 0x72ED}, {0x08, 0x7272}, {0x09, 0x727C}, {0x0F, 0x71EB}, {0x10, 0x7214}, {0x11, 0x6EF9},
       {0x12, 0x735C}, {0x13, 0x722D}, {0x14, 0x71C6}, {0x15, 0x71CE}, {0x16, 0x7170}, {0x17, 0x719B},
       {0x18, 0x732E}, {0x19, 0x7300}, {0x28, 0x72A5}, {0x29, 0x729B}, {0x2A, 0x702C}, {0x2B, 0x707E},
       {0x31, 0x6F2F}, {0x36, 0x72EA}, {0x37, 0x72FD}, {0x3F, 0x71F8}, {0x40, 0x7221}, {0x41, 0x6F11},
       {0x42, 0x7370}, {0x43, 0x7248}, {0x46, 0x718A}, {0x47, 0x71B5}, {0x48, 0x7344}, {0x49, 0x7316},
       {0x5A, 0x7062}, {0x5B, 0x7099}});
}

// The main handler's restart, the return points of the calls of the toggle
// and of the block queries, and the jumps between the held states.
TEST(Types15To1FLayout, LobbingThrowerCallsAndReturnPoints) {
  // The handler is these three bytes, so the table has to follow at 6E08, the address that the
  // restart leaves on the stack.
  EXPECT_EQ(rom_bytes_of(kThrowersBank, 0x6E05, 3), (std::vector<uint8_t>{0xF0, 0x9B, 0xEF}));
  // from is the routine to decode from, which has to lead to return_point in whole instructions.
  // The call itself is not stored, because it always stands three bytes before the return point.
  struct Call {
    uint16_t from, return_point, callee;
  };
  // The first element names its type so that the braced list has one; the others take theirs from
  // it. Several calls share the start 6F2F or 7099, and the return point is what tells them apart.
  for (const Call t : {Call{0x6F2F, 0x6F81, toggle_frame_bit}, {0x6F2F, 0x6FD8, query_block_mode_10},
                       {0x6F2F, 0x6FFA, query_block_right}, {0x6F2F, 0x7018, query_block_mode_10},
                       {0x7062, 0x7073, toggle_frame_bit}, {0x7099, 0x70AA, toggle_frame_bit},
                       {0x7099, 0x70BC, query_block_mode_01}, {0x7099, 0x70E2, query_block_left},
                       {0x7099, 0x711E, query_block_right}, {0x7099, 0x713C, query_block_mode_10},
                       {0x71F8, 0x7209, toggle_frame_bit}}) {
    // The calls all carry the same text in a failure, so the trace adds the return point in
    // hexadecimal to show which one failed.
    SCOPED_TRACE(testing::Message() << std::hex << t.return_point);
    expect_fixed_operands(kThrowersBank, {{t.from, uint16_t(t.return_point - 3), kCallOpcode, t.callee, "a call"}});
    expect_instruction_starts(kThrowersBank, t.from, {t.return_point});
  }
  // Each lifted state can jump to the set-up of the opposite side. The first jump goes 8 bytes
  // forward from 7326 to 732E, the second 84 bytes back from 7354 to 7300, which is still within
  // the 128 bytes that a relative jump can reach backwards.
  expect_fixed_operands(kThrowersBank, {{0x7316, 0x7324, 0x18, 0x732E, "turned to the left side"},
                                        {0x7344, 0x7352, 0x18, 0x7300, "turned to the right side"}});
}

// The projectile's arc, and the templates of bank 3E: the thrower's and its
// projectile's, thrown to the left and to the right.
TEST(Types15To1FLayout, LobbingThrowerDataAndTemplates) {
  // As signed steps the arc rises 7 pixels and then falls 45, so it ends 38 pixels below its
  // start. With the marker it is 32 bytes long, 4260-427F, and the row of fall_steps follows at
  // 4280.
  expect_rom_bytes(kThrowersBank, {{0x4260, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00,
                                             0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x02, 0x02, 0x02,
                                             0x03, 0x03, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x80}}});
  // The projectile records are 23 bytes long and adjacent, 4717 + 0x17 = 472E. Left and right
  // differ in the second byte, F7 or -9 against 8, and in the address at the end, 7378 against
  // 7384. The thrower's own template ends in 6DF3, its init routine.
  expect_rom_bytes(0x3E, {{0x4421, {0x1B, 0x10, 0xF1, 0x00, 0x00, 0x57, 0x57, 0x01, 0xF3, 0x6D}},
                          {0x4717, {0xF2, 0xF7, 0x1B, 0x00, 0x22, 0xF6, 0x00, 0xFB, 0x06, 0x12, 0x00, 0x57,
                                    0x57, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78, 0x73}},
                          {0x472E, {0xF2, 0x08, 0x1B, 0x00, 0x22, 0xF6, 0x00, 0xFB, 0x06, 0x12, 0x00, 0x57,
                                    0x57, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x84, 0x73}}});
}

TEST(Types15To1FLayout, PatrollingThrowerLabels) {
  const std::map<uint16_t, Label> labels = {
      {0x73BE, patrolling_thrower_init}, {0x73D0, patrolling_thrower}, {0x73D3, patrolling_thrower_states},
      {0x748D, patrolling_thrower_start}, {0x74C4, patrolling_thrower_fall_set_up},
      {0x74DC, patrolling_thrower_falling}, {0x74E4, patrolling_thrower_start_walk},
      {0x74FE, patrolling_thrower_walk}, {0x75ED, patrolling_thrower_throw}, {0x7615, patrolling_thrower_throwing},
      {0x7631, patrolling_thrower_pushed_right}, {0x7639, patrolling_thrower_pushed_left},
      {0x7655, patrolling_thrower_rebound_left_set_up}, {0x766F, patrolling_thrower_rebound_left},
      {0x7680, patrolling_thrower_rebound_right_set_up}, {0x769A, patrolling_thrower_rebound_right},
      {0x76AB, patrolling_thrower_fall_left}, {0x76B3, patrolling_thrower_fall_right},
      {0x76D0, patrolling_thrower_dazed_set_up}, {0x76DD, patrolling_thrower_dazed},
      {0x76F9, patrolling_thrower_get_up_set_up}, {0x7706, patrolling_thrower_get_up},
      {0x7712, patrolling_thrower_rest_set_up}, {0x772D, patrolling_thrower_resting},
      {0x7757, patrolling_thrower_bounced_right}, {0x7761, patrolling_thrower_bounced_left},
      {0x7780, patrolling_thrower_flung_right}, {0x778A, patrolling_thrower_flung_left},
      {0x7794, patrolling_thrower_flung_right_fast}, {0x779C, patrolling_thrower_flung_left_fast},
      {0x77BF, patrolling_thrower_carried_right_set_up}, {0x77CF, patrolling_thrower_carried_right},
      {0x77D2, patrolling_thrower_carried_left_set_up}, {0x77E2, patrolling_thrower_carried_left},
      {0x77E5, patrolling_thrower_lifted_right_set_up}, {0x77FB, patrolling_thrower_lifted_right},
      {0x7813, patrolling_thrower_lifted_left_set_up}, {0x7829, patrolling_thrower_lifted_left},
      {0x7841, patrolling_thrower_let_go_set_up}, {0x7855, patrolling_thrower_let_go},
      {0x785D, patrol_thrown_left}, {0x7872, patrol_thrown_right}, {0x40E0, patrol_thrown_arc_steps}};
  expect_labels_at(kThrowersBank, labels);
  // This type lists no routine for the codes 0x2B and 0x5B, which the lobbing thrower uses to turn
  // away and run. That leaves 36 entries of its own and 93 - 36 - 36 = 21 codes for the start
  // routine at 748D.
  expect_thrower_state_table(
      0x73D3, 0x748D, 21,
      {{0x01, 0x74E4}, {0x02, 0x7631}, {0x03, 0x7639}, {0x04, 0x7794}, {0x05, 0x779C}, {0x06, 0x77BF},
       {0x07, 0x77D2}, {0x08, 0x7757}, {0x09, 0x7761}, {0x0F, 0x76D0}, {0x10, 0x76F9}, {0x11, 0x74C4},
       {0x12, 0x7841}, {0x13, 0x7712}, {0x14, 0x76AB}, {0x15, 0x76B3}, {0x16, 0x7655}, {0x17, 0x7680},
       {0x18, 0x7813}, {0x19, 0x77E5}, {0x28, 0x778A}, {0x29, 0x7780}, {0x2A, 0x75ED}, {0x31, 0x74FE},
       {0x36, 0x77CF}, {0x37, 0x77E2}, {0x3F, 0x76DD}, {0x40, 0x7706}, {0x41, 0x74DC}, {0x42, 0x7855},
       {0x43, 0x772D}, {0x46, 0x766F}, {0x47, 0x769A}, {0x48, 0x7829}, {0x49, 0x77FB}, {0x5A, 0x7615}});
}

// The main handler's restart, the return points of the calls of the two
// animations and of the block queries, and the jumps between the held
// states.
TEST(Types15To1FLayout, PatrollingThrowerCallsAndReturnPoints) {
  EXPECT_EQ(rom_bytes_of(kThrowersBank, 0x73D0, 3), (std::vector<uint8_t>{0xF0, 0x9B, 0xEF}));
  // As in the lobbing thrower's test, the return point is kept and the call worked out from it:
  // 74E1 stands for the call at 74DE.
  struct Call {
    uint16_t from, return_point, callee;
  };
  // Here two animation steps are in use: the walk at 74FE calls wobble_frame and the other states
  // listed call toggle_frame_bit. The last three entries belong to the projectile thrown to the
  // right and not to the thrower.
  for (const Call t : {Call{0x74DC, 0x74E1, toggle_frame_bit}, {0x74FE, 0x7542, wobble_frame},
                       {0x74FE, 0x7554, query_block_mode_01}, {0x74FE, 0x757B, query_block_left},
                       {0x74FE, 0x7599, query_block_mode_10}, {0x74FE, 0x75BB, query_block_right},
                       {0x74FE, 0x75D9, query_block_mode_10}, {0x7615, 0x7626, toggle_frame_bit},
                       {0x766F, 0x7674, toggle_frame_bit}, {0x769A, 0x769F, toggle_frame_bit},
                       {0x76DD, 0x76EE, toggle_frame_bit}, {0x77FB, 0x7810, toggle_frame_bit},
                       {0x7829, 0x783E, toggle_frame_bit}, {0x7855, 0x785A, toggle_frame_bit},
                       {0x7872, 0x788E, toggle_frame_bit}, {0x7872, 0x78A5, query_block_mode_02},
                       {0x7872, 0x78C1, query_block_mode_10}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.return_point);
    expect_fixed_operands(kThrowersBank, {{t.from, uint16_t(t.return_point - 3), kCallOpcode, t.callee, "a call"}});
    expect_instruction_starts(kThrowersBank, t.from, {t.return_point});
  }
  // The distances are the same as in the lobbing thrower, 8 bytes forward from 780B and 84 back
  // from 7839, so the code between these states has to keep its size for both jumps to land.
  expect_fixed_operands(kThrowersBank, {{0x77FB, 0x7809, 0x18, 0x7813, "turned to the left side"},
                                        {0x7829, 0x7837, 0x18, 0x77E5, "turned to the right side"}});
}

// The projectile's arc, and the templates of bank 3E: the thrower's and its
// projectile's, thrown to the left and to the right.
TEST(Types15To1FLayout, PatrollingThrowerDataAndTemplates) {
  // The first 21 steps are level; then the arc rises 7 pixels in five steps and falls 5 in the
  // next five that follow a still one. The still step, the marker and the rest come to 32 bytes,
  // 40E0-40FF, directly before the pacers' row at 4100.
  std::vector<uint8_t> arc(21, 0x00);
  arc.insert(arc.end(), {0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x01, 0x01, 0x02, 0x80});
  expect_rom_bytes(kThrowersBank, {{0x40E0, arc}});
  // The projectile records go on from the lobbing thrower's without a gap: 472E + 0x17 = 4745 and
  // 4745 + 0x17 = 475C. The left one has FE, or -2, in its second byte and ends in 785D; the right
  // one has 1 and ends in 7872.
  expect_rom_bytes(0x3E, {{0x442B, {0x1C, 0x10, 0xEF, 0x00, 0x05, 0xE0, 0x58, 0x01, 0xBE, 0x73}},
                          {0x4745, {0xEF, 0xFE, 0x1C, 0x00, 0x14, 0xFC, 0x00, 0xFE, 0x01, 0x08, 0x01, 0xE0,
                                    0x58, 0x05, 0x00, 0x15, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5D, 0x78}},
                          {0x475C, {0xEF, 0x01, 0x1C, 0x00, 0x14, 0xFC, 0x00, 0xFE, 0x01, 0x08, 0x01, 0xE0,
                                    0x58, 0x05, 0x00, 0x15, 0x00, 0x00, 0x00, 0x00, 0x00, 0x72, 0x78}}});
}

}  // namespace

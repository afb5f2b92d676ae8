// Where the pairs, droppers and falling blocks of types 0x12 and 0x13 of bank
// 31 start and what stands where other code relies on it: the labels at the
// game's addresses, the calls other code names, the operand bytes that the
// translation decodes as instructions and the instruction starts after them,
// the tables byte for byte, and the templates and the record of bank 3E.

#include <map>

#include "support/code_layout.h"

namespace {

// The templates and the child record at the end are read from bank 0x3E, so an address there, such
// as 0x4395, has nothing to do with the same address in this bank.
constexpr int kBank = 0x31;
// Each opcode is followed by a two-byte target, low byte first. The call checked at 0x4D8F
// therefore keeps its operand in 0x4D90 and 0x4D91.
constexpr uint8_t kCall = 0xCD, kJump = 0xC3;

// The map is keyed by address, so two labels entered at one address would leave only one of them
// to be checked. Some gaps are as small as two bytes: 0x5282 to 0x5284 and 0x5541 to 0x5543 each
// hold a second variant's entry before the set-up it shares with the first.
TEST(Types12And13Layout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4020, pair_bob_steps}, {0x40A0, lifted_block_fall_steps}, {0x4290, falling_block_fall_steps},
      {0x4D6A, lifting_pair_box}, {0x4D86, lifting_pair_init}, {0x4DBB, lifting_pair_hover},
      {0x4DDA, lifting_pair_fly_off_start}, {0x4DF7, lifting_pair_fly_off}, {0x4E0B, lifting_pair},
      {0x4E26, lifting_pair_rise}, {0x4E5A, lifting_pair_wait}, {0x4E6E, lifting_pair_descend},
      {0x4F91, block_frames_step}, {0x4FBA, block_frame_pairs}, {0x4FC0, hover_frames_step},
      {0x4FE9, pair_frames_step}, {0x501C, hover_frame_pairs}, {0x5028, three_frame_cycle}, {0x5050, bob_step},
      {0x509C, lifted_block_resting}, {0x50A9, lifted_block_idle}, {0x50BB, lifted_block_fall_start},
      {0x50D2, lifted_block}, {0x50EE, lifted_block_lifted}, {0x5119, lifted_block_hold},
      {0x5131, lifted_block_hold_2}, {0x5149, lifted_block_falling}, {0x51D3, lifted_block_follow_parent},
      {0x527F, dropper_init}, {0x5282, second_dropper_init}, {0x5284, dropper_variant_set_up},
      {0x52D8, dropper_hover_again}, {0x52FC, dropper_hold}, {0x5331, dropper_climb}, {0x535F, dropper},
      {0x537B, dropper_hover}, {0x5411, dropper_let_go}, {0x541A, dropper_drop}, {0x54F5, dropper_fly_off_start},
      {0x5512, dropper_fly_off}, {0x553E, falling_block_init}, {0x5541, second_falling_block_init},
      {0x5543, falling_block_variant_set_up}, {0x5562, falling_block_idle}, {0x5590, falling_block_hold},
      {0x55AA, falling_block_hold_2}, {0x55C4, falling_block}, {0x55E3, falling_block_rest},
      {0x55F5, falling_block_climb}, {0x5622, falling_block_climb_end}, {0x5635, falling_block_drop},
  };
  expect_labels_at(kBank, labels);
  // The defeat and the knock-backs of the pair's chain.
  expect_instruction_starts(kBank, lifting_pair_reactions, {0x4F69, 0x4F74, 0x4F7D});
  // 0xC9 is ret. It stands directly before block_frames_step at 0x4F91, so the reactions end here
  // instead of running on into the animation step.
  EXPECT_EQ(rom_byte(kBank, 0x4F90), 0xC9);
}

// The calls that other code names: the counts and the child's state of the
// object system, the player's moves, the shared steps and the upward step.
TEST(Types12And13Layout, CallsWhereTheGameFixesThem) {
  // Each row ties a call's exact address to its target, so growth inside a routine shows up even
  // when its label has not moved. Some sites are back to back: 0x4DC1 plus three bytes is 0x4DC4,
  // which leaves no room for an instruction between the hover's animation and its bob. The
  // dropper's hover needs both player moves because the bob goes down and up.
  expect_fixed_operands(kBank, {
      {lifting_pair_init, 0x4D8F, kCall, count_children_of_object, "the pair's count of its block"},
      {lifting_pair_hover, 0x4DC1, kCall, pair_frames_step, "the hover's animation"},
      {lifting_pair_hover, 0x4DC4, kCall, bob_step, "the hover's bob"},
      {lifting_pair_fly_off, 0x4E04, kCall, three_frame_cycle, "the pair's fly-off frames"},
      {lifting_pair_fly_off, 0x4E07, kCall, upward_step, "the pair's fly-off"},
      {lifting_pair_rise, 0x4E26, kCall, pair_frames_step, "the rise's animation"},
      {lifting_pair_rise, 0x4E49, kCall, raise_player_y, "the player lifted by the pair"},
      {lifting_pair_descend, 0x4E6E, kCall, pair_frames_step, "the descent's animation"},
      {lifting_pair_lift, 0x4F42, kCall, set_child_object_action, "the block set rising"},
      {lifted_block_idle, 0x50AF, kCall, bob_step, "the block's bob"},
      {lifted_block_falling, 0x5175, kCall, lower_player_y, "the player carried down by the block"},
      {dropper_hold, 0x5300, kCall, hover_frames_step, "the hold's animation"},
      {dropper_climb, 0x5336, kCall, hover_frames_step, "the climb's animation"},
      {dropper_climb, 0x535B, kCall, raise_player_y, "the player lifted by the dropper"},
      {dropper_hover, 0x537B, kCall, hover_frames_step, "the hover's animation"},
      {dropper_hover, 0x53B9, kCall, lower_player_y, "the player moved down by the bob"},
      {dropper_hover, 0x53DA, kCall, raise_player_y, "the player moved up by the bob"},
      {dropper_fly_off, 0x551F, kCall, three_frame_cycle, "the dropper's fly-off frames"},
      {dropper_fly_off, 0x5522, kCall, upward_step, "the dropper's fly-off"},
      {falling_block_idle, 0x5568, kCall, block_frames_step, "the idle block's animation"},
      {falling_block_climb, 0x55FA, kCall, block_frames_step, "the climb's animation"},
      {falling_block_climb, 0x561E, kCall, raise_player_y, "the player lifted by the block"},
      {falling_block_drop, 0x5679, kCall, lower_player_y, "the player carried down by the block"},
  });
  // The hold's phase routine, and the let-go that clears the phase.
  expect_instruction_starts(kBank, dropper_hold, {0x52FC, 0x5300, 0x5330});
  // This ret is the last byte before dropper_climb at 0x5331; without it the hold would run
  // straight into the climb.
  EXPECT_EQ(rom_byte(kBank, 0x5330), 0xC9);
  // The address is that of dropper_let_go itself, so entering one byte later would skip the
  // clearing.
  EXPECT_EQ(rom_byte(kBank, 0x5411), 0xAF) << "xor a, the phase cleared";
}

// The operand bytes that start translations of their own, and the real
// instructions the translations fall back in step with.
TEST(Types12And13Layout, OperandBytesFallBackInStep) {
  // Falling back in step means that decoding from an operand byte soon lands on a real instruction
  // start again. At 0x5281 the byte is the first dropper's jump distance, 2; taken as an opcode it
  // is a one-byte instruction, so the next one starts at 0x5282, where second_dropper_init really
  // begins.
  expect_fall_back_in_step(kBank, {{block_frames_step, 0x4F92},  {block_frames_step, 0x4FB8},
                                   {hover_frames_step, 0x4FC1},  {hover_frames_step, 0x4FE0},
                                   {pair_frames_step, 0x4FEA},   {pair_frames_step, 0x5011},
                                   {three_frame_cycle, 0x504D},  {lifting_pair_rise, 0x4E4E},
                                   {lifting_pair_reactions, 0x4F6A}, {lifted_block_fall_start, 0x50BF},
                                   {lifted_block_fall_start, 0x50CD}, {lifted_block_hold, 0x5120},
                                   {lifted_block_hold_2, 0x513E}, {lifted_block_falling, 0x51CD},
                                   {dropper_init, 0x5281}, {dropper_reactions, 0x54CE},
                                   {falling_block_init, 0x5540}, {second_falling_block_init, 0x5542}});
  // In each row the first list holds real instruction starts and the second holds bytes inside
  // instructions. For three_frame_cycle, 0x5029 and 0x502A are the operand of the three-byte
  // instruction at 0x5028, so the next start is 0x502B.
  expect_straight_runs(kBank, {{block_frames_step, {0x4F93, 0x4FB9}, {0x4F92, 0x4FB8}},
                               {hover_frames_step, {0x4FC2, 0x4FE1, 0x4FE8}, {0x4FC1, 0x4FE0}},
                               {pair_frames_step, {0x4FEB, 0x5012, 0x501B}, {0x4FEA, 0x5011}},
                               {three_frame_cycle, {0x502B, 0x504E, 0x504F}, {0x5029, 0x502A, 0x504D}},
                               {bob_step, {0x5053, 0x507E}, {}},
                               {lifting_pair_rise, {0x4E4F, 0x4E59}, {0x4E4E}},
                               {lifting_pair_reactions, {0x4F6B, 0x4F71}, {0x4F6A}},
                               {lifted_block_fall_start, {0x50C0, 0x50CE, 0x50D1}, {0x50BF, 0x50CD}},
                               {lifted_block_hold, {0x5121, 0x5130}, {0x5120}},
                               {lifted_block_hold_2, {0x513F, 0x5148}, {0x513E}},
                               {lifted_block_falling, {0x51CE, 0x51D2}, {0x51CD}},
                               {dropper_init, {0x5280, 0x5282, 0x5284, 0x52A6}, {0x5281}},
                               {dropper_reactions, {0x54CD, 0x54CF, 0x54D5}, {0x54CE}},
                               {dropper_fly_off, {0x553B}, {}},
                               {falling_block_init, {0x553F, 0x5541, 0x5543, 0x5561}, {0x5540, 0x5542}}});
  // Each of these is the last start listed for its routine above. The ones at 0x4FB9 and 0x501B
  // stand right before the frame pairs at 0x4FBA and 0x501C, which would be executed as code if
  // the ret were lost.
  for (const uint16_t ret : {0x4FB9, 0x4FE8, 0x501B, 0x504F, 0x507E, 0x4E59, 0x50D1, 0x5130, 0x5148, 0x51D2,
                             0x52A6, 0x5561}) {
    EXPECT_EQ(rom_byte(kBank, ret), 0xC9) << std::hex << ret;
  }
  // 0x18 is the two-byte relative jump. Its distance counts from the following instruction, so
  // 0x5282 + 2 gives 0x5284: the first variant skips the second's two-byte entry and joins the
  // common set-up.
  EXPECT_EQ(rom_byte(kBank, 0x5280), 0x18) << "the first dropper's jump";
  EXPECT_EQ(operand_of(kBank, 0x5280), 0x5284);
  EXPECT_EQ(rom_byte(kBank, 0x553F), 0x18) << "the first block's jump";
  // The same arrangement as the dropper's: 0x5541 + 2 passes over second_falling_block_init.
  EXPECT_EQ(operand_of(kBank, 0x553F), 0x5543);
}

// The bob, the fall rows and the animation pairs; the two motion rows that
// the kinds share with others of the bank.
TEST(Types12And13Layout, TablesByteForByte) {
  // The bob has ten steps of 1 and ten of 0xFF, which is -1 as a signed byte, so a full pass of 63
  // steps adds up to zero and does not drift. The closing 0x80, which also ends the other motion
  // rows here, makes it 64 bytes.
  std::vector<uint8_t> bob(63, 0);
  for (int i = 7; i <= 15; i += 2) bob[size_t(i)] = bob[size_t(i + 32)] = 1;
  for (int i = 22; i <= 30; i += 2) bob[size_t(i)] = bob[size_t(i + 32)] = 0xFF;
  bob.push_back(0x80);
  // Twelve still steps, then a gathering fall: 15 over the next six steps and 13 times 5, 80 in
  // all. With its 0x80 the row takes 32 bytes and ends exactly where the upward row starts, at
  // 0x40C0.
  std::vector<uint8_t> pair_fall(12, 0);
  pair_fall.insert(pair_fall.end(), {1, 1, 2, 3, 4, 4});
  pair_fall.insert(pair_fall.end(), 13, 5);
  pair_fall.push_back(0x80);
  // A longer wait than the lifted block's, 21 still steps, and a shorter fall: 15 + 20 = 35.
  std::vector<uint8_t> block_fall(21, 0);
  block_fall.insert(block_fall.end(), {1, 1, 2, 3, 4, 4, 5, 5, 5, 5, 0x80});
  // Read as signed bytes, the row climbs 19 in seven steps, holds for 20 and climbs 4 more.
  std::vector<uint8_t> upward = {0xFC, 0xFC, 0xFD, 0xFD, 0xFE, 0xFE, 0xFF};
  upward.insert(upward.end(), 20, 0x00);
  upward.insert(upward.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x80});
  // The neighbours fix the lengths: the 16 bytes at 0x4280 end where the falling block's row
  // begins, and the six at 0x4FBA end where hover_frames_step begins at 0x4FC0.
  expect_rom_bytes(kBank, {{0x4020, bob},
                           {0x40A0, pair_fall},
                           {0x4290, block_fall},
                           {0x4FBA, {0x11, 0x06, 0x10, 0x04, 0x0F, 0x06}},
                           {0x501C, {0x0A, 0x06, 0x09, 0x04, 0x08, 0x06, 0x0A, 0x04, 0x09, 0x02, 0x08, 0x04}},
                           {0x40C0, upward},
                           {0x4280, {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 0x80}}});
}

// The last two bytes of each entry are the handler, low byte first: 0x86, 0x4D is
// lifting_pair_init at 0x4D86. Moving one of these routines therefore breaks its template. The two
// droppers differ only in contact kind and handler, the two falling blocks only in handler. The
// record at 0x4700 gives the pair's block type 0x13 as well, but with its own handler,
// lifted_block at 0x50D2.
TEST(Types12And13Layout, TemplatesAndRecord) {
  expect_rom_bytes(0x3E, {{0x4395, {0x12, 0x10, 0xEE, 0x08, 0x05, 0x02, 0x4E, 0x01, 0x86, 0x4D}},
                          {0x439F, {0x12, 0x0D, 0xEE, 0x08, 0x05, 0x02, 0x4E, 0x01, 0x7F, 0x52}},
                          {0x43A9, {0x12, 0x0E, 0xEE, 0x08, 0x05, 0x02, 0x4E, 0x01, 0x82, 0x52}},
                          {0x43B3, {0x13, 0x8A, 0x00, 0x0F, 0x00, 0x02, 0x4E, 0x01, 0x3E, 0x55}},
                          {0x43BD, {0x13, 0x8A, 0x00, 0x0F, 0x00, 0x02, 0x4E, 0x01, 0x41, 0x55}},
                          {0x4700, {0x1C, 0x00, 0x13, 0x00, 0x8A, 0x00, 0x1B, 0xEE, 0x01, 0x00, 0x06, 0x02,
                                    0x4E, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xD2, 0x50}}});
}

}  // namespace

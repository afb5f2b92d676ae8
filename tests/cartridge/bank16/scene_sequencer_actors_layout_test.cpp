// Where the scene sequencer's actor routines and movers stand in bank 16: each
// routine's dispatch right before its state table, the setters, shared tails
// and movers where the scenes call them, the wobble offsets and the motion
// tables' shapes, and the frame tables of bank 14 and 2F holding every frame
// the routines show.

#include <algorithm>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint16_t kHidden = 0x43BD;

// Each table's own states are checked up to the next routine, whose table
// would put a straight decode out of step.
TEST(SceneSequencerActorsLayout, RoutinesDispatchThroughTheirStateTables) {
  const std::vector<DispatchTable> tables = {
      {0x434B, 0x4358, {kHidden, 0x435C}},
      {0x4389, 0x4396, {kHidden, 0x439A}},
      {0x43A8, 0x43B5, {kHidden, 0x43BE, 0x43C6, 0x4521}},
      {0x43DC, 0x43F7, {kHidden, 0x43FF, 0x4407, 0x440F}},
      {0x443A, 0x4447, {kHidden, 0x444B}},
      {0x4457, 0x4464, {kHidden, 0x4468}},
      {0x4474, 0x4481, {kHidden, 0x4487, 0x448E}},
      {0x449C, 0x44A9, {kHidden, 0x44AD}},
      {0x44EB, 0x44F8, {kHidden, 0x44FE, 0x4503}},
      {0x450E, 0x451B, {kHidden, 0x4521, 0x452E}},
      {0x453C, 0x4549, {kHidden, 0x4559, 0x4561, 0x4559, 0x4569, 0x4571, 0x4579, 0x457E}},
      {0x45B3, 0x45C0, {kHidden, 0x45C4}},
      {0x45E8, 0x45F5, {kHidden, 0x45FD, 0x4601, 0x4609}},
      {0x4614, 0x4621, {kHidden, 0x4627, 0x462F}},
      {0x463A, 0x4647, {kHidden, 0x464F, 0x4657, 0x465F}},
      {0x466D, 0x467A, {kHidden, 0x4680, 0x4685}},
      {0x4693, 0x46A0, {kHidden, 0x46A6, 0x46AB}},
      {0x46B5, 0x46C2, {kHidden, 0x46D0, 0x46D8, 0x46E0, 0x46E8, 0x46F0, 0x46F8}},
      {0x4711, 0x471E, {kHidden, 0x4724, 0x472C}},
      {0x4768, 0x4775, {kHidden, 0x477D, 0x4782, 0x478A}},
  };
  for (size_t i = 0; i < tables.size(); ++i) {
    expect_dispatch_tables(kBank, i + 1 < tables.size() ? tables[i + 1].dispatcher : 0x4799, {tables[i]});
  }
  EXPECT_EQ(rom_byte(kBank, kHidden), 0xC9);
}

// The entries the scenes and the routines' own jumps reach, on the straight
// runs after each state table; the return that ends the stretch; the operand
// bytes that some translations start on.
TEST(SceneSequencerActorsLayout, SettersTailsAndMoversStartWhereCalled) {
  expect_straight_runs(kBank, {
      {0x4337, {0x434B}, {}},
      {0x435C, {0x436A, 0x436D, 0x4373, 0x4379, 0x437E, 0x4384, 0x4389}, {}},
      {0x439A, {0x43A2, 0x43A8}, {}},
      {0x43BD, {0x43BE, 0x43C6, 0x43CE, 0x43D1, 0x43DC}, {}},
      {0x43FF, {0x4407, 0x440F, 0x4428, 0x4434, 0x443A}, {}},
      {0x444B, {0x4451, 0x4457}, {}},
      {0x4468, {0x446E, 0x4474}, {0x4472}},
      {0x4487, {0x4488, 0x448E, 0x4496, 0x449C}, {0x448F}},
      {0x44AD, {0x44C4, 0x44CA, 0x44CF, 0x44D5, 0x44DA, 0x44E0, 0x44E5, 0x44EB}, {}},
      {0x44FE, {0x4503, 0x4508, 0x450E}, {}},
      {0x4521, {0x452E, 0x4536, 0x453C}, {0x452F}},
      {0x4559, {0x4561, 0x4569, 0x456B, 0x4571, 0x4579, 0x457E, 0x4586, 0x4589, 0x459F, 0x45A4, 0x45A9,
                0x45AE, 0x45B3},
       {0x455A, 0x4562}},
      {0x45C4, {0x45CC, 0x45D2, 0x45D7, 0x45DD, 0x45E2, 0x45E8}, {}},
      {0x45FD, {0x4601, 0x4609, 0x460E, 0x4614}, {0x4605}},
      {0x4627, {0x462F, 0x4634, 0x463A}, {}},
      {0x464F, {0x4657, 0x465F, 0x4667, 0x466D}, {0x4658, 0x4660}},
      {0x4680, {0x4685, 0x468D, 0x4693}, {0x4686}},
      {0x46A6, {0x46AB, 0x46AF, 0x46B5}, {}},
      {0x46D0, {0x46D8, 0x46E0, 0x46E8, 0x46F0, 0x46F8, 0x4700, 0x4706, 0x470B, 0x4711}, {0x46D9, 0x46EA}},
      {0x4724, {0x472C, 0x4731, 0x4737, 0x4749, 0x474F, 0x4762, 0x4768}, {}},
      {0x477D, {0x4782, 0x478A, 0x4792, 0x4798, 0x4799}, {0x478B, 0x4796}},
      {0x4799, {0x47BA, 0x47C1, 0x47C8, 0x47CB, 0x47D4, 0x47DA, 0x47DD}, {0x47D0, 0x47D5}},
      {0x48DB, {0x48E7, 0x48ED, 0x4900, 0x4905, 0x490F, 0x4921, 0x4933, 0x4942, 0x494D, 0x4959, 0x495F, 0x4967},
       {0x48EB, 0x495E}},
      {0x4996, {0x49BB}, {}},
      {0x49BF, {0x49DE, 0x49E5, 0x49EA, 0x49EF, 0x49FB}, {}},
  });
  EXPECT_EQ(rom_byte(kBank, 0x4798), 0xC9) << "the return nothing calls";
  EXPECT_EQ(rom_byte(kBank, 0x4991), 0xC9) << "the horizontal wobble ends before its offsets";
  EXPECT_EQ(rom_byte(kBank, 0x49BA), 0xC9) << "the vertical wobble ends before its offsets";
}

TEST(SceneSequencerActorsLayout, WobbleOffsetsAreOneUpAndBack) {
  expect_rom_bytes(kBank, {{0x4992, {0x01, 0xFF, 0xFF, 0x01}}, {0x49BB, {0x01, 0xFF, 0xFF, 0x01}}});
}

// Each motion table: its length, the height of its top and by when it is
// reached, and how far above the start it ends.
TEST(SceneSequencerActorsLayout, MotionTablesHaveTheirShapes) {
  const struct {
    uint16_t table;
    int frames, top, top_within, end;
  } tables[] = {{0x4BC2, 24, 8, 9, 0},    {0x4BE6, 44, 33, 17, 0},  {0x4E0C, 22, 10, 10, 0},
                {0x4E22, 22, 18, 14, 16}, {0x4E38, 68, 65, 37, 32}, {0x4E7C, 57, 74, 33, 48}};
  for (const auto& t : tables) {
    SCOPED_TRACE(testing::Message() << std::hex << t.table);
    int y = 0, top = 0, top_frame = 0;
    for (int n = 0; n < t.frames; ++n) {
      y += int8_t(rom_byte(kBank, t.table + n));
      if (y < top) top = y, top_frame = n + 1;
    }
    EXPECT_EQ(-top, t.top);
    EXPECT_LE(top_frame, t.top_within);
    EXPECT_EQ(-y, t.end);
  }
  EXPECT_EQ(0x4BC2 + 24, 0x4BDA);
  EXPECT_EQ(0x4E0C + 22 + 22 + 68 + 57, 0x4EB5) << "the tables run back to back up to 4EB4";
}

// Every frame that a routine shows, fixed or in a sequence it plays, has an
// entry in the frame table it draws from: the figure's standing or stepping
// frame in the bank, as the tables alternate them.
TEST(SceneSequencerActorsLayout, FrameTablesHoldTheFramesShown) {
  const struct {
    int bank;
    uint16_t table;
    std::vector<uint8_t> fixed;
    std::vector<std::pair<uint16_t, uint8_t>> sequences;  // bank 14, length in bytes
  } tables[] = {
      {0x14, 0x578E, {0x10, 0x11}, {{0x55B8, 6}, {0x55BE, 6}, {0x55C4, 12}, {0x55D0, 12}, {0x55E4, 6}, {0x55EA, 6}}},
      {0x14, 0x589C, {0x17}, {}},
      {0x14, 0x6D29, {0x0E}, {{0x56E2, 8}}},
      {0x14, 0x5B01, {6}, {{0x5756, 4}}},
      {0x14, 0x6195, {0, 0x0C}, {{0x572A, 16}, {0x573A, 16}}},
      {0x2F, 0x40F1, {3, 6, 7, 0x0E}, {{0x5560, 8}, {0x5578, 8}, {0x5580, 8}}},
      {0x2F, 0x5C8C, {}, {{0x575E, 8}, {0x5766, 8}, {0x576E, 8}}},
      {0x2F, 0x7143, {3}, {{0x577E, 8}, {0x5786, 8}}},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(testing::Message() << std::hex << t.bank << ":" << t.table);
    std::vector<uint8_t> frames = t.fixed;
    for (const auto& [sequence, length] : t.sequences) {
      for (int at = 0; at < length; at += 2) frames.push_back(rom_byte(0x14, sequence + at));
    }
    const uint8_t highest = *std::max_element(frames.begin(), frames.end());
    for (int frame = 0; frame < 2; ++frame) EXPECT_GE(rom_word(t.bank, t.table + 2u * frame), 0x4000) << frame;
    for (int frame = 0; frame <= highest; ++frame) {
      EXPECT_EQ(rom_word(t.bank, t.table + 2u * frame), rom_word(t.bank, t.table + 2u * (frame % 2)))
          << std::hex << t.bank << ":" << t.table << " frame " << frame;
    }
  }
}

// The closing screen's actors hide in frame 0F (the frame an exit's glide
// gives them at X F0, and the one a section end leaves): an empty frame, its
// first byte the end mark; frames 0-0E show their figure.
TEST(SceneSequencerActorsLayout, ClosingActorsHideInFrame0F) {
  constexpr uint8_t kEndOfFrame = 0x80;
  EXPECT_EQ(rom_byte(0x14, rom_word(0x14, 0x6D29 + 2 * 0x0F)), kEndOfFrame);
  for (int frame = 0; frame < 0x0F; ++frame) {
    EXPECT_NE(rom_byte(0x14, rom_word(0x14, 0x6D29 + 2u * frame)), kEndOfFrame) << frame;
  }
}

}  // namespace

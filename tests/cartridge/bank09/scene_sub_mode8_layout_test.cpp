// Where sub-mode 8 stands: its entry, handlers, scripts and machines at the
// addresses their tables and callers reach, the dispatches and their tables
// word for word, the opening's raster-effect call, the bob and wobble steps,
// and the spawner's table of seven entries with the eighth read from the
// instruction after it.

#include <algorithm>
#include <numeric>
#include <vector>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode8Layout, RoutinesStandAtTheirEntries) {
  expect_labels_at(kBank, {{0x706B, run_sub_mode8},
                           {0x7091, open_sub_mode8},
                           {0x709A, run_sub_mode8_scene1},
                           {0x70C5, run_sub_mode8_scene2},
                           {0x7119, run_sm8_scene2_script},
                           {0x72DC, sm8_end_scene2},
                           {0x72E4, run_sm8_scene1_script},
                           {0x73AC, sm8_end_scene1},
                           {0x73B4, run_sm8_wobble},
                           {0x73DE, sm8_wobble_steps},
                           {0x73EE, run_sm8_actor1},
                           {0x741A, run_sm8_actor1.bob_steps},
                           {0x7454, run_sm8_spawner},
                           {0x74D4, sm8_spawns}});
  expect_fixed_operands(kBank, {{0x7091, 0x7091, 0xCD, 0x3DB2, "the opening raster effect"}});
  // Scene 2's script and the spawner are translated from the bytes before
  // them: the frame end's operand bytes, an unused byte.
  expect_fall_back_in_step(kBank, {{0x7116, 0x7117}, {0x7447, 0x7453}});
}

TEST(SceneSubMode8Layout, DispatchesThroughTheirTables) {
  expect_dispatch_tables(
      kBank, 0x7454,
      {{0x706B, 0x706F, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x7091, 0x709A, 0x1C20, 0x4261, 0x3D9E,
                         0x4281, 0x1EFB, 0x70C5, 0x3DC6, 0x41AD, 0x4023}},
       {0x7119, 0x7121, {0x4200, 0x7149, 0x717B, 0x718B, 0x719D, 0x71CD, 0x4200, 0x71DE, 0x71F1, 0x7207,
                         0x7216, 0x722F, 0x7249, 0x7257, 0x7268, 0x728D, 0x72A1, 0x72C6, 0x4200, 0x72DC}},
       {0x72E4, 0x72EC, {0x4212, 0x730C, 0x7322, 0x41F7, 0x732A, 0x41F7, 0x7333, 0x733B, 0x7353, 0x41F7,
                         0x735B, 0x736F, 0x7392, 0x73A4, 0x4209, 0x73AC}},
       {0x73B4, 0x73B8, {run_sm8_wobble.still.address, run_sm8_wobble.wobble.address}},
       {0x73EE, 0x73F2,
        {run_sm8_actor1.draw.address, run_sm8_actor1.bob.address, run_sm8_actor1.rise_start.address,
         run_sm8_actor1.rise.address, run_sm8_actor1.fall_start.address, run_sm8_actor1.fall.address}}});
}

// The bob and the wobble take the same 16 Y steps, which come back to the
// start.
TEST(SceneSubMode8Layout, BobAndWobbleStepsAreOneCycle) {
  const std::vector<uint8_t> bob = rom_bytes_of(kBank, 0x741A, 16), wobble = rom_bytes_of(kBank, 0x73DE, 16);
  EXPECT_EQ(bob, wobble);
  int sum = 0;
  for (const uint8_t step : bob) sum += int8_t(step);
  EXPECT_EQ(sum, 0);
  EXPECT_TRUE(std::any_of(bob.begin(), bob.end(), [](uint8_t step) { return step != 0; })) << "it moves";
}

// Seven entries of kinds 0-2 whose waits (at least one frame each) come to
// 337 frames, the first spawning at once; the eighth is the first
// instruction of sub-mode 10's entry: a wait of $FA and a kind that starts
// nothing.
TEST(SceneSubMode8Layout, SpawnerTableHasSevenEntriesAndTheEntryAfterIt) {
  int frames = 0;
  for (int entry = 0; entry < 7; ++entry) {
    const uint8_t wait = rom_byte(kBank, 0x74D4 + 2 * entry), kind = rom_byte(kBank, 0x74D5 + 2 * entry);
    EXPECT_LE(kind, 2) << entry;
    frames += std::max<int>(wait, 1);
  }
  EXPECT_LE(rom_byte(kBank, 0x74D4), 1);
  EXPECT_EQ(frames, 337);
  expect_rom_bytes(kBank, {{0x74E2, {0xFA, 0xF2, 0xC6}}});
}

}  // namespace

// Where the closing sections' script primitives stand: the raster scroll
// machines with their step tables, the drifts, the timeline steps that the
// timelines reach from their tables or by jumps, the instructions other code
// names, and the glide tables.

#include <set>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint16_t kRangeEnd = 0x6FD0;
constexpr uint16_t kMachineRest = 0x42DD;

TEST(SceneScriptPrimitivesLayout, EntriesStandWhereTablesAndTimelinesReachThem) {
  expect_labels_at(kBank, {{0x6BBE, raster_machine_scroll_to_0},
                           {0x6BD2, raster_wait_for_cue_7},
                           {0x6BDB, raster_scroll_main_to_0},
                           {0x6BFC, raster_machine_scroll_to_60},
                           {0x6C10, raster_wait_for_layout},
                           {0x6C18, raster_band_mode_2},
                           {0x6C20, raster_scroll_main_to_60},
                           {0x6C42, raster_band_off_at_split_78},
                           {0x6C4F, raster_machine_band_at_48},
                           {0x6C77, raster_machine_band_at_48_rest},
                           {0x6C78, raster_machine_band_at_1d},
                           {0x6CA0, raster_machine_band_at_1d_rest},
                           {0x6CA1, raster_machine_band_4_from_script},
                           {0x6CC8, raster_machine_band_at_4d},
                           {0x6CF0, raster_machine_band_at_4d_rest},
                           {0x6CF1, scroll_drift_band_double},
                           {0x6CFF, scroll_drift_half},
                           {0x6D13, scroll_drift_slow_right},
                           {0x6D29, scroll_drift_slow_left}});
  expect_labels_at(kBank, {{0x6D3F, place_actor_pair_row_90},
                           {0x6D43, place_actor_pair_row_40},
                           {0x6D5C, section_opening_preset},
                           {0x6D93, section_opening_preset_60},
                           {0x6DCA, section_start_scroll},
                           {0x6E03, section_start_scrolls},
                           {0x6E33, area_layout_1},
                           {0x6E4E, area_layout_2},
                           {0x6E69, timeline_wait_1e_frames},
                           {0x6E6D, timeline_wait_3c_frames},
                           {0x6E71, timeline_wait_5a_frames},
                           {0x6E75, timeline_wait_78_frames},
                           {0x6E89, write_tiles_rows_8_15},
                           {0x6E8D, write_tiles_rows_16_23},
                           {0x6E91, write_tiles_rows_0_7},
                           {0x6EBB, write_tiles_rows_8_15_with_sound},
                           {0x6EBF, write_tiles_rows_16_23_with_sound},
                           {0x6EC3, write_tiles_rows_0_7_with_sound},
                           {0x6EFA, timeline_tile_sound},
                           {0x6F03, timeline_blank_sound},
                           {0x6F0C, queue_one_vram_write},
                           {0x6F1A, glide_actor_left},
                           {0x6F2E, glide_actor_right},
                           {0x6F3C, glide_delta},
                           {0x6F4A, glide_deltas_right},
                           {0x6F53, glide_deltas_left},
                           {0x6F5C, glide_areas_and_blank_columns}});
}

TEST(SceneScriptPrimitivesLayout, MachinesDispatchToTheirSteps) {
  expect_dispatch_tables(kBank, kRangeEnd, {
      {0x6BBE, 0x6BC6, {0x6C10, 0x6BD2, 0x6C18, 0x6BDB, 0x6C42, kMachineRest}},
      {0x6BFC, 0x6C04, {0x6C10, 0x6BD2, 0x6C18, 0x6C20, 0x6C42, kMachineRest}},
      {0x6C4F, 0x6C56, {0x6C5C, 0x6C6A, 0x6C77}},
      {0x6C78, 0x6C7F, {0x6C85, 0x6C93, 0x6CA0}},
      {0x6CA1, 0x6CA5, {0x6CAB, 0x6CB4, 0x6CC4}},
      {0x6CC8, 0x6CCF, {0x6CD5, 0x6CE3, 0x6CF0}},
  });
  // The heads that drift first call their drift.
  expect_fixed_operands(kBank, {
      {0x6C4F, 0x6C4F, 0xCD, 0x6CF1, "band at $48: the double drift"},
      {0x6C78, 0x6C78, 0xCD, 0x6CFF, "band at $1D: the half drift"},
      {0x6CC8, 0x6CC8, 0xCD, 0x6CFF, "band at $4D: the half drift"},
  });
}

// Instructions that other code names, and the translations that begin on
// operand bytes.
TEST(SceneScriptPrimitivesLayout, NamedInstructionsAndOperandByteStarts) {
  expect_fixed_operands(kBank, {
      {0x6DCA, 0x6DD8, 0xFA, w_scene_section, "the section read for the start scroll"},
      {0x6DCA, 0x6DFC, 0xEA, w_kqv_effect, "colour effect 9 requested"},
      {0x6DCA, 0x6DFF, 0xCD, 0x3E3E, "the colour effect's far call"},
      {0x6D5C, 0x6D6E, 0xCD, 0x6DCA, "the start scroll of the $30 opening"},
      {0x6D93, 0x6DA5, 0xCD, 0x6DCA, "the start scroll of the $60 opening"},
  });
  // 16:6CC3 is the last byte of step 1's jump, 16:6F01 the operand of the
  // first sound's request.
  expect_straight_runs(kBank, {{0x6CB4, {0x6CC4}, {0x6CC3}}, {0x6EFA, {0x6F03}, {0x6F01}}});
  expect_fall_back_in_step(kBank, {{0x6CB4, 0x6CC3}, {0x6EFA, 0x6F01}});
}

// Nine deltas each: the right glide's are non-negative and start slowly up
// to its steady 2 pixels a frame (entry 0); the left glide's are their
// negatives. The first frame (timer 1) moves, so that an exit from scroll 0
// does not end in its first frame, and on its way once round the upper
// band's scroll meets every multiple of 8, so that the exit blanks each of
// the 32 map columns (16:6F5C).
TEST(SceneScriptPrimitivesLayout, GlideTablesAreNegativesOfEachOther) {
  const std::vector<uint8_t> right = rom_bytes_of(kBank, 0x6F4A, 9), left = rom_bytes_of(kBank, 0x6F53, 9);
  EXPECT_EQ(right[0], 2);
  for (size_t i = 0; i < right.size(); ++i) {
    EXPECT_GE(int8_t(right[i]), 0) << i;
    EXPECT_LE(right[i], right[0]) << i;
    EXPECT_EQ(uint8_t(-right[i]), left[i]) << i;
  }
  EXPECT_GT(right[1], 0) << "the first frame's delta";
  std::set<int> columns;
  int scroll = 0, timer = 0;
  do {
    ++timer;
    scroll = (scroll + right[timer < 9 ? timer : 0]) & 0xFF;
    if (scroll % 8 == 0) columns.insert(scroll / 8);
  } while (scroll != 0 && timer < 1000);
  EXPECT_EQ(columns.size(), 32u) << "columns blanked in " << timer << " frames";
}

// Every section's last scroll reaches its end: to $60 from below, or to 0 in
// scene 4, so the cue comes before the section's timeline moves on.
TEST(SceneScriptPrimitivesLayout, LastSectionsStartBelowTheirScrollEnd) {
  for (int scene = 1; scene <= 6; ++scene) {
    const uint8_t x = rom_byte(kBank, 0x6E03 + (scene - 1) * 8 + 3 * 2 + 1);
    if (scene == 4) {
      EXPECT_GT(x, 0) << scene;
      EXPECT_LE(x, 0x40) << scene;
    } else {
      EXPECT_LT(x, 0x60) << scene;
    }
  }
}

}  // namespace

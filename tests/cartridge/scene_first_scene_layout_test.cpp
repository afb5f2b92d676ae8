// Where bank 09 keeps the new game's first scene: the palette and split
// steps and the actor scripts at the addresses the step list, the scripts'
// tables and sub-mode 2 reach, the dispatchers' forms, their tables byte for
// byte, the call of the bank-12 copy routine, the pair tables and the
// translated units around them.

#include <algorithm>
#include <numeric>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x09;

TEST(FirstSceneLayout, RoutinesStandWhereTheirCallersReachThem) {
  expect_labels_at(kBank, {{0x52A5, run_first_scene_split_step},
                           {0x52B5, wait_before_first_scene_sound},
                           {0x52BF, start_first_scene_sound},
                           {0x52EA, scroll_first_scene_split},
                           {0x531A, end_first_scene_split_step},
                           {0x5323, run_first_scene_palette_step},
                           {0x5335, wait_before_first_palette_change},
                           {0x533F, change_to_first_palettes},
                           {0x534B, queue_first_scene_bgp},
                           {0x535E, wait_before_second_palette_change},
                           {0x5362, change_to_second_palettes},
                           {0x5370, end_first_scene_palette_step},
                           {0x5377, load_first_scene_palette_set},
                           {0x53A4, run_first_scene_script},
                           {0x53F2, start_first_scene_pair_hops},
                           {0x53FD, wait_for_first_scene_pair_hop},
                           {0x540D, start_first_scene_pair_high_hops},
                           {0x543E, hide_first_scene_actor1},
                           {0x5457, run_first_scene_actor3_script},
                           {0x5519, start_first_scene_closing},
                           {0x557B, run_first_scene_closing_script},
                           {0x55C7, first_scene_actor1_bounce_pairs},
                           {0x5617, end_first_scene_closing},
                           {0x561D, run_first_scene_actor2_closing},
                           {0x5671, first_scene_actor2_bounce_pairs},
                           {0x5691, first_scene_actor2_rests}});
  EXPECT_EQ(rom_byte(kBank, 0x5691), 0xC9) << "the lone return after actor 2's pairs";
}

// Each step and script counts its timer and dispatches on its state with an
// RST 28 eight bytes on, its table after it naming the states' routines.
TEST(FirstSceneLayout, DispatchersAndTheirTables) {
  struct Dispatcher {
    uint16_t entry, timer, state;
    std::vector<uint16_t> targets;
  };
  const Dispatcher dispatchers[] = {
      {0x52A5, w_scene_timer, w_scene_substep, {0x52B5, 0x52BF, 0x52EA, 0x531A}},
      {0x5323, w_scene_timer, w_raster_fx_state, {0x5335, 0x533F, 0x535E, 0x5362, 0x5370}},
      {0x53A4, w_script2_timer, w_script2_state, {0x4209, 0x53CC, 0x53E9, 0x41F7, 0x53F2, 0x53FD, 0x41F7, 0x5405, 0x53E9, 0x41F7,
                                0x540D, 0x53FD, 0x41F7, 0x5418, 0x5427, 0x544A}},
      {0x5457, w_script4_timer, w_script4_state, {0x5479, 0x5490, 0x5498, 0x54AC, 0x54B4, 0x54C1, 0x54C9, 0x54D1, 0x54E5, 0x54F3,
                                0x5502, 0x5562, 0x5571}},
      {0x557B, w_script2_timer, w_script2_state, {0x5591, 0x4200, 0x55A8, 0x55A8, 0x55A8, 0x41F7, 0x5617}},
      {0x561D, w_script3_timer, w_script3_state, {0x423F, 0x5631, 0x423F, 0x5643, 0x5651, 0x5691}},
  };
  for (const Dispatcher& d : dispatchers) {
    SCOPED_TRACE(testing::Message() << std::hex << d.entry);
    EXPECT_EQ(rom_bytes_of(kBank, d.entry, 8),
              (std::vector<uint8_t>{0x21, uint8_t(d.timer), uint8_t(d.timer >> 8), 0x34, 0xFA, uint8_t(d.state),
                                    uint8_t(d.state >> 8), 0xEF}));
    std::vector<uint8_t> table;
    for (const uint16_t target : d.targets) table.insert(table.end(), {uint8_t(target), uint8_t(target >> 8)});
    EXPECT_EQ(rom_bytes_of(kBank, uint16_t(d.entry + 8), table.size()), table);
  }
}

// The palette set's load calls the copy routine at D340 from 5393; the
// addresses other code names start instructions on their routines' runs.
TEST(FirstSceneLayout, NamedAddressesStartInstructions) {
  expect_fixed_operands(kBank, {{0x5377, 0x5393, 0xCD, w_bank12_copy_routine, "the bank-12 copy routine"}});
  expect_straight_runs(kBank, {{0x52EA, {0x5317}, {0x5319}},
                               {0x533F, {0x534B}, {}},
                               {0x5362, {0x5370}, {}},
                               {0x5562, {0x556E}, {0x5570}},
                               {0x5427, {0x543E}, {}},
                               {0x5502, {0x5519, 0x5562}, {}}});
  expect_fall_back_in_step(kBank, {{0x5317, 0x5319}, {0x556E, 0x5570}});
}

// Each pair table's passes end where they began: actor 1 bounces right and
// back, actor 2 on the spot.
TEST(FirstSceneLayout, PairTablesEndWhereTheyBegan) {
  struct Table {
    uint16_t from;
    int pairs;
  };
  for (const Table& t : {Table{0x55C7, 40}, Table{0x5671, 16}}) {
    const std::vector<uint8_t> bytes = rom_bytes_of(kBank, t.from, size_t(2 * t.pairs));
    int dy = 0, dx = 0, highest = 0, y = 0;
    for (size_t i = 0; i < bytes.size(); i += 2) {
      y += int8_t(bytes[i]);
      highest = std::min(highest, y);
      dy += int8_t(bytes[i]);
      dx += int8_t(bytes[i + 1]);
    }
    EXPECT_EQ(dy, 0) << std::hex << t.from;
    EXPECT_EQ(dx, 0) << std::hex << t.from;
    EXPECT_LT(highest, -8) << "a bounce that shows";
  }
}

TEST(FirstSceneLayout, TranslatedRegions) {
  expect_translated_regions(kBank, {
                                       {"body", 0x5319, {0x531A}},
                                       {"body", 0x5323, {}},
                                       {"body", 0x543E, {}},
                                       {"body", 0x544A, {}},
                                       {"body", 0x5457, {}},
                                       {"body", 0x5519, {}},
                                       {"body", 0x5570, {0x5571}},
                                       {"body", 0x5617, {}},
                                       {"body", 0x561D, {}},
                                       {"body", 0x5671, {0x5691}},
                                       {"body", 0x4059, {0x52A5, 0x52B5, 0x52BF, 0x52EA, 0x5335, 0x533F, 0x535E,
                                                         0x5362, 0x5370, 0x53A4, 0x53CC, 0x5427, 0x5479, 0x5502,
                                                         0x5562, 0x557B, 0x5591, 0x55A8, 0x5631, 0x5651}},
                                   });
}

}  // namespace

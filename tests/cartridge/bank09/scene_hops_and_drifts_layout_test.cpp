// Where bank 09's small hops, drift paths, nudges and random-interval sound
// stand, as the scene code that calls them fixes it: their entries, the hop
// machines' dispatch tables, the pair tables byte for byte and the curves.

#include <numeric>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneHopsAndDriftsLayout, RoutinesStandWhereTheScenesCallThem) {
  expect_labels_at(kBank, {{0x4EC8, hop_scene_actor4},
                           {0x4EEC, hop_scene_actor5},
                           {0x4F10, jump_off_scene_actor6},
                           {0x4F34, jump_off_curve},
                           {0x4F54, small_hop_curve},
                           {0x4F64, decrement_position_byte},
                           {0x4F70, decrement_position_byte_every_4th_tick},
                           {0x4F78, nudge_right_then_down},
                           {0x4FA2, sink_scene_actor2},
                           {0x4FAF, sink_scene_actor1},
                           {0x4FDC, sinking_drift_right},
                           {0x4FE2, sinking_drift_left},
                           {0x4FE8, take_off_scene_actor1},
                           {0x4FF0, take_off_scene_actor2},
                           {0x4FF8, take_off_left},
                           {0x5028, take_off_scene_actor7},
                           {0x5067, take_off_right},
                           {0x506D, increment_position_byte_every_4th_tick},
                           {0x5074, increment_position_byte_on_even_ticks},
                           {0x507B, increment_position_byte_on_even_ticks_reading},
                           {0x5084, play_ambient_sound},
                           {0x7D9C, draw_ambient_sound_period}});
  EXPECT_EQ(rom_byte(kBank, 0x509B), 0xC9) << "the sound's return ends the range";
}

// Each hop machine dispatches on its hop byte with an rst $28 five bytes on,
// its two states' routines following the table.
TEST(SceneHopsAndDriftsLayout, HopMachinesDispatchThroughTheirTables) {
  for (const uint16_t machine : {0x4EC8, 0x4EEC, 0x4F10}) {
    SCOPED_TRACE(testing::Message() << std::hex << machine);
    EXPECT_EQ(rom_byte(kBank, machine + 4), 0xEF);
    EXPECT_EQ(rom_word(kBank, machine + 5), machine + 9);
    expect_instruction_starts(kBank, machine + 9, {rom_word(kBank, machine + 7)});
  }
}

TEST(SceneHopsAndDriftsLayout, PairTablesAndCurvesHoldTheirSteps) {
  expect_rom_bytes(kBank, {{0x4FDC, {0x02, 0x01, 0x01, 0x01, 0x00, 0x01}},
                           {0x4FE2, {0x02, 0xFF, 0x01, 0xFF, 0x00, 0xFF}},
                           {0x4FF8, {0x00, 0xFE, 0xFF, 0xFE, 0xFE, 0xFE}},
                           {0x5067, {0x00, 0x01, 0xFF, 0x01, 0xFE, 0x01}}});
  const auto sum = [](uint16_t from, size_t count) {
    const std::vector<uint8_t> bytes = rom_bytes_of(kBank, from, count);
    return std::accumulate(bytes.begin(), bytes.end(), 0, [](int s, uint8_t b) { return s + int8_t(b); });
  };
  EXPECT_EQ(sum(0x4F34, 0x20), 16) << "the jump-off ends 16 lower";
  EXPECT_EQ(sum(0x4F54, 0x10), 0) << "the small hop ends where it began";
}

}  // namespace

// What stands where other code relies on it in scene 3's and scene 4's own
// closing sections: the steps and the script states at their fixed
// addresses, the scripts' state tables word for word, the routines the steps
// call in their order, and the two figure tables.

#include <numeric>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kCall = 0xCD, kJp = 0xC3, kJr = 0x18;

TEST(SceneClosingSections3And4Layout, RoutinesStandWhereOtherCodeFixesThem) {
  expect_labels_at(kBank, {
      {0x5AA4, scene3_closing_section_1},     {0x5AAD, scene3_closing_section_2},
      {0x5AB9, shared_closing_section_3},     {0x5AC5, run_scene3_rise_script},
      {0x5ADD, scene3_rise_place_player},     {0x5AE7, scene3_send_xqv_3_and_advance},
      {0x5AEF, scene3_give_object},           {0x5B00, scene3_rise_sink_view},
      {0x5B09, scene3_rise_to_top},           {0x5B11, run_scene3_climb_script},
      {0x5B31, scene3_climb_place_player},    {0x5B3E, scene3_climb_scroll_view},
      {0x5B47, scene3_climb_up},              {0x5B50, scene3_climb_band_mode_4},
      {0x5B58, run_scene3_crossing_script},   {0x5B70, scene3_crossing_place_player},
      {0x5B86, scene3_crossing_start_movers}, {0x5BA3, scene_4_steps},
      {0x5E95, scene4_bob_pair},              {0x5EC3, scene4_bob_offsets},
      {0x5ED3, scene4_closing_section_1},     {0x5EE2, scene4_closing_section_2},
      {0x5EEA, scene4_closing_section_3},     {0x5EF2, scene4_closing_section_4},
      {0x5F07, run_scene4_bob_script},        {0x5F23, scene4_bob_place},
      {0x5F52, scene4_bob_show},              {0x5F67, scene4_bob_drift_in},
      {0x5F70, scene4_bob_early_movers},      {0x5F82, scene4_bob_drift_on},
      {0x5F9C, scene4_bob_drift_off},         {0x5FA5, run_scene4_walkers_script},
      {0x5FE3, scene4_walkers_place},         {0x6003, scene4_pair_start_walk},
      {0x6012, scene4_pair_walk_to_stop},     {0x602A, scene4_pair_walk_out},
      {0x6042, scene4_jumper_start_walk},     {0x604B, scene4_jumper_walk_to_jump},
      {0x605F, scene4_jumper_jump},           {0x606F, scene4_jumper_land},
      {0x607E, scene4_jumper_walk_out},       {0x608D, scene4_jump_steps},
      {0x60B1, scene_5_steps},
  });
  // The steps' calls in order; sections 2 and 3 of scene 4 join section 1's
  // step at its script call.
  expect_fixed_operands(kBank, {
      {0x5AA4, 0x5AA4, kCall, 0x721C, "timeline 1"},     {0x5AA4, 0x5AA7, kCall, 0x5AC5, "script 1"},
      {0x5AA4, 0x5AAA, kJp, 0x50DB, "figures and end"},  {0x5AAD, 0x5AB0, kCall, 0x6CA1, "band 4 machine"},
      {0x5AAD, 0x5AB3, kCall, 0x5B11, "script 2"},       {0x5AB9, 0x5ABC, kCall, 0x6C78, "band machine"},
      {0x5AB9, 0x5ABF, kCall, 0x5B58, "script 3"},       {0x5AB9, 0x5AC2, kJp, 0x50DB, "figures and end"},
      {0x5ED3, 0x5ED6, kCall, 0x6CFF, "drift"},          {0x5ED3, 0x5ED9, kCall, 0x5F07, "script"},
      {0x5ED3, 0x5EDC, kCall, 0x5E95, "bobbing pair"},   {0x5ED3, 0x5EDF, kJp, 0x50E1, "movers and end"},
      {0x5EE2, 0x5EE8, kJr, 0x5ED9, "section 1 on"},     {0x5EEA, 0x5EF0, kJr, 0x5ED9, "section 1 on"},
      {0x5EF2, 0x5EF5, kCall, 0x6BBE, "scroll machine"}, {0x5EF2, 0x5EF8, kCall, 0x5FA5, "script 4"},
      {0x5EF2, 0x5F04, kJp, 0x50E1, "movers and end"},   {0x605F, 0x6062, 0x11, 0x60B1, "the jump's end"},
  });
  // The jump table read as code from the jump back's last operand runs into
  // scene 5's step-list head in step.
  expect_instruction_starts(kBank, 0x608B, {0x60B1});
}

TEST(SceneClosingSections3And4Layout, TheScriptsStateTablesWordForWord) {
  const uint16_t cue1 = 0x6626, cue2 = 0x662F, cue3 = 0x6638, cue4 = 0x6641, f0 = 0x65F7, w78 = 0x6601,
                 w3c = 0x6605, rest = 0x42DD, walk_left = 0x5174, walk_off = 0x5198, give = 0x5AEF;
  expect_dispatch_tables(kBank, 0x5B11, {
      {0x5AC5, 0x5ACD, {0x5ADD, cue2, f0, give, walk_left, 0x5B00, 0x5B09, rest}}});
  expect_dispatch_tables(kBank, 0x5B58, {
      {0x5B11, 0x5B19, {0x5B31, cue1, w78, 0x5B3E, f0, give, 0x5B47, w3c, 0x5B50, cue3, walk_off, rest}}});
  expect_dispatch_tables(kBank, 0x5BA3, {
      {0x5B58, 0x5B60, {0x5B70, cue2, give, walk_left, cue3, 0x5B86, walk_off, rest}}});
  expect_dispatch_tables(kBank, 0x5FA5, {
      {0x5F07, 0x5F0F, {0x5F23, cue2, 0x5F52, 0x5F67, w78, 0x5F70, cue3, 0x5F82, 0x5F9C, rest}}});
  expect_dispatch_tables(kBank, 0x608D, {
      {0x5FA5, 0x5FAD, {0x5FE3, cue1, f0, w78, 0x5730, cue4, f0, w78, 0x5725, f0, w78, 0x6003, 0x6012, w78,
                        0x6003, 0x602A, w78, 0x5734, cue3, 0x6042, 0x604B, 0x605F, 0x606F, w78, 0x6042,
                        0x607E, rest}}});
}

// The bob returns to its start after a cycle; the jump lands where it rose.
TEST(SceneClosingSections3And4Layout, TheFigureTablesReturnToTheirStart) {
  struct Table {
    uint16_t address;
    size_t length;
  };
  for (const Table& t : {Table{0x5EC3, 16}, Table{0x608D, 36}}) {
    const std::vector<uint8_t> bytes = rom_bytes_of(kBank, t.address, t.length);
    EXPECT_EQ(std::accumulate(bytes.begin(), bytes.end(), 0, [](int sum, uint8_t b) { return sum + int8_t(b); }), 0)
        << std::hex << t.address;
  }
}

}  // namespace

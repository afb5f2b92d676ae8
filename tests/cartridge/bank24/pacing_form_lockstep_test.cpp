// The pacing form in lock-step: translated and interpreted machines started
// from one fixture state run the main loop a frame at a time, compared after
// every instruction, memory included, from the contact that starts the form
// through state 0x98, walks, a jump, a knock-back, the release of the second
// sprite and a bounce off an object, to the form's end in a block and the
// change-over that follows. The tests play the level frame's second-sprite
// update (00:0FD4) and the contact code's calls, between frames on both
// machines, translated and interpreted.

#include <cstddef>
#include <cstring>
#include <string>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kContactScreenX = w_contact_obj + 6;

struct PacingRun {
  explicit PacingRun(int model) : translated(make_cartridge_context(model)), interpreted(make_cartridge_context(model)) {
    for (QVContext* c : {translated.get(), interpreted.get()}) {
      start_for_fixture(c);
      const uint16_t main_loop = c->pc;
      // What the level start leaves for the tile swaps: the level's VBlank
      // handler with its BG-update code and the tile-copy routine.
      map_rom_bank(c, 0x27);
      memory(c, w_bg_map_updates) = 0;
      memory(c, w_bg_update_addr_len) = 0;
      for (const uint16_t routine : {0x552C, 0x5580, 0x56A2}) call_routine(c, routine, Engine::interpreter);
      stand_on_floor(c);
      for (const int column : {2, 29}) {
        block(c, kFloorRow - 1, column) = kSolid;
        block(c, kFloorRow - 2, column) = kSolid;
      }
      // 01:4B80's start of the form: its flags, 24:5249 for state 0x98 to run.
      memory(c, w_form_b0_active) = 1;
      memory(c, w_alt_tileset_active) = 1;
      put(c, w_form_modes, {1, 2, 1});
      put(c, w_player_next_routine, {0x52, 0x49});
      call_routine(c, start_player_transition, Engine::interpreter);
      c->pc = main_loop;
      map_bank_05(c);
    }
  }
  // One frame with `input` held, then the second sprite's update; false once
  // the test has failed.
  bool frame(const std::string& input = "") {
    const std::string script = "F0:" + input + ":1";
    expect_lockstep_frames(translated.get(), interpreted.get(), 1, input.empty() ? nullptr : script.c_str());
    call(0x0FD4);
    return !testing::Test::HasFailure();
  }
  // Frames with `input` while the state is `state` (at most `limit`); the
  // frames run.
  int while_in(uint8_t state, int limit, const std::string& input = "") {
    int frames = 0;
    while (this->state() == state && frames < limit && frame(input)) ++frames;
    return frames;
  }
  // A routine called on both machines where the main loop stands, with
  // interrupts off (one pending is taken after it), the registers kept.
  void call(uint16_t address, const std::function<void(QVContext*)>& before = [](QVContext*) {}) {
    for (QVContext* c : {translated.get(), interpreted.get()}) {
      uint8_t registers[offsetof(QVContext, stopped)];
      std::memcpy(registers, c, sizeof registers);
      c->ime = 0;
      before(c);
      call_routine(c, address, c == translated.get() ? Engine::dispatcher : Engine::interpreter);
      std::memcpy(c, registers, sizeof registers);
    }
  }
  uint8_t state() { return memory(translated.get(), w_player_state); }
  QVContextPtr translated, interpreted;
};

class PacingFormLockstep : public testing::TestWithParam<int> {};

TEST_P(PacingFormLockstep, FromTheContactToTheFormsEnd) {
  PacingRun run(GetParam());
  QVContext* c = run.translated.get();
  ASSERT_LE(run.while_in(0x98, 20), 9) << "eight frames of the swap, after the fixture's own";
  ASSERT_EQ(run.state(), 0xB0);
  EXPECT_EQ(run.while_in(0xB0, 30), 30) << "walking";
  // A jump, landed.
  ASSERT_TRUE(run.frame("A"));
  ASSERT_EQ(run.state(), 0xB3);
  EXPECT_LT(run.while_in(0xB3, 60, "R"), 60);
  ASSERT_EQ(run.state(), 0xB0);
  // A knock-back from an object to the right, in the next jump's rise.
  ASSERT_TRUE(run.frame("A"));
  for (int frame = 0; frame < 4; ++frame) ASSERT_TRUE(run.frame());
  run.call(0x5093, [](QVContext* m) {
    map_rom_bank(m, 0x01);
    memory(m, kContactScreenX) = uint8_t(memory(m, w_player_screen_x) + 8);
  });
  for (QVContext* m : {run.translated.get(), run.interpreted.get()}) map_bank_05(m);
  ASSERT_EQ(run.state(), 0xB5);
  EXPECT_EQ(memory(c, w_player_facing), 0);
  EXPECT_LT(run.while_in(0xB5, 60, "R"), 60);
  ASSERT_EQ(run.state(), 0xB0);
  // B: the release, the second sprite flying; a low bounce off an object
  // takes the player out of state 0xB4 while it flies on.
  ASSERT_TRUE(run.frame("B"));
  ASSERT_EQ(run.state(), 0xB4);
  EXPECT_EQ(run.while_in(0xB4, 40), 40);
  EXPECT_EQ(memory(c, w_player_effect_on), 1);
  run.call(0x088B);
  ASSERT_EQ(run.state(), 0xB3);
  EXPECT_EQ(memory(c, w_player_action_timer), 0x0B);
  EXPECT_LT(run.while_in(0xB3, 60), 60);
  int flying = 0;
  while (memory(c, w_player_effect_on) && flying < 64 && run.frame()) ++flying;
  EXPECT_LT(flying, 64) << "its 64 frames over in the walk";
  EXPECT_EQ(run.state(), 0xB0);
  // Water over the floor: the next jump's body query ends the form; state
  // 0x98 hands the player to 00:2A44 (state 0x16).
  for (QVContext* m : {run.translated.get(), run.interpreted.get()}) {
    for (int column = 0; column < 32; ++column) block(m, kFloorRow - 2, column) = kWater;
  }
  EXPECT_LT(run.while_in(0xB0, 130, "A"), 130);
  EXPECT_LT(run.while_in(0xB3, 60), 60);
  ASSERT_EQ(run.state(), 0x98);
  expect_bytes(c, {{w_form_b0_active, 0}, {w_alt_tileset_active, 0}, {w_player_next_routine, 0x2A}, {0xC69D, 0x44}});
  EXPECT_EQ(run.while_in(0x98, 20), 8);
  EXPECT_EQ(run.state(), 0x16);
  expect_rom_code_translated(c);
}

INSTANTIATE_TEST_SUITE_P(Models, PacingFormLockstep, testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR),
                         [](const testing::TestParamInfo<int>& param) {
                           return param.param == QV_TEST_COLOUR ? "colour" : "monochrome";
                         });

}  // namespace

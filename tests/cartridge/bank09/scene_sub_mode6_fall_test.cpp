// Sub-mode 6's third scene: the object's wobble, the roll's equality test, and
// the whole script from the scene's set-up, all from fixture state on both
// engines.

#include <functional>
#include <map>
#include <vector>

#include "support/calls.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x09;
constexpr uint16_t kObjectX = w_scene_actor4 + 1;

// One call on both engines at frame tick TICK with no sound request pending.
void call(Machines& m, uint16_t address, uint8_t tick = 0) {
  call_on_both(m, address, [tick](QVContext* c) {
    put(c, h_sfx_request, {0xFF, 0x00});
    memory(c, h_frame_tick) = tick;
  }, {});
}

// From a silent countdown the wobble sounds $22 on its first call and then
// every 16th; it places the object at $D1 on phase 0 and at $CF on phase 8
// and leaves X alone on every other call.
TEST(SceneSubMode6Fall, WobbleSoundsEverySixteenAndPlacesOnPhasesZeroAndEight) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_actor4_motion) = 0;
    memory(c, w_scene_sound_countdown) = 0;
  });
  QVContext* c = m.dispatched.get();
  std::vector<int> sounds;
  for (int k = 0; k < 40; ++k) {
    SCOPED_TRACE(k);
    memory(m.interpreted.get(), kObjectX) = memory(c, kObjectX) = 0x50;
    call(m, wobble_fall6_object);
    if (requested_sound_effect(c) == 0x22) sounds.push_back(k);
    const uint8_t expected = k % 16 == 0 ? 0xD1 : k % 16 == 8 ? 0xCF : 0x50;
    EXPECT_EQ(memory(c, kObjectX), expected);
    EXPECT_EQ(memory(c, w_actor4_motion), k + 1);
  }
  EXPECT_EQ(sounds, (std::vector<int>{0, 16, 32}));
  expect_rom_code_translated(c);
}

// The roll moves the object only on even ticks and tests X for equality with
// $20 after the move; the rest wait advances at once if the figure rests.
TEST(SceneSubMode6Fall, RollTestsEqualityAfterItsMoveAndRestWaitAdvancesAtOnce) {
  struct Case {
    uint8_t state, x, tick, rest_timer;
    bool advances;
  };
  const Case cases[] = {{10, 0x1F, 0, 0, true},  {10, 0x1F, 1, 0, false}, {10, 0x20, 1, 0, true},
                        {10, 0x20, 0, 0, false}, {16, 0x00, 0, 0, true},  {16, 0x00, 0, 3, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.state) << " X " << std::hex << int(t.x) << " tick " << int(t.tick));
    Machines m(QV_TEST_MONOCHROME);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, w_script_state, {t.state, 5});
      memory(c, kObjectX) = t.x;
      memory(c, w_scene_sound_countdown) = 3;
      memory(c, w_scene_player_anim_timer) = t.rest_timer;
    });
    call(m, run_fall6_scene_script, t.tick);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_script_state), t.advances ? t.state + 1 : t.state);
    EXPECT_EQ(memory(c, w_script_timer), t.advances ? 0 : 6);
  }
}

// The scene as its set-up leaves it, with the frame handler's own work (the
// figure's hop while active, the figure's frame) after the script each frame,
// until the script clears `w_scene_busy`.
TEST(SceneSubMode6Fall, SceneRunsItsScriptToTheEnd) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_scene_busy) = 1;
    put(c, w_script_state, {0, 0});
    memory(c, w_player_hop) = 0;
    memory(c, h_scroll_x) = 0;
    put(c, w_player_actor, {0x48, 0xD0, 0, 0, 0, 0, 0});
    memory(c, w_player_screen_x) = 0xD0;
    put(c, w_scene_actor4 - 1, {0, 0x40, 0xD0, 0, 0, 0, 0, 1});
    memory(c, w_scene_sound_countdown) = 0;
  });
  QVContext* c = m.dispatched.get();
  std::map<int, int> began;  // script step -> the frame it first ran in
  std::map<int, uint8_t> x_at_end, scroll_at_end, object_y_at_end;
  int landing_sound_frame = -1;
  for (int frame = 1; memory(c, w_scene_busy) != 0 && frame < 3000; ++frame) {
    const uint8_t step = memory(c, w_script_state);
    if (!began.count(step)) began[step] = frame;
    call(m, run_fall6_scene_script, uint8_t(frame));
    if (requested_sound_effect(c) == 0x46) landing_sound_frame = frame;
    if (memory(c, w_script_state) != step) {
      x_at_end[step] = memory(c, w_player_screen_x);
      scroll_at_end[step] = memory(c, h_scroll_x);
      object_y_at_end[step] = memory(c, w_scene_actor4);
    }
    if (memory(c, w_player_hop) != 0) call(m, run_player_hop, uint8_t(frame));
    call(m, run_scene_player, uint8_t(frame));
  }
  ASSERT_EQ(memory(c, w_scene_busy), 0);
  EXPECT_EQ(began.size(), 19u);
  const auto lasts = [&](int step) { return began[step + 1] - began[step]; };
  const std::map<int, int> lengths = {{0, 0x20}, {1, 1},  {2, 32}, {3, 48},   {4, 0x40}, {5, 0x10}, {7, 0x20},
                                      {8, 20},   {9, 28}, {11, 0x10}, {12, 1}, {13, 44}, {14, 0x10}, {17, 0x40}};
  for (const auto& [step, frames] : lengths) EXPECT_EQ(lasts(step), frames) << "step " << step;
  EXPECT_EQ(x_at_end[2], 0x10);
  EXPECT_EQ(x_at_end[3], 0x70);
  EXPECT_EQ(scroll_at_end[3], 0x60) << "the background panned with the figure";
  EXPECT_EQ(x_at_end[13], 0xC8);
  EXPECT_EQ(object_y_at_end[8], 0x5D) << "clamped to the floor";
  EXPECT_EQ(landing_sound_frame, began[9] - 1) << "the landing sounds in the landing frame";
  EXPECT_EQ(object_y_at_end[9], 0x5D) << "back where the bounce began";
  EXPECT_EQ(memory(c, kObjectX), 0x20);
  EXPECT_EQ(memory(c, w_scene_actor4 + 6), 2) << "the object loops";
  EXPECT_EQ(memory(c, w_script_state), 0);
  expect_rom_code_translated(c);
}

}  // namespace

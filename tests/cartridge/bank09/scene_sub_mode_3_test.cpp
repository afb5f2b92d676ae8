// Sub-mode 3's first scene from fixture states on both engines: the pair's
// bob and the script's walk and pan.

#include <functional>

#include "support/code_layout.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x09;

// On a tick with AND 7 = 0 the upper object moves by the step of its
// counter's low four bits and the lower one the other way, the counter counts
// on and the lower one takes the upper one's X; on other ticks only the X.
TEST(SceneSubMode3, PairBobsInOppositePhasesEveryEighthTick) {
  struct Case {
    uint8_t tick, counter;
    bool steps;
  };
  for (const Case& t : {Case{8, 0x00, true}, Case{0, 0x13, true}, Case{0x10, 0xFF, true}, Case{5, 0x02, false}}) {
    SCOPED_TRACE(testing::Message() << "tick " << int(t.tick) << " counter " << int(t.counter));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, h_frame_tick) = t.tick;
      put(c, w_scene_actor1 - 1, {t.counter, 0x54, 0xB8, 0, 0, 0, 0, 1});
      put(c, w_scene_actor2, {0x64, 0x10, 0, 0, 0, 0, 1});
    });
    call_again_on_both(m, bob_and_draw_pair);
    QVContext* c = m.dispatched.get();
    const int8_t d = t.steps ? int8_t(rom_byte(kBank, 0x5FD5u + (t.counter & 0x0F))) : 0;
    EXPECT_EQ(memory(c, w_scene_actor1 - 1), uint8_t(t.counter + (t.steps ? 1 : 0)));
    EXPECT_EQ(memory(c, w_scene_actor1), uint8_t(0x54 + d));
    EXPECT_EQ(memory(c, w_scene_actor2), uint8_t(0x64 - d));
    EXPECT_EQ(memory(c, w_scene_actor2 + 1), 0xB8);
    expect_rom_code_translated(c);
  }
}

// The script's step on its first frame, h_frame_tick counting from 1, run to
// its advance: the figure walks from X $D0 past the wrap to $20 in 40 frames;
// the pan takes the camera from 0 to $60 in 96 frames while the pair drifts
// 24 pixels; the drift out ends at X $20 after the wrap.
TEST(SceneSubMode3, Scene1WalksAndPansToTheirEnds) {
  struct Case {
    uint8_t step;
    std::function<void(QVContext*)> fixture;
    int frames;
    std::function<void(QVContext*)> expect;
  };
  const Case cases[] = {
      {2, [](QVContext* c) { memory(c, w_player_screen_x) = 0xD0; }, 40,
       [](QVContext* c) { EXPECT_EQ(memory(c, w_scene_player_anim), 1); }},
      {7, [](QVContext* c) { memory(c, w_scene_actor1 + 1) = 0xB8; }, 96,
       [](QVContext* c) {
         EXPECT_EQ(memory(c, h_scroll_x), 0x60);
         EXPECT_EQ(memory(c, w_scene_actor1 + 1), 0xB8 + 24);
       }},
      {8, [](QVContext* c) { memory(c, w_scene_actor1 + 1) = 0xD0; }, 0x50 * 4,
       [](QVContext* c) { EXPECT_EQ(memory(c, w_scene_actor1 + 1), 0x20); }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "step " << int(t.step));
    Machines m(QV_TEST_MONOCHROME);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_script_state) = t.step;
      memory(c, h_scroll_x) = 0;
      t.fixture(c);
    });
    int frames = 0;
    while (memory(m.dispatched.get(), w_script_state) == t.step && frames < 400) {
      ++frames;
      on_both(m, [&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(frames); });
      call_again_on_both(m, run_sub_mode3_scene1_script);
    }
    EXPECT_EQ(frames, t.frames);
    t.expect(m.dispatched.get());
    expect_rom_code_translated(m.dispatched.get());
  }
}

}  // namespace

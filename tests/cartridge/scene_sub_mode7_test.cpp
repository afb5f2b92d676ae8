// Sub-mode 7's second scene from fixture state on both engines: the slow
// walk's equality test, the figure's jump and the side script's end.

#include <algorithm>

#include "support/calls.h"
#include "support/scene_screens.h"

namespace {

// One frame of ADDRESS on both engines at frame tick TICK with no sound
// request pending.
void call(Machines& m, uint16_t address, uint8_t tick = 0) {
  call_on_both(m, address, [tick](QVContext* c) {
    put(c, h_sfx_request, {0xFF, 0x00});
    memory(c, h_frame_tick) = tick;
  }, {});
}

// Actor 1 moves only on even ticks, so it reads $88 on two frames; the step
// acts on the first and puts actor 3 to its walk.
TEST(SceneSubMode7, SlowWalkActsOnTheFirstFrameAtItsMark) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script2_state, {2, 0});
    memory(c, w_scene_actor1 + 1) = 0x86;
    memory(c, w_scene_actor2 + 1) = 0x76;
  });
  QVContext* c = m.dispatched.get();
  int frame = 0;
  for (; frame < 8 && memory(c, w_script2_state) == 2; ++frame) call(m, run_sub_mode7_script, uint8_t(frame));
  EXPECT_EQ(frame, 3) << "ticks 0 and 2 move it to $88";
  EXPECT_EQ(memory(c, w_scene_actor1 + 1), 0x88);
  EXPECT_EQ(memory(c, w_scene_actor1 + 6), 5);
  EXPECT_EQ(memory(c, w_scene_actor3 + 6), 0x0F);
  EXPECT_EQ(memory(c, w_scene_actor3 + 5), 8);
}

// Step 37 sets the jump up with sound 1; step 38 then lasts 45 frames and
// leaves the figure 48 lower and 45 to the right.
TEST(SceneSubMode7, FigureJumpsOffInFortyFiveFrames) {
  Machines m(QV_TEST_MONOCHROME);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script2_state, {37, 0});
    memory(c, w_player_screen_y) = 0x40;
    memory(c, w_player_screen_x) = 0x40;
  });
  QVContext* c = m.dispatched.get();
  call(m, run_sub_mode7_script);
  EXPECT_EQ(requested_sound_effect(c), 1);
  EXPECT_EQ(memory(c, w_player_hop_counter), 45);
  int frames = 0;
  int highest = 0x40;
  for (; frames < 60 && memory(c, w_script2_state) == 38; ++frames) {
    call(m, run_sub_mode7_script);
    highest = std::min(highest, int(memory(c, w_player_screen_y)));
  }
  EXPECT_EQ(frames, 45);
  EXPECT_EQ(highest, 0x40 - 16) << "it rises 16 first";
  EXPECT_EQ(memory(c, w_player_screen_y), 0x40 + 48);
  EXPECT_EQ(memory(c, w_player_screen_x), 0x40 + 45);
}

// The side script hops actor 2 off 8 frames after it reaches the edge, then
// stays idle in state 4; a state past its table does nothing either.
TEST(SceneSubMode7, SideScriptHopsActor2OffThenStaysIdle) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script3_state, {3, 0});
    memory(c, w_actor_hop_2) = 0;
  });
  QVContext* c = m.dispatched.get();
  for (int frame = 1; frame <= 8; ++frame) {
    EXPECT_EQ(memory(c, w_actor_hop_2), 0) << frame;
    call(m, run_sub_mode7_side_script);
  }
  EXPECT_EQ(memory(c, w_actor_hop_2), 0x11);
  EXPECT_EQ(memory(c, w_scene_actor2 + 6), 9);
  EXPECT_EQ(memory(c, w_script3_state), 4);
  for (const uint8_t state : {4, 5, 0x80}) {
    on_both(m, [&](QVContext* x) { put(x, w_script3_state, {state, 0}); });
    call(m, run_sub_mode7_side_script);
    EXPECT_EQ(memory(c, w_script3_state), state);
    EXPECT_EQ(memory(c, w_script3_timer), 0);
  }
}

}  // namespace

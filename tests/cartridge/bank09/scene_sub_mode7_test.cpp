// Sub-mode 7's second scene on both engines: played whole from its set-up,
// with its steps' lengths, held hops and end, and from fixture state the slow
// walk's equality test, the figure's jump and the side script's end.

#include <algorithm>
#include <vector>

#include "support/calls.h"
#include "support/scene_play.h"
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

uint8_t state_of(QVContext* c, uint16_t record) { return memory(c, record + 6); }

// What one frame of the scene handler left.
struct SceneFrame {
  uint8_t timer, hop2, hop3, figure_y, figure_x, actor1_x, actor3_x;
  int effect;
};

// The second scene from the state its set-up leaves (step 13 of the list):
// the script's waits and one-frame steps take their frames, the three held
// hops count from their landing, the actors walk to their marks, the figure
// jumps off in 45 frames, and the scene ends with actor 2 left to the side
// script and the others hidden.
TEST(SceneSubMode7, SecondScenePlaysItsFortyOneStepsToTheEnd) {
  Machines m(QV_TEST_COLOUR);
  ScriptStepFrames steps;
  std::vector<SceneFrame> frames;
  const int played = play_scene_step(
      m, run_sub_mode7_scene, 13, 4000,
      [](QVContext* c) {
        run_in_bank_14(c, set_up_scene_7_1_actors);
        map_rom_bank(c, 0x09);
      },
      [&](QVContext* c, int frame) {
        steps.note(memory(c, w_script2_state), frame + 1);
        frames.push_back({memory(c, w_script2_timer), memory(c, w_actor_hop_2), memory(c, w_actor_hop_3),
                          memory(c, w_player_screen_y), memory(c, w_player_screen_x),
                          memory(c, w_scene_actor1 + 1), memory(c, w_scene_actor3 + 1), requested_sound_effect(c)});
      });
  QVContext* c = m.dispatched.get();
  const auto at = [&](int frame) { return frames[size_t(frame - 1)]; };
  ASSERT_EQ(played, steps.first[40]) << "the scene ends on the frame of its last step";
  for (int step = 1; step <= 40; ++step) ASSERT_GT(steps.first[step], steps.first[step - 1]) << "step " << step;

  struct Length {
    int step, frames;
  };
  EXPECT_EQ(steps.advanced_on(0), 64) << "the first wait, from the first frame";
  const Length lengths[] = {{1, 1},  {5, 8},  {6, 1},   {7, 16},  {8, 1},  {10, 16},
                            {11, 1},  {15, 1}, {21, 8}, {22, 1},  {23, 1},  {24, 32}, {27, 1},
                            {30, 10}, {33, 32}, {34, 1}, {36, 32}, {37, 1}, {38, 45}, {39, 64}};
  for (const Length& l : lengths) EXPECT_EQ(steps.length(l.step), l.frames) << "step " << l.step;

  // While the hop runs the step's count stays 0; it acts on the eighth frame
  // after the hop machine has ended it.
  struct Held {
    int step;
    uint8_t SceneFrame::*hop;
  };
  for (const Held& h : {Held{12, &SceneFrame::hop2}, Held{14, &SceneFrame::hop3}, Held{26, &SceneFrame::hop3}}) {
    SCOPED_TRACE(testing::Message() << "step " << h.step);
    int idle = steps.first[h.step];
    while (at(idle).*h.hop != 0) ++idle;
    ASSERT_GT(idle, steps.first[h.step]) << "the hop runs into the step";
    for (int frame = steps.first[h.step]; frame <= idle; ++frame) EXPECT_EQ(at(frame).timer, 0) << frame;
    EXPECT_EQ(steps.advanced_on(h.step), idle + 8);
  }

  // The walks stop at their marks.
  EXPECT_EQ(at(steps.advanced_on(2)).actor1_x, 0x88);
  EXPECT_EQ(at(steps.advanced_on(3)).actor3_x, 0x60);
  EXPECT_EQ(at(steps.advanced_on(16)).actor1_x, 0xC0);
  EXPECT_EQ(at(steps.advanced_on(19)).actor3_x, 0x98);
  EXPECT_EQ(at(steps.advanced_on(29)).actor3_x, 0xC0);

  // Actor 3's two hops on arrival request sound $C8, the jump sound 1; the
  // jump ends 48 lower and 45 to the right.
  std::vector<int> c8_frames;
  for (int frame = 1; frame <= played; ++frame) {
    if (at(frame).effect == 0xC8) c8_frames.push_back(frame);
  }
  EXPECT_EQ(c8_frames, (std::vector<int>{steps.advanced_on(3), steps.advanced_on(19)}));
  EXPECT_EQ(at(steps.advanced_on(37)).effect, 1);
  const SceneFrame before_jump = at(steps.advanced_on(37));
  const SceneFrame after_jump = at(steps.advanced_on(38));
  EXPECT_EQ(after_jump.figure_y, uint8_t(before_jump.figure_y + 48));
  EXPECT_EQ(after_jump.figure_x, uint8_t(before_jump.figure_x + 45));

  EXPECT_EQ(memory(c, h_scroll_x), 0x60);
  EXPECT_EQ(memory(c, w_game_substate), 14);
  EXPECT_EQ(memory(c, w_scene_busy), 0);
  EXPECT_EQ(memory(c, w_script2_state), 0);
  EXPECT_EQ(memory(c, w_script3_state), 4) << "the side script stays in its last state";
  EXPECT_EQ(state_of(c, w_scene_actor2), 9) << "actor 2 left to the side script's hop";
  for (const uint16_t record : {w_scene_actor1, w_scene_actor3, w_scene_actor4, w_scene_actor5, w_scene_actor6}) {
    EXPECT_EQ(state_of(c, record), 0) << std::hex << record;
  }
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

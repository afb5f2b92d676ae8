// Sub-mode 9 of the scene screens on both engines: actor 7's own rise and
// fall from fixture state, the slow walk's equality test, and the scene played
// through the entry from its set-up, frame by frame, with the lengths of the
// script's steps, the held hops and the end of the scene.

#include <vector>

#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x09;
constexpr uint8_t kSceneStep = 7;
constexpr int kSteps = 57;

uint8_t y_of(QVContext* c, uint16_t record) { return memory(c, record); }
uint8_t x_of(QVContext* c, uint16_t record) { return memory(c, record + 1); }
uint8_t state_of(QVContext* c, uint16_t record) { return memory(c, record + 6); }

// One frame of ADDRESS on both engines at frame tick TICK with no sound
// request pending.
void call(Machines& m, uint16_t address, uint8_t tick = 0) {
  on_both(m, [tick](QVContext* c) {
    put(c, h_sfx_request, {0xFF, 0x00});
    memory(c, h_frame_tick) = tick;
  });
  call_again_on_both(m, address);
}

// A request sets the count on a frame of its own, then moves actor 7 16
// pixels in 16 frames, one way only, and ends at 0; state 0 does nothing.
TEST(SceneSubMode9, Actor7RisesOrFallsSixteenAfterASetUpFrame) {
  struct Case {
    uint8_t request;
    int direction;
  };
  for (const Case& t : {Case{1, -1}, Case{3, +1}}) {
    SCOPED_TRACE(testing::Message() << "request " << int(t.request));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_actor_hop_7) = t.request;
      put(c, w_scene_actor7, {0x58, 0x48});
    });
    QVContext* c = m.dispatched.get();
    call(m, run_actor7_rise_or_fall);
    EXPECT_EQ(memory(c, w_actor6_motion_count), 16);
    EXPECT_EQ(memory(c, w_actor_hop_7), t.request + 1);
    EXPECT_EQ(y_of(c, w_scene_actor7), 0x58) << "the set-up frame does not move";
    for (int frame = 1; frame <= 16; ++frame) {
      const int before = y_of(c, w_scene_actor7);
      EXPECT_NE(memory(c, w_actor_hop_7), 0) << frame;
      call(m, run_actor7_rise_or_fall);
      EXPECT_GE((y_of(c, w_scene_actor7) - before) * t.direction, 0) << frame;
    }
    EXPECT_EQ(memory(c, w_actor_hop_7), 0);
    EXPECT_EQ(y_of(c, w_scene_actor7), 0x58 + 16 * t.direction);
    EXPECT_EQ(x_of(c, w_scene_actor7), 0x48);
    call(m, run_actor7_rise_or_fall);
    EXPECT_EQ(y_of(c, w_scene_actor7), 0x58 + 16 * t.direction) << "idle";
  }
}

// Actor 2 moves only on even ticks, so it reads $18 on two frames; the step
// acts on the first and turns actor 7 to face the pair.
TEST(SceneSubMode9, SlowWalkActsOnTheFirstFrameAtItsMark) {
  Machines m(QV_TEST_MONOCHROME);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script2_state, {3, 0});
    memory(c, w_scene_actor1 + 1) = 0x2E;
    memory(c, w_scene_actor2 + 1) = 0x16;
  });
  QVContext* c = m.dispatched.get();
  int frame = 0;
  for (; frame < 8 && memory(c, w_script2_state) == 3; ++frame) call(m, run_sub_mode9_script, uint8_t(frame));
  EXPECT_EQ(frame, 3) << "ticks 0 and 2 move it to $18";
  EXPECT_EQ(x_of(c, w_scene_actor2), 0x18);
  EXPECT_EQ(x_of(c, w_scene_actor1), 0x30);
  EXPECT_EQ(state_of(c, w_scene_actor1), 5);
  EXPECT_EQ(state_of(c, w_scene_actor2), 5);
  EXPECT_EQ(state_of(c, w_scene_actor7), 4);
}

// The records as the screen set-up of this scene leaves them: actors 7 and 3
// at X $F8, 1 at $D8 and 2 at $C0, all at Y $58 and hidden; their loads
// riding; the figure hidden at Y $48, X $D0.
void starting_state(QVContext* c) {
  qv_write8(c, 0xFF70, 1);
  run_in_bank_14(c, set_up_scene_9_actors);
  map_rom_bank(c, kBank);
  memory(c, w_game_substate) = kSceneStep;
  memory(c, w_scene_busy) = 1;
}

// What one frame of the scene left.
struct Frame {
  uint8_t timer, hop2, hop3, actor7_y;
};

// The scene played through the entry until the frame end leaves the scene
// step (at most `most` frames), h_frame_tick counting the frames from 0; the
// frames, and the first frame of each script step (step 0 begins at frame 1).
struct PlayedScene {
  std::vector<Frame> frames;
  int begins[kSteps + 1] = {};
  int length(int step) const { return begins[step + 1] - begins[step]; }
  int last(int step) const { return begins[step + 1] - 1; }
  const Frame& at(int frame) const { return frames[size_t(frame - 1)]; }
};

PlayedScene play_scene(Machines& m, int most) {
  PlayedScene scene;
  scene.begins[0] = 1;
  on_both(m, starting_state);
  for (int frame = 1; frame <= most; ++frame) {
    call(m, run_sub_mode9, uint8_t(frame - 1));
    QVContext* c = m.dispatched.get();
    scene.frames.push_back(
        {memory(c, w_script2_timer), memory(c, w_actor_hop_2), memory(c, w_actor_hop_3), y_of(c, w_scene_actor7)});
    const int step = memory(c, w_game_substate) == kSceneStep ? memory(c, w_script2_state) : kSteps;
    if (step > 0 && scene.begins[step] == 0) scene.begins[step] = frame + 1;
    if (step == kSteps) break;
  }
  return scene;
}

TEST(SceneSubMode9, SceneWalksRisesHopsAndWalksOffInItsStepsFrames) {
  Machines m(QV_TEST_COLOUR);
  const PlayedScene scene = play_scene(m, 4000);
  QVContext* c = m.dispatched.get();
  ASSERT_NE(scene.begins[kSteps], 0) << "the scene ends";
  for (int step = 1; step <= kSteps; ++step) ASSERT_GT(scene.begins[step], scene.begins[step - 1]) << "step " << step;

  // Waits; the steps that act at once; actor 7's walk from $F8 to $48 by 1
  // while the pair walks slowly, and the pair on from $E8 to $18 on even
  // ticks; the waits for actor 7's rise and fall, 16 frames after the frame
  // that starts each; actor 7 on from $48 to $70; actor 3 standing 31 frames,
  // then walking from $F8 to $30; the figure from $D0 by 2 to $30 and from
  // $30 to $B8.
  struct Length {
    int step, frames;
  };
  const Length lengths[] = {
      {0, 64},  {1, 1},   {2, 80},  {3, 96},  {4, 32},  {5, 1},   {6, 17},  {7, 32},  {8, 1},   {9, 17},
      {11, 32}, {12, 1},  {13, 64}, {14, 1},  {15, 128}, {16, 1}, {17, 64}, {18, 1},  {19, 32}, {20, 1},
      {21, 40}, {25, 87}, {26, 32}, {27, 1},  {29, 32}, {30, 1},  {31, 32}, {32, 1},  {34, 32}, {35, 1},
      {37, 8},  {38, 1},  {39, 8},  {40, 1},  {42, 48}, {43, 32}, {44, 1},  {46, 32}, {47, 1},  {49, 32},
      {50, 1},  {52, 32}, {53, 1},  {54, 68}, {55, 64}, {56, 1}};
  for (const Length& l : lengths) EXPECT_EQ(scene.length(l.step), l.frames) << "step " << l.step;

  // Actor 7 rises 16 over step 6's first 16 frames and comes down again in
  // step 9's; the frames that start each do not move it.
  struct Move {
    int step;
    uint8_t from, to;
  };
  for (const Move& move : {Move{6, 0x58, 0x48}, Move{9, 0x48, 0x58}}) {
    EXPECT_EQ(scene.at(scene.begins[move.step] - 1).actor7_y, move.from) << "step " << move.step;
    EXPECT_EQ(scene.at(scene.begins[move.step] + 15).actor7_y, move.to) << "step " << move.step;
  }

  // The pause after each held hop counts from the first frame its machine
  // is idle.
  struct Held {
    int step;
    uint8_t Frame::*hop;
  };
  for (const Held& h : {Held{10, &Frame::hop2}, Held{22, &Frame::hop2}, Held{28, &Frame::hop3},
                        Held{36, &Frame::hop3}}) {
    SCOPED_TRACE(testing::Message() << "step " << h.step);
    int idle = scene.begins[h.step];
    while (idle < scene.last(h.step) && scene.at(idle).*h.hop != 0) ++idle;
    ASSERT_GT(idle, scene.begins[h.step]) << "the hop runs into the step";
    for (int frame = scene.begins[h.step]; frame <= idle; ++frame) EXPECT_EQ(scene.at(frame).timer, 0) << frame;
    EXPECT_EQ(scene.last(h.step), idle + 8);
  }

  // The end: everyone walked off, the figure hidden at $B8, the script reset
  // and the step list at the closing effect.
  EXPECT_EQ(memory(c, w_game_substate), kSceneStep + 1);
  EXPECT_EQ(memory(c, w_scene_busy), 0);
  EXPECT_EQ(memory(c, w_script2_state), 0);
  EXPECT_EQ(memory(c, w_actor_hop_7), 0);
  EXPECT_EQ(memory(c, w_player_screen_x), 0xB8);
  EXPECT_EQ(memory(c, w_scene_player_anim), 0);
  for (const uint16_t record : {w_scene_actor1, w_scene_actor2, w_scene_actor3, w_scene_actor7}) {
    EXPECT_EQ(state_of(c, record), 0) << std::hex << record;
  }
  EXPECT_EQ(x_of(c, w_scene_actor3), 0xB8);
  expect_rom_code_translated(c);
}

}  // namespace

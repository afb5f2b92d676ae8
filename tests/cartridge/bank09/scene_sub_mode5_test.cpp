// Sub-mode 5's three scenes, each played frame by frame through its frame
// handler from the state its set-up leaves, on both engines: the figure's
// walks, rise and pans, the row of actors hopping in turn and walking out,
// and each scene's end.

#include <functional>

#include "support/scene_play.h"

namespace {

constexpr uint8_t kSubstate = 7;
constexpr int kMostFrames = 1500;

uint16_t x_of(uint16_t record) { return uint16_t(record + 1); }
uint16_t state_of(uint16_t record) { return uint16_t(record + 6); }

// A record placed at Y, X in state `state`.
void place(QVContext* c, uint16_t record, uint8_t y, uint8_t x, uint8_t state) {
  put(c, record, {y, x});
  memory(c, state_of(record)) = state;
}

// The scene of step kSubstate played to its end from `fixture`.
int play_scene(Machines& m, uint16_t handler, const std::function<void(QVContext*)>& fixture,
               const std::function<void(QVContext*, int)>& after) {
  return play_scene_step(m, handler, kSubstate, kMostFrames, fixture, after);
}

// The figure walks in from X $D0 to $30 in 48 frames; the script sees the
// rise end one frame after the hop machine ends it, 23 pixels up; the pan
// takes h_scroll_x to $60; back at Y $48 the figure walks to $10 in 112
// frames and vanishes; the frame end moves w_screen_step on.
TEST(SceneSubMode5, SceneOneWalksRisesPansAndWalksOut) {
  Machines m(QV_TEST_COLOUR);
  ScriptStepFrames steps;
  int hop_ended = 0;
  uint8_t risen_y = 0, hop_before = 0;
  const int frames = play_scene(
      m, run_sub_mode5_scene1,
      [](QVContext* c) {
        put(c, w_player_screen_y, {0x48, 0xD0});
        memory(c, w_screen_step) = 0;
        memory(c, h_scroll_x) = 0;
      },
      [&](QVContext* c, int frame) {
        steps.note(memory(c, w_script_state), frame + 1);
        const uint8_t hop = memory(c, w_player_hop);
        if (hop_before != 0 && hop == 0) {
          hop_ended = frame;
          risen_y = memory(c, w_player_screen_y);
        }
        hop_before = hop;
      });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(steps.length(2), 48) << "the walk in";
  EXPECT_EQ(steps.advanced_on(5), hop_ended + 1) << "step 5 sees the hop's end on the next frame";
  EXPECT_EQ(risen_y, 0x48 - 23);
  EXPECT_EQ(steps.length(7), 0x60) << "one pixel of pan a frame";
  EXPECT_EQ(steps.length(10), 112) << "the walk out";
  EXPECT_EQ(memory(c, h_scroll_x), 0x60);
  EXPECT_EQ(memory(c, w_player_screen_y), 0x48);
  EXPECT_EQ(memory(c, w_player_screen_x), 0x10);
  EXPECT_EQ(memory(c, w_scene_player_anim), 0) << "the figure hidden";
  EXPECT_EQ(frames, steps.first[12]) << "the scene ends on the frame of its last step";
  EXPECT_EQ(memory(c, w_script_state), 0);
  EXPECT_EQ(memory(c, w_screen_step), 1);
  EXPECT_EQ(memory(c, w_game_substate), kSubstate + 1);
}

// The figure walks from $D0 to $50 in 64 frames and plays its one-shot
// animation to rest; the pan takes h_scroll_y from 0 to $E0 in 32 moves over
// 64 frames, compared on the frames between moves too; then the figure
// vanishes.
TEST(SceneSubMode5, SceneTwoRestsAndPansDown) {
  Machines m(QV_TEST_COLOUR);
  ScriptStepFrames steps;
  int scroll_moves = 0;
  uint8_t scroll_before = 0;
  play_scene(
      m, run_sub_mode5_scene2,
      [](QVContext* c) {
        put(c, w_player_screen_y, {0xF8, 0xD0});
        memory(c, w_screen_step) = 1;
        memory(c, h_scroll_y) = 0;
      },
      [&](QVContext* c, int frame) {
        steps.note(memory(c, w_script_state), frame + 1);
        if (memory(c, h_scroll_y) != scroll_before) ++scroll_moves;
        scroll_before = memory(c, h_scroll_y);
      });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(steps.length(2), 64) << "the walk in";
  EXPECT_EQ(memory(c, w_player_screen_x), 0x50);
  EXPECT_GT(steps.first[6], steps.first[5]) << "the one-shot comes to rest";
  EXPECT_EQ(scroll_moves, 32);
  EXPECT_EQ(steps.length(7), 64);
  EXPECT_EQ(memory(c, h_scroll_y), 0xE0);
  EXPECT_EQ(memory(c, w_scene_player_anim), 0);
  EXPECT_EQ(memory(c, w_screen_step), 2);
  EXPECT_EQ(memory(c, w_game_substate), kSubstate + 1);
}

// Scene 3 from its set-up: each hop of steps 4, 5, 9 and 10 starts on the
// frame after the one before it ends; steps 4-6 advance 10 frames after the
// hop that held them ended; step 12 walks actor 1 from $4C to $F0 in 92
// moves while actor 3 stops at $D0; the scene ends with actors 1-3 hidden,
// actor 7 in state 8 and w_screen_step unchanged.
TEST(SceneSubMode5, SceneThreeHopsInTurnAndWalksOut) {
  const uint16_t actors[3] = {w_scene_actor1, w_scene_actor2, w_scene_actor3};
  const uint16_t hops[3] = {w_actor_hop_1, w_actor_hop_2, w_actor_hop_3};
  Machines m(QV_TEST_COLOUR);
  ScriptStepFrames steps;
  std::vector<int> starts[3], ends[3];
  uint8_t hop_before[3] = {};
  uint8_t actor7_at_hop3 = 0, actor1_x_at_walk = 0, step_running = 0, actor1_x = 0x4C;
  int walk_moves = 0;
  play_scene(
      m, run_sub_mode5_scene3,
      [](QVContext* c) {
        memory(c, w_screen_step) = 2;
        place(c, w_scene_actor7, 0x48, 0x90, 1);
        place(c, w_scene_actor1, 0x58, 0x4C, 5);
        place(c, w_scene_actor2, 0x58, 0x34, 5);
        place(c, w_scene_actor3, 0x58, 0x1C, 5);
      },
      [&](QVContext* c, int frame) {
        for (int k = 0; k < 3; ++k) {
          const uint8_t hop = memory(c, hops[k]);
          if (hop_before[k] == 0 && hop != 0) starts[k].push_back(frame);
          if (hop_before[k] != 0 && hop == 0) ends[k].push_back(frame);
          hop_before[k] = hop;
        }
        if (starts[2].size() == 1 && starts[2][0] == frame) actor7_at_hop3 = memory(c, state_of(w_scene_actor7));
        if (step_running == 12) {
          if (walk_moves == 0 && actor1_x_at_walk == 0) actor1_x_at_walk = actor1_x;
          if (memory(c, x_of(w_scene_actor1)) != actor1_x) ++walk_moves;
        }
        actor1_x = memory(c, x_of(w_scene_actor1));
        step_running = memory(c, w_script5_state);
        steps.note(step_running, frame + 1);
      });
  QVContext* c = m.dispatched.get();
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(starts[k].size(), 2u) << "hops of actor " << k + 1;
    ASSERT_EQ(ends[k].size(), 2u) << "hops of actor " << k + 1;
  }
  EXPECT_EQ(starts[1][0], ends[0][0] + 1) << "hop 2 after hop 1";
  EXPECT_EQ(starts[2][0], ends[1][0] + 1) << "hop 3 after hop 2";
  EXPECT_EQ(starts[1][1], ends[2][1] + 1) << "hop 2 back after hop 3";
  EXPECT_EQ(starts[0][1], ends[1][1] + 1) << "hop 1 back after hop 2";
  EXPECT_EQ(steps.advanced_on(4), ends[0][0] + 10);
  EXPECT_EQ(steps.advanced_on(5), ends[1][0] + 10);
  EXPECT_EQ(steps.advanced_on(6), ends[2][0] + 10);
  EXPECT_EQ(actor7_at_hop3, 1) << "actor 7 still as hop 3 starts";
  EXPECT_EQ(actor1_x_at_walk, 0x4C);
  EXPECT_EQ(walk_moves, 92);
  EXPECT_EQ(steps.length(12), 184);
  EXPECT_EQ(memory(c, x_of(w_scene_actor1)), 0xF0);
  EXPECT_EQ(memory(c, x_of(w_scene_actor3)), 0xD0);
  for (const uint16_t actor : actors) EXPECT_EQ(memory(c, state_of(actor)), 0);
  EXPECT_EQ(memory(c, state_of(w_scene_actor7)), 8);
  EXPECT_EQ(memory(c, w_script5_state), 0);
  EXPECT_EQ(memory(c, w_screen_step), 2);
  EXPECT_EQ(memory(c, w_game_substate), kSubstate + 1);
}

}  // namespace

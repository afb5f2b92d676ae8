// Sub-mode 10's scene from fixture state on both engines: the camera jump,
// the overtaking swap, the first jolt halfway through actor 3's hop, and the
// whole script from the screen's set-up to the scene's end.

#include "support/calls.h"
#include "support/scene_screens.h"

namespace {

constexpr uint16_t kActor3HopSteps = w_scene_actor3 - 1;

// One call of ADDRESS on both engines at frame tick TICK with no sound
// request pending.
void call(Machines& m, uint16_t address, uint8_t tick) {
  call_on_both(m, address, [tick](QVContext* c) {
    put(c, h_sfx_request, {0xFF, 0x00});
    memory(c, h_frame_tick) = tick;
  }, {});
}

// What the bank-14 set-up of sub-mode 10 leaves for the scene step.
void put_scene_set_up(QVContext* c) {
  memory(c, h_scroll_y) = 0xE0;
  memory(c, h_scroll_x) = 0;
  put(c, w_scene_actor7, {0x50, 0xF8, 0, 0, 0, 0, 0});
  put(c, w_scene_actor1, {0x50, 0xD0, 0, 0, 0, 0, 0});
  put(c, w_scene_actor2, {0x50, 0xB8, 0, 0, 0, 0, 0});
  put(c, w_scene_actor3, {0x50, 0xF8, 0, 0, 0, 0, 0});
  for (const uint16_t record : {w_scene_actor4, w_scene_actor5, w_scene_actor6}) put(c, record, {0, 0, 0, 0, 0, 0, 1});
  memory(c, w_player_actor + 6) = 0;
  memory(c, w_player_screen_y) = 0x40;
  memory(c, w_player_screen_x) = 0x48;
  put(c, w_actor_follow_1, {1, 1, 1});
  put(c, w_player_hop, {0, 0, 0, 0});
  put(c, w_script2_state, {0, 0});
  memory(c, w_scene_busy) = 1;
  memory(c, w_game_substate) = 7;
  memory(c, w_anim_tiles_delay) = 6;
  memory(c, w_camera_jump_request) = 0;
  memory(c, w_shake_flags) = 0;
  memory(c, w_attract_mode) = 0;
}

// The jump moves the camera to its target and every actor and the figure by
// the same shift, modulo 256; at its target already, or for any other
// request, nothing moves. The request is cleared every time.
TEST(SceneSubMode10, CameraJumpShiftsEverySpriteWithTheCamera) {
  struct Case {
    uint8_t request, scroll_y, scroll_after, shift;
  };
  const Case cases[] = {{2, 0x38, 0x38, 0}, {2, 0xE0, 0x38, 0x58}, {1, 0x38, 0xE0, 0xA8}, {1, 0xE0, 0xE0, 0},
                        {3, 0xE0, 0xE0, 0}};
  const uint16_t ys[] = {w_scene_actor1, w_scene_actor2, w_scene_actor3, w_scene_actor4, w_scene_actor5,
                         w_scene_actor6, w_scene_actor7, w_player_screen_y};
  const uint8_t y_before[] = {0x10, 0x20, 0xF0, 0x40, 0x50, 0x60, 0x70, 0x80};
  Machines m(QV_TEST_COLOUR);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "request " << int(k.request) << " from " << std::hex << int(k.scroll_y));
    prepare_scene_machines(m, [&](QVContext* c) {
      for (size_t i = 0; i < 8; ++i) put(c, ys[i], {y_before[i], 0x33});
      memory(c, h_scroll_y) = k.scroll_y;
      memory(c, w_camera_jump_request) = k.request;
      c->a = k.request;
    });
    call_on_both(m, sm10_camera_jump, [](QVContext*) {}, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, h_scroll_y), k.scroll_after);
    EXPECT_EQ(memory(c, w_camera_jump_request), 0);
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(memory(c, ys[i]), uint8_t(y_before[i] + k.shift)) << i;
      if (i < 7) {
        EXPECT_EQ(memory(c, ys[i] + 1), 0x33) << "X of actor " << i + 1;
      }
    }
  }
}

// Step 19 ends with actor 1 at $60: the two X bytes swap and nothing else of
// the records changes; in the next frame the companions follow their walkers
// to the swapped places.
TEST(SceneSubMode10, OvertakingSwapsOnlyTheXBytes) {
  Machines m(QV_TEST_MONOCHROME);
  const std::vector<uint8_t> actor1 = {0x50, 0x5F, 1, 0, 2, 3, 5}, actor2 = {0x54, 0x50, 2, 0, 4, 5, 5};
  prepare_scene_machines(m, [&](QVContext* c) {
    put_scene_set_up(c);
    put(c, w_script2_state, {19, 0});
    for (size_t i = 0; i < 7; ++i) memory(c, w_scene_actor1 + i) = actor1[i], memory(c, w_scene_actor2 + i) = actor2[i];
  });
  QVContext* c = m.dispatched.get();
  call(m, run_sub_mode10_script, 1);
  EXPECT_EQ(memory(c, w_script2_state), 20);
  std::vector<uint8_t> swapped1 = actor1, swapped2 = actor2;
  swapped1[1] = 0x50;
  swapped2[1] = 0x60;
  EXPECT_EQ(memory_bytes(c, w_scene_actor1, w_scene_actor1 + 7), swapped1);
  EXPECT_EQ(memory_bytes(c, w_scene_actor2, w_scene_actor2 + 7), swapped2);
  call(m, run_sub_mode10_scene, 1);
  EXPECT_EQ(memory(c, w_actor_follow_1), 1);
  EXPECT_EQ(memory(c, w_scene_actor4 + 1), memory(c, w_scene_actor1 + 1));
  EXPECT_EQ(memory(c, w_scene_actor5 + 1), memory(c, w_scene_actor2 + 1));
}

// Step 40 starts actor 3's 32-step hop; step 41 fires in the first frame in
// which its counter reads $10 (16 steps done): the quake sound, the jolt, and
// the camera jump from $E0 to $38 carried out in that same frame.
TEST(SceneSubMode10, FirstJoltComesHalfwayThroughTheHop) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put_scene_set_up(c);
    put(c, w_script2_state, {40, 0});
    memory(c, w_player_screen_x) = 0x97;
    put(c, w_scene_actor3, {0x50, 0xD0, 0, 0, 0, 0, 1});
  });
  QVContext* c = m.dispatched.get();
  call(m, run_sub_mode10_scene, 2);
  ASSERT_EQ(memory(c, w_script2_state), 41);
  EXPECT_EQ(memory(c, kActor3HopSteps), 0x20) << "the request's frame sets the counter";
  int frames = 0;
  for (; frames < 40 && memory(c, w_script2_state) == 41; ++frames) {
    EXPECT_EQ(memory(c, h_scroll_y), 0xE0) << frames;
    call(m, run_sub_mode10_scene, 2);
  }
  EXPECT_EQ(frames, 17);
  EXPECT_EQ(requested_sound_effect(c), 0x5D);
  EXPECT_EQ(memory(c, w_shake_flags), 0x10);
  EXPECT_EQ(memory(c, w_camera_jump_request), 0);
  EXPECT_EQ(memory(c, h_scroll_y), 0x38);
  EXPECT_EQ(memory(c, w_scene_actor1), 0x50 + 0x58);
  EXPECT_EQ(memory(c, w_player_screen_y), 0x40 + 0x58);
}

// From the set-up to the scene's end: the script walks all 52 steps, and the
// frame that clears w_scene_busy advances the step list.
TEST(SceneSubMode10, WholeScriptEndsWithActor3AndTheCameraMoved) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, put_scene_set_up);
  QVContext* c = m.dispatched.get();
  int frames = 0;
  for (; frames < 4000 && memory(c, w_game_substate) == 7; ++frames) {
    call(m, run_sub_mode10_scene, uint8_t(frames));
    if (HasFailure()) break;
  }
  EXPECT_EQ(memory(c, w_game_substate), 8) << "after " << frames << " frames";
  const ByteAt expected[] = {{w_scene_busy, 0},           {w_script2_state, 0},   {h_scroll_x, 0x60},
                             {h_scroll_y, 0x38},          {w_scene_actor3, 0xA8}, {w_scene_actor3 + 1, 0xD0},
                             {w_scene_actor3 + 6, 1},     {w_scene_actor6 + 6, 1}, {w_player_screen_y, 0x98},
                             {w_player_screen_x, 0x48},   {w_player_actor + 6, 0}, {w_camera_jump_request, 0},
                             {w_shake_flags, 0},          {w_anim_tiles_delay, 2}, {w_actor_hop_3, 0},
                             {w_scene_actor1 + 6, 0},     {w_scene_actor2 + 6, 0}, {w_scene_actor4 + 6, 0},
                             {w_scene_actor5 + 6, 0},     {w_scene_actor7 + 6, 0}};
  expect_bytes(c, {std::begin(expected), std::end(expected)});
}

}  // namespace

// Scene 4's acts played frame by frame from fixture state on both engines, as
// their steps of the step list run them: the second act's sinking figure
// under the scrolling view and the third act's landing, jolt and bounce;
// then the first act's own script states called one by one.

#include <vector>

#include "support/scene_play.h"

namespace {

constexpr uint8_t kAct2Step = 0x0C, kAct3Step = 0x12;
constexpr int kMostFrames = 2000;
constexpr int kState = 6, kTimer = 4;
constexpr uint16_t kFallCounter = 0xC65E;

// Bank 16 mapped, the scene's work area cleared as a screen load leaves it.
void act_screen_loaded(QVContext* c) {
  map_rom_bank(c, 0x16);
  for (uint16_t a = 0xD004; a < 0xD400; ++a) memory(c, a) = 0;
  memory(c, w_scene_busy) = 1;
  memory(c, w_sound_stopped) = 0;
  memory(c, w_anim_tiles_delay) = 3;
  memory(c, kFallCounter) = 0;
}

// What a frame of an act left.
struct ActFrame {
  uint8_t state, y, scroll_y, anim, shake;
  int effect;
};

ActFrame act_frame(QVContext* c) {
  return {memory(c, w_script_state), memory(c, w_player_screen_y), memory(c, h_scroll_y),
          memory(c, w_scene_player_anim), memory(c, w_shake_flags), requested_sound_effect(c)};
}

// Act 2 from its screen's placing (y $F8 under the view at $E0): both two
// down a frame; waits of $40 and $20 with effect $CA; the figure one line a
// frame further down from $18 below the view until exactly $A0, $88 frames;
// $40 more, then the next screen with all sound stopped.
TEST(SceneFourthSceneActs, ActTwoSinksTheFigureUntilItIsA0BelowTheView) {
  Machines m(QV_TEST_COLOUR);
  ScriptStepFrames steps;
  std::vector<ActFrame> frames;
  const int played = play_scene_step(
      m, scene4_act_2, kAct2Step, kMostFrames,
      [](QVContext* c) {
        act_screen_loaded(c);
        memory(c, w_screen_step) = 1;
        memory(c, w_player_screen_y) = 0xF8;
        memory(c, w_player_screen_x) = 0x50;
        memory(c, h_scroll_y) = 0xE0;
      },
      [&](QVContext* c, int frame) {
        steps.note(memory(c, w_script_state), frame + 1);
        frames.push_back(act_frame(c));
      });
  QVContext* c = m.dispatched.get();
  const auto at = [&](int frame) { return frames[size_t(frame - 1)]; };
  ASSERT_EQ(played, steps.first[4]) << "the script's end ends the act in its frame";
  EXPECT_EQ(steps.advanced_on(0), 0x40);
  EXPECT_EQ(steps.length(1), 0x20);
  EXPECT_EQ(at(steps.advanced_on(1)).effect, 0xCA);
  EXPECT_EQ(steps.length(2), 0x88);
  EXPECT_EQ(steps.length(3), 0x40);
  for (int f = 1; f <= played; ++f) {
    const ActFrame s = at(f);
    ASSERT_EQ(s.scroll_y, uint8_t(0xE0 + 2 * f)) << "frame " << f;
    const int sunk = f < steps.first[2] ? 0 : std::min(f, steps.advanced_on(2)) - steps.first[2] + 1;
    ASSERT_EQ(uint8_t(s.y - s.scroll_y), 0x18 + sunk) << "frame " << f;
  }
  expect_bytes(c, {{w_game_substate, kAct2Step + 1}, {w_screen_step, 2}, {w_scene_busy, 0},
                   {w_sound_stopped, 1}, {w_anim_tiles_delay, 0}});
}

// The fades around act 2 move the figure and the view two down each frame.
TEST(SceneFourthSceneActs, TheFadesAroundActTwoScrollTheViewWithTheFigure) {
  for (const uint16_t step : {scene4_fade_in_scrolling, scene4_fade_out_scrolling}) {
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, step, [](QVContext* c) {
      act_screen_loaded(c);
      memory(c, w_player_screen_y) = 0x50;
      memory(c, h_scroll_y) = 0xFF;
    }, {});
    QVContext* c = m.dispatched.get();
    expect_rom_code_translated(c);
    expect_bytes(c, {{w_player_screen_y, 0x52}, {h_scroll_y, 0x01}});
  }
}

// Act 3 from its screen's placing (y $38): $40, $78 and $78 frames at rest,
// one line down; the fall lands on a multiple of 8 at $48 with effect $29
// and starts the jolt; the bounce goes up and back in 16 frames, its end
// found by the marker, with effect $11; the jolt ends with the view where
// it started and the flags clear; the act ends without a new screen.
TEST(SceneFourthSceneActs, ActThreeLandsOnEightsJoltsTheViewAndBouncesOnce) {
  Machines m(QV_TEST_COLOUR);
  constexpr uint8_t kScroll = 0x10;
  ScriptStepFrames steps;
  std::vector<ActFrame> frames;
  const int played = play_scene_step(
      m, scene4_act_3, kAct3Step, kMostFrames,
      [](QVContext* c) {
        act_screen_loaded(c);
        memory(c, w_screen_step) = 2;
        memory(c, w_player_screen_y) = 0x38;
        memory(c, w_player_screen_x) = 0x50;
        memory(c, h_scroll_y) = kScroll;
        put(c, w_scene_actor_3, {0x58, 0x4A, 0, 0, 0, 0, 0});
      },
      [&](QVContext* c, int frame) {
        steps.note(memory(c, w_script_state), frame + 1);
        frames.push_back(act_frame(c));
      });
  QVContext* c = m.dispatched.get();
  const auto end_of = [&](int state) { return frames[size_t(steps.advanced_on(state) - 1)]; };
  ASSERT_EQ(played, steps.first[15]) << "the script's end ends the act in its frame";
  EXPECT_EQ(steps.length(1), 0x78);
  EXPECT_EQ(end_of(1).anim, 0x2B);
  EXPECT_EQ(steps.length(2), 0x78);
  EXPECT_EQ(end_of(2).y, 0x39);

  const ActFrame landed = end_of(4);
  EXPECT_EQ(landed.y, 0x48) << "snapped to a multiple of 8";
  EXPECT_EQ(landed.shake, 0x10);
  EXPECT_EQ(landed.effect, 0x29);
  EXPECT_EQ(steps.length(5), 16);
  EXPECT_EQ(end_of(5).y, landed.y) << "the bounce comes back where it landed";
  EXPECT_EQ(end_of(5).effect, 0x11);
  uint8_t top = landed.y;
  for (int f = steps.first[5]; f <= steps.advanced_on(5); ++f) top = std::min(top, frames[size_t(f - 1)].y);
  EXPECT_LT(top, landed.y) << "up first";
  bool jolted = false;
  for (int f = steps.first[5]; f < played; ++f) jolted |= frames[size_t(f - 1)].scroll_y != kScroll;
  EXPECT_TRUE(jolted);

  EXPECT_EQ(steps.length(6), 0xB4);
  EXPECT_EQ(end_of(7).anim, 0x2F);
  EXPECT_EQ(steps.length(8), 0x26);
  EXPECT_EQ(end_of(9).anim, 0x2C);
  EXPECT_EQ(end_of(12).state, 13);
  expect_bytes(c, {{w_game_substate, kAct3Step + 1}, {w_screen_step, 2}, {w_scene_busy, 0},
                   {w_shake_flags, 0}, {h_scroll_y, kScroll}, {w_sound_stopped, 0},
                   {w_anim_tiles_delay, 0}, {uint16_t(w_scene_actor_3 + kTimer), 0},
                   {uint16_t(w_scene_actor_3 + kState), 2}});
}

// One of the first act's own script states called once from fixture state.
struct StateCase {
  const char* name;
  uint16_t routine;
  std::vector<ByteAt> fixture;
  std::vector<ByteAt> expected;
  bool advances;
  int effect;
};

// Actor 6 falls until it passes $4C and stands at $48; actors 0-2 drop with
// their counts cleared on machine 6, actors 3-5 on machine 4; the walk right
// stops from x $50; actor 7 turns with $1F; the figure's animation 7 waits
// for actor 7's frame timer; the fall out ends from y $80.
TEST(SceneFourthSceneActs, ActOneStatesStartTheirFiguresAndEndWhereTheyShould) {
  const uint16_t a6 = w_scene_actor_6, a7 = w_scene_actor_7;
  const std::vector<StateCase> cases = {
      {"actor 6 above $4C", scene4_drop_actor6, {{a6, 0x40}, {w_actor6_motion_count, 8}},
       {{a6, 0x41}, {w_actor6_motion_count, 9}, {uint16_t(a6 + kState), 0}}, false, -1},
      {"actor 6 lands", scene4_drop_actor6, {{a6, 0x4A}, {w_actor6_motion_count, 0x10}},
       {{a6, 0x48}, {uint16_t(a6 + kState), 2}}, true, 0xC3},
      {"actor 0 drops", scene4_drop_actor0, {{w_actor0_motion_count, 9}},
       {{uint16_t(w_scene_actor_0 + kState), 1}, {w_actor0_motion_count, 0}, {w_actor0_mover_state, 6}}, true, -1},
      {"actor 2 drops", scene4_drop_actor2, {{w_actor2_motion_count, 9}},
       {{uint16_t(w_scene_actor_2 + kState), 1}, {w_actor2_motion_count, 0}, {w_actor2_mover_state, 6}}, true, -1},
      {"actor 5 drops", scene4_drop_actor5, {},
       {{uint16_t(w_scene_actor_5 + kState), 1}, {w_actor5_mover_state, 4}}, true, -1},
      {"walk short of $50", scene4_walk_right_to_50, {{w_player_screen_x, 0x4C}},
       {{w_player_screen_x, 0x4E}}, false, -1},
      {"walk reaches $50", scene4_walk_right_to_50, {{w_player_screen_x, 0x4E}},
       {{w_player_screen_x, 0x50}, {w_scene_player_anim, 1}}, true, -1},
      {"actor 7 turns", scene4_turn_actor7, {}, {{uint16_t(a7 + kState), 2}}, true, 0x1F},
      {"actor 7 still turning", scene4_after_actor7_turn, {{uint16_t(a7 + kTimer), 1}},
       {{w_scene_player_anim, 0}}, false, -1},
      {"actor 7 turned", scene4_after_actor7_turn, {}, {{w_scene_player_anim, 7}}, true, -1},
      {"falling at $7C", scene4_player_falls_out, {{w_player_screen_y, 0x7C}, {kFallCounter, 0x08}},
       {{w_player_screen_y, 0x7D}}, false, -1},
      {"fallen out", scene4_player_falls_out, {{w_player_screen_y, 0x7E}, {kFallCounter, 0x10}, {w_scene_player_anim, 7}},
       {{w_player_screen_y, 0x80}, {w_scene_player_anim, 0}}, true, -1},
  };
  constexpr uint8_t kAt = 0x20;
  for (const StateCase& k : cases) {
    SCOPED_TRACE(k.name);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, k.routine, [&](QVContext* c) {
      act_screen_loaded(c);
      qv_write8(c, 0xFF70, 1);
      memory(c, w_script_state) = kAt;
      put(c, h_sfx_request, {0xFF, 0x00});
      for (const ByteAt& b : k.fixture) memory(c, b.address) = b.value;
    }, {});
    QVContext* c = m.dispatched.get();
    expect_rom_code_translated(c);
    expect_bytes(c, k.expected);
    EXPECT_EQ(memory(c, w_script_state), k.advances ? kAt + 1 : kAt);
    EXPECT_EQ(requested_sound_effect(c), k.effect);
  }
}

}  // namespace

// Scene 4's acts played frame by frame from fixture state on both engines, as
// their steps of the step list run them: the first act played whole, the
// second act's sinking figure under the scrolling view and the third act's
// landing, jolt and bounce; then the first act's own script states called
// one by one.

#include <tuple>
#include <utility>
#include <vector>

#include "support/scene_play.h"

namespace {

constexpr uint8_t kAct1Step = 0x06, kAct2Step = 0x0C, kAct3Step = 0x12;
constexpr int kMostFrames = 2000;
constexpr int kY = 0, kX = 1, kState = 6, kTimer = 4;
constexpr uint16_t kFallCounter = 0xC65E;

// Bank 16 mapped, the scene's work area cleared as a screen load leaves it.
void act_screen_loaded(QVContext* c) {
  map_rom_bank(c, 0x16);
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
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

// What a frame of act 1 left: the player figure, actors 0-7 and the
// machines of actors 0-5.
struct ActOneFrame {
  uint8_t state, player_y, player_x, anim, mute;
  uint8_t y[8], x[8], actor_state[8], machine[6];
  int effect;
};

ActOneFrame act_one_frame(QVContext* c) {
  ActOneFrame f{memory(c, w_script_state), memory(c, w_player_screen_y), memory(c, w_player_screen_x),
                memory(c, w_scene_player_anim), memory(c, w_player_sfx_mute), {}, {}, {}, {},
                requested_sound_effect(c)};
  const uint16_t records[8] = {w_scene_actor_0, w_scene_actor_1, w_scene_actor_2, w_scene_actor_3,
                               w_scene_actor_4, w_scene_actor_5, w_scene_actor_6, w_scene_actor_7};
  for (int i = 0; i < 8; ++i) {
    f.y[i] = memory(c, uint16_t(records[i] + kY));
    f.x[i] = memory(c, uint16_t(records[i] + kX));
    f.actor_state[i] = memory(c, uint16_t(records[i] + kState));
  }
  for (int i = 0; i < 6; ++i) f.machine[i] = memory(c, uint16_t(w_actor0_mover_state + i));
  return f;
}

// Act 1 from its screen's placing to its end: actor 6 lands at $48 once it
// reads $4C or more and starts its 32-frame arc, 64 pixels right, from $4C;
// actors 0-2 drop onto $48 on machine 6 and leap away as the figure walks
// back past $60, $48 and $30, muted until below $21; actors 3-5 drop on
// machine 4 onto $48, $48 and $38; the walk right stops from $50, actor 7
// turns with $1F, the figure takes animation 7 once actor 7 has turned, and
// after effect $CA falls out of view from $80; the act ends with the next
// screen selected and all sound stopped.
TEST(SceneFourthSceneActs, ActOnePlaysItsFiguresToTheEnd) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    ScriptStepFrames steps;
    std::vector<ActOneFrame> frames;
    const int played = play_scene_step(
        m, scene4_act_1, kAct1Step, kMostFrames * 2,
        [](QVContext* c) {
          act_screen_loaded(c);
          memory(c, w_scene_select) = 4;
          memory(c, w_player_screen_y) = 0x38;
          memory(c, w_player_screen_x) = 0x48;
          memory(c, w_scene_player_anim) = 4;
          put(c, w_scene_actor_7, {0x58, 0x58, 0, 0, 0, 0, 1});
          put(c, w_scene_actor_6, {0x10, 0x88, 0, 0, 0, 0, 0});
          const std::pair<uint16_t, uint8_t> dropping[] = {{w_scene_actor_0, 0x50}, {w_scene_actor_1, 0x38},
                                                           {w_scene_actor_2, 0x20}, {w_scene_actor_3, 0x70},
                                                           {w_scene_actor_4, 0x80}, {w_scene_actor_5, 0x78}};
          for (const auto& [record, x] : dropping) put(c, record, {0x0C, x, 0, 0, 0, 0, 0});
        },
        [&](QVContext* c, int frame) {
          steps.note(memory(c, w_script_state), frame + 1);
          frames.push_back(act_one_frame(c));
        });
    const auto at = [&](int frame) { return frames[size_t(frame - 1)]; };
    const auto end_of = [&](int state) { return at(steps.advanced_on(state)); };
    ASSERT_EQ(played, steps.first[46]) << "the script's end ends the act in its frame";
    for (int state = 1; state <= 46; ++state) ASSERT_GT(steps.first[state], steps.first[state - 1]) << state;
    EXPECT_EQ(steps.advanced_on(0), 0x40);
    for (const auto& [state, length] :
         {std::pair{3, 0x3C}, std::pair{9, 0x14}, std::pair{12, 0x3C}, std::pair{14, 0x18}, std::pair{16, 0x18},
          std::pair{18, 0x3C}, std::pair{27, 0x40}, std::pair{29, 0x20}, std::pair{31, 0x20}, std::pair{34, 0x20},
          std::pair{37, 0x20}, std::pair{40, 0x20}, std::pair{43, 0x20}, std::pair{45, 0x40}}) {
      EXPECT_EQ(steps.length(state), length) << "wait of state " << state;
    }

    // Actor 6 lands at $48 on its first frame at $4C or more, then arcs from $4C.
    EXPECT_LT(at(steps.advanced_on(2) - 1).y[6], 0x4C);
    EXPECT_EQ(end_of(2).y[6], 0x48);
    EXPECT_EQ(end_of(2).actor_state[6], 2);
    EXPECT_EQ(end_of(2).effect, 0xC3);
    EXPECT_EQ(end_of(7).player_x, 0x70);
    EXPECT_EQ(end_of(7).y[6], 0x4C);
    EXPECT_EQ(end_of(7).effect, 0x18);
    EXPECT_EQ(steps.length(8), 32);
    EXPECT_EQ(end_of(8).x[6], uint8_t(end_of(7).x[6] + 64));
    EXPECT_EQ(end_of(8).actor_state[6], 0);

    // Actors 0-2 drop on machine 6 onto $48 and leap away as the figure passes.
    for (const auto& [state, actor] : {std::pair{13, 0}, std::pair{15, 1}, std::pair{17, 2}}) {
      EXPECT_EQ(end_of(state).actor_state[actor], 1) << "actor " << actor;
      EXPECT_EQ(end_of(state).machine[actor], 6) << "actor " << actor;
      EXPECT_EQ(at(steps.first[19]).y[actor], 0x48) << "actor " << actor;
    }
    for (const auto& [state, actor, below] :
         {std::tuple{22, 0, 0x60}, std::tuple{23, 1, 0x48}, std::tuple{24, 2, 0x30}}) {
      SCOPED_TRACE(testing::Message() << "state " << state);
      EXPECT_LT(end_of(state).player_x, below);
      EXPECT_GE(at(steps.advanced_on(state) - 1).player_x, below);
      EXPECT_EQ(at(steps.advanced_on(state) - 1).machine[actor], 0);
      EXPECT_NE(end_of(state).machine[actor], 0) << "the leap runs from that frame";
      EXPECT_EQ(end_of(state).effect, 0x18);
    }
    EXPECT_EQ(end_of(22).mute, 1);
    EXPECT_LT(end_of(25).player_x, 0x21);
    EXPECT_EQ(end_of(25).mute, 0);
    for (int actor = 0; actor < 3; ++actor) EXPECT_EQ(end_of(26).actor_state[actor], 0) << actor;

    // Actors 3-5 drop on machine 4 onto their lines.
    for (const auto& [state, actor, line] : {std::tuple{28, 3, 0x48}, std::tuple{30, 4, 0x48}, std::tuple{32, 5, 0x38}}) {
      EXPECT_EQ(end_of(state).actor_state[actor], 1) << "actor " << actor;
      EXPECT_EQ(end_of(state).machine[actor], 4) << "actor " << actor;
      EXPECT_EQ(end_of(33).y[actor], line) << "actor " << actor;
    }
    EXPECT_EQ(end_of(33).machine[5], 0);

    // The walk right, actor 7's turn and the fall out of view.
    EXPECT_LT(at(steps.advanced_on(39) - 1).player_x, 0x50);
    EXPECT_GE(end_of(39).player_x, 0x50);
    EXPECT_EQ(end_of(39).anim, 1);
    EXPECT_EQ(end_of(41).actor_state[7], 2);
    EXPECT_EQ(end_of(41).effect, 0x1F);
    EXPECT_EQ(end_of(42).anim, 7);
    EXPECT_EQ(end_of(43).effect, 0xCA);
    EXPECT_LT(at(steps.advanced_on(44) - 1).player_y, 0x80);
    EXPECT_GE(end_of(44).player_y, 0x80);
    EXPECT_EQ(end_of(44).anim, 0);

    expect_bytes(m.dispatched.get(), {{w_game_substate, kAct1Step + 1}, {w_screen_step, 1}, {w_scene_busy, 0},
                                      {w_script_state, 0}, {w_sound_stopped, 1}, {w_anim_tiles_delay, 0}});
  }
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

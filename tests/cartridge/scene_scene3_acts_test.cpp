// Scene 3's act steps and act scripts from fixture state on both engines:
// each step's calls in their order, the three acts played frame by frame
// from their screens' placing to the end of the step, and the arc's start
// height that scene 4 shares.

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "support/scene_play.h"

namespace {

constexpr uint8_t kAct1Step = 0x06, kAct2Step = 0x0C, kAct3Step = 0x12;
constexpr int kMostFrames = 3000;
constexpr uint8_t kNoSound = 0xEE;
constexpr int kY = 0, kX = 1, kState = 6;

// Bank 16 mapped, WRAM bank 1, the act's work area cleared as its screen's
// set-up leaves it, the script at its start.
void act_screen_loaded(QVContext* c, uint8_t scene) {
  map_rom_bank(c, 0x16);
  qv_write8(c, 0xFF70, 1);
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  memory(c, w_scene_select) = scene;
  memory(c, w_scene_busy) = 1;
  memory(c, w_sound_stopped) = 0;
  memory(c, w_anim_tiles_delay) = 3;
}

void player_at(QVContext* c, uint8_t y, uint8_t x, uint8_t anim) {
  memory(c, w_player_screen_y) = y;
  memory(c, w_player_screen_x) = x;
  memory(c, w_scene_player_anim) = anim;
}

// One step's routines in the order it reaches them, and those it skips.
struct StepCalls {
  const char* what;
  uint16_t step;
  std::vector<uint16_t> in_order, never;
  uint8_t machines = 0;   // every motion machine's state byte
  uint8_t actor0 = 0;     // actor 0's state
};

TEST(SceneScene3Acts, StepsRunTheirRoutinesInOrder) {
  const uint16_t kScript1 = 0x58F9, kScript2 = 0x5885, kScript3 = 0x5806;
  const std::vector<uint16_t> machines_0_to_2 = {run_actor0_motion, run_actor1_motion, run_actor2_motion};
  const std::vector<uint16_t> machines_3_to_5 = {run_actor3_motion, run_actor4_motion, run_actor5_motion};
  const auto join = [](std::vector<std::vector<uint16_t>> parts) {
    std::vector<uint16_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<uint16_t> act1_figures = {run_scene_player, scene_actor0_walker_2f, scene_actor1_walker_2f,
                                              scene_actor2_walker_2f, scene_actor6_pose, end_section_with_screen};
  const std::vector<uint16_t> act3_figures = {run_scene_player, scene_actor5_still_2f, scene_actor4_still_2f,
                                              scene_actor3_still_2f, end_section_without_screen};
  const std::vector<uint16_t> act2 = {kScript2, scene_actor4_once, scene_actor3_once, scene_actor6_walker};
  const StepCalls steps[] = {
      {"act 1 opening", scene3_act_1_opening, {split_opening, run_scene_player, end_sprite_frame}, {}},
      {"act 1, machines running", scene3_act_1, join({{kScript1}, machines_0_to_2, act1_figures}), {}, 1},
      {"act 1, machines idle", scene3_act_1, join({{kScript1}, act1_figures}), machines_0_to_2},
      {"act 2, actor 0 shown", scene3_act_2, join({act2, {draw_actor0_with_trail, end_section_with_screen}}),
       {run_scene_player}, 0, 1},
      {"act 2, actor 0 hidden", scene3_act_2, join({act2, {end_section_with_screen}}),
       {run_scene_player, draw_actor0_with_trail}},
      {"fade in with the figure", scene3_fade_in_with_figure, {fade_in_from_black, run_scene_player, end_sprite_frame},
       {}},
      {"act 3, machines running", scene3_act_3, join({{kScript3}, machines_3_to_5, act3_figures}), {}, 1},
      {"act 3, machines idle", scene3_act_3, join({{kScript3}, act3_figures}), machines_3_to_5},
  };
  for (const StepCalls& s : steps) {
    SCOPED_TRACE(s.what);
    Machines m(QV_TEST_COLOUR);
    std::vector<uint16_t> stops = s.in_order;
    stops.insert(stops.end(), s.never.begin(), s.never.end());
    const StoppedCall call = call_on_both(m, s.step, [&](QVContext* c) {
      act_screen_loaded(c, 3);
      for (uint16_t a = w_actor0_mover_state; a <= w_actor5_mover_state; ++a) memory(c, a) = s.machines;
      memory(c, uint16_t(w_scene_actor_0 + kState)) = s.actor0;
    }, stops);
    uint64_t previous = 0;
    for (const uint16_t at : s.in_order) {
      const Stop& stop = call.at(at);
      EXPECT_GT(stop.cycles, previous) << std::hex << at << " out of order";
      previous = stop.cycles;
    }
    for (const Stop& stop : call.stops) {
      for (const uint16_t at : s.never) {
        if (stop.address == at) {
          EXPECT_FALSE(stop.reached) << std::hex << at;
        }
      }
    }
    expect_rom_code_translated(m.dispatched.get());
  }
}

// What a frame of an act left.
struct ActFrame {
  uint8_t state, player_x, player_anim, mute;
  uint8_t actor0[7], actor6[7];
  uint8_t machines[6];
  uint8_t actor_states[6];
  int effect;
};

ActFrame act_frame(QVContext* c) {
  ActFrame f{memory(c, w_script_state), memory(c, w_player_screen_x), memory(c, w_scene_player_anim),
             memory(c, w_player_sfx_mute), {}, {}, {}, {}, requested_sound_effect(c)};
  for (int i = 0; i < 7; ++i) {
    f.actor0[i] = memory(c, uint16_t(w_scene_actor_0 + i));
    f.actor6[i] = memory(c, uint16_t(w_scene_actor_6 + i));
  }
  const uint16_t records[6] = {w_scene_actor_0, w_scene_actor_1, w_scene_actor_2,
                               w_scene_actor_3, w_scene_actor_4, w_scene_actor_5};
  for (int i = 0; i < 6; ++i) {
    f.machines[i] = memory(c, uint16_t(w_actor0_mover_state + i));
    f.actor_states[i] = memory(c, uint16_t(records[i] + kState));
  }
  return f;
}

// A played act: the frames, each script state's first frame, the frames
// played.
struct PlayedAct {
  std::vector<ActFrame> frames;
  ScriptStepFrames steps;
  int played = 0;
  const ActFrame& at(int frame) const { return frames[size_t(frame - 1)]; }
  const ActFrame& end_of(int state) const { return at(steps.advanced_on(state)); }
};

PlayedAct play_act(Machines& m, uint16_t step, uint8_t substate, const std::function<void(QVContext*)>& placing) {
  PlayedAct act;
  act.played = play_scene_step(m, step, substate, kMostFrames, placing, [&](QVContext* c, int frame) {
    act.steps.note(memory(c, w_script_state), frame + 1);
    act.frames.push_back(act_frame(c));
  });
  return act;
}

// Act 1 from its screen's placing: actor 6 falls and stands at $40 once it
// reads $44 or more; the player figure walks right to $70; the arc from Y
// $44 lasts 32 frames, moves actor 6 64 pixels right and back to its height,
// then hides it; three figures drop in; the walk back starts each one's leap
// as it passes, muted from below $60 to below $21; the act ends with the
// next screen selected and all sound stopped.
TEST(SceneScene3Acts, ActOnePlaysItsFiguresToTheEnd) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    Machines m(model);
    const PlayedAct act = play_act(m, scene3_act_1, kAct1Step, [](QVContext* c) {
      act_screen_loaded(c, 3);
      player_at(c, 0x30, 0x48, 4);
      put(c, w_scene_actor_6, {0x10, 0x88, 0, 0, 0, 0, 0});
      put(c, w_scene_actor_0, {0x0C, 0x50, 0, 0, 0, 0, 0});
      put(c, w_scene_actor_1, {0x0C, 0x38, 0, 0, 0, 0, 0});
      put(c, w_scene_actor_2, {0x0C, 0x20, 0, 0, 0, 0, 0});
    });
    ASSERT_EQ(act.played, act.steps.first[28]) << "the script's end ends the step in its frame";
    for (int state = 1; state <= 28; ++state) ASSERT_GT(act.steps.first[state], act.steps.first[state - 1]) << state;
    EXPECT_EQ(act.steps.advanced_on(0), 0x40);
    for (const auto& [state, frames] : {std::pair{3, 0x3C}, std::pair{9, 0x14}, std::pair{12, 0x3C},
                                        std::pair{14, 0x18}, std::pair{16, 0x18}, std::pair{27, 0x40}}) {
      EXPECT_EQ(act.steps.length(state), frames) << "wait of state " << state;
    }

    // The fall ends on the first frame at $44 or more and stands at $40.
    const ActFrame& landed = act.end_of(2);
    EXPECT_LT(act.at(act.steps.advanced_on(2) - 1).actor6[kY], 0x44);
    EXPECT_EQ(landed.actor6[kY], 0x40);
    EXPECT_EQ(landed.actor6[kState], 2);
    EXPECT_EQ(landed.effect, 0xC3);

    // The walk right, then the arc.
    const ActFrame& arc_start = act.end_of(7);
    EXPECT_EQ(act.steps.length(7), (0x70 - 0x48) / 2);
    EXPECT_EQ(arc_start.player_x, 0x70);
    EXPECT_EQ(arc_start.actor6[kY], 0x44);
    EXPECT_EQ(arc_start.effect, 0x18);
    EXPECT_EQ(act.steps.length(8), 32);
    const ActFrame& arc_end = act.end_of(8);
    EXPECT_EQ(arc_end.actor6[kX], uint8_t(arc_start.actor6[kX] + 64));
    EXPECT_EQ(arc_end.actor6[kY], 0x44) << "the arc comes back to its height";
    EXPECT_EQ(arc_end.actor6[kState], 0);
    EXPECT_LT(act.at(act.steps.first[8] + 15).actor6[kY], 0x44) << "rising first";

    // The drops start each machine on the fall-and-hop programme.
    for (const auto& [state, actor] : {std::pair{13, 0}, std::pair{15, 1}, std::pair{17, 2}}) {
      EXPECT_EQ(act.end_of(state).actor_states[actor], 1) << "actor " << actor;
      EXPECT_NE(act.end_of(state).machines[actor], 0) << "actor " << actor;
    }

    // The walk back: each leap starts as the player figure passes, with
    // effect $18; muted from the first leap until it stands.
    for (const auto& [state, actor, below] : {std::tuple{22, 0, 0x60}, std::tuple{23, 1, 0x48},
                                              std::tuple{24, 2, 0x30}}) {
      SCOPED_TRACE(testing::Message() << "state " << state);
      const ActFrame& passed = act.end_of(state);
      EXPECT_LT(passed.player_x, below);
      EXPECT_GE(act.at(act.steps.advanced_on(state) - 1).player_x, below);
      EXPECT_NE(passed.machines[actor], 0);
      EXPECT_EQ(act.at(act.steps.advanced_on(state) - 1).machines[actor], 0);
      EXPECT_EQ(passed.effect, 0x18);
    }
    for (int f = act.steps.first[22]; f <= act.steps.advanced_on(25); ++f) {
      const bool muted = f >= act.steps.advanced_on(22) && f < act.steps.advanced_on(25);
      ASSERT_EQ(act.at(f).mute, muted ? 1 : 0) << "frame " << f;
    }
    EXPECT_LT(act.end_of(25).player_x, 0x21);
    EXPECT_EQ(act.end_of(25).player_anim, 2);

    // The figures hidden on the frame after the last leap's machine stopped
  // (the machines run after the script).
    EXPECT_EQ(act.end_of(26).machines[2], 0);
    for (int actor = 0; actor < 3; ++actor) EXPECT_EQ(act.end_of(26).actor_states[actor], 0) << actor;
    EXPECT_NE(act.at(act.steps.advanced_on(26) - 2).machines[2], 0);

    expect_bytes(m.dispatched.get(), {{w_game_substate, kAct1Step + 1}, {w_screen_step, 1}, {w_scene_busy, 0},
                                      {w_script_state, 0}, {w_sound_stopped, 1}, {w_anim_tiles_delay, 0}});
  }
}

// The arc's start: the walk's last frame sets Y $44 in scene 3 and $4C in
// scene 4, which runs the same state; a frame short of x $70 changes nothing.
TEST(SceneScene3Acts, TheArcStartsAtTheScenesHeight) {
  struct Case {
    uint8_t scene, x, y, count, state;
  };
  for (const Case& k : {Case{3, 0x6E, 0x44, 0x20, 8}, Case{4, 0x6E, 0x4C, 0x20, 8}, Case{3, 0x6C, 0x40, 0, 7}}) {
    SCOPED_TRACE(testing::Message() << "scene " << int(k.scene) << " x " << std::hex << int(k.x));
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, 0x5982, [&](QVContext* c) {
      act_screen_loaded(c, k.scene);
      player_at(c, 0x30, k.x, 0x19);
      put(c, w_scene_actor_6, {0x40, 0x88, 0, 0, 0, 0, 2});
      put(c, h_sfx_request, {kNoSound, kNoSound});
      memory(c, w_script_state) = 7;
    }, {});
    QVContext* c = m.dispatched.get();
    expect_rom_code_translated(c);
    expect_bytes(c, {{w_scene_actor_6, k.y}, {w_actor6_motion_count, k.count}, {w_script_state, k.state},
                     {uint16_t(w_scene_actor_6 + kState), uint8_t(k.state == 8 ? 1 : 2)}});
    EXPECT_EQ(requested_sound_effect(c), k.state == 8 ? 0x18 : -1);
  }
}

// Act 2 from its screen's placing: actor 4's one-shot with effect $07, actor
// 6 drifting up and right, actor 3's one-shot with $07 at frame $20, actor 0
// shown and drifting up and left until its y is below $A0, where both
// drifters are hidden; the act ends with the next screen and sound stopped.
TEST(SceneScene3Acts, ActTwoDriftsItsFiguresOutOfView) {
  Machines m(QV_TEST_COLOUR);
  const PlayedAct act = play_act(m, scene3_act_2, kAct2Step, [](QVContext* c) {
    act_screen_loaded(c, 3);
    memory(c, w_screen_step) = 1;
    put(c, w_scene_actor_3, {0xD8, 0x38, 0, 0, 0, 0, 0});
    put(c, w_scene_actor_4, {0xD8, 0x80, 0, 0, 0, 0, 0});
    put(c, w_scene_actor_0, {0xD8, 0x30, 0, 0, 0, 0, 0});
    put(c, w_scene_actor_6, {0xD8, 0x88, 0, 0, 0, 0, 0});
  });
  ASSERT_EQ(act.played, act.steps.first[7]);
  EXPECT_EQ(act.steps.advanced_on(0), 0x40);
  EXPECT_EQ(act.end_of(1).actor_states[4], 1);
  EXPECT_EQ(act.end_of(1).effect, 0x07);
  EXPECT_EQ(act.end_of(2).actor6[kState], 1);
  EXPECT_EQ(act.steps.length(3), 0x20);
  EXPECT_EQ(act.end_of(3).actor_states[3], 1);
  EXPECT_EQ(act.end_of(3).effect, 0x07);
  EXPECT_EQ(act.end_of(4).actor0[kState], 1);
  const ActFrame& gone = act.end_of(5);
  EXPECT_EQ(gone.actor0[kY], 0x9F);
  EXPECT_GE(act.at(act.steps.advanced_on(5) - 1).actor0[kY], 0xA0);
  EXPECT_EQ(gone.actor0[kState] | gone.actor6[kState], 0);
  EXPECT_LT(gone.actor0[kX], 0x30);
  EXPECT_GT(gone.actor6[kX], 0x88);
  EXPECT_LT(gone.actor6[kY], 0xD8);
  EXPECT_EQ(act.steps.length(6), 0x40);
  expect_bytes(m.dispatched.get(), {{w_game_substate, kAct2Step + 1}, {w_screen_step, 2}, {w_scene_busy, 0},
                                    {w_sound_stopped, 1}});
}

// Act 3 from its screen's placing: the three figures drop in $20 frames
// apart, each on its machine's programme 1; after the last has landed and
// $20 more frames the player figure's three animations follow one another;
// the act ends without a change of screen and with the sound left running.
TEST(SceneScene3Acts, ActThreeDropsItsFiguresAndAnimatesThePlayer) {
  Machines m(QV_TEST_COLOUR);
  const PlayedAct act = play_act(m, scene3_act_3, kAct3Step, [](QVContext* c) {
    act_screen_loaded(c, 3);
    memory(c, w_screen_step) = 2;
    player_at(c, 0x30, 0x20, 2);
    put(c, w_scene_actor_3, {0x0C, 0x60, 0, 0, 0, 0, 0});
    put(c, w_scene_actor_4, {0x0C, 0x70, 0, 0, 0, 0, 0});
    put(c, w_scene_actor_5, {0x0C, 0x68, 0, 0, 0, 0, 0});
  });
  ASSERT_EQ(act.played, act.steps.first[16]);
  for (int state = 1; state <= 16; ++state) ASSERT_GT(act.steps.first[state], act.steps.first[state - 1]) << state;
  for (const auto& [state, actor] : {std::pair{1, 3}, std::pair{3, 4}, std::pair{5, 5}}) {
    EXPECT_EQ(act.end_of(state).actor_states[actor], 1) << "actor " << actor;
    EXPECT_NE(act.end_of(state).machines[actor], 0) << "actor " << actor;
  }
  EXPECT_EQ(act.steps.length(2), 0x20);
  EXPECT_EQ(act.steps.length(4), 0x20);
  EXPECT_EQ(act.end_of(6).machines[5], 0);
  EXPECT_NE(act.at(act.steps.advanced_on(6) - 2).machines[5], 0);
  EXPECT_EQ(act.steps.length(7), 0x20);
  for (const auto& [state, anim] : {std::pair{8, 0x12}, std::pair{11, 0x0B}, std::pair{13, 0x32}}) {
    EXPECT_EQ(act.steps.length(state), 1);
    EXPECT_EQ(act.end_of(state).player_anim, anim) << "state " << state;
  }
  EXPECT_EQ(act.steps.length(10), 0x40);
  expect_bytes(m.dispatched.get(), {{w_game_substate, kAct3Step + 1}, {w_screen_step, 2}, {w_scene_busy, 0},
                                    {w_sound_stopped, 0}, {w_anim_tiles_delay, 0}});
}

}  // namespace

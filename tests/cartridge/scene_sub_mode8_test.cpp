// Sub-mode 8 from fixture states on both engines: the spawner's round and its
// pause, actor 1's rise and fall, the bob and the wobble, both scenes played
// through their frame handlers from the state their set-ups leave, actor 4's
// recolouring, and the opening's raster effect arming game state 2's skip.

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/scene_screens.h"

namespace {

constexpr uint16_t kActor1Y = w_scene_actor1, kActor1X = w_scene_actor1 + 1;
constexpr uint16_t kFigureY = w_player_actor, kFigureX = w_player_actor + 1;
constexpr uint16_t kWobblePhase = w_player_hop_counter;
constexpr int kState = 6, kSequence = 5, kTimer = 4, kAttribute = 3;

// One frame of ADDRESS on both engines at frame tick TICK with no sound
// request pending.
void frame(Machines& m, uint16_t address, uint8_t tick) {
  on_both(m, [tick](QVContext* c) {
    put(c, h_sfx_request, {0xFF, 0x00});
    memory(c, h_frame_tick) = tick;
  });
  call_again_on_both(m, address);
}

// The first call spawns; each later entry spawns once its wait has passed (at
// least one call after the spawn before); the eighth lets 250 calls pass with
// no spawn, and the next round starts 587 calls after the first.
TEST(SceneSubMode8, SpawnerStartsAtOnceAndPausesOnItsEighthEntry) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_scene_actor1, {0x90, 0x60});
    memory(c, w_spawner_index) = 0;
    memory(c, w_spawner_timer) = 0;
  });
  struct Spawned {
    uint16_t record;
    int dy, dx;
  };
  const Spawned kinds[3] = {{w_scene_actor4, -0x10, 0x10}, {w_scene_actor5, -0x18, 2}, {w_scene_actor6, 0, -8}};
  std::vector<int> expected;
  int due = 0;
  for (int entry = 0; entry < 7; ++entry) {
    due += std::max<int>(rom_byte(0x09, 0x74D4 + 2 * entry), 1);
    expected.push_back(due);
  }
  expected.push_back(due + 250 + 1);
  ASSERT_EQ(expected.front(), 1);
  ASSERT_EQ(expected.back(), 1 + 587);

  QVContext* c = m.dispatched.get();
  std::vector<int> spawns;
  for (int call = 1; call <= expected.back(); ++call) {
    on_both(m, [&](QVContext* each) {
      for (const Spawned& k : kinds) put(each, k.record, {0, 0, 0, 0, 0, 0, 0});
    });
    frame(m, run_sm8_spawner, 0);
    if (call == expected[6] + 250) {
      EXPECT_EQ(memory(c, w_spawner_index), 8) << "the eighth entry taken";
    }
    if (requested_sound_effect(c) != 0x10) continue;
    spawns.push_back(call);
    const int entry = int(spawns.size() - 1) % 7;
    const Spawned& k = kinds[rom_byte(0x09, 0x74D5 + 2 * entry)];
    SCOPED_TRACE(testing::Message() << "call " << call);
    EXPECT_EQ(memory(c, k.record), uint8_t(0x90 + k.dy));
    EXPECT_EQ(memory(c, k.record + 1), uint8_t(0x60 + k.dx));
    EXPECT_EQ(memory(c, k.record + kState), 1);
    EXPECT_EQ(memory(c, k.record + kSequence), 0x18);
    EXPECT_EQ(memory(c, k.record + kTimer), 1);
  }
  EXPECT_EQ(spawns, expected);
  EXPECT_EQ(memory(c, w_spawner_index), 1) << "wrapped from 8 to 0 and taken";
  expect_rom_code_translated(c);
}

// Actor 1's machine starts a rise (2) or a fall (4) with its counter and no
// move, then steps the curve: 16 up, or 21 down and 5 back up, and stops.
TEST(SceneSubMode8, Actor1RisesSixteenAndFallsBackSixteen) {
  struct Case {
    uint8_t start, counter;
    int moves, lowest, end;
  };
  for (const Case& t : {Case{2, 0x10, 16, 0, -16}, Case{4, 0x26, 38, 21, 16}}) {
    SCOPED_TRACE(testing::Message() << "start " << int(t.start));
    Machines m(QV_TEST_MONOCHROME);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, w_scene_actor1 - 1, {0x5A, 0x60, 0x58, 0, 0, 0, 0, 1});
      memory(c, w_actor_hop_1) = t.start;
    });
    QVContext* c = m.dispatched.get();
    frame(m, run_sm8_actor1, 0);
    expect_bytes(c, {{w_actor0_motion_count, t.counter}, {w_actor_hop_1, uint8_t(t.start + 1)}, {kActor1Y, 0x60}});
    int moves = 0, lowest = 0;
    for (; moves < 60 && memory(c, w_actor_hop_1) != 0; ++moves) {
      frame(m, run_sm8_actor1, uint8_t(moves));
      lowest = std::max(lowest, memory(c, kActor1Y) - 0x60);
    }
    EXPECT_EQ(moves, t.moves);
    EXPECT_EQ(lowest, t.lowest);
    EXPECT_EQ(memory(c, kActor1Y), uint8_t(0x60 + t.end));
    EXPECT_EQ(memory(c, kActor1X), 0x58);
  }
}

// Actor 1's bob and the figure's wobble step only on every fourth frame and
// are back where they started after 16 steps; the bob's phase counts on, the
// wobble's wraps at 16.
TEST(SceneSubMode8, BobAndWobbleComeRoundInSixteenSteps) {
  struct Case {
    const char* name;
    uint16_t machine, state, phase, y;
    uint8_t phase_after;
  };
  const Case cases[] = {{"bob", run_sm8_actor1, w_actor_hop_1, w_actor0_motion_count, kActor1Y, 16},
                        {"wobble", run_sm8_wobble, w_player_hop, kWobblePhase, kFigureY, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, w_player_actor, {0x50, 0x40, 0, 0, 0, 0, 1});
      put(c, w_scene_actor1, {0x50, 0x40, 0, 0, 0, 0, 1});
      memory(c, t.state) = 1;
      memory(c, t.phase) = 0;
    });
    QVContext* c = m.dispatched.get();
    bool moved = false;
    for (int tick = 0; tick < 64; ++tick) {
      const uint8_t y = memory(c, t.y);
      frame(m, t.machine, uint8_t(tick));
      if (tick & 3) {
        EXPECT_EQ(memory(c, t.y), y) << "tick " << tick;
      }
      moved = moved || memory(c, t.y) != 0x50;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(memory(c, t.y), 0x50);
    EXPECT_EQ(memory(c, t.phase), t.phase_after);
  }
}

// What a scene's frames showed: the frame each script step began in, and the
// bytes before and after each frame.
struct SceneRun {
  std::map<int, int> began;
};

// Frames of HANDLER at ticks 1, 2, ... until the step list moves on from
// STEP; EACH_FRAME sees the dispatched machine before and after every frame.
SceneRun play_scene(Machines& m, uint16_t handler, uint8_t step,
                    const std::function<void(QVContext*, int, const std::vector<uint8_t>&)>& each_frame) {
  QVContext* c = m.dispatched.get();
  SceneRun r;
  for (int f = 1; memory(c, w_game_substate) == step && f < 3000; ++f) {
    const uint8_t script_step = memory(c, w_script2_state);
    if (!r.began.count(script_step)) r.began[script_step] = f;
    const std::vector<uint8_t> before = memory_bytes(c, 0xD000, 0xD000 + 0x200);
    frame(m, handler, uint8_t(f));
    each_frame(c, f, before);
    if (testing::Test::HasFailure()) break;
  }
  return r;
}

uint8_t before_at(const std::vector<uint8_t>& before, uint16_t address) { return before[address - 0xD000]; }

// Scene 1 from its set-up: the rise on the first frame the bob comes round,
// actor 2 on the frame the fall's counter reads $10, the spawner from actor 1
// at $80 to the end of actor 3's first play, the camera stopping at $90, and
// the end 96 frames after actor 3's second play.
TEST(SceneSubMode8, Scene1PlaysToItsEnd) {
  Machines m(QV_TEST_MONOCHROME);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_game_substate) = 7;
    memory(c, w_screen_step) = 0;
    memory(c, w_scene_busy) = 1;
    memory(c, h_scroll_y) = 0;
    put(c, w_script2_state, {0, 0});
    put(c, w_scene_actor1 - 1, {0, 0x42, 0x58, 0, 0, 0, 0, 1});
    put(c, w_scene_actor2, {0x40, 0x58, 0, 0, 0, 0, 0});
    put(c, w_scene_actor3, {0x08, 0x58, 0, 0, 0, 0, 0});
    memory(c, w_actor_hop_1) = 1;
    memory(c, w_sound_stopped) = 0;
  });
  int spawns_before_on = 0, spawns_while_on = 0, spawns_after_off = 0, highest_camera = 0;
  const SceneRun r = play_scene(m, run_sub_mode8_scene1, 7, [&](QVContext* c, int, const std::vector<uint8_t>& before) {
    const uint8_t step = before_at(before, w_script2_state), now = memory(c, w_script2_state);
    const uint8_t phase = before_at(before, w_actor0_motion_count);
    if (step == 1) {
      EXPECT_EQ(now == 2, (phase & 0x0F) == 0) << "the rise starts when the bob comes round";
    }
    if (step == 7 && now == 8) {
      EXPECT_EQ(phase, 0x10) << "the fall's counter";
      EXPECT_EQ(memory(c, w_scene_actor2 + kState), 1);
      EXPECT_EQ(requested_sound_effect(c), 0x0E);
    }
    if (step == 10 && now == 11) {
      EXPECT_EQ(memory(c, kActor1Y), 0x80);
      EXPECT_EQ(requested_sound_effect(c), 0x10) << "the spawner's first call spawns";
    }
    if (step == 11 && now == 12) {
      EXPECT_EQ(memory(c, kActor1Y), 0x0C);
      EXPECT_EQ(memory(c, w_scene_actor3 + kState), 1);
    }
    const bool spawned = requested_sound_effect(c) == 0x10;
    if (spawned && step < 10) ++spawns_before_on;
    if (spawned && step == 11) ++spawns_while_on;
    if (spawned && step >= 12 && now >= 13) ++spawns_after_off;
    highest_camera = std::max(highest_camera, int(memory(c, h_scroll_y)));
  });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(r.began.size(), 16u);
  EXPECT_EQ(r.began.at(8) - r.began.at(7), 23) << "22 steps of the fall before the frame that starts actor 2";
  EXPECT_EQ(r.began.at(15) - r.began.at(14), 96);
  EXPECT_EQ(spawns_before_on, 0);
  EXPECT_GT(spawns_while_on, 0);
  EXPECT_EQ(spawns_after_off, 0);
  EXPECT_EQ(highest_camera, 0x90);
  EXPECT_EQ(memory(c, w_actor_hop_4), 0) << "the spawner off";
  expect_bytes(c, {{w_game_substate, 8}, {w_screen_step, 1}, {w_scene_busy, 0}, {w_sound_stopped, 1}});
  expect_rom_code_translated(c);
}

// Scene 2 from its set-up: actor 4 appears in the frame the figure reaches
// $E0 and plays until the figure is up at $48; the walk-off waits for actor 3
// at $A0 or more and the wobble at phase 8 on one frame; the step list moves
// on when the scene ends.
TEST(SceneSubMode8, Scene2PlaysToItsEnd) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_game_substate) = 13;
    memory(c, w_screen_step) = 1;
    memory(c, w_scene_busy) = 1;
    put(c, w_script2_state, {0, 0});
    put(c, w_player_actor - 1, {0, 0x5B, 0x18, 0, 7, 0, 0, 1});
    for (const uint16_t record : {w_scene_actor1, w_scene_actor2, w_scene_actor3, w_scene_actor7}) {
      put(c, record, {0x40, 0xD0, 0, 0, 0, 0, 0});
    }
    put(c, w_actor_follow_1, {1, 1, 1});
  });
  int appeared = 0, plays_until = 0;
  const SceneRun r = play_scene(m, run_sub_mode8_scene2, 13, [&](QVContext* c, int f, const std::vector<uint8_t>& before) {
    const uint8_t step = before_at(before, w_script2_state), now = memory(c, w_script2_state);
    const bool plays = memory(c, w_scene_busy) & 2;
    if (plays && !(before_at(before, w_scene_busy) & 2)) {
      appeared = f;
      EXPECT_EQ(memory(c, kFigureX), 0xE0);
      expect_bytes(c, {{w_scene_actor4, 0x6C}, {w_scene_actor4 + 1, 0xF0}, {w_scene_actor4 + kState, 1}});
      EXPECT_EQ(requested_sound_effect(c), 0x10);
    }
    if (!plays && (before_at(before, w_scene_busy) & 2)) {
      plays_until = f;
      EXPECT_EQ(memory(c, kFigureY), 0x48);
    }
    if (step == 1 && now == 2) {
      EXPECT_EQ(memory(c, kFigureX), 0xD8);
    }
    if (step == 16 && now == 17) {
      EXPECT_GE(memory(c, w_scene_actor3 + 1), 0xA0);
      EXPECT_EQ(before_at(before, kWobblePhase), 8);
      EXPECT_EQ(memory(c, w_player_hop), 0) << "the wobble off";
    }
  });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(r.began.size(), 20u);
  EXPECT_NE(appeared, 0);
  EXPECT_EQ(plays_until, r.began.at(5) - 1);
  EXPECT_EQ(memory(c, w_scene_actor3 + 1), 0x58);
  EXPECT_EQ(memory(c, w_scene_actor7 + 1), 0x50);
  expect_bytes(c, {{w_game_substate, 14}, {w_screen_step, 1}, {w_scene_busy, 0}});
  expect_rom_code_translated(c);
}

// At the top of the rise actor 4 takes palette 3 only where h_kqv_flag is
// exactly 1, and rides above actor 1 in that frame, not at actor 5's place.
TEST(SceneSubMode8, TopOfTheRiseRecoloursActor4OnlyOnTheColourModel) {
  for (const uint8_t flag : {0, 1, 0x11}) {
    SCOPED_TRACE(testing::Message() << "flag " << int(flag));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_game_substate) = 13;
      memory(c, w_scene_busy) = 3;
      put(c, w_script2_state, {4, 0});
      put(c, w_player_actor, {0x49, 0xD0, 0, 7, 0, 0, 1});
      put(c, w_scene_actor1, {0x40, 0x90, 0, 0, 0, 0, 1});
      put(c, w_scene_actor2, {0x40, 0x70, 0, 0, 0, 0, 1});
      put(c, w_scene_actor4, {0x6C, 0xF0, 0, 0x15, 0, 0, 0});
      put(c, w_actor_follow_1, {1, 1, 1});
      memory(c, h_kqv_flag) = flag;
    });
    frame(m, run_sub_mode8_scene2, 4);
    QVContext* c = m.dispatched.get();
    expect_bytes(c, {{w_script2_state, 5}, {w_scene_busy, 1}, {w_scene_actor4 + kAttribute, uint8_t(flag == 1 ? 0x13 : 0x15)}});
    EXPECT_EQ(memory(c, w_scene_actor4 + 1), 0x90) << "above actor 1";
    EXPECT_LT(memory(c, w_scene_actor4), 0x40);
  }
}

// The opening raster effect of sub-modes 6 and 8 arms game state 2's skip 16
// frames after it starts; with w_progress_mode 1 and A held, the state ends 32
// frames later.
TEST(SceneSubMode8, OpeningsOfSubModes6And8ArmTheSkipOfGameState2) {
  for (const uint8_t request : {6, 8}) {
    SCOPED_TRACE(testing::Message() << "sub-mode " << int(request));
    Machines m(QV_TEST_COLOUR);
    on_both(m, [request](QVContext* c) {
      qv_write8(c, 0xFF70, 1);
      band_layout(c, set_bands_closed);
      put_word(c, w_stat_call_target, band_second_split);
      map_rom_bank(c, 0x01);
      memory(c, w_game_state) = 2;
      memory(c, w_game_substate) = 6;
      memory(c, w_scene_request) = request;
      memory(c, w_level_load_flags) = 0;
      memory(c, w_progress_mode) = 1;
      put(c, w_step_timer, {0, 0});
      put(c, w_scene_actor1, {0x42, 0x58, 0, 0, 0, 0, 1});
      memory(c, w_actor_hop_1) = 1;
    });
    QVContext* c = m.dispatched.get();
    int armed = 0, ended = 0;
    for (int f = 1; f <= 60 && ended == 0; ++f) {
      on_both(m, [](QVContext* each) { memory(each, w_joy_pressed) = 0x01; });
      call_again_on_both(m, wait_in_state_2);
      if (armed == 0 && memory(c, w_step_timer + 1) != 0) armed = f;
      if (memory(c, w_game_state) == 3) ended = f;
    }
    EXPECT_EQ(armed, 16);
    EXPECT_EQ(ended, 16 + 32);
    EXPECT_EQ(memory(c, w_game_substate), 0);
    expect_rom_code_translated(c);
  }
}

}  // namespace

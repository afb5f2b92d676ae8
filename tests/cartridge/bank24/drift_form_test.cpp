// The drift form's states 0x84-0x88 of bank 24: the hold after a contact
// (24:4251), the drifting descent (24:432E, its entry 24:42F6 and speed
// tables 24:6E07 / 24:6E2F) and the resting, creeping and hopping states
// (24:4450, 24:448B, 24:450C). Each handler is called once a frame with bank
// 24 mapped, as the dispatcher runs it, on the floor of player_level.h.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kAnimTick = w_player_anim_counter + 1;

// In the air above the floor of player_level.h, bank 24 mapped, the sound
// request bytes marked unused.
void above_floor(QVContext* c, uint16_t y = 0x0060) {
  stand_on_floor(c);
  put_position(c, y, kStartX);
  map_rom_bank(c, 0x24);
  memory(c, h_frame_tick) = 0;
  memory(c, w_player_state) = 0x5A;
  memory(c, w_on_object) = 0;
}

struct Drift {
  explicit Drift(const std::function<void(QVContext*)>& fixture, int model = QV_TEST_COLOUR) : m(model) {
    fixture(m.interpreted.get());
    fixture(m.dispatched.get());
  }
  // One frame of `handler`, the sound request bytes marked first.
  StoppedCall frame(uint16_t handler, const std::function<void(QVContext*)>& each = [](QVContext*) {},
                    const std::vector<uint16_t>& stops = {}) {
    return call_on_both(m, handler, [&](QVContext* c) {
      put(c, h_sfx_request, {0x5A, 0x5A});
      each(c);
    }, stops);
  }
  QVContext* c() { return m.dispatched.get(); }
  uint8_t at(uint16_t address) { return memory(c(), address); }
  Machines m;
};

TEST(DriftSpeedTables, HoldThePartsCurves) {
  const std::vector<uint8_t> sinking = {4, 2, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 2, 1, 1,
                                        1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<uint8_t> sideways = {0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 2, 2, 2,
                                         2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 3, 2, 1, 1, 1};
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(rom_byte(0x24, 0x6E07 + i), sinking[i]) << i;
    EXPECT_EQ(rom_byte(0x24, 0x6E2F + i), sideways[i]) << i;
  }
}

// The entry of state 0x85, whichever caller: the action pair (1, 1), both
// counters and the contact phase cleared, frame 5 facing right, else 6; the
// attribute and the box as they were.
TEST(DriftEntry, StartsTheDescentFromFrame5Or6) {
  for (const uint8_t facing : {0, 1}) {
    const std::vector<ByteAt> written = {{w_player_state, 0x85},     {w_player_anim_table, 0x53}, {kTableLow, 0xD2},
                                         {w_player_anim_counter, 0},
                                         {kAnimTick, 0},     {w_player_grab_phase, 0}, {w_player_action, 1},
                                              {w_player_action_timer, 1},
                                         {w_player_state_counter, 0}, {w_player_frame, uint8_t(facing ? 5 : 6)}};
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, enter_drift_state, [&](QVContext* c) {
      above_floor(c);
      memory(c, w_player_facing) = facing;
      memory(c, w_player_attr) = 0x33;
      preset_bytes(c, written);
    });
    expect_bytes(ctx.get(), written);
    expect_bytes(ctx.get(), {{w_player_attr, 0x33}, {w_player_hitbox, 0xE5}});
  }
}

// Settling (phase 4, bit 7 kept): no block below keeps settling and leaves the
// animation alone; a block below snaps the Y to its top, makes the phase 1 and
// counts the first step in the same frame. A phase of 1 counts at once.
TEST(ContactHold, SettlesUntilTheProbeReportsABlock) {
  struct Case {
    uint8_t phase;
    uint16_t y;
    uint8_t phase_after, step_after;
    uint16_t y_after;
  };
  for (const Case& t : {Case{0x84, 0x0060, 0x84, 0, 0x0060}, Case{0x04, 0x0060, 0x04, 0, 0x0060},
                        Case{0x84, 0x00A4, 0x81, 1, 0x00A0}, Case{0x81, 0x0060, 0x81, 1, 0x0060}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "phase " << int(t.phase) << " y " << t.y);
    Drift d([&](QVContext* c) {
      above_floor(c, t.y);
      memory(c, w_player_grab_phase) = t.phase;
      put(c, w_player_anim_counter, {0, 0});
      memory(c, w_player_frame) = 0;
    });
    d.frame(contact_hold_state);
    EXPECT_EQ(d.at(w_player_grab_phase), t.phase_after);
    EXPECT_EQ(d.at(w_player_anim_counter), t.step_after);
    EXPECT_EQ(y_of(d.c()), t.y_after);
    EXPECT_EQ(d.at(w_player_state), 0x5A) << "no state written";
  }
}

// The timed phase: the phase the object reads goes 1, 2 (step 0x23), 3 (step
// 0x28) with frames 1 and 2; at step 0x38 frame 9 and the tick cleared. In the
// hold frames 9 and 10 alternate on every eighth game tick and the 40th tick
// enters state 0x85.
TEST(ContactHold, TimedPhaseThenHoldUntilTheTimeLimit) {
  Drift d([](QVContext* c) {
    above_floor(c);
    memory(c, w_player_state) = 0x84;
    memory(c, w_player_grab_phase) = 0x81;
    put(c, w_player_anim_counter, {0, 0x11});
    memory(c, w_player_frame) = 0;
  });
  for (int step = 1; step <= 0x38; ++step) {
    d.frame(contact_hold_state);
    const uint8_t phase = step < 0x23 ? 1 : step < 0x28 ? 2 : 3;
    ASSERT_EQ(d.at(w_player_grab_phase), 0x80 | phase) << "step " << step;
    ASSERT_EQ(d.at(w_player_frame), step == 0x38 ? 9 : phase - 1) << "step " << step;
  }
  EXPECT_EQ(d.at(kAnimTick), 0);
  std::vector<uint8_t> frames;
  int runs = 0;
  for (uint8_t tick = 1; d.at(w_player_state) == 0x84 && runs < 400; ++tick, ++runs) {
    d.frame(contact_hold_state, [&](QVContext* c) { memory(c, h_frame_tick) = tick; });
    if ((tick & 7) == 0 && d.at(w_player_state) == 0x84) frames.push_back(d.at(w_player_frame));
  }
  EXPECT_EQ(d.at(w_player_state), 0x85);
  EXPECT_EQ(runs, 40 * 8) << "the 40th tick, on game tick 320";
  ASSERT_EQ(frames.size(), 39u);
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], i % 2 ? 9 : 10) << i;
}

// A phase cleared in the hold leads to state 0x85 at once, before the tick is
// tested; a tick turns any frame but 9 one lower.
TEST(ContactHold, ReleaseAndOtherFramesInTheHold) {
  struct Case {
    uint8_t phase, frame, tick;
    uint8_t state, frame_after;
  };
  for (const Case& t : {Case{0x00, 9, 3, 0x85, 6}, Case{0x03, 12, 8, 0x84, 11}, Case{0x03, 9, 8, 0x84, 10},
                        Case{0x03, 9, 3, 0x84, 9}}) {
    SCOPED_TRACE(testing::Message() << "phase " << int(t.phase) << " frame " << int(t.frame));
    Drift d([&](QVContext* c) {
      above_floor(c);
      memory(c, w_player_facing) = 0;
      memory(c, w_player_state) = 0x84;
      memory(c, w_player_grab_phase) = t.phase;
      put(c, w_player_anim_counter, {0x38, 0});
      memory(c, w_player_frame) = t.frame;
      memory(c, h_frame_tick) = t.tick;
    });
    d.frame(contact_hold_state);
    EXPECT_EQ(d.at(w_player_state), t.state);
    EXPECT_EQ(d.at(w_player_frame), t.frame_after);
  }
}

// A tile event while settling ends the form through state 0x98 (vector
// 00:2A44, flash 0x10); the band check of that frame still runs.
TEST(ContactHold, ATileEventWhileSettlingEndsTheForm) {
  Drift d([](QVContext* c) {
    above_floor(c, 0x0150);
    for (int row = 0x0E; row <= 0x15; ++row) block(c, row, kStartX / 16) = kWater;
    memory(c, w_player_grab_phase) = 0x84;
    memory(c, w_level_kind) = 0;
    memory(c, w_view_band) = 6;
    memory(c, w_band_scroll) = 0;
  });
  d.frame(contact_hold_state);
  EXPECT_EQ(d.at(w_player_state), 0x98);
  EXPECT_EQ(word_at(d.c(), w_player_next_routine), 0x2A44);
  EXPECT_EQ(d.at(w_player_flash_timer), 0x10);
  EXPECT_EQ(d.at(w_view_band), 4) << "the band check after the state change";
  EXPECT_EQ(d.at(w_band_scroll), 8);
}

// An undisturbed cycle in the open: 64 pixels sideways, 28 down, the facing
// turned at its end unless its direction is held; the counter back at 0.
TEST(DriftingDescent, ACycleSwaysAndSinksAlongTheCurve) {
  struct Case {
    uint8_t facing, held, facing_after;
  };
  for (const Case& t : {Case{1, 0, 0}, Case{1, kRight, 1}, Case{0, kLeft, 0}, Case{0, kRight, 1},
                        Case{1, kLeft, 0}}) {
    SCOPED_TRACE(testing::Message() << "facing " << int(t.facing) << " held " << int(t.held));
    Drift d([&](QVContext* c) {
      above_floor(c, 0x0030);
      for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      memory(c, w_player_facing) = t.facing;
      memory(c, w_player_state_counter) = 0;
    });
    for (int frame = 0; frame < 40; ++frame) d.frame(drifting_descent_state, buttons(t.held));
    EXPECT_EQ(y_of(d.c()), 0x0030 + 28);
    EXPECT_EQ(x_of(d.c()), t.facing ? kStartX + 64 : kStartX - 64);
    EXPECT_EQ(d.at(w_player_facing), t.facing_after);
    EXPECT_EQ(d.at(w_player_state_counter), 0);
  }
}

// A wall beside him: sound 0x03, the facing turned even while held, the
// counter at 0x22 and no sinking; on the cycle's last frame the wall is not
// probed.
TEST(DriftingDescent, GlancesOffAWallExceptOnTheCycleEnd) {
  struct Case {
    uint8_t counter, counter_after, facing_after;
    int sound;
    uint16_t y_after;
  };
  for (const Case& t : {Case{0x05, 0x22, 0, 0x03, 0x0030}, Case{0x27, 0x00, 1, -1, 0x0030}}) {
    SCOPED_TRACE(testing::Message() << "counter " << int(t.counter));
    Drift d([&](QVContext* c) {
      above_floor(c, 0x0030);
      put_position(c, 0x0030, kStartX + 8);
      for (int row = 0; row < kFloorRow; ++row) block(c, row, kStartX / 16 + 1) = kSolid;
      memory(c, w_player_facing) = 1;
      memory(c, w_player_state_counter) = t.counter;
    });
    d.frame(drifting_descent_state, buttons(kRight));
    EXPECT_EQ(d.at(w_player_state_counter), t.counter_after);
    EXPECT_EQ(d.at(w_player_facing), t.facing_after);
    EXPECT_EQ(requested_sound_effect(d.c()), t.sound);
    EXPECT_EQ(y_of(d.c()), t.y_after);
  }
}

// Entering the descent on the ground: 0 pixels sideways, 4 down, and in that
// frame the landing: Y on the block's top, sound 0x25, state 0x86 with its
// entry's values, the object pass freed.
TEST(DriftingDescent, LandsIntoTheRestingState) {
  Drift d([](QVContext* c) {
    above_floor(c, kFloorY - 2);
    memory(c, w_object_pass_hold) = 1;
    memory(c, w_player_facing) = 1;
    call_routine(c, enter_drift_state, Engine::interpreter);
    memory(c, kAnimTick) = 3;
  });
  d.frame(drifting_descent_state);
  EXPECT_EQ(x_of(d.c()), kStartX);
  EXPECT_EQ(y_of(d.c()), kFloorY);
  EXPECT_EQ(requested_sound_effect(d.c()), 0x25);
  expect_bytes(d.c(), {{w_player_state, 0x86}, {w_player_frame, 8}, {w_player_anim_counter, 0},
                       {w_player_state_counter, 0}, {w_player_action, 0},
                       {w_player_action_timer, 0}, {w_object_pass_hold, 0}, {w_player_anim_table, 0x53},
                       {kTableLow, 0xD2}});
  EXPECT_EQ(d.at(kAnimTick), 3) << "the rest's entry keeps the tick";
}

// Without landing only a view band above the player's is followed (down);
// on landing both directions are.
TEST(DriftingDescent, FollowsTheBandDownAloftAndBothWaysOnLanding) {
  struct Case {
    uint16_t y;
    bool ground;
    uint8_t view_band, band_after, scroll_dir;
  };
  for (const Case& t : {Case{0x0150, false, 5, 4, 8}, Case{0x0150, false, 3, 3, 0}, Case{0x0140, true, 3, 4, 4},
                        Case{0x0140, true, 5, 4, 8}, Case{0x0140, true, 4, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "y " << t.y << " view " << int(t.view_band));
    Drift d([&](QVContext* c) {
      above_floor(c, t.y);
      memory(c, w_level_kind) = 0;
      memory(c, w_view_band) = t.view_band;
      memory(c, w_band_scroll) = 0;
      memory(c, w_player_state_counter) = 0;
      if (t.ground) block(c, (t.y + 4) / 16, kStartX / 16) = kSolid;
    });
    d.frame(drifting_descent_state);
    EXPECT_EQ(d.at(w_player_state), t.ground ? 0x86 : 0x5A);
    EXPECT_EQ(d.at(w_view_band), t.band_after);
    EXPECT_EQ(d.at(w_band_scroll), t.scroll_dir);
  }
}

TEST(DriftingDescent, ATileEventEndsTheForm) {
  Drift d([](QVContext* c) {
    above_floor(c, 0x0030);
    for (int row = 0; row < kFloorRow; ++row) block(c, row, kStartX / 16) = kWater;
    memory(c, w_player_state_counter) = 0;
  });
  const StoppedCall call = d.frame(drifting_descent_state, [](QVContext*) {}, {0x2876});
  EXPECT_TRUE(call.stops[0].reached);
  EXPECT_EQ(d.at(w_player_state), 0x98);
  EXPECT_EQ(word_at(d.c(), w_player_next_routine), 0x2A44);
  EXPECT_EQ(d.at(w_player_flash_timer), 0x10);
}

// The resting and creeping states' input, first match wins, and the ground
// probe after it, which overrides its choice.
TEST(DriftGroundStates, InputChoosesTheNextStateAndTheGroundDecides) {
  struct Case {
    const char* what;
    uint16_t handler;
    uint8_t facing, held, pressed;
    bool ground;
    uint8_t state, facing_after;
    int sound;
  };
  const Case cases[] = {
      {"rest, A", resting_state, 1, kLeft | kA, kA, true, 0x88, 1, 0x1E},
      {"rest, Left", resting_state, 1, kLeft, 0, true, 0x87, 0, -1},
      {"rest, Right", resting_state, 0, kRight, 0, true, 0x87, 1, -1},
      {"rest, nothing", resting_state, 0, 0, 0, true, 0x86, 0, -1},
      {"rest, A as the ground goes", resting_state, 1, kA, kA, false, 0x85, 1, 0x1E},
      {"creep, A", creeping_state, 1, kRight | kA, kA, true, 0x88, 1, 0x1E},
      {"creep, nothing held", creeping_state, 1, 0, 0, true, 0x86, 1, -1},
      {"creep, no ground", creeping_state, 1, kRight, 0, false, 0x85, 1, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Drift d([&](QVContext* c) {
      above_floor(c, t.ground ? kFloorY : 0x0060);
      memory(c, w_player_state) = t.handler == resting_state ? 0x86 : 0x87;
      memory(c, w_player_facing) = t.facing;
      memory(c, w_on_object) = 0;
      memory(c, h_frame_tick) = 1;
    });
    d.frame(t.handler, buttons(t.held, t.pressed));
    EXPECT_EQ(d.at(w_player_state), t.state);
    EXPECT_EQ(d.at(w_player_facing), t.facing_after);
    if (t.sound >= 0) {
      EXPECT_EQ(memory(d.c(), 0xFFAC), t.sound);
    }
  }
}

// Creeping moves only the X, a pixel on odd game ticks; Left wins over Right;
// a wall on the facing side stops the step, not the turn.
TEST(DriftGroundStates, CreepingStepsOnOddTicks) {
  struct Case {
    const char* what;
    uint8_t facing, held, tick;
    bool wall_left;
    uint8_t facing_after;
    int dx;
  };
  const Case cases[] = {
      {"left, odd", 1, kLeft, 1, false, 0, -1},        {"left, even", 1, kLeft, 2, false, 1, 0},
      {"right, odd", 0, kRight, 3, false, 1, 1},       {"both: left", 1, kLeft | kRight, 5, false, 0, -1},
      {"left into a wall", 1, kLeft, 1, true, 0, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Drift d([&](QVContext* c) {
      above_floor(c, kFloorY);
      memory(c, w_player_state) = 0x87;
      memory(c, w_player_facing) = t.facing;
      memory(c, h_frame_tick) = t.tick;
      if (t.wall_left) block(c, kFloorRow - 1, kStartX / 16 - 1) = kSolid;
      memory(c, w_scroll_pending_x) = 0;
    });
    d.frame(creeping_state, buttons(t.held));
    EXPECT_EQ(d.at(w_player_state), 0x87);
    EXPECT_EQ(d.at(w_player_facing), t.facing_after);
    EXPECT_EQ(int(x_of(d.c())) - kStartX, t.dx);
    EXPECT_EQ(d.at(w_scroll_pending_x), 0) << "no scroll record";
  }
}

// The hop: 24 arc positions at most, then the descent; on an object the entry
// runs the first hop step at once.
TEST(DriftGroundStates, TheHopEndsPastTheArcTop) {
  Drift d([](QVContext* c) {
    above_floor(c, 0x0080);
    for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
    memory(c, w_on_object) = 0;
    call_routine(c, enter_hop_state, Engine::interpreter);
  });
  EXPECT_EQ(d.at(w_player_state), 0x88);
  int runs = 0;
  for (; d.at(w_player_state) == 0x88 && runs < 40; ++runs) d.frame(hop_state, buttons(runs < 10 ? kUp : 0));
  EXPECT_EQ(runs, 0x18);
  EXPECT_EQ(d.at(w_player_state), 0x85);
  for (const uint8_t on_object : {0, 1}) {
    Drift e([&](QVContext* c) {
      above_floor(c, 0x0080);
      memory(c, w_on_object) = on_object;
    });
    e.frame(enter_hop_state);
    EXPECT_EQ(e.at(w_player_action_timer), on_object) << "the arc's first step in the entry";
    EXPECT_EQ(e.at(w_player_state), 0x88);
  }
}

}  // namespace

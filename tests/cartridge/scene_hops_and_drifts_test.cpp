// The small hops of scene actors 4-6, the drift paths of actors 1, 2 and 7,
// the paced one-byte nudges and the random-interval sound: calls from fixture
// state on both engines, one machine pair carried through a run of calls.

#include <functional>
#include <vector>

#include "support/calls.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x09;

void call(Machines& m, uint16_t address, const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
  call_on_both(m, address, each, {});
}

// A hop from its start value to the call that clears its hop byte: it lasts
// 16, 16 and 32 frames counting the start frame, the first two end where they
// began and actor 6 ends 16 lower and 32 to the right; no sound.
TEST(SceneSmallHops, HopsLastTheirFramesAndEndWhereTheirCurvesLead) {
  struct Case {
    uint16_t machine, actor, hop;
    int frames;
    int8_t dy, dx;
  };
  const Case cases[] = {{hop_scene_actor4, w_scene_actor4, w_actor_hop_4, 16, 0, 0},
                        {hop_scene_actor5, w_scene_actor5, w_actor_hop_5, 16, 0, 0},
                        {jump_off_scene_actor6, w_scene_actor6, w_actor_hop_6, 32, 16, 32}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.machine);
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, t.actor, {0x50, 0x40});
      memory(c, t.hop) = 1;
    });
    QVContext* c = m.dispatched.get();
    int frames = 0;
    while (memory(c, t.hop) != 0 && frames < 40) {
      call(m, t.machine);
      ++frames;
      if (frames == 1) {
        EXPECT_EQ(memory(c, t.hop), 2) << "running from the start frame";
      }
    }
    EXPECT_EQ(frames, t.frames);
    EXPECT_EQ(memory(c, t.actor), uint8_t(0x50 + t.dy));
    EXPECT_EQ(memory(c, t.actor + 1), uint8_t(0x40 + t.dx));
    EXPECT_EQ(memory(c, t.actor - 1), 0) << "the motion counter";
    EXPECT_EQ(requested_sound_effect(c), -1);
    expect_rom_code_translated(c);
  }
}

// The record after the phase byte before and after one step.
struct Step {
  uint8_t phase, tick;
  int8_t dy, dx;
};

void expect_drift_steps(uint16_t routine, uint16_t actor, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << routine << " phase " << int(s.phase) << " tick " << int(s.tick));
    Machines m(QV_TEST_MONOCHROME);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, actor - 1, {s.phase, 0x50, 0x40});
      memory(c, h_frame_tick) = s.tick;
    });
    call(m, routine);
    QVContext* c = m.dispatched.get();
    const bool moved = s.dy != 0 || s.dx != 0;
    EXPECT_EQ(memory(c, actor - 1), uint8_t(s.phase + (moved ? 1 : 0)));
    EXPECT_EQ(memory(c, actor), uint8_t(0x50 + s.dy));
    EXPECT_EQ(memory(c, actor + 1), uint8_t(0x40 + s.dx));
  }
}

// Pair 0 (2 down) to phase $10, pair 1 to $18, pairs 1 and 2 by even and odd
// phases to $20, then pair 1 on every fourth; nothing on even ticks.
TEST(SceneDriftPaths, SinkingDriftsTakeTheirPhasesPairsOnOddTicks) {
  const std::vector<Step> right = {{0x00, 1, 2, 1},  {0x10, 3, 2, 1},  {0x11, 1, 1, 1},  {0x18, 1, 1, 1},
                                   {0x19, 1, 0, 1},  {0x1A, 1, 1, 1},  {0x20, 1, 1, 1},  {0x21, 1, 0, 1},
                                   {0x24, 1, 1, 1},  {0x27, 1, 0, 1},  {0xFF, 1, 0, 1},  {0x00, 2, 0, 0}};
  expect_drift_steps(sink_scene_actor1, w_scene_actor1, right);
  std::vector<Step> left = right;
  for (Step& s : left) s.dx = int8_t(-s.dx);
  expect_drift_steps(sink_scene_actor2, w_scene_actor2, left);
}

// From phase 0 a sinking drift moves 34 down and 17 sideways in 34 frames.
TEST(SceneDriftPaths, SinkingDriftFromPhaseZeroMovesThirtyFourDownInThirtyFourFrames) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) { put(c, w_scene_actor1 - 1, {0x00, 0x20, 0x30}); });
  for (int frame = 0; frame < 34; ++frame) call(m, sink_scene_actor1, [&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(frame); });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory(c, w_scene_actor1 - 1), 17);
  EXPECT_EQ(memory(c, w_scene_actor1), 0x20 + 34);
  EXPECT_EQ(memory(c, w_scene_actor1 + 1), 0x30 + 17);
  expect_rom_code_translated(c);
}

// Level to phase 8, one up on the odd phases 9-$0F, one up per step to $20,
// two from $21; always two left. Actor 7's take-off goes right by the
// phase's high nibble.
TEST(SceneDriftPaths, TakeOffsClimbEverSteeperByPhase) {
  const std::vector<Step> left = {{0x00, 0, 0, -2},  {0x08, 0, 0, -2},  {0x09, 1, -1, -2}, {0x0A, 0, 0, -2},
                                  {0x0F, 0, -1, -2}, {0x10, 0, 0, -2},  {0x11, 0, -1, -2}, {0x20, 0, -1, -2},
                                  {0x21, 0, -2, -2}, {0xFF, 0, -2, -2}};
  expect_drift_steps(take_off_scene_actor1, w_scene_actor1, left);
  expect_drift_steps(take_off_scene_actor2, w_scene_actor2, left);
  const std::vector<Step> right = {{0x00, 0, 0, 1},  {0x1F, 0, 0, 1},  {0x20, 0, 0, 1},  {0x21, 0, -1, 1},
                                   {0x3F, 0, -1, 1}, {0x40, 0, -1, 1}, {0x5F, 0, -1, 1}, {0x60, 0, -2, 1},
                                   {0xFF, 0, -2, 1}};
  expect_drift_steps(take_off_scene_actor7, w_scene_actor7, right);
}

// Each nudge with HL at a byte between two others: the change, where HL is
// left and what A holds after it.
TEST(SceneNudges, NudgesChangeTheirByteOnTheirTicks) {
  constexpr uint16_t kByte = w_farcall_snippets;  // written for the test, over the far-call snippets
  struct Case {
    uint16_t routine;
    uint8_t tick;
    int8_t change, change_before;  // the byte at HL, and the one before it
    uint16_t hl_after;
  };
  const Case cases[] = {{decrement_position_byte, 1, -1, 0, kByte},
                        {decrement_position_byte_every_4th_tick, 4, -1, 0, kByte},
                        {decrement_position_byte_every_4th_tick, 6, 0, 0, kByte},
                        {nudge_right_then_down, 0x10, 1, 1, kByte - 1},
                        {nudge_right_then_down, 0x04, 1, 0, kByte - 1},
                        {nudge_right_then_down, 0x02, 0, 0, kByte - 1},
                        {increment_position_byte_every_4th_tick, 8, 1, 0, kByte},
                        {increment_position_byte_every_4th_tick, 9, 0, 0, kByte},
                        {increment_position_byte_on_even_ticks, 2, 1, 0, kByte},
                        {increment_position_byte_on_even_ticks, 3, 0, 0, kByte},
                        {increment_position_byte_on_even_ticks_reading, 2, 1, 0, kByte},
                        {increment_position_byte_on_even_ticks_reading, 3, 0, 0, kByte}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " tick " << int(t.tick));
    Machines m(QV_TEST_MONOCHROME);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, kByte - 1, {0x30, 0x40, 0x50});
      memory(c, h_frame_tick) = t.tick;
    });
    call(m, t.routine, [](QVContext* c) {
      c->h = kByte >> 8;
      c->l = kByte & 0xFF;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, kByte), uint8_t(0x40 + t.change));
    EXPECT_EQ(memory(c, kByte - 1), uint8_t(0x30 + t.change_before));
    EXPECT_EQ(memory(c, kByte + 1), 0x50);
    EXPECT_EQ(uint16_t(c->h << 8 | c->l), t.hl_after);
    if (t.routine == increment_position_byte_on_even_ticks_reading) {
      EXPECT_EQ(c->a, memory(c, kByte));
    }
  }
}

// The sound's calls: requests (call numbers from 1) and the timer after the
// last call, the timer and period preset, DIV high byte `div` at each call.
struct SoundRun {
  std::vector<int> requests;
  uint8_t timer = 0, period = 0;
};

SoundRun run_ambient_sound(uint8_t attract, uint8_t timer, uint8_t period, int calls, uint8_t div) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [&](QVContext* c) {
    memory(c, w_attract_mode) = attract;
    memory(c, w_ambient_sfx_timer) = timer;
    memory(c, w_ambient_sfx_period) = period;
  });
  SoundRun run;
  for (int n = 1; n <= calls; ++n) {
    call(m, play_ambient_sound, [&](QVContext* c) {
      put(c, h_sfx_request, {0xFF, 0x00});
      c->div_counter = uint16_t(div << 8);
    });
    if (requested_sound_effect(m.dispatched.get()) == 0xC0) run.requests.push_back(n);
  }
  QVContext* c = m.dispatched.get();
  run.timer = memory(c, w_ambient_sfx_timer);
  run.period = memory(c, w_ambient_sfx_period);
  expect_rom_code_translated(c);
  return run;
}

// The set-up's timer $5A runs out first, then each interval is drawn from DIV
// AND 7 (shifted into the top bits, with $10) in the frame of the request and
// the requests come that many frames apart.
TEST(SceneAmbientSound, RequestsComeAtIntervalsDrawnFromDiv) {
  const SoundRun first = run_ambient_sound(0, 0x5A, 0x5B, 0x5B, 0x00);
  EXPECT_EQ(first.requests, (std::vector<int>{0x5B}));
  EXPECT_EQ(first.period, 0x10);
  EXPECT_EQ(first.timer, 0x0F);
  struct Case {
    uint8_t div, period;
  };
  for (const Case& t : {Case{0x01, 0x30}, Case{0x0B, 0x70}, Case{0xFF, 0xF0}}) {
    const SoundRun run = run_ambient_sound(0, 0, 0x5B, 1 + 2 * t.period, t.div);
    EXPECT_EQ(run.period, t.period) << int(t.div);
    EXPECT_EQ(run.requests, (std::vector<int>{1, 1 + t.period, 1 + 2 * t.period})) << int(t.div);
  }
}

// In the attract scenes the timer keeps its value and nothing is requested.
TEST(SceneAmbientSound, AttractScenesStayQuiet) {
  const SoundRun run = run_ambient_sound(1, 0, 0x5B, 3, 0x03);
  EXPECT_TRUE(run.requests.empty());
  EXPECT_EQ(run.timer, 0);
  EXPECT_EQ(run.period, 0x5B);
}

}  // namespace

// The actor scripts of the new game's first scene: the whole scene from the
// state its set-up leaves, frame by frame as the scene's action step runs the
// scripts and the hop machines, and single states from fixture state, on both
// engines.

#include <functional>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"

namespace {

constexpr uint8_t kBank = 0x09;

// What a frame of the scene leaves.
struct SceneFrame {
  int frame;
  uint8_t busy, script2, script4, script3;
  uint8_t actor1[7], actor2[7];
  uint8_t actor1_counter, actor2_counter;
  uint8_t actor3_x;
  int effect;
};

// A whole scene: every frame, and the records as the closing part's start left
// them within its frame.
struct SceneRun {
  std::vector<SceneFrame> frames;
  int closing_starts = 0;
  SceneFrame at_closing_start{};
};

SceneFrame snapshot(QVContext* c, int frame) {
  SceneFrame f{frame,
               memory(c, w_scene_busy),
               memory(c, w_script2_state),
               memory(c, w_script4_state),
               memory(c, w_script3_state),
               {},
               {},
               memory(c, w_scene_actor1 - 1),
               memory(c, w_scene_actor2 - 1),
               memory(c, w_scene_actor3 + 1),
               requested_sound_effect(c)};
  for (int i = 0; i < 7; ++i) {
    f.actor1[i] = memory(c, uint16_t(w_scene_actor1 + i));
    f.actor2[i] = memory(c, uint16_t(w_scene_actor2 + i));
  }
  return f;
}

// The scene's actors as its set-up places them: actors 1 and 2 walking at
// X $50 and $38, actor 3 at X $10, all at Y $58, the first part's bit set and
// every other scene byte 0; attribute bytes with palette 6.
void scene_set_up(QVContext* c) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  for (uint16_t a = w_screen_family; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  put(c, w_scene_actor1, {0x58, 0x50, 0, 0x06, 1, 8, 6});
  put(c, w_scene_actor2, {0x58, 0x38, 0, 0x06, 1, 8, 6});
  put(c, w_scene_actor3, {0x58, 0x10, 0, 0x06, 1, 8, 0x0F});
  memory(c, w_scene_busy) = 1;
}

// One frame's calls as the action step makes them, each script while its bit
// is set, then the hop machines of actors 1-3 while their bytes are not 0.
void run_scene_frame(QVContext* c, Engine engine, int frame, SceneRun& run) {
  memory(c, h_frame_tick) = uint8_t(frame);
  put(c, h_sfx_request, {0x5A, 0x5A});
  const auto call = [&](uint16_t routine) { return call_stopping(c, routine, engine, {start_first_scene_closing}); };
  if (memory(c, w_scene_busy) & 1) call(run_first_scene_script);
  if (memory(c, w_scene_busy) & 2) {
    const int closings = call(run_first_scene_actor3_script).stops[0].arrivals;
    if (closings > 0 && engine == Engine::dispatcher) {
      run.closing_starts += closings;
      run.at_closing_start = snapshot(c, frame);
    }
  }
  if (memory(c, w_scene_busy) & 4) {
    call(run_first_scene_closing_script);
    call(run_first_scene_actor2_closing);
  }
  const std::pair<uint16_t, uint16_t> hops[] = {
      {w_actor_hop_1, run_actor1_hop}, {w_actor_hop_2, run_actor2_hop}, {w_actor_hop_3, run_actor3_hop}};
  for (const auto& [hop, machine] : hops) {
    if (memory(c, hop) != 0) call(machine);
  }
}

// The scene run to the frame that leaves w_scene_busy at 0.
SceneRun run_scene(int model) {
  Machines m(model);
  SceneRun run;
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) scene_set_up(c);
  QVContext* c = m.dispatched.get();
  for (int frame = 1; frame <= 3000 && memory(c, w_scene_busy) != 0; ++frame) {
    run_scene_frame(m.interpreted.get(), Engine::interpreter, frame, run);
    run_scene_frame(c, Engine::dispatcher, frame, run);
    EXPECT_EQ(qv_machine_hash(m.interpreted.get()), qv_machine_hash(c)) << "frame " << frame;
    run.frames.push_back(snapshot(c, frame));
  }
  expect_rom_code_translated(c);
  return run;
}

const SceneRun& colour_scene() {
  static const SceneRun run = run_scene(QV_TEST_COLOUR);
  return run;
}

// The first frame after `from` that `holds`; a failure and the last frame if none.
const SceneFrame& first_frame(const SceneRun& run, const std::function<bool(const SceneFrame&)>& holds,
                              int from = 0) {
  for (const SceneFrame& f : run.frames) {
    if (f.frame > from && holds(f)) return f;
  }
  ADD_FAILURE() << "no such frame after " << from;
  return run.frames.back();
}

// The values a byte of the frames takes, each once per run of equal values.
std::vector<uint8_t> values_in_turn(const SceneRun& run, uint8_t SceneFrame::*byte) {
  std::vector<uint8_t> values;
  for (const SceneFrame& f : run.frames) {
    if (values.empty() || values.back() != f.*byte) values.push_back(f.*byte);
  }
  return values;
}

// 96 frames' wait, then both walk right on even ticks until actor 1 stands
// at X $B0 (actor 2 at $98), both standing in state 5 and actor 3's part on.
TEST(FirstSceneScripts, PairWalksInUntilActor1StandsAtB0) {
  const SceneRun& run = colour_scene();
  const SceneFrame& walk = first_frame(run, [](const SceneFrame& f) { return f.script2 == 1; });
  EXPECT_EQ(walk.frame, 96);
  const SceneFrame& stand = first_frame(run, [](const SceneFrame& f) { return f.script2 == 2; });
  EXPECT_EQ(stand.frame, 96 + 2 * 96);
  EXPECT_EQ(stand.busy, 3);
  EXPECT_EQ(stand.actor1[1], 0xB0);
  EXPECT_EQ(stand.actor2[1], 0x98);
  EXPECT_EQ(stand.actor1[6], 5);
  EXPECT_EQ(stand.actor2[6], 5);
}

// The scripts pass through their states in order and hand actor 3's part
// back and forth three times; the first part and actor 3's part end before
// the closing part, whose end leaves nothing running.
TEST(FirstSceneScripts, PartsHandOverInTurnAndEndTogether) {
  const SceneRun& run = colour_scene();
  std::vector<uint8_t> script2;
  for (int s = 0; s <= 15; ++s) script2.push_back(uint8_t(s));
  for (int s = 0; s <= 6; ++s) script2.push_back(uint8_t(s));
  EXPECT_EQ(values_in_turn(run, &SceneFrame::script2), script2);
  std::vector<uint8_t> script4;
  for (int s = 0; s <= 12; ++s) script4.push_back(uint8_t(s));
  script4.push_back(0);
  EXPECT_EQ(values_in_turn(run, &SceneFrame::script4), script4);
  EXPECT_EQ(values_in_turn(run, &SceneFrame::script3), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5}));

  std::vector<uint8_t> actor3_part;
  for (const uint8_t busy : values_in_turn(run, &SceneFrame::busy)) {
    const uint8_t bit = busy >> 1 & 1;
    if (actor3_part.empty() || actor3_part.back() != bit) actor3_part.push_back(bit);
  }
  EXPECT_EQ(actor3_part, (std::vector<uint8_t>{0, 1, 0, 1, 0, 1, 0}));
  const SceneFrame& closing = first_frame(run, [](const SceneFrame& f) { return f.busy & 4; });
  const SceneFrame& first_part_over = first_frame(run, [](const SceneFrame& f) { return (f.busy & 1) == 0; });
  EXPECT_LT(first_part_over.frame, closing.frame) << "the closing part takes over script 2's state";
  EXPECT_EQ(first_frame(run, [](const SceneFrame& f) { return f.busy == 4; }, closing.frame).busy, 4)
      << "the closing part runs alone";
  EXPECT_EQ(run.frames.back().busy, 0);
  EXPECT_EQ(run.frames.back().script2, 6);
  EXPECT_EQ(run.frames.back().script3, 5) << "actor 2's part rests";
  const SceneFrame& hop_in = first_frame(run, [](const SceneFrame& f) { return f.script4 == 1; });
  EXPECT_EQ(hop_in.effect, 0xC8) << "actor 3's hop sound";
}

// The closing part starts once, in the frame in which actor 3 passes X $A8:
// actor 1 at Y $24, X $61 in state 2 of 6, actor 2 at $21, $11 in state 1 of
// 6, both motion counters 0, both on sprite palette 1 (colour model), the
// second handlers on.
TEST(FirstSceneScripts, ClosingStartsOnceAsActor3PassesA8) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(testing::Message() << "model " << model);
    const SceneRun monochrome = model == QV_TEST_MONOCHROME ? run_scene(model) : SceneRun{};
    const SceneRun& run = model == QV_TEST_COLOUR ? colour_scene() : monochrome;
    EXPECT_EQ(run.closing_starts, 1);
    const SceneFrame& s = run.at_closing_start;
    EXPECT_EQ(s.actor3_x, 0xA8);
    EXPECT_EQ(s.busy & 4, 4);
    const uint8_t palette = model == QV_TEST_COLOUR ? 0x01 : 0x06;
    EXPECT_EQ(std::vector<uint8_t>(s.actor1, s.actor1 + 7), (std::vector<uint8_t>{0x24, 0x61, s.actor1[2], palette, 1, 6, 2}));
    EXPECT_EQ(std::vector<uint8_t>(s.actor2, s.actor2 + 7), (std::vector<uint8_t>{0x21, 0x11, s.actor2[2], palette, 1, 6, 1}));
    EXPECT_EQ(s.actor1_counter, 0);
    EXPECT_EQ(s.actor2_counter, 0);
  }
}

// The frames from `start` to the one with the `pairs`-th even tick after it.
int frames_for_pairs(int start, int pairs) {
  int frame = start;
  while (pairs > 0) pairs -= ++frame % 2 == 0 ? 1 : 0;
  return frame - start;
}

// After floating down to Y $58 actor 1 waits 64 frames and runs its 40 pairs
// three times, one every even tick, then waits 32 frames and ends the scene;
// actor 2 runs its 16 pairs once, standing in state 3 after.
TEST(FirstSceneScripts, ClosingPassesTakeTheirFrames) {
  const SceneRun& run = colour_scene();
  const auto state2 = [&](uint8_t s) {
    return first_frame(run, [&](const SceneFrame& f) { return (f.busy & 4) && f.script2 == s; }).frame;
  };
  const SceneFrame& landed = first_frame(run, [](const SceneFrame& f) { return (f.busy & 4) && f.script2 == 1; });
  EXPECT_EQ(landed.actor1[0], 0x58);
  EXPECT_EQ(landed.actor1[6], 4);
  EXPECT_EQ(landed.actor1[5], 0x0C);
  EXPECT_EQ(landed.actor1_counter, 0x50);
  EXPECT_EQ(state2(2) - state2(1), 64);
  for (uint8_t pass = 2; pass <= 4; ++pass) {
    EXPECT_EQ(state2(uint8_t(pass + 1)) - state2(pass), frames_for_pairs(state2(pass), 40)) << "pass " << int(pass);
  }
  EXPECT_EQ(state2(6) - state2(5), 32);
  EXPECT_EQ(run.frames.back().frame, state2(6) + 1);

  const auto state3 = [&](uint8_t s) {
    return first_frame(run, [&](const SceneFrame& f) { return (f.busy & 4) && f.script3 == s; });
  };
  EXPECT_EQ(state3(2).actor2[0], 0x58);
  EXPECT_EQ(state3(2).actor2[6], 3);
  EXPECT_EQ(state3(4).actor2[6], 1);
  EXPECT_EQ(state3(4).actor2_counter, 0x20);
  EXPECT_EQ(state3(5).frame - state3(4).frame, frames_for_pairs(state3(4).frame, 16));
  EXPECT_EQ(state3(5).actor2[6], 3);
  EXPECT_EQ(state3(5).actor2[5], 0x0C);
}

// Single states from fixture state: where a test is for equality and where
// for a least value, what repeats harmlessly and what a step leaves alone.
TEST(FirstSceneScripts, StatesFromFixtureState) {
  struct Case {
    const char* what;
    uint16_t script;
    std::function<void(QVContext*)> fixture;
    std::vector<ByteAt> expected;
  };
  const Case cases[] = {
      {"actor 1 kept at $D0 on an odd tick hides again", run_first_scene_script,
       [](QVContext* c) {
         put(c, w_script2_state, {14, 0});
         put(c, w_scene_actor1, {0x58, 0xD0, 0, 0, 1, 8, 6});
         put(c, w_scene_actor2, {0x58, 0xB8, 0, 0, 1, 8, 6});
         memory(c, w_scene_busy) = 1;
         memory(c, h_frame_tick) = 1;
       },
       {{w_scene_actor1 + 6, 0}, {w_scene_actor1 + 1, 0xD0}, {w_scene_actor2 + 1, 0xB8}, {w_scene_busy, 3},
        {w_script2_state, 14}, {w_script2_timer, 1}}},
      {"the first part's end clears its bit, state and timer", run_first_scene_script,
       [](QVContext* c) {
         put(c, w_script2_state, {15, 0x40});
         memory(c, w_scene_busy) = 7;
       },
       {{w_scene_busy, 6}, {w_script2_state, 0}, {w_script2_timer, 0}}},
      {"actor 3's walk waits for the timer to equal $10", run_first_scene_actor3_script,
       [](QVContext* c) { put(c, w_script4_state, {9, 0x10}); },
       {{w_script4_state, 9}, {w_script4_timer, 0x11}, {w_scene_actor3 + 6, 0x0F}}},
      {"actor 3 hides once the timer is $10 or more", run_first_scene_actor3_script,
       [](QVContext* c) { put(c, w_script4_state, {11, 0x20}); },
       {{w_script4_state, 12}, {w_script4_timer, 0}, {w_scene_actor3 + 6, 0}}},
      {"actor 3's part ends with its timer kept", run_first_scene_actor3_script,
       [](QVContext* c) { put(c, w_script4_state, {12, 0x33}); },
       {{w_script4_state, 0}, {w_script4_timer, 0x34}, {w_scene_busy, 1}}},
      {"actor 3 at $A9 starts no closing", run_first_scene_actor3_script,
       [](QVContext* c) {
         put(c, w_script4_state, {10, 0});
         memory(c, w_scene_actor3 + 1) = 0xA8;
       },
       {{w_scene_actor3 + 1, 0xA9}, {w_scene_busy, 3}, {w_scene_alt_handlers, 0}, {w_script4_state, 10}}},
      {"actor 1's pairs wait for an even tick", run_first_scene_closing_script,
       [](QVContext* c) {
         put(c, w_script2_state, {2, 0});
         put(c, w_scene_actor1 - 1, {0x50, 0x58, 0x40});
         memory(c, h_frame_tick) = 3;
       },
       {{w_scene_actor1 - 1, 0x50}, {w_scene_actor1, 0x58}, {w_scene_actor1 + 1, 0x40}, {w_script2_state, 2}}},
      {"actor 1's last pair sets the counter for the next pass", run_first_scene_closing_script,
       [](QVContext* c) {
         put(c, w_script2_state, {4, 0});
         put(c, w_scene_actor1 - 1, {0x02, 0x58, 0x40});
         memory(c, h_frame_tick) = 2;
       },
       {{w_scene_actor1 - 1, 0x50}, {w_script2_state, 5}, {w_script2_timer, 0}}},
      {"actor 2's part rests", run_first_scene_actor2_closing,
       [](QVContext* c) {
         put(c, w_script3_state, {5, 0xFF});
         put(c, w_scene_actor2 - 1, {0, 0x58, 0x40});
       },
       {{w_script3_state, 5}, {w_script3_timer, 0}, {w_scene_actor2, 0x58}, {w_scene_actor2 + 1, 0x40}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, t.script, [&](QVContext* c) {
      scene_set_up(c);
      memory(c, w_scene_busy) = 3;
      t.fixture(c);
    }, {});
    expect_bytes(m.dispatched.get(), t.expected);
  }
}

// Each pair is added to the record with 8-bit wrap, the first pass's first
// pair from the table's lowest address.
TEST(FirstSceneScripts, PairsAddWithWrapFromTheLowestAddress) {
  struct Case {
    uint16_t script, state, record, counter_start, pairs;
    uint8_t at;
  };
  const Case cases[] = {
      {run_first_scene_closing_script, w_script2_state, w_scene_actor1, 0x50, first_scene_actor1_bounce_pairs, 2},
      {run_first_scene_actor2_closing, w_script3_state, w_scene_actor2, 0x20, first_scene_actor2_bounce_pairs, 4}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.script);
    Machines m(QV_TEST_MONOCHROME);
    call_on_both(m, t.script, [&](QVContext* c) {
      scene_set_up(c);
      memory(c, w_scene_busy) = 4;
      put(c, t.state, {t.at, 0});
      put(c, t.record - 1, {uint8_t(t.counter_start), 0x01, 0xFF});
      memory(c, h_frame_tick) = 0;
    }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, t.record), uint8_t(0x01 + rom_byte(kBank, t.pairs)));
    EXPECT_EQ(memory(c, t.record + 1), uint8_t(0xFF + rom_byte(kBank, t.pairs + 1)));
    EXPECT_EQ(memory(c, t.record - 1), t.counter_start - 2);
  }
}

}  // namespace

// The scripts of the opening's scenes 2 to 7: each scene played from the
// actors its bank-14 set-up places, frame by frame on both engines with the
// routines its action step runs around the script, state by state: how long
// each state lasts and what it leaves. Scene 3's reaction script from fixture
// states through its entry.

#include <array>
#include <functional>
#include <numeric>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kSceneBank = 0x09;
constexpr uint8_t kNoRequest = 0xEE;

// A routine of the action step, run only while `only_while` (when given) is
// not 0, as the step runs the hop machines.
struct StepCall {
  uint16_t routine;
  uint16_t only_while = 0;
};

// What one state of a script did: its frames, the effects requested in them
// (one a frame at most: the frame's last request) and WRAM D000-D1FF after its
// last frame.
struct StateSpan {
  int state = 0;
  int frames = 0;
  std::vector<int> effects;
  std::array<uint8_t, 0x200> after{};
  uint8_t at(uint16_t address) const { return after[address - 0xD000]; }
};

// The work area cleared as the scene set-up clears it, then the set-up's
// actors placed by bank 14; bank 09 mapped and WRAM bank 1 selected.
void set_up_scene(QVContext* c, uint16_t actor_set_up) {
  qv_write8(c, 0xFF70, 1);
  for (uint16_t a = w_screen_family; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  memory(c, w_scene_busy) = 1;
  run_in_bank_14(c, actor_set_up);
  map_rom_bank(c, kSceneBank);
}

// A scene played from its set-up: each frame h_frame_tick counts on, no
// effect is requested before it, and the step's calls run in their order on
// both machines, which must agree after every frame.
class OpeningScene {
 public:
  OpeningScene(int model, uint16_t actor_set_up, std::vector<StepCall> step,
               const std::function<void(QVContext*)>& fixture = [](QVContext*) {})
      : m_(model), step_(std::move(step)) {
    on_both(m_, [&](QVContext* c) {
      set_up_scene(c, actor_set_up);
      fixture(c);
    });
  }

  QVContext* machine() { return m_.dispatched.get(); }

  // One frame; returns the effect requested in it, or -1.
  int frame() {
    for (QVContext* c : {m_.interpreted.get(), m_.dispatched.get()}) {
      memory(c, h_frame_tick) = uint8_t(tick_);
      put(c, h_sfx_request, {kNoRequest, kNoRequest});
      for (const StepCall& call : step_) {
        if (call.only_while != 0 && memory(c, call.only_while) == 0) continue;
        call_stopping(c, call.routine, c == m_.interpreted.get() ? Engine::interpreter : Engine::dispatcher, {});
      }
    }
    ++tick_;
    EXPECT_TRUE(same_machine(m_.interpreted.get(), m_.dispatched.get())) << "translated and interpreted runs differ";
    return requested_sound_effect(machine());
  }

  // The scene played until w_scene_busy is 0, one span a run of frames with
  // one value of the state byte `state`, read before each frame.
  std::vector<StateSpan> play(uint16_t state, int frame_limit = 2000) {
    std::vector<StateSpan> spans;
    QVContext* c = machine();
    for (int n = 0; n < frame_limit && memory(c, w_scene_busy) != 0; ++n) {
      const int now = memory(c, state);
      if (spans.empty() || spans.back().state != now) {
        spans.emplace_back();
        spans.back().state = now;
      }
      StateSpan& span = spans.back();
      const int effect = frame();
      ++span.frames;
      if (effect >= 0) span.effects.push_back(effect);
      for (uint16_t a = 0xD000; a < 0xD000 + 0x200; ++a) span.after[a - 0xD000] = memory(c, a);
    }
    EXPECT_EQ(memory(c, w_scene_busy), 0) << "the scene did not end";
    expect_rom_code_translated(c);
    return spans;
  }

 private:
  Machines m_;
  std::vector<StepCall> step_;
  int tick_ = 0;
};

// The spans' states in order and their frames.
std::vector<int> states_of(const std::vector<StateSpan>& spans) {
  std::vector<int> states;
  for (const StateSpan& s : spans) states.push_back(s.state);
  return states;
}

int frames_of(const std::vector<StateSpan>& spans) {
  return std::accumulate(spans.begin(), spans.end(), 0, [](int n, const StateSpan& s) { return n + s.frames; });
}

std::vector<int> counting_up(int first, int last) {
  std::vector<int> n(size_t(last - first + 1));
  std::iota(n.begin(), n.end(), first);
  return n;
}

// The record's state after a span, and its sequence counter where no machine
// has stepped the record since the script set it (`length` >= 0).
void expect_actor_state(const StateSpan& span, uint16_t record, uint8_t state, int length = -1) {
  EXPECT_EQ(span.at(record + 6), state) << "state of " << std::hex << record << " after state " << span.state;
  if (length >= 0) {
    EXPECT_EQ(span.at(record + 5), length) << "sequence of " << std::hex << record << " after state " << span.state;
  }
}

// The sum of the signed bytes of a table of the image.
int sum_of(uint16_t from, size_t count) {
  const std::vector<uint8_t> bytes = rom_bytes_of(kSceneBank, from, count);
  return std::accumulate(bytes.begin(), bytes.end(), 0, [](int s, uint8_t b) { return s + int8_t(b); });
}

// A walk of `pixels` one pixel on even ticks only takes 2 * pixels frames,
// one less when it starts on an even tick.
void expect_slow_walk(const StateSpan& span, int pixels) {
  EXPECT_GE(span.frames, 2 * pixels - 1) << "state " << span.state;
  EXPECT_LE(span.frames, 2 * pixels) << "state " << span.state;
}

// Scene 2: actor 1 walks in to $50, creeps to $40 as the stack rises to $40
// in step with it, and to $38 as the stack drifts over its head; both hop,
// the stack in 18 steps on odd ticks, and rides on actor 1 as it walks off.
TEST(OpeningScene2, TheStackRisesDriftsAndLandsOnActor1) {
  OpeningScene scene(QV_TEST_COLOUR, set_up_scene_1_1_actors,
                     {{run_opening_scene2_script}, {run_actor1_hop, w_actor_hop_1}, {run_scene_walker1}});
  const std::vector<StateSpan> spans = scene.play(w_script2_state);
  ASSERT_EQ(states_of(spans), counting_up(0, 14));
  const std::pair<int, int> durations[] = {{0, 64}, {1, 1},   {3, 64}, {4, 1},   {7, 32},
                                           {8, 1},  {10, 32}, {11, 1}, {13, 64}, {14, 1}};
  for (const auto& [state, frames] : durations) {
    EXPECT_EQ(spans[state].frames, frames) << "state " << state;
  }
  expect_actor_state(spans[1], w_scene_actor1, 2);
  expect_slow_walk(spans[2], 0xC0 - 0x50);
  EXPECT_EQ(spans[2].at(w_scene_actor1 + 1), 0x50);
  expect_actor_state(spans[2], w_scene_actor1, 1, 0);

  // Sixteen moves of both, one every fourth frame.
  EXPECT_EQ(spans[5].at(w_scene_actor4), 0x40);
  EXPECT_EQ(spans[5].at(w_scene_actor1 + 1), 0x40);
  EXPECT_GE(spans[5].frames, 61);
  EXPECT_LE(spans[5].frames, 64);
  // Eight more: the stack 8 right, and 2 down on the sixteenth frames, over
  // actor 1's head (Y - $0E, X + 8).
  EXPECT_EQ(spans[6].at(w_scene_actor1 + 1), 0x38);
  EXPECT_EQ(spans[6].at(w_scene_actor4), 0x42);
  EXPECT_EQ(spans[6].at(w_scene_actor4 + 1), 0x40);
  expect_actor_state(spans[6], w_scene_actor1, 1, 0);
  EXPECT_EQ(spans[6].at(w_scene_actor4 - 1), 0x12) << "the stack's motion counter";

  EXPECT_EQ(spans[8].at(w_actor_hop_1), 10) << "hop program 9, started in the same frame";
  // The stack's hop: 18 steps on odd ticks, the counter tested every frame.
  EXPECT_GE(spans[9].frames, 35);
  EXPECT_LE(spans[9].frames, 36);
  EXPECT_EQ(spans[9].at(w_scene_actor4), 0x42 + sum_of(0x5987, 18));
  EXPECT_EQ(spans[9].at(w_scene_actor4 + 1), 0x40);
  EXPECT_EQ(spans[9].at(w_actor_follow_1), 1);
  EXPECT_EQ(spans[8].at(w_actor_follow_1), 0);

  expect_actor_state(spans[11], w_scene_actor1, 6);
  expect_slow_walk(spans[12], 0xC0 - 0x38);
  EXPECT_EQ(spans[12].at(w_scene_actor1 + 1), 0xC0);
  expect_actor_state(spans[12], w_scene_actor1, 0, 0);
  EXPECT_EQ(spans[14].at(w_script2_state), 0);
}

// The stack's hop from fixture states through the script: a step of the
// table ending at 5999 only on odd ticks, the counter tested every frame, and
// the ride on actor 1 from the frame in which it reads 0.
TEST(OpeningScene2, TheStackStepsOnOddTicksAndRidesOnceItsCounterIsOut) {
  struct Case {
    uint8_t counter, tick;
    bool steps;
    uint8_t follow, state_after;
  };
  const Case cases[] = {{0x12, 1, true, 0, 9},  {0x12, 2, false, 0, 9}, {0x01, 3, true, 1, 10},
                        {0x01, 4, false, 0, 9}, {0x00, 4, false, 1, 10}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "counter " << int(t.counter) << " tick " << int(t.tick));
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, run_opening_scene2_script, [&](QVContext* c) {
      map_rom_bank(c, kSceneBank);
      qv_write8(c, 0xFF70, 1);
      put(c, w_script2_state, {9, 0x10});
      put(c, w_scene_actor4 - 1, {t.counter, 0x42, 0x40});
      memory(c, w_actor_follow_1) = 0;
      memory(c, h_frame_tick) = t.tick;
    }, {});
    QVContext* c = m.dispatched.get();
    const int dy = t.steps ? int8_t(rom_byte(kSceneBank, 0x5999u - t.counter)) : 0;
    EXPECT_EQ(memory(c, w_scene_actor4), uint8_t(0x42 + dy));
    EXPECT_EQ(memory(c, w_scene_actor4 + 1), 0x40);
    EXPECT_EQ(memory(c, w_scene_actor4 - 1), t.steps ? t.counter - 1 : t.counter);
    EXPECT_EQ(memory(c, w_actor_follow_1), t.follow);
    EXPECT_EQ(memory(c, w_script2_state), t.state_after);
    expect_rom_code_translated(c);
  }
}

// Scene 3: three rounds of backing up, a run of 2 pixels a frame to $80 and
// a forward hop; each hop's event gets its reaction the next frame (effect
// $54, actor 2's one-shot, then actor 3 1/8, kept, 2/8); then a hop in
// place and the walk off to $C0; the scene ends in state 27.
TEST(OpeningScene3, EachHopGetsItsReactionAndTheSceneEndsInState27) {
  OpeningScene scene(QV_TEST_MONOCHROME, set_up_scene_1_2_actors,
                     {{run_scene_actor3_2f},
                      {run_opening_scene3_script},
                      {run_actor1_hop, w_actor_hop_1},
                      {run_scene_walker1},
                      {run_scene_actor2_2f}});
  const std::vector<StateSpan> spans = scene.play(w_script2_state);
  ASSERT_EQ(states_of(spans), counting_up(0, 27));
  expect_slow_walk(spans[2], 0xC0 - 0x90);
  EXPECT_EQ(spans[2].at(w_scene_actor1 + 1), 0x90);

  const uint8_t actor3_after[3] = {1, 1, 2};
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(testing::Message() << "hop " << round + 1);
    const int first = 3 + 6 * round;
    EXPECT_EQ(spans[first].frames, 64);
    expect_actor_state(spans[first + 1], w_scene_actor1, 3);
    EXPECT_EQ(spans[first + 2].frames, 64);
    // From $90, then from the $98 that each hop of 24 to the right leaves.
    EXPECT_EQ(spans[first + 3].frames, round == 0 ? 8 : 12);
    EXPECT_EQ(spans[first + 3].at(w_scene_actor1 + 1), 0x80);
    EXPECT_EQ(spans[first + 3].at(w_actor_hop_1), 6) << "hop program 5, started in the same frame";
    expect_actor_state(spans[first + 3], w_scene_actor1, 8, 0);
    EXPECT_EQ(spans[first + 4].at(w_scene_busy), 1 | 2 << round) << "the event";
    // The reaction's first frame is the landing wait's first; it is over
    // before the next wait ends.
    const std::vector<int>& landing_effects = spans[first + 5].effects;
    EXPECT_EQ(landing_effects.empty() ? -1 : landing_effects.front(), 0x54);
    EXPECT_EQ(spans[first + 5].at(w_scene_actor1 + 1), 0x98);
    expect_actor_state(spans[first + 5], w_scene_actor1, 1, 0);
    EXPECT_EQ(spans[first + 6].at(w_scene_busy), 1) << "the reaction is over";
    EXPECT_EQ(spans[first + 6].at(w_script3_state), 0);
    EXPECT_EQ(spans[first + 6].at(w_scene_actor3 + 6), actor3_after[round]);
  }
  EXPECT_EQ(spans[22].at(w_actor_hop_1), 10);
  expect_actor_state(spans[25], w_scene_actor1, 6);
  expect_slow_walk(spans[26], 0xC0 - 0x98);
  EXPECT_EQ(spans[27].frames, 1);
  EXPECT_EQ(spans[27].at(w_scene_actor1 + 1), 0xC0);
  expect_actor_state(spans[27], w_scene_actor1, 6);
  EXPECT_EQ(spans[27].at(w_script2_state), 0);
}

// Actor 1 gone in state 27 while the third reaction still waits for actor 2:
// the scene ends in the frame whose reaction clears the event bits.
TEST(OpeningScene3, TheEndWaitsForTheLastReaction) {
  OpeningScene scene(QV_TEST_COLOUR, set_up_scene_1_2_actors,
                     {{run_opening_scene3_script}, {run_scene_actor2_2f}}, [](QVContext* c) {
                       memory(c, w_script2_state) = 27;
                       memory(c, w_scene_busy) = 1 | 8;
                     });
  const std::vector<StateSpan> reaction = scene.play(w_script3_state);
  ASSERT_EQ(states_of(reaction), counting_up(0, 2));
  EXPECT_GT(reaction[1].frames, 1) << "actor 2's one-shot runs";
  EXPECT_EQ(reaction[1].at(w_scene_busy), 1 | 8);
  EXPECT_EQ(reaction[1].at(w_scene_actor3 + 6), 2);
  EXPECT_EQ(reaction[2].frames, 1);
  EXPECT_EQ(reaction[2].at(w_script3_state), 0);
}

// The reaction script through its entry, from fixture states: it runs only
// with an event bit set; its start requests $54 and gives actor 2 1/6; its
// answer waits for actor 2's frame timer and picks actor 3's animation by the
// event bits; its end keeps only bit 0, dropping an event raised meanwhile.
TEST(OpeningScene3, TheReactionAnswersByItsEventBits) {
  struct Case {
    const char* what;
    uint8_t busy, state, actor2_timer;
    uint8_t busy_after, state_after, actor3_state_after, actor3_length_after;
    int effect;
  };
  constexpr uint8_t kKept = 0x0B;  // actor 3's state before the answer
  const Case cases[] = {
      {"no event", 0x01, 0, 0, 0x01, 0, kKept, 0, -1},
      {"start", 0x03, 0, 0, 0x03, 1, kKept, 0, 0x54},
      {"actor 2 still animating", 0x03, 1, 2, 0x03, 1, kKept, 0, -1},
      {"first hop", 0x03, 1, 0, 0x03, 2, 1, 8, -1},
      {"second hop", 0x05, 1, 0, 0x05, 2, kKept, 0, -1},
      {"third hop", 0x09, 1, 0, 0x09, 2, 2, 8, -1},
      {"second and third", 0x0D, 1, 0, 0x0D, 2, kKept, 0, -1},
      {"end", 0x0F, 2, 0, 0x01, 0, kKept, 0, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, run_opening_scene3_reaction, [&](QVContext* c) {
      map_rom_bank(c, kSceneBank);
      qv_write8(c, 0xFF70, 1);
      put(c, h_sfx_request, {kNoRequest, kNoRequest});
      memory(c, w_scene_busy) = t.busy;
      put(c, w_script3_state, {t.state, 0x33});
      put(c, w_scene_actor2 + 4, {t.actor2_timer, 0, 0});
      put(c, w_scene_actor3 + 4, {0, 0, kKept});
    }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_scene_busy), t.busy_after);
    EXPECT_EQ(memory(c, w_script3_state), t.state_after);
    EXPECT_EQ(memory(c, w_scene_actor3 + 6), t.actor3_state_after);
    EXPECT_EQ(memory(c, w_scene_actor3 + 5), t.actor3_length_after);
    EXPECT_EQ(requested_sound_effect(c), t.effect);
    if (t.effect >= 0) {
      expect_bytes(c, {{w_scene_actor2 + 4, 1}, {w_scene_actor2 + 5, 6}, {w_scene_actor2 + 6, 1}});
    }
    expect_rom_code_translated(c);
  }
}

// Scene 4: actor 3 switched on (1/4) in frame 97, the end in frame 274.
TEST(OpeningScene4, Actor3ComesOnAfter96FramesAndTheSceneLasts274) {
  OpeningScene scene(QV_TEST_MONOCHROME, set_up_scene_1_3_actors, {{run_opening_scene4_script}});
  const std::vector<StateSpan> spans = scene.play(w_script2_state);
  ASSERT_EQ(states_of(spans), counting_up(0, 3));
  EXPECT_EQ(spans[0].frames, 96);
  EXPECT_EQ(spans[0].at(w_scene_actor3 + 6), 0);
  expect_actor_state(spans[1], w_scene_actor3, 1, 4);
  EXPECT_EQ(frames_of(spans), 274);
  EXPECT_EQ(spans[3].at(w_script2_state), 0);
}

// Scene 5: effect $1A, the walk in by 2 from $F0 to $18, three arcs of 20,
// 36 and 28 frames (X by 2, 1, 1 a frame, each landing where it took off with
// effect $47), the walk on to $88, two animations with the 16-step hop
// between them (the still pose from its counter 8), and the 256-frame wait.
TEST(OpeningScene5, Actor1ArcsThreeTimesAndTheSceneEnds256FramesAfterItsLastAnimation) {
  OpeningScene scene(QV_TEST_COLOUR, set_up_scene_1_4_actors, {{run_opening_scene5_script}, {run_scene_actor1_2f}});
  const std::vector<StateSpan> spans = scene.play(w_script2_state);
  ASSERT_EQ(states_of(spans), counting_up(0, 14));
  EXPECT_EQ(spans[1].effects, std::vector<int>{0x1A});
  struct Expected {
    int state, frames;
    uint8_t x, y, counter;
    std::vector<int> effects;
  };
  const Expected walk[] = {{2, 20, 0x18, 0x1C, 0x14, {}},     {3, 20, 0x40, 0x1C, 0x24, {0x47}},
                           {4, 36, 0x64, 0x1C, 0x1C, {0x47}}, {5, 28, 0x80, 0x1C, 0x00, {0x47}},
                           {6, 8, 0x88, 0x1C, 0x10, {}},      {10, 16, 0x88, 0x1C, 0x00, {}}};
  for (const Expected& t : walk) {
    SCOPED_TRACE(testing::Message() << "state " << t.state);
    const StateSpan& s = spans[size_t(t.state)];
    EXPECT_EQ(s.frames, t.frames);
    EXPECT_EQ(s.at(w_scene_actor1 + 1), t.x);
    EXPECT_EQ(s.at(w_scene_actor1), t.y);
    EXPECT_EQ(s.at(w_scene_actor1 - 1), t.counter);
    EXPECT_EQ(s.effects, t.effects);
  }
  expect_actor_state(spans[8], w_scene_actor1, 4);
  EXPECT_EQ(spans[10].at(w_scene_actor1 + 6), 1) << "the still pose of the hop's second half";
  expect_actor_state(spans[12], w_scene_actor1, 3);
  EXPECT_EQ(spans[13].frames, 256);
  EXPECT_EQ(spans[14].frames, 1);
}

// An odd start X never meets $18: the walk in goes on for good.
TEST(OpeningScene5, AnOddStartNeverEndsTheWalkIn) {
  OpeningScene scene(QV_TEST_MONOCHROME, set_up_scene_1_4_actors, {{run_opening_scene5_script}},
                     [](QVContext* c) {
                       memory(c, w_script2_state) = 2;
                       memory(c, w_scene_actor1 + 1) = 0xF1;
                     });
  for (int frame = 0; frame < 128; ++frame) scene.frame();
  EXPECT_EQ(memory(scene.machine(), w_script2_state), 2);
  EXPECT_EQ(memory(scene.machine(), w_scene_actor1 + 1), 0xF1);
}

// Scene 6: after 128 frames actors 4 and 5 take 1/4 and actor 2 5/6, lifted
// by 2 with its take-off phase at 2; actor 1's 8-pair run-up while actor 2
// takes off (2 left a frame); actor 1 5/6; both take off until actor 2's X
// is below $60 ($BE - 16 - 80 = $5E); the end 176 frames later keeps the state.
TEST(OpeningScene6, Actor1RunsUpAndBothTakeOffUntilActor2Passes60) {
  OpeningScene scene(QV_TEST_COLOUR, set_up_scene_1_5_actors, {{run_opening_scene6_script}});
  const std::vector<StateSpan> spans = scene.play(w_script2_state);
  ASSERT_EQ(states_of(spans), counting_up(0, 5));
  EXPECT_EQ(spans[0].frames, 128);
  const StateSpan& start = spans[1];
  expect_actor_state(start, w_scene_actor4, 1, 4);
  expect_actor_state(start, w_scene_actor5, 1, 4);
  expect_actor_state(start, w_scene_actor2, 5, 6);
  EXPECT_EQ(start.at(w_scene_actor1 - 1), 0x10);
  EXPECT_EQ(start.at(w_scene_actor2 - 1), 2);
  EXPECT_EQ(start.at(w_scene_actor2), 0x56);

  const StateSpan& run_up = spans[2];
  EXPECT_EQ(run_up.frames, 8);
  int dy = 0, dx = 0;
  for (uint16_t pair = 0x5A2E; pair < 0x5A3E; pair += 2) {
    dy += int8_t(rom_byte(kSceneBank, pair));
    dx += int8_t(rom_byte(kSceneBank, pair + 1u));
  }
  EXPECT_EQ(run_up.at(w_scene_actor1), uint8_t(0x58 + dy));
  EXPECT_EQ(run_up.at(w_scene_actor1 + 1), uint8_t(0xAA + dx));
  expect_actor_state(run_up, w_scene_actor1, 5, 6);
  EXPECT_EQ(run_up.at(w_scene_actor1 - 1), 0);
  EXPECT_EQ(run_up.at(w_scene_actor2 + 1), 0xBE - 16);

  EXPECT_EQ(spans[3].frames, 40);
  EXPECT_EQ(spans[3].at(w_scene_actor2 + 1), 0x5E);
  EXPECT_EQ(spans[3].at(w_scene_actor1 - 1), 40) << "actor 1's take-off phase";
  EXPECT_EQ(spans[4].frames, 176);
  EXPECT_EQ(spans[5].frames, 1);
  EXPECT_EQ(spans[5].at(w_script2_state), 5) << "the state is not reset";
}

// Scene 7 counts w_script_timer from the set-up's 0 and ends when it wraps,
// after 256 frames; script 2's timer is not used.
TEST(OpeningScene7, TheSceneLasts256Frames) {
  OpeningScene scene(QV_TEST_MONOCHROME, set_up_scene_1_6_actors, {{run_opening_scene7_timer}},
                     [](QVContext* c) { memory(c, w_script_state) = 0x5A; });
  const std::vector<StateSpan> spans = scene.play(w_script2_state);
  EXPECT_EQ(frames_of(spans), 256);
  EXPECT_EQ(spans.back().at(w_script_state), 0);
  EXPECT_EQ(spans.back().at(w_script_timer), 0);
  EXPECT_EQ(spans.back().at(w_script2_timer), 0);
}

}  // namespace

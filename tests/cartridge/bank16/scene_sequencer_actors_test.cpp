// The scene sequencer's actor routines of bank 16: each loads its record with
// its frame table, dispatches on the state, shows a fixed frame or steps a
// sequence of bank 14 and draws it from bank 14 or 2F; state 0 hides the
// figure. The setters, the sound at a frame's end and the colour model's
// forced palette. Every call on both engines.

#include <functional>
#include <vector>

#include "support/actor_states.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x16;
constexpr uint8_t kNoRequest = 0xEE;

// A scene frame: bank 16 mapped, WRAM bank 1, the actors' sounds on and no
// sound requested.
void scene_frame(QVContext* c) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  memory(c, w_actor_sfx_mute) = 0;
  put(c, h_sfx_request, {kNoRequest, kNoRequest});
}

std::vector<uint8_t> record_of(QVContext* c, uint16_t record) {
  return memory_bytes(c, record, uint16_t(record + 7));
}

// One call of a routine on both engines. The stops lie just after each
// drawing routine's first call: their entries are also instruction starts of
// bank 16 (16:43C9 in 16:43C6's loop).
ActorRoutineCall call_routine_on_both(Machines& m, uint16_t routine, const std::function<void(QVContext*)>& fixture) {
  return call_actor_routine(m, routine, fixture, 3);
}

void expect_state_shown(const ActorState& s) {
  ::expect_state_shown(s, QV_TEST_MONOCHROME, scene_frame, 3);
}

TEST(SceneSequencerActors, EveryStateShowsItsFrameOrSequence) {
  const uint16_t a0 = w_scene_actor_0, a1 = w_scene_actor_1, a2 = w_scene_actor_2, a3 = w_scene_actor_3,
                 a4 = w_scene_actor_4, a5 = w_scene_actor_5, a6 = w_scene_actor_6, a7 = w_scene_actor_7,
                 a8 = w_scene_actor_8, a9 = w_scene_actor_9;
  // The switches of 16:440F and 16:4521 leave bank 2F's and bank 14's other
  // table in the work copy.
  const ActorState states[] = {
      loop_state(0x4389, a3, 0x6D29, 1, 0x56E2, 8),
      loop_state(0x43A8, a6, 0x5F89, 1, 0x56EA, 8),
      loop_state(0x43A8, a6, 0x5F89, 2, 0x56F2, 8),
      frame_state(0x43A8, a6, 0x589C, 3, 0x17),
      loop_state(0x43DC, a0, 0x5F89, 1, 0x56FA, 8),
      loop_state(0x43DC, a0, 0x5F89, 2, 0x5702, 8),
      frame_state(0x43DC, a0, 0x40F1, 3, 6, k2F),
      once_state(0x443A, a3, 0x5F89, 1, 0x570A, 12),
      once_state(0x4457, a4, 0x5F89, 1, 0x571E, 12),
      frame_state(0x4474, a4, 0x6195, 1, 0),
      loop_state(0x4474, a4, 0x6195, 2, 0x572A, 0x10),
      loop_state(0x449C, a1, 0x5F89, 1, 0x5716, 8),
      loop_state(0x44CA, a7, 0x5F89, 1, 0x5716, 8),
      loop_state(0x44D5, a8, 0x5F89, 1, 0x5716, 8),
      loop_state(0x44E0, a9, 0x5F89, 1, 0x5716, 8),
      frame_state(0x44EB, a3, 0x578E, 1, 0x10),
      frame_state(0x44EB, a3, 0x578E, 2, 0x11),
      frame_state(0x450E, a6, 0x589C, 1, 0x17),
      loop_state(0x450E, a6, 0x630C, 2, 0x574A, 8),
      frame_state(0x453C, a0, 0x40F1, 1, 6, k2F),
      loop_state(0x453C, a0, 0x40F1, 2, 0x5580, 8, k2F),
      frame_state(0x453C, a0, 0x40F1, 3, 6, k2F),
      frame_state(0x453C, a0, 0x40F1, 4, 3, k2F),
      loop_state(0x453C, a0, 0x40F1, 5, 0x5560, 8, k2F),
      frame_state(0x453C, a0, 0x40F1, 6, 7, k2F),
      loop_state(0x453C, a0, 0x40F1, 7, 0x5578, 8, k2F),
      frame_state(0x459F, a1, 0x40F1, 4, 3, k2F),
      loop_state(0x45A9, a2, 0x40F1, 7, 0x5578, 8, k2F),
      frame_state(0x45B3, a3, 0x40F1, 1, 0x0E, k2F),
      frame_state(0x45D2, a4, 0x40F1, 1, 0x0E, k2F),
      frame_state(0x45DD, a5, 0x40F1, 1, 0x0E, k2F),
      frame_state(0x45E8, a7, 0x630C, 1, 0),
      frame_state(0x45E8, a7, 0x630C, 3, 3),
      frame_state(0x4614, a3, 0x5B01, 2, 6),
      loop_state(0x463A, a2, 0x5C8C, 1, 0x575E, 8, k2F),
      loop_state(0x463A, a2, 0x5C8C, 2, 0x5766, 8, k2F),
      loop_state(0x463A, a2, 0x5C8C, 3, 0x576E, 8, k2F),
      frame_state(0x466D, a0, 0x5D7F, 1, 3),
      loop_state(0x466D, a0, 0x5D7F, 2, 0x5776, 8),
      frame_state(0x4693, a3, 0x63B0, 1, 1),
      frame_state(0x4693, a3, 0x63B0, 2, 0),
      loop_state(0x46B5, a4, 0x578E, 1, 0x55B8, 6),
      loop_state(0x46B5, a4, 0x578E, 2, 0x55BE, 6),
      loop_state(0x46B5, a4, 0x578E, 3, 0x55C4, 0x0C),
      loop_state(0x46B5, a4, 0x578E, 4, 0x55D0, 0x0C),
      loop_state(0x46B5, a4, 0x578E, 5, 0x55E4, 6),
      loop_state(0x4706, a5, 0x578E, 6, 0x55EA, 6),
      loop_state(0x4711, a3, 0x6195, 1, 0x573A, 0x10),
      frame_state(0x4711, a3, 0x6195, 2, 0x0C),
      frame_state(0x4737, a3, 0x63F2, 1, 0),
      frame_state(0x4737, a3, 0x63F2, 9, 0),
      frame_state(0x474F, a6, 0x63F2, 2, 1),
      frame_state(0x4768, a6, 0x7143, 1, 3, k2F),
      loop_state(0x4768, a6, 0x7143, 2, 0x577E, 8, k2F),
      loop_state(0x4768, a6, 0x7143, 3, 0x5786, 8, k2F),
  };
  for (const ActorState& s : states) expect_state_shown(s);
}

// State 0 draws nothing, leaves w_oam_fill_index and the record as they were
// (a palette forced before the dispatch included); the copy of actor 0 at
// 16:4428 is the one routine that draws in state 0.
TEST(SceneSequencerActors, StateZeroHidesTheFigure) {
  const uint16_t hiding[][2] = {
      {0x434B, w_scene_actor_7}, {0x4373, w_scene_actor_8}, {0x437E, w_scene_actor_9}, {0x4389, w_scene_actor_3},
      {0x43A8, w_scene_actor_6}, {0x43DC, w_scene_actor_0}, {0x443A, w_scene_actor_3}, {0x4457, w_scene_actor_4},
      {0x4474, w_scene_actor_4}, {0x449C, w_scene_actor_1}, {0x44CA, w_scene_actor_7}, {0x44D5, w_scene_actor_8},
      {0x44E0, w_scene_actor_9}, {0x44EB, w_scene_actor_3}, {0x450E, w_scene_actor_6}, {0x453C, w_scene_actor_0},
      {0x459F, w_scene_actor_1}, {0x45A9, w_scene_actor_2}, {0x45B3, w_scene_actor_3}, {0x45D2, w_scene_actor_4},
      {0x45DD, w_scene_actor_5}, {0x45E8, w_scene_actor_7}, {0x4614, w_scene_actor_3}, {0x463A, w_scene_actor_2},
      {0x466D, w_scene_actor_0}, {0x4693, w_scene_actor_3}, {0x46B5, w_scene_actor_4}, {0x4706, w_scene_actor_5},
      {0x4711, w_scene_actor_3}, {0x4737, w_scene_actor_3}, {0x474F, w_scene_actor_6}, {0x4768, w_scene_actor_6}};
  for (const auto& [routine, record] : hiding) {
    SCOPED_TRACE(testing::Message() << std::hex << routine);
    Machines m(QV_TEST_COLOUR);
    const ActorRoutineCall call = call_routine_on_both(m, routine, [&](QVContext* c) {
      scene_frame(c);
      memory(c, w_oam_fill_index) = 0x44;
      put_record(c, record, 2, 1, 2, 0);
    });
    QVContext* c = m.dispatched.get();
    EXPECT_FALSE(call.drew_from_14 || call.drew_from_2f);
    EXPECT_EQ(record_of(c, record), (std::vector<uint8_t>{0x40, 0x50, 2, kUntouchedByte, 1, 2, 0}));
    EXPECT_EQ(memory(c, w_oam_fill_index), 0x44);
  }
  Machines m(QV_TEST_COLOUR);
  const ActorRoutineCall copy = call_routine_on_both(m, 0x4428, [](QVContext* c) {
    scene_frame(c);
    put_record(c, w_scene_actor_0, 2, 1, 2, 0);
  });
  EXPECT_TRUE(copy.drew_from_14);
  EXPECT_EQ(record_of(m.dispatched.get(), w_scene_actor_0), (std::vector<uint8_t>{0x40, 0x50, 2, kUntouchedByte, 1, 2, 0}));
}

// The closing screens' actors 7-9 keep the frames 0-$0F that the timelines
// set and draw frame 0, stored, for any past the table.
TEST(SceneSequencerActors, ClosingActorsDrawFrameZeroPastTheirTable) {
  const uint16_t routines[][2] = {{0x434B, w_scene_actor_7}, {0x4373, w_scene_actor_8}, {0x437E, w_scene_actor_9}};
  const uint8_t frames[][2] = {{0, 0}, {0x0F, 0x0F}, {0x10, 0}, {0xFF, 0}};  // set, drawn
  for (const auto& [routine, record] : routines) {
    for (const auto& [set, drawn] : frames) {
      SCOPED_TRACE(testing::Message() << std::hex << routine << " frame " << int(set));
      Machines m(QV_TEST_MONOCHROME);
      const ActorRoutineCall call = call_routine_on_both(m, routine, [&](QVContext* c) {
        scene_frame(c);
        put_record(c, record, set, 0, 0, 1);
      });
      EXPECT_TRUE(call.drew_from_14);
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(memory(c, w_actor) << 8 | memory(c, w_actor + 1), 0x6D29);
      EXPECT_EQ(record_of(c, record), (std::vector<uint8_t>{0x40, 0x50, drawn, kUntouchedByte, 0, 0, 1}));
    }
  }
}

// Actor 0 of 16:43DC takes palette 5 on the colour model before its dispatch;
// in state 3 it is drawn from 2F:40F1 in frame 6 with palette 0, and the next
// call switches again from bank 14's table. The monochrome model keeps the
// attribute as the scene wrote it.
TEST(SceneSequencerActors, ColourModelForcesActor0Palette) {
  const struct {
    int model;
    uint8_t state, attribute;
  } cases[] = {{QV_TEST_COLOUR, 1, 0x5D}, {QV_TEST_COLOUR, 3, 0x58}, {QV_TEST_MONOCHROME, 1, kUntouchedByte},
               {QV_TEST_MONOCHROME, 3, kUntouchedByte}};
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " state " << int(t.state));
    Machines m(t.model);
    for (int call = 0; call < 2; ++call) {
      const ActorRoutineCall drawn = call_routine_on_both(m, 0x43DC, [&](QVContext* c) {
        if (call == 0) scene_frame(c);
        put_record(c, w_scene_actor_0, 2, 3, 8, t.state);
      });
      EXPECT_EQ(drawn.drew_from_2f, t.state == 3);
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(memory(c, w_scene_actor_0 + 3), t.attribute);
      if (t.state == 3) {
        EXPECT_EQ(memory(c, w_scene_actor_0 + 2), 6);
        EXPECT_EQ(memory(c, w_actor) << 8 | memory(c, w_actor + 1), 0x40F1);
      }
    }
  }
}

// The stepping actors 1, 7, 8 and 9 request effect $A9 in the call that ends
// frame $16 (timer 1), never for another frame or earlier, and not at all
// while the actors' sounds are muted; they step the same either way.
TEST(SceneSequencerActors, SteppersSoundAsFrame16Ends) {
  const uint16_t steppers[][2] = {
      {0x449C, w_scene_actor_1}, {0x44CA, w_scene_actor_7}, {0x44D5, w_scene_actor_8}, {0x44E0, w_scene_actor_9}};
  const struct {
    uint8_t frame, timer, mute;
    bool sound;
  } cases[] = {{0x16, 1, 0, true}, {0x16, 2, 0, false}, {0x15, 1, 0, false}, {0x17, 1, 0, false}, {0x16, 1, 1, false}};
  for (const auto& [stepper, record] : steppers) {
    for (const auto& t : cases) {
      SCOPED_TRACE(testing::Message() << std::hex << stepper << " frame " << int(t.frame) << " timer "
                                      << int(t.timer) << " mute " << int(t.mute));
      Machines m(QV_TEST_COLOUR);
      call_routine_on_both(m, stepper, [&](QVContext* c) {
        scene_frame(c);
        memory(c, w_actor_sfx_mute) = t.mute;
        put_record(c, record, t.frame, t.timer, 8, 1);
      });
      QVContext* c = m.dispatched.get();
      if (t.sound) {
        EXPECT_EQ(memory(c, h_sfx_request), 0);
        EXPECT_EQ(memory(c, h_sfx_request + 1), 0xA9);
      } else {
        EXPECT_EQ(memory(c, h_sfx_request + 1), kNoRequest);
      }
      const uint8_t stepped_frame = t.timer == 1 ? rom_byte(0x14, 0x5716 + 6) : t.frame;
      EXPECT_EQ(memory(c, record + 2), stepped_frame);
    }
  }
}

// The frames a figure shows call after call from its setter: a loop set with
// C = its length shows its last pair in memory on the next call and restarts
// after the first; a one-shot ends in its next state or hidden.
std::vector<uint8_t> frames_shown(uint16_t setter, uint8_t b, uint8_t c_length, uint16_t routine, uint16_t record,
                                  int calls, std::vector<uint8_t>* states = nullptr) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [&](QVContext* c) {
    scene_frame(c);
    put_record(c, record, 0x33, 0x77, 0x77, 0x77);
    c->b = b;
    c->c = c_length;
  });
  call_again_on_both(m, setter);
  std::vector<uint8_t> frames;
  for (int n = 0; n < calls; ++n) {
    call_again_on_both(m, routine);
    frames.push_back(memory(m.dispatched.get(), record + 2));
    if (states) states->push_back(memory(m.dispatched.get(), record + 6));
  }
  expect_rom_code_translated(m.dispatched.get());
  return frames;
}

// The frames a sequence of bank 14 shows from its last pair, each for its
// duration, `passes` times.
std::vector<uint8_t> sequence_frames(uint16_t sequence, uint8_t length, int passes) {
  std::vector<uint8_t> frames;
  for (int pass = 0; pass < passes; ++pass) {
    for (int at = length - 2; at >= 0; at -= 2) {
      frames.insert(frames.end(), rom_byte(0x14, sequence + at + 1u), rom_byte(0x14, sequence + at));
    }
  }
  return frames;
}

TEST(SceneSequencerActors, LoopStartsAtItsLastPairAndRestarts) {
  const std::vector<uint8_t> expected = sequence_frames(0x56E2, 8, 2);
  EXPECT_EQ(frames_shown(0x43A2, 1, 8, 0x4389, w_scene_actor_3, int(expected.size())), expected);
}

TEST(SceneSequencerActors, OneShotsEndInTheirNextState) {
  // Actor 7's turn: both pairs of 14:5752, then state 3 in frame 3.
  std::vector<uint8_t> states;
  std::vector<uint8_t> expected = sequence_frames(0x5752, 4, 1);
  const size_t turn = expected.size();
  expected.insert(expected.end(), {3, 3});
  EXPECT_EQ(frames_shown(0x460E, 2, 4, 0x45E8, w_scene_actor_7, int(expected.size()), &states), expected);
  EXPECT_EQ(states[turn - 2], 2);
  EXPECT_EQ(states[turn - 1], 3) << "the state changes in the last frame of the last pair";
  // Actor 3 played once through the step of state 0: hidden, timer 0.
  states.clear();
  const std::vector<uint8_t> once = sequence_frames(0x570A, 12, 1);
  const std::vector<uint8_t> shown =
      frames_shown(0x4451, 1, 12, 0x443A, w_scene_actor_3, int(once.size()) + 1, &states);
  EXPECT_EQ(std::vector<uint8_t>(shown.begin(), shown.end() - 1), once);
  EXPECT_EQ(states[once.size() - 1], 0);
}

// The setters: standard (timer 1 when C is not 0), copying C into the timer,
// and flipping (vertical flip on for state 1 only, other bits kept).
enum class Setter { standard, timed, flip };

TEST(SceneSequencerActors, SettersSelectStateAndSequence) {
  const struct {
    uint16_t setter, record;
    Setter kind;
  } setters[] = {
      {0x436A, w_scene_actor_7, Setter::timed},     {0x4379, w_scene_actor_8, Setter::timed},
      {0x4384, w_scene_actor_9, Setter::timed},     {0x43A2, w_scene_actor_3, Setter::standard},
      {0x43CE, w_scene_actor_6, Setter::standard},  {0x4434, w_scene_actor_0, Setter::standard},
      {0x4451, w_scene_actor_3, Setter::standard},  {0x446E, w_scene_actor_4, Setter::standard},
      {0x4496, w_scene_actor_4, Setter::standard},  {0x44C4, w_scene_actor_1, Setter::standard},
      {0x44CF, w_scene_actor_7, Setter::standard},  {0x44DA, w_scene_actor_8, Setter::standard},
      {0x44E5, w_scene_actor_9, Setter::standard},  {0x4508, w_scene_actor_3, Setter::standard},
      {0x4536, w_scene_actor_6, Setter::standard},  {0x4586, w_scene_actor_0, Setter::flip},
      {0x45A4, w_scene_actor_1, Setter::flip},      {0x45AE, w_scene_actor_2, Setter::flip},
      {0x45CC, w_scene_actor_3, Setter::standard},  {0x45D7, w_scene_actor_4, Setter::standard},
      {0x45E2, w_scene_actor_5, Setter::standard},  {0x460E, w_scene_actor_7, Setter::standard},
      {0x4634, w_scene_actor_3, Setter::standard},  {0x4667, w_scene_actor_2, Setter::standard},
      {0x468D, w_scene_actor_0, Setter::standard},  {0x46AF, w_scene_actor_3, Setter::standard},
      {0x4700, w_scene_actor_4, Setter::standard},
      {0x4731, w_scene_actor_3, Setter::standard},  {0x4749, w_scene_actor_3, Setter::standard},
      {0x4762, w_scene_actor_6, Setter::standard},  {0x4792, w_scene_actor_6, Setter::standard}};
  const uint8_t calls[][2] = {{1, 8}, {2, 8}, {0, 0}, {1, 0}, {3, 0x10}};  // B, C
  for (const auto& s : setters) {
    for (const auto& [b, c_length] : calls) {
      for (const uint8_t attribute : {uint8_t(0x1A), uint8_t(0x5A)}) {
        SCOPED_TRACE(testing::Message() << std::hex << s.setter << " B " << int(b) << " C " << int(c_length)
                                        << " attribute " << int(attribute));
        QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, s.setter, [&](QVContext* c) {
          scene_frame(c);
          put(c, s.record, {0x40, 0x50, 0x33, attribute, 0x77, 0x77, 0x77});
          c->b = b;
          c->c = c_length;
        });
        const uint8_t timer = s.kind == Setter::timed ? c_length : c_length != 0 ? 1 : 0;
        uint8_t flipped = attribute;
        if (s.kind == Setter::flip) flipped = uint8_t(b == 1 ? attribute | 0x40 : attribute & ~0x40);
        EXPECT_EQ(record_of(ctx.get(), s.record),
                  (std::vector<uint8_t>{0x40, 0x50, 0x33, flipped, timer, c_length, b}));
      }
    }
  }
}

// 16:4337 directly: the request DE only when the timer reads 1 and the frame
// is C or B.
TEST(SceneSequencerActors, SoundAtFrameNeedsTheFramesLastCall) {
  const struct {
    uint8_t timer, frame;
    bool sound;
  } cases[] = {{1, 0x16, true}, {1, 0x21, true}, {1, 0x20, false}, {0, 0x16, false}, {2, 0x21, false}};
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "timer " << int(t.timer) << " frame " << int(t.frame));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, 0x4337, [&](QVContext* c) {
      scene_frame(c);
      memory(c, w_actor_timer) = t.timer;
      memory(c, w_actor_frame) = t.frame;
      c->b = 0x21;
      c->c = 0x16;
      c->d = 0x00;
      c->e = 0x4C;
    });
    const std::vector<uint8_t> request = t.sound ? std::vector<uint8_t>{0x00, 0x4C}
                                                 : std::vector<uint8_t>{kNoRequest, kNoRequest};
    EXPECT_EQ(memory_bytes(ctx.get(), h_sfx_request, uint16_t(h_sfx_request + 2)), request);
  }
}

}  // namespace

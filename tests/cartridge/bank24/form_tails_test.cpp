// The forms' shared tail routines of bank 24, called once a frame as their
// states' handlers call them, on both engines: their tables, the calls on
// which their steps and phases change, the frames and sounds, the flash, and
// the second sprite's start and moves; and where their instructions start.

#include <numeric>

#include "support/calls.h"
#include "support/code_layout.h"

namespace {

constexpr uint16_t kCount = w_player_anim_counter + 1;
constexpr uint8_t kLeft = 0, kRight = 1;

struct Tail {
  uint8_t step, count, frame;
  int sound;  // requested in this call, -1: none
};

// A tail routine called once a frame on both engines, from the counters that
// its state's entry leaves (both 0) and the entry's frame.
class TailCalls {
 public:
  TailCalls(uint16_t routine, uint8_t facing, uint8_t frame, int model = QV_TEST_COLOUR)
      : routine_(routine), m_(model) {
    for (QVContext* c : {m_.interpreted.get(), m_.dispatched.get()}) {
      map_rom_bank(c, 0x24);
      put(c, w_player_anim_counter, {0, 0});
      memory(c, w_player_frame) = frame;
      memory(c, w_player_facing) = facing;
      memory(c, w_step_sound_timer) = 0;  // as state 0xB1's entry clears it
    }
  }
  ~TailCalls() { expect_rom_code_translated(m_.dispatched.get()); }

  Tail call(const std::function<void(QVContext*)>& each = {}) {
    call_on_both(m_, routine_,
                 [&](QVContext* c) {
                   put(c, h_sfx_request, {0x5A, 0x5A});
                   if (each) each(c);
                 },
                 {});
    QVContext* c = m_.dispatched.get();
    return {memory(c, w_player_anim_counter), memory(c, kCount), memory(c, w_player_frame), requested_sound_effect(c)};
  }

  std::vector<Tail> calls(int count, const std::function<void(QVContext*)>& each = {}) {
    std::vector<Tail> made;
    for (int i = 0; i < count; ++i) made.push_back(call(each));
    return made;
  }

  QVContext* c() { return m_.dispatched.get(); }

 private:
  uint16_t routine_;
  Machines m_;
};

std::vector<uint8_t> frames_of(const std::vector<Tail>& calls) {
  std::vector<uint8_t> frames;
  for (const Tail& t : calls) frames.push_back(t.frame);
  return frames;
}

// The calls (counted from 1) that requested `sound`.
std::vector<int> sound_calls(const std::vector<Tail>& calls, int sound) {
  std::vector<int> at;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].sound == sound) at.push_back(int(i + 1));
  }
  return at;
}

// Runs of one frame after the calls.
struct Run {
  uint8_t frame;
  int calls;
};

std::vector<uint8_t> runs(std::initializer_list<Run> list) {
  std::vector<uint8_t> frames;
  for (const Run& r : list) frames.insert(frames.end(), r.calls, r.frame);
  return frames;
}

TEST(FormTailTables, HoldTheirBytes) {
  struct Table {
    uint16_t address;
    std::vector<uint8_t> bytes;
  };
  const Table tables[] = {
      {0x68FE, {5, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10, 15, 15, 15}},
      {0x690D, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}},
      {0x691C, {4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6}},
      {0x6969, {0, 11, 4, 12}},
      {0x699F, {1, 2, 3, 0, 4, 5, 6, 0, 8, 9, 10, 7, 11, 12, 13, 7}},
      {0x69E0, {0, 1, 0, 2, 3, 4, 3, 5}},
      {0x6A1C, {5, 5, 32, 5, 5, 7, 8, 9, 8, 7, 0, 10, 11, 12, 11, 10, 3}},
      {0x6A61, {16, 8, 16, 0, 1, 2, 2, 4, 5, 6, 6}},
      {0x6AB9, {16, 8, 8, 32, 2, 9, 10, 0, 0, 6, 11, 12, 4, 4}},
      {0x6AF2, {3, 3, 4, 9, 3, 2, 1, 0, 0}},
      {0x6B2B, {9, 4, 2, 2, 3, 6, 7, 6, 3, 3, 3, 0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2}},
      {0x6B72, {9, 5, 3, 4, 5, 5, 0, 1, 2, 3, 7, 8}},
      {0x6BAF, {4, 4, 6, 9, 6, 4, 3, 16, 3, 4, 5, 6, 5, 4, 3, 8}},
      {0x6BE2, {16, 2, 2, 2, 18}},
      {0x6C1D, {4, 10, 9, 11}},
      {0x6C57, {6, 6, 7, 32, 4, 12, 13, 0, 0, 9, 14, 15, 5, 5}},
      {0x6C8D, {6, 6, 6, 7, 7, 8, 8, 15, 16, 17, 18, 19, 20, 21, 21}},
      {0x6CD2, {1, 2, 5, 6}},
      {0x6D04, {2, 1, 6, 5}},
      {0x6D39, {11, 13}},
      {0x6D6B, {1, 2, 1, 5, 6, 5}},
  };
  for (const Table& t : tables) {
    for (size_t i = 0; i < t.bytes.size(); ++i) {
      EXPECT_EQ(rom_byte(0x24, t.address + i), t.bytes[i]) << std::hex << "24:" << t.address + i;
    }
  }
}

// Where the routines' instructions start, and the operand bytes that the
// generic entry set names, routine by routine; 6DB6, the last byte of
// 6D71's load of the facing, reads PUSH DE before the store and the return.
TEST(FormTailLayout, EntriesLieWhereTheirKindSays) {
  expect_straight_runs(0x24, {
      {0x68C5, {0x68C5, 0x68E0, 0x68FE}, {0x68CD, 0x68F6}},
      {0x692B, {0x692B, 0x693E, 0x6969}, {0x6951, 0x6959, 0x695A, 0x695E, 0x6960, 0x6968}},
      {0x696D, {0x696D, 0x699F}, {0x696E, 0x6989, 0x6997}},
      {0x69AF, {0x69AF, 0x69E0}, {0x69C2}},
      {0x69E8, {0x69E8, 0x6A1C}, {0x6A15}},
      {0x6A2D, {0x6A2D, 0x6A4F, 0x6A61}, {0x6A2E, 0x6A4E, 0x6A59}},
      {0x6A6C, {0x6A6C, 0x6A85}, {}},
      {0x6A85, {0x6A85, 0x6AB9}, {0x6A8C, 0x6AB1}},
      {0x6AC7, {0x6AC7, 0x6ACD, 0x6AF2}, {0x6AE0}},
      {0x6AFB, {0x6AFB, 0x6B21, 0x6B2B}, {0x6AFC, 0x6B0E, 0x6B20}},
      {0x6B41, {0x6B41, 0x6B72}, {0x6B66}},
      {0x6B7E, {0x6B7E, 0x6BAF}, {}},
      {0x6BBF, {0x6BBF, 0x6BCD, 0x6BE2}, {}},
      {0x6BE7, {0x6BE7, 0x6C1D}, {0x6BF6, 0x6C13, 0x6C15}},
      {0x6C21, {0x6C21, 0x6C57}, {0x6C28, 0x6C3E, 0x6C4F}},
      {0x6C65, {0x6C65, 0x6C79, 0x6C8D}, {}},
      {0x6C9C, {0x6C9C, 0x6CCD, 0x6CD2}, {0x6CCA}},
      {0x6CD6, {0x6CD6, 0x6D04}, {0x6CFC}},
      {0x6D08, {0x6D08, 0x6D39}, {0x6D31}},
      {0x6D3B, {0x6D3B, 0x6D6B}, {0x6D48, 0x6D63}},
      {0x6D71, {0x6D71, 0x6D76, 0x6D82, 0x6DB7, 0x6DB8, 0x6DB9}, {0x6D84, 0x6DA9, 0x6DB6}},
      {0x6DB9, {0x6DB9, 0x6DC9}, {0x6DBF}},
      {0x6DC9, {0x6DC9, 0x6DCD, 0x6DD9}, {}},
      {0x6DD9, {0x6DD9, 0x6DF0}, {0x6DDA}},
  });
  EXPECT_EQ(rom_byte(0x24, 0x6DB6), 0xD5) << "PUSH DE";
}

// What other subsystems fix in 24:68C1-6DEF: the frame table of 24:689C in
// front of the first routine, and the flash members' calls of 24:6787.
TEST(FormTailLayout, AddressesOtherSubsystemsFix) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rom_byte(0x24, 0x68C1 + i), i) << "24:689C's frame table";
  expect_fixed_operands(0x24, {{0x6AC7, 0x6AC7, 0xCD, 0x6787, "CD's flash call"},
                               {0x6AFB, 0x6AFB, 0xCD, 0x6787, "CE's flash call"},
                               {0x6B41, 0x6B41, 0xCD, 0x6787, "CF's flash call"},
                               {0x6B7E, 0x6B7E, 0xCD, 0x6787, "CF's landing flash call"}});
}

// A step animation as its tables give it: DELAYS per step (one entry:
// every step), the FRAMES of its steps, and the step that follows the last
// (-1: none, its state leaves there).
struct StepMember {
  const char* name;
  uint16_t routine;
  uint8_t facing;
  std::vector<uint8_t> delays, frames;
  int after_last;
};

// The value in test listings, which CTest's names carry.
void PrintTo(const StepMember& m, std::ostream* out) { *out << m.name; }

// The frames after each call, per the delays and frames, from the entry's
// frame of step 0, for `calls` calls.
std::vector<uint8_t> expected_steps(const StepMember& m, int calls) {
  std::vector<uint8_t> frames;
  size_t step = 0;
  int in_step = 0;
  uint8_t frame = m.frames[0];
  for (int n = 0; n < calls; ++n) {
    const uint8_t delay = m.delays.size() == 1 ? m.delays[0] : m.delays[step];
    if (++in_step == delay) {
      in_step = 0;
      ++step;
      if (m.after_last >= 0 && step == m.frames.size()) step = size_t(m.after_last);
      frame = m.frames[step];
    }
    frames.push_back(frame);
  }
  return frames;
}

class StepAnimation : public testing::TestWithParam<StepMember> {};

TEST_P(StepAnimation, ShowsEachStepForItsDelay) {
  const StepMember& m = GetParam();
  const int steps = int(m.after_last >= 0 ? m.frames.size() : m.frames.size() - 1);
  int calls = 0;
  for (int s = 0; s < steps; ++s) calls += m.delays.size() == 1 ? m.delays[0] : m.delays[s];
  if (m.after_last >= 0) calls += 40;  // on past the wrap
  TailCalls t(m.routine, m.facing, m.frames[0]);
  const std::vector<Tail> made = t.calls(calls);
  EXPECT_EQ(frames_of(made), expected_steps(m, calls));
  if (m.after_last < 0) {
    EXPECT_EQ(made.back().step, steps) << "the step at which its state leaves";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Members, StepAnimation,
    testing::Values(
        StepMember{"B0Left", 0x68C5, kLeft, {5, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10, 15, 15, 15},
                   {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}, 0},
        StepMember{"B0Right", 0x68C5, kRight, {5, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10, 15, 15, 15},
                   {4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6}, 0},
        StepMember{"B8Left", 0x696D, kLeft, {6}, {1, 2, 3, 0, 4, 5, 6, 0}, 0},
        StepMember{"B8Right", 0x696D, kRight, {6}, {8, 9, 10, 7, 11, 12, 13, 7}, 0},
        StepMember{"C0Left", 0x69E8, kLeft, {5, 5, 32, 5, 5}, {7, 8, 9, 8, 7, 0}, -1},
        StepMember{"C0Right", 0x69E8, kRight, {5, 5, 32, 5, 5}, {10, 11, 12, 11, 10, 3}, -1},
        StepMember{"C4Left", 0x6A2D, kLeft, {16, 8, 16}, {0, 1, 2, 2}, -1},
        StepMember{"C4Right", 0x6A2D, kRight, {16, 8, 16}, {4, 5, 6, 6}, -1},
        StepMember{"C7Left", 0x6A85, kLeft, {16, 8, 8, 32}, {2, 9, 10, 0, 0}, -1},
        StepMember{"C7Right", 0x6A85, kRight, {16, 8, 8, 32}, {6, 11, 12, 4, 4}, -1},
        StepMember{"CD", 0x6AC7, kRight, {3, 3, 4, 9}, {3, 2, 1, 0, 0}, -1},
        StepMember{"CE", 0x6AFB, kLeft, {9, 4, 2, 2, 3, 6, 7, 6, 3, 3, 3}, {0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2}, 0},
        StepMember{"CFFall", 0x6B41, kLeft, {9, 5, 3, 4, 5, 5}, {0, 1, 2, 3, 7, 8}, 4},
        StepMember{"CFLanding", 0x6B7E, kLeft, {4, 4, 6, 9, 6, 4, 3, 16}, {3, 4, 5, 6, 5, 4, 3, 8}, 7},
        StepMember{"D7Left", 0x6C21, kLeft, {6, 6, 7, 32}, {4, 12, 13, 0, 0}, -1},
        StepMember{"D7Right", 0x6C21, kRight, {6, 6, 7, 32}, {9, 14, 15, 5, 5}, -1},
        StepMember{"DB", 0x6C65, kRight, {6, 6, 6, 7, 7, 8, 8}, {15, 16, 17, 18, 19, 20, 21, 21}, -1},
        // Step 3's frame is the byte behind the three-entry table: 6D6E, the
        // first of the facing-1 table.
        StepMember{"E5Left", 0x6D3B, kLeft, {6}, {1, 2, 1, 5}, -1},
        // A facing value other than 1 takes the facing-0 table.
        StepMember{"B8FacingTwo", 0x696D, 2, {6}, {1, 2, 3, 0, 4, 5, 6, 0}, 0}),
    [](const testing::TestParamInfo<StepMember>& param) { return std::string(param.param.name); });

// State 0xB0 facing left: frames 0, 1, 2 for 5 calls each in steps 0-8, for 10
// in steps 9-11 and 15 in steps 12-14, then step 0 again.
TEST(StepAnimationDecisive, PacingFacingLeft) {
  TailCalls t(0x68C5, kLeft, 0);
  const std::vector<Tail> made = t.calls(125);
  std::vector<uint8_t> shown{0};  // the entry's frame, before the first call
  for (size_t i = 0; i + 1 < made.size(); ++i) shown.push_back(made[i].frame);
  const std::vector<uint8_t> expected = runs({{0, 5}, {1, 5}, {2, 5}, {0, 5}, {1, 5}, {2, 5}, {0, 5}, {1, 5},
                                              {2, 5}, {0, 10}, {1, 10}, {2, 10}, {0, 15}, {1, 15}, {2, 15}, {0, 5}});
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(made[119].step, 0) << "the 120th call starts the cycle again";
}

TEST(StepAnimationDecisive, RunStartAddsOneToTheFrameAtEachStep) {
  TailCalls t(0x6BBF, kRight, 20);
  const std::vector<Tail> made = t.calls(16 + 2 + 2 + 2 + 18);
  EXPECT_EQ(frames_of(made), runs({{20, 15}, {21, 2}, {22, 2}, {23, 2}, {24, 18}, {25, 1}}));
  EXPECT_EQ(made.back().step, 5);
}

TEST(StepAnimationDecisive, FacingChangeTakesEffectAtTheNextStep) {
  TailCalls t(0x696D, kLeft, 1);
  t.calls(3);
  const std::vector<Tail> made = t.calls(3, [](QVContext* c) { memory(c, w_player_facing) = kRight; });
  EXPECT_EQ(frames_of(made), std::vector<uint8_t>({1, 1, 9})) << "step 1 of the facing-1 table";
}

// The flash of the step members of states CD-CF: while the timed condition has
// fewer than 60 frames left, the palette bit toggles on frames that are a
// multiple of 4 (bit 2 on the colour model, bit 4 on the monochrome one).
TEST(StepAnimationFlash, TogglesThePaletteBitNearTheEnd) {
  struct Case {
    int model;
    uint16_t timer;
    uint8_t frame_counter, attr_after;
  };
  for (const Case& k : {Case{QV_TEST_COLOUR, 59, 8, 0x04}, Case{QV_TEST_MONOCHROME, 30, 4, 0x10},
                        Case{QV_TEST_COLOUR, 60, 8, 0x00}, Case{QV_TEST_COLOUR, 30, 9, 0x00}}) {
    for (const uint16_t routine : {0x6AC7, 0x6AFB, 0x6B41, 0x6B7E}) {
      TailCalls t(routine, kLeft, 0, k.model);
      t.call([&](QVContext* c) {
        put(c, w_timed_state_countdown, {uint8_t(k.timer >> 8), uint8_t(k.timer)});
        memory(c, w_frame_counter) = k.frame_counter;
        memory(c, w_player_attr) = 0;
      });
      EXPECT_EQ(memory(t.c(), w_player_attr), k.attr_after) << std::hex << routine << " timer " << k.timer;
    }
  }
}

// 24:692B: frame A on calls 1-5, B on 6-11, A on 12, which starts the count
// again; the frame is stored on every call.
TEST(FixedRateAnimation, BlinkShowsAThenB) {
  for (const uint8_t facing : {kLeft, kRight}) {
    const uint8_t a = facing == kRight ? 4 : 0, b = facing == kRight ? 12 : 11;
    TailCalls t(0x692B, facing, a);
    EXPECT_EQ(frames_of(t.calls(23)), runs({{a, 5}, {b, 6}, {a, 6}, {b, 6}}));
  }
  TailCalls t(0x692B, kLeft, 0);
  t.calls(2);
  EXPECT_EQ(t.call([](QVContext* c) { memory(c, w_player_facing) = kRight; }).frame, 4)
      << "a facing change shows at once";
}

// The togglers: the phase flips each PERIOD calls, with the sound at each
// flip, showing entry 1 of the facing's table first.
TEST(FixedRateAnimation, TogglesFlipEachPeriod) {
  struct Toggle {
    uint16_t routine;
    int period, sound;
    uint8_t left[2], right[2];
  };
  for (const Toggle& k : {Toggle{0x6BE7, 11, 0x0C, {9, 11}, {4, 10}}, Toggle{0x6C9C, 5, 0x34, {1, 2}, {5, 6}},
                          Toggle{0x6CD6, 16, -1, {2, 1}, {6, 5}}, Toggle{0x6D08, 9, -1, {11, 12}, {13, 14}}}) {
    for (const uint8_t facing : {kLeft, kRight}) {
      const uint8_t* f = facing == kRight ? k.right : k.left;
      TailCalls t(k.routine, facing, f[0]);
      const std::vector<Tail> made = t.calls(2 * k.period + 1);
      EXPECT_EQ(frames_of(made), runs({{f[0], k.period - 1}, {f[1], k.period}, {f[0], 2}}))
          << std::hex << k.routine << " facing " << int(facing);
      const std::vector<int> flips{k.period, 2 * k.period};
      if (k.sound >= 0) {
        EXPECT_EQ(sound_calls(made, k.sound), flips) << std::hex << k.routine;
      } else {
        EXPECT_EQ(sound_calls(made, -1).size(), made.size()) << std::hex << k.routine << " requests no sound";
      }
      EXPECT_EQ(made.back().step, 0);
    }
  }
}

// The tick-paced routines move only on calls at which the game tick's low four
// bits are 0: 24:69AF one of four frames (the sound 0x2F as they start again),
// 24:6A6C frame bit 0 (the sound 0x2C as it clears).
TEST(FixedRateAnimation, TickPacedStepOnEverySixteenthTick) {
  uint8_t tick = 0x35;
  const auto next_tick = [&tick](QVContext* c) { memory(c, h_frame_tick) = tick; };
  TailCalls cycle(0x69AF, kRight, 3);
  std::vector<Tail> made;
  for (int n = 0; n < 64; ++n, ++tick) made.push_back(cycle.call(next_tick));
  // Ticks 0x40, 0x50, 0x60, 0x70 are calls 12, 28, 44, 60: frames 4, 3, 5, 3.
  EXPECT_EQ(frames_of(made), runs({{3, 11}, {4, 16}, {3, 16}, {5, 16}, {3, 5}}));
  EXPECT_EQ(sound_calls(made, 0x2F), std::vector<int>({60}));

  tick = 0x01;
  TailCalls toggle(0x6A6C, kLeft, 2);
  made.clear();
  for (int n = 0; n < 48; ++n, ++tick) made.push_back(toggle.call(next_tick));
  EXPECT_EQ(frames_of(made), runs({{2, 15}, {3, 16}, {2, 16}, {3, 1}}));
  EXPECT_EQ(sound_calls(made, 0x2C), std::vector<int>({32}));
}

// 24:6DD9 requests 0x24 on the 15th call and every 15th after.
TEST(FixedRateAnimation, SoundRepeatEveryFifteenCalls) {
  TailCalls t(0x6DD9, kLeft, 0);
  const std::vector<Tail> made = t.calls(46);
  EXPECT_EQ(sound_calls(made, 0x24), std::vector<int>({15, 30, 45}));
}

// The second sprite: started 12 pixels above the player by state 0xB4's
// arguments, attribute 4 on the colour model and 0 on the monochrome one.
struct SpriteStart {
  uint16_t y, x;
  uint8_t b, c;
};

void start_sprite(QVContext* c, const SpriteStart& s) {
  put(c, w_player_y, {uint8_t(s.y >> 8), uint8_t(s.y), uint8_t(s.x >> 8), uint8_t(s.x)});
  c->b = s.b;
  c->c = s.c;
  c->d = 1;
  c->e = 7;
  c->h = 0x5E;
  c->l = 0xA6;
}

TEST(SecondSprite, StartsBesideThePlayer) {
  struct Case {
    int model;
    SpriteStart start;
    uint16_t y, x;
    uint8_t attr;
  };
  for (const Case& k : {Case{QV_TEST_COLOUR, {0x0140, 0x0188, 0, 12}, 0x0134, 0x0188, 4},
                        Case{QV_TEST_MONOCHROME, {0x0140, 0x0188, 0, 12}, 0x0134, 0x0188, 0},
                        Case{QV_TEST_COLOUR, {0x0205, 0x01FF, 1, 12}, 0x01F9, 0x0200, 4}}) {
    Machines m(k.model);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      map_rom_bank(c, 0x24);
      memory(c, w_player_facing) = kRight;
      memory(c, w_player_attr) = 0x02;
      put(c, w_player_effect_on, {0, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11});
    }
    call_on_both(m, 0x6D71, [&](QVContext* c) { start_sprite(c, k.start); }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_player_effect_on), 1);
    EXPECT_EQ(memory(c, w_second_sprite) << 8 | memory(c, w_second_sprite + 1), k.y);
    EXPECT_EQ(memory(c, w_second_sprite_x) << 8 | memory(c, w_second_sprite_x + 1), k.x);
    EXPECT_EQ(memory(c, w_second_sprite_frame), 7);
    EXPECT_EQ(memory(c, w_second_sprite_attr), k.attr);
    EXPECT_EQ(
        std::vector<uint8_t>({memory(c, w_second_sprite_blink), memory(c, 0xC717), memory(c, w_second_sprite_age)}),
        std::vector<uint8_t>({0, 0, 0}))
        << "blink, the spare byte and the age";
    EXPECT_EQ(memory(c, w_second_sprite_dir), kRight);
    EXPECT_EQ(memory(c, w_second_sprite_table) << 8 | memory(c, w_second_sprite_table + 1), 0x5EA6);
    EXPECT_EQ(bc(c), k.start.b << 8 | k.start.c) << "B and C as they were";
    expect_rom_code_translated(c);
  }
}

TEST(SecondSprite, StartWhileOneIsActiveChangesNothing) {
  Machines m(QV_TEST_COLOUR);
  const std::vector<uint8_t> record{1, 0x00, 0x50, 0x01, 0x20, 9, 4, 1, 0, 0x21, 0, 0x5E, 0xA6};
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    map_rom_bank(c, 0x24);
    for (size_t i = 0; i < record.size(); ++i) memory(c, uint16_t(w_player_effect_on + i)) = record[i];
  }
  call_on_both(m, 0x6D71, [](QVContext* c) { start_sprite(c, {0x0140, 0x0188, 0, 12}); }, {});
  for (size_t i = 0; i < record.size(); ++i)
    EXPECT_EQ(memory(m.dispatched.get(), uint16_t(w_player_effect_on + i)), record[i]) << i;
}

// Sideways by B pixels, the carry or borrow into the high byte.
TEST(SecondSprite, MovesSideways) {
  struct Case {
    uint16_t routine, x;
    uint8_t b;
    uint16_t after;
  };
  for (const Case& k : {Case{0x6DC9, 0x01FF, 1, 0x0200}, Case{0x6DC9, 0x0120, 1, 0x0121},
                        Case{0x6DB9, 0x0200, 1, 0x01FF}, Case{0x6DB9, 0x0121, 3, 0x011E}}) {
    Machines m(QV_TEST_COLOUR);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      map_rom_bank(c, 0x24);
      put(c, w_second_sprite_x, {uint8_t(k.x >> 8), uint8_t(k.x)});
    }
    call_on_both(m, k.routine, [&](QVContext* c) { c->b = k.b; }, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_second_sprite_x) << 8 | memory(c, w_second_sprite_x + 1), k.after) << std::hex << k.routine;
    EXPECT_EQ(c->b, k.b);
  }
}

}  // namespace

// The closing screen's two scripted movers of bank 13, run frame after frame
// through their entry on both engines from a start state that a scene script
// writes: the sub-states in order with their lengths, where each leaves the
// figure and its pose, the paths' heights frame by frame, the start heights by
// section and scene, and a start written while a mover runs.

#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x13;
constexpr uint8_t kStale = 0x5A;  // a byte the movers must overwrite

// What one mover drives: its state byte, frame counter, the counter in front
// of its record, and the record (y, x, frame, attribute, frame timer,
// sequence position, state).
struct Mover {
  uint16_t state, timer, motion_count, record;
};
const Mover kMoverA{w_actor4_mover_state, w_mover_a_timer, w_actor4_motion_count, w_scene_actor_4};
const Mover kMoverB{w_actor5_mover_state, w_mover_b_timer, w_actor5_motion_count, w_scene_actor_5};

constexpr int kY = 0, kX = 1, kFrameTimer = 4, kSequence = 5, kActorState = 6;

// Both machines with bank 13 mapped, WRAM bank 1, both movers idle and their
// records stale, in section `section` of scene `scene`.
struct ClosingMovers {
  ClosingMovers(int section, int scene) : m(QV_TEST_COLOUR) {
    on_both(m, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      qv_write8(c, 0xFF70, 1);
      memory(c, w_scene_section) = uint8_t(section);
      memory(c, w_scene_select) = uint8_t(scene);
      for (const Mover& mover : {kMoverA, kMoverB}) {
        put(c, mover.record, {0x11, 0x22, 3, 0, kStale, kStale, kStale});
        put(c, mover.motion_count, {kStale});
        put(c, mover.timer, {kStale});
        put(c, mover.state, {0});
      }
    });
  }
  ~ClosingMovers() { expect_rom_code_translated(m.dispatched.get()); }

  // A script's start (or stop) of `mover`.
  void start(const Mover& mover, uint8_t state) {
    on_both(m, [&](QVContext* c) { memory(c, mover.state) = state; });
  }
  // One frame's call of the entry; returns the dispatched machine.
  QVContext* frame() {
    call_again_on_both(m, run_closing_screen_movers);
    return m.dispatched.get();
  }
  uint8_t at(uint16_t address) { return memory(m.dispatched.get(), address); }

  Machines m;
};

// A sub-state as a sequence plays it: its frames, where x is at its end, the
// path it follows (0 for none) and the pose it leaves (-1: unchanged).
struct Leg {
  uint8_t state;
  int frames;
  int x = -1;
  uint16_t path = 0;
  int pose_state = -1, pose_sequence = -1;
};

struct Sequence {
  const char* name;
  const Mover* mover;
  uint8_t start;
  int section, scene;
  uint8_t start_y;
  std::vector<Leg> legs;
  int final_pose_state, final_pose_sequence;
};

Leg place(uint8_t state, int x) { return Leg{state, 1, x}; }
Leg pose(uint8_t state, int actor_state, int sequence) { return Leg{state, 1, -1, 0, actor_state, sequence}; }
Leg wait(uint8_t state, int frames) { return Leg{state, frames}; }
Leg walk(uint8_t state, int frames, int x, uint16_t path) { return Leg{state, frames, x, path}; }

const Sequence kSequences[] = {
    {"A, start 1",
     &kMoverA,
     1,
     0,
     1,
     0x30,
     {place(1, 0xF0), pose(2, 6, 6), walk(3, 64, 0x70, 0x6B09), pose(4, 1, 6), wait(5, 120), pose(6, 5, 6),
      walk(7, 24, 0x40, 0x6B79), pose(8, 2, 6), wait(9, 180), pose(0x0A, 6, 6), walk(0x0B, 64, 0xC0, 0x6BC0)},
     0,
     0},
    {"A, start $11, section 3",
     &kMoverA,
     0x11,
     3,
     1,
     0x68,
     {Leg{0x11, 1, 0xB0, 0, 5, 6}, walk(0x12, 96, 0xF0, 0x6C32)},
     0,
     0},
    {"A, start $14", &kMoverA, 0x14, 1, 1, 0x60, {Leg{0x14, 1, 0x00, 0, 2, 6}, walk(0x15, 48, 0x30, 0x6CBB)}, 4, 0x0C},
    {"B, start 1, section 1",
     &kMoverB,
     1,
     1,
     1,
     0x5D,
     {place(1, 0xB0), wait(2, 30), pose(3, 5, 6), walk(4, 48, 0x50, 0x6D7A), pose(5, 2, 6), wait(6, 120), pose(7, 6, 6),
      walk(8, 16, 0x70, 0x6DDA), pose(9, 1, 6), wait(0x0A, 120), pose(0x0B, 5, 6), walk(0x0C, 28, 0x38, 0x6E08),
      pose(0x0D, 2, 6), wait(0x0E, 60), pose(0x0F, 6, 6), walk(0x10, 64, 0xB8, 0x6E44)},
     6,
     6},
    {"B, start $11, section 2 of scene 3",
     &kMoverB,
     0x11,
     2,
     3,
     0x28,
     {Leg{0x11, 1, 0xB0, 0, 5, 6}, wait(0x12, 20), walk(0x13, 96, 0xF0, 0x6ED5)},
     5,
     6},
    {"B, start $14",
     &kMoverB,
     0x14,
     0,
     2,
     0x70,
     {Leg{0x14, 1, 0x00, 0, 2, 6}, wait(0x15, 20), walk(0x16, 64, 0x40, 0x6F67)},
     4,
     0x0C},
};

// Each sequence from its start: every sub-state lasts its frames and hands on
// in its last one with both counters cleared, x ends where the sequence says,
// a path's deltas move y from the first frame to the last, a pose sets the
// actor's state and sequence with the frame timer 1, and the mover ends idle
// in its final pose (0, 0 with timer 0 for the figures that vanish). The
// other mover stays idle and its record untouched.
TEST(SceneSequencerClosingMovers, SequencesPlayTheirSubStatesInOrder) {
  for (const Sequence& s : kSequences) {
    SCOPED_TRACE(s.name);
    const Mover& mover = *s.mover;
    const Mover& other = &mover == &kMoverA ? kMoverB : kMoverA;
    ClosingMovers movers(s.section, s.scene);
    const std::vector<uint8_t> other_record = memory_bytes(movers.m.dispatched.get(), other.record, other.record + 7);
    movers.start(mover, s.start);
    uint8_t y = s.start_y;
    for (size_t i = 0; i < s.legs.size(); ++i) {
      const Leg& leg = s.legs[i];
      const uint8_t next = i + 1 < s.legs.size() ? s.legs[i + 1].state : 0;
      SCOPED_TRACE(testing::Message() << "sub-state " << std::hex << int(leg.state));
      for (int frame = 1; frame <= leg.frames; ++frame) {
        ASSERT_EQ(movers.at(mover.state), leg.state) << "frame " << std::dec << frame;
        movers.frame();
        if (leg.path) {
          y = uint8_t(y + rom_byte(kBank, leg.path + frame - 1u));
          ASSERT_EQ(movers.at(mover.record + kY), y) << "frame " << std::dec << frame;
        }
        if (frame < leg.frames) {
          ASSERT_EQ(movers.at(mover.timer), frame) << "frame " << std::dec << frame;
        }
      }
      EXPECT_EQ(movers.at(mover.state), next);
      if (next != 0) {
        EXPECT_EQ(movers.at(mover.timer), 0);
        EXPECT_EQ(movers.at(mover.motion_count), 0);
      }
      if (leg.x >= 0) {
        EXPECT_EQ(movers.at(mover.record + kX), leg.x);
        EXPECT_EQ(movers.at(mover.record + kY), y);
      }
      if (leg.pose_state >= 0) {
        EXPECT_EQ(movers.at(mover.record + kActorState), leg.pose_state);
        EXPECT_EQ(movers.at(mover.record + kSequence), leg.pose_sequence);
        EXPECT_EQ(movers.at(mover.record + kFrameTimer), 1);
      }
    }
    EXPECT_EQ(movers.at(mover.record + kActorState), s.final_pose_state);
    EXPECT_EQ(movers.at(mover.record + kSequence), s.final_pose_sequence);
    EXPECT_EQ(movers.at(mover.record + kFrameTimer), s.final_pose_sequence ? 1 : 0);
    movers.frame();
    EXPECT_EQ(movers.at(mover.state), 0) << "idle stays idle";
    EXPECT_EQ(memory_bytes(movers.m.dispatched.get(), other.record, other.record + 7), other_record);
    EXPECT_EQ(movers.at(other.state), 0);
  }
}

// The start heights: the base line in sections 0 and 2, the lower one in the
// odd sections, and mover B's start $11 high in section 2 of scene 3 only.
TEST(SceneSequencerClosingMovers, StartHeightsFollowSectionAndScene) {
  struct Case {
    const Mover* mover;
    uint8_t start;
    int section, scene;
    uint8_t y;
  };
  const Case cases[] = {
      {&kMoverA, 1, 0, 3, 0x30},    {&kMoverA, 1, 1, 1, 0x68},    {&kMoverA, 1, 2, 1, 0x30},
      {&kMoverA, 1, 3, 1, 0x68},    {&kMoverA, 0x11, 2, 3, 0x30}, {&kMoverA, 0x11, 1, 3, 0x68},
      {&kMoverA, 0x14, 3, 1, 0x60}, {&kMoverB, 1, 0, 1, 0x25},    {&kMoverB, 1, 3, 1, 0x5D},
      {&kMoverB, 0x11, 2, 3, 0x28}, {&kMoverB, 0x11, 2, 2, 0x40}, {&kMoverB, 0x11, 0, 3, 0x40},
      {&kMoverB, 0x11, 3, 3, 0x78}, {&kMoverB, 0x11, 1, 5, 0x78}, {&kMoverB, 0x14, 1, 3, 0x70},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << (t.mover == &kMoverA ? "A" : "B") << " start " << std::hex << int(t.start)
                                    << " section " << t.section << " scene " << t.scene);
    ClosingMovers movers(t.section, t.scene);
    movers.start(*t.mover, t.start);
    movers.frame();
    EXPECT_EQ(movers.at(t.mover->record + kY), t.y);
  }
}

// A start state written while a mover runs restarts the mover there: the
// figure is placed again and the counters start over.
TEST(SceneSequencerClosingMovers, AStartWrittenWhileRunningRestarts) {
  struct Case {
    uint8_t restart, x, next;
  };
  for (const Case& t : {Case{1, 0xF0, 2}, Case{0x11, 0xB0, 0x12}}) {
    SCOPED_TRACE(testing::Message() << "restart " << std::hex << int(t.restart));
    ClosingMovers movers(0, 1);
    movers.start(kMoverA, 1);
    for (int frame = 0; frame < 12; ++frame) movers.frame();  // ten frames into the walk in
    ASSERT_EQ(movers.at(kMoverA.state), 3);
    ASSERT_EQ(movers.at(kMoverA.timer), 10);
    movers.start(kMoverA, t.restart);
    movers.frame();
    EXPECT_EQ(movers.at(kMoverA.state), t.next);
    EXPECT_EQ(movers.at(kMoverA.record + kX), t.x);
    EXPECT_EQ(movers.at(kMoverA.record + kY), 0x30);
    EXPECT_EQ(movers.at(kMoverA.timer), 0);
    EXPECT_EQ(movers.at(kMoverA.motion_count), 0);
  }
}

}  // namespace

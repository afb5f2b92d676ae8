// The actors' motion machines of bank 16, run once a frame from a start state
// until their byte is 0 again, on both engines: drops onto a floor line and
// the hop after them, the leap, the two arcs and the rise, with their sounds
// and the actor states they set.

#include <algorithm>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x16;
constexpr uint8_t kNoRequest = 0xEE;
constexpr int kNoSound = -1;

struct MotionActor {
  uint16_t machine, state_byte, record;
};

const MotionActor kActor0{0x49FF, w_actor0_mover_state, w_scene_actor_0};
const MotionActor kActor1{0x4A98, w_actor1_mover_state, w_scene_actor_1};
const MotionActor kActor2{0x4B2B, w_actor2_mover_state, w_scene_actor_2};
const MotionActor kActor3{0x4C12, w_actor3_mover_state, w_scene_actor_3};
const MotionActor kActor4{0x4CD1, w_actor4_mover_state, w_scene_actor_4};
const MotionActor kActor5{0x4D5B, w_actor5_mover_state, w_scene_actor_5};
const MotionActor kActor6{0x4DF1, w_actor6_mover_state, w_scene_actor_6};

// What one frame leaves: the actor's y and x, the motion counter, the
// machine's state byte and the sound requested in that frame.
struct MotionFrame {
  uint8_t y, x, counter, state;
  int sound;
};

struct MotionRun {
  std::vector<MotionFrame> frames;
  std::vector<uint8_t> record;  // the actor record at the end
};

// The machine of `actor` run once a frame from `start_state`, with the actor
// at (y, x) in state 1 and its counter cleared, until its state byte is 0.
MotionRun run_motion(const MotionActor& actor, uint8_t start_state, uint8_t y, uint8_t x) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [&](QVContext* c) {
    map_rom_bank(c, kBank);
    qv_write8(c, 0xFF70, 1);
    put(c, uint16_t(actor.record - 1), {0, y, x, 0, 0, 0, 0, 1});
    memory(c, actor.state_byte) = start_state;
  });
  MotionRun run;
  for (int frame = 0; frame < 400; ++frame) {
    on_both(m, [](QVContext* c) { put(c, h_sfx_request, {kNoRequest, kNoRequest}); });
    call_again_on_both(m, actor.machine);
    QVContext* c = m.dispatched.get();
    const int sound = memory(c, h_sfx_request) == 0 ? memory(c, h_sfx_request + 1) : kNoSound;
    run.frames.push_back({memory(c, actor.record), memory(c, uint16_t(actor.record + 1)),
                          memory(c, uint16_t(actor.record - 1)), memory(c, actor.state_byte), sound});
    if (run.frames.back().state == 0) break;
  }
  expect_rom_code_translated(m.dispatched.get());
  run.record = memory_bytes(m.dispatched.get(), actor.record, uint16_t(actor.record + 7));
  return run;
}

// Frames [first, last) move y by the motion table at `table` and x by `dx`,
// from (y, x) before `first`; no sound but on the last.
void expect_table_played(const MotionRun& run, size_t first, uint16_t table, size_t frames, int dx) {
  ASSERT_GE(run.frames.size(), first + frames);
  uint8_t y = run.frames[first - 1].y, x = run.frames[first - 1].x;
  for (size_t n = 0; n < frames; ++n) {
    y = uint8_t(y + int8_t(rom_byte(kBank, table + n)));
    x = uint8_t(x + dx);
    const MotionFrame& f = run.frames[first + n];
    ASSERT_EQ(f.y, y) << "frame " << first + n;
    ASSERT_EQ(f.x, x) << "frame " << first + n;
    if (n + 1 < frames) {
      EXPECT_EQ(f.sound, kNoSound) << "frame " << first + n;
    }
  }
}

// The frame (0-based) on which the fall from y with a cleared counter first
// reaches `floor`: 0 pixels a frame for 8 frames, then 1, 2, 3 and 4.
size_t landing_frame(uint8_t y, uint8_t floor) {
  for (size_t n = 0;; ++n) {
    y = uint8_t(y + std::min<size_t>(n / 8, 4));
    if (y >= floor) return n;
  }
}

// A drop from a cleared counter falls to its floor, lands on its line (with
// the landing sound and the next state), sets the hop's counter in one frame
// and hops 24 frames in place, ending with the sound and state 0.
TEST(SceneMotionMachines, DropsLandOnTheirLineAndHopOnce) {
  const struct {
    MotionActor actor;
    uint8_t start, floor, landed, landed_state;
    int sound;
  } drops[] = {
      {kActor0, 3, 0x40, 0x40, 1, 0xC3}, {kActor1, 6, 0x48, 0x48, 1, 0xC3}, {kActor2, 3, 0x40, 0x40, 1, 0xC3},
      {kActor3, 1, 0x40, 0x40, 2, 0xC3}, {kActor3, 4, 0x48, 0x48, 2, 0xC3}, {kActor3, 9, 0x50, 0x51, 10, 0x48},
      {kActor4, 1, 0x40, 0x40, 2, 0xC3}, {kActor4, 4, 0x48, 0x48, 2, 0xC3}, {kActor5, 1, 0x30, 0x30, 2, 0xC3},
      {kActor5, 4, 0x38, 0x38, 2, 0xC3}};
  for (const auto& t : drops) {
    SCOPED_TRACE(testing::Message() << std::hex << "machine " << t.actor.machine << " state " << int(t.start));
    const uint8_t start_y = 0x13;
    const MotionRun run = run_motion(t.actor, t.start, start_y, 0x30);
    const size_t land = landing_frame(start_y, t.floor);
    ASSERT_EQ(run.frames.size(), land + 26);
    for (size_t n = 0; n < land; ++n) {
      EXPECT_LT(run.frames[n].y, t.floor) << n;
      EXPECT_EQ(run.frames[n].state, t.start) << n;
      EXPECT_EQ(run.frames[n].sound, kNoSound) << n;
    }
    const MotionFrame& landing = run.frames[land];
    EXPECT_EQ(landing.y, t.landed);
    EXPECT_EQ(landing.state, t.landed_state);
    EXPECT_EQ(landing.sound, t.sound);
    const MotionFrame& counted = run.frames[land + 1];
    EXPECT_EQ(counted.counter, 0x18);
    EXPECT_EQ(counted.state, t.landed_state + 1);
    EXPECT_EQ(counted.y, t.landed);
    EXPECT_EQ(counted.sound, kNoSound);
    expect_table_played(run, land + 2, 0x4BC2, 24, 0);
    EXPECT_EQ(run.frames.back().y, t.landed);
    EXPECT_EQ(run.frames.back().x, 0x30);
    EXPECT_EQ(run.frames.back().sound, t.sound);
  }
}

// Actors 0-2 end their hop in their standing pose (state 2, position 8) and
// take the leap pose (state 1, position 0) as the leap starts.
TEST(SceneMotionMachines, LeapEndsEightyEightPixelsLeft) {
  for (const MotionActor& actor : {kActor0, kActor1, kActor2}) {
    SCOPED_TRACE(testing::Message() << std::hex << actor.machine);
    const MotionRun hop = run_motion(actor, 1, 0x40, 0x30);
    ASSERT_EQ(hop.frames.size(), 25u);
    EXPECT_EQ(hop.record[6], 2);
    EXPECT_EQ(hop.record[5], 8);

    const MotionRun leap = run_motion(actor, 4, 0x40, 0x20);
    ASSERT_EQ(leap.frames.size(), 45u);
    EXPECT_EQ(leap.frames[0].counter, 0x2C);
    EXPECT_EQ(leap.frames[0].state, 5);
    EXPECT_EQ(leap.frames[0].x, 0x20);
    expect_table_played(leap, 1, 0x4BE6, 44, -2);
    EXPECT_EQ(leap.frames.back().y, 0x40);
    EXPECT_EQ(leap.frames.back().x, 0xC8) << "88 to the left, wrapped";
    EXPECT_EQ(leap.frames.back().sound, kNoSound);
    EXPECT_EQ(leap.record[6], 1);
    EXPECT_EQ(leap.record[5], 0);
  }
}

// Actors 3-5: the high arc (68 frames, 32 higher), state 7 with the sound,
// the counter frame, then the second arc (22 frames) ending with the sound
// and state 0; actor 5's ends 16 higher again. x moves one right a frame.
TEST(SceneMotionMachines, ArcsRiseToTheRight) {
  const struct {
    MotionActor actor;
    uint16_t second_arc;
    uint8_t end_y;
  } arcs[] = {{kActor3, 0x4E0C, 0x80 - 32}, {kActor4, 0x4E0C, 0x80 - 32}, {kActor5, 0x4E22, 0x80 - 48}};
  for (const auto& t : arcs) {
    SCOPED_TRACE(testing::Message() << std::hex << t.actor.machine);
    const MotionRun run = run_motion(t.actor, 5, 0x80, 0x10);
    ASSERT_EQ(run.frames.size(), 1u + 68 + 1 + 22);
    EXPECT_EQ(run.frames[0].counter, 0x44);
    EXPECT_EQ(run.frames[0].state, 6);
    expect_table_played(run, 1, 0x4E38, 68, 1);
    EXPECT_EQ(run.frames[68].y, 0x80 - 32);
    EXPECT_EQ(run.frames[68].state, 7);
    EXPECT_EQ(run.frames[68].sound, 0xC3);
    EXPECT_EQ(run.frames[69].counter, 0x16);
    EXPECT_EQ(run.frames[69].state, 8);
    EXPECT_EQ(run.frames[69].sound, kNoSound);
    expect_table_played(run, 70, t.second_arc, 22, 1);
    EXPECT_EQ(run.frames.back().y, t.end_y);
    EXPECT_EQ(run.frames.back().x, 0x10 + 90);
    EXPECT_EQ(run.frames.back().sound, 0xC3);
  }
}

// The rise moves 3 up a frame and ends on the first y below 5, hiding the
// actor (state 0, position 0). From y 0-2 it wraps to $FD-$FF and goes on
// until y comes below 5 again.
TEST(SceneMotionMachines, RiseEndsOnTheFirstYBelowFive) {
  const struct {
    MotionActor actor;
    uint8_t start;
  } rises[] = {{kActor0, 7}, {kActor1, 7}, {kActor2, 7}, {kActor6, 1}};
  for (const auto& t : rises) {
    for (const uint8_t start_y : {0x20, 0x06, 0x05, 0x04, 0x03, 0x02, 0x00}) {
      SCOPED_TRACE(testing::Message() << std::hex << t.actor.machine << " from y " << int(start_y));
      const MotionRun run = run_motion(t.actor, t.start, start_y, 0x30);
      uint8_t y = start_y;
      size_t frames = 0;
      do {
        y = uint8_t(y - 3);
        ++frames;
      } while (y >= 5);
      ASSERT_EQ(run.frames.size(), frames);
      EXPECT_EQ(run.frames.back().y, y);
      EXPECT_EQ(run.record[6], 0);
      EXPECT_EQ(run.record[5], 0);
      if (start_y <= 2) {
        EXPECT_GT(frames, 80u) << "wrapped past the top";
      }
    }
  }
}

}  // namespace

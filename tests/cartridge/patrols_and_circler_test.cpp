// The patrols and the wobbling circler that bank 31's start 7B5B serves, an
// update at a time on both engines: the start by type, the patrols' legs on
// odd and even ticks, the wobble, and the circler's round.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

Obj spawned(uint8_t type) {
  return with(object(type, patrol_start), {{kProps, 0x14}, {kBoxTop, 0xF6}, {kFrame, 0}, {kAttr, 0x07},
                                           {kCounterFlags, 0x01}, {kState, 0}, {kPrestep, 0}});
}

Obj started(uint8_t type, uint16_t update) {
  return with(spawned(type), {{kHandler, update & 0xFF}, {kHandler + 1, update >> 8}, {slot_offset(h_obj_next_row) + 1, 0x42},
                              {slot_offset(h_obj_next_row), 0xB0}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_countdown), 0x40}, {kWork, 4}, {kTimer, 4},
                              {kBoxRight, 0x07}, {kBoxLeft, 0xFF}, {kBoxBottom, 0xFC}, {kFlags, kInUse | 0x08}});
}

// The update by type: 0x10 circles, 0x11 patrols upright, any other type
// sideways; the start moves and wobbles nothing.
TEST(PatrolsAndCircler, StartChoosesTheUpdateByType) {
  struct Case {
    uint8_t type;
    uint16_t update;
  };
  for (const Case t : {Case{0x10, wobbling_circler}, {0x11, upright_patrol}, {0x1F, sideways_patrol},
                       {0x15, sideways_patrol}}) {
    SCOPED_TRACE(int(t.type));
    Updates u(spawned(t.type));
    EXPECT_EQ(u.run(), started(t.type, t.update));
  }
}

// With the tick going up by one a call from 0: a pixel on each odd tick
// (0x1F, along X) or even tick (0x11, along Y), 63 out, the 64th such frame
// the turn without a step, 63 back; the other axis never moves. The wobble
// runs on every call: frame 0 for three calls, then 1, 0, 2, 0 for four each.
TEST(PatrolsAndCircler, PatrolsGoOutAndBackOnTheirTicks) {
  struct Case {
    uint8_t type;
    uint16_t update;
    int moving, still;
    uint8_t moving_tick;
  };
  for (const Case t : {Case{0x1F, sideways_patrol, kX, kY, 1}, {0x11, upright_patrol, kY, kX, 0}}) {
    SCOPED_TRACE(int(t.type));
    const Obj start = started(t.type, t.update);
    Updates u(start);
    int farthest = 0;
    uint16_t before = word_of(start, t.moving);
    std::vector<uint8_t> frames;
    for (int tick = 0; tick < 256; ++tick) {
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(tick); });
      frames.push_back(obj[kFrame]);
      if ((tick & 1) != t.moving_tick) {
        ASSERT_EQ(word_of(obj, t.moving), before) << tick;
      }
      before = word_of(obj, t.moving);
      ASSERT_EQ(word_of(obj, t.still), word_of(start, t.still)) << tick;
      farthest = std::max(farthest, word_of(start, t.moving) - word_of(obj, t.moving));
      if (tick == 127) {
        EXPECT_EQ(obj[kCounterFlags], 0x81) << "the first turn on the 64th moving frame";
      }
    }
    EXPECT_EQ(farthest, 63);
    EXPECT_EQ(word_of(u.obj(), t.moving), word_of(start, t.moving));
    EXPECT_EQ(u.obj()[kCounterFlags], 0x01);
    const std::vector<uint8_t> wobble = {0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0, 1};
    EXPECT_EQ(std::vector<uint8_t>(frames.begin(), frames.begin() + 20), wobble);
  }
}

// The first call goes 2 pixels up; after 128 calls it is home, having shown
// only the wobble's frames 0, 1 and 2, never turning.
TEST(PatrolsAndCircler, CirclerComesHomeAfter128Calls) {
  const Obj start = started(0x10, wobbling_circler);
  Updates u(start);
  EXPECT_EQ(word_of(u.run(), kY), word_of(start, kY) - 2);
  for (int call = 2; call <= 128; ++call) {
    const Obj& obj = u.run();
    ASSERT_LE(obj[kFrame], 2) << call;
    ASSERT_EQ(obj[kCounterFlags], 0x01) << call;
    if (call == 32) {
      EXPECT_EQ(x_of(obj), x_of(start) - 32);
    }
  }
  EXPECT_EQ(word_of(u.obj(), kY), word_of(start, kY));
  EXPECT_EQ(x_of(u.obj()), x_of(start));
}

}  // namespace

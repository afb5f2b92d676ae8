// Object type 0x1E, the drifter of bank 31, an update at a time on both
// engines: its start, a leg of three bobs that ends in the turn, its drift
// on every other tick, its flicker by its map reference and its deafness to
// states.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

Obj spawned(uint8_t counter_flags = 0x01, uint8_t frame = 0) {
  return with(object(0x1E, drifter_start), {{kProps, 0x26}, {kBoxTop, 0xF4}, {kFrame, frame}, {kAttr, 0x07},
                                            {kCounterFlags, counter_flags}, {kState, 0}, {kPrestep, 0}});
}

Obj started(uint8_t counter_flags = 0x01, uint8_t frame = 0) {
  return with(spawned(counter_flags, frame),
              {{kHandler, drifter & 0xFF}, {kHandler + 1, drifter >> 8}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_drifter_bobs), 3},
               {kTimer, 0x10}, {kBoxRight, 0x03}, {kBoxLeft, 0xFC}, {kBoxBottom, 0xFC}, {kFlags, kInUse | 0x08}});
}

// The start installs the update and sets the bob, the picture's timer and
// the box; it moves nothing.
TEST(Drifter, StartSetsTheBobAndTheBox) {
  Updates u(spawned());
  EXPECT_EQ(u.run(), started());
}

// With the tick going up by one a call: a leg of 190 calls, three bobs of 63
// calls that each come back to the start's height (32 pixels up after the
// first 22 steps), 95 pixels to the left on the even ticks, and the turn on
// the 190th call, which makes no step; the next call takes the first step
// (-1) again, and the way back covers the same 95 pixels on the odd ticks.
TEST(Drifter, ALegIsThreeBobsAndATurn) {
  const Obj start = started();
  uint8_t tick = 0;
  Updates u(start);
  const auto next_tick = [&](QVContext* c) { memory(c, h_frame_tick) = tick; };
  std::vector<uint16_t> ys, xs;
  for (int call = 1; call <= 191; ++call, ++tick) {
    const Obj& obj = u.run(kReturnMarker, next_tick);
    ys.push_back(y_of(obj));
    xs.push_back(x_of(obj));
    if (call < 190) {
      ASSERT_EQ(obj[kCounterFlags], 0x01) << call;
    }
  }
  EXPECT_EQ(ys[21], y_of(start) - 32);
  for (const int call : {63, 126, 189, 190}) EXPECT_EQ(ys[call - 1], y_of(start)) << call;
  EXPECT_EQ(ys[63], y_of(start) - 1) << "the second bob starts on the call that finds the marker";
  EXPECT_EQ(ys[190], y_of(start) - 1) << "the first step after the turn";
  EXPECT_EQ(xs[189], x_of(start) - 95);
  EXPECT_EQ(xs[0], x_of(start) - 1) << "tick 0 is even";
  EXPECT_EQ(xs[1], x_of(start) - 1);
  const Obj& turned = u.obj();
  EXPECT_EQ(turned[kCounterFlags], 0x81);
  EXPECT_EQ(turned[kFrame] & 0x02, 0x02) << "the turn flips bit 1";
  EXPECT_EQ(turned[slot_offset(h_drifter_bobs)], 3);
  EXPECT_EQ(turned[slot_offset(h_obj_motion_index)], 1);

  for (int call = 192; call <= 380; ++call, ++tick) u.run(kReturnMarker, next_tick);
  EXPECT_EQ(x_of(u.obj()), x_of(start)) << "back on the odd ticks";
  EXPECT_EQ(u.obj()[kCounterFlags], 0x01);
}

// Bit 0 of the frame flips every 16 calls whatever the turns do.
TEST(Drifter, PictureFlipsEverySixteenCalls) {
  Updates u(started(0x81, 2));
  std::vector<uint8_t> frames;
  for (int call = 1; call <= 48; ++call) frames.push_back(u.run()[kFrame]);
  for (int call = 1; call <= 48; ++call) {
    EXPECT_EQ(frames[call - 1], (call / 16) % 2 ? 3 : 2) << call;
  }
}

// Hidden on one tick in four: when (map reference's low byte - tick) AND 3
// is 0; another reference vanishes on another tick, and whatever bit 4 held
// before is rewritten.
TEST(Drifter, FlickersOnItsOwnPhase) {
  for (const uint8_t reference : {uint8_t(0xB4), uint8_t(0xB5)}) {
    SCOPED_TRACE(int(reference));
    std::vector<bool> hidden;
    Updates u(with(started(), {{kMapRef, reference}, {kFlags, kInUse | 0x08 | 0x10}}));
    for (uint8_t tick = 0; tick < 8; ++tick) {
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = tick; });
      hidden.push_back(obj[kFlags] & 0x10);
    }
    for (uint8_t tick = 0; tick < 8; ++tick) EXPECT_EQ(hidden[tick], ((reference - tick) & 3) == 0) << int(tick);
  }
}

// A state or pre-step code stored into it changes nothing of its update.
TEST(Drifter, StatesChangeNothing) {
  Updates plain(started());
  Updates struck(with(started(), {{kState, 0x0A}, {kPrestep, 0x06}}));
  for (int call = 0; call < 70; ++call) {
    EXPECT_EQ(with(struck.run(), {{kState, 0}, {kPrestep, 0}}), plain.run()) << call;
  }
}

}  // namespace

// Object type 0x26, the swooper of bank 32, hit: the health a hit and a heavy
// hit cost, the pause, the flight up, the slide home and the descent of the
// retreat, the defeat that ends the level, the rise after it and the fall
// towards the screen's middle that frees the slot.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// The swooper in a swoop or after it, its update at `handler`, facing left
// right of the player.
Obj swooper_at(uint16_t handler, uint8_t counter_flags, std::initializer_list<std::pair<int, int>> bytes) {
  return with(with(object(0x26, handler), {{kProps, 0xA7}, {kBoxTop, 0xDE}, {kAttr, 5}, {kFrame, 3},
                                           {kCounterFlags, counter_flags}, {kPrestep, 0x8F}, {kSubstate, 0},
                                           {kScreenY, 0x60}, {kScreenX, 0x90}}),
              bytes);
}

// A hit costs a point, a heavy hit two (with its sound), neither below 1;
// the hit frame by the facing, the pause set up, the pre-step left as the
// hit set it.
TEST(SwooperHits, HitsCostHealthDownToOne) {
  struct Case {
    uint8_t state, counter_flags, after, sound;
  };
  for (const Case t : {Case{0x08, 0x17, 0x16, 0}, {0x09, 0x12, 0x11, 0}, {0x08, 0x11, 0x11, 0},
                       {0x0A, 0x17, 0x15, 0x19}, {0x0A, 0x13, 0x11, 0x19}, {0x0A, 0x12, 0x11, 0x19},
                       {0x08, 0x97, 0x96, 0}}) {
    SCOPED_TRACE(testing::Message() << int(t.state) << " at " << int(t.counter_flags));
    const bool right = t.counter_flags & 0x80;
    const Obj hit = swooper_at(swooper_cycle, t.counter_flags,
                               {{kState, t.state}, {kSubstate, 3}, {kScreenX, right ? kPlayer - 0x20 : 0x90}});
    Updates u(hit);
    EXPECT_EQ(u.run(), with(hit, {{kHandler, swooper_retreat & 0xFF}, {kHandler + 1, swooper_retreat >> 8},
                                  {kState, 0}, {kCounterFlags, t.after}, {kFrame, right ? 0x0C : 0x0A},
                                  {slot_offset(h_obj_countdown), 0x18}, {kWork, 6}, {kTimer, 1}, {kSubstate, 0}}));
    EXPECT_EQ(u.sound(), t.sound);
  }
}

// From full health six hits, each with its pause, leave 1: the pause after
// the sixth defeats it, writing the level's end once.
TEST(SwooperHits, SixHitsDefeatIt) {
  Updates u(swooper_at(swooper_cycle, 0x17, {{kState, 0x08}}));
  for (int hit = 1; hit <= 6; ++hit) {
    u.on_both([](QVContext* c) {
      memory(c, h_obj + kState) = 0x08;
      put(c, h_obj + kHandler, {uint8_t(swooper_cycle & 0xFF), uint8_t(swooper_cycle >> 8)});
    });
    u.run();
    EXPECT_EQ(u.obj()[kCounterFlags] & 0x0F, 7 - hit);
    int sounds = 0;
    for (int frame = 1; frame <= 24; ++frame) {
      u.run(kReturnMarker, [](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
      EXPECT_EQ(u.obj()[kPrestep], 0x81);
      if (u.sound() == 0x87) {
        EXPECT_EQ(frame, 9);
        ++sounds;
      }
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(handler_of(u.obj()), swooper_retreat);
  }
  u.on_both([](QVContext* c) { memory(c, w_progress_flags) = 0; });
  u.run();
  EXPECT_EQ(handler_of(u.obj()), swooper_defeated);
  EXPECT_EQ(u.byte(w_progress_flags), 0x11);
  EXPECT_EQ(u.byte(w_step_timer), 0xA4);
  EXPECT_EQ(u.byte(w_step_timer + 1), 0x01);
  u.on_both([](QVContext* c) { put(c, w_step_timer, {0x00, 0x00}); });
  u.run_times(3);
  EXPECT_EQ(u.byte(w_step_timer), 0) << "written once";
}

// After the pause: up 2 pixels a frame while in the window, flashing every
// fourth frame; out of it back to its colour and right a pixel a frame to
// home (none from home), then facing left the 52-frame descent into the
// lifting hover.
TEST(SwooperHits, RetreatFliesUpSlidesHomeAndDescends) {
  const Obj paused = swooper_at(swooper_retreat, 0x95, {{kState, 0}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_swooper_offset), 2}, {kWork, 6},
                                                        {kTimer, 1}, {kY, 0x80}, {kY + 1, 0}});
  Updates u(paused, [](QVContext* c) { memory(c, h_frame_tick) = 4; });
  const Obj& up = u.run();
  EXPECT_EQ(word_of(up, kY), 0x7E);
  EXPECT_EQ(up[kAttr], 0x10);
  u.run(kReturnMarker, [](QVContext* c) { memory(c, h_frame_tick) = 5; });
  EXPECT_EQ(u.obj()[kAttr], 0x10) << "no flash off the fourth frame";
  const auto outside = [](QVContext* c) { memory(c, h_obj + kFlags) = 0x01; };
  u.run_times(2, outside);
  EXPECT_EQ(x_of(u.obj()), 0x102);
  EXPECT_EQ(u.obj()[kAttr], 5);
  const Obj& home = u.run(kReturnMarker, outside);
  EXPECT_EQ(x_of(home), 0x102);
  EXPECT_EQ(home[kState], 0x31);
  EXPECT_EQ(home[slot_offset(h_obj_countdown)], 0x35);
  EXPECT_EQ(home[kCounterFlags], 0x15);
  const uint16_t top = word_of(home, kY);
  u.run_times(52);
  EXPECT_EQ(word_of(u.obj(), kY), top + 52);
  EXPECT_EQ(handler_of(u.obj()), swooper_retreat);
  const Obj& lifting = u.run();
  EXPECT_EQ(handler_of(lifting), swooper_cycle);
  EXPECT_EQ(word_of(lifting, kY), top + 52);
  EXPECT_EQ(lifting[kState], 0x2D);
  EXPECT_EQ(lifting[slot_offset(h_obj_countdown)], 0);
  EXPECT_EQ(lifting[kWork], 8);
  EXPECT_EQ(lifting[kTimer], 1);
}

// The monochrome model flashes by bit 4 of the attribute.
TEST(SwooperHits, MonochromeFlashInvertsBitFour) {
  const Obj paused = swooper_at(swooper_retreat, 0x15, {{kState, 0}, {slot_offset(h_obj_countdown), 0}, {kAttr, 0x07}});
  Updates u(paused, [](QVContext* c) { memory(c, h_frame_tick) = 0; }, QV_TEST_MONOCHROME);
  EXPECT_EQ(u.run()[kAttr], 0x17);
}

// Defeated: up a pixel a frame while screen Y is $50 or more; then the fall
// set up, to the left from screen X $58, to the right below it.
TEST(SwooperHits, RiseThenFallTowardsTheMiddle) {
  const Obj rising = swooper_at(swooper_defeated, 0x91, {{kScreenY, 0x50}, {kY, 0x80}, {kY + 1, 0}});
  Updates still_up(rising);
  EXPECT_EQ(word_of(still_up.run(), kY), 0x7F);
  for (const auto& [screen_x, handler] : {std::pair{uint8_t(0x58), swooper_fall_left},
                                          {uint8_t(0x57), swooper_fall_right}}) {
    const Obj top = with(rising, {{kScreenY, 0x4F}, {kScreenX, screen_x}, {kAttr, 0x10}});
    Updates u(top);
    EXPECT_EQ(u.run(), with(top, {{kPrestep, 0x81}, {kAttr, 5}, {kCounterFlags, 0x80}, {kState, 0x48},
                                  {kFrame, 0x13}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x28},
                                  {kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}}))
        << int(screen_x);
  }
}

// The fall hangs for 40 frames (a sound as it ends), then goes on in bank
// 08's drift with the fall table until screen Y $D0, where the slot is freed.
TEST(SwooperHits, FallHangsThenDriftsUntilOffTheScreen) {
  for (const auto& [handler, drift] : {std::pair{swooper_fall_left, drift_left}, {swooper_fall_right, drift_right}}) {
    const Obj falling = swooper_at(handler, 0x00, {{kState, 0x48}, {slot_offset(h_obj_countdown), 0x28}, {slot_offset(h_obj_speed), 2},
                                                   {slot_offset(h_obj_motion_index), 0}, {kScreenY, 0x4F}});
    Updates u(falling);
    u.run_times(39);
    EXPECT_EQ(u.sound(), 0);
    u.run();
    EXPECT_EQ(u.sound(), 0xD0);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0);
    u.run(drift);
    EXPECT_EQ(u.obj()[kPrestep], 0x81);

    Updates gone(with(falling, {{slot_offset(h_obj_countdown), 0}, {kScreenY, 0xD0}}));
    EXPECT_EQ(gone.run()[kFlags], 0);
    EXPECT_EQ(gone.sound(), 0x46);
  }
}

}  // namespace

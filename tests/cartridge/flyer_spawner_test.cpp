// Object type 0x3A, the flyer spawner: its set-up, the signal the arena
// opponent writes into its state, the 60 blinking updates with a tick at
// each change of frame, and the release of one flyer by bit 7 of its counter
// flags into the first free slot.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kSlots = w_object_slots;

// As the level's spawn leaves it from template 3E:45E3 (moving right) or
// 3E:45ED (moving left).
Obj spawned_spawner(uint8_t counter_flags) {
  return with(object(0x3A, flyer_spawner_init),
              {{kSubstate, 0}, {kProps, 0x10}, {kBoxTop, 0}, {kBoxBottom, 0}, {kFrame, counter_flags & 0x80 ? 0x14 : 0x16},
               {kAttr, 0x07}, {kFrameTable, 0xC7}, {kFrameTable + 1, 0x5A}, {kCounterFlags, counter_flags},
               {kState, 0}, {kPrestep, 0}});
}

// Set up and idle.
Obj idle_spawner(uint8_t counter_flags) {
  return with(spawned_spawner(counter_flags), {{kHandler, flyer_spawner & 0xFF},
                                               {kHandler + 1, flyer_spawner >> 8},
                                               {kFlags, kInUse | 0x08}, {kPrestep, 0x81}});
}

void signal(QVContext* c) { memory(c, h_obj + kState) = 0x2A; }

// The first update sets its handler and keeps it from the strike check, then
// runs the handler, which keeps it out of the contact pass; idle, nothing else.
TEST(FlyerSpawner, SetsUpAndIdles) {
  TranslatedUpdates u(spawned_spawner(0x91));
  EXPECT_EQ(u.run(), idle_spawner(0x91));
  EXPECT_EQ(u.sound(), 0);
  u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
  EXPECT_EQ(u.run_times(30), idle_spawner(0x91));
}

// The signal starts a blink of 60 updates: bit 0 of the frame flips on the
// 4th, 8th, ..., 56th with a tick (0x22) each time, and the 60th releases
// the flyer of the spawner's direction at its position with 0x97.
TEST(FlyerSpawner, BlinksSixtyUpdatesThenReleasesItsFlyer) {
  struct Case {
    uint8_t counter_flags, frame;
    uint16_t record;
    uint8_t flyer_frame, flyer_counter_flags, first_dive;
  };
  for (const Case t : {Case{0x91, 0x14, released_flyer_right_record, 0x10, 0x80, 0},
                       Case{0x11, 0x16, released_flyer_left_record, 0x0E, 0x00, 7}}) {
    SCOPED_TRACE(int(t.counter_flags));
    TranslatedUpdates u(idle_spawner(t.counter_flags), [](QVContext* c) {
      free_slots(c);
      signal(c);
    });
    const Obj& signalled = u.run();
    EXPECT_EQ(signalled[kState], 0x5A);
    EXPECT_EQ(signalled[slot_offset(h_obj_countdown)], 0x3C);
    EXPECT_EQ(signalled[kTimer], 4);
    std::vector<int> changes;
    for (int update = 1; update <= 59; ++update) {
      const uint8_t frame_before = u.obj()[kFrame];
      const Obj& obj = u.run(kReturnMarker, quiet);
      ASSERT_EQ(obj[kPrestep], 0x81) << update;
      ASSERT_EQ(obj[kState], 0x5A) << update;
      if (obj[kFrame] != frame_before) {
        changes.push_back(update);
        EXPECT_EQ(obj[kFrame], frame_before ^ 1) << update;
        EXPECT_EQ(u.sound(), 0x22) << update;
      } else {
        EXPECT_EQ(u.sound(), 0) << update;
      }
    }
    std::vector<int> expected;
    for (int update = 4; update <= 56; update += 4) expected.push_back(update);
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(u.obj()[kFrame], t.frame);
    EXPECT_EQ(u.byte(kSlots), 0);
    const Obj& released = u.run(kReturnMarker, quiet);
    EXPECT_EQ(u.sound(), 0x97);
    EXPECT_EQ(released[kState], 0);
    EXPECT_EQ(u.byte(kSlots), 0x41);
    EXPECT_EQ(u.byte(kSlots + kType), 0x3B);
    EXPECT_EQ(u.byte(kSlots + kFrame), t.flyer_frame);
    EXPECT_EQ(u.byte(kSlots + kCounterFlags), t.flyer_counter_flags);
    EXPECT_EQ(u.byte(kSlots + slot_offset(h_released_flyer_dives)), t.first_dive);
    EXPECT_EQ(u.word(kSlots + kHandler), released_flyer_hop);
    EXPECT_EQ(u.word(kSlots + kY), 0x00A0);
    EXPECT_EQ(u.word(kSlots + kX), 0x0100);
    EXPECT_EQ(u.byte(kSlots + 0x20), 0);  // one flyer only
    EXPECT_EQ(u.run_times(70)[kState], 0);
    EXPECT_EQ(u.byte(kSlots + 0x20), 0);
  }
}

// A second signal while blinking starts the blink again: 60 updates after
// the one that sees it, one flyer.
TEST(FlyerSpawner, ASignalWhileBlinkingStartsAgain) {
  TranslatedUpdates u(idle_spawner(0x91), [](QVContext* c) {
    free_slots(c);
    signal(c);
  });
  u.run_times(31);
  u.on_both(signal);
  for (int update = 0; update <= 60; ++update) {
    u.run(kReturnMarker, quiet);
    ASSERT_EQ(u.byte(kSlots), update == 60 ? 0x41 : 0) << update;
  }
  EXPECT_EQ(u.sound(), 0x97);
  EXPECT_EQ(u.byte(kSlots + 0x20), 0);
}

// States other than 0, 0x2A and 0x5A stay and do nothing; with every slot in
// use the release spawns nothing and the spawner idles again.
TEST(FlyerSpawner, IgnoresOtherStatesAndReleasesNothingWithoutASlot) {
  for (const uint8_t state : {0x02, 0x08, 0x2C, 0x59}) {
    TranslatedUpdates u(with(idle_spawner(0x11), {{kState, state}}));
    const Obj& obj = u.run_times(3);
    EXPECT_EQ(obj, with(idle_spawner(0x11), {{kState, state}})) << int(state);
  }
  TranslatedUpdates full(with(idle_spawner(0x11), {{kState, 0x5A}, {slot_offset(h_obj_countdown), 1}}), [](QVContext* c) {
    for (int slot = 0; slot < 8; ++slot) {
      memory(c, uint16_t(kSlots + slot * 32)) = 0x01;
      memory(c, uint16_t(kSlots + slot * 32 + kType)) = 0x10;
    }
  });
  const Obj& obj = full.run();
  EXPECT_EQ(obj[kState], 0);
  EXPECT_EQ(full.sound(), 0x97);
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(full.byte(uint16_t(kSlots + slot * 32)), 0x01) << slot;
    EXPECT_EQ(full.byte(uint16_t(kSlots + slot * 32 + kType)), 0x10) << slot;
  }
}

}  // namespace

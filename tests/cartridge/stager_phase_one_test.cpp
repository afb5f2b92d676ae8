// The type-0x44 object's phase 1 (bank 34) from its handler: the reaction to
// the contact code, the hit flash, the walk between its bounds, the throw
// check and the throw of a type-0x01 object; each update entered as the slot
// loop enters it, on both engines.

#include "support/stager_object.h"

namespace {

using namespace kinds;

constexpr uint8_t kNoBehaviour = 3;  // a substate without a routine

// The object in phase 1 at screen X 0x58, in the view, its substate given.
Obj in_phase_one(uint8_t substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = stager_as_spawned(stager_phase_one, {{kSubstate, substate}, {kBoxBottom, 4}, {kBoxLeft, 0xF6},
                                                       {kBoxRight, 9}, {kTimer, 0x0A}, {kWork, 1},
                                                       {slot_offset(h_obj_countdown), 0x50}, {slot_offset(h_stager_bump_wait), 0}, {slot_offset(h_obj_speed), 0},
                                                       {kX, 0x50}, {kX + 1, 0}, {kScreenX, 0x58}, {kFrame, 0}});
  return with(obj, bytes);
}

// The level of the encounter: its kind 0x33 once the camera stopped.
void in_the_encounter(QVContext* c) {
  memory(c, w_level_kind) = 0x33;
  memory(c, w_hits_left) = 5;
}

// The state codes, bit 0 masked: none, a bump (0x38 for 60 updates), its
// count down to the next contact, and any other code dropped; every update
// out of the player contact pass.
TEST(StagerPhaseOne, ReactsToTheContactCodes) {
  struct Case {
    uint8_t state, after_bump, flags;
    Obj expected;
  };
  const Obj base = in_phase_one(kNoBehaviour, {{kFlags, 0x0B}, {slot_offset(h_stager_bump_wait), 0x05}});
  const Obj prestep = with(base, {{kPrestep, 0x81}});
  for (const Case& t : {Case{0x00, 5, 0x0B, with(prestep, {{kState, 0x00}})},
                        {0x01, 5, 0x0B, with(prestep, {{kState, 0x01}})},
                        {0x08, 5, 0x0B, with(prestep, {{kState, 0x38}, {slot_offset(h_stager_bump_wait), 0x3C}})},
                        {0x09, 5, 0x0B, with(prestep, {{kState, 0x38}, {slot_offset(h_stager_bump_wait), 0x3C}})},
                        {0x38, 5, 0x0B, with(prestep, {{kState, 0x38}, {slot_offset(h_stager_bump_wait), 4}})},
                        {0x39, 1, 0x0B, with(prestep, {{kState, 0}, {slot_offset(h_stager_bump_wait), 0}, {kFlags, 0x03}})},
                        {0x0A, 5, 0x0B, with(prestep, {{kState, 0}})},
                        {0x2A, 5, 0x0B, with(prestep, {{kState, 0}})},
                        {0x5C, 5, 0x0B, with(prestep, {{kState, 0}})}}) {
    SCOPED_TRACE(int(t.state));
    TranslatedUpdates u(with(base, {{kState, t.state}, {slot_offset(h_stager_bump_wait), t.after_bump}, {kFlags, t.flags}}),
                        in_the_encounter);
    EXPECT_EQ(u.run(), t.expected);
    EXPECT_EQ(u.byte(w_hits_left), 5);
  }
}

// A hit (0x28 or 0x29) takes a count at once, publishes the hits left and
// starts the flash in its own update: frames 4 and 5 every 16 updates, the
// attribute turned in the updates where the count is 0x44, 0x40 ... 0x04
// before its decrement (17 times: 0x05 and 0x10 on the colour model, bit 4
// on the monochrome one), 70 updates in all; the last sets 0x05, makes the
// object a target again and, with four hits left, walks 120 updates on
// frame 0. With three left it goes on at phase 2's start.
TEST(StagerPhaseOne, FlashesAfterAHit) {
  struct Case {
    int model;
    uint8_t state, counter_flags;
  };
  for (const Case t : {Case{QV_TEST_COLOUR, 0x28, 0x85}, {QV_TEST_MONOCHROME, 0x29, 0x05},
                       {QV_TEST_COLOUR, 0x28, 0x04}}) {
    SCOPED_TRACE(testing::Message() << t.model << " " << std::hex << int(t.counter_flags));
    const uint8_t other = t.model == QV_TEST_COLOUR ? 0x10 : 0x15;
    const uint8_t hits = uint8_t((t.counter_flags & 0x0F) - 1);
    TranslatedUpdates u(in_phase_one(0, {{kState, t.state}, {kCounterFlags, t.counter_flags}, {kFlags, 0x0B}}),
                        in_the_encounter, t.model);
    const Obj& hit = u.run();
    EXPECT_EQ(hit[kState], 0);
    EXPECT_EQ(hit[kCounterFlags], t.counter_flags - 1);
    EXPECT_EQ(u.byte(w_hits_left), hits);
    EXPECT_EQ(hit[kSubstate], 2);
    EXPECT_EQ(hit[slot_offset(h_obj_countdown)], 0x45) << "the flash's first update ran";
    EXPECT_EQ(hit[kTimer], 0x0F);
    uint8_t attr = 0x05;
    std::vector<int> toggled_at;
    for (int run = 2; run < 70; ++run) {
      const uint8_t count = u.obj()[slot_offset(h_obj_countdown)];
      const Obj& obj = u.run();
      if (count % 4 == 0) {
        attr = attr == 0x05 ? other : 0x05;
        toggled_at.push_back(count);
      }
      EXPECT_EQ(obj[kAttr], attr) << "run " << run;
      EXPECT_EQ(obj[kFrame], 4 | (run / 16 & 1)) << "run " << run;
      ASSERT_EQ(obj[kSubstate], 2);
    }
    EXPECT_EQ(toggled_at.size(), 17u);
    EXPECT_EQ(toggled_at.front(), 0x44);
    EXPECT_EQ(toggled_at.back(), 0x04);
    if (hits < 4) {
      u.run(stager_phase_two_entry);
      EXPECT_EQ(u.obj()[kAttr], 0x05);
      EXPECT_EQ(u.obj()[kFlags], 0x03);
      EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0);
      continue;
    }
    const Obj& walking = u.run();
    EXPECT_EQ(walking[kAttr], 0x05);
    EXPECT_EQ(walking[kFlags], 0x03);
    EXPECT_EQ(walking[slot_offset(h_obj_countdown)], 0x78);
    EXPECT_EQ(walking[kTimer], 0x0A);
    EXPECT_EQ(walking[kFrame], 0);
    EXPECT_EQ(walking[kSubstate], 0);
  }
}

// A pixel an update with frames 0 and 1 every 10 updates: toward decreasing
// X down to screen X 0x17, where it turns without a step, and toward
// increasing X up to 0x98, where it turns the same way.
TEST(StagerPhaseOne, WalksBetweenItsBounds) {
  struct Case {
    uint8_t screen_x, direction;
    int x_step;
    uint8_t direction_after;
  };
  for (const Case t : {Case{0x18, 0x05, -1, 0x05}, {0x17, 0x05, 0, 0x85}, {0x97, 0x85, +1, 0x85},
                       {0x98, 0x85, 0, 0x05}, {0x58, 0x05, -1, 0x05}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj before = in_phase_one(0, {{kScreenX, t.screen_x}, {kCounterFlags, t.direction}, {kTimer, 1}});
    TranslatedUpdates u(before, in_the_encounter);
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), x_of(before) + t.x_step);
    EXPECT_EQ(obj[kCounterFlags], t.direction_after);
    EXPECT_EQ(obj[kFrame], 1);
    EXPECT_EQ(obj[kTimer], 0x0A);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x4F);
  }
}

// The walk's last update checks the slots: any type-0x01 object in use (not
// the object's own throw only) keeps it walking 40 more updates; a slot not
// in use never counts; otherwise the throw starts on frame 2.
TEST(StagerPhaseOne, ThrowsOnlyWhenNoTypeOneObjectIsAbout) {
  struct Case {
    int slot;
    uint8_t flags, type;
    bool throws;
  };
  for (const Case t : {Case{-1, 0, 0, true}, {5, 0x01, 0x01, false}, {0, 0x43, 0x01, false},
                       {7, 0x02, 0x01, true}, {3, 0x01, 0x46, true}}) {
    SCOPED_TRACE(t.slot);
    const Obj before = in_phase_one(0, {{slot_offset(h_obj_countdown), 1}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      in_the_encounter(c);
      free_slots(c);
      if (t.slot >= 0) {
        memory(c, uint16_t(w_object_slots + 32 * t.slot)) = t.flags;
        memory(c, uint16_t(w_object_slots + 32 * t.slot + kType)) = t.type;
      }
    });
    EXPECT_EQ(u.run(), t.throws ? with(before, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0x28}, {kSubstate, 1}, {kTimer, 6},
                                                {kFrame, 2}})
                                : with(before, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0x28}}));
  }
}

// The type-0x01 object's record at 3E:4B0B after its offset (24 pixels
// down): frame table 0x7818, its init 30:79F0.
const std::vector<uint8_t> kThrownRecord = {0x01, 0x00, 0x11, 0xF2, 0x00, 0xF6, 0x06, 0x00, 0x00, 0x18, 0x78,
                                            0x0C, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x79};

// The throw: frames 2 and 3 every 6 updates for 40 updates; in the 31st the
// throw's sound and the type-0x01 object 24 pixels below (nothing without a
// free slot); in the 40th the walk again on frame 0, 60 to 187 updates long.
TEST(StagerPhaseOne, ThrowsInTheThirtyFirstOfFortyUpdates) {
  for (const bool room : {true, false}) {
    SCOPED_TRACE(room);
    const Obj before = in_phase_one(1, {{slot_offset(h_obj_countdown), 0x28}, {kTimer, 6}, {kFrame, 2}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      in_the_encounter(c);
      free_slots(c);
      if (!room) {
        for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = 0x01;
      }
    });
    for (int run = 1; run <= 40; ++run) {
      const Obj& obj = u.run(kReturnMarker, stager_update);
      if (run < 40) {
        EXPECT_EQ(obj[kFrame], 2 | (run / 6 & 1)) << "run " << run;
        EXPECT_EQ(obj[kSubstate], 1) << "run " << run;
        EXPECT_EQ(obj[slot_offset(h_obj_countdown)], run < 31 ? 0x28 - run : 0x09 - (run - 31)) << "run " << run;
      }
      EXPECT_EQ(u.sound(), run == 31 ? 0xB1 : 0) << "run " << run;
      if (run == 31) {
        EXPECT_EQ(slots_in_use(u), room ? 1 : 8);
      }
    }
    const Obj& walking = u.obj();
    EXPECT_EQ(walking[kSubstate], 0);
    EXPECT_EQ(walking[kFrame], 0);
    EXPECT_EQ(walking[kTimer], 0x0A);
    EXPECT_GE(walking[slot_offset(h_obj_countdown)], 0x3C);
    EXPECT_LE(walking[slot_offset(h_obj_countdown)], 0x3C + 0x7F);
    if (room) {
      Obj thrown = child_from_record(kThrownRecord, uint16_t(word_of(before, kY) + 0x18), x_of(before));
      thrown[kMapRef] = before[kMapRef];
      thrown[kMapRef + 1] = before[kMapRef + 1];
      expect_spawned_fields(slot_of_type(u, 0x01), thrown);
    }
  }
}

// While the level kind is 0 every update falls away: out of both contact
// passes, 2 pixels down, palette 5, no code read; an update after one outside
// the window frees the slot.
TEST(StagerPhaseOne, FallsAwayWhileTheLevelKindIsZero) {
  for (const uint8_t flags : {0x03, 0x01}) {
    SCOPED_TRACE(int(flags));
    const Obj before = in_phase_one(0, {{kFlags, flags}, {kState, 0x28}, {kAttr, 0x10}});
    TranslatedUpdates u(before, [](QVContext* c) {
      in_the_encounter(c);
      memory(c, w_level_kind) = 0;
    });
    const Obj fallen = with(before, {{kPrestep, 0x81}, {kY, 0xA2}, {kAttr, 0x05}, {kFlags, 0x0B}});
    EXPECT_EQ(u.run(), flags & 2 ? fallen : with(fallen, {{kFlags, 0}}));
    EXPECT_EQ(u.byte(w_hits_left), 5);
  }
}

// The type scan called alone with a type in C: E = 1 for a slot in use
// (byte 0 bit 0) of that type, whichever slot and however many, else 0.
TEST(ObjectTypeScan, FindsASlotInUseOfTheType) {
  struct Case {
    uint8_t type;
    std::vector<std::pair<int, uint8_t>> slots;  // slot, flags (type 0x46 in each)
    uint8_t found;
  };
  for (const Case& t : std::vector<Case>{{0x46, {}, 0},
                                         {0x46, {{0, 0x01}}, 1},
                                         {0x46, {{7, 0x41}}, 1},
                                         {0x46, {{2, 0x40}, {4, 0xFE}}, 0},
                                         {0x46, {{1, 0x03}, {6, 0x01}}, 1},
                                         {0x01, {{3, 0x01}}, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.type) << " " << t.slots.size());
    TranslatedUpdates u(stager_as_spawned(stager_phase_one), [&](QVContext* c) {
      free_slots(c);
      for (const auto& [slot, flags] : t.slots) {
        memory(c, uint16_t(w_object_slots + 32 * slot)) = flags;
        memory(c, uint16_t(w_object_slots + 32 * slot + kType)) = 0x46;
      }
    });
    u.on_both([&](QVContext* c) { c->c = t.type; });
    u.call(object_type_scan, 0x77, 0x0077);
    EXPECT_EQ(u.c()->e, t.found);
    EXPECT_EQ(u.c()->c, t.type);
  }
}

}  // namespace

// The type-0x44 object's thrown child (type 0x46): its start wait, the flight
// that bursts it on the ground, the wait after the burst that leaves the
// floor walkers, the fuse with its blinking and explosion, the window test
// and the other objects' hits; each update entered as the slot loop enters
// it, on both engines, nothing of the bank left to the interpreter.

#include "support/code_layout.h"
#include "support/thrown_child.h"

namespace {

using namespace kinds;

// Two runs out of the contact pass beside the thrower, no other change; the
// second hands over to the main handler.
TEST(ThrownChild, WaitsTwoRunsBeforeItFlies) {
  const Obj spawned = thrown_child_in(thrown_child);
  TranslatedUpdates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 1}}));
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0}, {kHandler, thrown_child_main.address & 0xFF},
                                    {kHandler + 1, thrown_child_main.address >> 8}}));
}

// States 0x2D and 0x2E: a pixel toward decreasing or increasing X a run;
// Y level for four runs, then a pixel a run for ten, then two a run with the
// fall table's index held at its end; never written to the pre-step. The
// first run whose point lies in the floor (Y 00A0) bursts it there: state
// 0x31 with the burst's first wait counted, out of the contact pass, no
// longer a projectile, the burst effect at its place.
TEST(ThrownChild, FliesAndFallsUntilTheGroundBurstsIt) {
  for (const auto& [state, step] : {std::pair{0x2D, -1}, {0x2E, +1}}) {
    SCOPED_TRACE(state);
    const Obj flying = thrown_child_in(thrown_child_main, {{kY, 0x20}, {kState, state}, {kFlags, 0x47}});
    TranslatedUpdates u(flying, free_slots);
    int y = 0x20, x = 0x0100, run = 0;
    while (y != 0xA0) {
      ++run;
      const Obj& obj = u.run();
      x += step;
      y += run <= 4 ? 0 : run <= 14 ? 1 : 2;
      ASSERT_EQ(x_of(obj), x) << "run " << run;
      ASSERT_EQ(y_of(obj), y) << "run " << run;
      ASSERT_EQ(obj[slot_offset(h_obj_motion_index)], std::min(run, 15)) << "run " << run;
      ASSERT_EQ(obj[kPrestep], 0) << "run " << run;
      ASSERT_EQ(obj[kState], state);
    }
    EXPECT_EQ(run, 14 + (0xA0 - 0x2A) / 2);
    const Obj& burst = u.run();
    x += step;
    EXPECT_EQ(x_of(burst), x);
    EXPECT_EQ(y_of(burst), 0x00A0) << "no slide along the ground";
    EXPECT_EQ(burst[kState], 0x31);
    EXPECT_EQ(burst[slot_offset(h_obj_countdown)], 9);
    EXPECT_EQ(burst[kPrestep], 0x81);
    EXPECT_EQ(burst[kFlags], 0x43);
    expect_burst_effect_at(slot_at(u, 0), 0x00A0, uint16_t(x));
    EXPECT_EQ(slots_in_use(u), 1);
  }
}

// State 0x31 from the burst: runs two to nine only count, out of the contact
// pass; the tenth frees the slot and spawns the floor walkers from their
// records, the left one first, at the child's position plus (+14, -8) and
// (+14, +8). With no slot free the
// child goes all the same.
TEST(ThrownChild, BurstFreesItInItsTenthRunLeavingTheFloorWalkers) {
  const Obj burst = thrown_child_in(thrown_child_main, {{kY, 0xA0}, {kState, 0x31}, {slot_offset(h_obj_countdown), 9}});
  TranslatedUpdates u(burst, free_slots);
  for (int run = 2; run <= 9; ++run) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj, with(burst, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 10 - run}, {kTimer, obj[kTimer]}, {kFrame, obj[kFrame]}}))
        << "run " << run;
  }
  EXPECT_EQ(u.run()[kFlags], 0) << "the tenth run";
  for (const auto& [index, dx] : {std::pair{0, -8}, {1, 8}}) {
    const Obj walker = slot_at(u, index);
    EXPECT_EQ(walker[kFlags], 0x41) << index;
    EXPECT_EQ(word_of(walker, kMapRef), 0xBFB4) << "the child's map reference";
    EXPECT_EQ(y_of(walker), 0x00A0 + 14) << index;
    EXPECT_EQ(x_of(walker), 0x0100 + dx) << index;
  }
  EXPECT_EQ(slots_in_use(u), 2);
  TranslatedUpdates full(with(burst, {{slot_offset(h_obj_countdown), 1}}), fill_slots);
  EXPECT_EQ(full.run()[kFlags], 0);
  EXPECT_EQ(slots_in_use(full), 8) << "nothing spawned";
}

// A lit fuse counts down in every state (here the long wait of state 0x31):
// from 0xF0 the child explodes in the 240th run, where it is, the burst
// effect only; from the 121st run it blinks between frames 2 and 3, sound
// 0xA8 at once and then every ten runs; before, frames 0 and 1 every five
// runs, silent. A fuse below 0x78 never blinks; one of 1 explodes at once.
TEST(ThrownChild, FuseBlinksThenExplodesTheChild) {
  struct Case {
    uint8_t fuse;
    int explodes_in, blinks_from;
  };
  for (const Case& t : {Case{0xF0, 240, 121}, {0x77, 0x77, 0}, {0x01, 1, 0}}) {
    SCOPED_TRACE(int(t.fuse));
    const Obj lit = thrown_child_in(thrown_child_main, {{kSubstate, t.fuse}, {kState, 0x31}, {slot_offset(h_obj_countdown), 0}});
    TranslatedUpdates u(lit, free_slots);
    Obj before = lit;
    for (int run = 1; run < t.explodes_in; ++run) {
      const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      before = obj;
      ASSERT_EQ(obj[kSubstate], t.fuse - run);
      const bool blinking = t.blinks_from && run >= t.blinks_from;
      const int flips = blinking ? (run - t.blinks_from) / 5 + 1 : run / 5;
      const uint8_t frame = uint8_t((blinking ? 2 : 0) | (flips & 1));
      ASSERT_EQ(obj[kFrame], frame) << "run " << run;
      ASSERT_EQ(u.sound(), blinking && (run - t.blinks_from) % 10 == 0 ? 0xA8 : 0) << "run " << run;
    }
    EXPECT_EQ(u.run(), with(before, {{kFlags, 0}, {kSubstate, 0}})) << "nothing else moves or counts";
    expect_burst_effect_at(slot_at(u, 0), 0x0080, 0x0100);
    EXPECT_EQ(slots_in_use(u), 1) << "no floor walkers";
  }
}

// Out of the window at the start of a run: the slot is free, nothing else
// written, the fuse not counted.
TEST(ThrownChild, OutsideTheWindowFreesItsSlot) {
  const Obj outside = thrown_child_in(thrown_child_main, {{kFlags, 0x41}, {kSubstate, 0x50}});
  TranslatedUpdates u(outside);
  EXPECT_EQ(u.run(), with(outside, {{kFlags, 0}}));
}

// The other objects' hit (state 0x28 or 0x29): out of the contact pass,
// state 0x58 or 0x59, no move and every sound effect requested before in the
// frame withdrawn (the hit's 0x17). In the next run the rush signal, when
// set, is taken (cleared, sound 0xB2) and the child set up to fly off as
// state 0x05 or 0x04 does; without it the child explodes.
TEST(ThrownChild, OtherObjectsHitBouncesOrExplodesIt) {
  struct Case {
    uint8_t hit, next, knocked;
  };
  for (const Case& t : {Case{0x28, 0x58, 0x35}, {0x29, 0x59, 0x34}}) {
    SCOPED_TRACE(int(t.hit));
    for (const uint8_t signal : {1, 0}) {
      const Obj hit = thrown_child_in(thrown_child_main, {{kState, t.hit}, {kCounterFlags, 0x8B}, {kFlags, 0x47}});
      TranslatedUpdates u(hit, [&](QVContext* c) {
        free_slots(c);
        memory(c, w_rush_signal) = signal;
        put(c, h_sfx_request, {0x00, 0x17});
      });
      const Obj& struck = u.run();
      EXPECT_EQ(struck, with(hit, {{kPrestep, 0x81}, {kState, t.next}, {kTimer, 4}}));
      EXPECT_EQ(u.sound(), 0) << "withdrawn";
      const Obj& after = u.run();
      if (signal) {
        EXPECT_EQ(after, with(struck, {{kState, t.knocked}, {kCounterFlags, 0x80}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_motion_index), 0},
                                       {kTimer, 3}}));
        EXPECT_EQ(u.byte(w_rush_signal), 0);
        EXPECT_EQ(u.sound(), 0xB2);
      } else {
        EXPECT_EQ(after[kFlags], 0);
        expect_burst_effect_at(slot_at(u, 0), 0x0080, 0x0100);
      }
    }
  }
}

}  // namespace

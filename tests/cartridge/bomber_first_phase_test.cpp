// Object type 0x3F, the bomber, in its first phase: the state dispatch, the
// hits from either side with the strength published, the third hit's frame
// and debris child, the knock-backs to the edges and their end, the patrol
// between its columns with its pauses, turns and motion table, and the
// withdrawal when the player leaves the arena.

#include <algorithm>

#include "support/bomber.h"

namespace {

using namespace bomber;

constexpr uint8_t kPatrolLine = 0x74;

// Patrolling on its line at screen column X, no pause.
Obj patrolling(uint8_t x, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(at(bomber_first_phase, {{kSubstate, 1}, {kFrame, 0}, {kScreenY, kPatrolLine}, {kScreenX, x}}), bytes);
}

// A hit from the player's left (state 4) or right (5) knocks it the other
// way without moving it this update, lowering the strength by one with the
// whole byte published; strength 1 stays.
TEST(BomberFirstPhase, HitsLowerItsStrengthAndStartTheKnockBack) {
  struct Case {
    uint8_t state, counter_flags, state_after, counter_flags_after;
  };
  for (const Case& t : {Case{4, kStrength7, 0x34, 0x16}, Case{5, kStrength7 | kRight, 0x35, 0x96},
                        Case{4, 0x16, 0x34, 0x15}, Case{5, 0x11, 0x35, 0x11}}) {
    SCOPED_TRACE(int(t.counter_flags));
    const Obj hit = patrolling(0x50, {{kState, t.state}, {kCounterFlags, t.counter_flags}});
    TranslatedUpdates u(hit, arena);
    EXPECT_EQ(u.run(), with(hit, {{kState, t.state_after}, {kCounterFlags, t.counter_flags_after}}));
    EXPECT_EQ(u.byte(w_boss_counter_copy), t.counter_flags == 0x11 ? 0 : t.counter_flags_after);
  }
}

// The third hit (strength 5 to 4) shows the hit frame of the pair shown
// (7 for 0/1, 0x0B for 4/5, 9 for 2/3) and throws the debris child the way
// the object is knocked: its record's spawn starts at the object.
TEST(BomberFirstPhase, TheThirdHitThrowsTheDebrisChild) {
  struct Case {
    uint8_t state, frame, frame_after;
    uint16_t record;
  };
  for (const Case& t : {Case{4, 1, 7, kDebrisRight}, Case{5, 4, 0x0B, kDebrisLeft}, Case{4, 3, 9, kDebrisRight},
                        Case{5, 0, 7, kDebrisLeft}}) {
    SCOPED_TRACE(int(t.frame));
    TranslatedUpdates u(patrolling(0x50, {{kState, t.state}, {kCounterFlags, 0x15}, {kFrame, t.frame}}), arena);
    const Obj& obj = u.run(spawn_child_object);
    EXPECT_EQ(obj[kFrame], t.frame_after);
    EXPECT_EQ(obj[kCounterFlags], 0x14);
    EXPECT_EQ(u.byte(w_boss_counter_copy), 0x14);
    EXPECT_EQ(u.c()->b << 8 | u.c()->c, t.record);
  }
}

// Two pixels an update to the right edge (screen X 0xA0 or 0xA1) or the left
// (0x10 or 0x11), out of the contact pass; there it faces the middle, its
// attribute back to 0x06 and a pause of 4; at strength 4 it goes on its way
// to the middle instead, frame 8, a wait of 30.
TEST(BomberFirstPhase, KnockBacksSlideToAnEdgeAndFaceTheMiddle) {
  struct Case {
    uint8_t state, counter_flags, screen_x;
    int dx;
    uint8_t counter_flags_after;
  };
  for (const Case& t : {Case{0x34, kStrength7 | kRight, 0x9E, 2, 0x17}, Case{0x34, kStrength7 | kRight, 0xA1, 0, 0x17},
                        Case{0x35, kStrength7, 0x12, -2, 0x97}, Case{0x35, kStrength7, 0x11, 0, 0x97},
                        Case{0x34, 0x14 | kRight, 0xA0, 0, 0x14}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj knocked = patrolling(t.screen_x, {{kState, t.state}, {kCounterFlags, t.counter_flags}, {kAttr, 0x10},
                                                {kFrame, 3}});
    TranslatedUpdates u(knocked, arena);
    const Obj obj = run_past_flash(u);
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(x_of(obj), 0x0100 + t.dx);
    if (t.dx != 0) {
      EXPECT_EQ(obj[kState], t.state);
      continue;
    }
    EXPECT_EQ(obj[kState], 0);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
    if ((t.counter_flags & 0x0F) == 4) {
      EXPECT_EQ(handler_of(obj), bomber_way_to_the_middle);
      EXPECT_EQ(obj[kFrame], 8);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x1E);
      EXPECT_EQ(obj[kAttr], 0x10);
    } else {
      EXPECT_EQ(handler_of(obj), bomber_first_phase);
      EXPECT_EQ(obj[kAttr], 0x06);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 4);
      EXPECT_EQ(obj[kFrame], 3);
    }
  }
}

// States it does not use are discarded; its patrol goes on at once.
TEST(BomberFirstPhase, DiscardsOtherStates) {
  for (const uint8_t state : {0x02, 0x06, 0x28, 0x58}) {
    SCOPED_TRACE(int(state));
    TranslatedUpdates u(patrolling(0x50, {{kState, state}}), arena);
    const Obj& obj = u.run(kFirstPhaseMarks);
    EXPECT_EQ(obj[kState], 0);
    EXPECT_EQ(x_of(obj), 0x00FF);
  }
}

// A pixel an update toward its turning column, the patrol table stepping
// the Y; at column 0x30 walking left it turns right (and at 0x80 walking
// right, left) with frame 2 and a pause of 4 updates without moving, the
// last of which shows the walking frame. Every update ends at the marks.
TEST(BomberFirstPhase, PatrolsBetweenItsColumnsPausingAtEachTurn) {
  struct Case {
    uint8_t screen_x, counter_flags;
    int dx;
    uint8_t counter_flags_after, walking_frame;
  };
  for (const Case& t : {Case{0x31, kStrength7, -1, kStrength7, 0}, Case{0x30, kStrength7, 0, kStrength7 | kRight, 4},
                        Case{0x7F, kStrength7 | kRight, 1, kStrength7 | kRight, 4},
                        Case{0x80, kStrength7 | kRight, 0, kStrength7, 0}}) {
    SCOPED_TRACE(int(t.screen_x));
    TranslatedUpdates u(patrolling(t.screen_x, {{kCounterFlags, t.counter_flags}, {slot_offset(h_obj_motion_index), 4}}), arena);
    const Obj& obj = u.run(kFirstPhaseMarks);
    EXPECT_EQ(x_of(obj), 0x0100 + t.dx);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
    if (t.dx != 0) {
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 5);
      EXPECT_EQ(word_of(obj, kY), 0x00A0) << "step 4 of the table is 0";
      continue;
    }
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 4);
    EXPECT_EQ(obj[kFrame], 2);
    EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 4);
    for (int pause = 3; pause >= 0; --pause) {
      const Obj& paused = u.run(kFirstPhaseMarks);
      EXPECT_EQ(x_of(paused), 0x0100);
      EXPECT_EQ(paused[slot_offset(h_obj_countdown)], pause);
      EXPECT_EQ(paused[kFrame] & 0xFE, pause == 0 ? t.walking_frame : 2) << pause;
    }
  }
}

// The patrol table runs only in walking updates: 159 steps that dive 53
// pixels below the line and come back, then from its start again.
TEST(BomberFirstPhase, PatrolTableDivesFiftyThreePixelsAndComesBack) {
  TranslatedUpdates u(patrolling(0x50, {{slot_offset(h_obj_motion_index), 0}}), arena);
  int deepest = 0;
  for (int update = 1; update <= 160; ++update) {
    u.on_both([](QVContext* c) { memory(c, h_obj + kScreenX) = 0x50; });
    const Obj& obj = u.run(kFirstPhaseMarks);
    deepest = std::max(deepest, int(word_of(obj, kY)) - 0xA0);
    if (update == 96) {
      EXPECT_EQ(word_of(obj, kY), 0x00A0 + 53);
    }
    if (update == 159) {
      EXPECT_EQ(word_of(obj, kY), 0x00A0);
    }
  }
  EXPECT_EQ(deepest, 53);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 1) << "the marker's update took the first step";
}

// Out of the arena (w_level_kind 0) the first phase hands over to the
// withdrawal, ignoring a pending hit; the withdrawal rises 3 pixels an update
// out of the contact pass and the strike check while inside the window, and
// frees the slot in the first update that begins outside it.
TEST(BomberFirstPhase, WithdrawsWhenThePlayerLeavesTheArena) {
  const Obj hit = patrolling(0x50, {{kState, 4}});
  TranslatedUpdates u(hit, [](QVContext* c) {
    arena(c);
    memory(c, w_level_kind) = 0;
  });
  EXPECT_EQ(u.run(), with(hit, {{kHandler, bomber_withdrawal & 0xFF}, {kHandler + 1, bomber_withdrawal >> 8}}));
  const Obj& rising = u.run();
  EXPECT_EQ(word_of(rising, kY), 0x00A0 - 3);
  EXPECT_EQ(rising[kFlags], kInUse | 0x08);
  EXPECT_EQ(rising[kPrestep], 0x81);
  u.on_both([](QVContext* c) { memory(c, h_obj + kFlags) = 0x01; });
  const Obj& gone = u.run();
  EXPECT_EQ(gone[kFlags], 0);
  EXPECT_EQ(word_of(gone, kY), 0x00A0 - 3);
}

}  // namespace

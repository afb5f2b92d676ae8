// The group walker's cycle on the floor under its main handler: the patrol
// with its fast and slow walks, the turn at an edge, the stop that summons
// the leader, the wait for the leader's strike, the recovery and the jump;
// each update entered as the slot loop enters it, on both engines.

#include "support/group_objects.h"

namespace {

using namespace kinds;

constexpr uint8_t kLeft = 0x04, kRight = 0x84;  // counter flags: facing, three hits left
constexpr uint8_t kOneHitLeft = 0x02;

// The walker on the floor in SUBSTATE, its step's timer about to run out.
Obj walker_in(uint8_t substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x41, group_walker),
                       {{kFlags, 0x43}, {kSubstate, substate}, {kProps, 0x9C}, {kFrame, 0}, {kAttr, 6},
                        {kTimer, 1}, {kWork, 0}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_group_walker_fast_walk), 0xFF}, {slot_offset(h_group_walker_slow_walk), 0xFF},
                        {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, kLeft}, {kState, 0}, {kPrestep, 0}, {kScreenX, 0x50}});
  return with(obj, bytes);
}

// One patrol update that walks: the step and its speed by the counters, the
// pause and DIV's bit 0, the frame tick's bit 0 in the slow walk below 0x80,
// and the step animation's reload; the slow counter loses at most one.
TEST(GroupWalkerPatrol, WalksByItsCounters) {
  struct Case {
    const char* name;
    uint8_t facing, pause, fast, slow, tick;
    int dx;
    uint8_t reload;
  };
  for (const Case& t : {Case{"fast 0x80 left", kLeft, 0, 0x80, 0xFF, 0, -3, 4},
                        {"fast 0x7F left", kLeft, 0, 0x7F, 0xFF, 0, -2, 8},
                        {"fast 0x80 right", kRight, 0, 0x80, 0xFF, 0, 3, 4},
                        {"fast 0x7F right", kRight, 0, 0x7F, 0xFF, 0, 2, 8},
                        {"fast paused", kRight, 2, 0xFF, 0xFF, 0, 0, 4},
                        {"slow 0x80 left", kLeft, 0, 0, 0x80, 1, -1, 0x0C},
                        {"slow 0x7F left, even tick", kLeft, 0, 0, 0x7F, 2, -1, 0x10},
                        {"slow 0x7F left, odd tick", kLeft, 0, 0, 0x7F, 1, 0, 0x10},
                        {"slow 0x80 right", kRight, 0, 0, 0x80, 1, 1, 0x0C},
                        {"slow 0x7F right, even tick", kRight, 0, 0, 0x7F, 0, 1, 0x10},
                        {"slow paused", kRight, 2, 0, 0x90, 0, 0, 0x0C}}) {
    SCOPED_TRACE(t.name);
    const Obj before = walker_in(0, {{kCounterFlags, t.facing}, {slot_offset(h_obj_countdown), t.pause}, {slot_offset(h_group_walker_fast_walk), t.fast},
                                     {slot_offset(h_group_walker_slow_walk), t.slow}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, h_frame_tick) = t.tick; });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj) - x_of(before), t.dx);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.pause ? t.pause - 1 : 0);
    EXPECT_EQ(obj[slot_offset(h_group_walker_fast_walk)], t.fast ? t.fast - 1 : 0);
    if (t.fast) EXPECT_EQ(obj[slot_offset(h_group_walker_slow_walk)], t.slow);
    else EXPECT_TRUE(obj[slot_offset(h_group_walker_slow_walk)] == t.slow || obj[slot_offset(h_group_walker_slow_walk)] == t.slow - 1) << int(obj[slot_offset(h_group_walker_slow_walk)]);
    EXPECT_EQ(obj[kTimer], t.reload);
    EXPECT_EQ(obj[kFrame], 1) << "the step's odd frame";
    EXPECT_EQ(u.sound(), 0xAC);
    EXPECT_EQ(obj[kSubstate], 0);
    EXPECT_EQ(obj[kProps], 0x9C);
  }
}

// With both counters full and a pause of 40: 40 updates standing, the last
// making it grab from the front (kind 0x34, bits 6-7 kept); then 3 pixels an
// update until the fast counter falls below 0x80, and 2 from then on (the
// screen X held in the view's middle, away from the edges).
TEST(GroupWalkerPatrol, PausesThenWalksFast) {
  const Obj before = walker_in(0, {{slot_offset(h_obj_countdown), 0x28}, {kCounterFlags, kRight}});
  TranslatedUpdates u(before);
  for (int run = 1; run <= 40; ++run) {
    const Obj& obj = u.run();
    ASSERT_EQ(x_of(obj), x_of(before)) << "run " << run;
    EXPECT_EQ(obj[kProps], run == 40 ? 0xB4 : 0x9C) << "run " << run;
  }
  EXPECT_EQ(u.obj()[slot_offset(h_group_walker_fast_walk)], 0xFF - 40);
  u.run_times(0x80 - 40);
  EXPECT_EQ(x_of(u.obj()) - x_of(before), 3 * (0x80 - 40));
  EXPECT_EQ(u.obj()[slot_offset(h_group_walker_fast_walk)], 0x7F);
  EXPECT_EQ(x_of(u.run()) - x_of(before), 3 * (0x80 - 40) + 2);
}

// Standing beyond the edge it faces, the leg ends without a step: frame 0 at
// the left edge or 2 at the right, pushed back (kind 0x20), the turn's stand
// of 0x14 and phase 0; the fast counter still counts. At 0x21 facing left it
// walks on.
TEST(GroupWalkerPatrol, EndsALegAtTheEdges) {
  struct Case {
    uint8_t facing, screen_x, fast;
    bool ends;
    uint8_t frame;
  };
  for (const Case& t : {Case{kLeft, 0x20, 0x90, true, 0}, {kLeft, 0x21, 0x90, false, 1},
                        {kRight, 0x90, 0x90, true, 2}, {kRight, 0x8F, 0x90, false, 1},
                        {kLeft, 0x20, 0, true, 0}, {kRight, 0xC0, 0, true, 2}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.facing) << " " << int(t.screen_x) << " " << int(t.fast));
    const Obj before = walker_in(0, {{kCounterFlags, t.facing}, {kScreenX, t.screen_x}, {slot_offset(h_group_walker_fast_walk), t.fast},
                                     {slot_offset(h_group_walker_slow_walk), 0x90}, {kFrame, 0}});
    TranslatedUpdates u(before, [](QVContext* c) { memory(c, w_group_phase) = 2; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[slot_offset(h_group_walker_fast_walk)], t.fast ? t.fast - 1 : 0);
    EXPECT_EQ(obj[kFrame], t.frame);
    if (!t.ends) {
      EXPECT_NE(x_of(obj), x_of(before));
      continue;
    }
    EXPECT_EQ(x_of(obj), x_of(before));
    EXPECT_EQ(obj[kProps], 0xA0);
    EXPECT_EQ(obj[kSubstate], 1);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x14);
    EXPECT_EQ(u.byte(w_group_phase), 0);
    EXPECT_EQ(obj[kTimer], 1) << "no step";
  }
}

// The slow counter run out: inside screen X 0x38-0x77 the walker stops
// (frame 0x0C facing left, 0x0E right, kind 0x20, substate 2, stand 7);
// outside it the counter becomes 1 and the walk goes on.
TEST(GroupWalkerPatrol, StopsInTheMiddleWhenTheSlowWalkRunsOut) {
  for (const uint8_t facing : {kLeft, kRight}) {
    for (const uint8_t screen_x : {0x37, 0x38, 0x77, 0x78}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(facing) << " " << int(screen_x));
      const Obj before = walker_in(0, {{kCounterFlags, facing}, {kScreenX, screen_x}, {slot_offset(h_group_walker_fast_walk), 0},
                                       {slot_offset(h_group_walker_slow_walk), 0}});
      TranslatedUpdates u(before);
      const Obj& obj = u.run();
      if (screen_x == 0x38 || screen_x == 0x77) {
        EXPECT_EQ(obj, with(before, {{kFrame, facing == kRight ? 0x0E : 0x0C}, {kProps, 0xA0}, {kSubstate, 2},
                                     {slot_offset(h_obj_countdown), 7}}));
      } else {
        EXPECT_LE(obj[slot_offset(h_group_walker_slow_walk)], 1);
        EXPECT_EQ(obj[kSubstate], 0);
        EXPECT_EQ(obj[kTimer], 0x10) << "the slow walk's step";
      }
    }
  }
}

// The turn: 20 updates standing, the 21st faces the other way with the
// group's phase (2 to the right, 1 to the left) and a pause of 25 updates
// before the patrol walks, whose last update makes it grab again.
TEST(GroupWalkerTurn, StandsThenTurnsAndPauses) {
  for (const uint8_t facing : {kLeft, kRight}) {
    SCOPED_TRACE(int(facing));
    const bool to_right = facing == kLeft;
    const Obj before = walker_in(1, {{kCounterFlags, facing}, {slot_offset(h_obj_countdown), 0x14}, {kProps, 0xA0},
                                     {kFrame, to_right ? 0 : 2}, {slot_offset(h_group_walker_fast_walk), 0x50}});
    TranslatedUpdates u(before);
    for (int run = 1; run <= 20; ++run) EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0x14 - run}}));
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0x19}, {kSubstate, 0}, {kCounterFlags, facing ^ 0x80},
                                     {kFrame, to_right ? 2 : 0}, {slot_offset(h_group_walker_fast_walk), 0x50}}));
    EXPECT_EQ(u.byte(w_group_phase), to_right ? 2 : 1);
    for (int run = 1; run <= 25; ++run) {
      const Obj& obj = u.run();
      ASSERT_EQ(x_of(obj), x_of(before)) << "run " << run;
      EXPECT_EQ(obj[kProps], run == 25 ? 0xB4 : 0xA0) << "run " << run;
    }
    EXPECT_NE(x_of(u.run()), x_of(before)) << "walking";
  }
}

// The stop holds its frame for six updates; the seventh shows the summoning
// frame (4 facing left, 5 right), opens it to the player's hit from the
// front (kind 0x35) and calls the leader: phase 4, the walker's screen X.
TEST(GroupWalkerStop, SummonsTheLeaderOnItsSeventhUpdate) {
  for (const uint8_t facing : {kLeft, kRight}) {
    SCOPED_TRACE(int(facing));
    const uint8_t stopped = facing == kRight ? 0x0E : 0x0C;
    const Obj before = walker_in(2, {{kCounterFlags, facing}, {slot_offset(h_obj_countdown), 7}, {kProps, 0xA0}, {kFrame, stopped},
                                     {kScreenX, 0x5B}});
    TranslatedUpdates u(before, [](QVContext* c) {
      memory(c, w_group_phase) = 0;
      memory(c, w_group_target_x) = 0;
    });
    for (int run = 1; run <= 6; ++run) EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 7 - run}}));
    EXPECT_EQ(u.byte(w_group_phase), 0);
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0}, {kFrame, facing == kRight ? 5 : 4}, {kProps, 0xB5},
                                     {kSubstate, 3}}));
    EXPECT_EQ(u.byte(w_group_phase), 4);
    EXPECT_EQ(u.byte(w_group_target_x), 0x5B);
  }
}

// The wait returns while the group's phase is 1-5; at phase 0 it stops again
// (frame 0x0C / 0x0E, kind 0x20, stand 7) for the recovery.
TEST(GroupWalkerWait, WaitsForTheLeadersStrike) {
  for (const uint8_t facing : {kLeft, kRight}) {
    for (const uint8_t phase : {1, 4, 5, 0}) {
      SCOPED_TRACE(testing::Message() << int(facing) << " phase " << int(phase));
      const Obj before = walker_in(3, {{kCounterFlags, facing}, {kProps, 0xB5}, {kFrame, facing == kRight ? 5 : 4},
                                       {slot_offset(h_obj_countdown), 0}});
      TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_group_phase) = phase; });
      const Obj expected = phase ? before
                                 : with(before, {{kSubstate, 4}, {kProps, 0xA0},
                                                 {kFrame, facing == kRight ? 0x0E : 0x0C}, {slot_offset(h_obj_countdown), 7}});
      EXPECT_EQ(u.run(), expected);
    }
  }
}

// The recovery: six updates standing; the seventh fills both walk counters
// and the pause of 40 and starts the patrol (frame 0 and phase 1 facing left,
// 2 and 2 right, timer 4) or, with one hit left, the jump (frame 6 / 8,
// substate 5, timer 5, the jump's sound).
TEST(GroupWalkerRecover, StartsThePatrolOrTheJump) {
  struct Case {
    uint8_t counter_flags, substate, frame, timer, phase, sound;
  };
  for (const Case& t : {Case{kLeft, 0, 0, 4, 1, 0}, {kRight, 0, 2, 4, 2, 0}, {0x03, 0, 0, 4, 1, 0},
                        {kOneHitLeft, 5, 6, 5, 3, 0x22}, {0x80 | kOneHitLeft, 5, 8, 5, 3, 0x22}}) {
    SCOPED_TRACE(int(t.counter_flags));
    const Obj before = walker_in(4, {{kCounterFlags, t.counter_flags}, {slot_offset(h_obj_countdown), 7}, {kProps, 0xA0},
                                     {kFrame, 0x0C}, {slot_offset(h_group_walker_fast_walk), 0}, {slot_offset(h_group_walker_slow_walk), 0}, {kTimer, 9}});
    TranslatedUpdates u(before, [](QVContext* c) { memory(c, w_group_phase) = 3; });
    for (int run = 1; run <= 6; ++run) EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 7 - run}}));
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0x28}, {slot_offset(h_group_walker_fast_walk), 0xFF}, {slot_offset(h_group_walker_slow_walk), 0xFF},
                                     {kSubstate, t.substate}, {kFrame, t.frame}, {kTimer, t.timer}}));
    EXPECT_EQ(u.byte(w_group_phase), t.phase);
    EXPECT_EQ(u.sound(), t.sound);
  }
}

// The jump: 39 updates a pixel up, the jump's sound when the count reads a
// multiple of 4 and the step's frames every 5 updates otherwise; the 40th
// faces the player (left of it: right; level with it or right of it: left,
// both screen X taken 0x2A further) and installs the fall with a hang of 30.
TEST(GroupWalkerJump, RisesThenFacesThePlayerAndFalls) {
  struct Case {
    uint8_t facing, screen_x;
    bool faces_right;
  };
  for (const Case& t : {Case{kLeft, 0x40, true}, {kRight, kPlayer, false}, {kRight, 0x60, false},
                        {kLeft, 0xF0, true}, {kRight, 0xD6, true}, {kLeft, 0xD5, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x));
    const uint8_t base = t.facing == kRight ? 8 : 6;
    const Obj before = walker_in(5, {{kCounterFlags, (t.facing & 0x80) | kOneHitLeft}, {slot_offset(h_obj_countdown), 0x28},
                                     {kTimer, 5}, {kFrame, base}, {kProps, 0xA0}, {kScreenX, t.screen_x},
                                     {slot_offset(h_obj_motion_index), 9}});
    TranslatedUpdates u(before, [](QVContext* c) { memory(c, w_group_phase) = 3; });
    int jump_sounds = 0;
    for (int run = 1; run <= 39; ++run) {
      const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      EXPECT_EQ(y_of(before) - y_of(obj), run) << "run " << run;
      EXPECT_EQ(obj[kFrame], base | (run / 5 & 1)) << "run " << run;
      const bool jump_sound = ((0x28 - run + 1) & 3) == 0;
      jump_sounds += jump_sound;
      EXPECT_EQ(u.sound(), jump_sound ? 0x22 : run % 10 == 5 ? 0xAC : 0) << "run " << run;
    }
    EXPECT_EQ(jump_sounds, 10);
    const Obj risen = u.obj();
    const Obj& obj = u.run();
    EXPECT_EQ(obj, with(risen, {{kCounterFlags, t.faces_right ? 0x82 : 0x02}, {kFrame, t.faces_right ? 2 : 0},
                                {slot_offset(h_obj_countdown), 0x1E}, {kSubstate, 0}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 4},
                                {kHandler, group_walker_fall & 0xFF}, {kHandler + 1, group_walker_fall >> 8}}));
    EXPECT_EQ(u.byte(w_group_phase), t.faces_right ? 2 : 1);
  }
}

}  // namespace

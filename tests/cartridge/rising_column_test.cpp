// The rising column of type 0x45 from its template's spawn: its init, the
// wait for the stopped camera and 356 runs more, the rise to screen Y 0x70,
// the sink to 0xA0 (slow with fewer than four hits left), the sideways step
// between screen X 0x10 and 0xA0, the fast rise when struck, the carrying of
// the player who boards it and its sinking away; each run entered as the
// slot loop enters it, on both engines.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kHiddenInUse = 0x13;

// The screen position the slot loop computes after a run (no scroll): Y low
// + 0x10, X low + 8.
void screen_from_position(QVContext* c) {
  memory(c, uint16_t(h_obj + kScreenY)) = uint8_t(memory(c, uint16_t(h_obj + kY)) + 0x10);
  memory(c, uint16_t(h_obj + kScreenX)) = uint8_t(memory(c, uint16_t(h_obj + kX)) + 0x08);
}

// The column in its main handler in `phase` at screen Y (its Y low + 0x10),
// shown, contact kind 0x36, its frames' countdown not due.
Obj column(uint8_t phase, uint8_t screen_y, uint8_t counter_flags = 0x01) {
  return with(object(0x45, rising_column),
              {{kFlags, kInUse}, {kY, uint8_t(screen_y - 0x10)}, {kY + 1, 0}, {kSubstate, phase}, {kProps, 0xB6},
               {kBoxTop, 0xF8}, {kBoxBottom, 0}, {kBoxLeft, 0xFB}, {kBoxRight, 0x04}, {kScreenY, screen_y},
               {kScreenX, 0x08}, {kFrame, 6}, {kAttr, 0x16}, {kTimer, 5}, {kCounterFlags, counter_flags},
               {kState, 0}, {kPrestep, 0}});
}

// The hits the encounter has left, and the level's end not yet requested.
std::function<void(QVContext*)> hits_left(uint8_t hits) {
  return [hits](QVContext* c) {
    memory(c, w_hits_left) = hits;
    memory(c, w_progress_flags) = 0;
  };
}

// The first run after the spawn from 3E:4683: hidden, out of the contact
// pass, the box's sides and the waits' count set, 8 pixels lower and 16 to
// the left (a carry and a borrow into the high bytes).
TEST(RisingColumn, InitHidesItAndMovesItDownAndLeft) {
  const Obj spawned = with(object(0x45, rising_column_init),
                           {{kFlags, 0x01}, {kY, 0xFC}, {kY + 1, 0x00}, {kX, 0x08}, {kX + 1, 0x01}, {kProps, 0xB6},
                            {kBoxTop, 0xF8}, {kBoxBottom, 0}, {kFrame, 6}, {kAttr, 0x16}, {kCounterFlags, 0x01},
                            {kSubstate, 0}, {kState, 0}, {kPrestep, 0}});
  TranslatedUpdates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kFlags, 0x11}, {kPrestep, 0x81}, {kHandler, rising_column_first_wait & 0xFF},
                                    {kHandler + 1, rising_column_first_wait >> 8}, {kBoxRight, 0x04},
                                    {kBoxLeft, 0xFB}, {slot_offset(h_obj_countdown), 0}, {kTimer, 5}, {kY, 0x04}, {kY + 1, 0x01},
                                    {kX, 0xF8}, {kX + 1, 0x00}}));
}

// While the camera moves the first wait does not count; from its stop 256
// runs, then 100 more, all out of the contact pass and hidden; the 356th
// shows it with its sound and installs the main handler.
TEST(RisingColumn, WaitsForTheStoppedCameraAnd356RunsMore) {
  const Obj waiting = with(object(0x45, rising_column_first_wait),
                           {{kFlags, kHiddenInUse}, {slot_offset(h_obj_countdown), 0}, {kPrestep, 0}, {kSubstate, 0}, {kState, 0}});
  TranslatedUpdates u(waiting, [](QVContext* c) { memory(c, w_camera_stop_reached) = 0; });
  for (int run = 0; run < 40; ++run) ASSERT_EQ(u.run(), with(waiting, {{kPrestep, 0x81}})) << "run " << run;
  u.on_both([](QVContext* c) { memory(c, w_camera_stop_reached) = 1; });
  const auto clear_prestep = [](QVContext* c) { memory(c, uint16_t(h_obj + kPrestep)) = 0; };
  for (int run = 1; run < 356; ++run) {
    const Obj& obj = u.run(kReturnMarker, clear_prestep);
    ASSERT_EQ(obj[kPrestep], 0x81) << "run " << run;
    ASSERT_EQ(obj[kFlags], kHiddenInUse) << "run " << run;
    ASSERT_EQ(handler_of(obj), run < 256 ? rising_column_first_wait : rising_column_second_wait) << "run " << run;
    ASSERT_EQ(obj[slot_offset(h_obj_countdown)], run < 256 ? 256 - run : 100 - (run - 256)) << "run " << run;
    ASSERT_EQ(u.sound(), 0) << "run " << run;
  }
  const Obj& shown = u.run(kReturnMarker, clear_prestep);
  EXPECT_EQ(shown[kFlags], kInUse);
  EXPECT_EQ(handler_of(shown), rising_column);
  EXPECT_EQ(u.sound(), 0x21);
}

// One cycle from the bottom: 3 pixels up a run to screen Y 0x70, the box
// reaching down to line 0xA0 from the last run's screen Y; contact kind
// 0x14 there; a pixel down a run (every run with four hits or more left,
// on odd frame ticks only with three) back to 0xA0; frame 6; the sideways
// step 16 pixels left with its sound and contact kind 0x36 again.
TEST(RisingColumn, RisesToScreenY70SinksBackAndStepsSideways) {
  for (const uint8_t hits : {5, 3}) {
    SCOPED_TRACE(int(hits));
    TranslatedUpdates u(column(0, 0xA0), hits_left(hits));
    uint8_t tick = 0;
    const auto each = [&tick](QVContext* c) {
      screen_from_position(c);
      memory(c, h_frame_tick) = tick;
    };
    for (uint8_t sy = 0xA0; sy != 0x70; sy = uint8_t(sy - 3)) {
      ++tick;
      const Obj& obj = u.run(kReturnMarker, each);
      ASSERT_EQ(obj[kScreenY] - 0x10, obj[kY] + 3) << "rises 3 pixels from screen Y " << int(sy);
      ASSERT_EQ(obj[kBoxBottom], 0xA0 - sy);
    }
    ++tick;
    const Obj& top = u.run(kReturnMarker, each);
    EXPECT_EQ(top[kY], 0x60) << "stays at screen Y 0x70";
    EXPECT_EQ(top[kProps], 0x94);
    EXPECT_EQ(top[kSubstate], hits < 4 ? 6 : 1);
    int runs = 0;
    while (u.obj()[kSubstate] != 2 && runs < 200) {
      const uint8_t before = u.obj()[kY];
      ++tick;
      const Obj& obj = u.run(kReturnMarker, each);
      ++runs;
      const bool moves = obj[kSubstate] == 2 ? false : hits >= 4 || (tick & 1);
      ASSERT_EQ(obj[kY], uint8_t(before + (moves ? 1 : 0))) << "run " << runs;
    }
    EXPECT_EQ(u.obj()[kY], 0x90) << "back at screen Y 0xA0";
    EXPECT_EQ(u.obj()[kFrame] & 0xFE, 6);
    EXPECT_EQ(runs, hits < 4 ? 0x30 * 2 + 2 : 0x30 + 1) << "the slow sink tests its end on odd ticks only";
    const uint16_t x = x_of(u.obj());
    ++tick;
    const Obj& stepped = u.run(kReturnMarker, each);
    EXPECT_EQ(x_of(stepped), x - 0x10);
    EXPECT_EQ(stepped[kSubstate], 0);
    EXPECT_EQ(stepped[kProps], 0xB6);
    EXPECT_EQ(u.sound(), 0x21);
  }
}

// The sideways step turns at screen X 0x10 (going left) and 0xA0 (going
// right), stepping the other way and flipping bit 7 of the counter flags.
TEST(RisingColumn, SidewaysStepTurnsAtTheScreensSides) {
  struct Case {
    uint8_t counter_flags, screen_x;
    int dx;
    uint8_t counter_flags_after;
  };
  for (const Case& t : {Case{0x01, 0x10, +0x10, 0x81}, {0x01, 0x40, -0x10, 0x01}, {0x81, 0xA0, -0x10, 0x01},
                        {0x81, 0x40, +0x10, 0x81}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.counter_flags) << " " << int(t.screen_x));
    const Obj start = with(column(2, 0xA0, t.counter_flags), {{kScreenX, t.screen_x}, {kFlags, 0x0B}});
    TranslatedUpdates u(start, hits_left(5));
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), x_of(start) + t.dx);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
    EXPECT_EQ(obj[kFlags], kInUse) << "a target again";
    EXPECT_EQ(obj[kSubstate], 0);
  }
}

// The equality tests on the screen Y: a column that steps past 0x70 keeps
// rising, one past 0xA0 keeps sinking (kept as the game has it).
TEST(RisingColumn, StepsPastItsTurningLinesAndGoesOn) {
  TranslatedUpdates rising(column(0, 0x72), hits_left(5));
  EXPECT_EQ(y_of(rising.run()), 0x62 - 3);
  EXPECT_EQ(rising.obj()[kSubstate], 0);
  TranslatedUpdates sinking(column(1, 0xA1), hits_left(5));
  EXPECT_EQ(y_of(sinking.run()), 0x92);
  EXPECT_EQ(sinking.obj()[kSubstate], 1);
}

// The action states: 0x08/0x09 with fewer than four hits left start the fast
// rise from any phase (flags: striking, a target; contact kind 0x14, frame
// 4) and move it 4 pixels up at once; with four hits left, and every other
// state, only the state is cleared; states 0x00 and 0x01 stay.
TEST(RisingColumn, StruckWithFewHitsLeftItShootsUp) {
  struct Case {
    uint8_t phase, state, hits;
    bool shoots;
    uint8_t state_after;
  };
  for (const Case& t : {Case{0, 0x08, 3, true, 0}, {4, 0x09, 1, true, 0}, {5, 0x08, 3, true, 0},
                        {1, 0x08, 4, false, 0}, {0, 0x28, 3, false, 0}, {0x20, 0x01, 3, false, 0x01}}) {
    SCOPED_TRACE(testing::Message() << int(t.phase) << " " << std::hex << int(t.state));
    const Obj start = with(column(t.phase, 0x80), {{kState, t.state}, {kFlags, 0x0B}});
    TranslatedUpdates u(start, hits_left(t.hits));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state_after);
    if (t.shoots) {
      EXPECT_EQ(obj[kSubstate], 3);
      EXPECT_EQ(obj[kFlags], 0x07);
      EXPECT_EQ(obj[kProps], 0x94);
      EXPECT_EQ(obj[kFrame], 4);
      EXPECT_EQ(y_of(obj), 0x70 - 4);
    } else if (t.phase == 0x20) {
      EXPECT_EQ(obj, with(start, {{kState, t.state_after}, {kTimer, 4}})) << "an unknown phase does nothing";
    } else {
      EXPECT_NE(obj[kSubstate], 3);
    }
  }
}

// The fast rise: 4 pixels a run while the screen Y is 0x30 or more, its
// sound on every eighth frame tick from screen Y 0x60 down; at 0x2F it sinks
// from the next run, neither striking nor struck.
TEST(RisingColumn, FastRiseEndsAboveScreenY30) {
  struct Case {
    uint8_t screen_y, tick;
    bool moves;
    uint8_t sound;
  };
  for (const Case& t : {Case{0x60, 8, true, 0xB0}, {0x60, 9, true, 0}, {0x5F, 8, true, 0}, {0x30, 0, true, 0},
                        {0x2F, 0, false, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_y) << " " << int(t.tick));
    const Obj start = with(column(3, t.screen_y), {{kFlags, 0x07}});
    TranslatedUpdates u(start, [&t](QVContext* c) {
      hits_left(3)(c);
      memory(c, h_frame_tick) = t.tick;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(u.sound(), t.sound);
    EXPECT_EQ(obj[kBoxBottom], uint8_t(0xA0 - t.screen_y));
    EXPECT_EQ(y_of(obj), uint16_t(t.screen_y - 0x10 - (t.moves ? 4 : 0)));
    EXPECT_EQ(obj[kSubstate], t.moves ? 3 : 1);
    EXPECT_EQ(obj[kFlags], t.moves ? 0x07 : 0x03);
  }
}

// Boarded (substate 0x10 from the contact): the player stands 8 pixels
// above it at its X; from the next run the player is lifted 2 pixels a run,
// the column with him while its screen Y is 0x38 or more; below that it lets
// him go (w_player_attach 2), contact kind 0x14 and frame 8, and sinks a
// pixel a run out of the contact pass to screen Y 0xB0, where it frees its
// slot.
TEST(RisingColumn, CarriesTheBoardedPlayerUpAndSinksAway) {
  TranslatedUpdates u(with(column(0x10, 0x3C), {{kX, 0x34}, {kX + 1, 0x01}}), [](QVContext* c) {
    hits_left(5)(c);
    put(c, w_player_y, {0x00, 0x90});
    put(c, w_player_x, {0x01, 0x30});
    memory(c, w_player_attach) = 1;
    memory(c, w_scroll_pending_y) = 0;
  });
  const Obj& boarded = u.run();
  EXPECT_EQ(boarded[kSubstate], 4);
  EXPECT_EQ(boarded[kFrame], 4);
  EXPECT_EQ(u.big_endian_word(w_player_y), 0x002C - 8);
  EXPECT_EQ(u.big_endian_word(w_player_x), 0x0134);
  uint16_t player_y = 0x0024;
  for (const uint8_t sy : {0x3C, 0x3A, 0x38}) {
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    player_y -= 2;
    EXPECT_EQ(u.big_endian_word(w_player_y), player_y);
    EXPECT_EQ(y_of(obj), sy - 0x10 - 2);
    EXPECT_EQ(obj[kSubstate], 4);
  }
  const Obj& let_go = u.run(kReturnMarker, screen_from_position);
  EXPECT_EQ(u.big_endian_word(w_player_y), player_y - 2) << "lifted in the last run too";
  EXPECT_EQ(u.byte(w_scroll_pending_y), uint8_t(-8));
  EXPECT_EQ(y_of(let_go), 0x0026);
  EXPECT_EQ(let_go[kSubstate], 5);
  EXPECT_EQ(let_go[kProps], 0x94);
  EXPECT_EQ(let_go[kFrame], 8);
  EXPECT_EQ(u.byte(w_player_attach), 2);
  for (int sy = 0x36; sy < 0xB0; ++sy) {
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    ASSERT_EQ(obj[kPrestep], 0x81);
    ASSERT_EQ(y_of(obj), sy - 0x10 + 1);
  }
  EXPECT_EQ(u.run(kReturnMarker, screen_from_position)[kFlags], 0) << "freed at screen Y 0xB0";
}

// Outside the window it frees its slot at once; at the bottom of a sink it
// frees it once the level's end is requested.
TEST(RisingColumn, FreedOutsideTheWindowOrAtTheLevelsEnd) {
  TranslatedUpdates outside(with(column(0, 0x80), {{kFlags, 0x01}}), hits_left(5));
  EXPECT_EQ(outside.run()[kFlags], 0);
  TranslatedUpdates ended(column(1, 0xA0), [](QVContext* c) {
    memory(c, w_hits_left) = 1;
    memory(c, w_progress_flags) = 0x32;
  });
  EXPECT_EQ(ended.run()[kFlags], 0);
}

}  // namespace

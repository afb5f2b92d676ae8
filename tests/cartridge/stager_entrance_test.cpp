// The type-0x44 object of bank 34 from its level template's handler to its
// first phase: the start step, the wait for the camera's stop, the walk-in,
// the pause, the show and the blink; each update entered as the slot loop
// enters it, on both engines.

#include "support/lock_wait.h"
#include "support/stager_object.h"

namespace {

using namespace kinds;

// Its first update: out of the contact pass, 8 pixels up and right (the
// speed byte 8), and the wait installed.
TEST(StagerStart, MovesUpAndRightAndWaits) {
  const Obj spawned = stager_as_spawned(stager_start);
  TranslatedUpdates u(spawned);
  EXPECT_EQ(u.run(), with_handler(with(spawned, {{kPrestep, 0x81}, {slot_offset(h_obj_speed), 8}, {kY, 0x98}, {kX, 0x08}}),
                                  stager_wait));
}

// Until the camera stops, only out of the contact pass; the update that finds
// it stopped holds the player, asks for song 0x0119, publishes five hits,
// gives the box its bottom and sides and clears the speed byte, and the
// walk-in begins with the next update.
TEST(StagerWait, HoldsThePlayerOnceTheCameraStops) {
  const Obj waiting = stager_as_spawned(stager_wait, {{kPrestep, 0x81}, {slot_offset(h_obj_speed), 8}});
  TranslatedUpdates u(waiting, [](QVContext* c) {
    before_the_lock(c);
    memory(c, w_hits_left) = 0;
  });
  const Obj started = with_handler(with(waiting, {{kBoxBottom, 4}, {kBoxLeft, 0xF6}, {kBoxRight, 9}, {slot_offset(h_obj_speed), 0}}),
                                   stager_walk_in);
  expect_waits_for_the_lock(u, waiting, started, 0x0119);
  EXPECT_EQ(u.byte(w_hits_left), 5);
}

// The walk-in from a screen X: a pixel toward decreasing X an update, the
// step's sound in each update that starts at a multiple of 0x20, until the
// 8-bit screen X is 0x58 (wrapping past 0 from left of it); the update that
// reads 0x58 moves nothing and starts the 60 updates' pause.
TEST(StagerWalkIn, WalksToTheScreensMiddle) {
  struct Case {
    uint8_t screen_x;
    int steps;
    int sounds;
  };
  for (const Case t : {Case{0xE0, 0x88, 5}, {0x58, 0, 0}, {0x50, 0xF8, 8}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj start = stager_as_spawned(stager_walk_in, {{kX, uint8_t(t.screen_x - 8)}, {kX + 1, 0}, {kFrame, 0x15}});
    TranslatedUpdates u(start);
    int sounds = 0;
    for (int step = 1; step <= t.steps; ++step) {
      const Obj& obj = u.run(kReturnMarker, stager_update);
      ASSERT_EQ(handler_of(obj), stager_walk_in) << "step " << step;
      sounds += u.sound() == 0xA7;
      EXPECT_EQ(uint8_t(x_of(obj)), uint8_t(t.screen_x - 8 - step));
      EXPECT_EQ(obj[kFrame], 0x15);
    }
    const Obj before = t.steps ? u.obj() : start;
    EXPECT_EQ(u.run(kReturnMarker, stager_update),
              with_handler(with(before, {{kScreenX, 0x58}, {slot_offset(h_obj_countdown), 0x3C}}), stager_pause));
    EXPECT_EQ(sounds, t.sounds);
  }
}

// The pause's 60 updates, the show's 119 (frames 0x16, 0x17 and 0x18 from
// the 30th, 60th and 90th, each with sound 0xDD, the player let go in the
// 119th with frame 0) and the blink's 60 (frames 0 and 1 every 10 updates,
// ending at 0), then phase 1 with a first walk of 60 to 187 updates.
TEST(StagerShow, PausesShowsItsFramesAndBlinks) {
  const Obj paused = stager_as_spawned(stager_pause, {{slot_offset(h_obj_countdown), 0x3C}});
  TranslatedUpdates u(paused, [](QVContext* c) { memory(c, w_player_hold) = 1; });
  for (int run = 1; run < 60; ++run) EXPECT_EQ(u.run(), with(paused, {{slot_offset(h_obj_countdown), 0x3C - run}}));
  EXPECT_EQ(u.run(), with_handler(with(paused, {{slot_offset(h_obj_countdown), 0x77}, {kWork, 4}, {kTimer, 0x1E}}), stager_show));
  for (int run = 1; run < 119; ++run) {
    const Obj& obj = u.run(kReturnMarker, stager_update);
    const int steps = run / 30;
    EXPECT_EQ(obj[kFrame], 0x15 + steps) << "show " << run;
    EXPECT_EQ(obj[kWork], 4 - steps) << "show " << run;
    EXPECT_EQ(u.sound(), run % 30 == 0 ? 0xDD : 0) << "show " << run;
    EXPECT_EQ(u.byte(w_player_hold), 1) << "show " << run;
  }
  const Obj before = u.obj();
  EXPECT_EQ(u.run(kReturnMarker, stager_update),
            with_handler(with(before, {{slot_offset(h_obj_countdown), 0x3C}, {kTimer, 0x0A}, {kFrame, 0}}), stager_blink));
  EXPECT_EQ(u.byte(w_player_hold), 0) << "let go in the 119th";
  EXPECT_EQ(u.obj()[kWork], 1);
  for (int run = 1; run < 60; ++run) {
    const Obj& obj = u.run(kReturnMarker, stager_update);
    EXPECT_EQ(obj[kFrame], run / 10 & 1) << "blink " << run;
    ASSERT_EQ(handler_of(obj), stager_blink);
  }
  const Obj& phase_one = u.run(kReturnMarker, stager_update);
  EXPECT_EQ(handler_of(phase_one), stager_phase_one);
  EXPECT_EQ(phase_one[kFrame], 0);
  EXPECT_GE(phase_one[slot_offset(h_obj_countdown)], 0x3C);
  EXPECT_LE(phase_one[slot_offset(h_obj_countdown)], 0x3C + 0x7F);
}

}  // namespace

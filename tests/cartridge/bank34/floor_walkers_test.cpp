// The floor walkers of type 0x46 that the thrown child's burst leaves: their
// first run, the walk away at a pixel a run through four frames to the
// screen's edge, the walker that the player boards turning into the rising
// column's carrier, and the other one going once he rides; each run entered
// as the slot loop enters it, on both engines.

#include "support/code_layout.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// A walker as its record 3E:4ADD (left) or 3E:4AF4 (right) leaves it at
// (00A0, 0100), after its first run, at screen X `screen_x`.
Obj walker(bool rightward, uint8_t screen_x) {
  const uint16_t record = rightward ? floor_walker_right_template : floor_walker_left_template;
  std::vector<uint8_t> bytes = rom_bytes_of(0x3E, uint16_t(record + 2), 21);
  return with(child_from_record(bytes, 0x00A0, 0x0100),
              {{kFlags, 0x4B}, {kHandler, floor_walker & 0xFF}, {kHandler + 1, floor_walker >> 8},
               {kScreenX, screen_x}});
}

// Nobody carried, no sound yet.
void nobody_carried(QVContext* c) { memory(c, w_player_attach) = 0; }

// The records' first run: the walking handler, never a target; no move.
TEST(FloorWalker, FirstRunMakesItNoTarget) {
  for (const uint16_t record : {floor_walker_left_template, floor_walker_right_template}) {
    const Obj spawned = child_from_record(rom_bytes_of(0x3E, uint16_t(record + 2), 21), 0x00A0, 0x0100);
    TranslatedUpdates u(spawned, nobody_carried);
    EXPECT_EQ(u.run(), with(spawned, {{kFlags, 0x49}, {kHandler, floor_walker & 0xFF},
                                      {kHandler + 1, floor_walker >> 8}}));
  }
}

// From frame 0x0E, timer 4 and the cycle's count 4: frames 0x0E-0x11 four
// runs each, the sound each time 0x0E comes back (every 16 runs), a pixel a
// run away from the burst (left: X down, right: X up).
TEST(FloorWalker, WalksAPixelARunThroughFourFrames) {
  for (const bool rightward : {false, true}) {
    SCOPED_TRACE(rightward);
    TranslatedUpdates u(walker(rightward, 0x50), nobody_carried);
    for (int run = 1; run <= 40; ++run) {
      const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      ASSERT_EQ(x_of(obj), 0x0100 + (rightward ? run : -run)) << "run " << run;
      ASSERT_EQ(obj[kFrame], 0x0E + run / 4 % 4) << "run " << run;
      ASSERT_EQ(u.sound(), run % 16 == 0 ? 0x21 : 0) << "run " << run;
    }
  }
}

// Freed where the last run's screen X is 0x0F walking left or 0xA1 walking
// right, and nowhere else (an equality test: a walker that never shows that
// screen X walks on).
TEST(FloorWalker, FreedAtTheScreensEdge) {
  struct Case {
    bool rightward;
    uint8_t screen_x;
    bool freed;
  };
  for (const Case& t : {Case{false, 0x0F, true}, {false, 0x0E, false}, {false, 0xA1, false}, {true, 0xA1, true},
                        {true, 0xA2, false}, {true, 0x0F, false}}) {
    SCOPED_TRACE(testing::Message() << t.rightward << std::hex << " " << int(t.screen_x));
    TranslatedUpdates u(walker(t.rightward, t.screen_x), nobody_carried);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFlags], t.freed ? 0 : 0x4B);
    if (!t.freed) {
      EXPECT_EQ(x_of(obj), t.rightward ? 0x0101 : 0x00FF);
    }
  }
}

// A walker that finds the player carried without being boarded frees its
// slot.
TEST(FloorWalker, GoesOnceThePlayerRidesAnother) {
  TranslatedUpdates u(walker(false, 0x50), [](QVContext* c) { memory(c, w_player_attach) = 1; });
  EXPECT_EQ(u.run()[kFlags], 0);
}

// Boarded (substate 0x10, the carried flag set by the same contact): 14
// pixels up with the player 8 above it at its X, the column's main handler
// in its carrying phase with the state cleared and the frames' countdown at
// 5, frame 4; the player is lifted from the next run on.
TEST(FloorWalker, BoardedItCarriesThePlayerAsTheColumnDoes) {
  TranslatedUpdates u(with(walker(true, 0x50), {{kSubstate, 0x10}, {kState, 0x2C}}), [](QVContext* c) {
    memory(c, w_player_attach) = 1;
    put(c, w_player_y, {0x00, 0x90});
    put(c, w_player_x, {0x00, 0xF0});
  });
  const Obj& boarded = u.run();
  EXPECT_EQ(boarded, with(walker(true, 0x50), {{kSubstate, 4}, {kState, 0}, {kTimer, 5}, {kFrame, 4},
                                               {kY, 0xA0 - 0x0E}, {kHandler, rising_column & 0xFF},
                                               {kHandler + 1, rising_column >> 8}}));
  EXPECT_EQ(u.big_endian_word(w_player_y), 0x00A0 - 0x0E - 8);
  EXPECT_EQ(u.big_endian_word(w_player_x), 0x0100);
  u.run(kReturnMarker, [](QVContext* c) { memory(c, uint16_t(h_obj + kScreenY)) = 0xA2; });
  EXPECT_EQ(u.big_endian_word(w_player_y), 0x00A0 - 0x0E - 8 - 2);
  EXPECT_EQ(u.obj()[kSubstate], 4);
}

}  // namespace

// Object type 0x3E, the dropper, until it is hit or grabs: the idle until
// the lock, the hold of the player, the rise out of view and the move left,
// the wait above, the descent with its song, the show with its sounds, the
// release of the player and the rise into the fight; the main handler's
// state check and substate dispatch, the waits by strength with the line-up
// on the player's X, the choice of the drop, the drop's path and frames,
// the drifts with their bounds, and the 4-sprite column.

#include "support/arena_dropper.h"
#include "support/shadow_oam.h"

namespace {

using namespace dropper;

Obj at_y(const Obj& obj, int y) { return with(obj, {{kY, y & 0xFF}, {kY + 1, (y >> 8) & 0xFF}}); }

// Before the lock it only alternates its frames every 10 updates; at the
// lock it holds the player, sounds 0xA1 and starts to rise.
TEST(ArenaDropper, IdlesUntilTheLockThenHoldsThePlayer) {
  TranslatedUpdates u(at(arena_dropper_idle, {{kTimer, 0x0A}}), [](QVContext* c) {
    arena(c);
    memory(c, w_scroll_locked) = 0;
    memory(c, w_player_hold) = 0;
  });
  for (int update = 1; update <= 25; ++update) {
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    ASSERT_EQ(obj[kFrame], update < 10 || update >= 20 ? 0x14 : 0x15) << update;
    ASSERT_EQ(obj[kPrestep], 0x81);
    ASSERT_EQ(y_of(obj), 0x00A0);
    ASSERT_EQ(handler_of(obj), arena_dropper_idle);
  }
  EXPECT_EQ(u.byte(w_player_hold), 0);
  u.on_both([](QVContext* c) { memory(c, w_scroll_locked) = 1; });
  EXPECT_EQ(handler_of(u.run(kReturnMarker, screen_from_position)), arena_dropper_rise);
  EXPECT_EQ(u.byte(w_player_hold), 1);
  EXPECT_EQ(u.sound(), 0xA1);
}

// Drawn outside the window, it climbs a pixel an update to screen line
// 0xF0, where it moves 0x38 left (borrowing into X's high byte), takes its
// palette and frame 0 and waits 90 updates above the view; then it takes
// its box sides and sounds 0xA4.
TEST(ArenaDropper, RisesOutOfViewAndWaitsThere) {
  TranslatedUpdates u(at_y(at(arena_dropper_rise, {{kTimer, 0x0A}, {kX, 0x20}}), 0x00E3), arena);
  for (int update = 1; update <= 3; ++update) {
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    ASSERT_EQ(y_of(obj), 0x00E3 - update);
    ASSERT_EQ(obj[kState], 0x48);
  }
  const Obj& top = u.run(kReturnMarker, screen_from_position);
  EXPECT_EQ(y_of(top), 0x00E0);
  EXPECT_EQ(top[kState], 0);
  EXPECT_EQ(top[kAttr], 0x05);
  EXPECT_EQ(top[kFrame], 0);
  EXPECT_EQ(top[slot_offset(h_obj_countdown)], 0x5A);
  EXPECT_EQ(x_of(top), 0x00E8);
  EXPECT_EQ(handler_of(top), arena_dropper_wait_above);
  for (int update = 1; update < 90; ++update) {
    ASSERT_EQ(handler_of(u.run(kReturnMarker, screen_from_position)), arena_dropper_wait_above) << update;
    ASSERT_EQ(u.sound(), 0);
  }
  const Obj& down = u.run(kReturnMarker, screen_from_position);
  EXPECT_EQ(handler_of(down), arena_dropper_descent);
  EXPECT_EQ(down[kBoxLeft], 0xF8);
  EXPECT_EQ(down[kBoxRight], 0x07);
  EXPECT_EQ(u.sound(), 0xA4);
}

// It comes down a pixel an update; at screen line 0x10 it asks for its song
// 0x0119 once and moves on down in that update too; at line 0x40 the show
// starts.
TEST(ArenaDropper, DescendsWithItsSong) {
  TranslatedUpdates u(at_y(at(arena_dropper_descent), uint16_t(-2)), [](QVContext* c) {
    arena(c);
    put(c, w_music_request, {0, 0});
  });
  int update = 0;
  int song_at = 0;
  for (Obj obj = at_y(at(arena_dropper_descent), uint16_t(-2)); handler_of(obj) == arena_dropper_descent && update < 0x60;) {
    const uint8_t line = uint8_t(y_of(obj) + 0x10);
    u.on_both([](QVContext* c) { put(c, w_music_request, {0, 0}); });
    obj = u.run(kReturnMarker, screen_from_position);
    ++update;
    if (u.big_endian_word(w_music_request) == 0x0119) song_at = line;
    if (handler_of(obj) == arena_dropper_descent) {
      ASSERT_EQ(y_of(obj), uint16_t(update - 2));
    }
  }
  EXPECT_EQ(song_at, 0x10);
  EXPECT_EQ(update, 0x40 - 0x0E + 1);
  const Obj& obj = u.obj();
  EXPECT_EQ(y_of(obj), 0x0030);
  EXPECT_EQ(handler_of(obj), arena_dropper_show);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x82);
  EXPECT_EQ(obj[kWork], 0x08);
  EXPECT_EQ(obj[kTimer], 1);
}

// 130 updates showing frames 0, 4, 0, 5 for 16 updates each, sounding 0xA0
// when its countdown is 0x80, 0x70, ... 0x10; in the last it lets the player
// go and sounds 0xA5.
TEST(ArenaDropper, ShowsForOneHundredThirtyUpdatesThenLetsThePlayerGo) {
  TranslatedUpdates u(at_y(at(arena_dropper_show, {{slot_offset(h_obj_countdown), 0x82}, {kWork, 8}, {kTimer, 1}}), 0x0030),
                      [](QVContext* c) {
                        arena(c);
                        memory(c, w_player_hold) = 1;
                      });
  const uint8_t frames[] = {0, 4, 0, 5};
  std::vector<int> sounded_at;
  for (int update = 1; update < 130; ++update) {
    const uint8_t countdown = u.obj()[slot_offset(h_obj_countdown)];
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    ASSERT_EQ(obj[kFrame], frames[(update - 1) / 16 % 4]) << update;
    if (u.sound() == 0xA0) sounded_at.push_back(countdown);
  }
  EXPECT_EQ(sounded_at, (std::vector<int>{0x80, 0x70, 0x60, 0x50, 0x40, 0x30, 0x20, 0x10}));
  EXPECT_EQ(u.byte(w_player_hold), 1);
  EXPECT_EQ(handler_of(u.run(kReturnMarker, screen_from_position)), arena_dropper_rise_again);
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.sound(), 0xA5);
}

// It climbs until it is out of view at the top; in that update its fight
// starts with the wait that the strength sets, at Y 0x0067, frame 0.
TEST(ArenaDropper, RisesIntoTheFightAndStartsACycle) {
  struct Case {
    uint8_t strength, wait;
  };
  for (const Case& t : {Case{5, 0x78}, Case{4, 0x78}, Case{3, 0x3C}, Case{2, 0x14}, Case{1, 0x78}}) {
    SCOPED_TRACE(int(t.strength));
    TranslatedUpdates u(at_y(at(arena_dropper_rise_again, {{kCounterFlags, 0x10 | t.strength}, {kSubstate, 0x10},
                                                           {kFrame, 5}}),
                             0x0001),
                        arena);
    EXPECT_EQ(y_of(u.run(kReturnMarker, screen_from_position)), 0x0000);
    EXPECT_EQ(y_of(u.run(kReturnMarker, screen_from_position)), 0xFFFF);
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    EXPECT_EQ(handler_of(obj), arena_dropper_main);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.wait);
    EXPECT_EQ(obj[kSubstate], 0) << "a grab met on the way up is forgotten";
    EXPECT_EQ(obj[kFrame], 0);
    EXPECT_EQ(y_of(obj), kCycleY);
  }
}

// States 0 and 0x48 are kept, bump states and any other but the hits are
// cleared; the substate then runs (here the wait's countdown), and an
// unknown substate does nothing.
TEST(ArenaDropper, MainHandlerClearsOtherStatesAndDispatchesTheSubstate) {
  for (const uint8_t state : {0x00, 0x48, 0x0B, 0x0C, 0x0D, 0x0E, 0x07}) {
    SCOPED_TRACE(int(state));
    TranslatedUpdates u(fighting(0, {{kState, state}, {slot_offset(h_obj_countdown), 0x50}}), arena);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], state == 0x48 ? 0x48 : 0);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x4F);
  }
  TranslatedUpdates u(fighting(7, {{slot_offset(h_obj_countdown), 0x50}}), arena);
  EXPECT_EQ(u.run(), fighting(7, {{slot_offset(h_obj_countdown), 0x50}}));
}

// The wait lasts 120 updates at strengths 5 and 4 (lined up with the
// player's X after 60), 60 at 3 (after 30) and 20 at 2 (after 5); a player
// who stays where it lined up is dropped on straight.
TEST(ArenaDropper, WaitsByStrengthAndLinesUpWithThePlayer) {
  struct Case {
    uint8_t strength;
    int wait, lined_up_after;
  };
  for (const Case& t : {Case{5, 120, 60}, Case{4, 120, 60}, Case{3, 60, 30}, Case{2, 20, 5}}) {
    SCOPED_TRACE(int(t.strength));
    TranslatedUpdates u(fighting(0, {{slot_offset(h_obj_countdown), t.wait}, {kCounterFlags, 0x10 | t.strength}}), [](QVContext* c) {
      arena(c);
      put(c, w_player_x, {0x02, 0x34});
      memory(c, w_player_screen_x) = 0x34 + 8;
    });
    for (int update = 1; update < t.wait; ++update) {
      const Obj& obj = u.run(kReturnMarker, screen_from_position);
      ASSERT_EQ(x_of(obj), update < t.lined_up_after ? 0x0100 : 0x0234) << update;
      ASSERT_EQ(obj[kSubstate], 0);
    }
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    EXPECT_EQ(obj[kSubstate], 1) << "lined up with the player, it drops straight";
    EXPECT_EQ(u.sound(), 0xA2);
  }
}

// A drop starts with its countdown 96, its pairs and the table from their
// starts: straight at full strength, else straight only within 8 pixels of
// the player's screen X, drifting left from a screen X not below the
// player's and right otherwise.
TEST(ArenaDropper, ChoosesItsDropByStrengthAndThePlayersColumn) {
  struct Case {
    uint8_t strength, screen_x, substate;
  };
  for (const Case& t : {Case{5, 0x90, 1}, Case{5, 0x10, 1}, Case{4, 0x57, 1}, Case{4, 0x48, 1}, Case{4, 0x58, 2},
                        Case{3, 0x47, 3}, Case{2, 0x90, 2}, Case{2, 0x10, 3}}) {
    SCOPED_TRACE(testing::Message() << int(t.strength) << " " << std::hex << int(t.screen_x));
    TranslatedUpdates u(fighting(0, {{slot_offset(h_obj_countdown), 1}, {kCounterFlags, 0x10 | t.strength}, {kScreenX, t.screen_x},
                                     {slot_offset(h_obj_motion_index), 0x33}, {kTimer, 9}, {kWork, 3}}),
                        [](QVContext* c) {
                          arena(c);
                          memory(c, w_player_screen_x) = 0x50;
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x60);
    EXPECT_EQ(obj[kWork], 0x0E);
    EXPECT_EQ(obj[kTimer], 1);
    EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
  }
}

// The straight drop: down 112 pixels in 32 updates, 32 still, back up in
// 31, frame 0 for the fall, 3 from the 37th to the 68th update; its 96th
// update starts the next cycle.
TEST(ArenaDropper, DropsStraightAndClimbsBack) {
  TranslatedUpdates u(fighting(1, {{slot_offset(h_obj_countdown), 0x60}, {kWork, 0x0E}, {kTimer, 1}, {slot_offset(h_obj_motion_index), 0}}), arena);
  const int frames[][3] = {{1, 32, 0}, {33, 34, 1}, {35, 36, 2}, {37, 68, 3}, {69, 72, 2}, {73, 88, 1}, {89, 95, 0}};
  int y = kCycleY;
  for (int update = 1; update <= 95; ++update) {
    y += update <= 32 ? (update <= 4 ? 6 : update <= 8 ? 5 : update <= 16 ? 4 : update <= 24 ? 3 : update <= 28 ? 2 : 1)
         : update <= 64 ? 0
         : update <= 66 ? -1 : update <= 71 ? -2 : update <= 79 ? -3 : update <= 87 ? -4 : update <= 91 ? -5 : -6;
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    ASSERT_EQ(y_of(obj), y) << update;
    ASSERT_EQ(x_of(obj), 0x0100);
    for (const auto& range : frames) {
      if (update >= range[0] && update <= range[1]) {
        ASSERT_EQ(obj[kFrame], range[2]) << update;
      }
    }
  }
  EXPECT_EQ(y, kCycleY);
  const Obj& obj = u.run(kReturnMarker, screen_from_position);
  EXPECT_EQ(obj[kSubstate], 0);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x78);
  EXPECT_EQ(y_of(obj), kCycleY);
}

// A drifting drop moves 2 pixels an update toward the player for the whole
// drop, but not from a screen X below 0x18 (left) or from 0x99 on (right).
TEST(ArenaDropper, DriftsTwoPixelsAnUpdateWithinItsBounds) {
  struct Case {
    uint8_t substate;
    int x;
    std::vector<int> path;
  };
  for (const Case& t : {Case{2, 0x0014, {0x12, 0x10, 0x0E, 0x0E}}, Case{3, 0x008D, {0x8F, 0x91, 0x91, 0x91}},
                        Case{2, 0x0140, {0x13E, 0x13C, 0x13A, 0x138}}}) {
    SCOPED_TRACE(int(t.substate));
    TranslatedUpdates u(fighting(t.substate, {{slot_offset(h_obj_countdown), 0x60}, {kWork, 0x0E}, {kTimer, 1}, {slot_offset(h_obj_motion_index), 0},
                                              {kX, t.x & 0xFF}, {kX + 1, t.x >> 8}}),
                        arena);
    for (const int x : t.path) EXPECT_EQ(x_of(u.run(kReturnMarker, screen_from_position)), x);
  }
}

// Each drop update writes the column of 4 sprites of tile 0xE2 above it:
// rows 0x40-0x70 above its screen Y + 0x10, at X low + 4 on the screen,
// upward from the fill index on the monochrome model, downward below it on
// the colour model.
TEST(ArenaDropper, DrawsItsColumnAboveADrop) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    TranslatedUpdates u(fighting(1, {{slot_offset(h_obj_countdown), 0x60}, {kWork, 0x0E}, {kTimer, 1}, {slot_offset(h_obj_motion_index), 0}, {kX, 0x30}}),
                        [](QVContext* c) {
                          arena(c);
                          memory(c, h_scroll_y) = 0x08;
                          memory(c, h_scroll_x) = 0x10;
                          memory(c, w_oam_fill_index) = 0x40;
                          preset_shadow_oam(c);
                        },
                        model);
    u.run();
    const uint8_t e = uint8_t(kCycleY + 6 + 0x10 - 0x08);
    const uint8_t x = 0x30 + 4 - 0x10;
    std::vector<std::pair<uint8_t, OamEntry>> written;
    for (int row = 0; row < 4; ++row) {
      const uint8_t at = model == QV_TEST_COLOUR ? uint8_t(0x3C - 4 * row) : uint8_t(0x40 + 4 * row);
      written.push_back({at, {uint8_t(e - 0x40 - 0x10 * row), x, 0xE2, 0x05}});
    }
    expect_shadow_oam(u.c(), written, "drop column");
    EXPECT_EQ(u.byte(w_oam_fill_index), model == QV_TEST_COLOUR ? 0x30 : 0x50);
  }
}

}  // namespace

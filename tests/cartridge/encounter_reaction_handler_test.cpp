// The encounter's reaction handler (type 0x36): its turns at the screen's
// edges, the hits that the target window scores and the three that defeat
// it, the defeat's flight, the arcs away from the player by the side test,
// the way back to the main handler, the carries, the held codes and the
// landing sounds.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kSongRequest = w_music_request, kLevelSong = w_level_music;  // high byte first

// Under the reaction handler on the fixtures' floor, facing left, 4 hits to
// go, the screen's middle; `bytes` change it.
Obj reacting(std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x36, encounter_reaction),
                       {{kSubstate, 0}, {kProps, 0}, {kCounterFlags, 0x14}, {kState, 1}, {kPrestep, 0},
                        {kScreenX, kPlayer}, {kScreenY, kPlayer}, {kFrame, 0x14}, {kTimer, 20}, {kBoxTop, 0xEA},
                        {kBoxBottom, 0xFD}, {kBoxLeft, 0xF6}, {kBoxRight, 0x09}});
  return with(obj, bytes);
}

// The meter hidden, no song requested, the camera at the map's corner.
void calm_encounter(QVContext* c) {
  memory(c, w_encounter_hud_off) = 1;
  memory(c, w_encounter_carries) = 0;
  put(c, w_music_request, {0, 0});
  put(c, w_level_music, {0, 0});
  memory(c, h_scroll_x) = 0;
  memory(c, h_scroll_y) = 0;
}

// The same with the meter drawn, which leaves the model's tile in C.
void with_meter(QVContext* c) {
  calm_encounter(c);
  memory(c, w_encounter_hud_off) = 0;
  memory(c, w_oam_fill_index) = 0x40;
}

// What going back to the main handler leaves: phase 2, the main handler's
// frame by the facing, box and contact kind, the arc's bytes, the sound.
void expect_back_in_the_main_handler(Updates& u, const Obj& obj, bool facing_right) {
  EXPECT_EQ(handler_of(obj), encounter_main);
  EXPECT_EQ(obj[kState], 0);
  EXPECT_EQ(obj[kSubstate], 2);
  EXPECT_EQ(obj[kFlags] & 0x04, 0) << "the held mark cleared";
  EXPECT_EQ(obj[kCounterFlags] & 0x80, facing_right ? 0x80 : 0);
  EXPECT_EQ(obj[kFrame], facing_right ? 0x12 : 0x11);
  EXPECT_EQ((std::vector<int>{obj[slot_offset(h_obj_countdown)], obj[slot_offset(h_encounter_turn)], obj[slot_offset(h_obj_speed)], obj[slot_offset(h_obj_motion_index)]}),
            (std::vector<int>{0x14, 0, 2, 0}));
  EXPECT_EQ((std::vector<int>{obj[kBoxTop], obj[kBoxBottom], obj[kBoxLeft], obj[kBoxRight]}),
            (std::vector<int>{0xE0, 0x00, 0xF8, 0x07}));
  EXPECT_EQ(obj[kProps], 0xAF);
  EXPECT_EQ(u.sound(), 0x8D);
}

// Screen X + 0x2A below 0x1A is the left edge, 0xE9 and up the right one:
// a strong arc back into the screen, 3 pixels a frame for 7, counted as an
// event; held, or at the fourth event, straight back to the main handler,
// facing into the screen. Inside the edges the table runs (code 1 here).
TEST(EncounterReactionHandler, TurnsAtTheScreensEdges) {
  struct Case {
    uint8_t screen_x, substate, flags;
    int arc;  // 0x38, 0x39, 0: back to the main handler, -1: no turn
  };
  const Case cases[] = {{0xD6, 0, kInUse, 0x38}, {0xEF, 2, kInUse, 0x38}, {0xF0, 0, kInUse, -1},
                        {0xBF, 0, kInUse, 0x39}, {0xD5, 1, kInUse, 0x39}, {0xBE, 0, kInUse, -1},
                        {0xD6, 0, kInUse | 0x04, 0}, {0xBF, 0, kInUse | 0x04, 0},
                        {0xD6, 3, kInUse, 0},        {0xBF, 3, kInUse, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "screen X " << int(t.screen_x) << " substate " << int(t.substate)
                                    << " flags " << int(t.flags));
    TranslatedUpdates u(reacting({{kScreenX, t.screen_x}, {kSubstate, t.substate}, {kFlags, t.flags},
                                  {kCounterFlags, t.screen_x < 0xD6 ? 0x94 : 0x14}}),
                        calm_encounter);
    if (t.arc > 0) {
      const Obj& obj = u.run(t.arc == 0x38 ? knock_back_right_strong_step : knock_back_left_strong_step);
      EXPECT_EQ(obj[kState], t.arc);
      EXPECT_EQ(obj[kSubstate], t.substate + 1);
      EXPECT_EQ(obj[kPrestep], 0x87);
      EXPECT_EQ((std::vector<int>{obj[slot_offset(h_obj_countdown)], obj[slot_offset(h_obj_speed)], obj[slot_offset(h_obj_motion_index)]}), (std::vector<int>{7, 3, 0}));
    } else if (t.arc == 0) {
      expect_back_in_the_main_handler(u, u.run(), t.screen_x >= 0xD6);
    } else {
      const Obj& obj = u.run();
      EXPECT_EQ(obj[kSubstate], 0) << "no turn";
      EXPECT_EQ(obj[kPrestep], 0);
      EXPECT_TRUE(obj[kState] == 0x38 || obj[kState] == 0x39) << "code 1's arc away from the player";
    }
  }
}

// The window, on the low bytes of the position less the scroll: X + 8 from
// 0x53 to 0x5C, Y + 0x10 below 0x3C. A hit sounds 0x8F, sets code 0 and
// counts the hit down, but not below 1; the one that leaves 2 changes the
// song to 0x0134, the others request none.
TEST(EncounterReactionHandler, ScoresHitsInsideTheTargetWindow) {
  struct Case {
    uint8_t x, y, scroll_x, scroll_y, counter;
    bool hit;
    uint8_t counter_after;
    uint16_t song;
  };
  const Case cases[] = {
      {0x4B, 0x2B, 0, 0, 0x14, true, 0x13, 0},        {0x54, 0x00, 0, 0, 0x13, true, 0x12, 0x0134},
      {0x4A, 0x00, 0, 0, 0x14, false, 0x14, 0},       {0x55, 0x00, 0, 0, 0x14, false, 0x14, 0},
      {0x50, 0x2C, 0, 0, 0x14, false, 0x14, 0},       {0x50, 0xF0, 0, 0, 0x14, true, 0x13, 0},
      {0x50, 0xEF, 0, 0, 0x14, false, 0x14, 0},       {0x60, 0x40, 0x10, 0x30, 0x12, true, 0x11, 0},
      {0x50, 0x00, 0, 0, 0x11, true, 0x11, 0},        {0x50, 0x00, 0, 0, 0x94, true, 0x93, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "x " << int(t.x) << " y " << int(t.y) << " counter "
                                    << int(t.counter));
    const Obj before = reacting({{kX, t.x}, {kY, t.y}, {kCounterFlags, t.counter}, {kState, 0x22}});
    TranslatedUpdates u(before, [&t](QVContext* c) {
      calm_encounter(c);
      memory(c, h_scroll_x) = t.scroll_x;
      memory(c, h_scroll_y) = t.scroll_y;
    });
    const Obj& obj = u.call(encounter_window_test, 0);
    EXPECT_EQ(obj[kState], t.hit ? 0 : 0x22);
    EXPECT_EQ(u.sound(), t.hit ? 0x8F : 0);
    EXPECT_EQ(obj[kCounterFlags], t.counter_after);
    EXPECT_EQ(u.big_endian_word(kSongRequest), t.song);
    EXPECT_EQ(u.big_endian_word(kLevelSong), t.song);
  }
}

// After a hop or a throw flight of the shared behaviours, a marked block
// gives a middle arc (hops, 2 pixels a frame) or a strong one (throws, 1)
// in the direction of the code the step left; the mark is read even when the step made no
// probe (a throw flight rising). Outside the window that arc is all.
TEST(EncounterReactionHandler, AHopOrAThrowOnAMarkedBlockArcsOn) {
  struct Case {
    uint8_t code, next;
    int speed;
  };
  for (const Case& t : {Case{0x4C, 0x24, 1}, Case{0x4D, 0x25, 1}, Case{0x4E, 0x24, 1}, Case{0x4F, 0x25, 1}}) {
    SCOPED_TRACE(int(t.code));
    TranslatedUpdates u(reacting({{kState, t.code}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}}),
                        [](QVContext* c) {
                          calm_encounter(c);
                          memory(c, w_query_mark) = 1;
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.next);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], t.speed);
    EXPECT_EQ(u.sound(), 0) << "outside the window";
  }
  // A hop that lands on a floor of platforms, which mark the query.
  for (const uint8_t code : {0x56, 0x57}) {
    SCOPED_TRACE(int(code));
    TranslatedUpdates u(reacting({{kState, code}, {kY, 0x9E}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_motion_index), 8}}), [](QVContext* c) {
      calm_encounter(c);
      for (int column = 0; column < 32; ++column) player::block(c, kFloorRow, column) = 0x40;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState] & 0xFE, 0x22);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], 2);
  }
  // Without the mark the flight goes on under its own code.
  TranslatedUpdates u(reacting({{kState, 0x4E}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}}), [](QVContext* c) {
    calm_encounter(c);
    memory(c, w_query_mark) = 0;
  });
  EXPECT_EQ(u.run()[kState], 0x4E);
}

// Three hits from the template's count of 4, each from a rising throw on a
// marked block inside the window, each followed by the fall to the floor:
// the first two landings arc away from the player, the third defeats it
// with song 0x0136, progress flags 0x11 and the step timer at 360.
TEST(EncounterReactionHandler, ThreeHitsFromTheCountOfFourDefeatIt) {
  TranslatedUpdates u(reacting(), calm_encounter);
  const uint8_t counters[] = {0x13, 0x12, 0x11};
  for (int hit = 0; hit < 3; ++hit) {
    SCOPED_TRACE(hit + 1);
    u.on_both([](QVContext* c) {
      put(c, h_obj_y, {0x90, 0x00});
      put(c, h_obj_x, {0x50, 0x00});
      put(c, h_obj_work, {0, 0, 0, 0, 0});
      memory(c, h_obj_state) = 0x4E;
      memory(c, h_scroll_y) = 0x80;
      memory(c, w_query_mark) = 1;
      put(c, h_sfx_request, {0, 0});
    });
    const Obj& hit_taken = u.run();
    EXPECT_EQ(hit_taken[kState], 0);
    EXPECT_EQ(u.sound(), 0x8F);
    EXPECT_EQ(hit_taken[kCounterFlags], counters[hit]);
    EXPECT_EQ(u.big_endian_word(kSongRequest), hit == 0 ? 0 : 0x0134) << "only the second hit changes the song";
    u.on_both([](QVContext* c) { put(c, h_obj_y, {0xA0, 0x00}); });  // on the floor
    const Obj& landed = u.run();
    EXPECT_EQ(landed[kPrestep], 0x81);
    if (hit < 2) {
      EXPECT_TRUE(landed[kState] == 0x38 || landed[kState] == 0x39) << int(landed[kState]);
      EXPECT_EQ(y_of(landed), 0x00A0);
    } else {
      EXPECT_EQ(landed[kState], 0x2A);
      EXPECT_EQ(u.big_endian_word(kSongRequest), 0x0136);
      EXPECT_EQ(u.big_endian_word(kLevelSong), 0x0136);
      EXPECT_EQ(u.byte(w_progress_flags), 0x11);
      EXPECT_EQ(u.word(w_step_timer), 0x0168);
    }
  }
}

// The hit's fall: code 0 starts it from the table's first step and falls in
// the same call; a platform that marks the query is no ground and the fall
// goes on by the encounter's fall table, where a solid block ends it.
TEST(EncounterReactionHandler, TheHitsFallPassesThroughMarkedBlocks) {
  for (const uint8_t block : {uint8_t(0x40), player::kSolid}) {
    SCOPED_TRACE(int(block));
    TranslatedUpdates u(reacting({{kState, 0}, {kY, 0x40}, {slot_offset(h_obj_motion_index), 9}}), [block](QVContext* c) {
      calm_encounter(c);
      player::block(c, 4, 16) = block;
    });
    const Obj first = u.run();
    if (block == player::kSolid) {
      EXPECT_TRUE(first[kState] == 0x38 || first[kState] == 0x39) << "landed: the arc away";
      EXPECT_EQ(y_of(first), 0x0040);
      continue;
    }
    EXPECT_EQ(first[kState], 0x30);
    EXPECT_EQ(first[slot_offset(h_obj_motion_index)], 1);
    EXPECT_EQ(y_of(first), 0x0041);
    uint16_t y = 0x41;
    for (const int step : {1, 2, 2, 2, 3, 3, 3, 4}) {
      y = uint16_t(y + step);
      EXPECT_EQ(y_of(u.run()), y);
    }
  }
}

// The defeat flies away from the player (the side test on the meter's C),
// its hit count cleared: 15 rising steps of 57 pixels in all, a pixel a frame
// sideways, then 50 frames of hovering, then the fall, until the first fall
// frame at screen Y 0xD0 or more frees the slot.
TEST(EncounterReactionHandler, TheDefeatRisesHoversAndFallsOffTheScreen) {
  for (const uint8_t screen_x : {uint8_t(kPlayer + 0x10), uint8_t(kPlayer - 0x10)}) {
    SCOPED_TRACE(int(screen_x));
    const bool right = screen_x > kPlayer;
    TranslatedUpdates u(reacting({{kState, 0x2A}, {kScreenX, screen_x}, {kCounterFlags, 0x91}}), with_meter);
    const Obj first = u.run();
    EXPECT_EQ(handler_of(first), encounter_defeat_rising);
    EXPECT_EQ(first[kCounterFlags], right ? 0x90 : 0x10);
    EXPECT_EQ(y_of(first), 0x00A0 - 8);
    EXPECT_EQ(x_of(first), right ? 0x0101 : 0x00FF);
    u.run_times(14);
    EXPECT_EQ(y_of(u.obj()), 0x00A0 - 57);
    EXPECT_EQ(x_of(u.obj()), right ? 0x010F : 0x00F1);
    const Obj hover = u.run();
    EXPECT_EQ(handler_of(hover), encounter_defeat_hovering);
    EXPECT_EQ(hover[slot_offset(h_obj_countdown)], 0x32);
    EXPECT_EQ(y_of(hover), 0x00A0 - 57) << "the switch frame does not move";
    u.run_times(50);
    EXPECT_EQ(y_of(u.obj()), 0x00A0 - 57);
    EXPECT_EQ(u.obj()[kPrestep], 0x81);
    u.on_both([](QVContext* c) { memory(c, h_obj_screen_y) = 0xCF; });
    const Obj falling = u.run();
    EXPECT_EQ(y_of(falling), 0x00A0 - 57) << "the fall table starts at 0";
    EXPECT_EQ(x_of(falling), right ? 0x0110 : 0x00F0);
    EXPECT_EQ(falling[kFlags], kInUse);
    u.on_both([](QVContext* c) { memory(c, h_obj_screen_y) = 0xD0; });
    EXPECT_EQ(u.run()[kFlags], 0) << "the slot freed";
  }
}

// The arc away from the player by the side test, which adds C to both
// screen X values: the meter leaves 0xFC on the colour model, 0xEC on the
// monochrome one, so an object at screen X 0x10 counts as left of a player
// at 0x50 in colour and right of him in monochrome. Held, the arc start
// goes straight back to the main handler.
TEST(EncounterReactionHandler, ArcsAwayFromThePlayerByTheSideTest) {
  struct Case {
    int model;
    uint8_t screen_x;
    uint8_t arc;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, 0x10, 0x39}, Case{QV_TEST_MONOCHROME, 0x10, 0x38},
                        Case{QV_TEST_COLOUR, 0x02, 0x38}, Case{QV_TEST_COLOUR, 0x60, 0x38},
                        Case{QV_TEST_MONOCHROME, 0x40, 0x39}}) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " screen X " << int(t.screen_x));
    TranslatedUpdates u(reacting({{kState, 0x2B}, {kScreenX, t.screen_x}}), with_meter, t.model);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.arc);
    EXPECT_EQ((std::vector<int>{obj[slot_offset(h_obj_countdown)], obj[slot_offset(h_obj_speed)], obj[slot_offset(h_obj_motion_index)]}), (std::vector<int>{6, 2, 0}));
    EXPECT_EQ(obj[kPrestep], 0) << "no pre-step for the arc away";
  }
  TranslatedUpdates held(reacting({{kState, 0x01}, {kFlags, kInUse | 0x04}}), calm_encounter);
  expect_back_in_the_main_handler(held, held.run(), false);
}

// Codes 2-5, 8 and 9 knock it right or left out of reach for 15 frames;
// 0x16 and 0x17 start an arc left or right with no pre-step; 0x20-0x25
// sound 0x8E and start the shared arc of their code.
TEST(EncounterReactionHandler, KnockedArcsAndLandingSounds) {
  for (const uint8_t code : {2, 3, 4, 5, 8, 9, 0x16, 0x17}) {
    SCOPED_TRACE(int(code));
    TranslatedUpdates u(reacting({{kState, code}}), calm_encounter);
    const Obj& obj = u.run();
    const bool right = code == 0x17 || (code < 0x10 && code % 2 == 0);
    EXPECT_EQ(obj[kState], right ? 0x38 : 0x39);
    EXPECT_EQ(obj[kPrestep], code < 0x10 ? 0x8F : 0);
    EXPECT_EQ((std::vector<int>{obj[slot_offset(h_obj_countdown)], obj[slot_offset(h_obj_speed)], obj[slot_offset(h_obj_motion_index)]}), (std::vector<int>{6, 2, 0}));
  }
  const uint16_t arc_starts[] = {knock_back_left_weak,   knock_back_right_weak,  knock_back_left_medium,
                                 knock_back_right_medium, knock_back_left_strong, knock_back_right_strong};
  for (int code = 0x20; code <= 0x25; ++code) {
    SCOPED_TRACE(code);
    TranslatedUpdates u(reacting({{kState, code}}), calm_encounter);
    u.run(arc_starts[code - 0x20]);
    EXPECT_EQ(u.sound(), 0x8E);
  }
}

// Codes 6 and 7 start a carry along the paths 08:4200 and 08:4220 and go on
// in the shared carry; 0x18 and 0x19 mark it held as 0x48 and 0x49.
TEST(EncounterReactionHandler, CarriesAndHolds) {
  struct Case {
    uint8_t code, next;
    uint16_t path, stop;
  };
  for (const Case& t : {Case{6, 0x36, 0x4200, keep_at_player_right}, Case{7, 0x37, 0x4220, keep_at_player_left}}) {
    SCOPED_TRACE(int(t.code));
    TranslatedUpdates u(reacting({{kState, t.code}}), calm_encounter);
    const Obj& obj = u.run(t.stop);
    EXPECT_EQ(obj[kState], t.next);
    EXPECT_EQ(obj[slot_offset(h_obj_row_frames)], 1);
    EXPECT_EQ(obj[slot_offset(h_obj_next_row)] | obj[slot_offset(h_obj_next_row) + 1] << 8, t.path);
  }
  for (const Case& t : {Case{0x18, 0x48, 0, hold_above_player_left}, Case{0x19, 0x49, 1, hold_above_player_right}}) {
    SCOPED_TRACE(int(t.code));
    TranslatedUpdates u(reacting({{kState, t.code}}), [&t](QVContext* c) {
      calm_encounter(c);
      memory(c, w_player_facing) = uint8_t(t.path);
      memory(c, h_frame_tick) = 1;
    });
    const Obj& obj = u.run(t.stop);
    EXPECT_EQ(obj[kState], t.next);
    EXPECT_EQ(obj[kFlags] & 0x04, 0x04);
    EXPECT_EQ(obj[kCounterFlags], 0x14) << "the facing kept";
  }
}

// Held, it counts an event whenever h_frame_tick is 0 and breaks free at
// the fourth (the player's submode cleared); a change of the player's
// facing flips its own and runs the other held code in the same call, whose
// event counts too.
TEST(EncounterReactionHandler, HeldItFollowsThePlayerAndBreaksFree) {
  struct Case {
    uint8_t code, substate, tick, facing;
    int substate_after;  // -1: back to the main handler
    uint8_t counter_after;
    uint16_t stop;
  };
  const Case cases[] = {{0x48, 0, 1, 0, 0, 0x14, hold_above_player_left},
                        {0x48, 1, 0, 0, 2, 0x14, hold_above_player_left},
                        {0x49, 1, 0, 1, 2, 0x14, hold_above_player_right},
                        {0x48, 0, 1, 1, 0, 0x94, hold_above_player_right},
                        {0x49, 1, 0, 0, 3, 0x94, hold_above_player_left},
                        {0x49, 2, 0, 0, -1, 0x94, kReturnMarker},
                        {0x48, 3, 0, 0, -1, 0x14, kReturnMarker}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.code) << " substate " << int(t.substate) << " tick "
                                    << int(t.tick) << " facing " << int(t.facing));
    TranslatedUpdates u(reacting({{kState, t.code}, {kSubstate, t.substate}, {kFlags, kInUse | 0x04}}),
                        [&t](QVContext* c) {
                          calm_encounter(c);
                          memory(c, w_player_facing) = t.facing;
                          memory(c, h_frame_tick) = t.tick;
                          memory(c, h_player_submode) = 0x33;
                        });
    const Obj& obj = u.run(t.stop);
    if (t.substate_after < 0) {
      expect_back_in_the_main_handler(u, obj, t.counter_after & 0x80);
      EXPECT_EQ(u.byte(h_player_submode), 0);
    } else {
      EXPECT_EQ(obj[kSubstate], t.substate_after);
      EXPECT_EQ(obj[kCounterFlags], t.counter_after);
      EXPECT_EQ(u.byte(h_player_submode), 0x33);
    }
  }
}

}  // namespace

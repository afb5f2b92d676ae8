// The walker of types 0x40 and 0x41 (bank 34): its start and fall with the
// first landing's silence, the blink and the colours of its hits left, the
// set-ups of its state table, the ten hits and the defeat that ends the
// level; each update entered as the slot loop enters it and checked where it
// returns or goes on in a shared behaviour of bank 08.

#include "ppu/ppu.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// The walker of `type` in STATE with its counter flags, on the fixtures'
// floor, its template's fields.
Obj walker_in(uint8_t state, uint8_t counter_flags = 0x0A, uint8_t type = 0x40) {
  return with(object(type, heavy_walker), {{kState, state}, {kCounterFlags, counter_flags}, {kProps, 0x90},
                                            {kBoxTop, 0xE8}, {kBoxBottom, 0}, {kAttr, 0}, {kSubstate, 0},
                                            {kPrestep, 0}, {kFrameTable, 0x43}, {kFrameTable + 1, 0x71}});
}

void no_song_change(QVContext* c) {
  memory(c, w_progress_flags) = 1;  // the level's music left alone
  free_slots(c);
}

// Spawned high above the floor: the first update installs the main handler,
// the second faces the player; then it falls 1, 2 ... 7 and 8 pixels an
// update, lands on the floor's top without sound or shake and sets up the
// walk; a later fall's landing shakes the ground with its sound.
TEST(HeavyWalker, FallsFasterAndLandsSilentlyTheFirstTime) {
  const Obj spawned = with(walker_in(0x00), {{kHandler, heavy_walker_init & 0xFF},
                                             {kHandler + 1, heavy_walker_init >> 8}, {kY, 0x40}});
  TranslatedUpdates u(spawned, no_song_change);
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {slot_offset(h_heavy_walker_first_landing), 1}, {kHandler, heavy_walker & 0xFF},
                                    {kHandler + 1, heavy_walker >> 8}}));
  const Obj& started = u.run();
  EXPECT_EQ(started[kState], 0x30);
  EXPECT_EQ(started[kCounterFlags], 0x0A) << "right of the player: facing left";
  EXPECT_EQ(started[kFrame], 0);
  EXPECT_EQ(started[kProps], 0x90);
  std::vector<int> steps;
  uint16_t y = y_of(started);
  while (u.obj()[kState] == 0x30 && steps.size() < 20) {
    const Obj& obj = u.run();
    steps.push_back(y_of(obj) - y);
    y = y_of(obj);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8, 8, 8, 4}));
  EXPECT_EQ(y, 0x00A0) << "on the floor's top";
  EXPECT_EQ(u.obj()[kState], 0x01);
  EXPECT_EQ(u.obj()[slot_offset(h_heavy_walker_first_landing)], 0);
  EXPECT_EQ(u.sound(), 0);
  EXPECT_EQ(u.byte(w_effect_timer), 0);

  TranslatedUpdates later(with(walker_in(0x30), {{kY, 0x98}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_heavy_walker_first_landing), 0}}), no_song_change);
  for (int update = 0; update < 4; ++update) later.run();
  EXPECT_EQ(later.obj()[kState], 0x01);
  EXPECT_EQ(later.sound(), 0x77);
  EXPECT_EQ(later.byte(w_effect_timer), 0x10);
}

// After a hit (h_obj_substate 0x40) the attribute toggles 15 times, sound
// 0x7C when the count reaches 0x28, and 5 on the 64th update: on the colour
// model between 5 and 0x10, on the monochrome one bit 4 flips (5 and 0x15).
TEST(HeavyWalker, BlinksAfterAHit) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    TranslatedUpdates u(with(walker_in(0x43), {{kSubstate, 0x40}, {kAttr, 5}, {slot_offset(h_obj_countdown), 0xFF}}), no_song_change,
                        model);
    int toggles = 0;
    uint8_t attr = 5;
    for (int update = 1; update <= 64; ++update) {
      u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      const Obj& obj = u.run();
      if (obj[kSubstate] != 0 && obj[kAttr] != attr) ++toggles;
      attr = obj[kAttr];
      EXPECT_TRUE(attr == 5 || attr == (model == QV_TEST_COLOUR ? 0x10 : 0x15)) << int(attr);
      EXPECT_EQ(u.sound(), obj[kSubstate] == 0x28 ? 0x7C : 0) << "update " << update;
    }
    EXPECT_EQ(toggles, 15);
    EXPECT_EQ(attr, 5);
    EXPECT_EQ(u.obj()[kSubstate], 0);
  }
}

// The colours 1 and 2 of object palette 5 by the hits left; none written on
// the monochrome model.
TEST(HeavyWalker, ColoursShowTheHitsLeft) {
  struct Case {
    uint8_t hits;
    uint16_t colour_1, colour_2;
  };
  for (const Case t : {Case{0x0A, 0x7FFF, 0x03E0}, {0x09, 0x7FFF, 0x03E0}, {0x08, 0x7FFF, 0x7FE0},
                       {0x07, 0x7FFF, 0x7FE0}, {0x06, 0x7FFF, 0x7C00}, {0x05, 0x7FFF, 0x7C00},
                       {0x04, 0x7FFF, 0x7C1F}, {0x03, 0x7FFF, 0x7C1F}, {0x02, 0x03FF, 0x001F},
                       {0x00, 0x03FF, 0x001F}}) {
    SCOPED_TRACE(int(t.hits));
    TranslatedUpdates u(walker_in(0x43, uint8_t(0x80 | t.hits)), [](QVContext* c) {
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
    });
    u.call(heavy_walker_colours, 0);
    const auto& obj = u.c()->ppu->obj_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(obj + 0x2A, obj + 0x2E),
              (std::vector<uint8_t>{uint8_t(t.colour_1), uint8_t(t.colour_1 >> 8), uint8_t(t.colour_2),
                                    uint8_t(t.colour_2 >> 8)}));
  }
  TranslatedUpdates mono(walker_in(0x43, 0x81), [](QVContext* c) {
    for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
  }, QV_TEST_MONOCHROME);
  mono.run();
  for (const uint8_t byte : mono.c()->ppu->obj_palette_ram) ASSERT_EQ(byte, 0x5A);
}

// The set-ups of the contact codes, facing left and right: frames, box,
// contact kind (bit 7 of the props kept), counts, and where the update goes
// on.
TEST(HeavyWalker, ContactCodesSetUpTheirReactions) {
  const auto knocked = [](uint8_t state) {
    return std::vector<std::pair<int, int>>{{kPrestep, 0x8F}, {kState, state}, {kAttr, 5},    {slot_offset(h_obj_motion_index), 0},
                                            {slot_offset(h_obj_speed), 2},   {slot_offset(h_obj_countdown), 4},  {kWork, 4},    {kTimer, 7},
                                            {kBoxLeft, 0xF2}, {kBoxRight, 0x0D}, {kProps, 0x80}};
  };
  const auto turned_over = [](uint8_t state, int timer, std::vector<std::pair<int, int>> more) {
    more.insert(more.end(), {{kState, state}, {kWork, 4}, {kTimer, timer}, {kBoxLeft, 0xF2}, {kBoxRight, 0x0D}});
    return more;
  };
  const std::vector<std::pair<int, int>> pushed = {{kAttr, 5}, {kBoxLeft, 0xF2}, {kBoxRight, 0x0D}, {kProps, 0x90},
                                                   {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}};
  std::vector<EventSetUp> events = {
      {0x02, 6, 7, plus(pushed, {{kState, 0x32}}), kReturnMarker},
      {0x03, 6, 7, plus(pushed, {{kState, 0x33}}), kReturnMarker},
      {0x04, 8, 0x0B, knocked(0x38), kReturnMarker},
      {0x08, 8, 0x0B, knocked(0x38), kReturnMarker},
      {0x05, 8, 0x0B, knocked(0x39), kReturnMarker},
      {0x09, 8, 0x0B, knocked(0x39), kReturnMarker},
      {0x29, 8, 0x0B, plus(knocked(0x38), {{kFlags, 0x0B}}), kReturnMarker},
      {0x28, 8, 0x0B, plus(knocked(0x39), {{kFlags, 0x0B}}), kReturnMarker},
      {0x0B, 2, 2, {{kState, 0x3B}, {slot_offset(h_obj_speed), 2}}, slide_right_step},
      {0x0C, 5, 5, {{kState, 0x3C}, {slot_offset(h_obj_speed), 2}}, slide_left_step},
      {0x14, 8, 0x0B, turned_over(0x44, 7, {{slot_offset(h_obj_motion_index), 0}, {kProps, 0x80}}), kReturnMarker},
      {0x15, 8, 0x0B, turned_over(0x45, 7, {{slot_offset(h_obj_motion_index), 0}, {kProps, 0x80}}), kReturnMarker},
      {0x16, 8, 0x0B, turned_over(0x46, 6, {{kAttr, 5}, {kProps, 0x80}}), slide_left_step},
      {0x17, 8, 0x0B, turned_over(0x47, 6, {{kAttr, 5}, {kProps, 0x80}}), slide_right_step},
      {0x18, 8, 0x0B, turned_over(0x48, 6, {}), hold_above_player_left},
      {0x19, 8, 0x0B, turned_over(0x49, 6, {}), hold_above_player_right},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_next_row) + 1, 0x42}, {kTimer, 0x76}},
       keep_at_player_right},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_next_row) + 1, 0x42}, {kTimer, 0x76}},
       keep_at_player_left},
      {0x22, -1, -1, {{kState, 0x52}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 2}}, knock_back_left_medium_step},
      {0x25, -1, -1, {{kState, 0x53}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 2}}, knock_back_right_medium_step},
  };
  expect_event_set_ups(
      [](uint8_t code, uint8_t counter_flags) { return walker_in(code, counter_flags); }, events, no_song_change);
}

// A hit: one fewer left with the blink and sound 0x19, knocked away from the
// player (level with him: to the right); while it strikes, sound 3 and no
// count; nine hits leave one, the tenth leaves the type-0 object of 3E:4B7C
// at once and starts the defeat.
TEST(HeavyWalker, HitsCountDownToTheDefeat) {
  struct Case {
    const char* what;
    uint8_t flags, screen_x;
    uint8_t counter_after, substate, sound, state;
  };
  for (const Case t : {Case{"right of the player", kInUse, 0x60, 0x09, 0x40, 0x19, 0x38},
                       {"level with him", kInUse, kPlayer, 0x09, 0x40, 0x19, 0x38},
                       {"left of him", kInUse, 0x40, 0x09, 0x40, 0x19, 0x39},
                       {"striking", kInUse | 0x04, 0x60, 0x0A, 0x00, 0x03, 0x38}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(with(walker_in(0x0A), {{kFlags, t.flags}, {kScreenX, t.screen_x}}), no_song_change);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kCounterFlags], t.counter_after);
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(u.sound(), t.sound);
    EXPECT_EQ(obj[kState], t.state);
  }
  TranslatedUpdates u(walker_in(0x0A), no_song_change);
  for (int hit = 1; hit <= 10; ++hit) {
    u.on_both([](QVContext* c) {
      memory(c, h_obj + kState) = 0x0A;
      memory(c, h_obj + kFlags) = kInUse;
    });
    const Obj& obj = u.run();
    const bool defeat = hit == 10;
    EXPECT_EQ(obj[kCounterFlags], defeat ? 0 : 10 - hit) << "hit " << hit;
    EXPECT_EQ(obj[kState], defeat ? 0x3A : 0x38) << "hit " << hit;
    EXPECT_EQ(u.byte(w_object_slots) & 1, defeat ? 1 : 0) << "hit " << hit;
  }
  const std::vector<uint8_t> pickup = {0x00, 0x00, 0x33, 0xF4, 0x00, 0xFC, 0x03};
  for (size_t i = 0; i < pickup.size(); ++i) EXPECT_EQ(u.byte(uint16_t(w_object_slots + kType + i)), pickup[i]);
  EXPECT_EQ(u.byte(w_object_slots + kState), 0x19);
  EXPECT_EQ(u.word(w_object_slots + kHandler), 0x74E5);
  EXPECT_EQ(u.obj()[kFrameTable] | u.obj()[kFrameTable + 1] << 8, 0x4023);
  EXPECT_EQ(u.obj()[kAttr], 1);
  EXPECT_EQ(u.sound(), 0x19);
}

// The defeat lasts 108 updates, the last 35 blinking; in the 108th type
// 0x40 ends the level with 1, type 0x41 with 2, and the slot is freed.
TEST(HeavyWalker, DefeatEndsTheLevelInItsHundredAndEighthUpdate) {
  for (const auto& [type, progress] : {std::pair<uint8_t, uint8_t>{0x40, 1}, {0x41, 2}}) {
    SCOPED_TRACE(int(type));
    TranslatedUpdates u(walker_in(0x0A, 0x01, type), [](QVContext* c) {
      free_slots(c);
      memory(c, w_progress_flags) = 0;
      memory(c, w_music_replaced) = 1;
    });
    for (int update = 1; update <= 108; ++update) {
      const Obj& obj = u.run();
      SCOPED_TRACE(update);
      if (update < 108) {
        EXPECT_EQ(u.byte(w_progress_flags), 0);
        EXPECT_NE(obj[kFlags], 0);
        EXPECT_EQ(obj[kFlags] & 0x10, update >= 74 && update % 2 == 0 ? 0x10 : 0);
      } else {
        EXPECT_EQ(u.byte(w_progress_flags), progress);
        EXPECT_EQ(obj[kFlags], 0) << "freed";
      }
    }
  }
}

}  // namespace

namespace {

using namespace kinds;

// Walking after its stand (h_obj_work + 1 at 0): half a pixel an update, on
// odd ticks facing left and even ones facing right; a wall 18 pixels ahead on
// the left or 17 on the right, 4 pixels up, or a column ahead without floor
// turns it (0x13); no floor under it: off the ledge (0x11).
TEST(HeavyWalker, WalksAndTurnsAtWallsAndLedges) {
  const Obj walking = with(walker_in(0x31), {{slot_offset(h_obj_countdown), 0}, {kTimer, 5}, {kWork, 4}});
  const auto wall = [](int column) {
    return [column](QVContext* c) { player::block(c, kFloorRow - 1, column) = player::kSolid; };
  };
  const auto no_floor = [](int column) { return [column](QVContext* c) { player::block(c, kFloorRow, column) = 0; }; };
  const auto nothing = [](QVContext*) {};
  for (const WalkStep& t : {WalkStep{"left, odd tick", 0x0A, 0x0108, 1, nothing, 0x0107, 0x31},
                            {"left, even tick", 0x0A, 0x0108, 0, nothing, 0x0108, 0x31},
                            {"right, even tick", 0x8A, 0x0108, 0, nothing, 0x0109, 0x31},
                            {"right, odd tick", 0x8A, 0x0108, 1, nothing, 0x0108, 0x31},
                            {"wall 18 to the left", 0x0A, 0x0111, 1, wall(15), 0x0111, 0x13},
                            {"wall 19 to the left", 0x0A, 0x0112, 1, wall(15), 0x0111, 0x31},
                            {"wall 17 to the right", 0x8A, 0x00FF, 0, wall(17), 0x00FF, 0x13},
                            {"wall 18 to the right", 0x8A, 0x00FE, 0, wall(17), 0x00FF, 0x31},
                            {"no floor in the column to the left", 0x0A, 0x010F, 1, no_floor(15), 0x010F, 0x13},
                            {"no floor in the column to the right", 0x8A, 0x0100, 0, no_floor(17), 0x0100, 0x13},
                            {"no floor under it", 0x0A, 0x0108, 1, no_floor(16), 0x0108, 0x11}}) {
    expect_walk_step(walking, t);
  }
}

// The walk's set-up and its stand: the box and frame by the facing, ten
// updates standing with the steps' frames running (sound 0x8E with base + 1
// and base + 2), the front dangerous from the tenth, the first step in the
// eleventh at the earliest.
TEST(HeavyWalker, StandsTenUpdatesBeforeItsFirstStep) {
  for (const uint8_t facing : {uint8_t(0x0A), uint8_t(0x8A)}) {
    SCOPED_TRACE(int(facing));
    TranslatedUpdates u(walker_in(0x01, facing), [facing](QVContext* c) {
      no_song_change(c);
      memory(c, h_frame_tick) = facing & 0x80 ? 0 : 1;
    });
    const Obj& set_up = u.run();
    EXPECT_EQ(set_up[kState], 0x31);
    EXPECT_EQ(set_up[kBoxLeft], facing & 0x80 ? 0xF2 : 0xEE);
    EXPECT_EQ(set_up[kBoxRight], facing & 0x80 ? 0x11 : 0x0D);
    EXPECT_EQ(set_up[kFrame], facing & 0x80 ? 3 : 0);
    EXPECT_EQ(set_up[kProps], 0x90);
    const uint16_t x = x_of(set_up);
    const uint8_t base = set_up[kFrame];
    for (int update = 1; update <= 24; ++update) {
      u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      const Obj& obj = u.run();
      SCOPED_TRACE(update);
      EXPECT_EQ(obj[kProps], update > 10 ? 0xD1 : update == 10 ? 0x91 : 0x90) << "on the floor once it walks";
      EXPECT_EQ(x_of(obj), update <= 10 ? x : (facing & 0x80 ? x + update - 10 : x - (update - 10)));
      EXPECT_EQ(obj[kFrame], update < 12 ? base : update < 24 ? base + 1 : base);
      EXPECT_EQ(u.sound(), update == 12 ? 0x8E : 0);
    }
  }
}

// Off a ledge: hanging 20 updates, then 1, 2 ... pixels an update; landed,
// the turn, with the shake.
TEST(HeavyWalker, HangsTwentyUpdatesOffALedge) {
  TranslatedUpdates u(with(walker_in(0x11), {{kY, 0x60}}), no_song_change);
  EXPECT_EQ(u.run()[kState], 0x41);
  std::vector<int> steps;
  uint16_t y = y_of(u.obj());
  while (u.obj()[kState] == 0x41 && steps.size() < 40) {
    const Obj& obj = u.run();
    steps.push_back(y_of(obj) - y);
    y = y_of(obj);
  }
  std::vector<int> expected(20, 0);
  expected.insert(expected.end(), {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 4});
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(y, 0x00A0);
  EXPECT_EQ(u.obj()[kState], 0x13);
  EXPECT_EQ(u.sound(), 0x77);
}

}  // namespace

namespace {

using namespace kinds;

// Knocked back and at rest: stunned for 100 updates (the floor tested
// meanwhile), then six updates rising 3, 2, 1, 1, 1, 1 pixels, then the fall
// towards the player (state 0x00). The turn lasts 48 updates on the old
// facing's frame and ends in the walk's set-up facing the other way.
TEST(HeavyWalker, RecoversAndTurnsInTheirCounts) {
  TranslatedUpdates u(walker_in(0x0F), no_song_change);
  int stunned = 0;
  while (u.run()[kState] == 0x3F && stunned < 200) ++stunned;
  EXPECT_EQ(stunned + 1, 100) << "updates in the stun, its set-up's included";
  EXPECT_EQ(u.obj()[kState], 0x10);
  std::vector<int> rises;
  uint16_t y = y_of(u.obj());
  for (int update = 0; update < 7; ++update) {
    const Obj& obj = u.run();
    rises.push_back(y - y_of(obj));
    y = y_of(obj);
  }
  EXPECT_EQ(rises, (std::vector<int>{3, 2, 1, 1, 1, 1, 0}));
  EXPECT_EQ(u.obj()[kState], 0x00);

  TranslatedUpdates turn(walker_in(0x13, 0x8A), no_song_change);
  EXPECT_EQ(turn.run()[kFrame], 3);
  for (int update = 1; update < 48; ++update) ASSERT_EQ(turn.run()[kState], 0x43) << update;
  const Obj& turned = turn.run();
  EXPECT_EQ(turned[kState], 0x01);
  EXPECT_EQ(turned[kCounterFlags], 0x0A);
  EXPECT_EQ(turned[kFrame], 3) << "the frame kept during the turn";
}

// Held over the player's head it turns with him, in the update that sees his
// turn; a slide that starts without speed goes to the stun at once.
TEST(HeavyWalker, HeldTurnsWithThePlayerAndSlidesEndWithoutSpeed) {
  expect_held_turns([](uint8_t state, uint8_t counter_flags) { return walker_in(state, counter_flags); });
  for (const uint8_t state : {uint8_t(0x46), uint8_t(0x47)}) {
    TranslatedUpdates u(with(walker_in(state), {{slot_offset(h_obj_speed), 0}}), no_song_change);
    EXPECT_EQ(u.run()[kState], 0x0F);
  }
}

// The landing shake: sound 0x77 in any case, the shake only when none runs.
TEST(HeavyWalker, LandingShakeLeavesARunningShake) {
  for (const uint8_t running : {uint8_t(0), uint8_t(5)}) {
    TranslatedUpdates u(walker_in(0x43), [running](QVContext* c) { memory(c, w_effect_timer) = running; });
    u.call(heavy_walker_landing_shake, 0);
    EXPECT_EQ(u.sound(), 0x77);
    EXPECT_EQ(u.byte(w_effect_timer), running ? running : 0x10);
  }
}

// In the window with no temporary song: the alarm song once; out of it with
// one playing: the level's song back; neither while the level ends.
TEST(HeavyWalker, PlaysTheAlarmSongWhileInTheWindow) {
  struct Case {
    uint8_t flags, replaced, progress;
    uint16_t song;
  };
  for (const Case t : {Case{kInUse, 0, 0, 0x011F}, {0x01, 1, 0, 0x0107}, {kInUse, 0, 1, 0}, {0x01, 1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << int(t.flags) << int(t.replaced) << int(t.progress));
    TranslatedUpdates u(with(walker_in(0x43), {{kFlags, t.flags}, {slot_offset(h_obj_countdown), 0x20}}), [&](QVContext* c) {
      memory(c, w_alt_tileset_active) = 0;
      put(c, w_level_music, {0x01, 0x07});
      put(c, w_music_request, {0, 0});
      memory(c, w_music_replaced) = t.replaced;
      memory(c, w_progress_flags) = t.progress;
    });
    u.run();
    EXPECT_EQ(u.byte(w_music_request) << 8 | u.byte(w_music_request + 1), t.song);
  }
}

}  // namespace

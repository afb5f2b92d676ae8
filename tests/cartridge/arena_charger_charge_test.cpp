// Object type 0x3D, the charger, from its charge to its crash: the charge's
// frames, sounds and speeds, its limits, the slide's slowing and its move
// limits, the stop with its jump decision, the wait after it with the crash
// at the walls, and the third crash that ends the level.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFacingRight = 0x80;

// In the fight in SUBSTATE, at X 0100 with the set-up's fields.
Obj charger_in(int substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x3D, arena_charger_fight),
                       {{kSubstate, substate}, {kProps, 0x9A}, {kBoxTop, 0xE2}, {kBoxBottom, 0}, {kBoxLeft, 0xF6},
                        {kBoxRight, 0x09}, {kFrameTable, 0x71}, {kFrameTable + 1, 0x61}, {kCounterFlags, 0x14},
                        {kState, 0}, {kPrestep, 0}, {kAttr, 0}, {slot_offset(h_obj_motion_index), 0x55}});
  return with(obj, bytes);
}

// The charge as the pose leaves it.
Obj charging(uint8_t facing, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(charger_in(1, {{kCounterFlags, 0x14 | facing}, {kFrame, facing ? 0x0D : 0x0A}, {kWork, 4},
                             {kTimer, 4}, {slot_offset(h_arena_charger_run), 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_countdown), 0x33}}),
              bytes);
}

// The slide as the charge's end leaves it.
Obj sliding(uint8_t facing, int speed, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(charger_in(2, {{kCounterFlags, 0x14 | facing}, {kFrame, facing ? 0x14 : 0x12}, {kWork, 2},
                             {kTimer, 4}, {slot_offset(h_arena_charger_run), 0}, {slot_offset(h_obj_speed), speed}, {slot_offset(h_obj_countdown), 0x20}}),
              bytes);
}

// Each update: the screen X that the slot loop leaves from the position
// (X 0100 at screen X `start`) and no sound yet.
struct Screen {
  uint8_t start;
  void operator()(QVContext* c) const {
    put(c, h_sfx_request, {0, 0});
    memory(c, h_obj + kScreenX) = uint8_t(memory(c, h_obj + kX) + start);
  }
};

void fight_on(QVContext* c) {
  memory(c, w_level_kind) = 1;
  memory(c, w_slide_jump_flag) = 0;
}

// From the pose's end the charge shows its frames in a 16-update cycle (the
// first for 3 updates, then a step every 4, the sound 0x8E with each fourth
// step), stands for 15 updates and speeds up by one every 16 to 3 pixels.
TEST(ArenaChargerCharge, SpeedsUpThroughItsFrameCycle) {
  struct Case {
    uint8_t facing, start;
    int direction;
    std::vector<int> cycle;
  };
  for (const Case& t : {Case{0, 0xB0, -1, {0x0A, 0x0B, 0x0A, 0x0C}},
                        Case{kFacingRight, 0x00, 1, {0x0D, 0x0E, 0x0D, 0x0F}}}) {
    SCOPED_TRACE(int(t.facing));
    TranslatedUpdates u(charging(t.facing), fight_on);
    const Screen screen{t.start};
    int x = 0x0100;
    std::vector<int> sounds;
    for (int update = 1; update <= 64; ++update) {
      const Obj& obj = u.run(kReturnMarker, screen);
      const int speed = std::min(update / 16, 3);
      x += t.direction * speed;
      ASSERT_EQ(obj[kSubstate], 1) << update;
      EXPECT_EQ(obj[slot_offset(h_obj_speed)], speed) << update;
      EXPECT_EQ(x_of(obj), x) << update;
      const size_t step = update < 4 ? 0 : size_t((update - 4) / 4 + 1) % 4;
      EXPECT_EQ(obj[kFrame], t.cycle[step]) << update;
      if (u.sound() == 0x8E) sounds.push_back(update);
    }
    EXPECT_EQ(sounds, (std::vector<int>{16, 32, 48, 64}));
  }
}

// The limits are tested before the move with the speed of the update: below
// 3, screen X 0x3E facing left and 0x73 facing right; at 3 one pixel closer.
// Past them the slide starts at 1 pixel (2 from speed 3), without a move.
TEST(ArenaChargerCharge, EndsAtItsLimitsInASlide) {
  struct Case {
    uint8_t facing, speed, screen_x;
    bool goes_on;
  };
  const Case cases[] = {
      {0, 1, 0x3E, true},  {0, 1, 0x3D, false}, {0, 3, 0x3F, true},  {0, 3, 0x3E, false},
      {0, 0, 0x20, false}, {kFacingRight, 2, 0x72, true}, {kFacingRight, 2, 0x73, false},
      {kFacingRight, 3, 0x71, true}, {kFacingRight, 3, 0x72, false}, {kFacingRight, 0, 0xA0, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.speed) << " " << int(t.screen_x));
    const Obj before = charging(t.facing, {{slot_offset(h_obj_speed), t.speed}, {slot_offset(h_arena_charger_run), 0x05}, {kScreenX, t.screen_x},
                                           {kTimer, 2}});
    TranslatedUpdates u(before, fight_on);
    const Obj& obj = u.run();
    if (t.goes_on) {
      EXPECT_EQ(obj, with(before, {{slot_offset(h_arena_charger_run), 6}, {kTimer, 1}, {kX, t.facing ? t.speed : -t.speed & 0xFF},
                                   {kX + 1, t.facing ? 1 : 0}}));
    } else {
      EXPECT_EQ(obj, with(before, {{kFrame, t.facing ? 0x14 : 0x12}, {slot_offset(h_obj_speed), t.speed == 3 ? 2 : 1},
                                   {slot_offset(h_arena_charger_run), 0}, {slot_offset(h_obj_countdown), 0x20}, {kTimer, 4}, {kSubstate, 2}}));
    }
  }
}

// A slide at 1 pixel moves 7 pixels in 7 updates and stops in the 8th; at 2
// it moves 2 pixels for 7 updates and 1 for 8 and stops in the 16th: 22
// pixels. Its frames alternate every 4 updates, the scrape 0x45 with each
// odd one, on through the wait; at strength 4 the wait always follows the
// stop, 32 updates counting the stop's, and then, away from the wall, the
// wait of its next moves.
TEST(ArenaChargerCharge, SlidesSlowerThenStandsForItsWait) {
  struct Case {
    uint8_t facing;
    int speed, stop, pixels;
  };
  for (const Case& t : {Case{0, 1, 8, 7}, Case{0, 2, 16, 22}, Case{kFacingRight, 1, 8, 7},
                        Case{kFacingRight, 2, 16, 22}}) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << t.speed);
    TranslatedUpdates u(sliding(t.facing, t.speed), fight_on);
    const Screen screen{0x58};
    std::vector<int> scrapes, toggles;
    uint8_t frame = t.facing ? 0x14 : 0x12;
    int update = 0;
    for (bool sliding_on = true; sliding_on && update < 80;) {
      const Obj& obj = u.run(kReturnMarker, screen);
      ++update;
      if (u.sound() == 0x45) scrapes.push_back(update);
      if (obj[kFrame] != frame) toggles.push_back(update);
      frame = obj[kFrame];
      sliding_on = obj[kSubstate] == 2;
      if (update == t.stop) {
        EXPECT_EQ(obj[slot_offset(h_obj_speed)], 0);
        EXPECT_EQ(x_of(obj), t.facing ? 0x0100 + t.pixels : 0x0100 - t.pixels);
        EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x1F) << "the stop's update counts in the wait";
      }
    }
    EXPECT_EQ(update, t.stop + 31);
    EXPECT_EQ(x_of(u.obj()), t.facing ? 0x0100 + t.pixels : 0x0100 - t.pixels);
    for (size_t i = 0; i + 1 < toggles.size(); ++i) EXPECT_EQ(toggles[i], 4 * int(i + 1));
    for (size_t i = 0; i < scrapes.size(); ++i) EXPECT_EQ(scrapes[i], 4 + 8 * int(i)) << "odd frames only";
    EXPECT_EQ(u.obj()[kSubstate], 3);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x20);
    EXPECT_EQ(u.obj()[kTimer], 0x10);
    EXPECT_EQ(u.obj()[kFrame], t.facing ? 0x04 : 0x00);
    EXPECT_EQ(u.byte(w_slide_jump_flag), 1);
  }
}

// The slide does not move where its shifted screen X has reached 0x38
// (facing left) or 0xCB (facing right); beyond the view's left edge the
// shifted value still counts as left.
TEST(ArenaChargerCharge, SlideStopsMovingAtTheViewsSides) {
  struct Case {
    uint8_t facing, screen_x;
    int moved;
  };
  for (const Case& t : {Case{0, 0x0E, -2}, Case{0, 0x0D, 0}, Case{0, 0xF0, 0}, Case{kFacingRight, 0xA0, 2},
                        Case{kFacingRight, 0xA1, 0}}) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.screen_x));
    const Obj before = sliding(t.facing, 2, {{slot_offset(h_arena_charger_run), 3}, {kScreenX, t.screen_x}, {kTimer, 2}});
    TranslatedUpdates u(before, fight_on);
    EXPECT_EQ(x_of(u.run()), 0x0100 + t.moved);
  }
}

// The stop's decision in the update whose speed reaches 0: a jump only after
// the first crash, with the player behind (strictly right of it facing left,
// left of it or level facing right) and the charger away from the wall, and
// while no slide's wait has ended since the last jump, on one tick in four.
TEST(ArenaChargerCharge, JumpsAtTheStopOnlyWithThePlayerBehind) {
  struct Case {
    const char* what;
    uint8_t strength, facing, screen_x, player_x, tick, flag;
    bool jumps;
  };
  const Case cases[] = {
      {"at strength 4 never", 4, 0, 0x40, 0x80, 0, 1, false},
      {"player behind, facing left", 3, 0, 0x40, 0x80, 0, 1, true},
      {"player level, facing left", 3, 0, 0x40, 0x40, 0, 1, false},
      {"player in front, facing left", 3, 0, 0x40, 0x20, 0, 1, false},
      {"by the left wall", 3, 0, 0x11, 0x80, 0, 1, false},
      {"just off the left wall", 3, 0, 0x12, 0x80, 0, 1, true},
      {"player level, facing right", 2, kFacingRight, 0x80, 0x80, 0, 1, true},
      {"player in front, facing right", 2, kFacingRight, 0x80, 0x81, 0, 1, false},
      {"by the right wall", 2, kFacingRight, 0x9E, 0x20, 0, 1, false},
      {"just off the right wall", 2, kFacingRight, 0x9D, 0x20, 0, 1, true},
      {"no wait ended, an odd tick", 3, 0, 0x40, 0x80, 1, 0, false},
      {"no wait ended, a tick of four", 3, 0, 0x40, 0x80, 4, 0, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const Obj before = sliding(t.facing, 1, {{kCounterFlags, 0x10 | t.facing | t.strength}, {slot_offset(h_arena_charger_run), 7},
                                             {kScreenX, t.screen_x}, {kTimer, 2}, {slot_offset(h_obj_motion_index), 0x55}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      memory(c, w_level_kind) = 1;
      memory(c, w_slide_jump_flag) = t.flag;
      memory(c, w_player_screen_x) = t.player_x;
      memory(c, h_frame_tick) = t.tick;
    });
    const Obj& obj = u.run();
    if (t.jumps) {
      EXPECT_EQ(obj, with(before, {{slot_offset(h_arena_charger_run), 8}, {slot_offset(h_obj_speed), 0}, {kTimer, 1}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x33},
                                   {kWork, 4}, {kSubstate, 4}}));
      EXPECT_EQ(u.sound(), 0x8D);
      EXPECT_EQ(u.byte(w_slide_jump_flag), 0);
    } else {
      EXPECT_EQ(obj, with(before, {{slot_offset(h_arena_charger_run), 8}, {slot_offset(h_obj_speed), 0}, {kTimer, 1}, {slot_offset(h_obj_countdown), 0x1F}}));
      EXPECT_EQ(u.byte(w_slide_jump_flag), t.flag);
    }
  }
}

// The wait's end: in the crash zones (shifted screen X below 0x3C facing
// left, 0xC8 or more facing right) a crash, a point of strength less and the
// fall; the third crash also ends the level.
TEST(ArenaChargerCharge, CrashesIntoTheWallAtTheWaitsEnd) {
  struct Case {
    uint8_t facing, strength, screen_x;
    bool crashes;
  };
  const Case cases[] = {
      {0, 4, 0x12, false}, {0, 4, 0x11, true},  {0, 2, 0xF0, true}, {kFacingRight, 3, 0x9D, false},
      {kFacingRight, 3, 0x9E, true}, {kFacingRight, 2, 0x9E, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.strength) << " " << int(t.screen_x));
    const Obj before = sliding(t.facing, 0, {{kCounterFlags, 0x10 | t.facing | t.strength}, {slot_offset(h_obj_countdown), 1},
                                             {kScreenX, t.screen_x}, {kTimer, 2}});
    TranslatedUpdates u(before, [](QVContext* c) {
      memory(c, w_level_kind) = 1;
      memory(c, w_progress_flags) = 0;
      put(c, w_step_timer, {0x34, 0x12});
    });
    const Obj& obj = u.run();
    EXPECT_EQ(u.byte(w_slide_jump_flag), 1);
    if (!t.crashes) {
      EXPECT_EQ(obj, with(before, {{kTimer, 0x10}, {slot_offset(h_obj_countdown), 0x20}, {kSubstate, 3}, {kFrame, t.facing ? 4 : 0}}));
      continue;
    }
    EXPECT_EQ(obj, with(before, {{kTimer, 1}, {slot_offset(h_obj_countdown), 0}, {kFrame, t.facing ? 0x11 : 0x10},
                                 {kCounterFlags, 0x10 | t.facing | (t.strength - 1)}, {slot_offset(h_obj_motion_index), 0}, {kSubstate, 5}}));
    EXPECT_EQ(u.sound(), 0x9C);
    const bool third = t.strength == 2;
    EXPECT_EQ(u.byte(w_progress_flags), third ? 0x12 : 0);
    EXPECT_EQ(u.word(w_step_timer), third ? 0x01FE : 0x1234);
  }
}

// A player in front stops the charge: it starts again from speed 0 and
// stands for 15 updates; a strike on the back drives a slide on at speed 2,
// the count going on.
TEST(ArenaChargerCharge, ThePlayerStopsTheChargeAndDrivesTheSlide) {
  const Obj rushing = charging(0, {{slot_offset(h_obj_speed), 3}, {slot_offset(h_arena_charger_run), 0x31}, {kScreenX, 0x80}, {kTimer, 3}});
  TranslatedUpdates blocked(with(rushing, {{kState, 0x0B}}), fight_on);
  EXPECT_EQ(blocked.run(), with(rushing, {{slot_offset(h_obj_speed), 0}, {slot_offset(h_arena_charger_run), 1}, {kTimer, 2}}));
  const Obj standing = sliding(0, 0, {{slot_offset(h_arena_charger_run), 0x0B}, {slot_offset(h_obj_countdown), 0x12}, {kScreenX, 0x80}, {kTimer, 3}});
  TranslatedUpdates struck(with(standing, {{kState, 5}}), fight_on);
  EXPECT_EQ(struck.run(), with(standing, {{slot_offset(h_obj_speed), 2}, {slot_offset(h_arena_charger_run), 0x0C}, {kTimer, 2}, {kX, 0xFE}, {kX + 1, 0}}));
}

// While the level's kind is 0 the charge and the slide do nothing.
TEST(ArenaChargerCharge, WaitWhileTheFightIsOff) {
  for (const Obj& before : {charging(0, {{kScreenX, 0x80}}), sliding(kFacingRight, 2, {{kScreenX, 0x40}})}) {
    TranslatedUpdates u(with(before, {{kPrestep, 0x8F}}), [](QVContext* c) { memory(c, w_level_kind) = 0; });
    EXPECT_EQ(u.run_times(3), with(before, {{kPrestep, 0x8F}}));
  }
}

// Their pre-step clear ends a contact pause at the next even tick and leaves
// it on odd ones.
TEST(ArenaChargerCharge, ClearsTheContactPauseOnEvenTicks) {
  for (const int tick : {0, 1, 2, 0xFF}) {
    SCOPED_TRACE(tick);
    const Obj before = charging(0, {{kScreenX, 0x80}, {kPrestep, 0x8F}, {kTimer, 3}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      fight_on(c);
      memory(c, h_frame_tick) = uint8_t(tick);
    });
    EXPECT_EQ(u.run()[kPrestep], tick % 2 ? 0x8F : 0);
  }
}

}  // namespace

// The rising and sinking platforms of type 0x42: their inits, the start by
// the player on the middle, the rise with the player, the wait, the way back
// and its reversal by a hit from below, the sinking platform, and the pause
// while the player is in another sub-mode; each update entered as the slot
// loop enters it, the player on the fixtures' floor.

#include "support/template_spawn.h"

namespace {

using namespace kinds;

constexpr uint16_t kRising = rising_platform_template.address, kSinking = sinking_platform_template.address,
                   kHighRising = high_rising_platform_template.address;
constexpr uint8_t kStoodOn = 0x20;  // flags: the player stood on it last frame
constexpr uint16_t kY = 0x00B0;

// A platform from its template after its init, at rest at screen X
// `screen_x`, the alternative tile set `alt`, the player standing at screen
// X kPlayer on the fixtures' floor.
struct Platform {
  Platform(uint16_t level_template, uint8_t alt, uint8_t screen_x = kPlayer)
      : u(with(spawned_from_template(level_template, kY), {{kScreenX, screen_x}}), [=](QVContext* c) {
          player::stand_on_floor(c);
          memory(c, w_player_screen_x) = kPlayer;
          memory(c, w_alt_tileset_active) = alt;
          memory(c, h_player_submode) = 0;
        }) {
    u.run();
  }
  // One update, the player on it (bit 5 set by the pre-step) or not; no
  // sound requested before it.
  const Obj& run(bool stood_on) {
    return u.run(kReturnMarker, [=](QVContext* c) {
      if (stood_on) memory(c, h_obj) |= kStoodOn;
      memory(c, h_sfx_request + 1) = 0;
    });
  }
  uint16_t player_y() { return player::y_of(u.c()); }
  TranslatedUpdates u;
};

// The inits: the box's bottom (+7, or -9 for the high box) and sides, out of
// the object-against-object contact, the main handler.
TEST(Platform, InitsSetTheBoxAndHandler) {
  for (const auto& [level_template, bottom] : {std::pair{kRising, 0x07}, std::pair{kHighRising, 0xF7}}) {
    const Obj spawned = spawned_from_template(level_template, kY);
    TranslatedUpdates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{kBoxBottom, bottom}, {kBoxLeft, 0xE9}, {kBoxRight, 0x06},
                                      {kFlags, kInUse | 0x08}, {kHandler, platform & 0xFF},
                                      {kHandler + 1, platform >> 8}}));
  }
}

// Who starts which platform: the player on its middle (screen X from 0x12
// left of the platform's to 3 right of it, modulo 256) while the tile set
// suits it; otherwise bit 5 is cleared and it stays at rest.
TEST(Platform, StartsOnlyUnderThePlayerOnItsMiddle) {
  struct Case {
    const char* what;
    uint16_t level_template;
    uint8_t alt, screen_x;
    uint8_t state, sound;
  };
  for (const Case t : {Case{"rising, middle", kRising, 0, kPlayer, 0x2E, 0x4B},
                       {"rising, 0x12 to the left", kRising, 0, kPlayer + 0x12, 0x2E, 0x4B},
                       {"rising, 0x13 to the left", kRising, 0, kPlayer + 0x13, 0, 0},
                       {"rising, 3 to the right", kRising, 0, kPlayer - 3, 0x2E, 0x4B},
                       {"rising, 4 to the right", kRising, 0, kPlayer - 4, 0, 0},
                       {"rising, the other tile set", kRising, 1, kPlayer, 0, 0},
                       {"sinking, the other tile set", kSinking, 1, kPlayer, 0x2D, 0x4C},
                       {"sinking, the usual tile set", kSinking, 0, kPlayer, 0, 0},
                       {"rising, at screen X 0xFE (wrapped)", kRising, 0, 0xFE, 0, 0}}) {
    SCOPED_TRACE(t.what);
    Platform p(t.level_template, t.alt, t.screen_x);
    EXPECT_EQ(p.run(false)[kState], 0) << "nothing without the player on it";
    const Obj& obj = p.run(true);
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(obj[kSubstate], t.state);
    EXPECT_EQ(p.u.sound(), t.sound);
    EXPECT_EQ(obj[kFlags] & kStoodOn, t.state ? kStoodOn : 0) << "kept for the first move";
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.state || t.screen_x == kPlayer ? 0x50 : 0x77);
    EXPECT_EQ(y_position(obj), kY);
  }
}

// The rising platform's timeline from its start (update 0): updates 1-79 up a
// pixel each with the player on it, 80 the top, 81-159 the wait (the player
// on it once in it), 160 the sound, 161-239 down a pixel each, the player
// who stood on it during the wait taken down once, 240 at rest again.
TEST(Platform, RisesWithThePlayerWaitsAndComesBack) {
  Platform p(kRising, 0);
  p.run(true);
  for (int update = 1; update <= 79; ++update) {
    const Obj& obj = p.run(true);
    ASSERT_EQ(y_position(obj), kY - update) << "update " << update;
    ASSERT_EQ(p.player_y(), player::kFloorY - update) << "update " << update;
    ASSERT_FALSE(obj[kFlags] & kStoodOn);
  }
  const Obj top = p.run(false);
  EXPECT_EQ(top[kState], 0x2F);
  EXPECT_EQ(top[kSubstate], 0x2F);
  EXPECT_EQ(top[slot_offset(h_obj_countdown)], 0xA0);
  EXPECT_EQ(y_position(top), kY - 79);
  for (int update = 81; update <= 159; ++update) {
    const Obj& obj = p.run(update == 100);
    ASSERT_EQ(y_position(obj), kY - 79) << "update " << update;
    ASSERT_EQ(p.u.sound(), 0) << "update " << update;
  }
  EXPECT_EQ(p.u.obj()[kFlags] & kStoodOn, kStoodOn) << "not cleared during the wait";
  p.run(false);
  EXPECT_EQ(p.u.sound(), 0x4C) << "update 160";
  const uint16_t player_at_top = p.player_y();
  for (int update = 161; update <= 239; ++update) {
    ASSERT_EQ(y_position(p.run(false)), kY - 79 + (update - 160)) << "update " << update;
  }
  EXPECT_EQ(p.player_y(), player_at_top + 1) << "taken down once, by the first descending update";
  const Obj& rest = p.run(false);
  EXPECT_EQ(rest[kState], 0);
  EXPECT_EQ(rest[kSubstate], 0);
  EXPECT_EQ(y_position(rest), kY);
}

// A hit from below (state 8 or 9) on the way down sends the platform back up
// in that update, exactly the pixels it had come down, to the top again; at
// the top, while rising or at rest a hit or another contact state is dropped
// and the phase runs on.
TEST(Platform, HitFromBelowOnTheWayDownSendsItBackUp) {
  for (const uint8_t hit : {0x08, 0x09}) {
    SCOPED_TRACE(int(hit));
    Platform p(kRising, 0);
    p.run(true);
    p.u.run_times(80 + 79 + 1 + 10);
    EXPECT_EQ(y_position(p.u.obj()), kY - 79 + 10);
    const Obj& reversed = p.u.run(kReturnMarker, [=](QVContext* c) { memory(c, h_obj + kState) = hit; });
    EXPECT_EQ(reversed[kState], 0x2C);
    EXPECT_EQ(reversed[kSubstate], 0x2C);
    EXPECT_EQ(y_position(reversed), kY - 79 + 9);
    p.u.run_times(9);
    EXPECT_EQ(y_position(p.u.obj()), kY - 79);
    const Obj& top = p.u.run();
    EXPECT_EQ(top[kState], 0x2F);
    EXPECT_EQ(top[slot_offset(h_obj_countdown)], 0xA0);
    EXPECT_EQ(y_position(top), kY - 79);
  }
  struct Case {
    const char* what;
    int updates_before;
    uint8_t state;
    int dy;
  };
  for (const Case t : {Case{"hit at the top", 100, 0x08, 0}, {"hit while rising", 10, 0x09, -1},
                       {"pushed while coming down", 170, 0x04, 1}, {"struck at rest", -1, 0x08, 0}}) {
    SCOPED_TRACE(t.what);
    Platform p(kRising, 0);
    if (t.updates_before >= 0) p.run(true);
    p.u.run_times(std::max(t.updates_before, 0));
    const Obj before = p.u.obj();
    const Obj& obj = p.u.run(kReturnMarker, [=](QVContext* c) { memory(c, h_obj + kState) = t.state; });
    EXPECT_EQ(obj[kState], before[kSubstate]);
    EXPECT_EQ(y_position(obj), y_position(before) + t.dy);
  }
}

// The sinking platform: 79 pixels down, the player with it while he has no
// ground under his feet, then still for good.
TEST(Platform, SinkingPlatformSinksAndStays) {
  Platform p(kSinking, 1);
  p.run(true);
  p.u.on_both([](QVContext* c) { player::put_position(c, 0x0060, player::kStartX); });
  const Obj& first = p.run(true);
  EXPECT_EQ(y_position(first), kY + 1);
  EXPECT_EQ(p.player_y(), 0x0061) << "no ground under him";
  p.u.on_both([](QVContext* c) { player::put_position(c, player::kFloorY, player::kStartX); });
  const Obj& on_ground = p.run(true);
  EXPECT_EQ(y_position(on_ground), kY + 2);
  EXPECT_EQ(p.player_y(), player::kFloorY) << "he stays on the ground";
  EXPECT_FALSE(on_ground[kFlags] & kStoodOn);
  p.u.run_times(77);
  EXPECT_EQ(y_position(p.u.obj()), kY + 79);
  p.u.run_times(50);
  EXPECT_EQ(y_position(p.u.obj()), kY + 79) << "at the bottom for good";
  EXPECT_EQ(p.u.obj()[kState], 0x2D);
}

// In a player sub-mode other than 0 and 2 the platform under the player does
// nothing in the update but clear bit 5; without him on it the phase runs.
TEST(Platform, PausesUnderThePlayerInAnotherSubMode) {
  struct Case {
    uint8_t submode;
    bool stood_on;
    int dy;
  };
  for (const Case t : {Case{1, true, 0}, {0x81, true, 0}, {0x81, false, -1}, {2, true, -1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.submode) << (t.stood_on ? " on it" : ""));
    Platform p(kRising, 0);
    p.run(true);
    p.u.run_times(10);
    const Obj before = p.u.obj();
    const uint16_t player_y = p.player_y();
    p.u.on_both([=](QVContext* c) { memory(c, h_player_submode) = t.submode; });
    const Obj& obj = p.run(t.stood_on);
    EXPECT_EQ(y_position(obj), y_position(before) + t.dy);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], before[slot_offset(h_obj_countdown)] + (t.dy ? -1 : 0));
    EXPECT_FALSE(obj[kFlags] & kStoodOn);
    EXPECT_EQ(p.player_y(), player_y + (t.stood_on && t.dy ? -1 : 0));
  }
}

}  // namespace

// Type 0x10, the boss of bank 31, and its decoration child (type 0x11): the
// wait and the entrance, the blink, the rising poses and the patrol's watch,
// the grab, the reactions to contacts, the hit poses, the collapse that ends
// the level, the holds, the carry and the closing sequence, the colours of
// the colour model and the decoration's loop; each update entered as the slot
// loop enters it (00:3704 with B = 0x31) and checked where it returns.

#include "ppu/ppu.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kRight = 0x80;

// The boss as the template 3E:438B makes it: facing right with 7 hits, the
// slot's other bytes what its previous object left (0x77).
Obj spawned_boss() {
  return with(object(0x10, boss), {{kProps, 0x88}, {kBoxTop, 0xF9}, {kBoxBottom, 0}, {kFrame, 0x20}, {kAttr, 0x05},
                                   {kFrameTable, 0x4C}, {kFrameTable + 1, 0x42}, {kCounterFlags, 0x97},
                                   {kSubstate, 0}, {kState, 0}, {kPrestep, 0}, {kScreenX, 0x80}});
}

// The fighting boss in SUBSTATE with COUNTER_FLAGS (facing and hits), its
// room 0x34 to the left and 0x14 to the right, at screen X 0x80.
Obj fighting_boss(uint8_t substate, uint8_t counter_flags = 0x97) {
  return with(spawned_boss(), {{kHandler, boss_fight & 0xFF}, {kHandler + 1, boss_fight >> 8}, {kSubstate, substate},
                               {kCounterFlags, counter_flags}, {slot_offset(h_obj_countdown), 0x50}, {slot_offset(h_boss_room_left), 0x34},
                               {slot_offset(h_boss_room_right), 0x14}, {slot_offset(h_boss_blink), 0}, {kTimer, 0x30}});
}

// Runs updates, h_sfx_request cleared before each, until `done` holds (at
// most `limit`); returns how many ran.
int updates_until(Updates& u, const std::function<bool(const Obj&)>& done, int limit = 400) {
  for (int n = 1; n <= limit; ++n) {
    if (done(u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); }))) return n;
  }
  return -1;
}

void clear_sound(QVContext* c) { put(c, h_sfx_request, {0, 0}); }

// Before the camera stops: the first update sets the box and shows the
// waiting loop's first pair with its sound; out of the contact pass; the
// state 0x48 while the screen X is below 0xE0, else 0. The loop lasts 136
// frames: its sound comes again in the 137th update.
TEST(Boss, WaitsOutOfReachUntilTheCameraStops) {
  for (const uint8_t screen_x : {uint8_t(0xDF), uint8_t(0xE0)}) {
    TranslatedUpdates u(with(spawned_boss(), {{kScreenX, screen_x}}), [](QVContext* c) { memory(c, w_scroll_locked) = 0; });
    EXPECT_EQ(u.run(), with(spawned_boss(), {{kScreenX, screen_x}, {kPrestep, 0x81},
                                             {kState, screen_x < 0xE0 ? 0x48 : 0}, {kSubstate, 1},
                                             {kBoxBottom, 0x0E}, {kBoxLeft, 0xF4}, {kBoxRight, 0x0E},
                                             {kWork, 0x0E}, {kTimer, 16}, {kFrame, 0x21}}));
    EXPECT_EQ(u.sound(), 0x80);
    EXPECT_EQ(updates_until(u, [&](const Obj&) { return u.sound() == 0x80; }), 136);
    EXPECT_EQ(u.byte(w_player_hold), 0);
  }
}

// With the camera stopped at its first update: the hold, the song and the
// entrance's first step (frame 3 facing right) at once; the main handler
// installed by the 96th update, from which the fight starts in the low pose.
TEST(Boss, EntranceHoldsThePlayerAndTheFightStartsAfter96Frames) {
  TranslatedUpdates u(spawned_boss(), [](QVContext* c) {
    memory(c, w_scroll_locked) = 1;
    put(c, w_music_request, {0, 0});
  });
  const Obj& first = u.run();
  EXPECT_EQ(u.byte(w_player_hold), 1);
  EXPECT_EQ(u.big_endian_word(w_music_request), 0x0116);
  EXPECT_EQ(first[kSubstate], 2);
  EXPECT_EQ(first[kFrame], 0x23);
  EXPECT_EQ(first[kTimer], 12);
  EXPECT_EQ(u.run_times(94)[kFrame], 0x25);
  EXPECT_EQ(handler_of(u.obj()), boss);
  const Obj& fight = u.run();
  EXPECT_EQ(handler_of(fight), boss_fight);
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(fight[kState], 0);
  EXPECT_EQ(fight[kSubstate], 0);
  EXPECT_EQ(fight[slot_offset(h_boss_room_left)], 0x34);
  EXPECT_EQ(fight[slot_offset(h_boss_room_right)], 0x14);
  EXPECT_EQ(fight[slot_offset(h_boss_blink)], 0);
  EXPECT_EQ(u.run()[kSubstate], 1);
}

// The blink changes the attribute when its count falls to a multiple of 4:
// 0x05 and 0x13 on the colour model, bit 4 on the monochrome model.
TEST(Boss, BlinksAfterAHit) {
  struct Case {
    int model;
    uint8_t count, attr, attr_after;
  };
  for (const Case t : {Case{QV_TEST_COLOUR, 1, 0x05, 0x13}, {QV_TEST_COLOUR, 1, 0x13, 0x05},
                       {QV_TEST_COLOUR, 1, 0x07, 0x05}, {QV_TEST_COLOUR, 2, 0x05, 0x05},
                       {QV_TEST_MONOCHROME, 0x41, 0x05, 0x15}, {QV_TEST_MONOCHROME, 0x40, 0x15, 0x15}}) {
    SCOPED_TRACE(testing::Message() << "count " << int(t.count) << " attr " << int(t.attr));
    TranslatedUpdates u(with(fighting_boss(1), {{slot_offset(h_boss_blink), t.count}, {kAttr, t.attr}}), [](QVContext*) {}, t.model);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kAttr], t.attr_after);
    EXPECT_EQ(obj[slot_offset(h_boss_blink)], t.count - 1);
  }
}

// The poses last 16, 12 and 11 frames, each with its box and frame; sub-state
// 6 runs in frame 40 and starts the patrol with frame 0x29.
TEST(Boss, RisesThroughThreePosesThenPatrols) {
  struct Pose {
    int update;
    uint8_t frame, top, bottom, left, right;
  };
  TranslatedUpdates u(fighting_boss(0));
  int update = 0;
  for (const Pose t : {Pose{1, 0x26, 0xF9, 0x0E, 0xF5, 0x07}, {17, 0x27, 0xE9, 0x01, 0xEE, 0x00},
                       {29, 0x28, 0xDA, 0xEF, 0xE6, 0xF8}}) {
    SCOPED_TRACE(t.update);
    u.run_times(t.update - update - 1);
    const Obj& obj = u.run();
    update = t.update;
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(std::vector<int>(obj.begin() + kBoxTop, obj.begin() + kBoxRight + 1),
              (std::vector<int>{t.top, t.bottom, t.left, t.right}));
  }
  EXPECT_EQ(u.run_times(39 - update)[kSubstate], 6);
  const Obj& patrol = u.run();
  EXPECT_EQ(patrol[kSubstate], 7);
  EXPECT_EQ(patrol[kFrame], 0x29);
}

// The patrol's watch, with the screen X values + 0x2A compared: facing left
// the player at the boss's X or up to 15 pixels in front starts the attack;
// facing right the same X counts as behind; with 4 or 5 hits left only
// h_frame_tick AND 0x7F = 0 does. Otherwise it walks: 1 pixel, 2 with fewer
// than 6 hits left.
TEST(Boss, PatrolReachesForThePlayerInFront) {
  struct Case {
    uint8_t counter_flags, boss_x, player_x, tick, substate;
    int moved;
  };
  for (const Case t : {Case{0x07, 0x80, 0x80, 1, 0x08, 0}, {0x07, 0x80, 0x71, 1, 0x08, 0},
                       {0x07, 0x80, 0x70, 1, 0x07, -1}, {0x07, 0x80, 0x81, 1, 0x07, -1},
                       {0x87, 0x80, 0x80, 1, 0x07, 1}, {0x87, 0x80, 0x81, 1, 0x08, 0},
                       {0x87, 0x80, 0x8F, 1, 0x08, 0}, {0x87, 0x80, 0x90, 1, 0x07, 1},
                       {0x07, 0xE0, 0x10, 1, 0x07, -1}, {0x05, 0x80, 0x10, 0x80, 0x08, 0},
                       {0x05, 0x80, 0x80, 0x81, 0x07, -2}, {0x83, 0x80, 0x10, 1, 0x07, 2}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.counter_flags) << " " << int(t.boss_x) << " "
                                    << int(t.player_x) << " tick " << int(t.tick));
    const Obj before = with(fighting_boss(7, t.counter_flags), {{kScreenX, t.boss_x}, {slot_offset(h_boss_room_left), 0x20},
                                                                {slot_offset(h_boss_room_right), 0x28}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      memory(c, w_player_screen_x) = t.player_x;
      memory(c, h_frame_tick) = t.tick;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(x_of(obj) - x_of(before), t.moved);
    EXPECT_EQ(obj[slot_offset(h_boss_room_left)] + obj[slot_offset(h_boss_room_right)], 0x48);
  }
}

// At an end of its stretch it turns only with the player behind it: X moved
// by 0x30 towards the new facing, frame 0x29 or 9, the walk restarted; with
// the player in front out of reach it stands.
TEST(Boss, PatrolTurnsAtAnEndOnlyWithThePlayerBehind) {
  struct Case {
    uint8_t counter_flags, room_left, room_right, player_x, counter_after, frame;
    int moved;
  };
  for (const Case t : {Case{0x07, 0, 0x48, 0xA0, 0x87, 0x29, 0x30}, {0x07, 0, 0x48, 0x20, 0x07, 0x77, 0},
                       {0x87, 0x48, 0, 0x20, 0x07, 0x09, -0x30}, {0x87, 0x48, 0, 0xC0, 0x87, 0x77, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.counter_flags) << " player " << int(t.player_x));
    const Obj before = with(fighting_boss(7, t.counter_flags), {{slot_offset(h_boss_room_left), t.room_left}, {slot_offset(h_boss_room_right), t.room_right},
                                                                {kFrame, 0x77}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_player_screen_x) = t.player_x; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kCounterFlags], t.counter_after);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(x_of(obj) - x_of(before), t.moved);
    if (t.moved) {
      EXPECT_EQ(obj[kWork], 2);
      EXPECT_EQ(obj[kTimer], 7);
      EXPECT_EQ(obj[kBoxLeft], t.counter_after & kRight ? 0xE6 : 0x07);
    }
  }
}

// The wind-up lasts 39 frames with 6 or 7 hits left, 16 with 5 or fewer; the
// grab poses have contact kind 9 from the first pose's set-up to the end of
// the second, and leave box bottom 0x04 and 0x11; the pull-back leads to the
// low pose.
TEST(Boss, WindsUpAndReachesOutToGrab) {
  for (const auto& [counter_flags, wind_up] : {std::pair{0x97, 39}, {0x96, 39}, {0x95, 16}, {0x92, 16}}) {
    SCOPED_TRACE(counter_flags);
    TranslatedUpdates u(fighting_boss(8, uint8_t(counter_flags)));
    EXPECT_EQ(u.run()[kFrame], 0x2B);
    EXPECT_EQ(u.sound(), 0x82);
    EXPECT_EQ(updates_until(u, [](const Obj& obj) { return obj[kSubstate] == 0x0A; }) + 1, wind_up);
  }
  TranslatedUpdates u(fighting_boss(0x0A));
  const Obj& first_pose = u.run();
  EXPECT_EQ(first_pose[kProps], 0x89);
  EXPECT_EQ(first_pose[kBoxBottom], 0x04);
  EXPECT_EQ(first_pose[kFrame], 0x2C);
  EXPECT_EQ(u.run_times(6)[kSubstate], 0x0C);
  const Obj& second_pose = u.run();
  EXPECT_EQ(second_pose[kBoxBottom], 0x11);
  EXPECT_EQ(second_pose[kProps], 0x89);
  EXPECT_EQ(u.run_times(8)[kProps], 0x89);
  const Obj& ended = u.run();
  EXPECT_EQ(ended[kProps], 0x88);
  EXPECT_EQ(ended[kSubstate], 0x0E);
  EXPECT_EQ(u.run()[kFrame], 0x25);
  EXPECT_EQ(updates_until(u, [](const Obj& obj) { return obj[kSubstate] == 0; }), 13);
}

// A push moves it 2 pixels a frame on five frames within its room and ends on
// the sixth with the sub-state's countdown at 16; without room it only
// counts.
TEST(Boss, PushedAsideWithinItsRoom) {
  struct Case {
    uint8_t state, room_left, room_right;
    int moved;
  };
  for (const Case t : {Case{0x04, 0x34, 0x14, 10}, {0x05, 0x34, 0x14, -10}, {0x04, 0x47, 0x01, 0},
                       {0x05, 0x04, 0x44, -4}}) {
    SCOPED_TRACE(testing::Message() << int(t.state) << " room " << int(t.room_left) << " " << int(t.room_right));
    const Obj before = with(fighting_boss(1), {{kState, t.state}, {slot_offset(h_boss_room_left), t.room_left}, {slot_offset(h_boss_room_right), t.room_right}});
    TranslatedUpdates u(before);
    EXPECT_EQ(u.run()[kState], t.state + 0x30);
    const Obj& obj = u.run_times(5);
    EXPECT_EQ(obj[kState], 0);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x10);
    EXPECT_EQ(obj[kSubstate], 1);
    EXPECT_EQ(x_of(obj) - x_of(before), t.moved);
    EXPECT_EQ(obj[slot_offset(h_boss_room_left)] + obj[slot_offset(h_boss_room_right)], 0x48);
  }
}

// A touch from below sets up the pose the box top tells again; a state it
// does not know stays while the sub-state runs.
TEST(Boss, TouchFromBelowRestartsItsPose) {
  for (const auto& [top, pose] : {std::pair{0xF9, 0}, {0xE9, 2}, {0xDA, 4}}) {
    TranslatedUpdates u(with(fighting_boss(5), {{kState, 0x0E}, {kBoxTop, top}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0);
    EXPECT_EQ(obj[kSubstate], pose);
    EXPECT_EQ(u.sound(), 0x83);
  }
  TranslatedUpdates u(with(fighting_boss(1), {{kState, 0x0B}}));
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0x0B);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x4F);
}

// A hit: one hit fewer (two for a double hit, never below 1), the hit frame
// of the pose for 17 frames out of reach, then the blink and the hit pose,
// 64 frames with contact kind 0x1C, after which it rises again.
TEST(Boss, HitShowsItsFrameThenTheHitPose) {
  struct Case {
    uint8_t state, top, counter_flags, hits_after, frame, hit_pose, hit_pose_frame, next;
  };
  for (const Case t : {Case{0x08, 0xF9, 0x97, 6, 0x2E, 0x18, 0x2D, 0x02}, {0x09, 0xE9, 0x17, 6, 0x10, 0x1A, 0x0C, 0x04},
                       {0x0A, 0xDA, 0x97, 5, 0x32, 0x1C, 0x2B, 0x04}, {0x0A, 0xDA, 0x94, 2, 0x32, 0x1C, 0x2B, 0x04}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.top) << " " << int(t.counter_flags));
    TranslatedUpdates u(with(fighting_boss(7, t.counter_flags), {{kState, t.state}, {kBoxTop, t.top}}));
    const Obj& hit = u.run();
    EXPECT_EQ(hit[kState], 0x38);
    EXPECT_EQ(hit[kCounterFlags] & 0x0F, t.hits_after);
    EXPECT_EQ(hit[kFrame], t.frame);
    EXPECT_EQ(hit[kSubstate], t.hit_pose);
    EXPECT_EQ(hit[kPrestep], 0x81);
    EXPECT_EQ(u.sound(), t.state == 0x0A ? 0x19 : 0x00);
    const Obj& ended = u.run_times(16);
    EXPECT_EQ(ended[kState], 0);
    EXPECT_EQ(ended[slot_offset(h_boss_blink)], 0x40);
    EXPECT_EQ(u.sound(), 0x81);
    const Obj& pose = u.run();
    EXPECT_EQ(pose[kFrame], t.hit_pose_frame);
    EXPECT_EQ(pose[kProps], 0x9C);
    EXPECT_EQ(u.run_times(62)[kProps], 0x9C);
    const Obj& risen = u.run();
    EXPECT_EQ(risen[kProps], 0x88);
    EXPECT_EQ(risen[kSubstate], t.next);
    EXPECT_EQ(risen[slot_offset(h_boss_blink)], 0) << "the blink ends with the pose";
  }
}

// The child slot of a dump's slot table that holds the decoration, or -1.
int decoration_slot(Updates& u) {
  for (int slot = 0; slot < 8; ++slot) {
    const uint16_t base = uint16_t(w_object_slots + slot * 32);
    if ((u.byte(base) & 1) && u.byte(base + kType) == 0x11) return slot;
  }
  return -1;
}

// The defeat: the hit that leaves one hit installs the collapse, which
// reaches frame 0x1B after 171 frames from the high pose, 267 from the low
// pose (in the collapse's 172nd and 268th updates); then the decoration 16 pixels above it and 5 to the side it faces,
// the level's end and its last handler, out of reach for good. With every
// slot in use no decoration comes, and the level still ends.
TEST(Boss, DefeatCollapsesSpawnsItsDecorationAndEndsTheLevel) {
  struct Case {
    uint8_t top, counter_flags;
    int collapse;
    bool slots_full;
  };
  for (const Case t : {Case{0xDA, 0x92, 171, false}, {0xF9, 0x12, 267, false}, {0xDA, 0x92, 171, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.top) << " " << int(t.counter_flags) << " " << t.slots_full);
    const bool right = t.counter_flags & kRight;
    TranslatedUpdates u(with(fighting_boss(7, t.counter_flags), {{kState, 0x08}, {kBoxTop, t.top}}), [&](QVContext* c) {
      memory(c, w_progress_flags) = 0;
      for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + slot * 32)) = t.slots_full ? 1 : 0;
    });
    const Obj& defeated = u.run_times(17);
    EXPECT_EQ(handler_of(defeated), boss_defeat);
    EXPECT_EQ(defeated[kSubstate], 0x21);
    EXPECT_EQ(defeated[kProps], 0x9C);
    EXPECT_EQ(defeated[kCounterFlags] & 0x0F, 1);
    const uint8_t last = right ? 0x3B : 0x1B;
    EXPECT_EQ(updates_until(u, [&](const Obj& obj) { return obj[kFrame] == last; }), t.collapse + 1);
    EXPECT_EQ(handler_of(u.obj()), boss_collapsed);
    EXPECT_EQ(u.byte(w_progress_flags), 1);
    EXPECT_EQ(u.sound(), 0x46);
    EXPECT_EQ(u.obj()[kBoxTop], 0xF9);
    const int slot = decoration_slot(u);
    if (t.slots_full) {
      EXPECT_EQ(slot, -1);
    } else {
      ASSERT_GE(slot, 0);
      const uint16_t base = uint16_t(w_object_slots + slot * 32);
      EXPECT_EQ(u.word(base + kY), 0x00A0 - 16);
      EXPECT_EQ(u.word(base + kX), 0x0100 + (right ? 5 : -5));
      EXPECT_EQ(u.word(base + kHandler), boss_decoration);
    }
    EXPECT_EQ(u.run()[kPrestep], 0x81);
  }
}

// The captured player: the hold the grab pose's box bottom tells (0x11 low,
// 0x04 higher, else the carry at once); the holds put him beside it on the
// side it faces for 16 and 24 frames.
TEST(Boss, HoldsTheCapturedPlayerBesideIt) {
  for (const auto& [bottom, next] : {std::pair{0x11, 0x12}, {0x04, 0x14}, {0xEF, 0x16}}) {
    TranslatedUpdates u(with(fighting_boss(0x10), {{kBoxBottom, bottom}}));
    EXPECT_EQ(u.run()[kSubstate], next);
    EXPECT_EQ(u.sound(), 0xC8);
  }
  struct Case {
    uint8_t substate, counter_flags;
    int dy, dx, frames;
    uint8_t frame, next;
  };
  for (const Case t : {Case{0x12, 0x97, 0x1C, 0x0B, 16, 0x2D, 0x14}, {0x12, 0x17, 0x1C, -0x0C, 16, 0x2D, 0x14},
                       {0x14, 0x97, 0x0E, 5, 24, 0x2C, 0x16}, {0x14, 0x17, 0x0E, -7, 24, 0x0C, 0x16}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.substate) << " " << int(t.counter_flags));
    TranslatedUpdates u(with(fighting_boss(t.substate, t.counter_flags), {{kFrame, 0x2D}}));
    const Obj& obj = u.run_times(t.frames - 1);
    EXPECT_EQ(obj[kSubstate], t.substate + 1);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x00A0 + t.dy);
    EXPECT_EQ(u.big_endian_word(w_player_x), 0x0100 + t.dx);
    EXPECT_EQ(u.run()[kSubstate], t.next);
  }
}

// The carry: a pixel a frame back to the start (room 0x34 on the left), the
// player 3 pixels above its anchor, 1 to the side it faces away from; at the
// start the player is let go in the 49th frame, counting from the frame in
// which it arrives there.
TEST(Boss, CarriesThePlayerBackAndLetsHimGo) {
  for (const auto& [room_left, frames] : {std::pair{0x34, 49}, {0x30, 52}, {0x37, 51}}) {
    SCOPED_TRACE(room_left);
    const Obj before = with(fighting_boss(0x16, 0x17), {{slot_offset(h_boss_room_left), room_left}, {slot_offset(h_boss_room_right), 0x48 - room_left}});
    TranslatedUpdates u(before, [](QVContext* c) { memory(c, w_player_attach) = 1; });
    EXPECT_EQ(updates_until(u, [](const Obj& obj) { return obj[kSubstate] == 0x1E; }), frames);
    const Obj& obj = u.obj();
    EXPECT_EQ(x_of(obj), x_of(before) + 0x34 - room_left);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x00A0 - 3);
    EXPECT_EQ(u.big_endian_word(w_player_x), x_of(obj) + 1);
    EXPECT_EQ(obj[kFrame], 0x0B);
    EXPECT_EQ(obj[kPrestep], 0x8F);
    EXPECT_EQ(u.byte(w_player_attach), 0);
    EXPECT_EQ(u.sound(), 0x9B);
  }
}

// The closing sequence follows the player's sequence: the loop until it reads
// 0x10 (no step in that frame), 64 frames, the wait for 0x20, then 156 frames
// with sounds at counts 0x98, 0x90 and 0x88, and frame 4 (0x24) for good.
TEST(Boss, ClosingSequenceFollowsThePlayersSequence) {
  TranslatedUpdates u(with(fighting_boss(0x1E), {{kWork, 8}, {kTimer, 1}}), [](QVContext* c) { memory(c, w_object_pass_hold) = 2; });
  EXPECT_EQ(u.run()[kFrame], 0x33);
  EXPECT_EQ(u.run_times(200)[kSubstate], 0x1E) << "a sequence that skips 0x10 keeps it waiting";
  u.on_both([](QVContext* c) { memory(c, w_object_pass_hold) = 0x10; });
  const Obj frame_before = u.obj();
  const Obj& watching = u.run();
  EXPECT_EQ(watching[kSubstate], 0x1F);
  EXPECT_EQ(watching[kFrame], frame_before[kFrame]);
  u.on_both([](QVContext* c) { memory(c, w_object_pass_hold) = 0x20; });
  EXPECT_EQ(updates_until(u, [](const Obj& obj) { return obj[kSubstate] == 0x20; }), 65);
  EXPECT_EQ(u.obj()[kFrame], 0x36);
  std::vector<int> sounds;
  for (int n = 1; n <= 157; ++n) {
    u.run(kReturnMarker, clear_sound);
    if (u.sound() == 0x85) sounds.push_back(n);
  }
  EXPECT_EQ(sounds, (std::vector<int>{5, 13, 21}));
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0);
  EXPECT_EQ(u.obj()[kFrame], 0x24);
  EXPECT_EQ(u.obj()[kPrestep], 0x81);
}

// The colours: fewer than 4 hits left, the damaged colours in OBJ and BG
// palette 5; with 4 left nothing is written. The defeat colours always.
TEST(Boss, ColoursOfTheColourModel) {
  struct Case {
    uint16_t routine;
    uint8_t counter_flags;
    std::vector<uint8_t> obj, bg;
  };
  const std::vector<uint8_t> untouched(4, 0x5A), untouched_bg(8, 0x5A);
  for (const Case& t : {Case{boss_damaged_colours, 0x93, {0xFF, 0x01, 0x1F, 0x00},
                             {0xFF, 0x01, 0xFF, 0x7F, 0x1F, 0x00, 0x00, 0x00}},
                        Case{boss_damaged_colours, 0x94, untouched, untouched_bg},
                        Case{boss_defeat_colours, 0x97, {0x68, 0x09, 0x77, 0x02},
                             {0x68, 0x09, 0xFF, 0x7F, 0x77, 0x02, 0x00, 0x00}}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " " << int(t.counter_flags));
    TranslatedUpdates u(fighting_boss(0, t.counter_flags), [](QVContext* c) {
      ASSERT_TRUE(qv_read8(c, 0xFF40) & 0x80) << "the LCD on: the routines wait for an HBlank";
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
      for (uint8_t& byte : c->ppu->bg_palette_ram) byte = 0x5A;
    });
    u.call(t.routine, 0);
    const auto& obj = u.c()->ppu->obj_palette_ram;
    const auto& bg = u.c()->ppu->bg_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(obj + 0x2C, obj + 0x30), t.obj);
    EXPECT_EQ(std::vector<uint8_t>(bg + 0x28, bg + 0x30), t.bg);
  }
}

// The decoration: out of reach every run; frame 1 on its fourth run, frame 8
// on its 32nd, frame 0 again on its 36th with the step count reloaded.
TEST(BossDecoration, LoopsItsNineFrames) {
  const Obj spawned = with(object(0x11, boss_decoration), {{kProps, 0x10}, {kFrame, 0}, {kAttr, 1}, {kTimer, 4},
                                                            {kWork, 9}, {kCounterFlags, 0}, {kState, 0},
                                                            {kPrestep, 0}});
  TranslatedUpdates u(spawned);
  EXPECT_EQ(u.run_times(3)[kFrame], 0);
  EXPECT_EQ(u.obj()[kPrestep], 0x81);
  EXPECT_EQ(u.run()[kFrame], 1);
  EXPECT_EQ(u.run_times(28)[kFrame], 8);
  const Obj& looped = u.run_times(4);
  EXPECT_EQ(looped[kFrame], 0);
  EXPECT_EQ(looped[kWork], 9);
  EXPECT_EQ(looped[kTimer], 4);
}

}  // namespace

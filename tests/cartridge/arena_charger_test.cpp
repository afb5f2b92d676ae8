// Object type 0x3D, the charger, to its charge: the set-up that runs in the
// interpreter, the wait for the lock, the hold of the player and its song,
// the four phases of its entrance, the main handler's contact codes and
// substate dispatch, the restart and the pose with its end.

#include "support/lock_wait.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFacingRight = 0x80;

// As the level's spawn leaves it from its template 3E:461F.
Obj spawned_charger() {
  return with(object(0x3D, arena_charger_init),
              {{kSubstate, 0}, {kProps, 0x9A}, {kBoxTop, 0xE2}, {kBoxBottom, 0}, {kFrame, 0}, {kAttr, 0},
               {kFrameTable, 0x71}, {kFrameTable + 1, 0x61}, {kCounterFlags, 0x14}, {kState, 0}, {kPrestep, 0}});
}

// The charger at HANDLER with what its set-up wrote.
Obj charger_at(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(spawned_charger(), {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}, {kBoxLeft, 0xF6},
                                           {kBoxRight, 0x09}, {kTimer, 0x10}, {slot_offset(h_obj_countdown), 0x40}});
  return with(obj, bytes);
}

void in_the_fight(QVContext* c) {
  memory(c, w_level_kind) = 1;
  memory(c, w_player_hold) = 0;
}

// The set-up runs in the interpreter, the only fallback of the update: it
// writes the handler, the box's sides, the phase countdown and the timer,
// and nothing else.
TEST(ArenaCharger, SetUpRunsInTheInterpreterAndWritesOnlyItsFields) {
  Updates u(spawned_charger());
  EXPECT_EQ(u.run(), charger_at(arena_charger_lock_wait));
  int fallbacks = 0;
  for (const QVFallbackSite& site : u.c()->fallback_sites) {
    if (!site.in_use || site.address >= 0x8000) continue;
    ++fallbacks;
    EXPECT_EQ(site.bank, arena_charger_init.bank);
    EXPECT_EQ(site.address, arena_charger_init.address);
  }
  EXPECT_EQ(fallbacks, 1);
}

// Before the lock it only keeps out of the contact pass; at the lock it holds
// the player with the lock's value and asks for its song 0x0116.
TEST(ArenaCharger, WaitsForTheLockThenHoldsThePlayerWithItsSong) {
  const Obj waiting = charger_at(arena_charger_lock_wait);
  TranslatedUpdates u(waiting, before_the_lock);
  expect_waits_for_the_lock(u, waiting,
                            with(waiting, {{kPrestep, 0x81},
                                           {kHandler, arena_charger_stand & 0xFF},
                                           {kHandler + 1, arena_charger_stand >> 8}}),
                            0x0116);
}

// The whole entrance from the lock: 64 updates standing (frames 0 and 1 every
// 16), 48 shaking (frames 2 and 3 every 8, the rumble 0x9E in the 8th, 24th
// and 40th), 90 stamping (0x08 from the 1st, 0x02 with the thud 0x20 from
// the 14th, 44th and 74th, 0x08 from the 31st and 61st) and 30 standing; the
// player is held to the last of them, and the pose's restart follows in it.
TEST(ArenaCharger, PlaysItsEntranceAndLetsThePlayerGo) {
  TranslatedUpdates u(charger_at(arena_charger_stand), [](QVContext* c) { memory(c, w_player_hold) = 1; });
  std::vector<int> frames, rumbles, thuds;
  for (int update = 1; update <= 64; ++update) {
    u.on_both(quiet);
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kPrestep], 0x81);
    if (update < 64) frames.push_back(obj[kFrame]);
  }
  for (int update = 1; update < 64; ++update) EXPECT_EQ(frames[size_t(update - 1)], (update / 16) & 1) << update;
  EXPECT_EQ(handler_of(u.obj()), arena_charger_shake);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x30);
  EXPECT_EQ(u.obj()[kTimer], 8);
  EXPECT_EQ(u.obj()[kFrame], 2);
  frames.clear();
  for (int update = 1; update <= 48; ++update) {
    u.on_both(quiet);
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kPrestep], 0x81);
    frames.push_back(obj[kFrame]);
    if (u.sound() == 0x9E) rumbles.push_back(update);
  }
  for (int update = 1; update <= 48; ++update) EXPECT_EQ(frames[size_t(update - 1)], 2 + (update / 8) % 2) << update;
  EXPECT_EQ(rumbles, (std::vector<int>{8, 24, 40}));
  EXPECT_EQ(handler_of(u.obj()), arena_charger_stamp_in);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x5A);
  EXPECT_EQ(u.obj()[kWork], 4);
  EXPECT_EQ(u.obj()[kTimer], 1);
  frames.clear();
  for (int update = 1; update <= 90; ++update) {
    u.on_both([](QVContext* c) {
      quiet(c);
      memory(c, h_obj + kPrestep) = 0;
    });
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kPrestep], 0) << "touchable from here on";
    frames.push_back(obj[kFrame]);
    if (u.sound() == 0x20) thuds.push_back(update);
  }
  for (int update = 1; update < 90; ++update) {
    const int in_pair = (update - 1) % 30;
    EXPECT_EQ(frames[size_t(update - 1)], in_pair < 13 ? 0x08 : 0x02) << update;
  }
  EXPECT_EQ(thuds, (std::vector<int>{14, 44, 74}));
  EXPECT_EQ(handler_of(u.obj()), arena_charger_stand_last);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x1E);
  EXPECT_EQ(u.obj()[kFrame], 0);
  const Obj standing = u.obj();
  for (int update = 1; update < 30; ++update) {
    EXPECT_EQ(u.run(), with(standing, {{slot_offset(h_obj_countdown), 0x1E - update}})) << update;
    EXPECT_EQ(u.byte(w_player_hold), 1);
  }
  EXPECT_EQ(u.run(), with(standing, {{slot_offset(h_obj_countdown), 0}, {kWork, 0x0C}, {kTimer, 1}, {kSubstate, 0},
                                     {kHandler, arena_charger_fight & 0xFF}, {kHandler + 1, arena_charger_fight >> 8}}));
  EXPECT_EQ(u.byte(w_player_hold), 0);
}

// The main handler's contact codes, each with the substate and facing it
// meets: a touch on the front stops a charge, which runs again from speed 0
// in the same update; a strike on the back drives a slide on at speed 2;
// every other of the four codes is only cleared, and any other code stays.
// The substates here are the pose (its timer running, so it only counts)
// and the charge and slide (level kind 0: they do nothing else).
TEST(ArenaCharger, ReactsToItsContactCodesThenRunsItsSubstate) {
  struct Case {
    const char* what;
    uint8_t state, substate, facing;
    uint8_t state_after, speed_after, count_after, timer_after;
  };
  const Case cases[] = {
      {"front touched while charging left", 0x0B, 1, 0, 0, 0, 0, 5},
      {"front touched while charging right", 0x0C, 1, kFacingRight, 0, 0, 0, 5},
      {"back touched while charging left", 0x0C, 1, 0, 0, 3, 0x21, 5},
      {"back touched while charging right", 0x0B, 1, kFacingRight, 0, 3, 0x21, 5},
      {"front touched while sliding", 0x0B, 2, 0, 0, 3, 0x21, 5},
      {"struck while sliding left", 4, 2, 0, 0, 2, 0x21, 5},
      {"struck while sliding right", 5, 2, kFacingRight, 0, 2, 0x21, 5},
      {"struck while charging", 4, 1, 0, 0, 3, 0x21, 5},
      {"struck while posing", 5, 0, 0, 0, 3, 0x21, 4},
      {"touched while posing", 0x0B, 0, 0, 0, 3, 0x21, 4},
      {"touched from above", 0x0D, 0, 0, 0x0D, 3, 0x21, 4},
      {"a code of no meaning", 0x2A, 1, 0, 0x2A, 3, 0x21, 5},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const Obj before = charger_at(arena_charger_fight, {{kState, t.state}, {kSubstate, t.substate},
                                                        {kCounterFlags, 0x14 | t.facing}, {slot_offset(h_obj_speed), 3},
                                                        {slot_offset(h_arena_charger_run), 0x21}, {kTimer, 5}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_level_kind) = t.substate == 0 ? 1 : 0; });
    EXPECT_EQ(u.run(), with(before, {{kState, t.state_after}, {slot_offset(h_obj_speed), t.speed_after}, {slot_offset(h_arena_charger_run), t.count_after},
                                     {kTimer, t.timer_after}}));
  }
}

// A substate above 7 does nothing, the contact codes still cleared.
TEST(ArenaCharger, DoesNothingInASubstateAboveSeven) {
  for (const int substate : {8, 9, 0x10, 0x80, 0xFF}) {
    SCOPED_TRACE(substate);
    const Obj before = charger_at(arena_charger_fight, {{kSubstate, substate}, {kState, 0x0B}, {kWork, 0x33}});
    TranslatedUpdates u(before, in_the_fight);
    EXPECT_EQ(u.run(), with(before, {{kState, 0}}));
    EXPECT_EQ(u.sound(), 0);
  }
}

// From the restart the pose shows its six pairs last first, a thud 0x86 with
// each pair of 15 updates, and in its 99th update the charge's first frame
// and start values; facing right the same with its right frames.
TEST(ArenaCharger, PosesThenStartsItsCharge) {
  struct Case {
    uint8_t facing, end_frame;
    std::vector<int> pairs;
  };
  for (const Case& t : {Case{0, 0x0A, {0x00, 0x01, 0x00, 0x01, 0x02, 0x08}},
                        Case{kFacingRight, 0x0D, {0x04, 0x05, 0x04, 0x05, 0x06, 0x09}}}) {
    SCOPED_TRACE(int(t.facing));
    const Obj before = charger_at(arena_charger_fight, {{kSubstate, 0}, {kWork, 0x0C}, {kTimer, 1},
                                                        {kCounterFlags, 0x14 | t.facing}, {slot_offset(h_arena_charger_run), 0x55},
                                                        {slot_offset(h_obj_speed), 0x55}});
    TranslatedUpdates u(before, in_the_fight);
    const int durations[] = {20, 15, 16, 15, 16, 16};
    std::vector<int> frames, expected, thuds, expected_thuds;
    int update = 0;
    for (int pair = 0; pair < 6; ++pair) {
      if (durations[pair] == 15) expected_thuds.push_back(update + 1);
      for (int i = 0; i < durations[pair]; ++i) expected.push_back(t.pairs[size_t(pair)]);
      update += durations[pair];
    }
    for (update = 1; update <= 98; ++update) {
      u.on_both(quiet);
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kSubstate], 0);
      frames.push_back(obj[kFrame]);
      if (u.sound() == 0x86) thuds.push_back(update);
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(thuds, expected_thuds);
    EXPECT_EQ(u.run(), with(u.obj(), {{kFrame, t.end_frame}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_arena_charger_run), 0}, {kWork, 4}, {kTimer, 4},
                                      {kSubstate, 1}}));
  }
}

// While the level's kind is 0 the pose stands still: its timer does not run.
TEST(ArenaCharger, PoseWaitsWhileTheFightIsOff) {
  const Obj before = charger_at(arena_charger_fight, {{kSubstate, 0}, {kWork, 0x0C}, {kTimer, 1}});
  TranslatedUpdates u(before, [](QVContext* c) { memory(c, w_level_kind) = 0; });
  EXPECT_EQ(u.run_times(5), before);
}

}  // namespace

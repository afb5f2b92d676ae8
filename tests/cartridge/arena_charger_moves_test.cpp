// Object type 0x3D, the arena charger, between two charges: the wait with
// its toggling frames and its decision on both screen X + 0x2A (a turn
// toward a player behind it, a stamp at a player in front), the jump of 40
// pixels straight up and down, and the stamp's hop of 15 pixels with its
// solid sides, its thud and its lurch forward. Each starts from the fields
// its substate holds; the restart of the cycle, the start of the wait and the
// pre-step clear are the set-up's and the slide's, where the updates stop.
// The frames the jump and the stamp take from their pair tables, the stamp's
// call of the pre-step clear and the substate dispatch of the main handler
// come with those and are not run here.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFacingRight = 0x80;
constexpr uint8_t kStrength = 0x13;  // bit 4 from the template, two crashes to go

// In the fight at HANDLER (an update entered there, as the substate dispatch
// enters it), with the box and work bytes its set-up gives and BYTES.
Obj charger(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes) {
  const Obj obj = with(object(0x3D, handler),
                       {{kSubstate, 3}, {kProps, 0x9A}, {kBoxTop, 0xE2}, {kBoxBottom, 0}, {kBoxLeft, 0xF6},
                        {kBoxRight, 0x09}, {kFrame, 0x00}, {kAttr, 0}, {kFrameTable, 0x71}, {kFrameTable + 1, 0x61},
                        {kCounterFlags, kStrength}, {kState, 0}, {kPrestep, 0}, {kScreenY, 0x98}, {kScreenX, 0x58}});
  return with(obj, bytes);
}

void fight_on(QVContext* c) { memory(c, w_level_kind) = 0x33; }
void fight_off(QVContext* c) { memory(c, w_level_kind) = 0; }

// The wait after a slide: 32 updates standing with its frame toggled every
// 16, the countdown to 0, the decision in the 33rd (here a stamp).
TEST(ArenaChargerWait, StandsThirtyTwoUpdatesWithItsFramesToggling) {
  const Obj waiting = charger(arena_charger_wait, {{slot_offset(h_obj_countdown), 0x20}, {kTimer, 0x10}, {kScreenX, 0x80}});
  TranslatedUpdates u(waiting, fight_on);
  for (int update = 1; update <= 32; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0x20 - update);
    ASSERT_EQ(obj[kFrame], update >= 16 && update < 32 ? 0x01 : 0x00) << update;
    ASSERT_EQ(obj[kTimer], update % 16 ? 0x10 - update % 16 : 0x10) << update;
    ASSERT_EQ(x_of(obj), x_of(waiting));
    ASSERT_EQ(y_of(obj), y_of(waiting));
    ASSERT_EQ(obj[kSubstate], 3);
  }
  EXPECT_EQ(u.run()[kSubstate], 7) << "the player at screen X 0x50 stands in front of it";
}

// While the fight is off the wait does nothing at all, its timer included.
TEST(ArenaChargerWait, DoesNothingWhileTheFightIsOff) {
  const Obj waiting = charger(arena_charger_wait, {{slot_offset(h_obj_countdown), 0x05}, {kTimer, 1}});
  TranslatedUpdates u(waiting, fight_off);
  EXPECT_EQ(u.run_times(3), waiting);
}

// At the end of its wait: a player behind it (level or right of it facing
// left, left of it facing right, both screen X + 0x2A) turns it about and
// restarts its cycle; a player in front starts the stamp: its motion and
// pairs from the start, 30 updates, contact kind 0x1D with the props' top
// bits kept, and the sound 0x8D.
TEST(ArenaChargerWait, TurnsTowardAPlayerBehindOrStampsAtOneInFront) {
  struct Case {
    uint8_t facing, object_x, player_x;
    bool turns;
  };
  for (const Case& t : {Case{0, 0x58, 0x58, true}, Case{0, 0x58, 0x80, true}, Case{0, 0x58, 0x57, false},
                        Case{kFacingRight, 0x58, 0x57, true}, Case{kFacingRight, 0x58, 0x58, false},
                        Case{kFacingRight, 0x58, 0x90, false},
                        // just left of the view: 0xE0 + 0x2A is 0x0A, left of the player's 0x3A
                        Case{0, 0xE0, 0x10, true}, Case{kFacingRight, 0xE0, 0x10, false}}) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.object_x) << " " << int(t.player_x));
    const Obj waiting = charger(arena_charger_wait, {{slot_offset(h_obj_countdown), 0}, {kTimer, 5}, {kCounterFlags, kStrength | t.facing},
                                                     {kScreenX, t.object_x}, {kWork, 0x0C}, {slot_offset(h_obj_motion_index), 0x1F}});
    TranslatedUpdates u(waiting, [&](QVContext* c) {
      fight_on(c);
      memory(c, w_player_screen_x) = t.player_x;
    });
    if (t.turns) {
      EXPECT_EQ(u.run(arena_charger_restart),
                with(waiting, {{kTimer, 4}, {kCounterFlags, kStrength | (t.facing ^ kFacingRight)}}));
      EXPECT_EQ(u.sound(), 0);
    } else {
      EXPECT_EQ(u.run(), with(waiting, {{slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x1E}, {kWork, 4}, {kTimer, 1}, {kProps, 0x9D},
                                        {kSubstate, 7}}));
      EXPECT_EQ(u.sound(), 0x8D);
    }
  }
}

// The jump from its start, whether the fight is on or not: 36 updates of
// motion (up 40 pixels in 13, 13 at the top, down 40 in 10, the last offset
// held at the table's end), 15 standing, then the start of the wait; no
// pre-step is written.
TEST(ArenaChargerJump, GoesStraightUpFortyPixelsAndComesDownWhereItStarted) {
  const Obj jumping = charger(arena_charger_jump, {{kSubstate, 4}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x33}, {kWork, 4},
                                                   {kTimer, 1}, {kY, 0xE0}, {kY + 1, 0x00}});
  for (const auto fight : {fight_on, fight_off}) {
    TranslatedUpdates u(jumping, fight);
    std::vector<int> heights;
    for (int update = 1; update <= 51; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0x33 - update);
      ASSERT_EQ(obj[kPrestep], 0);
      ASSERT_EQ(x_of(obj), x_of(jumping));
      heights.push_back(0xE0 - y_of(obj));
    }
    const std::vector<int> rise = {5, 10, 15, 19, 23, 27, 30, 33, 35, 37, 38, 39, 40};
    EXPECT_EQ(std::vector<int>(heights.begin(), heights.begin() + 13), rise);
    EXPECT_EQ(std::vector<int>(heights.begin() + 13, heights.begin() + 26), std::vector<int>(13, 40));
    const std::vector<int> fall = {39, 37, 34, 30, 25, 20, 15, 10, 5, 0};
    EXPECT_EQ(std::vector<int>(heights.begin() + 26, heights.begin() + 36), fall);
    EXPECT_EQ(std::vector<int>(heights.begin() + 36, heights.end()), std::vector<int>(15, 0));
    EXPECT_EQ(u.obj()[kSubstate], 4);
    EXPECT_EQ(u.run(arena_charger_start_wait)[slot_offset(h_obj_countdown)], 0) << "the wait starts with no countdown";
    EXPECT_EQ(y_of(u.obj()), 0x00E0);
  }
}

// The stamp from its start, each update from after its pre-step clear: the
// hop of 15 pixels up and down in 14 updates, the thud 0x47 in the 19th with
// a lurch of 2 pixels forward unless it stands near the edge it faces
// (screen X below 0x20 facing left, 0x91 or more facing right), and in the
// 31st its contact kind 0x1A again and the start of the wait. The fight
// being off changes nothing.
TEST(ArenaChargerStamp, HopsInPlaceThudsAndLurchesForward) {
  struct Case {
    uint8_t facing, screen_x;
    int lurch;
  };
  for (const Case& t : {Case{0, 0x20, -2}, Case{0, 0x1F, 0}, Case{kFacingRight, 0x90, 2},
                        Case{kFacingRight, 0x91, 0}}) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.screen_x));
    const Obj stamping = charger(arena_charger_stamp + 3, {{kSubstate, 7}, {kProps, 0x9D}, {slot_offset(h_obj_motion_index), 0},
                                                           {slot_offset(h_obj_countdown), 0x1E}, {kWork, 4}, {kTimer, 1}, {kY, 0xE0},
                                                           {kY + 1, 0}, {kCounterFlags, kStrength | t.facing},
                                                           {kScreenX, t.screen_x}});
    TranslatedUpdates u(stamping, fight_off);
    std::vector<int> heights;
    for (int update = 1; update <= 30; ++update) {
      const Obj& obj = u.run(kReturnMarker, quiet);
      ASSERT_EQ(u.sound(), update == 19 ? 0x47 : 0) << update;
      ASSERT_EQ(x_of(obj), x_of(stamping) + (update >= 19 ? t.lurch : 0)) << update;
      ASSERT_EQ(obj[kProps], 0x9D);
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0x1E - update);
      heights.push_back(0xE0 - y_of(obj));
    }
    const std::vector<int> hop = {5, 9, 12, 14, 15, 15, 15, 15, 15, 14, 12, 9, 5, 0};
    EXPECT_EQ(std::vector<int>(heights.begin(), heights.begin() + 14), hop);
    EXPECT_EQ(std::vector<int>(heights.begin() + 14, heights.end()), std::vector<int>(16, 0));
    EXPECT_EQ(u.run(arena_charger_start_wait)[kProps], 0x9A);
    EXPECT_EQ(u.obj()[kSubstate], 7);
  }
}

}  // namespace

// Object type 0x3C, the grabber, until it grabs or is hit: its start 48
// pixels right of its place, the wait for the lock, the hold of the player
// and its song, the walk in to screen column 0x90, the stamp and the walk
// cycle; in the fight the substate dispatch, the patrol with its bounds and
// turns, the charge from the patrol and from close in front, the wind-up,
// the run at one or two pixels, the climb and the turn at an edge, and the
// return to the floor, slow when strong, to and fro when weak.

#include <set>
#include <tuple>

#include "support/lock_wait.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFacingRight = 0x80;
constexpr uint8_t kFloor = 0x98;

// As the level's spawn leaves it from its template.
Obj spawned_grabber() {
  return with(object(0x3C, arena_grabber_init),
              {{kSubstate, 0}, {kProps, 0x98}, {kBoxTop, 0xEC}, {kBoxBottom, 0}, {kFrame, 0}, {kAttr, 0x05},
               {kFrameTable, 0xDB}, {kFrameTable + 1, 0x5D}, {kCounterFlags, 0x15}, {kState, 0}, {kPrestep, 0}});
}

// The grabber at HANDLER with the box and the bytes its set-up gives.
Obj grabber_at(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(spawned_grabber(), {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}, {kBoxLeft, 0xF9},
                                           {kBoxRight, 0x06}, {kTimer, 0x10}, {slot_offset(h_obj_speed), 0x30}});
  return with(obj, bytes);
}

// In the fight, patrolling left on the floor in the arena's middle, with no
// pause or cooldown.
Obj fighting(std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = grabber_at(arena_grabber_fight, {{kWork, 8}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_arena_grabber_cooldown), 0}, {slot_offset(h_obj_speed), 0},
                                                   {slot_offset(h_arena_grabber_turn_pause), 0}, {kScreenY, kFloor}, {kScreenX, 0x58}});
  return with(obj, bytes);
}

// A charge under way, past its wind-up.
Obj charging(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(fighting({{kSubstate, 1}, {slot_offset(h_arena_grabber_level), 1}, {kTimer, 0x20}}), bytes);
}

Obj at_x(const Obj& obj, int x) { return with(obj, {{kX, x & 0xFF}, {kX + 1, (x >> 8) & 0xFF}}); }
Obj with_all(Obj obj, const std::vector<std::pair<int, int>>& bytes) {
  for (const auto& [offset, value] : bytes) obj[size_t(offset)] = uint8_t(value);
  return obj;
}

// The player's screen position.
std::function<void(QVContext*)> player_at(uint8_t y, uint8_t x) {
  return [y, x](QVContext* c) {
    memory(c, w_player_screen_y) = y;
    memory(c, w_player_screen_x) = x;
  };
}

// Each update's divider, frame tick and the screen position that the slot
// loop would leave from the position (the start's screen position at X 0100,
// Y 00A0).
struct Screen {
  uint8_t y, x;
  int tick = 0;
  uint16_t divider = 0;
  void operator()(QVContext* c) {
    quiet(c);
    memory(c, h_frame_tick) = uint8_t(tick);
    c->div_counter = divider;
    memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) - 0xA0 + y);
    memory(c, h_obj + kScreenX) = uint8_t(memory(c, h_obj + kX) + x);
  }
};

TEST(ArenaGrabber, StartsFortyEightPixelsRightOfItsPlace) {
  for (const int x : {0x0100, 0x01E0}) {
    SCOPED_TRACE(x);
    TranslatedUpdates u(at_x(spawned_grabber(), x));
    EXPECT_EQ(u.run(), at_x(grabber_at(arena_grabber_wait), x + 0x30));
  }
}

// Before the lock it only keeps out of the contact pass; at the lock it holds
// the player with the lock's value, asks for its song 0x0116 and sets its
// pause of 140 updates.
TEST(ArenaGrabber, WaitsForTheLockThenHoldsThePlayerWithItsSong) {
  const Obj waiting = grabber_at(arena_grabber_wait);
  TranslatedUpdates u(waiting, before_the_lock);
  expect_waits_for_the_lock(u, waiting,
                            with(waiting, {{kPrestep, 0x81},
                                           {kHandler, arena_grabber_walk_in & 0xFF},
                                           {kHandler + 1, arena_grabber_walk_in >> 8},
                                           {slot_offset(h_obj_countdown), 0x8C}}),
                            0x0116);
}

// 140 updates without a move, then a pixel left on even ticks with the frame
// toggled every 16 updates, until the screen X is 0x90 on an even tick; a
// grabber already left of the column walks on until its screen X comes round
// to it.
TEST(ArenaGrabber, WalksInAfterItsPauseToColumnNinety) {
  for (const uint8_t start : {0xA0, 0x8F}) {
    SCOPED_TRACE(int(start));
    TranslatedUpdates u(grabber_at(arena_grabber_walk_in, {{slot_offset(h_obj_countdown), 0x8C}, {kPrestep, 0x81}}));
    Screen screen{0xA0, start};
    for (int update = 1; update <= 140; ++update, ++screen.tick) {
      const Obj& obj = u.run(kReturnMarker, std::ref(screen));
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0x8C - update);
      ASSERT_EQ(x_of(obj), 0x0100);
      ASSERT_EQ(obj[kTimer], 0x10);
    }
    std::vector<int> toggles;
    int walk = 0;
    while (handler_of(u.obj()) == arena_grabber_walk_in && walk < 600) {
      ++walk;
      const uint8_t frame = u.obj()[kFrame];
      if (u.run(kReturnMarker, std::ref(screen))[kFrame] != frame) toggles.push_back(walk);
      ++screen.tick;
    }
    const int pixels = uint8_t(start - 0x90);
    EXPECT_EQ(walk, 2 * pixels + 1);
    EXPECT_EQ(x_of(u.obj()), 0x0100 - pixels);
    for (size_t i = 0; i < toggles.size(); ++i) EXPECT_EQ(toggles[i], 16 * int(i + 1));
    EXPECT_EQ(handler_of(u.obj()), arena_grabber_stamp);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x46);
    EXPECT_EQ(u.obj()[kWork], 8);
    EXPECT_EQ(u.obj()[kTimer], 1);
  }
}

// The stamp shows the walk cycle of its facing from the last pair, a cycle of
// 19 updates with the footstep as the 7-update pair starts, for 70 updates;
// then the fight starts with the player let go.
TEST(ArenaGrabber, StampsThroughTheWalkCycleThenLetsThePlayerGo) {
  struct Case {
    uint8_t facing;
    std::vector<int> pairs;
  };
  for (const Case& t : {Case{0, {0x00, 0x04, 0x05, 0x04}}, Case{kFacingRight, {0x02, 0x06, 0x07, 0x06}}}) {
    SCOPED_TRACE(int(t.facing));
    TranslatedUpdates u(grabber_at(arena_grabber_stamp, {{kWork, 8}, {slot_offset(h_obj_countdown), 0x46}, {kTimer, 1},
                                                         {kCounterFlags, 0x15 | t.facing}, {slot_offset(h_arena_grabber_cooldown), 0x55}}),
                        [](QVContext* c) { memory(c, w_player_hold) = 1; });
    std::vector<int> frames, expected, footsteps;
    for (int update = 1; update <= 69; ++update) {
      u.on_both(quiet);
      const Obj& obj = u.run();
      ASSERT_EQ(handler_of(obj), arena_grabber_stamp);
      ASSERT_EQ(obj[kPrestep], 0x81);
      frames.push_back(obj[kFrame]);
      if (u.sound() == 0x71) footsteps.push_back(update);
      const int in_cycle = (update - 1) % 19;
      expected.push_back(t.pairs[in_cycle < 6 ? 0 : in_cycle < 9 ? 1 : in_cycle < 16 ? 2 : 3]);
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(footsteps, (std::vector<int>{10, 29, 48, 67}));
    EXPECT_EQ(u.byte(w_player_hold), 1);
    const Obj& obj = u.run();
    EXPECT_EQ(handler_of(obj), arena_grabber_fight);
    EXPECT_EQ(std::vector<int>(obj.begin() + kWork + 1, obj.begin() + kWork + 5), (std::vector<int>{0, 0x78, 0, 0}));
    EXPECT_EQ(obj[kTimer], 0x10);
    EXPECT_EQ(obj[kFrame], 0x00);
    EXPECT_EQ(u.byte(w_player_hold), 0);
  }
}

// A substate the fight does not know becomes the patrol with a cooldown of
// the frame tick's low seven bits plus 16, and nothing moves.
TEST(ArenaGrabber, AnUnknownSubstateStartsAPatrol) {
  for (const int substate : {5, 6, 8, 0x16, 0x18, 0x80}) {
    SCOPED_TRACE(substate);
    const Obj before = fighting({{kSubstate, substate}, {slot_offset(h_arena_grabber_cooldown), 0x33}});
    TranslatedUpdates u(before, [](QVContext* c) { memory(c, h_frame_tick) = 0xF3; });
    EXPECT_EQ(u.run(), with(before, {{kSubstate, 0}, {slot_offset(h_arena_grabber_cooldown), 0x83}}));
  }
}

// One patrol update from the middle of the floor, the player level with the
// grabber's top or far above (no charge from close in front).
TEST(ArenaGrabber, PatrolsBetweenItsBoundsAndChargesThePlayerInFront) {
  struct Case {
    const char* what;
    uint8_t facing, screen_x, player_x, cooldown, pause;
    int tick;
    std::vector<std::pair<int, int>> after;
    int dx;
  };
  const std::vector<std::pair<int, int>> charge = {{slot_offset(h_arena_grabber_turn_pause), 0}, {slot_offset(h_arena_grabber_cooldown), 0}, {slot_offset(h_obj_countdown), 0x32}, {kWork, 8},
                                                   {kTimer, 1}, {kSubstate, 1}};
  const Case cases[] = {
      {"odd tick: the frame's toggle alone", 0, 0x58, 0x20, 5, 0, 1, {{slot_offset(h_arena_grabber_cooldown), 4}, {kTimer, 0x0F}}, 0},
      {"the turn's pause", 0, 0x58, 0x20, 0, 2, 0, {{slot_offset(h_arena_grabber_turn_pause), 1}}, 0},
      {"its end, facing left", 0, 0x58, 0x20, 3, 1, 0, {{slot_offset(h_arena_grabber_turn_pause), 0}, {slot_offset(h_arena_grabber_cooldown), 2}, {kFrame, 0x00}}, 0},
      {"its end, facing right", kFacingRight, 0x58, 0x20, 0, 1, 0, {{slot_offset(h_arena_grabber_turn_pause), 0}, {kFrame, 0x02}}, 0},
      {"left, the player on the left", 0, 0x58, 0x57, 0, 0, 0, charge, 0},
      {"left, the player on the left in the cooldown", 0, 0x58, 0x57, 2, 0, 0, {{slot_offset(h_arena_grabber_cooldown), 1}, {kTimer, 0x0F}}, -1},
      {"left, the player level", 0, 0x58, 0x58, 0, 0, 0, {{kTimer, 0x0F}}, -1},
      {"left, at its bound", 0, 0x18, 0x80, 0, 0, 0, {{kTimer, 0x0F}}, -1},
      {"left, past it", 0, 0x17, 0x80, 0, 0, 0, {{kTimer, 0x0F}, {kCounterFlags, 0x95}, {slot_offset(h_arena_grabber_turn_pause), 0x0B}, {kFrame, 0x0A}}, 0},
      {"right, the player level", kFacingRight, 0x58, 0x58, 0, 0, 0, charge, 0},
      {"right, the player on the left", kFacingRight, 0x58, 0x57, 0, 0, 0, {{kTimer, 0x0F}}, 1},
      {"right, below its bound", kFacingRight, 0x97, 0x20, 1, 0, 0, {{slot_offset(h_arena_grabber_cooldown), 0}, {kTimer, 0x0F}}, 1},
      {"right, at it", kFacingRight, 0x98, 0x20, 1, 0, 0, {{slot_offset(h_arena_grabber_cooldown), 0}, {kTimer, 0x0F}, {kCounterFlags, 0x15}, {slot_offset(h_arena_grabber_turn_pause), 0x0B}, {kFrame, 0x0A}}, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const Obj before = fighting({{kCounterFlags, 0x15 | t.facing}, {kScreenX, t.screen_x}, {slot_offset(h_arena_grabber_cooldown), t.cooldown},
                                 {slot_offset(h_arena_grabber_turn_pause), t.pause}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      player_at(0x50, t.player_x)(c);
      memory(c, h_frame_tick) = uint8_t(t.tick);
    });
    EXPECT_EQ(u.run(), at_x(with_all(before, t.after), 0x0100 + t.dx));
  }
}

// After each patrol step the player close in front starts a charge that
// stays on its height: from 24 pixels above to 8 below, up to 48 pixels
// ahead, level counting only when facing right.
TEST(ArenaGrabber, ThePlayerCloseInFrontStartsACharge) {
  struct Case {
    uint8_t facing, dy, dx;
    bool charges;
  };
  const Case cases[] = {{0, 0x08, 0xE0, true},  {0, 0x09, 0xE0, false}, {0, 0xE8, 0xE0, true},
                        {0, 0xE7, 0xE0, false}, {0, 0x00, 0xD0, true},  {0, 0x00, 0xCF, false},
                        {0, 0x00, 0x00, false}, {kFacingRight, 0x00, 0x2F, true},
                        {kFacingRight, 0x00, 0x30, false}, {kFacingRight, 0x00, 0x00, true}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.dy) << " " << int(t.dx));
    const Obj before = fighting({{kCounterFlags, 0x15 | t.facing}, {slot_offset(h_arena_grabber_cooldown), 0x40}});
    TranslatedUpdates u(before, player_at(uint8_t(kFloor + t.dy), uint8_t(0x58 + t.dx)));
    Obj expected = at_x(with(before, {{slot_offset(h_arena_grabber_cooldown), 0x3F}, {kTimer, 0x0F}}), t.facing ? 0x0101 : 0x00FF);
    if (t.charges) {
      expected = with(expected, {{slot_offset(h_arena_grabber_turn_pause), 0}, {slot_offset(h_arena_grabber_cooldown), 1}, {slot_offset(h_obj_countdown), 0x32}, {kWork, 8}, {kTimer, 1}, {kSubstate, 1}});
    }
    EXPECT_EQ(u.run(), expected);
  }
}

// The charge from the patrol climbs when the player is more than 20 pixels
// above the grabber.
TEST(ArenaGrabber, AChargeClimbsTowardAPlayerHighAbove) {
  for (const auto& [player_y, climbs] : std::vector<std::pair<uint8_t, bool>>{{0x83, true}, {0x84, false}}) {
    SCOPED_TRACE(int(player_y));
    TranslatedUpdates u(fighting(), player_at(player_y, 0x20));
    EXPECT_EQ(u.run()[slot_offset(h_arena_grabber_level)], climbs ? 0 : 1);
  }
}

// Its pause after a turn (h_obj_work + 4 down to 1), then the wind-up of 50
// updates in place with the walk cycle and the sound 0x99 at its end, then
// the run.
TEST(ArenaGrabber, WindsUpFiftyUpdatesAfterItsPause) {
  TranslatedUpdates u(charging({{slot_offset(h_arena_grabber_turn_pause), 3}, {slot_offset(h_obj_countdown), 0x32}, {kWork, 8}, {kTimer, 1}}));
  EXPECT_EQ(u.run()[slot_offset(h_arena_grabber_turn_pause)], 2);
  EXPECT_EQ(u.run()[slot_offset(h_arena_grabber_turn_pause)], 1);
  for (int update = 1; update <= 50; ++update) {
    u.on_both(quiet);
    const Obj& obj = u.run();
    ASSERT_EQ(x_of(obj), 0x0100);
    ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 50 - update);
    ASSERT_EQ(obj[slot_offset(h_arena_grabber_turn_pause)], 1);
    ASSERT_EQ(u.sound(), update == 50 ? 0x99 : update == 10 || update == 29 || update == 48 ? 0x71 : 0) << update;
  }
  EXPECT_NE(x_of(u.run()), 0x0100);
}

// The run: one or two pixels by bit 0 of the divider, either way, inside the
// bounds; at the first edge a turn with a pause of 4 updates, at the second
// the charge's end.
TEST(ArenaGrabber, RunsAtOneOrTwoPixelsAndTurnsOnceAtAnEdge) {
  for (const uint8_t facing : {uint8_t(0), kFacingRight}) {
    std::set<int> steps;
    for (const uint16_t divider : {uint16_t(0x0000), uint16_t(0x0100)}) {
      TranslatedUpdates u(charging({{kCounterFlags, 0x15 | facing}}));
      steps.insert(x_of(u.run(kReturnMarker, [divider](QVContext* c) { c->div_counter = divider; })) - 0x0100);
    }
    EXPECT_EQ(steps, facing ? (std::set<int>{1, 2}) : (std::set<int>{-2, -1})) << int(facing);
  }
  for (const auto& [facing, edge, inside] : std::vector<std::tuple<uint8_t, uint8_t, uint8_t>>{
           {0, 0x17, 0x18}, {kFacingRight, 0x98, 0x97}}) {
    SCOPED_TRACE(int(facing));
    EXPECT_NE(x_of(TranslatedUpdates(charging({{kCounterFlags, 0x15 | facing}, {kScreenX, inside}})).run()), 0x0100);
    const Obj at_edge = charging({{kCounterFlags, 0x15 | facing}, {kScreenX, edge}});
    TranslatedUpdates u(at_edge);
    EXPECT_EQ(u.run(), with(at_edge, {{slot_offset(h_arena_grabber_turn_pause), 5}, {kFrame, 0x0A}, {kCounterFlags, 0x15 | (facing ^ 0x80)},
                                      {kTimer, 0x1F}}));
    for (int pause = 4; pause >= 1; --pause) EXPECT_EQ(u.run()[slot_offset(h_arena_grabber_turn_pause)], pause);
    const Obj turned_at_edge = charging({{kCounterFlags, 0x15 | facing}, {kScreenX, edge}, {slot_offset(h_arena_grabber_turn_pause), 1}});
    TranslatedUpdates second(turned_at_edge);
    EXPECT_EQ(second.run(), with(turned_at_edge, {{kSubstate, 4}, {slot_offset(h_obj_countdown), 0x1E}, {kTimer, 0x10},
                                                  {kFrame, facing ? 0x02 : 0x00}}));
  }
}

// The climb: a pixel up above line 0x40, nothing above it, at it a pixel
// more or the charge's end by the divider; below strength 4 the height is
// judged on every update, the climb finishing that update.
TEST(ArenaGrabber, ClimbsToLineForty) {
  const auto run_once = [](const Obj& before, uint16_t divider = 0, uint8_t player_y = 0x20) {
    TranslatedUpdates u(before, player_at(player_y, 0x20));
    return u.run(kReturnMarker, [divider](QVContext* c) { c->div_counter = divider; });
  };
  const Obj climbing = charging({{slot_offset(h_arena_grabber_level), 0}, {kScreenY, 0x60}, {kScreenX, 0x50}});
  EXPECT_EQ(y_of(run_once(climbing)), 0x009F);
  EXPECT_EQ(y_of(run_once(with(climbing, {{kScreenY, 0x3F}}))), 0x00A0);
  std::set<std::pair<int, int>> at_line;
  for (const uint16_t divider : {uint16_t(0x0000), uint16_t(0x0100)}) {
    const Obj obj = run_once(with(climbing, {{kScreenY, 0x40}}), divider);
    at_line.insert({y_of(obj), obj[kSubstate]});
  }
  EXPECT_EQ(at_line, (std::set<std::pair<int, int>>{{0x009F, 1}, {0x00A0, 4}}));
  for (const auto& [strength, judged] : std::vector<std::pair<int, int>>{{5, 0}, {4, 0}, {3, 1}}) {
    SCOPED_TRACE(strength);
    const Obj obj = run_once(with(climbing, {{kCounterFlags, strength}}), 0, 0x60);
    EXPECT_EQ(obj[slot_offset(h_arena_grabber_level)], judged);
    EXPECT_EQ(y_of(obj), 0x009F);
  }
}

// The charge's end: a pause of 30 and the standing frame while strong,
// the walk cycle restarted below strength 3.
TEST(ArenaGrabber, EndsAChargeByItsStrength) {
  for (const auto& [strength, after] : std::vector<std::pair<int, std::vector<std::pair<int, int>>>>{
           {3, {{kSubstate, 4}, {slot_offset(h_obj_countdown), 0x1E}, {kTimer, 0x10}, {kFrame, 0x00}}},
           {2, {{kSubstate, 4}, {kWork, 8}, {kTimer, 1}}}}) {
    SCOPED_TRACE(strength);
    const Obj at_edge = charging({{kCounterFlags, strength}, {kScreenX, 0x17}, {slot_offset(h_arena_grabber_turn_pause), 1}, {kFrame, 0x05}});
    TranslatedUpdates u(at_edge);
    EXPECT_EQ(u.run(), with_all(at_edge, after));
  }
}

// The slow return: 30 updates of pause, then a pixel down an update to the
// floor, where the divider either turns it or not before the patrol; the
// player close in front starts a charge on any of its updates.
TEST(ArenaGrabber, ReturnsSlowlyToTheFloorWhenStrong) {
  std::set<int> facings;
  for (const uint16_t divider : {uint16_t(0x0000), uint16_t(0x0100)}) {
    TranslatedUpdates u(fighting({{kSubstate, 4}, {slot_offset(h_obj_countdown), 0x1E}, {kScreenY, 0x80}}),
                        player_at(0x20, 0x20));
    Screen screen{0x80, 0x58, 0, divider};
    int updates = 0;
    do {
      ++updates;
      u.run(kReturnMarker, std::ref(screen));
      ++screen.tick;
    } while (u.obj()[kSubstate] == 4 && updates < 100);
    EXPECT_EQ(updates, 30 + 0x18 + 1);
    EXPECT_EQ(y_of(u.obj()), 0x00A0 + 0x18);
    EXPECT_EQ(x_of(u.obj()), 0x0100);
    facings.insert(u.obj()[kCounterFlags]);
    if (u.obj()[kCounterFlags] != 0x15) {
      EXPECT_EQ(u.obj()[slot_offset(h_arena_grabber_turn_pause)], 0x0B);
      EXPECT_EQ(u.obj()[kFrame], 0x0A);
    }
  }
  EXPECT_EQ(facings, (std::set<int>{0x15, 0x95}));
  TranslatedUpdates near(fighting({{kSubstate, 4}, {slot_offset(h_obj_countdown), 0}, {kScreenY, 0x80}}), player_at(0x80, 0x40));
  const Obj& obj = near.run();
  EXPECT_EQ(obj[kSubstate], 1);
  EXPECT_EQ(y_of(obj), 0x00A1);
}

// The fast return below strength 3: two pixels an update to and fro between
// the charge's bounds, turning with a pause of 5, a pixel down on odd ticks,
// the patrol from the floor.
TEST(ArenaGrabber, RunsToAndFroBackToTheFloorWhenWeak) {
  TranslatedUpdates u(fighting({{kSubstate, 4}, {kCounterFlags, 0x12}, {kScreenY, 0x88}, {kScreenX, 0x1C}, {kTimer, 1}}));
  Screen screen{0x88, 0x1C};
  std::vector<int> xs;
  do {
    xs.push_back(u.run(kReturnMarker, std::ref(screen))[kScreenX]);
    ++screen.tick;
  } while (u.obj()[kSubstate] == 4 && xs.size() < 60);
  // 0x1C, 0x1A, 0x18, then past the bound the turn and its pause of 5
  const std::vector<int> expected_x = {0x1C, 0x1A, 0x18, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x16, 0x18};
  EXPECT_EQ(std::vector<int>(xs.begin(), xs.begin() + 11), expected_x);
  EXPECT_EQ(u.obj()[kSubstate], 0);
  EXPECT_EQ(y_of(u.obj()), 0x00A0 + 0x10);
  EXPECT_EQ(u.obj()[kTimer], 0x10);
  EXPECT_EQ(u.obj()[kFrame], 0x02);
  EXPECT_EQ(u.obj()[kCounterFlags], 0x92);
}

}  // namespace

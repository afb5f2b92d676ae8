// The arena opponent of type 0x39 (template 3E:45D9) until it is hit: its
// set-up 24 pixels up, the wait for the view's lock, the pause and its song,
// the descent to screen line 0x58 with the player held, the bobbing; in the
// fight the contact codes, the patrol's turns, the drop that starts only at
// frame tick 0, the landing with its fragments and shake, the rest and the
// rise; the touch check's two resume addresses.

#include "support/arena_opponent.h"
#include "support/code_layout.h"

namespace {

using namespace arena;

TEST(ArenaOpponent, SetUpStandsTwentyFourPixelsHigher) {
  for (const uint16_t y : {0x00A0, 0x0110}) {
    SCOPED_TRACE(y);
    const Obj obj = with(spawned(), {{kY, y & 0xFF}, {kY + 1, y >> 8}});
    TranslatedUpdates u(obj);
    EXPECT_EQ(u.run(), with(obj, {{kPrestep, 0x81}, {kHandler, arena_opponent_wait & 0xFF},
                                  {kHandler + 1, arena_opponent_wait >> 8}, {slot_offset(h_obj_speed), 0x18}, {slot_offset(h_obj_countdown), 0x3C},
                                  {kY, (y - 0x18) & 0xFF}, {kY + 1, (y - 0x18) >> 8}}));
  }
}

// Until the lock it only keeps out of the contact pass; the lock holds the
// player with its value and starts the pause with sound 0x92.
TEST(ArenaOpponent, WaitsUntouchableForTheLockThenHoldsThePlayer) {
  const Obj waiting = with(spawned(), {{kHandler, arena_opponent_wait & 0xFF}, {kHandler + 1, arena_opponent_wait >> 8}});
  TranslatedUpdates u(waiting, [](QVContext* c) {
    memory(c, w_scroll_locked) = 0;
    memory(c, w_player_hold) = 0;
  });
  for (int frame = 1; frame <= 3; ++frame) {
    u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
    EXPECT_EQ(u.run(), with(waiting, {{kPrestep, 0x81}})) << frame;
  }
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.sound(), 0);
  u.on_both([](QVContext* c) { memory(c, w_scroll_locked) = 1; });
  EXPECT_EQ(handler_of(u.run()), arena_opponent_pause.address);
  EXPECT_EQ(u.byte(w_player_hold), 1);
  EXPECT_EQ(u.sound(), 0x92);
}

// 60 frames from the set-up's count; the 60th sets the fighting box, the
// bob's and the frames' counts and requests song 0x0116.
TEST(ArenaOpponent, PausesSixtyFramesThenRequestsItsSong) {
  const Obj paused = with(spawned(), {{kHandler, arena_opponent_pause & 0xFF}, {kHandler + 1, arena_opponent_pause >> 8},
                                      {slot_offset(h_obj_countdown), 0x3C}, {kPrestep, 0x81}});
  TranslatedUpdates u(paused, [](QVContext* c) { put(c, w_music_request, {0, 0}); });
  for (int frame = 1; frame < 60; ++frame) ASSERT_EQ(u.run(), with(paused, {{slot_offset(h_obj_countdown), 60 - frame}})) << frame;
  EXPECT_EQ(u.word(w_music_request), 0);
  EXPECT_EQ(u.run(), with(paused, {{kHandler, arena_opponent_descent & 0xFF}, {kHandler + 1, arena_opponent_descent >> 8},
                                   {kBoxBottom, 0xF9}, {kBoxLeft, 0xFB}, {kBoxRight, 0x04}, {slot_offset(h_obj_motion_index), 0},
                                   {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 0xB4}, {kWork, 3}, {kTimer, 3}}));
  EXPECT_EQ(u.byte(w_music_request), 0x01);
  EXPECT_EQ(u.byte(w_music_request + 1), 0x16);
}

// A pixel down on even ticks only, the frames 0, 1, 2 three frames each; on
// screen line 0x58 (an even tick) the player is let go and the last hit's
// flag cleared.
TEST(ArenaOpponent, SinksOnEvenTicksToLineFiftyEightAndLetsThePlayerGo) {
  int tick = 0;
  TranslatedUpdates u(at(arena_opponent_descent, {{kY, 0x50}, {kFrame, 0}}), [](QVContext* c) {
    memory(c, w_player_hold) = 1;
    memory(c, w_arena_final_hit) = 1;
  });
  auto each = [&tick](QVContext* c) {
    memory(c, h_frame_tick) = uint8_t(tick);
    screen_line_from_y(c);
  };
  std::vector<int> frames;
  for (; tick < 16; ++tick) {
    const Obj& obj = u.run(kReturnMarker, each);
    ASSERT_EQ(y_of(obj), 0x50 + tick / 2 + 1) << tick;
    frames.push_back(obj[kFrame]);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2}));
  EXPECT_EQ(handler_of(u.obj()), arena_opponent_descent.address);
  EXPECT_EQ(u.byte(w_player_hold), 1);
  const Obj& settled = u.run(kReturnMarker, each);
  EXPECT_EQ(handler_of(settled), arena_opponent_bobbing.address);
  EXPECT_EQ(y_of(settled), 0x58);
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.byte(w_arena_final_hit), 0);
}

// 179 bob steps (five dips of 5 pixels and back, then 24 steps: 4 down),
// the 180th update hands over to the fight without one.
TEST(ArenaOpponent, BobsHundredAndEightyFramesThenFights) {
  TranslatedUpdates u(at(arena_opponent_bobbing, {{slot_offset(h_obj_countdown), 0xB4}}));
  int lowest = 0x58;
  for (int frame = 1; frame < 180; ++frame) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kPrestep], 0x81);
    ASSERT_EQ(handler_of(obj), arena_opponent_bobbing.address) << frame;
    lowest = std::max(lowest, int(y_of(obj)));
  }
  EXPECT_EQ(lowest, 0x58 + 5);
  EXPECT_EQ(y_of(u.obj()), 0x58 + 4);
  EXPECT_EQ(handler_of(u.run()), arena_opponent_fight.address);
  EXPECT_EQ(y_of(u.obj()), 0x58 + 4);
}

// Each contact code in the rise (its substate runs: a pixel up and the
// frame timer) on both forms of the player; a hit costs a point and stuns.
TEST(ArenaOpponent, ContactCodesStunPushOrAreCleared) {
  enum Outcome { kRuns, kEnds, kStunned, kPushed };
  struct Case {
    uint8_t state, counter_flags, alternate_form;
    Outcome outcome;
    uint8_t sound;
  };
  for (const Case t : {Case{0x00, kStrength5, 0, kRuns, 0}, {0x0A, kStrength5, 0, kStunned, 0x15},
                       {0x08, kStrength5, 0, kStunned, 0}, {0x09, kStrength5 | kRight, 0, kStunned, 0},
                       {0x02, kStrength5, 0, kEnds, 0}, {0x03, kStrength5, 0, kEnds, 0},
                       {0x02, kStrength5, 1, kPushed, 0}, {0x03, kStrength5, 1, kPushed, 0},
                       {0x08, kStrength5, 1, kRuns, 0}, {0x09, kStrength5, 1, kRuns, 0},
                       {0x0A, kStrength5, 1, kRuns, 0x15}, {0x01, kStrength5, 0, kRuns, 0},
                       {0x04, kStrength5, 0, kRuns, 0}, {0x0B, kStrength5, 0, kRuns, 0},
                       {0x28, kStrength5, 0, kRuns, 0}, {0x29, kStrength5, 0, kRuns, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " form " << int(t.alternate_form));
    const Obj before = fighting(3, {{kState, t.state}, {kCounterFlags, t.counter_flags}, {kY, 0x60}, {kScreenY, 0x60}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      fight_fixture(c);
      memory(c, w_alt_tileset_active) = t.alternate_form;
    });
    Obj expected = with(before, {{kState, 0}});
    switch (t.outcome) {
      case kRuns: expected = with(expected, {{kY, 0x5F}, {kTimer, 2}}); break;
      case kEnds: break;
      case kStunned:
        expected = with(expected, {{kCounterFlags, t.counter_flags - 1}, {kFrame, t.counter_flags & kRight ? 0x0D : 0x0C},
                                   {slot_offset(h_obj_countdown), 0x14}, {kSubstate, 4}});
        break;
      case kPushed: expected = with(expected, {{slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x14}, {kSubstate, 8}}); break;
    }
    EXPECT_EQ(u.run(), expected);
    EXPECT_EQ(u.sound(), t.sound);
    EXPECT_EQ(u.byte(w_arena_final_hit), 0);
  }
}

// The hit that brings the strength to 1 raises the last hit's flag; at 1 a
// hit costs nothing more.
TEST(ArenaOpponent, TheHitThatReachesOneRaisesTheLastHitsFlag) {
  struct Case {
    uint8_t counter_flags, after, final_hit;
  };
  for (const Case t : {Case{0x15, 0x14, 0}, {0x13, 0x12, 0}, {0x12, 0x11, 1}, {0x92, 0x91, 1}, {0x11, 0x11, 0}}) {
    SCOPED_TRACE(int(t.counter_flags));
    TranslatedUpdates u(fighting(0, {{kState, 8}, {kCounterFlags, t.counter_flags}}), fight_fixture);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kCounterFlags], t.after);
    EXPECT_EQ(obj[kSubstate], 4);
    EXPECT_EQ(u.byte(w_arena_final_hit), t.final_hit);
  }
}

// A drop starts only at tick 0, with the player below, inside the window and
// in the normal form; it sounds 0x94 and takes the drop's frames by facing.
TEST(ArenaOpponent, DropsOnlyAtFrameTickZero) {
  struct Case {
    uint8_t tick, flags, player_line, alternate_form, counter_flags;
    bool drops;
  };
  for (const Case t : {Case{0x00, kInUse, kPlayerBelow, 0, kStrength5, true},
                       {0x00, kInUse, kPlayerBelow, 0, kStrength5 | kRight, true},
                       {0x01, kInUse, kPlayerBelow, 0, kStrength5, false},
                       {0xFF, kInUse, kPlayerBelow, 0, kStrength5, false},
                       {0x00, kInUse, kPlayerBelow, 1, kStrength5, false},
                       {0x00, kInUse, 0x58, 0, kStrength5, false},
                       {0x00, 0x01, kPlayerBelow, 0, kStrength5, false}}) {
    SCOPED_TRACE(testing::Message() << "tick " << int(t.tick) << " flags " << int(t.flags) << " line "
                                    << int(t.player_line) << " form " << int(t.alternate_form));
    const Obj before = fighting(0, {{kFlags, t.flags}, {kCounterFlags, t.counter_flags}, {kTimer, 2}, {kWork, 2},
                                    {slot_offset(h_obj_motion_index), 5}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      fight_fixture(c);
      memory(c, h_frame_tick) = t.tick;
      memory(c, w_player_screen_y) = t.player_line;
      memory(c, w_alt_tileset_active) = t.alternate_form;
    });
    const Obj& obj = u.run();
    if (t.drops) {
      EXPECT_EQ(obj, with(before, {{kSubstate, 1}, {slot_offset(h_obj_motion_index), 0}, {kWork, 3}, {kTimer, 3},
                                   {kFrame, t.counter_flags & kRight ? 9 : 6}}));
      EXPECT_EQ(u.sound(), 0x94);
    } else {
      EXPECT_EQ(obj[kSubstate], 0);
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 6);  // the bob stepped on
      EXPECT_NE(u.sound(), 0x94);
    }
  }
}

// The patrol's turns by screen column (+ 0x2A below 0x4A: right; from 0xBA:
// left), with the turn frame, the cycle's count and sound 0x93 on every
// update in a zone; between them it goes on its way a pixel a frame.
TEST(ArenaOpponent, PatrolTurnsNearTheEdgesOfTheView) {
  struct Case {
    uint8_t column, counter_flags;
    int turn_frame;
    uint16_t x_after;
  };
  for (const Case t : {Case{0x1F, kStrength5, 3, 0x0101}, {0x20, kStrength5, -1, 0x00FF},
                       {0x8F, kStrength5 | kRight, -1, 0x0101}, {0x90, kStrength5 | kRight, 0, 0x00FF},
                       {0xD5, kStrength5 | kRight, 0, 0x00FF}, {0xD6, kStrength5, 3, 0x0101},
                       {0x10, kStrength5 | kRight, 3, 0x0101}}) {
    SCOPED_TRACE(int(t.column));
    const Obj before = fighting(0, {{kScreenX, t.column}, {kCounterFlags, t.counter_flags}, {kFrame, 1}, {kWork, 2}});
    TranslatedUpdates u(before, fight_fixture);
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(obj[kCounterFlags], t.x_after > 0x0100 ? t.counter_flags | kRight : t.counter_flags & ~kRight);
    EXPECT_EQ(obj[kFrame], t.turn_frame < 0 ? 1 : t.turn_frame);
    EXPECT_EQ(obj[kWork], t.turn_frame < 0 ? 2 : 3);
    EXPECT_EQ(u.sound(), t.turn_frame < 0 ? 0 : 0x93);
  }
}

// From Y 0x60: 25 frames hanging, then 1, 2, 3, 4, 5 and 7 pixels a frame
// until the query 8 pixels above its base meets the floor (its top at Y
// 0xA0): in the 40th frame, unmoved at 0xAE, it lands: sound 0x96, the
// rest's count, an 8-frame shake unless one runs, both fragments thrown.
TEST(ArenaOpponent, DropFallsFasterAndLandsOnTheFloor) {
  for (const uint8_t shake : {0, 3}) {
    SCOPED_TRACE(int(shake));
    TranslatedUpdates u(fighting(1, {{kY, 0x60}, {kFrame, 6}}), [shake](QVContext* c) {
      fight_fixture(c);
      memory(c, w_effect_timer) = shake;
    });
    std::vector<int> ys;
    for (int frame = 1; frame < 40; ++frame) {
      ys.push_back(y_of(u.run()));
      ASSERT_EQ(u.obj()[kSubstate], 1) << frame;
    }
    EXPECT_EQ(ys[24], 0x60);
    EXPECT_EQ(std::vector<int>(ys.begin() + 24, ys.end()),
              (std::vector<int>{0x60, 0x61, 0x63, 0x66, 0x6A, 0x6F, 0x76, 0x7D, 0x84, 0x8B, 0x92, 0x99, 0xA0, 0xA7, 0xAE}));
    const Obj& landed = u.run();
    EXPECT_EQ(y_of(landed), 0xAE);
    EXPECT_EQ(landed[kSubstate], 2);
    EXPECT_EQ(landed[slot_offset(h_obj_countdown)], 0x50);
    EXPECT_EQ(u.sound(), 0x96);
    EXPECT_EQ(u.byte(w_effect_timer), shake ? shake : 8);
    EXPECT_EQ(u.byte(w_object_slots) & 1, 1);
    EXPECT_EQ(u.byte(w_object_slots + 0x20) & 1, 1);
    EXPECT_EQ(u.byte(w_object_slots + 0x40), 0);
  }
}

// The left fragment's record (3E:4A25) is spawned first, so that with one
// free slot it alone is thrown; with none the landing goes on without them.
TEST(ArenaOpponent, LandingThrowsTheLeftFragmentFirst) {
  const Obj landing = fighting(1, {{kY, 0xAE}});
  TranslatedUpdates first(landing, fight_fixture);
  first.run(spawn_child_object_at_offset);
  EXPECT_EQ(first.c()->b << 8 | first.c()->c, 0x4A25);
  for (const int free_slot : {5, -1}) {
    SCOPED_TRACE(free_slot);
    TranslatedUpdates u(landing, [free_slot](QVContext* c) {
      fight_fixture(c);
      for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + slot * 32)) = slot == free_slot ? 0 : 1;
    });
    EXPECT_EQ(u.run()[kSubstate], 2);
    for (int slot = 0; slot < 8; ++slot) {
      EXPECT_EQ(u.byte(uint16_t(w_object_slots + slot * 32)), slot == free_slot ? 0x41 : 1) << slot;
    }
    if (free_slot >= 0) {
      const uint16_t spawned_slot = uint16_t(w_object_slots + free_slot * 32);
      EXPECT_EQ(u.byte(spawned_slot + kType), rom_byte(0x3E, 0x4A27));
      EXPECT_EQ(u.word(spawned_slot + kHandler), rom_word(0x3E, 0x4A25 + 21));
    }
  }
}

// 80 frames with the frames changing on every one; then sound 0x94 and the
// rise, in the first frame of its way.
TEST(ArenaOpponent, RestsEightyFramesThenRises) {
  for (const uint8_t facing : {kStrength5, uint8_t(kStrength5 | kRight)}) {
    SCOPED_TRACE(int(facing));
    TranslatedUpdates u(fighting(2, {{slot_offset(h_obj_countdown), 0x50}, {kTimer, 1}, {kFrame, 6}, {kCounterFlags, facing}}),
                        fight_fixture);
    std::vector<int> frames;
    for (int frame = 1; frame < 80; ++frame) {
      frames.push_back(u.run()[kFrame]);
      ASSERT_EQ(u.obj()[kSubstate], 2) << frame;
    }
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 4), (std::vector<int>{7, 8, 6, 7}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], 3);
    EXPECT_EQ(obj[kWork], 3);
    EXPECT_EQ(obj[kFrame], facing & kRight ? 3 : 0);
    EXPECT_EQ(u.sound(), 0x94);
  }
}

// A pixel up a frame; on line 0x58 exactly the patrol starts again with the
// bob from its start and speed 1.
TEST(ArenaOpponent, RisesToTheFightsLineAndPatrolsAgain) {
  TranslatedUpdates rising(fighting(3, {{kY, 0x5A}, {kScreenY, 0x5A}}), fight_fixture);
  EXPECT_EQ(y_of(rising.run()), 0x59);
  TranslatedUpdates back(fighting(3, {{slot_offset(h_obj_motion_index), 7}, {slot_offset(h_obj_speed), 2}}), fight_fixture);
  const Obj& obj = back.run();
  EXPECT_EQ(y_of(obj), 0x58);
  EXPECT_EQ(obj[kSubstate], 0);
  EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
  EXPECT_EQ(obj[slot_offset(h_obj_speed)], 1);
}

// Resumed at 33:5D17 the touch check runs from its first instruction (its
// unit's default block: here the player is in the normal form, so it ends
// there); at 33:5D1F the unit's own case decodes the operand byte and runs
// on into the push's set-up.
TEST(ArenaOpponent, TheTouchChecksUnitResumesAtBothOfItsAddresses) {
  TranslatedUpdates touch(at(arena_opponent_touch, {{kSubstate, 0}}), fight_fixture);
  const Obj& ended = touch.run();
  EXPECT_EQ(ended[kSubstate], 0);
  EXPECT_EQ(ended[slot_offset(h_obj_countdown)], 0);
  TranslatedUpdates operand(at(arena_opponent_touch.address + 8, {{kSubstate, 0}}), fight_fixture);
  const Obj& pushed = operand.run();
  EXPECT_EQ(pushed[kSubstate], 8);
  EXPECT_EQ(pushed[slot_offset(h_obj_countdown)], 0x14);
}

}  // namespace

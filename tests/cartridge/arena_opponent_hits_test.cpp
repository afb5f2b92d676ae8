// The arena opponent of type 0x39 (template 3E:45D9) after a hit: the stun
// and its end, the last hit's end of the level, the flashing retreat to
// screen line 0x0F with the flyer spawners' signal, the wait at the top and
// the slot count, the sink back, the push in the alternate form, and the
// defeat's rise, pause and swaying fall out of the view.

#include <algorithm>

#include "support/arena_opponent.h"

namespace {

using namespace arena;

constexpr uint8_t kSpawnerType = 0x3A;

// 19 frames out of the contact pass, frame kept; the 20th sounds 0x95 and
// starts the retreat, facing its way.
TEST(ArenaOpponentHits, StunLastsTwentyFramesThenRetreats) {
  for (const uint8_t facing : {uint8_t(0x14), uint8_t(0x94)}) {
    SCOPED_TRACE(int(facing));
    const Obj stunned = fighting(4, {{slot_offset(h_obj_countdown), 0x14}, {kFrame, 0x0C}, {kCounterFlags, facing}, {kTimer, 2}});
    TranslatedUpdates u(stunned, fight_fixture);
    for (int frame = 1; frame < 20; ++frame) {
      u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
      ASSERT_EQ(u.run(), with(stunned, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 20 - frame}})) << frame;
    }
    EXPECT_EQ(u.run(), with(stunned, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0}, {kWork, 3}, {kTimer, 3}, {kSubstate, 5},
                                      {kFrame, facing & kRight ? 3 : 0}}));
    EXPECT_EQ(u.sound(), 0x95);
  }
}

// At strength 1 the stun's end starts the defeat and the end of the level:
// state 0x48, the pause, progress flags 0x11 and the step timer 0x01E0.
TEST(ArenaOpponentHits, LastHitStartsTheEndOfTheLevel) {
  const Obj stunned = fighting(4, {{slot_offset(h_obj_countdown), 1}, {kFrame, 0x0D}, {kCounterFlags, 0x91}, {slot_offset(h_obj_speed), 1}});
  TranslatedUpdates u(stunned, [](QVContext* c) {
    fight_fixture(c);
    memory(c, w_progress_flags) = 0;
    put(c, w_step_timer, {0, 0});
  });
  EXPECT_EQ(u.run(), with(stunned, {{kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0x28}, {kState, 0x48}, {slot_offset(h_obj_speed), 0},
                                    {kHandler, arena_opponent_defeat_rise & 0xFF},
                                    {kHandler + 1, arena_opponent_defeat_rise >> 8}}));
  EXPECT_EQ(u.sound(), 0x95);
  EXPECT_EQ(u.byte(w_progress_flags), 0x11);
  EXPECT_EQ(u.word(w_step_timer), 0x01E0);
}

// Every fourth tick the attribute flashes: on the colour model 0x05 and 0x10
// in turn (anything else back to 0x05), on the monochrome model bit 4; a
// pixel up a frame.
TEST(ArenaOpponentHits, RetreatFlashesOnEveryFourthTick) {
  struct Case {
    int model;
    uint8_t tick, attr, attr_after;
  };
  for (const Case t : {Case{QV_TEST_COLOUR, 0x00, 0x05, 0x10}, {QV_TEST_COLOUR, 0x04, 0x10, 0x05},
                       {QV_TEST_COLOUR, 0xFC, 0x07, 0x05}, {QV_TEST_COLOUR, 0x01, 0x05, 0x05},
                       {QV_TEST_COLOUR, 0x02, 0x10, 0x10}, {QV_TEST_COLOUR, 0x03, 0x05, 0x05},
                       {QV_TEST_MONOCHROME, 0x00, 0x05, 0x15}, {QV_TEST_MONOCHROME, 0x08, 0x15, 0x05},
                       {QV_TEST_MONOCHROME, 0x00, 0x07, 0x17}, {QV_TEST_MONOCHROME, 0x01, 0x05, 0x05}}) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " tick " << int(t.tick) << " attr " << int(t.attr));
    const Obj retreating = fighting(5, {{kAttr, t.attr}, {kY, 0x30}, {kScreenY, 0x30}});
    TranslatedUpdates u(retreating, [&](QVContext* c) {
      fight_fixture(c);
      memory(c, h_frame_tick) = t.tick;
      memory(c, h_kqv_flag) = t.model == QV_TEST_COLOUR ? 1 : 0;
    }, t.model);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kAttr], t.attr_after);
    EXPECT_EQ(y_of(obj), 0x2F);
    EXPECT_EQ(obj[kSubstate], 5);
  }
}

// On line 0x0F: the attribute back, the top's wait, and the signal 0x2A in
// the state of the spawners in use, in slot order: after the first hit
// (strength 4) the first alone, after the others all; a free slot or another
// type is passed by.
TEST(ArenaOpponentHits, AtTheTopItSignalsTheFlyerSpawners) {
  struct Slot {
    int slot;
    uint8_t flags, type;
  };
  const std::vector<Slot> slots = {{1, 0x03, kSpawnerType}, {2, 0x03, 0x3B}, {3, 0x00, kSpawnerType},
                                   {5, 0x41, kSpawnerType}, {7, 0x01, kSpawnerType}};
  struct Case {
    uint8_t counter_flags;
    std::vector<int> signalled;
  };
  for (const Case& t : {Case{0x14, {1}}, Case{0x93, {1, 5, 7}}, Case{0x12, {1, 5, 7}}}) {
    SCOPED_TRACE(int(t.counter_flags));
    const Obj retreating = fighting(5, {{kAttr, 0x10}, {kScreenY, 0x0F}, {kCounterFlags, t.counter_flags}});
    TranslatedUpdates u(retreating, [&](QVContext* c) {
      fight_fixture(c);
      for (const Slot& s : slots) {
        const uint16_t slot = uint16_t(w_object_slots + s.slot * 32);
        memory(c, slot) = s.flags;
        memory(c, slot + kType) = s.type;
        memory(c, slot + kState) = 0;
      }
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kAttr], 0x05);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0xFF);
    EXPECT_EQ(obj[kSubstate], 6);
    EXPECT_EQ(y_of(obj), 0x58);
    for (int slot = 0; slot < 8; ++slot) {
      const bool signalled = std::count(t.signalled.begin(), t.signalled.end(), slot) > 0;
      EXPECT_EQ(u.byte(uint16_t(w_object_slots + slot * 32 + kState)), signalled ? 0x2A : 0) << slot;
    }
  }
  TranslatedUpdates none(fighting(5, {{kScreenY, 0x0F}, {kCounterFlags, 0x14}}), fight_fixture);
  EXPECT_EQ(none.run()[kSubstate], 6);
}

// 255 frames of waiting, then it leaves (sound 0x92, bit 4 of its flags
// cleared) once fewer than four slots are in use (uncounted at strength 2),
// the player is below it and in the normal form; the contact pass may test
// it meanwhile.
TEST(ArenaOpponentHits, WaitsAtTheTopUntilFewerThanFourSlotsAreInUse) {
  TranslatedUpdates waiting(fighting(6, {{slot_offset(h_obj_countdown), 0xFF}, {kScreenY, 0x0F}, {kPrestep, 0}}), fight_fixture);
  for (int frame = 1; frame <= 255; ++frame) {
    const Obj& obj = waiting.run();
    ASSERT_EQ(obj[kSubstate], 6) << frame;
    ASSERT_EQ(obj[kPrestep], 0) << frame;
  }
  EXPECT_EQ(waiting.obj()[slot_offset(h_obj_countdown)], 0);
  EXPECT_EQ(waiting.run()[kSubstate], 7);

  struct Case {
    uint8_t counter_flags;
    int slots_in_use;
    uint8_t player_line, alternate_form;
    bool leaves;
  };
  for (const Case t : {Case{0x14, 3, kPlayerBelow, 0, true}, {0x14, 4, kPlayerBelow, 0, false},
                       {0x13, 8, kPlayerBelow, 0, false}, {0x12, 8, kPlayerBelow, 0, true},
                       {0x13, 0, 0x0F, 0, false}, {0x13, 0, kPlayerBelow, 1, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.counter_flags) << " slots " << t.slots_in_use << " line "
                                    << int(t.player_line) << " form " << int(t.alternate_form));
    const Obj top = fighting(6, {{slot_offset(h_obj_countdown), 0}, {kScreenY, 0x0F}, {kCounterFlags, t.counter_flags},
                                 {kFlags, kInUse | 0x10}, {kPrestep, 0}});
    TranslatedUpdates u(top, [&](QVContext* c) {
      fight_fixture(c);
      for (int slot = 0; slot < t.slots_in_use; ++slot) memory(c, uint16_t(w_object_slots + slot * 32)) = 1;
      memory(c, w_player_screen_y) = t.player_line;
      memory(c, w_alt_tileset_active) = t.alternate_form;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.leaves ? 7 : 6);
    EXPECT_EQ(obj[kFlags], t.leaves ? kInUse : kInUse | 0x10);
    EXPECT_EQ(u.sound(), t.leaves ? 0x92 : 0);
  }
}

// Down a pixel a frame out of the contact pass; on line 0x58 the patrol.
TEST(ArenaOpponentHits, SinksBackToThePatrol) {
  TranslatedUpdates sinking(fighting(7, {{kY, 0x40}, {kScreenY, 0x40}}), fight_fixture);
  const Obj& down = sinking.run();
  EXPECT_EQ(y_of(down), 0x41);
  EXPECT_EQ(down[kPrestep], 0x81);
  TranslatedUpdates back(fighting(7, {{slot_offset(h_obj_motion_index), 9}}), fight_fixture);
  EXPECT_EQ(back.run()[kSubstate], 0);
}

// Pushed: away from the player by its speed 2 for 19 frames, the patrol from
// the 20th where the push ended.
TEST(ArenaOpponentHits, PushedAwayFromThePlayerForTwentyFrames) {
  for (const uint8_t column : {uint8_t(kPlayer - 1), kPlayer, uint8_t(kPlayer + 0x30)}) {
    SCOPED_TRACE(int(column));
    TranslatedUpdates u(fighting(8, {{slot_offset(h_obj_countdown), 0x14}, {slot_offset(h_obj_speed), 2}, {kScreenX, column}}), fight_fixture);
    for (int frame = 1; frame < 20; ++frame) {
      const Obj& obj = u.run();
      ASSERT_EQ(x_of(obj), column < kPlayer ? 0x0100 - 2 * frame : 0x0100 + 2 * frame) << frame;
      ASSERT_EQ(obj[kPrestep], 0x81);
    }
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), column < kPlayer ? 0x0100 - 38 : 0x0100 + 38);
    EXPECT_EQ(obj[kSubstate], 0);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], 1);
  }
}

// The defeat's rise: flashing and a pixel up while on line 0x50 or lower;
// above it the attribute back and the fall.
TEST(ArenaOpponentHits, DefeatRisesFlashingAboveLineFifty) {
  const Obj rising = at(arena_opponent_defeat_rise, {{kY, 0x50}, {kScreenY, 0x50}, {kState, 0x48}});
  TranslatedUpdates u(rising, [](QVContext* c) {
    memory(c, h_frame_tick) = 0;
    memory(c, h_kqv_flag) = 1;
  });
  const Obj& up = u.run();
  EXPECT_EQ(y_of(up), 0x4F);
  EXPECT_EQ(up[kAttr], 0x10);
  EXPECT_EQ(up[kPrestep], 0x81);
  u.on_both(screen_line_from_y);
  const Obj& risen = u.run();
  EXPECT_EQ(y_of(risen), 0x4F);
  EXPECT_EQ(risen[kAttr], 0x05);
  EXPECT_EQ(handler_of(risen), arena_opponent_defeat_fall.address);
}

// The fall: 40 frames of pause (sound 0x95 on the 40th), then a pixel down a
// frame swaying 32 pixels right, then between 32 left and 32 right, to end
// 32 right after 143 frames and hold there; below line 8 the slot is free.
TEST(ArenaOpponentHits, DefeatPausesThenFallsSwayingOutOfTheView) {
  TranslatedUpdates u(at(arena_opponent_defeat_fall, {{slot_offset(h_obj_countdown), 0x28}, {slot_offset(h_obj_speed), 0}, {kScreenY, 0x60}}));
  for (int frame = 1; frame <= 40; ++frame) {
    const Obj& obj = u.run();
    ASSERT_EQ(y_of(obj), 0x58);
    ASSERT_EQ(u.sound(), frame == 40 ? 0x95 : 0) << frame;
  }
  std::vector<int> xs;
  for (int frame = 1; frame <= 145; ++frame) xs.push_back(x_of(u.run()) - 0x0100);
  EXPECT_EQ(xs[15], 32);
  EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), -32);
  EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 32);
  EXPECT_EQ(xs[142], 32);
  EXPECT_EQ(xs[144], 32);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_speed)], 143);
  EXPECT_EQ(y_of(u.obj()), 0x58 + 145);
  for (const uint8_t line : {0x07, 0x00}) {
    TranslatedUpdates gone(at(arena_opponent_defeat_fall, {{kScreenY, line}, {slot_offset(h_obj_countdown), 0x28}}));
    const Obj& obj = gone.run();
    EXPECT_EQ(obj[kFlags], 0);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x28);
  }
}

}  // namespace

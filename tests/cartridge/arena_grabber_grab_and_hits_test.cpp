// Object type 0x3C, the grabber, answering the player's contacts: the grab
// from its front, the hold, the lift with the player, the hold aloft and the
// throw, after which it stands inert (on the translation, a grab by it
// lets the player go as the throw does); the hit from below, the stun and its
// flashing fall, the recovery with the colour change at strength 2, the hit
// from 2 to 1 that ends the level; the defeat's knock-away, daze and final
// jump off the screen, which frees the slot.

#include <algorithm>
#include <tuple>

#include "ppu/ppu.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFacingRight = 0x80;
constexpr uint8_t kFloor = 0x98;

Obj grabber(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x3C, handler),
                       {{kSubstate, 0}, {kProps, 0x98}, {kBoxTop, 0xEC}, {kBoxBottom, 0}, {kBoxLeft, 0xF9},
                        {kBoxRight, 0x06}, {kFrame, 0}, {kAttr, 0x05}, {kFrameTable, 0xDB}, {kFrameTable + 1, 0x5D},
                        {kCounterFlags, 0x15}, {kState, 0}, {kPrestep, 0}, {kScreenY, kFloor}, {kScreenX, 0x58}});
  return with(obj, bytes);
}

// The screen line the slot loop would leave from Y (TOP at Y 00A0).
std::function<void(QVContext*)> screen_line_from(uint8_t top) {
  return [top](QVContext* c) {
    quiet(c);
    memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) - 0xA0 + top);
  };
}

// The grab puts the player before the grabber's face, 13 pixels left or 12
// right of it, level with it, and keeps the substate.
TEST(ArenaGrabberGrab, PutsThePlayerBeforeItsFace) {
  for (const auto& [substate, facing, player_x, frame] :
       std::vector<std::tuple<int, uint8_t, uint16_t, int>>{{3, 0, 0x00F3, 0x08}, {2, kFacingRight, 0x010C, 0x0C}}) {
    SCOPED_TRACE(substate);
    const Obj before = grabber(arena_grabber_fight, {{kSubstate, substate}, {kCounterFlags, 0x15 | facing},
                                                     {kY, 0x34}, {kY + 1, 0x02}});
    TranslatedUpdates u(before);
    EXPECT_EQ(u.run(), with(before, {{kHandler, arena_grabber_hold & 0xFF}, {kHandler + 1, arena_grabber_hold >> 8},
                                     {kTimer, 6}, {slot_offset(h_obj_countdown), 0x3C}, {kFrame, frame}}));
    EXPECT_EQ(u.sound(), 0x9B);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x0234);
    EXPECT_EQ(u.big_endian_word(w_player_x), player_x);
  }
}

// 60 updates of holding, the frame toggled every 6 and the sound 0x99 at
// their end; then up a pixel an update with the player to above line 0x40,
// or at once held aloft when already there.
TEST(ArenaGrabberGrab, HoldsThenLiftsThePlayerToLineForty) {
  for (const auto& [line, lifted] : std::vector<std::pair<uint8_t, int>>{{0x42, 3}, {0x3F, 0}}) {
    SCOPED_TRACE(int(line));
    TranslatedUpdates u(grabber(arena_grabber_hold, {{kFrame, 0x08}, {kTimer, 6}, {slot_offset(h_obj_countdown), 0x3C}}), [](QVContext* c) {
      put(c, w_player_y, {0x02, 0x34});
      memory(c, w_scroll_pending_y) = 0;
    });
    std::vector<int> toggles;
    uint8_t frame = 0x08;
    for (int update = 1; update <= 60; ++update) {
      const Obj& obj = u.run(kReturnMarker, screen_line_from(line));
      if (obj[kFrame] != frame) toggles.push_back(update);
      frame = obj[kFrame];
      ASSERT_EQ(u.sound(), update == 60 ? 0x99 : 0) << update;
      ASSERT_EQ(y_of(obj), 0x00A0);
    }
    EXPECT_EQ(toggles, (std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60}));
    for (int pixel = 1; pixel <= lifted; ++pixel) {
      EXPECT_EQ(y_of(u.run(kReturnMarker, screen_line_from(line))), 0x00A0 - pixel);
    }
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x0234 - lifted);
    EXPECT_EQ(u.byte(w_scroll_pending_y), uint8_t(-lifted));
    const Obj& aloft = u.run(kReturnMarker, screen_line_from(line));
    EXPECT_EQ(handler_of(aloft), arena_grabber_hold_aloft);
    EXPECT_EQ(aloft[slot_offset(h_obj_countdown)], 0x3C);
    EXPECT_EQ(y_of(aloft), 0x00A0 - lifted);
  }
}

// Held aloft 60 updates, then the frame before the throw; the throw in the
// 29th update of the next handler: the player's facing, the throwing frame
// and the release; the standing frame in the 34th, and nothing after.
TEST(ArenaGrabberGrab, HoldsAloftThenThrowsThePlayerAndStandsStill) {
  for (const auto& [facing, before_throw, throwing, standing] :
       std::vector<std::tuple<uint8_t, int, int, int>>{{0, 0x0B, 0x04, 0x00}, {kFacingRight, 0x0E, 0x06, 0x02}}) {
    SCOPED_TRACE(int(facing));
    TranslatedUpdates u(grabber(arena_grabber_hold_aloft, {{kFrame, 0x08}, {kTimer, 6}, {slot_offset(h_obj_countdown), 0x3C},
                                                           {kCounterFlags, 0x15 | facing}}),
                        [](QVContext* c) {
                          memory(c, w_player_attach) = 1;
                          memory(c, w_player_facing) = 0x77;
                        });
    for (int update = 1; update < 60; ++update) ASSERT_EQ(handler_of(u.run()), arena_grabber_hold_aloft) << update;
    const Obj& aloft = u.run();
    EXPECT_EQ(handler_of(aloft), arena_grabber_throw);
    EXPECT_EQ(aloft[kFrame], before_throw);
    EXPECT_EQ(aloft[slot_offset(h_obj_countdown)], 0x22);
    for (int update = 1; update <= 40; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(u.byte(w_player_attach), update >= 29 ? 2 : 1) << update;
      ASSERT_EQ(obj[kFrame], update < 29 ? before_throw : update < 34 ? throwing : standing) << update;
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], std::max(0, 0x22 - update)) << update;
      ASSERT_EQ(obj[kPrestep], 0) << update;
    }
    EXPECT_EQ(u.byte(w_player_facing), facing ? 1 : 0);
    EXPECT_EQ(handler_of(u.obj()), arena_grabber_throw);
  }
}

// After the throw a second touch of its front holds the player again
// (w_player_attach 1) with nothing in the cartridge to let go: on the
// translation, the update that the grab reaches (the pre-step's code 0x0B)
// lets the player go as the throw does. A hold that another object makes
// while the grabber lies inert stays, and so does any other update; the
// interpreter runs the cartridge's code as it is.
TEST(ArenaGrabberGrab, TranslationLetsASecondGrabGoAsTheThrowDoes) {
  struct Case {
    const char* what;
    uint8_t type, countdown, prestep, attach, after;
  };
  const Case cases[] = {
      {"grabbed again while inert", 0x3C, 0, 0x0B, 1, 2},
      {"grabbed again before the standing frame", 0x3C, 5, 0x0B, 1, 2},
      {"another object's hold while inert", 0x3C, 0, 0x00, 1, 1},
      {"another object's hold in the update of a knock-back", 0x3C, 0, 0x06, 1, 1},
      {"another object's hold counted out of contact", 0x3C, 0, 0x8E, 1, 1},
      {"the grab of another type", 0x0C, 0, 0x0B, 1, 1},
      {"released already", 0x3C, 0, 0x0B, 2, 2},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    for (const Engine engine : {Engine::dispatcher, Engine::interpreter}) {
      QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
      QVContext* c = ctx.get();
      const Obj obj = with(grabber(arena_grabber_throw), {{kType, t.type}, {slot_offset(h_obj_countdown), t.countdown}, {kFrame, 0x04},
                                                          {kPrestep, t.prestep}, {kContactSides, 0x20}});
      for (size_t i = 0; i < obj.size(); ++i) memory(c, uint16_t(h_obj + i)) = obj[i];
      memory(c, w_player_attach) = t.attach;
      map_rom_bank(c, 0x08);
      call_routine(c, pre_step, engine);
      map_rom_bank(c, 0x33);
      call_routine(c, arena_grabber_throw, engine);
      EXPECT_EQ(memory(c, w_player_attach), engine == Engine::dispatcher ? t.after : t.attach);
      EXPECT_EQ(memory(c, h_obj_countdown), t.countdown ? t.countdown - 1 : 0);
    }
  }
}

// The hit from below (the pre-step's code 0x0D with the player below): the
// stun of 90 updates with the hit frame, untouchable for the pre-step's 15
// updates, the strength one lower; the hit that finds 2 ends the level.
TEST(ArenaGrabberHits, AHitFromBelowStunsItAndTheHitFromTwoEndsTheLevel) {
  for (const auto& [strength, facing, frame] :
       std::vector<std::tuple<int, uint8_t, int>>{{5, 0, 0x10}, {3, kFacingRight, 0x12}, {2, 0, 0x10}}) {
    SCOPED_TRACE(strength);
    const Obj before = grabber(arena_grabber_fight, {{kCounterFlags, 0x10 | facing | strength}, {kPrestep, 0x0D},
                                                     {kContactSides, 0x80}, {slot_offset(h_obj_countdown), 0}});
    TranslatedUpdates u(before, [](QVContext* c) {
      memory(c, w_progress_flags) = 0;
      put(c, w_step_timer, {0, 0});
    });
    EXPECT_EQ(u.run_after_pre_step(), with(before, {{kSubstate, 0x17}, {kPrestep, 0x8F}, {slot_offset(h_obj_countdown), 0x5A},
                                                    {kFrame, frame}, {kCounterFlags, 0x10 | facing | (strength - 1)}}));
    EXPECT_EQ(u.byte(w_progress_flags), strength == 2 ? 0x12 : 0);
    EXPECT_EQ(u.word(w_step_timer), strength == 2 ? 0x01F4 : 0);
  }
}

// The stun from a hit in the air: frozen 31 updates, then falling a pixel an
// update to the floor and flashing every 4th update (palettes 5 and 0 on the
// colour model, bit 4 on the monochrome one), the sound 0x9A in the 36th;
// the recovery once the countdown is over on the floor, with the standing
// frame and palette 5, into the patrol.
TEST(ArenaGrabberHits, IsStunnedFallsFlashingAndRecovers) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    TranslatedUpdates u(grabber(arena_grabber_fight, {{kSubstate, 0x17}, {slot_offset(h_obj_countdown), 0x5A}, {kFrame, 0x12},
                                                      {kCounterFlags, 0x94}, {kScreenY, 0x60}}),
                        [](QVContext*) {}, model);
    int tick = 0;
    std::vector<int> attributes;
    int update = 0;
    do {
      ++update;
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) {
        screen_line_from(0x60)(c);
        memory(c, h_frame_tick) = uint8_t(tick);
      });
      ++tick;
      ASSERT_EQ(obj[kPrestep], 0x81);
      ASSERT_EQ(u.sound(), update == 36 ? 0x9A : 0) << update;
      ASSERT_EQ(y_of(obj), update <= 31 ? 0x00A0 : std::min(0x00A0 + update - 31, 0x00A0 + kFloor - 0x60)) << update;
      attributes.push_back(obj[kAttr]);
    } while (u.obj()[kSubstate] == 0x17 && update < 200);
    EXPECT_EQ(update, 91);
    const uint8_t flashed = model == QV_TEST_COLOUR ? 0x10 : 0x15;
    for (int i = 0; i + 1 < int(attributes.size()); ++i) {
      const int flashes = i < 32 ? 0 : (i - 32) / 4 + 1;  // ticks 32, 36, ... from the 33rd update on
      ASSERT_EQ(attributes[size_t(i)], flashes % 2 ? flashed : 0x05) << i;
    }
    EXPECT_EQ(u.obj()[kAttr], 0x05);
    EXPECT_EQ(u.obj()[kFrame], 0x02);
    EXPECT_EQ(u.obj()[kSubstate], 0);
    EXPECT_EQ(u.obj()[kCounterFlags], 0x94);
  }
}

// The recovery at strength 2 on the colour model changes colours 1 and 2 of
// object palette 5 to 0x53BD and 0x281F; at other strengths and on the
// monochrome model the palettes stay.
TEST(ArenaGrabberHits, RecoversInNewColoursAtStrengthTwo) {
  struct Case {
    int model, strength;
    bool changes;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, 2, true}, Case{QV_TEST_COLOUR, 3, false},
                        Case{QV_TEST_MONOCHROME, 2, false}}) {
    SCOPED_TRACE(testing::Message() << t.model << " " << t.strength);
    TranslatedUpdates u(grabber(arena_grabber_fight, {{kSubstate, 0x17}, {slot_offset(h_obj_countdown), 0}, {kFrame, 0x10},
                                                      {kAttr, 0x10}, {kCounterFlags, 0x10 | t.strength}}),
                        [](QVContext* c) {
                          for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
                          memory(c, h_frame_tick) = 1;
                        },
                        t.model);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], 0);
    EXPECT_EQ(obj[kAttr], 0x05);
    std::vector<uint8_t> expected(64, 0x5A);
    if (t.changes) {
      const std::vector<uint8_t> written = {0xBD, 0x53, 0x1F, 0x28};
      std::copy(written.begin(), written.end(), expected.begin() + 5 * 8 + 2);
    }
    const auto& palettes = u.c()->ppu->obj_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(palettes, palettes + 64), expected);
  }
}

// At strength 1 the recovery is the defeat: drawn outside the window from
// then on, knocked toward the middle at 3 pixels an update for 11 updates
// (bank 08's arc), dazed 50 updates with its frames toggled every 8, then a
// pause of 30 with the sound 0xD0 at its end and the final jump at 2 pixels
// an update, which frees the slot from screen line 0xD0 on.
TEST(ArenaGrabberDefeat, IsKnockedAwayDazedAndJumpsOffTheScreen) {
  struct Case {
    uint8_t screen_x, facing;
    uint16_t knocked, fall_away, dazed, jump;
    int dazed_frame, leap_frame;
  };
  for (const Case& t : {Case{0x58, 0, arena_grabber_knocked_left, drift_left, arena_grabber_dazed_left,
                             arena_grabber_jump_left, 0x10, 0x14},
                        Case{0x57, kFacingRight, arena_grabber_knocked_right, drift_right, arena_grabber_dazed_right,
                             arena_grabber_jump_right, 0x12, 0x15}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj stunned = grabber(arena_grabber_fight, {{kSubstate, 0x17}, {slot_offset(h_obj_countdown), 0}, {kFrame, t.dazed_frame},
                                                      {kCounterFlags, 0x11 | t.facing}, {kScreenX, t.screen_x}});
    TranslatedUpdates u(stunned);
    const Obj& defeated = u.run();
    EXPECT_EQ(handler_of(defeated), t.knocked);
    EXPECT_EQ(defeated[kState], 0x48);
    EXPECT_EQ(std::vector<int>(defeated.begin() + kWork + 1, defeated.begin() + kWork + 5),
              (std::vector<int>{0x0C, defeated[slot_offset(h_arena_grabber_cooldown)], 3, 0}));
    EXPECT_EQ(defeated[kTimer], 8);
    for (int update = 1; update <= 11; ++update) {
      const Obj& obj = u.run(t.fall_away);
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0x0C - update);
      ASSERT_EQ(obj[kPrestep], 0x81);
    }
    u.on_both(quiet);
    const Obj& dazed = u.run();
    EXPECT_EQ(handler_of(dazed), t.dazed);
    EXPECT_EQ(dazed[slot_offset(h_obj_countdown)], 0x32);
    EXPECT_EQ(u.sound(), 0x9A);
    std::vector<int> toggles;
    for (int update = 1; update <= 50; ++update) {
      const uint8_t frame = u.obj()[kFrame];
      const Obj& obj = u.run();
      if (obj[kFrame] != frame && update < 50) toggles.push_back(update);
      ASSERT_EQ(obj[kPrestep], 0x81);
    }
    EXPECT_EQ(toggles, (std::vector<int>{8, 16, 24, 32, 40, 48}));
    EXPECT_EQ(handler_of(u.obj()), t.jump);
    EXPECT_EQ(u.obj()[kFrame], t.leap_frame);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x1E);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_speed)], 2);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);
    for (int update = 1; update <= 30; ++update) {
      u.on_both(quiet);
      u.run();
      ASSERT_EQ(u.sound(), update == 30 ? 0xD0 : 0) << update;
    }
    EXPECT_EQ(u.run(t.fall_away)[kPrestep], 0x81);
    for (const auto& [line, freed] : std::vector<std::pair<uint8_t, bool>>{{0xCF, false}, {0xD0, true}, {0xFF, true}}) {
      const Obj jumping = with(u.obj(), {{kScreenY, line}});
      TranslatedUpdates at_line(jumping);
      EXPECT_EQ(at_line.run(freed ? kReturnMarker : t.fall_away)[kFlags], freed ? 0 : kInUse) << int(line);
    }
  }
}

}  // namespace

// Object type 0x3D, the arena charger, after a crash: the fall in its crash
// frame out of the bottom of the view, the bottom with its shake and sound,
// the return from below on the side away from the player (blinking, drifting
// inward, landing, standing), the colour change of its second crash on the
// colour model, the slot given up when the fight was called off, and after
// the third crash the defeat: hidden, risen below the wall it hit, hovering,
// hopping out of the view. The restart of the cycle at the return's end is
// the set-up's, where the updates stop.

#include <algorithm>

#include "ppu/ppu.h"
#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kFacingRight = 0x80;
constexpr uint8_t kHidden = 0x10;

// Just crashed (substate 5, its motion index 0, the crash frame), at the
// floor (Y 00E0), strength STRENGTH.
Obj crashed(uint8_t counter_flags, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x3D, arena_charger_fall),
                       {{kSubstate, 5}, {kProps, 0x9A}, {kBoxTop, 0xE2}, {kBoxBottom, 0}, {kBoxLeft, 0xF6},
                        {kBoxRight, 0x09}, {kFrame, 0x10}, {kAttr, 0}, {kFrameTable, 0x71}, {kFrameTable + 1, 0x61},
                        {kTimer, 3}, {kWork, 4}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_arena_charger_run), 0x17}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0},
                        {kCounterFlags, counter_flags}, {kState, 0}, {kPrestep, 0}, {kY, 0xE0}, {kY + 1, 0}});
  return with(obj, bytes);
}

// The return from below as the bottom of the fall starts it: hidden below the
// floor at X 0550 facing right.
Obj returning(std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(crashed(0x93), {{kHandler, arena_charger_return & 0xFF}, {kHandler + 1, arena_charger_return >> 8},
                                       {kSubstate, 6}, {kFlags, 0x03 | kHidden}, {slot_offset(h_obj_countdown), 0xD2}, {kTimer, 9},
                                       {kY, 0x10}, {kY + 1, 0x01}, {kX, 0x50}, {kX + 1, 0x05}, {kFrame, 0x18}});
  return with(obj, bytes);
}

// Each update as the slot loop leaves it: the screen line from Y (Y 00E0 on
// line 0x98, 0100 on 0xB8), the frame tick, no sound and no shake, the
// pre-step back to 0 and the fight on; `next` moves on to the next update's
// tick.
struct Frame {
  int tick = 0;
  void operator()(QVContext* c) const {
    put(c, h_sfx_request, {0, 0});
    memory(c, w_effect_timer) = 0;
    memory(c, w_level_kind) = 0x33;
    memory(c, h_obj + kPrestep) = 0;
    memory(c, h_frame_tick) = uint8_t(tick);
    memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) - 0x48);
  }
  const Frame& next() {
    ++tick;
    return *this;
  }
};

void fill_object_palettes(QVContext* c) {
  for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
}

// Colours 1 and 2 of object palette 5 red and white, or every byte as filled.
std::vector<uint8_t> object_palettes(bool changed) {
  std::vector<uint8_t> palettes(64, 0x5A);
  if (changed) {
    const std::vector<uint8_t> written = {0x1F, 0x00, 0xFF, 0x7F};
    std::copy(written.begin(), written.end(), palettes.begin() + 5 * 8 + 2);
  }
  return palettes;
}

// 27 updates in its crash frame without a move and in reach of the player,
// then 2, 4, 8 and 16 pixels an update down, the last held, until the
// screen line 0xB8.
TEST(ArenaChargerFall, KeepsItsCrashFrameThenDropsOutOfTheView) {
  TranslatedUpdates u(crashed(0x93));
  Frame frame;
  std::vector<int> drops;
  int y = 0x00E0;
  for (int update = 1; update <= 32; ++update) {
    const Obj& obj = u.run(kReturnMarker, frame.next());
    ASSERT_EQ(obj[kPrestep], 0) << update;
    ASSERT_EQ(obj[kFrame], 0x10);
    ASSERT_EQ(obj[kSubstate], 5);
    drops.push_back(y_of(obj) - y);
    y = y_of(obj);
  }
  std::vector<int> expected(27, 0);
  for (const int d : {2, 4, 8, 16, 16}) expected.push_back(d);
  EXPECT_EQ(drops, expected);
  EXPECT_EQ(u.run(kReturnMarker, frame.next())[kSubstate], 6) << "the bottom, from line 0xC6";
}

// At the bottom, out of the contact pass for this update: the sound 0x46,
// the shake of 8 unless one runs, hidden; placed below the floor at Y 0110
// on the side away from the player: X 0550 facing right when the player's
// screen X is 0x58 or more, else X 05D0 facing left; on the colour model at
// strength 2 (after the second crash) colours 1 and 2 of object palette 5
// red and white.
TEST(ArenaChargerFall, ComesBackOnTheSideAwayFromThePlayer) {
  struct Case {
    uint8_t player_x, counter_flags;
    int model;
    uint8_t shake_before;
    bool right_side;  // at X 05D0 facing left
    bool new_colours;
  };
  for (const Case& t : {Case{0x58, 0x13, QV_TEST_COLOUR, 0, false, false},
                        Case{0x57, 0x92, QV_TEST_COLOUR, 0, true, true},
                        Case{0xA0, 0x12, QV_TEST_MONOCHROME, 5, false, false},
                        Case{0x10, 0x93, QV_TEST_MONOCHROME, 0, true, false}}) {
    SCOPED_TRACE(testing::Message() << int(t.player_x) << " " << int(t.counter_flags) << " " << t.model);
    const Obj at_bottom = crashed(t.counter_flags, {{kScreenY, 0xB8}});
    TranslatedUpdates u(at_bottom,
                        [&](QVContext* c) {
                          fill_object_palettes(c);
                          memory(c, w_player_screen_x) = t.player_x;
                          memory(c, w_effect_timer) = t.shake_before;
                        },
                        t.model);
    const uint8_t facing = t.right_side ? 0 : kFacingRight;
    EXPECT_EQ(u.run(), with(at_bottom, {{kPrestep, 0x81}, {kFlags, 0x03 | kHidden}, {kSubstate, 6}, {slot_offset(h_obj_motion_index), 0},
                                        {slot_offset(h_obj_countdown), 0xD2}, {kTimer, 9}, {kY, 0x10}, {kY + 1, 0x01},
                                        {kX, t.right_side ? 0xD0 : 0x50}, {kX + 1, 0x05},
                                        {kCounterFlags, (t.counter_flags & 0x7F) | facing},
                                        {kFrame, t.right_side ? 0x16 : 0x18}}));
    EXPECT_EQ(u.sound(), 0x46);
    EXPECT_EQ(u.byte(w_effect_timer), t.shake_before ? t.shake_before : 8);
    const auto& palettes = u.c()->ppu->obj_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(palettes, palettes + 64), object_palettes(t.new_colours));
  }
}

// The return's 210 updates by its countdown v: 119 hidden and untouchable;
// at v 0x5A shown with the sound 0x9D; 16 blinking (every fourth frame tick,
// on the colour model between 0 and 0x10, on the monochrome model bit 4);
// 14 drifting a pixel inward; the landing at v 0x3D inside the window with
// the sound 0x46, the shake and its attribute 0; all 30 moving up 64 pixels
// and down 16 to Y 00E0; 60 standing in reach of the player; its frames
// toggled every 9 updates throughout; then the restart of the cycle.
TEST(ArenaChargerReturn, LeapsBackFromBelowBlinkingAndLands) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const Obj hidden = returning({{kAttr, 0x05}});
    TranslatedUpdates u(hidden, [](QVContext*) {}, model);
    Frame frame;
    const std::vector<int> leap = {-3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3,
                                   -3, -3, -3, -2, -2, -2, -2, -1, -1, 1,  2,  3,  3,  3,  4};
    int y = 0x0110, x = 0x0550, attr = 0x05;
    for (int update = 1; update <= 209; ++update) {
      SCOPED_TRACE(update);
      const Obj& obj = u.run(kReturnMarker, frame.next());
      const bool moving = update >= 120 && update <= 149;
      if (moving) y += leap[size_t(update - 120)];
      if (update >= 136 && update <= 149) ++x;
      if (update >= 120 && update <= 135 && update % 4 == 0) {
        attr = model == QV_TEST_MONOCHROME ? attr ^ 0x10 : (attr == 0 ? 0x10 : 0);
      }
      if (update == 149) attr = 0;
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0xD2 - update);
      ASSERT_EQ(obj[kPrestep], update < 150 ? 0x81 : 0);
      ASSERT_EQ(obj[kFlags], update < 120 ? 0x03 | kHidden : 0x03);
      ASSERT_EQ(y_of(obj), y);
      ASSERT_EQ(x_of(obj), x);
      ASSERT_EQ(obj[kAttr], attr);
      ASSERT_EQ(obj[kFrame], 0x18 ^ ((update / 9) & 1));
      ASSERT_EQ(u.sound(), update == 120 ? 0x9D : update == 149 ? 0x46 : 0);
      ASSERT_EQ(u.byte(w_effect_timer), update == 149 ? 8 : 0);
    }
    EXPECT_EQ(y, 0x00E0);
    EXPECT_EQ(u.run(arena_charger_restart, frame.next())[kSubstate], 6);
  }
}

// A landing outside the window is silent, starts no shake and keeps the
// attribute the blinking left; facing left it drifts toward smaller X.
TEST(ArenaChargerReturn, LandsUnheardOutsideTheWindow) {
  const Obj landing = returning({{kFlags, 0x01}, {slot_offset(h_obj_countdown), 0x3E}, {kAttr, 0x10}, {kCounterFlags, 0x13},
                                 {kX, 0xD0}, {kY, 0xF0}, {kY + 1, 0x00}, {slot_offset(h_obj_motion_index), 29}, {kTimer, 2}});
  TranslatedUpdates u(landing, Frame{});
  EXPECT_EQ(u.run(), with(landing, {{slot_offset(h_obj_countdown), 0x3D}, {kTimer, 1}, {kX, 0xCF}, {kY, 0xF4}, {slot_offset(h_obj_motion_index), 30},
                                    {kPrestep, 0x81}, {kScreenY, 0xA8}}));
  EXPECT_EQ(u.sound(), 0);
  EXPECT_EQ(u.byte(w_effect_timer), 0);
}

// With the fight called off when it would show, the slot is given up (not
// drawn, not in use) and nothing else is written: its map entry stays.
TEST(ArenaChargerReturn, IsGoneForGoodWhenTheFightWasCalledOff) {
  const Obj showing = returning({{slot_offset(h_obj_countdown), 0x5B}, {kTimer, 4}});
  TranslatedUpdates u(showing, [](QVContext* c) { memory(c, w_level_kind) = 0; });
  EXPECT_EQ(u.run(), with(showing, {{slot_offset(h_obj_countdown), 0x5A}, {kTimer, 3}, {kFlags, 0x10}}));
  EXPECT_EQ(u.sound(), 0);
}

// At the bottom of the fall that follows the third crash (strength 1): no
// colour change; below the wall it hit, keeping its facing (facing left at X
// 0550, facing right at 05D0), drawn outside the window from then on. Hidden
// and untouchable for 60 updates, shown and rising 64 pixels in 24 with its
// frames toggled every 9 (the sound 0x9C in the 25th), hovering 60, still 30
// in its hop frame with the sound 0xD0 at their end, then the hop, up 28
// pixels and falling, which frees the slot once its screen line is 0xD0 or
// more; the chain writes no pre-step after the hidden wait.
TEST(ArenaChargerDefeat, RisesBelowTheWallItHitHoversAndHopsOutOfTheView) {
  for (const uint8_t facing : {uint8_t(0), kFacingRight}) {
    SCOPED_TRACE(int(facing));
    const Obj at_bottom = crashed(0x11 | facing, {{kScreenY, 0xB8}});
    TranslatedUpdates u(at_bottom, fill_object_palettes);
    const bool right = facing != 0;
    const uint8_t first_frame = right ? 0x18 : 0x16;
    EXPECT_EQ(u.run(), with(at_bottom, {{kPrestep, 0x81}, {kFlags, 0x03 | kHidden},
                                        {kHandler, arena_charger_hidden & 0xFF}, {kHandler + 1, arena_charger_hidden >> 8},
                                        {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x3C}, {kTimer, 9}, {kY, 0x10}, {kY + 1, 0x01},
                                        {kState, 0x48}, {kX, right ? 0xD0 : 0x50}, {kX + 1, 0x05},
                                        {kFrame, first_frame}}));
    EXPECT_EQ(u.sound(), 0x46);
    const auto& palettes = u.c()->ppu->obj_palette_ram;
    EXPECT_EQ(std::vector<uint8_t>(palettes, palettes + 64), object_palettes(false));

    Frame frame;
    for (int update = 1; update <= 60; ++update) {
      const Obj& obj = u.run(kReturnMarker, frame.next());
      ASSERT_EQ(obj[kPrestep], 0x81);
      ASSERT_EQ(obj[kFlags], update < 60 ? 0x03 | kHidden : 0x03) << update;
      ASSERT_EQ(y_of(obj), 0x0110);
    }
    EXPECT_EQ(handler_of(u.obj()), arena_charger_rise);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x19);

    const std::vector<int> rise = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36,
                                   39, 42, 45, 48, 51, 54, 56, 58, 60, 62, 63, 64};
    for (int update = 1; update <= 25; ++update) {
      const Obj& obj = u.run(kReturnMarker, frame.next());
      ASSERT_EQ(obj[kPrestep], 0);
      ASSERT_EQ(0x0110 - y_of(obj), rise[size_t(std::min(update, 24) - 1)]) << update;
      ASSERT_EQ(obj[kFrame], first_frame ^ ((update / 9) & 1)) << update;
      ASSERT_EQ(u.sound(), update == 25 ? 0x9C : 0);
    }
    EXPECT_EQ(handler_of(u.obj()), arena_charger_hover);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x3C);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);

    for (int update = 1; update <= 60; ++update) {
      const uint8_t toggled = first_frame ^ (((update + 25) / 9) & 1);
      const Obj& obj = u.run(kReturnMarker, frame.next());
      ASSERT_EQ(y_of(obj), 0x00D0);
      if (update < 60) {
        ASSERT_EQ(obj[kFrame], toggled) << update;
      }
    }
    EXPECT_EQ(u.obj()[kFrame], right ? 0x1B : 0x1A);
    EXPECT_EQ(handler_of(u.obj()), arena_charger_hop);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x1E);

    for (int update = 1; update <= 30; ++update) {
      ASSERT_EQ(y_of(u.run(kReturnMarker, frame.next())), 0x00D0);
      ASSERT_EQ(u.sound(), update == 30 ? 0xD0 : 0) << update;
    }
    const std::vector<int> hop = {-7, -6, -5, -4, -3, -2, -1, 0, 0, 1, 1, 1, 2, 3, 4};
    int y = 0x00D0, moves = 0;
    while (u.obj()[kFlags] != 0 && moves < 100) {
      const bool below = uint8_t(y - 0x48) >= 0xD0;
      const Obj& obj = u.run(kReturnMarker, frame.next());
      if (below) {
        EXPECT_EQ(obj[kFlags], 0);
        EXPECT_EQ(y_of(obj), y) << "the update that frees the slot does not move it";
        break;
      }
      y += moves < int(hop.size()) ? hop[size_t(moves)] : 4;
      ++moves;
      ASSERT_EQ(y_of(obj), y) << moves;
      ASSERT_EQ(obj[kPrestep], 0);
      ASSERT_EQ(obj[kState], 0x48);
    }
    EXPECT_EQ(u.obj()[kFlags], 0);
    EXPECT_EQ(y, 0x0118);
  }
}

}  // namespace

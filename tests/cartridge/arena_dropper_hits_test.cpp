// Object type 0x3E, the dropper, hit and defeated: the side hits with their
// side bit, frame and strength, the reaction's hang and flashing climb with
// the 3-sprite column on the hit's side, the new cycle after it or the
// defeat after the fourth hit, the fall that frees the slot, the two
// colour-model palettes, and on the translation the guards of the columns
// that write only the sprites that fit whole.

#include <algorithm>

#include "ppu/ppu.h"
#include "support/arena_dropper.h"
#include "support/shadow_oam.h"

namespace {

using namespace dropper;

// Object palette 5's colours 1-3 as they stand after a run that started
// with every palette byte at 0x5A, changed to `colours` or not.
std::vector<uint8_t> palettes_with_5(const std::vector<uint8_t>& colours) {
  std::vector<uint8_t> expected(64, 0x5A);
  std::copy(colours.begin(), colours.end(), expected.begin() + 5 * 8 + 2);
  return expected;
}

std::vector<uint8_t> object_palettes(QVContext* c) {
  return std::vector<uint8_t>(c->ppu->obj_palette_ram, c->ppu->obj_palette_ram + 64);
}

void palettes_preset(QVContext* c) {
  for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
}

// State 4 (the player at its left) sets the side bit and shows frame 0x0E,
// state 5 clears it and shows 0x0B; the strength goes down by one but not
// below 1; it hangs for 40 updates in the hit reaction, sounding 0xA3, from
// a wait as from a drop.
TEST(ArenaDropperHits, SideHitsLowerTheStrengthAndStartTheReaction) {
  struct Case {
    uint8_t state, strength_before, strength_after, substate;
  };
  for (const Case& t : {Case{4, 5, 4, 0}, Case{5, 5, 4, 2}, Case{4, 2, 1, 1}, Case{5, 1, 1, 0}, Case{4, 1, 1, 3}}) {
    SCOPED_TRACE(testing::Message() << int(t.state) << " " << int(t.strength_before) << " " << int(t.substate));
    const uint8_t side_before = t.state == 4 ? 0 : kHitFromLeft;
    const Obj before = fighting(t.substate, {{kState, t.state}, {kCounterFlags, side_before | 0x10 | t.strength_before},
                                             {slot_offset(h_obj_countdown), 0x33}, {kFrame, 3}});
    TranslatedUpdates u(before, arena);
    const uint8_t side_after = t.state == 4 ? kHitFromLeft : 0;
    EXPECT_EQ(u.run(), with(before, {{kState, 0},
                                     {kCounterFlags, side_after | 0x10 | t.strength_after},
                                     {kFrame, t.state == 4 ? 0x0E : 0x0B},
                                     {slot_offset(h_obj_countdown), 0x28},
                                     {kSubstate, 4}}));
    EXPECT_EQ(u.sound(), 0xA3);
  }
}

// 40 updates hanging still, then 2 pixels up an update, flashing on every
// fourth frame tick (palettes 5 and 0x10 on the colour model, bit 4 turned
// over on the monochrome model), until it is out of view at the top: there
// it takes palette 5 again and starts a new cycle.
TEST(ArenaDropperHits, HangsThenClimbsFlashingOutOfViewIntoANewCycle) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    TranslatedUpdates u(fighting(4, {{slot_offset(h_obj_countdown), 0x28}, {kCounterFlags, 0x14}, {kY, 0x20}, {kY + 1, 0}}), arena,
                        model);
    int tick = 0;
    auto next = [&tick](QVContext* c) {
      screen_from_position(c);
      memory(c, h_frame_tick) = uint8_t(tick);
    };
    for (int update = 1; update <= 40; ++update, ++tick) {
      const Obj& obj = u.run(kReturnMarker, next);
      ASSERT_EQ(y_of(obj), 0x0020) << update;
      ASSERT_EQ(obj[kAttr], 0x05);
      ASSERT_EQ(obj[kPrestep], 0x81);
    }
    uint8_t attr = 0x05;
    for (int climb = 1; climb <= 17; ++climb, ++tick) {
      if ((tick & 3) == 0) attr = model == QV_TEST_COLOUR ? (attr == 0x05 ? 0x10 : 0x05) : attr ^ 0x10;
      const Obj& obj = u.run(kReturnMarker, next);
      ASSERT_EQ(y_of(obj), uint16_t(0x0020 - 2 * climb)) << climb;
      ASSERT_EQ(obj[kAttr], attr) << climb;
      ASSERT_EQ(obj[kSubstate], 4);
    }
    const Obj& obj = u.run(kReturnMarker, next);
    EXPECT_EQ(obj[kAttr], 0x05);
    EXPECT_EQ(obj[kSubstate], 0);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x78);
    EXPECT_EQ(y_of(obj), kCycleY);
    EXPECT_EQ(handler_of(obj), arena_dropper_main);
  }
}

// The column of 3 sprites of tile 0xF6 while it reacts: rows 0x40-0x60
// above its Y on the screen (16 pixels higher than the drop's), at X + 0x0C
// when the hit came from its left, else at X.
TEST(ArenaDropperHits, DrawsItsColumnOnTheHitsSide) {
  struct Case {
    int model;
    uint8_t side, x;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, kHitFromLeft, 0x30 + 0x0C - 0x10}, Case{QV_TEST_MONOCHROME, 0, 0x20},
                        Case{QV_TEST_COLOUR, kHitFromLeft, 0x2C}, Case{QV_TEST_COLOUR, 0, 0x20}}) {
    SCOPED_TRACE(testing::Message() << t.model << " " << int(t.side));
    TranslatedUpdates u(fighting(4, {{slot_offset(h_obj_countdown), 0x28}, {kCounterFlags, t.side | 0x14}, {kX, 0x30}}),
                        [](QVContext* c) {
                          arena(c);
                          memory(c, h_scroll_y) = 0x08;
                          memory(c, h_scroll_x) = 0x10;
                          preset_shadow_oam(c);
                        },
                        t.model);
    u.run();
    const uint8_t e = uint8_t(kCycleY - 0x08);
    std::vector<std::pair<uint8_t, OamEntry>> written;
    for (int row = 0; row < 3; ++row) {
      const uint8_t at = t.model == QV_TEST_COLOUR ? uint8_t(0x3C - 4 * row) : uint8_t(0x40 + 4 * row);
      written.push_back({at, {uint8_t(e - 0x40 - 0x10 * row), t.x, 0xF6, 0x05}});
    }
    expect_shadow_oam(u.c(), written, "hit column");
    EXPECT_EQ(u.byte(w_oam_fill_index), t.model == QV_TEST_COLOUR ? 0x34 : 0x4C);
  }
}

// Out of view after the fourth hit it is defeated: drawn outside the window,
// the level ends with progress 0x32 and the timer 0x01CC, sound 0xB4, and on
// the colour model palette 5 takes 0x7C1F, 0x7F5A, 0x1400.
TEST(ArenaDropperHits, TheFourthHitsReactionEndsInTheDefeat) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const Obj before = fighting(4, {{slot_offset(h_obj_countdown), 0}, {kCounterFlags, 0x11}, {kY, 0xFF}, {kY + 1, 0xFF}, {kAttr, 0x10}});
    TranslatedUpdates u(before,
                        [](QVContext* c) {
                          arena(c);
                          palettes_preset(c);
                          memory(c, h_frame_tick) = 1;
                          memory(c, w_progress_flags) = 0;
                          put(c, w_step_timer, {0, 0});
                        },
                        model);
    const Obj& obj = u.run();
    EXPECT_EQ(obj, with(before, {{kPrestep, 0x81}, {kAttr, 0x05}, {kState, 0x48}, {kTimer, 0x0B}, {kFrame, 0x0C},
                                 {kHandler, arena_dropper_fall & 0xFF}, {kHandler + 1, arena_dropper_fall >> 8}}));
    EXPECT_EQ(u.byte(w_progress_flags), 0x32);
    EXPECT_EQ(u.word(w_step_timer), 0x01CC);
    EXPECT_EQ(u.sound(), 0xB4);
    EXPECT_EQ(object_palettes(u.c()),
              model == QV_TEST_COLOUR ? palettes_with_5({0x1F, 0x7C, 0x5A, 0x7F, 0x00, 0x14}) : palettes_with_5({}));
  }
}

// It falls 2 pixels an update, frames 0x0C and 0x0D in turn every 11
// updates, and its slot is freed once its screen Y is 0xF0 or more, which a
// step of 2 cannot pass by.
TEST(ArenaDropperHits, FallsOffTheScreenAndFreesItsSlot) {
  for (const int start : {0x0040, 0x0041}) {
    SCOPED_TRACE(start);
    TranslatedUpdates u(at(arena_dropper_fall, {{kY, start}, {kY + 1, 0}, {kTimer, 0x0B}, {kFrame, 0x0C},
                                                {kState, 0x48}, {kAttr, 0x05}}),
                        arena);
    const int falls = (0xE0 - start + 1) / 2;
    for (int update = 1; update <= falls; ++update) {
      const Obj& obj = u.run(kReturnMarker, screen_from_position);
      ASSERT_EQ(y_of(obj), start + 2 * update) << update;
      ASSERT_EQ(obj[kFrame], 0x0C + update / 11 % 2) << update;
      ASSERT_EQ(obj[kFlags], kInUse);
    }
    const Obj& obj = u.run(kReturnMarker, screen_from_position);
    EXPECT_EQ(obj[kFlags], 0);
    EXPECT_EQ(y_of(obj), start + 2 * falls);
  }
}

// At every attack start at strength 2 the colour model's palette 5 takes
// 0x03FF, 0x015F, 0x000E; at strength 3 and on the monochrome model it
// stays.
TEST(ArenaDropperHits, AttacksInWarmColoursAtStrengthTwo) {
  struct Case {
    int model;
    uint8_t strength;
    bool changes;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, 2, true}, Case{QV_TEST_COLOUR, 3, false},
                        Case{QV_TEST_MONOCHROME, 2, false}}) {
    SCOPED_TRACE(testing::Message() << t.model << " " << int(t.strength));
    TranslatedUpdates u(fighting(0, {{slot_offset(h_obj_countdown), 1}, {kCounterFlags, 0x10 | t.strength}}),
                        [](QVContext* c) {
                          arena(c);
                          palettes_preset(c);
                        },
                        t.model);
    EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], 0x60);
    EXPECT_EQ(object_palettes(u.c()), t.changes ? palettes_with_5({0xFF, 0x03, 0x5F, 0x01, 0x0E, 0x00})
                                                : palettes_with_5({}));
  }
}

// On the translation a column writes only its sprites that fit whole in the
// shadow OAM, the lowest first: on the colour model from index 4 the first
// only, from index 0 none; on the monochrome model from index 0x9C the
// first only, from 0xA0 none; nothing outside the list. The cartridge
// itself would write the whole column.
TEST(ArenaDropperHits, TranslatedColumnsWriteOnlyTheSpritesThatFit) {
  struct Case {
    int model;
    uint16_t writer;
    uint8_t index, tile, x;
    std::vector<std::pair<uint8_t, OamEntry>> written;
    uint8_t index_after, rows_from;
  };
  const uint8_t drop_e = 0x67 + 0x10, hit_e = 0x67;
  const Case cases[] = {
      {QV_TEST_COLOUR, arena_dropper_drop_column, 0x04, 0xE2, 0x34, {{0x00, {0x37, 0x34, 0xE2, 0x05}}}, 0x00, drop_e},
      {QV_TEST_COLOUR, arena_dropper_drop_column, 0x00, 0xE2, 0x34, {}, 0x00, drop_e},
      {QV_TEST_COLOUR, arena_dropper_right_hit_column, 0x08, 0xF6, 0x3C,
       {{0x04, {0x27, 0x3C, 0xF6, 0x05}}, {0x00, {0x17, 0x3C, 0xF6, 0x05}}}, 0x00, hit_e},
      {QV_TEST_MONOCHROME, arena_dropper_left_hit_column, 0x9C, 0xF6, 0x30, {{0x9C, {0x27, 0x30, 0xF6, 0x05}}}, 0xA0,
       hit_e},
      {QV_TEST_MONOCHROME, arena_dropper_drop_column, 0xA0, 0xE2, 0x34, {}, 0xA0, drop_e},
  };
  for (const Case& t : cases) {
    const std::string name = "index " + std::to_string(t.index) + " model " + std::to_string(t.model);
    QVContextPtr ctx = run_routine(t.model, t.writer, Engine::dispatcher, [&](QVContext* c) {
      put(c, h_obj + kY, {0x67, 0x00});
      put(c, h_obj + kX, {0x30, 0x01});
      memory(c, h_scroll_y) = 0;
      memory(c, h_scroll_x) = 0;
      memory(c, w_oam_fill_index) = t.index;
      preset_shadow_oam(c);
      for (uint16_t at = 0xCBE0; at < w_shadow_oam; ++at) memory(c, at) = kUntouched;
      for (uint16_t at = w_shadow_oam + 0xA0; at < w_shadow_oam + 0x100; ++at) memory(c, at) = kUntouched;
      map_rom_bank(c, 0x33);
    });
    QVContext* c = ctx.get();
    expect_shadow_oam(c, t.written, name);
    for (uint16_t at = 0xCBE0; at < w_shadow_oam; ++at) EXPECT_EQ(memory(c, at), kUntouched) << name << std::hex << at;
    for (uint16_t at = w_shadow_oam + 0xA0; at < w_shadow_oam + 0x100; ++at) {
      EXPECT_EQ(memory(c, at), kUntouched) << name << std::hex << at;
    }
    EXPECT_EQ(memory(c, w_oam_fill_index), t.index_after) << name;
    EXPECT_EQ(c->b, t.x) << name;
    EXPECT_EQ(c->c, t.tile) << name;
    EXPECT_EQ(c->d, 0x05) << name;
    EXPECT_EQ(c->e, t.rows_from) << name;
    EXPECT_EQ(c->h << 8 | c->l, w_shadow_oam + t.index_after) << name;
  }
}

}  // namespace

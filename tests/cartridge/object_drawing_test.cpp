// The objects' sprites at the end of the update pass: the monochrome pass
// draws the drawable slots in slot order upward from the fill index, the colour
// pass draws them downward with the objects of type 0 first, through its draw
// list, and the colour model's deferred sprites go below all of them.

#include <array>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/shadow_oam.h"

namespace {

// Each slot's frame table and one-sprite frame in WRAM, over the block table
// (the drawer reads them through the bus, whatever bank is mapped).
constexpr uint16_t kFrameTables = w_block_table;
constexpr uint16_t kFrames = w_block_table + 0x80;

// Slot n, at screen (0x40 + 8n, 0x20 + 8n) with attribute XOR n, shows frame 1
// of its own table: one sprite at (-16, +8), tile 0xA0 + n, attributes 0x01.
void put_slot(QVContext* c, int n, uint8_t flags, uint8_t type) {
  const uint16_t slot = uint16_t(w_object_slots + 0x20 * n), table = uint16_t(kFrameTables + 4 * n);
  const uint16_t frame = uint16_t(kFrames + 8 * n);
  memory(c, slot) = flags;
  memory(c, slot + 7) = type;
  put(c, slot + 14, {uint8_t(0x40 + 8 * n), uint8_t(0x20 + 8 * n), 1, uint8_t(n)});
  put_word(c, slot + 18, table);
  put_word(c, table, 0xFFFF);  // frame 0: never drawn
  put_word(c, table + 2, frame);
  put(c, frame, {0xF0, 0x08, uint8_t(0xA0 + n), 0x01, 0x80});
}

OamEntry sprite_of_slot(int n) {
  return {uint8_t(0x30 + 8 * n), uint8_t(0x28 + 8 * n), uint8_t(0xA0 + n), uint8_t(0x01 ^ n)};
}

struct SlotsCase {
  const char* name;
  std::array<uint8_t, 8> flags, types;
  std::vector<int> monochrome_order, colour_order;  // the slots drawn, first drawn first
  uint8_t monochrome_index = 0x10, colour_index = 0x90;
};

// Drawable: flags AND 0x13 = 0x03 (in use, inside the window, not suppressed).
const SlotsCase kSlotCases[] = {
    {"flag bits",
     {0x03, 0x13, 0x02, 0x01, 0xEF, 0xFE, 0x0B, 0x00},
     {0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x31},
     {0, 4, 6},
     {0, 4, 6}},
    {"type 0 behind the others",
     {0x00, 0x00, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00},
     {0x00, 0x00, 0x31, 0x00, 0x00, 0x00, 0x00, 0x00},
     {2, 5},
     {5, 2}},
    {"type 0xFF on the colour model",
     {0x00, 0x03, 0x00, 0x03, 0x00, 0x00, 0x03, 0x13},
     {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00},
     {1, 3, 6},
     {3, 6}},
    {"shadow OAM full",
     {0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03},
     {0x00, 0x00, 0x00, 0x00, 0x31, 0x31, 0x31, 0x31},
     {},
     {},
     0xA0,
     0x00},
};

void put_slots(QVContext* c, const SlotsCase& t) {
  for (int n = 0; n < 8; ++n) put_slot(c, n, t.flags[n], t.types[n]);
  preset_shadow_oam(c);
  map_rom_bank(c, 0x08);
}

TEST(ObjectDrawing, MonochromePassDrawsTheDrawableSlotsInSlotOrderUpward) {
  for (const SlotsCase& t : kSlotCases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, draw_objects_monochrome, [&](QVContext* c) {
      put_slots(c, t);
      memory(c, w_oam_fill_index) = t.monochrome_index;
    });
    std::vector<std::pair<uint8_t, OamEntry>> written;
    uint8_t at = t.monochrome_index;
    for (const int n : t.monochrome_order) {
      written.push_back({at, sprite_of_slot(n)});
      at += 4;
    }
    expect_shadow_oam(ctx.get(), written, t.name);
    EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), at) << t.name;
    EXPECT_EQ(memory(ctx.get(), h_rom_bank), 0x08) << t.name << ": the pass's bank mapped again";
  }
}

TEST(ObjectDrawing, ColourPassDrawsTypeZeroFirstDownwardThroughTheDrawList) {
  for (const SlotsCase& t : kSlotCases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, draw_objects_colour, [&](QVContext* c) {
      put_slots(c, t);
      memory(c, w_oam_fill_index) = t.colour_index;
    });
    QVContext* c = ctx.get();
    std::vector<std::pair<uint8_t, OamEntry>> written;
    uint8_t at = t.colour_index;
    for (const int n : t.colour_order) written.push_back({at -= 4, sprite_of_slot(n)});
    expect_shadow_oam(c, written, t.name);
    EXPECT_EQ(memory(c, w_oam_fill_index), at) << t.name;
    // The list: the slot's flags, its type or 0xFF once drawn in the first
    // sweep or not drawable, and slot bytes 14-19.
    for (int n = 0; n < 8; ++n) {
      const uint16_t entry = uint16_t(w_object_draw_list + 8 * n), slot = uint16_t(w_object_slots + 0x20 * n);
      const bool drawable = (t.flags[n] & 0x13) == 0x03;
      EXPECT_EQ(memory(c, entry), t.flags[n]) << t.name << ", entry " << n;
      EXPECT_EQ(memory(c, entry + 1), drawable && t.types[n] != 0 ? t.types[n] : 0xFF) << t.name << ", entry " << n;
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(memory(c, entry + 2 + i), memory(c, slot + 14 + i)) << t.name << ", entry " << n;
      }
    }
  }
}

const OamEntry kFirstDeferred = {0x14, 0x13, 0x12, 0x11};  // stored from 0xC134 as attributes, tile, X, Y
const OamEntry kSecondDeferred = {0x18, 0x17, 0x16, 0x15};

void put_deferred_sprites(QVContext* c, uint8_t flag, uint8_t index) {
  put(c, w_deferred_sprites, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18});
  memory(c, w_deferred_sprites_flag) = flag;
  memory(c, w_oam_fill_index) = index;
  preset_shadow_oam(c);
  map_rom_bank(c, 0x08);
}

TEST(ObjectDrawing, DeferredSpritesGoBelowTheFillIndexWhenFlagged) {
  // Index 0x80: 0xC134 lands at 0xCC7F, 0xC13B at 0xCC78, the index becomes 0x78.
  QVContextPtr ctx =
      run_on_both_engines(QV_TEST_COLOUR, draw_deferred_sprites,
                          [](QVContext* c) { put_deferred_sprites(c, 1, 0x80); });
  EXPECT_EQ(memory(ctx.get(), 0xCC7F), 0x11);
  EXPECT_EQ(memory(ctx.get(), 0xCC78), 0x18);
  expect_shadow_oam(ctx.get(), {{0x7C, kFirstDeferred}, {0x78, kSecondDeferred}}, "flagged");
  EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), 0x78);
  EXPECT_EQ(memory(ctx.get(), w_deferred_sprites_flag), 1) << "the flag is kept";

  ctx = run_on_both_engines(QV_TEST_COLOUR, draw_deferred_sprites,
                            [](QVContext* c) { put_deferred_sprites(c, 0, 0x80); });
  expect_shadow_oam(ctx.get(), {}, "not flagged");
  EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), 0x80);
}

// A full pass on the colour model ends in the deferred-sprite copy from either
// loop (08:5CAC on odd ticks, 08:643B on even ones), and the guard holds there
// too: with 6 bytes left only the first sprite goes in. The object's handler,
// in RAM, leaves the sprites; the object itself is outside the window.
TEST(ObjectDrawing, EitherLoopOfTheFullPassLeavesOutTheDeferredSpritesThatDoNotFit) {
  constexpr uint16_t kHandler = 0xCB00;
  for (const uint8_t tick : {1, 0}) {
    const std::string name = tick ? "loop A" : "loop B";
    QVContextPtr ctx = run_routine(QV_TEST_COLOUR, update_object_slots, Engine::dispatcher, [&](QVContext* c) {
      put_deferred_sprites(c, 0, 0x06);
      put_slot(c, 0, 0x01, 0x00);
      put(c, w_object_slots + 3, {0x00, 0x40, 0x00, 0x40});  // far below and right of the camera at 0
      put(c, w_object_slots + 28, {0, 0});                    // no pre-step reaction
      put_word(c, w_object_slots + 30, kHandler);
      put(c, kHandler, {0x3E, 0x01, 0xEA, 0x3C, 0xC1, 0xC9});  // ld a,1; ld (w_deferred_sprites_flag),a; ret
      put(c, h_camera_y, {0, 0, 0, 0});
      memory(c, h_frame_tick) = tick;
      memory(c, w_object_halt) = 0;  // w_object_halt: the full pass
    });
    expect_shadow_oam(ctx.get(), {{0x02, kFirstDeferred}}, name);
    EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), 0x02) << name;
  }
}

// The halted pass (w_object_halt 1) draws on the colour model but copies no
// deferred sprites, even with the flag still set from an earlier frame.
TEST(ObjectDrawing, HaltedPassDrawsTheObjectsWithoutTheDeferredSprites) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, update_object_slots, [](QVContext* c) {
    put_deferred_sprites(c, 1, 0xA0);
    put_slot(c, 0, 0x03, 0x31);
    put(c, w_object_slots + 3, {0x40, 0x00, 0x40, 0x00});  // Y and X inside the window around the camera at 0
    put(c, h_camera_y, {0, 0, 0, 0});
    memory(c, w_object_halt) = 1;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_oam_fill_index), 0x9C) << "one sprite, and no deferred ones";
  EXPECT_EQ(memory(c, w_shadow_oam + 0x9E), 0xA0) << "slot 0's tile";
  for (int i = 0; i < 0x9C; ++i) EXPECT_EQ(memory(c, uint16_t(w_shadow_oam + i)), kUntouched) << "at " << i;
}

// With fewer than 8 bytes free the translation writes only the sprites that
// fit whole, each lowering the index by 4 (the cartridge would write below
// the shadow OAM).
TEST(ObjectDrawing, DeferredSpritesThatDoNotFitWholeAreLeftOut) {
  struct Case {
    uint8_t index;
    std::vector<std::pair<uint8_t, OamEntry>> written;
    uint8_t index_after;
  };
  const Case cases[] = {
      {0x08, {{0x04, kFirstDeferred}, {0x00, kSecondDeferred}}, 0x00},
      {0x06, {{0x02, kFirstDeferred}}, 0x02},
      {0x04, {{0x00, kFirstDeferred}}, 0x00},
      {0x03, {}, 0x03},
      {0x00, {}, 0x00},
  };
  for (const Case& t : cases) {
    const std::string name = "index " + std::to_string(t.index);
    QVContextPtr ctx = run_routine(QV_TEST_COLOUR, draw_deferred_sprites, Engine::dispatcher, [&](QVContext* c) {
      put_deferred_sprites(c, 1, t.index);
      memory(c, 0xCBF8) = kUntouched;
      memory(c, 0xCBFF) = kUntouched;
    });
    expect_shadow_oam(ctx.get(), t.written, name);
    EXPECT_EQ(memory(ctx.get(), w_oam_fill_index), t.index_after) << name;
    EXPECT_EQ(memory(ctx.get(), 0xCBF8), kUntouched) << name << ": nothing below the shadow OAM";
    EXPECT_EQ(memory(ctx.get(), 0xCBFF), kUntouched) << name << ": nothing below the shadow OAM";
  }
}

}  // namespace

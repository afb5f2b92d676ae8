// The shadow OAM: the metasprite drawer filling it from each model's end, the
// end of a frame's drawing, the page's clear, and the character drawers that
// feed the drawer.

#include <array>

#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/shadow_oam.h"

namespace {

// A frame-pointer table in WRAM whose frame `frame` holds `entries`, over the
// object slots and the block table.
constexpr uint16_t kFrameTable = w_object_slots;
// Each frame that put_frame builds starts at this one address, so a second call overwrites the
// first one's entries and a context holds one frame's data at a time.
constexpr uint16_t kFrame = w_block_table;

using Entry = std::array<uint8_t, 4>;  // dy, dx, tile, attributes

// The frame's pointer goes to table + 2 * frame, and the entries follow one another from kFrame,
// four bytes each. No other pointer is set, so a test has to draw the same frame number it put.
void put_frame(QVContext* ctx, uint8_t frame, const std::vector<Entry>& entries) {
  put_word(ctx, uint16_t(kFrameTable + 2 * frame), kFrame);
  uint16_t at = kFrame;
  for (const Entry& entry : entries) {
    for (uint8_t byte : entry) memory(ctx, at++) = byte;
  }
  // The end mark stands where the next entry's dy would be; in an empty frame it is the first
  // byte.
  memory(ctx, at) = 0x80;
}

const Entry kFirst = {0xF8, 0x05, 0x11, 0x01};
const Entry kSecond = {0x10, 0x20, 0x22, 0x02};
const Entry kThird = {0x20, 0x30, 0x33, 0x03};

// At the origin (8, 16) with the attributes XOR 0x20; Y 8 + 0xF8 wraps to 0.
const Entry kFirstDrawn = {0x00, 0x15, 0x11, 0x21};
// Y 0x08 + 0x10 = 0x18, X 0x10 + 0x20 = 0x30, the tile as it is, attributes 0x02 XOR 0x20 = 0x22.
// kThird has no drawn form because the cases that use it have room for one entry.
const Entry kSecondDrawn = {0x18, 0x30, 0x22, 0x22};

// The monochrome model fills the page upward until the index is 0xA0, the colour model downward
// until it is 0. Entries are taken in list order, so those at the end of the list are lost when
// room runs out, and the index stops at the limit.
TEST(MetaspriteDrawer, FillsFromEachModelsEndAndCutsWhatDoesNotFit) {
  struct Case {
    const char* name;
    int model;
    uint8_t index;
    std::vector<Entry> frame;
    std::vector<std::pair<uint8_t, Entry>> written;
    uint8_t index_after;
  };
  // From 0x9C on the monochrome model, kFirst takes 0x9C to 0x9F and the index becomes 0xA0, so
  // two entries are dropped. From 0xA0 on the colour model, the entries land at 0x9C and 0x98, and
  // the index ends on the last one written, not on the next free one.
  const Case cases[] = {
      {"monochrome, upward", QV_TEST_MONOCHROME, 0x00, {kFirst, kSecond}, {{0x00, kFirstDrawn}, {0x04, kSecondDrawn}}, 0x08},
      {"monochrome, one entry left", QV_TEST_MONOCHROME, 0x9C, {kFirst, kSecond, kThird}, {{0x9C, kFirstDrawn}}, 0xA0},
      {"monochrome, full", QV_TEST_MONOCHROME, 0xA0, {kFirst}, {}, 0xA0},
      {"monochrome, empty frame", QV_TEST_MONOCHROME, 0x10, {}, {}, 0x10},
      {"colour, downward", QV_TEST_COLOUR, 0xA0, {kFirst, kSecond}, {{0x9C, kFirstDrawn}, {0x98, kSecondDrawn}}, 0x98},
      {"colour, one entry left", QV_TEST_COLOUR, 0x04, {kFirst, kSecond, kThird}, {{0x00, kFirstDrawn}}, 0x00},
      {"colour, full", QV_TEST_COLOUR, 0x00, {kFirst}, {}, 0x00},
      {"colour, empty frame", QV_TEST_COLOUR, 0x10, {}, {}, 0x10},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(t.model, draw_metasprite, [&](QVContext* c) {
      preset_shadow_oam(c);
      put_frame(c, 0, t.frame);
      // Five consecutive bytes: the fill index, the origin's Y and X, the frame number and the
      // mask XORed into the attributes.
      put(c, h_sprite_oam_index, {t.index, 0x08, 0x10, 0x00, 0x20});
      qv_set_hl(c, kFrameTable);
    });
    expect_shadow_oam(ctx.get(), t.written, t.name);
    EXPECT_EQ(memory(ctx.get(), h_sprite_oam_index), t.index_after) << t.name;
  }
}

// Frame 0x90 tells the readings apart: taken as signed it would point below the table, and doubled
// in eight bits it would give offset 0x20 instead of 0x120.
TEST(MetaspriteDrawer, FrameNumbersIndexTheTableUnsignedAndNoMaskKeepsTheAttributes) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, draw_metasprite, [](QVContext* c) {
    preset_shadow_oam(c);
    put_frame(c, 0x90, {kSecond});  // its address at table + 0x120
    put(c, h_sprite_oam_index, {0x00, 0x08, 0x10, 0x90, 0x00});
    qv_set_hl(c, kFrameTable);
  });
  expect_shadow_oam(ctx.get(), {{0x00, {0x18, 0x30, 0x22, 0x02}}}, "frame 0x90");
}

// The blanked part is what the model's fill direction had not reached: with index 0x10, the
// monochrome model clears 0x10 to 0x9F and the colour model 0x00 to 0x0F. The index then returns
// to the model's empty value, 0 or 0xA0.
TEST(EndOfSpriteFrame, BlanksTheEntriesNotFilledAndEmptiesTheIndex) {
  struct Case {
    int model;
    uint8_t index;
    // The end is exclusive, so equal offsets mean that a full page keeps all its bytes.
    int cleared_first, cleared_end;  // offsets
    uint8_t index_after;
  };
  const Case cases[] = {
      {QV_TEST_MONOCHROME, 0x10, 0x10, 0xA0, 0x00}, {QV_TEST_MONOCHROME, 0x00, 0x00, 0xA0, 0x00},
      {QV_TEST_MONOCHROME, 0xA0, 0, 0, 0x00},       {QV_TEST_COLOUR, 0x10, 0x00, 0x10, 0xA0},
      {QV_TEST_COLOUR, 0xA0, 0x00, 0xA0, 0xA0},     {QV_TEST_COLOUR, 0x00, 0, 0, 0xA0},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(t.model, end_sprite_frame, [&](QVContext* c) {
      preset_shadow_oam(c);
      memory(c, w_oam_fill_index) = t.index;
    });
    QVContext* c = ctx.get();
    for (int i = 0; i < 0xA0; ++i) {
      const bool cleared = i >= t.cleared_first && i < t.cleared_end;
      EXPECT_EQ(memory(c, uint16_t(w_shadow_oam + i)), cleared ? 0 : kUntouched)
          << "model " << t.model << " index " << int(t.index) << " at " << i;
    }
    EXPECT_EQ(memory(c, w_oam_fill_index), t.index_after);
  }
}

// The index starts at 0x24, which is neither model's empty value, so leaving it alone and
// resetting it give different results.
TEST(ShadowOamClear, ClearsThePageAndOnlyTheColourModelEmptiesTheIndex) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_on_both_engines(model, clear_shadow_oam, [](QVContext* c) {
      preset_shadow_oam(c);
      memory(c, w_oam_fill_index) = 0x24;
    });
    QVContext* c = ctx.get();
    for (int i = 0; i < 0xA0; ++i) EXPECT_EQ(memory(c, uint16_t(w_shadow_oam + i)), 0) << i;
    EXPECT_EQ(memory(c, w_oam_fill_index), model == QV_TEST_COLOUR ? 0xA0 : 0x24);
    EXPECT_EQ(c->b, 0);
    EXPECT_EQ(qv_hl(c), w_scene_sprites2);
  }
}

// The player's variables, its frame 3 in the table at kFrameTable, the camera
// at (0x20, 0x08), bank 14 mapped by the caller.
void player_fixture(QVContext* ctx) {
  preset_shadow_oam(ctx);
  // With dy and dx 0, the drawn entry's position is the origin itself, so the tests can compare
  // the two directly.
  put_frame(ctx, 3, {{0x00, 0x00, 0x44, 0x01}});
  memory(ctx, w_player_screen_y) = 0x05;  // screen Y
  memory(ctx, w_player_screen_x) = 0x20;  // screen X
  memory(ctx, w_player_frame) = 3;
  memory(ctx, w_player_attr) = 0x60;
  put(ctx, w_player_anim_table, {uint8_t(kFrameTable >> 8), uint8_t(kFrameTable)});  // high byte first
  memory(ctx, w_player_sprite_off) = 0;
  memory(ctx, h_scroll_y) = 0x20;
  memory(ctx, h_scroll_x) = 0x08;
  memory(ctx, w_oam_fill_index) = 0x08;
  // The recorded bank and the mapped one must agree here, since the drawers bring the caller's
  // bank back from the record.
  memory(ctx, h_rom_bank) = 0x14;
  qv_write8(ctx, 0x2100, 0x14);
  set_flags(ctx, 0x50);
}

TEST(CharacterSprites, PlayerDrawersPlaceTheOriginAndRestoreTheCallersBank) {
  struct Case {
    uint16_t routine;
    uint8_t y, x;
    uint8_t flags;  // when the bank was saved
  };
  // Y 0x05 + 0x10 = 0x15 and X 0x20 + 0x08 = 0x28; less the camera's 0x20 and 0x08, these become
  // 0xF5, wrapped below zero, and 0x20. Flags 0x50 are the fixture's own; 0xA0 is Z and H, as an
  // AND with a zero result leaves them.
  const Case cases[] = {
      {0x03F7, 0x15, 0x28, 0x50},  // + (16, 8)
      {0x0419, 0xF5, 0x20, 0x50},  // + (16, 8) - camera
      {0x0443, 0x05, 0x20, 0xA0},  // raw, after the test of the sprite's flag
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.routine, player_fixture);
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, h_sprite_y), t.y) << std::hex << t.routine;
    EXPECT_EQ(memory(c, h_sprite_x), t.x);
    expect_shadow_oam(c, {{0x08, {t.y, t.x, 0x44, 0x61}}}, "player");
    EXPECT_EQ(memory(c, w_oam_fill_index), 0x0C);
    EXPECT_EQ(c->rom_bank, 0x14);
    EXPECT_EQ(memory(c, h_rom_bank), 0x14);
    EXPECT_EQ(c->a, 0x14);
    EXPECT_EQ(flags(c), t.flags);
  }
}

TEST(CharacterSprites, PlayerDrawnWhileTheSpriteIsOffLeavesEverything) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, draw_player_unless_off, [](QVContext* c) {
    player_fixture(c);
    memory(c, w_player_sprite_off) = 1;
    // Record and mapped bank differ on purpose: a switch and its restore would leave 0x33 mapped,
    // so finding 0x14 afterwards shows that the routine returned before any switch.
    memory(c, h_rom_bank) = 0x33;  // a bank switch would map this one
  });
  QVContext* c = ctx.get();
  expect_shadow_oam(c, {}, "sprite off");
  EXPECT_EQ(memory(c, w_oam_fill_index), 0x08);
  EXPECT_EQ(c->rom_bank, 0x14);
  EXPECT_EQ(memory(c, h_rom_bank), 0x33);
  // A still holds the sprite's flag and Z is clear, which is the state at the ret nz that leaves
  // early.
  EXPECT_EQ(c->a, 1);
  EXPECT_EQ(c->f_z, 0);
}

// Index 0xA0 is a full page on the monochrome model: nothing is drawn, yet the screen position is
// stored as in the other case.
TEST(CharacterSprites, SecondSpriteKeepsItsOriginEvenWhenThePageIsFull) {
  for (const uint8_t index : {0x08, 0xA0}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, draw_second_sprite, [&](QVContext* c) {
      player_fixture(c);
      put(c, w_second_sprite, {0x01, 0x30, 0x02, 0x40, 3, 0x20});  // Y, X (high bytes first), frame, attributes
      put(c, w_second_sprite_table, {uint8_t(kFrameTable >> 8), uint8_t(kFrameTable)});
      // Cleared first, so the 0x20 and 0x40 found afterwards must come from the routine.
      put(c, w_second_sprite_screen, {0, 0});
      memory(c, w_oam_fill_index) = index;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_second_sprite_screen), 0x20);  // 0x30 + 16 - 0x20
    EXPECT_EQ(memory(c, 0xC71D), 0x40);  // 0x40 + 8 - 0x08
    if (index == 0xA0) {
      expect_shadow_oam(c, {}, "full page");
    } else {
      expect_shadow_oam(c, {{0x08, {0x20, 0x40, 0x44, 0x21}}}, "second sprite");
    }
    EXPECT_EQ(c->rom_bank, 0x14);
  }
}

TEST(CharacterSprites, CameraSpriteDrawsFromTheCallersBank) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, draw_camera_sprite, [](QVContext* c) {
    player_fixture(c);
    memory(c, w_oam_fill_index) = 0xA0;
    // Y 0x50 + 16 - 0x20 = 0x40; in X the 8 added and the camera's 8 cancel out, leaving 0x60.
    put(c, w_draw_sprite, {0x50, 0x60, 3, 0x00});
    qv_set_hl(c, kFrameTable);
  });
  QVContext* c = ctx.get();
  expect_shadow_oam(c, {{0x9C, {0x40, 0x60, 0x44, 0x01}}}, "camera sprite");
  EXPECT_EQ(memory(c, w_oam_fill_index), 0x9C);
  EXPECT_EQ(c->rom_bank, 0x14);
  EXPECT_EQ(memory(c, h_rom_bank), 0x14);
}

TEST(SpriteDrawing, InstructionsThatCallersAndReturnsRelyOn) {
  // Each row gives a routine, an address in it, the opcode expected there and the reason. A call
  // takes three bytes, so its return point is listed three further on, as 0x0473 and 0x0476.
  expect_fixed_instructions({
      {0x03F7, 0x0401, 0xFA, "the frame table's high byte"},
      {0x03F7, 0x0417, 0x18, "jr to the common tail"},
      {0x0419, 0x0441, 0x18, "jr to the common tail"},
      {0x0443, 0x0447, 0xC0, "ret nz while the sprite is off"},
      {0x0443, 0x0448, 0xF0, "the drawer without the test"},
      {0x0448, 0x0464, 0xFA, "the common tail"},
      {0x0464, 0x0473, 0xCD, "call of the drawer"},
      {0x0464, 0x0476, 0xF0, "return point of the drawer"},
      {0x0482, 0x04BF, 0xCD, "call of the drawer"},
      {0x0482, 0x04C2, 0xF0, "return point of the drawer"},
      {0x04CE, 0x04E7, 0x20, "jr nz to the colour model's loop"},
      {0x04CE, 0x04E9, 0x7D, "the monochrome model's loop"},
      {0x050A, 0x052A, 0x18, "jr back to the colour model's loop"},
      {0x1770, 0x1776, 0xCD, "call of the short fill"},
      {0x1770, 0x1779, 0xF0, "return point of the short fill"},
      {0x1A1D, 0x1A62, 0x3E, "the joypad read after the end of the frame"},
      {0x2825, 0x284A, 0xCD, "call of the drawer"},
      {0x2825, 0x284D, 0xF0, "return point of the drawer"},
  });
  EXPECT_EQ(rom_data[0x03F5], 0x55) << "the main loop's jump operand";
  // 0xDE is -34, counted from the byte after the jump: 0x052C - 0x22 = 0x050A, the loop's start.
  EXPECT_EQ(rom_data[0x052B], 0xDE) << "the operand of the colour loop's jump";
}

}  // namespace

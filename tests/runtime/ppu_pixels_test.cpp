#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/switches.h"
#include "ppu/ppu_internal.h"
#include "support/ppu_fixture.h"

namespace {

// The monochrome shades from lightest to darkest as RGB555, with red in bits 0-4 and blue in bits
// 10-14.
constexpr uint16_t kShades555[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};
// The same shades after conversion. 0x67DC has red 28, green 30 and blue 25, and c * 1053 >> 7
// turns these into 0xE6, 0xF6 and 0xCD.
constexpr uint32_t kShadesArgb[4] = {0xFFE6F6CD, 0xFF73BD62, 0xFF319C52, 0xFF081010};
// Map positions are offsets into VRAM, not bus addresses. Adding 0x2000 reaches the same cell in
// bank 1, which holds the attributes in true colour mode.
constexpr uint32_t kBgMap = 0x1800;
constexpr uint32_t kWindowMap = 0x1C00;

// Index 0 sits in the lowest two bits: 0xE4 maps every index to itself, 0x1B reverses them, and
// 0x93 gives index 3 shade 2.
uint8_t shade(uint8_t palette, int index) { return (palette >> (2 * index)) & 3; }

void fill_map(QVContext* ctx, uint32_t map, uint8_t tile) {
  for (uint32_t i = 0; i < 0x400; ++i) ctx->vram[map + i] = tile;
}

// The identity palette 0xE4 alone would pass even if BGP were ignored, so the reversing 0x1B is
// drawn too. The map is left alone and has to hold zeros, so that tile 0 repeats over the whole
// screen.
TEST(PpuPixels, MonochromeShadesThroughBgp) {
  for (uint8_t bgp : {uint8_t{0xE4}, uint8_t{0x1B}}) {
    QVContextPtr ctx = make_context(TestModel::monochrome);
    put_tile(ctx.get(), 0, [](int x, int) { return x & 3; });
    write_reg(ctx.get(), 0xFF47, bgp);
    render_frame(ctx.get());
    for (int y : {0, 77, 143}) {
      for (int x = 0; x < QV_SCREEN_WIDTH; ++x) {
        const uint8_t s = shade(bgp, x & 3);
        ASSERT_EQ(shade_at(ctx.get(), x, y), s) << x << "," << y;
        ASSERT_EQ(colour_at(ctx.get(), x, y), kShades555[s]) << x << "," << y;
        ASSERT_EQ(argb_at(ctx.get(), x, y), kShadesArgb[s]) << x << "," << y;
      }
    }
  }
}

TEST(PpuPixels, FrameConversionTruncatesEachChannel) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  ASSERT_TRUE(run_to_line(ctx.get(), 143));
  tick(ctx.get(), 300);  // line 143 is drawn
  // Bit 15 must not reach the result: 0x8000 | 0x3DEF has 15 in every channel, and 15 * 1053 >> 7
  // is 123, or 0x7B.
  const struct {
    uint16_t rgb555;
    uint32_t argb;
  } cases[] = {{0x0000, 0xFF000000}, {0x7FFF, 0xFFFFFFFF}, {0x001F, 0xFFFF0000}, {0x03E0, 0xFF00FF00},
               {0x7C00, 0xFF0000FF}, {0x0421, 0xFF080808}, {0x8000 | 0x3DEF, 0xFF7B7B7B}};
  for (size_t i = 0; i < std::size(cases); ++i) ctx->ppu->color_framebuffer[i] = cases[i].rgb555;
  tick(ctx.get(), 156);
  ASSERT_EQ(ctx->ppu->line, 144);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ctx->ppu->rgb_framebuffer[i], cases[i].argb) << i;
}

// The conversion as it was first written, a pixel at a time with 32-bit
// arithmetic: the reference for the one in 16-bit lanes, over every word.
void reference_convert_to_rgb(QVPpu* ppu) {
  // The largest product, 31 * 1053 = 32643, fits in 16 bits, so the inner cast loses nothing. The
  // shift drops the fraction: 16 gives 16848 / 128 = 131.6, kept as 131.
  const auto expand_channel = [](uint16_t c) { return static_cast<uint16_t>(static_cast<uint16_t>(c * 1053u) >> 7); };
  for (int i = 0; i < QV_SCREEN_PIXELS; ++i) {
    const uint16_t c = ppu->color_framebuffer[i];
    const uint32_t red = expand_channel(c & 0x1F);
    const uint32_t green = expand_channel((c >> 5) & 0x1F);
    const uint32_t blue = expand_channel((c >> 10) & 0x1F);
    // Red moves from the low end of the word to the high end and blue the other way, under a
    // constant opaque alpha.
    ppu->rgb_framebuffer[i] = 0xFF000000u | red << 16 | green << 8 | blue;
  }
}

TEST(PpuPixels, FrameConversionGivesTheReferenceForEveryWord) {
  auto converted = std::make_unique<QVPpu>();
  auto reference = std::make_unique<QVPpu>();
  // With 160 by 144 pixels, three passes reach all 65536 words. The last one runs on to 69119,
  // which the cast wraps to 3583, so it only repeats words already checked.
  for (uint32_t first = 0; first < 0x10000; first += QV_SCREEN_PIXELS) {
    for (int i = 0; i < QV_SCREEN_PIXELS; ++i) {
      converted->color_framebuffer[i] = reference->color_framebuffer[i] = static_cast<uint16_t>(first + i);
    }
    ppu_convert_to_rgb(converted.get());
    reference_convert_to_rgb(reference.get());
    for (int i = 0; i < QV_SCREEN_PIXELS; ++i) {
      ASSERT_EQ(converted->rgb_framebuffer[i], reference->rgb_framebuffer[i])
          << std::hex << "RGB555 " << converted->color_framebuffer[i];
    }
  }
}

TEST(PpuPixels, RgbConversionSwitchedOffLeavesTheResetFill) {
  QVContextPtr ctx = make_context(TestModel::monochrome);
  put_tile(ctx.get(), 0, [](int, int) { return 3; });
  vxrt_rgb_framebuffer_enabled = 0;
  render_frame(ctx.get());
  // Restored before the checks, since the switch is global and the ASSERT in the loop below leaves
  // the test at its first failure.
  vxrt_rgb_framebuffer_enabled = 1;
  EXPECT_EQ(ctx->frame_done, 1);
  EXPECT_EQ(colour_at(ctx.get(), 5, 5), kShades555[3]);
  // The fill equals none of the converted shades, so a single converted pixel would show; index 3
  // would have become 0xFF081010.
  for (int i = 0; i < QV_SCREEN_PIXELS; ++i) ASSERT_EQ(ctx->ppu->rgb_framebuffer[i], 0xFFE0F8D0u) << i;
}

// Without VRAM every tile number, attribute and data byte reads 0xFF: colour
// index 3 throughout, in true colour mode from palette 7.
TEST(PpuPixels, WithoutVramEveryByteReadsFF) {
  for (const TestModel model : {TestModel::monochrome, TestModel::true_colour}) {
    QVContextPtr ctx = make_context(model);
    // Attribute 0xFF has 7 in its palette bits. On the monochrome model this entry must have no
    // effect.
    set_palette_colour(ctx->ppu->bg_palette_ram, 7, 3, 0x1234);
    write_reg(ctx.get(), 0xFF47, 0x93);  // index 3: shade 2
    // The pointer is taken away only while the frame is drawn and put back straight after, so the
    // context holds its memory again before it goes out of scope.
    uint8_t* vram = std::exchange(ctx->vram, nullptr);
    render_frame(ctx.get());
    ctx->vram = vram;
    const bool true_colour = model == TestModel::true_colour;
    for (int y : {0, 90, 143}) {
      for (int x = 0; x < QV_SCREEN_WIDTH; ++x) {
        // BGP turns index 3 into shade 2 on the monochrome model only; true colour mode bypasses
        // it and keeps the raw index.
        ASSERT_EQ(shade_at(ctx.get(), x, y), true_colour ? 3 : 2) << model_name(model) << " " << x << "," << y;
        ASSERT_EQ(colour_at(ctx.get(), x, y), true_colour ? 0x1234 : kShades555[2]) << model_name(model);
      }
    }
  }
}

// True colour mode: each tile takes the colours of the palette its attribute
// names, palettes repeating along the line and the scroll cutting the first and
// last tiles short.
TEST(PpuPixels, TrueColourTilesTakeTheirAttributesPalettes) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  put_tile(ctx.get(), 0, [](int x, int) { return x & 3; });
  for (int palette = 0; palette < 8; ++palette) {
    for (int colour = 0; colour < 4; ++colour) {
      // Blue carries the palette number and green the colour number, so all 32 entries differ and
      // a wrong pixel tells what was picked: palette 5 colour 2 is 0x1441.
      set_palette_colour(ctx->ppu->bg_palette_ram, palette, colour,
                         static_cast<uint16_t>(palette << 10 | colour << 5 | 1));
    }
  }
  // Runs 0, 1, 3, 5, 6, 0, 2, 3 and so on. Neighbouring columns differ by one or two, so they
  // never share a palette and a late or early switch shows.
  const auto palette_of_column = [](int column) { return (column * 5 / 3) & 7; };
  for (int column = 0; column < 32; ++column) {
    for (int row = 0; row < 32; ++row) ctx->vram[0x2000 + kBgMap + row * 32 + column] = palette_of_column(column);
  }
  // With SCX 3 the first tile shows five pixels and the twenty-first shows three.
  write_reg(ctx.get(), 0xFF43, 3);
  render_frame(ctx.get());
  for (int y : {0, 100}) {
    for (int x = 0; x < QV_SCREEN_WIDTH; ++x) {
      // At x 5 the plane column is 8, the first pixel of map column 1: palette 1, index 0, colour
      // 0x0401.
      const int plane_x = x + 3;
      const auto want = static_cast<uint16_t>(palette_of_column(plane_x / 8) << 10 | (plane_x & 3) << 5 | 1);
      ASSERT_EQ(colour_at(ctx.get(), x, y), want) << x << "," << y;
      ASSERT_EQ(shade_at(ctx.get(), x, y), plane_x & 3) << x << "," << y;
    }
  }
}

// LCDC bit 0: blanks the background outside true colour mode; in true colour
// mode it only decides priority. A sprite with its priority bit covers pixel 8-15.
TEST(PpuPixels, LcdcBit0PerModel) {
  struct Expected {
    TestModel model;
    uint8_t background, sprite;  // framebuffer bytes at x 0 and x 8
    uint16_t background_colour;
  };
  // BGP is 0xFF below, so shade 3 at x 0 means that the blanked background still passes through
  // BGP. At x 8 the sprite is behind the background and still wins, because blanked pixels count
  // as index 0. In true colour mode the tile keeps its index 2, yet the sprite wins there as well.
  const Expected cases[] = {{TestModel::monochrome, 3, 1, kShades555[3]},
                            {TestModel::compatibility, 3, 1, kShades555[3]},
                            {TestModel::true_colour, 2, 1, 0x7FFF}};
  for (const Expected& want : cases) {
    QVContextPtr ctx = make_context(want.model);
    put_tile(ctx.get(), 0, [](int, int) { return 2; });
    put_tile(ctx.get(), 16, [](int, int) { return 1; });
    put_sprite(ctx.get(), 0, 16, 16, 1, 0x80);
    write_reg(ctx.get(), 0xFF47, 0xFF);
    write_reg(ctx.get(), 0xFF48, 0xE4);
    write_reg(ctx.get(), 0xFF40, 0x92);
    render_frame(ctx.get());
    EXPECT_EQ(shade_at(ctx.get(), 0, 3), want.background) << model_name(want.model);
    EXPECT_EQ(colour_at(ctx.get(), 0, 3), want.background_colour) << model_name(want.model);
    EXPECT_EQ(shade_at(ctx.get(), 8, 3), want.sprite) << model_name(want.model);
  }
}

struct RankCase {
  const char* name;
  TestModel model;
  // 1 ranks overlapping sprites by X and then by entry, 0 by entry alone.
  uint8_t opri;
  uint8_t x0, x1;  // OAM X of entries 0 (tile of index 1) and 1 (tile of index 2)
  int pixel;
  uint8_t expected;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class PpuSpriteRank : public ::testing::TestWithParam<RankCase> {};

// An OAM X of 16 covers pixels 8-15 and 14 covers 6-13. At pixel 12 both sprites are opaque, so
// ranking by X shows index 2 and ranking by entry shows index 1. At pixel 10 entry 0 is
// transparent, and the lower-ranked sprite has to show through.
TEST_P(PpuSpriteRank, PicksTheWinningSprite) {
  const RankCase& param = GetParam();
  QVContextPtr ctx = make_context(param.model);
  put_tile(ctx.get(), 16, [](int x, int) { return x < 4 ? 0 : 1; });  // left half transparent
  put_tile(ctx.get(), 32, [](int, int) { return 2; });
  put_sprite(ctx.get(), 0, 16, param.x0, 1, 0);
  put_sprite(ctx.get(), 1, 16, param.x1, 2, 0);
  // Set straight in the record, after make_context, so each case overrides the ranking the model
  // starts with.
  ctx->ppu->opri = param.opri;
  write_reg(ctx.get(), 0xFF48, 0xE4);
  write_reg(ctx.get(), 0xFF40, 0x93);
  render_frame(ctx.get());
  EXPECT_EQ(shade_at(ctx.get(), param.pixel, 2), param.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PpuSpriteRank,
    ::testing::Values(RankCase{"monochrome_smaller_x", TestModel::monochrome, 1, 16, 14, 12, 2},
                      RankCase{"monochrome_equal_x_lower_entry", TestModel::monochrome, 1, 16, 16, 12, 1},
                      RankCase{"monochrome_transparent_falls_through", TestModel::monochrome, 1, 16, 16, 8, 2},
                      RankCase{"compatibility_smaller_x", TestModel::compatibility, 1, 16, 14, 12, 2},
                      RankCase{"colour_oam_order", TestModel::true_colour, 0, 16, 14, 12, 1},
                      RankCase{"colour_oam_order_transparent", TestModel::true_colour, 0, 16, 14, 10, 2},
                      RankCase{"colour_opri_by_x", TestModel::true_colour, 1, 16, 14, 12, 2}),
    [](const ::testing::TestParamInfo<RankCase>& param_info) { return std::string(param_info.param.name); });

struct PriorityCase {
  const char* name;
  TestModel model;
  uint8_t lcdc;
  int bg_index;
  // Bit 7 of either attribute asks for the background to be in front; the background's is honoured
  // only in true colour mode.
  uint8_t bg_attr, sprite_attr;
  bool sprite_wins;
};
void PrintTo(const PriorityCase& c, std::ostream* os) { *os << c.name; }

class PpuPriority : public ::testing::TestWithParam<PriorityCase> {};

// The sprite has index 1 and the background 0 or 2, and both palettes are the identity, so the
// shade read back names the winner.
TEST_P(PpuPriority, BetweenBackgroundAndSprite) {
  const PriorityCase& param = GetParam();
  QVContextPtr ctx = make_context(param.model);
  put_tile(ctx.get(), 0, [&](int, int) { return param.bg_index; });
  put_tile(ctx.get(), 16, [](int, int) { return 1; });
  // Filled in on every model, so that the monochrome case with 0x80 proves the attributes are not
  // read there.
  for (uint32_t i = 0; i < 0x400; ++i) ctx->vram[0x2000 + kBgMap + i] = param.bg_attr;
  put_sprite(ctx.get(), 0, 16, 8, 1, param.sprite_attr);
  write_reg(ctx.get(), 0xFF47, 0xE4);
  write_reg(ctx.get(), 0xFF48, 0xE4);
  write_reg(ctx.get(), 0xFF40, param.lcdc);
  render_frame(ctx.get());
  EXPECT_EQ(shade_at(ctx.get(), 3, 3), param.sprite_wins ? 1 : param.bg_index);
}

// A background of index 0 loses whatever the priority bits say, and so does every index in true
// colour mode once LCDC bit 0 is clear (0x92).
INSTANTIATE_TEST_SUITE_P(
    Cases, PpuPriority,
    ::testing::Values(PriorityCase{"mono_sprite_over", TestModel::monochrome, 0x93, 2, 0, 0x00, true},
                      PriorityCase{"mono_sprite_behind", TestModel::monochrome, 0x93, 2, 0, 0x80, false},
                      PriorityCase{"mono_behind_index_0", TestModel::monochrome, 0x93, 0, 0, 0x80, true},
                      PriorityCase{"mono_attr_ignored", TestModel::monochrome, 0x93, 2, 0x80, 0x00, true},
                      PriorityCase{"colour_sprite_over", TestModel::true_colour, 0x93, 2, 0, 0x00, true},
                      PriorityCase{"colour_sprite_behind", TestModel::true_colour, 0x93, 2, 0, 0x80, false},
                      PriorityCase{"colour_bg_attr_priority", TestModel::true_colour, 0x93, 2, 0x80, 0x00, false},
                      PriorityCase{"colour_bg_attr_index_0", TestModel::true_colour, 0x93, 0, 0x80, 0x80, true},
                      PriorityCase{"colour_master_off", TestModel::true_colour, 0x92, 2, 0x80, 0x80, true}),
    [](const ::testing::TestParamInfo<PriorityCase>& param_info) { return std::string(param_info.param.name); });

// A wrong flip or a wrong tile alone changes every pixel: 7 - x differs from x in parity, 7 - y
// shifts the value by 2, and the next tile number shifts it by 1.
int pattern(int tile, int x, int y) { return (x + 2 * y + tile) & 3; }

TEST(PpuPixels, TallSpritesUseBothTilesAndFlipAcrossThem) {
  for (uint8_t attr : {uint8_t{0x00}, uint8_t{0x20}, uint8_t{0x40}, uint8_t{0x60}}) {
    QVContextPtr ctx = make_context(TestModel::true_colour);
    for (int tile : {0x40, 0x41}) {
      put_tile(ctx.get(), static_cast<uint32_t>(tile * 16), [tile](int x, int y) { return pattern(tile, x, y); });
    }
    // Tall sprites ignore the lowest bit of the tile number, so asking for 0x41 still puts 0x40 on
    // top.
    put_sprite(ctx.get(), 0, 16, 8, 0x41, attr);
    write_reg(ctx.get(), 0xFF40, 0x97);
    render_frame(ctx.get());
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int row = attr & 0x40 ? 15 - y : y;
        const int col = attr & 0x20 ? 7 - x : x;
        ASSERT_EQ(shade_at(ctx.get(), x, y), pattern(0x40 + row / 8, col, row % 8))
            << "attr " << int{attr} << " at " << x << "," << y;
      }
    }
    // The line just below the sprite shows the background again.
    EXPECT_EQ(shade_at(ctx.get(), 0, 16), 0);
  }
}

TEST(PpuPixels, SignedTileAddressing) {
  QVContextPtr ctx = make_context(TestModel::monochrome);
  // With LCDC bit 4 clear the tile number is a signed offset from 0x1000: 0x80 is -128, giving
  // 0x1000 - 0x800 = 0x0800, and 0xFF is -1, giving 0x0FF0. The four cases are both ends of the
  // range and both sides of zero.
  const struct {
    uint8_t tile;
    uint32_t data;
  } tiles[] = {{0x80, 0x0800}, {0x7F, 0x17F0}, {0x00, 0x1000}, {0xFF, 0x0FF0}};
  for (size_t i = 0; i < std::size(tiles); ++i) {
    const int t = static_cast<int>(i);
    ctx->vram[kBgMap + i] = tiles[i].tile;
    put_tile(ctx.get(), tiles[i].data, [t](int x, int y) { return pattern(t, x, y); });
  }
  write_reg(ctx.get(), 0xFF47, 0xE4);
  write_reg(ctx.get(), 0xFF40, 0x81);
  render_frame(ctx.get());
  for (int x = 0; x < 32; ++x) {
    for (int y = 0; y < 8; ++y) ASSERT_EQ(shade_at(ctx.get(), x, y), pattern(x / 8, x % 8, y)) << x << "," << y;
  }
}

TEST(PpuPixels, WindowCoversTheBackgroundFromWxAndWy) {
  QVContextPtr ctx = make_context(TestModel::monochrome);
  auto background = [](int x, int y) { return (x + y) & 3; };
  auto window = [](int x, int y) { return 3 - ((x + 2 * y) & 3); };
  put_tile(ctx.get(), 0, background);
  put_tile(ctx.get(), 16, window);
  fill_map(ctx.get(), kWindowMap, 1);
  // The window starts at x = WX - 7, here 40, and at line WY, here 20. LCDC 0xF1 turns it on and
  // gives it the map at 0x1C00.
  const struct {
    uint16_t address;
    uint8_t value;
  } writes[] = {{0xFF47, 0xE4}, {0xFF42, 5}, {0xFF43, 3}, {0xFF4A, 20}, {0xFF4B, 47}, {0xFF40, 0xF1}};
  for (const auto& write : writes) write_reg(ctx.get(), write.address, write.value);
  render_frame(ctx.get());
  for (int y = 0; y < QV_SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < QV_SCREEN_WIDTH; ++x) {
      // The window counts from its own corner and ignores the scroll. At (40, 20) it shows
      // window(0, 0) = 3, while the background there would be (3 + 1) & 3 = 0.
      const bool in_window = y >= 20 && x >= 40;
      const int want = in_window ? window((x - 40) & 7, (y - 20) & 7) : background((x + 3) & 7, (y + 5) & 7);
      ASSERT_EQ(shade_at(ctx.get(), x, y), want) << x << "," << y;
    }
  }
  // The counter moves once per line that shows the window: 144 - 20 = 124.
  EXPECT_EQ(ctx->ppu->window_line, 124);
}

TEST(PpuPixels, ColourAttributesSelectPaletteBankAndFlips) {
  QVContextPtr ctx = make_context(TestModel::true_colour);
  QVPpu* ppu = ctx->ppu;
  for (int c = 0; c < 4; ++c) {
    set_palette_colour(ppu->bg_palette_ram, 3, c, static_cast<uint16_t>(0x1000 + c));
    set_palette_colour(ppu->obj_palette_ram, 5, c, static_cast<uint16_t>(0x2000 + c));
  }
  put_tile(ctx.get(), 0x2000 + 5 * 16, [](int x, int y) { return pattern(1, x, y); });
  put_tile(ctx.get(), 5 * 16, [](int, int) { return 0; });  // bank 0 tile 5: not used
  put_tile(ctx.get(), 0x2000 + 6 * 16, [](int, int) { return 2; });
  ctx->vram[kBgMap] = 5;
  // Palette 3, tile data from bank 1, and both flips.
  ctx->vram[0x2000 + kBgMap] = 0x03 | 0x08 | 0x20 | 0x40;
  put_sprite(ctx.get(), 0, 16, 40, 6, 0x05 | 0x08);
  write_reg(ctx.get(), 0xFF40, 0x93);
  render_frame(ctx.get());
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // At the top left corner the flips read pixel (7, 7): (7 + 14 + 1) & 3 = 2, colour 0x1002.
      const int index = pattern(1, 7 - x, 7 - y);
      ASSERT_EQ(shade_at(ctx.get(), x, y), index) << x << "," << y;
      ASSERT_EQ(colour_at(ctx.get(), x, y), 0x1000 + index) << x << "," << y;
    }
  }
  EXPECT_EQ(shade_at(ctx.get(), 32, 0), 2);
  EXPECT_EQ(colour_at(ctx.get(), 32, 0), 0x2002);
  EXPECT_EQ(colour_at(ctx.get(), 8, 0), 0x7FFF);  // palette 0 colour 0 after reset
}

// In compatibility mode BGP and OBP0/OBP1 pick colours of the palette RAM.
TEST(PpuPixels, CompatibilityShadesIndexThePaletteRam) {
  QVContextPtr ctx = make_context(TestModel::compatibility);
  QVPpu* ppu = ctx->ppu;
  for (int c = 0; c < 4; ++c) {
    set_palette_colour(ppu->bg_palette_ram, 0, c, static_cast<uint16_t>(0x100 + c));
    set_palette_colour(ppu->obj_palette_ram, 1, c, static_cast<uint16_t>(0x200 + c));
  }
  put_tile(ctx.get(), 0, [](int x, int) { return x & 3; });
  put_tile(ctx.get(), 16, [](int, int) { return 1; });
  // Attribute bit 4 picks OBP1 and, with it, palette 1 of the sprite palette RAM.
  put_sprite(ctx.get(), 0, 16, 40, 1, 0x10);
  write_reg(ctx.get(), 0xFF47, 0x1B);
  write_reg(ctx.get(), 0xFF49, 0x0C);  // index 1 -> shade 3
  write_reg(ctx.get(), 0xFF40, 0x93);
  render_frame(ctx.get());
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(shade_at(ctx.get(), x, 0), 3 - (x & 3));
    // BGP 0x1B is applied before the palette RAM: at x 1, index 1 becomes shade 2 and then colour
    // 0x102.
    EXPECT_EQ(colour_at(ctx.get(), x, 0), 0x100 + 3 - (x & 3));
  }
  EXPECT_EQ(shade_at(ctx.get(), 32, 0), 3);
  EXPECT_EQ(colour_at(ctx.get(), 32, 0), 0x203);
}

}  // namespace

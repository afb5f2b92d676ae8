/*
 * Checks how the PPU draws a line: how long mode 3 lasts, which sprites are selected, and whether
 * its two pixel paths agree. A test builds a context, sets registers and OAM, runs to a line or
 * mode and reads the PPU's own fields. The expected values come from a table, a formula over Y and
 * LY, a plain scan of OAM, or a second context that draws dot by dot. Registers and sprites must
 * be in place before the mode 3 they are meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "devices/oam_dma.h"
#include "support/ppu_fixture.h"

namespace {

struct Mode3Case {
  const char* name;
  TestModel model;
  uint8_t lcdc, scx, wx;
  std::vector<uint8_t> sprite_xs;  // sprites covering line 0
  int expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Mode3Case.
void PrintTo(const Mode3Case& c, std::ostream* os) { *os << c.name; }

class PpuMode3Length : public ::testing::TestWithParam<Mode3Case> {};

TEST_P(PpuMode3Length, FollowsScrollWindowAndSprites) {
  const Mode3Case& param = GetParam();
  QVContextPtr ctx = make_context(param.model);
  for (size_t i = 0; i < param.sprite_xs.size(); ++i) put_sprite(ctx.get(), static_cast<int>(i), 16, param.sprite_xs[i], 0, 0);
  write_reg(ctx.get(), 0xFF40, param.lcdc);
  write_reg(ctx.get(), 0xFF43, param.scx);
  write_reg(ctx.get(), 0xFF4B, param.wx);
  write_reg(ctx.get(), 0xFF41, 0x08);  // with a STAT source the PPU names the end of mode 3 as its next event
  ASSERT_TRUE(run_to_line(ctx.get(), 0));
  ASSERT_TRUE(tick_until(ctx.get(), [](const QVPpu& ppu) { return ppu.mode == QV_PPU_DRAWING; }));
  // Read at the start of mode 3, the distance to the next event is the whole predicted length; the
  // run to HBLANK then checks the length really drawn.
  EXPECT_EQ(ppu_dots_to_next_outside_event(ctx->ppu, ctx.get()), static_cast<uint32_t>(param.expected));
  ASSERT_TRUE(tick_until(ctx.get(), [](const QVPpu& ppu) { return ppu.mode == QV_PPU_HBLANK; }));
  EXPECT_EQ(ctx->ppu->mode3_dots, param.expected);
  // A line has 456 dots and the OAM scan takes 80, so mode 3 and HBLANK share 376: a mode 3 of 183
  // leaves 193.
  EXPECT_EQ(ctx->ppu->hblank_dots, 376 - param.expected);
}

// The base is 172 dots. SCX 7 adds 7 and a window 6, yet WX 0 with SCX 3 gives 180, not 181. A
// sprite costs 6, and the first in a tile column adds 5 minus its offset there, if positive: X 8
// has offset 0 and costs 11, a second at X 10 costs 6, and X 13 has offset 5 and costs 6. SCX
// shifts the columns, so X 8 with SCX 3 costs 8, and 172 + 3 + 8 is 183. With objects off, only
// the colour model still pays.
INSTANTIATE_TEST_SUITE_P(
    Cases, PpuMode3Length,
    ::testing::Values(Mode3Case{"plain", TestModel::true_colour, 0x91, 0, 0, {}, 172},
                      Mode3Case{"scx_7", TestModel::true_colour, 0x91, 7, 0, {}, 179},
                      Mode3Case{"window_wx_7", TestModel::true_colour, 0xB1, 0, 7, {}, 178},
                      Mode3Case{"window_wx_0", TestModel::true_colour, 0xB1, 0, 0, {}, 178},
                      Mode3Case{"window_wx_0_scx_3", TestModel::true_colour, 0xB1, 3, 0, {}, 180},
                      Mode3Case{"window_off_screen_wx_167", TestModel::monochrome, 0xB1, 0, 167, {}, 172},
                      Mode3Case{"sprite_x_8", TestModel::true_colour, 0x93, 0, 0, {8}, 183},
                      Mode3Case{"second_sprite_same_column", TestModel::true_colour, 0x93, 0, 0, {8, 10}, 189},
                      Mode3Case{"sprite_late_in_column", TestModel::true_colour, 0x93, 0, 0, {13}, 178},
                      Mode3Case{"sprite_with_scx_3", TestModel::monochrome, 0x93, 3, 0, {8}, 183},
                      Mode3Case{"sprites_in_two_columns", TestModel::monochrome, 0x93, 0, 0, {8, 16}, 194},
                      Mode3Case{"sprite_x_0_fetched_at_pixel_0", TestModel::monochrome, 0x93, 0, 0, {0}, 183},
                      Mode3Case{"sprite_beyond_the_line", TestModel::true_colour, 0x93, 0, 0, {168}, 172},
                      Mode3Case{"objects_off_monochrome", TestModel::monochrome, 0x91, 0, 0, {8}, 172},
                      Mode3Case{"objects_off_true_colour", TestModel::true_colour, 0x91, 0, 0, {8}, 183},
                      Mode3Case{"sprite_in_window", TestModel::true_colour, 0xB3, 0, 7, {8}, 189}),
    [](const ::testing::TestParamInfo<Mode3Case>& param_info) { return std::string(param_info.param.name); });

TEST(PpuDrawing, OnlyTheFirstTenSpritesOfALineAreSelected) {
  QVContextPtr ctx = make_context(TestModel::monochrome);
  put_tile(ctx.get(), 16, [](int, int) { return 3; });
  for (int entry = 0; entry < 3; ++entry) put_sprite(ctx.get(), entry, 0, 50, 1, 0);  // above the screen
  for (int k = 0; k < 12; ++k) put_sprite(ctx.get(), 3 + k, 16, static_cast<uint8_t>(8 + 12 * k), 1, 0);
  write_reg(ctx.get(), 0xFF48, 0xE4);
  write_reg(ctx.get(), 0xFF40, 0x93);
  ASSERT_TRUE(run_to_line(ctx.get(), 0));
  ASSERT_TRUE(tick_until(ctx.get(), [](const QVPpu& ppu) { return ppu.mode == QV_PPU_HBLANK; }));
  const QVPpu& ppu = *ctx->ppu;
  ASSERT_EQ(ppu.sprite_count, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ppu.sprite_oam_index[i], 3 + i);
  // Ten fetches of 6 dots; columns 0, 12, 24, ... alternate offsets 0 and 4 (5 and 1 dots).
  EXPECT_EQ(ppu.mode3_dots, 172 + 60 + 5 * (5 + 1));
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(shade_at(ctx.get(), 12 * k, 0), k < 10 ? 3 : 0) << "sprite " << k;
  }
}

// A sprite covers the line when Y - 16 <= LY < Y - 16 + height: both edges of
// that range, for both heights, at the top, middle and bottom of the screen.
TEST(PpuDrawing, SpriteSelectionFollowsTheRowsEachSpriteCovers) {
  for (const uint8_t lcdc : {uint8_t{0x93}, uint8_t{0x97}}) {
    const int height = lcdc & 0x04 ? 16 : 8;
    for (const int ly : {0, 7, 100, 143}) {
      // At LY 100 and height 8 this tries Y 106 to 118, of which 109 to 116 cover the line, so
      // both edges are crossed. The lower bound is held at 0 because OAM bytes have no sign.
      for (int y = std::max(0, ly + 16 - height - 2); y <= ly + 18; ++y) {
        QVContextPtr ctx = make_context(TestModel::monochrome);
        write_reg(ctx.get(), 0xFF40, lcdc);
        put_sprite(ctx.get(), 5, static_cast<uint8_t>(y), 40, 0, 0);
        ctx->ppu->ly = static_cast<uint8_t>(ly);
        ppu_begin_dot_transfer(ctx->ppu, ctx.get());
        const bool covers = y - 16 <= ly && ly < y - 16 + height;
        ASSERT_EQ(ctx->ppu->sprite_count, covers ? 1 : 0) << "LY " << ly << " Y " << y << " height " << height;
        if (covers) {
          EXPECT_EQ(ctx->ppu->sprite_oam_index[0], 5);
        }
      }
    }
  }
}

// What a line's selection holds: the first ten entries in OAM order that
// cover the line, with their Y and X.
struct Selection {
  std::vector<uint8_t> entries, ys, xs;
  // Vector comparison includes the sizes, so a wrong sprite count fails as well as a wrong sprite.
  bool operator==(const Selection&) const = default;
};

Selection selection_in(const QVPpu& ppu) {
  Selection selection;
  for (int i = 0; i < ppu.sprite_count; ++i) {
    selection.entries.push_back(ppu.sprite_oam_index[i]);
    selection.ys.push_back(ppu.sprite_y[i]);
    selection.xs.push_back(ppu.sprite_x[i]);
  }
  return selection;
}

// The scan of every entry, as the selection was first written.
Selection scanned_selection(const QVContext* ctx) {
  Selection selection;
  const int ly = ctx->ppu->ly;
  for (int entry = 0; entry < QV_OAM_ENTRIES && selection.entries.size() < 10; ++entry) {
    const uint8_t* oam = &ctx->oam[entry * 4];
    if (oam[0] - 16 > ly || ly >= oam[0] - 16 + ctx->ppu->sprite_height) continue;
    selection.entries.push_back(static_cast<uint8_t>(entry));
    selection.ys.push_back(oam[0]);
    selection.xs.push_back(oam[1]);
  }
  return selection;
}

// OAM changes between lines: single bytes, the sprite height, and OAM DMAs
// whose bytes land over several lines. Two contexts with different OAM take
// turns, line by line. Every line selects from OAM as it stands at its mode-3 start.
TEST(PpuDrawing, SpriteSelectionFollowsOamAsItChangesBetweenLines) {
  std::mt19937 random(5);
  QVContextPtr contexts[] = {make_context(TestModel::monochrome), make_context(TestModel::true_colour)};
  for (QVContextPtr& ctx : contexts) {
    for (int entry = 0; entry < QV_OAM_ENTRIES; ++entry) {
      // Half of them in one band of lines, so that some lines cover more than ten.
      const auto y = static_cast<uint8_t>(entry % 2 ? 40 + random() % 12 : random() % 176);
      put_sprite(ctx.get(), entry, y, static_cast<uint8_t>(random()), 0, 0);
    }
    for (uint32_t i = 0; i < 0x100; ++i) ctx->wram[0x100 + i] = static_cast<uint8_t>(random() % 176);  // page C1
    write_reg(ctx.get(), 0xFF40, 0x93);
    tick(ctx.get(), kResetToFrameStart);
  }
  const auto drawing = [](const QVPpu& ppu) { return ppu.mode == QV_PPU_DRAWING; };
  const auto hblank = [](const QVPpu& ppu) { return ppu.mode == QV_PPU_HBLANK; };
  for (int frame = 0; frame < 3; ++frame) {
    for (int line = 0; line < QV_SCREEN_HEIGHT; ++line) {
      for (QVContextPtr& ctx : contexts) {
        ASSERT_TRUE(tick_until(ctx.get(), drawing));
        // The comparison comes before this line's OAM writes, so the scan sees the OAM the PPU
        // selected from; the changes below first count for the next line.
        ASSERT_EQ(selection_in(*ctx->ppu), scanned_selection(ctx.get())) << "frame " << frame << " line " << line;
        ASSERT_TRUE(tick_until(ctx.get(), hblank));
        if (line % 37 == 5) qv_dma_start(ctx.get(), 0xC1);
        qv_dma_tick(ctx.get(), 100);  // a DMA copies 25 bytes a line
        if (random() % 3 == 0) ctx->oam[random() % QV_OAM_SIZE] = static_cast<uint8_t>(random());
        if (random() % 29 == 0) write_reg(ctx.get(), 0xFF40, static_cast<uint8_t>(ctx->ppu->lcdc ^ 0x04));
      }
    }
    for (QVContextPtr& ctx : contexts) ASSERT_TRUE(run_to_line(ctx.get(), 0));
  }
}

// With the trace file open the PPU draws every pixel on the single-dot path;
// the background runs must give the same records (random tiles, attributes and
// palettes).
struct SpanCase {
  const char* name;
  TestModel model;
  uint8_t lcdc, scx, scy, wx, wy;
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class PpuSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(PpuSpans, MatchTheSingleDotPath) {
  const SpanCase& param = GetParam();
  QVContextPtr runs = make_context(param.model);
  QVContextPtr dots = make_context(param.model);
  // The open trace file is what puts this context on the single-dot path; without it both contexts
  // would draw the same way and the comparison would prove nothing.
  dots->ppu_trace_file = std::tmpfile();
  ASSERT_NE(dots->ppu_trace_file, nullptr);
  for (QVContext* ctx : {runs.get(), dots.get()}) {
    // Seeded anew for each context so that both get the same VRAM and palette bytes; one generator
    // shared by the two would make them differ.
    std::mt19937 random(3);
    for (size_t i = 0; i < QV_VRAM_SIZE; ++i) ctx->vram[i] = static_cast<uint8_t>(random());
    for (uint8_t& byte : ctx->ppu->bg_palette_ram) byte = static_cast<uint8_t>(random());
    write_reg(ctx, 0xFF40, param.lcdc);
    write_reg(ctx, 0xFF42, param.scy);
    write_reg(ctx, 0xFF43, param.scx);
    write_reg(ctx, 0xFF4A, param.wy);
    write_reg(ctx, 0xFF4B, param.wx);
    write_reg(ctx, 0xFF47, 0x1B);
    render_frame(ctx);
  }
  EXPECT_TRUE(same_state(snapshot(runs.get()), snapshot(dots.get())));
}

// WX 166 leaves the window a single column, pixel 159. SCX 203 reaches the end of the 256-pixel
// map row at screen pixel 53, and SCX 99 at pixel 157. LCDC bit 4 clear, as in 0xA1 and 0xA9,
// selects signed tile numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, PpuSpans,
    ::testing::Values(SpanCase{"scrolled_colour", TestModel::true_colour, 0x91, 13, 7, 0, 0},
                      SpanCase{"window_colour", TestModel::true_colour, 0xF1, 5, 200, 83, 40},
                      SpanCase{"window_wx_0", TestModel::true_colour, 0xE1, 3, 0, 0, 10},
                      SpanCase{"window_wx_166", TestModel::monochrome, 0xB1, 1, 0, 166, 0},
                      SpanCase{"window_signed_tiles", TestModel::compatibility, 0xA1, 6, 9, 12, 100},
                      SpanCase{"background_off_monochrome", TestModel::monochrome, 0xB0, 2, 0, 40, 0},
                      SpanCase{"map_row_wraps_colour", TestModel::true_colour, 0x81, 203, 250, 0, 0},
                      SpanCase{"map_row_wraps_signed_tiles", TestModel::monochrome, 0xA9, 99, 3, 7, 60}),
    [](const ::testing::TestParamInfo<SpanCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace

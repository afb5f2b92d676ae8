// Lines with sprites are drawn in runs between the events of mode 3, with the
// sprites composited; with the PPU trace open every dot takes the single-dot
// path. Over random VRAM, OAM, palettes and registers, with random writes
// between calls of random length (in the middle of lines too), both give the
// same PPU record and I/O page after every call: the frame buffers, the mode-3
// lengths and the STAT timings with them. The end of mode 3 that the time base
// is told of is where mode 3 then ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "support/ppu_fixture.h"

namespace {

uint8_t random_byte(std::mt19937& random) { return static_cast<uint8_t>(random()); }

// WX at the edges (0-7, where the window's start and column differ) as often
// as anywhere else.
uint8_t random_wx(std::mt19937& random) { return static_cast<uint8_t>(random() % 2 ? random() % 8 : random() % 176); }

// Sprites in a few bands of lines, so that some lines have more than ten, at
// any X (off screen and cut by the edges too), and fetched where the window
// starts and a column later.
void random_oam(QVContext* ctx, std::mt19937& random, uint8_t wx) {
  const uint8_t bands[] = {static_cast<uint8_t>(random() % 176), static_cast<uint8_t>(random() % 176),
                           static_cast<uint8_t>(16 + random() % 150)};
  for (int entry = 0; entry < QV_OAM_ENTRIES; ++entry) {
    const uint8_t y = random() % 4 == 0 ? random_byte(random) : static_cast<uint8_t>(bands[random() % 3] + random() % 10);
    const uint8_t x = random() % 4 == 0 ? static_cast<uint8_t>(std::max<int>(wx, 7) + 1 + random() % 2 * 8)
                                        : static_cast<uint8_t>(random() % 180);
    const uint8_t tile = random_byte(random);
    put_sprite(ctx, entry, y, x, tile, random_byte(random));
  }
}

// The LCD stays on; the window and the background (which the monochrome
// window needs) are on more often than not.
uint8_t random_lcdc(std::mt19937& random) { return static_cast<uint8_t>(0x80 | random() | (random() % 2 ? 0x21 : 0)); }

// The STAT HBlank source stays on, so that the PPU names the end of mode 3 as
// its next event outside (without a source it names the start of VBlank).
uint8_t random_stat(std::mt19937& random) { return static_cast<uint8_t>((random() & 0x78) | 0x08); }

void random_scene(QVContext* ctx, std::mt19937& random) {
  for (size_t i = 0; i < QV_VRAM_SIZE; ++i) ctx->vram[i] = random_byte(random);
  for (uint8_t& byte : ctx->ppu->bg_palette_ram) byte = random_byte(random);
  for (uint8_t& byte : ctx->ppu->obj_palette_ram) byte = random_byte(random);
  const uint8_t wx = random_wx(random);
  random_oam(ctx, random, wx);
  ctx->ppu->opri = random() & 1;
  const uint16_t registers[] = {0xFF42, 0xFF43, 0xFF45, 0xFF47, 0xFF48, 0xFF49};
  for (const uint16_t address : registers) write_reg(ctx, address, random_byte(random));
  write_reg(ctx, 0xFF4A, static_cast<uint8_t>(random() % 150));
  write_reg(ctx, 0xFF4B, wx);
  write_reg(ctx, 0xFF41, random_stat(random));
  write_reg(ctx, 0xFF40, random_lcdc(random));
}

// One write of what the PPU reads, as the bus makes it once the PPU is up to
// date: a register, a palette byte through its ports, OPRI, OAM or VRAM.
void random_write(QVContext* ctx, std::mt19937& random) {
  const uint8_t value = random_byte(random);
  switch (random() % 12) {
    case 0: write_reg(ctx, 0xFF40, random_lcdc(random)); break;
    case 1: write_reg(ctx, 0xFF41, random_stat(random)); break;
    case 2: write_reg(ctx, 0xFF42, value); break;
    case 3: write_reg(ctx, 0xFF43, value); break;
    case 4: write_reg(ctx, 0xFF4A, value); break;
    case 5: write_reg(ctx, 0xFF4B, random_wx(random)); break;
    case 6: write_reg(ctx, static_cast<uint16_t>(0xFF47 + random() % 3), value); break;
    case 7: {
      const uint16_t index_port = random() & 1 ? 0xFF68 : 0xFF6A;
      write_reg(ctx, index_port, static_cast<uint8_t>(0x80 | random()));
      write_reg(ctx, static_cast<uint16_t>(index_port + 1), value);
      break;
    }
    case 8: ctx->ppu->opri = value & 1; break;
    case 9:
    case 10: ctx->oam[random() % QV_OAM_SIZE] = value; break;
    default: ctx->vram[random() % QV_VRAM_SIZE] = value; break;
  }
}

// Mostly short calls, so that they end at any dot of a line.
uint32_t random_call(std::mt19937& random) {
  return random() % 8 == 0 ? 1 + random() % 900 : 1 + random() % 40;
}

class PpuSpriteSpans : public ::testing::TestWithParam<TestModel> {};

TEST_P(PpuSpriteSpans, MatchTheSingleDotPathAndTheirPredictedEnd) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    QVContextPtr spans = make_context(GetParam());
    QVContextPtr dots = make_context(GetParam());
    dots->ppu_trace_file = std::tmpfile();
    ASSERT_NE(dots->ppu_trace_file, nullptr);
    for (QVContext* ctx : {spans.get(), dots.get()}) {
      std::mt19937 random(seed);
      random_scene(ctx, random);
      tick(ctx, kResetToFrameStart);
    }
    std::mt19937 random(seed * 7919);
    // The end of mode 3 as told at the first call of it since the last write.
    std::optional<uint32_t> predicted_end;
    for (uint32_t elapsed = 0; elapsed < 2 * QV_DOTS_PER_FRAME;) {
      if (random() % 4 == 0) {
        const uint32_t state = random();
        for (QVContext* ctx : {spans.get(), dots.get()}) {
          std::mt19937 write_random(state);
          random_write(ctx, write_random);
        }
        predicted_end.reset();
      }
      const QVPpu& ppu = *spans->ppu;
      const uint8_t line = ppu.line;
      if (ppu.mode == QV_PPU_DRAWING && !predicted_end) {
        predicted_end = ppu.mode_cycles + ppu_dots_to_next_outside_event(&ppu, spans.get());
      }
      const uint32_t call = random_call(random);
      tick(spans.get(), call);
      tick(dots.get(), call);
      elapsed += call;
      ASSERT_TRUE(same_state(spans.get(), dots.get()))
          << "after " << elapsed << " dots, line " << int{ppu.line} << " mode " << ppu.mode << " dot " << ppu.mode_cycles;
      if (ppu.mode == QV_PPU_DRAWING && ppu.line == line) continue;
      if (predicted_end && ppu.mode == QV_PPU_HBLANK && ppu.line == line) {
        ASSERT_EQ(ppu.mode3_dots, *predicted_end) << "line " << int{ppu.line};
      }
      predicted_end.reset();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Models, PpuSpriteSpans,
                         ::testing::Values(TestModel::monochrome, TestModel::compatibility, TestModel::true_colour),
                         [](const ::testing::TestParamInfo<TestModel>& param_info) { return model_name(param_info.param); });

}  // namespace

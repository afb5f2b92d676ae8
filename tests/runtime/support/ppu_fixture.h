#pragma once
// Contexts, tiles and sprites for PPU tests, and steps that bring the PPU to a
// known point of the frame.

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "core/context.h"
#include "ppu/ppu.h"
#include "support/test_context.h"

enum class TestModel { monochrome, true_colour, compatibility };

inline const char* model_name(TestModel model) {
  switch (model) {
    case TestModel::monochrome: return "monochrome";
    case TestModel::true_colour: return "true_colour";
    case TestModel::compatibility: return "compatibility";
  }
  return "?";
}

inline void PrintTo(TestModel model, std::ostream* os) { *os << model_name(model); }

inline QVContextPtr make_context(TestModel model) {
  return make_test_context(model == TestModel::monochrome ? QV_TEST_MONOCHROME : QV_TEST_COLOUR,
                           model == TestModel::compatibility ? 1 : 0);
}

// Dots from the post-reset state (line 145, dot 4) to the start of line 0.
constexpr uint32_t kResetToFrameStart = 9 * 456 - 4;

inline void tick(QVContext* ctx, uint32_t dots) { ppu_tick(ctx->ppu, ctx, dots); }
inline void write_reg(QVContext* ctx, uint16_t address, uint8_t value) {
  ppu_write_register(ctx->ppu, ctx, address, value);
}

// Ticks one dot at a time until done(ppu) holds; false if it never does within a frame.
template <typename Done>
bool tick_until(QVContext* ctx, Done done) {
  for (uint32_t n = 0; n <= 2 * QV_DOTS_PER_FRAME; ++n) {
    if (done(*ctx->ppu)) return true;
    tick(ctx, 1);
  }
  return false;
}

inline bool at_line_start(const QVPpu& ppu, uint8_t line) {
  const uint32_t first_mode = line >= 144 ? QV_PPU_VBLANK : QV_PPU_OAM_SCAN;
  return ppu.line == line && ppu.mode == first_mode && ppu.mode_cycles == 0;
}

inline bool run_to_line(QVContext* ctx, uint8_t line) {
  return tick_until(ctx, [line](const QVPpu& ppu) { return at_line_start(ppu, line); });
}

// From reset: draws lines 0-143 and stops at the start of VBlank.
inline void render_frame(QVContext* ctx) {
  tick(ctx, kResetToFrameStart);
  tick(ctx, 144 * 456);
}

// Stores an 8x8 tile whose pixel (x, y) has colour index pixel(x, y), at a VRAM
// offset (bank 1 from 0x2000).
template <typename Pixel>
void put_tile(QVContext* ctx, uint32_t offset, Pixel pixel) {
  for (int y = 0; y < 8; ++y) {
    uint8_t lo = 0;
    uint8_t hi = 0;
    for (int x = 0; x < 8; ++x) {
      const int index = pixel(x, y);
      lo = static_cast<uint8_t>(lo | (index & 1) << (7 - x));
      hi = static_cast<uint8_t>(hi | ((index >> 1) & 1) << (7 - x));
    }
    ctx->vram[offset + 2 * y] = lo;
    ctx->vram[offset + 2 * y + 1] = hi;
  }
}

inline void put_sprite(QVContext* ctx, int entry, uint8_t y, uint8_t x, uint8_t tile, uint8_t attr) {
  uint8_t* oam = &ctx->oam[entry * 4];
  oam[0] = y;
  oam[1] = x;
  oam[2] = tile;
  oam[3] = attr;
}

inline void set_palette_colour(uint8_t* ram, int palette, int colour, uint16_t rgb555) {
  ram[palette * 8 + colour * 2] = static_cast<uint8_t>(rgb555);
  ram[palette * 8 + colour * 2 + 1] = static_cast<uint8_t>(rgb555 >> 8);
}

inline uint8_t shade_at(const QVContext* ctx, int x, int y) { return ctx->ppu->framebuffer[y * QV_SCREEN_WIDTH + x]; }
inline uint16_t colour_at(const QVContext* ctx, int x, int y) {
  return ctx->ppu->color_framebuffer[y * QV_SCREEN_WIDTH + x];
}
inline uint32_t argb_at(const QVContext* ctx, int x, int y) {
  return ctx->ppu->rgb_framebuffer[y * QV_SCREEN_WIDTH + x];
}

// The PPU record and the I/O page, for byte-for-byte comparisons.
struct PpuSnapshot {
  std::unique_ptr<QVPpu> ppu = std::make_unique<QVPpu>();
  uint8_t io[QV_IO_SIZE];
};

inline PpuSnapshot snapshot(const QVContext* ctx) {
  PpuSnapshot shot;
  std::memcpy(shot.ppu.get(), ctx->ppu, sizeof(QVPpu));
  std::memcpy(shot.io, ctx->io, QV_IO_SIZE);
  return shot;
}

inline bool same_state(const PpuSnapshot& a, const PpuSnapshot& b) {
  return std::memcmp(a.ppu.get(), b.ppu.get(), sizeof(QVPpu)) == 0 && std::memcmp(a.io, b.io, QV_IO_SIZE) == 0;
}
inline bool same_state(const QVContext* a, const QVContext* b) {
  return std::memcmp(a->ppu, b->ppu, sizeof(QVPpu)) == 0 && std::memcmp(a->io, b->io, QV_IO_SIZE) == 0;
}

// Ticks count single dots and calls seen(line, dot) after each, dot being the
// dots elapsed since that line began. Start it at the start of a line.
template <typename Seen>
void step_dots(QVContext* ctx, uint32_t count, Seen seen) {
  uint8_t line = ctx->ppu->line;
  uint32_t dot = 0;
  for (uint32_t n = 0; n < count; ++n) {
    tick(ctx, 1);
    dot = ctx->ppu->line == line ? dot + 1 : 0;
    line = ctx->ppu->line;
    seen(line, dot);
  }
}

struct LinePosition {
  int line;
  int dot;
  bool operator==(const LinePosition&) const = default;
};

// Where STAT interrupts are requested during count dots (IF bit 1 is cleared after each).
inline std::vector<LinePosition> stat_requests(QVContext* ctx, uint32_t count) {
  std::vector<LinePosition> seen;
  ctx->io[QV_IO_IF] = 0;
  step_dots(ctx, count, [&](uint8_t line, uint32_t dot) {
    if (!(ctx->io[QV_IO_IF] & 0x02)) return;
    seen.push_back({line, static_cast<int>(dot)});
    ctx->io[QV_IO_IF] = static_cast<uint8_t>(ctx->io[QV_IO_IF] & ~0x02);
  });
  return seen;
}

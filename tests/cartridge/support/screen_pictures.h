#pragma once
// A screen as a viewer sees it: the frame's colours and distinct 8x8 cells,
// and the map cells and sprites on the screen whose tile has nothing drawn,
// read from VRAM with the LCD's registers as each line of the frame began (a
// screen's raster splits change them between lines).

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "cartridge_run.h"
#include "machine/machine.h"
#include "ppu/ppu.h"

// The registers that place a line's background and window.
struct LineRegisters {
  uint8_t lcdc = 0, scy = 0, scx = 0, wy = 0, wx = 0;
};
using FrameLines = std::array<LineRegisters, 144>;

// Runs the frame from the machine's present state to its end in short
// stretches, keeping the registers as each visible line begins.
inline FrameLines run_frame_by_lines(QVContext* ctx) {
  constexpr uint32_t kStretchCycles = 64;
  FrameLines lines{};
  int last = -1;
  while (!ctx->frame_done) {
    const int ly = qv_read8(ctx, 0xFF44);
    if (ly < 144 && ly != last) {
      lines[size_t(ly)] = {ctx->io[0x40], ctx->io[0x42], ctx->io[0x43], ctx->io[0x4A], ctx->io[0x4B]};
      last = ly;
    }
    qv_run_cycles(ctx, kStretchCycles);
  }
  return lines;
}

// The frame just finished: 160 x 144 pixels, 0xRRGGBB, row by row.
inline std::vector<uint32_t> finished_frame(QVContext* ctx) {
  const uint32_t* pixels = qv_get_framebuffer(ctx);
  return pixels ? std::vector<uint32_t>(pixels, pixels + QV_SCREEN_PIXELS) : std::vector<uint32_t>();
}

inline size_t colours_in(const std::vector<uint32_t>& frame) {
  return std::set<uint32_t>(frame.begin(), frame.end()).size();
}

// The distinct pictures of the screen's 20 x 18 cells of 8 x 8 pixels.
inline size_t distinct_cells(const std::vector<uint32_t>& frame) {
  std::set<std::vector<uint32_t>> cells;
  for (size_t top = 0; top + 8 <= frame.size() / 160; top += 8) {
    for (size_t left = 0; left < 160; left += 8) {
      std::vector<uint32_t> cell;
      for (size_t y = top; y < top + 8; ++y) {
        cell.insert(cell.end(), frame.begin() + long(y * 160 + left), frame.begin() + long(y * 160 + left + 8));
      }
      cells.insert(cell);
    }
  }
  return cells.size();
}

// The tile numbers that the screen names, sampled at the middle of each
// screen cell (the background through its line's scroll, the window where it
// covers that pixel), whose 16 bytes of tile data are all zero: tiles that no
// stream drew, or drew blank.
inline std::set<int> blank_tiles_on_screen(QVContext* ctx, const FrameLines& lines) {
  const bool colour = memory(ctx, h_kqv_flag) != 0;
  std::set<int> blanks;
  for (int y = 4; y < 144; y += 8) {
    const LineRegisters& line = lines[size_t(y)];
    if (!(line.lcdc & 0x80) || (!colour && !(line.lcdc & 0x01))) continue;
    for (int x = 4; x < 160; x += 8) {
      const bool in_window = (line.lcdc & 0x20) && y >= line.wy && x + 7 >= line.wx;
      const int map_x = in_window ? x + 7 - line.wx : (x + line.scx) & 0xFF;
      const int map_y = in_window ? y - line.wy : (y + line.scy) & 0xFF;
      const int map = (line.lcdc & (in_window ? 0x40 : 0x08)) ? 0x1C00 : 0x1800;
      const int cell = map + map_y / 8 * 32 + map_x / 8;
      const uint8_t tile = ctx->vram[cell];
      const int bank = colour && (ctx->vram[0x2000 + cell] & 0x08) ? 0x2000 : 0;
      const int data = (line.lcdc & 0x10) ? tile * 16 : 0x1000 + int8_t(tile) * 16;
      bool drawn = false;
      for (int i = 0; i < 16; ++i) drawn = drawn || ctx->vram[bank + data + i] != 0;
      if (!drawn) blanks.insert(tile);
    }
  }
  return blanks;
}

// The tile numbers of the sprites on the screen whose tile data is all zero
// (both tiles of an 8x16 sprite): figures that no stream drew. A sprite counts
// where its first line on the screen shows sprites.
inline std::set<int> blank_sprite_tiles_on_screen(QVContext* ctx, const FrameLines& lines) {
  const bool colour = memory(ctx, h_kqv_flag) != 0;
  std::set<int> blanks;
  for (int sprite = 0; sprite < 40; ++sprite) {
    const uint8_t* entry = ctx->oam + sprite * 4;
    const int top = entry[0] - 16, left = entry[1] - 8;
    const LineRegisters& line = lines[size_t(std::clamp(top, 0, 143))];
    const int height = (line.lcdc & 0x04) ? 16 : 8;
    if (!(line.lcdc & 0x80) || !(line.lcdc & 0x02) || top + height <= 0 || top >= 144 || left + 8 <= 0 || left >= 160) {
      continue;
    }
    const int tile = height == 16 ? entry[2] & 0xFE : entry[2];
    const int bank = colour && (entry[3] & 0x08) ? 0x2000 : 0;
    const uint8_t* data = ctx->vram + bank + tile * 16;
    if (std::all_of(data, data + height * 2, [](uint8_t byte) { return byte == 0; })) blanks.insert(entry[2]);
  }
  return blanks;
}

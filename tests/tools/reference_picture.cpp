/*
 * Works out every pixel on its own, straight from the scene, with no drawing order or timing to
 * follow. For each line, line_sprites first picks the sprites; then background_pixel and
 * sprite_pixel each give a colour index and palette for the pixel, and output picks between the
 * two and turns the winner into ARGB. The scene is only read, and the line's sprite list is all
 * that carries over from one pixel to the next.
 */
#include "tools/reference_picture.h"

namespace {

constexpr int kLcdc = 0x40, kScy = 0x42, kScx = 0x43, kBgp = 0x47, kObp0 = 0x48, kWy = 0x4A, kWx = 0x4B;

struct BgPixel {
  int index;
  int palette;
  bool priority;
};

struct SpritePixel {
  int index = 0;  // 0: no sprite
  int palette = 0;
  bool behind = false;
  int x = 0;
};

bool lcdc_bit(const Scene& s, int bit) { return (s.io[kLcdc] >> bit) & 1; }

uint8_t vram(const Scene& s, int bank, int offset) { return s.vram[bank * 0x2000 + (offset & 0x1FFF)]; }

// Colour index of pixel (col, row) of the 2-bit-per-pixel rows at `data`; col 0 is the left.
int tile_pixel(const Scene& s, int bank, int data, int row, int col) {
  const int bit = 7 - col;
  const int lo = vram(s, bank, data + 2 * row);
  const int hi = vram(s, bank, data + 2 * row + 1);
  return ((lo >> bit) & 1) | (((hi >> bit) & 1) << 1);
}

bool in_window(const Scene& s, int x, int y) {
  const int wx = s.io[kWx];
  const bool enabled = lcdc_bit(s, 5) && (s.colour || lcdc_bit(s, 0));
  // WX holds the window's left edge plus 7. With WX = 3 the window starts 4 pixels off screen, so
  // x = 0 shows its column 4.
  return enabled && y >= s.io[kWy] && wx <= 166 && x >= wx - 7;
}

BgPixel background_pixel(const Scene& s, int x, int y) {
  if (!s.colour && !lcdc_bit(s, 0)) return {0, 0, false};
  const bool window = in_window(s, x, y);
  const int map = lcdc_bit(s, window ? 6 : 3) ? 0x1C00 : 0x1800;
  const int col = window ? x - (s.io[kWx] - 7) : (x + s.io[kScx]) & 0xFF;
  const int row = window ? y - s.io[kWy] : (y + s.io[kScy]) & 0xFF;
  const int cell = map + (row >> 3) * 32 + (col >> 3);
  const int tile = vram(s, 0, cell);
  const int attr = s.colour ? vram(s, 1, cell) : 0;
  // With bit 4 clear the tile number is signed around 0x1000: tile 0x80 lies at 0x0800 and tile
  // 0xFF at 0x0FF0.
  const int data = lcdc_bit(s, 4) ? tile * 16 : 0x1000 + static_cast<int8_t>(tile) * 16;
  const int tile_row = attr & 0x40 ? 7 - (row & 7) : row & 7;
  const int tile_col = attr & 0x20 ? 7 - (col & 7) : col & 7;
  return {tile_pixel(s, (attr >> 3) & 1, data, tile_row, tile_col), attr & 7, (attr & 0x80) != 0};
}

// The first ten OAM entries that cover line y, in OAM order.
std::vector<int> line_sprites(const Scene& s, int y, int height) {
  std::vector<int> selected;
  for (int i = 0; i < 40 && selected.size() < 10; ++i) {
    const int top = s.oam[i * 4] - 16;
    // Only the line is tested, so a sprite off screen to the left or right still uses up one of
    // the ten places.
    if (y >= top && y < top + height) selected.push_back(i);
  }
  return selected;
}

SpritePixel sprite_pixel(const Scene& s, const std::vector<int>& selected, int x, int y, int height) {
  SpritePixel best;
  if (!lcdc_bit(s, 1)) return best;
  const bool rank_by_x = !s.colour || s.opri;
  for (int i : selected) {
    const uint8_t* entry = &s.oam[i * 4];
    const int left = entry[1] - 8;
    const int col = x - left;
    if (col < 0 || col > 7) continue;
    const int attr = entry[3];
    int row = y - (entry[0] - 16);
    // Flipping over the full height also swaps the two tiles of a 16-pixel sprite.
    if (attr & 0x40) row = height - 1 - row;
    // Tall sprites drop bit 0 of the tile number, and rows 8 to 15 run on into the next tile:
    // number 5, row 9 reads tile 5, row 1.
    const int tile = height == 16 ? entry[2] & 0xFE : entry[2];
    const int bank = s.colour ? (attr >> 3) & 1 : 0;
    const int index = tile_pixel(s, bank, tile * 16, row, attr & 0x20 ? 7 - col : col);
    // Index 0 is transparent, so a sprite of lower rank can still show here.
    if (index == 0) continue;
    // The strict comparison leaves a tie in X to the earlier OAM entry.
    if (best.index == 0 || (rank_by_x && left < best.x)) {
      best = {index, s.colour ? attr & 7 : (attr >> 4) & 1, (attr & 0x80) != 0, left};
    }
    if (!rank_by_x) break;
  }
  return best;
}

uint32_t palette_colour(const std::array<uint8_t, 64>& palettes, int palette, int index) {
  const int at = palette * 8 + index * 2;
  return argb_from_rgb555(static_cast<uint16_t>(palettes[at] | palettes[at + 1] << 8));
}

uint32_t shade(uint8_t palette_register, int index) { return kShadeArgb[(palette_register >> (2 * index)) & 3]; }

uint32_t output(const Scene& s, const BgPixel& bg, const SpritePixel& sprite) {
  // On the colour model a clear LCDC bit 0 puts sprites in front whatever the priority bits say.
  const bool bg_wins = s.colour ? lcdc_bit(s, 0) && (bg.priority || sprite.behind) : sprite.behind;
  if (sprite.index != 0 && (bg.index == 0 || !bg_wins)) {
    if (s.colour) return palette_colour(s.obj_palettes, sprite.palette, sprite.index);
    return shade(s.io[kObp0 + sprite.palette], sprite.index);
  }
  return s.colour ? palette_colour(s.bg_palettes, bg.palette, bg.index) : shade(s.io[kBgp], bg.index);
}

}  // namespace

uint32_t argb_from_rgb555(uint16_t colour) {
  // Integer division rounds down: 31 gives 255, 16 gives 131.
  const uint32_t r = (colour & 0x1F) * 255 / 31;
  const uint32_t g = ((colour >> 5) & 0x1F) * 255 / 31;
  const uint32_t b = ((colour >> 10) & 0x1F) * 255 / 31;
  return 0xFF000000u | r << 16 | g << 8 | b;
}

std::vector<uint32_t> reference_picture(const Scene& s) {
  std::vector<uint32_t> picture(kPictureWidth * kPictureHeight);
  const int height = lcdc_bit(s, 2) ? 16 : 8;
  for (int y = 0; y < kPictureHeight; ++y) {
    const std::vector<int> selected = line_sprites(s, y, height);
    for (int x = 0; x < kPictureWidth; ++x) {
      picture[y * kPictureWidth + x] =
          output(s, background_pixel(s, x, y), sprite_pixel(s, selected, x, y, height));
    }
  }
  return picture;
}

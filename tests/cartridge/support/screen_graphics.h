#pragma once
// Fixtures of the screen graphics loaders of banks 11, 12 and 15: a request's
// selectors with the LCD off, the tile area preset so that what a load leaves
// shows, and the image's tile sets decoded as their formats say.

#include <vector>

#include "screens.h"

constexpr uint8_t kUnloaded = 0x5A;  // a byte no load writes over the preset tile area

// The selectors of one request; the others read 0.
struct ScreenRequest {
  uint8_t family = 0, state = 0, step = 0, scene = 0, mode = 0, alt_tiles = 0, variant = 0;
};

// The LCD off, VBK = 0, WRAM bank 1, both VRAM banks' tiles and maps preset,
// the base-tile switches and w_load_bank preset, and the request's selectors.
inline void request_fixture(QVContext* c, const ScreenRequest& r) {
  screen_fixture(c, kUnloaded);
  qv_write8(c, 0xFF70, 1);
  for (int bank = 0; bank < 2; ++bank) {
    for (uint32_t a = 0x8000; a < 0x9800; ++a) vram_bank_byte(c, bank, uint16_t(a)) = kUnloaded;
  }
  for (uint16_t switch_byte : {uint16_t(w_alt_tileset_active), uint16_t(w_tileset_select), uint16_t(w_load_bank)}) {
    memory(c, switch_byte) = kUnloaded;
  }
  memory(c, w_screen_family) = r.family;
  memory(c, w_screen_state) = r.state;
  memory(c, w_screen_step) = r.step;
  memory(c, w_scene_select) = r.scene;
  memory(c, w_screen_mode) = r.mode;
  memory(c, w_screen_alt_tiles) = r.alt_tiles;
  memory(c, w_palette_variant) = r.variant;
}

// What a two-plane stream writes into a window of `size` bytes: its bytes go
// to the even offsets first, then to the odd ones, until the window is full.
inline std::vector<uint8_t> decode_two_plane(int bank, uint16_t address, size_t size) {
  const std::vector<uint8_t> bytes = decode_stream(bank, address).bytes;
  std::vector<uint8_t> window(size, 0);
  for (size_t i = 0; i < size && i < bytes.size(); ++i) window[i < size / 2 ? 2 * i : 2 * (i - size / 2) + 1] = bytes[i];
  return window;
}

// What a plain stream writes, from its first byte on.
inline std::vector<uint8_t> decode_plain(int bank, uint16_t address) { return decode_stream(bank, address).bytes; }

// VRAM bank `bank` from `address` holds `bytes`.
inline void expect_vram(QVContext* c, int bank, uint16_t address, const std::vector<uint8_t>& bytes, const char* what) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    ASSERT_EQ(vram_bank_byte(c, bank, uint16_t(address + i)), bytes[i])
        << what << ": VRAM bank " << bank << " at " << std::hex << address + i;
  }
}

// VRAM bank 0 from `first` to `last` as the preset left it.
inline void expect_unloaded(QVContext* c, uint16_t first, uint16_t last, const char* what) {
  expect_vram(c, 0, first, std::vector<uint8_t>(size_t(last - first + 1), kUnloaded), what);
}

#pragma once
// The shadow OAM page in sprite-drawing tests: preset to a byte no drawer
// writes, then expected untouched but for the entries a test names.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cartridge_run.h"
#include "code_layout.h"

constexpr uint8_t kUntouched = 0xEE;

using OamEntry = std::array<uint8_t, 4>;  // Y, X, tile, attributes

inline void preset_shadow_oam(QVContext* ctx) {
  for (int i = 0; i < 0xA0; ++i) memory(ctx, uint16_t(w_shadow_oam + i)) = kUntouched;
}

// The page untouched but for the entries `written` (offset, entry).
inline void expect_shadow_oam(QVContext* ctx, const std::vector<std::pair<uint8_t, OamEntry>>& written,
                              const std::string& name) {
  std::array<uint8_t, 0xA0> expected;
  expected.fill(kUntouched);
  for (const auto& [offset, entry] : written) {
    for (int i = 0; i < 4; ++i) expected[offset + i] = entry[i];
  }
  for (int i = 0; i < 0xA0; ++i) EXPECT_EQ(memory(ctx, uint16_t(w_shadow_oam + i)), expected[i]) << name << " at " << i;
}

// The entries of frame `frame` of the frame table at `table` in ROM bank
// `bank` (dy, dx, tile, attributes), up to the frame's end byte.
inline std::vector<OamEntry> frame_entries_of(int bank, uint16_t table, uint8_t frame) {
  uint16_t at = rom_word(bank, uint16_t(table + 2 * frame));
  std::vector<OamEntry> entries;
  for (; rom_byte(bank, at) != 0x80; at = uint16_t(at + 4)) {
    entries.push_back({rom_byte(bank, at), rom_byte(bank, at + 1u), rom_byte(bank, at + 2u), rom_byte(bank, at + 3u)});
  }
  return entries;
}

#pragma once
// The room that the guards of the sprite writers find in the shadow OAM, and
// their writes of its entries.

#include <array>
#include <cstdint>

#include "game_ram.h"
#include "memory/bus.h"

namespace shadow_oam {

inline constexpr int kEntryBytes = 4;
inline constexpr int kListBytes = 0xA0;

// How many entries fit whole in the list from the fill index: upward on the
// monochrome model, downward on the colour model.
inline int entries_that_fit(uint8_t index, bool colour) {
  if (index > kListBytes) return 0;
  return colour ? index / kEntryBytes : (kListBytes - index) / kEntryBytes;
}

// Writes `entry` (Y, X, tile, attributes) at the fill index, above it on the
// monochrome model and just below it on the colour model; returns the new
// index.
inline uint8_t put_entry(QVContext* ctx, uint8_t index, bool colour, const std::array<uint8_t, kEntryBytes>& entry) {
  const uint8_t at = colour ? uint8_t(index - kEntryBytes) : index;
  for (int b = 0; b < kEntryBytes; ++b) qv_write8(ctx, uint16_t(game_ram::w_shadow_oam + at + b), entry[size_t(b)]);
  return colour ? at : uint8_t(index + kEntryBytes);
}

}  // namespace shadow_oam

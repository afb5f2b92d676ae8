#pragma once
// Fixtures of the screens' drawing routines of banks 01 and 02: the BG maps
// preset, and the maps decoded from the image's run-length streams.

#include <vector>

#include "calls.h"
#include "code_layout.h"

// The LCD off, VBK = 0 and both BG maps of both VRAM banks set to `fill`.
inline void screen_fixture(QVContext* ctx, uint8_t fill) {
  qv_write8(ctx, 0xFF40, 0x00);
  qv_write8(ctx, 0xFF4F, 0);
  for (int bank = 0; bank < 2; ++bank) {
    for (uint32_t a = 0x9800; a < 0xA000; ++a) vram_bank_byte(ctx, bank, uint16_t(a)) = fill;
  }
}

// VRAM bank `bank` at 32 x 32 cells from `map` holds the stream, or every cell
// `fill` when `stream` is 0.
inline void expect_map(QVContext* ctx, int bank, uint16_t map, int rom_bank, uint16_t stream, uint8_t fill,
                       const char* what) {
  const std::vector<uint8_t> cells = stream ? decode_stream(rom_bank, stream).bytes : std::vector<uint8_t>(1024, fill);
  ASSERT_EQ(cells.size(), 1024u) << what;
  for (int i = 0; i < 1024; ++i) {
    ASSERT_EQ(vram_bank_byte(ctx, bank, uint16_t(map + i)), cells[i])
        << what << ": VRAM bank " << bank << " at " << std::hex << map + i;
  }
}

inline bool reached(const StoppedCall& call, uint16_t address) {
  for (const Stop& stop : call.stops) {
    if (stop.address == address) return stop.reached;
  }
  return false;
}

#pragma once
// The PPU trace's line record: at the end of each drawn line the registers the
// line was drawn with and the PPU's own state (its visible and interrupt modes,
// the dots of mode 3 and HBlank, the line's sprites). Written only while the
// PPU trace is open, for frames inside its window.

#include <cstdint>

#include "core/context.h"

void vxrt_log_ppu_scanline(QVContext* ctx, uint8_t ly, uint8_t mode, uint8_t lcdc, uint8_t stat, uint8_t scx,
                           uint8_t scy, uint8_t wx, uint8_t wy, uint8_t bgp, uint8_t obp0, uint8_t obp1,
                           uint8_t window_line, uint8_t window_triggered);

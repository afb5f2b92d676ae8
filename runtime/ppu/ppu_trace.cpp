/*
 * Turns one scanline's register values into a single key=value text record, joining the arguments
 * passed by the caller with counters read from the context and its PPU.
 */
#include "ppu/ppu_trace.h"

#include <cstdio>

#include "diagnostics/trace.h"
#include "ppu/ppu.h"

void vxrt_log_ppu_scanline(QVContext* ctx, uint8_t ly, uint8_t mode, uint8_t lcdc, uint8_t stat, uint8_t scx,
                           uint8_t scy, uint8_t wx, uint8_t wy, uint8_t bgp, uint8_t obp0, uint8_t obp1,
                           uint8_t window_line, uint8_t window_triggered) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  // No file means no record for this line.
  if (!file) return;
  const QVPpu* ppu = ctx->ppu;
  // Without a PPU both modes repeat the mode argument and the dot and sprite counts print as 0, so
  // the record keeps the same keys.
  const unsigned visible_mode = ppu ? ppu->visible_mode : mode;
  const unsigned irq_mode = ppu ? ppu->irq_mode : mode;
  const unsigned mode3_dots = ppu ? ppu->mode3_dots : 0;
  const unsigned hblank_dots = ppu ? ppu->hblank_dots : 0;
  const unsigned sprites = ppu ? ppu->sprite_count : 0;
  std::fprintf(file,
               "[PPU-LINE] frame=%llu cyc=%u ly=%u mode=%u visible_mode=%u irq_mode=%u mode3_dots=%u hblank_dots=%u "
               "sprites=%u lcdc=%02X stat=%02X scx=%u scy=%u wx=%u wy=%u bgp=%02X obp0=%02X obp1=%02X "
               "window_line=%u window_triggered=%u\n",
               vxrt_trace_frame_number(ctx), ctx->frame_cycles, ly, mode, visible_mode, irq_mode, mode3_dots,
               hblank_dots, sprites, lcdc, stat, scx, scy, wx, wy, bgp, obp0, obp1, window_line, window_triggered);
}

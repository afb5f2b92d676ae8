#include "diagnostics/trace.h"

#include <cstdio>

#include "core/switches.h"
#include "memory/bank_controller.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

constexpr int kOamEntries = 40;

unsigned long long frame_number(const QVContext* ctx) { return ctx->completed_frames + 1; }

// Both bounds 0: every frame; otherwise the frames from start to end.
bool in_frame_window(unsigned long long frame) {
  if (vxrt_ppu_trace_start_frame == 0 && vxrt_ppu_trace_end_frame == 0) return true;
  return vxrt_ppu_trace_start_frame <= frame && frame <= vxrt_ppu_trace_end_frame;
}

// The PPU trace file when a line may be written now, else null; its lines give
// the frame's cycles as they stand after the plain ticks before them.
FILE* ppu_trace(QVContext* ctx) {
  if (!ctx || !ctx->ppu_trace_file || !vxrt_ppu_trace_filename || !in_frame_window(frame_number(ctx))) return nullptr;
  vxrt_settle_plain_ticks(ctx);
  return ctx->ppu_trace_file;
}

const char* text_or_dash(const char* text) { return text ? text : "-"; }

// LY and the mode as the I/O page shows them.
unsigned page_ly(const QVContext* ctx) { return ctx->io[QV_IO_LY]; }
unsigned page_mode(const QVContext* ctx) { return ctx->io[QV_IO_STAT] & 3u; }

// "[TAG] frame=.. cyc=.. pc=.. bank=.. ly=.. mode=.. ", the start that most
// PPU trace lines share; pc is where the CPU resumes.
void write_position(FILE* file, const char* tag, QVContext* ctx, unsigned ly, unsigned mode) {
  std::fprintf(file, "[%s] frame=%llu cyc=%u pc=%04X bank=%u ly=%u mode=%u ", tag, frame_number(ctx),
               ctx->frame_cycles, ctx->pc, static_cast<unsigned>(qv_resolve_rom_bank(ctx, ctx->pc)), ly, mode);
}

void log_memory_write(QVContext* ctx, const char* tag, uint16_t address, uint8_t value, bool accepted,
                      const char* reason) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  write_position(file, tag, ctx, page_ly(ctx), page_mode(ctx));
  std::fprintf(file, "addr=%04X val=%02X accepted=%u reason=%s\n", address, value, accepted ? 1u : 0u,
               text_or_dash(reason));
}

}  // namespace

void vxrt_log_trace(QVContext* ctx, uint16_t bank, uint16_t address) {
  if (!ctx || ctx->entry_trace_active != 1 || !ctx->entry_trace_file) return;
  std::fprintf(ctx->entry_trace_file, "%d:%04x\n", bank, address);
}

void vxrt_log_ppu_scanline(QVContext* ctx, uint8_t ly, uint8_t mode, uint8_t lcdc, uint8_t stat, uint8_t scx,
                           uint8_t scy, uint8_t wx, uint8_t wy, uint8_t bgp, uint8_t obp0, uint8_t obp1,
                           uint8_t window_line, uint8_t window_triggered) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  const QVPpu* ppu = ctx->ppu;
  const unsigned visible_mode = ppu ? ppu->visible_mode : mode;
  const unsigned irq_mode = ppu ? ppu->irq_mode : mode;
  const unsigned mode3_dots = ppu ? ppu->mode3_dots : 0;
  const unsigned hblank_dots = ppu ? ppu->hblank_dots : 0;
  const unsigned sprites = ppu ? ppu->sprite_count : 0;
  std::fprintf(file,
               "[PPU-LINE] frame=%llu cyc=%u ly=%u mode=%u visible_mode=%u irq_mode=%u mode3_dots=%u hblank_dots=%u "
               "sprites=%u lcdc=%02X stat=%02X scx=%u scy=%u wx=%u wy=%u bgp=%02X obp0=%02X obp1=%02X "
               "window_line=%u window_triggered=%u\n",
               frame_number(ctx), ctx->frame_cycles, ly, mode, visible_mode, irq_mode, mode3_dots, hblank_dots,
               sprites, lcdc, stat, scx, scy, wx, wy, bgp, obp0, obp1, window_line, window_triggered);
}

void vxrt_log_ppu_register_write(QVContext* ctx, uint16_t address, uint8_t old_value, uint8_t new_value, uint8_t ly,
                                 uint8_t mode) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  std::fprintf(file, "[PPU-WRITE] frame=%llu cyc=%u ly=%u mode=%u addr=%04X old=%02X new=%02X\n", frame_number(ctx),
               ctx->frame_cycles, ly, mode, address, old_value, new_value);
}

void vxrt_log_oam_snapshot(QVContext* ctx, const char* reason) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  write_position(file, "OAM-SNAPSHOT", ctx, page_ly(ctx), page_mode(ctx));
  std::fprintf(file, "reason=%s\n", text_or_dash(reason));
  for (int entry = 0; entry < kOamEntries; ++entry) {
    const uint8_t* bytes = &ctx->oam[entry * 4];
    std::fprintf(file, "[OAM] frame=%llu idx=%02d y=%02X x=%02X tile=%02X flags=%02X\n", frame_number(ctx), entry,
                 bytes[0], bytes[1], bytes[2], bytes[3]);
  }
}

void vxrt_log_stat_irq_check(QVContext* ctx, const char* reason, uint8_t ly, uint8_t mode, uint8_t stat,
                             uint8_t sources, uint8_t enables, uint8_t active, uint8_t previous, uint8_t level) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  write_position(file, "STAT-CHECK", ctx, ly, mode);
  std::fprintf(file, "stat=%02X if=%02X ie=%02X reason=%s state=%X enable=%X active=%X prev=%u line=%u\n", stat,
               ctx->io[QV_IO_IF], ctx->io[QV_IO_IE], text_or_dash(reason), sources, enables & 0x0Fu, active,
               previous, level);
}

void vxrt_log_stat_irq_request(QVContext* ctx, const char* reason, uint8_t ly, uint8_t mode, uint8_t stat,
                               uint8_t active, uint8_t if_before, uint8_t if_after) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  write_position(file, "STAT-REQ", ctx, ly, mode);
  std::fprintf(file, "stat=%02X reason=%s active=%X if_before=%02X if_after=%02X\n", stat, text_or_dash(reason),
               active, if_before, if_after);
}

void vxrt_log_interrupt_service(QVContext* ctx, const char* name, uint16_t vector, uint8_t if_before, uint8_t ie,
                                uint8_t bit, uint16_t pc, uint16_t sp) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  std::fprintf(file,
               "[IRQ-SVC] frame=%llu cyc=%u pc=%04X bank=%u sp=%04X vec=%04X name=%s bit=%02X if_before=%02X ie=%02X\n",
               frame_number(ctx), ctx->frame_cycles, pc, static_cast<unsigned>(qv_resolve_rom_bank(ctx, pc)), sp,
               vector, text_or_dash(name), bit, if_before, ie);
}

void vxrt_log_vram_write(QVContext* ctx, uint16_t address, uint8_t value, bool accepted, const char* reason) {
  log_memory_write(ctx, "VRAM-WRITE", address, value, accepted, reason);
}

void vxrt_log_oam_write(QVContext* ctx, uint16_t address, uint8_t value, bool accepted, const char* reason) {
  log_memory_write(ctx, "OAM-WRITE", address, value, accepted, reason);
}

void vxrt_log_dma_start(QVContext* ctx, uint8_t source_page) {
  FILE* file = ppu_trace(ctx);
  if (!file) return;
  write_position(file, "DMA-START", ctx, page_ly(ctx), page_mode(ctx));
  std::fprintf(file, "src=%02X00\n", source_page);
}

/*
 * Formats trace records as text lines for two separate files of the context. The PPU and interrupt
 * writers first ask one gate for their file; it checks that tracing is on and the frame is wanted,
 * and brings the cycle counters up to date. Only then do they read the context and print, many of
 * them through a shared position prefix. The entry trace bypasses that gate and has its own switch
 * and file.
 */
#include "diagnostics/trace.h"

#include <cstdio>

#include "core/switches.h"
#include "memory/bank_controller.h"
#include "timing/time_base.h"

namespace {

// Each entry takes four bytes, so the snapshot covers 160 bytes of OAM.
constexpr int kOamEntries = 40;

// Both bounds 0: every frame; otherwise the frames from start to end.
bool in_frame_window(unsigned long long frame) {
  if (vxrt_ppu_trace_start_frame == 0 && vxrt_ppu_trace_end_frame == 0) return true;
  // Both bounds are inclusive: 3 and 5 pass frames 3, 4 and 5. Since frames count from 1, a start
  // of 0 with an end of 5 passes frames 1 to 5, while a start of 3 with an end of 0 passes none.
  return vxrt_ppu_trace_start_frame <= frame && frame <= vxrt_ppu_trace_end_frame;
}

const char* text_or_dash(const char* text) { return text ? text : "-"; }

// LY and the mode as the I/O page shows them.
unsigned page_ly(const QVContext* ctx) { return ctx->io[QV_IO_LY]; }
// The low two bits of STAT hold the PPU mode; the other bits are interrupt enables and the LYC
// match flag.
unsigned page_mode(const QVContext* ctx) { return ctx->io[QV_IO_STAT] & 3u; }

// "[TAG] frame=.. cyc=.. pc=.. bank=.. ly=.. mode=.. ", the start that most
// PPU trace lines share; pc is where the CPU resumes.
void write_position(FILE* file, const char* tag, QVContext* ctx, unsigned ly, unsigned mode) {
  // The line ends in a space and no newline, so the caller must complete it with its own fields.
  // The bank is resolved from the same pc that is printed.
  std::fprintf(file, "[%s] frame=%llu cyc=%u pc=%04X bank=%u ly=%u mode=%u ", tag, vxrt_trace_frame_number(ctx),
               ctx->frame_cycles, ctx->pc, static_cast<unsigned>(qv_resolve_rom_bank(ctx, ctx->pc)), ly, mode);
}

// Refused writes are logged as well, with accepted=0 and the caller's reason; a null reason prints
// as a dash.
void log_memory_write(QVContext* ctx, const char* tag, uint16_t address, uint8_t value, bool accepted,
                      const char* reason) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  if (!file) return;
  write_position(file, tag, ctx, page_ly(ctx), page_mode(ctx));
  std::fprintf(file, "addr=%04X val=%02X accepted=%u reason=%s\n", address, value, accepted ? 1u : 0u,
               text_or_dash(reason));
}

}  // namespace

// With no frame completed yet this gives 1. The frame window is tested against this same number,
// so its bounds match what the lines show.
unsigned long long vxrt_trace_frame_number(const QVContext* ctx) { return ctx->completed_frames + 1; }

FILE* vxrt_ppu_trace_line_file(QVContext* ctx) {
  if (!ctx || !ctx->ppu_trace_file || !vxrt_ppu_trace_filename) return nullptr;
  if (!in_frame_window(vxrt_trace_frame_number(ctx))) return nullptr;
  // Settling comes before any caller reads frame_cycles, so a writer must fetch the file first and
  // build its line afterwards. It also comes after the checks, so a frame outside the window does
  // not trigger it.
  vxrt_settle_plain_ticks(ctx);
  return ctx->ppu_trace_file;
}

void vxrt_log_trace(QVContext* ctx, uint16_t bank, uint16_t address) {
  // The frame window does not apply here; the flag must be exactly 1.
  if (!ctx || ctx->entry_trace_active != 1 || !ctx->entry_trace_file) return;
  // The bank is decimal and the address hexadecimal: bank 18 at 4000 hex prints as 18:4000.
  std::fprintf(ctx->entry_trace_file, "%d:%04x\n", bank, address);
}

// LY and mode are the caller's values rather than those on the I/O page, and the line carries
// neither pc nor bank.
void vxrt_log_ppu_register_write(QVContext* ctx, uint16_t address, uint8_t old_value, uint8_t new_value, uint8_t ly,
                                 uint8_t mode) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  if (!file) return;
  std::fprintf(file, "[PPU-WRITE] frame=%llu cyc=%u ly=%u mode=%u addr=%04X old=%02X new=%02X\n",
               vxrt_trace_frame_number(ctx), ctx->frame_cycles, ly, mode, address, old_value, new_value);
}

void vxrt_log_oam_snapshot(QVContext* ctx, const char* reason) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  if (!file) return;
  write_position(file, "OAM-SNAPSHOT", ctx, page_ly(ctx), page_mode(ctx));
  std::fprintf(file, "reason=%s\n", text_or_dash(reason));
  for (int entry = 0; entry < kOamEntries; ++entry) {
    // Entry 39 starts at offset 156 and ends at 159, the last byte read.
    const uint8_t* bytes = &ctx->oam[entry * 4];
    std::fprintf(file, "[OAM] frame=%llu idx=%02d y=%02X x=%02X tile=%02X flags=%02X\n", vxrt_trace_frame_number(ctx),
                 entry, bytes[0], bytes[1], bytes[2], bytes[3]);
  }
}

void vxrt_log_stat_irq_check(QVContext* ctx, const char* reason, uint8_t ly, uint8_t mode, uint8_t stat,
                             uint8_t sources, uint8_t enables, uint8_t active, uint8_t previous, uint8_t level) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  if (!file) return;
  write_position(file, "STAT-CHECK", ctx, ly, mode);
  // IF and IE are read from the I/O page at the time of logging, whereas the STAT values are the
  // caller's. Only the low four bits of enables are printed.
  std::fprintf(file, "stat=%02X if=%02X ie=%02X reason=%s state=%X enable=%X active=%X prev=%u line=%u\n", stat,
               ctx->io[QV_IO_IF], ctx->io[QV_IO_IE], text_or_dash(reason), sources, enables & 0x0Fu, active, previous,
               level);
}

void vxrt_log_stat_irq_request(QVContext* ctx, const char* reason, uint8_t ly, uint8_t mode, uint8_t stat,
                               uint8_t active, uint8_t if_before, uint8_t if_after) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  if (!file) return;
  write_position(file, "STAT-REQ", ctx, ly, mode);
  std::fprintf(file, "stat=%02X reason=%s active=%X if_before=%02X if_after=%02X\n", stat, text_or_dash(reason), active,
               if_before, if_after);
}

// Both pc and bank come from the argument, not from ctx->pc, so the line does not depend on
// whether the CPU has already moved to the vector.
void vxrt_log_interrupt_service(QVContext* ctx, const char* name, uint16_t vector, uint8_t if_before, uint8_t ie,
                                uint8_t bit, uint16_t pc, uint16_t sp) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  if (!file) return;
  std::fprintf(file,
               "[IRQ-SVC] frame=%llu cyc=%u pc=%04X bank=%u sp=%04X vec=%04X name=%s bit=%02X if_before=%02X ie=%02X\n",
               vxrt_trace_frame_number(ctx), ctx->frame_cycles, pc, static_cast<unsigned>(qv_resolve_rom_bank(ctx, pc)),
               sp, vector, text_or_dash(name), bit, if_before, ie);
}

void vxrt_log_vram_write(QVContext* ctx, uint16_t address, uint8_t value, bool accepted, const char* reason) {
  log_memory_write(ctx, "VRAM-WRITE", address, value, accepted, reason);
}

void vxrt_log_oam_write(QVContext* ctx, uint16_t address, uint8_t value, bool accepted, const char* reason) {
  log_memory_write(ctx, "OAM-WRITE", address, value, accepted, reason);
}

void vxrt_log_dma_start(QVContext* ctx, uint8_t source_page) {
  FILE* file = vxrt_ppu_trace_line_file(ctx);
  if (!file) return;
  write_position(file, "DMA-START", ctx, page_ly(ctx), page_mode(ctx));
  // The page is the high byte of the source address: C1 prints as src=C100.
  std::fprintf(file, "src=%02X00\n", source_page);
}

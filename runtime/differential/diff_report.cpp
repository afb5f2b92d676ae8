/*
 * Turns a machine's state and the code bytes around an address into report lines. The code line is
 * built as a string first, so a caller can either hold it back among other lines or have it
 * printed at once; the state line goes straight to the stream.
 */
#include "differential/diff_report.h"

#include "core/context.h"
#include "cpu/cpu_ops.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"

namespace {

constexpr int kCodeBytes = 8;

}  // namespace

std::string qv_diff_code_bytes_line(const char* label, QVContext* ctx, uint16_t address) {
  char line[128];
  int length = std::snprintf(line, sizeof line, "[DIFF] %s bytes at %03X:%04X:", label,
                             qv_resolve_rom_bank(ctx, ctx->pc), address);
  std::string text(line, static_cast<size_t>(length));
  for (int i = 0; i < kCodeBytes; ++i) {
    // The cast wraps the address at 16 bits: from FFFC the eight bytes are FFFC to FFFF, then 0000
    // to 0003.
    length = std::snprintf(line, sizeof line, " %02X", qv_peek8(ctx, static_cast<uint16_t>(address + i)));
    text.append(line, static_cast<size_t>(length));
  }
  return text + "\n";
}

void qv_diff_print_code_bytes(std::FILE* stream, const char* label, QVContext* ctx, uint16_t address) {
  // The temporary string lives until the end of this statement, so its pointer stays valid
  // throughout the call.
  std::fputs(qv_diff_code_bytes_line(label, ctx, address).c_str(), stream);
}

void qv_diff_print_state(std::FILE* stream, const char* label, QVContext* ctx) {
  const QVContext* c = ctx;
  // The arguments must keep the order of the format's fields; a new field needs its place in both.
  std::fprintf(stream,
               "[DIFF] %s PC=%03X:%04X SP=%04X A=%02X B=%02X C=%02X D=%02X E=%02X H=%02X L=%02X F=%02X IME=%u "
               "IME_PENDING=%u HALT=%u STOP=%u STOP_MODE=%u HALT_BUG=%u DS=%u DS_REM=%u ROM=%03X RAM=%02X WRAM=%u "
               "VRAM=%u DMA=%u/%u HDMA=%04X->%04X/%u CYC=%u FRAME=%u DIV=%04X\n",
               label, qv_resolve_rom_bank(ctx, c->pc), c->pc, c->sp, c->a, c->b, c->c, c->d, c->e, c->h, c->l,
               qv_flags_byte(c), c->ime, c->ime_pending, c->halted, c->stopped, c->stop_mode_active, c->halt_bug,
               c->kqv_double_speed, c->kqv_system_cycle_remainder, c->rom_bank, c->ram_bank, c->wram_bank,
               c->vram_bank, c->dma.progress, c->dma.cycles_remaining, c->hdma.source, c->hdma.dest,
               c->hdma.blocks_remaining, c->cycles, c->frame_cycles, c->div_counter);
}

// Resetting a context: device state is cleared and, for a full reset, the CPU
// registers and the register page take the console's post-boot values.

#include <cstring>

#include "apu/apu.h"
#include "machine/machine.h"
#include "memory/bank_controller.h"
#include "memory/cartridge_header.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

// Post-boot values of the CPU registers, in the order the initialisers below list them, with the
// 16-bit counter whose high byte becomes DIV.
struct PostBootRegisters {
  uint8_t a, f, b, c, d, e, h, l;
  uint16_t div_counter;
};

constexpr PostBootRegisters kColourNative = {0x11, 0x80, 0x00, 0x00, 0xFF, 0x56, 0x00, 0x0D, 0x0000};
constexpr PostBootRegisters kMonochrome = {0x01, 0xB0, 0x00, 0x13, 0x00, 0xD8, 0x01, 0x4D, 0xABCC};

// The title checksum when the header is the console maker's own, else 0.
uint8_t title_checksum(const QVContext* ctx) {
  uint8_t checksum = 0;
  qv_header_title_checksum(ctx->rom, ctx->rom_size, &checksum);
  return checksum;
}

PostBootRegisters compatibility_registers(const QVContext* ctx) {
  PostBootRegisters regs = {0x11, 0x80, 0x00, title_checksum(ctx), 0x00, 0x08, 0x00, 0x7C, 0x0000};
  if (regs.c == 0x43 || regs.c == 0x58) {
    regs.h = 0x99;
    regs.l = 0x1A;
  }
  return regs;
}

// Model 1 picks between native and compatibility values by its mode flag; every other combination
// falls through to the monochrome set.
PostBootRegisters post_boot_registers(const QVContext* ctx) {
  if (ctx->config.model == 1 && ctx->config.kqv_compatibility_mode == 0) return kColourNative;
  if (ctx->config.model == 1 && ctx->config.kqv_compatibility_mode == 1) return compatibility_registers(ctx);
  return kMonochrome;
}

void apply_registers(QVContext* ctx, const PostBootRegisters& regs) {
  ctx->sp = 0xFFFE;
  ctx->pc = 0x0100;
  ctx->a = regs.a;
  ctx->f = regs.f;
  ctx->b = regs.b;
  ctx->c = regs.c;
  ctx->d = regs.d;
  ctx->e = regs.e;
  ctx->h = regs.h;
  ctx->l = regs.l;
  // The flags are kept unpacked beside f, so both forms must be set together. For F = B0 (1011 in
  // the upper four bits) this gives Z = 1, N = 0, H = 1 and C = 1.
  ctx->f_z = (regs.f >> 7) & 1;
  ctx->f_n = (regs.f >> 6) & 1;
  ctx->f_h = (regs.f >> 5) & 1;
  ctx->f_c = (regs.f >> 4) & 1;
  ctx->div_counter = regs.div_counter;
}

// One byte of the register page; index is the offset from FF00, so 0x26 stands for FF26.
struct RegisterValue {
  uint8_t index;
  uint8_t value;
};

// Registers whose post-boot value is the same on both models.
constexpr RegisterValue kCommonPage[] = {
    {0x00, 0xCF}, {0x07, 0xF8}, {0x0F, 0xE1}, {0x10, 0x80}, {0x11, 0xBF}, {0x12, 0xF3}, {0x13, 0xFF},
    {0x14, 0xBF}, {0x16, 0x3F}, {0x17, 0x00}, {0x18, 0xFF}, {0x19, 0xBF}, {0x1A, 0x7F}, {0x1B, 0xFF},
    {0x1C, 0x9F}, {0x1D, 0xFF}, {0x1E, 0xBF}, {0x20, 0xFF}, {0x21, 0x00}, {0x22, 0x00}, {0x23, 0xBF},
    {0x24, 0x77}, {0x25, 0xF3}, {0x26, 0xF1},
};

// Registers that read differently on the colour model (the monochrome page keeps 00).
constexpr RegisterValue kColourPage[] = {
    {0x02, 0x7F}, {0x46, 0x00}, {0x4D, 0x7E}, {0x4F, 0xFE}, {0x51, 0xFF}, {0x52, 0xFF}, {0x53, 0xFF},
    {0x54, 0xFF}, {0x55, 0xFF}, {0x56, 0x3E}, {0x68, 0xC0}, {0x6A, 0xC0}, {0x70, 0xF8},
};
// The same two registers also stand in the colour table with other values, so whichever model is
// chosen, both get set.
constexpr RegisterValue kMonochromePage[] = {{0x02, 0x7E}, {0x46, 0xFF}};

template <size_t N>
void store(uint8_t* io, const RegisterValue (&values)[N]) {
  for (const RegisterValue& entry : values) io[entry.index] = entry.value;
}

// Relies on a page already zeroed, since registers missing from the tables are not written here,
// and on apply_registers having set div_counter. The model tables share no index with the common
// one.
void apply_register_page(QVContext* ctx) {
  store(ctx->io, kCommonPage);
  if (qv_is_colour_model(ctx)) {
    store(ctx->io, kColourPage);
  } else {
    store(ctx->io, kMonochromePage);
  }
  // DIV shows the upper byte of the counter: ABCC on the monochrome model gives AB.
  ctx->io[QV_IO_DIV] = static_cast<uint8_t>(ctx->div_counter >> 8);
}

void clear_device_state(QVContext* ctx) {
  ctx->dma = {};
  ctx->hdma = {};
  ctx->stall_cycles = 0;
  ctx->stall_in_progress = 0;
  ctx->ime = ctx->ime_pending = ctx->halted = ctx->stopped = 0;
  ctx->stop_mode_active = ctx->halt_bug = ctx->single_step = ctx->kqv_double_speed = 0;
  ctx->kqv_system_cycle_remainder = 0;
  ctx->audio_pending_cycles = ctx->audio_cycles_to_sample = 0;
  ctx->audio_batch_div = 0;
  ctx->audio_batch_half_cycle = ctx->audio_batch_double_speed = 0;
  ctx->serial_active = ctx->serial_fast_clock = 0;
  ctx->serial_cycles_remaining = 0;
  ctx->lcd_off = 0;
  ctx->lcd_off_start_cycles = ctx->lcd_off_start_frame_cycles = ctx->lcd_off_cycles = 0;
  ctx->lcd_transitions = ctx->lcd_spans = ctx->last_lcd_off_span = 0;
  ctx->total_lcd_off_cycles = ctx->lcd_transition_total = ctx->span_index = 0;
  ctx->rtc_mode = ctx->rtc_reg = 0;
}

// Every statistics field from fallback_in_step to fallback_sites_dropped.
void clear_statistics(QVContext* ctx) {
  // Clears a run of neighbouring fields by address, so the declaration order in QVContext matters:
  // a field placed between these two is wiped on each reset, and the first must stay declared
  // before the last or the length underflows.
  auto* first = reinterpret_cast<uint8_t*>(&ctx->fallback_in_step);
  auto* end = reinterpret_cast<uint8_t*>(&ctx->fallback_sites_dropped) + sizeof(ctx->fallback_sites_dropped);
  std::memset(first, 0, static_cast<size_t>(end - first));
  ctx->completed_frames = 0;
  std::memset(ctx->perf_counters, 0, sizeof(ctx->perf_counters));
}

// Puts the bank registers at their starting values. rom_bank is 1 even for an image of a single
// bank, which qv_bank_registers_in_range allows for.
void reset_bank_state(QVContext* ctx) {
  ctx->ram_enabled = 0;
  ctx->pxr_mode = 0;
  ctx->rom_bank_low = 1;
  ctx->rom_bank_upper = 0;
  ctx->rom_bank = 1;
  ctx->ram_bank = 0;
  ctx->wram_bank = 1;
  ctx->vram_bank = 0;
  // The fields above were set without a controller write, so the direct ROM pointers would
  // otherwise still show the old banks.
  vxrt_refresh_rom_map(ctx);
}

}  // namespace

void qv_context_reset(QVContext* ctx, bool full) {
  if (!ctx) return;
  // Comes first, so that time still owed to the devices is settled against the old state and not
  // against the cleared one.
  vxrt_time_base_catch_up(ctx);
  if (ctx->apu) qv_audio_reset(ctx->apu);
  if (ctx->config.model != 1) ctx->config.kqv_compatibility_mode = 0;
  clear_device_state(ctx);
  clear_statistics(ctx);
  ctx->last_joypad = 0xFF;
  reset_bank_state(ctx);
  // A partial reset ends with this zeroed page and leaves the CPU registers and div_counter as
  // they were; a full one fills both in below.
  std::memset(ctx->io, 0, QV_IO_SIZE);
  if (full) {
    apply_registers(ctx, post_boot_registers(ctx));
    apply_register_page(ctx);
  }
  if (ctx->ppu) ppu_reset(ctx->ppu, ctx);
  // Comes last because the deadline has to follow from the state the reset leaves behind.
  qv_refresh_time_base_deadline(ctx);
}

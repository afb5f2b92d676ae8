/*
 * Folds the machine's state into one 64-bit value by passing a single MachineDigest through the
 * helpers in a fixed order: CPU, devices, counters, memory, then the PPU and APU records. Each
 * step depends on the value so far, so adding, dropping or moving a field changes the digest, and
 * digests compare only between builds that feed the same list.
 */
#include "state/machine_hash.h"

#include <cstring>
#include <type_traits>

#include "apu/apu.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

// FNV-1a over bytes, fed field by field so that padding never enters the digest.
class MachineDigest {
 public:
  // The XOR comes before the multiplication, which wraps modulo 2^64. A zero byte still multiplies
  // the value, so it counts too.
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001B3ull;
  }
  template <typename T>
  void field(const T& v) {
    // Structs, floating-point values and pointers fail to compile here, which keeps padding and
    // host addresses from slipping in through a field call.
    static_assert(std::is_integral_v<T>);
    bytes(&v, sizeof v);
  }
  // The comma fold feeds the arguments from left to right, so their order in a call is part of the
  // digest.
  template <typename... T>
  void fields(const T&... v) {
    (field(v), ...);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

void digest_cpu(MachineDigest& d, const QVContext* c) {
  d.fields(c->f, c->a, c->c, c->b, c->e, c->d, c->l, c->h, c->sp, c->pc, c->f_z, c->f_n, c->f_h, c->f_c);
  d.fields(c->ime, c->ime_pending, c->halted, c->stopped, c->stop_mode_active, c->halt_bug, c->single_step,
           c->kqv_double_speed, c->kqv_system_cycle_remainder);
}

void digest_devices(MachineDigest& d, const QVContext* c) {
  d.fields(c->dma.active, c->dma.start_pending, c->dma.source_high, c->dma.active_source_high, c->dma.progress,
           c->dma.cycles_remaining, c->dma.start_delay);
  d.fields(c->hdma.source, c->hdma.dest, c->hdma.blocks_remaining, c->hdma.active, c->hdma.hblank_mode);
  d.fields(c->stall_cycles, c->stall_in_progress);
  d.fields(c->rom_bank, c->ram_bank, c->wram_bank, c->vram_bank);
  d.fields(c->pxr_type, c->ram_enabled, c->pxr_mode, c->rom_bank_low, c->rom_bank_upper, c->pxr1_multicart,
           c->rtc_mode, c->rtc_reg);
  d.fields(c->div_counter, c->tima_reload_delay);
  d.fields(c->serial_active, c->serial_fast_clock, c->serial_cycles_remaining);
  const QVRtc& r = c->rtc;
  d.fields(r.s, r.m, r.h, r.dl, r.dh, r.latched_s, r.latched_m, r.latched_h, r.latched_dl, r.latched_dh,
           r.latch_state, r.last_time, r.active);
  d.field(c->last_joypad);
}

void digest_counters(MachineDigest& d, const QVContext* c) {
  d.fields(c->cycles, c->total_cycles, c->frame_cycles, c->last_sync_cycles, c->run_budget, c->run_budget_start,
           c->frame_done, c->completed_frames);
  d.fields(c->lcd_off, c->lcd_off_start_cycles, c->lcd_off_start_frame_cycles, c->lcd_off_cycles,
           c->lcd_transitions, c->lcd_spans, c->last_lcd_off_span, c->total_lcd_off_cycles, c->lcd_transition_total,
           c->span_index);
  // An empty audio batch's opening (divider, odd-cycle bit, speed) is what the
  // last one left behind: the next batch sets it anew before anything reads it.
  const bool batch_open = c->audio_pending_cycles != 0;
  // With no pending cycles, zeros go in for the three batch fields, so contexts that differ only
  // in those leftovers still agree.
  d.fields(c->audio_pending_cycles, c->audio_cycles_to_sample, batch_open ? c->audio_batch_div : uint16_t{0},
           batch_open ? c->audio_batch_half_cycle : uint8_t{0}, batch_open ? c->audio_batch_double_speed : uint8_t{0});
}

void digest_memory(MachineDigest& d, const QVContext* c) {
  // Cartridge RAM may be absent and then adds nothing; the areas below are read without a test and
  // must be allocated.
  if (c->eram) d.bytes(c->eram, c->eram_size);
  d.bytes(c->wram, QV_WRAM_SIZE);
  d.bytes(c->vram, QV_VRAM_SIZE);
  d.bytes(c->oam, QV_OAM_SIZE);
  d.bytes(c->hram, QV_HRAM_SIZE);
  d.bytes(c->io, QV_IO_SIZE);
}

}  // namespace

uint64_t qv_machine_hash(QVContext* ctx) {
  // Has to run before the first field is read, because the digest helpers take the counters as
  // they stand.
  vxrt_settle_plain_ticks(ctx);
  MachineDigest d;
  digest_cpu(d, ctx);
  digest_devices(d, ctx);
  digest_counters(d, ctx);
  digest_memory(d, ctx);
  // Both records are savestate formats without hidden padding; hashing them whole
  // covers their frame buffers and palette RAM.
  d.field(static_cast<uint8_t>(ctx->ppu != nullptr));
  // The presence byte fed just before keeps a context without a PPU distinct from one that has it;
  // the APU is handled the same way.
  if (ctx->ppu) d.bytes(ctx->ppu, sizeof(QVPpu));
  d.field(static_cast<uint8_t>(ctx->apu != nullptr));
  if (ctx->apu) d.bytes(ctx->apu, sizeof(QVApu));
  return d.value();
}

#include "timing/time_base.h"

#include <cstdio>

#include "core/context.h"
#include "core/switches.h"
#include "devices/oam_dma.h"
#include "devices/serial.h"
#include "devices/timer.h"
#include "ppu/ppu.h"
#include "timing/audio_batch.h"
#include "timing/cartridge_clock.h"

namespace {

constexpr uint32_t kTraceInterval = 10000;
uint32_t g_last_trace_cycles = 0;

[[gnu::cold]] void trace_tick(const QVContext* ctx) {
  if (ctx->cycles - g_last_trace_cycles < kTraceInterval) return;
  g_last_trace_cycles = ctx->cycles;
  std::fprintf(stderr, "[TICK] Cycles: %u, PC: 0x%04X, IME: %d, IF: 0x%02X, IE: 0x%02X\n", ctx->cycles, ctx->pc,
               ctx->ime, ctx->io[QV_IO_IF], ctx->io[QV_IO_IE]);
}

bool interrupt_due(const QVContext* ctx) { return ctx->ime && qv_pending_interrupts(ctx) != 0; }

// Translated code must return to the dispatcher at a finished frame or when an
// enabled interrupt can be taken.
void check_yield(QVContext* ctx) {
  if (ctx->frame_done || interrupt_due(ctx)) ctx->stopped = 1;
}

// OAM DMA, the serial port and the timers run on CPU cycles, also in double
// speed. Returns the divider at the start of the span, for the APU.
[[gnu::always_inline]] inline uint16_t tick_devices(QVContext* ctx, uint32_t cpu_cycles) {
  if (ctx->dma.start_pending || ctx->dma.active) [[unlikely]] qv_dma_tick(ctx, cpu_cycles);
  if (ctx->serial_active) [[unlikely]] qv_serial_tick(ctx, cpu_cycles);
  const uint16_t divider = ctx->div_counter;
  qv_timer_tick(ctx, cpu_cycles);
  return divider;
}

[[gnu::always_inline]] inline void sync_ppu(QVContext* ctx) {
  const uint32_t dots = ctx->cycles - ctx->last_sync_cycles;
  if (dots == 0) return;
  ctx->last_sync_cycles = ctx->cycles;
  if (ctx->ppu) ppu_tick(ctx->ppu, ctx, dots);
}

// HDMA stall cycles are CPU time in which the CPU executes nothing. Each stall
// runs as a tick nested in the one that synchronised, and the PPU catches up
// after it; stalls raised meanwhile are taken in turn.
[[gnu::noinline]] void take_stalls(QVContext* ctx) {
  do {
    const uint32_t stall = ctx->stall_cycles;
    ctx->stall_cycles = 0;
    ctx->stall_in_progress = 1;
    qv_tick(ctx, stall);
    ctx->stall_in_progress = 0;
    sync_ppu(ctx);
  } while (ctx->stall_cycles != 0);
}

[[gnu::always_inline]] inline void sync_with_stalls(QVContext* ctx) {
  sync_ppu(ctx);
  if (ctx->stall_cycles != 0 && !ctx->stall_in_progress) [[unlikely]] take_stalls(ctx);
}

[[gnu::always_inline]] inline void add_cycles(QVContext* ctx, uint32_t cycles) {
  ctx->cycles += cycles;
  ctx->total_cycles += cycles;
  ctx->frame_cycles += cycles;
  if (ctx->run_budget != 0 && ctx->cycles - ctx->run_budget_start >= ctx->run_budget) ctx->stopped = 1;
  if (ctx->lcd_off) {
    ctx->lcd_off_cycles += cycles;
    ctx->total_lcd_off_cycles += cycles;
  }
}

void full_tick(QVContext* ctx, uint32_t cpu_cycles, uint32_t cycles, uint8_t half) {
  vxrt_count_toward_instruction_limit();
  if (vxrt_trace_enabled == 1) [[unlikely]] trace_tick(ctx);
  add_cycles(ctx, cycles);
  if (qv_rtc_counts(ctx)) qv_rtc_tick(ctx, cycles);
  const uint16_t divider = tick_devices(ctx, cpu_cycles);
  if (cycles != 0) sync_with_stalls(ctx);
  check_yield(ctx);
  if (cpu_cycles != 0 && ctx->apu) qv_audio_batch_tick(ctx, divider, cpu_cycles, cycles, half);
}

// Benchmark mode's NOP-like tick: only the counters and the divider move, when
// nothing else that runs on cycles is busy and no 1024-cycle boundary is reached.
[[gnu::always_inline]] inline bool try_four_cycle_tick(QVContext* ctx) {
  if (ctx->dma.start_pending || ctx->dma.active || ctx->serial_active) return false;
  if ((ctx->io[QV_IO_TAC] & 0x04) != 0 || ctx->tima_reload_delay != 0) return false;
  if (((ctx->cycles + 4) & 0x3FC) == 0 || interrupt_due(ctx)) return false;
  add_cycles(ctx, 4);
  ctx->div_counter = static_cast<uint16_t>(ctx->div_counter + 4);
  ctx->io[QV_IO_DIV] = static_cast<uint8_t>(ctx->div_counter >> 8);
  return true;
}

// Benchmark mode: the PPU catches up once per 1024 cycles or when an interrupt
// can be taken; no instruction count, trace, clock or audio.
[[gnu::always_inline]] inline void benchmark_tick(QVContext* ctx, uint32_t cycles) {
  add_cycles(ctx, cycles);
  tick_devices(ctx, cycles);
  if ((ctx->cycles & 0x3FF) < cycles || interrupt_due(ctx)) {
    sync_with_stalls(ctx);
    check_yield(ctx);
  }
}

// Double speed, or normal speed without the benchmark fast path: kept out of
// line so that the benchmark paths stay small. Returns the time-base cycles.
[[gnu::noinline]] uint32_t full_path_tick(QVContext* ctx, uint32_t cpu_cycles) {
  const uint8_t half = ctx->kqv_system_cycle_remainder & 1;
  uint32_t cycles = cpu_cycles;
  if (ctx->kqv_double_speed) {
    // The rest of the machine runs at half the CPU's rate; an odd cycle carries.
    cycles = cpu_cycles / 2 + (half & cpu_cycles & 1);
    ctx->kqv_system_cycle_remainder = static_cast<uint8_t>((cpu_cycles & 1) ^ half);
  } else {
    ctx->kqv_system_cycle_remainder = 0;
  }
  full_tick(ctx, cpu_cycles, cycles, half);
  return cycles;
}

}  // namespace

uint32_t qv_tick(QVContext* ctx, uint32_t cpu_cycles) {
  uint32_t cycles = cpu_cycles;
  if (ctx->kqv_double_speed || !vxrt_benchmark_fast_tick_enabled) {
    cycles = full_path_tick(ctx, cpu_cycles);
  } else {
    ctx->kqv_system_cycle_remainder = 0;
    if (cpu_cycles != 4 || !try_four_cycle_tick(ctx)) benchmark_tick(ctx, cycles);
  }
  // EI takes effect at the end of its own tick. A stall tick nested in that tick
  // must not end the delay early, so only the outermost tick does.
  if (ctx->ime_pending && !ctx->stall_in_progress) {
    ctx->ime = 1;
    ctx->ime_pending = 0;
  }
  return cycles;
}

void qv_add_cycles(QVContext* ctx, uint32_t cycles) { add_cycles(ctx, cycles); }

void qv_sync(QVContext* ctx) { sync_with_stalls(ctx); }

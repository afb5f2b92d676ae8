// The time base. On the full path most ticks are quick: until the deadline (the
// PPU's next event that the rest of the machine sees without bringing it up to
// date, the end of the run budget) the PPU stays behind, as nothing sees what it
// does meanwhile, and a tick moves nothing but the counters, the divider, the
// serial port and timer, the interrupt test and the audio batch. Most quick
// ticks are plain (time_base.h), inlined where they are called. A full tick
// brings the PPU up to date and plans the next deadline; whatever may bring an
// event closer asks for a new plan.
#include "timing/time_base.h"

#include <algorithm>
#include <cstdio>

#include "apu/apu.h"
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

// A tick's own counters, moved here: plain ticks nested in it (stalls) are
// brought up to date from here on.
[[gnu::always_inline]] inline void count_tick(QVContext* ctx, uint32_t cycles) {
  vxrt_add_tick_counters(ctx, cycles);
  vxrt_time_base_counters_set(ctx);
}

[[gnu::always_inline]] inline void add_cycles(QVContext* ctx, uint32_t cycles) {
  count_tick(ctx, cycles);
  if (ctx->run_budget != 0 && ctx->cycles - ctx->run_budget_start >= ctx->run_budget) ctx->stopped = 1;
}

// Double speed, or normal speed without the benchmark fast path.
bool takes_full_path(const QVContext* ctx) { return !vxrt_benchmark_fast_tick_enabled || ctx->kqv_double_speed; }

// Far enough ahead for the signed comparisons below.
constexpr uint32_t kNoDeadline = 0x7FFFFFFF;

bool reached(const QVContext* ctx, uint32_t count) { return !vxrt_count_earlier(ctx->cycles, count); }
uint32_t cycles_until(const QVContext* ctx, uint32_t count) { return reached(ctx, count) ? 0 : count - ctx->cycles; }

// Whether a tick of `cycles` time-base cycles ends before the deadline.
bool before_deadline(const QVContext* ctx, uint32_t cycles) {
  return vxrt_count_earlier(ctx->cycles + cycles, ctx->time_base_deadline);
}

// The instruction limit and the tick trace look at every tick.
bool diagnosing_ticks() { return vxrt_instruction_limit != 0 || vxrt_trace_enabled == 1; }

// Returns the time-base cycles of the tick.
uint32_t end_tick(QVContext* ctx, uint32_t cycles) {
  vxrt_end_tick(ctx);
  return cycles;
}

// The PPU is brought up to date at its planned event, and at every tick while an
// OAM DMA runs (it writes OAM as the PPU reads it) or a stall waits.
bool ppu_due(const QVContext* ctx) {
  return reached(ctx, ctx->ppu_event_cycles) || ctx->dma.start_pending || ctx->dma.active || ctx->stall_cycles != 0;
}

// From where the PPU stands, the count of its next event that the rest of the
// machine sees without bringing it up to date.
void plan_ppu_event(QVContext* ctx) {
  const uint32_t dots = ctx->ppu ? ppu_dots_to_next_outside_event(ctx->ppu, ctx) : kNoDeadline;
  ctx->ppu_event_cycles = ctx->last_sync_cycles + std::min(dots, kNoDeadline);
}

// What a full tick must do whatever time it reaches: step a running OAM DMA (the
// PPU keeps step with it, as it reads OAM), note a finished frame, run the
// cartridge clock, step the APU eagerly.
bool every_tick_counts(const QVContext* ctx) {
  if (ctx->frame_done || ctx->dma.start_pending || ctx->dma.active || qv_cartridge_has_clock(ctx)) return true;
  return ctx->apu && vxrt_force_eager_audio == 1;
}

// What keeps every tick from being plain whatever the time: an interrupt that
// can be taken, an EI delay, the diagnostics that see every tick.
bool plain_ticks_held(const QVContext* ctx) { return ctx->ime_pending || interrupt_due(ctx) || diagnosing_ticks(); }

// How far the quick ticks to come may be plain: with no serial transfer or
// timer, up to the deadline and the audio batch's hand-over (in double speed
// with the slack of vxrt_tick_is_plain); a plain tick
// opens the batch when none is open, as the APU stands now. Starting a transfer
// or the timer, handing a batch to the APU and anything that changes the APU
// end it (vxrt_time_base_plain_ticks_changed).
void note_plain_ticks(QVContext* ctx) {
  if (ctx->serial_active || qv_timer_counting(ctx) || plain_ticks_held(ctx)) {
    ctx->plain_tick_limit = ctx->cycles;
    ctx->plain_tick_opening_batch = 0;
    return;
  }
  const uint32_t to_sample = qv_audio_batch_cycles_to_work(ctx);
  const bool batched = to_sample != QV_AUDIO_NO_SAMPLE;
  ctx->plain_tick_opening_batch = batched && ctx->audio_pending_cycles == 0 ? to_sample : 0;
  uint32_t limit = to_sample != 0 ? ctx->time_base_deadline : ctx->cycles;
  const uint32_t sample = ctx->cycles + to_sample;
  if (batched && vxrt_count_earlier(sample, limit)) limit = sample;
  ctx->plain_tick_limit = ctx->kqv_double_speed ? limit + QV_PLAIN_TICK_SLACK : limit;
}

// The first count at which a tick must do more than the quick ticks do: the
// PPU's planned event, the end of the run budget, or at once.
void plan_deadline(QVContext* ctx) {
  uint32_t ahead = every_tick_counts(ctx) ? 0 : cycles_until(ctx, ctx->ppu_event_cycles);
  if (ctx->run_budget != 0) ahead = std::min(ahead, cycles_until(ctx, ctx->run_budget_start + ctx->run_budget));
  ctx->time_base_deadline = ctx->cycles + ahead;
  note_plain_ticks(ctx);
}

// Every unit in its order; the PPU is brought up to date when it is due.
[[gnu::noinline]] uint32_t full_tick(QVContext* ctx, uint32_t cpu_cycles, uint32_t cycles, uint8_t half) {
  vxrt_count_toward_instruction_limit();
  if (vxrt_trace_enabled == 1) [[unlikely]] trace_tick(ctx);
  add_cycles(ctx, cycles);
  if (qv_rtc_counts(ctx)) qv_rtc_tick(ctx, cycles);
  const uint16_t divider = tick_devices(ctx, cpu_cycles);
  if (cycles != 0 && ppu_due(ctx)) {
    sync_with_stalls(ctx);
    plan_ppu_event(ctx);
  }
  check_yield(ctx);
  if (cpu_cycles != 0 && ctx->apu) qv_audio_batch_tick(ctx, divider, cpu_cycles, cycles, half);
  plan_deadline(ctx);
  return end_tick(ctx, cycles);
}

// The audio batch's part of a tick, which comes last, when it opens a batch or
// hands one to the APU.
[[gnu::noinline]] uint32_t finish_with_audio(QVContext* ctx, uint16_t divider, uint32_t cpu_cycles, uint32_t cycles,
                                             uint8_t half) {
  if (cpu_cycles != 0 && ctx->apu) qv_audio_batch_tick(ctx, divider, cpu_cycles, cycles, half);
  note_plain_ticks(ctx);
  return end_tick(ctx, cycles);
}

// Most ticks only add to the open batch. What held the ticks to come from being
// plain may have passed.
[[gnu::always_inline]] inline uint32_t finish_quick_tick(QVContext* ctx, uint16_t divider, uint32_t cpu_cycles,
                                                         uint32_t cycles, uint8_t half) {
  if (!qv_audio_batch_extends(ctx, cycles)) [[unlikely]] {
    return finish_with_audio(ctx, divider, cpu_cycles, cycles, half);
  }
  qv_audio_batch_extend(ctx, cpu_cycles, cycles);
  note_plain_ticks(ctx);
  return end_tick(ctx, cycles);
}

// A tick that ends before the deadline: what the full tick does then, all else
// it does being nothing. The PPU stays behind until its planned event.
[[gnu::noinline]] uint32_t quick_tick(QVContext* ctx, uint32_t cpu_cycles, uint32_t cycles, uint8_t half) {
  count_tick(ctx, cycles);
  if (ctx->serial_active) qv_serial_tick(ctx, cpu_cycles);
  const uint16_t divider = ctx->div_counter;
  qv_timer_tick(ctx, cpu_cycles);
  if (interrupt_due(ctx)) ctx->stopped = 1;
  return finish_quick_tick(ctx, divider, cpu_cycles, cycles, half);
}

// In benchmark mode the ticks to come are plain up to the next catch-up and the
// end of the run budget, while no OAM DMA, serial transfer, timer or audio batch
// is busy and nothing holds them.
void note_benchmark_plain_ticks(QVContext* ctx) {
  const bool plain = !ctx->dma.start_pending && !ctx->dma.active && !ctx->serial_active && !qv_timer_counting(ctx) &&
                     ctx->audio_pending_cycles == 0 && !plain_ticks_held(ctx);
  uint32_t limit = plain ? (ctx->cycles | 0x3FF) + 1 : ctx->cycles;
  const uint32_t budget_end = ctx->run_budget_start + ctx->run_budget;
  if (plain && ctx->run_budget != 0 && vxrt_count_earlier(budget_end, limit)) limit = budget_end;
  ctx->plain_tick_limit = limit;
  ctx->plain_tick_opening_batch = 0;
}

// Benchmark mode at normal speed: the PPU catches up once per 1024 cycles or
// when an interrupt can be taken; no instruction count, trace, clock or audio.
[[gnu::noinline]] uint32_t benchmark_tick(QVContext* ctx, uint32_t cycles) {
  ctx->kqv_system_cycle_remainder = 0;
  add_cycles(ctx, cycles);
  tick_devices(ctx, cycles);
  if ((ctx->cycles & 0x3FF) < cycles || interrupt_due(ctx)) {
    sync_with_stalls(ctx);
    check_yield(ctx);
  }
  note_benchmark_plain_ticks(ctx);
  return end_tick(ctx, cycles);
}


uint32_t tick_out_of_line(QVContext* ctx, uint32_t cpu_cycles) {
  if (!takes_full_path(ctx)) return benchmark_tick(ctx, cpu_cycles);
  const uint8_t half = ctx->kqv_system_cycle_remainder & 1;
  const uint32_t cycles = vxrt_advance_time_base(ctx, cpu_cycles);
  if (!ctx->kqv_double_speed) ctx->kqv_system_cycle_remainder = 0;
  if (!before_deadline(ctx, cycles) || diagnosing_ticks()) return full_tick(ctx, cpu_cycles, cycles, half);
  return quick_tick(ctx, cpu_cycles, cycles, half);
}

}  // namespace

// Ticks out of line move every counter themselves, from where the plain ticks
// before them left the machine, and leave none behind.
uint32_t vxrt_tick_out_of_line(QVContext* ctx, uint32_t cpu_cycles) {
  vxrt_settle_plain_ticks(ctx);
  const uint32_t cycles = tick_out_of_line(ctx, cpu_cycles);
  vxrt_settle_plain_ticks(ctx);
  return cycles;
}

template <uint32_t CpuCycles>
uint32_t vxrt_tick_out_of_line_by(QVContext* ctx) {
  return vxrt_tick_out_of_line(ctx, CpuCycles);
}
template uint32_t vxrt_tick_out_of_line_by<4>(QVContext* ctx);
template uint32_t vxrt_tick_out_of_line_by<8>(QVContext* ctx);
template uint32_t vxrt_tick_out_of_line_by<12>(QVContext* ctx);

void vxrt_settle_plain_ticks_behind(QVContext* ctx) {
  const uint32_t cycles = ctx->cycles - ctx->plain_base_cycles;
  // In double speed two CPU cycles to a time-base cycle, the odd one carried in the half bit.
  const uint32_t cpu_cycles =
      ctx->kqv_double_speed ? 2 * cycles + (ctx->kqv_system_cycle_remainder & 1) - (ctx->plain_base_half & 1) : cycles;
  const uint16_t divider = ctx->div_counter;
  vxrt_add_following_counters(ctx, cycles);
  qv_timer_advance_divider(ctx, cpu_cycles);
  qv_audio_batch_plain_span(ctx, divider, ctx->plain_base_half & 1, cpu_cycles, cycles);
  vxrt_time_base_counters_set(ctx);
}

void qv_add_cycles(QVContext* ctx, uint32_t cycles) {
  vxrt_settle_plain_ticks(ctx);
  add_cycles(ctx, cycles);
}

void qv_sync(QVContext* ctx) {
  vxrt_settle_plain_ticks(ctx);
  sync_with_stalls(ctx);
}

void vxrt_time_base_catch_up(QVContext* ctx) {
  vxrt_settle_plain_ticks(ctx);
  if (takes_full_path(ctx)) sync_ppu(ctx);
}

void qv_refresh_time_base_deadline(QVContext* ctx) {
  ctx->ppu_event_cycles = ctx->cycles;
  vxrt_recheck_time_base_deadline(ctx);
}

void vxrt_recheck_time_base_deadline(QVContext* ctx) {
  ctx->time_base_deadline = ctx->cycles;
  ctx->plain_tick_limit = ctx->cycles;
}


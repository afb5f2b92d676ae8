#pragma once
// The time base: advances everything that lives in emulated time.

#include <cstdint>

#include "core/context.h"
#include "core/switches.h"
#include "devices/timer.h"
#include "timing/audio_batch.h"

// Every tick that is not plain (below): the PPU's events and the benchmark
// paths' catch-ups, the devices that run on every tick, the audio batch's
// hand-over, an interrupt to take, the diagnostics.
uint32_t vxrt_tick_out_of_line(QVContext* ctx, uint32_t cpu_cycles);

// Cycle counts compared across the wrap of the 32-bit counter.
[[gnu::always_inline]] inline bool vxrt_count_earlier(uint32_t count, uint32_t other) {
  return static_cast<int32_t>(count - other) < 0;
}

// The plain-tick limit is a count of time-base cycles, compared with the CPU
// cycles of a tick so that the inline test costs nothing more. In double speed a
// tick of 4 or more CPU cycles covers at least 2 time-base cycles fewer, so there
// the limit is stored this much beyond the first count at which ticks stop being
// plain: the test is exact for the 4-cycle tick and safe for longer ones. A
// shorter tick (the interpreter's parts of 1 and 3 cycles) is tested as if it were
// this much longer, which is safe at both speeds.
constexpr uint32_t QV_PLAIN_TICK_SLACK = 2;

// Whether a tick of `cpu_cycles` is plain, with only counters (the LCD-off ones
// too), the divider and the audio batch to see to: it ends before the plain-tick
// limit. The time base holds the limit at the present while an interrupt can be
// taken, an EI delay runs or the diagnostics see every tick, and works it out
// anew on the next tick after anything that may change that or what else a tick
// must look at (vxrt_time_base_plain_ticks_changed).
[[gnu::always_inline]] inline bool vxrt_tick_is_plain(const QVContext* ctx, uint32_t cpu_cycles) {
  const uint32_t reach = cpu_cycles < 4 ? cpu_cycles + QV_PLAIN_TICK_SLACK : cpu_cycles;
  return vxrt_count_earlier(ctx->cycles + reach, ctx->plain_tick_limit);
}

// Makes the next tick work out anew how far ticks may be plain: after a serial
// transfer or the timer was started or stopped, the audio batch was handed to
// the APU, an interrupt was requested or enabled, EI or RETI, and when a run
// starts (the switches may have changed in between).
[[gnu::always_inline]] inline void vxrt_time_base_plain_ticks_changed(QVContext* ctx) {
  ctx->plain_tick_limit = ctx->cycles;
}

// Sets IF bits, which may let an interrupt be taken.
inline void vxrt_request_interrupt(QVContext* ctx, uint8_t bits) {
  ctx->io[QV_IO_IF] |= bits;
  vxrt_time_base_plain_ticks_changed(ctx);
}

// EI takes effect at the end of its own tick. A stall tick nested in that tick
// must not end the delay early, so only the outermost tick does.
[[gnu::always_inline]] inline void vxrt_end_tick(QVContext* ctx) {
  if (ctx->ime_pending && !ctx->stall_in_progress) {
    ctx->ime = 1;
    ctx->ime_pending = 0;
  }
}

// The counters that follow cycles: the total, the frame's, the LCD-off ones
// while the LCD is off.
[[gnu::always_inline]] inline void vxrt_add_following_counters(QVContext* ctx, uint32_t cycles) {
  ctx->total_cycles += cycles;
  ctx->frame_cycles += cycles;
  if (ctx->lcd_off) {
    ctx->lcd_off_cycles += cycles;
    ctx->total_lcd_off_cycles += cycles;
  }
}

// The cycle counters, the LCD-off ones while the LCD is off.
[[gnu::always_inline]] inline void vxrt_add_tick_counters(QVContext* ctx, uint32_t cycles) {
  ctx->cycles += cycles;
  vxrt_add_following_counters(ctx, cycles);
}

// Brings what plain ticks leave behind up to date: the counters that follow
// cycles, the divider (and its register) and the audio batch. Whatever reads
// them outside the time base calls this first: the I/O registers, the PPU's
// synchronisation and trace, the audio sync, the end of a run, the start of a
// frame.
void vxrt_settle_plain_ticks_behind(QVContext* ctx);
[[gnu::always_inline]] inline void vxrt_settle_plain_ticks(QVContext* ctx) {
  if (ctx->cycles != ctx->plain_base_cycles || ctx->kqv_system_cycle_remainder != ctx->plain_base_half) [[unlikely]] {
    vxrt_settle_plain_ticks_behind(ctx);
  }
}

// After the counters were set other than by ticks (a stored state, a test): the
// plain ticks to come count from here.
inline void vxrt_time_base_counters_set(QVContext* ctx) {
  ctx->plain_base_cycles = ctx->cycles;
  ctx->plain_base_half = ctx->kqv_system_cycle_remainder;
}

// The time-base cycles of a tick of `cpu_cycles`, moving the half bit on: in
// double speed half the CPU cycles, an odd cycle carried in the half bit. At
// normal speed the bit is clear: a speed switch makes the next tick one out of
// line, which clears it.
[[gnu::always_inline]] inline uint32_t vxrt_advance_time_base(QVContext* ctx, uint32_t cpu_cycles) {
  if (!ctx->kqv_double_speed) return cpu_cycles;
  const uint8_t half = ctx->kqv_system_cycle_remainder & 1;
  ctx->kqv_system_cycle_remainder = static_cast<uint8_t>((cpu_cycles & 1) ^ half);
  return cpu_cycles / 2 + (half & cpu_cycles & 1);
}

// A plain tick (no EI delay runs in one): cycles and the half bit move on, the
// rest follows when read (vxrt_settle_plain_ticks). Returns the time-base cycles.
[[gnu::always_inline]] inline uint32_t vxrt_plain_tick(QVContext* ctx, uint32_t cpu_cycles) {
  const uint32_t cycles = vxrt_advance_time_base(ctx, cpu_cycles);
  ctx->cycles += cycles;
  return cycles;
}

// vxrt_tick_out_of_line for a count that the caller knows when it is compiled,
// as translated code does at every instruction: one argument less to set at
// each of the many places that call it (time_base.cpp: 4, 8 and 12 cycles).
template <uint32_t CpuCycles>
uint32_t vxrt_tick_out_of_line_by(QVContext* ctx);

// Called after every instruction with its CPU cycle count (4 for a NOP);
// returns the time-base cycles.
[[gnu::always_inline]] inline uint32_t qv_tick(QVContext* ctx, uint32_t cpu_cycles) {
  if (vxrt_tick_is_plain(ctx, cpu_cycles)) [[likely]] return vxrt_plain_tick(ctx, cpu_cycles);
  if (__builtin_constant_p(cpu_cycles)) {
    if (cpu_cycles == 4) return vxrt_tick_out_of_line_by<4>(ctx);
    if (cpu_cycles == 8) return vxrt_tick_out_of_line_by<8>(ctx);
    if (cpu_cycles == 12) return vxrt_tick_out_of_line_by<12>(ctx);
  }
  return vxrt_tick_out_of_line(ctx, cpu_cycles);
}
// Counters and run budget only.
void qv_add_cycles(QVContext* ctx, uint32_t cycles);
// Brings the PPU up to the present, ticking pending stall cycles.
void qv_sync(QVContext* ctx);

// The full time base leaves the PPU behind between the events of it that the
// rest of the machine sees without looking (ppu_dots_to_next_outside_event;
// the benchmark paths let it lag by their own rules). What looks at the PPU's
// state or changes what the PPU reads without qv_sync calls this first: it
// brings the PPU up to the present wherever the full time base deferred it, and
// nowhere else.
void vxrt_time_base_catch_up(QVContext* ctx);
// Makes the next full tick bring the PPU up to date and work out anew when its
// next event falls and what else it must look at. Needed after anything that
// may bring the PPU's next event closer (an LCD register write, a speed switch,
// a reset), and after a savestate was loaded.
void qv_refresh_time_base_deadline(QVContext* ctx);
// Makes the next full tick work out anew what it must look at besides the PPU:
// after an OAM DMA start, a change of the run budget or of the cartridge.
void vxrt_recheck_time_base_deadline(QVContext* ctx);
// Runs the APU over the batched audio cycles.
void vxrt_audio_sync(QVContext* ctx);

#pragma once
// Lazy stepping of the APU: CPU time is collected in a batch and handed to the
// APU in one span when its last sample before the run can end falls due.

#include <cstdint>

#include "core/context.h"

// The most time-base cycles from a batch's start to its hand-over: fewer than
// the 144 lines of 456 dots before the first VBlank after the LCD is switched
// on, which no batch opened before can foresee.
constexpr uint32_t QV_AUDIO_BATCH_LONGEST_REACH = 64000;

// Accounts one tick of `cpu_cycles` (`cycles` time-base cycles) that started
// at `divider` with odd-cycle bit `half`. Needs an APU and cpu_cycles > 0.
void qv_audio_batch_tick(QVContext* ctx, uint16_t divider, uint32_t cpu_cycles, uint32_t cycles, uint8_t half);

// True when a tick of `cycles` time-base cycles with batched audio only adds to
// the open batch (qv_audio_batch_extend): its hand-over is not yet due.
[[gnu::always_inline]] inline bool qv_audio_batch_extends(const QVContext* ctx, uint32_t cycles) {
  return ctx->audio_pending_cycles != 0 && ctx->audio_cycles_to_sample > cycles;
}

[[gnu::always_inline]] inline void qv_audio_batch_extend(QVContext* ctx, uint32_t cpu_cycles, uint32_t cycles) {
  ctx->audio_pending_cycles += cpu_cycles;
  ctx->audio_cycles_to_sample -= cycles;
}

// The plain ticks of `cpu_cycles` (`cycles` time-base cycles) that started at
// `divider` with odd-cycle bit `half`, as the time base brings them up to date:
// they add to the open batch, or open the one that the time base found due
// (plain_tick_opening_batch) and add to it.
void qv_audio_batch_plain_span(QVContext* ctx, uint16_t divider, uint8_t half, uint32_t cpu_cycles, uint32_t cycles);

// Time-base cycles until the first tick that hands the batch over to the APU
// (the batch's last sample falls due there; with no batch open, the next tick
// opens one); 0 when every tick steps the APU (eager audio); QV_AUDIO_NO_SAMPLE
// without an APU or while it emits nothing.
uint32_t qv_audio_batch_cycles_to_work(const QVContext* ctx);

// Makes the open batch go to the APU at its next sample, as batches of one
// sample do: before HBlank HDMA stalls begin.
void qv_audio_batch_end_at_next_sample(QVContext* ctx);

#pragma once
// Lazy stepping of the APU: CPU time is collected in a batch and handed to the
// APU in one span when its next output sample falls due.

#include <cstdint>

#include "core/context.h"

// Accounts one tick of `cpu_cycles` (`cycles` time-base cycles) that started
// at `divider` with odd-cycle bit `half`. Needs an APU and cpu_cycles > 0.
void qv_audio_batch_tick(QVContext* ctx, uint16_t divider, uint32_t cpu_cycles, uint32_t cycles, uint8_t half);

// True when a tick of `cycles` time-base cycles with batched audio only adds to
// the open batch (qv_audio_batch_extend): its sample is not yet due.
[[gnu::always_inline]] inline bool qv_audio_batch_extends(const QVContext* ctx, uint32_t cycles) {
  return ctx->audio_pending_cycles != 0 && ctx->audio_cycles_to_sample > cycles;
}

[[gnu::always_inline]] inline void qv_audio_batch_extend(QVContext* ctx, uint32_t cpu_cycles, uint32_t cycles) {
  ctx->audio_pending_cycles += cpu_cycles;
  ctx->audio_cycles_to_sample -= cycles;
}

// A plain tick's last part, after the time base and the divider moved on: it
// adds to the open batch, or opens the one that the time base found due
// (plain_tick_opening_batch) and adds to it. Returns `cycles`, so that the call
// ends the tick.
[[gnu::noinline]] uint32_t qv_audio_batch_open_plain(QVContext* ctx, uint32_t cpu_cycles, uint32_t cycles);
[[gnu::always_inline]] inline uint32_t qv_audio_batch_plain_tick(QVContext* ctx, uint32_t cpu_cycles, uint32_t cycles) {
  if (ctx->audio_pending_cycles != 0) {
    qv_audio_batch_extend(ctx, cpu_cycles, cycles);
  } else if (ctx->plain_tick_opening_batch != 0) [[unlikely]] {
    return qv_audio_batch_open_plain(ctx, cpu_cycles, cycles);
  }
  return cycles;
}

// Time-base cycles until the first tick that hands the batch over to the APU
// (the next sample falls due there; with no batch open, the next tick opens
// one); 0 when every tick steps the APU (eager audio); QV_AUDIO_NO_SAMPLE
// without an APU or while it emits nothing.
uint32_t qv_audio_batch_cycles_to_work(const QVContext* ctx);

#include "timing/audio_batch.h"

#include "apu/apu.h"
#include "core/context.h"
#include "core/switches.h"
#include "timing/time_base.h"

namespace {

uint8_t speed_flag(const QVContext* ctx) { return ctx->kqv_double_speed ? 1 : 0; }

void start_batch(QVContext* ctx, uint16_t divider, uint8_t half, uint32_t until_sample) {
  ctx->audio_batch_div = divider;
  ctx->audio_batch_half_cycle = half;
  ctx->audio_batch_double_speed = speed_flag(ctx);
  ctx->audio_cycles_to_sample = until_sample;
}

// Opens a batch at the start of this tick; false when the APU emits no samples.
bool open_batch(QVContext* ctx, uint16_t divider, uint8_t half) {
  const uint32_t until_sample = qv_audio_cycles_until_sample(ctx->apu);
  if (until_sample == QV_AUDIO_NO_SAMPLE) return false;
  start_batch(ctx, divider, half, until_sample);
  return true;
}

}  // namespace

void qv_audio_batch_tick(QVContext* ctx, uint16_t divider, uint32_t cpu_cycles, uint32_t cycles, uint8_t half) {
  if (vxrt_force_eager_audio == 1) {
    vxrt_audio_sync(ctx);
    qv_audio_step_timed(ctx, divider, cpu_cycles, ctx->kqv_double_speed != 0, half);
    return;
  }
  // No span may cover a change of speed.
  if (ctx->audio_pending_cycles != 0 && ctx->audio_batch_double_speed != speed_flag(ctx)) vxrt_audio_sync(ctx);
  if (ctx->audio_pending_cycles == 0 && !open_batch(ctx, divider, half)) return;
  if (ctx->audio_cycles_to_sample > cycles) {
    qv_audio_batch_extend(ctx, cpu_cycles, cycles);
  } else {
    ctx->audio_pending_cycles += cpu_cycles;
    vxrt_audio_sync(ctx);
  }
}

void qv_audio_batch_plain_span(QVContext* ctx, uint16_t divider, uint8_t half, uint32_t cpu_cycles, uint32_t cycles) {
  if (ctx->audio_pending_cycles == 0) {
    if (ctx->plain_tick_opening_batch == 0 || cpu_cycles == 0) return;
    start_batch(ctx, divider, half, ctx->plain_tick_opening_batch);
    ctx->plain_tick_opening_batch = 0;
  }
  qv_audio_batch_extend(ctx, cpu_cycles, cycles);
}

uint32_t qv_audio_batch_cycles_to_work(const QVContext* ctx) {
  if (!ctx->apu) return QV_AUDIO_NO_SAMPLE;
  if (vxrt_force_eager_audio == 1) return 0;
  if (ctx->audio_pending_cycles != 0) return ctx->audio_cycles_to_sample;
  // The next tick opens a batch, which falls due this far on.
  return qv_audio_cycles_until_sample(ctx->apu);
}

void vxrt_audio_sync(QVContext* ctx) {
  vxrt_settle_plain_ticks(ctx);
  // What the sound unit does next (a new batch, or none) is the next tick's to see.
  vxrt_time_base_plain_ticks_changed(ctx);
  if (!ctx->apu || ctx->audio_pending_cycles == 0) return;
  qv_audio_step_timed(ctx, ctx->audio_batch_div, ctx->audio_pending_cycles, ctx->audio_batch_double_speed != 0,
                      ctx->audio_batch_half_cycle);
  ctx->audio_pending_cycles = 0;
  ctx->audio_cycles_to_sample = 0;
}

#include "timing/audio_batch.h"

#include "apu/apu.h"
#include "core/context.h"
#include "core/switches.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

uint8_t speed_flag(const QVContext* ctx) { return ctx->kqv_double_speed ? 1 : 0; }

void start_batch(QVContext* ctx, uint16_t divider, uint8_t half, uint32_t until_sample) {
  ctx->audio_batch_div = divider;
  ctx->audio_batch_half_cycle = half;
  ctx->audio_batch_double_speed = speed_flag(ctx);
  ctx->audio_cycles_to_sample = until_sample;
}

// A batch covers the samples due before the earliest count at which the run
// can end, and goes to the APU at the tick that reaches the last of them. A run
// ends at the end of its budget or when the PPU starts VBlank, and whoever looks
// at the machine then (its digest, a caller) finds the batch and the APU as a
// hand-over at every sample leaves them: the last hand-over is the same. Every
// other hand-over comes where those would come too (an access to the sound
// unit, a speed switch), and the APU stepped over several samples at once ends
// where it ends stepped sample by sample.
constexpr uint32_t kRunEndMargin = 1024;  // for the PPU's forecast and a tick's length

// Cycles from `from` that no run end comes before. None while HBlank HDMA or a
// stall may tick inside other ticks, which hand the cycles of the two over out
// of order, or on the benchmark path, whose catch-ups and halted skips follow
// the lengths of the ticks: there a batch ends at its first sample, as it did.
uint32_t run_end_reach(const QVContext* ctx, uint32_t from) {
  if (ctx->frame_done || ctx->hdma.hblank_mode || ctx->stall_cycles != 0 || ctx->stall_in_progress ||
      vxrt_benchmark_fast_tick_enabled) {
    return 0;
  }
  uint32_t end = from + QV_AUDIO_BATCH_LONGEST_REACH;
  if (ctx->run_budget != 0 && vxrt_count_earlier(ctx->run_budget_start + ctx->run_budget - kRunEndMargin, end)) {
    end = ctx->run_budget_start + ctx->run_budget - kRunEndMargin;
  }
  const QVPpu* ppu = ctx->ppu;
  if (ppu && (ppu->lcdc & 0x80)) {
    const uint32_t dots = ppu->startup_phase == 0 ? ppu_dots_to_vblank(ppu) : QV_PPU_NO_EVENT;
    if (dots == QV_PPU_NO_EVENT) return 0;
    const uint32_t vblank = ctx->last_sync_cycles + dots - kRunEndMargin;
    if (vxrt_count_earlier(vblank, end)) end = vblank;
  }
  return vxrt_count_earlier(from, end) ? end - from : 0;
}

// Cycles from `from`, where a batch opens with the APU up to date, to its
// hand-over; to its first sample unless it may reach further.
uint32_t until_hand_over(const QVContext* ctx, uint32_t from, bool may_reach) {
  return qv_audio_cycles_until_last_sample(ctx->apu, may_reach ? run_end_reach(ctx, from) : 0);
}

// Opens a batch at the start of this tick of `cpu_cycles` (`cycles` time-base
// cycles); false when the APU emits no samples. A tick that took HDMA stalls
// inside it hands its own cycles over after theirs, from the divider at its
// start, so its batch ends at its first sample, as it did.
bool open_batch(QVContext* ctx, uint16_t divider, uint8_t half, uint32_t cpu_cycles, uint32_t cycles) {
  const bool in_order = static_cast<uint16_t>(divider + cpu_cycles) == ctx->div_counter;
  const uint32_t until = until_hand_over(ctx, ctx->cycles - cycles, in_order);
  if (until == QV_AUDIO_NO_SAMPLE) return false;
  start_batch(ctx, divider, half, until);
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
  if (ctx->audio_pending_cycles == 0 && !open_batch(ctx, divider, half, cpu_cycles, cycles)) return;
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
  return until_hand_over(ctx, ctx->cycles, true);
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

void qv_audio_batch_end_at_next_sample(QVContext* ctx) {
  vxrt_settle_plain_ticks(ctx);
  if (!ctx->apu || ctx->audio_pending_cycles == 0) return;
  const uint32_t half = ctx->audio_batch_double_speed ? ctx->audio_batch_half_cycle : 0;
  const uint32_t elapsed = ctx->audio_batch_double_speed ? (half + ctx->audio_pending_cycles) / 2 : ctx->audio_pending_cycles;
  const uint32_t next = qv_audio_cycles_until_sample_after(ctx->apu, elapsed) - elapsed;
  if (next < ctx->audio_cycles_to_sample) ctx->audio_cycles_to_sample = next;
  vxrt_time_base_plain_ticks_changed(ctx);
}

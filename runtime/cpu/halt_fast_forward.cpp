#include "cpu/halt_fast_forward.h"

#include <algorithm>

#include "core/context.h"
#include "core/switches.h"
#include "devices/timer.h"
#include "ppu/ppu.h"
#include "timing/audio_batch.h"
#include "timing/time_base.h"

namespace {

constexpr uint32_t kStep = 4;
constexpr uint32_t kLongestStep = 0xFFFFFFF0;

uint32_t round_down_to_4(uint32_t value) { return value & ~3u; }

// Whole 4-cycle steps up to the end of the one in which something falls
// `cycles` from now: a CPU stepped 4 cycles at a time meets it on the same tick.
uint32_t steps_through(uint32_t cycles) {
  return std::max(kStep, round_down_to_4(std::min(cycles, kLongestStep) + 3));
}

// A halted CPU that nothing but the PPU can wake skips ahead.
bool halted_cpu_may_skip(const QVContext* ctx) {
  return ctx->ppu && (ctx->io[QV_IO_LCDC] & 0x80) && ctx->config.model == 0 && !qv_timer_counting(ctx) &&
         !ctx->dma.start_pending && !ctx->dma.active && !ctx->serial_active;
}

// In benchmark mode with VBlank the only enabled interrupt: the dots to the
// next start of VBlank, or 0 when the rule does not apply.
uint32_t dots_to_vblank(const QVContext* ctx) {
  const QVPpu* ppu = ctx->ppu;
  if (vxrt_benchmark_fast_tick_enabled != 1 || (ctx->io[QV_IO_IE] & QV_IF_ALL) != QV_IF_VBLANK ||
      (ctx->io[QV_IO_IF] & QV_IF_VBLANK)) {
    return 0;
  }
  const uint32_t to_vblank = ppu_dots_to_vblank(ppu);
  if (to_vblank == QV_PPU_NO_EVENT) return 0;
  const uint32_t step = round_down_to_4(to_vblank);
  return step ? step : kStep;
}

// Up to the PPU's next event (any interrupt request or the end of the frame
// among them) and the audio batch's next work, which a stepped CPU would meet
// on the same ticks.
uint32_t step_to_next_event(const QVContext* ctx) {
  return steps_through(std::min(ppu_dots_to_next_event(ctx->ppu, ctx), qv_audio_batch_cycles_to_work(ctx)));
}

// A bounded run ends after the 4-cycle step that reaches its budget, as a run
// stepped 4 cycles at a time does.
uint32_t clamp_to_budget(const QVContext* ctx, uint32_t step, uint32_t budget, uint32_t start) {
  if (budget == 0 || budget == 0xFFFFFFFF) return step;
  const uint32_t used = ctx->cycles - start;
  if (budget <= used) return kStep;
  return std::min(step, steps_through(budget - used));
}

}  // namespace

uint32_t vxrt_halted_step(QVContext* ctx, uint32_t budget, uint32_t start) {
  if (!halted_cpu_may_skip(ctx)) return kStep;
  vxrt_time_base_catch_up(ctx);
  uint32_t step = dots_to_vblank(ctx);
  if (step == 0) step = step_to_next_event(ctx);
  return clamp_to_budget(ctx, step, budget, start);
}

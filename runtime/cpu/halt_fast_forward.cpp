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
// Far below the wrap of a tick's CPU cycles.
constexpr uint32_t kMostPlainSteps = 1u << 28;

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

// After a step, the 4-cycle steps that follow while each would be a plain tick,
// taken as one plain tick of them all: no interrupt is requested within a plain
// span, so none of them would wake the CPU, and a plain tick of 4N cycles leaves
// the machine as N plain ticks of 4 do. A bounded run stops where its budget is
// reached, as one stepped 4 cycles at a time does.
void tick_plain_steps(QVContext* ctx, uint32_t budget, uint32_t start) {
  if (qv_pending_interrupts(ctx) || !vxrt_tick_is_plain(ctx, kStep)) return;
  // Step k (from 0) starts k steps on and is plain while it ends before the limit.
  const uint32_t step_cycles = ctx->kqv_double_speed ? kStep / 2 : kStep;
  const uint32_t room = ctx->plain_tick_limit - ctx->cycles;
  uint32_t steps = std::min((room - kStep - 1) / step_cycles + 1, kMostPlainSteps);
  if (budget != 0 && budget != 0xFFFFFFFF) {
    const uint32_t used = ctx->cycles - start;
    steps = used < budget ? std::min(steps, (budget - used) / step_cycles) : 0;
  }
  if (steps != 0) vxrt_plain_tick(ctx, steps * kStep);
}

}  // namespace

void vxrt_tick_halted_cpu(QVContext* ctx, uint32_t budget, uint32_t start) {
  const uint32_t step = vxrt_halted_step(ctx, budget, start);
  qv_tick(ctx, step);
  if (step == kStep) tick_plain_steps(ctx, budget, start);
}

uint32_t vxrt_halted_step(QVContext* ctx, uint32_t budget, uint32_t start) {
  if (!halted_cpu_may_skip(ctx)) return kStep;
  vxrt_time_base_catch_up(ctx);
  uint32_t step = dots_to_vblank(ctx);
  if (step == 0) step = step_to_next_event(ctx);
  return clamp_to_budget(ctx, step, budget, start);
}

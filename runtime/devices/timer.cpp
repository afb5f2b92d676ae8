// The divider and the programmable timer. TIMA counts the falling edges of
// (TAC enable AND one divider bit). The batched tick jumps from edge to edge in
// closed form and steps single cycles only around an overflow, where the reload
// countdown makes every cycle matter; the scalar tick is the reference model.
#include "devices/timer.h"

#include "apu/apu.h"
#include "core/context.h"
#include "core/switches.h"
#include "timing/time_base.h"

namespace {

constexpr uint16_t kDividerMask[4] = {0x0200, 0x0008, 0x0020, 0x0080};

// tima_reload_delay: 1-4 count down to the reload; 0x81-0x84 are the four
// cycles after it, in which TIMA writes are dropped and TMA writes reach TIMA.
constexpr uint8_t kReloadCountdown = 4;
constexpr uint8_t kAfterReload = 0x84;
constexpr uint8_t kAfterReloadFlag = 0x80;

bool timer_enabled(uint8_t tac) { return (tac & 0x04) != 0; }

uint16_t divider_mask(uint8_t tac) { return kDividerMask[tac & 3]; }

// The signal whose falling edges TIMA counts.
bool timer_input(uint8_t tac, uint16_t div_counter) {
  return timer_enabled(tac) && (div_counter & divider_mask(tac)) != 0;
}

void sync_div_register(QVContext* ctx) { ctx->io[QV_IO_DIV] = static_cast<uint8_t>(ctx->div_counter >> 8); }

void increment_tima(QVContext* ctx) {
  uint8_t& tima = ctx->io[QV_IO_TIMA];
  if (tima == 0xFF) {
    tima = 0x00;
    ctx->tima_reload_delay = kReloadCountdown;
  } else {
    ++tima;
  }
}

void step_reload(QVContext* ctx) {
  uint8_t& delay = ctx->tima_reload_delay;
  if (delay == 0) return;
  if (delay < kAfterReloadFlag) {
    if (--delay == 0) {
      ctx->io[QV_IO_TIMA] = ctx->io[QV_IO_TMA];
      vxrt_request_interrupt(ctx, QV_IF_TIMER);
      delay = kAfterReload;
    }
  } else {
    delay = (delay & 0x7E) == 0 ? 0 : static_cast<uint8_t>((delay - 1) | kAfterReloadFlag);
  }
}

// One CPU cycle of the reference model; FF04 is left to the caller.
void step_cycle(QVContext* ctx) {
  step_reload(ctx);
  const bool old_input = timer_input(ctx->io[QV_IO_TAC], ctx->div_counter);
  ++ctx->div_counter;
  if (old_input && !timer_input(ctx->io[QV_IO_TAC], ctx->div_counter)) increment_tima(ctx);
}

// Steps single cycles while a reload is in progress; returns the cycles left.
uint32_t step_through_reload(QVContext* ctx, uint32_t cycles) {
  while (cycles != 0 && ctx->tima_reload_delay != 0) {
    step_cycle(ctx);
    --cycles;
  }
  return cycles;
}

// Closed-form advance with no reload in progress at the start.
void advance_batched(QVContext* ctx, uint32_t cycles) {
  while (cycles != 0) {
    const uint8_t tac = ctx->io[QV_IO_TAC];
    if (!timer_enabled(tac)) {
      ctx->div_counter = static_cast<uint16_t>(ctx->div_counter + cycles);
      return;
    }
    const uint32_t period = 2u * divider_mask(tac);
    const uint32_t to_edge = period - (ctx->div_counter & (period - 1));
    if (cycles < to_edge) {
      ctx->div_counter = static_cast<uint16_t>(ctx->div_counter + cycles);
      return;
    }
    const uint32_t edges = (cycles - to_edge) / period + 1;
    uint8_t& tima = ctx->io[QV_IO_TIMA];
    if (edges < 0x100u - tima) {
      tima = static_cast<uint8_t>(tima + edges);
      ctx->div_counter = static_cast<uint16_t>(ctx->div_counter + cycles);
      return;
    }
    const uint32_t to_overflow = to_edge + (0xFFu - tima) * period;
    ctx->div_counter = static_cast<uint16_t>(ctx->div_counter + to_overflow);
    tima = 0x00;
    ctx->tima_reload_delay = kReloadCountdown;
    cycles = step_through_reload(ctx, cycles - to_overflow);
  }
}

}  // namespace

void qv_timer_tick_scalar(QVContext* ctx, uint32_t cycles) {
  for (uint32_t i = 0; i < cycles; ++i) step_cycle(ctx);
  sync_div_register(ctx);
}

void qv_timer_tick_counting(QVContext* ctx, uint32_t cycles) {
  if (vxrt_force_scalar_timer == 1) {
    qv_timer_tick_scalar(ctx, cycles);
    return;
  }
  advance_batched(ctx, step_through_reload(ctx, cycles));
  sync_div_register(ctx);
}

void qv_timer_write_div(QVContext* ctx) {
  vxrt_audio_sync(ctx);
  const bool old_input = timer_input(ctx->io[QV_IO_TAC], ctx->div_counter);
  const uint16_t old_divider = ctx->div_counter;
  ctx->div_counter = 0;
  ctx->io[QV_IO_DIV] = 0x00;
  if (ctx->apu) qv_audio_div_reset(ctx->apu, old_divider, ctx->kqv_double_speed != 0);
  if (old_input) increment_tima(ctx);
}

void qv_timer_write_tac(QVContext* ctx, uint8_t value) {
  const uint8_t old_tac = ctx->io[QV_IO_TAC];
  const uint16_t div = ctx->div_counter;
  if (!timer_enabled(old_tac) && timer_enabled(value)) {
    // Enabling just after the selected bit fell counts that edge.
    const uint16_t mask = divider_mask(value);
    if ((static_cast<uint16_t>(div - 1) & mask) != 0 && (div & mask) == 0) increment_tima(ctx);
  } else {
    const bool falls = timer_input(old_tac, div) && !timer_input(value, div);
    const bool colour_disable = qv_is_colour_model(ctx) && timer_enabled(old_tac) && !timer_enabled(value);
    if (falls && !colour_disable) increment_tima(ctx);
  }
  ctx->io[QV_IO_TAC] = value;
  vxrt_time_base_plain_ticks_changed(ctx);  // whether ticks count for the timer may have changed
}

void qv_timer_write_tima(QVContext* ctx, uint8_t value) {
  if (ctx->tima_reload_delay >= kAfterReloadFlag) return;
  ctx->io[QV_IO_TIMA] = value;
  ctx->tima_reload_delay = 0;
}

void qv_timer_write_tma(QVContext* ctx, uint8_t value) {
  ctx->io[QV_IO_TMA] = value;
  if (ctx->tima_reload_delay >= kAfterReloadFlag) ctx->io[QV_IO_TIMA] = value;
}

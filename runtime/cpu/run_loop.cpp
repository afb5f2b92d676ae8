/*
 * Drives the CPU until a frame is done or a cycle budget is spent. Each pass services a pending
 * interrupt, then waits in stop mode, steps once or fast-forwards a halted CPU. The passes share
 * their state through flags in the context; stopped is the one that makes running code return to
 * the loop, which clears it before going on. The loop does nothing while frame_done is set, and
 * qv_reset_frame clears that for the next frame.
 */
#include "cpu/run_loop.h"


#include "core/context.h"
#include "core/switches.h"
#include "cpu/dispatcher.h"
#include "cpu/halt_fast_forward.h"
#include "cpu/interpreter.h"
#include "diagnostics/trace.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

struct InterruptSource {
  uint8_t mask;
  uint16_t vector;
  const char* name;
};

// In order of priority: the search takes the first pending entry, so VBLANK and TIMER together go
// to 0040 and TIMER stays requested.
constexpr InterruptSource kInterruptSources[] = {
    {QV_IF_VBLANK, 0x0040, "VBLANK"}, {QV_IF_STAT, 0x0048, "STAT"},     {QV_IF_TIMER, 0x0050, "TIMER"},
    {QV_IF_SERIAL, 0x0058, "SERIAL"}, {QV_IF_JOYPAD, 0x0060, "JOYPAD"},
};

// Ticks 4 cycles of a stopped CPU and brings the PPU and any stall up to date.
void tick_stopped_cpu(QVContext* ctx) {
  qv_tick(ctx, 4);
  qv_sync(ctx);
}

// A request ends a halt even with ime clear; ime decides only whether the handler runs.
void wake_if_requested(QVContext* ctx) {
  if (ctx->halted && qv_pending_interrupts(ctx)) ctx->halted = 0;
}

}  // namespace

uint32_t qv_run_cycles(QVContext* ctx, uint32_t budget) {
  const uint32_t start = ctx->cycles;
  // A bounded run replaces the limit held in the context and puts the former one back at the end,
  // so a run may start inside another.
  const uint32_t saved_budget = ctx->run_budget;
  const uint32_t saved_budget_start = ctx->run_budget_start;
  const bool bounded = budget != 0 && budget != 0xFFFFFFFF;
  vxrt_time_base_plain_ticks_changed(ctx);
  if (bounded) {
    ctx->run_budget = budget;
    ctx->run_budget_start = start;
    vxrt_recheck_time_base_deadline(ctx);
  }
  while (!ctx->frame_done) {
    // Checked between steps, so a run can overshoot its budget. The unsigned difference survives a
    // wrap of the counter: from FFFFFFF0 to 00000010 is 20 hex.
    if (bounded && ctx->cycles - start >= budget) break;
    if (ctx->ime && qv_pending_interrupts(ctx)) qv_handle_interrupts(ctx);
    wake_if_requested(ctx);
    ctx->stopped = 0;
    if (ctx->stop_mode_active) {
      if (!qv_stop_should_resume(ctx)) {
        tick_stopped_cpu(ctx);
        continue;
      }
      ctx->stop_mode_active = 0;
    }
    if (!ctx->halted) {
      qv_step(ctx);
      continue;
    }
    vxrt_tick_halted_cpu(ctx, budget, start);
  }
  // Whoever looks at the machine after the call finds it up to date.
  vxrt_time_base_catch_up(ctx);
  if (bounded) {
    ctx->run_budget = saved_budget;
    ctx->run_budget_start = saved_budget_start;
    vxrt_recheck_time_base_deadline(ctx);
  }
  return ctx->cycles - start;
}

uint32_t qv_step(QVContext* ctx) {
  vxrt_count_toward_instruction_limit();
  if (ctx->halt_bug) {
    qv_interpret(ctx, ctx->pc);
    return 0;
  }
  const uint32_t before = ctx->cycles;
  qv_dispatch(ctx, ctx->pc);
  return ctx->cycles - before;
}

// One call may both service an interrupt and run the first instruction of its handler, and the
// result covers both: 20 cycles for the service and 4 for a NOP give 24.
uint32_t qv_debug_step(QVContext* ctx, int mode) {
  const uint32_t before = ctx->cycles;
  vxrt_time_base_plain_ticks_changed(ctx);
  qv_handle_interrupts(ctx);
  wake_if_requested(ctx);
  ctx->stopped = 0;
  if (ctx->stop_mode_active) {
    if (!qv_stop_should_resume(ctx)) {
      qv_tick(ctx, 4);
      return ctx->cycles - before;
    }
    ctx->stop_mode_active = 0;
  }
  if (ctx->halted) {
    qv_tick(ctx, 4);
  } else {
    const uint8_t saved_single_step = ctx->single_step;
    ctx->single_step = 1;
    ctx->fallback_in_step = 0;
    if (mode == 1 || ctx->halt_bug) {
      qv_interpret(ctx, ctx->pc);
    } else {
      qv_dispatch(ctx, ctx->pc);
    }
    ctx->single_step = saved_single_step;
  }
  vxrt_time_base_catch_up(ctx);
  return ctx->cycles - before;
}

// Takes 20 cycles, 11 + 1 + 3 + 1 + 3 + 1, with each pushed byte written just before the last
// cycle of its group.
void qv_handle_interrupts(QVContext* ctx) {
  if (!ctx->ime || !qv_pending_interrupts(ctx)) return;
  const uint8_t if_before = ctx->io[QV_IO_IF];
  const uint8_t ie_before = ctx->io[QV_IO_IE];
  ctx->ime = 0;
  ctx->halted = 0;
  ctx->stop_mode_active = 0;
  const uint16_t interrupted_pc = ctx->pc;
  qv_tick(ctx, 11);
  --ctx->sp;
  vxrt_write8_impl(ctx, ctx->sp, static_cast<uint8_t>(interrupted_pc >> 8), true);
  qv_tick(ctx, 1);
  // A push that lands on IE or IF changes which interrupt is taken.
  const uint8_t enabled = ctx->io[QV_IO_IE];
  qv_tick(ctx, 3);
  --ctx->sp;
  uint8_t requested = ctx->io[QV_IO_IF];
  vxrt_write8_impl(ctx, ctx->sp, static_cast<uint8_t>(interrupted_pc), true);
  // When the low byte itself lands on IF, the choice uses the requests from just before that
  // write.
  if (ctx->sp != 0xFF0F) requested = ctx->io[QV_IO_IF];
  qv_tick(ctx, 1);
  const uint8_t pending = enabled & requested & QV_IF_ALL;
  // If the pushes leave nothing pending, the CPU goes on at 0000 with ime clear and no request
  // acknowledged.
  uint16_t vector = 0x0000;
  const InterruptSource* chosen = nullptr;
  for (const InterruptSource& source : kInterruptSources) {
    if (pending & source.mask) {
      chosen = &source;
      break;
    }
  }
  const uint16_t sp_before_push = static_cast<uint16_t>(ctx->sp + 2);
  if (chosen) {
    vxrt_log_interrupt_service(ctx, chosen->name, chosen->vector, if_before, ie_before, chosen->mask, interrupted_pc,
                               sp_before_push);
    ctx->io[QV_IO_IF] &= static_cast<uint8_t>(~chosen->mask);
    vector = chosen->vector;
  } else {
    vxrt_log_interrupt_service(ctx, "CANCELLED", 0, if_before, ie_before, 0, interrupted_pc, sp_before_push);
  }
  qv_tick(ctx, 3);
  ctx->pc = vector;
  qv_tick(ctx, 1);
  ctx->stopped = 1;
}

int qv_reset_frame(QVContext* ctx) {
  vxrt_settle_plain_ticks(ctx);
  // Counts only a frame that has run, so a second reset straight after the first leaves the number
  // alone.
  if (ctx->frame_done || ctx->frame_cycles != 0) ++ctx->completed_frames;
  ctx->frame_done = 0;
  ctx->frame_cycles = 0;
  ctx->frame_fallbacks = 0;
  ctx->lcd_off_cycles = 0;
  ctx->lcd_transitions = 0;
  ctx->lcd_spans = 0;
  ctx->frame_first_fallback_bank = ctx->frame_first_fallback_address = 0;
  ctx->frame_last_fallback_bank = ctx->frame_last_fallback_address = 0;
  ctx->frame_interpreter_instructions = 0;
  ctx->frame_interpreter_cycles = 0;
  if (ctx->ppu) ppu_clear_frame_ready(ctx->ppu);
  return 0;
}

bool qv_stop_should_resume(QVContext* ctx) {
  if (!ctx || !ctx->stop_mode_active) return false;
  if (qv_pending_interrupts(ctx)) return true;
  // A pressed key pulls its line low: CF in FF00 keeps the CPU stopped, CE resumes it.
  return (vxrt_read8_impl(ctx, 0xFF00, true) & 0x0F) != 0x0F;
}

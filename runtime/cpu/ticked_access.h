#pragma once
// The ticks around an instruction's memory accesses. Where the accesses fall in
// memory that does not depend on the time within a plain span of ticks
// (qv_is_timeless_span) and the span is plain, they take one plain tick after
// them; the machine ends in the state the ticks one by one give.

#include <cstdint>

#include "core/context.h"
#include "memory/bus.h"
#include "timing/time_base.h"

// Whether the ticks of `cpu_cycles` around accesses of first to last may be one
// plain tick after them: the memory is timeless and the span plain (so no EI
// takes effect within it).
[[gnu::always_inline]] inline bool vxrt_accesses_tick_as_one(const QVContext* ctx, uint16_t first, uint16_t last,
                                                             uint32_t cpu_cycles) {
  return qv_is_timeless_span(first, last) && vxrt_tick_is_plain(ctx, cpu_cycles);
}

// One access in the last cycle of `cpu_cycles`: the cycles before it, the access,
// one more. The access goes between the two halves; the first tells whether the
// ticks are one plain tick after it. (No closure: inlined into the interpreter's
// every case, captured locals would cost each session their set-up.)
[[gnu::always_inline]] inline bool vxrt_tick_before_access(QVContext* ctx, uint16_t address, uint32_t cpu_cycles) {
  if (vxrt_accesses_tick_as_one(ctx, address, address, cpu_cycles)) return true;
  qv_tick(ctx, cpu_cycles - 1);
  return false;
}

[[gnu::always_inline]] inline void vxrt_tick_after_access(QVContext* ctx, uint32_t cpu_cycles, bool as_one) {
  if (as_one) {
    vxrt_plain_tick(ctx, cpu_cycles);
  } else {
    qv_tick(ctx, 1);
  }
}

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
// plain tick after them: the memory is timeless, the span plain, and no EI takes
// effect within it.
inline bool vxrt_accesses_tick_as_one(const QVContext* ctx, uint16_t first, uint16_t last, uint32_t cpu_cycles) {
  return qv_is_timeless_span(first, last) && vxrt_tick_is_plain(ctx, cpu_cycles) && !ctx->ime_pending;
}

// One access in the last cycle of `cpu_cycles`: the cycles before it, the access,
// one more.
template <class Access>
inline void vxrt_ticked_access(QVContext* ctx, uint16_t address, uint32_t cpu_cycles, Access access) {
  if (vxrt_accesses_tick_as_one(ctx, address, address, cpu_cycles)) {
    access();
    vxrt_plain_tick(ctx, cpu_cycles);
    return;
  }
  qv_tick(ctx, cpu_cycles - 1);
  access();
  qv_tick(ctx, 1);
}

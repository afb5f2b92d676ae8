#pragma once
// The ticks around an instruction's memory accesses. Where the accesses fall in
// memory that does not depend on the time within a plain span of ticks
// (qv_is_timeless_span) and the span is plain, they take one plain tick after
// them; the machine ends in the state the ticks one by one give. The commonest
// case, the bus reading or writing the byte directly in a plain span, is the
// inline part of every access; the rest runs out of line.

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

// A read in the last cycle of `cpu_cycles` through the memory policy (its read
// and write: the bus, or translated code's fast path), with the ticks around it.
template <class Memory>
[[gnu::noinline]] uint8_t vxrt_ticked_read_slow(QVContext* ctx, uint16_t address, uint32_t cpu_cycles) {
  const bool as_one = vxrt_tick_before_access(ctx, address, cpu_cycles);
  const uint8_t value = Memory::read(ctx, address);
  vxrt_tick_after_access(ctx, cpu_cycles, as_one);
  return value;
}

template <class Memory>
[[gnu::noinline]] void vxrt_ticked_write_slow(QVContext* ctx, uint16_t address, uint8_t value, uint32_t cpu_cycles) {
  const bool as_one = vxrt_tick_before_access(ctx, address, cpu_cycles);
  Memory::write(ctx, address, value);
  vxrt_tick_after_access(ctx, cpu_cycles, as_one);
}

// The same, inline where the bus reads or writes the byte directly (which every
// memory policy does too) in a plain span.
template <class Memory>
[[gnu::always_inline]] inline uint8_t vxrt_ticked_read(QVContext* ctx, uint16_t address, uint32_t cpu_cycles) {
  const uint8_t* byte = qv_directly_read_at(ctx, address);
  if (!byte || !vxrt_tick_is_plain(ctx, cpu_cycles)) [[unlikely]] {
    return vxrt_ticked_read_slow<Memory>(ctx, address, cpu_cycles);
  }
  const uint8_t value = *byte;
  vxrt_plain_tick(ctx, cpu_cycles);
  return value;
}

template <class Memory>
[[gnu::always_inline]] inline void vxrt_ticked_write(QVContext* ctx, uint16_t address, uint8_t value,
                                                     uint32_t cpu_cycles) {
  if (!qv_plain_ram_access(ctx, address) || !vxrt_tick_is_plain(ctx, cpu_cycles)) [[unlikely]] {
    vxrt_ticked_write_slow<Memory>(ctx, address, value, cpu_cycles);
    return;
  }
  qv_store_plain_ram(ctx, address, value);
  vxrt_plain_tick(ctx, cpu_cycles);
}

#pragma once
// Timed control-flow and stack routines shared by translated code, the
// interpreter and the RAM executors. Every access and every change of sp or pc
// happens at a fixed cycle within the instruction. The common case, the stack in
// work RAM or memory that the bus reaches directly in a plain span, is inline
// where they are called; the rest runs out of line.

#include <cstdint>

#include "core/context.h"
#include "core/registers.h"
#include "cpu/ticked_access.h"
#include "memory/bus.h"
#include "timing/time_base.h"

// The routines with their ticks one by one (timed_flow.cpp).
void vxrt_timed_stack_write16_stepwise(QVContext* ctx, uint16_t value, uint8_t lead, bool set_pc, uint16_t target);
uint16_t vxrt_timed_stack_read16_stepwise(QVContext* ctx, uint8_t lead, bool set_pc);
void vxrt_timed_jump_stepwise(QVContext* ctx, uint16_t target, uint8_t cycles);
void vxrt_timed_step16_stepwise(QVContext* ctx, QVPair pair, int delta);
uint8_t vxrt_timed_hl_read_auto_stepwise(QVContext* ctx, int8_t delta);
void vxrt_timed_hl_write_auto_stepwise(QVContext* ctx, uint8_t value, int8_t delta);

// The routines where their inline part does not make them (timed_flow.cpp): the
// accesses with one plain tick where they may take one (cpu/ticked_access.h),
// else the ticks one by one.
void vxrt_timed_stack_write16_slow(QVContext* ctx, uint16_t value, uint8_t lead, bool set_pc, uint16_t target);
uint16_t vxrt_timed_stack_read16_slow(QVContext* ctx, uint8_t lead, bool set_pc);
uint8_t vxrt_timed_hl_read_auto_slow(QVContext* ctx, int8_t delta);
void vxrt_timed_hl_write_auto_slow(QVContext* ctx, uint8_t value, int8_t delta);

// Two bytes of one 4 KiB page of work RAM from `first` on, while no OAM DMA
// starts or runs, in a span of `cpu_cycles` that is plain: the accesses there
// are plain loads and stores with one plain tick after them, which inline code
// makes itself.
[[gnu::always_inline]] inline bool vxrt_quick_wram_pair(const QVContext* ctx, uint16_t first, uint32_t cpu_cycles) {
  return static_cast<uint16_t>(first - 0xC000) < 0x2000 && (first & 0x0FFF) != 0x0FFF && !qv_oam_dma_busy(ctx) &&
         vxrt_tick_is_plain(ctx, cpu_cycles);
}

// Cores of every push and pop: lead cycles, then the two accesses of 4 cycles.
[[gnu::always_inline]] inline void vxrt_timed_stack_write16(QVContext* ctx, uint16_t value, uint8_t lead, bool set_pc,
                                                            uint16_t target) {
  const auto top = static_cast<uint16_t>(ctx->sp - 2);
  if (!vxrt_quick_wram_pair(ctx, top, lead + 8u)) [[unlikely]] {
    vxrt_timed_stack_write16_slow(ctx, value, lead, set_pc, target);
    return;
  }
  ctx->sp = top;
  uint8_t* bytes = qv_wram_at(ctx, top);
  const auto offset = static_cast<uint32_t>(bytes - ctx->wram);
  bytes[1] = static_cast<uint8_t>(value >> 8);
  qv_note_write(ctx, QVRecordedArea::wram, offset + 1);
  bytes[0] = static_cast<uint8_t>(value);
  qv_note_write(ctx, QVRecordedArea::wram, offset);
  if (set_pc) ctx->pc = target;
  vxrt_plain_tick(ctx, lead + 8u);
}

[[gnu::always_inline]] inline uint16_t vxrt_timed_stack_read16(QVContext* ctx, uint8_t lead, bool set_pc) {
  const uint16_t top = ctx->sp;
  if (!vxrt_quick_wram_pair(ctx, top, lead + 8u)) [[unlikely]] return vxrt_timed_stack_read16_slow(ctx, lead, set_pc);
  const uint8_t* bytes = qv_wram_at(ctx, top);
  const auto value = static_cast<uint16_t>(bytes[1] << 8 | bytes[0]);
  ctx->sp = static_cast<uint16_t>(top + 2);
  if (set_pc) ctx->pc = value;
  vxrt_plain_tick(ctx, lead + 8u);
  return value;
}

// pc = target in the last cycle of `cycles` (0: at once, with no tick). Nothing
// sees pc within a plain span, so there the change takes one tick.
[[gnu::always_inline]] inline void vxrt_timed_jump(QVContext* ctx, uint16_t target, uint8_t cycles) {
  if (cycles == 0 || !vxrt_tick_is_plain(ctx, cycles)) [[unlikely]] {
    vxrt_timed_jump_stepwise(ctx, target, cycles);
    return;
  }
  ctx->pc = target;
  vxrt_plain_tick(ctx, cycles);
}

[[gnu::always_inline]] inline void vxrt_timed_push16(QVContext* ctx, uint16_t value) {  // 16 cycles
  vxrt_timed_stack_write16(ctx, value, 8, false, 0);
}
[[gnu::always_inline]] inline uint16_t vxrt_timed_pop16(QVContext* ctx) {  // 12 cycles
  return vxrt_timed_stack_read16(ctx, 4, false);
}
[[gnu::always_inline]] inline void vxrt_timed_call(QVContext* ctx, uint16_t target,
                                                   uint16_t return_address) {  // 24 cycles
  vxrt_timed_stack_write16(ctx, return_address, 16, true, target);
}
[[gnu::always_inline]] inline void vxrt_timed_call_after_imm16(QVContext* ctx, uint16_t target,
                                                               uint16_t return_address) {  // 12 cycles
  vxrt_timed_stack_write16(ctx, return_address, 4, true, target);
}
[[gnu::always_inline]] inline void vxrt_timed_rst(QVContext* ctx, uint8_t vector,
                                                  uint16_t return_address) {  // 16 cycles
  vxrt_timed_stack_write16(ctx, return_address, 8, true, vector);
}
[[gnu::always_inline]] inline void vxrt_timed_ret(QVContext* ctx) {  // 16 cycles
  vxrt_timed_stack_read16(ctx, 4, true);
  qv_tick(ctx, 4);
}
[[gnu::always_inline]] inline void vxrt_timed_ret_cc(QVContext* ctx) {  // 20 cycles
  vxrt_timed_stack_read16(ctx, 8, true);
  qv_tick(ctx, 4);
}
void vxrt_timed_reti(QVContext* ctx);  // 16 cycles

// INC rr and DEC rr, 8 cycles. The old value is on the address bus, which in OAM
// may corrupt OAM; elsewhere nothing sees the time between the ticks.
[[gnu::always_inline]] inline void vxrt_timed_step16(QVContext* ctx, QVPair pair, int delta) {
  const uint16_t old_value = qv_pair_get(ctx, pair);
  if (!vxrt_accesses_tick_as_one(ctx, old_value, old_value, 8)) [[unlikely]] {
    vxrt_timed_step16_stepwise(ctx, pair, delta);
    return;
  }
  qv_pair_set(ctx, pair, static_cast<uint16_t>(old_value + delta));
  vxrt_plain_tick(ctx, 8);
}
[[gnu::always_inline]] inline void vxrt_timed_inc16(QVContext* ctx, QVPair pair) { vxrt_timed_step16(ctx, pair, +1); }
[[gnu::always_inline]] inline void vxrt_timed_dec16(QVContext* ctx, QVPair pair) { vxrt_timed_step16(ctx, pair, -1); }

// LD A,(HL+/-) and LD (HL+/-),A, 8 cycles.
[[gnu::always_inline]] inline uint8_t vxrt_timed_hl_read_auto(QVContext* ctx, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  const uint8_t* byte = qv_directly_read_at(ctx, address);
  if (!byte || !vxrt_tick_is_plain(ctx, 8)) [[unlikely]] return vxrt_timed_hl_read_auto_slow(ctx, delta);
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  vxrt_plain_tick(ctx, 8);
  return *byte;
}

[[gnu::always_inline]] inline void vxrt_timed_hl_write_auto(QVContext* ctx, uint8_t value, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  if (!qv_plain_ram_access(ctx, address) || !vxrt_tick_is_plain(ctx, 8)) [[unlikely]] {
    vxrt_timed_hl_write_auto_slow(ctx, value, delta);
    return;
  }
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  qv_store_plain_ram(ctx, address, value);
  vxrt_plain_tick(ctx, 8);
}

uint16_t vxrt_timed_add_sp(QVContext* ctx, uint16_t operand_address);      // 16 cycles
uint16_t vxrt_timed_ld_hl_sp_n(QVContext* ctx, uint16_t operand_address);  // 12 cycles
void vxrt_execute_halt(QVContext* ctx, uint16_t next, uint32_t cycles);
void qv_stop(QVContext* ctx);  // ticks nothing; the caller ticks 4

#include "cpu/timed_flow.h"

#include "core/context.h"
#include "devices/oam_bug.h"
#include "cpu/ticked_access.h"
#include "memory/bus.h"
#include "timing/time_base.h"

namespace {

// A tick of no cycles passes no time, so it is not made at all.
inline void tick(QVContext* ctx, uint32_t cycles) {
  if (cycles) qv_tick(ctx, cycles);
}

inline uint8_t high_byte(uint16_t value) { return static_cast<uint8_t>(value >> 8); }
inline uint8_t low_byte(uint16_t value) { return static_cast<uint8_t>(value); }

}  // namespace

void vxrt_timed_stack_write16(QVContext* ctx, uint16_t value, uint8_t lead, bool set_pc, uint16_t target) {
  // The accesses and their OAM-bug checks, ticked as one where they may be.
  if (vxrt_accesses_tick_as_one(ctx, static_cast<uint16_t>(ctx->sp - 2), ctx->sp, lead + 8u)) {
    ctx->sp = static_cast<uint16_t>(ctx->sp - 2);
    vxrt_write8_impl(ctx, static_cast<uint16_t>(ctx->sp + 1), high_byte(value), false);
    vxrt_write8_impl(ctx, ctx->sp, low_byte(value), false);
    if (set_pc) ctx->pc = target;
    vxrt_plain_tick(ctx, lead + 8u);
    return;
  }
  tick(ctx, lead - 4u);
  vxrt_trigger_oam_bug_write(ctx, ctx->sp);
  tick(ctx, 4);
  --ctx->sp;
  vxrt_trigger_oam_bug_write(ctx, ctx->sp);
  tick(ctx, 3);
  vxrt_write8_impl(ctx, ctx->sp, high_byte(value), false);
  tick(ctx, 1);
  --ctx->sp;
  vxrt_trigger_oam_bug_write(ctx, ctx->sp);
  tick(ctx, 3);
  vxrt_write8_impl(ctx, ctx->sp, low_byte(value), false);
  if (set_pc) ctx->pc = target;
  tick(ctx, 1);
}

uint16_t vxrt_timed_stack_read16(QVContext* ctx, uint8_t lead, bool set_pc) {
  if (vxrt_accesses_tick_as_one(ctx, ctx->sp, static_cast<uint16_t>(ctx->sp + 1), lead + 8u)) {
    const uint8_t low = vxrt_read8_impl(ctx, ctx->sp, false);
    const uint8_t high = vxrt_read8_impl(ctx, static_cast<uint16_t>(ctx->sp + 1), false);
    ctx->sp = static_cast<uint16_t>(ctx->sp + 2);
    const auto value = static_cast<uint16_t>(high << 8 | low);
    if (set_pc) ctx->pc = value;
    vxrt_plain_tick(ctx, lead + 8u);
    return value;
  }
  tick(ctx, lead);
  vxrt_trigger_oam_bug_read(ctx, ctx->sp);
  tick(ctx, 3);
  const uint8_t low = vxrt_read8_impl(ctx, ctx->sp, false);
  ++ctx->sp;
  tick(ctx, 1);
  vxrt_trigger_oam_bug_read(ctx, ctx->sp);
  tick(ctx, 3);
  const uint8_t high = vxrt_read8_impl(ctx, ctx->sp, false);
  ++ctx->sp;
  const auto value = static_cast<uint16_t>(high << 8 | low);
  if (set_pc) ctx->pc = value;
  tick(ctx, 1);
  return value;
}

void vxrt_timed_push16(QVContext* ctx, uint16_t value) { vxrt_timed_stack_write16(ctx, value, 8, false, 0); }

uint16_t vxrt_timed_pop16(QVContext* ctx) { return vxrt_timed_stack_read16(ctx, 4, false); }

void vxrt_timed_call(QVContext* ctx, uint16_t target, uint16_t return_address) {
  vxrt_timed_stack_write16(ctx, return_address, 16, true, target);
}

void vxrt_timed_call_after_imm16(QVContext* ctx, uint16_t target, uint16_t return_address) {
  vxrt_timed_stack_write16(ctx, return_address, 4, true, target);
}

void vxrt_timed_rst(QVContext* ctx, uint8_t vector, uint16_t return_address) {
  vxrt_timed_stack_write16(ctx, return_address, 8, true, vector);
}

void vxrt_timed_ret(QVContext* ctx) {
  vxrt_timed_stack_read16(ctx, 4, true);
  tick(ctx, 4);
}

void vxrt_timed_ret_cc(QVContext* ctx) {
  vxrt_timed_stack_read16(ctx, 8, true);
  tick(ctx, 4);
}

void vxrt_timed_reti(QVContext* ctx) {
  vxrt_timed_stack_read16(ctx, 4, true);
  tick(ctx, 4);
  ctx->ime = 1;
  ctx->ime_pending = 0;
  if (qv_pending_interrupts(ctx)) ctx->stopped = 1;
}

void vxrt_timed_jump(QVContext* ctx, uint16_t target, uint8_t cycles) {
  if (cycles == 0) {
    ctx->pc = target;
    return;
  }
  tick(ctx, cycles - 1u);
  ctx->pc = target;
  tick(ctx, 1);
}

namespace {

// The old value is on the address bus, which in OAM may corrupt OAM; elsewhere
// nothing sees the time between the ticks, which may then be one.
void timed_step16(QVContext* ctx, QVPair pair, int delta) {
  const uint16_t old_value = qv_pair_get(ctx, pair);
  if (vxrt_accesses_tick_as_one(ctx, old_value, old_value, 8)) {
    qv_pair_set(ctx, pair, static_cast<uint16_t>(old_value + delta));
    vxrt_plain_tick(ctx, 8);
    return;
  }
  tick(ctx, 4);
  vxrt_trigger_oam_bug_write(ctx, old_value);
  qv_pair_set(ctx, pair, static_cast<uint16_t>(old_value + delta));
  tick(ctx, 4);
}

}  // namespace

void vxrt_timed_inc16(QVContext* ctx, QVPair pair) { timed_step16(ctx, pair, +1); }

void vxrt_timed_dec16(QVContext* ctx, QVPair pair) { timed_step16(ctx, pair, -1); }

uint8_t vxrt_timed_hl_read_auto(QVContext* ctx, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  if (vxrt_accesses_tick_as_one(ctx, address, address, 8)) {
    qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
    const uint8_t value = vxrt_read8_impl(ctx, address, false);
    vxrt_plain_tick(ctx, 8);
    return value;
  }
  tick(ctx, 4);
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  vxrt_trigger_oam_bug_read(ctx, address);
  tick(ctx, 3);
  const uint8_t value = vxrt_read8_impl(ctx, address, false);
  tick(ctx, 1);
  return value;
}

void vxrt_timed_hl_write_auto(QVContext* ctx, uint8_t value, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  if (vxrt_accesses_tick_as_one(ctx, address, address, 8)) {
    qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
    vxrt_write8_impl(ctx, address, value, false);
    vxrt_plain_tick(ctx, 8);
    return;
  }
  tick(ctx, 4);
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  vxrt_trigger_oam_bug_write(ctx, address);
  tick(ctx, 3);
  vxrt_write8_impl(ctx, address, value, false);
  tick(ctx, 1);
}

namespace {

// SP plus a signed operand byte read at run time; the flags come from the
// unsigned addition of the operand to SP's low byte, whatever its sign.
uint16_t timed_sp_offset(QVContext* ctx, uint16_t operand_address, uint32_t trailing_cycles) {
  tick(ctx, 7);
  const uint8_t e = vxrt_read8_impl(ctx, operand_address, true);
  tick(ctx, trailing_cycles);
  ctx->f_z = 0;
  ctx->f_n = 0;
  ctx->f_h = ((ctx->sp & 0x0F) + (e & 0x0F)) >= 0x10;
  ctx->f_c = ((ctx->sp & 0xFF) + e) >= 0x100;
  return static_cast<uint16_t>(ctx->sp + static_cast<int8_t>(e));
}

}  // namespace

uint16_t vxrt_timed_add_sp(QVContext* ctx, uint16_t operand_address) {
  const uint16_t old_sp = ctx->sp;
  ctx->sp = timed_sp_offset(ctx, operand_address, 9);
  return old_sp;
}

uint16_t vxrt_timed_ld_hl_sp_n(QVContext* ctx, uint16_t operand_address) {
  const uint16_t result = timed_sp_offset(ctx, operand_address, 5);
  qv_set_hl(ctx, result);
  return result;
}

void vxrt_execute_halt(QVContext* ctx, uint16_t next, uint32_t cycles) {
  ctx->pc = next;
  const uint8_t enabled = vxrt_read8_impl(ctx, 0xFFFF, true);
  const uint8_t requested = vxrt_read8_impl(ctx, 0xFF0F, true);
  if (!ctx->ime && (enabled & requested & QV_IF_ALL)) {
    // The halt bug: the CPU does not halt and the next opcode byte runs twice.
    ctx->halted = 0;
    ctx->halt_bug = 1;
  } else {
    ctx->halt_bug = 0;
    ctx->halted = 1;
  }
  tick(ctx, cycles);
}

void qv_stop(QVContext* ctx) {
  if (!ctx) return;
  if (qv_is_colour_native(ctx) && (ctx->io[QV_IO_KEY1] & 0x01)) {
    vxrt_audio_sync(ctx);
    vxrt_time_base_catch_up(ctx);
    ctx->io[QV_IO_KEY1] &= static_cast<uint8_t>(~0x01);
    ctx->kqv_double_speed ^= 1;
    qv_refresh_time_base_deadline(ctx);
  } else {
    ctx->stop_mode_active = 1;
  }
  ctx->stopped = 1;
}

/*
 * Carries out stack, jump, 16-bit step, (HL+/-), SP-offset, HALT and STOP instructions with their
 * cycles. The inline stack and (HL+/-) routines fall back to the slow forms here, which make the
 * accesses and tick once where that is allowed and otherwise call the stepwise forms; jumps and
 * 16-bit steps go straight to the stepwise ones. All forms of a routine must leave the same
 * registers, memory and cycle total, so a change to one needs its match in the others.
 */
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

// Needs a lead of at least 4, as lead - 4 would wrap below that. A push with lead 8 ticks 4 + 4 +
// 3 + 1 + 3 + 1 = 16 cycles, a call with lead 16 takes 24.
void vxrt_timed_stack_write16_stepwise(QVContext* ctx, uint16_t value, uint8_t lead, bool set_pc, uint16_t target) {
  tick(ctx, lead - 4u);
  // The old sp is on the address bus before the first decrement, so three addresses are checked
  // for two bytes written.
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
  // Set before the last cycle, so whatever that tick runs already sees the target.
  if (set_pc) ctx->pc = target;
  tick(ctx, 1);
}

// A pop with lead 4 ticks 4 + 3 + 1 + 3 + 1 = 12 cycles; sp moves after each byte, so each check
// sees the address about to be read.
uint16_t vxrt_timed_stack_read16_stepwise(QVContext* ctx, uint8_t lead, bool set_pc) {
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

void vxrt_timed_stack_write16_slow(QVContext* ctx, uint16_t value, uint8_t lead, bool set_pc, uint16_t target) {
  const auto top = static_cast<uint16_t>(ctx->sp - 2);
  // The range includes sp itself, though only the two bytes below it are written: with sp at FE00
  // the bytes go to FDFE and FDFF, but the old sp lies in OAM and needs the stepwise checks.
  if (!vxrt_accesses_tick_as_one(ctx, top, ctx->sp, lead + 8u)) {
    vxrt_timed_stack_write16_stepwise(ctx, value, lead, set_pc, target);
    return;
  }
  // The accesses without their OAM-bug checks: the stack is not in OAM.
  ctx->sp = top;
  vxrt_write8_impl(ctx, static_cast<uint16_t>(top + 1), high_byte(value), false);
  vxrt_write8_impl(ctx, top, low_byte(value), false);
  if (set_pc) ctx->pc = target;
  vxrt_plain_tick(ctx, lead + 8u);
}

uint16_t vxrt_timed_stack_read16_slow(QVContext* ctx, uint8_t lead, bool set_pc) {
  const uint16_t top = ctx->sp;
  if (!vxrt_accesses_tick_as_one(ctx, top, static_cast<uint16_t>(top + 1), lead + 8u)) {
    return vxrt_timed_stack_read16_stepwise(ctx, lead, set_pc);
  }
  const uint8_t low = vxrt_read8_impl(ctx, top, false);
  const uint8_t high = vxrt_read8_impl(ctx, static_cast<uint16_t>(top + 1), false);
  ctx->sp = static_cast<uint16_t>(top + 2);
  const auto value = static_cast<uint16_t>(high << 8 | low);
  if (set_pc) ctx->pc = value;
  vxrt_plain_tick(ctx, lead + 8u);
  return value;
}

void vxrt_timed_reti(QVContext* ctx) {
  vxrt_timed_stack_read16(ctx, 4, true);
  // Interrupts stay off until all 16 cycles have passed. Unlike EI there is no delay after that,
  // and stopped hands a waiting interrupt to the run loop before the next instruction runs.
  tick(ctx, 4);
  ctx->ime = 1;
  ctx->ime_pending = 0;
  vxrt_time_base_plain_ticks_changed(ctx);
  if (qv_pending_interrupts(ctx)) ctx->stopped = 1;
}

void vxrt_timed_jump_stepwise(QVContext* ctx, uint16_t target, uint8_t cycles) {
  // Zero is handled apart because cycles - 1 would wrap to FFFFFFFF. A jump of 16 ticks 15,
  // changes pc and ticks 1.
  if (cycles == 0) {
    ctx->pc = target;
    return;
  }
  tick(ctx, cycles - 1u);
  ctx->pc = target;
  tick(ctx, 1);
}

void vxrt_timed_step16_stepwise(QVContext* ctx, QVPair pair, int delta) {
  const uint16_t old_value = qv_pair_get(ctx, pair);
  tick(ctx, 4);
  // The value before the step counts: FE00 stepping down to FDFF is checked as an OAM address,
  // FDFF stepping up to FE00 is not.
  vxrt_trigger_oam_bug_write(ctx, old_value);
  qv_pair_set(ctx, pair, static_cast<uint16_t>(old_value + delta));
  tick(ctx, 4);
}

uint8_t vxrt_timed_hl_read_auto_stepwise(QVContext* ctx, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  tick(ctx, 4);
  // HL changes ahead of the access, which therefore uses the saved address; the cast lets FFFF
  // step up to 0000.
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  vxrt_trigger_oam_bug_read(ctx, address);
  tick(ctx, 3);
  const uint8_t value = vxrt_read8_impl(ctx, address, false);
  tick(ctx, 1);
  return value;
}

void vxrt_timed_hl_write_auto_stepwise(QVContext* ctx, uint8_t value, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  tick(ctx, 4);
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  vxrt_trigger_oam_bug_write(ctx, address);
  tick(ctx, 3);
  vxrt_write8_impl(ctx, address, value, false);
  tick(ctx, 1);
}

uint8_t vxrt_timed_hl_read_auto_slow(QVContext* ctx, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  if (!vxrt_accesses_tick_as_one(ctx, address, address, 8)) return vxrt_timed_hl_read_auto_stepwise(ctx, delta);
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  const uint8_t value = vxrt_read8_impl(ctx, address, false);
  vxrt_plain_tick(ctx, 8);
  return value;
}

void vxrt_timed_hl_write_auto_slow(QVContext* ctx, uint8_t value, int8_t delta) {
  const uint16_t address = qv_hl(ctx);
  if (!vxrt_accesses_tick_as_one(ctx, address, address, 8)) {
    vxrt_timed_hl_write_auto_stepwise(ctx, value, delta);
    return;
  }
  qv_set_hl(ctx, static_cast<uint16_t>(address + delta));
  vxrt_write8_impl(ctx, address, value, false);
  vxrt_plain_tick(ctx, 8);
}

namespace {

// SP plus a signed operand byte read at run time; the flags come from the
// unsigned addition of the operand to SP's low byte, whatever its sign.
uint16_t timed_sp_offset(QVContext* ctx, uint16_t operand_address, uint32_t trailing_cycles) {
  // The operand is read in the eighth cycle; the trailing 9 or 5 bring the total to 16 or 12.
  tick(ctx, 7);
  const uint8_t e = vxrt_read8_impl(ctx, operand_address, true);
  tick(ctx, trailing_cycles);
  ctx->f_z = 0;
  ctx->f_n = 0;
  // With sp at 0001 and operand FF (-1), 1 + F = 10 sets H and 01 + FF = 100 sets C, while the
  // result is 0000.
  ctx->f_h = ((ctx->sp & 0x0F) + (e & 0x0F)) >= 0x10;
  ctx->f_c = ((ctx->sp & 0xFF) + e) >= 0x100;
  return static_cast<uint16_t>(ctx->sp + static_cast<int8_t>(e));
}

}  // namespace

// Returns sp as it was before the addition, unlike the HL form below, which returns the sum.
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
  // Read before the cycles pass, so a request raised during them wakes the CPU instead of causing
  // the halt bug.
  const uint8_t enabled = vxrt_read8_impl(ctx, 0xFFFF, true);
  const uint8_t requested = vxrt_read8_impl(ctx, 0xFF0F, true);
  if (!ctx->ime && (enabled & requested & QV_IF_ALL)) {
    // The halt bug: the CPU does not halt and the next opcode byte runs twice.
    ctx->halted = 0;
    ctx->halt_bug = 1;
  } else {
    // Also taken with ime set and a request waiting; servicing that interrupt then clears halted.
    ctx->halt_bug = 0;
    ctx->halted = 1;
  }
  tick(ctx, cycles);
}

void qv_stop(QVContext* ctx) {
  if (!ctx) return;
  if (qv_is_colour_native(ctx) && (ctx->io[QV_IO_KEY1] & 0x01)) {
    // Audio and time base catch up before the speed flips, so that cycles already run count at the
    // old speed; the deadline is refreshed after it for the new one.
    vxrt_audio_sync(ctx);
    vxrt_time_base_catch_up(ctx);
    ctx->io[QV_IO_KEY1] &= static_cast<uint8_t>(~0x01);
    ctx->kqv_double_speed ^= 1;
    qv_refresh_time_base_deadline(ctx);
  } else {
    ctx->stop_mode_active = 1;
  }
  // Set on both paths, so the run loop regains control after a speed switch as well as on entering
  // stop mode.
  ctx->stopped = 1;
}

#include "caller_store.h"

#include "cpu/instruction_table.h"
#include "cpu/opcode_switch.h"
#include "cpu/translated_code.h"
#include "memory/bus.h"

namespace {

// Enough for a code worked out in a register or two after the call.
constexpr int kCallerReach = 8;

enum class CallerStep { store_through_hl, register_only, other };

constexpr int kRegisterH = 4, kRegisterL = 5, kMemoryAtHl = 6;
constexpr uint8_t kHalt = 0x76;

CallerStep caller_step(uint8_t opcode) {
  switch (opcode) {
    case 0x22: case 0x32: case 0x36:  // ld (hl+), a; ld (hl-), a; ld (hl), n
      return CallerStep::store_through_hl;
    case 0x00:                                                          // nop
    case 0x01: case 0x03: case 0x0B: case 0x11: case 0x13: case 0x1B:  // ld nn, inc, dec of BC and DE
    case 0x04: case 0x05: case 0x06: case 0x0C: case 0x0D: case 0x0E:  // inc, dec, ld n of B, C, D, E, A
    case 0x14: case 0x15: case 0x16: case 0x1C: case 0x1D: case 0x1E: case 0x3C: case 0x3D: case 0x3E:
    case 0x07: case 0x0F: case 0x17: case 0x1F: case 0x27: case 0x2F: case 0x37: case 0x3F:  // on A, on the flags
    case 0x0A: case 0x1A: case 0xF0: case 0xF2: case 0xFA:                                   // A from memory
    case 0xC6: case 0xCE: case 0xD6: case 0xDE: case 0xE6: case 0xEE: case 0xF6: case 0xFE:  // A with n
      return CallerStep::register_only;
    default:
      break;
  }
  if (opcode >= 0x80 && opcode < 0xC0) return CallerStep::register_only;  // arithmetic on A
  if (opcode >= 0x40 && opcode < 0x80 && opcode != kHalt) {               // ld r, r'
    const int to = (opcode >> 3) & 7;
    if (to == kMemoryAtHl) return CallerStep::store_through_hl;
    if (to != kRegisterH && to != kRegisterL) return CallerStep::register_only;
  }
  return CallerStep::other;
}

// The instruction at `at` as translated code runs it.
void run_instruction(QVContext* ctx, uint16_t at, uint8_t opcode) {
  const uint8_t length = qv_opcodes[opcode].length;
  const uint16_t operand = length == 3   ? uint16_t(qv_read8(ctx, uint16_t(at + 1)) | qv_read8(ctx, uint16_t(at + 2)) << 8)
                           : length == 2 ? qv_read8(ctx, uint16_t(at + 1))
                                         : 0;
  qv_with_opcode(opcode, [&]<uint8_t Op>() {
    if constexpr (Op == QV_OPCODE_CB_PREFIX) {
      return QVFlow::next;  // never register-only here
    } else {
      return vxrt_called_step<Op>(ctx, at, operand);
    }
  });
}

}  // namespace

void run_caller_past_its_store(QVContext* ctx) {
  for (int i = 0; i < kCallerReach; ++i) {
    const uint8_t opcode = qv_read8(ctx, ctx->pc);
    const CallerStep step = caller_step(opcode);
    if (step == CallerStep::other) return;
    const uint16_t next = uint16_t(ctx->pc + qv_opcodes[opcode].length);
    if (step == CallerStep::register_only) run_instruction(ctx, ctx->pc, opcode);
    ctx->pc = next;
    if (step == CallerStep::store_through_hl) return;
  }
}

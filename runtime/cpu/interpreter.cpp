#include "cpu/interpreter.h"

#include <cstdio>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/instruction_semantics.h"
#include "cpu/interpreter_stats.h"
#include "cpu/opcode_switch.h"
#include "cpu/ram_executors.h"
#include "cpu/ram_instruction.h"
#include "diagnostics/trace.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"

namespace {

void count_instruction() {
  if (vxrt_instruction_limit != 0 && vxrt_instruction_count >= vxrt_instruction_limit) {
    vxrt_end_at_reached_instruction_limit(true);
  }
  ++vxrt_instruction_count;
}

void trace_registers(const QVContext* ctx) {
  std::fprintf(stderr,
               "[QV] Interpreter (0x%04X): Regs A=%02X B=%02X C=%02X D=%02X E=%02X H=%02X L=%02X SP=%04X HL=%04X\n",
               ctx->pc, ctx->a, ctx->b, ctx->c, ctx->d, ctx->e, ctx->h, ctx->l, ctx->sp, qv_hl(ctx));
}

// The control-flow and OAM-DMA wait executors at FF00-FFFE.
bool try_high_executors(QVContext* ctx, uint16_t pc) {
  if (pc >= 0xFF00 && pc <= 0xFF7F) return vxrt_try_execute_highmem_stub(ctx, pc);
  if (pc >= 0xFF80 && pc <= 0xFFFE) return vxrt_try_execute_hram_stub(ctx, pc);
  return false;
}

// The helpers of one instruction are inlined into the loop of qv_interpret, so
// that an instruction costs no call.

// Immediate operands are read before the instruction, untimed, from the code
// bytes at pc when there are any; JP and CALL read theirs at their own cycles.
template <uint8_t Opcode>
[[gnu::always_inline]] inline QVOperands fetch_operands(QVContext* ctx, uint16_t address,
                                                        const uint8_t* operand_bytes) {
  QVOperands o{address, ctx->pc, ctx->pc, 0, 0};
  constexpr uint8_t length = qv_opcodes[Opcode].length;
  if constexpr (length == 2) {
    o.n8 = qv_read_code8(ctx, operand_bytes, ctx->pc++);
  } else if constexpr (length == 3 && !qv_has_timed_jump_operand(Opcode)) {
    o.n16 = qv_read_code16(ctx, operand_bytes, ctx->pc);
    o.n8 = static_cast<uint8_t>(o.n16);
    ctx->pc = static_cast<uint16_t>(ctx->pc + 2);
  }
  o.next = static_cast<uint16_t>(o.operand + length - 1);
  return o;
}

// The instruction whose opcode was fetched from address, with pc after it.
template <uint8_t Opcode>
[[gnu::always_inline]] inline QVFlow execute(QVContext* ctx, uint16_t address, const uint8_t* operand_bytes) {
  if constexpr (Opcode == QV_OPCODE_CB_PREFIX) {
    const uint8_t cb_opcode = qv_read_code8(ctx, operand_bytes, ctx->pc++);
    const QVOperands o{address, ctx->pc, ctx->pc, 0, 0};
    return qv_execute_cb_opcode(ctx, cb_opcode, o);
  } else {
    return qv_execute<Opcode, QVBusAccess>(ctx, fetch_operands<Opcode>(ctx, address, operand_bytes));
  }
}

// One instruction. Code in RAM that the executors understand runs there first;
// the RAM executor is offered the code bytes that the fetch found, so they are
// decoded only once. The opcode picks its case first, so that whether the RAM
// executor runs it is settled there, where the opcode is a constant.
[[gnu::always_inline]] inline QVFlow step(QVContext* ctx) {
  const uint16_t address = ctx->pc;
  if (address >= 0xFF00 && try_high_executors(ctx, address)) return QVFlow::next;
  const uint8_t* code = qv_code_bytes_at(ctx, address);
  const uint8_t opcode = qv_read_code8(ctx, code, address);
  // Code bytes in RAM are in memory the RAM executor covers.
  const bool in_ram = address >= 0xC000 && (code || vxrt_ram_stub_covers(ctx, address));
  return qv_with_opcode(opcode, [&]<uint8_t Opcode>() __attribute__((always_inline)) {
    if constexpr (qv_ram_stub_last_address(Opcode) != 0) {
      if (in_ram && address <= qv_ram_stub_last_address(Opcode)) {
        qv_run_ram_opcode<Opcode>(ctx, address, code);
        return QVFlow::next;
      }
    }
    ctx->pc = static_cast<uint16_t>(address + 1);
    return execute<Opcode>(ctx, address, code ? code + 1 : nullptr);
  });
}

// The instruction after a HALT with the halt bug: pc does not advance past the
// opcode, so the byte after HALT runs twice. HALT ends a session, so this can
// only be a session's first instruction.
[[gnu::noinline]] QVFlow step_after_halt_bug(QVContext* ctx) {
  const uint16_t address = ctx->pc;
  ctx->halt_bug = 0;
  return qv_with_opcode(qv_read8(ctx, address), [&]<uint8_t Opcode>() __attribute__((always_inline)) {
    return execute<Opcode>(ctx, address, nullptr);
  });
}

// Jumps and calls name their target in the entry trace; returns and restarts do not.
void trace_transfer(QVContext* ctx, QVFlow flow) {
  if (flow != QVFlow::jump && flow != QVFlow::call) return;
  const uint16_t bank = ctx->pc >= 0x4000 ? ctx->rom_bank : 0;
  vxrt_log_trace(ctx, bank, ctx->pc);
}

// One instruction of a session, counted and traced; whether the session goes on.
template <bool AfterHaltBug>
[[gnu::always_inline]] inline bool run_instruction(QVContext* ctx, uint32_t* count) {
  count_instruction();
  if (vxrt_trace_enabled == 1) trace_registers(ctx);
  const QVFlow flow = AfterHaltBug ? step_after_halt_bug(ctx) : step(ctx);
  ++*count;
  if (flow != QVFlow::next) {
    trace_transfer(ctx, flow);
    return false;
  }
  return !ctx->single_step;
}

}  // namespace

void qv_interpret(QVContext* ctx, uint16_t address) {
  ctx->pc = address;
  const uint16_t entry_bank = qv_mapped_rom_bank(ctx, address);
  const uint32_t start_cycles = ctx->cycles;
  vxrt_log_trace(ctx, entry_bank, address);
  uint32_t count = 0;
  bool goes_on = true;
  if (ctx->halt_bug && !ctx->stopped) goes_on = run_instruction<true>(ctx, &count);
  while (goes_on && !ctx->stopped) goes_on = run_instruction<false>(ctx, &count);
  vxrt_note_interpreter_session(ctx, entry_bank, address, count, ctx->cycles - start_cycles);
}

// Every instruction takes its cycle count from the instruction table, whichever
// executor runs it, and the executors for code in RAM agree with the
// interpreter on every instruction they handle.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cpu/instruction_table.h"
#include "cpu/interpreter.h"
#include "cpu/ram_executors.h"
#include "support/rom_context.h"

namespace {

constexpr uint16_t kRomCode = 0x0200;
constexpr uint16_t kRamCode = 0xC200;

// Conditional instructions: JR cc, JP cc, CALL cc and RET cc.
bool is_conditional(uint8_t op) {
  return (op & 0xE7) == 0x20 || (op & 0xE7) == 0xC2 || (op & 0xE7) == 0xC4 || (op & 0xE7) == 0xC0;
}

bool condition_holds(uint8_t op, bool flags_set) {
  const int condition = (op >> 3) & 3;  // NZ, Z, NC, C
  return (condition & 1) ? flags_set : !flags_set;
}

// A machine with benign pointers: every register pair points into work RAM.
void prepare(QVContext* ctx, bool flags_set) {
  ctx->b = 0xC1;
  ctx->c = 0x20;
  ctx->d = 0xC1;
  ctx->e = 0x30;
  ctx->h = 0xC1;
  ctx->l = 0x40;
  ctx->a = 0x5A;
  ctx->sp = 0xDFF0;
  ctx->f_z = ctx->f_c = flags_set;
  ctx->f_n = ctx->f_h = 0;
  ctx->single_step = 1;
}

struct Execution {
  QVContextPtr ctx;
  uint32_t cycles;
};

Execution run_in_interpreter(std::initializer_list<uint8_t> code, bool flags_set) {
  TestRom rom;
  rom.at(kRomCode, code);
  Execution run{make_rom_context(rom), 0};
  prepare(run.ctx.get(), flags_set);
  const uint32_t before = run.ctx->cycles;
  qv_interpret(run.ctx.get(), kRomCode);
  run.cycles = run.ctx->cycles - before;
  return run;
}

TEST(InstructionTiming, EveryOpcodeTicksItsTableCount) {
  testing::internal::CaptureStderr();  // the undefined opcodes report themselves
  for (int op = 0; op < 256; ++op) {
    if (op == QV_OPCODE_CB_PREFIX) continue;
    for (bool flags_set : {false, true}) {
      const Execution run = run_in_interpreter({static_cast<uint8_t>(op), 0x00, 0xC1}, flags_set);
      const QVInstructionInfo& info = qv_opcodes[op];
      const bool taken = is_conditional(static_cast<uint8_t>(op)) && condition_holds(static_cast<uint8_t>(op), flags_set);
      EXPECT_EQ(run.cycles, taken ? info.taken_cycles : info.cycles) << info.mnemonic << " flags " << flags_set;
    }
  }
  testing::internal::GetCapturedStderr();
}

TEST(InstructionTiming, EveryCbOperationTicksItsTableCount) {
  for (int op = 0; op < 256; ++op) {
    const Execution run = run_in_interpreter({QV_OPCODE_CB_PREFIX, static_cast<uint8_t>(op)}, false);
    EXPECT_EQ(run.cycles, qv_cb_opcodes[op].cycles) << qv_cb_opcodes[op].mnemonic;
  }
}

// The instructions that the RAM executor handles, with operands that keep every
// access inside work RAM.
constexpr uint8_t kRamExecutorOpcodes[] = {
    0x00, 0x04, 0x0C, 0x14, 0x1C, 0x24, 0x2C, 0x3C, 0x05, 0x0D, 0x15, 0x1D, 0x25, 0x2D, 0x3D,
    0x06, 0x0E, 0x16, 0x1E, 0x26, 0x2E, 0x3E, 0xAF, 0xE6, 0xEE, 0xF6, 0xFE, 0x40, 0x22, 0x2A,
    0x32, 0x3A, 0x77, 0x7E, 0xE0, 0xF0, 0xE2, 0xF2, 0xEA, 0xFA, 0xE8, 0xF8, 0x18, 0x20, 0x28,
    0x30, 0x38, 0xC3, 0xC2, 0xCA, 0xD2, 0xDA, 0xCD, 0xC4, 0xCC, 0xD4, 0xDC, 0xC9, 0xD9, 0xC0,
    0xC8, 0xD0, 0xD8, 0xE9,
};

// The program counter of the ROM run translated to the RAM run's placement:
// fall-through and relative jumps move with the code, absolute targets do not.
uint16_t relocated(uint16_t rom_pc) {
  return rom_pc >= kRomCode && rom_pc < kRomCode + 0x100 ? static_cast<uint16_t>(rom_pc - kRomCode + kRamCode)
                                                           : rom_pc;
}

std::vector<uint8_t> work_ram(const QVContext* ctx) { return {ctx->wram, ctx->wram + QV_WRAM_SIZE}; }

void expect_same_machine(const QVContext* rom_ctx, const QVContext* ram_ctx, const char* mnemonic) {
  SCOPED_TRACE(mnemonic);
  EXPECT_EQ(relocated(rom_ctx->pc), ram_ctx->pc);
  const uint8_t rom_regs[] = {rom_ctx->a, rom_ctx->b, rom_ctx->c, rom_ctx->d, rom_ctx->e, rom_ctx->h, rom_ctx->l,
                              rom_ctx->f_z, rom_ctx->f_n, rom_ctx->f_h, rom_ctx->f_c, rom_ctx->ime};
  const uint8_t ram_regs[] = {ram_ctx->a, ram_ctx->b, ram_ctx->c, ram_ctx->d, ram_ctx->e, ram_ctx->h, ram_ctx->l,
                              ram_ctx->f_z, ram_ctx->f_n, ram_ctx->f_h, ram_ctx->f_c, ram_ctx->ime};
  EXPECT_EQ(0, std::memcmp(rom_regs, ram_regs, sizeof(rom_regs)));
  EXPECT_EQ(rom_ctx->sp, ram_ctx->sp);
  EXPECT_EQ(rom_ctx->cycles, ram_ctx->cycles);
  std::vector<uint8_t> rom_wram = work_ram(rom_ctx);
  const std::vector<uint8_t> ram_wram = work_ram(ram_ctx);
  if (rom_ctx->sp < 0xDFF0) {
    // A call pushed its own return address, which moves with the code.
    const size_t top = rom_ctx->sp - 0xC000u;
    const auto pushed = static_cast<uint16_t>(rom_wram[top] | rom_wram[top + 1] << 8);
    rom_wram[top] = static_cast<uint8_t>(relocated(pushed));
    rom_wram[top + 1] = static_cast<uint8_t>(relocated(pushed) >> 8);
  }
  EXPECT_EQ(rom_wram, ram_wram);
  EXPECT_EQ(0, std::memcmp(rom_ctx->hram, ram_ctx->hram, QV_HRAM_SIZE));
  EXPECT_EQ(0, std::memcmp(rom_ctx->io, ram_ctx->io, QV_IO_SIZE));
}

TEST(RamExecutor, AgreesWithTheInterpreterOnEveryInstructionItRuns) {
  for (uint8_t op : kRamExecutorOpcodes) {
    for (bool flags_set : {false, true}) {
      const std::initializer_list<uint8_t> code = {op, 0x40, 0xC1};
      // Both machines carry the code in work RAM, so their memories compare whole.
      Execution rom_run = run_in_interpreter(code, flags_set);
      TestRom rom;
      QVContextPtr ram_ctx = make_rom_context(rom);
      prepare(ram_ctx.get(), flags_set);
      put_wram(ram_ctx.get(), kRamCode, code);
      // The interpreter's run began at the same cycle count as this one.
      ASSERT_TRUE(vxrt_try_execute_ram_stub(ram_ctx.get(), kRamCode)) << qv_opcodes[op].mnemonic;
      put_wram(rom_run.ctx.get(), kRamCode, code);
      expect_same_machine(rom_run.ctx.get(), ram_ctx.get(), qv_opcodes[op].mnemonic);
    }
  }
}

}  // namespace

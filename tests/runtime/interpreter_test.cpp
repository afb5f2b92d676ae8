// The interpreter's runs: where they end, what they report, and the undefined
// opcodes.

#include <gtest/gtest.h>

#include <string>

#include "core/switches.h"
#include "cpu/interpreter.h"
#include "support/rom_context.h"

namespace {

// Places the code at 0x0200 and the stack in work RAM. Single stepping is left as the context has
// it, so a test that wants just one instruction sets it.
QVContextPtr machine(std::initializer_list<uint8_t> code) {
  TestRom rom;
  rom.at(0x0200, code);
  QVContextPtr ctx = make_rom_context(rom);
  ctx->sp = 0xDFF0;
  return ctx;
}

TEST(Interpreter, StoppedOnEntryNotesAnEmptyRun) {
  QVContextPtr ctx = machine({0x3C});
  ctx->stopped = 1;
  const uint32_t before = ctx->cycles;
  // Nothing is fetched or ticked, but the session is still noted under its entry address.
  qv_interpret(ctx.get(), 0x0200);
  EXPECT_EQ(ctx->cycles, before);
  EXPECT_EQ(ctx->interpreter_entries, 1u);
  EXPECT_EQ(ctx->interpreter_instructions, 0u);
  EXPECT_EQ(ctx->interpreter_hotspots[0].address, 0x0200);
}

TEST(Interpreter, ARunEndsAtItsFirstTakenTransfer) {
  // INC A; JR Z,+0 (not taken); INC A; JR -2 (to itself)
  QVContextPtr ctx = machine({0x3C, 0x28, 0x00, 0x3C, 0x18, 0xFE});
  // The first INC A then gives 1, which clears Z, so the JR Z falls through.
  ctx->a = 0;
  const uint32_t before = ctx->cycles;
  qv_interpret(ctx.get(), 0x0200);
  EXPECT_EQ(ctx->a, 2);
  EXPECT_EQ(ctx->pc, 0x0204) << "the JR jumps to itself";
  // The untaken JR Z costs 8 cycles and the taken JR 12, 28 in all. The last JR loops on itself,
  // so the call returns only because a taken transfer ends the run.
  EXPECT_EQ(ctx->cycles - before, 4u + 8u + 4u + 12u);
  EXPECT_EQ(ctx->interpreter_instructions, 4u);
}

TEST(Interpreter, UndefinedOpcodeRunsAsAFourCycleNop) {
  QVContextPtr ctx = machine({0xFD});
  // Ends the run after this one opcode; otherwise it would go on into the bytes behind it.
  ctx->single_step = 1;
  const uint32_t before = ctx->cycles;
  testing::internal::CaptureStderr();
  qv_interpret(ctx.get(), 0x0200);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[QV] Interpreter (0x0200): Executed unused opcode 0xFD\n");
  EXPECT_EQ(ctx->pc, 0x0201);
  EXPECT_EQ(ctx->cycles - before, 4u);
}

TEST(Interpreter, CodeInRamKeepsRunningAcrossTransfersTheExecutorsMake) {
  TestRom rom;
  QVContextPtr ctx = make_rom_context(rom);
  // C100: JR +1; (skipped); C103: LD B,A, which only the interpreter runs; then HALT.
  put_wram(ctx.get(), 0xC100, {0x18, 0x01, 0x00, 0x47, 0x76});
  ctx->a = 0x33;
  qv_interpret(ctx.get(), 0xC100);
  EXPECT_EQ(ctx->b, 0x33);
  EXPECT_EQ(ctx->halted, 1);
  // One entry means that the jump, LD B,A and HALT all ran in a single session.
  EXPECT_EQ(ctx->interpreter_entries, 1u);
}

}  // namespace

namespace {

TEST(InterpreterDeathTest, AReachedInstructionLimitEndsTheProcessWithCodeZero) {
  QVContextPtr ctx = machine({0x00});
  // The statement runs in a child process, so the limit and count set there do not reach other
  // tests. The count already equals the limit on entry, which is enough to end the process.
  EXPECT_EXIT(
      {
        vxrt_instruction_limit = 5;
        vxrt_instruction_count = 5;
        qv_interpret(ctx.get(), 0x0200);
      },
      testing::ExitedWithCode(0), "\\[LIMIT\\] Reached instruction limit 5");
}

}  // namespace

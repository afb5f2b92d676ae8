// The contract of translated code at its edges, on generated code built
// without optimisation: resuming after a yield at any instruction, the yields
// of RETI, EI and the test breakpoint, a region that ends after an untaken
// call, the halt bug, blocks of straight-line code around an interrupt, a
// return, a bank switch and a run of NOPs, chains of a million fixed transfers
// on a small stack, and what the manifest says of guards, exits, jump yields
// and untranslated code.

#include <gtest/gtest.h>
#include <pthread.h>

#include "cases_guard.h"
#include "core/switches.h"
#include "cpu/dispatcher.h"
#include "cpu/ram_executors.h"
#include "cpu/run_loop.h"
#include "free_run.h"
#include "image_file.h"
#include "lockstep.h"
#include "machine/cartridge.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"
#include "state/machine_hash.h"
#include "support/test_context.h"
#include "translation_cases/translated_program.h"

namespace translation_cases {
QVTransfer func_0400(QVContext* ctx);  // the large region of cases.asm
}  // namespace translation_cases

namespace {

const QVDispatchTable& kTable = translation_cases::translation_cases__dispatch_table;

class TranslationCases : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qv_read_image_file(QV_CASES_IMAGE, &image_));
    translated_ = start();
    interpreted_ = start();
    translation_cases::guard_entries = 0;
  }
  void TearDown() override {
    vxrt_install_dispatch_table(nullptr);
    vxrt_test_breakpoint_enabled = 0;
    vxrt_dispatch_fallback_tracking_enabled = 0;
  }

  // The image from its post-boot state, with the LCD off so that no frame ends
  // and no interrupt enabled.
  QVContextPtr start() const {
    QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
    qv_context_start_rom(ctx.get(), image_.data(), image_.size());
    qv_write8(ctx.get(), 0xFF40, 0x00);
    qv_write8(ctx.get(), 0xFFFF, 0x00);
    return ctx;
  }

  // One run of translated code from pc, up to its return to the dispatcher.
  static void run_translated_once(QVContext* ctx, uint16_t pc) {
    ctx->pc = pc;
    kTable.rom_pages[pc >> 8](ctx, pc, qv_resolve_rom_bank(ctx, pc));
  }

  // Through the dispatcher, with or without the translations, until the CPU halts.
  static void run_to_halt(QVContext* ctx, const QVDispatchTable* table) {
    vxrt_install_dispatch_table(table);
    while (!ctx->halted) {
      ctx->stopped = 0;
      qv_dispatch(ctx, ctx->pc);
    }
    vxrt_install_dispatch_table(nullptr);
  }

  void expect_same_machines() const {
    EXPECT_EQ(translated_->pc, interpreted_->pc);
    EXPECT_EQ(translated_->cycles, interpreted_->cycles);
    EXPECT_EQ(qv_machine_hash(translated_.get()), qv_machine_hash(interpreted_.get()));
  }

  std::vector<uint8_t> image_;
  QVContextPtr translated_;
  QVContextPtr interpreted_;
};

TEST_F(TranslationCases, ResumesAfterAYieldAtEveryInstruction) {
  interpreted_->pc = 0x0200;
  run_to_halt(interpreted_.get(), nullptr);
  const uint64_t reference = qv_machine_hash(interpreted_.get());
  for (int yields_after = 0;; ++yields_after) {
    translated_ = start();
    translated_->pc = 0x0200;
    vxrt_install_dispatch_table(&kTable);
    translated_->single_step = 1;
    for (int step = 0; step < yields_after && !translated_->halted; ++step) qv_dispatch(translated_.get(), translated_->pc);
    translated_->single_step = 0;
    if (translated_->halted) break;
    run_to_halt(translated_.get(), &kTable);
    EXPECT_EQ(qv_machine_hash(translated_.get()), reference) << "yield after instruction " << yields_after;
  }
  expect_same_machines();
}

// The blocks of straight-line code in cases.asm (0E00-0E96), each entered at
// its first instruction with what it needs set up, and what it leaves when it
// halts as the contract of translated code says.
struct Block {
  const char* name;
  uint16_t pc;
  void (*set_up)(QVContext* ctx);
  void (*expect)(const QVContext* ctx);
};

const Block kBlocks[] = {
    {"an interrupt taken in the middle", 0x0E00,
     [](QVContext* ctx) {
       ctx->ime = 1;
       ctx->io[QV_IO_IE] = QV_IF_TIMER;
     },
     [](const QVContext* ctx) {
       EXPECT_EQ(ctx->d, 1);     // the handler ran once,
       EXPECT_EQ(ctx->e, 0x01);  // right after the write to IF, with HL at C101
     }},
    {"RETI into the middle", 0x0280,  // returns to 0E23
     [](QVContext* ctx) {
       ctx->sp = 0xDFF0;
       ctx->a = 0x40;
       qv_set_hl(ctx, 0xC100);
       qv_write16(ctx, 0xDFF0, 0x0E23);
     },
     [](const QVContext* ctx) {
       EXPECT_EQ(ctx->b, 0x41);  // from the return point on only
       EXPECT_EQ(ctx->wram[0x100], 0x41);
     }},
    {"a bank switch inside", 0x0E40, [](QVContext*) {},
     [](const QVContext* ctx) {
       EXPECT_EQ(ctx->b, 0x22);  // read through HL and at a constant address in bank 2,
       EXPECT_EQ(ctx->c, 0x22);
       EXPECT_EQ(ctx->d, 0x33);  // then in bank 3
       EXPECT_EQ(ctx->e, 0x33);
     }},
    {"a run of NOPs", 0x0E80, [](QVContext* ctx) { ctx->a = 0; },
     [](const QVContext* ctx) { EXPECT_EQ(ctx->a, 2); }},
};

// Long enough for every block to reach its HALT, shorter than a frame.
constexpr uint32_t kBlockCycles = 2000;

// The machine `cycles` on through the run loop, which takes interrupts:
// translated code with the table, else the interpreter only.
void run_cycles(QVContext* ctx, const QVDispatchTable* table, uint32_t cycles) {
  vxrt_install_dispatch_table(table);
  qv_run_cycles(ctx, cycles);
  vxrt_install_dispatch_table(nullptr);
}

TEST_F(TranslationCases, BlocksRunAsTheInterpreterRunsThem) {
  for (const Block& block : kBlocks) {
    for (QVContext* ctx : {translated_.get(), interpreted_.get()}) {
      block.set_up(ctx);
      ctx->pc = block.pc;
    }
    run_cycles(translated_.get(), &kTable, kBlockCycles);
    run_cycles(interpreted_.get(), nullptr, kBlockCycles);
    EXPECT_EQ(translated_->halted, 1) << block.name;
    block.expect(translated_.get());
    EXPECT_EQ(qv_machine_hash(translated_.get()), qv_machine_hash(interpreted_.get())) << block.name;
    translated_ = start();
    interpreted_ = start();
  }
}

// Single-stepped, a block runs the code it runs free: the differential runner's
// steps check what the program runs.
TEST_F(TranslationCases, BlocksRunSingleSteppedAsTheInterpreterRunsThem) {
  for (const Block& block : kBlocks) {
    for (QVContext* ctx : {translated_.get(), interpreted_.get()}) {
      block.set_up(ctx);
      ctx->pc = block.pc;
    }
    const QVComparisonReport lockstep = qv_run_lockstep({translated_.get(), interpreted_.get(), &kTable, 1});
    EXPECT_EQ(lockstep.difference, "") << block.name;
    EXPECT_GT(lockstep.instructions, 0u) << block.name;
    EXPECT_EQ(lockstep.translated, lockstep.instructions) << block.name;  // none fell back to the interpreter
    translated_ = start();
    interpreted_ = start();
  }
}

// A yield after any instruction of a block leaves pc at the next one, where the
// block goes on in translated code as if it had not yielded.
TEST_F(TranslationCases, BlocksResumeAfterAYieldAtEachInstruction) {
  for (const Block& block : kBlocks) {
    block.set_up(interpreted_.get());
    interpreted_->pc = block.pc;
    run_cycles(interpreted_.get(), nullptr, kBlockCycles);
    const uint64_t reference = qv_machine_hash(interpreted_.get());
    bool halted_by_steps = false;
    for (int yields = 1; !halted_by_steps; ++yields) {
      ASSERT_LT(yields, 100) << block.name << " does not halt";
      translated_ = start();
      QVContext* ctx = translated_.get();
      block.set_up(ctx);
      ctx->pc = block.pc;
      vxrt_install_dispatch_table(&kTable);
      uint32_t cycles = 0;
      for (int step = 0; step < yields && !ctx->halted; ++step) cycles += qv_debug_step(ctx, 0);
      halted_by_steps = ctx->halted;
      run_cycles(ctx, &kTable, kBlockCycles - cycles);
      EXPECT_EQ(qv_machine_hash(ctx), reference) << block.name << ", yielding after " << yields << " steps";
      EXPECT_EQ(ctx->interpreter_instructions, 0u) << block.name << ", yielding after " << yields << " steps";
    }
    interpreted_ = start();
  }
}

TEST_F(TranslationCases, RetiWithAnInterruptPendingYieldsAtTheReturnAddress) {
  QVContext* ctx = translated_.get();
  ctx->sp = 0xDFF0;
  qv_write16(ctx, 0xDFF0, 0x0290);
  ctx->io[QV_IO_IE] = 0x01;
  ctx->io[QV_IO_IF] = 0x01;
  const uint32_t before = ctx->cycles;
  run_translated_once(ctx, 0x0280);
  EXPECT_EQ(ctx->pc, 0x0290);
  EXPECT_EQ(ctx->ime, 1);
  EXPECT_EQ(ctx->stopped, 1);
  EXPECT_EQ(ctx->cycles - before, 16u);
  qv_handle_interrupts(ctx);  // what the run loop does next
  EXPECT_EQ(ctx->pc, 0x0040);
  EXPECT_EQ(qv_read16(ctx, ctx->sp), 0x0290);
}

TEST_F(TranslationCases, EiThenAnInstructionYieldsAfterThatInstruction) {
  QVContext* ctx = translated_.get();
  ctx->a = 7;
  ctx->io[QV_IO_IE] = 0x01;
  ctx->io[QV_IO_IF] = 0x01;
  run_translated_once(ctx, 0x02A0);
  EXPECT_EQ(ctx->a, 8);
  EXPECT_EQ(ctx->pc, 0x02A2);
  EXPECT_EQ(ctx->ime, 1);
  EXPECT_EQ(ctx->stopped, 1);
}

TEST_F(TranslationCases, AnUntakenCallAtTheRegionsEndReturnsAtTheNextInstruction) {
  QVContext* ctx = translated_.get();
  ctx->f_z = 1;
  const uint32_t before = ctx->cycles;
  run_translated_once(ctx, 0x02B0);
  EXPECT_EQ(ctx->pc, 0x02B3);
  EXPECT_EQ(ctx->cycles - before, 12u);
}

TEST_F(TranslationCases, TheTestBreakpointTicksItsCyclesAndStops) {
  vxrt_test_breakpoint_enabled = 1;
  QVContext* ctx = translated_.get();
  ctx->a = 7;
  const uint32_t before = ctx->cycles;
  run_translated_once(ctx, 0x02C0);
  EXPECT_EQ(ctx->pc, 0x02C1);
  EXPECT_EQ(ctx->cycles - before, 4u);
  EXPECT_EQ(ctx->stopped, 1);
  EXPECT_EQ(ctx->a, 7);
}

TEST_F(TranslationCases, TheHaltBugIsTheInterpretersToRun) {
  vxrt_test_breakpoint_enabled = 1;
  for (QVContext* ctx : {translated_.get(), interpreted_.get()}) {
    ctx->a = 7;
    ctx->ime = 0;
    ctx->io[QV_IO_IE] = 0x01;
    ctx->io[QV_IO_IF] = 0x01;
    ctx->pc = 0x02D0;
  }
  const uint64_t interpreted_before = translated_->interpreter_instructions;
  vxrt_install_dispatch_table(&kTable);
  qv_dispatch(translated_.get(), 0x02D0);
  vxrt_install_dispatch_table(nullptr);
  qv_dispatch(interpreted_.get(), 0x02D0);
  EXPECT_EQ(translated_->a, 9);  // the byte after HALT ran twice
  EXPECT_EQ(translated_->halt_bug, 0);
  EXPECT_GT(translated_->interpreter_instructions, interpreted_before);
  expect_same_machines();
}

TEST_F(TranslationCases, AnUndefinedOpcodeRunsAsTheInterpreterRunsIt) {
  translated_->pc = interpreted_->pc = 0x0370;
  testing::internal::CaptureStderr();
  run_to_halt(translated_.get(), &kTable);
  const std::string message = testing::internal::GetCapturedStderr();
  run_to_halt(interpreted_.get(), nullptr);
  EXPECT_EQ(message, "[QV] Interpreter (0x0370): Executed unused opcode 0xD3\n");
  EXPECT_EQ(translated_->interpreter_instructions, 0u);
  expect_same_machines();
}

TEST_F(TranslationCases, ALargeRegionsChunksGoOnInOneAnother) {
  for (const uint8_t single_step : {0, 1}) {  // resumed at every instruction too
    translated_ = start();
    interpreted_ = start();
    translated_->pc = interpreted_->pc = 0x0400;
    translated_->single_step = single_step;
    run_to_halt(translated_.get(), &kTable);
    translated_->single_step = 0;
    run_to_halt(interpreted_.get(), nullptr);
    EXPECT_EQ(translated_->b, (3 * 1200) & 0xFF);
    expect_same_machines();
  }
  QVContext* ctx = translated_.get();
  ctx->single_step = 1;
  ctx->pc = 0x0D6B;  // no instruction: the region runs from its start
  vxrt_run_translated(ctx, translation_cases::func_0400);
  EXPECT_EQ(ctx->pc, 0x0402);
  EXPECT_EQ(ctx->c, 3);
}

// Runs the test body on a thread with a 256 KiB stack: a chain of transfers
// that grew the native stack would overflow it long before a million.
void run_on_small_stack(void (*body)(void*), void* argument) {
  struct Call {
    void (*body)(void*);
    void* argument;
  } call{body, argument};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  auto run = [](void* c) -> void* {
    static_cast<Call*>(c)->body(static_cast<Call*>(c)->argument);
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &call), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST_F(TranslationCases, AMillionJumpsBetweenTwoRegionsOfOneBankRunInOneChain) {
  QVContext* ctx = translated_.get();
  ctx->b = ctx->c = 0;
  ctx->d = 8;  // 8 x 65536 rounds of two jumps
  run_on_small_stack([](void* c) { run_translated_once(static_cast<QVContext*>(c), 0x4100); }, ctx);
  EXPECT_EQ(ctx->halted, 1);  // the one return to the dispatcher was the HALT
  EXPECT_EQ(ctx->d, 0);
  EXPECT_EQ(ctx->pc, 0x410B);
}

TEST_F(TranslationCases, AMillionCallsFromASwitchableBankIntoTheHomeBank) {
  QVContext* ctx = translated_.get();
  ctx->sp = 0xDFF0;
  ctx->b = ctx->c = 0;
  ctx->d = 16;  // 16 x 65536 calls
  ctx->pc = 0x4300;
  run_on_small_stack([](void* c) { run_to_halt(static_cast<QVContext*>(c), &kTable); }, ctx);
  EXPECT_EQ(ctx->d, 0);
  EXPECT_EQ(ctx->sp, 0xDFF0);
}

TEST_F(TranslationCases, EveryTransferToAGuardedAddressEntersTheGuard) {
  for (uint16_t entry : {0x02F1, 0x02F0, 0x0300}) {  // its row, falling through, a fixed call
    translated_ = start();
    translated_->pc = entry;
    translation_cases::guard_entries = 0;
    run_to_halt(translated_.get(), &kTable);
    EXPECT_EQ(translation_cases::guard_entries, 1) << "entered at " << entry;
    EXPECT_EQ(translated_->pc, 0x02F3) << "entered at " << entry;
  }
}

TEST_F(TranslationCases, AnExitLeavesThroughTheDispatcher) {
  run_translated_once(translated_.get(), 0x0320);
  EXPECT_EQ(translated_->pc, 0x0325);
  EXPECT_EQ(translated_->a, 1);
}

TEST_F(TranslationCases, JumpsIntoAnotherFunctionTestOnlySingleStepWhereTheManifestSaysSo) {
  QVContext* ctx = translated_.get();
  ctx->a = 7;
  ctx->stopped = 1;  // as if a frame had ended during the jump
  run_translated_once(ctx, 0x4400);
  EXPECT_EQ(ctx->pc, 0x0331);  // the target's first instruction ran
  EXPECT_EQ(ctx->a, 8);
  ctx->stopped = 1;
  run_translated_once(ctx, 0x0340);  // in the home bank a jump yields at once
  EXPECT_EQ(ctx->pc, 0x0330);
  EXPECT_EQ(ctx->a, 8);
  ctx->stopped = 1;
  run_translated_once(ctx, 0x0348);  // but not in the region that the manifest names
  EXPECT_EQ(ctx->pc, 0x0331);
  EXPECT_EQ(ctx->a, 9);
}

TEST_F(TranslationCases, AnAddressTranslatedTwiceRunsInTheRegionItsRowNames) {
  QVContext* ctx = translated_.get();
  ctx->a = 7;
  run_translated_once(ctx, 0x0381);
  EXPECT_EQ(ctx->a, 8);  // the chosen region, which returns after the one instruction it holds
  EXPECT_EQ(ctx->pc, 0x0382);
  EXPECT_EQ(ctx->halted, 0);
  run_translated_once(ctx, 0x0380);  // the first region runs the whole routine
  EXPECT_EQ(ctx->a, 10);
  EXPECT_EQ(ctx->halted, 1);
}

TEST_F(TranslationCases, UntranslatedCodeFallsBackToTheInterpreter) {
  vxrt_dispatch_fallback_tracking_enabled = 1;
  translated_->pc = 0x0350;
  run_to_halt(translated_.get(), &kTable);
  ASSERT_EQ(translated_->fallback_site_count, 1);
  EXPECT_EQ(translated_->fallback_sites[0].address, 0x0350);
  EXPECT_EQ(translated_->fallback_sites[0].reason, QV_FALLBACK_ADDRESS_NOT_COMPILED);
}

TEST_F(TranslationCases, PageDispatchFunctionsFallBackWithTheirReasonsAndDetails) {
  vxrt_dispatch_fallback_tracking_enabled = 1;
  QVContext* ctx = translated_.get();
  struct Row {
    uint16_t address;
    uint16_t bank;
    uint32_t reason;
    uint16_t detail;
  };
  const Row rows[] = {
      {0x4100, 2, QV_FALLBACK_BANK_NOT_COMPILED, 1},    // translated in bank 01 only
      {0x0200, 1, QV_FALLBACK_BANK_NOT_COMPILED, 1},    // a home-bank row, another bank
      {0x4104, 1, QV_FALLBACK_ADDRESS_NOT_COMPILED, 0},  // an operand byte
      {0xFFFF, 0, QV_FALLBACK_ADDRESS_NOT_COMPILED, 0},
  };
  for (const Row& row : rows) {
    ctx->fallback_site_count = 0;
    ctx->pc = row.address;
    const QVPageDispatchFunction page = row.address >= 0xFF00 ? kTable.hram_page : kTable.rom_pages[row.address >> 8];
    ctx->single_step = 1;
    page(ctx, row.address, row.bank);
    ctx->single_step = 0;
    ASSERT_EQ(ctx->fallback_site_count, 1) << std::hex << row.address;
    EXPECT_EQ(ctx->fallback_sites[0].reason, row.reason) << std::hex << row.address;
    EXPECT_EQ(ctx->fallback_sites[0].compiled_bank_variants, row.detail) << std::hex << row.address;
  }
}

TEST_F(TranslationCases, TheOamDmaRoutinesTranslationMatchesItsClosedForm) {
  for (QVContext* ctx : {translated_.get(), interpreted_.get()}) {
    for (size_t i = 0; i < sizeof(QV_OAM_DMA_ROUTINE); ++i) ctx->hram[i] = QV_OAM_DMA_ROUTINE[i];
    ctx->sp = 0xDFF0;
    qv_write16(ctx, 0xDFF0, 0x0290);
    ctx->a = 0xC0;
  }
  translated_->pc = 0xFF80;
  kTable.hram_page(translated_.get(), 0xFF80, 0);  // through page FF, instruction by instruction
  ASSERT_TRUE(vxrt_try_execute_hram_stub(interpreted_.get(), 0xFF80));
  EXPECT_EQ(translated_->pc, 0x0290);
  EXPECT_EQ(translated_->a, 0);
  expect_same_machines();
}

}  // namespace

// The RST 28 jump-table dispatcher, the interrupt vectors into RAM and the RAM
// handler templates with their tails.

#include "support/calls.h"

namespace {

constexpr uint16_t kRamCode = w_alt_tileset;  // code written for the test, over the alternative tile set

// At DC00: LD A,index; RST 28 with a 128-entry table, entry 0 -> DE00,
// entry 127 -> DE10, every other -> DE20; each target only returns.
void jump_table_fixture(QVContext* ctx, uint8_t index) {
  put(ctx, kRamCode, {0x3E, index, 0xEF});
  // The three code bytes end at DC02, so the table starts at DC03, the very address the RST
  // pushes. 128 two-byte entries fill 256 bytes up to DD02, which stays clear of the targets from
  // DE00.
  for (int entry = 0; entry < 128; ++entry) {
    put_word(ctx, uint16_t(kRamCode + 3 + 2 * entry), entry == 0 ? 0xDE00 : entry == 127 ? 0xDE10 : 0xDE20);
  }
  put(ctx, 0xDE00, {0xC9});
  put(ctx, 0xDE10, {0xC9});
  put(ctx, 0xDE20, {0xC9});
}

TEST(JumpTableDispatch, EntryByIndexAndTheTargetReturnsToTheDispatchingCaller) {
  struct Case {
    uint8_t index;
    uint16_t target;
  };
  // The index is doubled in eight bits, so bit 7 drops out: 0x80 gives 0x100, kept as 0x00, and
  // lands on entry 0 again, while 0x7F gives 0xFE, the last entry.
  for (const Case& t : {Case{0x00, 0xDE00}, Case{0x80, 0xDE00}, Case{0x7F, 0xDE10}, Case{0x01, 0xDE20}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kRamCode, [&](QVContext* c) { jump_table_fixture(c, t.index); });
    QVContext* c = ctx.get();
    EXPECT_EQ(qv_hl(c), t.target) << int(t.index);
    EXPECT_EQ(c->a, t.target & 0xFF);
    EXPECT_EQ(c->d, 0);
    EXPECT_EQ(c->e, uint8_t(2 * t.index));
    EXPECT_EQ(c->sp, 0xCFF0) << "the RST's return address was taken as the table";
  }
}

// The zero bytes between the vectors have no translation; the STAT vector's
// does, and its jump leaves the program counter in RAM.
TEST(Vectors, UntranslatedGapsGoToTheInterpreter) {
  QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  // With IME clear no pending interrupt can be taken in place of the instruction being stepped.
  c->ime = 0;
  c->pc = 0x0032;
  qv_debug_step(c, 0);
  EXPECT_EQ(c->last_fallback_address, 0x0032);
  EXPECT_EQ(c->pc, 0x0033);
  // Read after the first step, so that the comparison below covers the step at 0x0048 alone.
  const uint64_t fallbacks = c->dispatch_fallbacks;
  c->pc = 0x0048;
  qv_debug_step(c, 0);
  EXPECT_EQ(c->dispatch_fallbacks, fallbacks) << "translated";
  EXPECT_EQ(c->pc, w_stat_handler);
}

// A routine in RAM (NOP; RET) entered with a VBlank request pending and IME set.
void pending_vblank_fixture(QVContext* ctx) {
  put(ctx, kRamCode, {0x00, 0xC9});
  // IME and bit 0 of both IF and IE are all needed for the CPU to take the interrupt. The register
  // values that follow are all different, so a handler that restores pairs in the wrong order
  // shows up.
  ctx->ime = 1;
  ctx->io[QV_IO_IF] = 0x01;
  ctx->io[QV_IO_IE] = 0x01;
  ctx->b = 0x12;
  ctx->c = 0x34;
  ctx->d = 0x56;
  ctx->e = 0x78;
  ctx->h = 0x9A;
  ctx->l = 0xBC;
  ctx->a = 0xDE;
  // Cleared here so that a 1 found afterwards can only come from the handler.
  memory(ctx, w_vblank_done) = 0;
}

TEST(VBlankVector, MinimalHandlerFlagsTheFrameAndKeepsTheRegisters) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, kRamCode, pending_vblank_fixture);
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_vblank_done), 1);
  EXPECT_EQ(c->io[QV_IO_IF] & 1, 0);
  EXPECT_EQ(qv_hl(c), 0x9ABC);
  EXPECT_EQ(c->b << 8 | c->c, 0x1234);
  EXPECT_EQ(c->d << 8 | c->e, 0x5678);
  EXPECT_EQ(c->a, 0xDE);
}

TEST(VBlankVector, ReturnsAtOnceWithRetiInRam) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, kRamCode, [](QVContext* c) {
    pending_vblank_fixture(c);
    // 0xD9 is RETI. Put over the handler's first byte it ends the interrupt before the flag is
    // written, and it sets IME again, which taking the interrupt had cleared.
    memory(c, w_vblank_handler) = 0xD9;
  });
  EXPECT_EQ(memory(ctx.get(), w_vblank_done), 0);
  EXPECT_EQ(ctx->ime, 1);
}

TEST(RamHandlers, CopiesOfTheTemplatesAndTheRegistersLeft) {
  struct Case {
    uint16_t routine;
    uint16_t template_address;
    uint8_t length;
  };
  // Each length takes the template up to its end: 0x1700 + 14 = 0x170E and 0x172D + 27 = 0x1748.
  for (const Case& t : {Case{0x16F4, 0x1700, 14}, Case{0x1721, 0x172D, 27}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [](QVContext* c) {
      // The 32 filler bytes reach past the longer template, so the byte just after the copy shows
      // whether one too many was written.
      for (int i = 0; i < 0x20; ++i) memory(c, uint16_t(w_vblank_handler + i)) = 0xEE;
    });
    QVContext* c = ctx.get();
    for (int i = 0; i < t.length; ++i) {
      EXPECT_EQ(memory(c, uint16_t(w_vblank_handler + i)), rom_data[t.template_address + i])
          << std::hex << t.routine << " " << i;
    }
    EXPECT_EQ(memory(c, uint16_t(w_vblank_handler + t.length)), 0xEE);
    EXPECT_EQ(qv_hl(c), t.template_address + t.length);
    EXPECT_EQ(c->d << 8 | c->e, w_vblank_handler + t.length);
    EXPECT_EQ(c->b, 0);
    EXPECT_EQ(c->a, 0xD9);
  }
}

TEST(RamHandlers, StandardHandlerCopiesScrollAndShadowOam) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kRamCode, [](QVContext* c) {
    call_routine(c, install_standard_vblank_handler, Engine::interpreter);
    memory(c, h_scroll_y) = 0x21;
    memory(c, h_scroll_x) = 0x43;
    for (int i = 0; i < 0xA0; ++i) memory(c, uint16_t(w_shadow_oam + i)) = uint8_t(i + 1);
    // Comes last because the install call changes registers, and with IME already set the pending
    // request could be taken during it.
    pending_vblank_fixture(c);
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(c->io[0x42], 0x21);
  EXPECT_EQ(c->io[0x43], 0x43);
  for (int i = 0; i < 0xA0; ++i) ASSERT_EQ(c->oam[i], uint8_t(i + 1)) << i;
  EXPECT_EQ(memory(c, w_vblank_done), 1);
  EXPECT_EQ(c->a, 0xDE);
}

TEST(RamHandlers, DisablingTheStatHandlerDropsPendingRequests) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, disable_stat_handler, [](QVContext* c) {
    c->io[QV_IO_IF] = 0x03;
    c->io[QV_IO_IE] = 0x03;
    c->io[QV_IO_STAT] |= 0x40;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_stat_handler), 0xD9);
  // Only the low five bits of IF stand for interrupts; the upper three are masked off.
  EXPECT_EQ(c->io[QV_IO_IF] & 0x1F, 0);
  EXPECT_EQ(c->io[QV_IO_IE], 0x01);
  EXPECT_EQ(c->io[QV_IO_STAT] & 0x40, 0);
  EXPECT_EQ(c->a, 0);
  EXPECT_EQ(qv_hl(c), 0xFF41);
}

// The tails are jumped to from an interrupt handler that pushed AF, BC, DE,
// HL in this order.
void pushed_registers_fixture(QVContext* ctx) {
  // The marker goes in first and so lies deepest: it is what the final RETI pops once the four
  // pairs are gone.
  push_word(ctx, kReturnMarker);
  // The pair for AF ends in a zero digit because the low four bits of F cannot hold anything;
  // other values would not come back equal.
  for (const uint16_t pair : {0x11F0, 0x2233, 0x4455, 0x6677}) push_word(ctx, pair);
}

TEST(RamHandlers, TailRestoresLcdcBankAndRegisters) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, vblank_tail_restore_bank, [](QVContext* c) {
    c->io[QV_IO_LCDC] = 0x80;
    memory(c, h_sram_bank) = 2;
    memory(c, w_vblank_done) = 0;
    // The fixture stacks its own return address, hence the entry by jump, which must not add
    // another above the saved registers.
    pushed_registers_fixture(c);
  }, Entry::jump);
  QVContext* c = ctx.get();
  EXPECT_EQ(c->io[QV_IO_LCDC], 0x83);
  EXPECT_EQ(c->ram_bank, 2);
  EXPECT_EQ(memory(c, w_vblank_done), 1);
  EXPECT_EQ(c->a << 8 | c->f, 0x11F0);
  EXPECT_EQ(qv_hl(c), 0x6677);
  EXPECT_EQ(c->ime, 1);
}

// The tail with its own pops and RETI: 12 instructions, 148 cycles.
TEST(RamHandlers, TailTakesTwelveInstructions) {
  const QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  c->sp = 0xCFF0;
  pushed_registers_fixture(c);
  c->pc = 0x1748;
  const uint64_t start = cpu_cycles(c);
  int instructions = 0;
  // The cap of 100 ends the loop if the marker is never reached, and the count check then fails.
  for (; c->pc != kReturnMarker && instructions < 100; ++instructions) qv_debug_step(c, 0);
  EXPECT_EQ(instructions, 12);
  EXPECT_EQ(cpu_cycles(c) - start, 148u);
  expect_rom_code_translated(c);
}

TEST(RamHandlers, WaitReturnsAtTheStartOfTheNextHBlank) {
  QVContextPtr ctx = make_cartridge_context(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  run_to_line(c, 0x20);
  while ((qv_read8(c, 0xFF41) & 3) != 3) qv_debug_step(c, 1);
  while ((qv_read8(c, 0xFF41) & 3) != 0) qv_debug_step(c, 1);  // in line 0x20's HBlank
  c->ime = 0;
  c->sp = 0xCFF0;
  call_routine(c, wait_hblank, Engine::dispatcher);
  EXPECT_EQ(qv_read8(c, 0xFF44), 0x21);
  EXPECT_EQ(qv_read8(c, 0xFF41) & 3, 0);
  EXPECT_EQ(c->a, 0);
}

}  // namespace

// The colour model's CPU speed switches and the VRAM, attribute map and WRAM
// clears.

#include <algorithm>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

// With the model already at double speed the routine takes its early return, so the values set
// here before the call must all survive it: IE, IF, the P1 select bits and the carry.
TEST(SpeedSwitch, AtTheRequestedSpeedReadsKey1OnceAndReturns) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, switch_to_double_speed, [](QVContext* c) {
    qv_write8(c, 0xFFFF, 0x05);
    qv_write8(c, 0xFF0F, 0x03);
    qv_write8(c, 0xFF00, 0x10);
    c->f_c = 1;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(c->kqv_double_speed, 1);
  EXPECT_EQ(c->io[QV_IO_IE], 0x05);
  EXPECT_EQ(c->io[QV_IO_IF] & 0x1F, 0x03);
  EXPECT_EQ(c->io[QV_IO_P1] & 0x30, 0x10);
  // What KEY1 reads at double speed: bit 7 set for the speed, bit 0 clear for no request, the
  // unused bits 1.
  EXPECT_EQ(c->a, 0xFE);
  EXPECT_EQ(flags(c), 0x30);  // NZ, H from the bit test, carry kept
}

// A real switch has to go through STOP, so unlike the early return it leaves P1's select bits at 0
// and the pending interrupt requests cleared.
TEST(SpeedSwitch, SwitchesAndRestoresIeDroppingRequests) {
  struct Case {
    uint16_t routine;
    uint8_t double_speed_before;
  };
  // 2F55 goes from double to normal speed, 2F31 from normal to double; each starts at the opposite
  // speed so that neither returns early.
  for (const Case t : {Case{0x2F55, 1}, Case{0x2F31, 0}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      c->kqv_double_speed = t.double_speed_before;
      qv_write8(c, 0xFFFF, 0x05);
      qv_write8(c, 0xFF0F, 0x03);
      qv_write8(c, 0xFF00, 0x10);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->kqv_double_speed, 1 - t.double_speed_before) << std::hex << t.routine;
    EXPECT_EQ(qv_read8(c, 0xFF4D), t.double_speed_before ? 0x7E : 0xFE);  // the request bit cleared
    EXPECT_EQ(c->io[QV_IO_IE], 0x05);
    EXPECT_EQ(c->io[QV_IO_IF] & 0x1F, 0);
    EXPECT_EQ(c->io[QV_IO_P1] & 0x30, 0);
    // A still holds the IE value that was put back.
    EXPECT_EQ(c->a, 0x05);
  }
}

void preset_vram(QVContext* ctx) {
  // With the LCD off, VRAM takes writes at any time.
  qv_write8(ctx, 0xFF40, 0x00);
  std::fill(ctx->vram, ctx->vram + 0x4000, 0x77);
  // Bank 1 is selected beforehand, so a final VBK of 0 must come from the routine.
  qv_write8(ctx, 0xFF4F, 1);
}

// Counts the bytes of VRAM bank `bank` from `first` to `end` that hold `value`.
int vram_holding(const QVContext* ctx, int bank, uint16_t first, uint32_t end, uint8_t value) {
  // Biased so that a CPU address indexes it directly: bank 1's 9800 gives vram + 0x2000 + 0x1800.
  const uint8_t* bytes = ctx->vram + bank * 0x2000 - 0x8000;
  return int(std::count(bytes + first, bytes + end, value));
}

TEST(VramClears, ClearBothBanksOrTheAttributeMapsAndLeaveBankZeroSelected) {
  QVContextPtr all = run_on_both_engines(QV_TEST_COLOUR, clear_vram_banks, preset_vram);
  EXPECT_EQ(vram_holding(all.get(), 0, 0x8000, 0xA000, 0), 0x2000);
  EXPECT_EQ(vram_holding(all.get(), 1, 0x8000, 0xA000, 0), 0x2000);
  EXPECT_EQ(all->io[QV_IO_VBK] & 1, 0);

  QVContextPtr maps = run_on_both_engines(QV_TEST_COLOUR, clear_attribute_maps, preset_vram);
  EXPECT_EQ(vram_holding(maps.get(), 1, 0x9800, 0xA000, 0), 0x800);
  // The tile data below the maps, 0x9800 - 0x8000 bytes, keeps its fill.
  EXPECT_EQ(vram_holding(maps.get(), 1, 0x8000, 0x9800, 0x77), 0x1800);
  EXPECT_EQ(vram_holding(maps.get(), 0, 0x8000, 0xA000, 0x77), 0x2000);
  EXPECT_EQ(maps->io[QV_IO_VBK] & 1, 0);

  for (const QVContext* c : {all.get(), maps.get()}) {
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(c->d, 0);
    EXPECT_EQ(bc(c), 0);
    // One past the last byte cleared, with the count in BC run down to 0.
    EXPECT_EQ(qv_hl(c), 0xA000);
  }
}

TEST(WramClear, ClearsBanksOneToSevenAndSelectsBankOne) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, clear_wram_banks, [](QVContext* c) {
    std::fill(c->wram + 0x100, c->wram + 0x8000, 0x77);  // C100 on, all the banks
  });
  QVContext* c = ctx.get();
  // Seven banks of 0x1000 bytes, stored after bank 0.
  EXPECT_EQ(std::count(c->wram + 0x1000, c->wram + 0x8000, 0), 0x7000);
  EXPECT_EQ(std::count(c->wram + 0x100, c->wram + 0x800, 0x77), 0x700);  // C100-C7FF of bank 0
  EXPECT_EQ(c->wram_bank, 1);  // SVBK = 0
  EXPECT_EQ(c->a, 0);
  EXPECT_EQ(c->d, 0);
  // The bank number after its last increment: 8 ends the loop once bank 7 is cleared.
  EXPECT_EQ(c->e, 8);
  EXPECT_EQ(bc(c), 0);
  EXPECT_EQ(qv_hl(c), 0xE000);
}

TEST(VramClears, MonochromeModelChangesNothingButAAndTheFlags) {
  for (const uint16_t routine : {0x2F79, 0x2F97, 0x2FAD}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, routine, [](QVContext* c) {
      preset_vram(c);
      std::fill(c->wram + 0x1000, c->wram + 0x2000, 0x77);
      // Not 0, so the 0 expected below must have been loaded by the routine.
      c->a = 0x42;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(vram_holding(c, 0, 0x8000, 0xA000, 0x77), 0x2000) << std::hex << routine;
    EXPECT_EQ(std::count(c->wram + 0x1000, c->wram + 0x2000, 0x77), 0x1000);
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(c->f_z, 1);
  }
}

TEST(SpeedAndClears, InstructionsThatTheStartUpAndTheDispatcherRelyOn) {
  // Each row gives a routine's start, an address reached by decoding from there, the opcode
  // expected and its role. The routines lie back to back, so some rows end on the next one's
  // entry.
  expect_fixed_instructions({
      {0x2F31, 0x2F35, 0xC0, "ret nz at double speed"},
      {0x2F31, 0x2F44, 0x10, "STOP"},
      {0x2F31, 0x2F46, 0xF0, "the poll after the STOP"},
      {0x2F31, 0x2F55, 0xF0, "the switch to normal speed"},
      {0x2F55, 0x2F59, 0xC8, "ret z at normal speed"},
      {0x2F55, 0x2F68, 0x10, "STOP"},
      {0x2F55, 0x2F6A, 0xF0, "the poll after the STOP"},
      {0x2F55, 0x2F79, 0xF0, "the VRAM clear"},
      {0x2F79, 0x2F88, 0xCD, "call of the fill"},
      {0x2F79, 0x2F8B, 0xAF, "return point of the fill"},
      {0x2F79, 0x2F94, 0xC3, "jp to the fill"},
      {0x2F79, 0x2F97, 0xF0, "the attribute maps' clear"},
      {0x2F97, 0x2FA6, 0xCD, "call of the fill"},
      {0x2F97, 0x2FA9, 0xAF, "return point of the fill"},
      {0x2F97, 0x2FAD, 0xF0, "the WRAM clear"},
      {0x2FAD, 0x2FBD, 0xCD, "call of the fill"},
      {0x2FAD, 0x2FC0, 0x1C, "return point of the fill"},
      {0x2FAD, 0x2FC8, 0xC9, "the return"},
  });
  // This byte lies inside an instruction, so it is checked apart from the table of instruction
  // starts; entered directly, it decodes as a store of B.
  EXPECT_EQ(rom_data[0x2FC7], 0x70) << "SVBK's operand, LD (HL),B";
}

}  // namespace

/*
 * Checks the corruption of OAM that CPU accesses cause on the monochrome model while the PPU scans
 * it. A helper places the PPU at a chosen dot and fills OAM with its own offsets; the tests then
 * trigger a read or a write and compare all 160 bytes with a copy changed by hand. The row that is
 * hit follows from the dot and not from the accessed address. Further tests cover the trace line
 * and the blocking of CPU writes to OAM.
 */
#include "devices/oam_bug.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "core/context.h"
#include "core/switches.h"
#include "ppu/ppu.h"
#include "support/test_context.h"

namespace {

using Oam = std::array<uint8_t, 0xA0>;

// LCD on, line `ly`, the given mode and dots into it; OAM byte i holds i.
QVContextPtr scanning_context(int model, uint32_t mode, uint32_t mode_cycles, uint8_t startup = 0) {
  auto ctx = make_test_context(model);
  ctx->ppu->lcdc = 0x80;
  ctx->ppu->ly = 5;
  ctx->ppu->mode = mode;
  // The mode that the CPU sees is kept apart from the internal one; both are set alike here, so
  // that the cases start from a consistent PPU.
  ctx->ppu->visible_mode = static_cast<uint8_t>(mode);
  ctx->ppu->mode_cycles = mode_cycles;
  ctx->ppu->startup_phase = startup;
  for (uint32_t i = 0; i < 0xA0; ++i) ctx->oam[i] = static_cast<uint8_t>(i);
  return ctx;
}

Oam oam_of(const QVContext* ctx) {
  Oam oam;
  std::copy(ctx->oam, ctx->oam + 0xA0, oam.begin());
  return oam;
}

// Stores the low byte first: 0x0FF0 becomes F0, 0F. The formulas of the corruption work on words
// in this order.
void set_word(Oam& oam, uint32_t offset, uint16_t value) {
  oam[offset] = static_cast<uint8_t>(value);
  oam[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void load(QVContext* ctx, const Oam& oam) { std::copy(oam.begin(), oam.end(), ctx->oam); }

// Copies one row of 8 bytes; source and target are offsets into OAM, not row numbers.
void copy_row(Oam& oam, uint32_t from, uint32_t to) {
  std::copy(oam.begin() + from, oam.begin() + from + 8, oam.begin() + to);
}

TEST(OamBug, AccessedRow) {
  struct Case {
    int model;
    uint8_t lcdc, ly;
    uint32_t mode, mode_cycles;
    uint8_t startup;
    bool hit;
    // The row as a byte offset, (dots / 4 + 1) * 8 in scan mode: dot 0x10 gives 5 * 8 = 0x28 and
    // dot 0x4B gives 19 * 8 = 0x98. Dot 0x4C would give 0xA0, past the end of OAM, so it is no
    // hit. On the first line after LCD on the mode reads 0 and the count starts 6 dots later: 0x0E
    // gives (8 / 4 + 1) * 8 = 0x18.
    uint32_t row;
  } cases[] = {
      {QV_TEST_MONOCHROME, 0x80, 5, 2, 0x10, 0, true, 0x28},    {QV_TEST_MONOCHROME, 0x80, 5, 2, 0x00, 0, true, 0x08},
      {QV_TEST_MONOCHROME, 0x91, 0x8F, 2, 0x4B, 0, true, 0x98}, {QV_TEST_MONOCHROME, 0x80, 5, 2, 0x4C, 0, false, 0},
      {QV_TEST_MONOCHROME, 0x80, 5, 0, 0x0E, 1, true, 0x18},  // first line after LCD on
      {QV_TEST_MONOCHROME, 0x80, 5, 0, 0x06, 1, true, 0x08},    {QV_TEST_MONOCHROME, 0x80, 5, 0, 0x05, 1, false, 0},
      {QV_TEST_MONOCHROME, 0x80, 5, 0, 0x0E, 0, false, 0},      {QV_TEST_MONOCHROME, 0x80, 5, 3, 0x10, 0, false, 0},
      {QV_TEST_MONOCHROME, 0x00, 5, 2, 0x10, 0, false, 0},      {QV_TEST_MONOCHROME, 0x80, 0x90, 2, 0x10, 0, false, 0},
      {QV_TEST_COLOUR, 0x80, 5, 2, 0x10, 0, false, 0},
  };
  for (const Case& c : cases) {
    auto ctx = scanning_context(c.model, c.mode, c.mode_cycles, c.startup);
    ctx->ppu->lcdc = c.lcdc;
    ctx->ppu->ly = c.ly;
    uint32_t row = 0;
    EXPECT_EQ(vxrt_nqv_accessed_oam_row(ctx.get(), &row), c.hit) << c.mode << " " << c.mode_cycles;
    // The row is compared only on a hit; a miss makes no promise about it.
    if (c.hit) {
      EXPECT_EQ(row, c.row) << c.mode << " " << c.mode_cycles;
    }
  }
}

TEST(OamBug, WriteDuringScanCorruptsTheRow) {
  auto ctx = scanning_context(QV_TEST_MONOCHROME, 2, 0x10);  // row 28
  Oam expected = oam_of(ctx.get());
  // With OAM byte i holding i, a is the first word of the row hit, b the first and c the third
  // word of the row before it. Here a ^ c = 0x0C0C and b ^ c = 0x0404; their AND is 0x0404, and
  // XOR with c gives 0x2120.
  const uint16_t a = 0x2928, b = 0x2120, c = 0x2524;
  set_word(expected, 0x28, static_cast<uint16_t>(((a ^ c) & (b ^ c)) ^ c));
  // The other three words are taken over from the row before, so row 28 ends as 20 to 27.
  for (uint32_t i = 2; i < 8; ++i) expected[0x28 + i] = static_cast<uint8_t>(0x20 + i);
  vxrt_trigger_oam_bug_write(ctx.get(), 0xFE00);
  EXPECT_EQ(oam_of(ctx.get()), expected);
}

TEST(OamBug, ReadOfRow18MixesIntoRow10) {
  auto ctx = scanning_context(QV_TEST_MONOCHROME, 2, 0x08);  // row 18
  Oam oam = oam_of(ctx.get());
  set_word(oam, 0x10, 0x00F0);  // b
  set_word(oam, 0x14, 0x0F0F);  // c
  set_word(oam, 0x18, 0x0FF0);  // a
  load(ctx.get(), oam);
  Oam expected = oam;
  // a & c = 0x0F00, and OR with b gives 0x0FF0. The result goes into the row before the one hit,
  // and that whole row is then copied over the one hit.
  set_word(expected, 0x10, 0x0FF0);  // b | (a & c)
  copy_row(expected, 0x10, 0x18);
  // An address in the middle of OAM, to show that only the dot chooses the row.
  vxrt_trigger_oam_bug_read(ctx.get(), 0xFE42);
  EXPECT_EQ(oam_of(ctx.get()), expected);
}

TEST(OamBug, ReadOfRow80AlsoOverwritesRow00) {
  auto ctx = scanning_context(QV_TEST_MONOCHROME, 2, 0x3C);  // row 80
  Oam oam = oam_of(ctx.get());
  set_word(oam, 0x80, 0x0F0F);  // a
  set_word(oam, 0x78, 0x1200);  // b
  set_word(oam, 0x7C, 0x00FF);  // c
  set_word(oam, 0x70, 0x0FFF);  // d
  set_word(oam, 0x60, 0xFFFF);  // e
  load(ctx.get(), oam);
  Oam expected = oam;
  // The AND of a, c, d and e is 0x000F; OR with b gives 0x120F. The word has to be set before the
  // copies below, which spread the changed row.
  set_word(expected, 0x78, 0x120F);  // b | (a & c & d & e)
  for (uint32_t to : {0x70u, 0x60u, 0x80u, 0x00u}) copy_row(expected, 0x78, to);
  vxrt_trigger_oam_bug_read(ctx.get(), 0xFE00);
  EXPECT_EQ(oam_of(ctx.get()), expected);
}

TEST(OamBug, NothingHappensOutsideTheScanOrOnColour) {
  struct Case {
    int model;
    uint16_t address;
    uint32_t mode;
  } cases[] = {
      {QV_TEST_COLOUR, 0xFE00, 2},
      {QV_TEST_MONOCHROME, 0xFF00, 2},
      {QV_TEST_MONOCHROME, 0xFDFF, 2},
      {QV_TEST_MONOCHROME, 0xFE00, 3},
  };
  for (const Case& c : cases) {
    auto ctx = scanning_context(c.model, c.mode, 0x10);
    const Oam before = oam_of(ctx.get());
    vxrt_trigger_oam_bug_write(ctx.get(), c.address);
    vxrt_trigger_oam_bug_read(ctx.get(), c.address);
    EXPECT_EQ(oam_of(ctx.get()), before) << c.model << std::hex << " " << c.address;
  }
}

TEST(OamBug, TraceLine) {
  auto ctx = scanning_context(QV_TEST_MONOCHROME, 2, 0x10);
  // With both counts equal there is nothing to catch up, so the trace shows dot 16 as it was set
  // and not a later one.
  ctx->cycles = ctx->last_sync_cycles = 1234;  // the PPU stands at this count
  ctx->pc = 0x4567;
  auto colour = scanning_context(QV_TEST_COLOUR, 2, 0x10);
  auto no_ppu = scanning_context(QV_TEST_MONOCHROME, 2, 0x10);
  std::free(no_ppu->ppu);
  no_ppu->ppu = nullptr;
  // The switch is global: it is turned off again before the comparison, so that later tests print
  // no trace.
  vxrt_trace_enabled = 1;
  testing::internal::CaptureStderr();
  vxrt_trigger_oam_bug_write(ctx.get(), 0xFE10);
  vxrt_trigger_oam_bug_read(colour.get(), 0xFE9F);
  // An address outside the OAM page leaves no line, so four calls give three lines. The colour
  // model and the context without a PPU are traced, but with row none.
  vxrt_trigger_oam_bug_read(colour.get(), 0xFF00);
  vxrt_trigger_oam_bug_write(no_ppu.get(), 0xFE00);
  const std::string output = testing::internal::GetCapturedStderr();
  vxrt_trace_enabled = 0;
  EXPECT_EQ(output,
            "[OAM-BUG] access=write addr=FE10 model=0 ly=5 mode=2 visible=2 startup=0 dot=16 row=40 cycles=1234 "
            "pc=4567\n"
            "[OAM-BUG] access=read addr=FE9F model=1 ly=5 mode=2 visible=2 startup=0 dot=16 row=none/0 cycles=0 "
            "pc=0100\n"
            "[OAM-BUG] access=write addr=FE00 model=0 ly=0 mode=0 visible=0 startup=0 dot=0 row=none/0 cycles=0 "
            "pc=0100\n");
}

TEST(OamBug, PpuBlocksOamWrites) {
  // A visible mode 3 blocks even when the internal mode has moved on to 0, while a visible mode 2
  // blocks only as long as the internal mode is 2 as well.
  struct Case {
    uint8_t visible_mode;
    uint32_t mode;
    bool blocked;
  } cases[] = {{3, 3, true}, {3, 0, true}, {2, 2, true}, {2, 0, false}, {0, 2, false}, {1, 1, false}};
  auto ctx = make_test_context(QV_TEST_MONOCHROME);
  for (const Case& c : cases) {
    ctx->ppu->visible_mode = c.visible_mode;
    ctx->ppu->mode = c.mode;
    EXPECT_EQ(qv_ppu_blocks_cpu_oam_write(ctx.get()), c.blocked) << int(c.visible_mode) << " " << c.mode;
  }
  std::free(ctx->ppu);
  ctx->ppu = nullptr;
  // Without a PPU the low two bits of STAT decide: 0x82 reads as mode 2 and blocks, 0x81 as mode 1
  // and does not.
  ctx->io[QV_IO_STAT] = 0x82;
  EXPECT_TRUE(qv_ppu_blocks_cpu_oam_write(ctx.get()));
  ctx->io[QV_IO_STAT] = 0x81;
  EXPECT_FALSE(qv_ppu_blocks_cpu_oam_write(ctx.get()));
}

}  // namespace

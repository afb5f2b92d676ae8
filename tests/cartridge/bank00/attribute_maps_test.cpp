// The colour model's BG attribute maps built from packed palette numbers.

#include <algorithm>

#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/fixtures.h"

namespace {

constexpr uint16_t kSource = 0xC000;
constexpr uint8_t kUntouched = 0x5A;
constexpr uint8_t kCallersBank = 0x14;

// Bytes 0 and 1 are fixed so that the first eight columns can also be checked against literal
// numbers. As 37 is odd, the later bytes all differ from one another.
uint8_t source_byte(int i) { return i == 0 ? 0xE4 : i == 1 ? 0x1B : uint8_t(i * 37 + 11); }

// Palette number of column c (0-19) of the row whose five bytes start at `row`.
uint8_t packed(int row, int c) { return source_byte(row + c / 4) >> (6 - 2 * (c % 4)) & 3; }

// VBK and h_kqv_pal_index start nonzero so that clearing them shows. The hardware bank and its
// copy in h_rom_bank start equal, as the value that must be found again on return.
void fixture(QVContext* ctx) {
  // With bit 7 of LCDC clear the display is off, and VRAM takes writes at any time.
  qv_write8(ctx, 0xFF40, 0x00);
  for (int i = 0; i < 90; ++i) memory(ctx, uint16_t(kSource + i)) = source_byte(i);
  std::fill(ctx->vram + 0x3800, ctx->vram + 0x4000, kUntouched);  // both maps of bank 1
  qv_write8(ctx, 0xFF4F, 1);
  memory(ctx, h_kqv_pal_index) = 0x80;
  memory(ctx, h_rom_bank) = kCallersBank;
  qv_write8(ctx, 0x2100, kCallersBank);
  qv_set_hl(ctx, kSource);
}

// Reads bank 1 straight from the array, so the result doesn't depend on VBK, which the routines
// leave at bank 0. Address 0x9800 is index 0x3800.
uint8_t attribute(const QVContext* ctx, uint16_t address) { return ctx->vram[0x2000 + address - 0x8000]; }

TEST(AttributeMaps, TwentyColumnsOfEighteenRows) {
  struct Case {
    uint16_t routine, map;
  };
  for (const Case t : {Case{0x2EA0, 0x9800}, Case{0x2E8D, 0x9C00}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, fixture);
    QVContext* c = ctx.get();
    for (int r = 0; r < 32; ++r) {
      for (int col = 0; col < 32; ++col) {
        // A row takes 5 source bytes for its 20 columns. Row 17, column 19 is the low pair of byte
        // 85 + 4 = 89, the last one: 0xE8, so 0.
        const uint8_t expected = r < 18 && col < 20 ? packed(5 * r, col) : kUntouched;
        ASSERT_EQ(attribute(c, uint16_t(t.map + 32 * r + col)), expected) << std::hex << t.map << " row " << r
                                                                          << " column " << col;
      }
    }
    // HL ends just past the 90 bytes read, and DE 18 rows of 32 further on (0x240), at the first
    // row left alone.
    EXPECT_EQ(qv_hl(c), kSource + 90);
    EXPECT_EQ(de(c), t.map + 0x240);
    EXPECT_EQ(bc(c), 0);
    EXPECT_EQ(c->a, kCallersBank);
    EXPECT_EQ(c->rom_bank, kCallersBank);
    EXPECT_EQ(memory(c, h_kqv_pal_index), 0);
    EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0);
    // The first two source bytes: 0xE4 gives 3, 2, 1, 0 and 0x1B gives 0, 1, 2, 3.
    const uint8_t first_row[8] = {3, 2, 1, 0, 0, 1, 2, 3};
    for (int col = 0; col < 8; ++col) EXPECT_EQ(attribute(c, uint16_t(t.map + col)), first_row[col]) << col;
  }
}

TEST(AttributeMaps, FullRowsRepeatTheLastPaletteNumber) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, build_attribute_rows_9800, fixture);
  QVContext* c = ctx.get();
  for (int r = 0; r < 32; ++r) {
    for (int col = 0; col < 32; ++col) {
      // These rows start 20 bytes in, at row 4 of the packed source, and columns 20 to 31 repeat
      // column 19. Ten rows use bytes 20 to 69, so HL ends at 70.
      const uint8_t expected = r < 10 ? packed(20 + 5 * r, col < 20 ? col : 19) : kUntouched;
      ASSERT_EQ(attribute(c, uint16_t(0x9800 + 32 * r + col)), expected) << "row " << r << " column " << col;
    }
  }
  EXPECT_EQ(qv_hl(c), kSource + 70);
  EXPECT_EQ(de(c), 0x9940);
  EXPECT_EQ(bc(c), 0);
  EXPECT_EQ(c->a, kCallersBank);
  EXPECT_EQ(memory(c, h_kqv_pal_index), 0);
  EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0);
}

TEST(AttributeMaps, MonochromeModelReturnsAtOnce) {
  for (const uint16_t routine : {0x2E8D, 0x2EA0, 0x2EE7}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, routine, [](QVContext* c) {
      fixture(c);
      // A starts nonzero, so the 0 found with Z set must come from the routine.
      c->a = 0x42;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->a, 0) << std::hex << routine;
    EXPECT_EQ(c->f_z, 1);
    EXPECT_EQ(qv_hl(c), kSource);
    EXPECT_EQ(memory(c, h_kqv_pal_index), 0x80);
  }
}

TEST(AttributeMaps, ByteAndRowLoopsOfTheVisibleMapsPassTheDispatcher) {
  struct Case {
    uint16_t routine;
    int passes;
  };
  // 4 byte-loop jumps in each of 18 rows and 17 row-loop jumps; the full rows' loops stay inside.
  for (const Case t : {Case{0x2EA0, 89}, Case{0x2E8D, 89}, Case{0x2EE7, 0}}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    fixture(c);
    EXPECT_EQ(dispatcher_passes(c, t.routine), t.passes) << std::hex << t.routine;
  }
}

TEST(AttributeMaps, InstructionsThatTheDispatcherResumesAt) {
  // Each entry gives a routine, an address and the opcode expected there: 0xC9 is ret, 0x20 is jr
  // nz.
  expect_fixed_instructions({
      {0x2E8D, 0x2E9E, 0x18, "jr into the shared code"},
      {0x2E8D, 0x2EA0, 0xF0, "the map at 9800"},
      {0x2EA0, 0x2EB1, 0x3E, "the shared code"},
      {0x2EA0, 0x2EB9, 0x06, "the row loop"},
      {0x2EA0, 0x2EBB, 0x0E, "the byte loop"},
      {0x2EA0, 0x2EBE, 0x07, "the pair loop"},
      {0x2EA0, 0x2EC7, 0x20, "the pair loop's jump"},
      {0x2EA0, 0x2ECA, 0x20, "the byte loop's jump"},
      {0x2EA0, 0x2EDB, 0x20, "the row loop's jump"},
      {0x2EA0, 0x2EE7, 0xF0, "the full rows"},
      {0x2EE7, 0x2F30, 0xC9, "the return"},
      {0x2EE7, 0x2F31, 0xF0, "the switch to double speed"},
  });
}

}  // namespace

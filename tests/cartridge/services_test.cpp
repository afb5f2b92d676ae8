// The joypad read, the OAM-DMA routine, and the fills and copies with the
// registers they leave, which their callers rely on.

#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/fixtures.h"

namespace {

// The read joins two active-low nibbles into one byte, directions in the high half and buttons in
// the low, and a button is newly pressed when it is held now but was not at the read before. With
// lines F7 and F0 the inverted nibbles are 8 and F, so held is 8F; A (01) was held before, so
// pressed is 8E.
TEST(JoypadRead, HeldAndNewlyPressedButtons) {
  struct Case {
    uint8_t directions, buttons;  // the lines, active low
    uint8_t held_before;
    uint8_t held, pressed;
  };
  const Case cases[] = {
      {0xFF, 0xFF, 0x00, 0x00, 0x00},
      {0xFF, 0xFE, 0x00, 0x01, 0x01},  // A, newly
      {0xFF, 0xFE, 0x01, 0x01, 0x00},  // A held at the read before
      {0xFF, 0xFF, 0x01, 0x00, 0x00},  // a release is no press
      {0xFC, 0xFF, 0x00, 0x30, 0x30},  // Right and Left together
      {0xF7, 0xF0, 0x01, 0x8F, 0x8E},  // Down and all four buttons, A held already
      {0xFF, 0xFF, 0xFF, 0x00, 0x00},
  };
  for (const Case& t : cases) {
    uint8_t lines[2] = {t.directions, t.buttons};
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, read_joypad, [&](QVContext* c) {
      c->joypad_state = lines;
      memory(c, w_joy_held) = t.held_before;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_joy_held), t.held) << int(t.directions) << " " << int(t.buttons);
    EXPECT_EQ(memory(c, w_joy_pressed), t.pressed);
    EXPECT_EQ(c->c, t.held);
    // B is left with the directions alone, already in the high half: 80 when 8F is held.
    EXPECT_EQ(c->b, t.held & 0xF0);
    EXPECT_EQ(c->a, 0x30);
    EXPECT_EQ(c->io[QV_IO_P1] & 0x30, 0x30);  // no line selected for whoever reads next
    // The context points into this iteration's local array, so the pointer is dropped before the
    // array goes out of scope.
    c->joypad_state = nullptr;
  }
}

TEST(OamDma, RoutineBytesAndItsCopyInHram) {
  // The routine writes A to FF46, which starts the DMA, then counts A down from 28 hex to zero and
  // returns.
  const uint8_t routine[] = {0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
  for (size_t i = 0; i < sizeof routine; ++i) EXPECT_EQ(rom_data[0x1AA2 + i], routine[i]) << i;

  uint32_t cycles_before = 0;
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, h_oam_dma_routine, [&](QVContext* c) {
    for (int i = 0; i < 0xA0; ++i) memory(c, uint16_t(w_shadow_oam + i)) = uint8_t(i ^ 0x5A);
    // A is the source page: CC starts the transfer at CC00, where the shadow OAM must lie for the
    // bytes below to match.
    c->a = 0xCC;
    c->f_c = 1;
    cycles_before = c->cycles;
  });
  QVContext* c = ctx.get();
  // The store takes 12 cycles and the load 8, the 40 countdown passes take 16 each less 4 for the
  // last, untaken jump (636), and the return takes 16: 672 in all. The wait has to outlast the
  // transfer's 640 cycles.
  EXPECT_EQ(c->cycles - cycles_before, 672u);
  for (int i = 0; i < 0xA0; ++i) EXPECT_EQ(c->oam[i], uint8_t(i ^ 0x5A)) << i;
  EXPECT_EQ(c->a, 0);
  EXPECT_EQ(flags(c), 0xD0);  // Z N, carry kept
}

// BC is split into C odd bytes followed by whole passes of 256, so 010E writes 14 bytes and then
// 256. A zero C needs its own jump, as it would otherwise count as 256 extra bytes.
TEST(MemoryFills, FillLeavesTheValueInAAndDAndCountsSixteenBits) {
  struct Case {
    uint16_t count;
    uint16_t first;
  };
  // Whole passes only, odd bytes only, odd bytes then a pass.
  for (const Case t : {Case{0x0100, 0xD000 + 0x100}, Case{0x00CF, 0xD000 + 0x100}, Case{0x010E, 0xD000 + 0xF0}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, fill_bytes, [&](QVContext* c) {
      // Zeroed surroundings let the checks on either side of the filled range catch a fill that
      // starts early or runs one byte over.
      for (uint16_t a = 0xD000; a < kScreenWorkEnd; ++a) memory(c, a) = 0x00;
      qv_set_hl(c, t.first);
      c->b = uint8_t(t.count >> 8);
      c->c = uint8_t(t.count);
      c->a = 0x3C;
      // The fill uses D to hold the value, so E carries a marker to show that only half of DE is
      // lost.
      c->e = 0x42;
      c->f_c = 1;
    });
    QVContext* c = ctx.get();
    const uint16_t end = uint16_t(t.first + t.count);
    EXPECT_EQ(memory(c, uint16_t(t.first - 1)), 0x00) << t.count;
    EXPECT_EQ(memory(c, t.first), 0x3C) << t.count;
    EXPECT_EQ(memory(c, uint16_t(end - 1)), 0x3C) << t.count;
    EXPECT_EQ(memory(c, end), 0x00) << t.count;
    EXPECT_EQ(qv_hl(c), end);
    EXPECT_EQ(bc(c), 0);
    EXPECT_EQ(c->a, 0x3C);
    EXPECT_EQ(c->d, 0x3C);
    EXPECT_EQ(c->e, 0x42);
    EXPECT_EQ(flags(c), 0xC0);  // Z N from the last pass, carry cleared
  }
}

// B is decremented before it is tested, so zero wraps to FF and the loop runs 256 times.
TEST(MemoryFills, ShortFillAndCopyTakeZeroFor256) {
  QVContextPtr fill = run_on_both_engines(QV_TEST_COLOUR, fill_short, [](QVContext* c) {
    qv_set_hl(c, 0xDA00);
    c->b = 0;
    c->a = 0x77;
    c->f_c = 1;
  });
  EXPECT_EQ(memory(fill.get(), 0xDAFF), 0x77);
  EXPECT_EQ(memory(fill.get(), 0xDB00), 0x00);
  EXPECT_EQ(qv_hl(fill.get()), 0xDB00);
  EXPECT_EQ(fill->b, 0);
  EXPECT_EQ(fill->a, 0x77);
  EXPECT_EQ(flags(fill.get()), 0xD0);  // carry kept

  QVContextPtr copy = run_on_both_engines(QV_TEST_COLOUR, copy_short, [](QVContext* c) {
    // The byte at offset FF is FF + 1, which wraps to 00; that is why A ends at zero below.
    for (int i = 0; i < 0x100; ++i) memory(c, uint16_t(0xDA00 + i)) = uint8_t(i + 1);
    qv_set_hl(c, 0xDA00);
    c->d = 0xDC;
    c->e = 0x00;
    c->b = 0;
    c->c = 0x99;
  });
  QVContext* c = copy.get();
  for (int i = 0; i < 0x100; ++i) EXPECT_EQ(memory(c, uint16_t(0xD000 + 0xC00 + i)), uint8_t(i + 1)) << i;
  EXPECT_EQ(memory(c, 0xDD00), 0x00);
  EXPECT_EQ(qv_hl(c), 0xDB00);
  EXPECT_EQ(de(c), 0xDD00);
  EXPECT_EQ(c->b, 0);
  EXPECT_EQ(c->c, 0x99);
  EXPECT_EQ(c->a, 0x00);  // the last byte copied
}

TEST(MemoryFills, CopyCountsSixteenBits) {
  for (const uint16_t count : {0x0100, 0x00CF, 0x010E}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, copy_bytes, [&](QVContext* c) {
      // Steps of 7 give 256 different values before repeating, so a copy shifted by a few bytes
      // cannot match.
      for (int i = 0; i < 0x200; ++i) memory(c, uint16_t(0xD000 + i)) = uint8_t(i * 7 + 1);
      qv_set_hl(c, 0xD000);
      c->d = 0xD8;
      c->e = 0x00;
      c->b = uint8_t(count >> 8);
      c->c = uint8_t(count);
      c->f_c = 1;
    });
    QVContext* c = ctx.get();
    for (int i = 0; i < count; ++i) ASSERT_EQ(memory(c, uint16_t(0xD000 + 0x800 + i)), uint8_t(i * 7 + 1)) << i;
    EXPECT_EQ(memory(c, uint16_t(0xD000 + 0x800 + count)), 0x00) << count;
    EXPECT_EQ(qv_hl(c), 0xD000 + count);
    EXPECT_EQ(de(c), 0xD000 + 0x800 + count);
    EXPECT_EQ(bc(c), 0);
    // For 010E the last offset is 269, and 269 * 7 + 1 = 1884 leaves 5C in a byte.
    EXPECT_EQ(c->a, uint8_t((count - 1) * 7 + 1));
    EXPECT_EQ(flags(c), 0xC0);
  }
}

TEST(MemoryFills, EveryTakenJumpOfTheFillPassesTheDispatcherAndTheCopyNone) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  qv_set_hl(c, 0xD000);
  c->b = 0x04;
  c->c = 0x00;
  c->a = 0x11;
  EXPECT_EQ(dispatcher_passes(c, 0x1AAF), 0x400);  // 0x3FF loop jumps and the jump for C = 0
  // The copy reads the 400 bytes of 11 that the fill has just left at D000, so the two halves must
  // stay in this order.
  qv_set_hl(c, 0xD000);
  c->d = 0xD4;
  c->e = 0x00;
  c->b = 0x04;
  c->c = 0x00;
  EXPECT_EQ(dispatcher_passes(c, 0x1ABE), 0);
  EXPECT_EQ(memory(c, 0xD7FF), 0x11);
}

// The entries at 1A01 and 1A05 differ only in the tile and share the 9800 load; 1A11 fills the
// second map, whose end leaves HL at A000.
TEST(BgMapFills, FillTheMapAndReturnPastIt) {
  struct Case {
    uint16_t routine;
    uint16_t map;
    uint8_t tile;
  };
  for (const Case t : {Case{0x1A01, 0x9800, 0xFF}, Case{0x1A05, 0x9800, 0x7F}, Case{0x1A11, 0x9C00, 0xFF}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [](QVContext* c) {
      // The LCD is switched off first because video memory cannot be written while the screen is
      // being drawn.
      qv_write8(c, 0xFF40, 0x00);
      c->e = 0x42;
    });
    QVContext* c = ctx.get();
    for (uint16_t a = t.map; a < t.map + 0x400; ++a) ASSERT_EQ(memory(c, a), t.tile) << std::hex << a;
    EXPECT_EQ(qv_hl(c), t.map + 0x400);
    EXPECT_EQ(bc(c), 0);
    EXPECT_EQ(c->a, t.tile);
    EXPECT_EQ(c->d, t.tile);
    EXPECT_EQ(c->e, 0x42);
  }
}

TEST(MemoryFills, InstructionsThatCallersAndTheDmaCopyRelyOn) {
  // The eight DMA bytes end at 1AA9 and the short fill follows directly at 1AAA, so a copy that
  // runs past the routine takes in these neighbours too, and their first bytes are pinned along
  // with the jump targets.
  expect_fixed_instructions({
      {0x1A01, 0x1A03, 0x18, "jr to the shared load of HL"},
      {0x1A01, 0x1A07, 0x21, "ld hl,$9800"},
      {0x1A01, 0x1A10, 0xC9, "return point of the fill"},
      {0x1A11, 0x1A1C, 0xC9, "return point of the fill"},
      {0x1A62, 0x1AA1, 0xC9, "end of the joypad read"},
      {0x1AA2, 0x1AAA, 0x22, "the short fill, copied to HRAM with the routine"},
      {0x1AAA, 0x1AAF, 0x57, "the fill, whose first byte is copied too"},
      {0x1AAF, 0x1AB5, 0x7A, "target of the jump for C = 0"},
      {0x1AAF, 0x1AB6, 0x22, "the fill's loop"},
      {0x1AAF, 0x1ABE, 0x79, "the copy"},
      {0x1ABE, 0x1ACD, 0x2A, "the short copy"},
  });
}

}  // namespace

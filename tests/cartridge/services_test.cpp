// The home-bank services the start-up relies on: the joypad read, the fills
// and the copy with the registers they leave.

#include "support/fixtures.h"

namespace {

TEST(JoypadRead, HeldAndNewlyPressedButtons) {
  struct Case {
    uint8_t directions, buttons;  // the lines, active low
    uint8_t held_before;
    uint8_t held, pressed;
  };
  const Case cases[] = {
      {0xFF, 0xFF, 0x00, 0x00, 0x00},
      {0xFE, 0xFE, 0x00, 0x11, 0x11},  // Right and A
      {0xF7, 0xF0, 0x01, 0x8F, 0x8E},  // Down and all four buttons, A held already
      {0xFF, 0xFF, 0xFF, 0x00, 0x00},
  };
  for (const Case& t : cases) {
    uint8_t lines[2] = {t.directions, t.buttons};
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x1A62, [&](QVContext* c) {
      c->joypad_state = lines;
      memory(c, 0xC60B) = t.held_before;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, 0xC60B), t.held) << int(t.directions) << " " << int(t.buttons);
    EXPECT_EQ(memory(c, 0xC60C), t.pressed);
    EXPECT_EQ(c->c, t.held);
    EXPECT_EQ(c->io[QV_IO_P1] & 0x30, 0x30);
    c->joypad_state = nullptr;
  }
}

TEST(MemoryServices, FillsAndCopyLeaveTheirRegisters) {
  QVContextPtr bytes = run_on_both_engines(QV_TEST_COLOUR, 0x1AAF, [](QVContext* c) {
    qv_set_hl(c, 0xDA00);
    c->b = 0x01;
    c->c = 0x01;
    c->a = 0x3C;
  });
  EXPECT_EQ(memory(bytes.get(), 0xDA00), 0x3C);
  EXPECT_EQ(memory(bytes.get(), 0xDB00), 0x3C);
  EXPECT_EQ(memory(bytes.get(), 0xDB01), 0x00);
  EXPECT_EQ(qv_hl(bytes.get()), 0xDB01);
  EXPECT_EQ(bc(bytes.get()), 0);
  EXPECT_EQ(bytes->a, 0x3C);
  EXPECT_EQ(bytes->d, 0x3C);

  QVContextPtr short_fill = run_on_both_engines(QV_TEST_COLOUR, 0x1AAA, [](QVContext* c) {
    qv_set_hl(c, 0xDA00);
    c->b = 0;  // 256 bytes
    c->a = 0x77;
  });
  EXPECT_EQ(memory(short_fill.get(), 0xDAFF), 0x77);
  EXPECT_EQ(memory(short_fill.get(), 0xDB00), 0x00);
  EXPECT_EQ(qv_hl(short_fill.get()), 0xDB00);
  EXPECT_EQ(short_fill->a, 0x77);

  QVContextPtr copy = run_on_both_engines(QV_TEST_COLOUR, 0x1ACD, [](QVContext* c) {
    put(c, 0xDA00, {1, 2, 3});
    qv_set_hl(c, 0xDA00);
    c->d = 0xDC;
    c->e = 0x00;
    c->b = 3;
  });
  EXPECT_EQ(memory(copy.get(), 0xDC02), 3);
  EXPECT_EQ(qv_hl(copy.get()), 0xDA03);
  EXPECT_EQ(de(copy.get()), 0xDC03);
  EXPECT_EQ(copy->b, 0);
  EXPECT_EQ(copy->a, 3);
}

}  // namespace

/*
 * Checks how the P1 register combines the host's direction and button bytes, and which changes of
 * them request the joypad interrupt. Reads go through a test context whose P1 byte selects the key
 * groups; a held key is a 0 bit and a group is selected by a 0 bit too. The global host bytes are
 * set through a guard that puts the old ones back, so one case does not leak into the next.
 */
#include "devices/joypad.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "support/test_context.h"

namespace {

struct HostBytes {
  HostBytes(uint8_t dpad, uint8_t buttons) : saved_dpad(g_joypad_dpad), saved_buttons(g_joypad_buttons) {
    g_joypad_dpad = dpad;
    g_joypad_buttons = buttons;
  }
  ~HostBytes() {
    g_joypad_dpad = saved_dpad;
    g_joypad_buttons = saved_buttons;
  }
  uint8_t saved_dpad, saved_buttons;
};

TEST(Joypad, SelectedGroupsAreAnded) {
  struct Case {
    // With P1 0x20 the clear bit 4 selects the directions: 0xC0 | 0x20 joins the low nibble E of
    // 0xFE to 0xEE. With both groups selected the nibbles are ANDed, E & D = C.
    uint8_t p1, dpad, buttons, expected;
  } cases[] = {
      {0x20, 0xFE, 0xFF, 0xEE},  // directions, Right held
      {0x10, 0xFE, 0xF7, 0xD7},  // buttons, Start held
      {0x00, 0xFE, 0xFD, 0xCC},  // both groups: Right and B
      {0x30, 0xF0, 0xF0, 0xFF},  // neither group
      {0xCF, 0xF0, 0xF0, 0xC0},  // written CF selects both
  };
  auto ctx = make_test_context(QV_TEST_MONOCHROME);
  for (const Case& c : cases) {
    HostBytes host(c.dpad, c.buttons);
    ctx->io[QV_IO_P1] = c.p1;
    EXPECT_EQ(qv_joypad_read(ctx.get()), c.expected) << std::hex << int(c.p1);
  }
}

TEST(Joypad, ContextStateReplacesHostBytes) {
  // Both host bytes differ from the state below: were they still read, the results would be EE and
  // DE.
  HostBytes host(0xFE, 0xFE);
  auto ctx = make_test_context(QV_TEST_COLOUR);
  uint8_t state[2] = {0xFB, 0xF7};  // Up, Start
  ctx->joypad_state = state;
  ctx->io[QV_IO_P1] = 0x20;
  EXPECT_EQ(qv_joypad_read(ctx.get()), 0xEB);
  ctx->io[QV_IO_P1] = 0x10;
  EXPECT_EQ(qv_joypad_read(ctx.get()), 0xD7);
}

TEST(JoypadInterrupt, OnlyForNewPressesOfASelectedGroup) {
  const struct {
    uint8_t p1, previous_dpad, dpad, previous_buttons, buttons;
    bool requested;
  } cases[] = {  // P1 DF selects the buttons, EF the directions
      {0xDF, 0xFF, 0xFE, 0xFF, 0xFF, false},
      {0xEF, 0xFF, 0xFE, 0xFF, 0xFF, true},
      {0xDF, 0xFF, 0xFF, 0xFF, 0xFE, true},
      {0xDF, 0xFE, 0xFE, 0xFE, 0xFE, false},  // held, not new
      {0xCF, 0xFE, 0xFF, 0xFF, 0xFF, false},            // a release
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qv_joypad_newly_pressed(c.p1, c.previous_dpad, c.dpad, c.previous_buttons, c.buttons), c.requested);
  }
}

}  // namespace

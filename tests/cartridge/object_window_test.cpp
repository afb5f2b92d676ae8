// The visibility window of the object in h_obj (bit 1 of its flags) and the
// halted pass's per-slot step, which runs the window for one slot and writes
// back only the slot's flags byte.

#include "support/fixtures.h"

namespace {

constexpr uint16_t kWindow = 0x73BA;
constexpr uint16_t kHaltedStep = 0x7151;
constexpr uint16_t kObjFlags = 0xFF80, kObjY = 0xFF83, kObjX = 0xFF85;
constexpr uint16_t kCounterFlags = 0xFF9A, kObjState = 0xFF9B;
constexpr uint16_t kCameraY = 0xFFAD, kCameraX = 0xFFAF;  // high byte first
constexpr uint16_t kSlotOffset = 0xC120;

void map_bank_08(QVContext* c) { map_rom_bank(c, 0x08); }

void put_camera(QVContext* c, uint16_t y, uint16_t x) {
  put(c, kCameraY, {uint8_t(y >> 8), uint8_t(y), uint8_t(x >> 8), uint8_t(x)});
}

// Camera at (Y $0200, X $0300), unless a case sets its own.
TEST(ObjectWindow, SetsOrClearsBit1ByTheWindowAndReleasesNothing) {
  struct Case {
    const char* what;
    uint16_t camera_y, camera_x, y, x;
    uint8_t flags, state, counter_flags, expected_flags;
  };
  constexpr uint16_t CY = 0x0200, CX = 0x0300;
  const Case cases[] = {
      {"top row", CY, CX, CY, CX, 0x01, 0, 0, 0x03},
      {"above the view", CY, CX, CY - 1, CX, 0x03, 0, 0, 0x01},
      {"24 rows below", CY, CX, CY + 167, CX, 0x81, 0, 0, 0x83},
      {"25 rows below", CY, CX, CY + 168, CX, 0x83, 0, 0, 0x81},
      {"24 columns left", CY, CX, CY, CX - 24, 0x01, 0, 0, 0x03},
      {"25 columns left", CY, CX, CY, CX - 25, 0x03, 0, 0, 0x01},
      {"24 columns right", CY, CX, CY, CX + 183, 0x01, 0, 0, 0x03},
      {"25 columns right", CY, CX, CY, CX + 184, 0x03, 0, 0, 0x01},
      {"X FFE8 whatever the camera", CY, CX, CY, 0xFFE8, 0x01, 0, 0, 0x03},
      {"X FFFF whatever the camera", CY, 0x0000, CY, 0xFFFF, 0x01, 0, 0, 0x03},
      {"camera at FF70: Y = camera", 0xFF70, CX, 0xFF70, CX, 0x01, 0, 0, 0x03},
      {"camera at FF70: one row below", 0xFF70, CX, 0xFF71, CX, 0x03, 0, 0, 0x01},
      {"held, outside, bit set", CY, CX, CY - 1, CX, 0x03, 0x49, 0, 0x03},
      {"held, outside, bit clear", CY, CX, CY - 1, CX, 0x01, 0x48, 0, 0x01},
      {"state 4A loses it", CY, CX, CY - 1, CX, 0x03, 0x4A, 0, 0x01},
      {"far away with a map entry: kept", CY, CX, 0x7000, 0x7000, 0x83, 0, 0x05, 0x81},
      {"far away without one: kept", CY, CX, 0x7000, 0x7000, 0x43, 0, 0x00, 0x41},
      {"freed by its handler", CY, CX, CY, CX, 0x00, 0, 0, 0x02},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr c = run_on_both_engines(QV_TEST_COLOUR, kWindow, [&](QVContext* m) {
      map_bank_08(m);
      put_camera(m, t.camera_y, t.camera_x);
      memory(m, kObjFlags) = t.flags;
      put_word(m, kObjY, t.y);
      put_word(m, kObjX, t.x);
      memory(m, kObjState) = t.state;
      memory(m, kCounterFlags) = t.counter_flags;
    });
    EXPECT_EQ(memory(c.get(), kObjFlags), t.expected_flags);
  }
}

// Slot 5 at C0A0: an inactive slot is left alone; an active one loads bytes
// 0-6, 26 and 27 into h_obj, runs the window and writes back only byte 0, at
// the offset C120 holds. Both return with HL = the slot + 1.
TEST(ObjectWindow, HaltedStepWritesBackOnlyTheFlags) {
  constexpr uint16_t kSlot = 0xC0A0;
  for (const uint8_t flags : {uint8_t(0x02), uint8_t(0x81)}) {
    SCOPED_TRACE(int(flags));
    std::vector<uint8_t> slot(32);
    for (int i = 0; i < 32; ++i) slot[i] = uint8_t(0x40 + i);
    slot[0] = flags;
    slot[3] = 0x10, slot[4] = 0x02, slot[5] = 0x20, slot[6] = 0x03;  // inside the view
    slot[27] = 0x30;
    QVContextPtr c = run_on_both_engines(QV_TEST_MONOCHROME, kHaltedStep, [&](QVContext* m) {
      map_bank_08(m);
      put_camera(m, 0x0200, 0x0300);
      for (int i = 0; i < 32; ++i) memory(m, uint16_t(kSlot + i)) = slot[i];
      for (uint16_t a = 0xFF80; a < 0xFFA0; ++a) memory(m, a) = 0xEE;
      memory(m, kSlotOffset) = 0xA0;
      m->h = 0xC0;
      m->a = 0xA0;
    });
    EXPECT_EQ(c->h, 0xC0);
    EXPECT_EQ(c->l, 0xA1);
    std::vector<uint8_t> expected = slot;
    if (flags & 1) expected[0] = 0x83;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(memory(c.get(), uint16_t(kSlot + i)), expected[i]) << "slot byte " << i;
    for (int i = 0; i < 32; ++i) {
      const bool loaded = (flags & 1) && (i <= 6 || i == 26 || i == 27);
      const uint8_t value = !loaded ? 0xEE : i == 0 ? expected[0] : slot[i];
      EXPECT_EQ(memory(c.get(), uint16_t(0xFF80 + i)), value) << "h_obj byte " << i;
    }
  }
}

}  // namespace

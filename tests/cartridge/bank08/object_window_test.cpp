// The visibility window of the object in h_obj (bit 1 of its flags, and the
// release of an object far from the view) and the position pass's per-slot
// step, which runs the window for one slot and writes back only the slot's
// flags byte; translated against interpreted from fixture state.

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr int kBank = 0x08;
constexpr uint16_t CY = 0x0200, CX = 0x0300;

// The caller's cartridge-RAM bank, which a release selects again.
constexpr uint8_t kCallerSramBank = 3;

// The object in h_obj as the window reads it; its map reference names $A123
// of cartridge-RAM bank 1 unless a case says otherwise.
struct Object {
  uint16_t y, x;
  uint8_t flags, counter_flags = 0x01, state = 0;
  uint16_t camera_y = CY, camera_x = CX;
  uint16_t map_ref = 0xA123;
};

void object_fixture(QVContext* m, const Object& o) {
  map_rom_bank(m, kBank);
  memory(m, h_sram_bank) = kCallerSramBank;
  qv_write8(m, 0x4100, kCallerSramBank);
  put(m, h_camera_y, {uint8_t(o.camera_y >> 8), uint8_t(o.camera_y), uint8_t(o.camera_x >> 8), uint8_t(o.camera_x)});
  memory(m, h_obj) = o.flags;
  put_word(m, h_obj_map_ref, o.map_ref);
  put_word(m, h_obj_y, o.y);
  put_word(m, h_obj_x, o.x);
  memory(m, h_obj_counter_flags) = o.counter_flags;
  memory(m, h_obj_state) = o.state;
}

QVContextPtr run_window(int model, const Object& o, uint8_t map_byte = 0x00) {
  return run_on_both_engines(model, object_window, [&](QVContext* m) {
    object_fixture(m, o);
    cartridge_ram(m, 1, 0xA123) = map_byte;
  });
}

// In view or not, with bit 4 of the counter flags set so that no case is
// released: the rows of the view and the 24 below, its columns and 24 either
// side; X from $FFE8 up whatever the camera; a camera from $FF70 down to the
// end of the range sees only its own row; the held states keep bit 1.
TEST(ObjectWindow, InViewBitByTheInnerWindow) {
  struct Case {
    const char* what;
    Object object;
    uint8_t expected_flags;
  };
  const Case cases[] = {
      {"Y = CY", {CY, CX, 0x01, 0x10}, 0x03},
      {"Y = CY - 1", {CY - 1, CX, 0x03, 0x10}, 0x01},
      {"Y = CY + 167", {CY + 167, CX, 0x81, 0x10}, 0x83},
      {"Y = CY + 168", {CY + 168, CX, 0x83, 0x10}, 0x81},
      {"X = CX - 24", {CY, CX - 24, 0x01, 0x10}, 0x03},
      {"X = CX - 25", {CY, CX - 25, 0x03, 0x10}, 0x01},
      {"X = CX + 183", {CY, CX + 183, 0x01, 0x10}, 0x03},
      {"X = CX + 184", {CY, CX + 184, 0x03, 0x10}, 0x01},
      {"X = FFE8", {CY, h_oam_dma_routine, 0x01, 0x10}, 0x03},
      {"X = FFFF, CX = 0", {CY, 0xFFFF, 0x01, 0x10, 0, CY, 0x0000}, 0x03},
      {"X = FFE7, CX = 0", {CY, 0xFFE7, 0x03, 0x10, 0, CY, 0x0000}, 0x01},
      {"CY = FF70, Y = CY", {0xFF70, CX, 0x01, 0x10, 0, 0xFF70}, 0x03},
      {"CY = FF70, Y = CY + 1", {0xFF71, CX, 0x03, 0x10, 0, 0xFF70}, 0x01},
      {"state 49 outside, bit set", {CY - 1, CX, 0x03, 0x10, 0x49}, 0x03},
      {"state 48 outside, bit clear", {CY - 1, CX, 0x01, 0x10, 0x48}, 0x01},
      {"state 4A outside", {CY - 1, CX, 0x03, 0x10, 0x4A}, 0x01},
      {"state 49 inside", {CY, CX, 0x01, 0x10, 0x49}, 0x03},
      {"freed by its handler, inside", {CY, CX, 0x00, 0x01}, 0x02},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr c = run_window(QV_TEST_COLOUR, t.object);
    EXPECT_EQ(memory(c.get(), h_obj), t.expected_flags);
    EXPECT_EQ(cartridge_ram(c.get(), 1, 0xA123), 0x00);
  }
}

// The outer window's edges for an object with counter flags $01 and flags
// $81: kept, it only loses bit 1; released, its flags are 0 and its map byte
// has bit 7 again.
TEST(ObjectWindow, ReleasedBeyondTheOuterWindow) {
  struct Case {
    const char* what;
    uint16_t y, x;
    bool released;
  };
  const Case cases[] = {
      {"Y = CY - 92", CY - 92, CX, false},
      {"Y = CY - 93", CY - 93, CX, true},
      {"Y = CY + 254", CY + 254, CX, false},
      {"Y = CY + 255", CY + 255, CX, true},
      {"X = CX - 111", CY, CX - 111, false},
      {"X = CX - 112", CY, CX - 112, true},
      {"X = CX + 270", CY, CX + 270, false},
      {"X = CX + 271", CY, CX + 271, true},
      {"X = 8000", CY, 0x8000, true},
      {"Y = FFA4 passes vertically", h_rom_bank, CX, false},
      {"Y = FFA3", h_sram_bank, CX, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr c = run_window(QV_TEST_MONOCHROME, {t.y, t.x, 0x83}, 0x11);
    EXPECT_EQ(memory(c.get(), h_obj), t.released ? 0x00 : 0x81);
    EXPECT_EQ(cartridge_ram(c.get(), 1, 0xA123), t.released ? 0x91 : 0x11);
    EXPECT_EQ(c->ram_bank, kCallerSramBank);
    EXPECT_EQ(memory(c.get(), h_sram_bank), kCallerSramBank);
  }
}

// Far beyond the view, by the counter flags: bit 4 keeps the object; zero low
// five bits free it and leave the map alone; a non-zero low nibble re-arms
// bit 7 of the map byte for flags with bit 7 set, bit 3 otherwise (also for a
// flags byte its handler cleared this frame).
TEST(ObjectWindow, ReleaseByTheCounterFlags) {
  struct Case {
    uint8_t counter_flags, flags, expected_flags, expected_map_byte;
  };
  const Case cases[] = {
      {0x10, 0x83, 0x81, 0x11}, {0x1F, 0x83, 0x81, 0x11}, {0xF5, 0x01, 0x01, 0x11},
      {0x00, 0x83, 0x00, 0x11}, {0x20, 0x83, 0x00, 0x11}, {0x80, 0x01, 0x00, 0x11},
      {0x81, 0x83, 0x00, 0x91}, {0x81, 0x01, 0x00, 0x19}, {0xE3, 0x81, 0x00, 0x91},
      {0xE3, 0x03, 0x00, 0x19}, {0x05, 0x00, 0x00, 0x19},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "counter flags " << int(t.counter_flags) << " flags "
                                    << int(t.flags));
    QVContextPtr c = run_window(QV_TEST_COLOUR, {0x7000, 0x7000, t.flags, t.counter_flags}, 0x11);
    EXPECT_EQ(memory(c.get(), h_obj), t.expected_flags);
    EXPECT_EQ(cartridge_ram(c.get(), 1, 0xA123), t.expected_map_byte);
  }
}

// The map reference's high byte picks the cartridge-RAM bank of the entry.
TEST(ObjectWindow, ReleaseFindsTheMapByteInItsBank) {
  struct Case {
    uint8_t ref_high;
    int bank;
    uint16_t map_byte;
  };
  const Case cases[] = {{0xBF, 1, 0xBF45}, {0xC0, 2, 0xA045}, {0xDF, 2, 0xBF45}, {0xE0, 3, 0xA045}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.ref_high));
    Object o{0x7000, 0x7000, 0x81, 0x02};
    o.map_ref = uint16_t(t.ref_high << 8 | 0x45);
    QVContextPtr c = run_on_both_engines(QV_TEST_COLOUR, object_window, [&](QVContext* m) {
      object_fixture(m, o);
      for (int bank = 1; bank <= 3; ++bank) cartridge_ram(m, bank, t.map_byte) = 0x01;
    });
    for (int bank = 1; bank <= 3; ++bank) {
      EXPECT_EQ(cartridge_ram(c.get(), bank, t.map_byte), bank == t.bank ? 0x81 : 0x01) << "bank " << bank;
    }
    EXPECT_EQ(c->ram_bank, kCallerSramBank);
  }
}

// Slot 5 at C0A0: an inactive slot is left alone; an active one loads bytes
// 0-6, 26 and 27 into h_obj, runs the window and writes back only byte 0, at
// the offset C120 holds: in view, or released (0, its map byte re-armed).
// Each returns with HL = the slot + 1.
TEST(ObjectWindow, PositionPassStepWritesBackOnlyTheFlags) {
  constexpr uint16_t kSlot = 0xC0A0;
  struct Case {
    const char* what;
    uint8_t flags;
    uint16_t y;
    uint8_t expected_flags, expected_map_byte;
  };
  const Case cases[] = {
      {"inactive", 0x02, CY + 0x10, 0x02, 0x00},
      {"in view", 0x81, CY + 0x10, 0x83, 0x00},
      {"released", 0x81, 0x7000, 0x00, 0x80},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    std::vector<uint8_t> slot(32);
    for (int i = 0; i < 32; ++i) slot[i] = uint8_t(0x40 + i);
    slot[0] = t.flags;
    slot[1] = 0x23, slot[2] = 0xA1;
    slot[3] = uint8_t(t.y), slot[4] = uint8_t(t.y >> 8), slot[5] = 0x20, slot[6] = 0x03;
    slot[26] = 0x01, slot[27] = 0x30;
    QVContextPtr c = run_on_both_engines(QV_TEST_MONOCHROME, position_pass_slot_step, [&](QVContext* m) {
      object_fixture(m, {0, 0, 0xEE});
      for (int i = 0; i < 32; ++i) memory(m, uint16_t(kSlot + i)) = slot[i];
      for (uint16_t a = h_obj; a < h_obj + h_obj.size; ++a) memory(m, a) = 0xEE;
      cartridge_ram(m, 1, 0xA123) = 0x00;
      memory(m, w_player_point) = 0xA0;
      m->h = 0xC0;
      m->a = 0xA0;
    });
    EXPECT_EQ(c->h, 0xC0);
    EXPECT_EQ(c->l, 0xA1);
    std::vector<uint8_t> expected = slot;
    expected[0] = t.expected_flags;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(memory(c.get(), uint16_t(kSlot + i)), expected[i]) << "slot byte " << i;
    for (int i = 1; i < 32; ++i) {
      const bool loaded = (t.flags & 1) && (i <= 6 || i == 26 || i == 27);
      EXPECT_EQ(memory(c.get(), uint16_t(h_obj + i)), loaded ? slot[i] : 0xEE) << "h_obj byte " << i;
    }
    EXPECT_EQ(cartridge_ram(c.get(), 1, 0xA123), t.expected_map_byte);
  }
}

// Where other code and the translation rely on the layout: both routines'
// starts, the entries of their bodies, and the release's jump to 00:130D.
TEST(ObjectWindowLayout, AddressesOtherPiecesName) {
  expect_instruction_starts(kBank, object_window, {0x73BA, 0x73CD, 0x73D6, 0x73EA, 0x743E, 0x745E, 0x7461, 0x74BA});
  expect_instruction_starts(kBank, position_pass_slot_step, {0x7151, 0x7157, 0x715B, 0x717B});
  expect_fixed_operands(kBank,
                        {{object_window, 0x74BA, 0xC2, mark_object_map_entry, "the release through the object map"}});
}

}  // namespace

// The Super Quorvel VRAM transfer and border uploads with an adapter noted
// (none answers): the packets on P1 and what video memory, LCDC and BGP hold
// at the return; without an adapter 35:4000, 00:3343 and 00:339A do nothing.

#include "support/code_layout.h"
#include "support/p1_writes.h"

namespace {

constexpr uint8_t kNoted = 0x05;  // w_xqv_border before the call
constexpr uint8_t kScreenBgp = 0x1B, kScreenLcdc = 0x91;
constexpr uint8_t kUnchangedMap = 0x7F;

const std::vector<uint8_t> kHold3 = xqv_wire_form(xqv_packet_of({0xB9, 0x03}));
const std::vector<uint8_t> kHold0 = xqv_wire_form(xqv_packet_of({0xB9, 0x00}));
const std::vector<uint8_t> kLowerTiles = xqv_wire_form(xqv_packet_of({0x99, 0x00}));
const std::vector<uint8_t> kUpperTiles = xqv_wire_form(xqv_packet_of({0x99, 0x01}));
const std::vector<uint8_t> kMap = xqv_wire_form(xqv_packet_of({0xA1, 0x00}));

// 8000-87FF hold a pattern, the map 9800-9BFF tile $7F; the LCD on showing a
// screen; interrupts off, so that only the routine's own stores reach P1.
void screen_shown(QVContext* c, uint8_t xqv) {
  far_call_caller(c);
  c->ime = 0;
  qv_write8(c, 0xFFFF, 0);
  memory(c, h_xqv_flag) = xqv;
  memory(c, w_xqv_border) = kNoted;
  for (uint16_t a = 0x8000; a < 0x8800; ++a) vram_bank_byte(c, 0, a) = uint8_t(a * 7 >> 3);
  for (uint16_t a = 0x9800; a < 0x9C00; ++a) vram_bank_byte(c, 0, a) = kUnchangedMap;
  qv_write8(c, 0xFF47, kScreenBgp);
  qv_write8(c, 0xFF40, kScreenLcdc);
}

std::vector<uint8_t> vram_bytes(QVContext* c, uint16_t from, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(vram_bank_byte(c, 0, uint16_t(from + i)));
  return bytes;
}

// With the LCD on or already off: the block in 8800-97FF, rows 0-12 of 9800
// numbered from $80 (the last four of row 12 $80-$83 again) and the rest of
// the map untouched, LCDC $81, BGP $E4, the packet on the wire; HL past it,
// A = 0, BC = 0, interrupts enabled.
TEST(XqvVramTransfer, ShowsTheBlockAsTilesAndSendsThePacket) {
  for (const uint8_t lcdc : {kScreenLcdc, uint8_t(0x11)}) {
    SCOPED_TRACE(int(lcdc));
    Machines m(QV_TEST_MONOCHROME);
    const P1Call call = p1_call_on_both(m, xqv_transfer, [&](QVContext* c) {
      screen_shown(c, 1);
      qv_write8(c, 0xFF40, lcdc);
      map_rom_bank(c, 0x35);
      c->h = 0x40;
      c->l = 0xAA;
      c->d = 0x40;
      c->e = 0x7A;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.writes, kLowerTiles);
    EXPECT_EQ(vram_bytes(c, 0x8800, 0x1000), rom_bytes_of(0x35, 0x40AA, 0x1000));
    for (int row = 0; row < 32; ++row) {
      for (int column = 0; column < 32; ++column) {
        const uint8_t expected = row < 13 && column < 20 ? uint8_t(0x80 + 20 * row + column) : kUnchangedMap;
        ASSERT_EQ(vram_bank_byte(c, 0, uint16_t(0x9800 + 32 * row + column)), expected) << row << "," << column;
      }
    }
    EXPECT_EQ(vram_bytes(c, 0x9800 + 32 * 12 + 16, 4), (std::vector<uint8_t>{0x80, 0x81, 0x82, 0x83}));
    EXPECT_EQ(c->io[0x40], 0x81);
    EXPECT_EQ(c->io[0x47], 0xE4);
    EXPECT_EQ(qv_hl(c), 0x408A);
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(bc(c), 0);
    EXPECT_EQ(c->ime, 1);
  }
}

// Without an adapter the three routines that test the flag return at once:
// nothing on P1, the screen and the noted border as they were.
TEST(XqvBorders, DoNothingWithoutAnAdapter) {
  for (const uint16_t routine : {uint16_t(xqv_upload_start_up_border), uint16_t(send_xqv_border_25),
                                 uint16_t(send_xqv_border_35)}) {
    SCOPED_TRACE(std::to_string(routine));
    Machines m(QV_TEST_MONOCHROME);
    const P1Call call = p1_call_on_both(m, routine, [&](QVContext* c) {
      screen_shown(c, 0);
      if (routine == xqv_upload_start_up_border) map_rom_bank(c, 0x35);
    });
    QVContext* c = m.dispatched.get();
    EXPECT_TRUE(call.writes.empty());
    EXPECT_EQ(memory(c, w_xqv_border), kNoted);
    EXPECT_EQ(c->io[0x40], kScreenLcdc);
    EXPECT_EQ(c->io[0x47], kScreenBgp);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9800), kUnchangedMap);
  }
}

// The start-up border: the shared lower tiles, border 0's upper tiles and map
// (its map block last in video memory), border 0 noted. 00:339A does the same
// through the far call with the picture held around it, leaves BGP 0 and the
// caller's bank mapped.
TEST(XqvBorders, StartUpBorderSendsTheSharedTilesAndBorder0) {
  struct Case {
    uint16_t routine;
    std::vector<uint8_t> writes;
    uint8_t bgp;
  };
  const Case cases[] = {{xqv_upload_start_up_border, joined({kLowerTiles, kUpperTiles, kMap}), 0xE4},
                        {send_xqv_border_35, joined({kHold3, kLowerTiles, kUpperTiles, kMap, kHold0}), 0x00}};
  for (const Case& t : cases) {
    SCOPED_TRACE(std::to_string(t.routine));
    Machines m(QV_TEST_MONOCHROME);
    const P1Call call = p1_call_on_both(m, t.routine, [&](QVContext* c) {
      screen_shown(c, 1);
      if (t.routine == xqv_upload_start_up_border) map_rom_bank(c, 0x35);
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.writes, t.writes);
    EXPECT_EQ(vram_bytes(c, 0x8800, 0x1000), rom_bytes_of(0x35, 0x58AA, 0x1000));
    EXPECT_EQ(memory(c, w_xqv_border), 0);
    EXPECT_EQ(c->io[0x40], 0x81);
    EXPECT_EQ(c->io[0x47], t.bgp);
    if (t.routine == send_xqv_border_35) expect_caller_bank(c);
  }
}

// Bank 25's border: its lower tiles, then its map, whose 0x1000 bytes are
// 25:7780-7FFF and then 8000-877F of video memory; the picture held around
// them, BGP 0, the caller's bank back and the noted border kept.
TEST(XqvBorders, Bank25BorderTakesTheEndOfItsTransferFromVideoMemory) {
  Machines m(QV_TEST_MONOCHROME);
  std::vector<uint8_t> low_vram;
  const P1Call call = p1_call_on_both(m, send_xqv_border_25, [&](QVContext* c) {
    screen_shown(c, 1);
    low_vram = vram_bytes(c, 0x8000, 0x780);
  });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(call.writes, joined({kHold3, kLowerTiles, kMap, kHold0}));
  EXPECT_EQ(vram_bytes(c, 0x8800, 0x880), rom_bytes_of(0x25, 0x7780, 0x880));
  EXPECT_EQ(vram_bytes(c, 0x9080, 0x780), low_vram);
  EXPECT_EQ(memory(c, w_xqv_border), kNoted);
  EXPECT_EQ(c->io[0x40], 0x81);
  EXPECT_EQ(c->io[0x47], 0x00);
  expect_caller_bank(c);
}

// Each border change's upload with its bank mapped: the border's upper tiles,
// then its map (last in video memory); no hold packet, BGP as the transfer
// left it and the noted border unchanged.
TEST(XqvBorders, EachUploadSendsItsUpperTilesThenItsMap) {
  struct Upload {
    int border;
    uint8_t bank;
    uint16_t routine, map;
  };
  const Upload uploads[] = {{0, 0x35, 0x403C, 0x58AA}, {1, 0x37, 0x4000, 0x50DD}, {2, 0x35, 0x405B, 0x610A},
                            {3, 0x37, 0x401F, 0x407D}, {4, 0x36, 0x4000, 0x50DD}, {5, 0x37, 0x403E, 0x613D},
                            {6, 0x36, 0x401F, 0x407D}, {7, 0x36, 0x403E, 0x613D}};
  for (const Upload& u : uploads) {
    SCOPED_TRACE(u.border);
    Machines m(QV_TEST_MONOCHROME);
    const P1Call call = p1_call_on_both(m, u.routine, [&](QVContext* c) {
      screen_shown(c, 1);
      map_rom_bank(c, u.bank);
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.writes, joined({kUpperTiles, kMap}));
    EXPECT_EQ(vram_bytes(c, 0x8800, 0x1000), rom_bytes_of(u.bank, u.map, 0x1000));
    EXPECT_EQ(memory(c, w_xqv_border), kNoted);
    EXPECT_EQ(c->io[0x47], 0xE4);
    EXPECT_EQ(c->io[0x40], 0x81);
  }
}

}  // namespace

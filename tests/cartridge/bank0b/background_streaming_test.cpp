// The background streaming of bank 0B: the dispatcher of the camera's
// requests, the camera windows, the column and row updates of the map-update
// queue, the tile strips, the object-map scans and the animated tile frames.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x0B;

void put16(QVContext* c, uint16_t address, uint16_t value) { put(c, address, {uint8_t(value >> 8), uint8_t(value)}); }
uint16_t get16(QVContext* c, uint16_t address) {
  return uint16_t(memory(c, address) << 8 | memory(c, uint16_t(address + 1)));
}

TEST(BackgroundStreaming, CallsAndEntriesWhereOtherCodeExpectsThem) {
  struct Call {
    uint16_t from, at, target;
  };
  for (const Call& t : {Call{0x4000, 0x4020, 0x4500}, Call{0x4000, 0x402F, 0x4500}, Call{0x4000, 0x403E, 0x406F},
                        Call{0x4055, 0x4058, 0x406F}, Call{0x406F, 0x406F, 0x437C}, Call{0x406F, 0x420A, 0x4B86},
                        Call{0x406F, 0x421B, 0x05CD}, Call{0x4220, 0x4221, 0x46D6}, Call{0x4220, 0x4232, 0x05B9},
                        Call{0x4500, 0x4500, 0x1359}, Call{0x4500, 0x46A2, 0x53D0}, Call{0x4500, 0x46B3, 0x05F5},
                        Call{0x46B8, 0x46B9, 0x504E}, Call{0x46B8, 0x46CA, 0x05E1}, Call{0x44C1, 0x44D9, 0x37AD},
                        Call{0x44C1, 0x44F3, 0x37AD}, Call{0x587A, 0x5892, 0x37AD}, Call{0x587A, 0x58C0, 0x37AD}}) {
    EXPECT_TRUE(starts_instruction(t.from, t.at, kBank)) << std::hex << t.at;
    EXPECT_EQ(rom_byte(kBank, t.at), 0xCD) << std::hex << t.at;
    EXPECT_EQ(rom_byte(kBank, uint16_t(t.at + 1)) | rom_byte(kBank, uint16_t(t.at + 2)) << 8, t.target)
        << std::hex << t.at;
  }
  // The routines the neighbours enter, and the ends of the tile strips.
  expect_fixed_instructions(
      {
          {0x423E, 0x423E, 0xF0, "left column window"},
          {0x42DC, 0x42DC, 0xF0, "right column window"},
          {0x437C, 0x437C, 0xFA, "VRAM address"},
          {0x43CD, 0x43CD, 0xFA, "column object scan"},
          {0x4447, 0x4447, 0xFA, "row object scan"},
          {0x44C1, 0x44C1, 0x1E, "row loop"},
          {0x5781, 0x5781, 0xFA, "spawn position"},
          {0x57C7, 0x57C7, 0xF0, "top row window"},
          {0x5800, 0x5800, 0xF0, "bottom row window"},
          {0x587A, 0x587A, 0x1E, "column loop"},
          {0x58DE, 0x58DE, 0xFA, "animated tiles"},
          {0x46D6, 0x4B85, 0xC9, "left tiles' return"},
          {0x4B86, 0x504D, 0xC9, "right tiles' return"},
          {0x504E, 0x53CF, 0xC9, "top tiles' return"},
          {0x53D0, 0x5780, 0xC9, "bottom tiles' return"},
          {0x4500, 0x46D5, 0xC9, "row update's return"},
          {0x406F, 0x423D, 0xC9, "column update's return"},
      },
      kBank);
  // The left column's resumption points inside its body, and its last ten
  // instructions, which have a translation of their own.
  for (const uint16_t at : {0x46EA, 0x470F, 0x473F, 0x4740, 0x4741, 0x4744, 0x4745, 0x4747, 0x4778, 0x47AD,
                            0x47E0, 0x48A4, 0x4908, 0x4921, 0x4931, 0x49BD, 0x49F0, 0x4AEE, 0x4B3E, 0x4B42}) {
    EXPECT_TRUE(starts_instruction(tile_column_left, at, kBank)) << std::hex << at;
  }
  EXPECT_EQ(instructions_in(kBank, 0x4B7A, 0x4B85), 10);
  EXPECT_TRUE(starts_instruction(tile_column_left, 0x4B7A, kBank));
}

// The camera windows: the first cell of the new strip, from the camera rounded
// down to a cell.
TEST(BackgroundStreaming, CameraWindowsPlaceTheStripInTheLevel) {
  struct Case {
    uint16_t window, camera_y, camera_x;
    uint8_t deep;  // w_level_type_flag
    uint16_t y, x;
  };
  for (const Case& t :
       {Case{stream_window_right_column, 0x0000, 0x0100, 0, 0x0000, 0x01B0},
        Case{stream_window_right_column, 0x0017, 0x0948, 0, 0x0000, 0x09F8},
        Case{stream_window_right_column, 0x0257, 0x0950, 0, 0x0240, 0x09F8},
        Case{stream_window_right_column, 0x0258, 0x0000, 0, 0x0240, 0x00B0},
        Case{stream_window_right_column, 0x0258, 0x0000, 1, 0x0248, 0x00B0},
        Case{stream_window_left_column, 0x0123, 0x0017, 0, 0x0110, 0x0000},
        Case{stream_window_left_column, 0x0560, 0x0345, 1, 0x0540, 0x0330},
        Case{stream_window_top_row, 0x0017, 0x0000, 0, 0x0000, 0x0000},
        Case{stream_window_top_row, 0x0417, 0x0127, 1, 0x0400, 0x0110},
        Case{stream_window_bottom_row, 0x0258, 0x0030, 0, 0x02F8, 0x0020},
        Case{stream_window_bottom_row, 0x0260, 0x0030, 0, 0x02F8, 0x0020},
        Case{stream_window_bottom_row, 0x0260, 0x0030, 1, 0x0300, 0x0020},
        Case{stream_window_bottom_row, 0x0567, 0x0008, 1, 0x05F8, 0x0000}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.window, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      put16(c, h_camera_y, t.camera_y);
      put16(c, h_camera_x, t.camera_x);
      memory(c, w_level_type_flag) = t.deep;
    });
    SCOPED_TRACE(testing::Message() << std::hex << t.window << " camera " << t.camera_y << ", " << t.camera_x);
    EXPECT_EQ(get16(ctx.get(), w_stream_cam_y), t.y);
    EXPECT_EQ(get16(ctx.get(), w_stream_cam_x), t.x);
  }
}

TEST(BackgroundStreaming, VramAddressOfTheStripRepeatsEvery256Pixels) {
  struct Case {
    uint16_t y, x, address;
  };
  for (const Case& t : {Case{0x0108, 0x0108, 0x9821}, Case{0x0000, 0x0000, 0x9800}, Case{0x02F0, 0x09F8, 0x9BDF}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, stream_vram_address, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      put16(c, w_stream_cam_y, t.y);
      put16(c, w_stream_cam_x, t.x);
    });
    EXPECT_EQ(qv_hl(ctx.get()), t.address);
    EXPECT_EQ(get16(ctx.get(), w_stream_vram_addr), t.address);
  }
}

// A level for the strips: block code (row, column) = (3 row + column) mod 64,
// bit 7 set in odd columns; the tiles of entry e are 4e + k, its attributes
// 4e + k XOR FF.
uint8_t map_code(int row, int column) { return uint8_t((3 * row + column) % 64 | (column % 2 ? 0x80 : 0)); }
uint8_t tile_of(uint8_t code, int k) { return uint8_t(4 * (code & 0x7F) + k); }
uint8_t attr_of(uint8_t code, int k) { return uint8_t(tile_of(code, k) ^ 0xFF); }

void level_fixture(QVContext* c) {
  map_rom_bank(c, kBank);
  for (int e = 0; e < 128; ++e) {
    for (int k = 0; k < 4; ++k) {
      memory(c, uint16_t(w_block_table + 4 * e + k)) = tile_of(uint8_t(e), k);
      wram_byte(c, 4, uint16_t(w_block_attr_table + 4 * e + k)) = attr_of(uint8_t(e), k);
    }
  }
  for (int row = 0; row < 96; ++row) {
    for (int column = 0; column < 0xB0; ++column) {
      cartridge_ram(c, 1 + row / 32, uint16_t(s_level_map + 256 * (row % 32) + column)) = map_code(row, column);
    }
  }
  for (int i = 0; i < 0xD1; ++i) memory(c, uint16_t(w_bg_map_updates + i)) = 0xEE;
  memory(c, w_bg_map_updates) = 0;
  memory(c, w_bg_update_addr_len) = 0;
  memory(c, h_sram_bank) = 1;
  qv_write8(c, 0x4100, 1);
}

// The tile (or attribute) of cell i of a strip at the pixel position (y, x):
// the cell lies in block (y + 8 i, x) of a column, (y, x + 8 i) of a row, and
// is the block's top or bottom, left or right tile by bit 3 of its position.
uint8_t cell_byte(bool column, uint16_t y, uint16_t x, int i, bool attribute) {
  const int cy = column ? y + 8 * i : y, cx = column ? x : x + 8 * i;
  const uint8_t code = map_code(cy >> 4, cx >> 4);
  const int k = (cy >> 3 & 1) * 2 + (cx >> 3 & 1);
  return attribute ? attr_of(code, k) : tile_of(code, k);
}

// With a queue of 5 cells already: 23 addresses down the map from the
// streaming position's (9A8C: map row 20, column 12, for the first two),
// wrapping from row 31 to row 0; the column's tiles, and on the colour model
// its attributes, from entry 5 on; the counts raised last.
TEST(BackgroundStreaming, AColumnAppendsItsCellsTopToBottom) {
  struct Case {
    int model;
    uint16_t y, x;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 0x01A0, 0x0160}, Case{QV_TEST_COLOUR, 0x01A0, 0x0160},
                        Case{QV_TEST_COLOUR, 0x02A8, 0x0468}, Case{QV_TEST_MONOCHROME, 0x00A8, 0x0268}}) {
    QVContextPtr ctx = run_on_both_engines(t.model, stream_column, [&](QVContext* c) {
      level_fixture(c);
      memory(c, w_bg_map_updates) = 5;
      memory(c, w_bg_update_addr_len) = 10;
      put16(c, w_stream_cam_y, t.y);
      put16(c, w_stream_cam_x, t.x);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "model " << t.model << " from " << std::hex << t.y << ", " << t.x);
    EXPECT_EQ(memory(c, w_bg_map_updates), 5 + 23);
    EXPECT_EQ(memory(c, w_bg_update_addr_len), 10 + 46);
    const uint16_t first = uint16_t(0x9800 + 32 * (t.y >> 3 & 0x1F) + (t.x >> 3 & 0x1F));
    for (int i = 0; i < 23; ++i) {
      const uint16_t expected = uint16_t(0x9800 + ((first - 0x9800 + 0x20 * i) & 0x3FF));
      EXPECT_EQ(get16(c, uint16_t(w_bg_update_addrs + 10 + 2 * i)), expected) << "address " << i;
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_tiles + 5 + i)), cell_byte(true, t.y, t.x, i, false)) << "tile " << i;
      const uint8_t attribute = t.model == QV_TEST_COLOUR ? cell_byte(true, t.y, t.x, i, true) : 0xEE;
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + 5 + i)), attribute) << "attribute " << i;
    }
    EXPECT_EQ(get16(c, w_stream_vram_addr), first);
  }
}

// The dispatcher from an empty queue, with the camera at (0100, 0100): a
// column first (the right one before the left), then a row (the top one before
// the bottom); the request bits it serves are cleared, the others stay. The
// row's entries follow the column's: its first tile at C338, its first
// attribute at C36C, its first address byte at C3B8.
TEST(BackgroundStreaming, TheDispatcherBuildsAColumnThenARow) {
  struct Strip {
    bool column;
    uint16_t y, x;
  };
  const Strip right{true, 0x00F0, 0x01B0}, left{true, 0x00F0, 0x00F0};
  const Strip top{false, 0x00F0, 0x00F0}, bottom{false, 0x01A0, 0x00F0};
  struct Case {
    uint8_t request, request_after;
    std::vector<Strip> strips;
  };
  const Case cases[] = {{0x09, 0x00, {right, bottom}}, {0x03, 0x02, {right}}, {0x0C, 0x08, {top}},
                        {0x06, 0x00, {left, top}},     {0xF3, 0xF2, {right}}, {0xF0, 0xF0, {}}};
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Case& t : cases) {
      QVContextPtr ctx = run_on_both_engines(model, stream_background, [&](QVContext* c) {
        level_fixture(c);
        put16(c, h_camera_y, 0x0100);
        put16(c, h_camera_x, 0x0100);
        memory(c, w_level_type_flag) = 0;
        memory(c, w_stream_request) = t.request;
        put(c, w_room_end_page, {0xFF, 0xA0, 0xB0, 0xFF});  // the room: the whole map
        memory(c, w_chain_state) = 0;
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << "model " << model << " request " << std::hex << int(t.request));
      EXPECT_EQ(memory(c, w_stream_request), t.request_after);
      int n = 0;
      for (const Strip& s : t.strips) {
        const int cells = s.column ? 23 : 25;
        const uint16_t first = uint16_t(0x9800 + 32 * (s.y >> 3 & 0x1F) + (s.x >> 3 & 0x1F));
        EXPECT_EQ(get16(c, uint16_t(w_bg_update_addrs + 2 * n)), first) << "first address of the strip at entry " << n;
        for (int i = 0; i < cells; ++i) {
          EXPECT_EQ(memory(c, uint16_t(w_bg_update_tiles + n + i)), cell_byte(s.column, s.y, s.x, i, false)) << n + i;
          const uint8_t attribute = model == QV_TEST_COLOUR ? cell_byte(s.column, s.y, s.x, i, true) : 0xEE;
          EXPECT_EQ(memory(c, uint16_t(w_bg_update_attrs + n + i)), attribute) << n + i;
        }
        n += cells;
      }
      EXPECT_EQ(memory(c, w_bg_map_updates), n);
      EXPECT_EQ(memory(c, w_bg_update_addr_len), 2 * n);
      if (t.request == 0x09) {
        EXPECT_EQ(memory(c, 0xC338), cell_byte(false, bottom.y, bottom.x, 0, false));
        EXPECT_EQ(get16(c, 0xC3B8), 0x9800 + 32 * (bottom.y >> 3 & 0x1F) + (bottom.x >> 3 & 0x1F));
      }
      if (!t.strips.empty()) {
        EXPECT_EQ(get16(c, w_stream_cam_y), t.strips.back().y);
        EXPECT_EQ(get16(c, w_stream_cam_x), t.strips.back().x);
      }
    }
  }
}

// The most a frame adds: the dispatcher's column and row (48 entries), then
// the block change of bank 27 (27:59F5): 52 entries and 104 address bytes,
// the block's bottom-right cell last, its address's low byte at C3F1, its
// tile at C354 and, on the colour model, its attribute at C388.
TEST(BackgroundStreaming, AColumnARowAndABlockChangeFillTheQueue) {
  constexpr uint8_t kLevelStateBank = 0x27;
  const uint8_t code = map_code(0x05, 0x10);  // the block at page A5, column 10 of bank 1
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_on_both_engines(model, apply_block_change, [&](QVContext* c) {
      level_fixture(c);
      put16(c, h_camera_y, 0x0100);
      put16(c, h_camera_x, 0x0100);
      memory(c, w_level_type_flag) = 0;
      memory(c, w_stream_request) = 0x09;
      put(c, w_room_end_page, {0xFF, 0xA0, 0xB0, 0xFF});
      memory(c, w_chain_state) = 0;
      call_routine(c, stream_background, Engine::interpreter);
      EXPECT_EQ(memory(c, w_bg_map_updates), 48);
      map_rom_bank(c, kLevelStateBank);
      memory(c, w_block_change_read_index) = 0x06;  // the ring's read index
      put(c, 0xC306, {0xA5, 0x10});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(model);
    EXPECT_EQ(memory(c, w_bg_map_updates), 52);
    EXPECT_EQ(memory(c, w_bg_update_addr_len), 104);
    EXPECT_EQ(get16(c, 0xC3F0), 0x9961) << "below and right of 9940";
    EXPECT_EQ(memory(c, 0xC354), tile_of(code, 3));
    EXPECT_EQ(memory(c, 0xC388), model == QV_TEST_COLOUR ? attr_of(code, 3) : 0xEE);
  }
}

// A tile strip alone: exactly its 23 or 25 tiles from entry n on; the count
// stays. A column whose first block lies on page B5 reads its twelfth block
// from page A0 of the next bank and leaves that bank selected, one from page B4
// changes no bank; a row leaves the bank as it was.
TEST(BackgroundStreaming, TileStripsFillTheirSlotsAndStepBanksDownAColumn) {
  struct Case {
    uint16_t strip;
    bool column;
    uint16_t y, x;  // the strip's pixel position
    uint8_t n, bank_after;
  };
  for (const Case& t :
       {Case{tile_column_left, true, 0x0150, 0x0060, 0, 2}, Case{tile_column_left, true, 0x0148, 0x0060, 23, 1},
        Case{tile_column_right, true, 0x0358, 0x0068, 0, 3}, Case{tile_column_right, true, 0x0340, 0x0068, 5, 2},
        Case{tile_row_top, false, 0x0150, 0x0060, 23, 1}, Case{tile_row_top, false, 0x0150, 0x0068, 0, 1},
        Case{tile_row_bottom, false, 0x0358, 0x0060, 23, 2}, Case{tile_row_bottom, false, 0x0358, 0x0968, 0, 2}}) {
    const int row = t.y >> 4;
    const uint8_t bank = uint8_t(1 + row / 32);
    const int cells = t.column ? 23 : 25;
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.strip, [&](QVContext* c) {
      level_fixture(c);
      memory(c, w_bg_map_updates) = t.n;
      put16(c, w_stream_cam_y, t.y);
      put16(c, w_stream_cam_x, t.x);
      memory(c, h_sram_bank) = bank;
      qv_write8(c, 0x4100, bank);
      qv_set_hl(c, uint16_t((0xA0 + row % 32) << 8 | (t.x >> 4)));
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.strip << " at " << t.y << ", " << t.x);
    for (int i = 0; i < cells; ++i) {
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_tiles + t.n + i)),
                cell_byte(t.column, t.y, t.x, i, false)) << "tile " << i;
    }
    if (t.n) {
      EXPECT_EQ(memory(c, uint16_t(w_bg_update_tiles + t.n - 1)), 0xEE);
    }
    EXPECT_EQ(memory(c, uint16_t(w_bg_update_tiles + t.n + cells)), 0xEE);
    EXPECT_EQ(memory(c, w_bg_map_updates), t.n);
    EXPECT_EQ(memory(c, h_sram_bank), t.bank_after);
    EXPECT_EQ(c->ram_bank, t.bank_after);
  }
}

// The object-map scans. An entry placed on block (row, column) of the map; the
// spawner takes it into the next free slot, with its column byte, page number
// and position.
struct Placement {
  int row, column;
};

uint8_t& object_byte(QVContext* c, Placement p) {
  return cartridge_ram(c, 1 + p.row / 32, uint16_t((0xA0 + p.row % 32) << 8 | (0xB0 + p.column / 2)));
}

void place(QVContext* c, Placement p) {
  object_byte(c, p) |= uint8_t(p.column % 2 ? 0x08 | (p.column & 7) : 0x80 | (p.column & 7) << 4);
}

bool flagged(QVContext* c, Placement p) { return object_byte(c, p) & (p.column % 2 ? 0x08 : 0x80); }

// A room of the map's rows from page `top` to `end` and its columns from
// column byte `left` to `end_column`; the scan from the strip at (y, x).
struct Scan {
  uint16_t routine;
  uint8_t top, end, left, end_column;
  uint16_t y, x;
};

void scan_fixture(QVContext* c, const Scan& s, const std::vector<Placement>& placed) {
  map_rom_bank(c, kBank);
  for (int bank = 1; bank <= 3; ++bank) {
    for (int page = 0; page < 32; ++page) {
      for (int column = 0xB0; column <= 0xFF; ++column)
        cartridge_ram(c, bank, uint16_t((0xA0 + page) << 8 | column)) = 0;
    }
  }
  for (const Placement& p : placed) place(c, p);
  for (int i = 0; i < 0x100; ++i) memory(c, uint16_t(w_object_slots + i)) = 0;
  for (int i = 0; i < 8; ++i) put_word(c, uint16_t(w_object_templates + 2 * i), uint16_t(0x4000 + 10 * i));
  put(c, w_room_end_page, {s.end, s.top, s.left, s.end_column});
  memory(c, w_chain_state) = 0xF7;
  put16(c, w_stream_cam_y, s.y);
  put16(c, w_stream_cam_x, s.x);
  memory(c, h_sram_bank) = 1;
  qv_write8(c, 0x4100, 1);
}

// The entries a scan spawns, in its order; the others keep their flags. The
// column scan keeps to the room's rows (the last one never), the row scan to
// 13 block columns of the room, left to right, a byte's high nibble first.
TEST(BackgroundStreaming, ObjectScansSpawnTheFlaggedEntriesOfTheStrip) {
  struct Case {
    Scan scan;
    std::vector<Placement> placed, spawned;
    uint8_t bank_after;
  };
  const Scan room_column{scan_object_map_column, 0xA0, 0xD0, 0xB0, 0xD0, 0x0240, 0x0060};
  const Case cases[] = {
      // Page C4, bank page A4 of bank 2: rows 36-46.
      {room_column, {{35, 6}, {36, 6}, {46, 6}, {47, 6}, {40, 7}}, {{36, 6}, {46, 6}}, 2},
      // Page C5 lies at the page limit: from C4 again.
      {{scan_object_map_column, 0xA0, 0xD0, 0xB0, 0xD0, 0x0250, 0x0060},
       {{35, 6}, {36, 6}, {46, 6}, {47, 6}},
       {{36, 6}, {46, 6}},
       2},
      // From row 28 in bank 1 on into bank 2, down the low nibble.
      {{scan_object_map_column, 0xA0, 0xFF, 0xB0, 0xFF, 0x01C0, 0x0070},
       {{27, 7}, {28, 7}, {38, 7}, {39, 7}, {30, 6}},
       {{28, 7}, {38, 7}},
       2},
      // Above the room's top: from its first row.
      {{scan_object_map_column, 0xB0, 0xD0, 0xB0, 0xD0, 0x0000, 0x0060},
       {{15, 6}, {16, 6}, {26, 6}, {27, 6}},
       {{16, 6}, {26, 6}},
       1},
      // Right of the room's last column: down its last block column.
      {{scan_object_map_column, 0xA0, 0xD0, 0xB0, 0xC0, 0x0100, 0x0400}, {{16, 31}, {16, 30}}, {{16, 31}}, 1},
      // A row from block column 4: columns 4-16, both entries of byte B2.
      {{scan_object_map_row, 0xA0, 0xD0, 0xB0, 0xD0, 0x0100, 0x0040},
       {{16, 3}, {16, 4}, {16, 5}, {16, 16}, {16, 17}, {17, 4}},
       {{16, 4}, {16, 5}, {16, 16}},
       1},
      // From block column 1, a low nibble: columns 1-13.
      {{scan_object_map_row, 0xA0, 0xD0, 0xB0, 0xD0, 0x0100, 0x0010},
       {{16, 0}, {16, 1}, {16, 13}, {16, 14}},
       {{16, 1}, {16, 13}},
       1},
      // Near the room's right end: the 13 columns ending on its last, 19-31.
      {{scan_object_map_row, 0xA0, 0xD0, 0xB0, 0xC0, 0x0100, 0x01E0}, {{16, 18}, {16, 19}, {16, 31}},
       {{16, 19}, {16, 31}}, 1},
      // Left of the room: from its first block column, 16-28.
      {{scan_object_map_row, 0xA0, 0xD0, 0xB8, 0xD0, 0x0100, 0x0000},
       {{16, 15}, {16, 16}, {16, 28}, {16, 29}},
       {{16, 16}, {16, 28}},
       1},
      // Below the room: its last row, in bank 2.
      {{scan_object_map_row, 0xA0, 0xD0, 0xB0, 0xD0, 0x0400, 0x0000}, {{47, 0}, {48, 0}}, {{47, 0}}, 2},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx =
        run_on_both_engines(QV_TEST_COLOUR, t.scan.routine, [&](QVContext* c) { scan_fixture(c, t.scan, t.placed); });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.scan.routine << " from " << t.scan.y << ", " << t.scan.x);
    for (size_t i = 0; i < 8; ++i) {
      const uint16_t slot = uint16_t(w_object_slots + 32 * i);
      if (i >= t.spawned.size()) {
        EXPECT_EQ(memory(c, slot), 0) << "slot " << i;
        continue;
      }
      const Placement p = t.spawned[i];
      SCOPED_TRACE(testing::Message() << "row " << std::dec << p.row << " column " << p.column);
      const uint16_t y = uint16_t(16 * p.row + 16), x = uint16_t(16 * p.column + 8);
      expect_bytes(c, {{slot, uint8_t(p.column % 2 ? 0x01 : 0x81)},
                       {uint16_t(slot + 1), uint8_t(0xB0 + p.column / 2)},
                       {uint16_t(slot + 2), uint8_t(0xA0 + p.row)},
                       {uint16_t(slot + 3), uint8_t(y)},
                       {uint16_t(slot + 4), uint8_t(y >> 8)},
                       {uint16_t(slot + 5), uint8_t(x)},
                       {uint16_t(slot + 6), uint8_t(x >> 8)},
                       {uint16_t(slot + 7), rom_byte(0x3E, uint16_t(0x4000 + 10 * (p.column & 7)))}});
    }
    for (const Placement& p : t.placed) {
      bool spawned = false;
      for (const Placement& s : t.spawned) spawned |= s.row == p.row && s.column == p.column;
      EXPECT_EQ(flagged(c, p), !spawned) << "row " << p.row << " column " << p.column;
    }
    EXPECT_EQ(memory(c, w_scan_sram_bank), t.bank_after);
    EXPECT_EQ(memory(c, h_sram_bank), t.bank_after);
    EXPECT_EQ(c->ram_bank, t.bank_after);
  }
}

// Bit 3 of w_map_event stops both scans before anything; with all eight slots
// in use every entry keeps its flag.
TEST(BackgroundStreaming, ObjectScansSpawnNothingWhileStoppedOrFull) {
  const std::vector<Placement> placed = {{16, 4}, {20, 4}, {16, 5}};
  for (const uint16_t routine : Addresses{scan_object_map_column, scan_object_map_row}) {
    for (const bool stopped : {true, false}) {
      QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, routine, [&](QVContext* c) {
        scan_fixture(c, {routine, 0xA0, 0xD0, 0xB0, 0xD0, 0x0100, 0x0040}, placed);
        put(c, w_scan_page, {0x5A, 0x5A, 0x5A});
        memory(c, w_scan_sram_bank) = 0x5A;
        if (stopped) memory(c, w_chain_state) = 0x08;
        for (int i = 0; i < 8; ++i) memory(c, uint16_t(w_object_slots + 32 * i)) = stopped ? 0 : 0x01;
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << std::hex << routine << (stopped ? " stopped" : " full"));
      for (const Placement& p : placed) EXPECT_TRUE(flagged(c, p));
      for (int i = 0; i < 8; ++i) EXPECT_EQ(memory(c, uint16_t(w_object_slots + 32 * i)), stopped ? 0 : 0x01);
      if (stopped) {
        expect_bytes(c, {{w_scan_page, 0x5A},
                         {w_scan_column, 0x5A},
                         {w_scan_nibble, 0x5A},
                         {w_scan_sram_bank, 0x5A},
                         {h_sram_bank, 1}});
        EXPECT_EQ(c->ram_bank, 1);
      }
    }
  }
}

// The position of an object-map entry: the bottom centre of its block.
TEST(BackgroundStreaming, SpawnPositionIsTheBottomCentreOfTheBlock) {
  struct Case {
    uint8_t bank, page, column_byte, nibble;
    uint16_t y, x;
  };
  for (const Case& t : {Case{2, 0xA5, 0xB3, 0, 0x0260, 0x0078}, Case{1, 0xA0, 0xB0, 1, 0x0010, 0x0008},
                        Case{3, 0xBF, 0xFF, 0, 0x0600, 0x09F8}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, object_spawn_position, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_scan_sram_bank) = t.bank;
      c->h = t.page;
      c->l = t.column_byte;
      c->b = t.nibble;
      c->c = 0x5C;
      c->e = 0x7E;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(get16(c, h_query_y), t.y);
    EXPECT_EQ(get16(c, h_query_x), t.x);
    EXPECT_EQ(qv_hl(c), t.page << 8 | t.column_byte);
    EXPECT_EQ(bc(c), t.nibble << 8 | 0x5C);
    EXPECT_EQ(c->e, 0x7E);
  }
}

// The colour model's animated tiles: the page's 256 bytes into w_anim_tiles,
// its first frame into the tiles at 9000.
TEST(BackgroundStreaming, AnimatedTilePageAndItsFirstFrame) {
  for (const uint8_t page : {0, 23}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, load_anim_tiles_page, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_anim_tiles_page) = page;
      qv_write8(c, 0xFF40, 0);  // the LCD off: VRAM always accessible
    });
    QVContext* c = ctx.get();
    const uint16_t source = uint16_t(0x6800 + 256 * page);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(memory(c, uint16_t(w_anim_tiles + i)),
                                            rom_byte(kBank, uint16_t(source + i)));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(memory(c, uint16_t(0x9000 + i)), rom_byte(kBank, uint16_t(source + i)));
    EXPECT_EQ(c->b, 0);
    EXPECT_EQ(qv_hl(c), 0xC240);
    EXPECT_EQ(de(c), 0x9040);
  }
}

}  // namespace

// The level map in cartridge RAM: unpacking the block and object maps from
// run-length streams, and the address conversions and the block-change ring.

#include <vector>

#include "support/fixtures.h"

namespace {

constexpr uint16_t kStream = w_saved_tiles;  // fixture streams in work RAM, over the saved tiles

// Bank 1 selected, width 160, the stream at kStream.
void unpack_fixture(QVContext* ctx, const std::vector<uint8_t>& stream) {
  for (size_t i = 0; i < stream.size(); ++i) memory(ctx, uint16_t(kStream + i)) = stream[i];
  memory(ctx, w_map_width) = 160;
  // The bank number goes both to the program's own record and to the cartridge's bank register, so
  // the two agree before the unpacking starts.
  memory(ctx, h_sram_bank) = 1;
  qv_write8(ctx, 0x4100, 1);
  ctx->h = kStream >> 8;
  ctx->l = kStream & 0xFF;
}

TEST(LevelMap, RunsAndLiteralsOfTheBlockMap) {
  // 03 11 is a run of three bytes 11; 82 has bit 7 set and copies the two bytes after it, 22 and
  // 33; 00 ends the stream.
  const std::vector<uint8_t> stream = {0x03, 0x11, 0x82, 0x22, 0x33, 0x00};
  QVContextPtr ctx =
      run_on_both_engines(QV_TEST_COLOUR, unpack_block_map, [&](QVContext* c) { unpack_fixture(c, stream); });
  QVContext* c = ctx.get();
  const uint8_t expected[] = {0x11, 0x11, 0x11, 0x22, 0x33, kLevelAir};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cartridge_ram(c, 1, uint16_t(s_level_map + i)), expected[i]) << i;
  // HL ends one past the terminating 00, and DE at the next free map cell, five bytes after A000.
  EXPECT_EQ(qv_hl(c), kStream + stream.size());
  EXPECT_EQ(de(c), 0xA005);
}

// 80 runs of 64 bytes fill rows 0-31 of bank 1 (run k holds the byte k); one
// byte more lands at A000 of bank 2.
TEST(LevelMap, BlockMapRowsThenTheNextBank) {
  std::vector<uint8_t> stream;
  // 80 x 64 = 5120 bytes, exactly 32 rows of 160. As 160 is no multiple of 64, runs also straddle
  // row ends: run 2 covers bytes 128-191, so it ends row 0 and begins row 1.
  for (int run = 0; run < 80; ++run) stream.insert(stream.end(), {0x40, uint8_t(run)});
  stream.insert(stream.end(), {0x81, 0xAB, 0x00});
  QVContextPtr ctx =
      run_on_both_engines(QV_TEST_COLOUR, unpack_block_map, [&](QVContext* c) { unpack_fixture(c, stream); });
  QVContext* c = ctx.get();
  EXPECT_EQ(cartridge_ram(c, 1, 0xA09F), 2);     // byte 159: run 2
  EXPECT_EQ(cartridge_ram(c, 1, 0xA0A0), kLevelAir);  // past the row: not written
  EXPECT_EQ(cartridge_ram(c, 1, 0xA100), 2);     // byte 160
  EXPECT_EQ(cartridge_ram(c, 1, 0xBF9F), 79);
  EXPECT_EQ(cartridge_ram(c, 2, s_level_map), 0xAB);
  // The recorded bank and the mapped one must both have moved on, and bank 2 stays selected on
  // return.
  EXPECT_EQ(memory(c, h_sram_bank), 2);
  EXPECT_EQ(c->ram_bank, 2);
}

TEST(LevelMap, ObjectMapRowsFromOffsetB0) {
  // A row takes 0x50 = 80 bytes, B0-FF, so the first run fills row 0 exactly and the next one has
  // to start at A1B0, not at A100.
  std::vector<uint8_t> stream = {0x50, 0x77, 0x02, 0x88, 0x00};
  QVContextPtr ctx =
      run_on_both_engines(QV_TEST_COLOUR, unpack_object_map, [&](QVContext* c) { unpack_fixture(c, stream); });
  QVContext* c = ctx.get();
  EXPECT_EQ(cartridge_ram(c, 1, 0xA0AF), kLevelAir);
  EXPECT_EQ(cartridge_ram(c, 1, s_object_map), 0x77);
  EXPECT_EQ(cartridge_ram(c, 1, 0xA0FF), 0x77);
  EXPECT_EQ(cartridge_ram(c, 1, 0xA1B0), 0x88);
  EXPECT_EQ(cartridge_ram(c, 1, 0xA1B1), 0x88);
  EXPECT_EQ(cartridge_ram(c, 1, 0xA100), kLevelAir);
}

// The position Y = 0210, X = 0135: block row 0x21, column 0x13.
void position_fixture(QVContext* ctx) {
  // Four bytes, Y then X, each high byte first; HL enters pointing at the first, FFA5.
  put(ctx, h_query_y, {0x02, 0x10, 0x01, 0x35});
  ctx->h = 0xFF;
  ctx->l = 0xA5;
}

TEST(LevelMap, PositionToFoldedMapAddress) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, position_map_address, position_fixture);
  QVContext* c = ctx.get();
  // Each bank holds 32 rows, one page a row: row 0x21 = 33 is row 1 of bank 2, hence page A1, with
  // the column 0x13 as the low byte.
  EXPECT_EQ(qv_hl(c), 0xA113);
  EXPECT_EQ(c->a, 0xA1);
  EXPECT_EQ(c->b, 2);
  EXPECT_EQ(c->d, 0x01);
  EXPECT_EQ(memory(c, w_query_map_addr), 0xA1);
  EXPECT_EQ(memory(c, 0xC645), 0x13);
  EXPECT_EQ(memory(c, w_query_sram_bank), 2);
}

TEST(LevelMap, FoldingOverTheThreeBanks) {
  struct Case {
    uint8_t y_high, y_low;
    uint8_t page, bank;
  };
  // Rows 0, 31, 64 and 95 are the edges of banks 1 and 3. Row 96 is past the last bank and gives
  // page 00 with bank 1, so callers can't take H for a map page there.
  for (const Case& t : {Case{0x00, 0x00, 0xA0, 1}, Case{0x01, 0xF0, 0xBF, 1}, Case{0x04, 0x00, 0xA0, 3},
                        Case{0x05, 0xF0, 0xBF, 3}, Case{0x06, 0x00, 0x00, 1}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, position_map_address, [&](QVContext* c) {
      put(c, h_query_y, {t.y_high, t.y_low, 0x00, 0x00});
      c->h = 0xFF;
      c->l = 0xA5;
    });
    EXPECT_EQ(ctx->h, t.page) << int(t.y_high) << int(t.y_low);
    EXPECT_EQ(ctx->b, t.bank);
  }
}

TEST(LevelMap, PositionToObjectMapAddress) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, position_object_map_address, position_fixture);
  QVContext* c = ctx.get();
  // Here the page is not folded: A0 + row 0x21 = C1. Two columns share a byte, so the low byte is
  // B0 + 0x13 / 2 = B9, and B tells them apart: 0 for the odd column, 1 for the even.
  EXPECT_EQ(qv_hl(c), 0xC1B9);
  EXPECT_EQ(c->b, 0);
  EXPECT_EQ(memory(c, w_scan_page), 0xC1);
  EXPECT_EQ(memory(c, w_scan_column), 0xB9);
  EXPECT_EQ(memory(c, w_scan_nibble), 0);
  QVContextPtr even = run_on_both_engines(QV_TEST_COLOUR, position_object_map_address, [](QVContext* fixture) {
    position_fixture(fixture);
    memory(fixture, 0xFFA8) = 0x25;  // column 0x12
  });
  EXPECT_EQ(qv_hl(even.get()), 0xC1B9);
  EXPECT_EQ(even->b, 1);
}

TEST(LevelMap, BlockToBackgroundMapAddressWraps) {
  struct Case {
    uint16_t map_address, bg_address, row_offset;
  };
  // The BG map holds 16 x 16 blocks of 2 x 2 tiles, so only the low four bits of row and column
  // count: A113 gives 1 x 0x40 + 3 x 2 = 0x46, and B0FF wraps to row 0, column 15.
  for (const Case& t : {Case{0xA113, 0x9846, 0x0040}, Case{0xB0FF, 0x981E, 0x0000}, Case{0xAF20, 0x9BC0, 0x03C0}}) {
    QVContextPtr ctx =
        run_on_both_engines(QV_TEST_COLOUR, block_bg_address, [&](QVContext* c) { qv_set_hl(c, t.map_address); });
    QVContext* c = ctx.get();
    EXPECT_EQ(qv_hl(c), t.bg_address) << std::hex << t.map_address;
    EXPECT_EQ(de(c), t.row_offset);
    EXPECT_EQ(memory(c, w_stream_vram_addr) << 8 | memory(c, 0xC63E), t.bg_address);
  }
}

TEST(LevelMap, BlockChangeRingOverwritesTheOldestWhenFull) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, queue_block_change, [](QVContext* c) {
    qv_set_hl(c, 0xA113);
    memory(c, w_query_sram_bank) = 2;
    // The index counts bytes, two per entry: 14 is the last slot, and stepping past it wraps to 0.
    memory(c, w_block_change_index) = 14;
  });
  QVContext* c = ctx.get();
  // The entry has no bank byte; the bank is folded into the page, A1 + 0x20 for bank 2 = C1.
  EXPECT_EQ(memory(c, 0xC30E), 0xC1);
  EXPECT_EQ(memory(c, 0xC30F), 0x13);
  EXPECT_EQ(memory(c, w_block_change_index), 0);
}

}  // namespace

// The block queries: the map address of the position or of a neighbour of the
// last query, the query mode, the cleared flags and the answer of bank 20's
// dispatch through level 0's table (solid 1, air 0).

#include "support/fixtures.h"

namespace {

constexpr uint16_t kColumn = w_query_map_addr + 1;
constexpr uint8_t kCallerBank = 0x07;
constexpr uint8_t kSolid = 0x05;

// The query position Y = 0213, X = 0135 is block row 0x21 (page A1 of bank 2),
// column 0x13, where a solid block stands; its neighbours hold air and a solid
// block.
void query_fixture(QVContext* ctx) {
  put(ctx, h_query_y, {0x02, 0x13, 0x01, 0x35});
  cartridge_ram(ctx, 2, 0xA112) = kLevelAir;
  cartridge_ram(ctx, 2, 0xA113) = kSolid;
  cartridge_ram(ctx, 2, 0xA114) = kSolid;
  put(ctx, w_query_mode, {0x5A});
  for (uint16_t flag : {w_probe_result, w_ground_drift, w_tile_event, w_push_request}) memory(ctx, flag) = 5;
  memory(ctx, w_query_verdict) = 0x5A;
  memory(ctx, h_rom_bank) = kCallerBank;
  qv_write8(ctx, 0x2100, kCallerBank);
}

TEST(BlockQueries, ModeAddressAndAnswerOfThePosition) {
  struct Case {
    uint16_t entry;
    uint8_t mode;
    bool clears_push_direction;
  };
  const Case cases[] = {{0x13CD, 0x01, true},  {0x140F, 0x02, false}, {0x1434, 0x04, true}, {0x145C, 0x40, false},
                        {0x1481, 0x08, false}, {0x14B8, 0x10, false}, {0x14FB, 0x80, false}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.entry, query_fixture);
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    expect_bytes(c, {{w_query_mode, t.mode},
                     {w_query_map_addr, 0xA1},
                     {kColumn, 0x13},
                     {w_query_sram_bank, 2},
                     {w_probe_result, 0},
                     {w_ground_drift, uint8_t(t.clears_push_direction ? 0 : 5)}});
    EXPECT_EQ(c->rom_bank, kCallerBank);
    EXPECT_EQ(memory(c, h_rom_bank), kCallerBank);
    EXPECT_EQ(memory(c, 0xFFA6), 0x10) << "the block's top";
    EXPECT_EQ(memory(c, w_query_verdict), 1);
    EXPECT_EQ(c->a, 1);
    if (t.mode == 0x80) {
      expect_bytes(c, {{w_tile_event, 0}, {w_push_request, 0}});  // cleared by 20:4763
    } else {
      EXPECT_EQ(c->b, 1);
      expect_bytes(c, {{w_tile_event, 5}, {w_push_request, 5}});
    }
  }
}

// A previous query of mode 0x10 left its address; the neighbour queries move its
// column. The checked ones answer 0 at once where the column wraps, without a
// query (the flags stay set).
TEST(BlockQueries, NeighboursOfTheLastQuery) {
  struct Case {
    uint16_t entry;
    uint8_t column_before, column_after;
    uint8_t answer;
    bool queried;
    bool clears_flags;
  };
  const Case cases[] = {
      {0x13F5, 0x13, 0x12, 0, true, true},      {0x13FD, 0x13, 0x14, 1, true, true},
      {0x13F5, 0x00, 0xFF, 0x00, false, false}, {0x13FD, 0xFF, 0x00, 0x00, false, false},
      {0x14A6, 0x13, 0x12, 0, true, false},     {0x14AF, 0x13, 0x14, 1, true, false},
      {0x14A6, 0x00, 0xFF, 0, true, false},  // no wrap test: queries column FF
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      query_fixture(c);
      put(c, w_query_map_addr, {0xA1, t.column_before});
      memory(c, w_query_sram_bank) = 2;
      memory(c, w_query_mode) = 0x10;
      memory(c, w_query_special_flag) = 5;  // cleared by every query of bank 20
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " column " << int(t.column_before));
    EXPECT_EQ(memory(c, kColumn), t.column_after);
    EXPECT_EQ(c->a, t.answer);
    EXPECT_EQ(memory(c, w_query_mode), 0x10);
    EXPECT_EQ(memory(c, w_query_special_flag), t.queried ? 0 : 5);
    EXPECT_EQ(memory(c, w_probe_result), t.clears_flags ? 0 : 5);
    EXPECT_EQ(memory(c, w_ground_drift), t.clears_flags ? 0 : 5);
  }
}

// The row above page A0 is page 9F, or with w_level_type_flag page BF of the
// previous cartridge-RAM bank.
TEST(BlockQueries, RowAboveCrossesIntoThePreviousBankOnlyWithTheFlag) {
  for (const uint8_t flag : {0, 1}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, query_block_above, [&](QVContext* c) {
      query_fixture(c);
      put(c, w_query_map_addr, {0xA0, 0x13});
      memory(c, w_query_sram_bank) = 2;
      memory(c, w_query_mode) = 0x10;
      memory(c, w_level_type_flag) = flag;
      cartridge_ram(c, 1, 0xBF13) = kSolid;
      for (int bank : {0, 1}) vram_bank_byte(c, bank, 0x9F13) = kLevelAir;  // what page 9F reads
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_query_map_addr), flag ? 0xBF : 0x9F) << int(flag);
    EXPECT_EQ(memory(c, w_query_sram_bank), flag ? 1 : 2);
    if (flag) {
      EXPECT_EQ(c->a, 1);
    }
    EXPECT_EQ(memory(c, w_probe_result), 5) << "nothing cleared";
  }
}

}  // namespace

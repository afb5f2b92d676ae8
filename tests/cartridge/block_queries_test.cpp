// The block queries: the map address of the position or of a neighbour of the
// last query, the query mode, the cleared flags and the answer of bank 20's
// dispatch through level 0's table (solid 1, air 0).

#include "support/fixtures.h"

namespace {

constexpr uint16_t kMode = 0xC671, kProbeResult = 0xC689, kPushDirection = 0xC698;
constexpr uint16_t kPage = 0xC644, kColumn = 0xC645, kSramBank = 0xC68A;
constexpr uint16_t kTileEvent = 0xC672, kPushRequest = 0xC634, kVerdict = 0xC65A;
constexpr uint8_t kCallerBank = 0x07;
constexpr uint8_t kSolid = 0x05;

// The query position Y = 0213, X = 0135 is block row 0x21 (page A1 of bank 2),
// column 0x13, where a solid block stands; its neighbours hold air and a solid
// block.
void query_fixture(QVContext* ctx) {
  put(ctx, 0xFFA5, {0x02, 0x13, 0x01, 0x35});
  cartridge_ram(ctx, 2, 0xA112) = kLevelAir;
  cartridge_ram(ctx, 2, 0xA113) = kSolid;
  cartridge_ram(ctx, 2, 0xA114) = kSolid;
  put(ctx, kMode, {0x5A});
  for (uint16_t flag : {kProbeResult, kPushDirection, kTileEvent, kPushRequest}) memory(ctx, flag) = 5;
  memory(ctx, kVerdict) = 0x5A;
  memory(ctx, 0xFFA4) = kCallerBank;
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
    expect_bytes(c, {{kMode, t.mode}, {kPage, 0xA1}, {kColumn, 0x13}, {kSramBank, 2}, {kProbeResult, 0},
                     {kPushDirection, uint8_t(t.clears_push_direction ? 0 : 5)}});
    EXPECT_EQ(c->rom_bank, kCallerBank);
    EXPECT_EQ(memory(c, 0xFFA4), kCallerBank);
    EXPECT_EQ(memory(c, 0xFFA6), 0x10) << "the block's top";
    EXPECT_EQ(memory(c, kVerdict), 1);
    EXPECT_EQ(c->a, 1);
    if (t.mode == 0x80) {
      expect_bytes(c, {{kTileEvent, 0}, {kPushRequest, 0}});  // cleared by 20:4763
    } else {
      EXPECT_EQ(c->b, 1);
      expect_bytes(c, {{kTileEvent, 5}, {kPushRequest, 5}});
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
      put(c, kPage, {0xA1, t.column_before});
      memory(c, kSramBank) = 2;
      memory(c, kMode) = 0x10;
      memory(c, 0xC6E8) = 5;  // cleared by every query of bank 20
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " column " << int(t.column_before));
    EXPECT_EQ(memory(c, kColumn), t.column_after);
    EXPECT_EQ(c->a, t.answer);
    EXPECT_EQ(memory(c, kMode), 0x10);
    EXPECT_EQ(memory(c, 0xC6E8), t.queried ? 0 : 5);
    EXPECT_EQ(memory(c, kProbeResult), t.clears_flags ? 0 : 5);
    EXPECT_EQ(memory(c, kPushDirection), t.clears_flags ? 0 : 5);
  }
}

// The row above page A0 is page 9F, or with w_level_type_flag page BF of the
// previous cartridge-RAM bank.
TEST(BlockQueries, RowAboveCrossesIntoThePreviousBankOnlyWithTheFlag) {
  for (const uint8_t flag : {0, 1}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x14DD, [&](QVContext* c) {
      query_fixture(c);
      put(c, kPage, {0xA0, 0x13});
      memory(c, kSramBank) = 2;
      memory(c, kMode) = 0x10;
      memory(c, 0xC752) = flag;
      cartridge_ram(c, 1, 0xBF13) = kSolid;
      for (int bank : {0, 1}) vram_bank_byte(c, bank, 0x9F13) = kLevelAir;  // what page 9F reads
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, kPage), flag ? 0xBF : 0x9F) << int(flag);
    EXPECT_EQ(memory(c, kSramBank), flag ? 1 : 2);
    if (flag) {
      EXPECT_EQ(c->a, 1);
    }
    EXPECT_EQ(memory(c, kProbeResult), 5) << "nothing cleared";
  }
}

}  // namespace

// Bank 20's level collision: the block query's mode entries, dispatch and
// result tails, and the player's wall, head and position probes, run on both
// engines against fixture maps read through level 0's table (blocks of code 5
// are solid in every table, air passable).

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/code_layout.h"
#include "support/entry_trace.h"
#include "support/player_level.h"

namespace {

using player::block;
using player::put_position;
using player::word_at;

constexpr int kBank = 0x20;
constexpr uint8_t kSolid = 0x05;
constexpr uint16_t kColumn = w_query_map_addr + 1;

// A query point in block row 0x21 (page A1 of cartridge-RAM bank 2), column
// 0x13, 3 pixels into the block; every flag the query clears is set, and bank
// 20 mapped as the far calls map it.
void query_fixture(QVContext* c, uint8_t code) {
  put(c, h_query_y, {0x02, 0x13, 0x01, 0x35});
  cartridge_ram(c, 2, 0xA113) = code;
  for (uint16_t flag : {w_query_break, w_query_breaks_blocks, w_query_special_flag, w_query_floor_flag})
    memory(c, flag) = 1;
  memory(c, w_query_verdict) = 0x5A;
  memory(c, w_probe_result) = 0;
  use_tile_table(c, tile_behaviours_5766);
  map_rom_bank(c, kBank);
}

// Every mode entry: the mode, the map address and bank, the per-query flags
// cleared; a code and the code with bit 7 answer alike, solid moving the
// point to the block's top; cartridge-RAM bank 0 mapped again.
TEST(BlockQuery, EveryModeAnswersACodeAndItsBit7Alike) {
  struct Entry {
    uint16_t address;
    uint8_t mode;
  };
  const Entry entries[] = {{0x46D9, 0x01}, {0x46EB, 0x02}, {0x46F9, 0x04}, {0x470B, 0x40},
                           {0x4719, 0x08}, {0x473B, 0x10}, {0x4763, 0x80}};
  for (const Entry& e : entries) {
    for (const uint8_t code : {kSolid, uint8_t(kSolid | 0x80), kLevelAir, uint8_t(kLevelAir | 0x80)}) {
      SCOPED_TRACE(testing::Message() << std::hex << e.address << " code " << int(code));
      QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, e.address, [&](QVContext* c) { query_fixture(c, code); });
      QVContext* c = ctx.get();
      const uint8_t answer = (code & 0x7F) == kSolid ? 1 : 0;
      EXPECT_EQ(c->a, answer);
      if (e.mode == 0x10) {
        EXPECT_EQ(c->b, answer);
      }
      expect_bytes(c, {{w_query_mode, e.mode}, {w_query_map_addr, 0xA1}, {kColumn, 0x13}, {w_query_sram_bank, 2},
                       {w_query_verdict, answer},
                       {w_query_break, 0}, {w_query_breaks_blocks, 0}, {w_query_special_flag, 0},
                       {w_query_floor_flag, 0}, {h_sram_bank, 0}});
      EXPECT_EQ(word_at(c, h_query_y), answer ? 0x0210 : 0x0213);
      EXPECT_EQ(cartridge_ram(c, 2, 0xA113), code) << "the map unchanged";
    }
  }
}

// The solid tail answers 0 to a player's wall query after a frame on a slope,
// the point still moved to the block's top; any other query gets 1.
TEST(BlockQuery, SolidIsFreeForAPlayersWallQueryAfterASlope) {
  struct Case {
    uint16_t entry;
    uint8_t probe_result, slope_kind_prev, answer;
  };
  const Case cases[] = {{0x473B, 1, 0x11, 0}, {0x473B, 0, 0x11, 1}, {0x473B, 1, 0, 1}, {0x4719, 1, 0x11, 1}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      query_fixture(c, kSolid);
      memory(c, w_probe_result) = t.probe_result;
      memory(c, w_slope_kind_prev) = t.slope_kind_prev;
    });
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " " << int(t.probe_result) << int(t.slope_kind_prev));
    EXPECT_EQ(ctx->a, t.answer);
    EXPECT_EQ(memory(ctx.get(), w_query_verdict), t.answer);
    EXPECT_EQ(word_at(ctx.get(), h_query_y), 0x0210);
  }
}

// The neighbour entries move the last query's address in its mode: the
// columns wrap within the row page, the row above page A0 is page BF of the
// bank before; 474B answers in A and B.
TEST(BlockQuery, NeighboursOfTheLastQuery) {
  struct Case {
    uint16_t entry;
    uint8_t page, column, bank;
    uint8_t new_page, new_column, new_bank;
  };
  const Case cases[] = {{0x4727, 0xA1, 0x00, 2, 0xA1, 0xFF, 2},
                        {0x4731, 0xA1, 0xFF, 2, 0xA1, 0x00, 2},
                        {0x474B, 0xA0, 0x13, 2, 0xBF, 0x13, 1},
                        {0x474B, 0xA5, 0x13, 2, 0xA4, 0x13, 2}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      query_fixture(c, kLevelAir);
      put(c, w_query_map_addr, {t.page, t.column});
      memory(c, w_query_sram_bank) = t.bank;
      memory(c, w_query_mode) = 0x10;
      cartridge_ram(c, t.new_bank, uint16_t(t.new_page << 8 | t.new_column)) = kSolid;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " " << int(t.page) << ":" << int(t.column));
    expect_bytes(c, {{w_query_map_addr, t.new_page},
                     {kColumn, t.new_column},
                     {w_query_sram_bank, t.new_bank},
                     {w_query_mode, 0x10}});
    EXPECT_EQ(c->a, 1);
    if (t.entry == 0x474B) {
      EXPECT_EQ(c->b, 1);
    }
  }
}

// The player at Y 0180, X 0108 (block row 0x18, column 0x10, 8 pixels in)
// with the standing box, facing right, over a map of air.
constexpr uint16_t kY = 0x0180, kX = 0x0108;
void player_fixture(QVContext* c) {
  put_position(c, kY, kX);
  put(c, w_player_hitbox, {0xE5, 0xFF, 0xF7, 0x09});
  memory(c, w_player_facing) = 1;
  memory(c, w_ground_drift) = 0;
  memory(c, w_scroll_pending_x) = 0;
  use_tile_table(c, tile_behaviours_5766);
  map_rom_bank(c, 0x05);
}

// The wall probes' point: 7 pixels above the box's bottom (1 inside a block or
// in the form of C6E0), 1 pixel inside its side; the facing probe picks the
// side. Each side writes the point out once per lift, so both lifts of both
// sides also carry and borrow into the high bytes. Free everywhere, the point
// stays as asked.
TEST(WallProbes, ThePointBesideTheLowerBody) {
  struct Case {
    uint16_t stub;
    uint8_t facing, inside, form, left;
    uint16_t y, x;
    uint16_t player_y = kY, player_x = kX;
  };
  const Case cases[] = {{probe_facing_side, 1, 0, 0, 0xF7, kY - 8, kX + 8},
                        {probe_facing_side, 1, 1, 0, 0xF7, kY - 2, kX + 8},
                        {probe_facing_side, 1, 0, 1, 0xF7, kY - 2, kX + 8},
                        {probe_facing_side, 0, 0, 0, 0xF7, kY - 8, kX - 8},
                        {probe_right_side, 0, 0, 0, 0xF7, kY - 8, kX + 8},
                        {probe_left_side, 1, 0, 0, 0xF5, kY - 8, kX - 10},
                        {probe_facing_side, 0, 1, 0, 0xF7, kY - 2, kX - 8},
                        {probe_left_side, 1, 0, 1, 0xF5, kY - 2, kX - 10},
                        {probe_right_side, 1, 0, 0, 0xF7, 0x00F9, 0x0201, 0x0101, 0x01F9},
                        {probe_right_side, 1, 1, 0, 0xF7, 0x00FF, 0x0201, 0x0101, 0x01F9},
                        {probe_left_side, 0, 0, 0, 0xF7, 0x00F9, 0x00FF, 0x0101, 0x0107},
                        {probe_left_side, 0, 0, 1, 0xF7, 0x00FF, 0x00FF, 0x0101, 0x0107}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.stub, [&](QVContext* c) {
      player_fixture(c);
      put_position(c, t.player_y, t.player_x);
      memory(c, w_player_facing) = t.facing;
      memory(c, w_inside_block_flag) = t.inside;
      memory(c, w_form_flag_0b) = t.form;
      memory(c, w_player_hitbox + 2) = t.left;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.stub << " at " << t.player_y << "," << t.player_x << " facing "
                                    << int(t.facing) << " inside " << int(t.inside) << " form " << int(t.form));
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(word_at(c, h_query_y), t.y);
    EXPECT_EQ(word_at(c, h_query_x), t.x);
    expect_bytes(c, {{w_probe_result, 1}, {w_query_mode, 0x10}, {w_wall_probe_row, uint8_t(t.y & 0xF0)}});
  }
}

// A free point under a solid block row: the player ducks into the gap and is
// pushed 2 pixels, unless a flag forbids it; a blocked point answers its block,
// and while the status timer runs also asks the row above and answers 1; a
// body whose height lies in the point's row asks nothing above. Each side has
// its own copy of these first steps.
TEST(WallProbes, TheLowGap) {
  struct Case {
    const char* what;
    uint16_t stub;
    uint8_t held, facing, on_object, status_timer, top;
    bool lower_solid;
    uint8_t answer, crouched;
    int moved;
    uint8_t last_page;  // of the last query: row 0x17 is page B7, 0x16 page B6
  };
  const Case cases[] = {
      {"Right held", probe_right_side, player::kRight, 1, 0, 0, 0xE5, false, 0, 1, +2, 0xB6},
      {"nothing held, facing left", probe_right_side, 0, 0, 0, 0, 0xE5, false, 0, 1, -2, 0xB6},
      {"Left held, facing right", probe_right_side, player::kLeft, 1, 0, 0, 0xE5, false, 0, 1, -2, 0xB6},
      {"on an object", probe_right_side, player::kRight, 1, 1, 0, 0xE5, false, 1, 0, 0, 0xB6},
      {"status timer, blocked", probe_right_side, 0, 1, 0, 5, 0xE5, true, 1, 0, 0, 0xB6},
      {"the low box", probe_right_side, player::kRight, 1, 0, 0, 0xF8, false, 0, 0, 0, 0xB7},
      {"left probe, blocked", probe_left_side, 0, 0, 0, 0, 0xE5, true, 1, 0, 0, 0xB7},
      {"left probe, status timer, blocked", probe_left_side, 0, 0, 0, 5, 0xE5, true, 1, 0, 0, 0xB6},
      {"left probe, Left held", probe_left_side, player::kLeft, 0, 0, 0, 0xE5, false, 0, 1, -2, 0xB6},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.stub, [&](QVContext* c) {
      player_fixture(c);
      memory(c, w_joy_held) = t.held;
      memory(c, w_player_facing) = t.facing;
      memory(c, w_on_object) = t.on_object;
      memory(c, w_player_charge_timer) = t.status_timer;
      memory(c, w_player_hitbox) = t.top;
      memory(c, w_scroll_pending_x) = 0x10;
      const int column = t.stub == probe_left_side ? 0x10 : 0x11;  // of the point, 8 pixels beside X
      block(c, 0x16, column) = kSolid;
      if (t.lower_solid) block(c, 0x17, column) = kSolid;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(t.what);
    EXPECT_EQ(c->a, t.answer);
    EXPECT_EQ(memory(c, w_player_crouch), t.crouched);
    EXPECT_EQ(player::x_of(c), kX + t.moved);
    EXPECT_EQ(memory(c, w_scroll_pending_x), 0x10 + t.moved);
    EXPECT_EQ(memory(c, w_query_map_addr), t.last_page);
    if (t.status_timer) {
      EXPECT_EQ(memory(c, w_query_verdict), 1);
    }
  }
}

// A right probe against a solid block: the probe entered through the
// dispatcher, the table block that 4793's jump enters, the handler that its
// RST 28 selects, then only return points (each after a CALL) in bank 20, and
// last the far call's own return point.
TEST(WallProbes, EntryTraceOfAProbe) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  player_fixture(c);
  block(c, 0x17, 0x11) = kSolid;
  const std::vector<std::string> entries = traced_entries(c, [&] { dispatch_call(c, probe_right_side); });
  std::vector<std::string> bank_20;
  for (const std::string& e : entries) {
    if (e.rfind("32:", 0) == 0) bank_20.push_back(e);
  }
  bank_20.erase(std::unique(bank_20.begin(), bank_20.end()), bank_20.end());  // a fallback dispatched again
  ASSERT_GE(bank_20.size(), 4u);
  EXPECT_EQ(bank_20[0], "32:4011");
  bank_20.erase(std::remove(bank_20.begin(), bank_20.end(), "32:5767"), bank_20.end());  // the RST, if apart
  const auto table = std::find(bank_20.begin(), bank_20.end(), "32:5766");
  ASSERT_NE(table, bank_20.end());
  ASSERT_NE(table + 1, bank_20.end());
  EXPECT_EQ(*(table + 1), "32:47bc") << "the solid tail, level 0's handler of code 5";
  for (auto e = bank_20.begin() + 1; e != bank_20.end(); ++e) {
    if (e == table || e == table + 1) continue;
    const uint16_t address = uint16_t(std::stoul(e->substr(3), nullptr, 16));
    EXPECT_EQ(rom_byte(kBank, uint16_t(address - 3)), 0xCD) << *e << " follows no CALL";
  }
  std::string last;  // in ROM
  for (const std::string& e : entries) {
    if (std::stoul(e.substr(e.find(':') + 1), nullptr, 16) < 0x8000) last = e;
  }
  ASSERT_EQ(last.substr(0, 2), "0:");
  const unsigned last_address = unsigned(std::stoul(last.substr(2), nullptr, 16));
  EXPECT_TRUE(last_address > probe_right_side && last_address < probe_left_side) << last;
  EXPECT_EQ(c->a, 1);
}

// The head probe's standard path: the head point at the box's top (2 pixels
// higher while crouched), then by X's place in its column the column beside
// it; a corner hit is let through while the player acts, the player moved to
// 6 or 9 pixels into his column.
TEST(HeadProbe, TheStandardPathAndItsCorners) {
  struct Case {
    const char* what;
    uint8_t x_low, action, crouched;
    int solid_column;  // -1, 0 or +1 from the player's, in the head's row
    uint8_t answer, new_x_low;
    uint16_t head_y;
  };
  const Case cases[] = {
      {"8 in, free", 0x08, 0, 0, 0, 0, 0x08, kY - 27},
      {"8 in, a block above", 0x08, 0, 0, 2, 1, 0x08, kY - 27},  // 2: the head's own column
      {"4 in, above-left solid", 0x04, 0, 0, -1, 1, 0x04, kY - 27},
      {"4 in, above-left solid, acting", 0x04, 1, 0, -1, 0, 0x06, kY - 27},
      {"11 in, above-right solid, acting", 0x0B, 1, 0, +1, 0, 0x09, kY - 27},
      {"2 in, above-left solid", 0x02, 0, 0, -1, 1, 0x02, kY - 27},
      {"14 in, above-right solid", 0x0E, 0, 0, +1, 1, 0x0E, kY - 27},
      {"crouched", 0x08, 0, 1, 0, 0, 0x08, kY - 29},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, check_player_contact, [&](QVContext* c) {
      player_fixture(c);
      memory(c, w_player_x + 1) = t.x_low;
      memory(c, w_player_action) = t.action;
      memory(c, w_player_crouch) = t.crouched;
      if (t.solid_column) block(c, 0x16, 0x10 + (t.solid_column == 2 ? 0 : t.solid_column)) = kSolid;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(t.what);
    EXPECT_EQ(c->a, t.answer);
    EXPECT_EQ(memory(c, w_player_x + 1), t.new_x_low);
    EXPECT_EQ(memory(c, w_query_mode), 0x08);
    EXPECT_EQ(memory(c, w_probe_result), 1);
    if (t.solid_column == 0) {
      EXPECT_EQ(word_at(c, h_query_y), t.head_y);
    }
    EXPECT_EQ(memory(c, w_scroll_pending_x), 0) << "the correction leaves the pending scroll";
  }
}

// Every place of X in its block column (each has a case of its own), with the
// column beside it solid on the side it asks (left below 8, right from 8) or
// free: 0-3 and 12-15 answer the neighbour, 4-5 and 10-11 hit the corner (1,
// or while acting 0 with X moved to 6 or 9), 6-9 ask no neighbour.
TEST(HeadProbe, EachPlaceInTheColumn) {
  for (int n = 0; n < 16; ++n) {
    for (const uint8_t action : {0, 1}) {
      for (const bool solid : {false, true}) {
        QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, check_player_contact, [&](QVContext* c) {
          player_fixture(c);
          memory(c, w_player_x + 1) = uint8_t(n);
          memory(c, w_player_action) = action;
          if (solid) block(c, 0x16, n < 8 ? 0x0F : 0x11) = kSolid;
        });
        QVContext* c = ctx.get();
        SCOPED_TRACE(testing::Message() << "nibble " << n << " action " << int(action) << " solid " << solid);
        const bool corner = (n >= 4 && n <= 5) || (n >= 10 && n <= 11);
        const bool column = n <= 3 || n >= 12;
        const bool corrected = solid && corner && action;
        EXPECT_EQ(c->a, solid && (column || (corner && !action)) ? 1 : 0);
        EXPECT_EQ(memory(c, w_player_x + 1), corrected ? (n < 8 ? 6 : 9) : n);
        EXPECT_EQ(memory(c, w_player_x), 0x01);
        EXPECT_EQ(memory(c, w_query_break), 0) << "the result tails clear the permission";
      }
    }
  }
}

// The two-point paths at X 010C with the standard box: the status mode asks
// X - 4 and X + 4 at Y - 27 (also when a form is active), a form X - 6 and
// X + 6 at Y - 29; the second point only after a free first one (a solid
// answer moves the point's Y to its block's top, 0160).
TEST(HeadProbe, TheTwoPointPaths) {
  struct Case {
    const char* what;
    uint8_t status_mode, form;
    int solid_column;  // 0: none
    uint8_t answer;
    uint16_t last_x, last_y;
  };
  const Case cases[] = {
      {"status mode, free", 1, 0, 0, 0, kX + 4 + 4, kY - 27},
      {"status mode, right blocked", 1, 0, 0x11, 1, kX + 4 + 4, 0x0160},
      {"status mode and form", 1, 1, 0x11, 1, kX + 4 + 4, 0x0160},
      {"form, free", 0, 1, 0, 0, kX + 4 + 6, kY - 29},
      {"form, right blocked", 0, 1, 0x11, 1, kX + 4 + 6, 0x0160},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, check_player_contact, [&](QVContext* c) {
      player_fixture(c);
      memory(c, w_player_x + 1) = 0x0C;
      memory(c, w_player_attack_mode) = t.status_mode;
      memory(c, w_alt_tileset_active) = t.form;
      if (t.solid_column) block(c, 0x16, uint8_t(t.solid_column)) = kSolid;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(t.what);
    EXPECT_EQ(c->a, t.answer);
    EXPECT_EQ(word_at(c, h_query_x), t.last_x);
    EXPECT_EQ(word_at(c, h_query_y), t.last_y);
    EXPECT_EQ(memory(c, w_probe_result), 1);
    EXPECT_EQ(memory(c, w_query_mode), 0x08);
  }
  // A blocked first point (X 0102: X - 4 in column 0x0F) is the answer; the second is not asked.
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, check_player_contact, [&](QVContext* c) {
    player_fixture(c);
    memory(c, w_player_x + 1) = 0x02;
    memory(c, w_player_attack_mode) = 1;
    block(c, 0x16, 0x0F) = kSolid;
  });
  EXPECT_EQ(ctx->a, 1);
  EXPECT_EQ(word_at(ctx.get(), h_query_x), 0x00FE);
}

// The low states 0x0E and 0x0F ask 6 pixels either side of X (here 010C: the
// columns 0x10 and 0x11), 2 above the low box's top; with A newly pressed the
// action is set, and taken back when a point is blocked, the answer then the
// last verdict.
TEST(HeadProbe, TheLowStatesTwoPoints) {
  struct Case {
    uint8_t state, pressed;
    bool right_blocked;
    uint8_t answer, action;
  };
  const Case cases[] = {{0x0E, player::kA, false, 0, 1}, {0x0E, player::kA, true, 1, 0}, {0x0F, 0, true, 1, 0},
                        {0x0F, 0, false, 0, 0}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, check_player_contact, [&](QVContext* c) {
      player_fixture(c);
      memory(c, w_player_hitbox) = 0xF1;
      memory(c, w_player_state) = t.state;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_player_x + 1) = 0x0C;
      if (t.right_blocked) block(c, 0x16, 0x11) = kSolid;  // Y - 17 = 016F, X + 6 = 0112
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " pressed " << int(t.pressed));
    EXPECT_EQ(c->a, t.answer);
    EXPECT_EQ(memory(c, w_player_action), t.action);
    EXPECT_EQ(word_at(c, h_query_x), 0x0112) << "the second point";
  }
}

// The ground under the feet over a gap, standing on an object: 20:459B answers
// 1 at the player's Y, 20:460E the object's value after the left point; the
// body probe's point 4 pixels up borrows into Y's high byte.
TEST(PositionProbes, AGapAnObjectAndTheBody) {
  {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, probe_position_then_above, [](QVContext* c) {
      player_fixture(c);
      memory(c, w_on_object) = 1;
    });
    EXPECT_EQ(ctx->a, 1);
    EXPECT_EQ(memory(ctx.get(), w_query_verdict), 1);
    EXPECT_EQ(word_at(ctx.get(), h_query_y), kY);
    EXPECT_EQ(word_at(ctx.get(), h_query_x), kX + 6) << "the right point";
    EXPECT_EQ(memory(ctx.get(), w_query_mode), 0x04);
  }
  {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, probe_position_then_above_2, [](QVContext* c) {
      player_fixture(c);
      memory(c, w_on_object) = 2;
      memory(c, w_tile_event) = 0x41;
    });
    EXPECT_EQ(ctx->a, 2);
    EXPECT_EQ(memory(ctx.get(), w_query_verdict), 2);
    EXPECT_EQ(word_at(ctx.get(), h_query_x), kX - 6) << "the left point only";
    EXPECT_EQ(memory(ctx.get(), w_query_mode), 0x40);
    EXPECT_EQ(memory(ctx.get(), w_tile_event), 0);
  }
  {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, probe_four_pixels_above_player, [](QVContext* c) {
      player_fixture(c);
      put_position(c, 0x0102, kX);
      for (uint16_t mark : Addresses{w_inside_block_flag, w_exit_restore_view, w_push_request,
                                     w_current_dir}) memory(c, mark) = 1;
    });
    EXPECT_EQ(word_at(ctx.get(), h_query_y), 0x00FE);
    EXPECT_EQ(memory(ctx.get(), w_query_mode), 0x80);
    EXPECT_EQ(ctx->a, 0);
    expect_bytes(ctx.get(), {{w_inside_block_flag, 0}, {w_exit_restore_view, 0}, {w_push_request, 0},
                             {w_current_dir, 0}});
  }
}

// The ground probes' first query is the middle of the feet: solid there, the
// answer is 1 with the point at the block's top and no side asked.
TEST(PositionProbes, GroundUnderTheMiddle) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, probe_position_then_above, [](QVContext* c) {
    player_fixture(c);
    block(c, 0x18, 0x10) = kSolid;
    memory(c, w_ground_drift) = 2;
    memory(c, w_slope_kind_prev) = 0x11;
  });
  EXPECT_EQ(ctx->a, 1);
  EXPECT_EQ(word_at(ctx.get(), h_query_y), 0x0180);
  EXPECT_EQ(word_at(ctx.get(), h_query_x), kX);
  expect_bytes(ctx.get(), {{w_query_mode, 0x01}, {w_ground_drift, 0}, {w_slope_kind_prev, 0}});
}

// Where other Parts and the probes' own joins fix instructions in bank 20.
TEST(LevelCollisionLayout, AddressesOtherPartsFixStartInstructions) {
  expect_fixed_instructions(
      {
          {0x4011, 0x4019, 0x06, "the right probe past its first two stores (the facing probe's join)"},
          {0x4089, 0x4091, 0x06, "the left probe past its first two stores"},
          {0x4087, 0x4087, 0xAF, "the unreached clear-and-return"},
          {0x4087, 0x4088, 0xC9, "its return"},
          {0x4101, 0x4176, 0xCD, "the duck push's call of 00:2A90"},
          {0x4101, 0x417D, 0xCD, "the duck push's call of 00:2AA4"},
          {0x4369, 0x4369, 0x3E, "the low states' two points"},
          {0x43C3, 0x43C3, 0x3E, "the low states' two points with A newly pressed"},
          {0x43C3, 0x442E, 0xFA, "their blocked path's read of w_query_verdict"},
          {0x46D9, 0x46E8, 0xC3, "mode 0x01's jump to the dispatch"},
          {0x46EB, 0x46F6, 0xC3, "mode 0x02's jump"},
          {0x46F9, 0x4708, 0xC3, "mode 0x04's jump"},
          {0x470B, 0x4716, 0xC3, "mode 0x40's jump"},
          {0x4719, 0x4724, 0xC3, "mode 0x08's jump"},
          {0x4727, 0x472E, 0xC3, "the left neighbour's jump"},
          {0x4731, 0x4738, 0xC3, "the right neighbour's jump"},
          {0x473B, 0x4746, 0xCD, "mode 0x10's call of the dispatch"},
          {0x4763, 0x4775, 0xC3, "mode 0x80's jump"},
          {0x4778, 0x4793, 0xE9, "the dispatch's jump through HL"},
          {0x4794, 0x47A8, 0xC3, "the unreached jump to the solid tail"},
      },
      kBank);
  EXPECT_EQ(rom_word(kBank, 0x4177), 0x2A90);
  EXPECT_EQ(rom_word(kBank, 0x417E), 0x2AA4);
  for (const uint16_t jump : {0x46E9, 0x46F7, 0x4709, 0x4717, 0x4725, 0x472F, 0x4739, 0x4747, 0x4776}) {
    EXPECT_EQ(rom_word(kBank, jump), 0x4778) << std::hex << jump;
  }
  EXPECT_EQ(rom_word(kBank, 0x47A9), 0x47BC) << "the operands that body_20_47a9 starts on";
  EXPECT_EQ(rom_byte(kBank, 0x473A), 0x47) << "the jump's last byte, where body_20_473a starts";
}

}  // namespace

// The head probe of the B action, 20:4497, through its far call 00:0D89 on
// both engines: the point 2 pixels above the box's top at the player's X, the
// columns beside it by X's place in its block column, and the corners, which
// are always let through with the player moved inward. And the low state 0x0E
// asking it when B is newly pressed.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using player::block;
using player::put_position;
using player::word_at;

constexpr uint8_t kSolid = 0x05;

// The player at Y 0180 in the low box (top -15: the head point is Y - 17 =
// 016F, row 0x16) at X 01xx (column 0x10).
constexpr uint16_t kY = 0x0180;
void low_player(QVContext* c, uint8_t x_low) {
  put_position(c, kY, uint16_t(0x0100 | x_low));
  put(c, w_player_hitbox, {0xF1, 0xFF, 0xF7, 0x09});
  memory(c, w_query_break) = 0;
  memory(c, w_scroll_pending_x) = 0;
  use_tile_table(c, tile_behaviours_5766);
  map_rom_bank(c, 0x05);
}

// The load of X's low byte at 44EE, whose last byte starts the corner snap's
// own translation (PUSH DE) in step at 44F1; the entries on operand bytes.
TEST(HeadProbeBAction, Layout) {
  expect_fixed_instructions({{0x4497, 0x44EE, 0xFA, "the load of X's low byte"},
                             {0x4497, 0x44F1, 0xE6, "the snap's AND 0xF0"},
                             {0x4497, 0x44F9, 0xC9, "the snap's return"}},
                            0x20);
  EXPECT_EQ(rom_byte(0x20, 0x44F0), 0xD5) << "PUSH DE";
  expect_straight_runs(0x20, {{0x4497, {0x4497, 0x44F3, 0x44F5, 0x44F8},
                               {0x4498, 0x44CD, 0x44DA, 0x44EA, 0x44EB, 0x44F0, 0x44FB, 0x4517, 0x4521, 0x4525}}});
}

TEST(HeadProbeBAction, ThePointIsTwoAboveTheLowBox) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, probe_side_by_x, [](QVContext* c) {
    low_player(c, 0x08);
    put_position(c, 0x0140, 0x0108);
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(word_at(c, h_query_y), 0x012F);
  EXPECT_EQ(word_at(c, h_query_x), 0x0108);
  EXPECT_EQ(memory(c, w_query_mode), 0x08);
  EXPECT_EQ(memory(c, w_probe_result), 1);
  EXPECT_EQ(c->a, 0);
}

TEST(HeadProbeBAction, ColumnsAndCornersByXInItsColumn) {
  struct Case {
    const char* what;
    uint8_t x_low;
    int solid_column;  // from the player's column in the head's row; 0: none, 2: the head's own
    uint8_t answer, new_x_low;
    uint16_t last_query_x;  // the last query's point: the neighbours keep the head's
  };
  const Case cases[] = {
      {"5 in, above-left solid: moved to 6, free", 0x05, -1, 0, 0x06, 0x0105},
      {"4 in, above-left free", 0x04, 0, 0, 0x04, 0x0104},
      {"10 in, above-right solid: moved to 9, free", 0x0A, +1, 0, 0x09, 0x010A},
      {"14 in, above-right solid", 0x0E, +1, 1, 0x0E, 0x010E},
      {"14 in, above-right free", 0x0E, 0, 0, 0x0E, 0x010E},
      {"2 in, above-left solid", 0x02, -1, 1, 0x02, 0x0102},
      {"7 in, one query", 0x07, -1, 0, 0x07, 0x0107},
      {"5 in, a block above: no correction", 0x05, 2, 1, 0x05, 0x0105},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, probe_side_by_x, [&](QVContext* c) {
      low_player(c, t.x_low);
      if (t.solid_column) block(c, 0x16, 0x10 + (t.solid_column == 2 ? 0 : t.solid_column)) = kSolid;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->a, t.answer);
    EXPECT_EQ(memory(c, w_player_x + 1), t.new_x_low);
    EXPECT_EQ(word_at(c, h_query_x), t.last_query_x);
    EXPECT_EQ(memory(c, w_query_mode), 0x08);
    EXPECT_EQ(memory(c, w_query_break), 0) << "the result tails leave it at 0";
    EXPECT_EQ(memory(c, w_scroll_pending_x), 0) << "the correction leaves the pending scroll";
  }
}

// The break permission: the neighbour query of the outer quarters runs with
// w_query_break 1; the head point with the value at entry, the corner query
// with what the head point's result tail left (0).
TEST(HeadProbeBAction, BreakPermissionOnlyForTheOuterQuarters) {
  struct Case {
    uint8_t x_low, at_entry;
    uint16_t neighbour;
    uint8_t break_at_neighbour;
  };
  for (const Case& t : {Case{0x0E, 0, 0x4731, 1}, Case{0x01, 0, 0x4727, 1}, Case{0x05, 0, 0x4727, 0},
                        Case{0x0B, 0, 0x4731, 0}, Case{0x05, 1, 0x4727, 0}}) {
    Machines m(QV_TEST_COLOUR);
    uint8_t at_head = 0xFF, at_neighbour = 0xFF;
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      low_player(c, t.x_low);
      memory(c, w_query_break) = t.at_entry;
      c->pc = probe_side_by_x;
      push_word(c, 0xFFFF);
      for (int step = 0; step < 100000 && c->pc != 0xFFFF; ++step) {
        if (c->rom_bank == 0x20 && c->pc == 0x4719) at_head = memory(c, w_query_break);
        if (c->rom_bank == 0x20 && c->pc == t.neighbour) at_neighbour = memory(c, w_query_break);
        qv_debug_step(c, c == m.interpreted.get() ? 1 : 0);
      }
    }
    EXPECT_EQ(at_head, t.at_entry) << std::hex << int(t.x_low);
    EXPECT_EQ(at_neighbour, t.break_at_neighbour) << std::hex << int(t.x_low);
  }
}

// The low state 0x0E asks it when B is newly pressed, in the player's update.
TEST(HeadProbeBAction, AskedByTheLowStateWithB) {
  player::Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    player::stand_on_floor(c);
    memory(c, w_player_state) = 0x0E;
    memory(c, w_player_hitbox) = 0xF1;
  });
  f.run(player::buttons(player::kDown));
  const StoppedCall call = f.run(player::buttons(player::kDown | player::kB, player::kB), {probe_head_b_action});
  EXPECT_TRUE(call.at(probe_head_b_action).reached);
  EXPECT_EQ(call.at(probe_head_b_action).rom_bank, 0x20);
  expect_rom_code_translated(f.c());
}

}  // namespace

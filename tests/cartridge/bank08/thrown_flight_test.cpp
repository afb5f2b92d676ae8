// The flights of a thrown object (08:48A4 and 4939 for a normal throw to the
// left and right, 4A10 and 4AA3 for a charged one), each update entered
// through its far jump from a handler's call: the flight through open air
// from the vertical step tables, the landing, ceiling and wall probes and the
// states they choose, the charged flights' screen band, and where the
// routines' instructions and step tables lie.

#include <algorithm>

#include "support/code_layout.h"
#include "support/far_call_stubs.h"

namespace {

constexpr uint8_t kSolid = 0x05, kWater = 0x7C;  // level 21's table, which the map of air reads
constexpr uint8_t kSlopeOrBlockUnder = 0x4F;    // answers 0x10 to a query at row 3, column 1 of it
constexpr uint8_t kUnwritten = 0x5A;

// The Part's vertical step tables, index 0 to 30; the end marker follows.
using Steps = std::vector<int>;
const Steps kNormal = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5};
const Steps kNormalHeavy = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3,
                            3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5};
const Steps kCharged = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
const Steps kChargedHeavy = {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                             3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4};
const Steps kSlowNormal = {-4, -4, -4, -4, -4, -4, -3, -3, -3, -3, -3, -3, -2, -2, -1, -1,
                           0,  0,  0,  1,  1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  5};
const Steps kSlowNormalHeavy = {-4, -4, -4, -3, -3, -3, -2, -2, -1, -1, 0, 0, 0, 1, 1, 1,
                                2,  2,  3,  3,  3,  4,  4,  4,  5,  5,  5, 5, 5, 5, 5};
const Steps kSlowCharged = {-7, -7, -7, -7, -6, -6, -6, -6, -5, -5, -5, -5, -4, -4, -4, -3,
                            -3, -3, -2, -2, -1, 0,  0,  0,  0,  1,  1,  2,  3,  4,  5};
const Steps kSlowChargedHeavy = {-7, -6, -5, -5, -5, -4, -4, -4, -3, -3, -3, -3, -2, -2, -1, -1,
                                 0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6};

// A member of the family: its far jump and entry, the direction of its
// motion, the return points of its landing, ceiling and wall probes, its
// landing tail, its state, the states of a landing (from a landing probe's
// strength of 3), a ceiling and a wall hit and its four tables
// (speed not 1, the same with props bit 7, speed 1, speed 1 with bit 7).
struct Flight {
  const char* name;
  uint16_t stub, routine;
  int direction;
  bool charged;
  uint16_t after_landing_probe, after_ceiling_probe, after_wall_probe, landing_tail;
  uint8_t state, landing_state, ceiling_state, wall_state;
  uint16_t table;
  const Steps* steps[4];
};

const Flight kFlights[] = {
    {"normal left", 0x3AAC, 0x48A4, -1, false, 0x48C3, 0x48F2, 0x4918, 0x5052, 78, 34, 20, 21, 0x40C0,
     {&kNormal, &kNormalHeavy, &kSlowNormal, &kSlowNormalHeavy}},
    {"normal right", 0x3AB9, 0x4939, +1, false, 0x4958, 0x4987, 0x49AA, 0x5133, 79, 35, 21, 20, 0x40C0,
     {&kNormal, &kNormalHeavy, &kSlowNormal, &kSlowNormalHeavy}},
    {"charged left", 0x3AC6, 0x4A10, -1, true, 0x4A2F, 0x4A5E, 0x4A84, 0x5052, 76, 34, 10, 10, 0x4100,
     {&kCharged, &kChargedHeavy, &kSlowCharged, &kSlowChargedHeavy}},
    {"charged right", 0x3AD3, 0x4AA3, +1, true, 0x4AC2, 0x4AF1, 0x4B14, 0x5133, 77, 35, 10, 10, 0x4100,
     {&kCharged, &kChargedHeavy, &kSlowCharged, &kSlowChargedHeavy}},
};

// The object in the middle of a map of air, its box top -12, bottom 0, left
// -4, right +3, as a throw leaves it; bit 2 of its flags set.
constexpr uint16_t kY = 0x0288, kX = 0x0188;
constexpr uint8_t kTop = 0xF4, kLeft = 0xFC, kRight = 0x03;

struct Start {
  uint8_t speed = 3;
  uint8_t index = 0;
  uint8_t descending = 0;
  uint8_t props = 0;
  uint8_t top = kTop, left = kLeft;
  uint8_t screen_x = 0x50;
};

uint16_t word_at(QVContext* c, uint16_t address) { return uint16_t(memory(c, address) | memory(c, address + 1) << 8); }

// The map byte of the block that holds the point.
uint8_t& block_at(QVContext* c, uint16_t y, uint16_t x) {
  const int row = y >> 4;
  return cartridge_ram(c, 1 + row / 32, uint16_t((0xA0 + row % 32) << 8 | (x >> 4 & 0xFF)));
}

void thrown_object(QVContext* c, const Flight& f, const Start& s) {
  put_word(c, h_obj_y, kY);
  put_word(c, h_obj_x, kX);
  put(c, h_obj_box, {s.top, 0x00, s.left, kRight});
  memory(c, h_obj_props) = s.props;
  memory(c, h_obj) = 0x05;
  memory(c, h_obj_screen_x) = s.screen_x;
  put(c, h_obj_work, {0, s.descending, 0, s.speed, s.index});
  memory(c, h_obj_state) = f.state;
  for (uint16_t mark : {w_query_breaks_blocks, w_query_block_mark, w_query_special_flag, w_player_point})
    memory(c, mark) = kUnwritten;
}

// One update: the far jump called from a handler in bank 07, run to its
// return on both engines; the fixture runs before it on each machine. The
// routine leaves through the tail with the handler's bank and stack back,
// having run translated throughout.
StoppedCall update(Machines& m, const Flight& f, const std::function<void(QVContext*)>& fixture = {}) {
  const StoppedCall call = call_on_both(m, f.stub, [&](QVContext* c) {
    far_call_caller(c);
    if (fixture) fixture(c);
  }, {f.after_landing_probe, f.after_ceiling_probe, f.after_wall_probe, f.landing_tail, restore_saved_bank});
  EXPECT_TRUE(call.at(restore_saved_bank).reached);
  expect_caller_bank(m.dispatched.get());
  EXPECT_TRUE(rom_fallback_sites(m.dispatched.get()).empty()) << "ROM code ran in the interpreter";
  return call;
}

int step_of(const Steps& steps, int index) { return steps[std::min(index, 30)]; }

// After a normal throw of speed 3 the first two updates (steps 0, 0) neither
// move the object vertically nor probe for ground; the third (step 1) sets
// the descending flag; the landing probe first runs in the fourth update.
TEST(ThrownFlight, ANormalThrowOfSpeed3ProbesForGroundFirstInTheFourthUpdate) {
  for (const Flight& f : {kFlights[0], kFlights[1]}) {
    SCOPED_TRACE(f.name);
    Machines m(QV_TEST_COLOUR);
    thrown_object(m.interpreted.get(), f, {});
    thrown_object(m.dispatched.get(), f, {});
    const int y_after[] = {kY, kY, kY + 1, kY + 2};
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(testing::Message() << "update " << n);
      const StoppedCall call = update(m, f);
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(call.stops[0].reached, n == 4) << "the landing probe";
      EXPECT_EQ(word_at(c, h_obj_x), kX + f.direction * 3 * n);
      EXPECT_EQ(word_at(c, h_obj_y), y_after[n - 1]);
      expect_bytes(c, {{h_obj_descending, uint8_t(n >= 3)}, {h_obj_motion_index, uint8_t(n)}, {h_obj_state, f.state},
                       {w_player_point, uint8_t(n >= 3)}});
    }
  }
}

// Through open air every member reads the step of its table at the index,
// one update after another, and advances the index; at index 31 the last
// step repeats and the index stays. The table is chosen by a speed of 1 and
// by props bit 7; a speed of 0 reads the first table and leaves X.
TEST(ThrownFlight, FlightsThroughOpenAirFollowTheirTables) {
  struct Case {
    uint8_t speed, props;
    int table;  // into Flight::steps
  };
  const Case cases[] = {{3, 0x00, 0}, {2, 0x80, 1}, {1, 0x00, 2}, {1, 0x80, 3}, {0, 0x00, 0}, {4, 0x7F, 0}};
  for (const Flight& f : kFlights) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << f.name << ", speed " << int(t.speed) << ", props " << std::hex
                                      << int(t.props));
      Machines m(QV_TEST_MONOCHROME);
      const Steps& steps = *f.steps[t.table];
      int y = kY, descending = 0;
      for (int n = 0; n < 34; ++n) {
        SCOPED_TRACE(testing::Message() << "update " << std::dec << n + 1);
        update(m, f, [&](QVContext* c) {
          if (n == 0) thrown_object(c, f, {.speed = t.speed, .props = t.props});
        });
        const int step = step_of(steps, n);
        y += step;
        if (step != 0) descending = step > 0;
        QVContext* c = m.dispatched.get();
        EXPECT_EQ(word_at(c, h_obj_y), uint16_t(y));
        EXPECT_EQ(word_at(c, h_obj_x), uint16_t(kX + f.direction * t.speed * (n + 1)));
        expect_bytes(c, {{h_obj_motion_index, uint8_t(std::min(n + 1, 31))}, {h_obj_descending, uint8_t(descending)},
                         {w_player_point, uint8_t(step)}, {h_obj_state, f.state}});
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

// A block in the way ends the flight before the move: ground under a
// descending object (the landing tail puts it on the block's top, lowers
// the speed by 1 after no slope and chooses the landing state), a ceiling at the box's top edge, whether rising or descending, a
// wall at Y - 8 beside the box. The object stays where it was.
TEST(ThrownFlight, BlocksInTheWayEndTheFlight) {
  enum Where { ground, ceiling, wall };
  struct Case {
    const char* what;
    Where where;
    uint8_t descending;
    uint8_t code;
    uint8_t top, left;
  };
  const Case cases[] = {
      {"ground", ground, 1, kSolid, kTop, kLeft},
      {"ceiling, rising", ceiling, 0, kSolid, kTop, kLeft},
      {"ceiling, descending", ceiling, 1, kSolid, kTop, kLeft},
      {"ceiling answering 0x10", ceiling, 0, kSlopeOrBlockUnder, kTop, kLeft},
      {"ceiling, top offset +4: Y - 252", ceiling, 0, kSolid, 0x04, kLeft},
      {"ceiling, top offset 0", ceiling, 0, kSolid, 0x00, kLeft},
      {"wall", wall, 0, kSolid, kTop, kLeft},
      {"wall, descending", wall, 1, kSolid, kTop, kLeft},
      {"wall, left offset +2: X - 254", wall, 0, kSolid, kTop, 0x02},
  };
  for (const Flight& f : kFlights) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << f.name << ", " << t.what);
      Machines m(QV_TEST_COLOUR);
      const int top = int8_t(t.top) <= 0 ? int8_t(t.top) : t.top - 256;
      const int side = f.direction < 0 ? (int8_t(t.left) <= 0 ? int8_t(t.left) : t.left - 256) : kRight;
      // The probe point at Y 3 of its block where the block answers 0x10,
      // else at Y 12, so that a wall block is not under the object too; at X
      // 1, or 14 for a wall on the left, which the ceiling probe above the
      // object then misses.
      const uint16_t y = uint16_t(t.where == ground ? kY : t.where == ceiling ? kY + top : kY - 8);
      const uint16_t x = uint16_t(t.where == wall ? kX + side : kX);
      const int row = t.code == kSolid ? 12 : 3;
      const int column = t.where == wall && f.direction < 0 ? 14 : 1;
      const uint16_t y0 = uint16_t(kY + row - (y & 0x0F)), x0 = uint16_t(kX + column - (x & 0x0F));
      const StoppedCall call = update(m, f, [&](QVContext* c) {
        thrown_object(c, f, {.descending = t.descending, .top = t.top, .left = t.left});
        put_word(c, h_obj_y, y0);
        put_word(c, h_obj_x, x0);
        memory(c, w_slope_kind) = 0;
        block_at(c, uint16_t(y0 + y - kY), uint16_t(x0 + x - kX)) = t.code;
      });
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(word_at(c, h_obj_x), x0) << "moved sideways";
      EXPECT_EQ(call.stops[1].reached, t.where != ground) << "the ceiling probe";
      EXPECT_EQ(call.stops[2].reached, t.where == wall) << "the wall probe";
      EXPECT_EQ(call.stops[3].reached, t.where == ground) << "the landing tail";
      if (t.where == ground) {
        EXPECT_EQ(word_at(c, h_obj_y), y0 & 0xFFF0) << "the block's top";
        expect_bytes(c, {{h_obj_state, f.landing_state}, {h_obj_speed, 2}});
        continue;
      }
      if (t.code == kSlopeOrBlockUnder) {
        EXPECT_EQ(call.stops[1].a, 0x10) << "the fixture's block answers 0x10";
      }
      EXPECT_EQ(word_at(c, h_obj_y), y0);
      expect_bytes(c, {{h_obj_state, t.where == ceiling ? f.ceiling_state : f.wall_state},
                       {w_player_point, t.descending ? uint8_t(3) : kUnwritten}, {h_obj_motion_index, 0}});
    }
  }
}

// A landing probe that finds nothing but water, a block that sets
// w_query_special_block and reports nothing solid at once, ends the object
// (state 10) and leaves w_query_breaks_blocks set for the next query. A wall
// probe's answer of 0x10 does not stop the flight.
TEST(ThrownFlight, SpecialBlocksAndSlopes) {
  for (const Flight& f : kFlights) {
    SCOPED_TRACE(f.name);
    Machines m(QV_TEST_COLOUR);
    StoppedCall call = update(m, f, [&](QVContext* c) {
      thrown_object(c, f, {.descending = 1});
      block_at(c, kY, kX) = kWater;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_FALSE(call.stops[1].reached) << "the ceiling probe";
    EXPECT_EQ(word_at(c, h_obj_x), kX);
    expect_bytes(c, {{h_obj_state, 10}, {w_query_breaks_blocks, 1}, {w_query_block_mark, 0}, {w_player_point, 3}});
    EXPECT_NE(memory(c, w_query_special_flag), 0);

    const uint16_t wall_x = uint16_t(f.direction < 0 ? kX - 4 : kX + kRight);
    const uint16_t x0 = uint16_t(kX + 1 - (wall_x & 0x0F));
    const uint16_t y0 = uint16_t(kY + 3 - ((kY - 8) & 0x0F));
    call = update(m, f, [&](QVContext* c2) {
      block_at(c2, kY, kX) = kLevelAir;
      thrown_object(c2, f, {});
      put_word(c2, h_obj_y, y0);
      put_word(c2, h_obj_x, x0);
      block_at(c2, y0 - 8, uint16_t(x0 + wall_x - kX)) = kSlopeOrBlockUnder;
    });
    EXPECT_EQ(call.at(f.after_wall_probe).a, 0x10) << "the fixture's block answers 0x10";
    EXPECT_EQ(word_at(c, h_obj_x), uint16_t(x0 + f.direction * 3));
    EXPECT_EQ(memory(c, h_obj_state), f.state);
  }
}

// The charged flights stop striking other objects (flags bit 2 cleared) while
// the previous update's screen X lies in their band, C8-D7 for the flight to
// the left and D8-E7 for the one to the right; the normal flights never.
TEST(ThrownFlight, ChargedFlightsStopStrikingInTheirScreenBand) {
  for (const Flight& f : kFlights) {
    for (const int screen_x : {0xC7, 0xC8, 0xD7, 0xD8, 0xE7, 0xE8}) {
      SCOPED_TRACE(testing::Message() << f.name << ", screen X " << std::hex << screen_x);
      Machines m(QV_TEST_COLOUR);
      update(m, f, [&](QVContext* c) { thrown_object(c, f, {.screen_x = uint8_t(screen_x)}); });
      const int band = f.direction < 0 ? 0xC8 : 0xD8;
      const bool cleared = f.charged && screen_x >= band && screen_x < band + 0x10;
      EXPECT_EQ(memory(m.dispatched.get(), h_obj), cleared ? 0x01 : 0x05);
    }
  }
}

// The step tables the flights read, each 31 steps and the end marker; the
// return point of each block query, after its call; the entries.
TEST(ThrownFlight, TablesQueriesAndEntriesLieWhereTheCartridgeNamesThem) {
  for (const Flight& f : kFlights) {
    SCOPED_TRACE(f.name);
    const uint16_t tables[4] = {f.table, uint16_t(f.table + 0x20), uint16_t(f.table + 0x80),
                                uint16_t(f.table + 0xA0)};
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(int8_t(rom_byte(8, tables[k] + i)), (*f.steps[k])[i]) << std::hex << tables[k] << " + " << i;
      }
      EXPECT_EQ(rom_byte(8, tables[k] + 31u), 0x80) << std::hex << tables[k];
    }
    expect_fixed_operands(8, {
                                 {f.routine, uint16_t(f.after_landing_probe - 3), 0xCD, 0x140F, "landing probe"},
                                 {f.routine, uint16_t(f.after_ceiling_probe - 3), 0xCD, 0x1481, "ceiling probe"},
                                 {f.routine, uint16_t(f.after_wall_probe - 3), 0xCD, 0x14B8, "wall probe"},
                             });
    EXPECT_EQ(rom_word(0, f.stub + 11u), f.routine);
  }
}

}  // namespace

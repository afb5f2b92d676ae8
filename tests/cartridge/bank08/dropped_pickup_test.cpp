// The dropped pickup, update by update on both engines: the empty templates'
// handler, the initialiser's hundred pickup, the half-rate gate, the ageing
// spin, the launch away from the player, the bounces, falls and rolls on a
// level map, the rest, the drop of a resting pickup and the blinking.

#include <algorithm>
#include <functional>
#include <tuple>

#include "support/far_call_stubs.h"
#include "support/player_level.h"

namespace {

using player::block;
using player::kSolid;
using player::kWater;

constexpr uint8_t kHiddenBit = 0x10;

// Map row 10 is the floor: its top, Y 00A0, is the surface a pickup rests on.
constexpr int kFloorRow = 10;
constexpr uint16_t kSurface = 0x00A0, kStartX = 0x0100;

uint16_t word_at(QVContext* c, uint16_t address) { return uint16_t(memory(c, address) | memory(c, address + 1) << 8); }

void put_position(QVContext* c, uint16_t y, uint16_t x) {
  put(c, h_obj_y, {uint8_t(y), uint8_t(y >> 8), uint8_t(x), uint8_t(x >> 8)});
}

// Blocks of a map row, from column `first` to `last`.
void solid_row(QVContext* c, int row, int first, int last) {
  for (int column = first; column <= last; ++column) block(c, row, column) = kSolid;
}

// A pickup as the child spawn makes it from 3E:4B67 (flags 41, work bytes 4,
// 4, 0, 2, 0), at (y, x) in `state`, on screen at X 50 like the player, with
// bank 08 mapped and no sound requested.
void pickup(QVContext* c, uint16_t y, uint16_t x, uint8_t state) {
  map_rom_bank(c, 0x08);
  put(c, h_obj, {0x41, 0x00, 0x00, 0, 0, 0, 0, 0x00, 0x00, 0x02, 0xF4, 0x00, 0xFC, 0x03, 0x50, 0x50,
                  0x00, 0x01, 0x03, 0x40, 0x03, 0x04, 0x04, 0x00, 0x02, 0x00, 0x00, state, 0x00, 0x00, 0xC5, 0x74});
  put_position(c, y, x);
  memory(c, h_frame_tick) = 2;
  memory(c, w_player_screen_x) = 0x50;
  put(c, h_sfx_request, {0x5A, 0x5A});
}

// Both machines with one fixture; each update calls a handler on both and
// expects one machine state.
struct Pickup {
  explicit Pickup(const std::function<void(QVContext*)>& fixture) : m(QV_TEST_COLOUR) {
    fixture(m.interpreted.get());
    fixture(m.dispatched.get());
  }
  void update(uint16_t handler = pickup_update) { call_on_both(m, handler, [](QVContext*) {}, {}); }
  void on_both(const std::function<void(QVContext*)>& change) {
    change(m.interpreted.get());
    change(m.dispatched.get());
  }
  uint8_t& at(uint16_t address) { return memory(m.dispatched.get(), address); }
  uint16_t y() { return word_at(m.dispatched.get(), h_obj_y); }
  uint16_t x() { return word_at(m.dispatched.get(), h_obj_x); }
  void expect_translated() { EXPECT_TRUE(rom_fallback_sites(m.dispatched.get()).empty()); }
  Machines m;
};

// Freed in one update: a collected pickup (state 0x18) and a blinking one at
// the count's end.
TEST(DroppedPickup, FreedObjectsClearTheirFlags) {
  struct Case {
    const char* name;
    uint8_t state, count;
  };
  for (const Case& t : {Case{"collected", 0x18, 4}, Case{"blinking over", 0x17, 0}}) {
    SCOPED_TRACE(t.name);
    Pickup p([&](QVContext* c) {
      pickup(c, kSurface, kStartX, t.state);
      memory(c, h_obj_countdown) = t.count;
    });
    p.update();
    EXPECT_EQ(p.at(h_obj), 0);
    p.expect_translated();
  }
}

// The initialiser makes a hundred pickup when h_frame_tick - 1 is a multiple
// of 64, keeping the props' bits 6-7; either pickup launches in its first
// update, and the hundred pickup asks for sound effect D8 in its second. The
// hundred template's pickup starts without the initialiser.
TEST(DroppedPickup, InitialiserMakesAHundredPickupOneFrameIn64) {
  struct Case {
    uint16_t handler;
    uint8_t tick, props, attr;
    bool hundred;
  };
  const Case cases[] = {{start_pickup, 0x01, 0xC2, 0x01, true}, {start_pickup, 0x41, 0x02, 0x01, true},
                        {start_pickup, 0x00, 0xC2, 0x01, false}, {start_pickup, 0x02, 0xC2, 0x01, false},
                        {pickup_update, 0x02, 0x33, 0x10, true}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.handler << " tick " << int(t.tick));
    Pickup p([&](QVContext* c) {
      pickup(c, kSurface, kStartX, 0x19);
      memory(c, h_frame_tick) = t.tick;
      memory(c, h_obj_props) = t.props;
      memory(c, h_obj_attr) = t.attr;
      put_word(c, h_obj_handler, t.handler);
    });
    p.update(t.handler);
    EXPECT_EQ(word_at(p.m.dispatched.get(), h_obj_handler), pickup_update);
    EXPECT_EQ(p.at(h_obj_prestep), 0x8F);
    EXPECT_EQ(p.at(h_obj_state), 0x1A);
    EXPECT_EQ(p.at(h_obj), 0x49) << "never struck";
    const bool made_hundred = t.handler == start_pickup && t.hundred;
    EXPECT_EQ(p.at(h_obj_props), made_hundred ? (t.props & 0xC0) | 0x33 : t.props);
    EXPECT_EQ(p.at(h_obj_attr), t.hundred ? 0x10 : 0x01);
    p.update();
    EXPECT_EQ(p.at(h_sfx_request), 0x5A);
    EXPECT_EQ(p.at(h_sfx_request + 1), t.hundred ? 0xD8 : 0x5A);
    p.expect_translated();
  }
}

// Screen positions compare as X + 42: a tie flies right, X 250 (-6) is left of
// a player at 10. The medium bounce's rise follows with the template's rise
// count 4 and index 0.
TEST(DroppedPickup, LaunchFliesAwayFromThePlayer) {
  struct Case {
    uint8_t pickup_x, player_x, state;
  };
  for (const Case& t : {Case{0x50, 0x50, 0x07}, Case{0x4F, 0x50, 0x06}, Case{0x51, 0x50, 0x07}, Case{250, 10, 0x06}}) {
    SCOPED_TRACE(testing::Message() << int(t.pickup_x) << " against " << int(t.player_x));
    Pickup p([&](QVContext* c) {
      pickup(c, kSurface, kStartX, 0x1A);
      memory(c, h_obj_screen_x) = t.pickup_x;
      memory(c, w_player_screen_x) = t.player_x;
    });
    p.update();
    EXPECT_EQ(p.at(h_obj_state), t.state);
    EXPECT_EQ(p.at(h_obj_countdown), 4);
    EXPECT_EQ(p.at(h_obj_motion_index), 0);
  }
}

// The frames run 0, 1, 2, 3, 0, ..., the first change at the third update;
// each change reloads the timer with the delay of the age it has reached: 3
// below 50, 5 below 100, 7 up to 150, and 9 once the age has stayed at 150.
TEST(DroppedPickup, AgeingSlowsTheSpin) {
  std::vector<int> expected;
  const std::tuple<int, int, int> runs[] = {{3, 48, 3}, {51, 96, 5}, {101, 150, 7}, {157, 190, 9}};
  for (const auto& [first, last, step] : runs) {
    for (int update = first; update <= last; update += step) expected.push_back(update);
  }
  Pickup p([](QVContext* c) {
    pickup(c, kSurface, kStartX, 0x17);  // blinking, which leaves the spin alone
    memory(c, h_obj_countdown) = 250;
  });
  std::vector<int> changes;
  uint8_t frame = 0;
  for (int update = 1; update <= 190; ++update) {
    p.update();
    if (p.at(h_obj_frame) == frame) continue;
    changes.push_back(update);
    frame = p.at(h_obj_frame);
    EXPECT_EQ(frame, changes.size() % 4) << "update " << update;
    EXPECT_EQ(p.at(h_obj_work), 4 - frame);
  }
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(p.at(h_pickup_age), 150);
}

// At half rate (sub-state not 0) an update with an odd h_frame_tick leaves the
// working copy as it was, whatever the state; an even one runs.
TEST(DroppedPickup, HalfRateSkipsOddFrames) {
  for (const uint8_t state : {uint8_t(0x18), uint8_t(0x19), uint8_t(0x13), uint8_t(0x0F)}) {
    for (const uint8_t tick : {uint8_t(0x03), uint8_t(0x04)}) {
      SCOPED_TRACE(testing::Message() << "state " << int(state) << " tick " << int(tick));
      Pickup p([&](QVContext* c) {
        pickup(c, kSurface - 0x20, kStartX, state);
        memory(c, h_obj_substate) = 1;
        memory(c, h_frame_tick) = tick;
      });
      const std::vector<uint8_t> before = memory_bytes(p.m.dispatched.get(), h_obj, h_obj + h_obj.size);
      p.update();
      const bool unchanged = memory_bytes(p.m.dispatched.get(), h_obj, h_obj + h_obj.size) == before;
      EXPECT_EQ(unchanged, (tick & 1) != 0);
    }
  }
}

// A fall or a drop through water, whose behaviour sets w_query_special_block,
// takes the mark into h_obj_substate: half rate from then on, out of the
// water too.
TEST(DroppedPickup, FallingThroughWaterGoesOnAtHalfRate) {
  for (const uint8_t state : {uint8_t(0x0F), uint8_t(0x15)}) {
    SCOPED_TRACE(testing::Message() << "state " << int(state));
    Pickup p([&](QVContext* c) {
      pickup(c, kSurface - 0x12, kStartX, state);
      memory(c, h_obj_motion_index) = 12;  // a step of 2 or 3 into the water
      block(c, kFloorRow - 1, 16) = kWater;
    });
    p.update();
    EXPECT_EQ(p.at(h_obj_substate), 1);
    EXPECT_EQ(p.at(h_obj_state), state);
    for (int update = 0; update < 6; ++update) p.update();
    ASSERT_GT(p.y(), kSurface) << "out of the water";
    p.on_both([](QVContext* c) { memory(c, h_frame_tick) = 3; });
    const std::vector<uint8_t> before = memory_bytes(p.m.dispatched.get(), h_obj, h_obj + h_obj.size);
    p.update();
    EXPECT_EQ(memory_bytes(p.m.dispatched.get(), h_obj, h_obj + h_obj.size), before);
  }
}

// The rest and the blinking count 100 updates, 50 at half rate.
TEST(DroppedPickup, RestAndBlinkingCountsHalveAtHalfRate) {
  const std::pair<uint8_t, uint8_t> starts[] = {{0x12, 0x13}, {0x16, 0x17}};
  for (const auto& [start, next] : starts) {
    for (const uint8_t substate : {uint8_t(0), uint8_t(1)}) {
      SCOPED_TRACE(testing::Message() << "state " << int(start) << " sub-state " << int(substate));
      Pickup p([&](QVContext* c) {
        pickup(c, kSurface, kStartX, start);
        memory(c, h_obj_substate) = substate;
      });
      p.update();
      EXPECT_EQ(p.at(h_obj_state), next);
      EXPECT_EQ(p.at(h_obj_countdown), substate == 0 ? 100 : 50);
    }
  }
}

// Blinking from the count 100: hidden (bit 4 set, the in-view bit cleared) at
// the counts 96, 92, ..., 4 and 0, shown at the others; freed at the update
// after the count reached 0.
TEST(DroppedPickup, BlinkingHidesOneUpdateInFourThenFrees) {
  Pickup p([](QVContext* c) {
    pickup(c, kSurface, kStartX, 0x17);
    memory(c, h_obj_countdown) = 100;
  });
  for (int count = 99; count >= 0; --count) {
    p.on_both([](QVContext* c) { memory(c, h_obj) |= 0x02; });  // the window's in-view mark
    p.update();
    ASSERT_EQ(p.at(h_obj_countdown), count);
    const bool hidden = count % 4 == 0;
    EXPECT_EQ(p.at(h_obj), hidden ? 0x41 | kHiddenBit : 0x43) << "count " << count;
  }
  p.update();
  EXPECT_EQ(p.at(h_obj), 0);
}

// Resting: the count runs down to the blinking; ground under the pickup keeps
// it resting, none sends it to the drop.
TEST(DroppedPickup, RestEndsInBlinkingOrADrop) {
  struct Case {
    uint8_t count;
    bool ground;
    uint8_t state;
  };
  for (const Case& t : {Case{1, true, 0x16}, Case{50, true, 0x13}, Case{50, false, 0x14}, Case{1, false, 0x16}}) {
    SCOPED_TRACE(testing::Message() << "count " << int(t.count) << " ground " << t.ground);
    Pickup p([&](QVContext* c) {
      pickup(c, kSurface, kStartX, 0x13);
      memory(c, h_obj_countdown) = t.count;
      if (t.ground) solid_row(c, kFloorRow, 0, 31);
    });
    p.update();
    EXPECT_EQ(p.at(h_obj_state), t.state);
    EXPECT_EQ(p.at(h_obj_countdown), t.count - 1);
    EXPECT_EQ(p.y(), kSurface);
  }
}

// A resting pickup whose ground went hops up 6 pixels, falls straight down
// onto the next floor and rests there with a full count.
TEST(DroppedPickup, ARestingPickupWhoseGroundWentDropsAndRestsAgain) {
  Pickup p([](QVContext* c) {
    pickup(c, kSurface, kStartX, 0x13);
    memory(c, h_obj_countdown) = 50;
    solid_row(c, kFloorRow + 1, 0, 31);
  });
  p.update();
  ASSERT_EQ(p.at(h_obj_state), 0x14);
  uint16_t highest = p.y();
  for (int update = 0; update < 40 && p.at(h_obj_state) != 0x12; ++update) {
    p.update();
    highest = std::min(highest, p.y());
    EXPECT_EQ(p.x(), kStartX);
  }
  EXPECT_EQ(highest, kSurface - 6);
  EXPECT_EQ(p.at(h_obj_state), 0x12);
  EXPECT_EQ(p.y(), kSurface + 0x10);
  p.update();
  EXPECT_EQ(p.at(h_obj_state), 0x13);
  EXPECT_EQ(p.at(h_obj_countdown), 100);
  p.expect_translated();
}

// Launched on flat open ground: up 3, 2, 2, 1 at speed 2, the fall lands at its
// 7th update with step 2 (speed 1), a small bounce of 4 pixels, the fall lands
// at its 4th update with step 1 (speed 0), the roll, and the rest at the next
// update.
TEST(DroppedPickup, LaunchedOnFlatGroundBouncesOnceAndRests) {
  Pickup p([](QVContext* c) {
    pickup(c, kSurface, kStartX, 0x19);
    solid_row(c, kFloorRow, 0, 31);
  });
  const std::vector<uint8_t> states = {0x1A, 0x07, 0x07, 0x07, 0x07, 0x0D, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F,
                                       0x0F, 0x01, 0x03, 0x03, 0x03, 0x0D, 0x0F, 0x0F, 0x0F, 0x11, 0x12};
  auto expect_landing = [&](uint8_t last_step, uint8_t speed) {
    EXPECT_EQ(p.y(), kSurface);
    EXPECT_EQ(p.at(w_player_point), last_step);
    EXPECT_EQ(p.at(h_obj_speed), speed);
  };
  uint16_t highest = kSurface;
  for (size_t update = 1; update <= states.size(); ++update) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    p.update();
    EXPECT_EQ(p.at(h_obj_state), states[update - 1]);
    highest = std::min(highest, p.y());
    if (update == 6) {
      EXPECT_EQ(highest, kSurface - 8) << "the launch's rise";
    }
    if (update == 13) {
      expect_landing(2, 1);
      highest = kSurface;
    }
    if (update == 17) {
      EXPECT_EQ(highest, kSurface - 4) << "the small bounce";
    }
    if (update == 21) expect_landing(1, 0);
  }
  EXPECT_EQ(p.x(), kStartX + 4 * 2 + 7 * 2 + 8 * 1);
  p.expect_translated();
}

// The fall's last step picks the next move: a fall of up to 6 pixels lands
// with step 1 (the roll), 7-12 with 2 (small bounce), 13-27 with 3 (medium),
// longer with 4 (big); each landing takes 1 off the speed, never below 0.
TEST(DroppedPickup, TheLastStepOfAFallChoosesTheNextMove) {
  struct Case {
    int height;
    uint8_t speed, step, left_state;
  };
  const Case cases[] = {{6, 2, 1, 0x10}, {7, 2, 2, 0x00}, {12, 1, 2, 0x00}, {13, 2, 3, 0x04},
                        {27, 0, 3, 0x04}, {28, 2, 4, 0x08}, {60, 3, 4, 0x08}};
  for (const Case& t : cases) {
    for (const uint8_t side : {uint8_t(0), uint8_t(1)}) {
      SCOPED_TRACE(testing::Message() << "height " << t.height << (side ? " right" : " left"));
      Pickup p([&](QVContext* c) {
        pickup(c, uint16_t(kSurface - t.height), kStartX, uint8_t(0x0C + side));
        memory(c, h_obj_speed) = t.speed;
        solid_row(c, kFloorRow, 0, 31);
      });
      p.update();
      for (int update = 0; update < 30 && p.at(h_obj_state) == 0x0E + side; ++update) p.update();
      EXPECT_EQ(p.at(h_obj_state), t.left_state + side);
      EXPECT_EQ(p.y(), kSurface);
      EXPECT_EQ(p.at(w_player_point), t.step);
      EXPECT_EQ(p.at(h_obj_speed), t.speed == 0 ? 0 : t.speed - 1);
    }
  }
}

// A wall met while rising or falling reverses the pickup into a fall the other
// way; a rise keeps its count. Walls stand in columns 15 and 17 beside the
// pickup in column 16, which moves 2 pixels into the probe's reach.
TEST(DroppedPickup, AWallReversesARiseOrAFall) {
  struct Case {
    uint8_t state;
    uint16_t x;
    uint8_t next;
  };
  const Case cases[] = {{0x02, 0x0104, 0x0D}, {0x03, 0x010B, 0x0C}, {0x0A, 0x0104, 0x0D},
                        {0x0B, 0x010B, 0x0C}, {0x0E, 0x0104, 0x0D}, {0x0F, 0x010B, 0x0C}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(t.state));
    Pickup p([&](QVContext* c) {
      pickup(c, 0x0080, t.x, t.state);
      memory(c, h_obj_countdown) = 3;
      for (int row = 6; row <= 8; ++row) block(c, row, 15) = block(c, row, 17) = kSolid;
    });
    p.update();
    EXPECT_EQ(p.at(h_obj_state), t.next);
    EXPECT_EQ(p.at(h_obj_countdown), 3);
  }
}

// The roll on floor row 10 (columns `floor_first` to `floor_last`): rests at speed 0, loses
// 1 of speed when h_frame_tick AND 1F is 0, turns at a wall probed before the
// move, keeps rolling while the trailing corner has ground and falls when
// neither corner has.
TEST(DroppedPickup, TheRollSlowsTurnsAndFallsAtTheEdge) {
  struct Case {
    const char* name;
    uint8_t state, speed, tick;
    uint16_t x;
    int floor_first, floor_last;
    bool wall;
    uint8_t next, next_speed;
    uint16_t next_x;
  };
  const Case cases[] = {
      {"speed 0", 0x11, 0, 0x20, 0x0100, 0, 31, false, 0x12, 0, 0x0100},
      {"friction", 0x11, 2, 0x20, 0x0100, 0, 31, false, 0x11, 1, 0x0101},
      {"no friction", 0x11, 2, 0x21, 0x0100, 0, 31, false, 0x11, 2, 0x0102},
      {"friction to 0, left", 0x10, 1, 0x40, 0x0100, 0, 31, false, 0x10, 0, 0x0100},
      {"wall right", 0x11, 1, 0x02, 0x010D, 0, 31, true, 0x10, 1, 0x010D},
      {"wall left", 0x10, 1, 0x02, 0x0103, 0, 31, true, 0x11, 1, 0x0103},
      {"trailing corner right", 0x11, 1, 0x02, 0x010D, 0, 16, false, 0x11, 1, 0x010E},
      {"no ground right", 0x11, 1, 0x02, 0x010D, 0, 15, false, 0x0D, 1, 0x010E},
      {"trailing corner left", 0x10, 1, 0x02, 0x0103, 16, 31, false, 0x10, 1, 0x0102},
      {"no ground left", 0x10, 1, 0x02, 0x0103, 17, 31, false, 0x0C, 1, 0x0102},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Pickup p([&](QVContext* c) {
      pickup(c, kSurface, t.x, t.state);
      memory(c, h_obj_speed) = t.speed;
      memory(c, h_frame_tick) = t.tick;
      solid_row(c, kFloorRow, t.floor_first, t.floor_last);
      if (t.wall) block(c, kFloorRow - 1, 15) = block(c, kFloorRow - 1, 17) = kSolid;
    });
    p.update();
    EXPECT_EQ(p.at(h_obj_state), t.next);
    EXPECT_EQ(p.at(h_obj_speed), t.next_speed);
    EXPECT_EQ(p.x(), t.next_x);
    EXPECT_EQ(p.y(), kSurface);
  }
}

}  // namespace

// The projectile of object type 0x25 in bank 32: its flight 2 pixels an
// update along the arc, whose index stops at the end marker, the block, the
// player's touch that burst it at its new X and old height, and the burst's
// 19 updates in place.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

// The projectile thrown to the left or right, in the air above the fixtures'
// floor, `index` steps into its arc.
Obj projectile(bool right, uint8_t index = 0, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const uint16_t handler = right ? projectile_flying_right : projectile_flying_left;
  return with(with(object(0x25, handler), {{kFlags, 0x43}, {kProps, 0x24}, {kFrame, right ? 0x0F : 0x0E},
                                           {kY, 0x60}, {slot_offset(h_obj_motion_index), index}, {kCounterFlags, right ? 0x80 : 0x00},
                                           {kState, 0}, {kPrestep, 0}}),
              bytes);
}

// Each update 2 pixels on and the arc's step: the first 1 up; at the end
// marker (index 31) the step at index 30 (+4) again, the index kept.
TEST(ArcProjectile, FliesAlongTheArc) {
  struct Case {
    bool right;
    uint8_t index;
    uint16_t x, y;
    uint8_t index_after;
  };
  for (const Case t : {Case{false, 0, 0x00FE, 0x005F, 1}, {true, 0, 0x0102, 0x005F, 1}, {true, 30, 0x0102, 0x0064, 31},
                       {false, 31, 0x00FE, 0x0064, 31}, {false, 12, 0x00FE, 0x0061, 13}}) {
    SCOPED_TRACE(testing::Message() << t.right << " " << int(t.index));
    const Obj before = projectile(t.right, t.index);
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kX, t.x & 0xFF}, {kX + 1, t.x >> 8}, {kY, t.y & 0xFF}, {kY + 1, t.y >> 8},
                                     {slot_offset(h_obj_motion_index), t.index_after}, {kFlags, 0x4B}}));
  }
}

// A solid block at the new X and the old height, or the player's touch
// (state $18), bursts it there: the burst's handler, 19 updates, from its
// first pair; no arc step.
TEST(ArcProjectile, BurstsAtABlockOrThePlayer) {
  struct Case {
    const char* what;
    uint8_t state;
    std::function<void(QVContext*)> map;
  };
  for (const Case& t : std::vector<Case>{{"a block", 0, [](QVContext* c) { block(c, 6, 15) = kSolid; }},
                                         {"the player", 0x18, [](QVContext*) {}}}) {
    SCOPED_TRACE(t.what);
    const Obj before = projectile(false, 5, {{kState, t.state}});
    Updates u(before, t.map);
    EXPECT_EQ(u.run(), with(before, {{kX, 0xFE}, {kX + 1, 0x00}, {kFlags, 0x4B}, {kHandler, projectile_burst & 0xFF},
                                     {kHandler + 1, projectile_burst >> 8}, {slot_offset(h_obj_countdown), 19}, {kWork, 6}, {kTimer, 1}}));
  }
}

// The burst shows 0x10 for 5 updates, 0x11 for 6 and 0x12 for 7, in place;
// the 19th frees the slot.
TEST(ArcProjectile, BurstsNineteenUpdatesThenIsFreed) {
  const Obj bursting =
      projectile(false, 5, {{kHandler, projectile_burst & 0xFF}, {kHandler + 1, projectile_burst >> 8},
                            {slot_offset(h_obj_countdown), 19}, {kWork, 6}, {kTimer, 1}});
  Updates u(bursting);
  std::vector<uint8_t> frames;
  for (int update = 1; update < 19; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(y_of(obj), 0x0060);
    ASSERT_EQ(x_of(obj), 0x0100);
    frames.push_back(obj[kFrame]);
  }
  std::vector<uint8_t> expected;
  for (const auto& [frame, calls] : {std::pair<uint8_t, int>{0x10, 5}, {0x11, 6}, {0x12, 7}}) {
    expected.insert(expected.end(), calls, frame);
  }
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(u.run()[kFlags], 0);
}

}  // namespace

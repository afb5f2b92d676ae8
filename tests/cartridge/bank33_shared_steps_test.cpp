// The shared steps of bank 33 that the lift and the camera-stop encounter
// call, each called alone as a handler calls it: the two-frame toggle, the
// position steps by the speed and by one pixel, and the holding Y stepper.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kScratch = 0xC800;  // test tables in WRAM

Obj lift(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(object(0x30, two_frame_toggle), bytes);
}

uint16_t word_at(const Obj& obj, int offset) { return uint16_t(obj[size_t(offset)] | obj[size_t(offset) + 1] << 8); }

// A timer of 1 runs out: reloaded with A, bit 0 of the frame flips and the
// frame's other bits stay; a timer of 2 only counts down. H = $FF either way.
TEST(Bank33SharedSteps, ToggleFlipsBitZeroWhenTheTimerRunsOut) {
  TranslatedUpdates u(lift({{kTimer, 1}, {kFrame, 0x42}}));
  EXPECT_EQ(u.call(two_frame_toggle, 8), lift({{kTimer, 8}, {kFrame, 0x43}}));
  EXPECT_EQ(u.c()->h, 0xFF);
  EXPECT_EQ(u.c()->l, uint8_t(h_obj_frame));
  EXPECT_EQ(u.call(two_frame_toggle, 8), lift({{kTimer, 7}, {kFrame, 0x43}}));
  EXPECT_EQ(u.c()->h, 0xFF);
  EXPECT_EQ(u.c()->l, uint8_t(h_obj_timer));
}

// The steps by the speed in h_obj_work + 3 carry and borrow into the high
// byte; B = the speed and HL = the coordinate's high byte after them. The
// step of one pixel to the left borrows too.
TEST(Bank33SharedSteps, PositionStepsCarryIntoTheHighByte) {
  struct Case {
    const char* what;
    uint16_t step;
    int offset;
    uint16_t before, after;
  };
  for (const Case t : {Case{"Y minus speed", y_minus_speed, kY, 0x0102, 0x00FF},
                       {"Y plus speed", y_plus_speed, kY, 0x00FE, 0x0101},
                       {"X minus speed", x_minus_speed, kX, 0x0102, 0x00FF},
                       {"X plus speed", x_plus_speed, kX, 0x00FE, 0x0101},
                       {"X minus one", x_minus_one_pixel, kX, 0x0100, 0x00FF}}) {
    SCOPED_TRACE(t.what);
    const Obj before = lift({{t.offset, t.before & 0xFF}, {t.offset + 1, t.before >> 8}, {kWork + 3, 3}});
    TranslatedUpdates u(before);
    const Obj& obj = u.call(t.step, 0);
    EXPECT_EQ(obj, with(before, {{t.offset, t.after & 0xFF}, {t.offset + 1, t.after >> 8}}));
    EXPECT_EQ(word_at(obj, t.offset), t.after);
    EXPECT_EQ(u.c()->h << 8 | u.c()->l, h_obj + t.offset + 1);
    if (t.step != x_minus_one_pixel) {
      EXPECT_EQ(u.c()->b, 3);
    }
  }
}

// The table at BC: each call adds the step at the index, which advances; at
// the end mark the step before it is added again and the index stays. A
// negative step borrows from the high byte, a positive one carries into it.
TEST(Bank33SharedSteps, YStepperHoldsTheLastStepAtTheEndMark) {
  TranslatedUpdates u(lift({{kY, 0x00}, {kY + 1, 0x01}, {kWork + 4, 0}}),
                      [](QVContext* c) { put(c, kScratch, {0xFF, 0x7F, 0x03, 0x80}); });
  std::vector<uint16_t> ys;
  std::vector<uint8_t> indices;
  for (int call = 0; call < 5; ++call) {
    u.on_both([](QVContext* c) {
      c->b = kScratch >> 8;
      c->c = kScratch & 0xFF;
    });
    const Obj& obj = u.call(y_table_step, 0);
    ys.push_back(word_at(obj, kY));
    indices.push_back(obj[kWork + 4]);
  }
  EXPECT_EQ(ys, (std::vector<uint16_t>{0x00FF, 0x017E, 0x0181, 0x0184, 0x0187}));
  EXPECT_EQ(indices, (std::vector<uint8_t>{1, 2, 3, 3, 3}));
  EXPECT_EQ(u.c()->b, kScratch >> 8) << "B is kept";
}

}  // namespace

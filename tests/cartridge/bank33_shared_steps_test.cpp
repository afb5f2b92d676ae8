// The routines that every object type of bank 33 calls, each called alone as
// a handler calls it: the frame-pair step and its pair load, the four-phase
// wobble, the two-frame toggle, the position steps and the motion-table
// steppers.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kScratch = w_vblank_handler;  // test tables in WRAM, over the VBlank handler

Obj lift(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(object(0x30, two_frame_toggle), bytes);
}

uint16_t hl_of(QVContext* c) { return uint16_t(c->h << 8 | c->l); }

// BC = the scratch table, as the handlers load it before a stepper.
void table_in_bc(QVContext* c) {
  c->b = kScratch >> 8;
  c->c = kScratch & 0xFF;
}

// A timer of 1 runs out: reloaded with A, bit 0 of the frame flips and the
// frame's other bits stay; a timer of 2 only counts down; a timer of 0 wraps
// to $FF, 255 calls from its next run-out. H = $FF either way. The flip
// alone (4497) needs only H = $FF.
TEST(Bank33SharedSteps, ToggleFlipsBitZeroWhenTheTimerRunsOut) {
  TranslatedUpdates u(lift({{kTimer, 1}, {kFrame, 0x42}}));
  EXPECT_EQ(u.call(two_frame_toggle, 8), lift({{kTimer, 8}, {kFrame, 0x43}}));
  EXPECT_EQ(hl_of(u.c()), h_obj_frame);
  EXPECT_EQ(u.call(two_frame_toggle, 8), lift({{kTimer, 7}, {kFrame, 0x43}}));
  EXPECT_EQ(hl_of(u.c()), h_obj_timer);
  u.on_both([](QVContext* c) { memory(c, h_obj_timer) = 0; });
  EXPECT_EQ(u.call(two_frame_toggle, 8), lift({{kTimer, 0xFF}, {kFrame, 0x43}}));
  u.on_both([](QVContext* c) { c->h = 0xFF; });
  EXPECT_EQ(u.call(flip_frame, 0), lift({{kTimer, 0xFF}, {kFrame, 0x42}}));
}

// The pairs (frame, calls) at DE from the last back: with the counter at A
// (6, three pairs) the last pair; at 2 pair 0, the counter reloaded with A in
// the same call; a timer that does not run out changes nothing else; a timer
// of 0 wraps to $FF. The pair load alone takes HL + BC.
TEST(Bank33SharedSteps, FramePairStepTakesThePairsFromTheLast) {
  const auto pairs = [](QVContext* c) { put(c, kScratch, {0x10, 3, 0x11, 4, 0x12, 5}); };
  TranslatedUpdates u(lift({{kTimer, 1}, {kWork, 6}, {kFrame, 0}}), pairs);
  EXPECT_EQ(u.call(frame_pair_step, 6, kScratch), lift({{kTimer, 5}, {kWork, 4}, {kFrame, 0x12}}));
  u.on_both([](QVContext* c) { memory(c, h_obj_timer) = 1, memory(c, h_obj_work) = 2; });
  EXPECT_EQ(u.call(frame_pair_step, 6, kScratch), lift({{kTimer, 3}, {kWork, 6}, {kFrame, 0x10}}));
  EXPECT_EQ(u.call(frame_pair_step, 6, kScratch), lift({{kTimer, 2}, {kWork, 6}, {kFrame, 0x10}}));
  u.on_both([](QVContext* c) { memory(c, h_obj_timer) = 0; });
  EXPECT_EQ(u.call(frame_pair_step, 6, kScratch), lift({{kTimer, 0xFF}, {kWork, 6}, {kFrame, 0x10}}));
  u.on_both([](QVContext* c) {
    c->h = kScratch >> 8, c->l = kScratch & 0xFF;
    c->b = 0, c->c = 3;
  });
  EXPECT_EQ(u.call(load_frame_pair, 0), lift({{kTimer, 4}, {kWork, 6}, {kFrame, 0x11}}));
}

// From a count of 4 on frame f the run-outs show f + 1, f, f + 2, f and
// again f + 1; a count of 1 applies -2 and sets the count to 4.
TEST(Bank33SharedSteps, WobbleRunsThroughItsFourPhases) {
  TranslatedUpdates u(lift({{kTimer, 1}, {kWork, 4}, {kFrame, 0x20}}));
  std::vector<int> frames, counts;
  for (int call = 0; call < 5; ++call) {
    const Obj& obj = u.call(frame_wobble, 1);
    frames.push_back(obj[kFrame]);
    counts.push_back(obj[kWork]);
  }
  EXPECT_EQ(frames, (std::vector<int>{0x21, 0x20, 0x22, 0x20, 0x21}));
  EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 4, 3}));
  u.on_both([](QVContext* c) { memory(c, h_obj_timer) = 0; });
  EXPECT_EQ(u.call(frame_wobble, 1)[kTimer], 0xFF);
}

// The position steps, each from a value where it carries or borrows, and the
// steps by the speed with a speed of 0 and of $80 (a large step, not a
// negative one): nothing is clamped. HL = the coordinate's high byte after
// them (the low one for the one-pixel additions that do not carry).
TEST(Bank33SharedSteps, PositionStepsCarryIntoTheHighByte) {
  struct Case {
    const char* what;
    uint16_t step;
    int offset;
    uint8_t speed;
    uint16_t before, after;
    int hl_offset;
  };
  for (const Case t : {Case{"Y minus speed", y_minus_speed, kY, 3, 0x0102, 0x00FF, 1},
                       {"Y plus speed", y_plus_speed, kY, 3, 0x00FE, 0x0101, 1},
                       {"X minus speed", x_minus_speed, kX, 3, 0x0102, 0x00FF, 1},
                       {"X plus speed", x_plus_speed, kX, 3, 0x00FE, 0x0101, 1},
                       {"X plus speed 0", x_plus_speed, kX, 0, 0x0123, 0x0123, 1},
                       {"X minus speed $80", x_minus_speed, kX, 0x80, 0x0100, 0x0080, 1},
                       {"Y plus one", y_plus_one, kY, 3, 0x00FF, 0x0100, 1},
                       {"Y plus one, no carry", y_plus_one, kY, 3, 0x0010, 0x0011, 0},
                       {"Y minus one", y_minus_one, kY, 3, 0x0100, 0x00FF, 1},
                       {"Y minus two", y_minus_two, kY, 3, 0x0101, 0x00FF, 1},
                       {"Y plus two", y_plus_two, kY, 3, 0x00FF, 0x0101, 1},
                       {"X plus one", x_plus_one, kX, 3, 0xFFFF, 0x0000, 1},
                       {"X minus one", x_minus_one_pixel, kX, 3, 0x0100, 0x00FF, 1},
                       {"X plus two", x_plus_two, kX, 3, 0x01FE, 0x0200, 1},
                       {"X minus two", x_minus_two, kX, 3, 0x0001, 0xFFFF, 1},
                       {"Y minus three", y_minus_three, kY, 3, 0x0002, 0xFFFF, 1}}) {
    SCOPED_TRACE(t.what);
    const Obj before = lift({{t.offset, t.before & 0xFF}, {t.offset + 1, t.before >> 8}, {slot_offset(h_obj_speed), t.speed}});
    TranslatedUpdates u(before);
    const Obj& obj = u.call(t.step, 0);
    EXPECT_EQ(obj, with(before, {{t.offset, t.after & 0xFF}, {t.offset + 1, t.after >> 8}}));
    EXPECT_EQ(hl_of(u.c()), h_obj + t.offset + t.hl_offset);
    if (t.step == y_minus_speed || t.step == y_plus_speed || t.step == x_minus_speed || t.step == x_plus_speed) {
      EXPECT_EQ(u.c()->b, t.speed);
    }
  }
}

// The holding steppers: each call adds the offset at the index, which
// advances; at the end marker the offset before it is added again and the
// index stays, so a negative last offset goes on moving the same way. A
// negative offset borrows from the high byte, a positive one carries; B is
// kept and H = $FF.
TEST(Bank33SharedSteps, HoldingSteppersRepeatTheLastOffset) {
  struct Case {
    const char* what;
    uint16_t step;
    int coordinate, index;
    std::vector<uint16_t> positions;
  };
  for (const Case& t : {Case{"Y", y_table_step, kY, slot_offset(h_obj_motion_index), {0x00FF, 0x017E, 0x017B, 0x0178, 0x0175}},
                        Case{"X", x_table_step, kX, slot_offset(h_obj_x_index), {0x00FF, 0x017E, 0x017B, 0x0178, 0x0175}}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(lift({{t.coordinate, 0x00}, {t.coordinate + 1, 0x01}, {t.index, 0}}),
                        [](QVContext* c) { put(c, kScratch, {0xFF, 0x7F, 0xFD, 0x80}); });
    std::vector<uint16_t> positions;
    std::vector<uint8_t> indices;
    for (int call = 0; call < 5; ++call) {
      u.on_both(table_in_bc);
      const Obj& obj = u.call(t.step, 0);
      positions.push_back(word_of(obj, t.coordinate));
      indices.push_back(obj[size_t(t.index)]);
    }
    EXPECT_EQ(positions, t.positions);
    EXPECT_EQ(indices, (std::vector<uint8_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(u.c()->b, kScratch >> 8) << "B is kept";
    EXPECT_EQ(u.c()->h, 0xFF);
  }
}

// The looping stepper at the end marker applies the table's first offset
// and leaves the index at 1 in the same call; an offset of -1 takes X $0200
// to $01FF.
TEST(Bank33SharedSteps, LoopingStepperStartsAgainAtTheMarker) {
  TranslatedUpdates u(lift({{kX, 0x00}, {kX + 1, 0x02}, {slot_offset(h_obj_x_index), 1}}),
                      [](QVContext* c) { put(c, kScratch, {0x05, 0xFF, 0x80}); });
  std::vector<uint16_t> xs;
  std::vector<uint8_t> indices;
  for (int call = 0; call < 3; ++call) {
    u.on_both(table_in_bc);
    const Obj& obj = u.call(x_table_loop_step, 0);
    xs.push_back(x_of(obj));
    indices.push_back(obj[slot_offset(h_obj_x_index)]);
  }
  EXPECT_EQ(xs, (std::vector<uint16_t>{0x01FF, 0x0204, 0x0203}));
  EXPECT_EQ(indices, (std::vector<uint8_t>{2, 1, 2}));
  EXPECT_EQ(u.c()->e, kScratch & 0xFF) << "E = the table's low byte";
}

}  // namespace

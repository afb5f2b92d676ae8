// The shared steps of bank 34, each called alone as a handler calls it, on
// both engines: the animation steps, the position steps by the speed and by
// a few pixels, the motion-table steps and the displacement script.

#include <functional>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kScratch = w_vblank_handler;  // test tables in WRAM, over the VBlank handler

Obj heavy_walker_like(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(object(0x40, delta_animation_step), bytes);
}

uint16_t word_at(const Obj& obj, int offset) { return uint16_t(obj[size_t(offset)] | obj[size_t(offset) + 1] << 8); }

// The frames an object shows over `calls` calls of `step` with A.
std::vector<uint8_t> frames_over(TranslatedUpdates& u, uint16_t step, uint8_t a, int calls) {
  std::vector<uint8_t> frames;
  for (int call = 0; call < calls; ++call) frames.push_back(u.call(step, a)[kFrame]);
  return frames;
}

// From base frame 0x20 with the phase at 4 and the timer at 1, A = 7: the
// first call shows base + 1, then base, base + 2 and base follow every
// seventh call, then base + 1 again.
TEST(Bank34SharedSteps, DeltaStepShowsBasePlusOneBaseBasePlusTwoBase) {
  TranslatedUpdates u(heavy_walker_like({{kFrame, 0x20}, {kWork, 4}, {kTimer, 1}}));
  const std::vector<uint8_t> frames = frames_over(u, delta_animation_step, 7, 29);
  for (int call = 0; call < 29; ++call) {
    const uint8_t shown[4] = {0x21, 0x20, 0x22, 0x20};
    EXPECT_EQ(frames[size_t(call)], shown[(call / 7) % 4]) << "call " << call + 1;
  }
  EXPECT_EQ(u.obj()[kTimer], 7);
}

// The toggle flips bit 0 every A calls; the four-frame step runs base + 1,
// + 2, + 3 and back to the base, its phase reloaded with 4.
TEST(Bank34SharedSteps, ToggleAndFourFrameCycles) {
  TranslatedUpdates toggle(heavy_walker_like({{kFrame, 0x42}, {kTimer, 1}}));
  EXPECT_EQ(frames_over(toggle, frame_toggle_step, 2, 5), (std::vector<uint8_t>{0x43, 0x43, 0x42, 0x42, 0x43}));
  TranslatedUpdates four(heavy_walker_like({{kFrame, 0x10}, {kWork, 4}, {kTimer, 1}}));
  EXPECT_EQ(frames_over(four, four_frame_animation_step, 1, 5),
            (std::vector<uint8_t>{0x11, 0x12, 0x13, 0x10, 0x11}));
  EXPECT_EQ(four.obj()[kWork], 3);
}

// A = 0x0C, the index at 2: the step takes the first pair and stores 0x0C,
// so that the next takes the sixth; each pair lasts its duration.
TEST(Bank34SharedSteps, PairStepWrapsToTheLastPair) {
  TranslatedUpdates u(heavy_walker_like({{kWork, 2}, {kTimer, 1}}), [](QVContext* c) {
    put(c, kScratch, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x03});
  });
  const auto pair = [&] {
    const Obj& obj = u.call(pair_animation_step, 0x0C, kScratch);
    return std::pair<int, int>{obj[kFrame], obj[kTimer]};
  };
  EXPECT_EQ(pair(), (std::pair<int, int>{0x01, 0x02}));
  EXPECT_EQ(u.obj()[kWork], 0x0C);
  EXPECT_EQ(pair(), (std::pair<int, int>{0x01, 0x01}));
  EXPECT_EQ(pair(), (std::pair<int, int>{0x0B, 0x03}));
  EXPECT_EQ(u.obj()[kWork], 0x0A);
}

// Each position step on a coordinate next to a page edge carries or borrows
// into the high byte.
TEST(Bank34SharedSteps, PositionStepsCarryAndBorrow) {
  struct Case {
    const char* what;
    uint16_t step;
    int offset;
    uint16_t before, after;
  };
  for (const Case t : {Case{"Y - speed", move_y_minus_speed, kY, 0x0101, 0x00FE},
                       {"Y + speed", move_y_plus_speed, kY, 0x00FE, 0x0101},
                       {"X - speed", move_x_minus_speed, kX, 0x0101, 0x00FE},
                       {"X + speed", move_x_plus_speed, kX, 0x00FE, 0x0101},
                       {"Y + 1", move_y_plus_1, kY, 0x00FF, 0x0100},
                       {"Y - 1", move_y_minus_1, kY, 0x0100, 0x00FF},
                       {"Y - 2", move_y_minus_2, kY, 0x0101, 0x00FF},
                       {"Y + 2", move_y_plus_2, kY, 0x00FF, 0x0101},
                       {"X + 1", move_x_plus_1, kX, 0x00FF, 0x0100},
                       {"X - 1", move_x_minus_1, kX, 0x0100, 0x00FF},
                       {"X + 2", move_x_plus_2, kX, 0x00FF, 0x0101},
                       {"X - 2", move_x_minus_2, kX, 0x0101, 0x00FF},
                       {"X + 3", move_x_plus_3, kX, 0x00FE, 0x0101},
                       {"X - 3", move_x_minus_3, kX, 0x0101, 0x00FE},
                       {"X + 16", move_x_plus_16, kX, 0x00F8, 0x0108},
                       {"X - 16", move_x_minus_16, kX, 0x0108, 0x00F8},
                       {"Y - 3", move_y_minus_3, kY, 0x0101, 0x00FE},
                       {"Y - 4", move_y_minus_4, kY, 0x0102, 0x00FE}}) {
    SCOPED_TRACE(t.what);
    const Obj before = heavy_walker_like({{t.offset, t.before & 0xFF}, {t.offset + 1, t.before >> 8}, {slot_offset(h_obj_speed), 3}});
    TranslatedUpdates u(before);
    EXPECT_EQ(u.call(t.step, 0), with(before, {{t.offset, t.after & 0xFF}, {t.offset + 1, t.after >> 8}}));
  }
}

// The motion-table steps over `calls` calls on the table at BC: the
// coordinate at `offset` after each, and the index at `index` at the end.
struct TableRun {
  std::vector<int> moves;
  uint8_t index;
};

TableRun run_table(uint16_t step, uint16_t table, int offset, int index, int calls,
                   const std::function<void(QVContext*)>& fixture = [](QVContext*) {}) {
  TranslatedUpdates u(heavy_walker_like({{kY, 0x00}, {kY + 1, 0x01}, {kX, 0x00}, {kX + 1, 0x01}, {index, 0}}), fixture);
  TableRun run;
  uint16_t last = 0x0100;
  for (int call = 0; call < calls; ++call) {
    u.on_both([&](QVContext* c) {
      c->b = uint8_t(table >> 8);
      c->c = uint8_t(table);
    });
    const uint16_t now = word_at(u.call(step, 0), offset);
    run.moves.push_back(int16_t(uint16_t(now - last)));
    last = now;
  }
  run.index = u.obj()[size_t(index)];
  return run;
}

// Y on the hop table: -3, -2, -2, -1, still for twelve calls, +1 six times,
// +2 three times, then +3 on and on; the index stops at 31.
TEST(Bank34SharedSteps, YStepperOnTheHopTableHoldsItsLastStep) {
  const TableRun run = run_table(y_motion_step, hop_steps, kY, slot_offset(h_obj_motion_index), 36);
  std::vector<int> expected = {-3, -2, -2, -1};
  expected.insert(expected.end(), 12, 0);
  expected.insert(expected.end(), 6, 1);
  expected.insert(expected.end(), 3, 2);
  expected.insert(expected.end(), 11, 3);
  EXPECT_EQ(run.moves, expected);
  EXPECT_EQ(run.index, 31);
}

// X by the index in h_obj_work + 3: the held stepper repeats its last step,
// the looping one takes the first step at the end mark with the index at 1,
// so that the second step follows.
TEST(Bank34SharedSteps, XSteppersHoldOrStartAgain) {
  const auto table = [](QVContext* c) { put(c, kScratch, {0xFE, 0x01, 0x05, 0x80}); };
  const TableRun held = run_table(x_motion_step, kScratch, kX, slot_offset(h_obj_x_index), 5, table);
  EXPECT_EQ(held.moves, (std::vector<int>{-2, 1, 5, 5, 5}));
  EXPECT_EQ(held.index, 3);
  const TableRun looping = run_table(x_motion_loop_step, kScratch, kX, slot_offset(h_obj_x_index), 6, table);
  EXPECT_EQ(looping.moves, (std::vector<int>{-2, 1, 5, -2, 1, 5}));
  EXPECT_EQ(looping.index, 3);
}

// The dance from a countdown of 0x0B: (-16, +16) on the 11th call, the
// following records every ten calls, home after the sixth, the seventh the
// first again.
TEST(Bank34SharedSteps, DisplacementDanceComesHome) {
  TranslatedUpdates u(heavy_walker_like({{kY, 0x80}, {kY + 1, 0x00}, {kX, 0x80}, {kX + 1, 0x01}, {slot_offset(h_obj_row_frames), 0x0B},
                                   {slot_offset(h_obj_next_row), displacement_dance & 0xFF}, {slot_offset(h_obj_next_row) + 1, displacement_dance >> 8}}));
  const std::pair<int, int> moves[7] = {{-16, 16}, {0, -32}, {24, 0}, {0, 32}, {-16, -16}, {8, 0}, {-16, 16}};
  std::pair<int, int> at{0x0080, 0x0180};
  for (int call = 1; call <= 71; ++call) {
    const Obj& obj = u.call(displacement_step, 0, displacement_dance);
    const std::pair<int, int> now{word_at(obj, kY), word_at(obj, kX)};
    const bool moves_now = call >= 11 && (call - 11) % 10 == 0;
    if (moves_now) {
      const auto& [dy, dx] = moves[(call - 11) / 10];
      EXPECT_EQ(now, (std::pair<int, int>{at.first + dy, at.second + dx})) << "call " << call;
      EXPECT_EQ(obj[slot_offset(h_obj_row_frames)], 10);
    } else {
      EXPECT_EQ(now, at) << "call " << call;
    }
    if (call == 61) {
      EXPECT_EQ(now, (std::pair<int, int>{0x0080, 0x0180})) << "home after the sixth";
    }
    at = now;
  }
}

}  // namespace

// The player's position steps and the walking speed ramp of bank 05, the step
// tables' layout behind them, and where their instructions start.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

TEST(PlayerMoves, InstructionsStartWhereOtherCodeReliesOnThem) {
  // Entries that callers and far calls name, and the ends the bodies reach.
  expect_instruction_starts(5, 0x75ED, {0x75F4, 0x75FE, 0x7603, 0x7604, 0x760B, 0x7617, 0x761A, 0x761B, 0x7622,
                                        0x7625, 0x7631, 0x7632, 0x7639, 0x763C, 0x7648, 0x7649});
  expect_instruction_starts(5, 0x7649, {0x7671});
  // The operand bytes that second translations decode from: 75EE reads as
  // LD B,B, and the decodes from 7621 and 7638 meet the real instructions at
  // 7625 and 763C.
  EXPECT_EQ(rom_byte(5, 0x75EE), 0x40);
  EXPECT_EQ(decode_to(5, 0x7621, 0x7625), 0x7625u);
  EXPECT_EQ(decode_to(5, 0x7638, 0x763C), 0x763Cu);
  for (const uint16_t operand : {0x75EE, 0x75FA, 0x7605, 0x761D, 0x7621, 0x7634, 0x7638, 0x764A, 0x7657, 0x7672,
                                 0x768C}) {
    EXPECT_FALSE(starts_instruction(0x75ED, operand, 5)) << std::hex << operand << " is an operand byte";
  }
}

// The step tables end with the speeds at 7BBF; the bank is zero from 7BC0 on,
// which a speed counter above 0x1B reads.
TEST(PlayerMoves, ZerosFillTheBankBehindTheSpeeds) {
  for (uint32_t address = 0x7BC0; address <= 0x7FFF; ++address) {
    ASSERT_EQ(rom_byte(5, address), 0) << std::hex << address;
  }
}

struct MoveCase {
  uint16_t routine;
  uint16_t y, x;
  uint8_t b;
  uint16_t moved_y, moved_x;
  uint8_t pending_y, pending_x;  // from 0x10 each
};

// Carries and borrows cross into the high byte and out of it unclamped; the
// short forms leave the pending scroll; B = 0 moves nothing.
TEST(PlayerMoves, StepsMoveByBWithOrWithoutThePendingScroll) {
  const MoveCase cases[] = {
      {0x75ED, 0x0100, 0x00FE, 3, 0x0100, 0x0101, 0x10, 0x13},
      {0x75F4, 0x0100, 0xFFFF, 1, 0x0100, 0x0000, 0x10, 0x10},
      {0x7604, 0x0100, 0x0100, 0x20, 0x0100, 0x00E0, 0x10, 0xF0},
      {0x760B, 0x0100, 0x0000, 1, 0x0100, 0xFFFF, 0x10, 0x10},
      {0x761B, 0x01FF, 0x0100, 2, 0x0201, 0x0100, 0x12, 0x10},
      {0x7622, 0xFFFF, 0x0100, 1, 0x0000, 0x0100, 0x10, 0x10},
      {0x7632, 0x0000, 0x0100, 1, 0xFFFF, 0x0100, 0x0F, 0x10},
      {0x7639, 0x0200, 0x0100, 0x81, 0x017F, 0x0100, 0x10, 0x10},
      {0x75ED, 0x0100, 0x0100, 0, 0x0100, 0x0100, 0x10, 0x10},
      {0x7632, 0x0100, 0x0100, 0, 0x0100, 0x0100, 0x10, 0x10},
  };
  for (const MoveCase& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " B " << int(t.b));
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      map_bank_05(c);
      put_position(c, t.y, t.x);
      put(c, w_scroll_pending_y, {0x10, 0x10});
      c->b = t.b;
      c->c = 0x3C;
      c->d = 0x4D;
      c->e = 0x5E;
      c->h = 0x6F;
      c->l = 0x70;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(y_of(c), t.moved_y);
    EXPECT_EQ(x_of(c), t.moved_x);
    expect_bytes(c, {{w_scroll_pending_y, t.pending_y}, {w_scroll_pending_x, t.pending_x}});
    EXPECT_EQ(bc(c), uint16_t(t.b << 8 | 0x3C));
    EXPECT_EQ(de(c), 0x4D5E);
    EXPECT_EQ(qv_hl(c), 0x6F70);
  }
}

// Eight right steps of 0x20 wrap the pending scroll back to where it was.
TEST(PlayerMoves, ThePendingScrollWrapsInEightBits) {
  Machines m(QV_TEST_MONOCHROME);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    put_position(c, 0x0100, 0x0100);
    memory(c, w_scroll_pending_x) = 0x37;
  }
  for (int step = 0; step < 8; ++step) {
    call_on_both(m, shift_player_right, [](QVContext* c) {
      map_bank_05(c);
      c->b = 0x20;
    }, {});
  }
  EXPECT_EQ(memory(m.dispatched.get(), w_scroll_pending_x), 0x37);
  EXPECT_EQ(x_of(m.dispatched.get()), 0x0200);
}

// One call of a speed routine: B and the counter after it.
struct Speed {
  uint8_t b, counter;
};

Speed speed_step(Machines& m, uint16_t routine, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, routine, [&](QVContext* c) {
    map_bank_05(c);
    fixture(c);
  }, {});
  QVContext* c = m.dispatched.get();
  return {c->b, memory(c, w_player_state_counter)};
}

// From a standstill, the way the player faces: 0, 1, 0, then 1 seven times, 2
// eight times, 3 six times, and 4 from then on with the counter cycling
// 0x18-0x1B.
TEST(WalkingSpeed, RampsUpFromAStandstill) {
  std::vector<uint8_t> expected = {0, 1, 0};
  expected.insert(expected.end(), 7, 1);
  expected.insert(expected.end(), 8, 2);
  expected.insert(expected.end(), 6, 3);
  expected.insert(expected.end(), 8, 4);
  for (const auto& [routine, facing] : {std::pair<uint16_t, int>{walking_step_right, 1}, {walking_step_left, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << routine);
    Machines m(QV_TEST_COLOUR);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      memory(c, w_player_facing) = uint8_t(facing);
      memory(c, w_player_state_counter) = 0;
      memory(c, w_slope_kind_prev) = 0;
    }
    for (size_t call = 0; call < expected.size(); ++call) {
      const Speed speed = speed_step(m, routine, [](QVContext*) {});
      EXPECT_EQ(speed.b, expected[call]) << "call " << call + 1;
      const uint8_t counter = call < 0x1B ? uint8_t(call + 1) : uint8_t(0x18 + (call - 0x1B) % 4);
      EXPECT_EQ(speed.counter, counter) << "call " << call + 1;
    }
  }
}

struct SpeedCase {
  const char* what;
  uint16_t routine;
  uint8_t facing, slope, alt_form, counter;
  Speed after;
};

TEST(WalkingSpeed, TurnsUphillAndTheTopOfTheRamp) {
  const SpeedCase cases[] = {
      {"a turn restarts the ramp", walking_step_right, 0, 0, 0, 0x10, {0, 1}},
      {"a turn restarts the ramp", walking_step_left, 1, 0, 0, 0x10, {0, 1}},
      {"uphill falls back to 4", walking_step_right, 1, 0x01, 0, 0x15, {1, 5}},
      {"uphill falls back to 4", walking_step_left, 0, 0x02, 0, 0x15, {1, 5}},
      {"uphill below 8 goes on", walking_step_right, 1, 0x01, 0, 0x07, {1, 8}},
      {"the alternate form walks uphill", walking_step_right, 1, 0x01, 1, 0x15, {3, 0x16}},
      {"the other slope is downhill", walking_step_right, 1, 0x12, 0, 0x15, {3, 0x16}},
      {"the other slope is downhill", walking_step_left, 0, 0x11, 0, 0x15, {3, 0x16}},
      {"the top wraps to 0x18", walking_step_left, 0, 0, 0, 0x1B, {4, 0x18}},
      // Above the table the zeros behind it are read and the counter counts on.
      {"above the table", walking_step_right, 1, 0, 0, 0x1C, {0, 0x1D}},
      {"above the table", walking_step_right, 1, 0, 0, 0xFF, {0, 0x00}},
  };
  for (const SpeedCase& t : cases) {
    SCOPED_TRACE(testing::Message() << t.what << " " << std::hex << t.routine);
    Machines m(QV_TEST_MONOCHROME);
    const Speed speed = speed_step(m, t.routine, [&](QVContext* c) {
      memory(c, w_player_facing) = t.facing;
      memory(c, w_slope_kind_prev) = t.slope;
      memory(c, w_block_break_lock) = t.alt_form;
      memory(c, w_player_state_counter) = t.counter;
    });
    EXPECT_EQ(speed.b, t.after.b);
    EXPECT_EQ(speed.counter, t.after.counter);
  }
}

}  // namespace

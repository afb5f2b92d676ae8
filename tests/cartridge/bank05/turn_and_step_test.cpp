// The turn-and-step routines of bank 05, the one-pixel walk of state 0x16,
// the speeds and the drift under a carrying tile, and the two-pixel vertical
// steps, against walls on either side.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

// Walls in the row above the floor at columns 15 and 17: from X 0108 the right
// probe meets the one, from X 0107 the left probe the other.
constexpr uint16_t kByRightWall = kStartX + 8, kByLeftWall = kStartX + 7, kFree = kStartX + 0x40;

void between_walls(QVContext* c, uint16_t x) {
  stand_on_floor(c);
  block(c, kFloorRow - 1, 15) = kSolid;
  block(c, kFloorRow - 1, 17) = kSolid;
  put_position(c, kFloorY, x);
  put(c, w_scroll_pending_y, {0x10, 0x10});
  memory(c, w_player_frame) = 0x5A;
}

TEST(TurnAndStep, InstructionsStartWhereOtherCodeReliesOnThem) {
  expect_fixed_instructions({{0x624A, 0x6252, 0xC3, "jp 6A6C", 5}, {0x6A2E, 0x6A46, 0xC9, "ret", 5},
                             {0x6A6C, 0x6A84, 0xC9, "ret", 5}, {0x57A1, 0x57AE, 0xFA, "ld a,(C726)", 5},
                             {0x57A1, 0x57B7, 0xFA, "ld a,(C726)", 5}, {0x57B7, 0x57D3, 0xC9, "ret", 5},
                             {0x6ADC, 0x6AE9, 0x06, "ld b,2", 5}});
  expect_instruction_starts(5, 0x6255, {0x625C, 0x6280});
  EXPECT_EQ(rom_byte(5, 0x6253) | rom_byte(5, 0x6254) << 8, 0x6A6C);
  for (const uint16_t operand : {0x624B, 0x6A2F}) {
    EXPECT_FALSE(starts_instruction(operand - 1, operand, 5)) << std::hex << operand;
  }
}

struct StepCase {
  const char* what;
  uint16_t routine;
  uint8_t facing, held, carry;
  uint16_t x;
  uint8_t facing_after, frame_after, counter_after;
  int moved;  // pixels, right positive
};

// The step counter starts at 5 (speed 1). A turn stands when the step is
// blocked, and the ramp then keeps its count.
TEST(TurnAndStep, TurnThenStepUnlessAWallBlocks) {
  const StepCase cases[] = {
      {"right, turning", 0x6A2E, 0, 0, 0, kFree, 1, 0x5A, 6, 1},
      {"right, a wall", 0x6A2E, 0, 0, 0, kByRightWall, 1, 0x5A, 5, 0},
      {"left, turning", 0x6A6C, 1, 0, 0, kFree, 0, 0x5A, 6, -1},
      {"left, a wall", 0x6A6C, 1, 0, 0, kByLeftWall, 0, 0x5A, 5, 0},
      {"ahead, facing 1", 0x624A, 1, 0, 0, kFree, 1, 0x5A, 6, 1},
      {"ahead, facing 0", 0x624A, 0, 0, 0, kFree, 0, 0x5A, 6, -1},
      {"ahead, facing 0 at a wall", 0x624A, 0, 0, 0, kByLeftWall, 0, 0x5A, 5, 0},
      // The one-pixel walk shows its side's frame; Right wins over Left.
      {"one pixel, Right and Left", 0x6255, 0, kRight | kLeft, 0, kFree, 1, 0x17, 5, 1},
      {"one pixel, Left", 0x6255, 1, kLeft, 0, kFree, 0, 0x14, 5, -1},
      {"one pixel, Right at a wall", 0x6255, 1, kRight, 0, kByRightWall, 1, 0x17, 5, 0},
      {"one pixel, nothing held", 0x6255, 0, 0, 0, kFree, 0, 0x5A, 5, 0},
      // The drift goes with the carry and never turns the player.
      {"drift right", 0x57B7, 0, 0, 1, kFree, 0, 0x5A, 5, 1},
      {"drift left", 0x57B7, 1, 0, 2, kFree, 1, 0x5A, 5, -1},
      {"drift right at a wall", 0x57B7, 0, 0, 1, kByRightWall, 0, 0x5A, 5, 0},
      {"drift left at a wall", 0x57B7, 1, 0, 2, kByLeftWall, 1, 0x5A, 5, 0},
  };
  for (const StepCase& t : cases) {
    SCOPED_TRACE(t.what);
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      between_walls(c, t.x);
      memory(c, w_player_facing) = t.facing;
      memory(c, w_joy_held) = t.held;
      memory(c, w_current_dir) = t.carry;
      memory(c, w_player_state_counter) = 5;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(x_of(c), uint16_t(t.x + t.moved));
    expect_bytes(c, {{w_scroll_pending_x, uint8_t(0x10 + t.moved)}, {w_player_facing, t.facing_after},
                     {w_player_frame, t.frame_after},
                     {w_player_state_counter, t.counter_after}});
  }
}

// Under a carry the walk is slowed to 1 against it, else 2 (none: 2).
TEST(CarriedWalk, SpeedsAgainstAndWithTheCarry) {
  const struct {
    uint16_t routine;
    uint8_t carry, b;
  } cases[] = {{0x57A1, 0, 2}, {0x57A1, 1, 1}, {0x57A1, 2, 2}, {0x57AE, 0, 2}, {0x57AE, 1, 2}, {0x57AE, 2, 1}};
  for (const auto& t : cases) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.routine, [&](QVContext* c) {
      map_bank_05(c);
      memory(c, w_current_dir) = t.carry;
    });
    EXPECT_EQ(ctx->b, t.b) << std::hex << t.routine << " carry " << int(t.carry);
  }
}

// Two pixels up or down, and the pending scroll with them.
TEST(VerticalSteps, MoveTwoPixelsWithThePendingScroll) {
  for (const auto& [routine, moved] : {std::pair{0x6ADC, -2}, std::pair{0x6AE9, 2}}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, uint16_t(routine), [](QVContext* c) {
      map_bank_05(c);
      put_position(c, 0x0100, 0x0100);
      put(c, w_scroll_pending_y, {0x10, 0x10});
    });
    EXPECT_EQ(y_of(ctx.get()), uint16_t(0x0100 + moved));
    expect_bytes(ctx.get(), {{w_scroll_pending_y, uint8_t(0x10 + moved)}, {w_scroll_pending_x, 0x10}});
  }
}

}  // namespace

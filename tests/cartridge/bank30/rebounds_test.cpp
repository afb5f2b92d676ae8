// The rebound states: the bounce off an object (0x10), the rebound off a wall
// (0x1E) and the state 0x14 that nothing enters, after the bounce arc.

#include "support/code_layout.h"
#include "support/player_move_set.h"

namespace {

using namespace player;

TEST(Rebounds, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x4AE9, 0x4AE9, 0xCD, "call 6EC5", 5},
                             {0x4AE9, 0x4B4A, 0xC3, "the landing's jp 4376", 5},
                             {0x4AE9, 0x4B54, 0xCD, "the water entry's call 2A44", 5},
                             {0x4D71, 0x4D71, 0xCD, "call 6EC5", 5},
                             {0x4D71, 0x4DC3, 0xC3, "the landing's jp 4376", 5},
                             {0x4D71, 0x4DC6, 0xCD, "the water entry's call 2A44", 5},
                             {0x51B6, 0x51B6, 0xCD, "call 6EC5", 5},
                             {0x51B6, 0x5208, 0xC3, "the landing's jp 4376", 5},
                             {0x51B6, 0x520B, 0xCD, "the water entry's call 2A44", 5}});
  expect_instruction_starts(5, 0x4AE9, {0x4B75});
  expect_instruction_starts(5, 0x4D71, {0x4DE7});
  expect_instruction_starts(5, 0x51B6, {0x522C});
}

constexpr uint8_t kRebounds[] = {0x10, 0x14, 0x1E};

// STATE at arc index INDEX, Y, facing right, in the air over the floor.
void rebounding(QVContext* c, uint8_t state, uint8_t index, uint16_t y) {
  in_state_on_floor(c, state, 1);
  put_position(c, y, kStartX);
  put(c, w_player_action, {1, index});
  memory(c, w_player_carried) = 1;
  memory(c, w_current_entry_off) = 1;
  memory(c, w_player_crouch) = 0;
  memory(c, w_fall_attack) = 0;
}

// A head bump while rising sets the descent's index and ends the frame. The
// ceiling lies over the head's column only, so that the wall probe beside the
// body (8 pixels right, one block row up) finds the drift's way free.
TEST(ReboundStates, AHeadBumpStartsTheDescent) {
  constexpr uint16_t x = kStartX - 8;
  for (const uint8_t state : kRebounds) {
    SCOPED_TRACE(int(state));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      rebounding(c, state, 0x0A, 0x80);
      put_position(c, 0x80, x);
      block(c, 6, x / 16) = kSolid;  // at the box's top after the step up
    });
    f.run(buttons(0));
    expect_bytes(f.c(), {{w_player_state, state}, {w_player_action_timer, 0x18}});
    EXPECT_EQ(x_of(f.c()), x + 1) << "the drift the way he faces";
  }
}

// Falling: water at the body comes before the ground (the bounce also leaves
// the current water's family); the ground turns him about as he lands (the
// bounce clears w_current_entry_off); an exit at the body is found in the air.
TEST(ReboundStates, WaterTheGroundOrAnExitWhileFalling) {
  struct Case {
    const char* name;
    uint8_t body_block;
    uint16_t y;
    uint8_t state_after;
  };
  const Case cases[] = {
      {"water over ground", kWater, kFloorY - 2, 0x16},
      {"the ground", 0, kFloorY - 2, 0x00},
      {"an exit", kExitOnContact, kFloorY - 10, 0x0C},
  };
  for (const Case& t : cases) {
    for (const uint8_t state : kRebounds) {
      SCOPED_TRACE(testing::Message() << t.name << " " << int(state));
      Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
        rebounding(c, state, 0x20, t.y);
        block(c, kFloorRow - 1, kStartX / 16) = t.body_block;
      });
      f.run(buttons(0));
      QVContext* c = f.c();
      EXPECT_EQ(memory(c, w_player_state), t.state_after);
      const bool bounce = state == 0x10;
      if (t.state_after == 0x16)
        expect_bytes(c, {{w_player_carried, uint8_t(!bounce)}, {w_current_entry_off, uint8_t(!bounce)}});
      if (t.state_after == 0x00) {
        expect_bytes(c, {{w_player_facing, 0}, {w_current_entry_off, uint8_t(!bounce)}});
        EXPECT_EQ(y_of(c), kFloorY);
      }
    }
  }
}

// A steer-out at index $1C with Left held starts the fall; the bounce has no
// state check after it, so its landing checks still run in that frame (he
// lands, turned about, and walks on); the wall rebound's end with the fall.
TEST(ReboundStates, TheBounceChecksTheGroundInTheFrameOfASteerOut) {
  for (const uint8_t state : {0x10, 0x1E}) {
    SCOPED_TRACE(int(state));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { rebounding(c, state, 0x1C, kFloorY); });
    f.run(buttons(kLeft));
    QVContext* c = f.c();
    if (state == 0x10) {
      expect_bytes(c, {{w_player_state, 0x01}, {w_player_facing, 0}});
    } else {
      expect_bytes(c, {{w_player_state, 0x02}, {w_player_action_timer, 0x18}, {w_player_facing, 1}});
    }
  }
}

}  // namespace

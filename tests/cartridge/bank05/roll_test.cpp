// The roll: the wind-up (state 0x11) with its routine, the roll on the ground
// (0x13) with its routine, the roll in the air (0x12), and their set-ups.

#include "support/code_layout.h"
#include "support/player_move_set.h"

namespace {

using namespace player;

TEST(Roll, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x4BBB, 0x4C03, 0x3E, "ld a,03", 5},
                             {0x4BBB, 0x4C05, 0xEA, "ld (w_player_frame),a", 5},
                             {0x4BBB, 0x4C08, 0xC9, "ret", 5},
                             {0x4C44, 0x4C4D, 0xCD, "call 7671", 5},
                             {0x4C44, 0x4C55, 0xCD, "call 7649", 5},
                             {0x4C44, 0x4C6F, 0x21, "ld hl,7B02", 5},
                             {0x4C44, 0x4CD9, 0xCD, "the water entry's call 2A44", 5},
                             {0x4D1A, 0x4D26, 0xCD, "call 7671", 5},
                             {0x4D1A, 0x4D2E, 0xCD, "call 7649", 5},
                             {0x6F50, 0x6F65, 0xCD, "call 6A6C", 5},
                             {0x6F50, 0x6F7C, 0xCD, "call 6A2E", 5},
                             {0x6F50, 0x6F89, 0xEA, "ld (w_roll_phase),a", 5},
                             {0x6F50, 0x6F8C, 0xC3, "jp 0F2F", 5}});
  expect_instruction_starts(5, 0x4AAC, {0x4AE9});
  expect_instruction_starts(5, 0x4B75, {0x4BBB, 0x4C09, 0x4C3E, 0x4C44, 0x4D1A, 0x4D71});
  expect_instruction_starts(5, 0x686C, {0x6875});
}

// The wind-up faces down the slope: bit 1 of the slope kind, right.
TEST(RollWindUpStart, FacesDownTheSlope) {
  for (const uint8_t slope : {0x01, 0x02, 0x11, 0x12}) {
    SCOPED_TRACE(int(slope));
    const bool right = slope & 2;
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x4AAC, [&](QVContext* c) {
      in_state_on_floor(c, 0x0E, !right);
      memory(c, w_slope_kind) = slope;
      memory(c, w_player_hitbox) = 0xF1;
      memory(c, w_player_anim_counter) = 7;
    });
    expect_bytes(ctx.get(), {{w_player_state, 0x11}, {w_player_facing, uint8_t(right)},
                             {w_player_frame, uint8_t(right ? 0x12 : 0x10)},
                             {w_player_attack_mode, 1}, {w_player_anim_counter, 0}, {w_player_anim_table, 0x4A},
                             {kTableLow, 0x7D}, {w_player_hitbox, 0xF1}});
    EXPECT_EQ(requested_sound_effect(ctx.get()), 0x0C);
  }
}

// The wind-up runs at the walking steps up to $10-$13 for 32 frames, then the
// roll starts with its box and sound.
TEST(RollWindUpState, RollsAfter32Frames) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_state_on_floor(c, 0x11, 1);
    memory(c, w_player_attack_mode) = 1;
    memory(c, w_player_anim_counter) = 0;
    memory(c, w_player_state_counter) = 0;
  });
  const std::vector<int> expected = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2,
                                     2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 3};
  for (int frame = 0; frame < 32; ++frame) {
    EXPECT_EQ(memory(f.c(), w_player_state), 0x11) << frame;
    const uint16_t before = x_of(f.c());
    f.run(buttons(0));
    EXPECT_EQ(x_of(f.c()) - before, expected[frame]) << frame;
  }
  QVContext* c = f.c();
  expect_bytes(c, {{w_player_state, 0x13}, {w_player_attack_mode, 2}, {w_player_hitbox, 0xF2}, {w_player_frame, 3},
                   {w_player_anim_counter, 0}, {w_player_action, 0}});
  EXPECT_EQ(requested_sound_effect(c), 0x0B);
}

// The wind-up's buttons: A first (a jump, even with the opposite direction);
// the opposite direction only newly pressed stops it; a wall stops the step
// but not the state, and the speed is still held.
TEST(RollWindUpRoutine, JumpsStopsOrSteps) {
  struct Case {
    const char* name;
    uint8_t held, pressed;
    bool wall;
    uint8_t state, counter;
    int x_moved;
  };
  const Case cases[] = {
      {"A and Left newly pressed", kA | kLeft, kA | kLeft, false, 0x02, 0x15, 0},
      {"Left newly pressed (walking on)", kLeft, kLeft, false, 0x01, 0x15, 0},
      {"Left held", kLeft, 0, false, 0x11, 0x10, 3},
      {"a wall ahead", 0, 0, true, 0x11, 0x10, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x6F50, [&](QVContext* c) {
      in_state_on_floor(c, 0x11, 1);
      put_position(c, kFloorY, kStartX + 8);
      memory(c, w_player_attack_mode) = 1;
      memory(c, w_player_state_counter) = 0x15;
      if (t.wall) block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;
      buttons(t.held, t.pressed)(c);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(memory(c, w_player_attack_mode), t.state == 0x11 ? 1 : 0);
    if (t.state == 0x11) {
      EXPECT_EQ(memory(c, w_player_state_counter), t.counter);
    }
    EXPECT_EQ(int(x_of(c)) - int(kStartX + 8), t.x_moved);
  }
}

// Rolling on the ground: no end by itself, at 3 pixels a frame once the index
// passes $13.
TEST(RollState, SettlesAt3PixelsAFrame) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_state_on_floor(c, 0x13, 0);
    put_position(c, kFloorY, kStartX + 0x80);
    memory(c, w_player_attack_mode) = 2;
    memory(c, w_player_state_counter) = 0x10;
    memory(c, w_slope_kind) = 0;
  });
  std::vector<int> expected = {-2, -2, -3, -3};
  expected.resize(40, -3);
  EXPECT_EQ(moves_per_frame(f, 40, 0), expected);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x13);
  EXPECT_EQ(memory(f.c(), w_player_state_counter), 0x14) << "$18 goes back to $14";
}

// A held jumps (state 0x12 from the arc's start, the roll box kept), yet the
// checks of the roll still run: a wall ahead in that frame rebounds; a slope
// rising ahead rebounds, one falling ahead rolls on; no ground falls.
TEST(RollState, AJumpAWallASlopeOrAnEdge) {
  struct Case {
    const char* name;
    uint8_t held, slope;
    bool wall, floor;
    std::vector<ByteAt> expected;
  };
  const Case cases[] = {
      {"A held", kA, 0, false, true, {{w_player_state, 0x12}, {w_player_action_timer, 0}, {w_player_action, 1},
                                      {w_player_hitbox, 0xF2}, {w_player_attack_mode, 2}}},
      {"A held at a wall", kA, 0, true, true, {{w_player_state, 0x1E}, {w_player_attack_mode, 0},
                                               {w_player_facing, 0}}},
      {"a slope rising ahead", 0, 0x01, false, true, {{w_player_state, 0x1E}, {w_player_attack_mode, 0}}},
      {"a slope falling ahead", 0, 0x12, false, true, {{w_player_state, 0x13}, {w_player_attack_mode, 2}}},
      {"no ground", 0, 0, false, false, {{w_player_state, 0x12}, {w_player_action_timer, 0x18},
                                         {w_player_hitbox, 0xF2}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x13, 1);
      put_position(c, kFloorY, kStartX + 8);
      memory(c, w_player_hitbox) = 0xF2;
      memory(c, w_player_attack_mode) = 2;
      memory(c, w_player_state_counter) = 0x14;
      memory(c, w_slope_kind) = t.slope;
      if (t.wall) block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;
      if (!t.floor) {
        for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      }
    });
    f.run(buttons(t.held));
    expect_bytes(f.c(), t.expected);
  }
}

// Rolling through the air: a head bump starts the descent; the ground rolls
// on with a new sound and the roll box. The ceiling lies over the head's
// column only, clear of the wall probe's block beside the body.
TEST(RollInAirState, RollsOnWhereItLands) {
  struct Case {
    const char* name;
    uint8_t index;
    uint16_t y;
    int ceiling_row;
    std::vector<ByteAt> expected;
  };
  const Case cases[] = {
      {"a head bump", 0, 0x80, 6, {{w_player_state, 0x12}, {w_player_action_timer, 0x18}}},
      {"landing",
       0x20,
       kFloorY - 1,
       -1,
       {{w_player_state, 0x13}, {w_player_hitbox, 0xF2}, {w_player_attack_mode, 2}, {0xFFAC, 0x0B}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x12, 1);
      put_position(c, t.y, kStartX - 8);
      put(c, w_player_action, {1, t.index});
      memory(c, w_player_hitbox) = 0xE5;
      memory(c, w_player_state_counter) = 0x17;
      if (t.ceiling_row >= 0) block(c, t.ceiling_row, (kStartX - 5) / 16) = kSolid;
    });
    f.run(buttons(0));
    expect_bytes(f.c(), t.expected);
    EXPECT_EQ(x_of(f.c()), kStartX - 5);
    EXPECT_EQ(memory(f.c(), w_player_state_counter), 0x14) << "$18 goes back to $14";
  }
}

}  // namespace

// The low posture: the crouch and crawl set-ups, their states 0x0E and 0x0F
// with the buttons' routines, the low jump (state 0x1F), and the two pauses on
// the ground: the recovery after the knock-back (0x15) and the landing pause
// (0x1A).

#include "support/code_layout.h"
#include "support/player_move_set.h"

namespace {

using namespace player;

// Where the instructions start that other code names: the entries, the jumps
// to the floor drifts' states, the calls of the handlers and the set-ups'
// callers.
TEST(LowPostures, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x4A3F, 0x4A3F, 0xCD, "call 6AF6", 5},
                             {0x4A3F, 0x4A53, 0xC2, "jp nz,5EF3", 5},
                             {0x4A57, 0x4A5A, 0xCD, "call 6B99", 5},
                             {0x4A57, 0x4A67, 0xCA, "jp z,6C13", 5},
                             {0x4A57, 0x4A7F, 0xC2, "jp nz,60C8", 5},
                             {0x4DE7, 0x4E1E, 0xC3, "jp 6A85", 5},
                             {0x5038, 0x503D, 0xC2, "jp nz,68FC", 5},
                             {0x5038, 0x5055, 0xC2, "jp nz,6B20", 5},
                             {0x5038, 0x5058, 0xC3, "jp 6985", 5},
                             {0x5038, 0x5074, 0xC2, "jp nz,6A85", 5},
                             {0x522C, 0x523E, 0xCA, "jp z,689E", 5},
                             {0x522C, 0x5246, 0xCD, "call 6751", 5},
                             {0x522C, 0x52B6, 0xC4, "the water entry's call nz,2A44", 5},
                             {0x522C, 0x52E0, 0xCD, "the landing's call 4376", 5},
                             {0x6B65, 0x6B72, 0xC3, "jp 68FC", 5}});
  expect_instruction_starts(5, 0x4A57, {0x4AAC});
  expect_instruction_starts(5, 0x4DE7, {0x4E21});
  expect_instruction_starts(5, 0x5038, {0x5083});
  expect_instruction_starts(5, 0x522C, {0x52E8, 0x52EC});
  expect_instruction_starts(5, 0x6A85, {0x6AF6, 0x6B20, 0x6B65, 0x6B6D, 0x6B75, 0x6B99, 0x6C13});
}

// The crouch set-up: the roll's wind-up on a slope (the box as it was), the
// crawl with a direction held, else the crouch.
TEST(CrouchStart, ChoosesTheWindUpTheCrawlOrTheCrouch) {
  struct Case {
    const char* name;
    uint8_t slope, held, facing;
    std::vector<ByteAt> expected;
  };
  const Case cases[] = {
      {"on a slope down to the right", 0x12, 0, 0,
       {{w_player_state, 0x11}, {w_player_facing, 1}, {w_player_frame, 0x12}, {w_player_attack_mode, 1},
        {w_player_hitbox, 0x5A}, {w_player_crouch, 0x5A}}},
      {"Right held", 0, kRight, 1,
       {{w_player_state, 0x0F}, {w_player_hitbox, 0xF1}, {w_player_crouch, 1}, {w_player_frame, 0x0E},
        {h_player_submode, 0}, {w_player_state_counter, 0x5A}}},
      {"nothing held", 0, 0, 0,
       {{w_player_state, 0x0E}, {w_player_hitbox, 0xF1}, {w_player_crouch, 1}, {w_player_frame, 0x0B},
        {w_player_state_counter, 0}, {w_player_anim_counter, 0},
        {w_player_anim_table, 0x42}, {kTableLow, 0xBD}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x6A85, [&](QVContext* c) {
      in_state_on_floor(c, 0x01, t.facing);
      preset_bytes(c, t.expected);
      memory(c, w_slope_kind) = t.slope;
      memory(c, w_player_carried) = 1;
      buttons(t.held)(c);
    });
    expect_bytes(ctx.get(), t.expected);
    EXPECT_EQ(memory(ctx.get(), w_player_carried), 0);
  }
}

// The crouch, 8 pixels into the floor (never corrected): A tries the low jump
// only; B the dash; Down released with room stands; a direction crawls; no
// ground falls; a floor drift leaves for its state.
TEST(CrouchState, TheButtonsAndTheGroundDecide) {
  struct Case {
    const char* name;
    uint8_t held, pressed;
    int ceiling_row;  // a solid block there, or -1
    uint8_t state;
    uint8_t box_top;
  };
  const Case cases[] = {
      {"Down held", kDown, 0, -1, 0x0E, 0xF1},
      {"Down released", 0, 0, -1, 0x00, 0xE5},
      {"Down released, no room to stand", 0, 0, 8, 0x0E, 0xF1},
      // The low jump's probe meets row 9; B and the stand-up are not tried.
      {"A and B under a low ceiling", 0, kA | kB, 9, 0x0E, 0xF1},
      {"A", kA, kA, 8, 0x1F, 0xF1},
      {"B", kB, kB, 8, 0x03, 0xE5},
      {"Left held", kDown | kLeft, 0, -1, 0x0F, 0xF1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      in_state_on_floor(c, 0x0E, 1);
      put_position(c, kFloorY + 8, kStartX);
      memory(c, w_player_hitbox) = 0xF1;
      memory(c, w_player_crouch) = 1;
      if (t.ceiling_row >= 0) block(c, t.ceiling_row, kStartX / 16) = kSolid;
    });
    f.run(buttons(t.held, t.pressed));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(memory(c, w_player_hitbox), t.box_top);
    if (t.state == 0x0E) {
      EXPECT_EQ(y_of(c), kFloorY + 8);
    }
  }
  for (const bool drift : {false, true}) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x0E, 1);
      memory(c, w_player_crouch) = 1;
      memory(c, w_ground_drift_seen) = drift;
      if (drift) return;
      for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
    });
    const StoppedCall call = f.run(buttons(kDown), {0x5EF3});
    EXPECT_EQ(call.stops[0].reached, drift);
    EXPECT_EQ(memory(f.c(), w_player_state), drift ? 0x3F : 0x02)
        << "the crouch on the conveyor, or with no ground the fall";
  }
}

// Crawling right from index 0: 0, 1, 0, 1 pixels; from walking speed one step
// of 2 first; into a wall he turns but does not move; with neither direction
// he crouches.
TEST(CrawlState, StepsHalfAPixelAFrame) {
  struct Case {
    const char* name;
    uint8_t facing, counter, held;
    bool wall;
    std::vector<int> moves;
    uint8_t state;
  };
  const Case cases[] = {
      {"from rest", 1, 0, kDown | kRight, false, {0, 1, 0, 1, 0, 1}, 0x0F},
      {"from walking speed", 1, 0x0C, kDown | kRight, false, {2, 0, 1, 0, 1}, 0x0F},
      {"turning into a wall", 0, 2, kDown | kRight, true, {0, 0}, 0x0F},
      {"neither direction", 1, 2, kDown, false, {0}, 0x0E},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x0F, t.facing);
      put_position(c, kFloorY, kStartX + 8);
      memory(c, w_player_hitbox) = 0xF1;
      memory(c, w_player_crouch) = 1;
      memory(c, w_player_state_counter) = t.counter;
      if (t.wall) block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;
    });
    EXPECT_EQ(moves_per_frame(f, int(t.moves.size()), t.held), t.moves);
    EXPECT_EQ(memory(f.c(), w_player_state), t.state);
    EXPECT_EQ(memory(f.c(), w_player_facing), 1);
    if (t.wall) {
      EXPECT_EQ(memory(f.c(), w_player_state_counter), 2);
    }
  }
}

// The crawl's ground: flat ground corrects the Y; on a slope facing up it he
// is pushed a pixel down it (Y kept), facing down it he winds up the roll; no
// ground: the low fall from the descent.
TEST(CrawlState, TheGroundUnderTheCrawl) {
  struct Case {
    const char* name;
    uint8_t slope;
    bool floor;
    uint8_t state;
    int x_moved;
    uint16_t y;
  };
  const Case cases[] = {
      {"flat", 0, true, 0x0F, 0, kFloorY},
      {"facing up a slope", 0x01, true, 0x0F, -1, kFloorY + 4},
      {"facing down a slope", 0x02, true, 0x11, 0, kFloorY + 4},
      {"no ground", 0, false, 0x1F, 0, kFloorY + 4},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x0F, 1);
      put_position(c, kFloorY + 4, kStartX);
      memory(c, w_player_hitbox) = 0xF1;
      memory(c, w_player_crouch) = 1;
      memory(c, w_player_state_counter) = 0;
      memory(c, w_slope_kind) = t.slope;
      if (!t.floor) {
        for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      }
    });
    f.run(buttons(kDown | kRight));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(int(x_of(c)) - int(kStartX), t.x_moved);
    EXPECT_EQ(y_of(c), t.y);
    if (t.state == 0x1F) expect_bytes(c, {{w_player_action_timer, 0x18}, {w_player_state_counter, 0}});
  }
}

// The low jump: Down released with room for the standing box is the air
// state on the same arc index; under a low ceiling he stays low; landing with
// Down held crouches.
TEST(LowJumpState, StandsUpInTheAirOrLandsLow) {
  struct Case {
    const char* name;
    uint8_t held, crouch, arc_index;
    uint16_t y;
    int ceiling_row;
    uint8_t state, box_top, index_after;
  };
  const Case cases[] = {
      {"Down released", kA, 1, 5, 0x88, -1, 0x02, 0xE5, 5},
      {"Down released under a low ceiling", kA, 1, 5, 0x88, 6, 0x1F, 0xF1, 6},
      {"Down held", kA | kDown, 1, 5, 0x88, -1, 0x1F, 0xF1, 6},
      {"landing with Down held", kDown, 0, 0x20, kFloorY - 1, -1, 0x0E, 0xF1, 0},
      {"landing under a low ceiling", 0, 0, 0x20, kFloorY - 1, 8, 0x00, 0xE5, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x1F, 1);
      put_position(c, t.y, kStartX);
      memory(c, w_player_hitbox) = 0xF1;
      memory(c, w_player_crouch) = t.crouch;
      put(c, w_player_action, {1, t.arc_index});
      memory(c, w_jump_latch) = 1;
      memory(c, h_player_submode) = 0;
      memory(c, w_fall_attack) = 0;
      if (t.ceiling_row >= 0) block(c, t.ceiling_row, kStartX / 16) = kSolid;
    });
    f.run(buttons(t.held));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(memory(c, w_player_hitbox), t.box_top);
    EXPECT_EQ(memory(c, w_player_action_timer), t.index_after);
    if (t.index_after == 0) {
      EXPECT_EQ(y_of(c), kFloorY);
    }
  }
}

// The recovery counts the animation counter on from where it stands: from 0
// it ends on its 20th frame, from n below $13 on frame $14 - n, from $13 to
// $FE at once, from $FF on its 21st; the facing flips once, at the end, with
// the blinking's grace period; then standing, or the crouch with Down held or
// no room.
TEST(RecoveryState, EndsWhenTheCounterReaches14) {
  struct Case {
    uint8_t counter;
    int frames;
    uint8_t held;
    int ceiling_row;
    uint8_t state;
  };
  const Case cases[] = {{0x00, 20, 0, -1, 0x00},   {0x05, 15, 0, -1, 0x00}, {0x13, 1, 0, -1, 0x00},
                        {0xFE, 1, kDown, -1, 0x0E}, {0xFF, 21, 0, 8, 0x0E}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.counter));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x15, 0);
      memory(c, w_player_anim_counter) = t.counter;
      memory(c, w_player_flash_timer) = 0;
      memory(c, w_player_carried) = 0;
      memory(c, w_player_crouch) = 0;
      if (t.ceiling_row >= 0) block(c, t.ceiling_row, kStartX / 16) = kSolid;
    });
    for (int frame = 1; frame < t.frames; ++frame) {
      f.run(buttons(t.held));
      ASSERT_EQ(memory(f.c(), w_player_state), 0x15) << frame;
      EXPECT_EQ(memory(f.c(), w_player_facing), 0);
    }
    f.run(buttons(t.held));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(memory(c, w_player_facing), 1);
    EXPECT_EQ(memory(c, w_player_flash_timer), 0x10);
    EXPECT_EQ(memory(c, w_player_hitbox), t.state == 0x0E ? 0xF1 : 0xE5);
  }
}

// The landing pause: only new presses of B and of a direction cut it short;
// on its 16th frame A (held with no jump latched, or newly pressed) jumps the
// high arc, else Down crouches, else the standing reset (walking with a
// direction still held).
TEST(LandingPauseState, WaitsSixteenFramesUnlessANewPressCutsItShort) {
  struct Case {
    const char* name;
    uint8_t held, pressed, latch;
    int frames;
    uint8_t state;
  };
  const Case cases[] = {
      {"B newly pressed", kB, kB, 0, 1, 0x03},
      {"Left newly pressed, Down held", kDown | kLeft, kLeft, 0, 1, 0x0F},
      {"Right newly pressed", kRight, kRight, 0, 1, 0x01},
      {"Right still held", kRight, 0, 0, 16, 0x01},
      {"A held, no jump latched", kA, 0, 0, 16, 0x02},
      {"A held since a jump", kA, 0, 1, 16, 0x00},
      {"Down held", kDown, 0, 0, 16, 0x0E},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x1A, 1);
      memory(c, w_player_anim_counter) = 0;
      memory(c, w_jump_latch) = t.latch;
      memory(c, w_player_state_counter) = 9;
    });
    for (int frame = 1; frame < t.frames; ++frame) {
      f.run(buttons(t.held));
      ASSERT_EQ(memory(f.c(), w_player_state), 0x1A) << frame;
    }
    f.run(buttons(t.held, t.pressed));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state);
    if (t.state == 0x02) expect_bytes(c, {{w_player_action, 2}, {w_player_action_timer, 0}, {w_jump_latch, 1}});
    if (t.state == 0x01 && t.frames == 1) {
      EXPECT_EQ(memory(c, w_player_state_counter), 0) << "walking from rest";
    }
  }
}

}  // namespace

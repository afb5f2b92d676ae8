// The player in current water: standing, walking and jumping, with the
// current's drift, the states' starts and the ways out of the family.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint8_t kLeftToTheStop = 0xFF;

TEST(CurrentWater, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x56F6, 0x5718, 0xC3, "jp 689E", 5},
                             {0x56F6, 0x573F, 0xCD, "call 57A1", 5},
                             {0x5751, 0x5762, 0xCD, "call 57AE", 5},
                             {0x5751, 0x576A, 0xCD, "call 57B7", 5},
                             {0x5751, 0x576F, 0xCD, "call 61DE", 5},
                             {0x5751, 0x579E, 0xC3, "jp 589A", 5},
                             {0x57D4, 0x57E8, 0xCD, "call 795A", 5},
                             {0x57D4, 0x5815, 0xCD, "the dash's start", 5},
                             {0x5815, 0x581E, 0xCD, "back into the dash", 5},
                             {0x5815, 0x5827, 0xFA, "the walking state", 5},
                             {0x5827, 0x583E, 0xCD, "call 795A", 5},
                             {0x5827, 0x5857, 0x3E, "the walking start", 5},
                             {0x5857, 0x589A, 0x3E, "the standing start", 5},
                             {0x589A, 0x58DD, 0x3E, "the fall", 5},
                             {0x58DD, 0x58E9, 0xAF, "the jump", 5},
                             {0x58E9, 0x58F2, 0x3E, "the jump keeping its arc", 5},
                             {0x58F2, 0x5931, 0xCD, "the dash state", 5}});
  EXPECT_EQ(rom_byte(5, 0x57A0), 0x58) << "the jump's last operand byte";
}

// The floor of player_level.h with current blocks over it in row 9 (where the
// point 4 pixels above his feet lies), the player in STATE in the family.
void in_current(QVContext* c, uint8_t state, uint8_t current) {
  stand_on_floor(c);
  use_level_tile_table(c, kCurrentLevel);
  for (int column = 0; column < 32; ++column) block(c, kFloorRow - 1, column) = current;
  memory(c, w_player_state) = state;
  memory(c, w_player_carried) = 1;
}

std::function<void(QVContext*)> frame_input(uint8_t held, uint8_t pressed, int frame) {
  return [=](QVContext* c) {
    buttons(held, pressed)(c);
    memory(c, w_frame_counter) = uint8_t(frame);
  };
}

std::vector<int> x_moves(Frames& f, uint8_t held, int frames) {
  std::vector<int> moves;
  for (int frame = 0; frame < frames; ++frame) {
    const uint16_t before = x_of(f.c());
    f.run(frame_input(held, 0, frame));
    moves.push_back(int(x_of(f.c())) - before);
  }
  return moves;
}

// Standing in a current drifts the player 1 pixel a frame downstream, until a
// wall stops him (the side probes lie 8 pixels either side of him: 40 pixels
// right, 41 left).
TEST(CurrentWater, StandingDriftsOnePixelAFrameDownstream) {
  struct Case {
    uint8_t current;
    int wall_column, step, moving_frames;
  } const cases[] = {{kCurrentRight, kStartX / 16 + 3, 1, 40}, {kCurrentLeft, kStartX / 16 - 4, -1, 41}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.current));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_current(c, 0x2D, t.current);
      block(c, kFloorRow - 1, t.wall_column) = kSolid;
    });
    std::vector<int> expected(t.moving_frames, t.step);
    expected.insert(expected.end(), 8, 0);
    EXPECT_EQ(x_moves(f, 0, t.moving_frames + 8), expected);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x2D);
    EXPECT_EQ(y_of(f.c()), kFloorY);
    expect_rom_code_translated(f.c());
  }
}

// Walking with the current 2 and 3 pixels on alternate frames, against it a
// pixel on even frames, with the walking pace the drift sets.
TEST(CurrentWater, WalkingWithTheCurrentIsFasterAgainstItSlower) {
  struct Case {
    uint8_t current, held;
    std::vector<int> moves;
    uint8_t pace;
  } const cases[] = {{kCurrentRight, kRight, {2, 3, 2, 3}, 0x13},
                     {kCurrentRight, kLeft, {-1, 0, -1, 0}, 0x03},
                     {kCurrentLeft, kLeft, {-2, -3, -2, -3}, 0x13},
                     {kCurrentLeft, kRight, {1, 0, 1, 0}, 0x03}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.current) << " held " << int(t.held));
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      in_current(c, 0x2E, t.current);
      memory(c, w_player_facing) = t.held == kRight;
    });
    EXPECT_EQ(x_moves(f, t.held, 4), t.moves);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x2E);
    EXPECT_EQ(memory(f.c(), w_player_state_counter), t.pace);
  }
}

// The buttons and the current decide the next state of standing and walking:
// A over B, Down crouches or crawls out of the family, a held direction walks
// and none stands; no current left returns to the ordinary states, no ground
// starts the fall.
TEST(CurrentWater, StandingAndWalkingChooseTheNextState) {
  struct Case {
    const char* name;
    uint8_t state, held, pressed;
    bool current, floor;
    uint16_t stop;        // the routine that the frame must reach, or 0
    uint8_t state_after;  // kLeftToTheStop: the state is the routine's to set
    uint8_t timer_after;
  } const cases[] = {
      {"standing, A and B", 0x2D, kA | kB, kA | kB, true, true, 0, 0x2C, 0x00},
      {"standing, B", 0x2D, kB, kB, true, true, 0x68FC, 0x2F, 0x00},
      {"standing, Down", 0x2D, kDown, 0, true, true, 0x6A85, kLeftToTheStop, 0x00},
      {"standing, Left", 0x2D, kLeft, 0, true, true, 0, 0x2E, 0x00},
      {"standing, no current", 0x2D, 0, 0, false, true, 0, 0x00, 0x00},
      {"standing, no ground", 0x2D, 0, 0, true, false, 0, 0x2C, 0x18},
      {"walking, Down", 0x2E, kDown | kRight, 0, true, true, 0x6B20, kLeftToTheStop, 0x00},
      {"walking, nothing held", 0x2E, 0, 0, true, true, 0, 0x2D, 0x00},
      {"walking, no current", 0x2E, kRight, 0, false, true, 0, 0x01, 0x00},
      {"walking, no ground", 0x2E, kRight, 0, true, false, 0, 0x2C, 0x18},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_current(c, t.state, t.current ? kCurrentRight : kLevelAir);
      if (!t.floor) {
        for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      }
    });
    const StoppedCall call = f.run(frame_input(t.held, t.pressed, 0), {t.stop ? t.stop : uint16_t(0x0001)});
    if (t.stop) {
      EXPECT_TRUE(call.at(t.stop).reached);
    }
    if (t.state_after != kLeftToTheStop) {
      EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    }
    EXPECT_EQ(memory(f.c(), w_player_action_timer), t.timer_after);
    if (!t.current) {
      EXPECT_EQ(memory(f.c(), w_player_carried), 0);
    }
  }
}

// The body probe of a standing player finds a current and the current's
// behaviour starts standing in it (once: the family's flag is then set).
TEST(CurrentWater, ACurrentAtTheBodyStartsTheFamily) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_current(c, 0x00, kCurrentLeft);
    memory(c, w_player_carried) = 0;
  });
  f.run(frame_input(0, 0, 0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x2D);
  EXPECT_EQ(memory(f.c(), w_player_carried), 1);
  EXPECT_EQ(memory(f.c(), w_player_frame), 2);
}

// The jump: with the current 2 pixels a frame, against it 1, with nothing
// held 1 downstream; a held direction not faced turns him first. A ceiling
// while rising starts the descent; the landing stands him in the current.
TEST(CurrentJump, StepsTurnsAndLands) {
  struct Case {
    const char* name;
    uint8_t current, facing, held;
    int x_moved;
    uint8_t facing_after, frame_after;
  } const cases[] = {
      {"with the current", kCurrentRight, 1, kRight, 2, 1, 0x1A},
      {"against the current", kCurrentLeft, 1, kRight, 1, 1, 0x1A},
      {"nothing held", kCurrentLeft, 1, 0, -1, 1, 0x1A},
      {"turning to Left", kCurrentRight, 1, kLeft, -1, 0, 0x19},
      {"facing left, with the current", kCurrentLeft, 0, kLeft, -2, 0, 0x19},
      {"facing left, against the current", kCurrentRight, 0, kLeft, -1, 0, 0x19},
      {"facing left, nothing held", kCurrentRight, 0, 0, 1, 0, 0x19},
      {"turning to Right", kCurrentLeft, 0, kRight, 1, 1, 0x1A},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_current(c, 0x2C, t.current);
      put_position(c, kFloorY - 0x10, kStartX);
      block(c, kFloorRow - 2, kStartX / 16) = t.current;  // the body point a block higher
      memory(c, w_player_facing) = t.facing;
      memory(c, w_player_frame) = t.facing ? 0x1A : 0x19;
      put(c, w_player_action, {1, 0x05});
    });
    f.run(frame_input(t.held, 0, 0));
    EXPECT_EQ(int(x_of(f.c())) - kStartX, t.x_moved);
    EXPECT_EQ(memory(f.c(), w_player_facing), t.facing_after);
    EXPECT_EQ(memory(f.c(), w_player_frame), t.frame_after);
    EXPECT_EQ(memory(f.c(), w_player_action_timer), 0x06);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x2C);
  }

  Frames ceiling(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_current(c, 0x2C, kCurrentRight);
    block(c, kFloorRow - 2, kStartX / 16) = kSolid;  // the box's top at Y - 27
    put(c, w_player_action, {1, 0x05});
  });
  ceiling.run(frame_input(0, 0, 0));
  EXPECT_EQ(memory(ceiling.c(), w_player_action_timer), 0x18);

  Frames landing(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_current(c, 0x2C, kCurrentRight);
    put_position(c, kFloorY - 2, kStartX);
    put(c, w_player_action, {1, 0x20});
  });
  landing.run(frame_input(0, 0, 0));
  EXPECT_EQ(memory(landing.c(), w_player_state), 0x2D);
  EXPECT_EQ(y_of(landing.c()), kFloorY);
}

// Out of the current in mid-jump the jump goes on as an ordinary one, its arc
// index kept.
TEST(CurrentJump, LeavingTheCurrentGoesOnAsAnOrdinaryJump) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    put_position(c, kFloorY - 0x20, kStartX);
    put(c, w_player_state, {0x2C, 0x00});
    put(c, w_player_action, {1, 0x09});
    memory(c, w_player_carried) = 1;
  });
  f.run(frame_input(0, 0, 0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x02);
  EXPECT_EQ(memory(f.c(), w_player_carried), 0);
  EXPECT_EQ(memory(f.c(), w_player_action_timer), 0x09);
}

// Left and Right held together in the jump: the guard runs the frame as if
// only the faced direction were held, so it ends: no turn, the step with the
// current and the arc step taken. (Interpreted, the handler's turns take
// turns without end, so this runs translated only.)
TEST(CurrentJump, LeftAndRightTogetherEndTheFrameFacingOn) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    const QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    in_current(c, 0x2C, facing ? kCurrentRight : kCurrentLeft);
    put_position(c, kFloorY - 0x10, kStartX);
    block(c, kFloorRow - 2, kStartX / 16) = facing ? kCurrentRight : kCurrentLeft;
    memory(c, w_player_facing) = facing;
    put(c, w_player_action, {1, 0x05});
    frame_input(kLeft | kRight, 0, 0)(c);
    call_routine(c, update_player, Engine::dispatcher, 200000);
    EXPECT_EQ(memory(c, w_player_facing), facing);
    EXPECT_EQ(int(x_of(c)) - kStartX, facing ? 2 : -2);
    EXPECT_EQ(memory(c, w_player_action_timer), 0x06);
    EXPECT_EQ(y_of(c), kFloorY - 0x10 - 3) << "arc 2's step at index 5";
    EXPECT_EQ(memory(c, w_player_state), 0x2C);
  }
}

TEST(CurrentDash, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x5931, 0x5934, 0xCD, "call 795A", 5},
                             {0x59A0, 0x59B4, 0x3E, "the dash jump's set-up", 5},
                             {0x59B4, 0x59E8, 0xFA, "the dash's buttons", 5},
                             {0x5A22, 0x5A26, 0xC3, "jp 66F9", 5},
                             {0x5A29, 0x5A2F, 0xCD, "call 795A", 5},
                             {0x5A29, 0x5A3C, 0xC3, "jp 44F9", 5},
                             {0x5ABB, 0x5ABF, 0xCD, "call 2A44", 5},
                             {0x5AD9, 0x5AEB, 0xCD, "call 581E", 5},
                             {0x5B3E, 0x5B3E, 0x21, "ld hl,7B02", 5}});
  EXPECT_EQ(rom_byte(5, 0x5B3F) | rom_byte(5, 0x5B40) << 8, 0x7B02);
}

// The player dashing in a current on the floor of player_level.h, facing
// right, the dash timer at `timer`.
void dashing_in_current(QVContext* c, uint8_t state, uint8_t current, uint8_t timer) {
  in_current(c, state, current);
  memory(c, w_player_charge_timer) = timer;
  memory(c, w_player_attr) = 0x55;
}

// On the ground the dash lasts 48 frames, carried with the current 2 and 3
// pixels on alternate frames, then he stands in the current.
TEST(CurrentDash, LastsFortyEightFramesOnTheGround) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { dashing_in_current(c, 0x2F, kCurrentRight, 0x30); });
  std::vector<int> moves;
  for (int frame = 0; frame < 60 && memory(f.c(), w_player_state) == 0x2F; ++frame) {
    const uint16_t before = x_of(f.c());
    f.run(frame_input(0, 0, frame));
    moves.push_back(x_of(f.c()) - before);
  }
  ASSERT_EQ(moves.size(), 48u);
  EXPECT_EQ(moves[0], 2);
  EXPECT_EQ(moves[1], 3);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x2D);
  EXPECT_EQ(memory(f.c(), w_player_attr), 2);
}

// What ends the dash and its jump: the opposite direction (held on the
// ground, newly pressed in the air), A, a new press of Down, no ground, a
// wall ahead, leaving the current; the jump's dash timer stays at 1, the
// slide's start clears it.
TEST(CurrentDash, TheWaysOutOfTheDashAndItsJump) {
  struct Case {
    const char* name;
    uint8_t state, timer, held, pressed;
    bool current, floor, wall;
    uint8_t state_after, timer_after;
  } const cases[] = {
      {"dash, Left held", 0x2F, 0x20, kLeft, 0, true, true, false, 0x2E, 0},
      {"dash, A", 0x2F, 0x20, kA, kA, true, true, false, 0x30, 0x20},
      {"dash, Down", 0x2F, 0x20, kDown, kDown, true, true, false, 0x20, 0},
      {"dash, no ground", 0x2F, 0x20, 0, 0, true, false, false, 0x30, 0x20},
      {"dash, a wall", 0x2F, 0x20, 0, 0, true, true, true, 0x1E, 0},
      {"dash, no current", 0x2F, 0x20, 0, 0, false, true, false, 0x03, 0x20},
      {"jump, Left held", 0x30, 0x20, kLeft, 0, true, false, false, 0x30, 0x1F},
      {"jump, Left pressed", 0x30, 0x20, kLeft, kLeft, true, false, false, 0x2C, 0},
      {"jump, the timer at 1", 0x30, 0x01, 0, 0, true, false, false, 0x30, 0x01},
      {"jump, a wall", 0x30, 0x20, 0, 0, true, false, true, 0x1E, 0},
      {"jump, no current", 0x30, 0x20, 0, 0, false, false, false, 0x0D, 0x20},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      dashing_in_current(c, t.state, t.current ? kCurrentRight : kLevelAir, t.timer);
      if (!t.floor) {
        for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      }
      if (t.wall) {
        block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;  // 8 pixels ahead
      }
      if (t.state == 0x30) {
        put(c, w_player_action, {2, 0x05});
      }
      put_position(c, kFloorY, uint16_t(kStartX + (t.wall ? 8 : 0)));
    });
    f.run(frame_input(t.held, t.pressed, 0));
    EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    if (t.state_after != 0x1E) {
      EXPECT_EQ(memory(f.c(), w_player_charge_timer), t.timer_after);
    }
    if (!t.current) {
      EXPECT_EQ(memory(f.c(), w_player_carried), 0);
    }
  }
}

// The dash jump lands back in the dash with the landing's sound. (Its splash
// into still water below the current has no fixture: the currents' levels
// have no water.)
TEST(CurrentDash, TheJumpLandsInTheDash) {
  Frames landing(QV_TEST_COLOUR, [](QVContext* c) {
    dashing_in_current(c, 0x30, kCurrentRight, 0x20);
    put_position(c, kFloorY - 2, kStartX);
    put(c, w_player_action, {2, 0x20});
  });
  landing.run(frame_input(0, 0, 0));
  EXPECT_EQ(memory(landing.c(), w_player_state), 0x2F);
  EXPECT_EQ(y_of(landing.c()), kFloorY);
  EXPECT_EQ(requested_sound_effect(landing.c()), 0x11);
}

}  // namespace

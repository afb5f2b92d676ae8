// The player in water: sinking in, swimming under water and at the surface,
// held by an object, and the swimming dash with its stroke table.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

std::vector<uint8_t> bank_05_bytes(uint16_t address, int count) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(rom_byte(5, address + i));
  return bytes;
}

TEST(SwimStates, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x4E21, 0x4E53, 0xC2, "jp nz,6331", 5},
                             {0x4E21, 0x4E58, 0xC2, "jp nz,6329", 5},
                             {0x4E21, 0x4E5B, 0x3E, "the set-up of state 0x17", 5},
                             {0x4E9D, 0x4EBE, 0xCD, "call 769E", 5},
                             {0x4EC2, 0x4ECC, 0xCD, "call 649B", 5},
                             {0x4EC2, 0x4EF4, 0xCD, "call 769E", 5},
                             {0x4EC2, 0x4EF8, 0x3E, "the set-up of state 0x19", 5},
                             {0x4F42, 0x4F55, 0xCD, "call 649B", 5},
                             {0x4F42, 0x4F76, 0xCD, "call 769E", 5},
                             {0x4F42, 0x4F7D, 0xCD, "call 6538", 5},
                             {0x4F42, 0x4F9E, 0xCD, "call 769E", 5},
                             {0x4FA2, 0x4FAD, 0xC3, "jp 6456", 5},
                             {0x4FA2, 0x4FCE, 0xFA, "the right step's slowdown load", 5},
                             {0x4FA2, 0x5002, 0xFA, "the left step's slowdown load", 5},
                             {0x5123, 0x513D, 0x21, "ld hl,C6EF", 5},
                             {0x5397, 0x539E, 0xCD, "call 6552", 5},
                             {0x5397, 0x53BB, 0xCD, "call 769E", 5},
                             {0x6299, 0x6329, 0x3E, "the dash upwards", 5},
                             {0x6299, 0x6331, 0xFA, "the dash the held way", 5},
                             {0x633C, 0x6384, 0xCD, "call 73E4", 5},
                             {0x6384, 0x63A9, 0x21, "the turn", 5},
                             {0x63A9, 0x63BF, 0xCD, "the horizontal step", 5},
                             {0x63F6, 0x640C, 0xCD, "the step down", 5},
                             {0x640C, 0x6429, 0xCD, "the step up", 5},
                             {0x6429, 0x6452, 0xAF, "the surface with the bobbing anew", 5},
                             {0x6452, 0x6456, 0x3E, "the surface", 5},
                             {0x6456, 0x649B, 0xFA, "the surface's buttons", 5},
                             {0x649B, 0x64B0, 0xFA, "the dash from the surface", 5},
                             {0x6538, 0x6552, 0x21, "the dash's frame", 5},
                             {0x6552, 0x6584, 0xCD, "the dash right", 5},
                             {0x6584, 0x65AE, 0xCD, "the dash left", 5},
                             {0x65AE, 0x65D6, 0xFA, "the held vertical step", 5},
                             {0x65D6, 0x65E0, 0xCD, "the upward step's ceiling probe", 5},
                             {0x65E0, 0x6601, 0xA7, "the upward step's end", 5},
                             {0x6601, 0x660B, 0x21, "blocked upwards", 5},
                             {0x660B, 0x6611, 0xCD, "the downward step", 5},
                             {0x6611, 0x6623, 0xCD, "the downward stroke", 5},
                             {0x6623, 0x663E, 0xCD, "the upward stroke", 5},
                             {0x663E, 0x6677, 0xC3, "jp 2A2B", 5}});
  EXPECT_EQ(bank_05_bytes(0x4E97, 6), (std::vector<uint8_t>{0x3E, 0x17, 0xEA, 0x4A, 0xC7, 0xC9}));
  EXPECT_EQ(bank_05_bytes(0x4F37, 11),
            (std::vector<uint8_t>{0x3E, 0x01, 0xEA, 0x3E, 0xD5, 0x3E, 0x17, 0xEA, 0x4A, 0xC7, 0xC9}));
  EXPECT_EQ(bank_05_bytes(0x513D, 3), (std::vector<uint8_t>{0x21, 0xEF, 0xC6}));
  std::vector<uint8_t> strokes(40, 1);
  for (int i = 2; i <= 19; ++i) strokes[i] = 2;
  for (int i = 37; i <= 39; ++i) strokes[i] = 0;
  EXPECT_EQ(bank_05_bytes(0x667A, 40), strokes);
}

// Water over the whole map above the floor (rows 1-9); the player in STATE at
// Y `y`, facing right, with the low box.
void in_water(QVContext* c, uint8_t state, uint16_t y = 0x0060) {
  stand_on_floor(c);
  for (int row = 1; row < kFloorRow; ++row) {
    for (int column = 0; column < 32; ++column) block(c, row, column) = kWater;
  }
  put_position(c, y, kStartX);
  memory(c, w_player_state) = state;
  put(c, w_player_hitbox, {0xF1, 0xFF, 0xF7, 0x09});
}

// Buttons and the frame tick of a frame.
std::function<void(QVContext*)> frame_input(uint8_t held, uint8_t pressed, uint8_t tick) {
  return [=](QVContext* c) {
    buttons(held, pressed)(c);
    memory(c, h_frame_tick) = tick;
  };
}

// Without ground the sinking moves 2 pixels for 9 frames and 1 for 4, and the
// 14th frame ends it: under water, or in the dash that B (over A) asks for.
// Ground met earlier ends it at once, the player standing on it.
TEST(SinkingState, SinksTwentyTwoPixelsOrToTheGround) {
  struct Case {
    const char* name;
    uint16_t y;
    uint8_t held;
    int frames;
    uint16_t y_after;
    uint8_t state_after, dash_dir;
  } const cases[] = {
      {"deep water", 0x0030, 0, 14, 0x0030 + 22, 0x17, 0},
      {"deep water, B and Right", 0x0030, kB | kRight, 14, 0x0030 + 22, 0x21, kRight},
      {"deep water, A", 0x0030, kA, 14, 0x0030 + 22, 0x21, kUp},
      {"floor 3 pixels below", 0x009D, 0, 2, kFloorY, 0x17, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_water(c, 0x16, t.y);
      memory(c, w_player_anim_counter) = 0;
    });
    std::vector<int> moves;
    for (int frame = 0; frame < t.frames; ++frame) {
      const uint16_t before = y_of(f.c());
      f.run(frame_input(t.held, 0, uint8_t(frame)));
      moves.push_back(y_of(f.c()) - before);
      if (frame + 1 < t.frames) {
        EXPECT_EQ(memory(f.c(), w_player_state), 0x16);
      }
    }
    if (t.frames == 14) {
      EXPECT_EQ(moves, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 0}));
    }
    EXPECT_EQ(y_of(f.c()), t.y_after);
    EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    EXPECT_EQ(memory(f.c(), w_swim_dash_dir), t.dash_dir);
    expect_rom_code_translated(f.c());
  }
}

// Under water with no direction the player rises a pixel every second frame
// until the point 12 pixels above him is no longer water: then he floats.
TEST(SwimmingUnderWater, RisesToTheSurfaceByItself) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) { in_water(c, 0x17, 0x0020); });
  std::vector<int> moves;
  for (int frame = 0; frame < 8 && memory(f.c(), w_player_state) == 0x17; ++frame) {
    const uint16_t before = y_of(f.c());
    f.run(frame_input(0, 0, uint8_t(frame)));
    moves.push_back(before - y_of(f.c()));
  }
  // Y 0020 to 001C, where Y - 12 = 0010 is the top row of water; at 001B the
  // point lies above it.
  EXPECT_EQ(moves, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0}));
  f.run(frame_input(0, 0, 8));
  f.run(frame_input(0, 0, 9));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x18);
  EXPECT_EQ(memory(f.c(), w_player_hitbox), 0xE5);
  EXPECT_EQ(memory(f.c(), w_player_frame), 0x12);
}

// Held directions: sideways on odd frames, up or down on even ones; a turn
// takes the frame's move; the blocked directions' bits.
TEST(SwimmingUnderWater, MovesAPixelAFrameByTheHeldDirection) {
  struct Case {
    const char* name;
    uint8_t facing, held, tick;
    uint16_t y_before;
    int x_moved, y_moved;
    uint8_t facing_after, blocked;
  } const cases[] = {
      {"Right and Up, odd frame", 1, kRight | kUp, 1, 0x0060, 1, 0, 1, 0},
      {"Right and Up, even frame", 1, kRight | kUp, 2, 0x0060, 0, -1, 1, 0},
      {"Right while facing left turns", 0, kRight, 1, 0x0060, 0, 0, 1, 0},
      {"Left", 0, kLeft, 3, 0x0060, -1, 0, 0, 0},
      {"Down onto the floor", 1, kDown, 0, 0x00A3, 0, -3, 1, 0x80},
      {"Down in the water", 1, kDown, 0, 0x0060, 0, 1, 1, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_water(c, 0x17, t.y_before);
      memory(c, w_player_facing) = t.facing;
    });
    f.run(frame_input(t.held, 0, t.tick));
    EXPECT_EQ(int(x_of(f.c())) - kStartX, t.x_moved);
    EXPECT_EQ(int(y_of(f.c())) - t.y_before, t.y_moved);
    EXPECT_EQ(memory(f.c(), w_player_facing), t.facing_after);
    EXPECT_EQ(memory(f.c(), w_swim_blocked), t.blocked);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x17);
  }
}

// A wall ahead marks its side alone; a ceiling marks Up only while no
// direction is held.
TEST(SwimmingUnderWater, BlocksMarkTheirDirection) {
  struct Case {
    const char* name;
    int row, column;
    uint8_t facing, held, tick, blocked;
  } const cases[] = {
      {"wall right", 6, kStartX / 16 + 1, 1, kRight, 1, 0x10},
      {"wall left", 6, kStartX / 16 - 1, 0, kLeft, 1, 0x20},
      {"ceiling, idle", 5, kStartX / 16, 1, 0, 0, 0x40},
      {"ceiling, Up held", 5, kStartX / 16, 1, kUp, 0, 0x00},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      in_water(c, 0x17, 0x0068);  // the box's top at 0059, in row 5; the walls probed in row 6
      put_position(c, 0x0068, uint16_t(kStartX + (t.facing ? 8 : 7)));
      memory(c, w_player_facing) = t.facing;
      block(c, t.row, t.column) = kSolid;
    });
    const uint16_t x = x_of(f.c()), y = y_of(f.c());
    f.run(frame_input(t.held, 0, t.tick));
    EXPECT_EQ(memory(f.c(), w_swim_blocked), t.blocked);
    EXPECT_EQ(x_of(f.c()), x);
    EXPECT_EQ(y_of(f.c()), y);
  }
}

// Slowed, the sideways step under water is taken on the frames whose tick AND
// 3 is 1; at the surface on those where it is 0.
TEST(SwimmingSlowed, StepsOnOneFrameInFour) {
  struct Case {
    uint8_t state;
    uint16_t y;
    std::vector<int> moves;
  } const cases[] = {{0x17, 0x0060, {0, 1, 0, 0, 0, 1, 0, 0}}, {0x19, 0x001A, {1, 0, 0, 0, 1, 0, 0, 0}}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.state));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_water(c, t.state, t.y);
      memory(c, w_swim_slow) = 1;
    });
    std::vector<int> moves;
    for (int tick = 0; tick < 8; ++tick) {
      const uint16_t before = x_of(f.c());
      f.run(frame_input(kRight, 0, uint8_t(tick)));
      moves.push_back(x_of(f.c()) - before);
    }
    EXPECT_EQ(moves, t.moves);
  }
}

// At the surface a held direction starts the sideways swim after the buttons'
// routine, whatever state that set; A jumps out, B dashes, Down dives.
TEST(FloatingAtSurface, TheButtonsThenTheDirectionChooseTheState) {
  struct Case {
    const char* name;
    uint8_t held, pressed, state_after, dash_dir;
  } const cases[] = {
      {"nothing", 0, 0, 0x18, 0},
      {"Down", kDown, 0, 0x17, 0},
      {"Down and Left", kDown | kLeft, 0, 0x19, 0},
      {"A", kA, kA, 0x02, 0},
      {"B", kB, kB, 0x21, kLeft},
      {"B and Right", kB | kRight, kB, 0x19, kRight},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_water(c, 0x18, 0x001A);
      memory(c, w_player_facing) = 0;
    });
    f.run(frame_input(t.held, t.pressed, 1));
    EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    EXPECT_EQ(memory(f.c(), w_swim_dash_dir), t.dash_dir);
    if (t.state_after == 0x19) {
      EXPECT_EQ(memory(f.c(), w_player_hitbox), 0xE5);
      EXPECT_EQ(memory(f.c(), w_player_facing), t.held & kRight ? 1 : 0);
    }
  }
}

// An exit block at the body point: taken at once with bit 7 of its flags,
// else only with a new press of Up.
TEST(SwimStates, TheBodyProbeTakesExits) {
  struct Case {
    uint8_t state, exit_block, held, pressed;
    bool enters;
  } const cases[] = {{0x17, kExitOnContact, 0, 0, true},
                     {0x17, kExitWithUp, kUp, 0, false},
                     {0x18, kExitWithUp, kUp, kUp, true},
                     {0x19, kExitOnContact, kRight, 0, true}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "state " << std::hex << int(t.state) << " block " << int(t.exit_block));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_water(c, t.state, 0x0068);
      block(c, 6, kStartX / 16) = t.exit_block;  // 4 pixels above the feet
      block(c, 5, kStartX / 16) = kSolid;        // no rise out of row 6
    });
    f.run(frame_input(t.held, t.pressed, 0));
    EXPECT_EQ(memory(f.c(), w_player_state) == 0x0C, t.enters);
  }
}

// Held in water: six qualifying presses, each turning the player, break
// free; a press of the faced direction does not count; the window running out
// restarts the count with the facing from the hold's start; bit 4 of the hold
// lets no press count.
TEST(HeldInWater, SixPressesWithinTheWindowBreakFree) {
  auto held = [](uint8_t hold) {
    return [hold](QVContext* c) {
      in_water(c, 0x1D);
      memory(c, w_player_facing) = 0;
      memory(c, w_player_attach) = hold;
      memory(c, w_shake_count) = 6;
      memory(c, w_shake_window) = 0;
      memory(c, w_player_caught_side) = 1;
    };
  };
  Frames f(QV_TEST_MONOCHROME, held(0x01));
  const uint8_t presses[] = {kRight, kRight /* faced now: no count */, kLeft, kB, kA, kRight};
  for (const uint8_t press : presses) f.run(frame_input(press, press, 0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x1D);
  EXPECT_EQ(memory(f.c(), w_shake_count), 1);
  EXPECT_EQ(memory(f.c(), w_shake_window), 0x20);
  EXPECT_EQ(memory(f.c(), w_player_facing), 1);
  f.run(frame_input(kLeft, kLeft, 0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x17);
  EXPECT_EQ(memory(f.c(), w_player_attach), 0);
  EXPECT_EQ(memory(f.c(), w_shake_count), 0);

  Frames slow(QV_TEST_COLOUR, held(0x01));
  slow.run(frame_input(kA, kA, 0));
  for (int frame = 0; frame < 0x20; ++frame) slow.run(frame_input(0, 0, 0));
  EXPECT_EQ(memory(slow.c(), w_shake_count), 6);
  EXPECT_EQ(memory(slow.c(), w_shake_window), 0x20);
  EXPECT_EQ(memory(slow.c(), w_player_facing), 0) << "1 - w_held_turn";

  Frames fast(QV_TEST_COLOUR, held(0x11));
  for (int press = 0; press < 8; ++press) fast.run(frame_input(kA, kA, 0));
  EXPECT_EQ(memory(fast.c(), w_player_state), 0x1D);
  EXPECT_EQ(memory(fast.c(), w_shake_count), 6);
}

// Frames of the swimming dash from its start until the state leaves 0x21 (at
// most 60): the pixels moved in each.
struct DashRun {
  std::vector<int> x_moves, y_moves;
  uint8_t state_after;
};

DashRun run_dash(Frames& f, uint8_t held, int max_frames = 60) {
  DashRun run;
  for (int frame = 0; frame < max_frames && memory(f.c(), w_player_state) == 0x21; ++frame) {
    const uint16_t x = x_of(f.c()), y = y_of(f.c());
    f.run(frame_input(held, 0, uint8_t(frame)));
    run.x_moves.push_back(x_of(f.c()) - x);
    run.y_moves.push_back(y_of(f.c()) - y);
  }
  run.state_after = memory(f.c(), w_player_state);
  return run;
}

int sum(const std::vector<int>& moves) {
  int total = 0;
  for (int move : moves) total += move;
  return total;
}

// An unhindered horizontal dash: 1 pixel, 2 for 18 frames, 1 for 17 and 0 for
// 3, 54 in all; the 40th frame ends it under water.
TEST(SwimmingDash, AnUnhinderedDashCovers54Pixels) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { in_water(c, 0x17, 0x0060); });
  f.run(frame_input(kB | kRight, kB, 0));
  ASSERT_EQ(memory(f.c(), w_player_state), 0x21);
  EXPECT_EQ(requested_sound_effect(f.c()), 0x10);
  EXPECT_EQ(memory(f.c(), w_ignore_held), 1);
  const DashRun run = run_dash(f, kB | kRight);
  std::vector<int> expected = {1};
  expected.insert(expected.end(), 18, 2);
  expected.insert(expected.end(), 17, 1);
  expected.insert(expected.end(), 3, 0);
  expected.push_back(0);
  EXPECT_EQ(run.x_moves, expected);
  EXPECT_EQ(sum(run.x_moves), 54);
  EXPECT_EQ(run.state_after, 0x17);
  expect_rom_code_translated(f.c());
}

// Dashes by how they start: under water with A (upwards, ending on the 14th
// frame once B counts), B with Right and Up (both strokes, no held step),
// Right alone following held Down; from the surface without B held it ends at
// once; Left and Right under water face left but dash right.
TEST(SwimmingDash, StartsAndEnds) {
  struct Case {
    const char* name;
    uint8_t state;
    uint16_t y;
    uint8_t start_held, start_pressed, held;
    int frames, x_moved, y_moved;
    uint8_t state_after, facing_after;
  } const cases[] = {
      {"A under water", 0x17, 0x0080, kA, kA, 0, 14, 0, -25, 0x17, 1},
      {"B with Right and Up", 0x17, 0x0090, kB | kRight | kUp, kB, kB | kRight | kUp, 3, 5, -5, 0x21, 1},
      {"B with Right, Down held", 0x17, 0x0060, kB | kRight, kB, kB | kDown, 3, 5, 3, 0x21, 1},
      {"B with Left and Right", 0x17, 0x0060, kB | kRight | kLeft, kB, kB, 3, 5, 0, 0x21, 0},
      {"B at the surface, let go", 0x18, 0x001A, kB, kB, 0, 1, 0, 0, 0x17, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { in_water(c, t.state, t.y); });
    f.run(frame_input(t.start_held, t.start_pressed, 0));
    ASSERT_EQ(memory(f.c(), w_player_state), 0x21);
    const DashRun run = run_dash(f, t.held, t.frames);
    EXPECT_EQ(int(run.x_moves.size()), t.frames);
    EXPECT_EQ(sum(run.x_moves), t.x_moved);
    EXPECT_EQ(sum(run.y_moves), t.y_moved);
    EXPECT_EQ(run.state_after, t.state_after);
    EXPECT_EQ(memory(f.c(), w_player_facing), t.facing_after);
  }
}

// Straight up against a ceiling the dash ends in the water entry's sinking,
// at its counter 8; out of the water the upward stroke floats him instead.
TEST(SwimmingDash, UpwardStrokesEndAtACeilingOrTheSurface) {
  Frames ceiling(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_water(c, 0x17, 0x0080);
    block(c, 7, kStartX / 16) = kSolid;  // at the low box's top
  });
  ceiling.run(frame_input(kA, kA, 0));
  ceiling.run(frame_input(0, 0, 1));
  EXPECT_EQ(memory(ceiling.c(), w_player_state), 0x16);
  EXPECT_EQ(memory(ceiling.c(), w_player_anim_counter), 8);
  EXPECT_EQ(memory(ceiling.c(), w_swim_blocked), 0x40);
  EXPECT_EQ(y_of(ceiling.c()), 0x0080);

  Frames surface(QV_TEST_COLOUR, [](QVContext* c) { in_water(c, 0x17, 0x001C); });
  surface.run(frame_input(kA, kA, 0));
  surface.run(frame_input(0, 0, 1));
  surface.run(frame_input(0, 0, 2));
  EXPECT_EQ(memory(surface.c(), w_player_state), 0x18);
}

// The surface dash of state 0x19: 39 frames sideways by the strokes, then
// floating.
TEST(SurfaceDash, Runs39FramesThenFloats) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_water(c, 0x18, 0x001A);
    memory(c, w_player_facing) = 0;
  });
  f.run(frame_input(kB | kRight, kB, 0));
  ASSERT_EQ(memory(f.c(), w_player_state), 0x19);
  int frames = 0;
  const uint16_t x = x_of(f.c());
  while (memory(f.c(), w_player_state) == 0x19 && frames < 60) {
    f.run(frame_input(kB | kRight, 0, uint8_t(frames)));
    ++frames;
  }
  EXPECT_EQ(frames, 40);
  EXPECT_EQ(x_of(f.c()) - x, 54);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x18);
}

}  // namespace

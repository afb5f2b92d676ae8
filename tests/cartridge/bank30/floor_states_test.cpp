// The player on floors of their own: the slow floor (states 0x34-0x36) and
// the conveyor (states 0x3C-0x41), entered from the ordinary ground states by
// the floors' tile behaviours.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kAnimTicks = w_player_anim_counter + 1;

TEST(FloorStates, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x5C1A, 0x5C2E, 0xCD, "call 6A2E", 5},
                             {0x5C1A, 0x5C33, 0xCD, "call 6A6C", 5},
                             {0x5C1A, 0x5C51, 0xC3, "jp 6989", 5},
                             {0x5C97, 0x5C9A, 0xCD, "call 5D4B", 5},
                             {0x5C97, 0x5D07, 0xC3, "jp 2A44", 5},
                             {0x5D4B, 0x5D51, 0xCD, "call 2939", 5},
                             {0x5EB5, 0x5ECB, 0xC2, "jp nz,688D", 5},
                             {0x5EB5, 0x5ED3, 0xC2, "jp nz,688D", 5},
                             {0x5EB5, 0x5EDB, 0xCD, "call 7A36", 5},
                             {0x5F86, 0x5F8B, 0xC2, "jp nz,688D", 5},
                             {0x5F86, 0x5F9B, 0xCD, "call 7A36", 5},
                             {0x5F86, 0x5FA9, 0xCA, "jp z,6985", 5},
                             {0x608A, 0x6095, 0xC2, "jp nz,688D", 5},
                             {0x608A, 0x609D, 0xC2, "jp nz,688D", 5},
                             {0x608A, 0x60A4, 0xCD, "call 7A36", 5},
                             {0x608A, 0x60AB, 0xCA, "jp z,6985", 5},
                             {0x611C, 0x6146, 0xCD, "call 7A36", 5},
                             {0x611C, 0x6154, 0xCA, "jp z,6C13", 5},
                             {0x6158, 0x6183, 0xCD, "call 7A36", 5},
                             {0x6158, 0x6191, 0xCA, "jp z,6C13", 5},
                             {0x6195, 0x61B0, 0xC2, "jp nz,44E5", 5},
                             {0x6195, 0x61B5, 0xC2, "jp nz,66F9", 5},
                             {0x6195, 0x61B8, 0xCD, "call 7A36", 5},
                             {0x6195, 0x61C5, 0xCA, "jp z,691D", 5},
                             {0x6195, 0x61CC, 0xCA, "jp z,44DE", 5}});
  expect_instruction_starts(5, 0x5B6B, {0x5B6F, 0x5B98});
  expect_instruction_starts(5, 0x5BD0, {0x5BE9});
  expect_instruction_starts(5, 0x5C13, {0x5C1A, 0x5C5B, 0x5C97});
  expect_instruction_starts(5, 0x5E70, {0x5E8B, 0x5E92, 0x5E96, 0x5EA7, 0x5EAE, 0x5EB5, 0x5EF3});
  expect_instruction_starts(5, 0x5FD1, {0x5FED});
  expect_instruction_starts(5, 0x610C, {0x6114, 0x611C, 0x6158, 0x6195});
}

// Standing on a floor of `code` (row 10 from column 8 to 23) in `state`, in
// the slow floor's level or else the conveyors'.
void stand_on(QVContext* c, uint8_t code, uint8_t state) {
  stand_on_floor(c);
  use_level_tile_table(c, code == kSlowFloor ? kSlowFloorLevel : kConveyorLevel);
  for (int column = 8; column < 24; ++column) block(c, kFloorRow, column) = code;
  memory(c, w_player_state) = state;
  put(c, w_slow_floor_latch, {0, 0});
  put(c, w_ground_drift, {0, 0});
}

// The floors' behaviours take the standing player into their families: the
// slow floor once (its latch), the conveyor by the drift it leaves.
TEST(FloorStates, StandingOnTheFloorsEntersTheirStates) {
  struct Case {
    uint8_t code, state_after, drift;
  } const cases[] = {{kSlowFloor, 0x34, 0}, {kConveyorLeft, 0x3C, 2}, {kConveyorRight, 0x3C, 1}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.code));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { stand_on(c, t.code, 0x00); });
    f.run(buttons(0));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state_after);
    EXPECT_EQ(memory(c, w_ground_drift), t.drift);
    if (t.code == kSlowFloor) {
      EXPECT_EQ(memory(c, w_slow_floor_latch), 1);
      EXPECT_EQ(memory(c, w_slow_floor_hit), 1);
    }
  }
}

// Walking on the slow floor moves 0, 1, 0, 1 pixels, Right winning over Left.
TEST(SlowFloorStates, WalkingStepsHalfAPixelAFrame) {
  for (const uint8_t held : {kRight, uint8_t(kRight | kLeft)}) {
    Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
      stand_on(c, kSlowFloor, 0x35);
      memory(c, w_slow_floor_latch) = 1;
      memory(c, w_player_state_counter) = 0;
    });
    std::vector<int> moves;
    for (int frame = 0; frame < 8; ++frame) {
      const uint16_t before = x_of(f.c());
      f.run(buttons(held));
      moves.push_back(x_of(f.c()) - before);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(memory(f.c(), w_player_state), 0x35);
  }
}

// The jump from the slow floor: arc 2 with Up (36 pixels), else arc 1 (20);
// it lands back in state 0x34 without the behaviour's far call, or on other
// ground in the standing reset with the latch cleared.
TEST(SlowFloorStates, JumpsAndLandings) {
  struct Case {
    uint8_t held;
    bool slow_landing;
    int rise;
    uint8_t state_after, latch_after;
  } const cases[] = {{kA, true, 20, 0x34, 1}, {kA | kUp, true, 36, 0x34, 1}, {kA, false, 20, 0x00, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.held) << " " << t.slow_landing);
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      stand_on(c, kSlowFloor, 0x34);
      memory(c, w_slow_floor_latch) = 1;
    });
    f.run(buttons(t.held, kA));
    EXPECT_EQ(memory(f.c(), w_player_state), 0x36);
    if (!t.slow_landing) {
      for (QVContext* c : {f.m.interpreted.get(), f.m.dispatched.get()}) {
        for (int column = 8; column < 24; ++column) block(c, kFloorRow, column) = kSolid;
      }
    }
    int highest = 0, frames = 0;
    while (memory(f.c(), w_player_state) == 0x36 && frames < 100) {
      const StoppedCall call = f.run(buttons(t.held), {0x07FF});
      EXPECT_FALSE(call.stops[0].reached) << "no far call of the behaviour";
      highest = std::max(highest, int(kFloorY) - int(y_of(f.c())));
      ++frames;
    }
    EXPECT_EQ(highest, t.rise);
    EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    EXPECT_EQ(memory(f.c(), w_slow_floor_latch), t.latch_after);
    EXPECT_EQ(y_of(f.c()), kFloorY);
  }
}

// Falling from the slow floor's jump into water clears the latch and enters
// the water. The slow floor's levels have no water: the jump runs in level
// 21's, its latch set as the floor's behaviour sets it.
TEST(SlowFloorStates, AFallIntoWaterEntersIt) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    memory(c, w_player_state) = 0x36;
    memory(c, w_slow_floor_latch) = 1;
    put_position(c, kFloorY - 4, kStartX);
    put(c, w_player_action, {1, 0x20});
    for (int column = 8; column < 24; ++column) block(c, kFloorRow - 1, column) = block(c, kFloorRow, column) = kWater;
  });
  f.run(buttons(0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x16);
  EXPECT_EQ(memory(f.c(), w_slow_floor_latch), 0);
}

// On a conveyor carrying the player left: standing 1 pixel a frame with it;
// walking with it 2 and 3 pixels in turn, against it 1 pixel every second
// frame; crouched with it unless the other way is held.
TEST(ConveyorStates, TheDriftMovesThePlayerByTheDPad) {
  struct Case {
    const char* name;
    uint8_t state, facing, held;
    std::vector<int> moves;
  } const cases[] = {{"standing", 0x3C, 0, 0, {-1, -1, -1, -1}},
                     {"walking with the drift", 0x3D, 0, kLeft, {-2, -3, -2, -3}},
                     {"walking against it", 0x3D, 1, kRight, {1, 0, 1, 0}},
                     {"crouching", 0x3F, 0, kDown, {-1, -1, -1, -1}},
                     {"crawling against it", 0x40, 1, kDown | kRight, {0, 0, 0, 0}}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      stand_on(c, kConveyorLeft, t.state);
      memory(c, w_player_facing) = t.facing;
      memory(c, w_player_crouch) = t.state >= 0x3F ? 1 : 0;
      if (t.state >= 0x3F) memory(c, w_player_hitbox) = 0xF1;
      put(c, w_ground_drift, {2, 1});
    });
    std::vector<int> moves;
    for (uint8_t frame = 0; frame < 4; ++frame) {
      const uint16_t before = x_of(f.c());
      f.run([&](QVContext* c) {
        buttons(t.held)(c);
        memory(c, w_frame_counter) = frame;
      });
      moves.push_back(int(x_of(f.c())) - int(before));
    }
    EXPECT_EQ(moves, t.moves);
    EXPECT_EQ(memory(f.c(), w_player_state), t.state);
  }
}

// Down wins over a direction, a direction over A and B; reversed input while
// walking turns for 7 frames, then walks the other way.
TEST(ConveyorStates, TheButtonsAndTheTurn) {
  struct Case {
    uint8_t held, pressed, state_after;
  } const cases[] = {{kDown | kLeft | kA, kA, 0x3F}, {kLeft | kA | kB, kA | kB, 0x3D}, {kB, kB, 0x41}, {kA, kA, 0x02}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.held));
    Frames f(QV_TEST_MONOCHROME, [](QVContext* c) { stand_on(c, kConveyorLeft, 0x3C); });
    f.run(buttons(t.held, t.pressed));
    EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
  }
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    stand_on(c, kConveyorLeft, 0x3D);
    memory(c, w_player_facing) = 1;
  });
  f.run(buttons(kLeft));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x3E);
  int frames = 0;
  while (memory(f.c(), w_player_state) == 0x3E && frames < 20) {
    f.run(buttons(kRight));
    ++frames;
  }
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x3D);
  EXPECT_EQ(memory(f.c(), w_player_facing), 0) << "inverted whatever the d-pad holds";
}

// The dash lasts $30 frames; the crouched states leave the box low unless he
// stands up; off the conveyor the ordinary states take over.
TEST(ConveyorStates, DashBoxAndTheEndOfTheDrift) {
  {
    Frames f(QV_TEST_COLOUR, [](QVContext* c) { stand_on(c, kConveyorLeft, 0x3C); });
    f.run(buttons(kB, kB));
    int frames = 0;
    while (memory(f.c(), w_player_state) == 0x41 && frames < 100) {
      f.run(buttons(0));
      ++frames;
    }
    EXPECT_EQ(frames, 0x30);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x3C);
  }
  for (const uint8_t held : {uint8_t(0), kDown}) {
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      stand_on(c, kConveyorLeft, 0x3F);
      memory(c, w_player_crouch) = 1;
      memory(c, w_player_hitbox) = 0xF1;
    });
    f.run(buttons(held));
    EXPECT_EQ(memory(f.c(), w_player_state), held ? 0x3F : 0x3C);
    EXPECT_EQ(memory(f.c(), w_player_hitbox), held ? 0xF1 : 0xE5);
  }
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { stand_on(c, kSolid, 0x3C); });
  f.run(buttons(0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x00);
  EXPECT_EQ(x_of(f.c()), kStartX);
}

}  // namespace

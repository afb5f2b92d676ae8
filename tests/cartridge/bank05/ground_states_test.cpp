// The player on the ground: standing, walking and turning around, with the
// buttons' routines, the walk set-up and the walking steps.

#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/player_level.h"

namespace {

using namespace player;

// Where the routines' instructions start: the handlers, the calls and jumps
// that other code names, the routines' entries.
TEST(GroundStates, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x410B, 0x4158, 0xC2, "jp nz,5FED", 5},
                             {0x41AF, 0x41D0, 0xC2, "jp nz,5F3A", 5},
                             {0x48E6, 0x48F1, 0xC2, "jp nz,688D", 5},
                             {0x48E6, 0x48F9, 0xC2, "jp nz,688D", 5},
                             {0x48E6, 0x48FE, 0xC2, "jp nz,68FC", 5},
                             {0x48E6, 0x4909, 0xC3, "jp 6985", 5},
                             {0x6966, 0x6966, 0x18, "jr to the next instruction", 5},
                             {0x69BD, 0x69D5, 0xC2, "jp nz,68FC", 5},
                             {0x69BD, 0x69F9, 0xCD, "call 6A2E", 5},
                             {0x6A47, 0x6A4E, 0xCD, "call 6A6C", 5},
                             {0x6A47, 0x6A6A, 0x18, "jr to the turn's set-up", 5}});
  EXPECT_EQ(rom_byte(5, 0x6967), 0x00) << "the first jump goes to the next instruction";
  expect_instruction_starts(5, 0x6966, {0x6985, 0x6989, 0x69BD, 0x69F2, 0x6A15, 0x6A2E});
}

// The dispatcher resumes the left step (here after its call of the step, where
// the call returns) and the wind-up's last jump in the states' region, in
// their translations: the left step walks on, the jump ends in standing.
TEST(GroundStates, TheDispatcherResumesTheLeftStepAndTheWindUpsEndTranslated) {
  struct Case {
    uint16_t address;
    uint8_t state_after;
  } const cases[] = {{0x6A51, 0x01}, {0x6F8C, 0x00}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.address);
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.address, [](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = 0x01;
      memory(c, w_player_state_counter) = 0x12;
      memory(c, w_player_crouch) = 0;
    });
    EXPECT_EQ(memory(ctx.get(), w_player_state), t.state_after);
    if (t.state_after == 0x01) {
      EXPECT_EQ(memory(ctx.get(), w_player_state_counter), 0x0C) << "the speed held at 2 pixels";
    }
    expect_rom_code_translated(ctx.get());
  }
}

// Walking right from a step counter of 0 on flat ground, stepped on both
// engines and running free through the dispatcher.
TEST(WalkingState, SpeedsUpTo2PixelsAFrame) {
  const std::vector<int> expected = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  auto fixture = [](QVContext* c) {
    stand_on_floor(c);
    memory(c, w_player_state) = 0x01;
    memory(c, w_player_state_counter) = 0;
    buttons(kRight)(c);
  };
  Frames f(QV_TEST_COLOUR, fixture);
  const QVContextPtr free_running = started_cartridge(QV_TEST_COLOUR);
  fixture(free_running.get());
  std::vector<int> moves, free_moves;
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    const uint16_t before = x_of(f.c());
    f.run();
    moves.push_back(x_of(f.c()) - before);
    const uint16_t free_before = x_of(free_running.get());
    run_dispatched(free_running.get(), update_player);
    free_moves.push_back(x_of(free_running.get()) - free_before);
  }
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(free_moves, expected);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x01);
  EXPECT_EQ(y_of(f.c()), kFloorY);
  expect_rom_code_translated(f.c());
}

struct ButtonCase {
  const char* name;
  uint8_t state, facing, latch, held, pressed;
  uint16_t stop;  // the routine the buttons lead to, or 0
  uint8_t state_after;
  int x_moved;
};

// The first test that holds decides: a jump (A held since no jump, or newly
// pressed), a dash, the crouch, a step right (over Left) or left, a turn; in
// state 0 a held direction walks, unless A jumps, without looking at B.
TEST(GroundStates, TheButtonsChooseTheNextState) {
  const ButtonCase cases[] = {
      {"walking, A held", 0x01, 1, 0, kA | kRight, 0, 0x688D, 0x02, 0},
      {"walking, A held since a jump", 0x01, 1, 1, kA | kRight, 0, 0, 0x01, 0},
      {"walking, A newly pressed after a jump", 0x01, 1, 1, kA, kA, 0x688D, 0x02, 0},
      {"walking, B", 0x01, 1, 0, kB | kRight, kB, 0x68FC, 0x03, 0},
      {"walking, Down with Right", 0x01, 1, 0, kDown | kRight, 0, 0x6A85, 0x0F, 0},
      {"walking, Right and Left", 0x01, 1, 0, kRight | kLeft, 0, 0x6A2E, 0x01, 0},
      {"walking right, Left", 0x01, 1, 0, kLeft, 0, 0, 0x0B, 0},
      {"walking, nothing", 0x01, 1, 0, 0, 0, 0, 0x00, 0},
      {"standing, Left and B", 0x00, 0, 0, kLeft | kB, kB, 0x6985, 0x01, 0},
      {"standing, Right and A", 0x00, 1, 0, kRight | kA, kA, 0x688D, 0x02, 0},
      {"standing, B", 0x00, 1, 0, kB, kB, 0x68FC, 0x03, 0},
      {"standing, nothing", 0x00, 1, 0, 0, 0, 0, 0x00, 0},
  };
  for (const ButtonCase& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = t.state;
      memory(c, w_player_facing) = t.facing;
      memory(c, w_jump_latch) = t.latch;
      memory(c, w_player_state_counter) = 5;
    });
    const StoppedCall call = f.run(buttons(t.held, t.pressed), {t.stop ? t.stop : uint16_t(0x0001)});
    if (t.stop) {
      EXPECT_TRUE(call.at(t.stop).reached);
    }
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state_after);
    if (t.state_after == 0x0B) {
      EXPECT_EQ(memory(c, w_player_facing), 0);
      EXPECT_EQ(memory(c, w_player_frame), 1);
      EXPECT_EQ(x_of(c), kStartX) << "a turn makes no step";
    }
  }
}

// A wall in front stops the step and leaves the step counter.
TEST(WalkingState, AWallStopsTheStep) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;  // X + 8 lies in the next column
    put_position(c, kFloorY, kStartX + 8);
    memory(c, w_player_state) = 0x01;
    memory(c, w_player_state_counter) = 0x0C;
  });
  f.run(buttons(kRight));
  EXPECT_EQ(x_of(f.c()), kStartX + 8);
  EXPECT_EQ(memory(f.c(), w_player_state_counter), 0x0C);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x01);
}

// Standing enters an exit with a new press of Up whatever flags the body probe
// finds; walking only when they have bit 7.
TEST(GroundStates, ExitsByUpOrOnContact) {
  struct Case {
    uint8_t state, exit_block, held, pressed;
    bool enters;
  };
  const Case cases[] = {
      {0x00, kExitWithUp, kUp, kUp, true},         {0x00, kExitWithUp, kUp, 0, false},
      {0x01, kExitWithUp, kRight, 0, false},        {0x01, kExitOnContact, kRight, 0, true},
      {0x00, kExitOnContact | 0x80, kUp, kUp, true},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(t.state) << " block " << std::hex << int(t.exit_block));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      stand_on_floor(c);
      block(c, kFloorRow - 1, kStartX / 16) = t.exit_block;
      memory(c, w_player_state) = t.state;
    });
    f.run(buttons(t.held, t.pressed));
    EXPECT_EQ(memory(f.c(), w_player_state), t.enters ? 0x0C : t.state);
  }
}

// Without a floor the fall starts before the snap; on the floor the snap
// pulls a sunken player up to the block's top.
TEST(GroundStates, FallOrSnapOntoTheFloor) {
  for (const uint8_t state : {0x00, 0x01}) {
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      stand_on_floor(c);
      for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      put_position(c, kFloorY + 3, kStartX);
      memory(c, w_player_state) = state;
      memory(c, w_jump_latch) = 1;
    });
    f.run(buttons(state == 1 ? kRight : 0));
    EXPECT_EQ(memory(f.c(), w_player_state), 0x02) << int(state);
    EXPECT_EQ(memory(f.c(), w_player_action_timer), 0x18);
    EXPECT_EQ(memory(f.c(), w_jump_latch), 0) << "A held on landing jumps at once";
    EXPECT_EQ(y_of(f.c()), kFloorY + 3);
  }
  Frames sunk(QV_TEST_MONOCHROME, [](QVContext* c) {
    stand_on_floor(c);
    put_position(c, kFloorY + 3, kStartX);
  });
  sunk.run(buttons(0));
  EXPECT_EQ(y_of(sunk.c()), kFloorY);
}

// The turn: 7 frames in place, then walking from a step counter of 0; A held
// since a jump does not jump, A and B newly pressed together jump.
TEST(TurningState, WalksAfterSevenFramesUnlessAOrBComeFirst) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    put(c, w_player_state, {0x0B, 0x09});
    memory(c, w_player_anim_counter) = 0;
    memory(c, w_jump_latch) = 1;
  });
  for (int frame = 1; frame <= 7; ++frame) {
    f.run(buttons(kA | kLeft));
    EXPECT_EQ(memory(f.c(), w_player_state), frame < 7 ? 0x0B : 0x01) << frame;
    EXPECT_EQ(x_of(f.c()), kStartX);
  }
  EXPECT_EQ(memory(f.c(), w_player_state_counter), 0);
  Frames both(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    memory(c, w_player_state) = 0x0B;
  });
  const StoppedCall call = both.run(buttons(kA | kB, kA | kB), {0x68FC});
  EXPECT_EQ(memory(both.c(), w_player_state), 0x02);
  EXPECT_FALSE(call.stops[0].reached) << "no dash";
}

}  // namespace

// The player held by objects: held fast and shaking free (state 0x2B),
// carried (0x37), and shot upward after being held (0x39, 0x3B).

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

TEST(GrabAndHeldStates, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x5674, 0x567A, 0xCD, "call 0C4A", 5},
                             {0x5D61, 0x5D87, 0xC3, "jp 41DC", 5},
                             {0x5E6D, 0x5E6D, 0xC3, "jp 5DEB", 5}});
  expect_instruction_starts(5, 0x5674, {0x56D3, 0x56F6});
  expect_instruction_starts(5, 0x5D61, {0x5D8A});
  expect_instruction_starts(5, 0x5DEB, {0x5E10});
}

// Held fast, facing `facing`, with the counter at 50 and the drain timer at
// `drain`.
void grabbed(QVContext* c, uint8_t facing, uint8_t drain = 0xC0) {
  stand_on_floor(c);
  memory(c, w_player_state) = 0x2B;
  memory(c, w_player_facing) = facing;
  memory(c, w_drain_timer) = drain;
  memory(c, w_shake_count) = 6;
  memory(c, w_shake_window) = 0x20;
  memory(c, w_player_link_phase) = 0x82;
  put(c, w_bcd_counter3, {0x00, 0x50});
}

// A, B and the direction away from the facing count, each turning the player
// around; the direction he faces does not.
TEST(GrabbedState, CountedPressesTurnThePlayer) {
  struct Case {
    uint8_t facing, pressed;
    bool counted;
  } const cases[] = {{0, kA, true}, {1, kB, true}, {0, kRight, true}, {1, kLeft, true},
                     {0, kLeft, false}, {1, kRight, false}, {0, kUp, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.pressed));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { grabbed(c, t.facing); });
    f.run(buttons(t.pressed, t.pressed));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_shake_count), t.counted ? 5 : 6);
    EXPECT_EQ(memory(c, w_player_facing), t.counted ? 1 - t.facing : t.facing);
    EXPECT_EQ(memory(c, w_shake_window), t.counted ? 0x20 : 0x1F) << "the window runs only without a press";
    if (t.counted) {
      EXPECT_EQ(memory(c, w_player_frame), t.facing == 0 ? 0x1D : 0x1B);
    }
  }
}

// Six alternating presses free the player (phase 3, the high nibble kept);
// presses more than 32 frames apart start the count again.
TEST(GrabbedState, SixPressesWithin32FramesFreeThePlayer) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) { grabbed(c, 0); });
  for (int press = 0; press < 5; ++press) {
    f.run(buttons(kA, kA));
    f.run(buttons(0));
  }
  EXPECT_EQ(memory(f.c(), w_shake_count), 1);
  for (int frame = 0; frame < 0x1F; ++frame) f.run(buttons(0));
  EXPECT_EQ(memory(f.c(), w_shake_count), 6) << "the window ran out";
  for (int press = 0; press < 6; ++press) f.run(buttons(kB, kB));
  QVContext* c = f.c();
  EXPECT_EQ(memory(c, w_player_state), 0x02);
  EXPECT_EQ(memory(c, w_player_link_phase), 0x83);
  EXPECT_EQ(memory(c, w_drain_timer), 0);
}

// The counter loses 2 when the drain timer runs out (and the timer starts
// again at $C0); sound $56 replaces the loss's sound, also at 0.
TEST(GrabbedState, TheCounterDrainsEvery192Frames) {
  for (const auto& [counter, after] : {std::pair<uint8_t, uint8_t>{0x50, 0x48}, {0x00, 0x00}}) {
    SCOPED_TRACE(int(counter));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      grabbed(c, 0, 1);
      put(c, w_bcd_counter3, {0x00, counter});
    });
    f.run(buttons(0));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_bcd_counter3 + 1), after);
    EXPECT_EQ(memory(c, w_drain_timer), 0xC0);
    EXPECT_EQ(requested_sound_effect(c), 0x56);
  }
}

// Carried: the object's letting go starts the fall; the band of the player's
// Y above the camera's changes it upward, only on levels of kind below $10,
// and never downward.
TEST(CarriedState, FallsWhenLetGoAndFollowsUpwardBands) {
  struct Case {
    const char* name;
    uint8_t held, kind, band;
    uint8_t state_after, band_scroll;
  } const cases[] = {{"let go", 0, 0x00, 5, 0x02, 0},
                     {"carried into a higher band", 0x11, 0x00, 4, 0x37, 4},
                     {"carried into a lower band", 0x11, 0x00, 6, 0x37, 0},
                     {"level without bands", 0x11, 0x10, 4, 0x37, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      stand_on_floor(c);  // Y 00A0: band 5
      memory(c, w_player_state) = 0x37;
      memory(c, w_player_attach) = t.held;
      memory(c, w_top_exit_armed) = 1;
      memory(c, w_level_kind) = t.kind;
      memory(c, w_view_band) = t.band;
      memory(c, w_band_scroll) = 0;
    });
    f.run(buttons(0));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state_after);
    EXPECT_EQ(memory(c, w_band_scroll), t.band_scroll);
    EXPECT_EQ(y_of(c), kFloorY) << "the handler never moves him";
    if (t.state_after == 0x02) {
      EXPECT_EQ(memory(c, w_top_exit_armed), 0);
    }
  }
}

// Rising (0x39, and 0x3B through its jump): 3 pixels a frame, the move made
// before the head probe that ends the rise in a fall.
TEST(RisingState, Rises3PixelsAFrameUntilItsHeadMeetsABlock) {
  for (const uint8_t state : {0x39, 0x3B}) {
    SCOPED_TRACE(int(state));
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = state;
      memory(c, w_player_attach) = 2;
      memory(c, w_top_exit_armed) = 1;
      memory(c, w_view_band) = 5;
      block(c, 7, kStartX / 16) = kSolid;  // above the top after two rises
    });
    f.run(buttons(0));
    EXPECT_EQ(y_of(f.c()), kFloorY - 3);
    EXPECT_EQ(memory(f.c(), w_player_state), state);
    f.run(buttons(0));
    QVContext* c = f.c();
    EXPECT_EQ(y_of(c), kFloorY - 6);
    EXPECT_EQ(memory(c, w_player_state), 0x02);
    EXPECT_EQ(memory(c, w_player_attach), 0);
    EXPECT_EQ(memory(c, w_top_exit_armed), 0);
  }
}

}  // namespace

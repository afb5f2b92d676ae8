// The player lifted by an object (state 0x08), knocked back in hops (0x09),
// knocked back on land (0x22) and hurt in water (0x23).

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

TEST(HurtAndLiftStates, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x46DF, 0x470E, 0xCD, "call 2AB8", 5},
                             {0x46DF, 0x4717, 0xCD, "call 29C5", 5},
                             {0x46DF, 0x4726, 0xC3, "jp 29ED", 5},
                             {0x46DF, 0x4738, 0xC2, "jp nz,6C13", 5},
                             {0x473E, 0x47A0, 0x21, "ld hl,7AD9", 5},
                             {0x473E, 0x4806, 0xCD, "call 2A44", 5},
                             {0x473E, 0x483F, 0xCD, "call 0C4A", 5},
                             {0x473E, 0x4849, 0xCD, "call 0C4A", 5},
                             {0x53CA, 0x53D7, 0xCD, "call 61DE", 5},
                             {0x53CA, 0x53DA, 0xCD, "call 623F", 5},
                             {0x543A, 0x54AA, 0xC3, "jp 6452", 5}});
  EXPECT_EQ(rom_byte(5, 0x47A1) | rom_byte(5, 0x47A2) << 8, 0x7AD9) << "the hops' arc";
  expect_instruction_starts(5, 0x46DF, {0x473E, 0x4868, 0x4872});
  expect_instruction_starts(5, 0x53CA, {0x5430, 0x543A, 0x54AD});
}

// Lifted on the floor's row above: the rise by frame, 2 pixels, or 1 on every
// second frame while Down is held, without the pending scroll.
TEST(LiftedState, RisesByThePosture) {
  for (const uint8_t held : {uint8_t(0), kDown}) {
    SCOPED_TRACE(int(held));
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = 0x08;
      memory(c, w_player_initialised) = 1;
      memory(c, w_object_pass_hold) = 0;
      memory(c, w_view_band) = 5;  // the band of his Y
      memory(c, w_scroll_pending_y) = 0;
    });
    std::vector<int> rises;
    for (uint8_t tick = 0; tick < 4; ++tick) {
      const uint16_t before = y_of(f.c());
      f.run([&](QVContext* c) {
        buttons(held)(c);
        memory(c, h_frame_tick) = tick;
      });
      rises.push_back(before - y_of(f.c()));
    }
    EXPECT_EQ(rises, held ? (std::vector<int>{1, 0, 1, 0}) : (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(memory(f.c(), w_player_crouch), held ? 1 : 0);
    EXPECT_EQ(memory(f.c(), w_scroll_pending_y), 0) << "the camera is not moved";
  }
}

// The lift ends at a head bump (clearing the lift and the top exit) or when the
// object lets go with the contact pass on; crouched the fall is the low one.
TEST(LiftedState, EndsInAFallByThePosture) {
  struct Case {
    const char* name;
    uint8_t lift_on, contact_off, held;
    bool ceiling;
    uint8_t state_after;
  } const cases[] = {{"head bump", 1, 0, 0, true, 0x02},
                     {"let go, crouched", 0, 0, kDown, false, 0x1F},
                     {"let go after a band change goes on", 0, 1, 0, false, 0x08}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = 0x08;
      memory(c, w_player_initialised) = t.lift_on;
      memory(c, w_object_pass_hold) = t.contact_off;
      memory(c, w_top_exit_armed) = 1;
      memory(c, w_view_band) = 5;
      if (t.ceiling) block(c, 8, kStartX / 16) = kSolid;
    });
    f.run(buttons(t.held));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state_after);
    if (t.state_after != 0x08) {
      EXPECT_EQ(memory(c, w_object_pass_hold), 0);
    }
    if (t.ceiling) {
      EXPECT_EQ(memory(c, w_player_initialised), 0);
      EXPECT_EQ(memory(c, w_top_exit_armed), 0);
    }
  }
}

// Knocked back as 00:2535 leaves the player: hop 1 from arc index 6.
void knock_back(QVContext* c) {
  stand_on_floor(c);
  memory(c, w_player_state) = 0x09;
  put(c, w_player_action, {1, 6});
  put(c, w_bcd_counter3, {0x00, 0x50});
}

// Three hops of 16, 8 and 4 pixels along the facing; the counter loses at the
// first and the third landing, and the knock-back ends in state 0x15.
TEST(KnockedBackState, ThreeHopsTakeFromTheCounterAtTheFirstAndTheThird) {
  Frames f(QV_TEST_COLOUR, knock_back);
  std::vector<int> losses, heights;
  int frame = 0, highest = 0;
  while (memory(f.c(), w_player_state) == 0x09 && frame < 200) {
    const uint8_t hop = memory(f.c(), w_player_action);
    const StoppedCall call = f.run(buttons(0), {lose_counter_units});
    ++frame;
    highest = std::max(highest, int(kFloorY) - int(y_of(f.c())));
    if (call.stops[0].reached) losses.push_back(hop);
    if (memory(f.c(), w_player_action) != hop) {
      heights.push_back(highest);
      highest = 0;
    }
  }
  EXPECT_EQ(memory(f.c(), w_player_state), 0x15);
  EXPECT_EQ(losses, (std::vector<int>{1, 3}));
  EXPECT_EQ(heights, (std::vector<int>{16, 8, 4}));
  EXPECT_GT(x_of(f.c()), kStartX) << "pushed along the facing";
}

// A wall ahead: a pixel back each frame; a ceiling met while rising turns the
// hop into its descent in the same frame.
TEST(KnockedBackState, WallsAndCeilings) {
  {
    Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
      knock_back(c);
      block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;
      put_position(c, kFloorY, kStartX + 8);
    });
    f.run(buttons(0));
    EXPECT_EQ(x_of(f.c()), kStartX + 7);
  }
  {
    Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
      knock_back(c);
      block(c, 8, kStartX / 16) = kSolid;
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), w_player_action_timer), 0x19);
    EXPECT_EQ(y_of(f.c()), kFloorY - 2 + 1) << "up 2 (index 6), then the first step down";
  }
}

// The low slide (under a ceiling) becomes a hop from the descent where the
// ground ends, and otherwise ends after its frame count in state 0x15.
TEST(KnockedBackState, TheLowSlide) {
  {
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      knock_back(c);
      put(c, w_player_action, {0, 6});
    });
    int frames = 0;
    while (memory(f.c(), w_player_state) == 0x09 && frames < 100) {
      f.run(buttons(0));
      ++frames;
    }
    EXPECT_EQ(frames, 0x27 - 6);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x15);
  }
  {
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      knock_back(c);
      put(c, w_player_action, {0, 6});
      for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), w_player_action), 1);
    EXPECT_EQ(memory(f.c(), w_player_action_timer), 0x18);
  }
}

// State 0x22 as 05:7847 starts it: the hop from arc 1's index $0A, six frames
// up by 1 pixel, eight level, then down until the floor; then he waits for
// the countdown.
TEST(StunnedState, HopsAlongArc1AndWaitsForTheCountdown) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    memory(c, w_player_state) = 0x22;
    put(c, w_player_action, {1, 0x0A});
    memory(c, w_effect_timer) = 0x20;
    memory(c, w_progress_flags) = 1;  // the countdown held still
  });
  std::vector<int> steps;
  while (memory(f.c(), w_player_action) == 1 && steps.size() < 40) {
    const uint16_t before = y_of(f.c());
    f.run(buttons(0));
    steps.push_back(int(y_of(f.c())) - int(before));
  }
  const std::vector<int> expected = {-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(y_of(f.c()), kFloorY);
  f.run(buttons(0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x22) << "waiting";
  f.run([](QVContext* c) { memory(c, w_effect_timer) = 0; });
  EXPECT_EQ(memory(f.c(), w_player_state), 0x00);
}

// State 0x23: up a pixel on even ticks while the water goes on 12 pixels
// above; a block above the head holds him for 120 frames and leaves
// w_swim_blocked $40; out of the water he still waits the 120 frames.
TEST(HurtInWaterState, FloatsUpForAtMost120Frames) {
  struct Case {
    const char* name;
    bool ceiling, water_above;
    uint16_t end;  // the state start reached
    int rise;
    uint8_t swim_blocked;
  } const cases[] = {{"water above", false, true, 0x4E5B, 60, 0},
                     {"a block above", true, true, 0x4E5B, 0, 0x40},
                     {"out of the water", false, false, 0x6452, 0, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      stand_on_floor(c);
      put_position(c, 0x0180, kStartX);
      memory(c, w_player_state) = 0x23;
      put(c, w_player_anim_counter, {0, 0});
      memory(c, w_swim_blocked) = 0;
      for (int row = 4; row < 24 && t.water_above; ++row) block(c, row, kStartX / 16) = kWater;
      if (t.ceiling) block(c, 0x180 / 16 - 2, kStartX / 16) = kSolid;
    });
    int frame = 0;
    bool ended = false;
    while (!ended && frame < 200) {
      const StoppedCall call = f.run([&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(frame); }, {t.end});
      ended = call.stops[0].reached;
      ++frame;
    }
    EXPECT_EQ(frame, 120);
    EXPECT_EQ(0x0180 - y_of(f.c()), t.rise);
    EXPECT_EQ(memory(f.c(), w_swim_blocked), t.swim_blocked);
    EXPECT_EQ(memory(f.c(), w_player_flash_timer), 0x10);
  }
}

}  // namespace

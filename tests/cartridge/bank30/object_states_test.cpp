// The player with an object in his hands: taking hold (state 0x04), standing
// (0x05), walking (0x06) and in the air (0x07) with it, the ground routines
// with their speed bands, and the throws (0x24, 0x25, 0x28).

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kAnimTicks = w_player_anim_counter + 1;

TEST(ObjectStates, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x4533, 0x4538, 0xC2, "jp nz,688D", 5},
                             {0x4533, 0x4545, 0xCA, "jp z,6DBF", 5},
                             {0x4533, 0x4559, 0xCA, "jp z,6DBF", 5},
                             {0x4533, 0x4575, 0xCA, "jp z,6DBF", 5},
                             {0x4533, 0x457C, 0xC6, "add a,04", 5},
                             {0x4533, 0x457E, 0xEA, "ld (w_player_frame),a", 5},
                             {0x4533, 0x4581, 0xC9, "ret", 5},
                             {0x45AE, 0x45B1, 0xCA, "jp z,6985", 5},
                             {0x45AE, 0x45B4, 0xCD, "call 6D95", 5},
                             {0x45D3, 0x4603, 0x3E, "ld a,17", 5},
                             {0x45D3, 0x4605, 0xEA, "ld (w_player_frame),a", 5},
                             {0x45D3, 0x4608, 0xC9, "ret", 5},
                             {0x4609, 0x4616, 0xCD, "call 6751", 5},
                             {0x4609, 0x4691, 0xC3, "jp 2A44", 5},
                             {0x4609, 0x46C0, 0xAF, "xor a of the landing sound", 5},
                             {0x4609, 0x46D9, 0xC2, "jp nz,4406", 5},
                             {0x4609, 0x46DC, 0xC3, "jp 6DBF", 5},
                             {0x6D95, 0x6DA2, 0xC2, "jp nz,6C79", 5},
                             {0x6D95, 0x6DB3, 0xC3, "jp 6B20", 5},
                             {0x6E42, 0x6E5C, 0xC3, "jp 6B20", 5},
                             {0x6E9A, 0x6EB4, 0xC3, "jp 6B20", 5},
                             {0x54AD, 0x551A, 0xC3, "jp 688D", 5},
                             {0x5561, 0x5567, 0xCD, "call 6FEA", 5}});
  EXPECT_FALSE(starts_instruction(0x4609, 0x46C6, 5)) << "46C6 lies on the sound's operand";
  expect_instruction_starts(5, 0x4533, {0x453B, 0x4582, 0x45AE, 0x45D3, 0x4609, 0x46DF});
  expect_instruction_starts(5, 0x6CDE, {0x6D24, 0x6D3B, 0x6D95, 0x6DBF, 0x6E19, 0x6E42, 0x6E6F, 0x6E9A, 0x6EC5});
  expect_instruction_starts(5, 0x54AD, {0x54D9, 0x5526, 0x5561, 0x557A});
  expect_instruction_starts(5, 0x55C5, {0x55DB});
}

// Holding an object on the floor in `state`, with the sub-mode `submode`.
void hold_on_floor(QVContext* c, uint8_t state, uint8_t submode) {
  stand_on_floor(c);
  memory(c, w_player_state) = state;
  memory(c, h_player_submode) = submode;
  put(c, w_player_anim_counter, {0, 0});
}

// The pick-up lasts 20 frames, 64 with a heavy object, and moves the frame on
// by 1, or by 4 and then 1 twice; it ends standing with the object.
TEST(TakeHoldState, LastsByTheWeightOfTheObject) {
  struct Case {
    uint8_t submode;
    int frames;
    std::vector<std::pair<int, int>> frame_steps;  // (frame of the state, frame number after it)
  } const cases[] = {{0x01, 20, {{15, 0}, {16, 1}}}, {0x81, 64, {{16, 4}, {32, 5}, {48, 6}}}};
  for (const Case& t : cases) {
    SCOPED_TRACE(int(t.submode));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      hold_on_floor(c, 0x04, t.submode);
      memory(c, w_player_frame) = 0;
    });
    int frame = 0;
    while (memory(f.c(), w_player_state) == 0x04 && frame < 100) {
      f.run(buttons(0));
      ++frame;
      for (const auto& [at, number] : t.frame_steps) {
        if (frame == at) {
          EXPECT_EQ(memory(f.c(), w_player_frame), number) << "frame " << frame;
        }
      }
    }
    EXPECT_EQ(frame, t.frames);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x05);
    EXPECT_EQ(memory(f.c(), h_player_submode), (t.submode & 0xF0) | 2);
    EXPECT_EQ(memory(f.c(), w_player_frame), 0x0E) << "standing with the object, facing right";
  }
}

TEST(TakeHoldState, AInItsFirstFrameJumpsWithoutTheObject) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) { hold_on_floor(c, 0x04, 0x01); });
  f.run(buttons(kA, kA), {0x688D});
  EXPECT_EQ(memory(f.c(), w_player_state), 0x02);
  EXPECT_EQ(memory(f.c(), h_player_submode), 0);
}

struct ButtonCase {
  const char* name;
  uint8_t state, held, pressed;
  uint16_t stop;  // a set-up the buttons lead to, or 0
  uint8_t state_after, submode_after, facing_after;
};

// Standing: Down before a direction; walking: B, then A, then a new
// direction, then Down; no input stands again.
TEST(ObjectGroundRoutines, TheButtonsChooseTheNextState) {
  const ButtonCase cases[] = {
      {"standing, Down and Right", 0x05, kDown | kRight, 0, 0x6A85, 0x0F, 0x00, 1},
      {"standing, Left", 0x05, kLeft, 0, 0x6D3B, 0x06, 0x02, 0},
      {"standing, nothing", 0x05, 0, 0, 0x6DBF, 0x05, 0x02, 1},
      {"walking, B with A and Down", 0x06, kB | kA | kDown, kA, 0x6CDE, 0x24, 0x03, 1},
      {"walking, A with a new Left", 0x06, kA | kLeft, kA | kLeft, 0x6C79, 0x07, 0x02, 1},
      {"walking, a new Left while Right is held", 0x06, kRight | kLeft, kLeft, 0x6D3B, 0x06, 0x02, 1},
      {"walking, Down and Right", 0x06, kDown | kRight, 0, 0x6B20, 0x0F, 0x00, 1},
      {"walking, nothing", 0x06, 0, 0, 0x6DBF, 0x05, 0x02, 1},
  };
  for (const ButtonCase& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { hold_on_floor(c, t.state, 0x02); });
    const StoppedCall call = f.run(buttons(t.held, t.pressed), {t.stop});
    EXPECT_TRUE(call.at(t.stop).reached);
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), t.state_after);
    EXPECT_EQ(memory(c, h_player_submode), t.submode_after);
    EXPECT_EQ(memory(c, w_player_facing), t.facing_after);
    if (t.state_after == 0x24) {
      EXPECT_EQ(requested_sound_effect(c), 0x32);
    }
  }
}

// The speed bands by the slope under the player and the object's weight: the
// counter after one step from `counter`.
TEST(ObjectGroundRoutines, TheSpeedBandsHoldTheWalkingStepCounter) {
  struct Case {
    const char* name;
    uint8_t submode, slope, held, counter, counter_after;
    int moved;
  } const cases[] = {
      {"flat, 2 pixels a frame", 0x02, 0, kRight, 0x11, 0x0C, 2},
      {"flat, heavy, 1 pixel a frame", 0x82, 0, kRight, 0x09, 0x04, 1},
      {"uphill to the right", 0x02, 1, kRight, 0x07, 0x04, 1},
      {"uphill, heavy: 0 and 1 in turn", 0x82, 1, kRight, 0x03, 0x00, 1},
      {"left on a slope rising to the right: flat", 0x02, 1, kLeft, 0x11, 0x0C, -2},
      {"left uphill", 0x02, 2, kLeft, 0x07, 0x04, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      hold_on_floor(c, 0x06, t.submode);
      memory(c, w_player_facing) = t.held == kRight ? 1 : 0;
      memory(c, w_player_state_counter) = t.counter;
    });
    f.run([&](QVContext* c) {
      buttons(t.held)(c);
      memory(c, w_slope_kind_prev) = t.slope;
    });
    EXPECT_EQ(memory(f.c(), w_player_state_counter), t.counter_after);
    EXPECT_EQ(int(x_of(f.c())) - kStartX, t.moved);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x06);
  }
}

// A wall ahead leaves the position and the counter as they were.
TEST(ObjectGroundRoutines, AWallAheadStopsTheStep) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    hold_on_floor(c, 0x06, 0x02);
    block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid;
    put_position(c, kFloorY, kStartX + 8);
    memory(c, w_player_state_counter) = 0x11;
  });
  f.run(buttons(kRight));
  EXPECT_EQ(x_of(f.c()), kStartX + 8);
  EXPECT_EQ(memory(f.c(), w_player_state_counter), 0x11);
}

// In the air with the object, `height` pixels above the floor, at arc index
// `timer`.
void fall_with_object(QVContext* c, uint8_t timer, int height = 0x10) {
  hold_on_floor(c, 0x07, 0x02);
  put_position(c, uint16_t(kFloorY - height), kStartX);
  put(c, w_player_action, {1, timer});
}

TEST(ObjectInAirState, LandsStandingWithTheObjectOrLosesItInWater) {
  {
    Frames f(QV_TEST_COLOUR, [](QVContext* c) { fall_with_object(c, 0x26, 2); });
    f.run(buttons(0));
    QVContext* c = f.c();
    EXPECT_EQ(memory(c, w_player_state), 0x05);
    EXPECT_EQ(y_of(c), kFloorY);
    EXPECT_EQ(requested_sound_effect(c), 0x11);
    EXPECT_EQ(memory(c, h_player_submode), 0x02);
  }
  {
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      fall_with_object(c, 0x20, 4);
      for (int column = 14; column < 19; ++column) block(c, kFloorRow - 1, column) = block(c, kFloorRow, column) = kWater;
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), w_player_state), 0x16);
    EXPECT_EQ(memory(f.c(), h_player_submode), 0) << "the object is lost";
  }
}

// A head bump ends the rise and nothing else.
TEST(ObjectInAirState, AHeadBumpOnlyStartsTheDescent) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    fall_with_object(c, 0);
    block(c, 7, kStartX / 16) = kSolid;
  });
  f.run(buttons(kA));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x07);
  EXPECT_EQ(memory(f.c(), w_player_action_timer), 0x18);
}

// B in the air starts the air throw (state 0x27) with the sub-mode's phase 3.
TEST(ObjectInAirState, BStartsTheAirThrow) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    fall_with_object(c, 0x20);
    memory(c, h_player_submode) = 0x82;
    put(c, w_step_timer, {5, 5});
  });
  f.run(buttons(kB, kB));
  QVContext* c = f.c();
  EXPECT_EQ(memory(c, w_player_state), 0x27);
  EXPECT_EQ(memory(c, h_player_submode), 0x93);
  EXPECT_EQ(memory(c, w_player_frame), 0x17);
  EXPECT_EQ(word_at(c, w_player_anim_table), 0x4A7D);
  EXPECT_EQ(word_at(c, w_step_timer), 0);
}

// The wind-up: the frames of B until the charged throw starts.
int frames_to_charge(uint8_t submode) {
  Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
    hold_on_floor(c, 0x24, submode);
    put(c, w_step_timer, {0, 0});
  });
  int frames = 0;
  while (memory(f.c(), w_player_state) == 0x24 && frames < 100) {
    f.run(buttons(kB));
    ++frames;
  }
  EXPECT_EQ(memory(f.c(), w_player_state), 0x25);
  EXPECT_EQ(memory(f.c(), h_player_submode), ((submode & 0xF0) + 0x44) & 0xFF);
  return frames;
}

TEST(ThrowStates, TheChargeNeeds60FramesOfBWithAHeavyObjectElse30) {
  EXPECT_EQ(frames_to_charge(0x83), 60);
  EXPECT_EQ(frames_to_charge(0x03), 30);
}

// Releasing B throws (uncharged at once from the wind-up); A drops the object
// and jumps, Down drops it and crouches, A before Down; a lost object stands.
TEST(ThrowStates, TheButtonsOfTheWindUpAndTheCharge) {
  const ButtonCase cases[] = {
      {"wind-up, B released", 0x24, 0, 0, 0x5526, 0x26, 0x06, 1},
      {"wind-up, A and Down with B", 0x24, kB | kA | kDown, 0, 0x688D, 0x02, 0x00, 1},
      {"wind-up, Down with B", 0x24, kB | kDown, 0, 0x6A85, 0x0E, 0x00, 1},
      {"charged, B released", 0x25, 0, 0, 0x5526, 0x26, 0x46, 1},
      {"charged, Down with B", 0x25, kB | kDown, 0, 0x6A85, 0x0E, 0x00, 1},
  };
  for (const ButtonCase& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { hold_on_floor(c, t.state, t.state == 0x25 ? 0x44 : 0x03); });
    const StoppedCall call = f.run(buttons(t.held, t.pressed), {t.stop});
    EXPECT_TRUE(call.at(t.stop).reached);
    EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    EXPECT_EQ(memory(f.c(), h_player_submode), t.submode_after);
  }
  for (const uint8_t state : {0x24, 0x25}) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { hold_on_floor(c, state, 0); });
    f.run(buttons(kB));
    EXPECT_EQ(memory(f.c(), w_player_state), 0x00) << "the object lost in state " << int(state);
  }
}

// Kept as the cartridge has it: the charged throw never ends by itself; its
// sound comes every 30 frames for as long as B stays held.
TEST(ThrowStates, TheChargedThrowWaitsForBWithItsSoundEvery30Frames) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    hold_on_floor(c, 0x25, 0x44);
    memory(c, w_step_sound_timer) = 0;
  });
  std::vector<int> sound_frames;
  for (int frame = 1; frame <= 300; ++frame) {
    f.run([](QVContext* c) {
      buttons(kB)(c);
      put(c, h_sfx_request, {0x5A, 0x5A});
    });
    if (requested_sound_effect(f.c()) == 0x33) sound_frames.push_back(frame);
  }
  EXPECT_EQ(sound_frames, (std::vector<int>{30, 60, 90, 120, 150, 180, 210, 240, 270, 300}));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x25);
}

// The air throw (state 0x28 as 0x27 leaves it) ends in its 11th frame, its 6th
// when charged, in a fall without the object.
TEST(ThrowStates, TheAirThrowEndsAfterItsTwoSteps) {
  for (const auto& [submode, frames] : {std::pair<uint8_t, int>{0x16, 11}, {0x56, 6}}) {
    SCOPED_TRACE(int(submode));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      fall_with_object(c, 0x20);
      memory(c, w_player_state) = 0x28;
      memory(c, h_player_submode) = submode;
      put(c, w_player_anim_counter, {0, 0});
    });
    int frame = 0;
    while (memory(f.c(), w_player_state) == 0x28 && frame < 50) {
      f.run(buttons(0));
      ++frame;
    }
    EXPECT_EQ(frame, frames);
    EXPECT_EQ(memory(f.c(), w_player_state), 0x02);
    EXPECT_EQ(memory(f.c(), h_player_submode), 0);
  }
}

}  // namespace

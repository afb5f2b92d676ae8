// The slow form's states 0xBC-0xC3 of bank 24, a frame at a time through the
// state dispatcher on the floor of player_level.h (level 21's blocks: 07
// solid, 40 a one-way platform, 7C water, which marks the player inside).

#include "support/form_frames.h"

namespace {

using namespace player;

constexpr uint8_t kPlatformBlock = 0x40;

// In state `state` of the form at Y `y`, the form's table set.
std::function<void(QVContext*)> in_slow_state(uint8_t state, uint16_t y = kFloorY, uint8_t facing = 1) {
  return [=](QVContext* c) {
    put_position(c, y, kStartX);
    memory(c, w_player_facing) = facing;
    memory(c, w_player_state) = state;
    put(c, w_player_anim_table, {0x62, 0x93});
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_state_counter) = 0;
  };
}

// The form's first state: the box, the table, the attribute by model and the
// frame by facing; the speed index and the action bytes as they were.
TEST(SlowForm, TheEntryOfStateBCSetsTheFormsBoxTableAttributeAndFrame) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << name_of_model(model) << " facing " << int(facing));
      const std::vector<ByteAt> written = {
          {w_player_state, 0xBC},     {w_player_hitbox, 0xE5},   {w_player_hitbox + 1, 0xFF},
                                           {w_player_hitbox + 2, 0xF7}, {w_player_hitbox + 3, 0x09},
          {w_player_anim_table, 0x62}, {kTableLow, 0x93}, {w_player_anim_counter, 0},      {kAnimTick, 0},
          {w_player_attr, uint8_t(colour_model(model) ? 4 : 0)},
                                                           {w_player_frame, uint8_t(facing ? 3 : 0)}};
      QVContextPtr ctx = run_on_both_engines(model, enter_slow_standing, [&](QVContext* c) {
        map_rom_bank(c, 0x24);
        memory(c, w_player_facing) = facing;
        preset_bytes(c, written);
        put(c, w_player_action, {0x11, 0x12});
        memory(c, w_player_state_counter) = 0x13;
      });
      expect_bytes(ctx.get(), written);
      expect_bytes(ctx.get(), {{w_player_action, 0x11}, {w_player_action_timer, 0x12}, {w_player_state_counter, 0x13}});
    }
  }
}

// Walking: 0, 1, 0, 1 pixels a frame with the index kept in 0-3; Right wins
// when both are held; a wall ahead stops the step and the index.
TEST(SlowForm, WalkingStepsAtTheFirstFourSpeedsAndStopsAtAWall) {
  struct Case {
    const char* what;
    uint8_t held;
    bool wall;
    int moved;
  };
  for (const Case& t : {Case{"Right", kRight, false, 4}, Case{"both", kLeft | kRight, false, 4},
                        Case{"a wall", kRight, true, 0}}) {
    SCOPED_TRACE(t.what);
    FormFrames run([&](QVContext* c) {
      in_slow_state(0xBD)(c);
      if (t.wall) {
        put_position(c, kFloorY, 0x0108);
        for (int row = 7; row < kFloorRow; ++row) block(c, row, 0x11) = kSolid;
      }
    });
    const uint16_t x = x_of(run.c());
    for (int frame = 0; frame < 8; ++frame) {
      run.frame(t.held);
      ASSERT_EQ(run.at(w_player_state), 0xBD);
      EXPECT_LT(run.at(w_player_state_counter), 4);
      if (t.wall) {
        EXPECT_EQ(run.at(w_player_state_counter), 0);
      }
    }
    EXPECT_EQ(x_of(run.c()), x + t.moved);
  }
}

// From standing, the opposite direction walks for one frame, then turns:
// frame 6 for 15 frames with the new facing, then walking with its sound.
TEST(SlowForm, ATurnFromStandingTakesAFrameOfWalkingThenFifteenOfTheTurn) {
  FormFrames run(in_slow_state(0xBC));
  run.frame(kLeft);
  EXPECT_EQ(run.at(w_player_state), 0xBD);
  EXPECT_EQ(run.sound(), 0x2F);
  EXPECT_EQ(run.at(w_player_frame), 3);
  run.frame(kLeft);
  EXPECT_EQ(run.at(w_player_state), 0xBE);
  EXPECT_EQ(run.at(w_player_facing), 0);
  EXPECT_EQ(run.at(w_player_frame), 6);
  EXPECT_EQ(run.frames_in(0xBE, 20, kLeft), 15);
  EXPECT_EQ(run.at(w_player_state), 0xBD);
  EXPECT_EQ(run.sound(), 0x2F);
  EXPECT_EQ(run.at(w_player_frame), 0);
  run.frame();
  EXPECT_EQ(run.at(w_player_state), 0xBC) << "nothing held stands";
}

// No ground: the fall goes down the jump arc from its index 0x18 (1, 1, 1, 1,
// 2 six times, 3 four times, then 4) drifting 0, 1, 0, 1 pixels the way it
// faces; the landing on the floor sounds 0x30 and lasts 52 frames.
TEST(SlowForm, AFallDriftsDownTheArcAndItsLandingLasts52Frames) {
  FormFrames run([](QVContext* c) {
    in_slow_state(0xBC, 0x0050)(c);
    memory(c, w_step_sound_timer) = 5;
  });
  run.frame();
  ASSERT_EQ(run.at(w_player_state), 0xBF);
  EXPECT_EQ(run.at(w_step_sound_timer), 0);
  EXPECT_EQ(run.at(w_player_action_timer), 0x18);
  EXPECT_EQ(run.at(w_player_action), 1);
  EXPECT_EQ(run.at(w_player_frame), 3);
  const int fall[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
  for (int i = 0; run.at(w_player_state) == 0xBF && i < 40; ++i) {
    const uint16_t y = y_of(run.c()), x = x_of(run.c());
    run.frame();
    if (run.at(w_player_state) != 0xBF) break;
    EXPECT_EQ(y_of(run.c()) - y, i < 18 ? fall[i] : 4) << "frame " << i;
    EXPECT_EQ(x_of(run.c()) - x, i % 2) << "frame " << i;
  }
  ASSERT_EQ(run.at(w_player_state), 0xC0);
  EXPECT_EQ(y_of(run.c()), kFloorY);
  EXPECT_EQ(run.sound(), 0x30);
  EXPECT_EQ(run.at(w_player_frame), 0x0A);
  EXPECT_EQ(run.at(w_player_action), 0);
  EXPECT_EQ(run.frames_in(0xC0, 60), 52);
  EXPECT_EQ(run.at(w_player_state), 0xBC);
  EXPECT_EQ(run.at(w_player_frame), 3);
}

// Landed on a one-way platform, the player drops through it at the landing's
// step 1 (state 0xC1), lands silently on the ground below at step 2 (42
// frames) and does not drop again.
TEST(SlowForm, AOneWayPlatformIsDroppedThroughOnce) {
  FormFrames run([](QVContext* c) {
    in_slow_state(0xBF, 0x0090)(c);
    memory(c, w_player_action_timer) = 0x18;
    for (int column = 0; column < 32; ++column) {
      block(c, kFloorRow, column) = kPlatformBlock;
      block(c, kFloorRow + 3, column) = kSolid;
    }
  });
  EXPECT_LT(run.frames_in(0xBF, 30), 30);
  ASSERT_EQ(run.at(w_player_state), 0xC0);
  EXPECT_EQ(y_of(run.c()), kFloorY);
  EXPECT_EQ(run.frames_in(0xC0, 20), 5);
  ASSERT_EQ(run.at(w_player_state), 0xC1);
  EXPECT_EQ(run.at(w_player_frame), 0x0B);
  EXPECT_EQ(run.at(w_player_action_timer), 0x18);
  EXPECT_LT(run.frames_in(0xC1, 30), 30);
  ASSERT_EQ(run.at(w_player_state), 0xC0);
  EXPECT_EQ(y_of(run.c()), kFloorY + 0x30);
  EXPECT_EQ(run.sound(), -1) << "no sound";
  EXPECT_EQ(run.at(w_player_anim_counter), 2);
  EXPECT_EQ(run.at(w_player_frame), 0x0C);
  EXPECT_EQ(run.frames_in(0xC0, 60), 42);
  EXPECT_EQ(run.at(w_player_state), 0xBC);
}

// The stun lasts 32 frames; the wearing off blinks on every eighth frame
// counter (bit 4 of the attribute, bit 2 in colour) and at the eighth count
// hands over to the normal standing state through state 0x98.
TEST(SlowForm, StunAndWearingOff) {
  FormFrames stun(in_slow_state(0xC2));
  EXPECT_EQ(stun.frames_in(0xC2, 40), 32);
  EXPECT_EQ(stun.at(w_player_state), 0xBC);
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(name_of_model(model));
    const uint8_t blink = colour_model(model) ? 0x04 : 0x10;
    FormFrames run([&](QVContext* c) {
      in_slow_state(0xC3)(c);
      memory(c, w_player_attr) = colour_model(model) ? 0x04 : 0x00;
      memory(c, w_alt_tileset_active) = 1;
    }, model);
    int toggles = 0;
    for (int frame = 1; run.at(w_player_state) == 0xC3 && frame <= 70; ++frame) {
      const uint8_t attr = run.at(w_player_attr);
      run.frame();
      if (run.at(w_player_state) != 0xC3) {
        EXPECT_EQ(frame, 64);
        break;
      }
      if (attr != run.at(w_player_attr)) {
        EXPECT_EQ(frame % 8, 0);
        EXPECT_EQ(attr ^ run.at(w_player_attr), blink);
        ++toggles;
      }
    }
    EXPECT_EQ(toggles, 7);
    EXPECT_EQ(run.at(w_player_state), 0x98);
    EXPECT_EQ(word_at(run.c(), w_player_next_routine), 0x0F2F);
    EXPECT_EQ(run.at(w_player_flash_timer), 0x10);
    EXPECT_EQ(run.at(w_player_state_counter), 0);
    EXPECT_EQ(run.at(w_alt_tileset_active), 0) << "the form's conditions reset";
  }
}

// A fall into a block that marks the player inside ends the form through state
// 0x98 and 00:2A44.
TEST(SlowForm, AFallIntoABlockThatMarksThePlayerInsideEndsTheForm) {
  FormFrames run([](QVContext* c) {
    in_slow_state(0xBF, 0x0050)(c);
    memory(c, w_player_action_timer) = 0x18;
    memory(c, w_alt_tileset_active) = 1;
    for (int row = 3; row < kFloorRow; ++row) {
      for (int column = 14; column <= 18; ++column) block(c, row, column) = kWater;
    }
  });
  run.frame();
  EXPECT_EQ(run.at(w_player_state), 0x98);
  EXPECT_EQ(word_at(run.c(), w_player_next_routine), 0x2A44);
  EXPECT_EQ(run.at(w_player_flash_timer), 0x10);
  EXPECT_EQ(run.at(w_alt_tileset_active), 0);
}

}  // namespace

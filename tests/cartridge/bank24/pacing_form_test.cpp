// The pacing form of bank 24, states 0xB0-0xB5, run through the player's
// update frame by frame on both engines from fixture states on the floor of
// player_level.h: its entries, the walk cycle and its end, walls, the pause,
// the jump, fall and knock-back with their landings, the end of the form in a
// block, the view's sections, and the release of the second sprite, whose
// update 24:5400 runs after each frame's update as the level frame runs it.

#include "support/entry_trace.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr int kBank = 0x24;
constexpr uint16_t kTick = w_player_anim_counter + 1;

// The pacing form on the floor at X `x` facing `facing`, its entry `entry` run
// as state 0x98's vector runs it; no sound requested.
void in_pacing_form(QVContext* c, uint16_t entry = enter_pacing_walk, uint8_t facing = 1, uint16_t x = kStartX) {
  stand_on_floor(c);
  put_position(c, kFloorY, x);
  memory(c, w_player_facing) = facing;
  memory(c, w_form_b0_active) = 1;
  memory(c, w_alt_tileset_active) = 1;
  memory(c, h_frame_tick) = 1;
  map_rom_bank(c, kBank);
  call_routine(c, entry, Engine::interpreter);
  put(c, h_sfx_request, {0x5A, 0x5A});
  map_bank_05(c);
}

// A wall two blocks high on the floor at `column`.
void wall_at(QVContext* c, int column) {
  block(c, kFloorRow - 1, column) = kSolid;
  block(c, kFloorRow - 2, column) = kSolid;
}

void clear_sound(Frames& f) {
  for (QVContext* c : {f.c(), f.m.interpreted.get()}) put(c, h_sfx_request, {0x5A, 0x5A});
}

// The second sprite's update on both machines, as the level frame runs it
// after the player's update.
void second_sprite_update(Frames& f) {
  call_on_both(f.m, update_second_sprite, [](QVContext* c) { map_rom_bank(c, kBank); }, {});
}

uint8_t walk_frame(uint8_t facing, int step) { return uint8_t((facing == 1 ? 4 : 0) + step % 3); }

// Each entry with its feeder: the values the Parts give, the collision box and
// the attribute kept where only state 0xB0's entry sets them.
TEST(PacingFormEntries, SetTheirStatesFramesAndCounters) {
  struct Case {
    const char* what;
    uint16_t entry;
    uint8_t held;  // w_joy_held for the bounce
    uint8_t state;
    int sound;         // -1: none requested
    int action_timer;  // -1: kept
    uint8_t left_frame, right_frame;
    bool sets_box_and_attr;
  };
  const Case cases[] = {
      {"the walk", enter_pacing_walk, 0, 0xB0, -1, -1, 0, 4, true},
      {"the walk on", enter_pacing_walk_on, 0, 0xB1, 0x24, 0, 0, 4, false},
      {"the pause", enter_pacing_pause, 0, 0xB2, -1, -1, 3, 3, false},
      {"the release", enter_pacing_release, 0, 0xB4, -1, 0, 0, 4, false},
      {"the fall", pacing_fall, 0, 0xB3, -1, 0x18, 0, 4, false},
      {"the jump", pacing_jump, 0, 0xB3, 0x01, 0, 0, 4, false},
      {"the high bounce", pacing_bounce, kA, 0xB3, 0x01, 0, 0, 4, false},
      {"the low bounce", pacing_bounce, kRight, 0xB3, -1, 0x0B, 0, 4, false},
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Case& t : cases) {
      for (const uint8_t facing : {0, 1}) {
        SCOPED_TRACE(testing::Message() << t.what << " " << (model == QV_TEST_COLOUR ? "colour" : "monochrome") << " facing " << int(facing));
        QVContextPtr ctx = run_on_both_engines(model, t.entry, [&](QVContext* c) {
          map_rom_bank(c, kBank);
          memory(c, w_player_facing) = facing;
          memory(c, w_joy_held) = t.held;
          put(c, w_player_hitbox, {0x11, 0x22, 0x33, 0x44});
          put(c, w_player_anim_counter, {0x5A, 0x5A});
          preset_bytes(c, {{w_player_state_counter, 0}, {w_player_action_timer, 0}, {w_step_sound_timer, 0},
                           {w_player_attr, 0}, {w_player_action, 0},
                           {w_player_frame, 0}, {w_player_anim_table, 0}, {kTableLow, 0}, {h_sfx_request, 0},
                           {0xFFAC, 0}});
        });
        QVContext* c = ctx.get();
        expect_bytes(c, {{w_player_state, t.state}, {w_player_anim_table, 0x5E}, {kTableLow, 0xA6},
                         {w_player_anim_counter, 0}, {kTick, 0},
                         {w_player_state_counter, 0}, {w_player_frame, facing == 1 ? t.right_frame : t.left_frame}});
        EXPECT_EQ(requested_sound_effect(c), t.sound);
        EXPECT_EQ(memory(c, w_player_action_timer), t.action_timer < 0 ? 0x5A : t.action_timer);
        EXPECT_EQ(memory(c, w_player_action), t.state == 0xB3 ? 1 : 0x5A);
        EXPECT_EQ(memory(c, w_step_sound_timer), t.state == 0xB1 ? 0 : 0x5A);
        if (t.sets_box_and_attr) {
          expect_bytes(c, {{w_player_hitbox, 0xE5},
                           {w_player_hitbox + 1, 0xFF},
                           {w_player_hitbox + 2, 0xF7},
                           {w_player_hitbox + 3, 0x09},
                           {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)}});
        } else {
          expect_bytes(c, {{w_player_hitbox, 0x11}, {w_player_hitbox + 3, 0x44}, {w_player_attr, 0x5A}});
        }
      }
    }
  }
}

// The turn before state 0xB0's entry flips the facing.
TEST(PacingFormEntries, TheTurnFlipsTheFacingFirst) {
  for (const uint8_t facing : {0, 1}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, turn_pacing_around, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_player_facing) = facing;
    });
    expect_bytes(
        ctx.get(),
        {{w_player_facing, uint8_t(facing ^ 1)}, {w_player_state, 0xB0}, {w_player_frame, uint8_t(facing ? 0 : 4)}});
  }
}

// The ground step tests B before A, and with no ground under the player
// neither: he falls without sound. The ground line the probe found becomes
// his Y.
TEST(PacingGround, NoGroundBeforeBBeforeA) {
  struct Case {
    const char* what;
    uint16_t y;
    uint8_t pressed;
    uint8_t state;
    uint8_t action_timer;
    int sound;
  };
  for (const Case& t : {Case{"A and B", kFloorY, kA | kB, 0xB4, 0, -1}, Case{"A", kFloorY, kA, 0xB3, 0, 0x01},
                        Case{"in the air", kFloorY - 0x20, kA | kB, 0xB3, 0x18, -1}}) {
    SCOPED_TRACE(t.what);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_pacing_form(c);
      put_position(c, t.y, kStartX);
    });
    f.run(buttons(t.pressed, t.pressed));
    expect_bytes(f.c(), {{w_player_state, t.state}, {w_player_action_timer, t.action_timer}});
    EXPECT_EQ(requested_sound_effect(f.c()), t.sound);
    EXPECT_EQ(y_of(f.c()), t.y) << "no step moves him in that frame";
  }
}

// One cycle of state 0xB0: the frames 0, 1, 2 (4, 5, 6 facing right) for 5
// calls in steps 0-8, 10 in steps 9-11, 15 in steps 12-14; a pixel a frame
// for the first 44 frames, then every second frame up to the 74th, then
// standing. The 120th frame ends the cycle: the facing direction held walks
// on in state 0xB1, else the pause begins.
TEST(PacingGround, OneCycleMovesFiftyNinePixelsThenPausesOrWalksOn) {
  const int delays[15] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10, 15, 15, 15};
  for (const uint8_t facing : {0, 1}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(testing::Message() << "facing " << int(facing) << (held ? " held" : ""));
      const uint8_t button = held ? (facing ? kRight : kLeft) : 0;
      Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) { in_pacing_form(c, enter_pacing_walk, facing); });
      int step = 0, calls = 0;
      for (int frame = 1; frame < 120; ++frame) {
        f.run(buttons(button));
        if (++calls == delays[step]) {
          ++step;
          calls = 0;
        }
        const int moved = frame <= 44 ? frame : frame <= 74 ? 44 + (frame - 44) / 2 : 59;
        ASSERT_EQ(memory(f.c(), w_player_state), 0xB0) << frame;
        ASSERT_EQ(memory(f.c(), w_player_frame), walk_frame(facing, step)) << frame;
        ASSERT_EQ(x_of(f.c()), facing ? kStartX + moved : kStartX - moved) << frame;
      }
      clear_sound(f);
      f.run(buttons(button));
      EXPECT_EQ(memory(f.c(), w_player_state), held ? 0xB1 : 0xB2);
      EXPECT_EQ(memory(f.c(), w_player_frame), held ? walk_frame(facing, 0) : 3);
      EXPECT_EQ(requested_sound_effect(f.c()), held ? 0x24 : -1);
      EXPECT_EQ(x_of(f.c()), facing ? kStartX + 59 : kStartX - 59);
    }
  }
}

// A wall where the player is to move turns him and restarts the cycle; in the
// last three steps, where he stands, it does nothing.
TEST(PacingGround, AWallTurnsThePlayerOnlyWhereHeMoves) {
  struct Case {
    uint8_t step;
    bool turns;
  };
  for (const Case& t : {Case{0, true}, Case{12, false}}) {
    SCOPED_TRACE(testing::Message() << "step " << int(t.step));
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_pacing_form(c, enter_pacing_walk, 1, 0x010A);
      wall_at(c, 17);
      memory(c, w_player_anim_counter) = t.step;
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), w_player_state), 0xB0);
    EXPECT_EQ(memory(f.c(), w_player_facing), t.turns ? 0 : 1);
    EXPECT_EQ(memory(f.c(), w_player_frame), t.turns ? 0 : 4 + t.step % 3);
    EXPECT_EQ(memory(f.c(), w_player_anim_counter), t.turns ? 0 : t.step);
    EXPECT_EQ(x_of(f.c()), 0x010A) << "no step";
  }
}

// Kept as the cartridge has it: the walk step acts on the side probe's answer
// without reading the state again. A bounce-back block (level 21's code 0x42)
// ends the form of class 1 inside the probe and starts state 0x98, then
// answers solid; the turn enters state 0xB0 over it (the facing turned twice,
// by the block and by the turn), and the objects' halt and the pause lock
// that state 0x98 would have freed stay set.
TEST(PacingGround, ABounceBackWallEndsTheFormButTheTurnOverwritesState0x98) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_pacing_form(c, enter_pacing_walk, 1, 0x010A);
    block(c, kFloorRow - 1, 17) = 0x42;
    block(c, kFloorRow - 2, 17) = 0x42;
    memory(c, w_form_class) = 1;
    memory(c, w_player_flash_timer) = 0;
  });
  f.run(buttons(0));
  expect_bytes(f.c(), {{w_player_state, 0xB0},
                       {w_player_facing, 1},
                       {w_form_b0_active, 0},
                       {w_alt_tileset_active, 0},
                       {w_object_halt, 2},
                       {w_pause_lock, 1}});
}

// The pause: five frames and the turn, whatever the ground (it probes none);
// the facing direction held walks on at once, the other direction does
// nothing.
TEST(PacingGround, ThePauseTurnsOnItsFifthFrame) {
  struct Case {
    const char* what;
    uint16_t y;
    uint8_t held;
    int frames;  // in state 0xB2, the last one included
    uint8_t state_after, facing_after;
  };
  for (const Case& t : {Case{"nothing held", kFloorY, 0, 5, 0xB0, 0}, Case{"the other way", kFloorY, kLeft, 5, 0xB0, 0},
                        Case{"no ground", kFloorY - 0x20, 0, 5, 0xB0, 0}, Case{"the facing way", kFloorY, kRight, 1, 0xB1, 1}}) {
    SCOPED_TRACE(t.what);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_pacing_form(c, enter_pacing_pause, 1);
      put_position(c, t.y, kStartX);
    });
    int frames = 0;
    while (memory(f.c(), w_player_state) == 0xB2 && frames < 10) {
      f.run(buttons(t.held));
      ++frames;
      if (frames < t.frames) {
        EXPECT_EQ(memory(f.c(), kTick), frames);
      }
    }
    EXPECT_EQ(frames, t.frames);
    EXPECT_EQ(memory(f.c(), w_player_state), t.state_after);
    EXPECT_EQ(memory(f.c(), w_player_facing), t.facing_after);
    EXPECT_EQ(y_of(f.c()), t.y);
  }
  // Without ground the walk that follows falls on its first frame.
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_pacing_form(c, enter_pacing_walk, 1);
    put_position(c, kFloorY - 0x20, kStartX);
  });
  f.run(buttons(0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0xB3);
}

// A jump rises 36 pixels in 18 frames along jump_arc_table, stays level for 6,
// falls and lands in state 0xB0 on the ground line. Steered with both
// directions held he faces right and moves 0, 1, 0, 1 pixels, then 1 a frame.
TEST(PacingAir, TheJumpRisesThirtySixPixelsAndLands) {
  const int arc[24] = {-4, -4, -3, -3, -3, -3, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0};
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { in_pacing_form(c, enter_pacing_walk, 0); });
  f.run(buttons(kA, kA));
  ASSERT_EQ(memory(f.c(), w_player_state), 0xB3);
  const uint16_t x0 = x_of(f.c());
  int y = kFloorY;
  for (int frame = 1; frame <= 24; ++frame) {
    f.run(buttons(kLeft | kRight));
    y += arc[frame - 1];
    ASSERT_EQ(y_of(f.c()), y) << frame;
    ASSERT_EQ(memory(f.c(), w_player_facing), 1);
    const int moved = frame == 1 ? 0 : frame <= 3 ? 1 : frame - 2;
    ASSERT_EQ(x_of(f.c()), x0 + moved) << frame;
    // The flutter runs before the steering: facing left in the first frame.
    ASSERT_EQ(memory(f.c(), w_player_frame), frame == 1 ? 0 : (frame % 12) < 6 ? 4 : 12) << "the flutter, " << frame;
  }
  EXPECT_EQ(y_of(f.c()), kFloorY - 36);
  int frames = 0;
  while (memory(f.c(), w_player_state) == 0xB3 && frames < 40) {
    f.run(buttons(0));
    ++frames;
  }
  EXPECT_EQ(memory(f.c(), w_player_state), 0xB0);
  EXPECT_EQ(y_of(f.c()), kFloorY);
  EXPECT_LE(frames, 17) << "the fall of 36 pixels takes 16 frames";
}

// A head bump turns the arc down and returns at once: no body query runs in
// that frame (w_inside_block_flag left as it was).
TEST(PacingAir, AHeadBumpTurnsTheArcDown) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_pacing_form(c, enter_pacing_walk, 1, 0x0108);
    block(c, kFloorRow - 3, 16) = kSolid;
  });
  f.run(buttons(kA, kA));
  int frame = 0;
  for (; frame < 18 && memory(f.c(), w_player_action_timer) < 0x18; ++frame) {
    for (QVContext* c : {f.c(), f.m.interpreted.get()}) memory(c, w_inside_block_flag) = 0x5A;
    f.run(buttons(0));
  }
  EXPECT_LT(frame, 18) << "bumped before the arc's top";
  EXPECT_EQ(memory(f.c(), w_player_state), 0xB3);
  EXPECT_EQ(memory(f.c(), w_inside_block_flag), 0x5A);
  EXPECT_GT(y_of(f.c()), kFloorY - 0x20);
}

// The knock-back, as bank 01's contact code enters it, asks the landing probe
// while rising: on the ground it lands on its first frame; in the air it
// rises 8 pixels and moves on in the facing direction whatever the buttons.
TEST(PacingAir, TheKnockBackLandsAtOnceOrRisesEightPixels) {
  for (const uint16_t y : {uint16_t(kFloorY + 4), uint16_t(kFloorY - 0x30)}) {
    SCOPED_TRACE(testing::Message() << "y " << std::hex << y);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_pacing_form(c, enter_pacing_walk, 0);
      put_position(c, y, kStartX);
      put(c, w_player_action, {1, 0x0A});
      memory(c, w_player_state) = 0xB5;
    });
    const bool on_ground = y > kFloorY;
    int frame = 0;
    for (; frame < 8; ++frame) {
      f.run(buttons(kRight));
      if (memory(f.c(), w_player_state) != 0xB5) break;
    }
    if (on_ground) {
      EXPECT_EQ(frame, 0);
      EXPECT_EQ(memory(f.c(), w_player_state), 0xB0);
      EXPECT_EQ(y_of(f.c()), kFloorY);
    } else {
      EXPECT_EQ(memory(f.c(), w_player_action_timer), 0x12);
      EXPECT_EQ(y_of(f.c()), y - 8);
      EXPECT_EQ(memory(f.c(), w_player_facing), 0);
      EXPECT_LT(x_of(f.c()), kStartX);
    }
  }
}

// A tile event of the body query ends the form: 00:2876's sound and clears,
// 00:2A44 for state 0x98 to run, the flashing and state 0x98; the section
// test still runs in that frame (a drop below the view's section, 6, to 5),
// its sound effect 0xC5 the frame's last request.
TEST(PacingAir, ABlockThatSetsTheInsideFlagEndsTheForm) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_pacing_form(c, pacing_fall);
    put_position(c, 0x0080, kStartX);
    for (int row = 6; row <= 8; ++row) {
      for (int column = 15; column <= 16; ++column) block(c, row, column) = kWater;
    }
    memory(c, w_level_kind) = 0;
    memory(c, w_view_band) = 6;
    memory(c, w_band_scroll) = 0;
  });
  f.run(buttons(0));
  expect_bytes(f.c(), {{w_player_state, 0x98}, {w_player_next_routine, 0x2A}, {w_player_next_routine + 1, 0x44},
                       {w_player_flash_timer, 0x10},
                       {w_form_b0_active, 0}, {w_alt_tileset_active, 0}, {w_view_band, 5}, {w_band_scroll, 8}});
  EXPECT_EQ(requested_sound_effect(f.c()), 0xC5);
}

// With sections (a level kind below 0x10) only a drop below the view's
// section shifts the view in the air; the landing shifts it either way.
TEST(PacingAir, TheViewFollowsSectionsDownInTheAirAndBothWaysOnLanding) {
  struct Case {
    const char* what;
    uint16_t y;
    uint8_t view;
    uint8_t scroll;  // C6DB: 8 down, 4 up, 0 none
  };
  for (const Case& t : {Case{"air, view above", 0x0090, 6, 8}, Case{"air, view below", 0x0090, 4, 0},
                        Case{"landing, view above", kFloorY, 6, 8}, Case{"landing, view below", kFloorY, 4, 4},
                        Case{"landing, same section", kFloorY, 5, 0}}) {
    SCOPED_TRACE(t.what);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      in_pacing_form(c, pacing_fall);
      put_position(c, t.y, kStartX);
      memory(c, w_level_kind) = 0;
      memory(c, w_view_band) = t.view;
      memory(c, w_band_scroll) = 0;
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), w_band_scroll), t.scroll);
    EXPECT_EQ(memory(f.c(), w_view_band), t.scroll ? 5 : t.view);
    EXPECT_EQ(memory(f.c(), w_player_state), t.y == kFloorY ? 0xB0 : 0xB3);
  }
}

// B stops the player for 32 frames; the 32nd releases the second sprite 12
// pixels above him, with its frame table, frame 7 and the model's attribute,
// flying against his facing, with sound effect 0x25 and his frame 9 or 10. It
// moves a pixel a frame from the release frame on and ends at age 0x40, on
// its 64th frame, without moving: 63 pixels. The next frame walks again.
TEST(PacingRelease, TheSecondSpriteFliesSixtyThreePixelsBehindThePlayer) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << (model == QV_TEST_COLOUR ? "colour" : "monochrome") << " facing " << int(facing));
      Frames f(model, [&](QVContext* c) { in_pacing_form(c, enter_pacing_walk, facing); });
      f.run(buttons(kB, kB));
      ASSERT_EQ(memory(f.c(), w_player_state), 0xB4);
      for (int frame = 1; frame < 32; ++frame) {
        f.run(buttons(kA, kA));
        second_sprite_update(f);
        ASSERT_EQ(memory(f.c(), kTick), frame);
        ASSERT_EQ(memory(f.c(), w_player_effect_on), 0);
      }
      clear_sound(f);
      f.run(buttons(0));
      QVContext* c = f.c();
      expect_bytes(c, {{w_player_state, 0xB4}, {w_player_effect_on, 1}, {w_second_sprite_table, 0x5E},
                       {w_second_sprite_table + 1, 0xA6},
                       {w_second_sprite_frame, 7}, {w_second_sprite_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)},
                       {w_second_sprite_blink, 0}, {w_second_sprite_age, 0}, {w_second_sprite_dir, uint8_t(facing ^ 1)},
                       {w_player_frame, uint8_t(facing ? 10 : 9)}});
      EXPECT_EQ(word_at(c, w_second_sprite), kFloorY - 12);
      EXPECT_EQ(word_at(c, w_second_sprite_x), kStartX);
      EXPECT_EQ(requested_sound_effect(c), 0x25);
      const int away = facing ? -1 : 1;
      for (int age = 1; age < 0x40; ++age) {
        second_sprite_update(f);
        ASSERT_EQ(memory(c, w_second_sprite_age), age);
        ASSERT_EQ(word_at(c, w_second_sprite_x), kStartX + away * age);
        f.run(buttons(0));
        ASSERT_EQ(memory(c, w_player_state), 0xB4) << age;
      }
      second_sprite_update(f);
      EXPECT_EQ(memory(c, w_player_effect_on), 0);
      EXPECT_EQ(word_at(c, w_second_sprite_x), kStartX + away * 63);
      f.run(buttons(0));
      EXPECT_EQ(memory(c, w_player_state), 0xB0);
      EXPECT_EQ(x_of(c), kStartX) << "the player stood where he pressed B";
    }
  }
}

// A second sprite still flying at the release: no new one starts; the running
// one turns round, the sound and the player's frame are as at any release,
// and state 0xB4 waits for it to end.
TEST(PacingRelease, ARunningSecondSpriteIsTurnedRoundAndWaitedFor) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_pacing_form(c, enter_pacing_release, 0);
    memory(c, kTick) = 0x1F;
    put(c, w_player_effect_on, {1, 0x00, 0x45, 0x01, 0x23, 8, 0, 1, 0, 5, 1});
  });
  f.run(buttons(0));
  QVContext* c = f.c();
  expect_bytes(c, {{w_player_state, 0xB4}, {kTick, 0x20}, {w_second_sprite_frame, 8}, {w_second_sprite_attr, 0},
                   {w_second_sprite_blink, 1},
                   {w_second_sprite_age, 5}, {w_second_sprite_dir, 0}, {w_player_frame, 9}});
  EXPECT_EQ(word_at(c, w_second_sprite), 0x0045);
  EXPECT_EQ(word_at(c, w_second_sprite_x), 0x0123);
  EXPECT_EQ(requested_sound_effect(c), 0x25);
  f.run(buttons(0));
  EXPECT_EQ(memory(c, w_player_state), 0xB4);
  for (QVContext* m : {c, f.m.interpreted.get()}) memory(m, w_player_effect_on) = 0;
  f.run(buttons(0));
  EXPECT_EQ(memory(c, w_player_state), 0xB0);
}

// The second sprite's frame follows the game tick: on a multiple of 16 the
// blink flips and the frame is 7 plus the blink; nothing moves while no second
// sprite is active.
TEST(PacingRelease, TheSecondSpritesFrameFollowsTheTick) {
  struct Case {
    uint8_t effect_on, tick, blink;
    uint8_t blink_after, frame_after, age_after;
  };
  for (const Case& t : {Case{1, 0x10, 0, 1, 8, 1}, Case{1, 0x20, 1, 0, 7, 1}, Case{1, 0x11, 0, 0, 7, 1},
                        Case{0, 0x10, 0, 0, 7, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "tick " << int(t.tick) << " on " << int(t.effect_on));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, update_second_sprite, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, h_frame_tick) = t.tick;
      put(c, w_player_effect_on, {t.effect_on, 0x00, 0x50, 0x01, 0x00, 7, 4, t.blink, 0, 0, 1, 0x5E, 0xA6});
    });
    expect_bytes(ctx.get(), {{w_second_sprite_blink, t.blink_after},
                             {w_second_sprite_frame, t.frame_after},
                             {w_second_sprite_age, t.age_after}});
    EXPECT_EQ(word_at(ctx.get(), w_second_sprite_x), t.effect_on ? 0x0101 : 0x0100);
  }
}

// A frame of state 0xB0 on the ground, run through the dispatcher as the
// player's update runs it: the dispatcher, the handler, then only the far
// calls' targets and the return points of the handler's calls; the tail
// routine is a fixed call whose return lands in the handler.
TEST(PacingGround, AFramesEntriesAreTheHandlersCallsAndReturns) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  in_pacing_form(c, enter_pacing_walk, 1);
  map_rom_bank(c, 0x05);
  std::vector<std::string> entries;
  for (const std::string& e : traced_entries(c, [&] { dispatch_call(c, 0x09FC); })) {
    unsigned bank = 0, pc = 0;
    if (!parse_entry(e, &bank, &pc) || bank == 0) continue;
    EXPECT_FALSE(bank == kBank && pc >= 0x68C1 && pc <= 0x6DEF) << e;
    if (bank == kBank || pc == 0x459B || pc == 0x4011 || pc == 0x75ED) entries.push_back(e);
  }
  expect_rom_code_translated(c);
  EXPECT_EQ(entries, std::vector<std::string>({"36:4000", "36:5117", "36:511a", "32:459b", "36:5127", "32:4011",
                                               "36:5238", "5:75ed", "36:5240", "36:5123"}));
  EXPECT_EQ(x_of(c), kStartX + 1);
}

}  // namespace

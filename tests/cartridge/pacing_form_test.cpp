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
constexpr uint16_t kEnterWalk = 0x5249, kTurn = 0x5241, kEnterWalkOn = 0x52DD, kEnterPause = 0x5169;
constexpr uint16_t kEnterRelease = 0x518F, kFall = 0x5188, kJump = 0x51BE, kBounce = 0x51FA;
constexpr uint16_t kSecondSpriteUpdate = 0x5400;
constexpr uint16_t kAttr = 0xC74B, kTick = 0xC74D, kRepeatTimer = 0xC6B8, kFrameTick = 0xFFA9;
constexpr uint16_t kFormActive = 0xC70D, kAltActive = 0xC733, kNextRoutine = 0xC69C, kFlash = 0xC6DC;
constexpr uint16_t kEffectOn = 0xC70F, kSpriteY = 0xC710, kSpriteX = 0xC712, kSpriteFrame = 0xC714;
constexpr uint16_t kSpriteAttr = 0xC715, kSpriteBlink = 0xC716, kSpriteAge = 0xC718, kSpriteDir = 0xC719;
constexpr uint16_t kSpriteTable = 0xC71A;

// The pacing form on the floor at X `x` facing `facing`, its entry `entry` run
// as state 0x98's vector runs it; no sound requested.
void in_pacing_form(QVContext* c, uint16_t entry = kEnterWalk, uint8_t facing = 1, uint16_t x = kStartX) {
  stand_on_floor(c);
  put_position(c, kFloorY, x);
  memory(c, kFacing) = facing;
  memory(c, kFormActive) = 1;
  memory(c, kAltActive) = 1;
  memory(c, kFrameTick) = 1;
  map_rom_bank(c, kBank);
  call_routine(c, entry, Engine::interpreter);
  put(c, 0xFFAB, {0x5A, 0x5A});
  map_bank_05(c);
}

// A wall two blocks high on the floor at `column`.
void wall_at(QVContext* c, int column) {
  block(c, kFloorRow - 1, column) = kSolid;
  block(c, kFloorRow - 2, column) = kSolid;
}

void clear_sound(Frames& f) {
  for (QVContext* c : {f.c(), f.m.interpreted.get()}) put(c, 0xFFAB, {0x5A, 0x5A});
}

// The second sprite's update on both machines, as the level frame runs it
// after the player's update.
void second_sprite_update(Frames& f) {
  call_on_both(f.m, kSecondSpriteUpdate, [](QVContext* c) { map_rom_bank(c, kBank); }, {});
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
      {"the walk", kEnterWalk, 0, 0xB0, -1, -1, 0, 4, true},
      {"the walk on", kEnterWalkOn, 0, 0xB1, 0x24, 0, 0, 4, false},
      {"the pause", kEnterPause, 0, 0xB2, -1, -1, 3, 3, false},
      {"the release", kEnterRelease, 0, 0xB4, -1, 0, 0, 4, false},
      {"the fall", kFall, 0, 0xB3, -1, 0x18, 0, 4, false},
      {"the jump", kJump, 0, 0xB3, 0x01, 0, 0, 4, false},
      {"the high bounce", kBounce, kA, 0xB3, 0x01, 0, 0, 4, false},
      {"the low bounce", kBounce, kRight, 0xB3, -1, 0x0B, 0, 4, false},
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Case& t : cases) {
      for (const uint8_t facing : {0, 1}) {
        SCOPED_TRACE(testing::Message() << t.what << " " << (model == QV_TEST_COLOUR ? "colour" : "monochrome") << " facing " << int(facing));
        QVContextPtr ctx = run_on_both_engines(model, t.entry, [&](QVContext* c) {
          map_rom_bank(c, kBank);
          memory(c, kFacing) = facing;
          memory(c, kJoyHeld) = t.held;
          put(c, kBoxTop, {0x11, 0x22, 0x33, 0x44});
          put(c, kAnimStep, {0x5A, 0x5A});
          preset_bytes(c, {{kStepCounter, 0}, {kActionTimer, 0}, {kRepeatTimer, 0}, {kAttr, 0}, {kAction, 0},
                           {kFrame, 0}, {kTableHigh, 0}, {kTableLow, 0}, {0xFFAB, 0}, {0xFFAC, 0}});
        });
        QVContext* c = ctx.get();
        expect_bytes(c, {{kState, t.state}, {kTableHigh, 0x5E}, {kTableLow, 0xA6}, {kAnimStep, 0}, {kTick, 0},
                         {kStepCounter, 0}, {kFrame, facing == 1 ? t.right_frame : t.left_frame}});
        EXPECT_EQ(requested_sound_effect(c), t.sound);
        EXPECT_EQ(memory(c, kActionTimer), t.action_timer < 0 ? 0x5A : t.action_timer);
        EXPECT_EQ(memory(c, kAction), t.state == 0xB3 ? 1 : 0x5A);
        EXPECT_EQ(memory(c, kRepeatTimer), t.state == 0xB1 ? 0 : 0x5A);
        if (t.sets_box_and_attr) {
          expect_bytes(c, {{kBoxTop, 0xE5}, {kBoxTop + 1, 0xFF}, {kBoxTop + 2, 0xF7}, {kBoxTop + 3, 0x09},
                           {kAttr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)}});
        } else {
          expect_bytes(c, {{kBoxTop, 0x11}, {kBoxTop + 3, 0x44}, {kAttr, 0x5A}});
        }
      }
    }
  }
}

// The turn before state 0xB0's entry flips the facing.
TEST(PacingFormEntries, TheTurnFlipsTheFacingFirst) {
  for (const uint8_t facing : {0, 1}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kTurn, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, kFacing) = facing;
    });
    expect_bytes(ctx.get(), {{kFacing, uint8_t(facing ^ 1)}, {kState, 0xB0}, {kFrame, uint8_t(facing ? 0 : 4)}});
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
    expect_bytes(f.c(), {{kState, t.state}, {kActionTimer, t.action_timer}});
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
      Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) { in_pacing_form(c, kEnterWalk, facing); });
      int step = 0, calls = 0;
      for (int frame = 1; frame < 120; ++frame) {
        f.run(buttons(button));
        if (++calls == delays[step]) {
          ++step;
          calls = 0;
        }
        const int moved = frame <= 44 ? frame : frame <= 74 ? 44 + (frame - 44) / 2 : 59;
        ASSERT_EQ(memory(f.c(), kState), 0xB0) << frame;
        ASSERT_EQ(memory(f.c(), kFrame), walk_frame(facing, step)) << frame;
        ASSERT_EQ(x_of(f.c()), facing ? kStartX + moved : kStartX - moved) << frame;
      }
      clear_sound(f);
      f.run(buttons(button));
      EXPECT_EQ(memory(f.c(), kState), held ? 0xB1 : 0xB2);
      EXPECT_EQ(memory(f.c(), kFrame), held ? walk_frame(facing, 0) : 3);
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
      in_pacing_form(c, kEnterWalk, 1, 0x010A);
      wall_at(c, 17);
      memory(c, kAnimStep) = t.step;
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), kState), 0xB0);
    EXPECT_EQ(memory(f.c(), kFacing), t.turns ? 0 : 1);
    EXPECT_EQ(memory(f.c(), kFrame), t.turns ? 0 : 4 + t.step % 3);
    EXPECT_EQ(memory(f.c(), kAnimStep), t.turns ? 0 : t.step);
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
    in_pacing_form(c, kEnterWalk, 1, 0x010A);
    block(c, kFloorRow - 1, 17) = 0x42;
    block(c, kFloorRow - 2, 17) = 0x42;
    memory(c, 0xC736) = 1;
    memory(c, kFlash) = 0;
  });
  f.run(buttons(0));
  expect_bytes(f.c(), {{kState, 0xB0}, {kFacing, 1}, {kFormActive, 0}, {kAltActive, 0}, {kObjectHalt, 2},
                       {0xC6F5, 1}});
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
      in_pacing_form(c, kEnterPause, 1);
      put_position(c, t.y, kStartX);
    });
    int frames = 0;
    while (memory(f.c(), kState) == 0xB2 && frames < 10) {
      f.run(buttons(t.held));
      ++frames;
      if (frames < t.frames) {
        EXPECT_EQ(memory(f.c(), kTick), frames);
      }
    }
    EXPECT_EQ(frames, t.frames);
    EXPECT_EQ(memory(f.c(), kState), t.state_after);
    EXPECT_EQ(memory(f.c(), kFacing), t.facing_after);
    EXPECT_EQ(y_of(f.c()), t.y);
  }
  // Without ground the walk that follows falls on its first frame.
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_pacing_form(c, kEnterWalk, 1);
    put_position(c, kFloorY - 0x20, kStartX);
  });
  f.run(buttons(0));
  EXPECT_EQ(memory(f.c(), kState), 0xB3);
}

// A jump rises 36 pixels in 18 frames along jump_arc_table, stays level for 6,
// falls and lands in state 0xB0 on the ground line. Steered with both
// directions held he faces right and moves 0, 1, 0, 1 pixels, then 1 a frame.
TEST(PacingAir, TheJumpRisesThirtySixPixelsAndLands) {
  const int arc[24] = {-4, -4, -3, -3, -3, -3, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0};
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { in_pacing_form(c, kEnterWalk, 0); });
  f.run(buttons(kA, kA));
  ASSERT_EQ(memory(f.c(), kState), 0xB3);
  const uint16_t x0 = x_of(f.c());
  int y = kFloorY;
  for (int frame = 1; frame <= 24; ++frame) {
    f.run(buttons(kLeft | kRight));
    y += arc[frame - 1];
    ASSERT_EQ(y_of(f.c()), y) << frame;
    ASSERT_EQ(memory(f.c(), kFacing), 1);
    const int moved = frame == 1 ? 0 : frame <= 3 ? 1 : frame - 2;
    ASSERT_EQ(x_of(f.c()), x0 + moved) << frame;
    // The flutter runs before the steering: facing left in the first frame.
    ASSERT_EQ(memory(f.c(), kFrame), frame == 1 ? 0 : (frame % 12) < 6 ? 4 : 12) << "the flutter, " << frame;
  }
  EXPECT_EQ(y_of(f.c()), kFloorY - 36);
  int frames = 0;
  while (memory(f.c(), kState) == 0xB3 && frames < 40) {
    f.run(buttons(0));
    ++frames;
  }
  EXPECT_EQ(memory(f.c(), kState), 0xB0);
  EXPECT_EQ(y_of(f.c()), kFloorY);
  EXPECT_LE(frames, 17) << "the fall of 36 pixels takes 16 frames";
}

// A head bump turns the arc down and returns at once: no body query runs in
// that frame (w_inside_block_flag left as it was).
TEST(PacingAir, AHeadBumpTurnsTheArcDown) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_pacing_form(c, kEnterWalk, 1, 0x0108);
    block(c, kFloorRow - 3, 16) = kSolid;
  });
  f.run(buttons(kA, kA));
  int frame = 0;
  for (; frame < 18 && memory(f.c(), kActionTimer) < 0x18; ++frame) {
    for (QVContext* c : {f.c(), f.m.interpreted.get()}) memory(c, kInWater) = 0x5A;
    f.run(buttons(0));
  }
  EXPECT_LT(frame, 18) << "bumped before the arc's top";
  EXPECT_EQ(memory(f.c(), kState), 0xB3);
  EXPECT_EQ(memory(f.c(), kInWater), 0x5A);
  EXPECT_GT(y_of(f.c()), kFloorY - 0x20);
}

// The knock-back, as bank 01's contact code enters it, asks the landing probe
// while rising: on the ground it lands on its first frame; in the air it
// rises 8 pixels and moves on in the facing direction whatever the buttons.
TEST(PacingAir, TheKnockBackLandsAtOnceOrRisesEightPixels) {
  for (const uint16_t y : {uint16_t(kFloorY + 4), uint16_t(kFloorY - 0x30)}) {
    SCOPED_TRACE(testing::Message() << "y " << std::hex << y);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_pacing_form(c, kEnterWalk, 0);
      put_position(c, y, kStartX);
      put(c, kAction, {1, 0x0A});
      memory(c, kState) = 0xB5;
    });
    const bool on_ground = y > kFloorY;
    int frame = 0;
    for (; frame < 8; ++frame) {
      f.run(buttons(kRight));
      if (memory(f.c(), kState) != 0xB5) break;
    }
    if (on_ground) {
      EXPECT_EQ(frame, 0);
      EXPECT_EQ(memory(f.c(), kState), 0xB0);
      EXPECT_EQ(y_of(f.c()), kFloorY);
    } else {
      EXPECT_EQ(memory(f.c(), kActionTimer), 0x12);
      EXPECT_EQ(y_of(f.c()), y - 8);
      EXPECT_EQ(memory(f.c(), kFacing), 0);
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
    in_pacing_form(c, kFall);
    put_position(c, 0x0080, kStartX);
    for (int row = 6; row <= 8; ++row) {
      for (int column = 15; column <= 16; ++column) block(c, row, column) = kWater;
    }
    memory(c, kLevelKind) = 0;
    memory(c, kBand) = 6;
    memory(c, kBandScroll) = 0;
  });
  f.run(buttons(0));
  expect_bytes(f.c(), {{kState, 0x98}, {kNextRoutine, 0x2A}, {kNextRoutine + 1, 0x44}, {kFlash, 0x10},
                       {kFormActive, 0}, {kAltActive, 0}, {kBand, 5}, {kBandScroll, 8}});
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
      in_pacing_form(c, kFall);
      put_position(c, t.y, kStartX);
      memory(c, kLevelKind) = 0;
      memory(c, kBand) = t.view;
      memory(c, kBandScroll) = 0;
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), kBandScroll), t.scroll);
    EXPECT_EQ(memory(f.c(), kBand), t.scroll ? 5 : t.view);
    EXPECT_EQ(memory(f.c(), kState), t.y == kFloorY ? 0xB0 : 0xB3);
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
      Frames f(model, [&](QVContext* c) { in_pacing_form(c, kEnterWalk, facing); });
      f.run(buttons(kB, kB));
      ASSERT_EQ(memory(f.c(), kState), 0xB4);
      for (int frame = 1; frame < 32; ++frame) {
        f.run(buttons(kA, kA));
        second_sprite_update(f);
        ASSERT_EQ(memory(f.c(), kTick), frame);
        ASSERT_EQ(memory(f.c(), kEffectOn), 0);
      }
      clear_sound(f);
      f.run(buttons(0));
      QVContext* c = f.c();
      expect_bytes(c, {{kState, 0xB4}, {kEffectOn, 1}, {kSpriteTable, 0x5E}, {kSpriteTable + 1, 0xA6},
                       {kSpriteFrame, 7}, {kSpriteAttr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)},
                       {kSpriteBlink, 0}, {kSpriteAge, 0}, {kSpriteDir, uint8_t(facing ^ 1)},
                       {kFrame, uint8_t(facing ? 10 : 9)}});
      EXPECT_EQ(word_at(c, kSpriteY), kFloorY - 12);
      EXPECT_EQ(word_at(c, kSpriteX), kStartX);
      EXPECT_EQ(requested_sound_effect(c), 0x25);
      const int away = facing ? -1 : 1;
      for (int age = 1; age < 0x40; ++age) {
        second_sprite_update(f);
        ASSERT_EQ(memory(c, kSpriteAge), age);
        ASSERT_EQ(word_at(c, kSpriteX), kStartX + away * age);
        f.run(buttons(0));
        ASSERT_EQ(memory(c, kState), 0xB4) << age;
      }
      second_sprite_update(f);
      EXPECT_EQ(memory(c, kEffectOn), 0);
      EXPECT_EQ(word_at(c, kSpriteX), kStartX + away * 63);
      f.run(buttons(0));
      EXPECT_EQ(memory(c, kState), 0xB0);
      EXPECT_EQ(x_of(c), kStartX) << "the player stood where he pressed B";
    }
  }
}

// A second sprite still flying at the release: no new one starts; the running
// one turns round, the sound and the player's frame are as at any release,
// and state 0xB4 waits for it to end.
TEST(PacingRelease, ARunningSecondSpriteIsTurnedRoundAndWaitedFor) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_pacing_form(c, kEnterRelease, 0);
    memory(c, kTick) = 0x1F;
    put(c, kEffectOn, {1, 0x00, 0x45, 0x01, 0x23, 8, 0, 1, 0, 5, 1});
  });
  f.run(buttons(0));
  QVContext* c = f.c();
  expect_bytes(c, {{kState, 0xB4}, {kTick, 0x20}, {kSpriteFrame, 8}, {kSpriteAttr, 0}, {kSpriteBlink, 1},
                   {kSpriteAge, 5}, {kSpriteDir, 0}, {kFrame, 9}});
  EXPECT_EQ(word_at(c, kSpriteY), 0x0045);
  EXPECT_EQ(word_at(c, kSpriteX), 0x0123);
  EXPECT_EQ(requested_sound_effect(c), 0x25);
  f.run(buttons(0));
  EXPECT_EQ(memory(c, kState), 0xB4);
  for (QVContext* m : {c, f.m.interpreted.get()}) memory(m, kEffectOn) = 0;
  f.run(buttons(0));
  EXPECT_EQ(memory(c, kState), 0xB0);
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
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kSecondSpriteUpdate, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, kFrameTick) = t.tick;
      put(c, kEffectOn, {t.effect_on, 0x00, 0x50, 0x01, 0x00, 7, 4, t.blink, 0, 0, 1, 0x5E, 0xA6});
    });
    expect_bytes(ctx.get(), {{kSpriteBlink, t.blink_after}, {kSpriteFrame, t.frame_after}, {kSpriteAge, t.age_after}});
    EXPECT_EQ(word_at(ctx.get(), kSpriteX), t.effect_on ? 0x0101 : 0x0100);
  }
}

// A frame of state 0xB0 on the ground, run through the dispatcher as the
// player's update runs it: the dispatcher, the handler, then only the far
// calls' targets and the return points of the handler's calls; the tail
// routine is a fixed call whose return lands in the handler.
TEST(PacingGround, AFramesEntriesAreTheHandlersCallsAndReturns) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  in_pacing_form(c, kEnterWalk, 1);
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

// The exit's countdown (state 0x0C), the level's end (state 0x1C), the entry
// of state 0x16 and the bobbing of states 0x18 and 0x19, each handler or
// routine called on both engines, bank 05 mapped.

#include "support/handler_calls.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kExitCountdown = 0x490C, kLevelEnd = 0x5083, kEnterWaterState = 0x4280, kBob = 0x5018;
constexpr uint16_t kGameState = 0xC6F1, kGameSubstate = 0xC6F2, kRestoreFlag = 0xC6CE, kResumeSubstate = 0xC6CF;
constexpr uint16_t kSavedScrollY = 0xC738, kSavedScrollX = 0xC739, kTilesDelay = 0xC630, kSoundStopped = 0xC62F;
constexpr uint16_t kStepTimer = 0xC610, kProgressFlags = 0xC6A7, kFadeActive = 0xC6FE, kScreenY = 0xC65F;
constexpr uint16_t kMusicRequest = 0xC69A, kLevelMusic = 0xC6D0, kTilesHold = 0xC67E, kAnimTick = 0xC74D;
constexpr uint16_t kAttr = 0xC74B, kBobStep = 0xC6CB, kScrollPendingY = 0xC63F, kTick = 0xFFA9;

uint16_t timer_of(QVContext* c) { return uint16_t(memory(c, kStepTimer + 1) << 8 | memory(c, kStepTimer)); }

void no_sound_request(QVContext* c) { put(c, 0xFFAB, {0x5A, 0x5A}); }

// From the counter at 0: the step sound in calls 1 and 17, nothing else
// before the 20th; the 20th and every later call stop the sound and move the
// level on, and an exit that returns to a stored place keeps the scroll and
// moves the game on too.
TEST(ExitCountdown, SoundsTwiceAndEndsOnTheTwentiethCall) {
  for (const uint8_t restore : {0, 1}) {
    SCOPED_TRACE(int(restore));
    HandlerCalls calls(QV_TEST_COLOUR, 5, kExitCountdown, [&](QVContext* c) {
      memory(c, kAnimStep) = 0;
      memory(c, kRestoreFlag) = restore;
      put(c, kGameState, {0x03, 0x21});
      put(c, 0xFFA0, {0x12});
      put(c, 0xFFA2, {0x34});
      put(c, kSavedScrollY, {0x5A, 0x5A});
      memory(c, kResumeSubstate) = 0x5A;
      memory(c, kTilesDelay) = 7;
      memory(c, kSoundStopped) = 0;
    });
    QVContext* c = calls.c();
    for (int call = 1; call <= 19; ++call) {
      calls.run(no_sound_request);
      EXPECT_EQ(requested_sound_effect(c), call == 1 || call == 17 ? 0x04 : -1) << call;
      expect_bytes(c, {{kAnimStep, uint8_t(call)}, {kGameState, 3}, {kGameSubstate, 0x21}, {kTilesDelay, 7},
                       {kSoundStopped, 0}, {kSavedScrollY, 0x5A}, {kResumeSubstate, 0x5A}});
    }
    calls.run(no_sound_request);
    expect_bytes(c, {{kTilesDelay, 0}, {kSoundStopped, 1}});
    if (restore) {
      expect_bytes(c, {{kGameState, 4}, {kGameSubstate, 0}, {kResumeSubstate, 0x22}, {kSavedScrollY, 0x12},
                       {kSavedScrollX, 0x34}});
    } else {
      expect_bytes(c, {{kGameState, 3}, {kGameSubstate, 0x22}, {kResumeSubstate, 0x5A}, {kSavedScrollY, 0x5A}});
    }
    // The counter is not held: the next call moves on again.
    calls.run(no_sound_request);
    if (restore) {
      expect_bytes(c, {{kGameState, 5}, {kGameSubstate, 0}, {kResumeSubstate, 1}});
    } else {
      expect_bytes(c, {{kGameState, 3}, {kGameSubstate, 0x23}});
    }
  }
}

// The level's end on the floor of player_level.h, the timer at TIMER, the
// level's flags FLAGS (bit 7 set by the state's entry).
void level_end_on_floor(QVContext* c, uint16_t timer, uint8_t flags = 0x80) {
  stand_on_floor(c);
  memory(c, kState) = 0x1C;
  put(c, kStepTimer, {uint8_t(timer), uint8_t(timer >> 8)});
  memory(c, kProgressFlags) = flags;
  memory(c, kFadeActive) = 0;
  memory(c, kScreenY) = 0x50;
  memory(c, kActionTimer) = 0x18;
  put(c, kMusicRequest, {0x5A, 0x5A});
  put(c, kLevelMusic, {0x5A, 0x5A});
  memory(c, kTilesHold) = 0;
  memory(c, kSoundStopped) = 0;
  put(c, kGameState, {0x03, 0x21});
}

// From 0x012C with bit 5 clear, on the ground: the song 01/1D in the 60th
// counted frame (the timer at 0x00F0), the fade-out sub-state 240 counted
// frames later.
TEST(LevelEnd, SongAtF0AndFadeOutWhenTheTimerRunsOut) {
  HandlerCalls calls(QV_TEST_MONOCHROME, 5, kLevelEnd, [](QVContext* c) { level_end_on_floor(c, 0x012C); });
  QVContext* c = calls.c();
  for (int frame = 1; frame <= 300; ++frame) {
    calls.run();
    ASSERT_EQ(timer_of(c), 0x012C - frame);
    const bool song = frame >= 60;
    EXPECT_EQ(word_at(c, kMusicRequest), song ? 0x011D : 0x5A5A) << frame;
    EXPECT_EQ(word_at(c, kLevelMusic), song ? 0x011D : 0x5A5A) << frame;
    EXPECT_EQ(memory(c, kTilesHold), song ? 1 : 0) << frame;
    EXPECT_EQ(memory(c, kGameSubstate), frame == 300 ? 0x50 : 0x21) << frame;
  }
  EXPECT_EQ(memory(c, kSoundStopped), 1);
  EXPECT_EQ(y_of(c), kFloorY);
}

// One frame of the handler in each situation the Part tells apart: the fall
// along the table 7B02 (the camera told of the move), the frames counted
// while the level holds the player or he is low on the screen, the songs on
// their exact timer values.
TEST(LevelEnd, FallsUntilHeldAndCountsOnlyHeldFrames) {
  struct Case {
    const char* name;
    uint16_t y, timer;
    uint8_t flags, screen_y, index, fade;
    int moved;
    uint16_t y_after, timer_after;
    uint8_t index_after;
    uint16_t music_after;
    uint8_t substate_after;
  } const cases[] = {
      {"a fade runs", 0x0080, 0x0100, 0x80, 0x50, 0x18, 1, 0, 0x0080, 0x0100, 0x18, 0x5A5A, 0x21},
      {"held at once", kFloorY, 0x0100, 0x80, 0x50, 0x18, 0, 0, kFloorY, 0x00FF, 0x18, 0x5A5A, 0x21},
      {"in the air", 0x0080, 0x0100, 0x80, 0x50, 0x1C, 0, 2, 0x0082, 0x0100, 0x1D, 0x5A5A, 0x21},
      {"rising", 0x0080, 0x0100, 0x80, 0x50, 0x00, 0, -4, 0x007C, 0x0100, 0x01, 0x5A5A, 0x21},
      {"at index 0x27", 0x0080, 0x0100, 0x80, 0x50, 0x27, 0, 4, 0x0084, 0x0100, 0x27, 0x5A5A, 0x21},
      {"landing", 0x009F, 0x0100, 0x80, 0x50, 0x1C, 0, 2, kFloorY, 0x00FF, 0x1D, 0x5A5A, 0x21},
      {"at screen Y 0x98", 0x0080, 0x0100, 0x80, 0x98, 0x1C, 0, 0, 0x0080, 0x00FF, 0x1C, 0x5A5A, 0x21},
      {"0x0150 with bit 5", kFloorY, 0x0151, 0xA0, 0x50, 0x18, 0, 0, kFloorY, 0x0150, 0x18, 0x012A, 0x21},
      {"0x0150 without bit 5", kFloorY, 0x0151, 0x80, 0x50, 0x18, 0, 0, kFloorY, 0x0150, 0x18, 0x5A5A, 0x21},
      {"0x00F0 with bit 5", kFloorY, 0x00F1, 0xA0, 0x50, 0x18, 0, 0, kFloorY, 0x00F0, 0x18, 0x5A5A, 0x21},
      {"0x0200 and on", kFloorY, 0x02F1, 0x80, 0x50, 0x18, 0, 0, kFloorY, 0x02F0, 0x18, 0x5A5A, 0x21},
      {"the last frame", kFloorY, 0x0001, 0x80, 0x50, 0x18, 0, 0, kFloorY, 0x0000, 0x18, 0x5A5A, 0x50},
      {"from 0 the timer wraps", kFloorY, 0x0000, 0x80, 0x50, 0x18, 0, 0, kFloorY, 0xFFFF, 0x18, 0x5A5A, 0x21},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    HandlerCalls calls(QV_TEST_COLOUR, 5, kLevelEnd, [&](QVContext* c) {
      level_end_on_floor(c, t.timer, t.flags);
      put_position(c, t.y, kStartX);
      memory(c, kScreenY) = t.screen_y;
      memory(c, kActionTimer) = t.index;
      memory(c, kFadeActive) = t.fade;
      memory(c, kScrollPendingY) = 0;
    });
    calls.run();
    QVContext* c = calls.c();
    EXPECT_EQ(y_of(c), t.y_after);
    EXPECT_EQ(int8_t(memory(c, kScrollPendingY)), t.moved);
    EXPECT_EQ(timer_of(c), t.timer_after);
    EXPECT_EQ(memory(c, kActionTimer), t.index_after);
    EXPECT_EQ(word_at(c, kMusicRequest), t.music_after);
    EXPECT_EQ(word_at(c, kLevelMusic), t.music_after);
    EXPECT_EQ(memory(c, kGameSubstate), t.substate_after);
    EXPECT_EQ(memory(c, kSoundStopped), t.substate_after == 0x50 ? 1 : 0);
  }
}

// Bit 6 of the flags steps the waiting frames of bank 24 through the far call
// each frame, a fade or not held or not.
TEST(LevelEnd, StepsTheWaitingFramesWithBit6) {
  for (const uint8_t flags : {0x80, 0xC0}) {
    HandlerCalls calls(QV_TEST_COLOUR, 5, kLevelEnd, [&](QVContext* c) {
      level_end_on_floor(c, 0x0100, flags);
      put(c, kAnimStep, {0, 0x0F});
      memory(c, kFrame) = 6;
    });
    calls.run();
    EXPECT_EQ(memory(calls.c(), kAnimTick), flags == 0xC0 ? 0 : 0x0F);
    EXPECT_EQ(memory(calls.c(), kFrame), flags == 0xC0 ? 7 : 6);
  }
}

// The entry of state 0x16: the low box, the swim poses, the action variables
// cleared, the attribute by model and the frame by facing; the second
// animation byte, the facing, the position and the submode stay.
TEST(WaterEntryState, SetsTheLowBoxAndThePose) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << model << " " << int(facing));
      const std::vector<ByteAt> cleared = {{kAnimStep, 0}, {kActionTimer, 0}, {kAction, 0}, {kFallAttack, 0},
                                           {0xC679, 0},    {0xC688, 0},       {0xC696, 0},  {kCrouch, 0},
                                           {0xC6F6, 0}};
      const QVContextPtr ctx = run_on_both_engines(model, kEnterWaterState, [&](QVContext* c) {
        map_bank_05(c);
        preset_bytes(c, cleared);
        put(c, kBoxTop, {0x11, 0x22, 0x33, 0x44});
        memory(c, kAnimTick) = 0x33;
        memory(c, kFacing) = facing;
        put_position(c, 0x0123, 0x0456);
        memory(c, kSubmode) = 0x77;
      });
      QVContext* c = ctx.get();
      expect_bytes(c, cleared);
      expect_bytes(c, {{kState, 0x16}, {kBoxTop, 0xF1}, {kBoxTop + 1, 0xFF}, {kBoxTop + 2, 0xF7},
                       {kBoxTop + 3, 0x09}, {kTableHigh, 0x4D}, {kTableLow, 0xCB},
                       {kAttr, uint8_t(model == QV_TEST_COLOUR ? 2 : 0)}, {kFrame, uint8_t(facing ? 0x17 : 0x14)},
                       {kAnimTick, 0x33}, {kFacing, facing}, {kSubmode, 0x77}});
      EXPECT_EQ(y_of(c), 0x0123);
      EXPECT_EQ(x_of(c), 0x0456);
    }
  }
}

// 48 frames from the step 0: six pixels down and six up, a pixel in each
// frame whose tick is a multiple of 4, and nothing in the others; the camera
// is not told.
TEST(SurfaceBob, SixDownSixUpEveryFourthFrame) {
  HandlerCalls calls(QV_TEST_COLOUR, 5, kBob, [](QVContext* c) {
    put_position(c, 0x0060, kStartX);
    memory(c, kBobStep) = 0;
    memory(c, kScrollPendingY) = 0;
  });
  QVContext* c = calls.c();
  for (int frame = 0; frame < 48; ++frame) {
    const uint16_t y = y_of(c);
    const uint8_t step = memory(c, kBobStep);
    calls.run([=](QVContext* m) { memory(m, kTick) = uint8_t(frame); });
    if (frame % 4 != 0) {
      EXPECT_EQ(y_of(c), y) << frame;
      EXPECT_EQ(memory(c, kBobStep), step) << frame;
      continue;
    }
    const int counted = frame / 4 + 1;
    EXPECT_EQ(int(y_of(c)) - int(y), counted <= 6 ? 1 : -1) << frame;
    EXPECT_EQ(memory(c, kBobStep), counted == 12 ? 0 : counted) << frame;
  }
  EXPECT_EQ(y_of(c), 0x0060);
  EXPECT_EQ(memory(c, kScrollPendingY), 0);
}

}  // namespace

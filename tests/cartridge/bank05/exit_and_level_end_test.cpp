// The exit's countdown (state 0x0C), the level's end (state 0x1C), the entry
// of state 0x16 and the bobbing of states 0x18 and 0x19, each handler or
// routine called on both engines, bank 05 mapped.

#include "support/handler_calls.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kAnimTick = w_player_anim_counter + 1;

uint16_t timer_of(QVContext* c) { return uint16_t(memory(c, w_step_timer + 1) << 8 | memory(c, w_step_timer)); }

void no_sound_request(QVContext* c) { put(c, h_sfx_request, {0x5A, 0x5A}); }

// From the counter at 0: the step sound in calls 1 and 17, nothing else
// before the 20th; the 20th and every later call stop the sound and move the
// level on, and an exit that returns to a stored place keeps the scroll and
// moves the game on too.
TEST(ExitCountdown, SoundsTwiceAndEndsOnTheTwentiethCall) {
  for (const uint8_t restore : {0, 1}) {
    SCOPED_TRACE(int(restore));
    HandlerCalls calls(QV_TEST_COLOUR, 5, pass_exit_state, [&](QVContext* c) {
      memory(c, w_player_anim_counter) = 0;
      memory(c, w_exit_restore_view) = restore;
      put(c, w_game_state, {0x03, 0x21});
      put(c, h_scroll_y, {0x12});
      put(c, h_scroll_x, {0x34});
      put(c, w_door_saved_scroll, {0x5A, 0x5A});
      memory(c, w_return_substate) = 0x5A;
      memory(c, w_anim_tiles_delay) = 7;
      memory(c, w_sound_stopped) = 0;
    });
    QVContext* c = calls.c();
    for (int call = 1; call <= 19; ++call) {
      calls.run(no_sound_request);
      EXPECT_EQ(requested_sound_effect(c), call == 1 || call == 17 ? 0x04 : -1) << call;
      expect_bytes(c, {{w_player_anim_counter, uint8_t(call)}, {w_game_state, 3}, {w_game_substate, 0x21},
                       {w_anim_tiles_delay, 7},
                       {w_sound_stopped, 0}, {w_door_saved_scroll, 0x5A}, {w_return_substate, 0x5A}});
    }
    calls.run(no_sound_request);
    expect_bytes(c, {{w_anim_tiles_delay, 0}, {w_sound_stopped, 1}});
    if (restore) {
      expect_bytes(c, {{w_game_state, 4}, {w_game_substate, 0}, {w_return_substate, 0x22}, {w_door_saved_scroll, 0x12},
                       {w_saved_scroll_x, 0x34}});
    } else {
      expect_bytes(
          c, {{w_game_state, 3}, {w_game_substate, 0x22}, {w_return_substate, 0x5A}, {w_door_saved_scroll, 0x5A}});
    }
    // The counter is not held: the next call moves on again.
    calls.run(no_sound_request);
    if (restore) {
      expect_bytes(c, {{w_game_state, 5}, {w_game_substate, 0}, {w_return_substate, 1}});
    } else {
      expect_bytes(c, {{w_game_state, 3}, {w_game_substate, 0x23}});
    }
  }
}

// The level's end on the floor of player_level.h, the timer at TIMER, the
// level's flags FLAGS (bit 7 set by the state's entry).
void level_end_on_floor(QVContext* c, uint16_t timer, uint8_t flags = 0x80) {
  stand_on_floor(c);
  memory(c, w_player_state) = 0x1C;
  put(c, w_step_timer, {uint8_t(timer), uint8_t(timer >> 8)});
  memory(c, w_progress_flags) = flags;
  memory(c, w_fade_active) = 0;
  memory(c, w_player_screen_y) = 0x50;
  memory(c, w_player_action_timer) = 0x18;
  put(c, w_music_request, {0x5A, 0x5A});
  put(c, w_level_music, {0x5A, 0x5A});
  memory(c, w_anim_tiles_hold) = 0;
  memory(c, w_sound_stopped) = 0;
  put(c, w_game_state, {0x03, 0x21});
}

// From 0x012C with bit 5 clear, on the ground: the song 01/1D in the 60th
// counted frame (the timer at 0x00F0), the fade-out sub-state 240 counted
// frames later.
TEST(LevelEnd, SongAtF0AndFadeOutWhenTheTimerRunsOut) {
  HandlerCalls calls(QV_TEST_MONOCHROME, 5, level_end_state, [](QVContext* c) { level_end_on_floor(c, 0x012C); });
  QVContext* c = calls.c();
  for (int frame = 1; frame <= 300; ++frame) {
    calls.run();
    ASSERT_EQ(timer_of(c), 0x012C - frame);
    const bool song = frame >= 60;
    EXPECT_EQ(word_at(c, w_music_request), song ? 0x011D : 0x5A5A) << frame;
    EXPECT_EQ(word_at(c, w_level_music), song ? 0x011D : 0x5A5A) << frame;
    EXPECT_EQ(memory(c, w_anim_tiles_hold), song ? 1 : 0) << frame;
    EXPECT_EQ(memory(c, w_game_substate), frame == 300 ? 0x50 : 0x21) << frame;
  }
  EXPECT_EQ(memory(c, w_sound_stopped), 1);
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
    HandlerCalls calls(QV_TEST_COLOUR, 5, level_end_state, [&](QVContext* c) {
      level_end_on_floor(c, t.timer, t.flags);
      put_position(c, t.y, kStartX);
      memory(c, w_player_screen_y) = t.screen_y;
      memory(c, w_player_action_timer) = t.index;
      memory(c, w_fade_active) = t.fade;
      memory(c, w_scroll_pending_y) = 0;
    });
    calls.run();
    QVContext* c = calls.c();
    EXPECT_EQ(y_of(c), t.y_after);
    EXPECT_EQ(int8_t(memory(c, w_scroll_pending_y)), t.moved);
    EXPECT_EQ(timer_of(c), t.timer_after);
    EXPECT_EQ(memory(c, w_player_action_timer), t.index_after);
    EXPECT_EQ(word_at(c, w_music_request), t.music_after);
    EXPECT_EQ(word_at(c, w_level_music), t.music_after);
    EXPECT_EQ(memory(c, w_game_substate), t.substate_after);
    EXPECT_EQ(memory(c, w_sound_stopped), t.substate_after == 0x50 ? 1 : 0);
  }
}

// Bit 6 of the flags steps the waiting frames of bank 24 through the far call
// each frame, a fade or not held or not.
TEST(LevelEnd, StepsTheWaitingFramesWithBit6) {
  for (const uint8_t flags : {0x80, 0xC0}) {
    HandlerCalls calls(QV_TEST_COLOUR, 5, level_end_state, [&](QVContext* c) {
      level_end_on_floor(c, 0x0100, flags);
      put(c, w_player_anim_counter, {0, 0x0F});
      memory(c, w_player_frame) = 6;
    });
    calls.run();
    EXPECT_EQ(memory(calls.c(), kAnimTick), flags == 0xC0 ? 0 : 0x0F);
    EXPECT_EQ(memory(calls.c(), w_player_frame), flags == 0xC0 ? 7 : 6);
  }
}

// The entry of state 0x16: the low box, the swim poses, the action variables
// cleared, the attribute by model and the frame by facing; the second
// animation byte, the facing, the position and the submode stay.
TEST(WaterEntryState, SetsTheLowBoxAndThePose) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << model << " " << int(facing));
      const std::vector<ByteAt> cleared = {
          {w_player_anim_counter, 0}, {w_player_action_timer, 0}, {w_player_action, 0},
          {w_fall_attack, 0},         {w_player_charge_timer, 0}, {w_player_attack_mode, 0},
          {w_swim_dash_count, 0},     {w_player_crouch, 0},       {w_ignore_held, 0}};
      const QVContextPtr ctx = run_on_both_engines(model, enter_water_state, [&](QVContext* c) {
        map_bank_05(c);
        preset_bytes(c, cleared);
        put(c, w_player_hitbox, {0x11, 0x22, 0x33, 0x44});
        memory(c, kAnimTick) = 0x33;
        memory(c, w_player_facing) = facing;
        put_position(c, 0x0123, 0x0456);
        memory(c, h_player_submode) = 0x77;
      });
      QVContext* c = ctx.get();
      expect_bytes(c, cleared);
      expect_bytes(c, {{w_player_state, 0x16}, {w_player_hitbox, 0xF1}, {w_player_hitbox + 1, 0xFF},
                       {w_player_hitbox + 2, 0xF7},
                       {w_player_hitbox + 3, 0x09}, {w_player_anim_table, 0x4D}, {kTableLow, 0xCB},
                       {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 2 : 0)},
                       {w_player_frame, uint8_t(facing ? 0x17 : 0x14)},
                       {kAnimTick, 0x33}, {w_player_facing, facing}, {h_player_submode, 0x77}});
      EXPECT_EQ(y_of(c), 0x0123);
      EXPECT_EQ(x_of(c), 0x0456);
    }
  }
}

// 48 frames from the step 0: six pixels down and six up, a pixel in each
// frame whose tick is a multiple of 4, and nothing in the others; the camera
// is not told.
TEST(SurfaceBob, SixDownSixUpEveryFourthFrame) {
  HandlerCalls calls(QV_TEST_COLOUR, 5, bob_at_surface, [](QVContext* c) {
    put_position(c, 0x0060, kStartX);
    memory(c, w_bob_step) = 0;
    memory(c, w_scroll_pending_y) = 0;
  });
  QVContext* c = calls.c();
  for (int frame = 0; frame < 48; ++frame) {
    const uint16_t y = y_of(c);
    const uint8_t step = memory(c, w_bob_step);
    calls.run([=](QVContext* m) { memory(m, h_frame_tick) = uint8_t(frame); });
    if (frame % 4 != 0) {
      EXPECT_EQ(y_of(c), y) << frame;
      EXPECT_EQ(memory(c, w_bob_step), step) << frame;
      continue;
    }
    const int counted = frame / 4 + 1;
    EXPECT_EQ(int(y_of(c)) - int(y), counted <= 6 ? 1 : -1) << frame;
    EXPECT_EQ(memory(c, w_bob_step), counted == 12 ? 0 : counted) << frame;
  }
  EXPECT_EQ(y_of(c), 0x0060);
  EXPECT_EQ(memory(c, w_scroll_pending_y), 0);
}

}  // namespace

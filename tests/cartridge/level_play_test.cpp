// The per-frame play handlers and their tail, the play prologue with the pause
// and the Select hand-over, and the periodic screen rumble.

#include "support/level_state.h"

namespace {

constexpr uint16_t kRamCode = w_alt_tileset;  // code written for the test, over the alternative tile set

// A level in play: the camera at 0x0100, 0x0100 inside a large area, nothing
// pending, no chain and no level end.
void play_fixture(QVContext* c, uint8_t substate, uint8_t kind) {
  memory(c, w_game_state) = 3;
  memory(c, w_game_substate) = substate;
  memory(c, w_level_kind) = kind;
  put(c, w_level_bottom_page, {8, 0, 0, 8});
  put(c, h_camera_y, {0x01, 0x00, 0x01, 0x00});
  put(c, w_player_y, {0x01, 0x60, 0x01, 0x50});
  put(c, w_camera_line_y, {0x70, 0x58, 0x58});
  memory(c, w_player_facing) = 1;
  for (uint16_t a : {w_pause_state, w_band_scroll, w_object_halt, w_progress_flags, w_chain_state, w_scroll_pending_y,
                     w_scroll_pending_x, w_camera_idle_x, w_camera_idle_y, w_joy_pressed, w_pause_lock,
                     w_player_charge_timer, w_top_exit_armed, w_scroll_locked, w_player_state}) {
    memory(c, a) = 0;
  }
  memory(c, w_bg_map_updates) = 0;
  memory(c, w_bg_update_addr_len) = 0;
  memory(c, w_block_change_read_index) = memory(c, w_block_change_index) = 0;
  memory(c, w_block_change_ring) = 0;
  call_routine(c, copy_level_vblank_handler, Engine::interpreter);
}

TEST(PlayFixedScreen, KeepsThePlayerInsideHorizontally) {
  struct Case {
    uint8_t screen_x;
    uint8_t charge, facing;
    int moved;  // pixels, + right; a charging player also turns and steps a pixel the new way
    uint8_t screen_x_after;
  };
  const Case cases[] = {{0x05, 0, 0, 0x0B, 0x10}, {0xE0, 0, 1, 0x30, 0x10},     {0xA4, 0, 1, -5, 0x9F},
                        {0xDF, 0, 1, -0x40, 0x9F}, {0x10, 0, 0, 0, 0x10},       {0x9F, 0, 1, 0, 0x9F},
                        {0x05, 3, 0, 0x0B + 1, 0x10}, {0xA4, 3, 1, -5 - 1, 0x9F}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, play_fixed_screen, [&](QVContext* c) {
      play_fixture(c, 0x41, 0x33);
      put(c, w_player_x, {0x00, uint8_t(t.screen_x - 8)});
      memory(c, w_player_charge_timer) = t.charge;
      memory(c, w_player_facing) = t.facing;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " charge " << int(t.charge));
    EXPECT_EQ(word_at(c, w_player_x), uint16_t(uint8_t(t.screen_x - 8) + t.moved));
    EXPECT_EQ(memory(c, w_player_screen_x), t.screen_x_after);
    if (t.charge) {
      EXPECT_EQ(memory(c, w_player_state), 0x1E) << "the turn";
    }
    EXPECT_EQ(memory(c, w_player_facing), t.charge ? t.facing ^ 1 : t.facing);
    EXPECT_EQ(memory(c, w_game_substate), 0x41);
  }
}

// The screen is left at the bottom (screen Y 0xA0-0xCF), and at the top (0xD0
// to 0x0F) only while the exit upwards is armed; not while the level ends.
TEST(PlayFixedScreen, LeavingTheScreen) {
  struct Case {
    uint8_t screen_y, exit_up, progress;
    bool leaves;
  };
  const Case cases[] = {{0xA0, 0, 0, true},  {0x9F, 0, 0, false}, {0xCF, 0, 0, true}, {0x05, 0, 0, false},
                        {0x05, 1, 0, true},  {0xD0, 1, 0, true},  {0xA0, 0, 1, false}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, play_fixed_screen, [&](QVContext* c) {
      play_fixture(c, 0x41, 0x33);
      put(c, w_player_y, {0x00, uint8_t(t.screen_y - 0x10)});
      memory(c, w_top_exit_armed) = t.exit_up;
      memory(c, w_progress_flags) = uint8_t(t.progress | 0x80);  // the level's end seen already
      put(c, w_level_music, {0x01, 0x23});
      put(c, w_music_request, {0, 0});
      memory(c, w_scroll_pending_y) = 3;
      memory(c, w_scroll_pending_x) = 4;
      put(c, h_sfx_request, {0xEE, 0xEE});
      if (!t.progress) memory(c, w_progress_flags) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_y) << " " << int(t.exit_up) << int(t.progress));
    EXPECT_EQ(memory(c, w_game_substate), t.leaves ? 0x11 : 0x41);
    EXPECT_EQ(memory(c, w_level_kind), t.leaves ? 0 : 0x33);
    EXPECT_EQ(requested_sound_effect(c), t.leaves ? 0x9F : -1);
    EXPECT_EQ(word_at(c, w_music_request), t.leaves ? 0x0123 : 0);
    if (t.leaves) {
      EXPECT_EQ(memory(c, w_scroll_pending_y), 0);
      EXPECT_EQ(memory(c, w_scroll_pending_x), 0);
      EXPECT_EQ(memory(c, w_top_exit_armed), 0);
    }
  }
}

// A kind-1 level locks its screen when both bytes of the camera X reach
// w_lock_camera_x's, each compared on its own.
TEST(PlayBelow10, ScreenLockOnTwoByteComparisons) {
  struct Case {
    uint16_t camera_x;
    bool locks;
  };
  for (const Case& t : {Case{0x0180, true}, Case{0x01F0, true}, Case{0x0210, false}, Case{0x0170, false}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, play_below_10, [&](QVContext* c) {
      play_fixture(c, 0x11, 1);
      put(c, h_camera_x, {uint8_t(t.camera_x >> 8), uint8_t(t.camera_x)});
      put(c, w_player_x, {uint8_t(t.camera_x >> 8), uint8_t(t.camera_x + 0x50)});
      put(c, w_lock_camera_x, {0x01, 0x80});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.camera_x);
    EXPECT_EQ(memory(c, w_game_substate), t.locks ? 0x41 : 0x11);
    EXPECT_EQ(memory(c, w_level_kind), t.locks ? 0x33 : 1);
    EXPECT_EQ(memory(c, w_scroll_locked), t.locks ? 1 : 0);
    EXPECT_EQ(word_at(c, h_camera_x), t.locks ? 0x0180 : t.camera_x);
  }
}

// A screen shift moves the camera 4 pixels a frame; at its end in a kind-4
// level the field scroll is aligned (0 at the top of the map when shifting
// up, at least 0x08 when shifting down).
TEST(PlayBelow10, ScreenShiftEnds) {
  struct Case {
    uint8_t flags;
    uint16_t camera_y;
    uint16_t camera_after;
    uint8_t field_after;
  };
  for (const Case& t : {Case{0x04, 0x0004, 0x0000, 0x00}, Case{0x04, 0x0136, 0x0132, 0x38}, Case{0x08, 0x0004, 0x0008, 0x08},
                        Case{0x08, 0x0136, 0x013A, 0x38}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, play_below_10, [&](QVContext* c) {
      play_fixture(c, 0x11, 4);
      put(c, h_camera_y, {uint8_t(t.camera_y >> 8), uint8_t(t.camera_y)});
      put(c, w_player_y, {uint8_t(t.camera_y >> 8), uint8_t(t.camera_y + 0x60)});
      memory(c, w_band_scroll) = t.flags;
      memory(c, w_band_scroll_left) = 4;
      memory(c, w_object_halt) = 1;
      memory(c, w_quake_timer) = 0x55;
      memory(c, w_field_scroll_y) = 0xEE;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.flags) << " " << t.camera_y);
    EXPECT_EQ(word_at(c, h_camera_y), t.camera_after);
    EXPECT_EQ(memory(c, w_band_scroll), 0);
    EXPECT_EQ(memory(c, w_object_halt), 0);
    EXPECT_EQ(memory(c, w_quake_timer), 0);
    EXPECT_EQ(memory(c, w_field_scroll_y), t.field_after);
    EXPECT_EQ(memory(c, w_scroll_pending_y), 0);
  }
}

TEST(PlayTail, ChainStartAndLevelEnd) {
  // A chain saves the camera and moves to the chain sub-state.
  QVContextPtr chain = run_level_routine(QV_TEST_COLOUR, play_vertical, [](QVContext* c) {
    play_fixture(c, 0x21, 0x15);
    memory(c, w_chain_state) = 2;
    put(c, h_camera_y, {0x01, 0x23, 0x04, 0x56});
  });
  EXPECT_EQ(memory(chain.get(), w_game_substate), 0x24);
  expect_bytes(chain.get(), {{w_chain_saved_camera, 0x01}, {0xC68D, 0x23}, {0xC68E, 0x04}, {0xC68F, 0x56}});

  // The level's end, once: with a chain in the same frame the end wins.
  struct Case {
    int model;
    uint8_t progress;
    uint8_t attribute_after;
  };
  // The attribute 0x1E: OBJ palette 0 on the monochrome model; palette bits
  // 1 and 2 on the colour model (bit 2 cleared and bit 1 set, or the reverse
  // for the other end screen).
  for (const Case& t : {Case{QV_TEST_COLOUR, 0x01, 0x1A}, Case{QV_TEST_COLOUR, 0x50, 0x1C},
                        Case{QV_TEST_MONOCHROME, 0x01, 0x0E}, Case{QV_TEST_MONOCHROME, 0x40, 0x0E}}) {
    QVContextPtr ctx = run_level_routine(t.model, play_vertical, [&](QVContext* c) {
      play_fixture(c, 0x21, 0x15);
      memory(c, w_progress_flags) = t.progress;
      memory(c, w_chain_state) = 2;
      put(c, w_step_timer, {0x11, 0x22});
      memory(c, w_player_attr) = 0x1E;
      put(c, w_player_anim_table, {0x12, 0x34});
      memory(c, w_player_frame) = 0x33;
      memory(c, w_player_action_timer) = 0x44;
      for (uint16_t a : {w_push_request, w_push_fade, w_push_last, w_alt_tileset_active, w_player_flash_timer})
        memory(c, a) = 0x5A;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << model_name(t.model) << " " << std::hex << int(t.progress));
    const bool timer_kept = t.progress & 0x10, palette_only = t.progress & 0x40;
    EXPECT_EQ(memory(c, w_progress_flags), t.progress | 0x80);
    EXPECT_EQ(memory(c, w_game_substate), 0x21) << "no chain sub-state";
    EXPECT_EQ(memory(c, w_object_pass_hold), 1);
    EXPECT_EQ(memory(c, w_player_state), 0x1C);
    EXPECT_EQ(memory(c, w_pause_lock), 1);
    EXPECT_EQ(word_at(c, w_step_timer), timer_kept ? 0x1122 : 0x2C01);
    for (uint16_t a : {w_push_request, w_push_fade, w_push_last, w_alt_tileset_active, w_player_flash_timer})
      EXPECT_EQ(memory(c, a), 0) << std::hex << a;
    // The end's animation (the player's own update earlier in the frame sets
    // one too, so only the end's is told apart).
    if (!palette_only) {
      EXPECT_EQ(word_at(c, w_player_anim_table), 0x42BD);
      EXPECT_EQ(memory(c, w_player_frame), 1);
      EXPECT_EQ(memory(c, w_player_action_timer), 0x18);
    }
    EXPECT_EQ(memory(c, w_player_attr), t.attribute_after);
  }
}

// w_object_halt = 2 ends the frame after the sprites: no stream, no block
// change, no new code, and a pending chain or level end waits.
TEST(PlayTail, ObjectsHaltedCutsTheFrameShort) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, play_vertical, [](QVContext* c) {
    play_fixture(c, 0x21, 0x15);
    memory(c, w_object_halt) = 2;
    memory(c, w_chain_state) = 2;
    memory(c, w_progress_flags) = 1;
    put(c, w_block_change_ring, {0xA1, 0x02});
    put(c, 0xC854, {0x5A, 0x5A, 0x5A});
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_game_substate), 0x21);
  EXPECT_EQ(memory(c, w_progress_flags), 1);
  EXPECT_EQ(memory(c, w_block_change_ring), 0xA1) << "the block change waits";
  EXPECT_EQ(memory(c, 0xC854), 0x5A) << "no code generated";
}

// A paused frame only regenerates the VBlank code.
TEST(PlayTail, PausedFrame) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, play_vertical, [](QVContext* c) {
    play_fixture(c, 0x21, 0x15);
    memory(c, w_pause_state) = 0x80;
    memory(c, w_scroll_pending_y) = 5;
    put(c, 0xC854, {0x5A, 0x5A, 0x5A});
    memory(c, h_scroll_y) = 0x77;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_scroll_pending_y), 5) << "no camera";
  EXPECT_EQ(memory(c, h_scroll_y), 0x77) << "no scroll shadows";
  expect_bytes(c, {{0xC854, 0xC3}, {0xC855, 0xF0}, {0xC856, 0xC9}});
}

TEST(PlayPrologue, StartTogglesThePause) {
  struct Case {
    uint8_t stage;
    uint8_t pause_before, pause_after;
    uint8_t wx;
  };
  for (const Case& t : {Case{0x10, 0x00, 0x80, 0x58}, Case{0x51, 0x00, 0x80, 0x30}, Case{0x10, 0x80, 0x00, 0x88},
                        Case{0x51, 0x80, 0x00, 0x80}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_MONOCHROME, run_play_prologue, [&](QVContext* c) {
      memory(c, w_pause_state) = t.pause_before;
      memory(c, w_joy_pressed) = PAD_START;
      memory(c, w_stage_code) = t.stage;
      memory(c, w_pause_lock) = 0;
      memory(c, w_alt_entry_flag) = 0;
      put(c, w_scroll_pending_y, {3, 4});
      memory(c, w_object_halt) = 0x5A;
      memory(c, w_anim_tiles_hold) = 0x5A;
      memory(c, w_resume_byte) = 0x5A;
      memory(c, w_fade_bgp) = 0xD2;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.stage) << " " << int(t.pause_before));
    EXPECT_EQ(memory(c, w_pause_state), t.pause_after);
    EXPECT_EQ(c->io[0x4B], t.wx);
    EXPECT_EQ(requested_sound_effect(c), 0xC4);
    const bool paused = t.pause_after != 0;
    EXPECT_EQ(memory(c, w_object_halt), paused ? 1 : 0);
    EXPECT_EQ(memory(c, w_anim_tiles_hold), paused ? 1 : 0);
    if (paused) {
      EXPECT_EQ(memory(c, w_scroll_pending_y), 0);
      EXPECT_EQ(memory(c, w_scroll_pending_x), 0);
    } else {
      EXPECT_EQ(memory(c, w_resume_byte), 0);
      EXPECT_EQ(c->io[0x47], 0xD2) << "BGP from the fade target";
    }
  }
  // The lock: no sound, no toggle.
  QVContextPtr locked = run_level_routine(QV_TEST_MONOCHROME, run_play_prologue, [](QVContext* c) {
    memory(c, w_pause_state) = 0;
    memory(c, w_joy_pressed) = PAD_START;
    memory(c, w_pause_lock) = 1;
    put(c, h_sfx_request, {0xEE, 0xEE});
  });
  EXPECT_EQ(memory(locked.get(), w_pause_state), 0);
  EXPECT_EQ(requested_sound_effect(locked.get()), -1);
}

TEST(PlayPrologue, SelectHandsOverToTheMenu) {
  struct Case {
    uint8_t pressed, pause, special, shift, player_state;
    bool hands_over;
    uint8_t pause_after;
  };
  const Case cases[] = {
      {PAD_SELECT | PAD_START, 0x00, 0, 0, 0, true, 0x01},  // the hand-over wins over Start
      {PAD_SELECT | PAD_START, 0x00, 0, 4, 0, false, 0x00}, // a shift: returns, Start ignored too
      {PAD_SELECT | PAD_START, 0x00, 0, 0, 2, false, 0x00}, // not in state 0: the same
      {PAD_SELECT | PAD_START, 0x00, 1, 0, 0, false, 0x80}, // Select ignored, Start examined
      {PAD_SELECT | PAD_START, 0x80, 0, 0, 0, false, 0x00}, // paused: the same
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, run_play_prologue, [&](QVContext* c) {
      memory(c, w_pause_state) = t.pause;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_alt_entry_flag) = t.special;
      memory(c, w_band_scroll) = t.shift;
      memory(c, w_player_state) = t.player_state;
      memory(c, w_pause_lock) = 0;
      put(c, w_game_state, {3, 0x31});
      memory(c, w_return_substate) = 0;
      qv_write8(c, 0xFF45, 0x87);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.pressed) << int(t.pause) << int(t.special) << int(t.shift));
    EXPECT_EQ(memory(c, w_pause_state), t.pause_after);
    EXPECT_EQ(memory(c, w_game_state), t.hands_over ? 5 : 3);
    EXPECT_EQ(memory(c, w_game_substate), t.hands_over ? 0 : 0x31);
    if (t.hands_over) {
      EXPECT_EQ(memory(c, w_return_substate), 0x31);
      EXPECT_EQ(memory(c, w_object_halt), 1);
      EXPECT_EQ(memory(c, w_fade_active), 1);
      EXPECT_EQ(memory(c, w_saved_lyc), 0x87);
    }
  }
}

// Back from the Select menu (game state 5's step 12, through its far call
// 00:0FFC) the level resumes one sub-state before the saved one: its group's
// fade-in.
TEST(PlayPrologue, LevelResumesAfterTheMenuAtItsFadeIn) {
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    for (uint8_t play : {0x11, 0x21, 0x31, 0x41}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(play));
      QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
      QVContext* c = ctx.get();
      map_rom_bank(c, kLevelBank);
      put(c, w_game_state, {3, play});
      for (uint16_t a : {w_pause_state, w_alt_entry_flag, w_band_scroll, w_player_state, w_pause_lock})
        memory(c, a) = 0;
      memory(c, w_joy_pressed) = PAD_SELECT;
      call_routine(c, run_play_prologue, engine);
      ASSERT_EQ(memory(c, w_game_state), 5);
      memory(c, w_game_substate) = 12;
      call_routine(c, run_game_state_5, engine);
      EXPECT_EQ(memory(c, w_game_state), 3);
      EXPECT_EQ(memory(c, w_game_substate), play - 1);
    }
  }
}

TEST(PlayPrologue, PauseImageOnTheColourModel) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_level_routine(model, run_play_prologue, [](QVContext* c) {
      memory(c, w_pause_state) = 0x80;
      memory(c, w_joy_pressed) = 0;
      for (int i = 0; i < 0xA0; ++i) memory(c, uint16_t(w_shadow_oam + i)) = 0x5A;
      memory(c, w_oam_fill_index) = 0x40;
    });
    QVContext* c = ctx.get();
    for (int i = 0; i < 0xA0; ++i) {
      EXPECT_EQ(memory(c, uint16_t(w_shadow_oam + i)),
                is_colour(model) ? rom_data[0x27 * 0x4000 + 0x224C + i] : 0x5A) << i;
    }
    EXPECT_EQ(memory(c, w_oam_fill_index), is_colour(model) ? 0 : 0x40);
  }
}

// 256 calls from the level's set-up in a kind-2 level: four shakes of 4
// pixels up and back in the timer's 0xA8-0xFF, the first and third opened by
// the sound; the table of the shakes' frames as the rumble describes it.
TEST(ScreenRumble, SequenceOfOneCycle) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kRamCode, [](QVContext* c) {
    memory(c, kRamCode) = 0xC9;
    memory(c, w_level_kind) = 2;
    memory(c, w_band_scroll) = 0;
    memory(c, w_progress_flags) = 0;
    memory(c, w_quake_timer) = 0;
    memory(c, w_field_scroll_y) = 0x40;
  });
  QVContext* c = ctx.get();
  int field = 0x40;
  for (int call = 1; call <= 256; ++call) {
    put(c, h_sfx_request, {0xEE, 0xEE});
    memory(c, h_scroll_y) = 0x11;
    call_routine(c, rumble_screen, Engine::dispatcher);
    const int timer = call & 0xFF;
    const int d = timer - 0xA8;
    const bool active = timer >= 0xA8 && ((d & 0x20) == 0) && (d & 0x0F) < 8;
    if (active) field += (d & 0x0F) < 4 ? 1 : -1;
    SCOPED_TRACE(call);
    EXPECT_EQ(memory(c, w_quake_timer), timer);
    EXPECT_EQ(memory(c, w_field_scroll_y), field);
    EXPECT_EQ(memory(c, h_scroll_y), active ? field : 0x11);
    EXPECT_EQ(requested_sound_effect(c), call == 168 || call == 232 ? 0x5C : -1);
  }
  EXPECT_EQ(field, 0x40);
}

TEST(ScreenRumble, HeldBySectionShiftsKindAndLevelEnd) {
  struct Case {
    uint8_t kind, shift, progress, timer;
    uint8_t timer_after;
  };
  for (const Case& t : {Case{1, 0, 0, 0x10, 0x10}, Case{0, 0, 0, 0x10, 0x10}, Case{2, 4, 0, 0x10, 0x10},
                        Case{2, 0, 1, 0x10, 0x00}, Case{2, 0, 1, 0xB0, 0xB1}, Case{2, 0, 1, 0xE7, 0x00}}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, rumble_screen, [&](QVContext* c) {
      memory(c, w_level_kind) = t.kind;
      memory(c, w_band_scroll) = t.shift;
      memory(c, w_progress_flags) = t.progress;
      memory(c, w_quake_timer) = t.timer;
      put(c, h_sfx_request, {0xEE, 0xEE});
    });
    EXPECT_EQ(memory(ctx.get(), w_quake_timer),
              t.timer_after) << int(t.kind) << int(t.shift) << int(t.progress) << " " << int(t.timer);
    EXPECT_EQ(requested_sound_effect(ctx.get()), -1);
  }
}

}  // namespace

// Game state 1, the level-selection map: its step machine, the entry screen,
// the map screen's set-up and frame, and the confirmation screen's set-up and
// frame, on both engines from fixture state.

#include <algorithm>
#include <vector>

#include "support/screens.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint16_t kCursorRecord = w_scene_sprites, kFigureRecords = w_scene_sprites + 8, kMoreFigureRecords = w_scene_sprites2;

QVContextPtr run_map_step(int model, uint16_t entry, const std::function<void(QVContext*)>& fixture) {
  return run_on_both_engines(model, entry, [&](QVContext* c) {
    map_rom_bank(c, kBank);
    memory(c, w_game_state) = 1;
    memory(c, w_fade_active) = 0;
    fixture(c);
  });
}

void expect_picture_screen(QVContext* c) {
  expect_bytes(c, {{w_fade_bgp, 0xD2},
                   {w_fade_obp0, 0xD2},
                   {w_fade_obp1, 0xD2},
                   {w_fade_step, 0},
                   {w_fade_active, 1},
                   {h_scroll_y, 0},
                   {h_scroll_x, 0}});
  EXPECT_EQ(c->io[QV_IO_LCDC], 0x83);
  EXPECT_EQ(qv_read8(c, 0xFF42) | qv_read8(c, 0xFF43), 0);
  EXPECT_EQ(memory(c, w_stat_handler), 0xD9) << "the STAT handler off";
}

// The entry's d-pad repeat runs before the step, and the steps of the entry
// screen wait for A, B or Start: step 3 leaves for game state 2, step 5 for
// the map at sub-state 6 through the level's leaving; step 6 moves on.
TEST(LevelSelectionMap, StepMachine) {
  struct Case {
    uint8_t substate, pressed, state, substate_after;
  };
  for (const Case& t : {Case{3, 0x02, 2, 0}, Case{3, 0x10, 1, 3}, Case{5, 0x08, 1, 6}, Case{5, 0x02, 1, 6},
                        Case{5, 0x40, 1, 5}, Case{6, 0x00, 1, 7}}) {
    QVContextPtr ctx = run_map_step(QV_TEST_MONOCHROME, run_level_selection_map, [&](QVContext* c) {
      memory(c, w_game_substate) = t.substate;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_joy_held) = t.pressed;
      memory(c, w_state6_request) = 0;
      memory(c, w_scene_select) = 0;
      memory(c, w_scene_timer) = 9;
      memory(c, w_level) = 5;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.substate) << " " << std::hex << int(t.pressed));
    EXPECT_EQ(memory(c, w_game_state), t.state);
    EXPECT_EQ(memory(c, w_game_substate), t.substate_after);
    if (t.substate == 6) {
      EXPECT_EQ(memory(c, w_scene_timer), 0);
    }
    if (t.state == 2) {
      EXPECT_EQ(memory(c, w_scene_request), 2) << "level 5's scene";
    }
  }
  // A direction held since 16 frames counts as pressed again before the step.
  QVContextPtr repeated = run_map_step(QV_TEST_COLOUR, run_level_selection_map, [](QVContext* c) {
    memory(c, w_game_substate) = 6;
    memory(c, w_joy_held) = 0x10;
    memory(c, w_joy_pressed) = 0;
    memory(c, w_dpad_repeat_timer) = 1;
  });
  EXPECT_EQ(memory(repeated.get(), w_joy_pressed), 0x10);
  EXPECT_EQ(memory(repeated.get(), w_dpad_repeat_timer), 8);
}

// Step 1: the picture with a level in progress (bits 2-5 of the load flags)
// or without; without progress on to step 2 and the kept level untouched,
// with progress on to step 4 with the kept level set (the level under the
// cursor, or none).
TEST(LevelSelectionMap, EntryScreen) {
  struct Case {
    int model;
    uint8_t progress_mode, load_flags, substate, kept;
    uint16_t picture;
  };
  for (const Case& t :
       {Case{QV_TEST_MONOCHROME, 0, 0x00, 2, 7, 0x57F3}, Case{QV_TEST_COLOUR, 0, 0x20, 2, 7, 0x55FB},
        Case{QV_TEST_COLOUR, 1, 0x03, 4, 0xFF, 0x57F3}, Case{QV_TEST_MONOCHROME, 2, 0x04, 4, 9, 0x55FB}}) {
    QVContextPtr ctx = run_map_step(t.model, set_up_map_entry_screen, [&](QVContext* c) {
      screen_fixture(c, 0x5A);
      memory(c, w_game_substate) = 1;
      memory(c, w_progress_mode) = t.progress_mode;
      memory(c, w_level_load_flags) = t.load_flags;
      memory(c, w_kept_level) = 7;
      memory(c, w_level) = 9;
      memory(c, w_sound_stopped) = 1;
      put(c, h_scroll_y, {0x11, 0x00, 0x22});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << (t.model == QV_TEST_COLOUR ? "colour" : "monochrome") << " "
                                    << int(t.progress_mode) << " " << std::hex << int(t.load_flags));
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    EXPECT_EQ(memory(c, w_kept_level), t.kept);
    expect_picture_screen(c);
    expect_bytes(c, {{w_level_music, 0x01}, {w_level_music + 1, 0x31}, {w_sound_stopped, 0}});
    // On the colour model the fade's hook holds bytes 4-10 of the handler.
    const std::vector<uint8_t> handler = rom_bytes_of(0, 0x172D, 27);
    const size_t hooked = t.model == QV_TEST_COLOUR ? 11 : 4;
    EXPECT_EQ(memory_bytes(c, w_vblank_handler, w_vblank_handler + 4), std::vector<uint8_t>(handler.begin(), handler.begin() + 4));
    EXPECT_EQ(memory_bytes(c, uint16_t(w_vblank_handler + hooked), w_vblank_handler + 0x1B),
              std::vector<uint8_t>(handler.begin() + hooked, handler.end()))
        << "the standard VBlank handler";
    expect_map(c, 0, 0x9800, 0x01, t.picture, 0, "the picture");
  }
}

// Step 8: the map's two tile maps (the lower one by progress mode), the
// cursor and the nine figures, the song, the fade targets, the window at 7
// and the layout the level's routine left, with the joypad cleared first.
TEST(LevelSelectionMap, MapScreen) {
  const std::vector<uint8_t> figures = {0, 0xF0, 0, 0x18, 0x0F, 3, 0, 0, 0, 0xF0, 0, 0x90, 0x0B, 1, 0, 0,
                                        0, 0x98, 0, 0x48, 0x14, 4, 0, 0, 0, 0x50, 0, 0x80, 0x16, 4, 0, 0,
                                        0, 0xC8, 0, 0x38, 0x17, 4, 0, 0, 0, 0x28, 0, 0x50, 0x17, 4, 0, 0,
                                        0, 0x38, 0, 0x88, 0x15, 4, 0, 0};
  const std::vector<uint8_t> more_figures = {0, 0x98, 0, 0x70, 0x18, 4, 0, 0, 0, 0xD8, 0, 0x40, 0x19, 4, 0, 0};
  struct Case {
    int model;
    uint8_t progress_mode;
    uint16_t lower_map;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 1, 0x6D9E}, Case{QV_TEST_COLOUR, 2, 0x6FBC}}) {
    QVContextPtr ctx = run_map_step(t.model, set_up_map_screen, [&](QVContext* c) {
      screen_fixture(c, 0x5A);
      memory(c, w_game_substate) = 8;
      memory(c, w_progress_mode) = t.progress_mode;
      memory(c, w_level) = 0;
      memory(c, w_joy_held) = 0xFF;
      memory(c, w_joy_pressed) = 0xFF;
      memory(c, w_lcdc_value) = 0xE7;
      memory(c, w_wy_value) = 0x10;
      memory(c, w_sound_stopped) = 1;
      for (uint16_t a = w_level_bits1; a < w_level_bits1 + 7; ++a) memory(c, a) = 0;  // no level marks
      for (uint16_t a = w_level_bits2; a < w_level_bits4 + 7; ++a) memory(c, a) = 0;
      for (uint16_t a = w_scene_sprites; a < w_scene_sprites + w_scene_sprites.size; ++a) memory(c, a) = 0x5A;
      for (uint16_t a = w_scene_sprites2; a < w_scene_sprites2 + w_scene_sprites2.size; ++a) memory(c, a) = 0x5A;
      put(c, h_scroll_y, {0x11, 0x00, 0x22});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE((t.model == QV_TEST_COLOUR ? "colour" : "monochrome"));
    EXPECT_EQ(memory(c, w_game_substate), 9);
    expect_bytes(c, {{w_joy_held, 0},
                     {w_joy_pressed, 0},
                     {kCursorRecord + 4, 0x0A},
                     {kCursorRecord + 5, 1},
                     {w_fade_bgp, 0xD2},
                     {w_fade_obp0, 0xD0},
                     {w_fade_obp1, 0x2C},
                     {w_fade_step, 0},
                     {w_fade_active, 1},
                     {w_level_music, 0x01},
                     {w_level_music + 1, 0x2E},
                     {w_sound_stopped, 0},
                     {w_wx_value, 7}});
    EXPECT_EQ(memory_bytes(c, kFigureRecords, w_scene_sprites + w_scene_sprites.size), figures);
    EXPECT_EQ(memory_bytes(c, kMoreFigureRecords, w_scene_sprites2 + w_scene_sprites2.size), more_figures);
    EXPECT_EQ(qv_read8(c, 0xFF4B), 7);
    // Level 0's view is below $70: its cursor routine leaves the window at the bottom.
    EXPECT_EQ(qv_read8(c, 0xFF4A), 0x90);
    EXPECT_EQ(qv_read8(c, 0xFF42), memory(c, h_scroll_y));
    EXPECT_EQ(qv_read8(c, 0xFF43), memory(c, h_scroll_x));
    EXPECT_EQ(c->io[QV_IO_LCDC], 0xE7);
    expect_map(c, 0, 0x9800, 0x02, 0x6BC0, 0, "the upper map");
    expect_map(c, 0, 0x9C00, 0x02, t.lower_map, 0, "the lower map");
  }
}

// Step 10: the cursor shows 8 frames in 16, the sprites not drawn are
// blanked, and in the frame in which A leaves the map both still happen.
TEST(LevelSelectionMap, MapFrame) {
  struct Case {
    int model;
    uint8_t pressed, tick, state;
    bool cursor_drawn;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 0, 0x07, 1, true}, Case{QV_TEST_MONOCHROME, 0, 0x18, 1, false},
                        Case{QV_TEST_COLOUR, 0, 0x0F, 1, false}, Case{QV_TEST_COLOUR, 0x01, 0x00, 2, true}}) {
    QVContextPtr ctx = run_map_step(t.model, run_map_screen, [&](QVContext* c) {
      memory(c, w_game_substate) = 10;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_kept_level) = 0xFF;
      memory(c, w_level) = 3;
      memory(c, h_frame_tick) = t.tick;
      put(c, kCursorRecord, {0, 0x40, 0, 0x30, 0x0A, 1, 0, 0});
      for (uint16_t a = w_shadow_oam; a < w_shadow_oam + w_shadow_oam.size; ++a) memory(c, a) = 0x5A;
      memory(c, w_oam_fill_index) = t.model == QV_TEST_COLOUR ? 0xA0 : 0x00;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << (t.model == QV_TEST_COLOUR ? "colour" : "monochrome") << " tick " << std::hex
                                    << int(t.tick));
    EXPECT_EQ(memory(c, w_game_state), t.state);
    const std::vector<uint8_t> oam = memory_bytes(c, w_shadow_oam, w_shadow_oam + w_shadow_oam.size);
    const size_t blank = size_t(std::count(oam.begin(), oam.end(), 0));
    if (t.cursor_drawn) {
      EXPECT_LT(blank, oam.size()) << "the cursor drawn";
      EXPECT_EQ(std::count(oam.begin(), oam.end(), 0x5A), 0) << "the rest blanked";
    } else {
      EXPECT_EQ(blank, oam.size());
    }
  }
}

// Step 12: the confirmation's picture on the entry screen's tiles, the cursor
// on option 0; the map's song plays on.
TEST(LevelSelectionMap, ConfirmationScreen) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_map_step(model, set_up_map_confirmation, [](QVContext* c) {
      screen_fixture(c, 0x5A);
      memory(c, w_game_substate) = 12;
      put(c, kCursorRecord, {9, 9, 9, 9, 1, 9, 9, 9});
      put(c, w_level_music, {0x01, 0x2E});
      memory(c, w_sound_stopped) = 0;
      put(c, h_scroll_y, {0x11, 0x00, 0x22});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    EXPECT_EQ(memory(c, w_game_substate), 13);
    expect_picture_screen(c);
    EXPECT_EQ(memory_bytes(c, kCursorRecord, kCursorRecord + 8), (std::vector<uint8_t>{0, 0x64, 0, 0x50, 0, 0, 0, 0}));
    expect_bytes(c, {{w_level_music, 0x01}, {w_level_music + 1, 0x2E}, {w_sound_stopped, 0}});
    expect_map(c, 0, 0x9800, 0x01, 0x59F4, 0, "the confirmation's picture");
  }
}

// Step 14: option 1 with map position 33 drops the level in progress and
// leads to game state 16; option 0 goes back to the map on the kept level;
// either way the sprites not drawn are blanked in that frame.
TEST(LevelSelectionMap, ConfirmationFrame) {
  struct Case {
    uint8_t option, state, substate, level, kept;
  };
  for (const Case& t : {Case{1, 16, 0, 0x33, 0xFF}, Case{0, 1, 6, 4, 4}}) {
    QVContextPtr ctx = run_map_step(QV_TEST_MONOCHROME, run_map_confirmation, [&](QVContext* c) {
      memory(c, w_game_substate) = 14;
      memory(c, w_joy_pressed) = 0x09;
      memory(c, kCursorRecord + 4) = t.option;
      memory(c, w_level) = 0x33;
      memory(c, w_kept_level) = 4;
      memory(c, w_level_load_flags) = 0xFF;
      memory(c, w_overlay_step) = 3;
      memory(c, w_state6_request) = 0;
      memory(c, w_scene_select) = 0;
      for (uint16_t a = w_shadow_oam; a < w_shadow_oam + w_shadow_oam.size; ++a) memory(c, a) = 0x5A;
      memory(c, w_oam_fill_index) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(int(t.option));
    EXPECT_EQ(memory(c, w_game_state), t.state);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    EXPECT_EQ(memory(c, w_level), t.level);
    EXPECT_EQ(memory(c, w_kept_level), t.kept);
    EXPECT_EQ(memory(c, w_level_load_flags), t.option ? 0x03 : 0xFF);
    if (t.state == 16) {
      EXPECT_EQ(memory(c, w_overlay_step), 0);
    }
    // The cursor's five sprites are drawn first, every entry after them blanked.
    const uint16_t cursor_end = w_shadow_oam + 5 * 4;
    EXPECT_NE(memory(c, w_shadow_oam + 2), 0);
    EXPECT_EQ(memory_bytes(c, cursor_end, w_shadow_oam + w_shadow_oam.size), std::vector<uint8_t>(w_shadow_oam + w_shadow_oam.size - cursor_end, 0));
  }
}

}  // namespace

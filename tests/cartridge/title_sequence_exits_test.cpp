// Where game state 0 ends and the level-selection map confirms a level (all
// meeting at the exit to game state 2), and the sprite palette steps of the
// title scene; on both engines from fixture state.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint16_t kPromptChoice = w_scene_sprites + 4, kPaletteSteps = w_scene_sprites;

QVContextPtr run_exit(int model, uint16_t entry, const std::function<void(QVContext*)>& fixture) {
  return run_on_both_engines(model, entry, [&](QVContext* c) {
    map_rom_bank(c, kBank);
    put_word(c, w_step_timer, 0x1234);
    memory(c, w_fade_active) = 0;
    fixture(c);
  });
}

void expect_left_for_scenes(QVContext* c, uint8_t scene) {
  EXPECT_EQ(memory(c, w_game_state), 2);
  EXPECT_EQ(memory(c, w_game_substate), 0);
  EXPECT_EQ(memory(c, w_scene_request), scene);
  EXPECT_EQ(memory(c, w_fade_active), 1);
  EXPECT_EQ(memory(c, w_step_timer) | memory(c, w_step_timer + 1), 0);
  EXPECT_EQ(memory(c, w_sound_stopped), 1);
}

TEST(TitleSequenceExits, LeavingForScenesNamesTheSceneOfTheLevel) {
  struct Case {
    uint8_t level, scene;
  };
  for (const Case& t : {Case{0, 1}, Case{5, 2}, Case{10, 3}, Case{50, 11}, Case{7, 0}}) {
    QVContextPtr ctx = run_exit(QV_TEST_COLOUR, leave_for_scenes, [&](QVContext* c) { memory(c, w_level) = t.level; });
    SCOPED_TRACE(int(t.level));
    expect_left_for_scenes(ctx.get(), t.scene);
  }
}

// Step 22: a new game goes to game state 2 with level 0's scene, any progress
// to the level-selection map; both end the title mode and the level song.
TEST(TitleSequenceExits, StartOfPlayByProgress) {
  struct Case {
    uint8_t progress_mode, load_flags, state;
  };
  for (const Case& t : {Case{0, 0, 2}, Case{1, 0, 1}, Case{0, 0x20, 1}}) {
    QVContextPtr ctx = run_exit(QV_TEST_MONOCHROME, start_play, [&](QVContext* c) {
      memory(c, w_progress_mode) = t.progress_mode;
      memory(c, w_level_load_flags) = t.load_flags;
      memory(c, w_level) = 0;
      memory(c, w_alt_scene_flag) = 1;
      put(c, w_level_music, {0x01, 0x15});
      memory(c, w_game_substate) = 22;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.progress_mode) << " " << int(t.load_flags));
    if (t.state == 2) expect_left_for_scenes(c, 1);
    EXPECT_EQ(memory(c, w_game_state), t.state);
    EXPECT_EQ(memory(c, w_game_substate), 0);
    EXPECT_EQ(memory(c, w_alt_scene_flag), 0);
    EXPECT_EQ(memory(c, w_level_music) | memory(c, w_level_music + 1), 0);
    EXPECT_EQ(memory(c, w_fade_active), 1);
  }
}

// Step 10 of the map: A or Start confirms; level 33 leads to game state 16
// with the STAT interrupt off, a kept level other than the chosen one to the
// prompt's steps; without A or Start the level's cursor routine runs.
TEST(TitleSequenceExits, MapConfirmation) {
  struct Case {
    uint8_t pressed, kept, level, state, substate;
  };
  for (const Case& t : {Case{0x02, 0xFF, 4, 1, 10}, Case{0x01, 0xFF, 0x33, 16, 0}, Case{0x08, 0xFF, 10, 2, 0},
                        Case{0x01, 4, 4, 2, 0}, Case{0x08, 4, 9, 1, 11}}) {
    QVContextPtr ctx = run_exit(QV_TEST_COLOUR, confirm_map_level, [&](QVContext* c) {
      memory(c, w_game_state) = 1;
      memory(c, w_game_substate) = 10;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_kept_level) = t.kept;
      memory(c, w_level) = t.level;
      memory(c, w_overlay_step) = 5;
      qv_write8(c, 0xFF41, 0x40);
      c->io[QV_IO_IE] |= 0x02;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.pressed) << " " << int(t.kept) << " " << int(t.level));
    EXPECT_EQ(memory(c, w_game_state), t.state);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    if (t.state == 2) expect_left_for_scenes(c, t.level == 10 ? 3 : 0);
    if (t.state == 16) {
      EXPECT_EQ(memory(c, w_overlay_step), 0);
      EXPECT_EQ(c->io[QV_IO_IE] & 0x02, 0);
      EXPECT_EQ(memory(c, w_fade_active), 1);
    }
    if (t.substate == 11) {
      EXPECT_EQ(memory(c, w_fade_active), 1);
    }
  }
}

// The two-way prompt: Left chooses 1 (Right unread that frame), Right 0, each
// with the move sound; a press towards the chosen side does nothing. A on 1
// takes the map's level without the restored level; A on 0 the kept level,
// through the level's leaving to the map at sub-state 6.
TEST(TitleSequenceExits, MapPrompt) {
  struct Case {
    uint8_t pressed, choice_before, choice;
    int sound;
  };
  for (const Case& t : {Case{0x30, 0, 1, 0xC6}, Case{0x10, 1, 0, 0xC6}, Case{0x20, 1, 1, 0}, Case{0x10, 0, 0, 0}}) {
    QVContextPtr ctx = run_exit(QV_TEST_MONOCHROME, run_map_prompt, [&](QVContext* c) {
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, kPromptChoice) = t.choice_before;
      put(c, h_sfx_request, {0xAA, 0});
    });
    SCOPED_TRACE(testing::Message() << std::hex << int(t.pressed) << " " << int(t.choice_before));
    EXPECT_EQ(memory(ctx.get(), kPromptChoice), t.choice);
    EXPECT_EQ(t.sound ? requested_sound_effect(ctx.get()) : memory(ctx.get(), 0xFFAC), t.sound);
  }
  QVContextPtr map_level = run_exit(QV_TEST_MONOCHROME, run_map_prompt, [](QVContext* c) {
    memory(c, w_joy_pressed) = 0x01;
    memory(c, kPromptChoice) = 1;
    memory(c, w_level_load_flags) = 0x1F;
    memory(c, w_kept_level) = 4;
    memory(c, w_level) = 10;
  });
  expect_left_for_scenes(map_level.get(), 3);
  EXPECT_EQ(memory(map_level.get(), w_level_load_flags), 0x03);
  EXPECT_EQ(memory(map_level.get(), w_kept_level), 0xFF);
  QVContextPtr kept_level = run_exit(QV_TEST_MONOCHROME, run_map_prompt, [](QVContext* c) {
    memory(c, w_joy_pressed) = 0x08;
    memory(c, kPromptChoice) = 0;
    memory(c, w_kept_level) = 4;
    memory(c, w_level) = 10;
    memory(c, w_state6_request) = 0;
    memory(c, w_scene_select) = 0;
  });
  EXPECT_EQ(memory(kept_level.get(), w_level), 4);
  EXPECT_EQ(memory(kept_level.get(), w_game_state), 1);
  EXPECT_EQ(memory(kept_level.get(), w_game_substate), 6);
}

// Monochrome: OBP1 40, 80, 90, D0 on the 16th frames, then no more; colour:
// OBJ palette 3 from 22:5A02 on even steps and OBJ palette 0 from 22:5982 on
// every step of the 8th frames, into the palette targets, then no more.
TEST(TitleSequenceExits, SpritePaletteSteps) {
  struct Case {
    int model;
    uint8_t steps, tick;
    int obp1;  // -1: unchanged
    uint8_t steps_after;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 0, 0x10, 0x40, 1}, Case{QV_TEST_MONOCHROME, 1, 0x20, 0x80, 2},
                        Case{QV_TEST_MONOCHROME, 2, 0x00, 0x90, 3}, Case{QV_TEST_MONOCHROME, 3, 0xF0, 0xD0, 4},
                        Case{QV_TEST_MONOCHROME, 4, 0x10, -1, 4}, Case{QV_TEST_MONOCHROME, 1, 0x08, -1, 1}}) {
    QVContextPtr ctx = run_exit(t.model, step_title_sprite_palettes, [&](QVContext* c) {
      memory(c, kPaletteSteps) = t.steps;
      memory(c, h_frame_tick) = t.tick;
      qv_write8(c, 0xFF49, 0x11);
    });
    SCOPED_TRACE(testing::Message() << int(t.steps) << " tick " << std::hex << int(t.tick));
    EXPECT_EQ(qv_read8(ctx.get(), 0xFF49), t.obp1 < 0 ? 0x11 : t.obp1);
    EXPECT_EQ(memory(ctx.get(), kPaletteSteps), t.steps_after);
  }
  struct ColourCase {
    uint8_t steps, tick;
    int palette_3_entry, palette_0_entry;  // -1: unchanged
  };
  for (const ColourCase& t : {ColourCase{0, 0x08, 0, 0}, ColourCase{1, 0x10, -1, 1}, ColourCase{6, 0x00, 3, 6},
                              ColourCase{8, 0x08, -1, -1}, ColourCase{2, 0x04, -1, -1}}) {
    QVContextPtr ctx = run_exit(QV_TEST_COLOUR, step_title_sprite_palettes, [&](QVContext* c) {
      memory(c, kPaletteSteps) = t.steps;
      memory(c, h_frame_tick) = t.tick;
      for (uint16_t a = w_obj_palettes; a < w_obj_palettes + 0x20; ++a) memory(c, a) = 0xEE;
    });
    SCOPED_TRACE(testing::Message() << "colour step " << int(t.steps));
    const std::vector<uint8_t> untouched(8, 0xEE);
    EXPECT_EQ(memory_bytes(ctx.get(), w_obj_palettes + 0x18, w_obj_palettes + 0x20),
              t.palette_3_entry < 0 ? untouched : rom_bytes_of(0x22, uint16_t(0x5A02 + 8 * t.palette_3_entry), 8));
    EXPECT_EQ(memory_bytes(ctx.get(), w_obj_palettes, w_obj_palettes + 8),
              t.palette_0_entry < 0 ? untouched : rom_bytes_of(0x22, uint16_t(0x5982 + 8 * t.palette_0_entry), 8));
    EXPECT_EQ(memory(ctx.get(), kPaletteSteps), t.palette_0_entry < 0 ? t.steps : t.steps + 1);
  }
}

}  // namespace

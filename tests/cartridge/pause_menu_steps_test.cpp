// The steps of game state 5 behind the menu's entries: the level-marks
// screen, the way back to the level, the saving screen and its dots, the wait
// after the save, the progress screen and the exit delay; on both engines
// from fixture state, repeated calls where a step counts frames.

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kA = 0x01, kB = 0x02, kSelect = 0x04, kStart = 0x08, kUp = 0x40;
constexpr uint16_t kExitDelay = 0xCBCF, kDotAddress = w_bg_update_tiles;
constexpr uint16_t kRestoreLevelGraphics = 0x6643;  // the level screen's restore

void step_fixture(QVContext* c, uint8_t substate, uint8_t pressed = 0) {
  map_rom_bank(c, 0x21);
  memory(c, w_game_state) = 5;
  memory(c, w_game_substate) = substate;
  memory(c, w_joy_pressed) = pressed;
  memory(c, w_sound_stopped) = 0;
  put(c, h_sfx_request, {0xAA, 0});
}

// The I/O registers as the CPU reads them.
void expect_registers(QVContext* c, const std::vector<std::pair<uint16_t, uint8_t>>& registers) {
  for (const auto& [address, value] : registers) EXPECT_EQ(qv_read8(c, address), value) << std::hex << address;
}

int step_timer(QVContext* c) { return memory(c, w_step_timer) | memory(c, w_step_timer + 1) << 8; }

// Step 7 on both models: the screen's two figures, the window over it, the
// fade to the levels' BGP with the menu's song, LCDC last.
TEST(PauseMenuSteps, LevelMarksScreenSetUp) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(testing::Message() << "model " << model);
    QVContextPtr ctx = run_on_both_engines(model, set_up_level_marks_screen, [](QVContext* c) {
      step_fixture(c, 7);
      for (uint16_t a = w_scene_sprites; a < w_scene_sprites + 16; ++a) memory(c, a) = 9;
      qv_write8(c, 0xFF4A, 0x40);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory_bytes(c, w_scene_sprites, w_scene_sprites + 16),
              (std::vector<uint8_t>{0, 0x1C, 0, 0x2C, 7, 1, 0, 0, 0, 0x1C, 0, 0x74, 7, 1, 0, 0}));
    expect_bytes(c, {{w_fade_bgp, 0xD2},
                     {w_fade_active, 1},
                     {w_game_substate, 8},
                     {w_load_bank, uint8_t(model == QV_TEST_COLOUR ? 2 : 0x3F)}});
    expect_registers(c, {{0xFF40, 0xE7}, {0xFF4A, 0}, {0xFF4B, 7}});
  }
}

// Steps 9 and 26 leave for the exit delay on B only, with the closing sound.
TEST(PauseMenuSteps, BLeavesTheLevelMarksAndProgressScreens) {
  struct Case {
    uint16_t step;
    uint8_t substate, pressed;
    bool leaves;
  };
  const Case cases[] = {{run_level_marks_screen, 9, kB, true},        {run_level_marks_screen, 9, kA | kStart, false},
                        {run_progress_screen, 26, kB | kA, true},     {run_progress_screen, 26, kStart | kSelect, false}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "step " << int(t.substate) << " pressed " << int(t.pressed));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.step, [&](QVContext* c) {
      step_fixture(c, t.substate, t.pressed);
      memory(c, kExitDelay) = 5;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_game_substate), t.leaves ? 27 : t.substate);
    EXPECT_EQ(memory(c, kExitDelay), t.leaves ? 0 : 5);
    EXPECT_EQ(memory(c, 0xFFAC), t.leaves ? 0xC7 : 0);
  }
}

// Step 27: the 18th frame of the delay stops all sound and builds the menu
// again from step 0.
TEST(PauseMenuSteps, ExitDelayBuildsTheMenuAgain) {
  struct Case {
    uint8_t delay, delay_after, substate;
    bool stopped;
  };
  for (const Case& t : {Case{0x11, 0, 0, true}, Case{0, 1, 27, false}, Case{0x12, 0x13, 27, false}}) {
    SCOPED_TRACE(testing::Message() << "delay " << int(t.delay));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, leave_to_pause_menu, [&](QVContext* c) {
      step_fixture(c, 27);
      memory(c, kExitDelay) = t.delay;
    });
    expect_bytes(ctx.get(), {{kExitDelay, t.delay_after}, {w_game_substate, t.substate}, {w_sound_stopped, uint8_t(t.stopped)}});
  }
}

// Step 12: the level goes on one step before the one it left; only kinds 2,
// 3 and 5 get the LYC interrupt back with the level's LYC.
TEST(PauseMenuSteps, BackToTheLevelByItsKind) {
  for (uint8_t kind = 0; kind <= 6; ++kind) {
    SCOPED_TRACE(testing::Message() << "kind " << int(kind));
    const bool raster = kind == 2 || kind == 3 || kind == 5;
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(
        m, return_from_pause_menu,
        [&](QVContext* c) {
          step_fixture(c, 12);
          memory(c, w_level_kind) = kind;
          memory(c, w_saved_lyc) = 0x37;
          memory(c, w_saved_substate) = 33;
          qv_write8(c, 0xFF45, 0);
          qv_write8(c, 0xFFFF, 0x01);
          qv_write8(c, 0xFF41, 0);
        },
        {kRestoreLevelGraphics, lyc_interrupt_on, start_fade_in});
    QVContext* c = m.dispatched.get();
    EXPECT_TRUE(call.at(kRestoreLevelGraphics).reached);
    EXPECT_TRUE(call.at(start_fade_in).reached);
    expect_bytes(c, {{w_game_state, 3}, {w_game_substate, 32}});
    // The LCD takes the control value that the level's graphics reload left.
    expect_registers(c, {{0xFF40, memory(c, w_lcdc_value)}, {0xFF45, uint8_t(raster ? 0x37 : 0)}});
    EXPECT_EQ((qv_read8(c, 0xFFFF) & 0x02) != 0, raster);
  }
}

// Step 14: the soft reset locked, the window map cleared, the dot address
// before the first dot, the scroll at 0 and the BG-only screen.
TEST(PauseMenuSteps, SavingScreenSetUp) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(testing::Message() << "model " << model);
    QVContextPtr ctx = run_on_both_engines(model, set_up_saving_screen, [](QVContext* c) {
      step_fixture(c, 14);
      preset_bytes(c, {{w_step_timer, 0}, {w_vblank_map_request, 0}, {w_fade_step, 0}, {h_scroll_y, 0}, {h_scroll_x, 0}});
      memory(c, w_soft_reset_lock) = 0;
    });
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_soft_reset_lock, 1},
                     {w_step_timer, 0},
                     {w_vblank_map_request, 0},
                     {w_fade_step, 0},
                     {h_scroll_y, 0},
                     {h_scroll_x, 0},
                     {kDotAddress, 0x99},
                     {kDotAddress + 1, 0x46},
                     {w_fade_active, 1},
                     {w_game_substate, 15}});
    expect_registers(c, {{0xFF40, 0x87}, {0xFF42, 0}, {0xFF43, 0}});
    EXPECT_EQ(memory_bytes(c, 0x9C00, 0xA000), std::vector<uint8_t>(0x400, 0xFF));
  }
}

// Step 16: a dot every 16 frames at 9947-994A, each asked of the VBlank
// handler with bit 7 (which the handler clears); the fifth period ends the
// step 80 frames after it began, without a fifth dot.
TEST(PauseMenuSteps, SavingDotsEveryHalfSecond) {
  Machines m(QV_TEST_MONOCHROME);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    step_fixture(c, 16);
    put(c, kDotAddress, {0x99, 0x46});
    memory(c, w_step_timer) = 0;
    memory(c, w_vblank_map_request) = 0;
    memory(c, w_fade_active) = 0;
  }
  for (int frame = 1; frame <= 80; ++frame) {
    call_on_both(m, draw_saving_dots, [](QVContext* c) { memory(c, w_vblank_map_request) &= 0x7F; }, {});
    QVContext* c = m.dispatched.get();
    const int dots = frame / 16;
    if (frame < 80) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      EXPECT_EQ(memory(c, w_game_substate), 16);
      EXPECT_EQ(memory(c, kDotAddress + 1), 0x46 + dots);
      EXPECT_EQ(memory(c, w_vblank_map_request), frame % 16 == 0 ? 0x80 | dots : dots);
      EXPECT_EQ(memory(c, w_step_timer), frame % 16);
    }
  }
  expect_bytes(m.dispatched.get(), {{w_game_substate, 17},
                                    {w_vblank_map_request, 0},
                                    {w_fade_active, 1},
                                    {w_step_timer, 0},
                                    {kDotAddress, 0x99},
                                    {kDotAddress + 1, 0x4A}});
}

// Step 20 with the timer at 0200 from the save: A, B or Start ends it at
// once; otherwise the 512th call does (Select and directions count on).
TEST(PauseMenuSteps, WaitAfterSaveEndsOnAButtonOrThe512thCall) {
  struct Case {
    uint8_t pressed;
    uint8_t substate;
    int timer;
  };
  for (const Case& t : {Case{kA, 21, 0}, Case{kB, 21, 0}, Case{kStart, 21, 0}, Case{kSelect | kUp, 20, 0x03FF}}) {
    SCOPED_TRACE(testing::Message() << "pressed " << int(t.pressed));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, wait_after_save, [&](QVContext* c) {
      step_fixture(c, 20, t.pressed);
      put_word(c, w_step_timer, 0x0300);
    });
    EXPECT_EQ(memory(ctx.get(), w_game_substate), t.substate);
    EXPECT_EQ(step_timer(ctx.get()), t.timer);
  }
  Machines m(QV_TEST_MONOCHROME);
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    step_fixture(c, 20);
    put_word(c, w_step_timer, 0x0200);
  }
  for (int call = 1; call <= 512; ++call) {
    call_on_both(m, wait_after_save, [](QVContext*) {}, {});
    if (call == 511) {
      EXPECT_EQ(memory(m.dispatched.get(), w_game_substate), 20) << "call 511";
    }
  }
  EXPECT_EQ(memory(m.dispatched.get(), w_game_substate), 21);
  EXPECT_EQ(step_timer(m.dispatched.get()), 0);
}

// Step 24 sets the progress screen up in one call and moves on.
TEST(PauseMenuSteps, ProgressScreenSetUp) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call =
      call_on_both(m, set_up_progress_screen, [](QVContext* c) { step_fixture(c, 24); }, {set_up_window_screen});
  EXPECT_TRUE(call.at(set_up_window_screen).reached);
  EXPECT_EQ(memory(m.dispatched.get(), w_game_substate), 25);
}

}  // namespace

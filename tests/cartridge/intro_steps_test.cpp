// The intro of game state 0 (steps 11-20) and its motion routines: the hold
// and its skip, the scroll up, the palette steps of record 4, the band drop
// and the hand-over to the menu; on both engines from fixture state.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint16_t kFirstSceneProgress = w_scene_sprites + 2 * 8, kBandDropFrames = w_scene_sprites, kPhaseCounter = w_scene_sprites + 8;

QVContextPtr run_step(int model, uint16_t entry, const std::function<void(QVContext*)>& fixture) {
  return run_on_both_engines(model, entry, [&](QVContext* c) {
    map_rom_bank(c, kBank);
    memory(c, w_joy_pressed) = 0;
    fixture(c);
  });
}

int step_timer(QVContext* ctx) { return memory(ctx, w_step_timer) | memory(ctx, w_step_timer + 1) << 8; }

// Step 12 ends when its countdown reaches 0; a skip button wins on that
// frame, leaving the timer, and goes to step 2 (monochrome) or 3 (colour)
// with the fade ended and the sound stopped. Select and the d-pad never skip.
TEST(IntroSteps, HoldEndsOrIsSkipped) {
  struct Case {
    int model;
    uint16_t timer;
    uint8_t pressed;
    int timer_after;
    uint8_t substate;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 2, 0, 1, 12}, Case{QV_TEST_MONOCHROME, 1, 0, 0, 13},
                        Case{QV_TEST_COLOUR, 0x0186, 0xF4, 0x0185, 12}, Case{QV_TEST_MONOCHROME, 1, 0x01, 1, 2},
                        Case{QV_TEST_COLOUR, 1, 0x08, 1, 3}, Case{QV_TEST_COLOUR, 0x100, 0x02, 0x100, 3}}) {
    QVContextPtr ctx = run_step(t.model, hold_intro, [&](QVContext* c) {
      memory(c, w_game_substate) = 12;
      put_word(c, w_step_timer, t.timer);
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_fade_active) = 1;
      memory(c, w_fade_step) = 2;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << t.model << " timer " << t.timer << " pressed " << int(t.pressed));
    EXPECT_EQ(step_timer(c), t.timer_after);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    if (t.substate < 12) {
      EXPECT_EQ(memory(c, w_fade_active), 0);
      EXPECT_EQ(memory(c, w_fade_step), 0);
      EXPECT_EQ(memory(c, w_sound_stopped), 1);
    }
  }
}

// Step 13 on even frames: the scroll, WY and each non-zero split line move a
// line; at scroll 70 the STAT interrupt goes off and the step ends; odd
// frames change nothing.
TEST(IntroSteps, ScrollUpMovesTheSplitLines) {
  struct Case {
    uint8_t tick, scroll;
    uint8_t scroll_after, wy_after;
    std::vector<uint8_t> lines_after;
    uint8_t substate;
  };
  for (const Case& t : {Case{0x02, 0x10, 0x11, 0x9F, {0x0E, 0x00, 0x00, 0x36, 0x00}, 13},
                        Case{0x03, 0x10, 0x10, 0xA0, {0x0F, 0x01, 0x00, 0x37, 0x00}, 13},
                        Case{0x04, 0x70, 0x70, 0xA0, {0x0F, 0x01, 0x00, 0x37, 0x00}, 14}}) {
    QVContextPtr ctx = run_step(QV_TEST_MONOCHROME, scroll_intro_up, [&](QVContext* c) {
      memory(c, w_game_substate) = 13;
      memory(c, h_frame_tick) = t.tick;
      memory(c, h_scroll_y) = t.scroll;
      qv_write8(c, 0xFF4A, 0xA0);
      put(c, w_split_scroll + 10, {0x0F, 0x01, 0x00, 0x37, 0x00});
      c->io[QV_IO_IE] |= 0x02;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.tick) << " " << int(t.scroll));
    EXPECT_EQ(memory(c, h_scroll_y), t.scroll_after);
    EXPECT_EQ(qv_read8(c, 0xFF4A), t.wy_after);
    EXPECT_EQ(memory_bytes(c, w_split_scroll + 10, w_split_scroll + 15), t.lines_after);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    if (t.substate == 14) {
      EXPECT_EQ(c->io[QV_IO_IE] & 0x02, 0);
    }
  }
}

// Step 14: below progress 10 (colour 0C) no palette change; OBP1 40, 80, 90,
// D0 at 10, 12, 14, 16, colour OBJ palette 2 from entries 0-3 of 22:5902 at
// 0C, 12, 14, 16; from progress 20 the step ends. The progress is counted by
// the scene's 8-frame cycle (tick 0 adds 1 first).
TEST(IntroSteps, RecordFourComesInThroughPaletteSteps) {
  struct Case {
    int model;
    uint8_t progress_before;
    int obp1, palette_entry;  // -1: unchanged
    uint8_t substate;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 0x0E, -1, -1, 14}, Case{QV_TEST_MONOCHROME, 0x0F, 0x40, -1, 14},
                        Case{QV_TEST_MONOCHROME, 0x10, -1, -1, 14}, Case{QV_TEST_MONOCHROME, 0x15, 0xD0, -1, 14},
                        Case{QV_TEST_MONOCHROME, 0x1F, -1, -1, 15}, Case{QV_TEST_COLOUR, 0x0A, -1, -1, 14},
                        Case{QV_TEST_COLOUR, 0x0B, -1, 0, 14}, Case{QV_TEST_COLOUR, 0x13, -1, 2, 14}}) {
    QVContextPtr ctx = run_step(t.model, show_record_4, [&](QVContext* c) {
      memory(c, w_game_substate) = 14;
      memory(c, h_frame_tick) = 0x00;
      memory(c, kFirstSceneProgress) = t.progress_before;
      qv_write8(c, 0xFF49, 0x11);
      for (uint16_t a = 0xC7D0; a < 0xC7D8; ++a) memory(c, a) = 0xEE;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << t.model << " progress " << std::hex << int(t.progress_before));
    EXPECT_EQ(memory(c, kFirstSceneProgress), t.progress_before + 1);
    if (t.model == QV_TEST_MONOCHROME) {
      EXPECT_EQ(qv_read8(c, 0xFF49), t.obp1 < 0 ? 0x11 : t.obp1);
    }
    if (t.model == QV_TEST_COLOUR) {
      EXPECT_EQ(memory_bytes(c, 0xC7D0, 0xC7D8), t.palette_entry < 0 ? std::vector<uint8_t>(8, 0xEE)
                                                                      : rom_bytes_of(0x22, uint16_t(0x5902 + 8 * t.palette_entry), 8));
    }
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
  }
}

// Step 15 stops the sound at progress 26 on the monochrome model, at 22 on
// the colour model.
TEST(IntroSteps, SoundStopsByModel) {
  struct Case {
    int model;
    uint8_t progress;
    bool stopped;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 0x22, false}, Case{QV_TEST_MONOCHROME, 0x26, true},
                        Case{QV_TEST_COLOUR, 0x22, true}, Case{QV_TEST_COLOUR, 0x26, false}}) {
    QVContextPtr ctx = run_step(t.model, hide_record_4, [&](QVContext* c) {
      memory(c, w_game_substate) = 15;
      memory(c, h_frame_tick) = 0x01;
      memory(c, kFirstSceneProgress) = t.progress;
    });
    SCOPED_TRACE(testing::Message() << t.model << " progress " << std::hex << int(t.progress));
    EXPECT_EQ(memory(ctx.get(), w_sound_stopped), t.stopped ? 1 : 0);
  }
}

// The band drop of 44 frames: the band's line (byte 14) after each call, the
// bounce sound at 1A, 22, 27 (the counter's new value 28) and 29, and the
// band's SCY plus its line staying 2F.
TEST(IntroSteps, BandDropBounces) {
  std::vector<int> heights;
  for (int h = 2; h <= 52; h += 2) heights.push_back(h);
  for (const int h : {50, 48, 46, 44, 46, 48, 50, 52, 50, 48, 46, 44, 46, 48, 50, 48, 46, 48}) heights.push_back(h);
  ASSERT_EQ(heights.size(), 44u);
  QVContextPtr runs[2];
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
    QVContext* c = ctx.get();
    map_rom_bank(c, kBank);
    memory(c, kBandDropFrames) = 0;
    memory(c, 0xC743) = 0x2F;
    memory(c, 0xC749) = 0;
    for (int v = 0; v < 44; ++v) {
      put(c, h_sfx_request, {0xAA, 0});
      call_routine(c, drop_band, engine);
      SCOPED_TRACE(v);
      EXPECT_EQ(memory(c, 0xC749), heights[size_t(v)]);
      EXPECT_EQ(uint8_t(memory(c, 0xC743) + memory(c, 0xC749)), 0x2F);
      const bool sound = v == 0x1A || v == 0x22 || v == 0x27 || v == 0x29;
      EXPECT_EQ(sound ? requested_sound_effect(c) : memory(c, 0xFFAC), sound ? 0x46 : 0);
    }
    EXPECT_EQ(memory(c, 0xC743), 0xFF);
    runs[engine == Engine::dispatcher] = std::move(ctx);
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get()));
}

// Step 18 ends at phase 2 with line 0's SCY and the hold by model; step 20
// queues the first panel picture after the last palette step and hands over
// to step 5.
TEST(IntroSteps, TitleSceneHoldsAndHandsOver) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_step(model, scroll_title_top_band, [](QVContext* c) {
      memory(c, w_game_substate) = 18;
      memory(c, h_frame_tick) = 0x01;
      memory(c, kPhaseCounter) = 0x30;
    });
    EXPECT_EQ(memory(ctx.get(), 0xC742), 0xFF);
    EXPECT_EQ(step_timer(ctx.get()), model == QV_TEST_COLOUR ? 380 : 368);
    EXPECT_EQ(memory(ctx.get(), w_game_substate), 19);
  }
  struct Case {
    int model;
    uint8_t steps, flags, request;
    uint8_t substate;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 3, 0, 0x80, 5}, Case{QV_TEST_MONOCHROME, 2, 0, 0x00, 20},
                        Case{QV_TEST_COLOUR, 7, 1, 0x81, 5}, Case{QV_TEST_COLOUR, 3, 0, 0x00, 20}}) {
    QVContextPtr ctx = run_step(t.model, bring_in_menu_records, [&](QVContext* c) {
      memory(c, w_game_substate) = 20;
      put_word(c, w_step_timer, 0x0000);
      memory(c, h_frame_tick) = 0x00;
      memory(c, kBandDropFrames) = t.steps;
      memory(c, w_level_load_flags) = t.flags;
      memory(c, w_vblank_map_request) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << t.model << " step " << int(t.steps));
    EXPECT_EQ(memory(c, w_vblank_map_request), t.request);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    if (t.request) {
      EXPECT_EQ(memory_bytes(c, w_bg_update_tiles, w_bg_update_tiles + 36), rom_bytes_of(kBank, uint16_t(0x41DF + 36 * (t.request & 1)), 36));
    }
  }
}

}  // namespace

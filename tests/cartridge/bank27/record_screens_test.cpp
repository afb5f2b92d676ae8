// Game state 12's record screens: their steps, timeouts and loop, the
// completion chart's set-up and scroll, and the progress figures they show.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/full_tile_set_text.h"
#include "support/level_state.h"
#include "support/shadow_oam.h"

namespace {

uint16_t step_timer(QVContext* c) { return uint16_t(memory(c, w_step_timer + 1) << 8 | memory(c, w_step_timer)); }

void record_screen_fixture(QVContext* c, uint8_t substate) {
  memory(c, w_game_state) = 0x0C;
  memory(c, w_game_substate) = substate;
  memory(c, w_joy_pressed) = 0;
  memory(c, w_step_sound_timer) = 0;
  put(c, h_sfx_request, {0xEE, 0xEE});
  qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
}

// Screens 1, 2 and 4 leave when their timer runs out or A, B or Start is newly
// pressed: the timer cleared, the next sub-state, the delay restarted, sound
// effect 0xC7. The timer counts 16 bits, the borrow into its high byte.
TEST(RecordScreens, PerFrameStepsLeaveOnTimeoutOrAButton) {
  struct Case {
    uint16_t timer;
    uint8_t pressed;
    bool leaves;
    uint16_t timer_after;
  };
  const Case cases[] = {{0x0001, 0, true, 0},          {0x0002, 0, false, 0x0001},      {0x0100, 0, false, 0x00FF},
                        {0x01E0, PAD_A, true, 0},      {0x01E0, PAD_B, true, 0},        {0x01E0, PAD_START, true, 0},
                        {0x01E0, PAD_SELECT, false, 0x01DF}, {0x01E0, 0xF0, false, 0x01DF}};
  for (uint16_t routine : Addresses{run_overview_map, run_marks_screen, run_totals_screen}) {
    for (const Case& t : cases) {
      QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, routine, [&](QVContext* c) {
        record_screen_fixture(c, 8);
        put(c, w_step_timer, {uint8_t(t.timer), uint8_t(t.timer >> 8)});
        memory(c, w_joy_pressed) = t.pressed;
        memory(c, w_step_sound_timer) = 0x5A;
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << std::hex << routine << " timer " << t.timer << " pressed " << int(t.pressed));
      EXPECT_EQ(step_timer(c), t.timer_after);
      EXPECT_EQ(memory(c, w_game_substate), t.leaves ? 9 : 8);
      EXPECT_EQ(memory(c, w_step_sound_timer), t.leaves ? 0 : 0x5A);
      EXPECT_EQ(requested_sound_effect(c), t.leaves ? 0xC7 : -1);
    }
  }
}

// The totals screen's waiting step runs the record figure's hook every frame:
// after scene 6 with a new record its first frame sets the figure up, a later
// one draws it; other scenes leave it alone.
TEST(RecordScreens, TotalsScreenShowsTheRecordFigureAfterSceneSix) {
  struct Case {
    uint8_t scene, record_actor_set, state_after, set_after;
    bool drawn;
  };
  for (const Case& t : {Case{6, 0, 1, 1, false}, Case{6, 1, 1, 1, true}, Case{5, 0, 0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "scene " << int(t.scene) << " set " << int(t.record_actor_set));
    QVContextPtr ctx = run_level_routine(QV_TEST_MONOCHROME, run_totals_screen, [&](QVContext* c) {
      record_screen_fixture(c, 18);
      put(c, w_step_timer, {0x10, 0x00});
      memory(c, w_scene_select) = t.scene;
      memory(c, w_record_new) = 1;
      memory(c, w_record_actor_set) = t.record_actor_set;
      put(c, w_scene_actor_3, {0, 0, 0, 0, uint8_t(t.record_actor_set), uint8_t(8 * t.record_actor_set),
                               t.record_actor_set});
      preset_shadow_oam(c);
      memory(c, w_oam_fill_index) = 0;
    });
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_record_actor_set, t.set_after}, {uint16_t(w_scene_actor_3 + 6), t.state_after},
                     {w_game_substate, 18}, {h_rom_bank, kLevelBank}});
    const uint8_t first_y = uint8_t(frame_entries_of(0x14, 0x6D29, rom_byte(0x14, 0x56E8))[0][0] + 0x93);
    EXPECT_EQ(memory(c, w_shadow_oam), t.drawn ? first_y : kUntouched);
  }
}

// The chart leaves on A or B only; Start, Select or the timer do not end it.
TEST(RecordScreens, ChartLeavesOnAOrBOnly) {
  const std::pair<uint8_t, bool> cases[] = {{PAD_A, true}, {PAD_B, true}, {PAD_START, false}, {PAD_SELECT, false}};
  for (const auto& [pressed, leaves] : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, run_completion_chart, [&](QVContext* c) {
      record_screen_fixture(c, 13);
      memory(c, w_joy_pressed) = pressed;
      put(c, w_step_timer, {0x01, 0x00});
      put(c, h_scroll_y, {0x00, 0x00});
      memory(c, w_chart_scroll_phase) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(int(pressed));
    EXPECT_EQ(memory(c, w_game_substate), leaves ? 14 : 13);
    EXPECT_EQ(requested_sound_effect(c), leaves ? 0xC7 : -1);
    EXPECT_EQ(memory(c, h_scroll_y), 1) << "the scroll step runs first";
    EXPECT_EQ(step_timer(c), 1) << "no timer";
  }
}

// One pass through the 21 steps, one call of the dispatcher a frame, no
// button until the chart's frame 1000: screens 1, 2 and 4 hold 480 frames,
// every closing delay 18, the chart until its button, then sub-state 20
// starts the loop again.
TEST(RecordScreens, OnePassHoldsEachScreenItsFrames) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  map_rom_bank(c, kLevelBank);
  record_screen_fixture(c, 0);
  std::map<int, int> frames;
  for (int frame = 0; frame < 4000; ++frame) {
    const uint8_t substate = memory(c, w_game_substate);
    memory(c, w_joy_pressed) = substate == 13 && frames[13] == 1000 ? PAD_A : 0;
    call_routine(c, run_record_screens, Engine::dispatcher);
    ++frames[substate];
    if (substate == 20) break;
  }
  expect_rom_code_translated(c);
  EXPECT_EQ(memory(c, w_game_substate), 0);
  for (int screen : {3, 8, 18}) EXPECT_EQ(frames[screen], 480) << "sub-state " << screen;
  for (int delay : {4, 9, 14, 19}) EXPECT_EQ(frames[delay], 18) << "sub-state " << delay;
  EXPECT_EQ(frames[13], 1001);
  for (int setup : {1, 6, 11, 16, 20}) EXPECT_EQ(frames[setup], 1) << "sub-state " << setup;
  EXPECT_EQ(frames.size(), 21u) << "every step ran";
}

// The overview map's frame steps its two records through 21:51A2: on a frame
// counter of 0 modulo 8 record 0 takes its next frame, record 1 four frames
// later.
TEST(RecordScreens, OverviewMapAnimatesItsTwoRecords) {
  for (const uint8_t frame_counter : {0x10, 0x14, 0x13}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, run_overview_map, [&](QVContext* c) {
      record_screen_fixture(c, 3);
      put(c, w_step_timer, {0x10, 0x00});
      memory(c, w_frame_counter) = frame_counter;
      put(c, w_scene_sprites, {0, 0x40, 0, 0x30, 0x07, 0, 0, 0, 0, 0x50, 0, 0x60, 0x07, 0, 0, 0});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(int(frame_counter));
    EXPECT_EQ(memory(c, 0xCBC4), frame_counter == 0x10 ? 0x08 : 0x07);
    EXPECT_EQ(memory(c, 0xCBCC), frame_counter == 0x14 ? 0x08 : 0x07);
    EXPECT_EQ(memory(c, h_rom_bank), kLevelBank);
  }
}

TEST(RecordScreens, OverviewSetUpLoadsTheTimer) {
  QVContextPtr ctx = run_level_routine(QV_TEST_MONOCHROME, set_up_overview_map, [](QVContext* c) {
    record_screen_fixture(c, 1);
    put(c, w_fade_bgp, {0x5A, 0x5A, 0x5A});
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(step_timer(c), 0x01E0);
  expect_bytes(c, {{w_fade_bgp, 0xD2}, {w_fade_obp0, 0x5A}, {w_fade_obp1, 0x2E}});  // the level-marks screen sets BGP
}

TEST(RecordScreens, TotalsScreenSetUp) {
  for (uint8_t stage : {0x51, 0x04}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, set_up_totals_screen, [&](QVContext* c) {
      record_screen_fixture(c, 16);
      memory(c, w_stage_code) = stage;
      put(c, w_progress_totals, {0x01, 0x12, 0x00, 0x00, 0x00, 0x10});  // as the last count left them
      put(c, w_record_value, {0x12, 0x34});
      memory(c, 0xD316) = 0x5A;
      put(c, w_fade_step, {0x5A});
      put(c, w_fade_bgp, {0x5A, 0x5A, 0x5A});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(int(stage));
    EXPECT_EQ(c->io[0x4A], 0);
    EXPECT_EQ(c->io[0x4B], 7);
    EXPECT_EQ(c->io[QV_IO_LCDC], 0xE7);
    expect_bytes(c, {{w_fade_bgp, 0xD2}, {w_fade_obp0, 0x5A}, {w_fade_obp1, 0x92}, {0xD316, 0}, {w_fade_step, 0},
                     {w_fade_active, 1}});
    EXPECT_EQ(step_timer(c), 0x01E0);
    EXPECT_EQ(memory(c, w_game_substate), 17);
    // The totals 112, 0 and 10 at 9CA7, 9D27 and 9DA7.
    for (const auto& [cell, tile] : std::vector<std::pair<uint16_t, uint8_t>>{
             {0x9CA7, 0x51}, {0x9CA8, 0x51}, {0x9CA9, 0x52}, {0x9D29, 0x50}, {0x9DA8, 0x51}, {0x9DA9, 0x50}}) {
      EXPECT_EQ(vram_bank_byte(c, 0, cell), tile) << std::hex << cell;
    }
    const bool line = vram_bank_byte(c, 0, 0x9DEE) == 0x51 && vram_bank_byte(c, 0, 0x9DF2) == 0x54;
    EXPECT_EQ(line, stage == 0x51) << "the best-time line";
    // The full tile set of both models through 51:67BD, on the colour model bank 11's stream.
    const std::vector<uint8_t> tile_set = decode_stream(0x11, 0x6583).bytes;
    for (size_t i = 0; i < tile_set.size(); ++i) {
      ASSERT_EQ(vram_bank_byte(c, 0, uint16_t(0x8000 + i)), tile_set[i]) << "tile byte " << i;
    }
  }
}

// The chart's set-up: registers and values for the top of the chart with the
// window below the screen, the fade targets and the nine sprite records.
TEST(RecordScreens, ChartSetUp) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_level_routine(model, set_up_completion_chart, [](QVContext* c) {
      record_screen_fixture(c, 11);
      for (uint16_t a = 0xCBC8; a < w_shadow_oam; ++a) memory(c, a) = 0x5A;
      for (uint16_t a = w_scene_sprites2; a < w_scene_sprites2 + w_scene_sprites2.size; ++a) memory(c, a) = 0x5A;
      put(c, h_scroll_y, {0x34, 0x01, 0x22});
      put(c, w_chart_scroll_phase, {0x42});
      put(c, w_fade_step, {0x5A});
      qv_write8(c, 0xFF42, 0x11);
      qv_write8(c, 0xFF43, 0x11);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(model_name(model));
    EXPECT_EQ(c->io[0x42], 0);
    EXPECT_EQ(c->io[0x43], 0);
    EXPECT_EQ(c->io[0x4A], 0x90);
    EXPECT_EQ(c->io[0x4B], 7);
    EXPECT_EQ(c->io[QV_IO_LCDC], 0xE7);
    // The map's VBlank handler, on the colour model with the fade's hook over
    // bytes 4-10, which it keeps.
    std::vector<uint8_t> handler = memory_bytes(c, w_vblank_handler, uint16_t(w_vblank_handler + 48));
    if (model == QV_TEST_COLOUR) {
      const std::vector<uint8_t> own = memory_bytes(c, w_vblank_saved_bytes, uint16_t(w_vblank_saved_bytes + 7));
      std::copy(own.begin(), own.end(), handler.begin() + 4);
    }
    EXPECT_EQ(handler, rom_bytes_of(0x21, 0x524F, 48));
    expect_bytes(c, {{h_scroll_y, 0}, {h_scroll_y_high, 0}, {h_scroll_x, 0}, {w_chart_scroll_phase, 0},
                     {w_lcdc_value, 0xE7}, {w_wy_value, 0x90},
                     {w_wx_value, 7}, {w_fade_bgp, 0xD2}, {w_fade_obp0, 0xD0}, {w_fade_obp1, 0x2C}, {w_fade_step, 0},
                     {w_fade_active, 1},
                     {w_game_substate, 12}});
    const std::array<std::array<uint8_t, 5>, 9> records = {{{0xC8, 0xF0, 0x18, 0x0F, 0x03},
                                                            {0xD0, 0xF0, 0x90, 0x0B, 0x01},
                                                            {0xD8, 0x98, 0x48, 0x14, 0x04},
                                                            {0xE0, 0x50, 0x80, 0x16, 0x04},
                                                            {0xE8, 0xC8, 0x38, 0x17, 0x04},
                                                            {0xF0, 0x28, 0x50, 0x17, 0x04},
                                                            {0xF8, 0x38, 0x88, 0x15, 0x04},
                                                            {0xA0, 0x98, 0x70, 0x18, 0x04},
                                                            {0xA8, 0xD8, 0x40, 0x19, 0x04}}};
    for (const auto& r : records) {
      const uint16_t base = uint16_t((r[0] >= 0xC8 ? 0xCB00 : w_shadow_oam) | r[0]);
      SCOPED_TRACE(testing::Message() << std::hex << base);
      expect_bytes(c, {{base, 0}, {uint16_t(base + 1), r[1]}, {uint16_t(base + 2), 0}, {uint16_t(base + 3), r[2]},
                       {uint16_t(base + 4), r[3]}, {uint16_t(base + 5), r[4]}, {uint16_t(base + 6), 0},
                       {uint16_t(base + 7), 0}});
    }
  }
}

struct ScrollFrame {
  uint16_t s;
  uint8_t phase, wy, lcdc;
  bool operator==(const ScrollFrame&) const = default;
};

std::vector<ScrollFrame> scroll_frames(Engine engine, int count) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  map_rom_bank(c, kLevelBank);
  put(c, h_scroll_y, {0, 0, 0});
  memory(c, w_chart_scroll_phase) = 0;
  memory(c, w_wy_value) = 0x90;
  memory(c, w_lcdc_value) = 0xE7;
  std::vector<ScrollFrame> frames;
  for (int i = 0; i < count; ++i) {
    call_routine(c, scroll_completion_chart, engine);
    frames.push_back({uint16_t(memory(c, h_scroll_y_high) << 8 | memory(c, h_scroll_y)),
                      memory(c, w_chart_scroll_phase),
                      memory(c, w_wy_value), memory(c, w_lcdc_value)});
  }
  if (engine == Engine::dispatcher) expect_rom_code_translated(c);
  return frames;
}

// A whole cycle of the chart, one scroll step a frame from the top: 369
// frames down, 127 resting, 369 up, 127 resting, 992 in all; the window rises
// with the chart and the background takes the lower map at 0x0101 on the way
// down, the window back at 0x0100 on the way up.
TEST(RecordScreens, ChartScrollCycle) {
  const std::vector<ScrollFrame> frames = scroll_frames(Engine::dispatcher, 992);
  EXPECT_EQ(frames, scroll_frames(Engine::interpreter, 992));
  for (size_t i = 0; i < frames.size(); ++i) {
    const ScrollFrame& f = frames[i];
    SCOPED_TRACE(testing::Message() << "frame " << i + 1 << std::hex << " s " << f.s << " phase " << int(f.phase));
    if (i < 369) {
      if (i < 368) {
        ASSERT_EQ(f.s, i + 1);
        const uint8_t wy = f.s <= 0x70 ? 0x90 : f.s <= 0x100 ? uint8_t(f.s == 0x100 ? 1 : 0x100 - f.s) : 1;
        EXPECT_EQ(f.wy, wy);
        EXPECT_EQ(f.lcdc, f.s >= 0x101 ? 0xCF : 0xE7);
        EXPECT_EQ(f.phase, 0);
      } else {
        EXPECT_EQ(f.s, 0x0170) << "the last frame down only resets s";
        EXPECT_EQ(f.phase, 1);
      }
    } else if (i < 369 + 127) {
      EXPECT_EQ(f.s, 0x0170);
      EXPECT_EQ(f.phase, uint8_t(i - 369 + 2));
    } else if (i < 369 + 127 + 369) {
      const size_t k = i - (369 + 127);
      if (k < 368) {
        ASSERT_EQ(f.s, 0x016F - k);
        const uint8_t wy = f.s > 0x100 ? 1 : f.s == 0x100 ? 0 : f.s > 0x70 ? uint8_t(0x100 - f.s) : 0x90;
        EXPECT_EQ(f.wy, wy);
        EXPECT_EQ(f.lcdc, f.s > 0x100 ? 0xCF : 0xE7);
        EXPECT_EQ(f.phase, 0x80);
      } else {
        EXPECT_EQ(f.s, 0) << "the last frame up only clamps s";
        EXPECT_EQ(f.phase, 0x81);
      }
    } else {
      EXPECT_EQ(f.s, 0);
      EXPECT_EQ(f.phase, uint8_t(i - (369 + 127 + 369) + 0x82));
    }
  }
  EXPECT_EQ(frames.back(), (ScrollFrame{0, 0, 0x90, 0xE7})) << "the cycle ends where it began";
}

// Totals of the three bit sets, 2 for each set bit, all 56 bits counted; the
// sets unchanged.
TEST(ProgressFigures, Totals) {
  struct Case {
    std::array<uint8_t, 7> bits;
    uint8_t hundreds, bcd;
  };
  const Case cases[] = {{{0, 0, 0, 0, 0, 0, 0}, 0, 0x00},
                        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}, 0, 0x10},
                        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}, 1, 0x00},
                        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1, 0x12},
                        {{0x81, 0x00, 0x42, 0x00, 0x24, 0x00, 0x18}, 0, 0x16}};
  for (const Case& t : cases) {
    for (int which = 0; which < 3; ++which) {
      const uint16_t set = std::array<uint16_t, 3>{w_level_bits4, w_level_bits1, w_level_bits2}[which];
      QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, compute_progress_totals, [&](QVContext* c) {
        for (uint16_t s : {w_level_bits4, w_level_bits1, w_level_bits2}) {
          for (int i = 0; i < 7; ++i) memory(c, uint16_t(s + i)) = 0;
        }
        for (int i = 0; i < 7; ++i) memory(c, uint16_t(set + i)) = t.bits[i];
        for (uint16_t a = w_progress_totals; a < 0xC6DA; ++a) memory(c, a) = 0x5A;
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << "set " << which << std::hex << " bcd " << int(t.bcd));
      for (int total = 0; total < 3; ++total) {
        EXPECT_EQ(memory(c, uint16_t(w_progress_totals + 2 * total)), total == which ? t.hundreds : 0) << total;
        EXPECT_EQ(memory(c, uint16_t(0xC6D5 + 2 * total)), total == which ? t.bcd : 0) << total;
      }
      for (int i = 0; i < 7; ++i) EXPECT_EQ(memory(c, uint16_t(set + i)), t.bits[i]) << "byte " << i;
    }
  }
}

// The completion check switches to the final mode only when all three totals
// reach 100 and the mode is not already 2; it refreshes the totals either way.
TEST(ProgressFigures, CompletionCheck) {
  struct Case {
    uint8_t last_byte_of_set0, mode;
    bool completes;
  };
  // 0x03 in the last byte makes 50 bits (100); 0x01 makes 49 (98).
  const Case cases[] = {{0x03, 0, true}, {0x01, 0, false}, {0x03, 2, false}, {0xFF, 1, true}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, check_completion, [&](QVContext* c) {
      for (uint16_t s : {w_level_bits4, w_level_bits1, w_level_bits2}) {
        for (int i = 0; i < 6; ++i) memory(c, uint16_t(s + i)) = 0xFF;
        memory(c, uint16_t(s + 6)) = 0x03;
      }
      memory(c, 0xD528) = t.last_byte_of_set0;
      memory(c, w_progress_mode) = t.mode;
      memory(c, w_level) = memory(c, w_alt_level) = 0x07;
      memory(c, w_state6_request) = 0;
      for (uint16_t a = w_progress_totals; a < 0xC6DA; ++a) memory(c, a) = 0x5A;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.last_byte_of_set0) << " mode " << int(t.mode));
    EXPECT_EQ(memory(c, 0xC6D5), t.last_byte_of_set0 == 0x01 ? 0x98 : t.last_byte_of_set0 == 0xFF ? 0x12 : 0x00);
    EXPECT_EQ(memory(c, 0xC6D6), 1);
    expect_bytes(c, {{w_level, uint8_t(t.completes ? 0x32 : 0x07)},
                     {w_alt_level, uint8_t(t.completes ? 0x32 : 0x07)},
                     {w_progress_mode, t.completes ? uint8_t(2) : t.mode},
                     {w_state6_request, uint8_t(t.completes ? 1 : 0)}});
  }
}

TEST(ProgressFigures, SaveCounterCountsWithoutSaturation) {
  const std::pair<uint32_t, uint32_t> cases[] = {
      {0xFFFFFFFF, 0}, {0x000000FF, 0x100}, {0x00FFFFFF, 0x01000000}, {0x12345678, 0x12345679}};
  for (const auto& [before, after] : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, count_save, [&](QVContext* c) {
      put(c, w_progress, {uint8_t(before >> 24), uint8_t(before >> 16), uint8_t(before >> 8), uint8_t(before)});
    });
    QVContext* c = ctx.get();
    const uint32_t counted = uint32_t(memory(c, w_progress)) << 24 | memory(c, 0xD501) << 16 | memory(c, 0xD502) << 8 |
                             memory(c, 0xD503);
    EXPECT_EQ(counted, after) << std::hex << before;
  }
}

// One total in three cells: leading zeros leave the map's cells alone.
TEST(ProgressFigures, DrawingATotal) {
  struct Case {
    uint8_t hundreds, bcd;
    std::array<uint8_t, 3> cells;
  };
  const Case cases[] = {{0, 0x00, {0x5A, 0x5A, 0x50}}, {0, 0x07, {0x5A, 0x5A, 0x57}}, {0, 0x10, {0x5A, 0x51, 0x50}},
                        {1, 0x00, {0x51, 0x50, 0x50}}, {1, 0x12, {0x51, 0x51, 0x52}}};
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, draw_total, [&](QVContext* c) {
      qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
      qv_write8(c, 0xFF4F, 0);
      for (uint16_t a = 0x9D20; a < 0x9D30; ++a) memory(c, a) = 0x5A;
      put(c, 0xC6D6, {t.hundreds, t.bcd});
      c->d = 0xC6;
      c->e = 0xD6;
      c->h = 0x9D;
      c->l = 0x27;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.hundreds) << std::hex << " " << int(t.bcd));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9D27 + i)), t.cells[i]) << i;
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9D26), 0x5A);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9D2A), 0x5A);
  }
}

// The best-time line only for the timed stage: two words with a gap and a
// space after, which read SPEED TRIAL in the full tile set, then all four
// digits of the time.
TEST(ProgressFigures, BestTimeLine) {
  const std::array<char, 0x80> characters = characters_of_the_full_tile_set();
  for (uint8_t stage : {0x51, 0x50, 0x52}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, draw_best_time_line, [&](QVContext* c) {
      qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
      qv_write8(c, 0xFF4F, 0);
      for (uint16_t a = 0x9DE0; a < 0x9E00; ++a) memory(c, a) = 0x5A;
      memory(c, w_stage_code) = stage;
      put(c, w_record_value, {0x00, 0x07});
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(int(stage));
    for (uint16_t a = 0x9DE0; a < 0x9E00; ++a) {
      const bool label = (a >= 0x9DE2 && a <= 0x9DE6) || (a >= 0x9DE8 && a <= 0x9DEC);
      const bool time = a >= 0x9DEE && a <= 0x9DF2;
      const uint8_t cell = vram_bank_byte(c, 0, a);
      if (stage != 0x51 || (!label && !time)) {
        EXPECT_EQ(cell, 0x5A) << std::hex << a;
      } else if (label) {
        EXPECT_NE(cell, 0x5A) << std::hex << a;
      }
    }
    if (stage == 0x51) {
      std::string label;
      for (uint16_t a = 0x9DE2; a <= 0x9DEC; ++a) {
        const uint8_t tile = vram_bank_byte(c, 0, a);
        label += a == 0x9DE7 ? ' ' : tile < 0x80 ? characters[tile] : '#';
      }
      EXPECT_EQ(label, "SPEED TRIAL");
      const uint8_t time[] = {0x50, 0x50, 0x77, 0x50, 0x57};
      for (int i = 0; i < 5; ++i) EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9DEE + i)), time[i]) << i;
    }
  }
}

}  // namespace

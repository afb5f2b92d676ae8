// The closing screen's timeline engine and the final section's timeline from
// fixture state on both engines: the holds and the end, the window's opening
// and closing steps, the actors' palette fade-in and exits, and the final
// section's music, actors, number tables, record line and button wait.

#include "support/closing_section_frames.h"
#include "support/code_layout.h"
#include "support/scene_screens.h"

namespace {

constexpr uint16_t kObjPaletteQueue = 0x6A, kBgPaletteQueue = 0x68;

// A closing section's frame at tick 0, no button pressed, the closing
// screen's actors 3, 7, 8 and 9 hidden; then FIXTURE.
void timeline_fixture(QVContext* c, const std::function<void(QVContext*)>& fixture) {
  in_closing_section(c, 0);
  memory(c, w_joy_pressed) = 0;
  for (const uint16_t actor : {w_scene_actor_3, w_scene_actor_7, w_scene_actor_8, w_scene_actor_9}) {
    memory(c, actor + 6) = 0;
  }
  if (fixture) fixture(c);
}

// One call of ROUTINE on both engines, translated throughout.
void run(Machines& m, uint16_t routine, const std::function<void(QVContext*)>& fixture = {}) {
  call_on_both(m, routine, [&](QVContext* c) { timeline_fixture(c, fixture); }, {});
  expect_rom_code_translated(m.dispatched.get());
}

// The timeline at STEP with its timer at TIMER.
void at_step(QVContext* c, uint8_t step, uint8_t timer) { put(c, w_timeline_step, {step, timer}); }

// Frames of the final section's frame routine, from STEP with the timer at 0,
// until DONE holds on the dispatched machine (at most MOST frames); PRESS
// sets w_joy_pressed in the frames it returns true for.
int final_frames_until(Machines& m, uint8_t step, const std::function<bool(QVContext*)>& done, int most,
                       const std::function<bool(int)>& press = [](int) { return false; }) {
  on_both(m, [&](QVContext* c) { timeline_fixture(c, [&](QVContext* x) {
    at_step(x, step, 0);
    memory(x, w_scene_busy) = 1;
  }); });
  int frames = 0;
  while (!done(m.dispatched.get()) && frames < most) {
    ++frames;
    call_on_both(m, final_section_timeline, [&](QVContext* c) {
      map_rom_bank(c, 0x16);
      put(c, h_sfx_request, {0xFF, 0x00});
      memory(c, w_joy_pressed) = press(frames) ? 0x01 : 0x00;
    }, {});
  }
  expect_rom_code_translated(m.dispatched.get());
  return frames;
}

bool step_is(QVContext* c, uint8_t step) { return memory(c, w_timeline_step) == step; }

// The colour model's OBJ or BG palette queued from ROM bank 14 at TABLE.
void expect_palette_queued(QVContext* c, uint8_t reg, uint8_t count, uint8_t index, uint16_t table) {
  expect_bytes(c, {{w_palette_queue, reg}, {w_palette_queue + 1, count}, {w_palette_queue + 2, index}});
  EXPECT_EQ(memory_bytes(c, uint16_t(w_palette_queue + 3), uint16_t(w_palette_queue + 3 + 8 * count)), rom_bytes_of(0x14, table, 8 * count));
}

// The monochrome model's one queued OBP1 value.
void expect_obp1_queued(QVContext* c, uint8_t value) {
  EXPECT_EQ(memory_bytes(c, w_vram_queue, w_vram_queue + 5), (std::vector<uint8_t>{1, 0xFF, 0x49, value, 0x80}));
}

// A step sees the timer at 1 in its first frame: the final section's first
// step acts in its 60th frame, a hold of $78 in its 120th.
TEST(TimelineEngine, AStepsFirstFrameSeesTimerOne) {
  Machines m(QV_TEST_MONOCHROME);
  EXPECT_EQ(final_frames_until(m, 0, [](QVContext* c) { return !step_is(c, 0); }, 200), 0x3C);
  EXPECT_EQ(final_frames_until(m, 27, [](QVContext* c) { return !step_is(c, 27); }, 200), 0x78);
  EXPECT_EQ(final_frames_until(m, 27, [](QVContext* c) { return memory(c, w_timeline_timer) != 0; }, 2), 1);
  EXPECT_EQ(memory(m.dispatched.get(), w_timeline_timer), 1);
}

// The holds act once the timer has reached their bound, advance with the
// timer cleared and leave the tile writers' phase and index alone.
TEST(TimelineEngine, HoldsAdvanceAtTheirBoundKeepingPhaseAndIndex) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  struct Hold {
    uint16_t entry;
    uint8_t bound;
  };
  for (const Hold& h : {Hold{timeline_hold_96_frames, 0x96}, Hold{timeline_hold_f0_frames, 0xF0},
                        Hold{timeline_hold_78_frames, 0x78}}) {
    for (const int timer : {h.bound - 1, int(h.bound), 0xFF}) {
      run(m, h.entry, [&](QVContext* x) {
        at_step(x, 4, uint8_t(timer));
        put(x, w_timeline_phase, {0x5A, 0x5B});
      });
      const bool advanced = timer >= h.bound;
      SCOPED_TRACE(testing::Message() << std::hex << h.entry << " " << timer);
      expect_bytes(c, {{w_timeline_step, uint8_t(advanced ? 5 : 4)}, {w_timeline_timer, uint8_t(advanced ? 0 : timer)},
                       {w_timeline_phase, 0x5A}, {w_timeline_index, 0x5B}});
    }
  }
}

// The end clears w_scene_busy and stays on its step, frame after frame.
TEST(TimelineEngine, TheEndClearsTheSectionFlagAndRepeats) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  for (int frame = 0; frame < 2; ++frame) {
    run(m, end_timeline, [](QVContext* x) {
      at_step(x, 26, 0x12);
      memory(x, w_scene_busy) = 1;
    });
    expect_bytes(c, {{w_scene_busy, 0}, {w_timeline_step, 26}, {w_timeline_timer, 0x12}});
  }
}

// The window opens after exactly $1E frames of its first sub-step; its last
// sub-step posts cue 1, clears the window state and advances.
TEST(TimelineWindow, OpeningWaitsExactly1EFramesThenPostsCue1) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  on_both(m, [](QVContext* x) { timeline_fixture(x, [](QVContext* y) {
    put(y, w_split_effect_step, {0});
    memory(y, w_scene_timer) = 0;
  }); });
  int frames = 0;
  while (memory(c, w_split_effect_step) == 0 && frames < 100) {
    ++frames;
    run(m, open_timeline_window);
  }
  EXPECT_EQ(frames, 0x1E);
  EXPECT_EQ(memory(c, w_scene_timer), 0);
  run(m, open_timeline_window, [](QVContext* x) {
    memory(x, w_split_effect_step) = 3;
    memory(x, w_scene_cue) = 0;
    at_step(x, 0, 0x40);
  });
  expect_bytes(c, {{w_scene_cue, 1}, {w_split_effect_step, 0}, {w_scene_timer, 0}, {w_timeline_step, 1},
                   {w_timeline_timer, 0}});
}

// The window's closing sub-steps of both variants: cue 0 first, a hold until
// the counter reaches $F0 that sets the bands' scroll, and the end.
TEST(TimelineWindow, ClosingSubStepsOfBothVariants) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  struct Case {
    uint16_t entry;
    uint8_t sub_step, counter;
    std::vector<ByteAt> expected;
  };
  const uint8_t kSet = 0x5A;
  const std::vector<Case> cases = {
      {close_timeline_window, 0, 0x10, {{w_scene_cue, 0}, {w_split_effect_step, 1}, {w_timeline_step, 3}}},
      {close_timeline_window, 1, 0xEE, {{w_split_effect_step, 1}, {w_raster_upper_scy, kSet}, {w_raster_layout, kSet}}},
      {close_timeline_window, 1, 0xEF,
       {{w_split_effect_step, 2}, {w_scene_timer, 0}, {w_raster_upper_scy, 0x20}, {w_raster_lower_scy, 0xE0},
        {w_raster_layout, 0}, {w_raster_upper_scx, 0}, {w_raster_lower_scx, 0}}},
      {close_timeline_window, 4, 0x30, {{w_split_effect_step, 0}, {w_scene_timer, 0}, {w_timeline_step, 4}}},
      {close_timeline_window_scrolled, 0, 0x10, {{w_scene_cue, 0}, {w_split_effect_step, 1}}},
      {close_timeline_window_scrolled, 1, 0xEF,
       {{w_split_effect_step, 2}, {w_raster_upper_scy, 0x10}, {w_raster_lower_scy, 0x10}, {w_raster_layout, 0},
        {w_raster_upper_scx, 0}, {w_raster_lower_scx, 0}}},
      {close_timeline_window_scrolled, 3, 0x30,
       {{w_raster_irq_request, 2}, {w_raster_mode, 1}, {w_raster_upper_scy, kSet - 1}, {w_split_effect_step, 0},
        {w_scene_timer, 0}, {w_timeline_step, 4}, {w_timeline_timer, 0}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.entry << " sub-step " << int(k.sub_step));
    run(m, k.entry, [&](QVContext* x) {
      memory(x, w_split_effect_step) = k.sub_step;
      memory(x, w_scene_timer) = k.counter;
      at_step(x, 3, 0x40);
      for (const uint16_t at : {w_scene_cue, w_raster_upper_scy, w_raster_lower_scy, w_raster_layout,
                                w_raster_upper_scx, w_raster_lower_scx, w_raster_irq_request, w_raster_mode}) {
        memory(x, at) = kSet;
      }
    });
    expect_bytes(c, k.expected);
  }
}

// The fade-in: a wait of $5A frames that only sets the phase, then three
// lighter palettes on the phase's frames 8, $10 and $18, the last with the
// advance; on the colour model OBJ palette 4 from the table entry, on the
// monochrome model the OBP1 value.
TEST(TimelineActors, PaletteFadeInWaitsThenLightensInThreeSteps) {
  struct Frame {
    uint8_t phase, timer;
    int obp1;  // -1: nothing queued
    uint8_t entry;
    uint8_t phase_after, step_after;
  };
  const std::vector<Frame> frames = {
      {0, 0x59, -1, 0, 0, 2}, {0, 0x5A, -1, 0, 1, 2},   {1, 7, -1, 0, 1, 2},      {1, 8, 0xFA, 1, 1, 2},
      {1, 9, -1, 0, 1, 2},    {1, 0x10, 0xE6, 2, 1, 2}, {1, 0x17, -1, 0, 1, 2},   {1, 0x18, 0x92, 3, 0, 3},
  };
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    for (const Frame& f : frames) {
      SCOPED_TRACE(testing::Message() << "model " << model << std::hex << " phase " << int(f.phase) << " timer "
                                      << int(f.timer));
      run(m, fade_in_timeline_actors, [&](QVContext* x) {
        at_step(x, 2, f.timer);
        memory(x, w_timeline_phase) = f.phase;
        memory(x, w_vram_queue) = 0;
        memory(x, w_palette_queue) = 0;
      });
      expect_bytes(c, {{w_timeline_phase, f.phase_after}, {w_timeline_step, f.step_after}});
      if (f.phase == 0 && f.timer == 0x5A) {
        EXPECT_EQ(memory(c, w_timeline_timer), 0);
      }
      if (f.obp1 < 0) {
        expect_bytes(c, {{w_vram_queue, 0}, {w_palette_queue, 0}});
      } else if (model == QV_TEST_COLOUR) {
        expect_palette_queued(c, kObjPaletteQueue, 1, 0xA0, uint16_t(0x76D4 + 8 * f.entry));
        expect_bytes(c, {{w_vram_queue, 0}, {w_kqv_effect, 0}});
      } else {
        expect_obp1_queued(c, uint8_t(f.obp1));
      }
    }
  }
}

// The exits glide the actors (left: 7, 8 and 9; right: 7 and 8) while the
// upper band's scroll comes round to 0; then the actors go dark and the
// timeline advances.
TEST(TimelineActors, ExitsGlideUntilTheBandScrollWrapsThenDarken) {
  struct Exit {
    uint16_t entry;
    int dx;
    bool moves_actor_9;
  };
  for (const Exit& e : {Exit{timeline_exit_left, -2, true}, Exit{timeline_exit_right, 2, false}}) {
    Machines m(QV_TEST_MONOCHROME);
    QVContext* c = m.dispatched.get();
    SCOPED_TRACE(testing::Message() << std::hex << e.entry);
    on_both(m, [](QVContext* x) { timeline_fixture(x, [](QVContext* y) {
      at_step(y, 13, 0x20);
      put(y, w_scene_actor_7, {0x78, 0x30});
      put(y, w_scene_actor_8, {0x78, 0x60});
      put(y, w_scene_actor_9, {0x78, 0x88});
      memory(y, w_raster_upper_scx) = 0xFC;
    }); });
    for (int frame = 1; frame <= 2; ++frame) {
      run(m, e.entry, [](QVContext* x) { memory(x, w_vram_queue) = 0; });
      expect_bytes(c, {{w_scene_actor_7 + 1, uint8_t(0x30 + frame * e.dx)},
                       {w_scene_actor_8 + 1, uint8_t(0x60 + frame * e.dx)},
                       {w_scene_actor_9 + 1, uint8_t(0x88 + (e.moves_actor_9 ? frame * e.dx : 0))}});
    }
    EXPECT_EQ(memory(c, w_raster_upper_scx), 0);
    expect_bytes(c, {{w_timeline_step, 14}, {w_timeline_timer, 0}});
    expect_obp1_queued(c, 0xFE);
  }
}

// The final section's first step keeps the section busy in every frame; at
// timer $3C the closing song, and on the colour model the section's BG
// palettes.
TEST(FinalTimeline, FirstStepStartsTheSongAndPalettesAfter3CFrames) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    for (const uint8_t timer : {0x3A, 0x3B}) {
      run(m, final_section_timeline, [&](QVContext* x) {
        at_step(x, 0, timer);
        memory(x, w_scene_busy) = 0;
        memory(x, w_scene_section) = 4;
        put(x, w_level_music, {0, 0});
        put(x, w_music_request, {0, 0});
        memory(x, w_palette_queue) = 0;
      });
      const bool acts = timer == 0x3B;
      SCOPED_TRACE(testing::Message() << "model " << model << " timer " << int(timer));
      expect_bytes(c, {{w_scene_busy, 1}, {w_timeline_step, uint8_t(acts ? 1 : 0)}});
      const std::vector<uint8_t> song = acts ? std::vector<uint8_t>{0x01, 0x30} : std::vector<uint8_t>{0, 0};
      EXPECT_EQ(memory_bytes(c, w_level_music, w_level_music + 2), song);
      EXPECT_EQ(memory_bytes(c, w_music_request, w_music_request + 2), song);
      EXPECT_EQ(memory(c, w_palette_queue), acts && model == QV_TEST_COLOUR ? kBgPaletteQueue : 0);
    }
    expect_rom_code_translated(c);
  }
}

// Actors 9, 8 and 7 shown on row $60 at their x and frames, the bands'
// raster mode 2; then they rise one line a frame, $38 frames, to $28.
TEST(FinalTimeline, ActorsAreShownOnOneRowAndRiseTogether) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  run(m, show_final_actors, [](QVContext* x) {
    at_step(x, 1, 1);
    memory(x, w_timeline_phase) = 1;
  });
  for (const auto& [actor, x, frame] : {std::tuple{w_scene_actor_7, 0x40, 0x08}, std::tuple{w_scene_actor_8, 0x58, 0x0D},
                                        std::tuple{w_scene_actor_9, 0x70, 0x09}}) {
    expect_bytes(c, {{actor, 0x60}, {uint16_t(actor + 1), uint8_t(x)}, {uint16_t(actor + 2), uint8_t(frame)},
                     {uint16_t(actor + 4), 0}, {uint16_t(actor + 5), 0}, {uint16_t(actor + 6), 1}});
  }
  expect_bytes(c, {{w_raster_mode, 2}, {w_timeline_phase, 0}, {w_timeline_step, 2}});
  const int frames = final_frames_until(m, 4, [](QVContext* x) { return !step_is(x, 4); }, 100);
  EXPECT_EQ(frames, 0x38);
  for (const uint16_t actor : {w_scene_actor_7, w_scene_actor_8, w_scene_actor_9}) EXPECT_EQ(memory(c, actor), 0x28);
}

// On the colour model step 3 queues one attribute row of five cells on each
// of the frames 2, 4, 6 and 8 (palette 1 for the numbers, 2 for the record
// value); on the monochrome model, and on other frames, it is a $78 hold.
TEST(FinalTimeline, NumberRowsTakeTheirPalettesOnTheColourModelOnly) {
  struct Frame {
    uint8_t timer;
    uint16_t first_cell;  // 0: nothing queued
    uint8_t palette;
  };
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    for (const Frame& f : {Frame{1, 0, 0}, Frame{2, 0x9CC7, 1}, Frame{3, 0, 0}, Frame{4, 0x9D47, 1},
                           Frame{6, 0x9DC7, 1}, Frame{8, 0x9E0E, 2}, Frame{0x78, 0, 0}}) {
      SCOPED_TRACE(testing::Message() << "model " << model << std::hex << " timer " << int(f.timer));
      run(m, colour_final_number_rows, [&](QVContext* x) {
        at_step(x, 3, f.timer);
        memory(x, w_vram_queue_attr) = 0;
      });
      const bool queued = f.first_cell != 0 && model == QV_TEST_COLOUR;
      std::vector<uint8_t> expected = {uint8_t(queued ? 1 : 0)};
      if (queued) {
        for (int i = 0; i < 5; ++i) {
          for (const uint8_t byte : {uint8_t(f.first_cell >> 8), uint8_t(f.first_cell + i), f.palette}) {
            expected.push_back(byte);
          }
        }
        expected.push_back(0x80);
      }
      EXPECT_EQ(memory_bytes(c, w_vram_queue_attr, uint16_t(w_vram_queue_attr + expected.size())), expected);
      EXPECT_EQ(memory(c, w_timeline_step), f.timer == 0x78 ? 4 : 3);
    }
  }
}

// The number tables of the three totals: the position byte, three tiles of
// the number, the tail and the end, built and advanced in one frame.
TEST(FinalTimeline, TotalsBecomeNumberTables) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  struct Total {
    uint16_t bcd;
    std::vector<uint8_t> tiles;
  };
  const std::vector<Total> totals = {
      {0x0048, {0x1F, 0x54, 0x58}}, {0x0006, {0x1F, 0x1F, 0x56}}, {0x0000, {0x1F, 0x1F, 0x50}},
      {0x0010, {0x1F, 0x51, 0x50}}, {0x0100, {0x51, 0x50, 0x50}}, {0x0112, {0x51, 0x50, 0x50}},
  };
  struct Builder {
    uint16_t entry, total;
    uint8_t step, position;
  };
  for (const Builder& b : {Builder{build_first_total, w_progress_totals, 7, 0xC7},
                           Builder{build_second_total, uint16_t(w_progress_totals + 2), 12, 0x47},
                           Builder{build_third_total, uint16_t(w_progress_totals + 4), 17, 0xC7}}) {
    for (const Total& t : totals) {
      SCOPED_TRACE(testing::Message() << std::hex << b.entry << " total " << t.bcd);
      run(m, b.entry, [&](QVContext* x) {
        at_step(x, b.step, 1);
        put(x, w_progress_totals, {0x99, 0x99, 0x99, 0x99, 0x99, 0x99});
        put(x, b.total, {uint8_t(t.bcd >> 8), uint8_t(t.bcd)});
      });
      std::vector<uint8_t> table = {b.position};
      table.insert(table.end(), t.tiles.begin(), t.tiles.end());
      table.insert(table.end(), {0x1F, 0x7F, 0x1F, 0x1F, 0x80});
      EXPECT_EQ(memory_bytes(c, w_tally_record, w_tally_record + 9), table);
      expect_bytes(c, {{w_timeline_step, uint8_t(b.step + 1)}, {w_timeline_timer, 0}});
    }
  }
}

// The record value shows all four digits, leading zeros included.
TEST(FinalTimeline, RecordValueShowsFourDigits) {
  Machines m(QV_TEST_COLOUR);
  run(m, build_record_value, [](QVContext* x) {
    at_step(x, 23, 1);
    put(x, w_record_value, {0x05, 0x39});
  });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(memory_bytes(c, w_tally_record, w_tally_record + 9),
            (std::vector<uint8_t>{0x0E, 0x50, 0x55, 0x77, 0x53, 0x59, 0x1F, 0x1F, 0x80}));
  EXPECT_EQ(memory(c, w_timeline_step), 24);
}

// Step 20 goes on to the record line in scene 6 only; the other scenes skip
// to step 26 with the timer cleared.
TEST(FinalTimeline, OnlySceneSixShowsTheRecordLine) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = m.dispatched.get();
  for (uint8_t scene = 1; scene <= 6; ++scene) {
    run(m, skip_record_line, [&](QVContext* x) {
      at_step(x, 20, 1);
      memory(x, w_scene_select) = scene;
    });
    expect_bytes(c, {{w_timeline_step, uint8_t(scene == 6 ? 21 : 26)}, {w_timeline_timer, 0}});
  }
}

// A new record shows actor 3 after $3C frames at y $9B, x $11 in front of
// the background, in colour palette 0 on the colour model, with sound $39;
// without one the step advances at once.
TEST(FinalTimeline, ANewRecordShowsActor3) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    Machines m(model);
    QVContext* c = m.dispatched.get();
    struct Frame {
      uint8_t record_new, timer;
      bool shown;
      uint8_t step_after;
    };
    for (const Frame& f : {Frame{0, 1, false, 27}, Frame{1, 0x3B, false, 26}, Frame{1, 0x3C, true, 27}}) {
      SCOPED_TRACE(testing::Message() << "model " << model << " new " << int(f.record_new) << std::hex << " timer "
                                      << int(f.timer));
      run(m, show_record_actor, [&](QVContext* x) {
        at_step(x, 26, f.timer);
        memory(x, w_record_new) = f.record_new;
        put(x, w_scene_actor_3, {0x20, 0x30, 5, 0x07, 9, 9, 0});
        memory(x, w_palette_queue) = 0;
      });
      EXPECT_EQ(memory(c, w_timeline_step), f.step_after);
      EXPECT_EQ(requested_sound_effect(c), f.shown ? 0x39 : -1);
      if (!f.shown) {
        EXPECT_EQ(memory(c, w_scene_actor_3 + 6), 0);
        continue;
      }
      const uint8_t attr = model == QV_TEST_COLOUR ? 0x10 : 0x17;
      EXPECT_EQ(memory_bytes(c, w_scene_actor_3, w_scene_actor_3 + 7),
                (std::vector<uint8_t>{0x9B, 0x11, 5, attr, 1, 8, 1}));
      if (model == QV_TEST_COLOUR) expect_palette_queued(c, kObjPaletteQueue, 1, 0x80, 0x750C);
    }
  }
}

// From step 28 the first newly pressed A, B or Start ends the section in its
// frame; without a press it ends 512 frames after step 28 began.
TEST(FinalTimeline, AButtonEndsTheSectionElseItEndsAfter512Frames) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = m.dispatched.get();
  auto ended = [](QVContext* x) { return memory(x, w_scene_busy) == 0; };
  EXPECT_EQ(final_frames_until(m, 28, ended, 600), 512);
  EXPECT_EQ(memory(c, w_timeline_step), 29);
  for (const int press_frame : {10, 256 + 10}) {
    EXPECT_EQ(final_frames_until(m, 28, ended, 600, [&](int frame) { return frame == press_frame; }), press_frame);
    EXPECT_EQ(memory(c, w_timeline_step), press_frame < 256 ? 28 : 29);
  }
  // Only A, B and Start count.
  for (const uint8_t other : {0x04, 0xF0}) {
    run(m, final_section_timeline, [&](QVContext* x) {
      at_step(x, 28, 5);
      memory(x, w_scene_busy) = 1;
      memory(x, w_joy_pressed) = other;
    });
    EXPECT_EQ(memory(c, w_scene_busy), 1) << int(other);
  }
}

}  // namespace

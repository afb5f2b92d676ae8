// The grid game's closing steps from fixture states on both engines: the
// descent onto the level's mark, the mark and the figure on it, the song and
// figure of a complete set of marks, the closing button, the marks' lookup,
// and the level-already-won screen's machine and figure.

#include "support/number_grid.h"

namespace {

constexpr uint8_t kButtonA = 0x01, kButtonB = 0x02, kSelect = 0x04, kStart = 0x08;

// One pixel a frame from Y $47: $79 frames to the top row of marks, $B9 to
// the bottom row, reached by wrapping past $FF.
TEST(NumberGridClosing, DescentEndsOnTheMarksRow) {
  struct Case {
    uint8_t mark_y;
    int frames;
  };
  for (const Case& t : {Case{0xC0, 0x79}, Case{0x00, 0xB9}}) {
    SCOPED_TRACE(int(t.mark_y));
    StepChanges changes{27};
    QVContextPtr ctx = run_grid_round(
        QV_TEST_MONOCHROME, t.frames,
        [&](QVContext* c) {
          at_grid_step(c, 27);
          memory(c, w_actor4) = 0x47;
          memory(c, w_screen_scratch) = t.mark_y;
        },
        [&](QVContext* c, int frame) { changes.note(c, frame); });
    changes.expect({{t.frames, 28}});
    EXPECT_EQ(memory(ctx.get(), w_actor4), t.mark_y);
  }
}

// On frame 32 the level's mark is queued and w_actor4 changes to state 5; 32
// frames later sound 47, w_actor4 gone and w_actor7 on the mark, unless the
// third total's low byte is $98: then the song 012B once on the next step's
// frame 64 and w_actor8 at ($C8, $78) on its frame 240.
TEST(NumberGridClosing, MarkThenTheFigureForTheTotal) {
  struct Case {
    uint8_t total_low;
    int frames;
    std::vector<std::pair<int, int>> changes, songs;
    ActorSet mark_figure, complete_figure;
  };
  for (const Case& t : {Case{0x40, 66, {{32, 29}, {64, 30}, {65, 31}}, {}, {1, 8, 1}, {0, 0, 0}},
                        Case{0x98, 306, {{32, 29}, {64, 30}, {304, 31}}, {{128, 0x2B}}, {0, 0, 0}, {1, 0x10, 1}}}) {
    SCOPED_TRACE(int(t.total_low));
    GridRequests requests;
    StepChanges changes{28};
    QVContextPtr ctx = run_grid_round(
        QV_TEST_COLOUR, t.frames,
        [&](QVContext* c) {
          at_grid_step(c, 28);
          memory(c, w_level) = 12;
          put(c, w_progress_totals, {0, 0, 0, 0, 0x00, t.total_low});
          put(c, w_actor4 + 4, {0, 0, 3});
          put(c, w_actor7_quiet, {1});
          put(c, w_actor8_quiet, {1});
        },
        [&](QVContext* c, int frame) {
          changes.note(c, frame);
          if (frame == 32) {
            // Level 12's record: the upper and the lower tile, one map row apart.
            const std::vector<uint8_t> record = rom_bytes_of(0x13, 0x46E6 + 4 * 12, 4);
            EXPECT_EQ(memory_bytes(c, w_vram_queue, uint16_t(w_vram_queue + 8)),
                      (std::vector<uint8_t>{1, record[2], record[3], record[0], record[2], uint8_t(record[3] + 0x20),
                                            record[1], 0x80}));
            EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{5, 0, 0}));
          }
          if (frame == 64) {
            EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{0, 0, 0}));
            EXPECT_EQ(actor_set(c, w_actor7), t.mark_figure);
          }
        },
        &requests);
    changes.expect(t.changes);
    requests.expect({{64, 0x47}}, t.songs);
    QVContext* c = ctx.get();
    EXPECT_EQ(actor_set(c, w_actor8), t.complete_figure);
    if (t.total_low == 0x98) {
      EXPECT_EQ(memory_bytes(c, w_actor8, uint16_t(w_actor8 + 3)), (std::vector<uint8_t>{0xC8, 0x78, 0x1E}));
    }
    // The closing step has let the figures sound once the slide was over.
    EXPECT_EQ(memory_bytes(c, w_actor8_quiet, uint16_t(w_actor8_quiet + 2)), (std::vector<uint8_t>{0, 0}));
  }
}

// While the background slides no button counts; then the figures may sound
// until A, B or Start (Select alone never) quiets them, requests sound 13
// and ends the wait.
TEST(NumberGridClosing, ClosingButtonAfterTheSlide) {
  struct Case {
    uint8_t slide, pressed, step, quiet;
    int sound;
  };
  for (const Case& t : {Case{2, kButtonA, 31, 1, -1}, Case{0, 0, 31, 0, -1}, Case{0, kSelect, 31, 0, -1},
                        Case{0, kButtonA, 32, 1, 0x13}, Case{0, kButtonB, 32, 1, 0x13}, Case{0, kStart, 32, 1, 0x13}}) {
    SCOPED_TRACE(testing::Message() << int(t.slide) << " " << std::hex << int(t.pressed));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, wait_closing_button, [&](QVContext* c) {
      at_grid_step(c, 31);
      memory(c, w_scroll_slide) = t.slide;
      memory(c, w_joy_pressed) = t.pressed;
      put(c, w_actor8_quiet, {1, 1});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.step);
    EXPECT_EQ(memory_bytes(c, w_actor8_quiet, uint16_t(w_actor8_quiet + 2)), (std::vector<uint8_t>{t.quiet, t.quiet}));
    EXPECT_EQ(requested_sound_effect(c), t.sound);
  }
}

// The level-already-won machine counts the step's frame and runs the step of
// its table: the reward picture on frame 48, the wait of 32 frames, the
// figure at once, the end of the screen.
TEST(NumberGridClosing, WonScreenMachineRunsItsSteps) {
  struct Case {
    uint8_t step, timer, next_step, activity;
    int sound;
  };
  for (const Case& t : {Case{0, 0x2E, 0, 1, -1}, Case{0, 0x2F, 1, 1, 0xDB}, Case{2, 0x1F, 3, 1, -1},
                        Case{4, 0x00, 5, 1, -1}, Case{6, 0x00, 6, 0, -1}}) {
    SCOPED_TRACE(testing::Message() << int(t.step) << " " << std::hex << int(t.timer));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, run_grid_won_level_steps, [&](QVContext* c) {
      at_grid_step(c, t.step);
      memory(c, w_state10_step_timer) = t.timer;
      memory(c, w_level) = 3;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.next_step);
    EXPECT_EQ(memory(c, w_state10_step_timer), t.next_step == t.step ? t.timer + 1 : 0);
    EXPECT_EQ(memory(c, w_screen_activity), t.activity);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
  }
}

// The won screen's figure by the third total's high byte only: below 100
// w_actor7 on the level's mark, else w_actor8 at ($C8, $78); the one shown
// starts quiet.
TEST(NumberGridClosing, WonScreenFigureByTheTotal) {
  struct Case {
    uint8_t total_high, total_low;
    ActorSet mark_figure, complete_figure;
    std::vector<uint8_t> quiet;  // w_actor8_quiet, w_actor7_quiet
  };
  for (const Case& t : {Case{0x00, 0x98, {1, 8, 1}, {0, 0, 0}, {0, 1}}, Case{0x01, 0x00, {0, 0, 0}, {1, 0x10, 1}, {1, 0}}}) {
    SCOPED_TRACE(int(t.total_high));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, show_won_screen_figure, [&](QVContext* c) {
      at_grid_step(c, 4);
      memory(c, w_level) = 41;
      put(c, w_progress_totals, {0, 0, 0, 0, t.total_high, t.total_low});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), 5);
    EXPECT_EQ(actor_set(c, w_actor7), t.mark_figure);
    EXPECT_EQ(actor_set(c, w_actor8), t.complete_figure);
    EXPECT_EQ(memory_bytes(c, w_actor8_quiet, uint16_t(w_actor8_quiet + 2)), t.quiet);
    // Level 41: the bottom row (Y wrapped to 0), column 1.
    const uint16_t shown = t.total_high == 0 ? uint16_t(w_actor7) : uint16_t(w_actor8);
    EXPECT_EQ(memory_bytes(c, shown, uint16_t(shown + 2)),
              t.total_high == 0 ? (std::vector<uint8_t>{0x00, 0x40}) : (std::vector<uint8_t>{0xC8, 0x78}));
  }
}

// The level's mark position into w_actor7's Y and X, HL left on the entry
// (bank 55 and the descent read it again through HL): five rows of ten.
TEST(NumberGridClosing, MarkLookupByLevel) {
  for (const uint8_t level : {0, 9, 10, 37, 49}) {
    SCOPED_TRACE(testing::Message() << "level " << int(level));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, place_mark_figure, [&](QVContext* c) {
      memory(c, w_level) = level;
      put(c, w_actor7, {0x11, 0x22, 0x33});
    });
    QVContext* c = ctx.get();
    const uint8_t y = uint8_t(0xC0 + 0x10 * (level / 10)), x = uint8_t(0x38 + 8 * (level % 10));
    EXPECT_EQ(memory_bytes(c, w_actor7, uint16_t(w_actor7 + 3)), (std::vector<uint8_t>{y, x, 0x33}));
    EXPECT_EQ(qv_hl(c), 0x5AE9 + 2 * level);
  }
}

}  // namespace

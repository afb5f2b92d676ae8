// The first steps of the number grid's round from fixture states on both
// engines, one machine frame per call: the presenter's introduction, the
// choice, the start and run of the covering cycle, the covers made plain, the
// hidden picture drawn under them and the start of the uncovering. The
// figures' runners draw nothing here: the fixtures end the cover figure's
// animations where the cycle waits for them.

#include <algorithm>

#include "support/card_game.h"
#include "support/code_layout.h"

namespace {

constexpr uint8_t kButtonA = 0x01, kButtonB = 0x02, kStart = 0x08;
constexpr uint8_t kStep = 4;
const std::vector<uint8_t> kRevealOrder{5, 9, 8, 1, 2, 3, 4, 6, 7};

void at_step(QVContext* c, uint8_t timer) {
  memory(c, w_state10_step) = kStep;
  memory(c, w_state10_step_timer) = timer;
}

uint8_t step_of(QVContext* c) { return memory(c, w_state10_step); }

std::vector<uint8_t> cell_mask(QVContext* c) { return memory_bytes(c, w_cell_mask, uint16_t(w_cell_mask + 2)); }

uint8_t cell_bit(int cell) { return uint8_t(1 << ((cell - 1) & 7)); }

// Entries 0 and 1: the introduction after 32 frames, then 32 frames once its
// animation has ended (the frames counted again while it runs).
TEST(NumberGridRoundStart, IntroductionWaits) {
  struct Case {
    uint16_t entry;
    uint8_t timer, presenter_timer;
    bool advances;
    uint8_t timer_after;
  };
  for (const Case& t : {Case{start_grid_round, 0x1F, 0, false, 0x1F}, Case{start_grid_round, 0x20, 0, true, 0},
                        Case{wait_grid_introduction, 0x30, 2, false, 0},
                        Case{wait_grid_introduction, 0x1F, 0, false, 0x1F},
                        Case{wait_grid_introduction, 0x20, 0, true, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " timer " << int(t.timer));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      at_step(c, t.timer);
      put(c, uint16_t(w_actor1 + 4), {t.presenter_timer, 0, 0});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(step_of(c), t.advances ? kStep + 1 : kStep);
    EXPECT_EQ(memory(c, w_state10_step_timer), t.timer_after);
    if (t.entry == start_grid_round) {
      EXPECT_EQ(requested_sound_effect(c), t.advances ? 0xD4 : -1);
      EXPECT_EQ(actor_set(c, w_actor1), t.advances ? (ActorSet{1, 4, 1}) : (ActorSet{0, 0, 0}));
    }
  }
}

// Start watches (sub-state 11, the step kept), A plays, B leaves (entry 33);
// each answers with C7 and the presenter's state 3; Start and B stop the
// music. Start, A and B are looked at in that order.
TEST(NumberGridRoundStart, ChoiceToPlayLeaveOrWatch) {
  struct Case {
    uint8_t pressed, step, substate, alt_tiles, timer;
    bool answered, music_stopped;
  };
  for (const Case& t : {Case{kStart | kButtonA, kStep, 11, 1, 5, true, true},
                        Case{kButtonB | kButtonA, kStep + 1, 3, 0, 0, true, false},
                        Case{kButtonB, 0x21, 3, 0, 0, true, true}, Case{0x40, kStep, 3, 0, 5, false, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.pressed));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, choose_grid_round, [&](QVContext* c) {
      at_step(c, 5);
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_game_substate) = 3;
      memory(c, w_screen_alt_tiles) = 0;
      memory(c, w_scene_timer) = 9;
      put(c, w_music_request, {0x01, 0x05});
      put(c, uint16_t(w_actor1 + 4), {0, 0, 0});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(step_of(c), t.step);
    EXPECT_EQ(memory(c, w_state10_step_timer), t.timer);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    EXPECT_EQ(memory(c, w_screen_alt_tiles), t.alt_tiles);
    EXPECT_EQ(memory(c, w_scene_timer), t.substate == 11 ? 0 : 9);
    EXPECT_EQ(requested_sound_effect(c), t.answered ? 0xC7 : -1);
    EXPECT_EQ(actor_set(c, w_actor1), t.answered ? (ActorSet{3, 4, 1}) : (ActorSet{0, 0, 0}));
    EXPECT_EQ(memory_bytes(c, w_music_request, uint16_t(w_music_request + 2)),
              t.music_stopped ? (std::vector<uint8_t>{0xFF, 0x00}) : (std::vector<uint8_t>{0x01, 0x05}));
  }
}

// Entry 3 starts the covering only on the frame its timer equals $40 with the
// presenter's answer ended; the cycle's counters are cleared.
TEST(NumberGridRoundStart, CoveringStartsOnTheSixtyFourthFrame) {
  struct Case {
    uint8_t timer, presenter_timer;
    bool starts;
  };
  for (const Case& t : {Case{0x3F, 0, false}, Case{0x40, 1, false}, Case{0x41, 0, false}, Case{0x40, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "timer " << int(t.timer) << " presenter " << int(t.presenter_timer));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, start_grid_covering, [&](QVContext* c) {
      at_step(c, t.timer);
      put(c, uint16_t(w_actor1 + 4), {t.presenter_timer, 0, 0});
      for (const uint16_t at : {uint16_t(w_reveal_index), uint16_t(w_shuffle_index), uint16_t(w_cell_loop),
                                uint16_t(w_cell_current), uint16_t(w_reveal_tick), uint16_t(w_state10_substep_timer),
                                uint16_t(w_stop_pending)}) {
        memory(c, at) = 7;
      }
      put(c, uint16_t(w_actor2 + 4), {0, 0, 0});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(step_of(c), t.starts ? kStep + 1 : kStep);
    const uint8_t counter = t.starts ? 0 : 7;
    EXPECT_EQ(memory(c, w_reveal_index), counter);
    EXPECT_EQ(memory(c, w_shuffle_index), counter);
    EXPECT_EQ(memory(c, w_cell_loop), counter);
    EXPECT_EQ(memory(c, w_cell_current), counter);
    EXPECT_EQ(memory(c, w_reveal_tick), counter);
    EXPECT_EQ(memory(c, w_state10_substep_timer), counter);
    EXPECT_EQ(memory(c, w_stop_pending), counter);
    EXPECT_EQ(actor_set(c, w_actor2), t.starts ? (ActorSet{1, 0, 0}) : (ActorSet{0, 0, 0}));
  }
}

// The covering cycle from its first frame, its fixture state as entry 3
// leaves it, A pressed on the frames of `presses`; the cover figure's
// animation ends in the frame it starts, unless `animation_frames` keeps it
// running that many frames more.
QVContextPtr run_covering_cycle(int frames, const std::vector<int>& presses, int animation_frames,
                                const std::function<void(QVContext*, int)>& after_frame) {
  int since_cover = 0;
  return run_card_game_frames(
      QV_TEST_MONOCHROME, frames,
      [](QVContext* c) {
        at_step(c, 0);
        for (size_t i = 0; i < kRevealOrder.size(); ++i) memory(c, uint16_t(w_reveal_order + i)) = kRevealOrder[i];
        for (int i = 0; i < 9; ++i) memory(c, uint16_t(w_shuffle_order + i)) = uint8_t(i + 1);
        for (const uint16_t at : {uint16_t(w_reveal_index), uint16_t(w_shuffle_index), uint16_t(w_cell_current),
                                  uint16_t(w_reveal_tick), uint16_t(w_state10_substep_timer),
                                  uint16_t(w_stop_pending)}) {
          memory(c, at) = 0;
        }
        put(c, w_cell_mask, {0, 0});
        put(c, uint16_t(w_actor3 + 4), {0, 0, 0});
      },
      [&](QVContext* c, int frame, const CallRoutine& call) {
        if (frame == 1) since_cover = 0;
        memory(c, w_joy_pressed) = std::count(presses.begin(), presses.end(), frame) ? kButtonA : 0;
        if (step_of(c) == kStep) call(cover_grid_cells);
        if (memory(c, uint16_t(w_actor3 + 4)) != 0 && ++since_cover > animation_frames) {
          memory(c, uint16_t(w_actor3 + 4)) = 0;
          since_cover = 0;
        }
        after_frame(c, frame);
      });
}

// Without A a cell joins the covers every 8 frames in the reveal order; the
// tick that covers the ninth ends the cycle, the shuffle having stopped once
// the ninth was chosen.
TEST(NumberGridRoundStart, CoveringCycleCoversEveryCell) {
  std::vector<std::vector<uint8_t>> masks;
  int last_shuffle = 0;
  QVContextPtr ctx = run_covering_cycle(82, {}, 0, [&](QVContext* c, int frame) {
    if (frame % 8 == 0 && frame <= 80) masks.push_back(cell_mask(c));
    if (memory(c, w_vram_queue) == 1) last_shuffle = frame;
    if (frame == 79) {
      EXPECT_EQ(step_of(c), kStep);
    }
  });
  std::vector<std::vector<uint8_t>> expected{{0, 0}};
  std::vector<uint8_t> mask{0, 0};
  for (const uint8_t cell : kRevealOrder) {
    mask[cell == 9 ? 1 : 0] |= cell == 9 ? 1 : cell_bit(cell);
    expected.push_back(mask);
  }
  // Both engines' frames: the first run's masks, then the second's.
  const std::vector<std::vector<uint8_t>> one_run = expected;
  expected.insert(expected.end(), one_run.begin(), one_run.end());
  EXPECT_EQ(masks, expected);
  EXPECT_EQ(last_shuffle, 72) << "the last tick before the ninth cell was chosen";
  QVContext* c = ctx.get();
  EXPECT_EQ(step_of(c), kStep + 1);
  EXPECT_EQ(memory(c, w_reveal_index), 0);
  EXPECT_EQ(actor_set(c, w_actor3), (ActorSet{0, 0, 0}));
}

// A in the first 8 frames, before the figure has reached a cell: all nine
// bits set by the complement, all nine covers closing, w_actor6 shown.
TEST(NumberGridRoundStart, EarlyStopCoversAllCellsAtOnce) {
  QVContextPtr ctx = run_covering_cycle(4, {3}, 0, [](QVContext* c, int frame) {
    if (frame == 3) {
      EXPECT_EQ(requested_sound_effect(c), 0xC7);
    }
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(step_of(c), kStep + 1);
  EXPECT_EQ(cell_mask(c), (std::vector<uint8_t>{0xFF, 0x01}));
  EXPECT_EQ(actor_set(c, w_actor2), (ActorSet{3, 6, 1}));
  EXPECT_EQ(actor_set(c, w_actor6), (ActorSet{1, 0, 0}));
  EXPECT_EQ(memory(c, w_reveal_index), 0);
}

// A while the figure animates on the first cell is kept and takes effect on
// the first frame its animation has ended; a second press changes nothing.
// The cell under it then counts as covered: it alone is open afterwards.
TEST(NumberGridRoundStart, StopWaitsForTheFigure) {
  QVContextPtr ctx = run_covering_cycle(16, {10, 11}, 4, [](QVContext* c, int frame) {
    if (frame == 10 || frame == 12) {
      EXPECT_EQ(step_of(c), kStep);
      EXPECT_EQ(memory(c, w_stop_pending), 1);
    }
    if (frame == 13) {
      EXPECT_EQ(step_of(c), kStep + 1) << "the figure's animation ended after frame 12";
    }
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(cell_mask(c), (std::vector<uint8_t>{uint8_t(~cell_bit(kRevealOrder[0])), 0x01}));
  EXPECT_EQ(memory(c, w_reveal_index), 0);
}

// Entry 6 makes all nine cells plain covers and removes w_actor6.
TEST(NumberGridRoundStart, AllCellsBecomePlainCovers) {
  QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, cover_all_grid_cells, [](QVContext* c) {
    at_step(c, 3);
    put(c, w_cell_mask, {0x12, 0x00});
    put(c, uint16_t(w_actor6 + 4), {0, 0, 1});
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(cell_mask(c), (std::vector<uint8_t>{0xFF, 0x01}));
  EXPECT_EQ(actor_set(c, w_actor6), (ActorSet{0, 0, 0}));
  EXPECT_EQ(actor_set(c, w_actor2), (ActorSet{1, 0, 0}));
  EXPECT_EQ(step_of(c), kStep + 1);
}

// Entry 7: the hidden digit's picture a row of cells a frame into the map
// under the covers (six by six tiles from 9863); then the presenter at
// (7A, 60) and the next step.
TEST(NumberGridRoundStart, HiddenPictureDrawnRowByRow) {
  constexpr uint8_t kDigit = 4;
  std::vector<int> queued;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_MONOCHROME, 4,
      [](QVContext* c) {
        at_step(c, 0);
        memory(c, w_hidden_number) = kDigit;
        memory(c, w_reveal_index) = 0;
        for (uint16_t at = 0x9860; at < 0x9920; ++at) memory(c, at) = 0x7F;
      },
      [&](QVContext* c, int frame, const CallRoutine& call) {
        if (step_of(c) != kStep) return;
        call(draw_hidden_picture_row);
        if (memory(c, w_vram_queue) == 1) queued.push_back(frame);
        if (frame < 3) {
          EXPECT_EQ(memory(c, w_reveal_index), frame);
          EXPECT_EQ(memory(c, uint16_t(w_vram_queue + 37)), 0x80);
        }
      });
  QVContext* c = ctx.get();
  EXPECT_EQ(queued, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  const std::vector<uint8_t> picture = rom_bytes_of(kCounterScreensBank, uint16_t(0x6709 + 36 * kDigit), 36);
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(memory_bytes(c, uint16_t(0x9863 + 0x20 * row), uint16_t(0x9869 + 0x20 * row)),
              std::vector<uint8_t>(picture.begin() + 6 * row, picture.begin() + 6 * row + 6))
        << "tile row " << row;
    EXPECT_EQ(memory(c, uint16_t(0x9869 + 0x20 * row)), 0x7F);
  }
  EXPECT_EQ(memory(c, w_reveal_index), 0);
  EXPECT_EQ(memory_bytes(c, w_actor1, uint16_t(w_actor1 + 2)), (std::vector<uint8_t>{0x7A, 0x60}));
  EXPECT_EQ(step_of(c), kStep + 1);
}

// Entry 8: after 32 frames the uncovering's sub-step and its timer start at 0.
TEST(NumberGridRoundStart, UncoveringStartsAfterThirtyTwoFrames) {
  for (const uint8_t timer : {0x1F, 0x20}) {
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, start_grid_uncovering, [&](QVContext* c) {
      at_step(c, timer);
      put(c, w_state10_substep, {6, 9});
    });
    QVContext* c = ctx.get();
    const bool starts = timer == 0x20;
    EXPECT_EQ(step_of(c), starts ? kStep + 1 : kStep);
    EXPECT_EQ(memory_bytes(c, w_state10_substep, uint16_t(w_state10_substep + 2)),
              starts ? (std::vector<uint8_t>{0, 0}) : (std::vector<uint8_t>{6, 9}));
  }
}

}  // namespace

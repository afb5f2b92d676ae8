// The grid game's guess, verdict and reward steps from fixture states on both
// engines: where the guess starts, the presenter-timed confirmation, the
// covers left open, the verdict and its level bit, the branch to the reward
// or the slide, the jump of w_actor4 and the reward sequence up to the level
// marks.

#include "support/number_grid.h"

namespace {

constexpr uint8_t kButtonA = 0x01, kRight = 0x10;
constexpr uint16_t kPresenterFrame = w_actor1 + 2, kPresenterTimer = w_actor1 + 4;

// From frame 32, once the presenter stands, the marker goes under digit 0,
// or under the hidden digit when all nine cells were bought.
TEST(NumberGridGuess, GuessStartsAtZeroOrTheBoughtDigit) {
  struct Case {
    uint8_t timer, presenter_timer, reveal_index, step, chosen;
  };
  for (const Case& t : {Case{0x1F, 0, 0x80, 10, 0xEE}, Case{0x20, 1, 0x80, 10, 0xEE}, Case{0x20, 0, 0x80, 11, 7},
                        Case{0x20, 0, 8, 11, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.timer) << " " << int(t.reveal_index));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, start_guess, [&](QVContext* c) {
      at_grid_step(c, 10);
      memory(c, w_state10_step_timer) = t.timer;
      memory(c, kPresenterTimer) = t.presenter_timer;
      memory(c, w_reveal_index) = t.reveal_index;
      memory(c, w_hidden_number) = 7;
      memory(c, w_chosen_number) = 0xEE;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.step);
    EXPECT_EQ(memory(c, w_chosen_number), t.chosen);
    if (t.step == 11) {
      EXPECT_EQ(memory_bytes(c, w_actor1, uint16_t(w_actor1 + 2)), (std::vector<uint8_t>{0x98, uint8_t(0x10 * (t.chosen + 1))}));
      EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{9, 4, 1}));
    }
  }
}

// A confirms; anything else stays in the choice (Right moves the marker with
// sound C6). The confirmation sound C7 waits for the presenter's frame $11
// with its timer at 1.
TEST(NumberGridGuess, ConfirmedInStepWithThePresenter) {
  struct Case {
    uint16_t routine;
    uint8_t step, pressed, frame, timer, next_step;
    int sound;
  };
  for (const Case& t : {Case{choose_digit, 11, kButtonA, 0, 0, 12, -1}, Case{choose_digit, 11, kRight, 0, 0, 11, 0xC6},
                        Case{confirm_guess_sound, 12, 0, 0x11, 1, 13, 0xC7},
                        Case{confirm_guess_sound, 12, 0, 0x11, 2, 12, -1},
                        Case{confirm_guess_sound, 12, 0, 0x10, 1, 12, -1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " " << int(t.pressed) << " " << int(t.frame) << " "
                                    << int(t.timer));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, t.routine, [&](QVContext* c) {
      at_grid_step(c, t.step);
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, kPresenterFrame) = t.frame;
      memory(c, kPresenterTimer) = t.timer;
    });
    EXPECT_EQ(memory(ctx.get(), w_state10_step), t.next_step);
    EXPECT_EQ(requested_sound_effect(ctx.get()), t.sound);
  }
}

// The covers' animation (step 14) and the presenter's after B (step 33) are
// waited for until their timers read 0.
TEST(NumberGridGuess, WaitsForTheFiguresToStand) {
  struct Case {
    uint16_t routine, timer_byte;
    uint8_t step, timer, next_step;
  };
  for (const Case& t : {Case{wait_covers_still, w_actor2 + 4, 14, 1, 14}, Case{wait_covers_still, w_actor2 + 4, 14, 0, 15},
                        Case{wait_presenter_after_leaving, kPresenterTimer, 33, 2, 33},
                        Case{wait_presenter_after_leaving, kPresenterTimer, 33, 0, 34}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " " << int(t.timer));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      at_grid_step(c, t.step);
      memory(c, t.timer_byte) = t.timer;
    });
    EXPECT_EQ(memory(ctx.get(), w_state10_step), t.next_step);
  }
}

// On frame 45 exactly the covers still closed open (cell 9 alone counts);
// with none closed the wait for their animation (step 14) is skipped.
TEST(NumberGridGuess, RemainingCoversOpenOnFrame45) {
  struct Case {
    uint8_t timer, mask_low, mask_high, step;
    ActorSet covers;
  };
  for (const Case& t : {Case{0x2C, 0x10, 0, 13, {0, 0, 0}}, Case{0x2E, 0x10, 0, 13, {0, 0, 0}},
                        Case{0x2D, 0x10, 0, 14, {2, 6, 1}}, Case{0x2D, 0, 1, 14, {2, 6, 1}},
                        Case{0x2D, 0, 0, 15, {0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.timer) << " " << int(t.mask_low) << int(t.mask_high));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, open_remaining_covers, [&](QVContext* c) {
      at_grid_step(c, 13);
      memory(c, w_state10_step_timer) = t.timer;
      put(c, w_cell_mask, {t.mask_low, t.mask_high});
    });
    EXPECT_EQ(memory(ctx.get(), w_state10_step), t.step);
    EXPECT_EQ(actor_set(ctx.get(), w_actor2), t.covers);
  }
}

// From frame 12 the verdict: the hidden digit gets sound DC, w_level_bit2_set
// and the level's bit in w_level_bits2 (level 13: bit 5 of its second
// byte); any other digit sound D7 and no bit.
TEST(NumberGridGuess, VerdictSetsTheLevelBitOnlyForTheHiddenDigit) {
  struct Case {
    uint8_t timer, chosen, step;
    int sound;
    uint8_t bit_set, bits;
  };
  for (const Case& t : {Case{0x0B, 4, 15, -1, 0, 0x01}, Case{0x0C, 4, 16, 0xDC, 1, 0x21},
                        Case{0x0C, 5, 16, 0xD7, 0, 0x01}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.timer) << " " << int(t.chosen));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, judge_guess, [&](QVContext* c) {
      at_grid_step(c, 15);
      memory(c, w_state10_step_timer) = t.timer;
      memory(c, w_level) = 13;
      memory(c, w_hidden_number) = 4;
      memory(c, w_chosen_number) = t.chosen;
      memory(c, w_level_bit2_set) = 0;
      put(c, w_level_bits2, {0x00, 0x01, 0x00});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.step);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    EXPECT_EQ(memory(c, w_level_bit2_set), t.bit_set);
    EXPECT_EQ(memory_bytes(c, w_level_bits2, uint16_t(w_level_bits2 + 3)), (std::vector<uint8_t>{0x00, t.bits, 0x00}));
  }
}

// From frame 32, on the presenter's frame $16, the presenter is stopped and
// the round branches: a right guess to the reward (17), a wrong one to the
// slide (34), each from its first frame.
TEST(NumberGridGuess, BranchToTheRewardOrTheSlide) {
  struct Case {
    uint8_t timer, frame, chosen, step;
  };
  for (const Case& t : {Case{0x1F, 0x16, 3, 16}, Case{0x20, 0x15, 3, 16}, Case{0x20, 0x16, 3, 17},
                        Case{0x21, 0x16, 9, 34}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.timer) << " " << int(t.frame) << " " << int(t.chosen));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, branch_on_guess, [&](QVContext* c) {
      at_grid_step(c, 16);
      memory(c, w_state10_step_timer) = t.timer;
      put(c, kPresenterFrame, {t.frame, 0, 1, 4, 9});
      memory(c, w_hidden_number) = 3;
      memory(c, w_chosen_number) = t.chosen;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.step);
    EXPECT_EQ(memory(c, w_state10_step_timer), t.step == 16 ? t.timer : 0);
    EXPECT_EQ(actor_set(c, w_actor1), t.step == 16 ? (ActorSet{9, 4, 1}) : (ActorSet{0, 0, 0}));
  }
}

// Sound D0 on frame 48, then 32 frames of the jump: Y follows the steps in
// the order used, X two pixels a frame; Y ends where it started, X 64
// pixels further right.
TEST(NumberGridGuess, RewardJumpLasts32Frames) {
  static constexpr int kHeights[32] = {-3, -3, -2, -2, -2, -1, -1, -1, -1, 0, -1, 0, -1, 0, 0, 0,
                                       0,  0,  0,  1,  0,  1,  0,  1,  1,  1, 1,  2, 2,  2, 3, 3};
  GridRequests requests;
  StepChanges changes{17};
  QVContextPtr ctx = run_grid_round(
      QV_TEST_COLOUR, 80,
      [](QVContext* c) {
        at_grid_step(c, 17);
        put(c, w_actor4, {0x60, 0x30});
      },
      [&](QVContext* c, int frame) {
        changes.note(c, frame);
        if (frame == 48) {
          EXPECT_EQ(memory(c, w_actor4_motion), 0x20);
        }
        if (frame > 48) {
          int y = 0x60;
          for (int k = 0; k < frame - 48; ++k) y += kHeights[k];
          EXPECT_EQ(memory(c, w_actor4), uint8_t(y)) << frame;
          EXPECT_EQ(memory(c, w_actor4 + 1), uint8_t(0x30 + 2 * (frame - 48))) << frame;
        }
      },
      &requests);
  changes.expect({{48, 18}, {80, 19}});
  requests.expect({{48, 0xD0}}, {});
  EXPECT_EQ(memory_bytes(ctx.get(), w_actor4, uint16_t(w_actor4 + 2)), (std::vector<uint8_t>{0x60, 0x70}));
}

// Sound DB on frame 48 with w_actor4's one-shot at ($60, $88) and the block
// filled (its lower rows only on the colour model); the picture once the
// one-shot has ended; 30 frames on w_actor4 at ($5E, $8C) with song 011A, its
// loop 30 frames later, 32 frames more, the climb to Y $47 (23 frames), the
// slide 32 frames later with sound 4C, and once the slide has ended w_actor7
// on the level's mark and w_actor4 above it.
TEST(NumberGridGuess, RewardSequenceUpToTheLevelMarks) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    GridRequests requests;
    StepChanges changes{19};
    std::vector<int> queued;
    QVContextPtr ctx = run_grid_round(
        model, 216,
        [](QVContext* c) {
          at_grid_step(c, 19);
          memory(c, w_level) = 27;
        },
        [&](QVContext* c, int frame) {
          changes.note(c, frame);
          if (memory(c, w_vram_queue) != 0) queued.push_back(frame);
          if (frame == 48) {
            EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{2, 4, 1}));
            EXPECT_EQ(memory_bytes(c, w_actor4, uint16_t(w_actor4 + 2)), (std::vector<uint8_t>{0x60, 0x88}));
            EXPECT_EQ(memory_bytes(c, uint16_t(w_vram_queue + 1), uint16_t(w_vram_queue + 38)),
                      rom_bytes_of(0x13, model == QV_TEST_COLOUR ? 0x68A5 : 0x6899, 37));
          }
          if (frame == 60) memory(c, w_actor4 + 6) = 0;  // the one-shot ends
          if (frame == 61) {
            EXPECT_EQ(memory_bytes(c, uint16_t(w_vram_queue + 1), uint16_t(w_vram_queue + 38)),
                      rom_bytes_of(0x13, 0x68CA, 37));
          }
          if (frame == 91) {
            EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{5, 0, 0}));
            EXPECT_EQ(memory_bytes(c, w_actor4, uint16_t(w_actor4 + 2)), (std::vector<uint8_t>{0x5E, 0x8C}));
          }
          if (frame == 121) {
            EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{4, 8, 1}));
          }
          if (frame == 208) {
            EXPECT_EQ(memory(c, w_scroll_slide), 2);
          }
          if (frame == 215) memory(c, w_scroll_slide) = 0;  // the slide ends
        },
        &requests);
    changes.expect({{48, 20}, {61, 21}, {91, 22}, {121, 23}, {153, 24}, {176, 25}, {208, 26}, {216, 27}});
    requests.expect({{48, 0xDB}, {208, 0x4C}}, {{91, 0x1A}});
    EXPECT_EQ(queued, (std::vector<int>{48, 61, 48, 61}));
    // Level 27: row 2, column 7.
    QVContext* c = ctx.get();
    EXPECT_EQ(memory_bytes(c, w_actor7, uint16_t(w_actor7 + 2)), (std::vector<uint8_t>{0xE0, 0x70}));
    EXPECT_EQ(memory(c, w_screen_scratch), 0xE0);
    EXPECT_EQ(memory_bytes(c, w_actor4, uint16_t(w_actor4 + 2)), (std::vector<uint8_t>{0x47, 0x70}));
  }
}

}  // namespace

// Game state 10's steps, its round machine and its too-few-units machine, run
// from fixture states through their entries on both engines.

#include "support/card_game.h"
#include "support/level_state.h"

namespace {

// Both engines from `address` (called) until PC first reaches `end`: where a
// machine's dispatch lands.
QVContextPtr run_grid_until(int model, uint16_t address, uint16_t end, const std::function<void(QVContext*)>& fixture) {
  QVContextPtr runs[2];
  const Engine engines[2] = {Engine::interpreter, Engine::dispatcher};
  for (int e = 0; e < 2; ++e) {
    runs[e] = started_cartridge(model);
    card_game_fixture(fixture)(runs[e].get());
    push_word(runs[e].get(), kReturnMarker);
    run_until(runs[e].get(), address, end, engines[e]);
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
  return std::move(runs[1]);
}

uint16_t stacked_word(QVContext* c, int depth = 0) {
  const uint16_t at = uint16_t(c->sp + 2 * depth);
  return uint16_t(memory(c, at) | memory(c, uint16_t(at + 1)) << 8);
}

// Each frame the slide's step comes first while one is asked for, then the
// step's frame is counted (wrapping) and the step of the table runs.
TEST(NumberGridSteps, RoundMachineSlidesCountsAndDispatches) {
  struct Case {
    uint8_t step, timer;
    uint16_t handler;
  };
  for (const Case& t : {Case{0, 0, 0x567B}, Case{2, 7, 0x56A6}, Case{7, 0xFF, 0x57E0}, Case{16, 1, 0x591E},
                        Case{31, 2, 0x5AB7}, Case{33, 0, 0x5AE1}, Case{34, 0, 0x5A0A}, Case{36, 9, 0x5ADC}}) {
    SCOPED_TRACE(testing::Message() << "step " << int(t.step));
    QVContextPtr ctx = run_grid_until(QV_TEST_COLOUR, run_number_grid_round, t.handler, [&](QVContext* c) {
      memory(c, w_state10_step) = t.step;
      memory(c, w_state10_step_timer) = t.timer;
      memory(c, w_scroll_slide) = 0;
    });
    expect_bytes(ctx.get(), {{w_state10_step, t.step}, {w_state10_step_timer, uint8_t(t.timer + 1)}});
    EXPECT_EQ(stacked_word(ctx.get()), kReturnMarker) << "the step returns to the machine's caller";
  }
  for (const uint16_t machine :
       {uint16_t(run_number_grid_round), uint16_t(run_too_few_grid_steps), uint16_t(run_grid_won_level_steps)}) {
    QVContextPtr sliding = run_grid_until(QV_TEST_MONOCHROME, machine, 0x4443, [](QVContext* c) {
      memory(c, w_scroll_slide) = 2;
      memory(c, w_state10_step_timer) = 5;
    });
    EXPECT_EQ(memory(sliding.get(), w_state10_step_timer), 5) << "the slide before the count";
    EXPECT_EQ(stacked_word(sliding.get(), 1), kReturnMarker);
  }
}

// The too-few machine's table, and each of its own steps from its fixture:
// what it waits for, what it sets when it moves on.
TEST(NumberGridSteps, TooFewMachineSteps) {
  const uint16_t table[8] = {0x5B6C, 0x5B88, 0x5B90, 0x5BA0, 0x5B88, 0x5A0A, 0x5AB7, 0x5ADC};
  for (uint8_t step = 0; step < 8; ++step) {
    run_grid_until(QV_TEST_COLOUR, run_too_few_grid_steps, table[step],
                   [&](QVContext* c) { memory(c, w_state10_step) = step; });
  }
  struct Case {
    const char* what;
    uint8_t step, timer, actor1_timer, pressed;
    bool advances;
  };
  for (const Case& t : {Case{"step 0, frame 15", 0, 14, 0, 0, false}, Case{"step 0, frame 16", 0, 15, 0, 0, true},
                        Case{"step 1, A during the animation", 1, 0, 3, PAD_A, false},
                        Case{"step 1, the animation over", 1, 0, 0, 0, true},
                        Case{"step 2, A", 2, 0, 0, PAD_A, true}, Case{"step 2, B", 2, 0, 0, PAD_B, true},
                        Case{"step 2, Start", 2, 0, 0, PAD_START, false},
                        Case{"step 2, frame 63", 2, 62, 0, 0, false}, Case{"step 2, frame 64", 2, 63, 0, 0, true},
                        Case{"step 3", 3, 0, 0, 0, true}}) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, run_too_few_grid_steps, [&](QVContext* c) {
      memory(c, w_state10_step) = t.step;
      memory(c, w_state10_step_timer) = t.timer;
      memory(c, w_joy_pressed) = t.pressed;
      put(c, w_actor1, {0x40, 0x50, 0, 0, t.actor1_timer, 0, 9});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_state10_step), t.advances ? t.step + 1 : t.step);
    EXPECT_EQ(memory(c, w_state10_step_timer), t.advances ? 0 : t.timer + 1);
    const int sound = take_sound_effect(c);
    if (t.advances && t.step == 0) {
      EXPECT_EQ(sound, 0xD4);
      EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{7, 4, 1}));
      EXPECT_EQ(memory(c, w_actor1), 0x79) << "the presenter lowered";
    } else if (t.step == 3) {
      EXPECT_EQ(sound, 0xD5);
      EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{3, 4, 1}));
    } else {
      EXPECT_EQ(sound, -1);
      EXPECT_EQ(memory(c, w_actor1 + 6), 9) << "the presenter left alone";
    }
  }
}

// Step 2 passes on its own 64th frame without a button; Start, held down
// every frame, does not shorten it.
TEST(NumberGridSteps, TooFewWaitTimesOutOnItsSixtyFourthFrame) {
  run_card_game_frames(
      QV_TEST_COLOUR, run_too_few_grid_steps, 64,
      [](QVContext* c) {
        memory(c, w_state10_step) = 2;
        memory(c, w_state10_step_timer) = 0;
        memory(c, w_joy_pressed) = PAD_START;
      },
      [](QVContext* c, int frame) {
        EXPECT_EQ(memory(c, w_state10_step), frame < 64 ? 2 : 3) << "frame " << frame;
        memory(c, w_joy_pressed) = PAD_START;
      });
}

// The play steps run their machine and the figures, and move on once the
// screen's activity reads 0 (the end of the screen here, or a step still
// waiting on the presenter).
TEST(NumberGridSteps, PlayStepsLeaveWhenTheirScreenEnds) {
  struct Case {
    uint16_t entry;
    uint8_t substate, step;
    bool ends;
  };
  for (const Case& t : {Case{play_number_grid, 4, 32, true}, Case{play_number_grid, 4, 36, true},
                        Case{play_number_grid_too_few, 8, 7, true}, Case{play_number_grid_too_few, 8, 1, false}}) {
    for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
      SCOPED_TRACE(testing::Message() << model_name(model) << " sub-state " << int(t.substate) << " step "
                                      << int(t.step));
      QVContextPtr ctx = run_card_game_routine(model, t.entry, [&](QVContext* c) {
        memory(c, w_game_substate) = t.substate;
        memory(c, w_state10_step) = t.step;
        memory(c, w_scroll_slide) = 0;
        memory(c, w_screen_activity) = 1;
        memory(c, w_scene_timer) = 7;
        memory(c, w_actor1 + 4) = 1;
        memory(c, w_actor2 + 6) = 1;
        put(c, w_cell_mask, {0x5A, 0x01});
      });
      QVContext* c = ctx.get();
      EXPECT_EQ(memory(c, w_game_substate), t.ends ? t.substate + 1 : t.substate);
      EXPECT_EQ(memory(c, w_scene_timer), t.ends ? 0 : 7);
      EXPECT_EQ(memory(c, w_cell_loop), 0) << "the covers drawn, the cell count cleared";
    }
  }
}

// The closing waits last 40 frames (the screens' own keep the activity at
// $80 every frame); after Start, 64 frames count from the first one with the
// presenter's animation over.
TEST(NumberGridSteps, ClosingAndAfterStartWaits) {
  struct Case {
    uint16_t entry;
    uint8_t substate;
    int frames;
    uint8_t activity;
  };
  for (const Case& t : {Case{close_number_grid, 5, 40, 1}, Case{close_number_grid_screen, 9, 40, 0x80},
                        Case{close_number_grid_screen, 21, 40, 0x80}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " sub-state " << std::dec << int(t.substate));
    run_card_game_frames(
        QV_TEST_COLOUR, t.entry, t.frames,
        [&](QVContext* c) {
          memory(c, w_game_substate) = t.substate;
          memory(c, w_scene_timer) = 0;
          memory(c, w_screen_activity) = 1;
        },
        [&](QVContext* c, int frame) {
          EXPECT_EQ(memory(c, w_game_substate), frame < t.frames ? t.substate : t.substate + 1) << "frame " << frame;
          EXPECT_EQ(memory(c, w_screen_activity), t.activity);
          memory(c, w_screen_activity) = 1;
        });
  }
  // The presenter idle.
  run_card_game_frames(
      QV_TEST_MONOCHROME, wait_after_number_grid_start, 64,
      [](QVContext* c) {
        memory(c, w_game_substate) = 11;
        memory(c, w_scene_timer) = 0;
        memory(c, w_actor1 + 4) = 0;
      },
      [](QVContext* c, int frame) {
        EXPECT_EQ(memory(c, w_game_substate), frame < 64 ? 11 : 12) << "frame " << frame;
      });
}

// Start skips the demonstration (music stopped, sound 13, counted as shown)
// unless w_actor4 is in state 2; its state is copied each frame. The
// demonstration's machine is at its end step, which ends the screen, so the
// step moves on either way.
TEST(NumberGridSteps, DemonstrationStartSkipsUnlessTheFigureJumps) {
  struct Case {
    uint8_t progress_mode, actor4_state, pressed;
    bool skips;
  };
  for (const Case& t : {Case{0, 1, PAD_START, true}, Case{0x10, 4, PAD_START, true}, Case{0, 2, PAD_START, false},
                        Case{0, 1, PAD_A, false}}) {
    SCOPED_TRACE(testing::Message() << int(t.progress_mode) << " " << int(t.actor4_state) << " " << int(t.pressed));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, play_number_grid_demo, [&](QVContext* c) {
      memory(c, w_game_substate) = 15;
      memory(c, w_state10_step) = 43;
      memory(c, w_demo_pending) = 1;
      memory(c, w_progress_mode) = t.progress_mode;
      memory(c, w_screen_activity) = 1;
      memory(c, w_actor4 + 6) = t.actor4_state;
      memory(c, w_joy_pressed) = t.pressed;
      put(c, w_music_request, {0x11, 0x22});
    });
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_demo_actor_state, t.actor4_state}, {w_game_substate, 16}, {w_demo_pending, 0}});
    expect_bytes(c, {{w_music_request, uint8_t(t.skips ? 0xFF : 0x11)}, {w_music_request + 1, uint8_t(t.skips ? 0 : 0x22)}});
    EXPECT_EQ(take_sound_effect(c), t.skips ? 0x13 : -1);
  }
}

// While the demonstration is still pending, Start counts only under progress
// mode $10; once shown it counts in every mode, except while w_actor4 is in
// state 2. The script waits in its first step meanwhile.
TEST(NumberGridSteps, DemonstrationStartWhilePending) {
  struct Case {
    uint8_t pending, progress_mode, actor4_state;
    bool skips;
  };
  for (const Case& t : {Case{1, 0, 1, false}, Case{1, 1, 1, false}, Case{1, 0x10, 1, true}, Case{1, 0x10, 2, false},
                        Case{0, 0, 1, true}, Case{0, 3, 1, true}, Case{0, 0, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "pending " << int(t.pending) << " mode " << int(t.progress_mode) << " state "
                                    << int(t.actor4_state));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, play_number_grid_demo, [&](QVContext* c) {
      memory(c, w_game_substate) = 15;
      memory(c, w_state10_step) = 0;
      memory(c, w_state10_step_timer) = 0;
      memory(c, w_demo_pending) = t.pending;
      memory(c, w_progress_mode) = t.progress_mode;
      memory(c, w_screen_activity) = 1;
      memory(c, w_actor4 + 6) = t.actor4_state;
      memory(c, w_joy_pressed) = PAD_START;
      put(c, w_music_request, {0x11, 0x22});
    });
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_game_substate, uint8_t(t.skips ? 16 : 15)},
                     {w_demo_pending, uint8_t(t.skips ? 0 : t.pending)},
                     {w_state10_step, 0},
                     {w_music_request, uint8_t(t.skips ? 0xFF : 0x11)}});
    EXPECT_EQ(take_sound_effect(c), t.skips ? 0x13 : -1);
  }
}

// The restore step puts the counter's three saved bytes back, the lowest
// saved first, and sends the state back to its set-up.
TEST(NumberGridSteps, RestoreStepPutsTheSavedCounterBack) {
  QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, restore_number_grid_counter, [](QVContext* c) {
    memory(c, w_game_substate) = 18;
    put(c, w_counter_backup, {0x56, 0x34, 0x12});
    put_counter6(c, 0x450);
  });
  EXPECT_EQ(bcd_high_first(ctx.get(), w_bcd_counter6, 3), 0x123456u);
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 2);
}

}  // namespace

// The counter screens' entries, step advances and waits, the steps of game
// state 4, the update lists and the VBlank handler, run from fixture states
// through their entries on both engines.

#include <functional>

#include "support/code_layout.h"
#include "support/level_state.h"

namespace {

constexpr uint8_t kCounterBank = 0x13;
constexpr uint16_t kScratch = w_lock_camera_x;  // lists and counts written for the tests, over the camera's lock

std::function<void(QVContext*)> counter_fixture(const std::function<void(QVContext*)>& fixture) {
  return [fixture](QVContext* c) {
    map_rom_bank(c, kCounterBank);
    qv_write8(c, 0xFF70, 1);
    fixture(c);
  };
}

QVContextPtr run_counter_routine(int model, uint16_t address, const std::function<void(QVContext*)>& fixture) {
  QVContextPtr ctx = run_on_both_engines(model, address, counter_fixture(fixture));
  expect_rom_code_translated(ctx.get());
  return ctx;
}

// The routine once a frame, `frames` times, on both engines; `each` sees each
// engine's machine after every call (frame 1 first).
QVContextPtr run_counter_frames(int model, uint16_t address, int frames, const std::function<void(QVContext*)>& fixture,
                                const std::function<void(QVContext*, int)>& each = {}) {
  QVContextPtr runs[2];
  const Engine engines[2] = {Engine::interpreter, Engine::dispatcher};
  for (int e = 0; e < 2; ++e) {
    runs[e] = started_cartridge(model);
    counter_fixture(fixture)(runs[e].get());
    for (int frame = 1; frame <= frames; ++frame) {
      push_word(runs[e].get(), kReturnMarker);
      run_until(runs[e].get(), address, kReturnMarker, engines[e]);
      if (each) each(runs[e].get(), frame);
    }
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
  return std::move(runs[1]);
}

// Advances move their machine on and restart its counter, returning A = 0.
TEST(CounterScreenSteps, AdvancesMoveTheirMachineOn) {
  struct Case {
    uint16_t entry, step, timer;
  };
  for (const Case& t : {Case{next_screen_substate, w_game_substate, w_scene_timer},
                        Case{next_state4_step, w_state4_step, w_state4_step_timer},
                        Case{next_state10_step, w_state10_step, w_state10_step_timer},
                        Case{next_demo_fade_step, w_demo_fade_step, w_demo_fade_timer}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    QVContextPtr ctx = run_counter_routine(QV_TEST_COLOUR, t.entry, [&](QVContext* c) {
      memory(c, t.step) = 7;
      memory(c, t.timer) = 0x33;
      c->a = 0x5A;
    });
    expect_bytes(ctx.get(), {{t.step, 8}, {t.timer, 0}});
    EXPECT_EQ(ctx->a, 0);
  }
}

// A wait advances only on the frame its counter equals its value; a counter
// already past it waits for the 8-bit wrap.
TEST(CounterScreenSteps, WaitsAdvanceOnTheirFrameOnly) {
  struct Case {
    uint16_t entry, step, timer;
    uint8_t value;
  };
  for (const Case& t : {Case{wait_state4_16_frames, w_state4_step, w_state4_step_timer, 16},
                        Case{wait_state4_32_frames, w_state4_step, w_state4_step_timer, 32},
                        Case{wait_state4_64_frames, w_state4_step, w_state4_step_timer, 64},
                        Case{wait_state10_16_frames, w_state10_step, w_state10_step_timer, 16},
                        Case{wait_state10_32_frames, w_state10_step, w_state10_step_timer, 32},
                        Case{wait_state10_64_frames, w_state10_step, w_state10_step_timer, 64}}) {
    for (const uint8_t timer : {uint8_t(t.value - 1), t.value, uint8_t(t.value + 1)}) {
      SCOPED_TRACE(testing::Message() << std::hex << t.entry << " timer " << int(timer));
      QVContextPtr ctx = run_counter_routine(QV_TEST_MONOCHROME, t.entry, [&](QVContext* c) {
        memory(c, t.step) = 3;
        memory(c, t.timer) = timer;
      });
      const bool advances = timer == t.value;
      expect_bytes(ctx.get(), {{t.step, uint8_t(advances ? 4 : 3)}, {t.timer, uint8_t(advances ? 0 : timer)}});
    }
  }
}

// Each entry writes its mode and clears the lists the last VBlank consumed
// (colour only for the attributes), keeps a list still waiting, then runs the
// restore step: the lent counter back, sub-state 2, the timer kept.
TEST(CounterScreenSteps, EntriesClearUsedListsAndRunTheirStep) {
  struct Case {
    int model;
    uint16_t entry;
    uint8_t mode, restore_substate;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, run_card_game_screen, 0, 14},
                        Case{QV_TEST_MONOCHROME, run_card_game_screen, 0, 14},
                        Case{QV_TEST_COLOUR, run_number_grid_screen, 1, 18}}) {
    SCOPED_TRACE(testing::Message() << model_name(t.model) << " " << std::hex << t.entry);
    QVContextPtr ctx = run_counter_routine(t.model, t.entry, [&](QVContext* c) {
      memory(c, w_screen_mode) = 0x77;
      for (uint16_t a = w_vram_queue; a < w_vram_queue_attr + w_vram_queue_attr.size; ++a) memory(c, a) = 0x5A;
      memory(c, w_vram_queue) = 0;
      memory(c, w_vram_queue_attr) = 0;
      memory(c, w_game_substate) = t.restore_substate;
      memory(c, w_scene_timer) = 9;
      put(c, w_counter_backup, {0x45, 0x01, 0x02});
      put(c, w_bcd_counter6, {0x09, 0x99, 0x99});
      put(c, w_bcd_counter3, {0x09, 0x99});
    });
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_screen_mode, t.mode}, {w_game_substate, 2}, {w_scene_timer, 9}, {0xD26F, 0}});
    EXPECT_EQ(memory(c, 0xD2AF), is_colour(t.model) ? 0 : 0x5A) << "the attribute list";
    if (t.mode == 0) {
      expect_bytes(c, {{w_bcd_counter3, 0x01}, {w_bcd_counter3 + 1, 0x45}});
    } else {
      expect_bytes(c, {{w_bcd_counter6, 0x02}, {w_bcd_counter6 + 1, 0x01}, {w_bcd_counter6 + 2, 0x45}});
    }
  }
  QVContextPtr waiting = run_counter_routine(QV_TEST_COLOUR, run_card_game_screen, [](QVContext* c) {
    for (uint16_t a = w_vram_queue; a < w_vram_queue_attr + w_vram_queue_attr.size; ++a) memory(c, a) = 0x5A;
    memory(c, w_game_substate) = 14;
  });
  EXPECT_EQ(memory(waiting.get(), 0xD231), 0x5A);
  EXPECT_EQ(memory(waiting.get(), 0xD271), 0x5A);
}

// The closing wait lasts 40 frames, then all sound stops.
TEST(CounterScreenSteps, ClosingWaitLastsFortyFrames) {
  run_counter_frames(QV_TEST_COLOUR, close_card_game, 40,
                     [](QVContext* c) { memory(c, w_game_substate) = 5; },
                     [](QVContext* c, int frame) {
                       EXPECT_EQ(memory(c, w_game_substate), frame < 40 ? 5 : 6) << "frame " << frame;
                     });
}

// After Start: the step advances on the 64th frame with the figure idle.
TEST(CounterScreenSteps, AfterStartWaitLastsSixtyFourFrames) {
  run_counter_frames(
      QV_TEST_MONOCHROME, wait_after_card_game_start, 64,
      [](QVContext* c) {
        memory(c, w_game_substate) = 7;
        memory(c, w_scene_timer) = 0;
        memory(c, w_actor2 + 4) = 0;
      },
      [](QVContext* c, int frame) {
        EXPECT_EQ(memory(c, w_game_substate), frame < 64 ? 7 : 8) << "frame " << frame;
      });
}

// The play step: the round machine until the activity reads 0, then on; on
// the level-already-won screen B leaves at once with sound 13.
TEST(CounterScreenSteps, PlayStepLeavesWhenTheRoundEnds) {
  struct Case {
    uint8_t activity, alt_tiles, pressed, substate, sound;
  };
  for (const Case& t : {Case{1, 0, 0, 4, 0}, Case{0, 0, 0, 5, 0}, Case{2, 2, PAD_B, 5, 0x13}, Case{2, 2, PAD_A, 4, 0},
                        Case{1, 1, PAD_B, 4, 0}, Case{3, 0, 0, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << int(t.activity) << " " << int(t.alt_tiles) << " " << int(t.pressed));
    QVContextPtr ctx = run_counter_routine(QV_TEST_COLOUR, play_card_game, [&](QVContext* c) {
      memory(c, w_game_substate) = 4;
      memory(c, w_state4_step) = 0;
      memory(c, w_screen_activity) = t.activity;
      memory(c, w_screen_alt_tiles) = t.alt_tiles;
      memory(c, w_joy_pressed) = t.pressed;
      put(c, h_sfx_request, {0xFF, 0xFF});
    });
    EXPECT_EQ(memory(ctx.get(), w_game_substate), t.substate);
    if (t.sound) {
      EXPECT_EQ(requested_sound_effect(ctx.get()), t.sound);
    }
  }
}

// The demonstration's Start is ignored while figure 3 is in state 2 or while
// the caption figure 5 still animates; otherwise the music stops, sound 13
// plays and the blink is set.
TEST(CounterScreenSteps, DemonstrationStartSkipsUnlessAFigureMoves) {
  struct Case {
    uint8_t actor5_timer, actor3_state, pressed;
    bool skips;
  };
  for (const Case& t : {Case{0, 1, PAD_START, true}, Case{0, 2, PAD_START, false}, Case{5, 1, PAD_START, false},
                        Case{0, 1, PAD_A, false}}) {
    SCOPED_TRACE(testing::Message() << int(t.actor5_timer) << " " << int(t.actor3_state) << " " << int(t.pressed));
    QVContextPtr ctx = run_counter_routine(QV_TEST_COLOUR, play_card_game_demo, [&](QVContext* c) {
      memory(c, w_game_substate) = 11;
      memory(c, w_screen_activity) = 1;
      put(c, w_state4_step, {0, 0});  // the round's first wait
      memory(c, w_actor5 + 4) = t.actor5_timer;
      memory(c, w_actor3 + 6) = t.actor3_state;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_price_blink_mode) = 0;
      put(c, w_music_request, {0x11, 0x22});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_demo_actor_state), t.actor3_state);
    // The round itself goes on; only the skip ends the step.
    EXPECT_EQ(memory(c, w_game_substate), t.skips ? 12 : 11);
    EXPECT_EQ(memory(c, w_price_blink_mode), t.skips ? 0xFF : 0);
    if (t.skips) {
      expect_bytes(c, {{w_music_request, 0xFF}, {w_music_request + 1, 0x00}});
      EXPECT_EQ(requested_sound_effect(c), 0x13);
    }
  }
}

// A prepared list: the ready flag, its 37 bytes, then the end byte 80.
TEST(CounterScreenSteps, QueuedListEndsWithItsEndByte) {
  QVContextPtr ctx = run_counter_routine(QV_TEST_MONOCHROME, queue_tile_list, [](QVContext* c) {
    for (int i = 0; i < 37; ++i) memory(c, uint16_t(kScratch + i)) = uint8_t(0x10 + i);
    memory(c, 0xD257) = 0x5A;
    c->h = 0xC7;
    c->l = 0x00;
  });
  QVContext* c = ctx.get();
  expect_bytes(c, {{w_vram_queue, 1}, {0xD231, 0x10}, {0xD255, 0x10 + 36}, {0xD256, 0x80}, {0xD257, 0x5A}});
}

// The template copied to C800 as its installer copies it, with the LCD off so
// that VRAM takes every write.
void install_handler(QVContext* c, uint16_t template_address) {
  for (int i = 0; i < 0x82; ++i) memory(c, uint16_t(w_vblank_handler + i)) = rom_byte(kCounterBank, template_address + i);
  qv_write8(c, 0xFF40, 0x00);
}

// The installed handler applies the waiting lists once (flags cleared first;
// a list ending at once still clears its flag), the attributes in VRAM bank 1
// and the palettes on the colour model only, and sets w_vblank_done.
TEST(CounterScreenSteps, HandlerAppliesWaitingListsOnce) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model_name(model));
    const auto fixture = [](QVContext* c) {
      install_handler(c, card_game_vblank_handler);  // LCD off: VRAM open to every write
      put(c, w_vram_queue, {1, 0x98, 0x00, 0x21, 0x98, 0x01, 0x22, 0x80, 0x00, 0x23});
      put(c, w_vram_queue_attr, {1, 0x98, 0x00, 0x05, 0x00});
      put(c, w_palette_queue, {0x68, 1, 0x80, 1, 2, 3, 4, 5, 6, 7, 8});
      memory(c, w_vblank_done) = 0;
    };
    QVContextPtr ctx = run_counter_routine(model, w_vblank_handler, fixture);
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_vram_queue, 0}, {w_vblank_done, 1}});
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9800), 0x21);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9801), 0x22);
    const bool colour = is_colour(model);
    EXPECT_EQ(memory(c, w_vram_queue_attr), colour ? 0 : 1);
    EXPECT_EQ(memory(c, w_palette_queue), colour ? 0 : 0x68);
    if (colour) {
      EXPECT_EQ(vram_bank_byte(c, 1, 0x9800), 0x05);
    }
  }
  QVContextPtr empty = run_counter_routine(QV_TEST_COLOUR, w_vblank_handler, [](QVContext* c) {
    install_handler(c, number_grid_vblank_handler);
    put(c, w_vram_queue, {1, 0x80, 0x00, 0x21});
    vram_bank_byte(c, 0, 0x8000) = 0x44;
  });
  EXPECT_EQ(memory(empty.get(), w_vram_queue), 0);
  EXPECT_EQ(vram_bank_byte(empty.get(), 0, 0x8000), 0x44);
}

}  // namespace

namespace {

// A patch list: its first record always, then on until a record is followed
// by 80; 1..8 written in order.
TEST(CounterScreenServices, PatchListsAndNumberedBytes) {
  QVContextPtr ctx = run_counter_routine(QV_TEST_MONOCHROME, apply_patch_list, [](QVContext* c) {
    put(c, kScratch, {0xC7, 0x40, 0x11, 0xC7, 0x41, 0x22, 0x80, 0xC7, 0x42, 0x33});
    put(c, 0xC740, {0, 0, 0});
    qv_set_hl(c, kScratch);
  });
  expect_bytes(ctx.get(), {{0xC740, 0x11}, {0xC741, 0x22}, {0xC742, 0}});
  QVContextPtr numbered = run_counter_routine(QV_TEST_MONOCHROME, number_eight_bytes, [](QVContext* c) {
    put(c, kScratch, {0, 0, 0, 0, 0, 0, 0, 0, 0x5A});
    qv_set_hl(c, kScratch);
  });
  EXPECT_EQ(memory_bytes(numbered.get(), kScratch, kScratch + 9), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 0x5A}));
}

// The repeating request's registers: period 4, sound D5, the countdown at
// C700; the request bytes marked unwritten.
void sound_request_every_4(QVContext* c) {
  put(c, h_sfx_request, {0xEE, 0xEE});
  c->b = 4;
  c->d = 0x00;
  c->e = 0xD5;
  qv_set_hl(c, kScratch);
}

// A new countdown requests at once, then every B calls.
TEST(CounterScreenServices, RepeatingSoundEveryBCalls) {
  std::vector<int> requested;
  run_counter_frames(
      QV_TEST_COLOUR, repeat_sound_request, 9,
      [](QVContext* c) {
        memory(c, kScratch) = 0;
        sound_request_every_4(c);
      },
      [&](QVContext* c, int frame) {
        if (memory(c, h_sfx_request) == 0x00 && memory(c, 0xFFAC) == 0xD5) requested.push_back(frame);
        sound_request_every_4(c);
      });
  EXPECT_EQ(requested, (std::vector<int>{1, 5, 9, 1, 5, 9})) << "on each engine";
}

// The grid's 5 goes to the middle unless w_progress_mode is non-zero with
// bit 4 clear; a digit picture's six rows reach map row 8 across the page.
TEST(CounterScreenServices, GridFiveAndDigitPicture) {
  for (const uint8_t mode : {0x00, 0x10, 0x02}) {
    QVContextPtr ctx = run_counter_routine(QV_TEST_MONOCHROME, centre_grid_five, [&](QVContext* c) {
      memory(c, w_progress_mode) = mode;
      put(c, w_reveal_order, {9, 8, 7, 6, 5, 4, 3, 2, 1});
    });
    const bool moves = mode != 0x02;
    EXPECT_EQ(memory(ctx.get(), w_reveal_order + 2), moves ? 5 : 7) << int(mode);
    EXPECT_EQ(memory(ctx.get(), w_reveal_order + 4), moves ? 7 : 5) << int(mode);
  }
  QVContextPtr ctx = run_counter_routine(QV_TEST_MONOCHROME, draw_digit_picture, [](QVContext* c) {
    qv_write8(c, 0xFF40, 0x00);
    for (uint16_t a = 0x9860; a < 0x9920; ++a) vram_bank_byte(c, 0, a) = 0x5A;
    c->a = 9;
  });
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      EXPECT_EQ(vram_bank_byte(ctx.get(), 0, uint16_t(0x9863 + 32 * row + column)),
                rom_byte(kCounterBank, 0x6709u + 9 * 36 + 6 * row + column))
          << "row " << row << " column " << column;
    }
    EXPECT_EQ(vram_bank_byte(ctx.get(), 0, uint16_t(0x9869 + 32 * row)), 0x5A) << "row " << row;
  }
}

}  // namespace

// The card game's round machines from fixture states on both engines, one
// machine frame per call: the too-few-units and level-already-won sequences,
// and the normal round's choice, price, payment, deal, target, look, pick,
// reveal, jump and reward steps. The figures' runners draw nothing here, so
// the fixtures end the figures' animations where a step waits for them.

#include "support/card_game.h"
#include "support/code_layout.h"

namespace {

// The dispatchers of the normal round and of the too-few-units sequence.
constexpr uint16_t kNormalRound = 0x4D0D, kTooFewUnits = 0x51FF;
constexpr uint8_t kButtonA = 0x01, kButtonB = 0x02, kStart = 0x08, kDown = 0x80;

void at_step(QVContext* c, uint8_t step) {
  memory(c, w_state4_step) = step;
  memory(c, w_state4_step_timer) = 0;
  memory(c, w_screen_activity) = 1;
}

uint8_t step_of(QVContext* c) { return memory(c, w_state4_step); }

// The frames on which each sound effect was requested, per engine run.
struct SoundLog {
  std::vector<std::pair<int, int>> runs[2];
  int run = 0;
  void note(QVContext* c, int frame, int last_frame) {
    const int effect = take_sound_effect(c);
    if (effect >= 0) runs[run].emplace_back(frame, effect);
    if (frame == last_frame) ++run;
  }
  void expect(const std::vector<std::pair<int, int>>& expected) const {
    EXPECT_EQ(runs[0], expected);
    EXPECT_EQ(runs[1], expected);
  }
};

// Sound D4 and the figure's long animation from frame 16; while its frame
// $1C is shown a press of A or B cuts the pair short with D5 (else D5 comes
// as the pair ends); the sequence ends once the animation is over. The
// fixture plays the figure's pairs between the frames.
TEST(CounterScreenRounds, TooFewUnitsSequence) {
  SoundLog sounds;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_MONOCHROME, kTooFewUnits, 24,
      [](QVContext* c) {
        at_step(c, 0);
        memory(c, w_screen_activity) = 3;
      },
      [&](QVContext* c, int frame) {
        if (frame == 15) {
          EXPECT_EQ(step_of(c), 0);
        }
        if (frame == 16) {
          EXPECT_EQ(actor_set(c, w_actor2), (ActorSet{9, 10, 1}));
        }
        if (frame == 18) put(c, uint16_t(w_actor2 + 2), {0x1C, 0, 9});  // the long pair
        if (frame == 20) memory(c, w_joy_pressed) = kButtonB;          // pressed in frame 21
        if (frame == 21) {
          EXPECT_EQ(memory(c, uint16_t(w_actor2 + 4)), 1);
          memory(c, w_joy_pressed) = 0;
          put(c, uint16_t(w_actor2 + 2), {0x1C, 0, 1});  // a pair ending in frame 22
        }
        if (frame == 22) put(c, uint16_t(w_actor2 + 2), {0x1D, 0, 0});  // the animation is over
        if (frame == 23) {
          EXPECT_EQ(step_of(c), 2);
        }
        sounds.note(c, frame, 24);
      });
  sounds.expect({{16, 0xD4}, {21, 0xD5}, {22, 0xD5}});
  EXPECT_EQ(memory(ctx.get(), w_screen_activity), 0);
}

// The reward animation starts (the blanking list queued by the figure's
// setter), and the reward picture is queued only once the figure is back in
// state 0, never with the blanking list.
TEST(CounterScreenRounds, LevelAlreadyWonShowsTheReward) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    std::vector<int> queued_frames;
    QVContextPtr ctx = run_card_game_frames(
        model, run_level_won_steps, 6,
        [](QVContext* c) {
          at_step(c, 0);
          memory(c, w_screen_activity) = 2;
        },
        [&](QVContext* c, int frame) {
          if (frame == 1) {
            EXPECT_EQ(actor_set(c, w_actor3), (ActorSet{2, 4, 1}));
            EXPECT_EQ(memory_bytes(c, w_actor3, uint16_t(w_actor3 + 2)), (std::vector<uint8_t>{0x40, 0x58}));
            EXPECT_EQ(take_sound_effect(c), 0xDB);
          }
          if (frame == 4) memory(c, uint16_t(w_actor3 + 6)) = 0;
          if (memory(c, w_vram_queue) != 0) queued_frames.push_back(frame);
          if (frame == 5) {
            EXPECT_EQ(memory_bytes(c, uint16_t(w_vram_queue + 1), uint16_t(w_vram_queue + 38)),
                      rom_bytes_of(0x13, 0x6525, 37));
          }
        });
    EXPECT_EQ(queued_frames, (std::vector<int>{1, 5, 1, 5}));
    EXPECT_EQ(step_of(ctx.get()), 2);
  }
}

// Start leaves for the demonstration (sub-state 7, the round not advanced),
// B ends the round unpaid, A plays on; each stops with sound C7 and the
// figure's closing animation; Start and B also stop the music.
TEST(CounterScreenRounds, ChoiceToPlayLeaveOrWatch) {
  struct Case {
    uint8_t pressed, step, activity, substate, alt_tiles;
    bool answered, music_stopped;
  };
  for (const Case& t : {Case{kStart | kButtonA, 4, 1, 7, 1, true, true}, Case{kButtonB | kButtonA, 4, 0, 3, 0, true, true},
                        Case{kButtonA, 5, 1, 3, 0, true, false}, Case{kDown, 4, 1, 3, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.pressed));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_COLOUR, kNormalRound, [&](QVContext* c) {
      at_step(c, 4);
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_game_substate) = 3;
      memory(c, w_scene_timer) = 9;
      put(c, w_music_request, {0x01, 0x05});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(step_of(c), t.step);
    EXPECT_EQ(memory(c, w_screen_activity), t.activity);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    EXPECT_EQ(memory(c, w_screen_alt_tiles), t.alt_tiles);
    EXPECT_EQ(memory(c, w_scene_timer), t.substate == 7 ? 0 : 9);
    EXPECT_EQ(requested_sound_effect(c), t.answered ? 0xC7 : -1);
    EXPECT_EQ(actor_set(c, w_actor2), t.answered ? (ActorSet{8, 4, 1}) : (ActorSet{0, 0, 0}));
    EXPECT_EQ(memory_bytes(c, w_music_request, uint16_t(w_music_request + 2)),
              t.music_stopped ? (std::vector<uint8_t>{0xFF, 0x00}) : (std::vector<uint8_t>{0x01, 0x05}));
  }
}

// The cards go one every 8 frames with D3, slot 8 first, and the step ends on
// the frame after the last; the next step offers the price on frame 64.
TEST(CounterScreenRounds, CardsRemovedThenPriceOffered) {
  SoundLog sounds;
  std::vector<int> counts;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_COLOUR, kNormalRound, 65 + 64,
      [](QVContext* c) {
        at_step(c, 8);
        memory(c, w_reveal_index) = 8;
      },
      [&](QVContext* c, int frame) {
        if (frame == 64) {
          EXPECT_EQ(step_of(c), 8);
        }
        if (frame == 65) {
          EXPECT_EQ(step_of(c), 9);
        }
        if (frame == 65 + 63) {
          EXPECT_EQ(step_of(c), 9);
        }
        sounds.note(c, frame, 65 + 64);
      });
  std::vector<std::pair<int, int>> expected;
  for (int n = 1; n <= 8; ++n) expected.emplace_back(8 * n, 0xD3);
  expected.emplace_back(65 + 64, 0xD4);
  sounds.expect(expected);
  EXPECT_EQ(step_of(ctx.get()), 10);
  EXPECT_EQ(actor_set(ctx.get(), w_actor2), (ActorSet{1, 4, 1}));
}

// A confirms only a price the counter covers: with 050, 100 is refused and
// the choice stays open; a direction pressed with A moves first and the new
// price is the one tested and loaded.
TEST(CounterScreenRounds, PriceConfirmedWhenCovered) {
  struct Case {
    uint16_t counter;
    uint8_t row, pressed, step;
    uint16_t due;
    int sound;
    uint8_t blink_mode;
  };
  for (const Case& t : {Case{0x050, 1, kButtonA, 12, 0x0000, 0xD7, 0x10}, Case{0x050, 0, kButtonA, 13, 0x0050, 0xC7, 0},
                        Case{0x250, 0, kButtonA | kDown, 13, 0x0100, 0xC7, 0x10}, Case{0x250, 2, 0, 12, 0x0000, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.counter << " row " << int(t.row) << " " << int(t.pressed));
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, kNormalRound, [&](QVContext* c) {
      at_step(c, 12);
      put_counter3(c, t.counter);
      memory(c, w_price_choice) = t.row;
      memory(c, w_joy_pressed) = t.pressed;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(step_of(c), t.step);
    EXPECT_EQ(price_due(c), t.due);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    EXPECT_EQ(memory(c, w_price_blink_mode), t.blink_mode);
    EXPECT_EQ(bcd_high_first(c, w_bcd_counter3, 2), t.counter);
  }
}

// Once the marker shows its normal tile the choice closes: its row patch is
// queued, the blink held, the pointer hidden and the new faces taken.
TEST(CounterScreenRounds, ChoiceClosesOnTheNormalTile) {
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_COLOUR, kNormalRound, 2,
      [](QVContext* c) {
        at_step(c, 13);
        memory(c, w_price_choice) = 2;
        memory(c, w_price_blink_tile) = 0x1F;
        put(c, w_reveal_order, {4, 2, 7, 1, 8, 3, 6, 5, 0});
        put(c, w_actor4, {0, 0, 0, 0, 1, 4, 5});
      },
      [](QVContext* c, int frame) {
        if (frame == 1) {
          EXPECT_EQ(step_of(c), 13);
          EXPECT_EQ(memory(c, w_vram_queue), 0);
          memory(c, w_price_blink_tile) = 0x0F;
          return;
        }
        EXPECT_EQ(memory_bytes(c, uint16_t(w_vram_queue + 1), uint16_t(w_vram_queue + 20)),
                  rom_bytes_of(0x13, uint16_t(price_row_patches + 2 * 19), 19));
      });
  QVContext* c = ctx.get();
  EXPECT_EQ(step_of(c), 14);
  EXPECT_EQ(memory(c, w_price_blink_mode), 0xFF);
  EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{0, 0, 0}));
  EXPECT_EQ(memory_bytes(c, w_card_faces, uint16_t(w_card_faces + 8)), (std::vector<uint8_t>{4, 2, 7, 1, 8, 3, 6, 5}));
}

// 50 is paid one unit a frame, each with D9; A pays the rest at once; at 0000
// no card is drawn and the step ends.
TEST(CounterScreenRounds, PriceCountedDown) {
  struct Case {
    int press_frame, paid_frame;
  };
  for (const Case& t : {Case{0, 50}, Case{10, 10}}) {
    SoundLog sounds;
    QVContextPtr ctx = run_card_game_frames(
        QV_TEST_COLOUR, kNormalRound, t.paid_frame + 1,
        [](QVContext* c) {
          at_step(c, 15);
          put_price_due(c, 0x0050);
          put_counter3(c, 0x250);
          memory(c, w_reveal_index) = 8;
          put(c, w_actor1, {0, 0, 0, 0, 0, 0, 1});
        },
        [&](QVContext* c, int frame) {
          memory(c, w_joy_pressed) = frame + 1 == t.press_frame ? kButtonA : 0;
          if (frame == t.paid_frame) {
            EXPECT_EQ(step_of(c), 15);
          }
          sounds.note(c, frame, t.paid_frame + 1);
        });
    std::vector<std::pair<int, int>> expected;
    for (int frame = 1; frame <= t.paid_frame; ++frame) expected.emplace_back(frame, 0xD9);
    sounds.expect(expected);
    QVContext* c = ctx.get();
    EXPECT_EQ(bcd_high_first(c, w_bcd_counter3, 2), 0x200u);
    EXPECT_EQ(step_of(c), 16);
    EXPECT_EQ(memory(c, w_reveal_index), 0);
    EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{0, 0, 0}));
  }
}

// Slot picture A on slots 1-8 in eight frames; later the deal lays slot
// picture B in the order of w_card_order, one every 8 frames with D3, and the
// backs with the ninth run. Each patch is copied to the list from its record.
TEST(CounterScreenRounds, SlotPicturesPatchedAndCardsDealt) {
  const uint8_t order[8] = {3, 7, 1, 8, 2, 6, 4, 5};
  std::vector<std::pair<int, uint16_t>> copies[2];
  int run = 0, frame_now = 0;
  SoundLog sounds;
  const int frames = 8 + 65;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_MONOCHROME, frames,
      [&](QVContext* c) {
        at_step(c, 6);
        put(c, w_card_order, {order[0], order[1], order[2], order[3], order[4], order[5], order[6], order[7], 0});
      },
      [&](QVContext* c, int frame, const CallRoutine& call) {
        frame_now = frame;
        call(kNormalRound);
        if (frame == 8) {
          EXPECT_EQ(step_of(c), 7);
          at_step(c, 16);
          memory(c, w_reveal_index) = 0;
        }
        if (memory(c, w_vram_queue) != 0) {
          EXPECT_EQ(memory(c, uint16_t(w_vram_queue + 28)), 0x80) << frame;
        }
        sounds.note(c, frame, frames);
        if (frame == frames) ++run;
      },
      [&](QVContext* c) {
        // The copy loops back to its start once a byte: its first pass.
        if (c->pc == copy_short && uint16_t(c->d << 8 | c->e) == w_vram_queue + 1) {
          EXPECT_EQ(c->b, 27);
          copies[run].emplace_back(frame_now, uint16_t(c->h << 8 | c->l));
        }
      });
  std::vector<std::pair<int, uint16_t>> expected;
  for (int n = 1; n <= 8; ++n) expected.emplace_back(n, uint16_t(0x6631 + 27 * (n - 1)));
  for (int n = 1; n <= 8; ++n) expected.emplace_back(8 + 8 * n, uint16_t(0x6558 + 27 * (order[n - 1] - 1)));
  EXPECT_EQ(copies[0], expected);
  EXPECT_EQ(copies[1], expected);
  std::vector<std::pair<int, int>> dealt;
  for (int n = 1; n <= 8; ++n) dealt.emplace_back(8 + 8 * n, 0xD3);
  sounds.expect(dealt);
  QVContext* c = ctx.get();
  EXPECT_EQ(step_of(c), 17);
  EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{1, 0, 0}));
}

// The target value is 1-8 and the target figure shows it; its descent sounds
// D0 on frames 1, 21, ..., 141 and DD on frame 160, where it arrives at Y $50.
TEST(CounterScreenRounds, TargetDrawnAndLowered) {
  QVContextPtr drawn = run_card_game_routine(QV_TEST_COLOUR, kNormalRound, [](QVContext* c) { at_step(c, 18); });
  EXPECT_GE(memory(drawn.get(), w_hidden_number), 1);
  EXPECT_LE(memory(drawn.get(), w_hidden_number), 8);
  EXPECT_EQ(actor_set(drawn.get(), w_actor3), (ActorSet{1, 0, 0}));
  SoundLog sounds;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_MONOCHROME, kNormalRound, 160,
      [](QVContext* c) {
        at_step(c, 20);
        put(c, w_actor3, {0x00, 0x58});
        memory(c, w_target_sfx_timer) = 0;
      },
      [&](QVContext* c, int frame) {
        if (frame == 159) {
          EXPECT_EQ(step_of(c), 20);
        }
        sounds.note(c, frame, 160);
      });
  std::vector<std::pair<int, int>> expected;
  for (int frame = 1; frame <= 141; frame += 20) expected.emplace_back(frame, 0xD0);
  expected.emplace_back(160, 0xDD);
  sounds.expect(expected);
  EXPECT_EQ(memory(ctx.get(), w_actor3), 0x50);
  EXPECT_EQ(step_of(ctx.get()), 21);
}

// The cards turn back on the 14th, 34th or 82nd frame of the look for the
// prices 50, 100 and 200, with D2.
TEST(CounterScreenRounds, LookTimeGrowsWithThePrice) {
  const int turn_frames[3] = {14, 34, 82};
  for (uint8_t choice = 0; choice < 3; ++choice) {
    SoundLog sounds;
    run_card_game_frames(
        QV_TEST_COLOUR, kNormalRound, turn_frames[choice],
        [&](QVContext* c) {
          at_step(c, 25);
          memory(c, w_price_choice) = choice;
        },
        [&](QVContext* c, int frame) {
          if (frame == turn_frames[choice]) {
            EXPECT_EQ(actor_set(c, w_actor1), (ActorSet{4, 6, 1}));
          }
          EXPECT_EQ(step_of(c), frame == turn_frames[choice] ? 26 : 25);
          sounds.note(c, frame, turn_frames[choice]);
        });
    sounds.expect({{turn_frames[choice], 0xD2}});
  }
}

// The pick waits for the last frame of a cursor pair; then the cursor freezes,
// the figure stands on the picked card and the picked face is kept.
TEST(CounterScreenRounds, PickTakenOnTheCursorsLastPairFrame) {
  SoundLog sounds;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_COLOUR, kNormalRound, 3,
      [](QVContext* c) {
        at_step(c, 30);
        memory(c, w_chosen_number) = 7;
        put(c, w_card_faces, {3, 8, 1, 6, 2, 7, 5, 4});
        put(c, w_actor4, {0x82, 0x5C, 0, 0, 3, 4, 4});
      },
      [&](QVContext* c, int frame) {
        if (frame == 1) memory(c, uint16_t(w_actor4 + 4)) = 1;
        sounds.note(c, frame, 3);
      });
  sounds.expect({{2, 0xC7}});
  QVContext* c = ctx.get();
  EXPECT_EQ(step_of(c), 31);
  EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{2, 0, 0}));
  EXPECT_EQ(memory(c, w_card_picked), 5);
  EXPECT_EQ(memory(c, w_card_face_frame), 8);
  EXPECT_EQ(memory_bytes(c, w_actor2, uint16_t(w_actor2 + 2)), (std::vector<uint8_t>{0x8C, 0x6C}));
  EXPECT_EQ(actor_set(c, w_actor2), (ActorSet{4, 0, 0}));
}

// Steps that wait for a figure, run through the frame's figures: the cursor
// put beside slot 1, A on the next frame and the pick taken as the cursor's
// looping pair ends; the reward animation started, played out to state 0 and
// the picture queued.
TEST(CounterScreenRounds, FigureWaitsPassThroughTheFramesFigures) {
  struct Case {
    uint8_t first_step;
    int frames, a_frame;
    uint8_t last_step;
  };
  for (const Case& t : {Case{28, 12, 2, 31}, Case{47, 40, 0, 49}}) {
    SCOPED_TRACE(int(t.first_step));
    QVContextPtr ctx = run_card_game_frames(
        QV_TEST_MONOCHROME, t.frames, [&](QVContext* c) { at_step(c, t.first_step); },
        [&](QVContext* c, int frame, const CallRoutine& call) {
          memory(c, w_joy_pressed) = frame == t.a_frame ? kButtonA : 0;
          call(kNormalRound);
          call(draw_card_game_figures);
        });
    QVContext* c = ctx.get();
    EXPECT_EQ(step_of(c), t.last_step);
    EXPECT_EQ(memory(c, uint16_t(w_actor4 + 4)), 0) << "the cursor frozen or never shown";
    EXPECT_EQ(memory(c, uint16_t(w_actor3 + 6)), 0);
  }
}

// After the reveal the figure goes to the first slot showing the target, and
// the target's card alternates every 10 frames five times, ending on frame 90
// with the figures hidden.
TEST(CounterScreenRounds, TargetsCardFoundAndBlinked) {
  std::vector<std::pair<int, int>> states[2];
  int run = 0;
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_MONOCHROME, kNormalRound, 91,
      [](QVContext* c) {
        at_step(c, 36);
        memory(c, w_hidden_number) = 6;
        put(c, w_card_faces, {3, 8, 1, 6, 2, 7, 5, 4});
        memory(c, w_chosen_number) = 2;
        put(c, w_actor2, {0, 0, 0, 0, 0, 0, 7});
        put(c, w_actor4, {0, 0, 0, 0, 0, 0, 2});
      },
      [&](QVContext* c, int frame) {
        if (frame == 1) {
          EXPECT_EQ(memory(c, w_chosen_number), 4);
          EXPECT_EQ(memory_bytes(c, w_actor2, uint16_t(w_actor2 + 2)), (std::vector<uint8_t>{0x6C, 0x94}));
          EXPECT_EQ(memory(c, w_card_face_frame), 9);
        }
        const int state = memory(c, uint16_t(w_actor2 + 6));
        const int shown = states[run].empty() ? 7 : states[run].back().second;
        if (state != shown) states[run].emplace_back(frame - 1, state);
        if (frame == 91) ++run;
      });
  const std::vector<std::pair<int, int>> expected = {{10, 4}, {20, 7}, {30, 4}, {40, 7}, {50, 4},
                                                     {60, 7}, {70, 4}, {80, 7}, {90, 0}};
  EXPECT_EQ(states[0], expected);
  EXPECT_EQ(states[1], expected);
  QVContext* c = ctx.get();
  EXPECT_EQ(step_of(c), 38);
  EXPECT_EQ(memory(c, w_chosen_number), 0);
  EXPECT_EQ(actor_set(c, w_actor4), (ActorSet{0, 0, 0}));
}

// On a match the target figure jumps 48 frames, landing at its height 96
// pixels further left, and is hidden on the 49th; without one the pause
// after the jump is skipped.
TEST(CounterScreenRounds, TargetJumpsAwayOnAMatch) {
  QVContextPtr jumped = run_card_game_frames(
      QV_TEST_COLOUR, kNormalRound, 49,
      [](QVContext* c) {
        at_step(c, 40);
        memory(c, w_hidden_number) = 5;
        memory(c, w_card_picked) = 5;
        put(c, w_actor3, {0x50, 0x98, 0, 0, 0, 0, 1});
      },
      [](QVContext* c, int frame) {
        if (frame == 48) {
          EXPECT_EQ(memory_bytes(c, w_actor3, uint16_t(w_actor3 + 2)), (std::vector<uint8_t>{0x50, 0x98 - 96}));
          EXPECT_EQ(step_of(c), 40);
        }
      });
  EXPECT_EQ(step_of(jumped.get()), 41);
  EXPECT_EQ(actor_set(jumped.get(), w_actor3), (ActorSet{0, 0, 0}));
  QVContextPtr missed = run_card_game_routine(QV_TEST_COLOUR, kNormalRound, [](QVContext* c) {
    at_step(c, 40);
    memory(c, w_hidden_number) = 5;
    memory(c, w_card_picked) = 2;
  });
  EXPECT_EQ(step_of(missed.get()), 42);
}

// A match stores the win in the level's reward bit and goes on to the
// reward; a miss ends the round.
TEST(CounterScreenRounds, WinStoredOnAMatch) {
  for (const uint8_t picked : {5, 3}) {
    QVContextPtr ctx = run_card_game_routine(QV_TEST_MONOCHROME, kNormalRound, [&](QVContext* c) {
      at_step(c, 45);
      memory(c, w_hidden_number) = 5;
      memory(c, w_card_picked) = picked;
      memory(c, w_level) = 13;
      put(c, w_level_bits1, {0x00, 0x00, 0x00});
    });
    QVContext* c = ctx.get();
    const bool won = picked == 5;
    EXPECT_EQ(memory(c, w_level_bit1_set), won ? 1 : 0);
    EXPECT_EQ(memory_bytes(c, w_level_bits1, uint16_t(w_level_bits1 + 3)),
              (std::vector<uint8_t>{0x00, uint8_t(won ? 0x20 : 0x00), 0x00}));
    EXPECT_EQ(memory(c, w_screen_activity), won ? 2 : 0);
    EXPECT_EQ(step_of(c), won ? 46 : 45);
  }
}

// From frame 30 the reward figure appears with song $011A; it then rises one
// pixel every other frame from Y $3E to $24, arriving on frame 52.
TEST(CounterScreenRounds, RewardFigureShownAndRaised) {
  QVContextPtr ctx = run_card_game_frames(
      QV_TEST_COLOUR, kNormalRound, 30 + 52,
      [](QVContext* c) { at_step(c, 49); },
      [](QVContext* c, int frame) {
        if (frame == 29) {
          EXPECT_EQ(step_of(c), 49);
        }
        if (frame == 30) {
          EXPECT_EQ(actor_set(c, w_actor3), (ActorSet{6, 4, 1}));
          EXPECT_EQ(memory_bytes(c, w_actor3, uint16_t(w_actor3 + 2)), (std::vector<uint8_t>{0x3E, 0x58}));
          EXPECT_EQ(memory_bytes(c, w_music_request, uint16_t(w_music_request + 2)), (std::vector<uint8_t>{0x01, 0x1A}));
          at_step(c, 51);
        }
        if (frame == 30 + 51) {
          EXPECT_EQ(step_of(c), 51);
        }
      });
  EXPECT_EQ(memory(ctx.get(), w_actor3), 0x24);
  EXPECT_EQ(step_of(ctx.get()), 52);
}

}  // namespace

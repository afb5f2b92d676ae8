// Game state 16 from fixture states, each routine through its entry on both
// engines: the step machine, the menu and its fee, the kind sequence, the
// turns with their poses, misses and score, the pauses after a turn, the
// timed exits and the visitors' walks.

#include <vector>

#include "support/game_state_16.h"

namespace {

constexpr uint8_t PAD_RIGHT = 0x10;
constexpr uint8_t PAD_LEFT = 0x20;
constexpr uint8_t PAD_UP = 0x40;
constexpr uint8_t PAD_DOWN = 0x80;
constexpr uint16_t kCursorY = 0xCBD9;  // menu record 4's Y

const int kModels[] = {QV_TEST_MONOCHROME, QV_TEST_COLOUR};

// The state as the map leaves it, at sub-state `substate`, all sound on.
void state_16(QVContext* c, uint8_t substate) {
  memory(c, w_game_state) = 16;
  memory(c, w_game_substate) = substate;
  memory(c, w_overlay_step) = 0;
  memory(c, w_scene_select) = 0;
  memory(c, w_sound_stopped) = 0;
  memory(c, w_joy_pressed) = 0;
  memory(c, w_joy_held) = 0;
  put(c, h_sfx_request, {0xEE, 0xEE});
}

void bcd_counter6(QVContext* c, uint32_t value) {
  put(c, w_bcd_counter6, {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
}

uint32_t bcd_counter6(QVContext* c) {
  return uint32_t(memory(c, w_bcd_counter6) << 16 | memory(c, w_bcd_counter6 + 1) << 8 | memory(c, w_bcd_counter6 + 2));
}

// Down from row 1 below a fee of 100 refuses at once; from 100 on it moves
// to row 2; Up, B and A or Start as the menu reads them, one press a frame.
TEST(GameState16Menu, PressesMoveTheCursorOrChoose) {
  struct Case {
    const char* what;
    uint8_t cursor, pressed;
    uint32_t counter;
    uint8_t cursor_after, y_after, substate_after;
    int sound;
  };
  const Case cases[] = {
      {"Down below 100: refused", 1, PAD_DOWN, 0x000099, 2, 0x70, 16, 0xD7},
      {"Down at 100", 1, PAD_DOWN, 0x000100, 2, 0x80, 3, 0xC6},
      {"Down from row 0", 0, PAD_DOWN, 0x000099, 1, 0x78, 3, 0xC6},
      {"Down on row 2", 2, PAD_DOWN, 0x000100, 2, 0x5A, 3, -1},
      {"Up on row 0", 0, PAD_UP, 0x000100, 0, 0x5A, 3, -1},
      {"Up from row 1", 1, PAD_UP, 0x000100, 0, 0x70, 3, 0xC6},
      {"Down and B: Down", 0, PAD_DOWN | PAD_B, 0x000100, 1, 0x78, 3, 0xC6},
      {"B", 2, PAD_B, 0x000100, 0, 0x70, 28, 0xC7},
      {"A on row 1: sound stopped", 1, PAD_A, 0x000100, 1, 0x5A, 32, 0},
      {"Start on row 2", 2, PAD_START, 0x000100, 2, 0x5A, 4, 0xC7},
      {"Select", 1, PAD_SELECT, 0x000100, 1, 0x5A, 3, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, menu_step, [&](QVContext* c) {
      state_16(c, 3);
      memory(c, w_s16_menu_cursor) = t.cursor;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, kCursorY) = 0x5A;
      bcd_counter6(c, t.counter);
      put(c, w_step_timer, {0x77, 0x77});
      put(c, w_bcd_counter3, {0, 0});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_s16_menu_cursor), t.cursor_after);
    EXPECT_EQ(memory(c, kCursorY), t.y_after);
    EXPECT_EQ(memory(c, w_game_substate), t.substate_after);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    if (t.substate_after == 16) {
      EXPECT_EQ(word_at(c, w_step_timer), 0) << "step 16 counts from 0";
    }
    if (t.substate_after == 28) {
      EXPECT_EQ(memory(c, w_step_timer), 0x40) << "step 28 counts down from 64";
    }
    if (t.substate_after == 4) {
      EXPECT_EQ(memory_bytes(c, w_bcd_counter3, w_bcd_counter3 + 2), (std::vector<uint8_t>{1, 0}));
    }
  }
}

// A on row 0 leaves the state in the same frame, silently, for the map.
TEST(GameState16Menu, AOnRowZeroLeavesForTheMap) {
  QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, menu_step, [](QVContext* c) {
    state_16(c, 3);
    memory(c, w_s16_menu_cursor) = 0;
    memory(c, w_joy_pressed) = PAD_A;
  });
  EXPECT_EQ(memory(ctx.get(), w_game_state), 1);
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 6);
  EXPECT_EQ(requested_sound_effect(ctx.get()), 0) << "the stop of all sound clears 0xC7";
}

// One unit a frame with sound D9, the rest at once on a button, held at 0;
// with nothing left the fade-out towards the play screen.
TEST(GameState16Menu, TallyTakesTheFee) {
  struct Case {
    uint8_t fee_low, pressed;
    uint32_t counter, counter_after;
    uint8_t substate_after;
    int sound;
  };
  const Case cases[] = {{0x00, 0, 0x000150, 0x000150, 5, 0}, {0x99, 0, 0x000150, 0x000149, 4, 0xD9},
                        {0x99, PAD_B, 0x000150, 0x000051, 4, -1}, {0x99, PAD_A, 0x000050, 0x000000, 4, -1},
                        {0x99, PAD_SELECT, 0x010000, 0x009999, 4, 0xD9}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.counter << " pressed " << int(t.pressed));
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, fee_tally, [&](QVContext* c) {
      state_16(c, 4);
      put(c, w_bcd_counter3, {0x00, t.fee_low});
      memory(c, w_joy_pressed) = t.pressed;
      bcd_counter6(c, t.counter);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(bcd_counter6(c), t.counter_after);
    EXPECT_EQ(memory(c, w_game_substate), t.substate_after);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    const uint8_t fee_after = t.fee_low == 0 ? 0 : t.pressed & 0x0B ? 0 : uint8_t(t.fee_low - 1);
    EXPECT_EQ(memory(c, w_bcd_counter3 + 1), fee_after);
  }
}

// Whatever the divider's phase: moves 10 and 15 bring B and A in, moves 0-9
// are d-pad moves, 11-14 at most B.
TEST(GameState16Kinds, SequenceHoldsItsFixedMoves) {
  for (const uint16_t phase : {0x0000, 0x1234, 0x8000, 0xFF00}) {
    SCOPED_TRACE(phase);
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, fill_kind_sequence, [&](QVContext* c) {
      c->div_counter = phase;
      c->io[QV_IO_DIV] = uint8_t(phase >> 8);
    });
    const std::vector<uint8_t> kinds = memory_bytes(ctx.get(), 0xD000, 0xD000 + 0x100);
    EXPECT_EQ(kinds[10], 4);
    EXPECT_EQ(kinds[15], 5);
    for (int i = 0; i < 256; ++i) {
      const int most = i < 10 ? 3 : i < 15 ? 4 : 5;
      EXPECT_LE(kinds[size_t(i)], most) << "move " << i;
    }
  }
}

// ((DIV + 255) mod 256) mod C: DIV 1 returns 0 at once, DIV 0 after 255
// passes; B = 0 and Z, HL and DE kept.
TEST(GameState16Kinds, NumberBelowCCountsTheDivider) {
  struct Case {
    uint8_t div, bound, result;
  };
  for (const Case& t : {Case{1, 6, 0}, Case{0, 6, 255 % 6}, Case{0, 4, 255 % 4}, Case{0x80, 5, 0x7F % 5},
                        Case{0x80, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << int(t.div) << " mod " << int(t.bound));
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, number_below_c, [&](QVContext* c) {
      c->div_counter = uint16_t(t.div << 8);
      c->io[QV_IO_DIV] = t.div;
      c->c = t.bound;
      c->h = 0x12, c->l = 0x34, c->d = 0x56, c->e = 0x78;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->a, t.result);
    EXPECT_EQ(c->b, 0);
    EXPECT_EQ(c->f_z, 1);
    EXPECT_EQ(c->h << 8 | c->l, 0x1234);
    EXPECT_EQ(de(c), 0x5678);
  }
}

// The answer's first held button of Right, Left, Up, Down, A (extra 2) and B
// (extra 1) is the move: the right kind moves on with its pose and sound,
// another is a miss without them; B before it joins runs the gauge.
TEST(GameState16Turns, AnswerTakesTheFirstHeldButton) {
  struct Case {
    uint8_t held, extra, kind;
    int pose;  // 0: a miss, -1: no move
  };
  const Case cases[] = {{PAD_RIGHT | PAD_LEFT | PAD_UP, 0, 1, 2}, {PAD_LEFT | PAD_DOWN, 0, 3, 4},
                        {PAD_UP | PAD_DOWN | PAD_A, 2, 0, 1},    {PAD_DOWN | PAD_B, 2, 2, 3},
                        {PAD_A | PAD_B, 2, 5, 6},                {PAD_B, 1, 4, 5},
                        {PAD_A | PAD_B, 1, 5, 0},                {PAD_B, 0, 4, -1},
                        {PAD_START | PAD_SELECT, 2, 0, -1},      {PAD_UP, 0, 1, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.held) << " extra " << int(t.extra));
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, play_logic, [&](QVContext* c) {
      state_16(c, 9);
      memory(c, w_joy_held) = t.held;
      memory(c, w_s16_extra_buttons) = t.extra;
      memory(c, w_s16_event) = 0;
      memory(c, w_s16_phase) = 0;
      memory(c, w_s16_pose) = 0;
      put(c, w_s16_position, {0, 0});
      put(c, w_s16_last_index, {0, 5});
      memory(c, 0xD000) = t.kind;
      memory(c, w_s16_misses) = 0;
      memory(c, w_s16_time_left) = 3;
      memory(c, w_s16_time_frames) = 7;
      put(c, w_s16_request_queue, {0, 0});
    });
    QVContext* c = ctx.get();
    if (t.pose > 0) {
      EXPECT_EQ(memory(c, w_s16_pose), t.pose);
      EXPECT_EQ(requested_sound_effect(c), 0xE0 + t.pose - 1);
      EXPECT_EQ(memory(c, w_s16_position + 1), 1);
      EXPECT_EQ(memory(c, w_s16_request_queue), 1) << "the gauge full";
      EXPECT_EQ(memory(c, w_s16_time_left), 5);
    } else if (t.pose == 0) {
      EXPECT_EQ(memory(c, w_game_substate), 0x0A);
      EXPECT_EQ(requested_sound_effect(c), 0xD7);
      EXPECT_EQ(memory(c, w_s16_misses), 1);
      EXPECT_EQ(memory(c, w_s16_request_queue), 11) << "the first miss mark";
      EXPECT_EQ(memory(c, w_s16_pose), 0);
    } else {
      EXPECT_EQ(memory(c, w_s16_time_frames), 8) << "the gauge runs";
      EXPECT_EQ(memory(c, w_game_substate), 9);
    }
  }
}

// The last unit of the gauge gone: code 6 queued before the miss mark, 12 at
// the second miss and 13 from the third on.
TEST(GameState16Turns, EmptyGaugeIsAMiss) {
  for (const auto& [misses, mark] : {std::pair{1, 12}, std::pair{2, 13}, std::pair{5, 13}}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, run_time_gauge, [&](QVContext* c) {
      state_16(c, 9);
      memory(c, w_s16_time_left) = 1;
      memory(c, w_s16_time_frames) = 0x5F;
      memory(c, w_s16_misses) = uint8_t(misses);
      put(c, w_s16_request_queue, {0, 0, 0});
      memory(c, w_step_timer) = 0x33;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory_bytes(c, w_s16_request_queue, w_s16_request_queue + 3),
              (std::vector<uint8_t>{6, uint8_t(mark), 0}));
    EXPECT_EQ(memory(c, w_s16_misses), misses + 1);
    EXPECT_EQ(memory(c, w_step_timer), 0);
    EXPECT_EQ(memory(c, w_s16_pause_allowed), 0);
  }
}

// The last move made: the score 0099 + 1 gives 0100 with three significant
// digits, one move more, the result figure, step 11; 9999 stays 9999.
TEST(GameState16Score, ClearedTurnScoresAPoint) {
  struct Case {
    uint8_t high, low, high_after, low_after, digits;
    std::vector<uint8_t> tiles;
  };
  const Case cases[] = {
      {0x00, 0x99, 0x01, 0x00, 3, {0xFF, 0x92, 0x80, 0x80, 0xFF, 0x92, 0x90, 0x90}},
      {0x99, 0x99, 0x99, 0x99, 4, {0x94, 0x94, 0x94, 0x94, 0x93, 0x93, 0x93, 0x93}},
      {0x00, 0x00, 0x00, 0x01, 1, {0xFF, 0xFF, 0xFF, 0x92, 0xFF, 0xFF, 0xFF, 0x92}},
      {0x12, 0x34, 0x12, 0x35, 4, {0x92, 0x81, 0x81, 0x83, 0x92, 0x91, 0x93, 0x93}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.high) << int(t.low));
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, turn_cleared, [&](QVContext* c) {
      state_16(c, 9);
      put(c, w_s16_score, {t.high, t.low});
      put(c, w_s16_best_score, {0x00, 0x50});
      put(c, w_s16_last_index, {0x00, 0xFF});
      put(c, w_s16_position, {0x00, 0xFF});
      memory(c, w_s16_score_redraw) = 0;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_s16_score), t.high_after);
    EXPECT_EQ(memory(c, w_s16_score + 1), t.low_after);
    EXPECT_EQ(memory(c, w_s16_score_digits), t.digits);
    EXPECT_EQ(memory_bytes(c, w_s16_score_tiles, w_s16_score_tiles + 8), t.tiles);
    EXPECT_EQ(memory(c, w_s16_score_redraw), 1);
    const bool higher = t.high_after > 0 || t.low_after >= 0x50;
    EXPECT_EQ(memory(c, w_s16_best_score + 1), higher ? t.low_after : 0x50);
    EXPECT_EQ(memory_bytes(c, w_s16_last_index, w_s16_last_index + 2), (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(memory_bytes(c, w_s16_position, w_s16_position + 2), (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(memory_bytes(c, w_s16_result_figure, w_s16_result_figure + 4),
              (std::vector<uint8_t>{0x58, 0x50, 0x03, 0x00}));
    EXPECT_EQ(memory(c, w_game_substate), 0x0B);
  }
}

// Scores 10 and 15 bring B and A in with an arc entrance; 20-50 a visitor;
// from 100 on nothing.
TEST(GameState16Score, ScoresStartTheirEvents) {
  struct Case {
    uint8_t high, low, event, extra;
  };
  for (const Case& t : {Case{0, 0x10, 0x10, 1}, Case{0, 0x15, 0x11, 2}, Case{0, 0x20, 1, 0}, Case{0, 0x25, 2, 0},
                        Case{0, 0x30, 3, 0}, Case{0, 0x40, 4, 0}, Case{0, 0x50, 5, 0}, Case{0, 0x35, 0, 0},
                        Case{1, 0x10, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.high) << int(t.low));
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, start_score_event, [&](QVContext* c) {
      put(c, w_s16_score, {t.high, t.low});
      memory(c, w_s16_event) = 0;
      memory(c, w_s16_event_step) = 0;
      memory(c, w_s16_extra_buttons) = 0;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_s16_event), t.event);
    EXPECT_EQ(memory(c, w_s16_event_step), t.event ? 0xFF : 0);
    EXPECT_EQ(memory(c, w_s16_extra_buttons), t.extra);
  }
}

// The show (through the play logic): a pose in each move's 14th frame, the rest pose in its 38th;
// after the last move the answer with the gauge full.
TEST(GameState16Turns, ShowEndsInTheAnswer) {
  QVContextPtr ctx = run_state_16_frames(
      QV_TEST_COLOUR, play_logic, 2 * 38,
      [](QVContext* c) {
        memory(c, w_s16_event) = 0;
        memory(c, w_s16_phase) = 2;
        memory(c, w_step_timer + 1) = 0;
        put(c, w_s16_position, {0, 0});
        put(c, w_s16_last_index, {0, 1});
        put(c, 0xD000, {3, 2});
        put(c, w_s16_request_queue, {0, 0});
      },
      [](QVContext* c, int frame) {
        if (frame == 14) {
          EXPECT_EQ(requested_sound_effect(c), 0xE3) << "move 0, Left";
        }
        if (frame == 14) {
          EXPECT_EQ(memory(c, w_s16_performer + 4 + 1), 0x38);
        }
        if (frame == 38) {
          EXPECT_EQ(memory(c, w_s16_performer + 4 + 1), 0x48) << "at rest";
        }
        if (frame == 38 + 14) {
          EXPECT_EQ(requested_sound_effect(c), 0xE2) << "move 1, Down";
        }
        if (frame == 75) {
          EXPECT_EQ(memory(c, w_s16_phase), 2);
        }
      });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_s16_phase), 0);
  EXPECT_EQ(memory(c, w_s16_time_left), 5);
  EXPECT_EQ(memory(c, w_s16_request_queue), 1);
  EXPECT_EQ(memory_bytes(c, w_s16_position, w_s16_position + 2), (std::vector<uint8_t>{0, 0}));
}

// Each pose changes its figure, sets w_s16_pose = kind + 1 and requests sound
// E0 + kind; Right and Left keep XOR 80, Up and Down set 0.
TEST(GameState16Poses, EachKindPosesItsFigure) {
  struct Case {
    uint16_t routine, record;
    std::vector<uint8_t> after;
  };
  const Case cases[] = {{pose_up, w_s16_performer + 4, {0x50, 0x48, 0x00, 0x00}},
                        {pose_right, w_s16_performer, {0x58, 0x68, 0x02, 0x80}},
                        {pose_down, w_s16_performer + 0xC, {0x68, 0x48, 0x15, 0x00}},
                        {pose_left, w_s16_performer + 4, {0x58, 0x38, 0x01, 0x80}},
                        {pose_b, w_s16_arc_sprite_a, {0x70, 0x74, 0x05, 0x01}},
                        {pose_a, w_s16_arc_sprite_b, {0x68, 0x8C, 0x08, 0x02}}};
  for (size_t kind = 0; kind < std::size(cases); ++kind) {
    const Case& t = cases[kind];
    SCOPED_TRACE(kind);
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, t.routine, [](QVContext* c) {
      put(c, w_s16_performer, {0x60, 0x58, 0x0D, 0x80, 0x60, 0x48, 0x14, 0x80, 0x68, 0x58, 0x0E, 0x80, 0x68, 0x48,
                               0x12, 0x80});
      put(c, w_s16_arc_sprite_a, {0x70, 0x74, 0x07, 0x01});
      put(c, w_s16_arc_sprite_b, {0x68, 0x8C, 0x0A, 0x02});
    });
    EXPECT_EQ(memory_bytes(ctx.get(), t.record, uint16_t(t.record + 4)), t.after);
    EXPECT_EQ(memory(ctx.get(), w_s16_pose), kind + 1);
    EXPECT_EQ(requested_sound_effect(ctx.get()), int(0xE0 + kind));
  }
}

// Arc sprite A's entrance, which the play logic runs alone: 50 frames, 48 pixels to the left, 34 above its
// start height from the 19th to the 29th arc step, landing at it, then in
// front of the background.
TEST(GameState16Poses, ArcEntranceTakesFiftyFrames) {
  QVContextPtr ctx = run_state_16_frames(
      QV_TEST_MONOCHROME, play_logic, 50,
      [](QVContext* c) {
        memory(c, w_s16_event) = 0x10;
        memory(c, w_s16_event_step) = 0xFF;
      },
      [](QVContext* c, int frame) {
        if (frame >= 20 && frame <= 30) {
          EXPECT_EQ(memory(c, w_s16_arc_sprite_a), 0x78 - 34) << frame;
        }
        if (frame == 49) {
          EXPECT_EQ(memory(c, w_s16_event_step), 2);
        }
      });
  EXPECT_EQ(memory_bytes(ctx.get(), w_s16_arc_sprite_a, w_s16_arc_sprite_a + 5),
            (std::vector<uint8_t>{0x78, 0x74, 0x06, 0x01, 0x00}));
  EXPECT_EQ(memory(ctx.get(), w_s16_event), 0);
  EXPECT_EQ(memory(ctx.get(), w_s16_event_step), 0);
}

// Step 10 after the third miss: 160 frames on, the game-over panel asked for
// and nothing queued; after the first, the next turn with code 6 queued.
TEST(GameState16Pauses, MissPauseEndsInThePanelOrTheNextTurn) {
  for (const int misses : {3, 1}) {
    SCOPED_TRACE(misses);
    QVContextPtr ctx = run_state_16_frames(QV_TEST_COLOUR, pause_after_miss, 160, [&](QVContext* c) {
      state_16(c, 10);
      memory(c, w_frame_counter) = 0x20;  // its last frame draws no tile picture
      memory(c, w_step_timer) = 0;
      memory(c, w_s16_misses) = uint8_t(misses);
      put(c, w_s16_request_queue, {0, 0, 0, 0, 0, 0, 0, 0});
    }, [](QVContext* c, int frame) {
      if (frame == 1) {
        EXPECT_EQ(memory(c, w_s16_result_figure + 2), 0x10) << "the miss picture";
      }
      if (frame < 160) put(c, w_s16_request_queue, {0, 0, 0, 0, 0, 0, 0, 0});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_overlay_step), misses == 3 ? 0xFF : 0x00);
    EXPECT_EQ(memory(c, w_game_substate), misses == 3 ? 10 : 9);
    EXPECT_EQ(memory(c, w_s16_request_queue), misses == 3 ? 0 : 6);
  }
}

// Step 11: sound DC with the rest pose in its 16th frame, the next turn set
// up in its 80th with the gauge drawn empty.
TEST(GameState16Pauses, ClearPauseRestsThenSetsUpTheNextTurn) {
  QVContextPtr ctx = run_state_16_frames(QV_TEST_MONOCHROME, pause_after_clear, 80, [](QVContext* c) {
    state_16(c, 11);
    memory(c, w_frame_counter) = 0x20;
    memory(c, w_step_timer + 1) = 0;
    put(c, w_s16_request_queue, {0, 0, 0, 0, 0, 0, 0, 0});
  }, [](QVContext* c, int frame) {
    if (frame == 15) {
      EXPECT_EQ(requested_sound_effect(c), -1);
    }
    if (frame == 16) {
      EXPECT_EQ(requested_sound_effect(c), 0xDC);
    }
    if (frame == 79) {
      EXPECT_EQ(memory(c, w_game_substate), 11);
    }
    if (frame < 80) put(c, w_s16_request_queue, {0, 0, 0, 0, 0, 0, 0, 0});
    put(c, h_sfx_request, {0xEE, 0xEE});
  });
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 9);
  EXPECT_EQ(memory(ctx.get(), w_s16_request_queue), 6);
  EXPECT_EQ(memory(ctx.get(), w_s16_phase), 3);
}

// Step 28 leaves in the frame in which C610 goes from 1 to 0, the 64th.
TEST(GameState16Exits, MenuLeftAfterSixtyFourFrames) {
  QVContextPtr ctx = run_state_16_frames(QV_TEST_COLOUR, menu_left_step, 64, [](QVContext* c) {
    state_16(c, 28);
    memory(c, w_step_timer) = 0x40;
  }, [](QVContext* c, int frame) {
    if (frame == 63) {
      EXPECT_EQ(memory(c, w_game_state), 16);
    }
  });
  EXPECT_EQ(memory(ctx.get(), w_game_state), 1);
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 6);
}

// Step 35 on A, B or Start newly pressed only; step 27 back to the menu set-up.
TEST(GameState16Exits, SecondScreenWaitsForAButton) {
  for (const auto& [pressed, substate] : {std::pair{PAD_B, 0}, std::pair{PAD_SELECT, 35}, std::pair{PAD_DOWN, 35}}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, game_state_16, [&](QVContext* c) {
      state_16(c, 35);
      memory(c, w_joy_pressed) = pressed;
    });
    EXPECT_EQ(memory(ctx.get(), w_game_substate), substate) << int(pressed);
  }
  QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, game_state_16, [](QVContext* c) { state_16(c, 27); });
  EXPECT_EQ(memory(ctx.get(), w_game_substate), 1);
}

// A score of 25 while visitor 1 walks starts visitor 2 at X F0 in place of it.
TEST(GameState16Visitors, NewEventReplacesTheWalk) {
  QVContextPtr scored = run_state_16_routine(QV_TEST_COLOUR, score_points, [](QVContext* c) {
    put(c, w_s16_score, {0x00, 0x24});
    memory(c, w_s16_event) = 1;
    memory(c, w_s16_event_step) = 2;
    c->b = 0x00, c->c = 0x01;
  });
  EXPECT_EQ(memory(scored.get(), w_s16_event), 2);
  EXPECT_EQ(memory(scored.get(), w_s16_event_step), 0xFF);
  QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, score_event_step, [](QVContext* c) {
    memory(c, w_s16_event) = 2;
    memory(c, w_s16_event_step) = 0xFF;
    put(c, w_s16_visitor, {0x7B, 0x30, 0x05, 0x83, 0x03, 0x09});
  });
  EXPECT_EQ(memory_bytes(ctx.get(), w_s16_visitor, w_s16_visitor + 6),
            (std::vector<uint8_t>{0x7B, 0xF0, 0x07, 0x84, 0x00, 0x00}));
  EXPECT_EQ(memory(ctx.get(), w_s16_event_step), 1);
}

// At a check point a walk ends with the score's last digit 3-9 (visitor 1's
// turn at X 60), visitor 2's only from a score of 28 on its return to F0.
TEST(GameState16Visitors, CheckPointsEndTheWalk) {
  struct Case {
    uint16_t routine;
    uint8_t phase, x, frame_counter, score;
    bool ends;
  };
  for (const Case& t : {Case{visitor_1_step, 1, 0x5F, 0x04, 0x23, true}, Case{visitor_1_step, 1, 0x5F, 0x04, 0x22, false},
                        Case{visitor_2_step, 8, 0xF1, 0x01, 0x27, false}, Case{visitor_2_step, 8, 0xF1, 0x01, 0x28, true},
                        Case{visitor_1_step, 1, 0x5F, 0x05, 0x23, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " score " << int(t.score) << " fc " << int(t.frame_counter));
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, t.routine, [&](QVContext* c) {
      memory(c, w_s16_event) = 1;
      memory(c, w_s16_event_step) = t.phase;
      memory(c, w_frame_counter) = t.frame_counter;
      put(c, w_s16_visitor, {0x7B, t.x, 0x05, 0x83});
      put(c, w_s16_score, {0x00, t.score});
    });
    EXPECT_EQ(memory(ctx.get(), w_s16_event_step) == 0, t.ends);
  }
}

// Steps 8 and 9 on both models: the turn set up, then a frame of the wait.
TEST(GameState16Turns, TurnSetUpStartsTheWait) {
  for (const int model : kModels) {
    SCOPED_TRACE(model_name(model));
    QVContextPtr ctx = run_state_16_routine(model, turn_set_up, [](QVContext* c) {
      state_16(c, 8);
      put(c, w_step_timer, {0x22, 0x33});
      put(c, w_s16_position, {0x01, 0x02});
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory_bytes(c, w_s16_performer, w_s16_performer + 16),
              (std::vector<uint8_t>{0x60, 0x58, 0x0D, 0x80, 0x60, 0x48, 0x14, 0x80, 0x68, 0x58, 0x0E, 0x80, 0x68, 0x48,
                                    0x12, 0x80}));
    EXPECT_EQ(memory(c, w_game_substate), 9);
    EXPECT_EQ(memory(c, w_s16_pause_allowed), 1);
    EXPECT_EQ(memory_bytes(c, w_step_timer, w_step_timer + 2), (std::vector<uint8_t>{0x22, 0x00}));
    EXPECT_EQ(memory_bytes(c, w_s16_position, w_s16_position + 2), (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(memory(c, w_s16_phase), 3);
    EXPECT_EQ(requested_sound_effect(c), 0xE6);
  }
}

}  // namespace

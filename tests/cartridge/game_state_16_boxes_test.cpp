// The two boxes of game state 16 from fixture states, on both engines: the
// best-score box's start, opening, hold and closing to the end of the game;
// the pause box's opening, its menu's buttons and tile commands, and its
// closing to the turn or the end.

#include <functional>
#include <tuple>
#include <vector>

#include "support/game_state_16.h"

namespace {

constexpr uint8_t PAD_UP = 0x40;
constexpr uint8_t PAD_DOWN = 0x80;
constexpr uint8_t kStatLyc = 0x40;
constexpr uint8_t kIeStat = 0x02;

uint8_t io(QVContext* c, uint8_t reg) { return c->io[reg]; }
uint8_t ie(QVContext* c) { return qv_read8(c, 0xFFFF); }

std::vector<uint8_t> tile_commands(QVContext* c) {
  return memory_bytes(c, w_tile_cmd_queue, uint16_t(w_tile_cmd_queue + 8));
}

// A turn of the game on the play screen, the LCD on, no box open, best score
// 1234 against a game score of 0201.
void play_screen(QVContext* c) {
  memory(c, w_game_state) = 16;
  memory(c, w_game_substate) = 9;
  memory(c, w_overlay_step) = 0;
  memory(c, w_pause_state) = 0;
  memory(c, w_pause_enabled) = 1;
  memory(c, w_joy_pressed) = 0;
  memory(c, w_menu_choice) = 0;
  memory(c, w_cursor_phase) = 0;
  put(c, w_best_score, {0x12, 0x34});
  put(c, w_game_score, {0x02, 0x01});
  put(c, w_tile_cmd_queue, {0, 0, 0, 0, 0, 0, 0, 0});
  put(c, h_sfx_request, {0xEE, 0xEE});
  qv_write8(c, 0xFF41, 0);
  qv_write8(c, 0xFFFF, 0x01);
}

// The four digits 1, 2, 3, 4 of the best score at `cell` and 32 cells on.
void expect_best_score_cells(QVContext* c, uint16_t cell) {
  EXPECT_EQ(memory_bytes(c, cell, uint16_t(cell + 4)), (std::vector<uint8_t>{0x92, 0x81, 0x81, 0x82}));
  EXPECT_EQ(memory_bytes(c, uint16_t(cell + 0x20), uint16_t(cell + 0x24)), (std::vector<uint8_t>{0x92, 0x91, 0x93, 0x92}));
}

// The box's start: the best score into the image (each write in an HBlank of
// the shown picture), then the chain armed at line 144 with the bottom split
// of size 1, the STAT interrupt on.
TEST(GameState16Boxes, OpeningsArmTheSplitsAtLine144) {
  struct Case {
    const char* what;
    uint16_t routine;
    uint8_t overlay_step, pressed;
    uint16_t score_cells;
    uint8_t stat_step;
    int sound;
  };
  const Case cases[] = {{"best-score box", overlay_step, 0xFF, 0, 0x9D2F, 0x1B, -1},
                        {"pause box", pause_check, 0, PAD_START, 0x9C2F, 0x0B, 0xC4}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      play_screen(c);
      memory(c, w_overlay_step) = t.overlay_step;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_menu_choice) = 1;
      memory(c, w_cursor_phase) = 2;
    });
    QVContext* c = ctx.get();
    expect_best_score_cells(c, t.score_cells);
    EXPECT_EQ(memory(c, w_stat_step), t.stat_step);
    EXPECT_EQ(io(c, 0x45), 0x90);
    EXPECT_EQ(memory(c, w_box_top_line), 0x48);
    EXPECT_TRUE(io(c, 0x41) & kStatLyc);
    EXPECT_TRUE(ie(c) & kIeStat);
    EXPECT_EQ(memory(c, w_menu_choice), 0);
    EXPECT_EQ(memory(c, w_cursor_phase), 0);
    EXPECT_EQ(memory(c, w_box_open), 1);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    if (t.routine == overlay_step) {
      EXPECT_EQ(memory(c, w_overlay_step), 1);
      EXPECT_EQ(memory(c, w_step_timer), 0x78);
    } else {
      EXPECT_EQ(memory(c, w_pause_state), 1);
    }
  }
}

// Start between turns, or no Start, opens nothing; neither does a game
// without a box asked for.
TEST(GameState16Boxes, NothingOpensUnasked) {
  using Case = std::tuple<uint16_t, int, uint8_t>;
  for (const auto& [routine, enabled, pressed] : {Case{pause_check, 0, PAD_START}, Case{pause_check, 1, PAD_A},
                                                  Case{overlay_step, 1, PAD_START}}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, routine, [&](QVContext* c) {
      play_screen(c);
      memory(c, w_pause_enabled) = uint8_t(enabled);
      memory(c, w_joy_pressed) = pressed;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_pause_state), 0);
    EXPECT_EQ(memory(c, w_overlay_step), 0);
    EXPECT_EQ(requested_sound_effect(c), -1);
    EXPECT_FALSE(ie(c) & kIeStat);
  }
}

// The best-score box from its start frame (w_frame_counter 1) to the end of
// the game, A pressed through its first 30 hold frames: opening ticks in the
// frames 8, 16, 24 and 32, the hold from frame 33, its 120th frame (152)
// closes with sound C7, closing ticks in 160, 168 and 176, and 184 finishes.
TEST(GameState16Boxes, BestScoreBoxOpensHoldsAndCloses) {
  struct Moment {
    int frame;
    uint8_t overlay_step, stat_step, top_line;
  };
  const Moment moments[] = {{1, 0x01, 0x1B, 0x48},   {7, 0x01, 0x1B, 0x48},   {8, 0x02, 0x12, 0x44},
                            {16, 0x03, 0x13, 0x40},  {24, 0x04, 0x14, 0x3C},  {32, 0x05, 0x15, 0x38},
                            {62, 0x05, 0x15, 0x38},  {63, 0x15, 0x15, 0x38},  {151, 0x15, 0x15, 0x38},
                            {152, 0x14, 0x14, 0x38}, {160, 0x13, 0x13, 0x3C}, {168, 0x12, 0x12, 0x40},
                            {176, 0x11, 0x11, 0x44}, {183, 0x11, 0x11, 0x44}, {184, 0x00, 0x00, 0x00}};
  QVContextPtr ctx = run_state_16_frames(
      QV_TEST_COLOUR, overlay_step, 184,
      [](QVContext* c) {
        play_screen(c);
        memory(c, w_game_substate) = 10;
        memory(c, w_overlay_step) = 0xFF;
        memory(c, w_frame_counter) = 1;
      },
      [&](QVContext* c, int frame) {
        memory(c, w_joy_pressed) = frame >= 32 && frame < 62 ? PAD_A : 0;
        for (const Moment& m : moments) {
          if (m.frame != frame) continue;
          EXPECT_EQ(memory(c, w_overlay_step), m.overlay_step) << frame;
          EXPECT_EQ(memory(c, w_stat_step), m.stat_step) << frame;
          EXPECT_EQ(memory(c, w_box_top_line), m.top_line) << frame;
          if (frame >= 8) {
            EXPECT_EQ(io(c, 0x45), m.top_line) << frame;
          }
        }
        if (frame == 152) {
          EXPECT_EQ(requested_sound_effect(c), 0xC7);
        }
        if (frame == 183) {
          EXPECT_EQ(memory(c, w_game_substate), 10);
        }
        put(c, h_sfx_request, {0xEE, 0xEE});
      });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_game_substate), 0x11);
  EXPECT_EQ(io(c, 0x45), 0);
  EXPECT_FALSE(ie(c) & kIeStat);
  EXPECT_TRUE(io(c, 0x41) & kStatLyc) << "left set";
  EXPECT_EQ(memory(c, w_box_open), 0);
  EXPECT_EQ(memory(c, w_pause_enabled), 0);
  EXPECT_EQ(memory_bytes(c, w_best_score, uint16_t(w_best_score + 2)), (std::vector<uint8_t>{0x12, 0x34}));
}

// From the 31st hold frame A or Start closes the box; B, Select and the
// d-pad never do.
TEST(GameState16Boxes, OnlyAOrStartCloseTheHold) {
  for (const auto& [pressed, closes] : {std::pair{PAD_A, true}, std::pair{PAD_START, true}, std::pair{PAD_B, false},
                                        std::pair{PAD_SELECT, false}, std::pair{PAD_DOWN, false}}) {
    SCOPED_TRACE(int(pressed));
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, overlay_step, [&](QVContext* c) {
      play_screen(c);
      memory(c, w_overlay_step) = 5;
      memory(c, w_step_timer) = 90;
      memory(c, w_cursor_phase) = 2;
      memory(c, w_joy_pressed) = pressed;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_overlay_step), closes ? 0x14 : 0x15);
    EXPECT_EQ(memory(c, w_step_timer), closes ? 0 : 89);
    EXPECT_EQ(memory(c, w_stat_step), closes ? 0x14 : 0);
    EXPECT_EQ(memory(c, w_cursor_phase), 0);
    EXPECT_EQ(requested_sound_effect(c), closes ? 0xC7 : -1);
  }
}

// The open menu's buttons, with no blink in the frame: what the queue,
// the pause state, the choice and the sound are afterwards.
TEST(GameState16Boxes, PauseMenuButtonsQueueTheirTileCommands) {
  struct Case {
    const char* what;
    uint8_t state, choice, pressed;
    std::vector<uint8_t> queued;
    uint8_t state_after, choice_after;
    int sound;
  };
  const Case cases[] = {
      {"A in the first frame: no command 2", 5, 0, PAD_A, {3}, 0x14, 0, 0xC4},
      {"Down in the first frame", 5, 0, PAD_DOWN, {3, 4, 5, 2}, 0x15, 1, 0xC6},
      {"nothing in the first frame", 5, 0, 0, {2}, 0x15, 0, -1},
      {"Up on the first entry", 0x15, 0, PAD_UP, {}, 0x15, 0, -1},
      {"Down on the second entry", 0x15, 1, PAD_DOWN, {}, 0x15, 1, -1},
      {"Up to the first entry", 0x15, 1, PAD_UP, {1, 2, 5}, 0x15, 0, 0xC6},
      {"Up and Down act as Up", 0x15, 0, PAD_UP | PAD_DOWN, {}, 0x15, 0, -1},
      {"Start on the second entry", 0x15, 1, PAD_START, {3}, 0x14, 1, 0xC4},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, pause_check, [&](QVContext* c) {
      play_screen(c);
      memory(c, w_frame_counter) = 0x13;
      memory(c, w_pause_state) = t.state;
      memory(c, w_menu_choice) = t.choice;
      memory(c, w_cursor_phase) = 1;
      memory(c, w_stat_step) = 5;
      memory(c, w_joy_pressed) = t.pressed;
    });
    QVContext* c = ctx.get();
    std::vector<uint8_t> queue = t.queued;
    queue.resize(8, 0);
    EXPECT_EQ(tile_commands(c), queue);
    EXPECT_EQ(memory(c, w_pause_state), t.state_after);
    EXPECT_EQ(memory(c, w_menu_choice), t.choice_after);
    EXPECT_EQ(memory(c, w_stat_step), t.state_after == 0x14 ? 4 : 5);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
  }
}

// Every 16th frame the cursor's next phase: 0 to 1 queues command 6, 2 to 0
// command 5.
TEST(GameState16Boxes, CursorBlinksEverySixteenFrames) {
  for (const auto& [phase, command] : {std::pair{0, 6}, std::pair{2, 5}}) {
    QVContextPtr ctx = run_state_16_routine(QV_TEST_MONOCHROME, pause_check, [&](QVContext* c) {
      play_screen(c);
      memory(c, w_frame_counter) = 0x30;
      memory(c, w_pause_state) = 0x15;
      memory(c, w_cursor_phase) = uint8_t(phase);
    });
    EXPECT_EQ(tile_commands(ctx.get()), (std::vector<uint8_t>{uint8_t(command), 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(memory(ctx.get(), w_cursor_phase), (phase + 1) % 3);
  }
}

// With the queue full an add is dropped, whatever the caller does between
// the call and its store: every byte from the queue's start to the end of
// w_s16_performer stays, with a 0 in the performer's fifth byte where an
// unbounded scan would stop; the caller's other work goes on. On the translation, through the
// guard of the scan.
TEST(GameState16Boxes, FullQueuesDropTheAddsOfEveryCaller) {
  constexpr uint16_t kCaller = 0xDE00;  // in WRAM bank 1, past the state's work
  struct Case {
    const char* what;
    uint16_t routine, queue;
    std::function<void(QVContext*)> set_up;
    std::function<void(QVContext*)> check;
  };
  const Case cases[] = {
      {"Down: the stores after the calls and the move tail's after a load and an add", read_pause_menu,
       w_tile_cmd_queue,
       [](QVContext* c) {
         memory(c, w_pause_state) = 0x15;
         memory(c, w_cursor_phase) = 2;
         memory(c, w_joy_pressed) = PAD_DOWN;
       },
       [](QVContext* c) {
         EXPECT_EQ(memory(c, w_menu_choice), 1);
         EXPECT_EQ(memory(c, w_cursor_phase), 0);
         EXPECT_EQ(requested_sound_effect(c), 0xC6);
       }},
      {"the blink's store after a load and an add", blink_pause_cursor, w_tile_cmd_queue,
       [](QVContext* c) {
         memory(c, w_pause_state) = 0x15;
         memory(c, w_frame_counter) = 0x30;
         memory(c, w_cursor_phase) = 2;
       },
       [](QVContext* c) { EXPECT_EQ(memory(c, w_cursor_phase), 0); }},
      {"A: the store right after the call", read_pause_menu, w_tile_cmd_queue,
       [](QVContext* c) {
         memory(c, w_pause_state) = 0x15;
         memory(c, w_joy_pressed) = PAD_A;
       },
       [](QVContext* c) { EXPECT_EQ(memory(c, w_pause_state), 0x14); }},
      {"the tile pictures' two adds to the request queue", request_tile_pictures, w_s16_request_queue,
       [](QVContext* c) { memory(c, w_frame_counter) = 0x45; }, [](QVContext*) {}},
      {"a caller of another shape: its store in the last slot", kCaller, w_tile_cmd_queue,
       [](QVContext* c) {
         // call 5009; push bc; ld (hl), 0E; pop bc; ret
         put(c, kCaller, {0xCD, 0x09, 0x50, 0xC5, 0x36, 0x0E, 0xC1, 0xC9});
       },
       [](QVContext* c) { EXPECT_EQ(memory(c, uint16_t(w_tile_cmd_queue + 7)), 0x0E); }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    std::vector<uint8_t> before;
    QVContextPtr ctx = run_translated_state_16_routine(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      play_screen(c);
      for (uint16_t at = t.queue; at < w_s16_performer + 16; ++at) {
        memory(c, at) = at == w_s16_performer + 4 ? 0 : uint8_t(0x50 + (at & 0x0F));
      }
      before = memory_bytes(c, t.queue, uint16_t(w_s16_performer + 16));
      t.set_up(c);
    });
    QVContext* c = ctx.get();
    std::vector<uint8_t> after = memory_bytes(c, t.queue, uint16_t(w_s16_performer + 16));
    if (t.routine == kCaller) after[7] = before[7];
    EXPECT_EQ(after, before);
    t.check(c);
  }
}

// The pause box's ticks in a frame whose counter is a multiple of 8: one
// size more or less, the top line 4 lines on; the last closing tick resumes
// the turn (first entry) or ends the game (second).
TEST(GameState16Boxes, PauseTicksResizeAndFinish) {
  struct Case {
    const char* what;
    uint8_t state, top_line, choice;
    uint8_t state_after, stat_after, top_after, substate_after;
  };
  const Case cases[] = {{"opening", 0x01, 0x48, 0, 0x02, 0x02, 0x44, 9},
                        {"fully open", 0x04, 0x3C, 0, 0x05, 0x05, 0x38, 9},
                        {"closing", 0x14, 0x38, 0, 0x13, 0x03, 0x3C, 9},
                        {"closed: the turn resumes", 0x11, 0x44, 0, 0x00, 0x00, 0x00, 9},
                        {"closed: the game ends", 0x11, 0x44, 1, 0x00, 0x00, 0x00, 0x11}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = run_state_16_routine(QV_TEST_COLOUR, pause_check, [&](QVContext* c) {
      play_screen(c);
      memory(c, w_frame_counter) = 0x28;
      memory(c, w_pause_state) = t.state;
      memory(c, w_box_top_line) = t.top_line;
      memory(c, w_menu_choice) = t.choice;
      memory(c, w_cursor_phase) = 2;
      memory(c, w_box_open) = 1;
      put(c, w_best_score, {0x02, 0x00});
      qv_write8(c, 0xFF41, kStatLyc);
      qv_write8(c, 0xFFFF, 0x03);
    });
    QVContext* c = ctx.get();
    const bool finished = t.state_after == 0;
    EXPECT_EQ(memory(c, w_pause_state), t.state_after);
    EXPECT_EQ(memory(c, w_stat_step), t.stat_after);
    EXPECT_EQ(memory(c, w_box_top_line), t.top_after);
    EXPECT_EQ(io(c, 0x45), t.top_after);
    EXPECT_EQ(memory(c, w_game_substate), t.substate_after);
    EXPECT_EQ(bool(ie(c) & kIeStat), !finished);
    EXPECT_TRUE(io(c, 0x41) & kStatLyc);
    EXPECT_EQ(memory(c, w_box_open), finished ? 0 : 1);
    EXPECT_EQ(memory(c, w_cursor_phase), finished ? 0 : 2);
    EXPECT_EQ(memory(c, w_pause_enabled), t.substate_after == 0x11 ? 0 : 1);
    EXPECT_EQ(memory_bytes(c, w_best_score, uint16_t(w_best_score + 2)),
              (std::vector<uint8_t>{0x02, uint8_t(t.substate_after == 0x11 ? 0x01 : 0x00)}));
  }
}

}  // namespace

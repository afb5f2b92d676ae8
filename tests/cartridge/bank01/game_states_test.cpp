// The game-state dispatcher of bank 01 and the states it runs itself: the
// waits of states 2 and 7, the advance to the next state, the fade and restart
// of state 8 and the soft reset.

#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"

namespace {

constexpr uint16_t kState2AfterScenes = 0x4030;  // state 2 after its frame of the scene screens
constexpr uint16_t kState7AfterScenes = 0x406A;

// Buttons as w_joy_pressed holds them.
constexpr uint8_t kA = 0x01, kB = 0x02, kSelect = 0x04, kStart = 0x08, kRight = 0x10, kUp = 0x40;

uint8_t bank01_byte(uint16_t address) { return rom_data[0x4000 + (address - 0x4000)]; }

// The dispatcher's tables, entry by entry as the states are numbered.
TEST(GameStateTables, OneEntryPerStateAndTwoForState8) {
  const uint16_t states[19] = {0x0863, 0x167A, 0x402D, 0x16B6, 0x1024, 0x0FFC, 0x06A9, 0x4067, 0x4072, 0x0540,
                               0x0990, 0x07EB, 0x07C3, 0x402A, 0x402A, 0x402A, 0x0695, 0x402A, 0x402A};
  for (int state = 0; state < 19; ++state) {
    EXPECT_EQ(bank01_byte(0x4004 + 2 * state) | bank01_byte(0x4005 + 2 * state) << 8, states[state]) << state;
  }
  EXPECT_EQ(bank01_byte(0x4076) | bank01_byte(0x4077) << 8, 0x1B13);
  EXPECT_EQ(bank01_byte(0x4078) | bank01_byte(0x4079) << 8, 0x407A);
}

// The table jumps and the exits other code and the translation rely on.
TEST(GameStateTables, WhatOtherCodeFindsThere) {
  EXPECT_EQ(bank01_byte(0x4003), 0xEF);  // rst 28
  EXPECT_EQ(bank01_byte(0x4075), 0xEF);
  const uint8_t jr_to_advance[] = {0x18, uint8_t(0x4052 - 0x4072)};
  EXPECT_EQ(bank01_byte(0x4070), jr_to_advance[0]);
  EXPECT_EQ(bank01_byte(0x4071), jr_to_advance[1]);
  const uint8_t jp_restart[] = {0xC3, 0x89, 0x01};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bank01_byte(0x408B + i), jp_restart[i]);
  const uint8_t jp_soft_reset[] = {0xC3, 0x5A, 0x01};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bank01_byte(0x402A + i), jp_soft_reset[i]);
}

// A state's routine runs with bank 01 mapped, as the main loop calls the
// dispatcher; the table jump leaves the main loop's return address on top.
void in_game_state(QVContext* c, uint8_t state, uint8_t substate = 0) {
  qv_write8(c, 0x2100, 0x01);
  memory(c, h_rom_bank) = 0x01;
  memory(c, w_game_state) = state;
  memory(c, w_game_substate) = substate;
}

TEST(GameStateDispatcher, JumpsToTheStatesRoutine) {
  struct Case {
    uint8_t state, substate;
    uint16_t routine;
  };
  const Case cases[] = {{0, 0, 0x0863}, {2, 0, 0x402D}, {3, 0, 0x16B6}, {8, 0, 0x1B13}, {8, 1, 0x407A},
                        {13, 0, soft_reset}, {18, 0, soft_reset}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.state) << "/" << int(t.substate));
    Machines m(QV_TEST_COLOUR);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      in_game_state(c, t.state, t.substate);
      c->sp = kCallerStack;
      push_word(c, kReturnMarker);
      run_until(c, run_game_state, t.routine, c == m.interpreted.get() ? Engine::interpreter : Engine::dispatcher);
      EXPECT_EQ(c->rom_bank, 1);
      EXPECT_EQ(c->sp, kCallerStack - 2) << "only the main loop's return address";
    }
    EXPECT_EQ(qv_machine_hash(m.interpreted.get()), qv_machine_hash(m.dispatched.get()));
  }
}

struct Wait {
  uint8_t load_flags, progress_mode, armed, countdown, pressed;
  bool advances;
};

// The buttons are taken only while the level load or the progress mode asks
// for them, once the wait is armed and its countdown is over: A or Start, not
// B or Select. A button during the countdown only counts it down.
TEST(GameState2, TakesAOrStartOnceArmedAndCountedDown) {
  const Wait cases[] = {
      {0x00, 0, 1, 0, kA, false},     {0x04, 0, 1, 0, kA, true},      {0x20, 0, 1, 0, kStart, true},
      {0x3C, 0, 1, 0, kB, false},     {0x04, 0, 1, 0, kSelect, false}, {0x00, 1, 1, 0, kStart, true},
      {0xC3, 0, 1, 0, kA, false},     {0x04, 0, 0, 0, kA, false},     {0x04, 0, 1, 2, kA, false},
      {0x04, 0, 0x80, 1, 0, false},     {0x04, 0, 1, 0, 0, false},
  };
  for (const Wait& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.load_flags) << " " << int(t.progress_mode) << " "
                                    << int(t.armed) << " " << int(t.countdown) << " " << int(t.pressed));
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kState2AfterScenes, [&](QVContext* c) {
      in_game_state(c, 2, 5);
      memory(c, w_level_load_flags) = t.load_flags;
      memory(c, w_progress_mode) = t.progress_mode;
      put(c, w_step_timer, {t.countdown, t.armed});
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_anim_tiles_delay) = 7;
      memory(c, w_sound_stopped) = 0;
    });
    const bool asks = (t.load_flags & 0x3C) || t.progress_mode;
    EXPECT_EQ(memory(ctx.get(), w_game_state), t.advances ? 3 : 2);
    if (t.advances) {
      expect_bytes(ctx.get(), {{w_game_substate, 0}, {w_step_timer, 0}, {w_step_timer + 1, 0}, {w_anim_tiles_delay, 0},
                             {w_sound_stopped, 1}});
    } else {
      const bool counts = asks && t.armed && t.countdown;
      expect_bytes(ctx.get(), {{w_game_substate, 5}, {w_step_timer, uint8_t(t.countdown - (counts ? 1 : 0))},
                             {w_anim_tiles_delay, 7}, {w_sound_stopped, 0}});
    }
  }
}

TEST(GameState7, TakesAOrBOrStartIntoState8) {
  for (const uint8_t pressed : {kA, kB, kStart, kSelect, uint8_t(kRight | kUp)}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, kState7AfterScenes, [&](QVContext* c) {
      in_game_state(c, 7, 3);
      memory(c, w_joy_pressed) = pressed;
    });
    const bool advances = pressed & (kA | kB | kStart);
    EXPECT_EQ(memory(ctx.get(), w_game_state), advances ? 8 : 7) << int(pressed);
    EXPECT_EQ(memory(ctx.get(), w_game_substate), advances ? 0 : 3) << int(pressed);
  }
}

// The scene screens of bank 09 end a scene through the far call of the advance.
TEST(GameStateAdvance, ReachedFromTheScenesFarCall) {
  const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, advance_game_state, [](QVContext* c) {
    in_game_state(c, 2, 9);
    qv_write8(c, 0x2100, 0x09);
    memory(c, h_rom_bank) = 0x09;
    put(c, w_step_timer, {4, 1});
  });
  expect_bytes(ctx.get(), {{w_game_state, 3}, {w_game_substate, 0}, {w_step_timer, 0}, {w_step_timer + 1, 0}});
  EXPECT_EQ(ctx->rom_bank, 9);
}

// Runs from `address` until the main loop's first instruction, noting which of
// `watched` the run passes.
std::vector<bool> run_to_main_loop_from(QVContext* c, uint16_t address, Engine engine,
                                        const std::vector<uint16_t>& watched) {
  std::vector<bool> passed(watched.size());
  c->halted = 0;
  c->pc = address;
  for (uint32_t step = 0; c->pc != main_loop && step < 2000000; ++step) {
    for (size_t i = 0; i < watched.size(); ++i) passed[i] = passed[i] || c->pc == watched[i];
    qv_debug_step(c, engine == Engine::interpreter ? 1 : 0);
  }
  EXPECT_EQ(c->pc, main_loop);
  return passed;
}

// Sub-state 1: the saved level becomes the level and the game restarts in
// state 0 without clearing D000-D5FF; the colour model first turns the LCD off
// and loads its BG palettes, the monochrome model restarts at once. The
// restart's validation of the save data then loads the newest save over the
// progress record, here the default progress: w_level 0 at the main loop.
TEST(GameState8, RestartKeepsTheSavedLevel) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    Machines m(model);
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      in_game_state(c, 8, 1);
      memory(c, w_title_saved_level) = 0x17;
      memory(c, w_level) = 0x05;
      memory(c, 0xD5A0) = 0xA5;  // in the progress record
      const Engine engine = c == m.interpreted.get() ? Engine::interpreter : Engine::dispatcher;
      const std::vector<bool> passed =
          run_to_main_loop_from(c, restart_with_saved_level, engine, {0x1FB1, 0x3050, validate_save_data});
      const bool colour = model == QV_TEST_COLOUR;
      EXPECT_EQ(passed, (std::vector<bool>{colour, colour, true}));
      expect_bytes(c, {{w_level, 0x00}, {0xD5A0, 0xA5}, {w_game_state, 0}, {w_game_substate, 0}});
    }
    QVContextPtr at_restart = started_cartridge(model);
    in_game_state(at_restart.get(), 8, 1);
    memory(at_restart.get(), w_title_saved_level) = 0x17;
    run_until(at_restart.get(), restart_with_saved_level, restart, Engine::dispatcher);
    EXPECT_EQ(memory(at_restart.get(), w_level), 0x17) << "w_level at the restart";
    EXPECT_EQ(qv_machine_hash(m.interpreted.get()), qv_machine_hash(m.dispatched.get()));
    expect_rom_code_translated(m.dispatched.get());
  }
}

}  // namespace

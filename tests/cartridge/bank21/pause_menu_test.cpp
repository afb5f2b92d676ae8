// Game state 5, the pause menu: its screen's set-up, the cursor's moves and
// confirmations, and the exit delay that picks the entry's step; on both
// engines from fixture state.

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kA = 0x01, kB = 0x02, kSelect = 0x04, kStart = 0x08, kRight = 0x10, kLeft = 0x20, kUp = 0x40,
                  kDown = 0x80;
constexpr uint16_t kFigure = 0xCBD0, kCursor = 0xCBE0, kExitDelay = 0xCBCF;
constexpr int kNoSound = 0;

void menu_fixture(QVContext* c, uint8_t cursor, uint8_t pause_state, uint8_t pressed, uint8_t delay = 0) {
  map_rom_bank(c, 0x21);
  memory(c, w_game_state) = 5;
  memory(c, w_game_substate) = 4;
  memory(c, w_menu_cursor) = cursor;
  memory(c, w_pause_state) = pause_state;
  memory(c, w_joy_pressed) = pressed;
  memory(c, kExitDelay) = delay;
  memory(c, w_sound_stopped) = 0;
  put(c, kCursor, {0x5A, 0xAA, 0x5A, 0xAA, 0x5A, 0x5A, 0x5A, 0x5A});
  put(c, h_sfx_request, {0xAA, 0});
}

// The I/O registers as the CPU reads them.
void expect_registers(QVContext* c, const std::vector<std::pair<uint16_t, uint8_t>>& registers) {
  for (const auto& [address, value] : registers) EXPECT_EQ(qv_read8(c, address), value) << std::hex << address;
}

QVContextPtr run_menu_input(uint8_t cursor, uint8_t pause_state, uint8_t pressed, uint8_t delay = 0) {
  return run_on_both_engines(QV_TEST_MONOCHROME, run_pause_menu_input,
                             [&](QVContext* c) { menu_fixture(c, cursor, pause_state, pressed, delay); });
}

// One frame of the menu: the entry under the cursor, the buttons, and what
// follows: the entry, w_pause_state, the sound asked for and the cursor
// record's Y, X, frame and flags (a move to entry 2 keeps frame and flags).
TEST(PauseMenu, EachEntryAnswersItsButtons) {
  struct Case {
    uint8_t cursor, pressed;
    uint8_t entry, pause_state;
    int sound;
    uint8_t y, x, frame, attribute;
  };
  const uint8_t kKept = 0xAA, kKeptByte = 0x5A;
  const Case cases[] = {
      {0, kA | kUp, 0, 0x40, 0xC7, kKept, kKept, kKeptByte, kKeptByte},
      {0, kUp, 1, 1, 0xC6, 0x50, 0x58, 0x0B, 0},
      {0, kDown, 3, 1, 0xC6, 0x78, 0x68, 0x0B, 0},
      {0, kStart | kLeft | kRight, 0, 1, kNoSound, kKept, kKept, kKeptByte, kKeptByte},
      {1, kA, 1, 0x10, 0xC7, kKept, kKept, kKeptByte, kKeptByte},
      {1, kDown | kLeft, 0, 1, 0xC6, 0x60, 0x68, 0x0B, 0},
      {1, kLeft, 2, 1, 0xC6, 0x50, 0x10, kKeptByte, kKeptByte},
      {1, kUp | kRight, 1, 1, kNoSound, kKept, kKept, kKeptByte, kKeptByte},
      {2, kA, 2, 0x20, 0xC7, kKept, kKept, kKeptByte, kKeptByte},
      {2, kRight, 1, 1, 0xC6, 0x50, 0x58, 0x0B, 0},
      {2, kDown, 0, 1, 0xC6, 0x60, 0x68, 0x0B, 0},
      {3, kA, 3, 0x30, 0xC7, kKept, kKept, kKeptByte, kKeptByte},
      {3, kUp, 0, 1, 0xC6, 0x60, 0x68, 0x0B, 0},
      {3, kDown | kStart, 3, 1, kNoSound, kKept, kKept, kKeptByte, kKeptByte},
      {2, kB | kRight, 2, 0x10, 0xC7, kKept, kKept, kKeptByte, kKeptByte},
      {3, kSelect | kA, 3, 0x10, 0xC7, kKept, kKept, kKeptByte, kKeptByte},
      {7, kA, 7, 0x40, 0xC7, kKept, kKept, kKeptByte, kKeptByte},
      {7, kUp, 1, 1, 0xC6, 0x50, 0x58, 0x0B, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << int(t.cursor) << " pressed " << std::hex << int(t.pressed));
    QVContextPtr ctx = run_menu_input(t.cursor, 1, t.pressed);
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_menu_cursor), t.entry);
    EXPECT_EQ(memory(c, w_pause_state), t.pause_state);
    EXPECT_EQ(t.sound == kNoSound ? memory(c, 0xFFAC) : requested_sound_effect(c), t.sound);
    EXPECT_EQ(memory_bytes(c, kCursor, kCursor + 6),
              (std::vector<uint8_t>{0x5A, t.y, 0x5A, t.x, t.frame, t.attribute}));
    EXPECT_EQ(memory(c, w_game_substate), 4);
    EXPECT_EQ(memory(c, kExitDelay), 0);
  }
}

// After a confirmation no input counts; the delay counts up to 18 (wrapping
// through 0 from above it), then all sound stops and the entry's step follows.
TEST(PauseMenu, ExitDelayChoosesTheEntrysStep) {
  struct Case {
    uint8_t pause_state, delay;
    uint8_t delay_after, substate, cursor;
    bool stopped;
  };
  const Case cases[] = {
      {0x40, 0x11, 0, 5, 2, true},     {0x4F, 0x11, 0, 5, 2, true},     {0x30, 0x11, 0, 22, 2, true},
      {0x20, 0x11, 0, 13, 2, true},    {0x10, 0x11, 0, 10, 0, true},    {0x40, 0x00, 1, 4, 2, false},
      {0x10, 0x12, 0x13, 4, 2, false}, {0x10, 0xFF, 0, 4, 2, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "state " << int(t.pause_state) << " delay " << int(t.delay));
    QVContextPtr ctx = run_menu_input(2, t.pause_state, kA | kDown | kB, t.delay);
    QVContext* c = ctx.get();
    expect_bytes(c, {{kExitDelay, t.delay_after},
                     {w_game_substate, t.substate},
                     {w_menu_cursor, t.cursor},
                     {w_pause_state, t.pause_state},
                     {w_sound_stopped, uint8_t(t.stopped)},
                     {0xFFAC, 0}});
  }
}

// The confirming frame and 17 more keep the menu; the 18th after it moves on.
TEST(PauseMenu, ConfirmationLeavesOnThe18thFrameAfterIt) {
  Machines m(QV_TEST_MONOCHROME);
  call_on_both(m, run_pause_menu_input, [](QVContext* c) { menu_fixture(c, 3, 1, kA); }, {});
  for (int frame = 1; frame <= 18; ++frame) {
    call_on_both(m, run_pause_menu_input, [](QVContext* c) { memory(c, w_joy_pressed) = kUp; }, {});
    EXPECT_EQ(memory(m.dispatched.get(), w_game_substate), frame < 18 ? 4 : 22) << "frame " << frame;
  }
  EXPECT_EQ(memory(m.dispatched.get(), kExitDelay), 0);
  EXPECT_EQ(memory(m.dispatched.get(), w_menu_cursor), 3);
}

// Step 2 with the LCD on: the window over the screen with the level's first
// and last tile rows, the figure and the cursor (kept on entry 3 only), the
// menu open, its song, the fade and LCDC last; the level's raster interrupt
// off.
constexpr uint8_t kMenuLevel = 7;

TEST(PauseMenu, SetUpBuildsTheMenuScreen) {
  struct Case {
    int model;
    uint8_t cursor, entry, y;
  };
  for (const Case& t : {Case{QV_TEST_MONOCHROME, 3, 3, 0x78}, Case{QV_TEST_MONOCHROME, 2, 0, 0x60},
                        Case{QV_TEST_COLOUR, 1, 0, 0x60}, Case{QV_TEST_COLOUR, 3, 3, 0x78}}) {
    SCOPED_TRACE(testing::Message() << "model " << t.model << " cursor " << int(t.cursor));
    QVContextPtr ctx = run_on_both_engines(t.model, set_up_pause_menu, [&](QVContext* c) {
      map_rom_bank(c, 0x21);
      memory(c, w_game_state) = 5;
      memory(c, w_game_substate) = 2;
      memory(c, w_menu_cursor) = t.cursor;
      memory(c, w_pause_state) = 0;
      memory(c, w_fade_step) = 7;
      wram_byte(c, 1, w_level) = kMenuLevel;
      put(c, kFigure, {9, 9, 9, 9, 9, 9, 9, 9});
      put(c, kCursor, {9, 9, 9, 9, 9, 9, 9, 9});
      qv_write8(c, 0xFF45, 0x40);
      qv_write8(c, 0xFFFF, 0x03);
      qv_write8(c, 0xFF4A, 0x88);
    });
    QVContext* c = ctx.get();
    const uint16_t rows = rom_word(0x22, 0x5DCA + 2 * kMenuLevel);
    EXPECT_EQ(memory_bytes(c, 0x9C63, 0x9C63 + 14), rom_bytes_of(0x22, rows, 14)) << "the level's first row";
    EXPECT_EQ(memory_bytes(c, 0x9CC5, 0x9CC5 + 10), rom_bytes_of(0x22, uint16_t(rows + 76), 10)) << "its last row";
    EXPECT_EQ(memory_bytes(c, kFigure, kFigure + 8), (std::vector<uint8_t>{0, 0x68, 0, 0x18, 0, 1, 0, 0}));
    EXPECT_EQ(memory_bytes(c, kCursor, kCursor + 8), (std::vector<uint8_t>{0, t.y, 0, 0x68, 0x0B, 0, 0, 0}));
    expect_bytes(c, {{w_menu_cursor, t.entry},
                     {w_pause_state, 1},
                     {w_level_music, 0x01},
                     {uint16_t(w_level_music + 1), 0x20},
                     {w_fade_step, 0},
                     {w_fade_active, 1},
                     {w_game_substate, 3},
                     {w_load_bank, uint8_t(t.model == QV_TEST_COLOUR ? 0x22 : 0x42)}});
    expect_registers(c, {{0xFF40, 0xE7}, {0xFF4A, 0}, {0xFF4B, 7}, {0xFF45, 0}});
    EXPECT_EQ(qv_read8(c, 0xFFFF) & 0x02, 0) << "the STAT interrupt off";
  }
}

// Step 4 runs the input, the figure's tick and the sprite pass, in that order.
TEST(PauseMenu, FrameRunsInputTickAndSprites) {
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call =
      call_on_both(m, run_pause_menu_frame, [](QVContext* c) { menu_fixture(c, 0, 1, kUp); },
                   {run_pause_menu_input, step_scene_record_2, draw_pause_menu_sprites, draw_scene_record_2_26,
                    draw_pause_cursor_record, end_sprite_frame});
  EXPECT_LT(call.at(run_pause_menu_input).cycles, call.at(step_scene_record_2).cycles);
  EXPECT_LT(call.at(step_scene_record_2).cycles, call.at(draw_pause_menu_sprites).cycles);
  EXPECT_LT(call.at(draw_scene_record_2_26).cycles, call.at(draw_pause_cursor_record).cycles);
  EXPECT_LT(call.at(draw_pause_cursor_record).cycles, call.at(end_sprite_frame).cycles);
  EXPECT_EQ(memory(m.dispatched.get(), w_menu_cursor), 1);
}

}  // namespace

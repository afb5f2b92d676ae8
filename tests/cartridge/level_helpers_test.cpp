// The level-entry set-up, the metasprites of position records, the objects'
// update and the d-pad auto-repeat.

#include "support/calls.h"

namespace {

constexpr uint8_t kCallerBank = 0x07;

// The stand-in's level entries (bank 0A): level 0 has an entry with animated
// tiles, one at the area limits and an empty slot; level 1 one entry.
struct EntryCase {
  int model;
  uint8_t level, entry, request, tileset_before;
  std::vector<ByteAt> expected;
};

TEST(LevelEntry, ReadsTheRecordIntoTheAreaVariables) {
  const EntryCase cases[] = {
      {QV_TEST_COLOUR, 0, 0, 0, 0,
       {{w_entry_pages, 0x10}, {w_level_top_page, 0}, {w_level_bottom_page, 3}, {w_level_left_page, 0},
        {w_level_right_page, 10}, {w_level_kind, 0}, {w_camera_line_y, 0x70},
        {w_camera_lines_x, 0x58}, {0xD538, 0x58}, {w_object_set, 4}, {w_level_palette_set, 5}, {w_anim_tiles_delay, 8},
        {w_anim_tiles_page, 0x02}, {w_anim_tiles_frame, 0},
        {w_anim_tiles_counter, 0}, {w_level_gfx_set, 0}, {w_exit_alt_graphics, 0}, {w_room_end_page, 0xD0},
        {w_room_top_page, 0xA0}, {w_room_left_col, 0xB0},
        {w_room_end_col, 0xFF}}},
      // Requested: the tile set is the byte after the animated tiles' page.
      {QV_TEST_MONOCHROME, 0, 0, 1, 0, {{w_level_gfx_set, 3}, {w_exit_alt_graphics, 0}, {w_level_palette_set, 0x5A},
                                        {w_anim_tiles_page, 0x02}}},
      // No animated tiles: no page byte, so the tile set follows the delay;
      // bottom 6 and right 10 wrap to 0 and stand for 0xFF.
      {QV_TEST_COLOUR, 0, 1, 1, 0,
       {{w_entry_pages, 0x10}, {w_level_top_page, 1}, {w_level_bottom_page, 6}, {w_level_left_page, 2},
        {w_level_right_page, 10}, {w_anim_tiles_delay, 0}, {w_anim_tiles_page, 0x5A},
        {w_anim_tiles_frame, 0x5A}, {w_level_gfx_set, 7}, {w_room_end_page, 0xFF}, {w_room_top_page, 0xB0},
        {w_room_left_col, 0xC0}, {w_room_end_col, 0xFF}}},
      // Not requested: the tile set kept from before.
      {QV_TEST_COLOUR, 1, 0, 0, 6, {{w_entry_pages, 0x10}, {w_object_set, 4}, {w_level_palette_set, 2},
                                    {w_level_gfx_set, 6}, {w_exit_alt_graphics, 0}}},
  };
  for (const EntryCase& t : cases) {
    QVContextPtr ctx = run_on_both_engines(t.model, set_up_level_entry, [&](QVContext* c) {
      preset_bytes(c, t.expected);
      memory(c, w_level) = t.level;
      memory(c, w_level_entry) = t.entry;
      memory(c, w_exit_alt_graphics) = t.request;
      memory(c, w_level_gfx_set) = t.tileset_before;
      memory(c, h_rom_bank) = kCallerBank;
      qv_write8(c, 0x2100, kCallerBank);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "level " << int(t.level) << " entry " << int(t.entry));
    expect_bytes(c, t.expected);
    EXPECT_EQ(c->rom_bank, kCallerBank);
  }
}

TEST(LevelEntry, AnEmptySlotRestartsTheGame) {
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    run_to_main_loop(c);
    memory(c, w_level) = 0;
    memory(c, w_level_entry) = 2;
    memory(c, w_game_state) = 3;
    push_word(c, kReturnMarker);
    run_until(c, set_up_level_entry, soft_reset, engine);
    run_on_until(c, main_loop, engine);
    EXPECT_EQ(memory(c, w_game_state), 0) << "game state";
    EXPECT_EQ(memory(c, w_soft_reset_lock), 1) << "soft reset lock";
  }
}

// The record's last byte at D802: X at D801, and Y where the low byte alone
// steps back from D800, at D8FF.
TEST(PositionSprite, FrameXAndYOfTheRecordThenTheDraw) {
  struct Case {
    uint16_t entry;
    uint8_t attr;
    uint16_t far_call;  // of the draw, which leaves BC as it draws
  };
  for (const Case& t : {Case{0x1611, 0x01, 0x1625}, Case{0x1639, 0x77, 0x1648}}) {
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(
        m, t.entry,
        [](QVContext* c) {
          put(c, 0xD7FF, {0x10, 0x20, 0x30, 0x40});
          memory(c, 0xD8FF) = 0x50;
          put(c, w_draw_sprite, {0, 0, 0, 0x77});
          c->b = 0xD8;
          c->c = 0x02;
        },
        {t.far_call});
    expect_bytes(m.dispatched.get(),
                 {{w_draw_sprite, 0x50}, {w_draw_x, 0x30}, {w_draw_frame, 0x40}, {w_draw_attr, t.attr}});
    EXPECT_EQ(call.at(t.far_call).bc, 0xD8FF);
  }
}

TEST(ObjectUpdate, SkippedWhileTheObjectsAreHalted) {
  for (const uint8_t halt : {0, 1, 2}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, update_objects, [&](QVContext* c) {
      memory(c, w_probe_result) = 5;
      memory(c, w_object_halt) = halt;
      c->sp = 0xCFF0;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_probe_result), 0);
    // The far call leaves A = the caller's bank; the halted return leaves A = 2.
    EXPECT_EQ(c->a, halt == 2 ? 2 : 1) << int(halt);
  }
}

// Frame by frame: the joypad read's held and newly pressed bytes, then the
// auto-repeat; returns the frames in which `direction` counts as pressed.
std::vector<int> repeated_frames(Engine engine, const std::vector<std::pair<uint8_t, uint8_t>>& input,
                                 uint8_t direction, QVContextPtr* out) {
  QVContextPtr ctx = make_cartridge_context(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  run_to_main_loop(c);
  c->ime = 0;
  c->sp = 0xCFF0;
  memory(c, w_dpad_repeat_timer) = 0;
  std::vector<int> frames;
  for (size_t frame = 0; frame < input.size(); ++frame) {
    memory(c, w_joy_held) = input[frame].first;
    memory(c, w_joy_pressed) = input[frame].second;
    call_routine(c, repeat_dpad, engine);
    if (memory(c, w_joy_pressed) & direction) frames.push_back(int(frame));
  }
  *out = std::move(ctx);
  return frames;
}

TEST(DpadRepeat, AfterSixteenFramesThenEveryEight) {
  constexpr uint8_t kRight = 0x10, kLeft = 0x20;
  std::vector<std::pair<uint8_t, uint8_t>> right_held(40, {kRight, 0});
  right_held[0].second = kRight;
  // Left pressed in frame 26 with Right still held restarts the delay.
  std::vector<std::pair<uint8_t, uint8_t>> left_too = right_held;
  for (size_t f = 26; f < left_too.size(); ++f) left_too[f].first = kRight | kLeft;
  left_too[26].second = kLeft;
  QVContextPtr interpreted, dispatched;
  EXPECT_EQ(repeated_frames(Engine::dispatcher, right_held, kRight, &dispatched), (std::vector<int>{0, 16, 24, 32}));
  repeated_frames(Engine::interpreter, right_held, kRight, &interpreted);
  EXPECT_EQ(qv_machine_hash(interpreted.get()), qv_machine_hash(dispatched.get()));
  EXPECT_EQ(repeated_frames(Engine::dispatcher, left_too, kRight, &dispatched), (std::vector<int>{0, 16, 24}));
  EXPECT_EQ(repeated_frames(Engine::dispatcher, left_too, kLeft, &dispatched), (std::vector<int>{26}));
  // Buttons are not repeated, nor are they kept from the joypad read.
  std::vector<std::pair<uint8_t, uint8_t>> buttons(20, {0x01, 0});
  EXPECT_EQ(repeated_frames(Engine::dispatcher, buttons, 0x01, &dispatched), (std::vector<int>{}));
}

}  // namespace

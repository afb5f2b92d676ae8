// Game state 9's scenes from fixtures, translated against interpreted: the
// set-ups of the four scenes on both models, scene 0's wait for A, the input
// of the two choices (the first of Up, Down and A decides), the blinking
// cursor, the erase of all cartridge RAM with its warm start, and the closing
// screen, which has no exit and leaves the soft reset locked.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/save_data.h"

namespace {

constexpr uint8_t kBank = 0x40;
constexpr uint8_t kA = 0x01, kB = 0x02, kSelect = 0x04, kStart = 0x08, kRight = 0x10, kLeft = 0x20, kUp = 0x40,
                  kDown = 0x80;
constexpr uint8_t kOtherButtons = kB | kSelect | kStart | kRight | kLeft;
constexpr uint16_t kCursor = w_scene_sprites;
constexpr uint16_t kSelected = kCursor + 6, kCursorY = kCursor + 1, kCursorX = kCursor + 3;

// A choice scene by its cursor's places and the sub-state of its run step.
struct ChoiceScene {
  const char* name;
  uint16_t run_step;
  uint8_t substate, x, upper_y, lower_y;
};
const ChoiceScene kFirstChoice{"scene 1", 0x40D8, 7, 0x0A, 0x42, 0x62};
const ChoiceScene kSecondChoice{"scene 2", 0x4164, 11, 0x32, 0x6A, 0x7A};

// Game state 9 at `substate` with bank 40 mapped, the wait over and `pressed`
// newly pressed.
void in_state9(QVContext* c, uint8_t substate, uint8_t pressed) {
  map_rom_bank(c, kBank);
  memory(c, w_game_state) = 9;
  memory(c, w_game_substate) = substate;
  memory(c, w_step_timer) = 0;
  memory(c, w_joy_pressed) = pressed;
}

// A choice scene with option `selected` under the cursor.
void in_choice(QVContext* c, const ChoiceScene& scene, uint8_t selected, uint8_t pressed) {
  in_state9(c, scene.substate, pressed);
  put(c, kCursor, {0, selected ? scene.upper_y : scene.lower_y, 0, scene.x, 0, 0, selected, 0});
}

TEST(OtherModelSaveScreens, AChoiceTakesTheFirstOfUpDownAndA) {
  const struct Case {
    const char* what;
    const ChoiceScene& scene;
    uint8_t selected, pressed;
    uint8_t selected_after, substate_after;
  } cases[] = {
      {"Up", kFirstChoice, 0, kUp, 1, 7},
      {"Up and A: only Up", kFirstChoice, 0, kUp | kA, 1, 7},
      {"Up and A on the upper option: nothing", kFirstChoice, 1, kUp | kA, 1, 7},
      {"Down and A: only Down", kFirstChoice, 1, kDown | kA, 0, 7},
      {"Down and A on the lower option: nothing", kFirstChoice, 0, kDown | kA, 0, 7},
      {"A on the upper option: scene 2", kFirstChoice, 1, kA, 1, 8},
      {"A on the lower option: scene 3", kFirstChoice, 0, kA, 0, 0x0C},
      {"the other buttons", kFirstChoice, 0, kOtherButtons, 0, 7},
      {"Up and A: only Up", kSecondChoice, 0, kUp | kA, 1, 11},
      {"Down", kSecondChoice, 1, kDown, 0, 11},
      {"A on the lower option: scene 0 again", kSecondChoice, 0, kA, 0, 0},
      {"the other buttons", kSecondChoice, 1, kOtherButtons, 1, 11},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::string(t.scene.name) + ": " + t.what);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.scene.run_step,
                                           [&](QVContext* c) { in_choice(c, t.scene, t.selected, t.pressed); });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, kSelected), t.selected_after);
    EXPECT_EQ(memory(c, kCursorY), t.selected_after ? t.scene.upper_y : t.scene.lower_y);
    EXPECT_EQ(memory(c, kCursorX), t.scene.x);
    EXPECT_EQ(memory(c, w_game_substate), t.substate_after);
  }
}

// The sprites of the shadow OAM that are on the screen, by (Y, X).
std::set<std::pair<int, int>> shown_sprites(QVContext* c) {
  std::set<std::pair<int, int>> shown;
  for (uint16_t at = w_shadow_oam; at < w_shadow_oam + 0xA0; at += 4) {
    if (memory(c, at) != 0) shown.insert({memory(c, at), memory(c, uint16_t(at + 1))});
  }
  return shown;
}

// The cursor's three sprites side by side at Y + 16, X + 8 in the first 8
// frames of every 16, none in the others; the new place from the frame of the
// press on.
TEST(OtherModelSaveScreens, TheCursorBlinksWithTheFrameCounter) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (uint8_t counter : {0x00, 0x07, 0x08, 0x0F, 0x13, 0x1C}) {
      SCOPED_TRACE(testing::Message() << "model " << model << ", frame counter " << int(counter));
      QVContextPtr ctx = run_on_both_engines(model, kSecondChoice.run_step, [&](QVContext* c) {
        in_choice(c, kSecondChoice, 0, kUp);
        memory(c, w_frame_counter) = counter;
        memory(c, w_oam_fill_index) = model == QV_TEST_COLOUR ? 0xA0 : 0;  // the page empty
        for (uint16_t at = w_shadow_oam; at < w_shadow_oam + 0xA0; ++at) memory(c, at) = 0;
      });
      const int y = kSecondChoice.upper_y + 16, x = kSecondChoice.x + 8;
      const std::set<std::pair<int, int>> cursor{{y, x}, {y, x + 8}, {y, x + 16}}, none;
      EXPECT_EQ(shown_sprites(ctx.get()), (counter & 0x0F) < 8 ? cursor : none);
    }
  }
}

// Presses in a wait are lost: the run step counts down and reads and draws
// nothing; after scene 0's wait only A leads on.
TEST(OtherModelSaveScreens, WaitsCountDownAndSceneZeroTakesOnlyA) {
  const struct Case {
    const char* what;
    uint16_t run_step;
    uint8_t substate, timer, pressed;
    uint8_t timer_after, substate_after;
  } cases[] = {
      {"scene 0 waiting", 0x408D, 3, 0x78, kA, 0x77, 3},
      {"scene 0 after its wait: A", 0x408D, 3, 0, kA, 0, 4},
      {"scene 0 after its wait: the other buttons", 0x408D, 3, 0, kOtherButtons | kUp | kDown, 0, 3},
      {"scene 1 waiting", kFirstChoice.run_step, 7, 1, kUp | kA, 0, 7},
      {"scene 2 waiting", kSecondChoice.run_step, 11, 0x3C, kUp | kA, 0x3B, 11},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    std::vector<uint8_t> oam;
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.run_step, [&](QVContext* c) {
      in_choice(c, t.substate == 11 ? kSecondChoice : kFirstChoice, 0, t.pressed);
      memory(c, w_game_substate) = t.substate;
      memory(c, w_step_timer) = t.timer;
      memory(c, w_oam_fill_index) = 0x10;
      for (uint16_t at = w_shadow_oam; at < w_shadow_oam + 0xA0; ++at) memory(c, at) = uint8_t(at);
      oam = memory_bytes(c, w_shadow_oam, w_shadow_oam + 0xA0);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_step_timer), t.timer_after);
    EXPECT_EQ(memory(c, w_game_substate), t.substate_after);
    if (t.timer != 0) {
      EXPECT_EQ(memory(c, kSelected), 0);
      EXPECT_EQ(memory_bytes(c, w_shadow_oam, w_shadow_oam + 0xA0), oam);
      EXPECT_EQ(memory(c, w_oam_fill_index), 0x10);
    }
  }
}

// A scene's set-up: its routine, sub-state, map and what it leaves.
struct SceneSetUp {
  const char* name;
  uint16_t routine;
  uint8_t substate;
  uint16_t monochrome_map, colour_map;
  int timer;                       // -1: left as it was
  std::vector<uint8_t> cursor;     // empty: left as it was
  bool clears_sprites;
};

constexpr uint8_t kUntouched = 0x99;

void before_set_up(QVContext* c, const SceneSetUp& s, uint8_t xqv_flag = 0) {
  in_state9(c, s.substate, 0);
  memory(c, w_step_timer) = kUntouched;
  memory(c, w_fade_step) = 5;
  memory(c, w_fade_active) = 0;
  memory(c, h_xqv_flag) = xqv_flag;
  for (uint16_t at = kCursor; at < kCursor + 8; ++at) memory(c, at) = kUntouched;
  for (uint16_t at = w_shadow_oam; at < w_shadow_oam + 0xA0; ++at) memory(c, at) = 0x44;
  for (uint16_t at = 0x9800; at < 0xA000; ++at) vram_bank_byte(c, 1, at) = 0x33;
  for (uint16_t at : {w_fade_bgp, w_fade_obp0, w_fade_obp1}) memory(c, at) = 0;
  memory(c, h_scroll_x) = memory(c, h_scroll_y) = 7;
}

TEST(OtherModelSaveScreens, EachSetUpBuildsItsScene) {
  const SceneSetUp set_ups[] = {
      {"scene 0", 0x4024, 1, 0x4759, 0x4826, 0x78, {}, true},
      {"scene 1", 0x40A1, 5, 0x491D, 0x491D, 0x3C, {0, 0x62, 0, 0x0A, 0, 0, 0, 0}, false},
      {"scene 2", 0x412A, 9, 0x4A45, 0x4A45, 0x3C, {0, 0x7A, 0, 0x32, 0, 0, 0, 0}, true},
      {"scene 3", 0x421D, 13, 0x49C4, 0x49C4, -1, {}, true},
  };
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const bool colour = model == QV_TEST_COLOUR;
    for (const SceneSetUp& s : set_ups) {
      SCOPED_TRACE(testing::Message() << s.name << (colour ? ", colour model" : ", monochrome model"));
      QVContextPtr ctx = run_on_both_engines(model, s.routine, [&](QVContext* c) { before_set_up(c, s); });
      QVContext* c = ctx.get();
      EXPECT_EQ(qv_read8(c, 0xFF40), 0x87);
      EXPECT_EQ(memory(c, w_fade_active), 1);
      EXPECT_EQ(memory(c, w_fade_step), 0);
      EXPECT_EQ(memory(c, w_load_bank), kBank);
      EXPECT_EQ(memory(c, w_game_substate), s.substate + 1);
      EXPECT_EQ(memory(c, w_step_timer), s.timer < 0 ? kUntouched : s.timer);
      std::vector<uint8_t> map;
      for (uint16_t at = 0x9800; at < 0x9C00; ++at) map.push_back(vram_bank_byte(c, 0, at));
      EXPECT_EQ(map, decode_stream(kBank, colour ? s.colour_map : s.monochrome_map).bytes);
      const std::vector<uint8_t> cursor = memory_bytes(c, kCursor, kCursor + 8);
      EXPECT_EQ(cursor, s.cursor.empty() ? std::vector<uint8_t>(8, kUntouched) : s.cursor);
      const std::vector<uint8_t> sprites = memory_bytes(c, w_shadow_oam, w_shadow_oam + 0xA0);
      EXPECT_EQ(sprites, std::vector<uint8_t>(0xA0, s.clears_sprites ? 0 : 0x44));
      // On the colour model only scene 0 clears the attributes, and the
      // fade-in heads for the scenes' palettes.
      std::vector<uint8_t> attributes;
      for (uint16_t at = 0x9800; at < 0xA000; ++at) attributes.push_back(vram_bank_byte(c, 1, at));
      EXPECT_EQ(attributes, std::vector<uint8_t>(0x800, colour && s.routine == 0x4024 ? 0 : 0x33));
      if (colour) {
        EXPECT_EQ(memory_bytes(c, w_bg_palettes, w_bg_palettes + 64), rom_bytes_of(kBank, 0x4B0A, 64));
        EXPECT_EQ(memory_bytes(c, w_obj_palettes, w_obj_palettes + 64), rom_bytes_of(kBank, 0x4B4A, 64));
      }
      if (s.routine != 0x4024) continue;
      std::vector<uint8_t> tiles;
      for (uint32_t at = 0x8000; at < 0x9800; ++at) tiles.push_back(vram_bank_byte(c, 0, uint16_t(at)));
      EXPECT_EQ(tiles, decode_stream(kBank, 0x4271).bytes);
      expect_bytes(c, {{w_fade_bgp, 0xD2}, {w_fade_obp0, 0xD2}, {w_fade_obp1, 0xD2}, {h_scroll_x, 0}, {h_scroll_y, 0}});
      EXPECT_EQ(qv_read8(c, 0xFF42), 0);
      EXPECT_EQ(qv_read8(c, 0xFF43), 0);
    }
  }
}

// Scene 0's set-up sends entry 1 of the adapter's palette table each time it
// runs while an adapter was found, else nothing.
TEST(OtherModelSaveScreens, SceneZeroSendsTheAdaptersPaletteOnlyWithOne) {
  const SceneSetUp opening{"scene 0", 0x4024, 1, 0x4759, 0x4759, 0x78, {}, true};
  for (uint8_t flag : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "adapter flag " << int(flag));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call =
        call_on_both(m, opening.routine, [&](QVContext* c) { before_set_up(c, opening, flag); }, {0x312A});
    EXPECT_EQ(call.stops[0].reached, flag == 1);
    if (flag == 1) {
      EXPECT_EQ(call.stops[0].a, 1);
    }
  }
}

// A on the upper option of scene 2: every byte of the four banks 0, the bank
// register as it was, interrupts on again and the LCD on at the warm start.
TEST(OtherModelSaveScreens, TheEraseLeavesAllFourBanksZeroAndRestarts) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(testing::Message() << "model " << model);
    QVContextPtr runs[2];
    for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      QVContextPtr ctx = started_cartridge(model);
      QVContext* c = ctx.get();
      in_choice(c, kSecondChoice, 1, kA);
      fill_save_ram(c, 0x5A);
      memory(c, h_sram_bank) = 2;
      qv_write8(c, 0x4100, 2);
      c->ime = 1;
      push_word(c, kReturnMarker);
      run_until(c, kSecondChoice.run_step, 0x015A, engine);
      runs[engine == Engine::interpreter ? 0 : 1] = std::move(ctx);
    }
    EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
    QVContext* c = runs[1].get();
    EXPECT_EQ(save_ram(c), std::vector<uint8_t>(4 * kSramBankSize, 0));
    EXPECT_EQ(memory(c, h_sram_bank), 2);
    EXPECT_EQ(c->ram_bank, 2);
    EXPECT_EQ(c->ime, 1);
    EXPECT_NE(qv_read8(c, 0xFF40) & 0x80, 0);
  }
}

// Started with only the other model's save: game state 9 with the soft reset
// locked. In the closing scene A, B, Select and Start held together neither
// reset nor leave: the way out is the power switch.
TEST(OtherModelSaveScreens, TheClosingSceneHasNoExitAndTheSoftResetStaysLocked) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(testing::Message() << "model " << model);
    QVContextPtr runs[2];
    for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      QVContextPtr ctx = make_cartridge_context(model);
      QVContext* c = ctx.get();
      clear_save_ram(c);
      put_valid_block(c, other_model(model), 2, 5, 0x15);
      const std::vector<uint8_t> battery = save_ram(c);
      run_on_until(c, main_loop, engine, 20000000);
      ASSERT_EQ(memory(c, w_game_state), 9);
      ASSERT_EQ(memory(c, w_soft_reset_lock), 1);
      memory(c, w_game_substate) = 15;
      uint8_t held[2] = {0xFF, 0xF0};  // A, B, Select and Start
      c->joypad_state = held;
      for (int pass = 0; pass < 3; ++pass) run_on_until(c, main_loop, engine, 20000000);
      c->joypad_state = nullptr;
      EXPECT_EQ(memory(c, w_game_state), 9);
      EXPECT_EQ(memory(c, w_game_substate), 15);
      EXPECT_EQ(memory(c, w_soft_reset_lock), 1);
      EXPECT_EQ(save_ram(c), battery);
      runs[engine == Engine::interpreter ? 0 : 1] = std::move(ctx);
    }
    EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
  }
}

}  // namespace

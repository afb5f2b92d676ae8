// The level entry screen of game state 3 (steps 9 and 11, bank 22): its
// set-up, the wait and the buttons of its frame step, and the scene sprite's
// condition and animation, on both engines from fixture state.

#include <algorithm>
#include <functional>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/screens.h"
#include "support/shadow_oam.h"

namespace {

constexpr uint8_t kBank = 0x22;
constexpr uint16_t kRecord = w_scene_sprites;
const std::vector<uint8_t> kInitialRecord = {0x00, 0x50, 0x00, 0x50, 0x00, 0x00, 0x06, 0x20};

// Game state 3 with bank 22 mapped, the sprite's condition met (progress mode
// 2, stage $05, no level in progress), then `fixture`.
std::function<void(QVContext*)> entry_screen_fixture(const std::function<void(QVContext*)>& fixture) {
  return [fixture](QVContext* c) {
    map_rom_bank(c, kBank);
    memory(c, w_game_state) = 3;
    memory(c, w_progress_mode) = 2;
    memory(c, w_stage_code) = 0x05;
    memory(c, w_level_load_flags) = 0;
    memory(c, w_state6_request) = 0;
    memory(c, w_scene_select) = 0;
    fixture(c);
  };
}

QVContextPtr run_entry_screen(int model, uint16_t entry, const std::function<void(QVContext*)>& fixture) {
  return run_on_both_engines(model, entry, entry_screen_fixture(fixture));
}

// `calls` calls of the routine at `entry` in one machine per engine, from the
// fixture; `observe` after each call gives one figure. Expects both engines
// to end in one machine and returns the figures, call by call.
std::vector<int> figures_of_calls(int model, uint16_t entry, int calls, const std::function<void(QVContext*)>& fixture,
                                  const std::function<int(QVContext*)>& observe) {
  std::vector<int> figures[2];
  QVContextPtr machines[2];
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    const int e = engine == Engine::dispatcher;
    machines[e] = started_cartridge(model);
    entry_screen_fixture(fixture)(machines[e].get());
    for (int call = 0; call < calls; ++call) {
      call_routine(machines[e].get(), entry, engine);
      figures[e].push_back(observe(machines[e].get()));
    }
  }
  EXPECT_EQ(figures[0], figures[1]);
  EXPECT_TRUE(same_machine(machines[0].get(), machines[1].get())) << "translated and interpreted runs differ";
  return figures[1];
}

// Step 9 on each model: the screen's hardware, the fade's targets, the wait,
// the song started at once from silence, the LCD on and step 10; the bank of
// the model's tiles, record 0 set up and the model's own map at 9800.
TEST(LevelEntryScreen, SetUpBuildsTheScreenAndStartsTheSong) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    QVContextPtr ctx = run_entry_screen(model, set_up_level_entry_screen, [](QVContext* c) {
      screen_fixture(c, 0x5A);
      memory(c, w_game_substate) = 9;
      memory(c, w_sound_stopped) = 1;
      memory(c, w_fade_active) = 0;
      preset_bytes(c, {{w_fade_bgp, 0}, {w_fade_obp0, 0}, {w_fade_obp1, 0}, {w_fade_step, 0}});
      put(c, h_scroll_y, {0x11, 0x00, 0x22});
      put(c, w_step_timer, {0x00, 0x44});
      put(c, w_shadow_oam, {0x77, 0x77});
    });
    QVContext* c = ctx.get();
    const bool colour = model == QV_TEST_COLOUR;
    expect_bytes(c, {{w_game_substate, 10},
                     {w_fade_bgp, 0xD2},
                     {w_fade_obp0, 0xD2},
                     {w_fade_obp1, 0x2E},
                     {w_fade_step, 0},
                     {w_fade_active, 1},
                     {w_step_timer, 0x1E},
                     {w_step_timer + 1, 0x44},
                     {h_scroll_y, 0},
                     {h_scroll_x, 0},
                     {w_music_request, 0x01},
                     {w_music_request + 1, 0x1E},
                     {w_level_music, 0x01},
                     {w_level_music + 1, 0x1E},
                     {w_sound_stopped, 0},
                     // the colour model's background loader maps its own bank last
                     {w_load_bank, uint8_t(colour ? 0x22 : 0x42)},
                     {w_shadow_oam, 0}});
    EXPECT_EQ(c->io[QV_IO_LCDC], 0x87);
    EXPECT_EQ(qv_read8(c, 0xFF42) | qv_read8(c, 0xFF43), 0);
    EXPECT_EQ(qv_read8(c, 0xFFFF), 0x01) << "VBlank only";
    EXPECT_EQ(memory(c, w_stat_handler), 0xD9) << "the STAT handler off";
    EXPECT_EQ(memory_bytes(c, kRecord, kRecord + 8), kInitialRecord);
    // Row 0, the checked band that no tile row covers, from the model's own map.
    const std::vector<uint8_t> map = colour ? decode_stream(kBank, 0x6F89).bytes : decode_stream(0x62, 0x400A).bytes;
    for (uint16_t cell = 0; cell < 32; ++cell) {
      EXPECT_EQ(vram_bank_byte(c, 0, uint16_t(0x9800 + cell)), map[cell]) << "row 0, column " << cell;
    }
  }
}

// The sprite's condition, in the set-up of record 0 and in its update: only
// progress mode 2 with no level-in-progress bit (bits outside 2-5 count not)
// on one of the listed stages ($39 among them, $38 and $41 not). Without it
// record 0 stays as it was and the shadow OAM is neither drawn nor blanked.
TEST(LevelEntryScreen, SpriteOnlyOnTheListedStagesOfTheMainProgress) {
  struct Case {
    uint8_t progress_mode, load_flags, stage;
    bool shown;
  };
  std::vector<Case> cases = {{1, 0, 0x05, false}, {0, 0, 0x05, false}, {2, 0x04, 0x05, false},
                             {2, 0x20, 0x05, false}, {2, 0xC3, 0x05, true},  {2, 0, 0x38, false},
                             {2, 0, 0x41, false},    {2, 0, 0x00, false},    {2, 0, 0x51, false}};
  for (uint8_t stage : {0x05, 0x10, 0x15, 0x20, 0x25, 0x30, 0x35, 0x39, 0x40, 0x45, 0x50}) {
    cases.push_back({2, 0, stage, true});
  }
  const std::vector<uint8_t> preset = {0x11, 0x22, 0x33, 0x44, 0x01, 0x00, 0x05, 0x00};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.progress_mode) << " " << std::hex << int(t.load_flags) << " "
                                    << int(t.stage));
    const auto fixture = [&](QVContext* c) {
      memory(c, w_progress_mode) = t.progress_mode;
      memory(c, w_level_load_flags) = t.load_flags;
      memory(c, w_stage_code) = t.stage;
      for (size_t i = 0; i < preset.size(); ++i) memory(c, uint16_t(kRecord + i)) = preset[i];
      preset_shadow_oam(c);
    };
    QVContextPtr set_up = run_entry_screen(QV_TEST_COLOUR, set_up_level_entry_sprite, fixture);
    EXPECT_EQ(memory_bytes(set_up.get(), kRecord, kRecord + 8), t.shown ? kInitialRecord : preset);
    QVContextPtr updated = run_entry_screen(QV_TEST_MONOCHROME, update_level_entry_sprite, fixture);
    QVContext* c = updated.get();
    if (t.shown) {
      EXPECT_EQ(memory(c, kRecord + 7), 1) << "one animation step";
      EXPECT_NE(memory(c, w_shadow_oam), kUntouched) << "drawn and blanked";
    } else {
      EXPECT_EQ(memory_bytes(c, kRecord, kRecord + 8), preset);
      expect_shadow_oam(c, {}, "no sprite");
    }
  }
}

// From the set-up's record the sprite is hidden for 95 calls, shows frames
// 0, 1, 2, 0, 1, 2 for 48, 32, 48, 48, 32, 48 calls, hides for 128 and
// begins again; a hidden call leaves the whole shadow OAM blank.
TEST(LevelEntryScreen, SpriteAnimationPhases) {
  std::vector<int> expected(95, -1);
  const int lengths[] = {48, 32, 48, 48, 32, 48};
  for (int phase = 0; phase < 6; ++phase) expected.insert(expected.end(), size_t(lengths[phase]), phase % 3);
  expected.insert(expected.end(), 128, -1);
  expected.push_back(0);
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    const std::vector<int> shown = figures_of_calls(
        model, update_level_entry_sprite, int(expected.size()),
        [model](QVContext* c) {
          put(c, kRecord, {0x00, 0x50, 0x00, 0x50, 0x00, 0x00, 0x06, 0x20});
          memory(c, w_oam_fill_index) = model == QV_TEST_COLOUR ? 0xA0 : 0x00;
        },
        [](QVContext* c) {
          const std::vector<uint8_t> oam = memory_bytes(c, w_shadow_oam, w_shadow_oam + 0x9F);
          const bool blank = std::all_of(oam.begin(), oam.end(), [](uint8_t b) { return b == 0; });
          return blank ? -1 : int(memory(c, kRecord + 4));
        });
    EXPECT_EQ(shown, expected);
  }
}

// Step 11 in one frame: the wait counts down before any button counts; then
// A or Start (before a new B) stops all sound and moves to step 12, and B
// leaves the level only in a progress mode other than 0: to the map at
// sub-state 6, or to game state 6 when it is asked for.
TEST(LevelEntryScreen, FrameStepWaitsThenTakesTheButtons) {
  struct Case {
    uint8_t timer, held, pressed, progress_mode, state6_request;
    uint8_t timer_after, state, substate, sound_stopped;
  };
  for (const Case& t : {Case{5, 0x01, 0x02, 1, 0, 4, 3, 11, 0}, Case{0, 0x01, 0x00, 0, 0, 0, 3, 12, 1},
                        Case{0, 0x08, 0x08, 0, 0, 0, 3, 12, 1}, Case{0, 0x03, 0x02, 1, 0, 0, 3, 12, 1},
                        Case{0, 0x02, 0x02, 0, 0, 0, 3, 11, 0}, Case{0, 0x04, 0xF0, 1, 0, 0, 3, 11, 0},
                        Case{0, 0x02, 0x02, 1, 0, 0, 1, 6, 1},  Case{0, 0x02, 0x02, 2, 1, 0, 6, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << int(t.timer) << " " << std::hex << int(t.held) << " " << int(t.pressed) << " "
                                    << int(t.progress_mode) << " " << int(t.state6_request));
    QVContextPtr ctx = run_entry_screen(QV_TEST_COLOUR, run_level_entry_screen, [&](QVContext* c) {
      memory(c, w_game_substate) = 11;
      put(c, w_step_timer, {t.timer, 0x00});
      memory(c, w_joy_held) = t.held;
      memory(c, w_joy_pressed) = t.pressed;
      memory(c, w_progress_mode) = t.progress_mode;
      memory(c, w_state6_request) = t.state6_request;
      memory(c, w_sound_stopped) = 0;
      memory(c, w_fade_active) = 0;
    });
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_step_timer, t.timer_after},
                     {w_game_state, t.state},
                     {w_game_substate, t.substate},
                     {w_sound_stopped, t.sound_stopped},
                     {w_fade_active, uint8_t(t.state == 3 ? 0 : 1)}});
  }
}

// A held from the fade-in, with B pressed anew in every frame of the wait:
// the screen leaves on the 31st frame of step 11, for the level.
TEST(LevelEntryScreen, AHeldFromTheFadeInLeavesOnThe31stFrame) {
  const std::vector<int> substates = figures_of_calls(
      QV_TEST_MONOCHROME, run_level_entry_screen, 31,
      [](QVContext* c) {
        memory(c, w_game_substate) = 11;
        put(c, w_step_timer, {0x1E, 0x00});
        memory(c, w_joy_held) = 0x01;
        memory(c, w_joy_pressed) = 0x02;
        memory(c, w_progress_mode) = 1;
      },
      [](QVContext* c) {
        memory(c, w_joy_pressed) = 0x02;
        return int(memory(c, w_game_state)) << 8 | memory(c, w_game_substate);
      });
  std::vector<int> expected(30, 0x30B);
  expected.push_back(0x30C);
  EXPECT_EQ(substates, expected);
}

}  // namespace

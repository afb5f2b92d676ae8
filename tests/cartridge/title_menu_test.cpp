// The title menu, step 6 of game state 0: its panel states' answers to the
// buttons, the panel queue and the time-out into game state 7; on both
// engines from fixture state.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint8_t kA = 0x01, kB = 0x02, kSelect = 0x04, kStart = 0x08, kRight = 0x10, kLeft = 0x20, kUp = 0x40,
                  kDown = 0x80;
constexpr int kNoSound = 0;

struct MenuFrame {
  uint8_t state, pressed;
  uint16_t timer;
};

QVContextPtr run_menu_frame(const MenuFrame& frame, const std::function<void(QVContext*)>& more = {}) {
  return run_on_both_engines(QV_TEST_MONOCHROME, run_title_menu, [&](QVContext* c) {
    map_rom_bank(c, kBank);
    memory(c, w_game_state) = 0;
    memory(c, w_game_substate) = 6;
    memory(c, w_vblank_map_request) = frame.state;
    memory(c, w_joy_pressed) = frame.pressed;
    put_word(c, w_step_timer, frame.timer);
    if (more) more(c);
  });
}

int step_timer(QVContext* ctx) { return memory(ctx, w_step_timer) | memory(ctx, w_step_timer + 1) << 8; }

// A frame of the menu: the state byte, the step, the sound effect asked for
// (kNoSound: none) and the time-out after it; a move queues its picture.
TEST(TitleMenu, EachStateAnswersItsButtons) {
  constexpr uint8_t kPlay = 0x15, kErase = 7, kStay = 6;
  struct Case {
    MenuFrame frame;
    uint8_t state, substate;
    int sound;
    uint16_t timer;
  };
  const Case cases[] = {
      {{0, kStart, 0x0588}, 0, kPlay, 0xC7, 0x0588},    {{4, kStart, 0x0588}, 4, kPlay, 0xC7, 0x0588},
      {{5, kStart, 0x0588}, 5, kPlay, 0xC7, 0x0588},    {{0, kA, 0x0588}, 0, kPlay, 0xC7, 0x0588},
      {{0, kDown, 0x0588}, 0, kStay, kNoSound, 0x0587}, {{1, kDown, 0x0588}, 0x82, kStay, 0xC6, 0x0500},
      {{1, kA, 0x0588}, 1, kPlay, 0xC7, 0x0588},        {{1, kB, 0x0588}, 1, kStay, kNoSound, 0x0587},
      {{2, kUp, 0x0588}, 0x81, kStay, 0xC6, 0x0500},    {{2, kA, 0x0588}, 0x83, kStay, 0xC6, 0x0500},
      {{2, kSelect, 0x0100}, 2, kStay, kNoSound, 0x00FF}, {{3, kLeft, 0x0588}, 0x84, kStay, 0xC6, 0x0500},
      {{3, kA, 0x0588}, 0x81, kStay, 0xC6, 0x0500},     {{3, 0, 0x0001}, 3, kStay, kNoSound, 0x0001},
      {{4, kA, 0x0588}, 0x85, kStay, 0xC7, 0x0500},     {{4, kRight, 0x0588}, 0x83, kStay, 0xC6, 0x0500},
      {{4, kLeft | kDown, 0x0001}, 4, kStay, kNoSound, 0x0001}, {{5, kA, 0x0588}, 5, kErase, kNoSound, 0x0588},
      {{5, kB, 0x0588}, 5, kStay, kNoSound, 0x0588},    {{7, kA, 0x0588}, 0, kStay, kNoSound, 0x0588},
      {{1, kDown, 0x00C0}, 0x82, kStay, 0xC6, 0x0000},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(t.frame.state) << " pressed " << std::hex << int(t.frame.pressed));
    QVContextPtr ctx = run_menu_frame(t.frame, [](QVContext* c) { put(c, h_sfx_request, {0xAA, 0}); });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_vblank_map_request), t.state);
    EXPECT_EQ(memory(c, w_game_substate), t.substate);
    EXPECT_EQ(memory(c, w_game_state), 0);
    EXPECT_EQ(t.sound == kNoSound ? memory(c, 0xFFAC) : requested_sound_effect(c), t.sound);
    EXPECT_EQ(step_timer(c), t.timer);
    if (t.state & 0x80) {
      EXPECT_EQ(memory_bytes(c, w_bg_update_tiles, w_bg_update_tiles + 36), rom_bytes_of(kBank, uint16_t(0x41DF + 36 * (t.state & 0x7F)), 36));
    }
  }
}

// At the end of the countdown: the level kept, the next scene screen (1-10
// in turn) with w_level five times it, all sound stopped, game state 7.
TEST(TitleMenu, TimeOutStartsTheNextAttractScene) {
  struct Case {
    uint8_t scene_before, scene, level;
  };
  for (const Case& t : {Case{0, 1, 5}, Case{5, 6, 30}, Case{10, 1, 5}}) {
    QVContextPtr ctx = run_menu_frame({1, 0, 0x0001}, [&](QVContext* c) {
      memory(c, w_scene_request) = t.scene_before;
      memory(c, w_level) = 3;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_game_state), 7);
    EXPECT_EQ(memory(c, w_game_substate), 0);
    EXPECT_EQ(memory(c, w_scene_request), t.scene);
    EXPECT_EQ(memory(c, w_level), t.level);
    EXPECT_EQ(memory(c, w_title_saved_level), 3);
    EXPECT_EQ(memory(c, w_sound_stopped), 1);
  }
}

}  // namespace

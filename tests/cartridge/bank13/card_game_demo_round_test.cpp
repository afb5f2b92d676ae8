// The card game's demonstration round and its captions' fades from the
// set-up's start state on both engines, one sub-state step a frame: the
// script's price, payment, pick and sounds, the fade levels on either model,
// and the fade machine's button wait.

#include <algorithm>

#include "support/card_game.h"
#include "support/code_layout.h"
#include "support/level_state.h"

namespace {

constexpr uint8_t kButtonA = 0x01, kButtonB = 0x02, kSelect = 0x04, kStart = 0x08;
constexpr int kCaptionWait = 2;  // the fade machine's sub-step that waits for A or B

// What the demonstration's set-up leaves: 999 lent, faces 1-8, no card drawn,
// the caption figure on OBP1.
void demonstration_start(QVContext* c) {
  memory(c, w_game_substate) = 11;
  memory(c, w_screen_mode) = 0;
  memory(c, w_screen_activity) = 1;
  memory(c, w_state4_step) = 0;
  memory(c, w_state4_step_timer) = 0;
  memory(c, w_demo_fade_step) = 0;
  memory(c, w_demo_fade_timer) = 0;
  put_counter3(c, 0x999);
  put(c, w_card_faces, {1, 2, 3, 4, 5, 6, 7, 8});
  memory(c, w_reveal_index) = 0;
  memory(c, w_price_choice) = 0;
  memory(c, w_price_blink_tile) = 0;
  put(c, w_actor2, {0x6C, 0x58, 0, 0, 0, 0, 0});
  put(c, w_actor3, {0x00, 0x58, 0, 0, 0, 0, 0});
  put(c, w_actor5, {0, 0, 0, 0x10, 0, 0, 0});
  for (int i = 0; i < 8; ++i) memory(c, uint16_t(w_obj_palettes + 0x10 + i)) = 0;
}

// The palette number whose entry of 14:7714 OBJ palette 2's copy holds, 0 for none.
int obj_palette_2_number(QVContext* c) {
  for (int n = 1; n <= 8; ++n) {
    bool same = true;
    for (int i = 0; i < 8; ++i) same &= memory(c, uint16_t(w_obj_palettes + 0x10 + i)) == rom_byte(0x14, 0x7714 + 8 * (n - 1) + i);
    if (same) return n;
  }
  return 0;
}

struct DemoLog {
  std::vector<int> levels;                    // OBP1 values or palette numbers as they change
  std::vector<int> effects;                   // sound effects in order
  int payment_frames = 0;                     // frames of step 18 that sounded D9
  uint32_t counter_after_payment = 0;
  std::pair<int, int> caption_3_position{-1, -1};
};

// The whole demonstration with A pressed at every caption wait (and during the
// payment, which it must not shorten).
DemoLog run_demonstration(int model) {
  DemoLog log;
  int last_level = -1;
  QVContextPtr ctx = run_card_game_frames(model, 2400, demonstration_start, [&](QVContext* c, int frame, const CallRoutine& call) {
    if (frame == 1) log = DemoLog{}, last_level = -1;  // each engine's run logged afresh
    if (memory(c, w_game_substate) != 11) return;
    const uint8_t step = memory(c, w_state4_step);
    const bool waits = memory(c, w_demo_fade_step) == kCaptionWait;
    memory(c, w_joy_pressed) = waits || step == 18 ? kButtonA : 0;
    call(play_card_game_demo);
    const int effect = take_sound_effect(c);
    if (effect >= 0) log.effects.push_back(effect);
    if (step == 18 && effect == 0xD9) ++log.payment_frames;
    if (step == 19 && log.counter_after_payment == 0) log.counter_after_payment = bcd_high_first(c, w_bcd_counter3, 2);
    if (step == 33 && log.caption_3_position.first < 0) log.caption_3_position = {memory(c, w_actor5), memory(c, w_actor5 + 1)};
    const int level = model == QV_TEST_MONOCHROME
                          ? (memory(c, w_vram_queue + 2) == 0x49 && memory(c, w_vram_queue) == 1 ? memory(c, w_vram_queue + 3) : last_level)
                          : obj_palette_2_number(c);
    if (level != last_level && (model == QV_TEST_MONOCHROME || level != 0)) log.levels.push_back(level);
    last_level = level;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_game_substate), 12) << "the round ended";
  EXPECT_EQ(memory(c, w_screen_activity), 0);
  EXPECT_EQ(memory(c, w_chosen_number), 1) << "slot 1 picked";
  EXPECT_EQ(bcd_high_first(c, w_bcd_counter3, 2), 0x899u);
  return log;
}

// Every demonstration buys price 1 from 999 in 100 frames of D9 that A does
// not shorten, picks slot 1 and hears the match sound; caption 3 stands where
// caption 2 was put; each caption fades in and out in three levels.
TEST(CardGameDemoRound, PlaysItsScriptToTheReward) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model_name(model));
    const DemoLog log = run_demonstration(model);
    EXPECT_EQ(log.payment_frames, 100);
    EXPECT_EQ(log.counter_after_payment, 0x899u);
    EXPECT_NE(std::find(log.effects.begin(), log.effects.end(), 0xDC), log.effects.end()) << "match sound";
    EXPECT_EQ(std::find(log.effects.begin(), log.effects.end(), 0xD7), log.effects.end()) << "no miss sound";
    EXPECT_EQ(std::count(log.effects.begin(), log.effects.end(), 0xD5), 3) << "one press sound a caption";
    EXPECT_EQ(log.caption_3_position, (std::pair<int, int>{0x80, 0x58}));
    const std::vector<int> one_fade = model == QV_TEST_MONOCHROME ? std::vector<int>{0x40, 0x91, 0xD2, 0x91, 0x40, 0x00}
                                                                  : std::vector<int>{2, 3, 4, 3, 2, 1};
    std::vector<int> three_fades;
    for (int i = 0; i < 3; ++i) three_fades.insert(three_fades.end(), one_fade.begin(), one_fade.end());
    EXPECT_EQ(log.levels, three_fades);
  }
}

// The fade machine from its start, one frame a call: in state 10 the colour
// model steps through palettes 6, 7, 8 and back to 5, the monochrome model
// queues OBP1 $40, $91, $D2 and back to $00; only a new press of A or B ends
// the hold (a button held down all along does not); level 0 comes three
// frames before the figure is hidden, and 64 frames later (frame 126) both
// scripts' steps advance with the machine cleared.
TEST(CardGameDemoRound, CaptionFadeInStateTen) {
  struct Case {
    int model;
    uint8_t press, held;
    bool released;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, kButtonB, 0, true}, Case{QV_TEST_COLOUR, kButtonA, 0, true},
                        Case{QV_TEST_MONOCHROME, kButtonA, 0, true}, Case{QV_TEST_COLOUR, kStart, 0, false},
                        Case{QV_TEST_COLOUR, kSelect, 0, false},
                        Case{QV_TEST_MONOCHROME, 0, kButtonA | kButtonB, false}}) {
    SCOPED_TRACE(testing::Message() << model_name(t.model) << " " << int(t.press) << " " << int(t.held));
    const bool colour = is_colour(t.model);
    std::vector<std::pair<int, int>> levels;  // frame, palette number or OBP1 value
    int hidden_frame = 0, last = -1;
    QVContextPtr ctx = run_card_game_frames(
        t.model, demo_fade_machine, 126,
        [](QVContext* c) {
          memory(c, w_screen_mode) = 1;
          put(c, w_state4_step, {7, 9});
          put(c, w_state10_step, {3, 5});
          memory(c, w_demo_fade_step) = 0;
          memory(c, w_demo_fade_timer) = 0;
          put(c, w_actor5, {0x6C, 0x58, 0, 0x10, 0, 0, 1});
          memory(c, w_joy_pressed) = 0;
          memory(c, w_vram_queue) = 0;
          for (int i = 0; i < 8; ++i) memory(c, uint16_t(w_obj_palettes + 0x10 + i)) = 0;
        },
        [&](QVContext* c, int frame) {
          if (frame == 1) levels.clear(), hidden_frame = 0, last = -1;  // each engine's run afresh
          memory(c, w_joy_pressed) = frame == 40 ? t.press : 0;
          memory(c, w_joy_held) = t.held;
          if (colour) {
            const int n = obj_palette_2_number(c);
            if (n != last && n != 0) levels.emplace_back(frame, n);
            last = n;
          } else if (memory(c, w_vram_queue) == 1 && memory(c, w_vram_queue + 2) == 0x49) {
            levels.emplace_back(frame, memory(c, w_vram_queue + 3));
            memory(c, w_vram_queue) = 0;  // taken by the VBlank
          }
          if (!hidden_frame && memory(c, w_actor5 + 6) == 0) hidden_frame = frame;
        });
    QVContext* c = ctx.get();
    if (!t.released) {
      EXPECT_EQ(memory(c, w_demo_fade_step), kCaptionWait);
      EXPECT_EQ(levels.back().second, colour ? 8 : 0xD2);
      continue;
    }
    // Fade in at frames 2, 6, 12; the hold ends at 40 (pressed for frame 41).
    const std::vector<int> values = colour ? std::vector<int>{6, 7, 8, 7, 6, 5}
                                           : std::vector<int>{0x40, 0x91, 0xD2, 0x91, 0x40, 0x00};
    const int frames[6] = {2, 6, 12, 49, 55, 59};
    std::vector<std::pair<int, int>> expected;
    for (int i = 0; i < 6; ++i) expected.emplace_back(frames[i], values[i]);
    EXPECT_EQ(levels, expected);
    EXPECT_EQ(hidden_frame, 62);
    EXPECT_EQ(memory(c, w_state4_step), 8);
    EXPECT_EQ(memory(c, w_state10_step), 4);
    expect_bytes(c, {{w_state10_step_timer, 0}, {w_demo_fade_step, 0}, {w_demo_fade_timer, 0}});
  }
}

}  // namespace

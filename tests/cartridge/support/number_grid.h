#pragma once
// The grid game's round steps of game state 10 run from fixture states, one
// frame at a time as its round machine runs them: the step's frame counter
// and the frame tick counted, then the step of w_state10_step. The figures'
// runners do not run, so fixtures end the figures' animations where a step
// waits for them; the sound and song requests of each frame are logged.

#include <utility>
#include <vector>

#include "card_game.h"
#include "code_layout.h"

// The round machine's steps 9-36 by w_state10_step, read from its 37-entry
// table at 13:5631 (the layout test pins the table); 0 for any other step.
inline uint16_t grid_round_step(uint8_t step) {
  return step >= 9 && step < 37 ? rom_word(0x13, uint32_t(0x5631 + 2 * step)) : 0;
}

// What a run requested, as (frame, value) per engine run: sound effects, and
// songs as their low byte.
struct GridRequests {
  std::vector<std::pair<int, int>> sounds[2], songs[2];
  int run = -1;

  void note(QVContext* c, int frame) {
    if (frame == 1) ++run;
    const int effect = take_sound_effect(c);
    if (effect >= 0) sounds[run].emplace_back(frame, effect);
    if (memory(c, w_music_request) != 0xEE) songs[run].emplace_back(frame, memory(c, w_music_request + 1));
    put(c, w_music_request, {0xEE, 0xEE});
  }
  void expect(const std::vector<std::pair<int, int>>& effects, const std::vector<std::pair<int, int>>& song_lows) {
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(sounds[r], effects) << "run " << r;
      EXPECT_EQ(songs[r], song_lows) << "run " << r;
    }
  }
};

// The screen's work RAM as its set-up leaves it (cleared), then `step` with
// its counter at 0, the screen active, no button down and no song requested.
inline void at_grid_step(QVContext* c, uint8_t step) {
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  put(c, w_joy_held, {0, 0});
  memory(c, w_state10_step) = step;
  memory(c, w_state10_step_timer) = 0;
  memory(c, w_screen_activity) = 1;
  put(c, w_music_request, {0xEE, 0xEE});
}

// `frames` frames of the round from `fixture`; `after_frame` sees each
// engine's machine after each frame's step, `requests` (when given) logs it.
inline QVContextPtr run_grid_round(int model, int frames, const std::function<void(QVContext*)>& fixture,
                                   const std::function<void(QVContext*, int)>& after_frame,
                                   GridRequests* requests = nullptr) {
  return run_card_game_frames(model, frames, fixture, [&](QVContext* c, int frame, const CallRoutine& call) {
    const uint16_t step = grid_round_step(memory(c, w_state10_step));
    ASSERT_NE(step, 0) << "no step " << int(memory(c, w_state10_step)) << " in frame " << frame;
    ++memory(c, w_state10_step_timer);
    ++memory(c, h_frame_tick);
    call(step);
    if (requests) requests->note(c, frame);
    after_frame(c, frame);
  });
}

// The frames on which w_state10_step changed from `first` on, with the new
// step, per run.
struct StepChanges {
  explicit StepChanges(int first_step) : first(first_step) {}
  int first;
  std::vector<std::pair<int, int>> runs[2];
  int run = -1, last = -1;

  void note(QVContext* c, int frame) {
    if (frame == 1) ++run, last = first;
    const int step = memory(c, w_state10_step);
    if (step != last) runs[run].emplace_back(frame, step);
    last = step;
  }
  void expect(const std::vector<std::pair<int, int>>& changes) const {
    EXPECT_EQ(runs[0], changes);
    EXPECT_EQ(runs[1], changes);
  }
};

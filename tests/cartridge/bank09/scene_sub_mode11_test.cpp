// Sub-mode 11 of the scene screens from fixture state on both engines: the
// walks' marks, the pan, the poses and their waits, actors 4 and 8, the
// shakes' start and stop, the end of a screen, and the whole mode from its
// entry.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "support/scene_screens.h"

namespace {

// One frame of ADDRESS on both engines at frame tick TICK with no sound
// request pending.
void call(Machines& m, uint16_t address, uint8_t tick = 0) {
  call_on_both(m, address, [tick](QVContext* c) {
    put(c, h_sfx_request, {0xFF, 0x00});
    memory(c, h_frame_tick) = tick;
  }, {});
}

// Frames of the screen's script DISPATCHER until its state leaves STATE (at
// most `most`), h_frame_tick counting from 0.
int frames_in_state(Machines& m, uint16_t dispatcher, uint8_t state, int most) {
  QVContext* c = m.dispatched.get();
  int frames = 0;
  while (frames < most && memory(c, w_script_state) == state) call(m, dispatcher, uint8_t(frames++));
  return frames;
}

// The walks step X by 2 and test it for equality, so from the set-up's even X
// they stop on their marks, X wrapping past $FF; then the figure stands in
// the step's pose (0 or 1, still at once), or walks on without one.
TEST(SceneSubMode11, WalksStopOnTheirMarks) {
  constexpr int kNoPose = -1;
  struct Walk {
    const char* what;
    uint16_t dispatcher;
    uint8_t state, from, to;
    int frames, pose;
  };
  const Walk walks[] = {
      {"screen 0 to $48", run_sub_mode11_screen0_script, 4, 0xD0, 0x48, 60, 1},
      {"screen 0 to $D0", run_sub_mode11_screen0_script, 12, 0x48, 0xD0, 68, 0},
      {"screen 1 to $48", run_sub_mode11_screen1_script, 2, 0xD0, 0x48, 60, kNoPose},
      {"screen 1 on past $FF to $18", run_sub_mode11_screen1_script, 14, 0xA8, 0x18, 56, 0},
      {"screen 2 to $D8", run_sub_mode11_screen2_script, 22, 0xA8, 0xD8, 24, 1},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.what);
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, w_script_state, {w.state, 0});
      memory(c, w_player_screen_x) = w.from;
      memory(c, w_scene_player_anim) = 9;
      memory(c, w_scene_player_anim_timer) = 8;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(frames_in_state(m, w.dispatcher, w.state, 200), w.frames);
    EXPECT_EQ(memory(c, w_script_state), w.state + 1);
    EXPECT_EQ(memory(c, w_script_timer), 0);
    EXPECT_EQ(memory(c, w_player_screen_x), w.to);
    EXPECT_EQ(memory(c, w_scene_player_anim), w.pose == kNoPose ? 9 : w.pose);
    EXPECT_EQ(memory(c, w_scene_player_anim_timer), w.pose == kNoPose ? 8 : 0);
  }
}

// Screen 0 pans down one pixel on even ticks from $E0 round through 0 to $90:
// 176 moves, the step advancing on the frame of the last.
TEST(SceneSubMode11, Screen0PanTakes176Moves) {
  Machines m(QV_TEST_MONOCHROME);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script_state, {1, 0});
    memory(c, h_scroll_y) = 0xE0;
  });
  QVContext* c = m.dispatched.get();
  int moves = 0;
  int frames = 0;
  for (; frames < 400 && memory(c, w_script_state) == 1; ++frames) {
    const uint8_t before = memory(c, h_scroll_y);
    call(m, run_sub_mode11_screen0_script, uint8_t(frames));
    moves += memory(c, h_scroll_y) != before;
  }
  EXPECT_EQ(moves, 176);
  EXPECT_EQ(frames, 351) << "the first move on tick 0";
  EXPECT_EQ(memory(c, h_scroll_y), 0x90);
}

// Screen 1's walk on while the picture scrolls: X and h_scroll_x both by 2
// until the scroll reads $60, then the still pose 1.
TEST(SceneSubMode11, Screen1WalksWhileThePictureScrolls) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script_state, {3, 0});
    memory(c, w_player_screen_x) = 0x48;
    memory(c, h_scroll_x) = 0;
  });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(frames_in_state(m, run_sub_mode11_screen1_script, 3, 100), 48);
  EXPECT_EQ(memory(c, h_scroll_x), 0x60);
  EXPECT_EQ(memory(c, w_player_screen_x), 0xA8);
  EXPECT_EQ(memory(c, w_scene_player_anim), 1);
}

// The one-shot poses (B, C) set the figure's animation playing; the pose
// after the walk to a mark waits $20 frames; the next step waits until the
// pose has run out into a still one.
TEST(SceneSubMode11, PosesPlayAndTheWaitHoldsUntilTheyRunOut) {
  struct Pose {
    const char* what;
    uint16_t dispatcher;
    uint8_t state, pose;
    int frames;
  };
  const Pose poses[] = {
      {"the walk", run_sub_mode11_screen0_script, 3, 9, 1},
      {"pose $0F after $20 frames", run_sub_mode11_screen0_script, 5, 0x0F, 32},
      {"pose $10", run_sub_mode11_screen0_script, 8, 0x10, 1},
      {"pose $11", run_sub_mode11_screen2_script, 5, 0x11, 1},
      {"pose $12", run_sub_mode11_screen2_script, 8, 0x12, 1},
  };
  for (const Pose& p : poses) {
    SCOPED_TRACE(p.what);
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, w_script_state, {p.state, 0});
      memory(c, w_scene_player_anim) = 1;
      memory(c, w_scene_player_anim_timer) = 0;
    });
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(frames_in_state(m, p.dispatcher, p.state, 100), p.frames);
    EXPECT_EQ(memory(c, w_scene_player_anim), p.pose);
    EXPECT_NE(memory(c, w_scene_player_anim_timer), 0) << "the pose plays";
  }

  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script_state, {6, 0});
    memory(c, w_scene_player_anim_timer) = 1;
  });
  QVContext* c = m.dispatched.get();
  call(m, run_sub_mode11_screen0_script);
  EXPECT_EQ(memory(c, w_script_state), 6) << "the pose still plays";
  on_both(m, [](QVContext* x) { memory(x, w_scene_player_anim_timer) = 0; });
  call(m, run_sub_mode11_screen0_script);
  EXPECT_EQ(memory(c, w_script_state), 7);
}

// Screen 1 starts actor 8 in state 1 at frame $1E; screen 2 gives actor 4
// state 2 at once and state 3 on the step's 8th frame.
TEST(SceneSubMode11, ActorsGetTheirStates) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script_state, {8, 0});
    memory(c, w_scene_actor8 + 6) = 0;
    memory(c, w_scene_actor4 + 6) = 1;
  });
  QVContext* c = m.dispatched.get();
  call(m, run_sub_mode11_screen1_script);
  EXPECT_EQ(memory(c, w_scene_actor8 + 6), 1);
  EXPECT_EQ(memory(c, w_scene_actor8 + 2), 0x1E);
  EXPECT_EQ(memory(c, w_script_state), 9);

  on_both(m, [](QVContext* x) { put(x, w_script_state, {11, 0}); });
  call(m, run_sub_mode11_screen2_script);
  EXPECT_EQ(memory(c, w_scene_actor4 + 6), 2);
  EXPECT_EQ(frames_in_state(m, run_sub_mode11_screen2_script, 12, 20), 8);
  EXPECT_EQ(memory(c, w_scene_actor4 + 6), 3);
}

// The shakes start from their first phases with the picture one pixel up and
// left; the other flag bits stay.
TEST(SceneSubMode11, ShakesStartFromTheirFirstPhase) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script_state, {17, 0});
    put(c, w_shake_flags, {0x04, 2, 3});
    memory(c, h_scroll_y) = 0x90;
    memory(c, h_scroll_x) = 0x60;
  });
  QVContext* c = m.dispatched.get();
  call(m, run_sub_mode11_screen2_script);
  EXPECT_EQ(memory(c, w_shake_flags), 0x07);
  EXPECT_EQ(memory(c, w_shake_phase_x), 0);
  EXPECT_EQ(memory(c, w_shake_phase_y), 0);
  EXPECT_EQ(memory(c, h_scroll_y), 0x8F);
  EXPECT_EQ(memory(c, h_scroll_x), 0x5F);
  EXPECT_EQ(memory(c, w_script_state), 18);
}

// Actor 4 rises one pixel on every 8th frame of the step; when it reaches
// $E0 the shakes stop and the scroll is $90, $60 whatever phase they left.
TEST(SceneSubMode11, RiseStopsTheShakesWhateverTheirPhase) {
  struct Case {
    uint8_t timer, y, phase_x, phase_y, scroll_y, scroll_x;
    bool rises, stops;
  };
  const Case cases[] = {
      {3, 0xE1, 0, 0, 0x8F, 0x5F, false, false}, {7, 0xE2, 1, 1, 0x91, 0x61, true, false},
      {7, 0xE1, 0, 0, 0x8F, 0x5F, true, true},   {15, 0xE1, 1, 2, 0x91, 0x61, true, true},
      {7, 0xE1, 3, 1, 0x8E, 0x5D, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "timer " << int(k.timer) << " Y " << std::hex << int(k.y) << " phases "
                                    << int(k.phase_x) << "," << int(k.phase_y));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      put(c, w_script_state, {19, k.timer});
      put(c, w_shake_flags, {3, k.phase_x, k.phase_y});
      memory(c, w_scene_actor4) = k.y;
      memory(c, h_scroll_y) = k.scroll_y;
      memory(c, h_scroll_x) = k.scroll_x;
    });
    QVContext* c = m.dispatched.get();
    call(m, run_sub_mode11_screen2_script);
    EXPECT_EQ(memory(c, w_scene_actor4), k.rises ? k.y - 1 : k.y);
    EXPECT_EQ(memory(c, w_script_state), k.stops ? 20 : 19);
    EXPECT_EQ(memory(c, w_shake_flags), k.stops ? 0 : 3);
    EXPECT_EQ(memory(c, h_scroll_y), k.stops ? 0x90 : k.scroll_y);
    EXPECT_EQ(memory(c, h_scroll_x), k.stops ? 0x60 : k.scroll_x);
  }
}

// The jump sets the player's hop 5 (kind 3) with pose 7; the next step stands
// the figure in pose 1 once the hop is 0 again.
TEST(SceneSubMode11, FigureStandsOnceTheJumpEnds) {
  Machines m(QV_TEST_COLOUR);
  prepare_scene_machines(m, [](QVContext* c) {
    put(c, w_script_state, {14, 0});
    memory(c, w_player_hop) = 0;
  });
  QVContext* c = m.dispatched.get();
  call(m, run_sub_mode11_screen2_script);
  EXPECT_EQ(memory(c, w_player_hop), 5);
  EXPECT_EQ(memory(c, w_scene_player_anim), 7);
  on_both(m, [](QVContext* x) { memory(x, w_player_hop) = 6; });
  call(m, run_sub_mode11_screen2_script);
  EXPECT_EQ(memory(c, w_script_state), 15) << "the jump runs";
  on_both(m, [](QVContext* x) { memory(x, w_player_hop) = 0; });
  call(m, run_sub_mode11_screen2_script);
  EXPECT_EQ(memory(c, w_script_state), 16);
  EXPECT_EQ(memory(c, w_scene_player_anim), 1);
}

// The frame that runs a script's last step already ends the screen: screens 0
// and 1 raise the screen number for the next set-up and stop all sound,
// screen 2 goes on to the closing with the number kept.
TEST(SceneSubMode11, LastStepEndsTheScreenInItsFrame) {
  struct Screen {
    uint16_t handler;
    uint8_t substate, last_step, screen;
    bool next_screen;
  };
  const Screen screens[] = {{run_sub_mode11_screen0, 7, 14, 0, true},
                            {run_sub_mode11_screen1, 13, 16, 1, true},
                            {run_sub_mode11_screen2, 19, 26, 2, false}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(testing::Message() << "screen " << int(s.screen));
    Machines m(QV_TEST_COLOUR);
    prepare_scene_machines(m, [&](QVContext* c) {
      memory(c, w_game_substate) = s.substate;
      memory(c, w_screen_step) = s.screen;
      memory(c, w_scene_busy) = 1;
      put(c, w_script_state, {s.last_step, 0});
      memory(c, w_player_hop) = 0;
      memory(c, w_shake_flags) = 0;
      memory(c, w_sound_stopped) = 0;
    });
    QVContext* c = m.dispatched.get();
    call(m, s.handler);
    EXPECT_EQ(memory(c, w_scene_busy), 0);
    EXPECT_EQ(memory(c, w_script_state), 0);
    EXPECT_EQ(memory(c, w_game_substate), s.substate + 1);
    EXPECT_EQ(memory(c, w_screen_step), s.next_screen ? s.screen + 1 : s.screen);
    if (s.next_screen) {
      EXPECT_EQ(memory(c, w_sound_stopped), 1) << "all sound stopped";
    }
  }
}

// What a frame of the whole mode ran (the state before its call) and left.
struct ModeFrame {
  uint8_t substate, script_state, screen, hop, actor4_y;
  uint8_t x, y, scroll_y, scroll_x, shake_flags;  // after the call
};

// The mode from its entry in game state 7, one call a frame as the scene
// screens' dispatcher makes it, h_frame_tick counting the frames from 0,
// until the game state moves on (at most `most` frames).
std::vector<ModeFrame> play_mode(Machines& m, int most) {
  std::vector<ModeFrame> frames;
  prepare_scene_machines(m, [](QVContext* c) {
    memory(c, w_game_state) = 7;
    memory(c, w_game_substate) = 0;
    memory(c, w_screen_state) = 11;
  });
  QVContext* c = m.dispatched.get();
  for (int frame = 0; frame < most && memory(c, w_game_state) == 7; ++frame) {
    ModeFrame f{};
    f.substate = memory(c, w_game_substate);
    f.script_state = memory(c, w_script_state);
    f.screen = memory(c, w_screen_step);
    f.hop = memory(c, w_player_hop);
    f.actor4_y = memory(c, w_scene_actor4);
    on_both(m, [&](QVContext* x) {
      memory(x, h_frame_tick) = uint8_t(frame);
      put(x, h_sfx_request, {0xFF, 0x00});
    });
    call_again_on_both(m, run_sub_mode11);
    f.x = memory(c, w_player_screen_x);
    f.y = memory(c, w_player_screen_y);
    f.scroll_y = memory(c, h_scroll_y);
    f.scroll_x = memory(c, h_scroll_x);
    f.shake_flags = memory(c, w_shake_flags);
    frames.push_back(f);
    if (testing::Test::HasFatalFailure()) break;
  }
  return frames;
}

// The frames of one screen (its step of the list), in order.
std::vector<ModeFrame> frames_of_screen(const std::vector<ModeFrame>& frames, uint8_t substate) {
  std::vector<ModeFrame> screen;
  std::copy_if(frames.begin(), frames.end(), std::back_inserter(screen),
               [&](const ModeFrame& f) { return f.substate == substate; });
  return screen;
}

// The frames that ran each script step of a screen.
std::map<int, int> step_lengths(const std::vector<ModeFrame>& screen) {
  std::map<int, int> lengths;
  for (const ModeFrame& f : screen) ++lengths[f.script_state];
  return lengths;
}

// Three screens, each set up with the figure at X $D0 and driven by its
// script: the walks, waits and pan in their frames, the jump, the shakes
// while actor 4 rises, each screen ending in the frame of its last step, and
// the mode leaving game state 7 through the closing.
TEST(SceneSubMode11, ModePlaysItsThreeScreensFromItsEntry) {
  Machines m(QV_TEST_COLOUR);
  const std::vector<ModeFrame> frames = play_mode(m, 6000);
  QVContext* c = m.dispatched.get();
  ASSERT_EQ(memory(c, w_game_state), 8) << "the mode ends";

  struct Screen {
    uint8_t substate, number, last_step, y, scroll_y;
    std::vector<std::pair<int, int>> lengths;  // step, frames
  };
  const Screen screens[] = {
      {7, 0, 14, 0xF8, 0xE0, {{0, 64}, {2, 64}, {3, 1}, {4, 60}, {5, 32}, {7, 96}, {8, 1}, {10, 32}, {11, 1},
                              {12, 68}, {13, 64}}},
      {13, 1, 16, 0x48, 0xE0, {{0, 32}, {1, 1}, {2, 60}, {3, 48}, {4, 16}, {5, 32}, {7, 64}, {8, 1}, {9, 128},
                               {10, 1}, {12, 16}, {13, 1}, {14, 56}, {15, 64}}},
      {19, 2, 26, 0xF8, 0x90, {{0, 32}, {1, 1}, {2, 60}, {3, 48}, {4, 64}, {5, 1}, {7, 32}, {8, 1}, {10, 32},
                               {11, 1}, {12, 8}, {13, 32}, {14, 1}, {16, 32}, {17, 1}, {18, 32}, {20, 32},
                               {21, 1}, {22, 24}, {23, 32}, {25, 64}}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(testing::Message() << "screen " << int(s.number));
    const std::vector<ModeFrame> screen = frames_of_screen(frames, s.substate);
    ASSERT_FALSE(screen.empty());
    std::map<int, int> lengths = step_lengths(screen);
    for (const auto& [step, length] : s.lengths) EXPECT_EQ(lengths[step], length) << "step " << step;
    EXPECT_EQ(lengths[s.last_step], 1) << "the screen ends in its last step's frame";
    EXPECT_EQ(screen.back().script_state, s.last_step);
    for (const ModeFrame& f : screen) ASSERT_EQ(f.screen, s.number);
    EXPECT_EQ(screen.front().x, 0xD0) << "the set-up's X";
    EXPECT_EQ(screen.front().y, s.y);
    EXPECT_EQ(screen.front().scroll_y, s.scroll_y);
  }

  // Screen 0's pan: 176 moves of one pixel down to $90.
  const std::vector<ModeFrame> screen0 = frames_of_screen(frames, 7);
  int moves = 0;
  uint8_t scroll_y = 0xE0;
  for (const ModeFrame& f : screen0) {
    if (f.script_state != 1) continue;
    moves += f.scroll_y != scroll_y;
    scroll_y = f.scroll_y;
  }
  EXPECT_EQ(moves, 176);
  EXPECT_EQ(scroll_y, 0x90);

  const std::vector<ModeFrame> screen2 = frames_of_screen(frames, 19);
  const std::map<int, int> lengths = step_lengths(screen2);
  // The jump of kind 3 (about 104 frames) ends before the figure stands.
  EXPECT_NEAR(lengths.at(15), 104, 1);
  std::vector<ModeFrame> landing, rising;
  for (const ModeFrame& f : screen2) {
    if (f.script_state == 15) landing.push_back(f);
    if (f.script_state == 19) rising.push_back(f);
  }
  ASSERT_FALSE(landing.empty());
  for (size_t i = 0; i + 1 < landing.size(); ++i) EXPECT_NE(landing[i].hop, 0) << "the jump runs";
  EXPECT_EQ(landing.back().hop, 0);
  // Actor 4 rises a pixel every 8 frames to $E0 while the shakes swing the
  // picture around $8F, $5F; the last frame sets it back to $90, $60.
  ASSERT_FALSE(rising.empty());
  EXPECT_EQ(int(rising.size()), 8 * uint8_t(rising.front().actor4_y - 0xE0));
  uint8_t low_y = 0xFF, high_y = 0, low_x = 0xFF, high_x = 0;
  for (size_t i = 0; i + 1 < rising.size(); ++i) {
    low_y = std::min(low_y, rising[i].scroll_y), high_y = std::max(high_y, rising[i].scroll_y);
    low_x = std::min(low_x, rising[i].scroll_x), high_x = std::max(high_x, rising[i].scroll_x);
    EXPECT_EQ(rising[i].shake_flags & 3, 3);
  }
  EXPECT_EQ(low_y, 0x8E);
  EXPECT_EQ(high_y, 0x90);
  EXPECT_EQ(low_x, 0x5D);
  EXPECT_EQ(high_x, 0x61);
  EXPECT_EQ(rising.back().scroll_y, 0x90);
  EXPECT_EQ(rising.back().scroll_x, 0x60);
  EXPECT_EQ(rising.back().shake_flags, 0);
  EXPECT_EQ(screen2.back().x, 0xD8);
  expect_rom_code_translated(c);
}

}  // namespace

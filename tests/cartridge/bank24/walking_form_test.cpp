// The walking form of bank 24, states 0xDB-0xDF and 0xE3 (handlers 24:5F89,
// 5F9D, 6068, 6178, 6195, 6256), on the floor of player_level.h.

#include <algorithm>

#include "support/form_frames.h"

namespace {

using namespace player;

// In state `state` of the form on the floor, facing `facing`.
std::function<void(QVContext*)> in_state(uint8_t state, uint8_t facing) {
  return [=](QVContext* c) {
    memory(c, w_player_state) = state;
    memory(c, w_player_facing) = facing;
    memory(c, w_block_break_lock) = 1;
    put(c, w_player_hitbox, {0xF0, 0xFF, 0xF7, 0x09});
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_state_counter) = 0;
    memory(c, w_joy_held) = 0;
    memory(c, w_joy_pressed) = 0;
  };
}

// The opening lasts 48 frames whatever is pressed, then standing with sound 0x36.
TEST(WalkingForm, TheOpeningLastsFortyEightFrames) {
  FormFrames f(in_state(0xDB, 1));
  EXPECT_EQ(f.calls_in(walk_opening_state, 0xDB, 60, buttons(kA | kRight, kA)), 48);
  EXPECT_EQ(f.at(w_player_state), 0xDC);
  EXPECT_EQ(f.sound(), 0x36);
  EXPECT_EQ(f.at(w_player_frame), 4);
}

// Standing: A jumps (arc 4 with Up); the direction faced walks, before the
// other one turns; no ground falls.
TEST(WalkingForm, StandingReadsAThenTheDirections) {
  struct Case {
    const char* what;
    uint8_t facing, held, pressed;
    uint8_t state, frame;
    int sound;
    uint8_t action, action_timer;
  };
  const Case cases[] = {
      {"A jumps", 1, kA, kA, 0xDF, 6, 0x0035, 3, 0},
      {"A with Up jumps high", 0, kA | kUp, kA, 0xDF, 2, 0x0035, 4, 0},
      {"the faced direction walks", 1, kRight, 0, 0xDD, 5, 0x0034, 0, 0},
      {"facing left", 0, kLeft, 0, 0xDD, 1, 0x0034, 0, 0},
      {"both walk toward the facing", 1, kLeft | kRight, 0, 0xDD, 5, 0x0034, 0, 0},
      {"the other direction turns", 1, kLeft, 0, 0xDE, 3, -1, 0, 0},
      {"and facing left", 0, kRight, 0, 0xDE, 3, -1, 0, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    FormFrames f(in_state(0xDC, t.facing));
    f.call(walk_stand_state, buttons(t.held, t.pressed));
    EXPECT_EQ(f.at(w_player_state), t.state);
    EXPECT_EQ(f.at(w_player_frame), t.frame);
    EXPECT_EQ(f.sound(), t.sound);
    EXPECT_EQ(f.at(w_player_action), t.action);
    EXPECT_EQ(f.at(w_player_action_timer), t.action_timer);
    EXPECT_EQ(y_of(f.c()), kFloorY);
  }
  FormFrames f([](QVContext* c) {
    in_state(0xDC, 1)(c);
    for (int column = 15; column <= 17; ++column) block(c, kFloorRow, column) = kLevelAir;
  });
  f.call(walk_stand_state);
  EXPECT_EQ(f.at(w_player_state), 0xDF) << "no ground: the fall";
  EXPECT_EQ(f.at(w_player_action_timer), 0x18);
  EXPECT_EQ(f.at(w_player_action), 3);
}

// The walk speeds up to 2 pixels a frame (0, 1, 0, 1, 1, 1, 1, 1, 1, 1, then
// 2), which the fold keeps; a wall on the walking side stops it without a
// pixel, the state going on; letting go stands.
TEST(WalkingForm, TheWalkSpeedsUpToTwoPixelsUntilAWall) {
  FormFrames f([](QVContext* c) {
    in_state(0xDD, 1)(c);
    for (int row = kFloorRow - 1; row >= kFloorRow - 2; --row) block(c, row, kStartX / 16 + 4) = kSolid;
  });
  const std::vector<int> speeds = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  int walked = 0, blocked = 0;
  for (int i = 0; i < 40; ++i) {
    const uint16_t x = x_of(f.c());
    f.call(walking_state, buttons(kRight));
    ASSERT_EQ(f.at(w_player_state), 0xDD);
    const int step = x_of(f.c()) - x;
    if (step == 0 && walked >= 3) {
      ++blocked;
      continue;
    }
    EXPECT_EQ(step, speeds[std::min<size_t>(walked, speeds.size() - 1)]) << "step " << walked;
    ++walked;
    EXPECT_LT(f.at(w_player_state_counter), 0x10) << "folded back to 0x0C";
  }
  EXPECT_GT(blocked, 0) << "the wall at column 20";
  f.call(walking_state, buttons(0));
  EXPECT_EQ(f.at(w_player_state), 0xDC);
}

// The turn: six frames in place, then the walk the other way with sound 0x34;
// A jumps even in the middle of the turn.
TEST(WalkingForm, TheTurnLastsSixFramesUnlessAJumps) {
  FormFrames f(in_state(0xDE, 1));
  EXPECT_EQ(f.calls_in(walk_turn_state, 0xDE, 10, buttons(kLeft)), 6);
  EXPECT_EQ(f.at(w_player_state), 0xDD);
  EXPECT_EQ(f.at(w_player_facing), 0);
  EXPECT_EQ(f.sound(), 0x34);
  EXPECT_EQ(x_of(f.c()), kStartX);
  FormFrames g(in_state(0xDE, 1));
  g.call(walk_turn_state);
  g.call(walk_turn_state, buttons(kA, kA));
  EXPECT_EQ(g.at(w_player_state), 0xDF);
}

// A jump along arc 3 rises 50 pixels over 20 frames and lands standing; a
// high jump along arc 4 that meets a ceiling falls along arc 3.
TEST(WalkingForm, JumpsRiseAlongTheirArcsAndLand) {
  FormFrames f(in_state(0xDC, 1));
  f.call(walk_stand_state, buttons(kA, kA));
  uint16_t top = kFloorY;
  int frames = 0;
  while (f.at(w_player_state) == 0xDF && frames < 80) {
    f.call(walk_air_state);
    top = std::min(top, y_of(f.c()));
    ++frames;
  }
  EXPECT_EQ(kFloorY - top, 50);
  EXPECT_EQ(f.at(w_player_state), 0xDC);
  EXPECT_EQ(y_of(f.c()), kFloorY);
  FormFrames g([](QVContext* c) {
    in_state(0xDC, 1)(c);
    block(c, kFloorRow - 4, kStartX / 16) = kSolid;
  });
  g.call(walk_stand_state, buttons(kA | kUp, kA));
  EXPECT_EQ(g.at(w_player_action), 4);
  for (int i = 0; i < 30 && g.at(w_player_action_timer) < 0x18; ++i) g.call(walk_air_state, buttons(kUp));
  EXPECT_EQ(g.at(w_player_state), 0xDF);
  EXPECT_EQ(g.at(w_player_action), 3) << "the ceiling's fall along arc 3";
  EXPECT_GT(y_of(g.c()), kFloorY - 66);
}

// Water met while falling ends the form through state 0x98 into 00:2A44.
TEST(WalkingForm, WaterMetWhileFallingEndsTheForm) {
  FormFrames f([](QVContext* c) {
    in_state(0xDF, 1)(c);
    put_position(c, 0x0060, kStartX);
    memory(c, w_player_action_timer) = 0x18;
    memory(c, w_player_action) = 3;
    for (int row = 0; row < kFloorRow; ++row) block(c, row, kStartX / 16) = kWater;
  });
  f.call(walk_air_state);
  EXPECT_EQ(f.at(w_player_state), 0x98);
  EXPECT_EQ(word_at(f.c(), w_player_next_routine), 0x2A44);
  EXPECT_EQ(f.at(w_player_flash_timer), 0x10);
}

// The knock-back as 01:4A40 leaves it: 14 frames back along arc 2 (8 frames
// up a pixel, 6 level), then the fall with the facing turned back.
TEST(WalkingForm, TheKnockBackEndsInAFallFacingAsBefore) {
  FormFrames f([](QVContext* c) {
    in_state(0xE3, 0)(c);  // flipped from facing 1
    memory(c, w_player_action_timer) = 0x0A;
    memory(c, w_player_action) = 1;
    memory(c, w_player_frame) = 6;
  });
  EXPECT_EQ(f.calls_in(walk_knock_back_state, 0xE3, 20), 14);
  EXPECT_EQ(f.at(w_player_state), 0xDF);
  EXPECT_EQ(f.at(w_player_facing), 1);
  EXPECT_EQ(f.at(w_player_action_timer), 0x18);
  EXPECT_EQ(y_of(f.c()), kFloorY - 8);
  EXPECT_LT(x_of(f.c()), kStartX) << "moved backwards";
}

}  // namespace

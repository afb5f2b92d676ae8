// The hopping form of bank 24, states 0xE4-0xEA (entry 24:6420, handlers
// 24:6290, 62EF, 6345, 63C3, 63DD, 6477, 64F0), on the floor of
// player_level.h; the tests play the holding object of bank 33, writing
// w_form_e4_phase, w_drop_count and the player's position.

#include <algorithm>

#include "support/form_frames.h"

namespace {

using namespace player;

std::function<void(QVContext*)> in_state(uint8_t state, uint8_t facing, uint16_t y = kFloorY) {
  return [=](QVContext* c) {
    memory(c, w_player_state) = state;
    memory(c, w_player_facing) = facing;
    put_position(c, y, kStartX);
    put(c, w_player_hitbox, {0xF2, 0xFF, 0xF7, 0x09});
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_form_e4_phase) = 1;
    memory(c, w_view_band) = 6;
  };
}

// The entry through the vector: a fall from the arc's index 0x18 with the
// form's box, table and attribute, frame 0x0C facing right, else 0x0B.
TEST(HoppingForm, TheEntryFallsIn) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    const std::vector<ByteAt> written = {{w_player_state, 0xE4},      {w_player_hitbox, 0xF2},
                                         {w_player_hitbox + 1, 0xFF},
                                         {w_player_hitbox + 2, 0xF7}, {w_player_hitbox + 3, 0x09},
                                         {w_player_anim_table, 0x6B},
                                         {kTableLow, 0x58},   {w_player_anim_counter, 0},     {kAnimTick, 0},
                                         {w_player_action_timer, 0x18}, {w_player_action, 1},
                                              {w_player_frame, 0x0C},
                                         {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)}};
    FormFrames f([&](QVContext* c) {
      preset_bytes(c, written);
      memory(c, w_player_facing) = 1;
    }, model);
    f.call(form_entry_e4);
    expect_bytes(f.c(), written);
  }
}

// From the air the form lands in the pose (phase 2), poses 18 frames, hops
// with sound 0x8E: 36 pixels up and down again into the pose.
TEST(HoppingForm, LandsPosesAndHops) {
  FormFrames f([](QVContext* c) {
    in_state(0xE4, 1, kFloorY - 0x20)(c);
    memory(c, w_player_action_timer) = 0x18;
  });
  EXPECT_LT(f.calls_in(hop_fall_in_state, 0xE4, 40), 40);
  EXPECT_EQ(f.at(w_player_state), 0xE5);
  EXPECT_EQ(f.at(w_form_e4_phase), 2);
  EXPECT_EQ(y_of(f.c()), kFloorY);
  EXPECT_EQ(f.at(w_player_frame), 5);
  EXPECT_EQ(f.calls_in(hop_landing_state, 0xE5, 30), 18);
  EXPECT_EQ(f.at(w_player_state), 0xE6);
  EXPECT_EQ(f.sound(), 0x8E);
  EXPECT_EQ(f.at(w_player_frame), 4);
  uint16_t top = kFloorY;
  const int frames = f.calls_in(hopping_state, 0xE6, 80, [&](QVContext* c) {
    memory(c, h_frame_tick) = 1;  // no drift
    if (c == f.c()) top = std::min(top, y_of(c));
  });
  EXPECT_EQ(f.at(w_player_state), 0xE5);
  EXPECT_EQ(kFloorY - top, 36);
  EXPECT_EQ(frames, 18 + 6 + 16);
  EXPECT_EQ(x_of(f.c()), kStartX);
}

// The drift: a pixel toward the facing on frames with bit 0 of the tick
// clear, stopped by a wall; the direction opposite to the facing turns (six
// frames in place, then a fall turned around); the faced one does nothing.
TEST(HoppingForm, DriftsOnEvenTicksAndTurns) {
  struct Case {
    uint8_t facing, held, tick;
    bool wall;
    int dx;
    uint8_t state;
  };
  for (const Case& t : {Case{1, 0, 0, false, 1, 0xE6}, {0, 0, 0, false, -1, 0xE6}, {1, kRight, 0, false, 1, 0xE6},
                        {1, 0, 1, false, 0, 0xE6}, {1, 0, 0, true, 0, 0xE6}, {1, kLeft, 0, false, 0, 0xE7},
                        {0, kRight | kLeft, 0, false, 0, 0xE7}}) {
    SCOPED_TRACE(testing::Message() << "facing " << int(t.facing) << " held " << int(t.held) << " tick "
                                    << int(t.tick) << " wall " << t.wall);
    constexpr uint16_t w_player_x = kStartX + 8;  // the right probe at column 17
    FormFrames f([&](QVContext* c) {
      in_state(0xE6, t.facing, kFloorY - 0x20)(c);
      put_position(c, kFloorY - 0x20, w_player_x);
      memory(c, w_player_action_timer) = 0x14;  // the level part of the arc
      for (int row = kFloorRow - 6; t.wall && row < kFloorRow; ++row) block(c, row, kStartX / 16 + 1) = kSolid;
    });
    f.call(hopping_state, [&](QVContext* c) {
      memory(c, w_joy_held) = t.held;
      memory(c, h_frame_tick) = t.tick;
    });
    EXPECT_EQ(int(x_of(f.c())) - w_player_x, t.dx);
    EXPECT_EQ(f.at(w_player_state), t.state);
  }
  FormFrames f(in_state(0xE7, 1, kFloorY - 0x20));
  const uint16_t y = y_of(f.c());
  EXPECT_EQ(f.calls_in(hop_turn_state, 0xE7, 10), 6);
  EXPECT_EQ(y_of(f.c()), y) << "the height held";
  EXPECT_EQ(f.at(w_player_state), 0xE6);
  EXPECT_EQ(f.at(w_player_facing), 0);
  EXPECT_EQ(f.at(w_player_action_timer), 0x18);
}

// Held: phase 1 falls in again, phase 4 is the drop, any other waits.
TEST(HoppingForm, TheHoldEndsByThePhase) {
  for (const auto& [phase, state] : {std::pair<uint8_t, uint8_t>{3, 0xE8}, {1, 0xE4}, {4, 0xE9}, {2, 0xE8}}) {
    SCOPED_TRACE(testing::Message() << "phase " << int(phase));
    FormFrames f([&](QVContext* c) {
      in_state(0xE8, 1, 0x0060)(c);
      memory(c, w_form_e4_phase) = phase;
    });
    f.call(hop_held_state);
    EXPECT_EQ(f.at(w_player_state), state);
    if (state == 0xE9) {
      EXPECT_EQ(f.at(w_player_action_timer), 0x18);
    }
  }
}

// The landing after a drop, by w_drop_count: 3 rises, below 3 ends the form
// (00:2535 through state 0x98), above 3 ends it with the count set to 0.
TEST(HoppingForm, TheLandingAfterADropGoesByTheCount) {
  struct Case {
    uint8_t drops, state, drops_after;
  };
  for (const Case& t : {Case{3, 0xEA, 4}, {0, 0x98, 0}, {2, 0x98, 2}, {4, 0x98, 0}, {7, 0x98, 0}}) {
    SCOPED_TRACE(testing::Message() << "drops " << int(t.drops));
    FormFrames f([&](QVContext* c) {
      in_state(0xE9, 1, kFloorY - 0x10)(c);
      memory(c, w_player_action_timer) = 0x18;
      memory(c, w_drop_count) = t.drops;
      memory(c, w_top_exit_armed) = 0;
      memory(c, w_encounter_hud_off) = 0;
    });
    EXPECT_LT(f.calls_in(hop_dropped_state, 0xE9, 30), 30);
    EXPECT_EQ(f.at(w_player_state), t.state);
    EXPECT_EQ(f.at(w_drop_count), t.drops_after);
    EXPECT_EQ(y_of(f.c()), kFloorY);
    if (t.state == 0xEA) {
      EXPECT_EQ(f.at(w_form_e4_phase), 5);
      EXPECT_EQ(f.at(w_top_exit_armed), 1);
      EXPECT_EQ(f.at(w_encounter_hud_off), 1);
    } else {
      EXPECT_EQ(word_at(f.c(), w_player_next_routine), 0x2535);
      EXPECT_EQ(f.at(w_form_e4_phase), 0) << "the form's reset";
    }
  }
}

// The rise: exactly 3 pixels a frame until the head probe meets a block,
// which sets phase 4 and drops the player.
TEST(HoppingForm, TheRiseStopsAtACeiling) {
  FormFrames f([](QVContext* c) {
    in_state(0xEA, 1)(c);
    memory(c, w_form_e4_phase) = 5;
    for (int column = 0; column < 32; ++column) block(c, kFloorRow - 5, column) = kSolid;
  });
  for (int frame = 0; frame < 30 && f.at(w_player_state) == 0xEA; ++frame) {
    const uint16_t y = y_of(f.c());
    f.call(hop_rise_state);
    EXPECT_EQ(y - y_of(f.c()), 3);
  }
  EXPECT_EQ(f.at(w_player_state), 0xE9);
  EXPECT_EQ(f.at(w_form_e4_phase), 4);
}

}  // namespace

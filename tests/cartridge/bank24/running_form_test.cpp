// The running form of bank 24, states 0xD4-0xD7 (entry 24:5D37, handlers
// 24:5D90, 5DCC, 5E90 and 5F23), and the entry 24:5F41 of state 0xDB, on the
// floor of player_level.h.

#include <algorithm>

#include "support/form_frames.h"

namespace {

using namespace player;

// Running in state 0xD5 on the floor, facing `facing`, at speed index `index`.
std::function<void(QVContext*)> running(uint8_t facing, uint8_t index) {
  return [=](QVContext* c) {
    memory(c, w_player_state) = 0xD5;
    memory(c, w_player_facing) = facing;
    memory(c, w_player_state_counter) = index;
    memory(c, w_slope_kind_prev) = 0;
    memory(c, w_block_break_lock) = 0;
    put(c, w_player_anim_counter, {0, 0});
  };
}

// The entries of the form's first states: sound, state, box, frame table,
// counters, the attribute by model and the first frame; state 0xD4 turns the
// facing the contact code set and takes frame 5 facing left, else 0.
TEST(RunningForm, EntriesOfStates0xD4And0xDB) {
  struct Case {
    uint16_t entry;
    int model;
    uint8_t facing;
    int sound;
    std::vector<ByteAt> written;
  };
  const Case cases[] = {
      {form_entry_d4, QV_TEST_COLOUR, 1, 0x002E,
       {{w_player_state, 0xD4}, {w_player_hitbox, 0xE5}, {w_player_hitbox + 1, 0xFF}, {w_player_hitbox + 2, 0xF7},
        {w_player_hitbox + 3, 0x09},
        {w_player_anim_table, 0x67}, {kTableLow, 0x68}, {w_player_anim_counter, 0}, {kAnimTick, 0}, {w_player_attr, 4},
        {w_player_facing, 0}, {w_player_frame, 5}}},
      {form_entry_d4, QV_TEST_MONOCHROME, 0, 0x002E,
       {{w_player_state, 0xD4}, {w_player_anim_table, 0x67}, {kTableLow, 0x68}, {w_player_attr, 0},
        {w_player_facing, 1}, {w_player_frame, 0}}},
      {form_entry_db, QV_TEST_COLOUR, 1, 0x0061,
       {{w_player_state, 0xDB}, {w_player_hitbox, 0xF0}, {w_player_hitbox + 1, 0xFF}, {w_player_hitbox + 2, 0xF7},
        {w_player_hitbox + 3, 0x09},
        {w_player_anim_table, 0x69}, {kTableLow, 0xC4}, {w_player_anim_counter, 0}, {kAnimTick, 0}, {w_player_attr, 4},
        {w_player_facing, 1}, {w_player_frame, 0x0F}}},
      {form_entry_db, QV_TEST_MONOCHROME, 0, 0x0061, {{w_player_state, 0xDB}, {w_player_attr, 0}, {w_player_facing, 0},
                                                      {w_player_frame, 0x0F}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " model " << t.model << " facing " << int(t.facing));
    FormFrames f([&](QVContext* c) {
      preset_bytes(c, t.written);
      memory(c, w_player_facing) = t.facing;
    }, t.model);
    f.call(t.entry);
    expect_bytes(f.c(), t.written);
    EXPECT_EQ(f.sound(), t.sound);
  }
}

// The start: 40 calls in place, frames 0-4 (facing 1) after steps of 16, 2,
// 2, 2 and 18 calls; the 40th enters state 0xD5 at speed index 0, frame 4.
TEST(RunningForm, TheStartLastsFortyFrames) {
  FormFrames f([](QVContext* c) {
    memory(c, w_player_state) = 0xD4;
    memory(c, w_player_facing) = 1;
    memory(c, w_player_state_counter) = 0x33;
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_frame) = 0;
  });
  std::vector<uint8_t> frames;
  EXPECT_EQ(f.calls_in(run_start_state, 0xD4, 60, [&](QVContext* c) {
    if (c == f.c()) frames.push_back(memory(c, w_player_frame));
  }), 40);
  const std::vector<size_t> changes = {16, 18, 20, 22};
  for (size_t i = 1; i < frames.size(); ++i) {
    const bool changed = frames[i] != frames[i - 1];
    EXPECT_EQ(changed, std::count(changes.begin(), changes.end(), i) == 1) << "call " << i;
  }
  EXPECT_EQ(f.at(w_player_state), 0xD5);
  EXPECT_EQ(f.at(w_player_state_counter), 0);
  EXPECT_EQ(f.at(w_player_frame), 4);
  EXPECT_EQ(x_of(f.c()), kStartX);
}

// The run speeds up from a standing start: 0, 1, 0, then 1 seven times, 2
// eight times, 3, 3, and then 2, 2, 3, 3 over and over; the d-pad changes
// nothing. Facing left the same steps go left.
TEST(RunningForm, TheRunSpeedsUpToTwoAndAHalfPixels) {
  std::vector<int> expected = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3};
  for (int cycle = 0; cycle < 3; ++cycle) expected.insert(expected.end(), {2, 2, 3, 3});
  for (const uint8_t facing : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "facing " << int(facing));
    FormFrames f(running(facing, 0));
    for (size_t i = 0; i < expected.size(); ++i) {
      const uint16_t x = x_of(f.c());
      f.call(run_state, buttons(facing ? kLeft : kRight));
      ASSERT_EQ(f.at(w_player_state), 0xD5) << "step " << i;
      EXPECT_EQ(facing ? x_of(f.c()) - x : x - x_of(f.c()), expected[i]) << "step " << i;
      EXPECT_EQ(y_of(f.c()), kFloorY);
    }
  }
}

// Off an edge the floor is gone: state 0xD6 from the arc's index 0x18, the
// frame kept; the fall drifts a pixel a frame and lands running at speed 2
// (index 0x10) at once.
TEST(RunningForm, AFallLandsRunningAtSpeedTwo) {
  FormFrames f([](QVContext* c) {
    running(1, 0x12)(c);
    put_position(c, kFloorY, kStartX + 0x20);
    for (int column = 16; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
    for (int column = 0; column < 32; ++column) block(c, kFloorRow + 3, column) = kSolid;
    memory(c, w_player_frame) = 0x0A;
  });
  f.call(run_state);
  ASSERT_EQ(f.at(w_player_state), 0xD6);
  EXPECT_EQ(f.at(w_player_action_timer), 0x18);
  EXPECT_EQ(f.at(w_player_action), 1);
  EXPECT_EQ(f.at(w_player_frame), 0x0A);
  uint16_t x = x_of(f.c());
  f.call(run_fall_state);  // the first frame of the fall still has the run's speed
  for (x = x_of(f.c()); f.at(w_player_state) == 0xD6;) {
    f.call(run_fall_state);
    if (f.at(w_player_state) == 0xD6) {
      EXPECT_EQ(x_of(f.c()) - x, 1);
    }
    x = x_of(f.c());
  }
  EXPECT_EQ(f.at(w_player_state), 0xD5);
  EXPECT_EQ(y_of(f.c()), kFloorY + 0x30);
  EXPECT_EQ(f.at(w_player_state_counter), 0x10);
  x = x_of(f.c());
  f.call(run_state);
  EXPECT_EQ(x_of(f.c()) - x, 2);
}

// A body in water while falling ends the form: state 0x98, then 00:2A44, the
// player flashing.
TEST(RunningForm, WaterMetWhileFallingEndsTheForm) {
  FormFrames f([](QVContext* c) {
    running(1, 0x12)(c);
    memory(c, w_player_state) = 0xD6;
    put_position(c, 0x0060, kStartX);
    memory(c, w_player_action_timer) = 0x18;
    memory(c, w_player_action) = 1;
    for (int row = 0; row < kFloorRow; ++row) block(c, row, kStartX / 16) = kWater;
  });
  f.call(run_fall_state);
  EXPECT_EQ(f.at(w_player_state), 0x98);
  EXPECT_EQ(word_at(f.c(), w_player_next_routine), 0x2A44);
  EXPECT_EQ(f.at(w_player_flash_timer), 0x10);
}

// A wall on the facing side after the step: effect 2 sixteen pixels beyond
// the player on that side, sound 0x38, state 0xD7 facing the other way with
// frame 4 (now facing 0) or 9; the step that met the wall stays made.
TEST(RunningForm, AWallStopsTheRunAndTurnsThePlayer) {
  for (const uint8_t facing : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "facing " << int(facing));
    FormFrames f([&](QVContext* c) {
      running(facing, 0x12)(c);
      put_position(c, kFloorY, facing ? kStartX + 6 : kStartX - 6);
      const int column = facing ? kStartX / 16 + 1 : kStartX / 16 - 2;
      for (int row = kFloorRow - 2; row < kFloorRow; ++row) block(c, row, column) = kSolid;
    });
    const uint16_t moved = facing ? kStartX + 9 : kStartX - 9;  // the speed of index 0x12 is 3
    f.call(run_state);
    EXPECT_EQ(f.at(w_player_state), 0xD7);
    EXPECT_EQ(x_of(f.c()), moved);
    EXPECT_EQ(word_at(f.c(), h_query_y), kFloorY);
    EXPECT_EQ(word_at(f.c(), h_query_x), facing ? moved + 16 : moved - 16);
    EXPECT_EQ(f.sound(), 0x38);
    EXPECT_EQ(f.at(w_player_facing), facing ^ 1);
    EXPECT_EQ(f.at(w_player_frame), facing ? 4 : 9);
    EXPECT_EQ(f.at(w_player_state_counter), 0);
    EXPECT_EQ(f.at(w_player_anim_table), 0x67);
  }
}

// The stop plays 51 frames; the 51st ends the form through state 0x98 into
// standing (00:0F2F), the player flashing.
TEST(RunningForm, TheStopEndsTheFormAfterFiftyOneFrames) {
  FormFrames f([](QVContext* c) {
    running(0, 0)(c);
    memory(c, w_player_state) = 0xD7;
    memory(c, w_player_frame) = 4;
    memory(c, w_alt_tileset_active) = 1;
  });
  EXPECT_EQ(f.calls_in(run_stop_state, 0xD7, 60), 51);
  EXPECT_EQ(f.at(w_player_state), 0x98);
  EXPECT_EQ(word_at(f.c(), w_player_next_routine), 0x0F2F);
  EXPECT_EQ(f.at(w_player_flash_timer), 0x10);
  EXPECT_EQ(f.at(w_alt_tileset_active), 0) << "the form's reset";
}

}  // namespace

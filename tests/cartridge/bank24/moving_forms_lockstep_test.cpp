// The running, walking and hopping forms and the reaction, push and state-0x34
// blocks in lock-step: translated and interpreted machines started from one
// fixture state run the main loop, compared after every instruction, memory
// included, one frame at a time. Each form starts as the contact code starts
// it (its bytes set, its entry in w_player_next_routine, state 0x98 entered)
// and runs to its end; the tests play the holding object of the hopping form
// between frames.

#include <string>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

struct FormLockstep {
  explicit FormLockstep(int model, const std::function<void(QVContext*)>& level)
      : translated(make_cartridge_context(model)), interpreted(make_cartridge_context(model)) {
    for (QVContext* c : {translated.get(), interpreted.get()}) {
      start_for_fixture(c);
      const uint16_t main_loop = c->pc;
      install_level_vblank(c);
      stand_on_floor(c);
      level(c);
      map_rom_bank(c, 0x24);
      call_routine(c, start_player_transition, Engine::interpreter);  // state 0x98
      c->pc = main_loop;
      map_bank_05(c);
    }
  }
  // One frame with `input` held (an input script's buttons, "" for none);
  // false after a mismatch.
  bool frame(const std::string& input = "") {
    matched = matched && lockstep_frame(translated.get(), interpreted.get(), input);
    return matched;
  }
  // Frames until the state is `state` or no longer `state` (at most `limit`).
  int until(bool reached_is_wanted, uint8_t state, int limit, const std::string& input = "") {
    int frames = 0;
    while ((memory(translated.get(), w_player_state) == state) != reached_is_wanted && frames < limit && frame(input)) {
      ++frames;
    }
    return frames;
  }
  int until_state(uint8_t state, int limit, const std::string& input = "") { return until(true, state, limit, input); }
  int until_state_leaves(uint8_t state, int limit, const std::string& input = "") {
    return until(false, state, limit, input);
  }
  void write(uint16_t address, uint8_t value) {
    memory(translated.get(), address) = value;
    memory(interpreted.get(), address) = value;
  }
  uint8_t at(uint16_t address) { return memory(translated.get(), address); }
  QVContextPtr translated, interpreted;
  bool matched = true;
};

class MovingFormsLockstep : public testing::TestWithParam<int> {};

// The run: a start, a run right off an edge onto a lower floor, on to the wall
// at column 27, the stop and the end of the form into standing (00:0F2F).
TEST_P(MovingFormsLockstep, RunningIntoAWall) {
  FormLockstep run(GetParam(), [](QVContext* c) {
    for (int column = 21; column < 32; ++column) {
      block(c, kFloorRow, column) = kLevelAir;
      block(c, kFloorRow + 2, column) = kSolid;
    }
    for (int row = kFloorRow - 2; row <= kFloorRow + 1; ++row) block(c, row, 27) = kSolid;
    memory(c, w_contact_obj_flag) = 1;
    memory(c, w_player_facing) = 0;  // the object's flag XOR 1; the entry turns it back
    memory(c, w_alt_tileset_active) = 1;
    memory(c, w_form_flag_2a) = 1;
    memory(c, w_form_class) = 2;
    put(c, w_player_next_routine, {0x5D, 0x37});
  });
  EXPECT_LT(run.until_state(0xD4, 10), 10) << "through state 0x98";
  EXPECT_EQ(run.at(w_player_facing), 1);
  EXPECT_EQ(run.until_state_leaves(0xD4, 41), 40);
  ASSERT_EQ(run.at(w_player_state), 0xD5);
  EXPECT_LT(run.until_state(0xD6, 60), 60) << "off the edge";
  EXPECT_LT(run.until_state(0xD5, 30), 30) << "landed on the lower floor";
  EXPECT_EQ(run.at(w_player_state_counter), 0x10) << "the run goes on at index 0x10 at once";
  EXPECT_LT(run.until_state(0xD7, 60), 60) << "at the wall";
  EXPECT_EQ(run.until_state_leaves(0xD7, 52), 51);
  ASSERT_EQ(run.at(w_player_state), 0x98);
  EXPECT_EQ(run.until_state_leaves(0x98, 10), 8);
  EXPECT_LE(run.at(w_player_state), 0x01) << "standing, as 00:0F2F leaves the player";
  EXPECT_EQ(run.at(w_alt_tileset_active), 0);
  EXPECT_EQ(run.at(w_player_facing), 0);
  expect_rom_code_translated(run.translated.get());
}

// The walk: the opening, a walk right, a turn, a walk left, a jump and a high
// jump, then a walk right into the water of a pit, which ends the form into
// state 0x16 (00:2A44).
TEST_P(MovingFormsLockstep, Walking) {
  FormLockstep run(GetParam(), [](QVContext* c) {
    for (int row = kFloorRow; row <= kFloorRow + 3; ++row) {
      for (int column = 22; column <= 23; ++column) block(c, row, column) = kWater;
    }
    memory(c, w_alt_tileset_active) = 1;
    memory(c, w_block_break_lock) = 1;
    memory(c, w_form_class) = 1;
    put(c, w_player_next_routine, {0x5F, 0x41});
  });
  EXPECT_LT(run.until_state(0xDB, 10), 10);
  EXPECT_EQ(run.until_state_leaves(0xDB, 49), 48);
  ASSERT_EQ(run.at(w_player_state), 0xDC);
  EXPECT_EQ(run.until_state(0xDD, 2, "R"), 1);
  for (int frame = 0; frame < 20; ++frame) run.frame("R");
  EXPECT_EQ(run.until_state(0xDE, 2, "L"), 1);
  EXPECT_EQ(run.until_state(0xDD, 7, "L"), 6);
  for (int frame = 0; frame < 20; ++frame) run.frame("L");
  EXPECT_EQ(run.until_state(0xDF, 2, "A"), 1);
  EXPECT_LT(run.until_state(0xDC, 60), 60) << "landed";
  EXPECT_EQ(run.until_state(0xDF, 2, "UA"), 1);
  EXPECT_LT(run.until_state(0xDC, 60, "U"), 60);
  EXPECT_LT(run.until_state(0x98, 200, "R"), 200) << "in the water of the pit";
  EXPECT_EQ(word_at(run.translated.get(), w_player_next_routine), 0x2A44);
  EXPECT_EQ(run.until_state_leaves(0x98, 10), 8);
  EXPECT_EQ(run.at(w_player_state), 0x16);
  EXPECT_EQ(run.at(w_alt_tileset_active), 0);
  expect_rom_code_translated(run.translated.get());
}

// The hop with the object of bank 33 played between frames: held after the
// first landing, dropped at a fixed place; by `w_drop_count` the landing ends
// the form (a count of 0 made 1) or makes the player rise (2 made 3), until a
// ceiling drops it again and that landing ends the form.
TEST_P(MovingFormsLockstep, HoppingWithADrop) {
  for (const uint8_t drops : {0, 2}) {
    SCOPED_TRACE(testing::Message() << "w_drop_count " << int(drops));
    FormLockstep run(GetParam(), [&](QVContext* c) {
      for (int column = 0; column < 32; ++column) block(c, kFloorRow - 8, column) = kSolid;  // the ceiling
      put_position(c, 0x0080, kStartX);
      memory(c, w_player_facing) = 1;
      memory(c, w_alt_tileset_active) = 1;
      memory(c, w_form_e4_phase) = 1;
      memory(c, w_form_class) = 1;
      memory(c, w_drop_count) = drops;
      memory(c, w_view_band) = 6;  // no band above the player's
      put(c, w_player_next_routine, {0x64, 0x20});
    });
    EXPECT_LT(run.until_state(0xE4, 10), 10);
    EXPECT_LT(run.until_state(0xE5, 20), 20);
    EXPECT_EQ(run.at(w_form_e4_phase), 2);
    EXPECT_EQ(run.until_state(0xE6, 20), 18);
    EXPECT_LT(run.until_state(0xE5, 80), 80) << "a hop and its landing";
    EXPECT_EQ(run.until_state(0xE6, 20), 18);
    // The object takes hold as 01:4E46 leaves the player, carries it to a
    // place above the floor, counts the drop and lets it fall.
    run.write(w_form_e4_phase, 3);
    for (const auto& [address, value] : {std::pair<uint16_t, uint8_t>{w_player_state, 0xE8},
                                         {w_player_anim_counter, 0},
                                         {0xC74D, 0},
                                         {w_player_state_counter, 0},
                                         {w_player_action, 0},
                                         {w_player_action_timer, 0}}) {
      run.write(address, value);
    }
    for (int frame = 0; frame < 30; ++frame) run.frame();
    EXPECT_EQ(run.at(w_player_state), 0xE8);
    run.write(w_player_y, 0x00);
    run.write(w_player_y + 1, 0x70);
    run.write(w_drop_count, uint8_t(drops + 1));
    run.write(w_form_e4_phase, 4);
    EXPECT_EQ(run.until_state(0xE9, 2), 1);
    if (drops == 2) {
      EXPECT_LT(run.until_state(0xEA, 40), 40) << "the third drop rises";
      EXPECT_EQ(run.at(w_drop_count), 4);
      EXPECT_LT(run.until_state(0xE9, 60), 60) << "the ceiling";
      EXPECT_EQ(run.at(w_form_e4_phase), 4);
    }
    EXPECT_LT(run.until_state(0x98, 60), 60) << "the landing ends the form";
    EXPECT_EQ(word_at(run.translated.get(), w_player_next_routine), 0x2535);
    EXPECT_EQ(run.until_state_leaves(0x98, 10), 8);
    EXPECT_EQ(run.at(w_player_state), 0x09);
    EXPECT_EQ(run.at(w_drop_count), drops == 2 ? 0 : 1) << "a count above 3 starts again, others carry over";
    expect_rom_code_translated(run.translated.get());
  }
}

INSTANTIATE_TEST_SUITE_P(Models, MovingFormsLockstep, testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR),
                         [](const testing::TestParamInfo<int>& param) {
                           return param.param == QV_TEST_COLOUR ? "colour" : "monochrome";
                         });

}  // namespace

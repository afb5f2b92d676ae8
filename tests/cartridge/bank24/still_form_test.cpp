// The still form, state 0xB8, in the player's update of each frame on both
// engines: its entry, the animation, the player held in place, and its two
// ends, by B and by the body query inside water.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

// The player on the floor in the still form, its entry run, facing `facing`.
std::function<void(QVContext*)> still_form(uint8_t facing) {
  return [=](QVContext* c) {
    stand_on_floor(c);
    memory(c, w_player_facing) = facing;
    memory(c, w_alt_tileset_active) = 1;
    memory(c, w_form_b8_active) = 1;
    memory(c, w_player_flash_timer) = 0;
    map_rom_bank(c, 0x24);
    call_routine(c, enter_still_form, Engine::interpreter);
    map_bank_05(c);
  };
}

// Where the handler's instructions start as other routines' layouts fix them:
// the animation's call site, and the B branch's call of 00:2876, whose
// operand's bytes another translation decodes as HALT, a JR and RRCA (the load
// of 0x0F after the call) before it falls in step at the store.
TEST(StillForm, HandlerLayout) {
  expect_fixed_instructions({{0x5525, 0x552C, 0xCD, "the call of 24:696D"},
                             {0x5525, 0x555D, 0xCD, "the B branch's call of 00:2876"},
                             {0x5525, 0x5560, 0x3E, "the load of the routine's high byte"},
                             {0x5525, 0x5562, 0xEA, "its store"}},
                            0x24);
  EXPECT_EQ(rom_byte(0x24, 0x555E), 0x76) << "HALT";
  EXPECT_EQ(rom_byte(0x24, 0x5561), 0x0F) << "RRCA";
  expect_fall_back_in_step(0x24, {{0x555D, 0x555E}});
}

TEST(StillForm, EntrySetsTheStateBoxTableAndFirstFrame) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      Machines m(model);
      call_on_both(m, enter_still_form, [&](QVContext* c) {
        map_rom_bank(c, 0x24);
        memory(c, w_player_facing) = facing;
        put(c, w_player_anim_counter, {0x5A, 0x5A});
        memory(c, w_player_state_counter) = 0x33;
        memory(c, w_player_action_timer) = 0x44;
      }, {});
      QVContext* c = m.dispatched.get();
      EXPECT_EQ(memory(c, w_player_state), 0xB8);
      EXPECT_EQ(
          std::vector<uint8_t>({memory(c, w_player_hitbox), memory(c, 0xC65C), memory(c, 0xC65D), memory(c, 0xC65E)}),
          std::vector<uint8_t>({0xE7, 0xFD, 0xF7, 0x09}));
      EXPECT_EQ(word_at(c, w_player_anim_table), 0x6089);
      EXPECT_EQ(word_at(c, w_player_anim_counter), 0);
      EXPECT_EQ(memory(c, w_player_attr), model == QV_TEST_COLOUR ? 4 : 0);
      EXPECT_EQ(memory(c, w_player_frame), facing ? 8 : 1);
      EXPECT_EQ(memory(c, w_player_state_counter), 0x33) << "left as it is";
      EXPECT_EQ(memory(c, w_player_action_timer), 0x44) << "left as it is";
    }
  }
}

// Without input the player stays where he is, with no floor under him too,
// and the eight steps run six frames each.
TEST(StillForm, HoldsThePlayerAndAnimates) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    still_form(0)(c);
    for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = 0x78;
  });
  std::vector<uint8_t> frames;
  for (int n = 0; n < 49; ++n) {
    f.run(buttons(kLeft | kA | kUp));
    frames.push_back(memory(f.c(), w_player_frame));
  }
  EXPECT_EQ(memory(f.c(), w_player_state), 0xB8);
  EXPECT_EQ(y_of(f.c()), kFloorY);
  EXPECT_EQ(x_of(f.c()), kStartX);
  // Step 0's frame, which the entry stored, for the calls before the sixth.
  std::vector<uint8_t> expected(5, 1);
  for (const uint8_t frame : {2, 3, 0, 4, 5, 6, 0, 1}) expected.insert(expected.end(), 6, frame);
  expected.resize(49);
  EXPECT_EQ(frames, expected);
  expect_rom_code_translated(f.c());
}

struct End {
  const char* name;
  uint8_t pressed;
  bool in_water;
  uint16_t next_routine;
};

// The value in test listings, which CTest's names carry.
void PrintTo(const End& end, std::ostream* out) { *out << end.name; }

class StillFormEnd : public testing::TestWithParam<End> {};

// Either end: 00:2876 clears the form, the routine is stored, the blinking
// period starts and state 0x98 begins. On the frame of B no body query is
// made.
TEST_P(StillFormEnd, GoesThroughTheChangeOver) {
  const End& e = GetParam();
  Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
    still_form(1)(c);
    if (e.in_water) block(c, kFloorY >> 4, kStartX >> 4) = kWater;
    memory(c, w_inside_block_flag) = 0;
  });
  f.run(buttons(e.pressed, e.pressed));
  QVContext* c = f.c();
  EXPECT_EQ(memory(c, w_player_state), 0x98);
  EXPECT_EQ(word_at(c, w_player_next_routine), e.next_routine);
  EXPECT_EQ(memory(c, w_player_flash_timer), 0x10);
  EXPECT_EQ(memory(c, w_form_b8_active), 0);
  EXPECT_EQ(memory(c, w_alt_tileset_active), 0);
  EXPECT_EQ(memory(c, w_inside_block_flag), e.in_water && !e.pressed ? 1 : 0);
  expect_rom_code_translated(c);
}

INSTANTIATE_TEST_SUITE_P(Ends, StillFormEnd,
                         testing::Values(End{"B", kB, false, 0x0F2F}, End{"BInWater", kB, true, 0x0F2F},
                                         End{"Water", 0, true, 0x2A44}),
                         [](const testing::TestParamInfo<End>& param) { return std::string(param.param.name); });

}  // namespace

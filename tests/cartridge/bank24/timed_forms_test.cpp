// The timed forms of bank 24, run through the player's update frame by frame
// on both engines from fixture states: the form of states 0x90-0x95 (its entry,
// the change of form, standing, walking, turning round, the jump and the
// landing) and the form of states 0xA0-0xA4 (the first phase's walk and jumps,
// the second phase's slow walk, the end).

#include <algorithm>

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr int kBank = 0x24;
constexpr uint16_t kTick = w_player_anim_counter + 1;

// The player on the floor of player_level.h at X `x`, facing `facing`, in a
// form whose entry `entry` has run (as the tile swap's vector runs it), with
// the countdown at `count`.
void in_form(QVContext* c, uint16_t entry, uint16_t count, uint8_t facing = 1, uint16_t x = kStartX) {
  stand_on_floor(c);
  put_position(c, kFloorY, x);
  memory(c, w_player_facing) = facing;
  memory(c, w_alt_tileset_active) = 1;
  put(c, w_timed_state_countdown, {uint8_t(count >> 8), uint8_t(count)});
  map_rom_bank(c, kBank);
  call_routine(c, entry, Engine::interpreter);
  map_bank_05(c);
}

// A wall two blocks high on the floor at `column`.
void wall_at(QVContext* c, int column) {
  block(c, kFloorRow - 1, column) = kSolid;
  block(c, kFloorRow - 2, column) = kSolid;
}

// Frames of the update with the buttons of `each` while the state is `state`;
// returns the frames run (at most `limit`).
int frames_in_state(Frames& f, uint8_t state, int limit, const std::function<void(QVContext*)>& each = buttons(0)) {
  int frames = 0;
  while (memory(f.c(), w_player_state) == state && frames < limit) {
    f.run(each);
    ++frames;
  }
  return frames;
}

// No sound requested yet, on both machines.
void clear_sound(Frames& f) {
  put(f.c(), h_sfx_request, {0x5A, 0x5A});
  put(f.m.interpreted.get(), h_sfx_request, {0x5A, 0x5A});
}

// Where other Parts of the cartridge fix instructions in the timed forms, and
// the decodes stated at operand bytes.
TEST(TimedForms, AddressesOtherPartsFixStartTheirInstructions) {
  // Each routine follows the one before it in one decode: from 465A to state
  // 0x98's code, from 4A79 to the air step, from 4CDE to the end.
  const std::vector<uint16_t> change = {0x465A, 0x46BF, 0x472C, 0x475B, 0x476C, 0x477C, 0x47A8, 0x47E1,
                                        0x4813, 0x4849, 0x4884, 0x4897, 0x492A, 0x4952, 0x497D, 0x49A7};
  const std::vector<uint16_t> first_phase = {0x4A79, 0x4AA9, 0x4AB3, 0x4B0D, 0x4B12, 0x4B3C, 0x4B4A, 0x4BB7, 0x4C54};
  const std::vector<uint16_t> second_phase = {0x4CDE, 0x4D0E, 0x4D28, 0x4D38, 0x4D79, 0x4E19, 0x4E37, 0x4E49};
  expect_instruction_starts(kBank, 0x465A, change);
  expect_instruction_starts(kBank, 0x4A79, first_phase);
  expect_instruction_starts(kBank, 0x4CB1, {0x4CBE, 0x4CC1});
  expect_instruction_starts(kBank, 0x4CDE, second_phase);
  expect_fixed_operands(kBank, {
      {0x465A, 0x46CC, 0xCD, 0x2AF4, "state 0x90 sinks"},
      {0x465A, 0x4830, 0xCD, 0x2989, "state 0x92 steps right"},
      {0x465A, 0x4869, 0xCD, 0x2975, "state 0x92 steps left"},
      {0x465A, 0x4909, 0xCD, 0x29ED, "state 0x94's band change up"},
      {0x465A, 0x495F, 0xCD, 0x2A15, "state 0x94's arc step"},
      {0x465A, 0x4962, 0xCD, 0x2939, "state 0x94 walks by the d-pad"},
      {0x4A79, 0x4B7F, 0xCD, 0x29B1, "state 0xA0's step left"},
      {0x4A79, 0x4BA4, 0xCD, 0x299D, "state 0xA0's step right"},
      {0x4A79, 0x4C4B, 0xCD, 0x29ED, "state 0xA1's band change up"},
      {0x4CB1, 0x4CBE, 0xCD, 0x2A15, "the air step's arc step"},
      {0x4CB1, 0x4CC1, 0xCD, 0x294D, "the air step's walk"},
      {0x4CDE, 0x4E0D, 0xCD, 0x29ED, "state 0xA3's band change up"},
  });
  // 4E37 loads the high byte of the crouching follow-up 0609.
  EXPECT_EQ(std::vector<uint8_t>({rom_byte(kBank, 0x4E37), rom_byte(kBank, 0x4E38)}),
            std::vector<uint8_t>({0x3E, 0x06}));
  // 46BA: the frame 0x14 of the load at 46B9, read from there an INC D, then
  // the frame store and its return.
  EXPECT_TRUE(starts_instruction(0x465A, 0x46B9, kBank));
  EXPECT_EQ(std::vector<uint8_t>({rom_byte(kBank, 0x46B9), rom_byte(kBank, 0x46BA), rom_byte(kBank, 0x46BB),
                                  rom_byte(kBank, 0x46BC), rom_byte(kBank, 0x46BD), rom_byte(kBank, 0x46BE)}),
            std::vector<uint8_t>({0x3E, 0x14, 0xEA, 0x4A, 0xC7, 0xC9}));
  // 4737, inside an instruction, reads as a conditional call of 4FEA.
  EXPECT_FALSE(starts_instruction(0x46BF, 0x4737, kBank));
  const uint8_t opcode = rom_byte(kBank, 0x4737);
  EXPECT_TRUE(opcode == 0xC4 || opcode == 0xCC || opcode == 0xD4 || opcode == 0xDC) << std::hex << int(opcode);
  EXPECT_EQ(rom_byte(kBank, 0x4738) | rom_byte(kBank, 0x4739) << 8, 0x4FEA);
}

// The translated functions' entries: those at instructions start one on the
// routines' own decode, those at operand bytes lie inside an instruction; the
// stand-alone translations from operand bytes fall in step with the routine
// where they are said to.
TEST(TimedForms, EntriesLieAtInstructionsOrInsideThem) {
  expect_straight_runs(
      kBank,
      {
          {0x465A, {0x4678, 0x467D, 0x46B9}, {0x46BA}},
          {0x46BF,
           {0x46E0, 0x46EE, 0x471A, 0x4721, 0x4727, 0x472C, 0x473F, 0x4745},
           {0x46C6, 0x46C8, 0x46EA, 0x4700, 0x470D, 0x470F, 0x4722, 0x472A, 0x4732, 0x4737, 0x473A, 0x4740, 0x4741,
            0x4744, 0x4746, 0x4747, 0x474E, 0x4756}},
          {0x475B, {0x476C}, {0x475C, 0x4765}},
          {0x476C, {0x4779, 0x477C, 0x47A2}, {0x476D, 0x4778, 0x477F, 0x4781, 0x4784, 0x4794, 0x47A0, 0x47A3}},
          {0x47A8,
           {0x47C0, 0x47C3, 0x47C6, 0x47C9, 0x47D5, 0x47E0, 0x47E1, 0x47E3, 0x47F0, 0x4813},
           {0x47AA, 0x47AC, 0x47C4, 0x47C7, 0x47C8, 0x47CB, 0x47CD, 0x47E4, 0x47EA, 0x480E}},
          {0x4813, {0x4849, 0x4884, 0x4897}, {0x4814, 0x4821, 0x4828, 0x482A, 0x4845, 0x4851, 0x4863, 0x4883}},
          {0x4897,
           {0x48CD, 0x48EA, 0x48F0, 0x492A, 0x4931, 0x4939, 0x4948, 0x4952},
           {0x4898, 0x48A4, 0x48C1, 0x48CA, 0x48D2, 0x48EB, 0x490B, 0x4921, 0x494D}},
          {0x4952, {0x497D}, {0x4953, 0x495E, 0x497F, 0x499A}},
          {0x4A79,
           {0x4A8E, 0x4AA3, 0x4AA9, 0x4AB3, 0x4ACD, 0x4AE6, 0x4AEA, 0x4AFA, 0x4B0D, 0x4B12, 0x4B21, 0x4B38, 0x4B3C,
            0x4B3E, 0x4B42, 0x4B4A, 0x4B78, 0x4BB7, 0x4BC3, 0x4BCB, 0x4BCD, 0x4BD9, 0x4C0B, 0x4C21, 0x4C28, 0x4C30,
            0x4C3B, 0x4C3E, 0x4C54, 0x4C58, 0x4CAD, 0x4CB1},
           {0x4A7A, 0x4A8F, 0x4AAF, 0x4ADA, 0x4ADF, 0x4AF6, 0x4B10, 0x4B18, 0x4B37, 0x4B3F, 0x4B4B, 0x4B5A, 0x4B65,
            0x4B7A, 0x4B86, 0x4B88, 0x4B9F, 0x4BB8, 0x4BEA, 0x4BEE, 0x4BFA, 0x4C1E, 0x4C2D, 0x4C4D, 0x4C70, 0x4CAC}},
          {0x4CB1, {0x4CD8, 0x4CDE}, {0x4CB2, 0x4CB3, 0x4CBD, 0x4CD6}},
          {0x4CDE,
           {0x4CEA, 0x4D00, 0x4D08, 0x4D0E, 0x4D28, 0x4D32, 0x4D34, 0x4D38, 0x4D73, 0x4D79, 0x4DCD, 0x4DEA, 0x4DF1,
            0x4E06, 0x4E0B, 0x4E19},
           {0x4CDF, 0x4CF4, 0x4CFA, 0x4D06, 0x4D11, 0x4D21, 0x4D2B, 0x4D39, 0x4D3E, 0x4D44, 0x4D47, 0x4D5E, 0x4D7A,
            0x4D7E, 0x4DAC, 0x4DCB, 0x4DE0, 0x4DEF, 0x4DF0, 0x4DFA, 0x4E05, 0x4E0F}},
          {0x4E19, {0x4E28, 0x4E3E}, {0x4E1A, 0x4E38}},
      });
  struct InStep {
    uint16_t from, operand, real;  // the routine's run, the translation's first byte, the instruction it meets
  };
  for (const InStep& t : {InStep{0x4A79, 0x4B37, 0x4B38}, InStep{0x4A79, 0x4CAC, 0x4CAD},
                          InStep{0x4CB1, 0x4CD6, 0x4CD8}, InStep{0x4CDE, 0x4D06, 0x4D08},
                          InStep{0x4CDE, 0x4D2B, 0x4D34}}) {
    uint32_t at = t.operand;
    for (; at < t.real; at = decode_to(kBank, at, at + 1)) {
      EXPECT_FALSE(starts_instruction(t.from, uint16_t(at), kBank)) << std::hex << t.operand << " in step at " << at;
    }
    EXPECT_EQ(at, t.real) << std::hex << t.operand << " out of step";
  }
}

TEST(TimedForms, TheFormsEntrySetsState0x90) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1, 2}) {
      QVContextPtr ctx = run_on_both_engines(model, enter_form_change, [&](QVContext* c) {
        map_rom_bank(c, kBank);
        memory(c, w_player_facing) = facing;
        preset_bytes(c, {{w_player_action_timer, 0}, {w_player_action, 0}, {w_player_charge_timer, 0},
                         {w_player_crouch, 0}, {w_player_attack_mode, 0}, {w_player_anim_counter, 0}, {kTick, 0}});
        put(c, h_sfx_request, {0x5A, 0x5A});
      });
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << "model " << model << " facing " << int(facing));
      EXPECT_EQ(requested_sound_effect(c), 0x27);
      expect_bytes(c, {{w_player_action_timer, 0}, {w_player_action, 0}, {w_player_charge_timer, 0},
                       {w_player_crouch, 0}, {w_player_attack_mode, 0},
                       {w_player_anim_counter, 0}, {kTick, 0}, {w_player_state, 0x90}, {w_player_anim_table, 0x59},
                       {kTableLow, 0xDC},
                       {w_player_hitbox, 0xE5}, {w_player_hitbox + 1, 0xFF}, {w_player_hitbox + 2, 0xF7},
                       {w_player_hitbox + 3, 0x09},
                       {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)},
                       {w_player_frame, uint8_t(facing == 1 ? 0x14 : 0x11)}});
    }
  }
}

// The change of form lasts 160 frames and counts no frame of the form's clock;
// its end brings the song, the wide box and state 0x91.
TEST(TimedForms, TheChangeOfFormLasts160FramesThenStands) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { in_form(c, enter_form_change, 0x01A4); });
  EXPECT_EQ(frames_in_state(f, 0x90, 400), 160);
  QVContext* c = f.c();
  expect_bytes(c, {{w_player_state, 0x91}, {w_music_request, 0x01}, {w_music_request + 1, 0x21},
                   {w_player_hitbox + 2, 0xF5}, {w_player_hitbox + 3, 0x0B},
                   {w_player_frame, 4}, {w_player_anim_counter, 0}, {kTick, 0}});
  EXPECT_EQ(word_at(c, w_timed_state_countdown), 0x01A4);
  EXPECT_EQ(y_of(c), kFloorY);
}

TEST(TimedForms, EnteredInTheAirTheFormSinksOntoTheFirstGround) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_form(c, enter_form_change, 0x01A4);
    put_position(c, kFloorY - 0x20, kStartX);
  });
  for (int frame = 1; frame < 16; ++frame) {
    f.run(buttons(0));
    ASSERT_EQ(y_of(f.c()), kFloorY - 0x20 + 2 * frame) << "frame " << frame;
    EXPECT_EQ(memory(f.c(), w_player_action), 1) << "sinking, frame " << frame;
  }
  f.run(buttons(0));
  EXPECT_EQ(y_of(f.c()), kFloorY) << "stopped on the ground";
  EXPECT_EQ(memory(f.c(), w_player_action), 0);
  f.run(buttons(0));
  EXPECT_EQ(y_of(f.c()), kFloorY);
}

// At the end of the change walls on both sides push the player right and then
// left, 2 pixels each, in the same frame.
TEST(TimedForms, WallsOnBothSidesPushThePlayerBothWays) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_form(c, enter_form_change, 0x01A4, 1, 0x0108);
    wall_at(c, 15);
    wall_at(c, 17);
    put(c, w_player_anim_counter, {9, 0x1F});  // the last frame of the change's step 9
  });
  const StoppedCall call = f.run(buttons(0), {move_player_right, move_player_left});
  EXPECT_EQ(memory(f.c(), w_player_state), 0x91);
  EXPECT_LT(call.at(move_player_right).cycles, call.at(move_player_left).cycles);
  EXPECT_EQ(call.at(move_player_right).bc >> 8, 2);
  EXPECT_EQ(call.at(move_player_left).bc >> 8, 2);
  EXPECT_EQ(x_of(f.c()), 0x0108);
}

// State 0x91: A wins over a held direction; a direction walks; no ground starts
// the fall; the ground is not snapped to.
TEST(TimedForms, StandingInTheFormWaitsForInput) {
  struct Case {
    uint8_t held, pressed;
    bool ground;
    uint8_t state, action_timer, action;
    int sound;
  };
  const Case cases[] = {
      {kRight | kA, kA, true, 0x94, 0x00, 1, 0x01},
      {kUp | kA, kA, true, 0x94, 0x00, 2, 0x01},
      {kLeft, 0, true, 0x92, 0x00, 0, -1},
      {0, 0, false, 0x94, 0x18, 1, -1},
  };
  for (const Case& t : cases) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_form(c, enter_form_standing, 0x01A4);
      if (!t.ground) block(c, kFloorRow, 15) = block(c, kFloorRow, 16) = kLevelAir;
      put(c, h_sfx_request, {0x5A, 0x5A});
    });
    f.run(buttons(t.held, t.pressed));
    QVContext* c = f.c();
    SCOPED_TRACE(testing::Message() << std::hex << "held " << int(t.held) << " ground " << t.ground);
    expect_bytes(c, {{w_player_state, t.state}, {w_player_action_timer, t.action_timer}, {w_player_action, t.action}});
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    if (!t.ground) {
      EXPECT_EQ(memory(c, w_fall_attack), 1);
    }
  }
  // Inside the floor's block: 0x91 leaves the Y, 0x92 follows the ground.
  for (const uint8_t held : {uint8_t(0), kRight}) {
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      in_form(c, held ? enter_form_walk : enter_form_standing, 0x01A4);
      put_position(c, kFloorY + 4, kStartX);
    });
    f.run(buttons(held));
    EXPECT_EQ(y_of(f.c()), held ? kFloorY : kFloorY + 4) << "held " << int(held);
  }
}

// State 0x92: facing the held direction walks at once; the other direction
// turns round first, 13 frames in state 0x93; Right is tested before Left;
// nothing held stands. The form's clock runs in 0x92 only.
TEST(TimedForms, WalkingTurnsRoundBeforeStepping) {
  struct Case {
    uint8_t facing, held, state;
  };
  for (const Case& t : {Case{1, kRight, 0x92}, Case{1, kRight | kLeft, 0x92}, Case{0, kRight, 0x93},
                        Case{1, kLeft, 0x93}, Case{1, 0, 0x91}}) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { in_form(c, enter_form_walk, 0x01A4, t.facing, 0x0108); });
    f.run(buttons(t.held));
    QVContext* c = f.c();
    SCOPED_TRACE(testing::Message() << std::hex << "facing " << int(t.facing) << " held " << int(t.held));
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(word_at(c, w_timed_state_countdown), 0x01A3);
    if (t.state != 0x93) continue;
    EXPECT_EQ(memory(c, w_player_facing), t.held == kRight ? 1 : 0);
    EXPECT_EQ(memory(c, w_player_frame), 0x10);
    EXPECT_EQ(x_of(c), 0x0108) << "no step before the turn";
    EXPECT_EQ(frames_in_state(f, 0x93, 40, buttons(t.held)), 13);
    EXPECT_EQ(memory(c, w_player_state), 0x92);
    EXPECT_EQ(word_at(c, w_timed_state_countdown), 0x01A3) << "the turn counts no frame";
  }
}

// Walking, the ramp's position goes back to 4 whenever it reaches 8.
TEST(TimedForms, TheWalkKeepsTheRampAtItsLowerSteps) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) { in_form(c, enter_form_walk, 0x01A4, 1, 0x0060); });
  for (int frame = 1; frame <= 24; ++frame) {
    const uint16_t x = x_of(f.c());
    f.run(buttons(kRight));
    EXPECT_LT(memory(f.c(), w_player_state_counter), 8) << "frame " << frame;
    EXPECT_GE(x_of(f.c()), x);
  }
  EXPECT_GT(x_of(f.c()), 0x0060);
}

// The clock's last frame in state 0x92 or 0x95 ends the form through the tile
// swap, which then stands the player.
TEST(TimedForms, TheFormEndsWhenItsClockRunsOut) {
  for (const uint16_t entry : Addresses{enter_form_walk, enter_form_landing}) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) { in_form(c, entry, 0x0001); });
    f.run(buttons(kRight));
    QVContext* c = f.c();
    SCOPED_TRACE(testing::Message() << std::hex << entry);
    expect_bytes(c, {{w_player_state, 0x98},
                     {w_alt_tileset_active, 0},
                     {w_player_next_routine, 0x0F},
                     {w_player_next_routine + 1, 0x2F},
                     {w_player_flash_timer, 0x10}});
    EXPECT_EQ(word_at(c, w_timed_state_countdown), 0);
  }
}

// The jump: w_player_down_held is set when the arc passes its top; the landing
// snaps to the ground, shakes the screen and sounds, then state 0x95 lasts as
// long as the shake.
TEST(TimedForms, TheJumpLandsWithAShake) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { in_form(c, enter_form_standing, 0x01A4); });
  f.run(buttons(kA, kA));
  ASSERT_EQ(memory(f.c(), w_player_state), 0x94);
  for (int frames = 0; memory(f.c(), w_player_state) == 0x94 && frames < 100; ++frames) {
    clear_sound(f);
    f.run(buttons(0));
    if (memory(f.c(), w_player_state) != 0x94) break;
    EXPECT_EQ(memory(f.c(), w_fall_attack), memory(f.c(), w_player_action_timer) >= 0x18 ? 1 : 0) << frames;
  }
  QVContext* c = f.c();
  expect_bytes(c, {{w_player_state, 0x95},
                   {w_effect_timer, 0x20},
                   {w_shake_by_player, 1},
                   {w_fall_attack, 0},
                   {w_player_frame, 0x0B}});
  EXPECT_EQ(requested_sound_effect(c), 0x29);
  EXPECT_EQ(y_of(c), kFloorY);
  EXPECT_GE(frames_in_state(f, 0x95, 100), 0x1F);
  EXPECT_EQ(memory(c, w_player_state), 0x91);
  EXPECT_EQ(memory(c, w_effect_timer), 0);
}

TEST(TimedForms, ALandingDuringAShakeDoesNotRestartIt) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_form(c, enter_form_fall, 0x01A4);
    put_position(c, kFloorY - 1, kStartX);
    memory(c, w_effect_timer) = 5;
  });
  frames_in_state(f, 0x94, 10);
  EXPECT_EQ(memory(f.c(), w_player_state), 0x95);
  EXPECT_LE(memory(f.c(), w_effect_timer), 4);
  EXPECT_LE(frames_in_state(f, 0x95, 100), 6);
}

// A head blocked while rising turns the jump into the fall from the arc's top.
TEST(TimedForms, ABlockedHeadEndsTheRise) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_form(c, enter_form_standing, 0x01A4, 1, 0x0108);
    block(c, kFloorRow - 3, 16) = kSolid;
  });
  f.run(buttons(kA, kA));
  for (int frame = 0; frame < 12 && memory(f.c(), w_player_action_timer) < 0x18; ++frame) f.run(buttons(0));
  EXPECT_EQ(memory(f.c(), w_player_state), 0x94);
  EXPECT_EQ(memory(f.c(), w_fall_attack), 1);
  EXPECT_LT(y_of(f.c()), kFloorY);
  EXPECT_GT(y_of(f.c()), kFloorY - 0x20) << "stopped below the block";
}

// ---- The form of states 0xA0-0xA4.

TEST(TimedWalk, TheFirstPhasesEntrySetsState0xA0) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      QVContextPtr ctx = run_on_both_engines(model, enter_timed_walk, [&](QVContext* c) {
        map_rom_bank(c, kBank);
        memory(c, w_player_facing) = facing;
        preset_bytes(c, {{w_player_action_timer, 0}, {w_player_action, 0}, {w_player_charge_timer, 0},
                         {w_player_crouch, 0}, {w_player_attack_mode, 0}, {w_player_anim_counter, 0}, {kTick, 0}});
      });
      SCOPED_TRACE(testing::Message() << "model " << model << " facing " << int(facing));
      expect_bytes(ctx.get(), {{w_player_action_timer, 0}, {w_player_action, 0}, {w_player_charge_timer, 0},
                               {w_player_crouch, 0}, {w_player_attack_mode, 0},
                               {w_player_anim_counter, 0}, {kTick, 0}, {w_player_state, 0xA0},
                               {w_player_anim_table, 0x5C}, {kTableLow, 0xD1},
                               {w_player_hitbox, 0xE5}, {w_player_hitbox + 1, 0xFF}, {w_player_hitbox + 2, 0xF7},
                               {w_player_hitbox + 3, 0x09},
                               {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)},
                               {w_player_frame, uint8_t(facing ? 2 : 0)}});
    }
  }
}

// From a standstill the walk's steps are 0, 1, 0, 1 seven times, 2 six times,
// then 2, 2, 3, 3 again and again; each frame counts the countdown down.
TEST(TimedWalk, TheWalkRampsUpFromAStandstill) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_form(c, enter_timed_walk, 0x0258, 1, 0x0040);
    memory(c, w_player_state_counter) = 0;
  });
  std::vector<int> steps;
  for (int frame = 0; frame < 28; ++frame) {
    const uint16_t x = x_of(f.c());
    f.run(buttons(0));
    steps.push_back(x_of(f.c()) - x);
  }
  EXPECT_EQ(steps, std::vector<int>({0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2,
                                     3, 3}));
  EXPECT_EQ(word_at(f.c(), w_timed_state_countdown), 0x0258 - 28);
}

// On the ground for 300 frames from 0x0258, turning at the walls; then the
// second phase.
TEST(TimedWalk, TheFirstPhaseLasts300FramesOnTheGround) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_form(c, enter_timed_walk, 0x0258);
    wall_at(c, 8);
    wall_at(c, 24);
  });
  EXPECT_EQ(frames_in_state(f, 0xA0, 400), 300);
  QVContext* c = f.c();
  EXPECT_EQ(memory(c, w_player_state), 0xA2);
  EXPECT_EQ(word_at(c, w_timed_state_countdown), 0x012C);
  expect_bytes(c, {{w_player_a0_form_phase, 2}, {w_form_modes, 4}, {w_form_modes + 1, 4}, {w_form_modes + 2, 2}});
}

TEST(TimedWalk, TurnsAtWalls) {
  // Walled in over ground (the box's edges in the walls' columns): the first
  // turn sets the countdown to 0x012C and begins the second phase in that frame.
  Frames boxed(QV_TEST_COLOUR, [](QVContext* c) {
    in_form(c, enter_timed_walk, 0x0200, 1, 0x0100);
    wall_at(c, 15);
    wall_at(c, 16);
  });
  boxed.run(buttons(0));
  EXPECT_EQ(memory(boxed.c(), w_player_state), 0xA2);
  EXPECT_EQ(word_at(boxed.c(), w_timed_state_countdown), 0x012C);
  EXPECT_EQ(memory(boxed.c(), w_player_facing), 0);
  // At a wall with no ground below: the turn, then the fall in the same frame.
  Frames falling(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_form(c, enter_timed_walk, 0x0200, 1, 0x0108);
    wall_at(c, 17);
    block(c, kFloorRow, 16) = kLevelAir;
  });
  falling.run(buttons(0));
  expect_bytes(falling.c(), {{w_player_state, 0xA1},
                             {w_player_facing, 0},
                             {w_player_action_timer, 0x18},
                             {w_player_action, 1},
                             {w_player_frame, 0}});
}

// A jump only on a new press of A and not under a block; it rises 36 pixels
// over 18 frames, or 50 over 20 with Up held; the countdown stands still in the
// air; the landing walks on with the counters cleared.
TEST(TimedWalk, JumpsRiseAlongTheirTables) {
  struct Case {
    uint8_t held;
    int frames, pixels;
  };
  for (const Case& t : {Case{0, 18, 36}, Case{kUp, 20, 50}}) {
    Frames f(QV_TEST_COLOUR, [](QVContext* c) {
      in_form(c, enter_timed_walk, 0x0200, 1, 0x0060);
      put(c, h_sfx_request, {0x5A, 0x5A});
    });
    f.run(buttons(t.held | kA, kA));
    QVContext* c = f.c();
    SCOPED_TRACE(testing::Message() << "held " << int(t.held));
    ASSERT_EQ(memory(c, w_player_state), 0xA1);
    EXPECT_EQ(requested_sound_effect(c), 0x01);
    const uint16_t count = word_at(c, w_timed_state_countdown);
    int last_rise = 0;
    uint16_t top = y_of(c);
    for (int frame = 1; memory(c, w_player_state) == 0xA1 && frame < 100; ++frame) {
      const uint16_t y = y_of(c);
      f.run(buttons(t.held));
      if (y_of(c) < y) last_rise = frame;
      top = std::min(top, y_of(c));
    }
    EXPECT_EQ(last_rise, t.frames);
    EXPECT_EQ(kFloorY - top, t.pixels);
    expect_bytes(c, {{w_player_state, 0xA0}, {w_player_anim_counter, 0}, {kTick, 0}, {w_player_frame, 2}});
    EXPECT_EQ(y_of(c), kFloorY);
    EXPECT_EQ(word_at(c, w_timed_state_countdown), count);
  }
  // Under a block the press walks on.
  Frames blocked(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_form(c, enter_timed_walk, 0x0200, 1, 0x0108);
    block(c, kFloorRow - 2, 16) = kSolid;
  });
  blocked.run(buttons(kA, kA));
  EXPECT_EQ(memory(blocked.c(), w_player_state), 0xA0);
}

// The second phase: 1 pixel a frame; a wall stops the player; only a new press
// of the opposite direction turns it, and the step follows in that frame; A
// does nothing; Left and Right pressed together turn once, away from the
// facing the frame began with.
TEST(TimedWalk, TheSecondPhaseWalksAPixelAFrame) {
  struct Case {
    uint8_t facing, held, pressed;
    bool wall_ahead;
    uint8_t facing_after, frame;
    int step;
  };
  const Case cases[] = {
      {1, 0, 0, false, 1, 8, 1},
      {1, kA, kA, false, 1, 8, 1},
      {1, kLeft, 0, false, 1, 8, 1},
      {1, kLeft, kLeft, false, 0, 6, -1},
      {0, kRight, kRight, false, 1, 8, 1},
      {1, 0, 0, true, 1, 8, 0},
      {1, kLeft | kRight, kLeft | kRight, false, 0, 6, -1},
      {0, kLeft | kRight, kLeft | kRight, false, 1, 8, 1},
  };
  for (const Case& t : cases) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_form(c, enter_timed_walk_second_phase, 0x012C, t.facing, 0x0108);
      if (t.wall_ahead) wall_at(c, 17);
    });
    f.run(buttons(t.held, t.pressed));
    QVContext* c = f.c();
    SCOPED_TRACE(testing::Message() << std::hex << "facing " << int(t.facing) << " pressed " << int(t.pressed)
                                    << " wall " << t.wall_ahead);
    EXPECT_EQ(memory(c, w_player_state), 0xA2);
    EXPECT_EQ(memory(c, w_player_facing), t.facing_after);
    EXPECT_EQ(memory(c, w_player_frame) & 0xFE, t.frame);
    EXPECT_EQ(int(x_of(c)) - 0x0108, t.step);
    EXPECT_EQ(word_at(c, w_timed_state_countdown), 0x012B);
  }
}

// The second phase's entry takes the facing from a held direction, Right
// first, and keeps it with none held.
TEST(TimedWalk, TheSecondPhasesEntryFacesAHeldDirection) {
  struct Case {
    uint8_t facing, held, facing_after, frame;
  };
  for (const Case& t : {Case{0, kRight, 1, 8}, Case{1, kLeft, 0, 6}, Case{0, kLeft | kRight, 1, 8},
                        Case{1, 0, 1, 8}, Case{0, 0, 0, 6}}) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      QVContextPtr ctx = run_on_both_engines(model, enter_timed_walk_second_phase, [&](QVContext* c) {
        map_rom_bank(c, kBank);
        memory(c, w_player_facing) = t.facing;
        memory(c, w_joy_held) = t.held;
        put(c, w_player_anim_counter, {3, 3});
      });
      SCOPED_TRACE(testing::Message() << std::hex << "facing " << int(t.facing) << " held " << int(t.held));
      expect_bytes(ctx.get(), {{w_player_state, 0xA2}, {w_player_facing, t.facing_after}, {w_player_frame, t.frame},
                               {w_player_anim_counter, 0},
                               {kTick, 0}, {w_player_a0_form_phase, 2}, {w_form_modes, 4}, {w_form_modes + 1, 4},
                               {w_form_modes + 2, 2},
                               {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)}});
    }
  }
}

// The second phase lasts 299 frames on the ground from 0x012C; a fall from an
// edge stops the countdown, and the landing faces a held Right.
TEST(TimedWalk, TheSecondPhaseEndsAtTheCountdownsOne) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_form(c, enter_timed_walk_second_phase, 0x012C, 0, 0x0108);
    wall_at(c, 8);
  });
  clear_sound(f);
  EXPECT_EQ(frames_in_state(f, 0xA2, 400), 299);
  expect_bytes(f.c(), {{w_player_state, 0xA4}, {w_player_frame, 0x0A}, {w_player_anim_counter, 0}, {kTick, 0}});
  EXPECT_EQ(word_at(f.c(), w_timed_state_countdown), 1);
  EXPECT_EQ(requested_sound_effect(f.c()), 0x23);

  Frames edge(QV_TEST_COLOUR, [](QVContext* c) {
    in_form(c, enter_timed_walk_second_phase, 0x0100, 0, 0x0108);
    for (int column = 10; column <= 16; ++column) block(c, kFloorRow, column) = kLevelAir;
    for (int column = 10; column <= 16; ++column) block(c, kFloorRow + 3, column) = kSolid;
  });
  edge.run(buttons(0));
  ASSERT_EQ(memory(edge.c(), w_player_state), 0xA3);
  const uint16_t count = word_at(edge.c(), w_timed_state_countdown);
  EXPECT_GT(frames_in_state(edge, 0xA3, 100, buttons(kRight)), 1);
  expect_bytes(edge.c(), {{w_player_state, 0xA2}, {w_player_facing, 1}, {w_player_frame, 8}});
  EXPECT_EQ(word_at(edge.c(), w_timed_state_countdown), count);
}

// State 0xA4: 64 frames, then the form ends and the tile swap follows with the
// standing reset, or the crouch under a block.
TEST(TimedWalk, TheEndLasts64FramesThenStandsOrCrouches) {
  for (const bool block_above : {false, true}) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_form(c, enter_timed_walk_end, 0x0001, 1, 0x0108);
      memory(c, w_player_a0_form_phase) = 2;
      if (block_above) block(c, kFloorRow - 2, 16) = kSolid;
    });
    SCOPED_TRACE(testing::Message() << "block above " << block_above);
    EXPECT_EQ(frames_in_state(f, 0xA4, 100), 64);
    QVContext* c = f.c();
    expect_bytes(c, {{w_player_state, 0x98},
                     {w_alt_tileset_active, 0},
                     {w_player_a0_form_phase, 0},
                     {w_player_flash_timer, 0x10},
                     {w_player_next_routine, uint8_t(block_above ? 0x06 : 0x0F)},
                     {w_player_next_routine + 1, uint8_t(block_above ? 0x09 : 0x2F)}});
    EXPECT_EQ(word_at(c, w_timed_state_countdown), 0);
    EXPECT_EQ(requested_sound_effect(c), 0x13);
  }
}

}  // namespace

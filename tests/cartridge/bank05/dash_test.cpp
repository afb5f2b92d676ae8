// The dash: its state 0x03 on the ground with the set-ups and the dash
// routine, and the dash carried on in the air (state 0x0D).

#include "support/code_layout.h"
#include "support/player_move_set.h"

namespace {

using namespace player;

// Where the dash's instructions start: its entries and the calls and jumps
// that other code names.
TEST(Dash, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x4449, 0x444C, 0xCD, "call 66A2", 5},
                             {0x4449, 0x447D, 0xCD, "call 7671", 5},
                             {0x4449, 0x4483, 0xFA, "ld a,(w_player_state_counter)", 5},
                             {0x4449, 0x4491, 0xCD, "call 7649", 5},
                             {0x4449, 0x4497, 0xFA, "ld a,(w_player_state_counter)", 5},
                             {0x494E, 0x4954, 0xCD, "call 67ED", 5},
                             {0x494E, 0x4963, 0xCD, "call 7671", 5},
                             {0x494E, 0x4974, 0xCD, "call 7649", 5},
                             {0x494E, 0x49F0, 0xC4, "the water entry's call nz,2A44", 5},
                             {0x494E, 0x4A3C, 0xC3, "jp 691D", 5},
                             {0x67ED, 0x683F, 0x21, "ld hl,7B02", 5}});
  expect_instruction_starts(5, 0x4449, {0x44DE, 0x44E5, 0x44F9, 0x4533});
  expect_instruction_starts(5, 0x494E, {0x4A3F});
  expect_instruction_starts(5, 0x66A2, {0x66F9, 0x6751});
  expect_instruction_starts(5, 0x67ED, {0x686C, 0x6875});
  expect_instruction_starts(5, 0x68FC, {0x691D, 0x6966});
}

// The walking steps by index (05:7BA4).
constexpr int kStep[0x1C] = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4};

// From standing (index 0): 6 frames of wind-up in place, then the steps of
// the table until the index reaches $14, then $10-$13 over and over; after 48
// frames the dash ends standing with the sprite attribute restored.
TEST(DashState, WindsUpThenRunsAlongTheStepTableFor48Frames) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    Frames f(model, [](QVContext* c) {
      in_state_on_floor(c, 0x03, 1);
      memory(c, w_player_charge_timer) = 0x30;
      memory(c, w_player_state_counter) = 0;
      memory(c, w_player_attr) = 0x5A;
    });
    std::vector<int> expected(6, 0);
    for (int index = 0; expected.size() < 48; index = index == 0x13 ? 0x10 : index + 1) {
      expected.push_back(kStep[index]);
    }
    EXPECT_EQ(moves_per_frame(f, 48, 0), expected);
    QVContext* c = f.c();
    expect_bytes(c, {{w_player_state, 0x00},
                     {w_player_charge_timer, 0},
                     {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 2 : 0)}});
    EXPECT_EQ(y_of(c), kFloorY);
    expect_rom_code_translated(c);
  }
}

// A dash from walking keeps the walking index: from $0C it reaches the 3-pixel
// steps after 6 steps.
TEST(DashState, FromWalkingSpeedItReachesTheTopSpeedSooner) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    in_state_on_floor(c, 0x03, 0);
    memory(c, w_player_charge_timer) = 0x2A;
    memory(c, w_player_state_counter) = 0x0C;
  });
  EXPECT_EQ(moves_per_frame(f, 10, 0), (std::vector<int>{-2, -2, -2, -2, -2, -2, -3, -3, -2, -2}));
}

// What ends a frame of the dash on the ground: a wall ahead (the rebound, at
// once), no floor (the dash in the air from the descent), an exit found on
// the dash's last frame (the exit wins over the end).
TEST(DashState, EndsAtAWallAnEdgeOrAnExit) {
  struct Case {
    const char* name;
    uint8_t timer;
    std::function<void(QVContext*)> scene;
    std::vector<ByteAt> expected;
    int x_moved;
  };
  const Case cases[] = {
      {"a wall ahead", 0x20, [](QVContext* c) { block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid; },
       {{w_player_state, 0x1E}, {w_player_facing, 0}, {w_player_charge_timer, 0}, {w_player_action_timer, 0x0A},
        {kTableLow, 0x0B}},
       -1},
      {"no floor",
       0x20,
       [](QVContext* c) {
         for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
       },
       {{w_player_state, 0x0D}, {w_player_action_timer, 0x18}, {w_player_action, 2}, {w_player_charge_timer, 0x20},
        {w_player_anim_table, 0x4D}, {kTableLow, 0xCB},
        {w_player_frame, 0x0C}, {w_player_anim_counter, 0}, {w_ground_drift, 0}, {w_ground_drift_seen, 0}},
       0},
      {"an exit on the last frame", 1, [](QVContext* c) { block(c, kFloorRow - 1, (kStartX + 8) / 16) = kExitOnContact; },
       {{w_player_state, 0x0C}, {w_player_charge_timer, 1}},
       2},
      {"the last frame", 1, [](QVContext*) {}, {{w_player_state, 0x00}, {w_player_charge_timer, 0}}, 2},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x03, 1);
      put_position(c, kFloorY, kStartX + 8);
      memory(c, w_player_charge_timer) = t.timer;
      memory(c, w_player_state_counter) = 0x10;
      put(c, w_ground_drift, {1, 1});
      t.scene(c);
    });
    f.run(buttons(0));
    expect_bytes(f.c(), t.expected);
    EXPECT_EQ(x_of(f.c()), kStartX + 8 + t.x_moved);
  }
}

// The dash routine: the opposite direction held walks; A newly pressed jumps
// (over Down); Down newly pressed slides, or rolls after a frame on a slope;
// the facing direction held changes nothing.
TEST(DashState, TheButtonsEndTheDash) {
  struct Case {
    const char* name;
    uint8_t held, pressed, slope_prev;
    std::vector<ByteAt> expected;
    int sound;
  };
  const Case cases[] = {
      {"Left held", kLeft, 0, 0, {{w_player_state, 0x01}, {w_player_charge_timer, 0}, {w_player_attr, 2},
                                  {w_player_state_counter, 0}}, -1},
      {"A newly pressed", kA | kDown, kA | kDown, 0,
       {{w_player_state, 0x0D}, {w_player_action_timer, 0}, {w_jump_latch, 1}, {w_step_sound_timer, 0},
        {w_player_charge_timer, 0x20}, {w_player_attr, 0x5A}},
       0x08},
      {"Down newly pressed", kDown, kDown, 0,
       {{w_player_state, 0x20}, {w_player_charge_timer, 0}, {w_player_crouch, 1}, {w_player_hitbox, 0xF1},
        {kTableLow, 0xBD}, {w_player_frame, 0x0E},
        {w_player_attr, 0x5A}, {w_ground_drift, 0}},
       0x0D},
      {"Down newly pressed on a slope", kDown, kDown, 1,
       {{w_player_state, 0x13}, {w_player_attack_mode, 2}, {w_player_hitbox, 0xF2}, {w_player_charge_timer, 0x20}},
       0x0B},
      {"Right held", kRight, kRight, 0, {{w_player_state, 0x03}, {w_player_charge_timer, 0x1F}}, -1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x03, 1);
      memory(c, w_player_charge_timer) = 0x20;
      memory(c, w_player_state_counter) = 0x10;
      memory(c, w_player_attr) = 0x5A;
      memory(c, w_jump_latch) = 0;
      memory(c, w_step_sound_timer) = 3;
      put(c, w_ground_drift, {1, 1});
      memory(c, w_slope_kind_prev) = t.slope_prev;
    });
    f.run(buttons(t.held, t.pressed));
    expect_bytes(f.c(), t.expected);
    EXPECT_EQ(requested_sound_effect(f.c()), t.sound);
  }
}

// The dash's start: $30 frames, sound 8, the state 0x03 set-up with the
// standing box; 691D alone keeps the timer, the attribute and the dash sound's
// count.
TEST(DashStart, SetsTheTimerThenEntersState3) {
  for (const uint16_t entry : {0x68FC, 0x691D}) {
    SCOPED_TRACE(entry);
    const std::vector<ByteAt> set_up = {{w_player_action_timer, 0}, {w_player_action, 0}, {w_player_crouch, 0},
                                        {w_ground_drift, 0},
                                        {w_ground_drift_seen, 0}, {w_player_state, 0x03}, {w_player_hitbox, 0xE5},
                                        {0xC65C, 0xFF},
                                        {0xC65D, 0xF7}, {0xC65E, 0x09}, {w_player_anim_counter, 0},
                                        {w_player_anim_table, 0x4D},
                                        {kTableLow, 0xCB}, {w_player_frame, 0x04}};
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, entry, [&](QVContext* c) {
      map_bank_05(c);
      preset_bytes(c, set_up);
      put(c, w_player_charge_timer, {0x11});
      memory(c, w_player_attr) = 0x5A;
      memory(c, w_step_sound_timer) = 3;
      memory(c, w_player_facing) = 1;
    });
    QVContext* c = ctx.get();
    expect_bytes(c, set_up);
    if (entry == 0x68FC) {
      expect_bytes(c, {{w_player_charge_timer, 0x30}, {w_player_attr, 2}, {w_step_sound_timer, 0}});
      EXPECT_EQ(requested_sound_effect(c), 0x08);
    } else {
      expect_bytes(c, {{w_player_charge_timer, 0x11}, {w_player_attr, 0x5A}, {w_step_sound_timer, 3}});
    }
  }
}

// The dash jump enters state 0x0D; on an object its handler runs at once: the
// first step of the high arc (4 up) in the same call.
TEST(DashJump, OnAnObjectTheAirDashRunsAtOnce) {
  for (const uint8_t on_object : {0, 1}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x44E5, [&](QVContext* c) {
      in_state_on_floor(c, 0x03, 0);
      memory(c, w_player_charge_timer) = 0x20;
      memory(c, w_on_object) = on_object;
      buttons(0)(c);
    });
    QVContext* c = ctx.get();
    expect_bytes(c,
                 {{w_player_state, 0x0D}, {w_jump_latch, 1}, {w_player_action, 2}, {w_player_action_timer, on_object}});
    if (!on_object) {
      EXPECT_EQ(memory(c, w_player_frame), 0x08) << "on an object the air dash's own animation steps on at once";
    }
    EXPECT_EQ(y_of(c), kFloorY - 4 * on_object);
  }
}

// In the air the dash counts down to 1 and stays there; only a new press of
// the opposite direction ends it (a fall from the descent); the step ahead
// and the wall come before the ground, which returns him to the dash with its
// timer.
TEST(AirDashState, RunsOnUntilAWallTheGroundOrTheOppositeDirection) {
  struct Case {
    const char* name;
    uint8_t timer, arc_index, held, pressed;
    uint16_t y;
    std::function<void(QVContext*)> scene;
    std::vector<ByteAt> expected;
    int y_moved;
  };
  const auto nothing = [](QVContext*) {};
  const Case cases[] = {
      {"rising", 5, 0, 0, 0, kFloorY - 0x20, nothing, {{w_player_state, 0x0D}, {w_player_charge_timer, 4},
                                                       {w_player_action_timer, 1}}, -4},
      {"held at 1", 1, 0x10, 0, 0, kFloorY - 0x20, nothing, {{w_player_charge_timer, 1},
                                                             {w_player_action_timer, 0x11}}, -1},
      {"Left held", 5, 0x10, kLeft, 0, kFloorY - 0x20, nothing, {{w_player_state, 0x0D}, {w_player_charge_timer, 4}},
       -1},
      {"Left newly pressed", 5, 0x10, kLeft, kLeft, kFloorY - 0x20, nothing,
       {{w_player_state, 0x02}, {w_player_charge_timer, 0}, {w_player_action_timer, 0x18}, {w_player_attr, 2}}, 0},
      {"landing", 5, 0x20, 0, 0, kFloorY - 1, nothing,
       {{w_player_state, 0x03}, {w_player_charge_timer, 4}, {w_player_attr, 0x5A}, {w_player_frame, 0x04},
        {0xFFAC, 0x11}}, +1},
      {"a wall as he lands", 5, 0x20, 0, 0, kFloorY - 1,
       [](QVContext* c) { block(c, kFloorRow - 1, kStartX / 16 + 1) = kSolid; },
       {{w_player_state, 0x1E}, {w_player_facing, 0}}, +2},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      in_state_on_floor(c, 0x0D, 1);
      put_position(c, t.y, kStartX + 8);
      put(c, w_player_action, {2, t.arc_index});
      memory(c, w_player_charge_timer) = t.timer;
      memory(c, w_player_state_counter) = 0x13;
      memory(c, w_player_attr) = 0x5A;
      t.scene(c);
    });
    f.run(buttons(t.held, t.pressed));
    QVContext* c = f.c();
    expect_bytes(c, t.expected);
    EXPECT_EQ(int(y_of(c)) - int(t.y), t.y_moved);
    if (memory(c, w_player_state) == 0x0D) {
      EXPECT_EQ(x_of(c), kStartX + 8 + 3) << "index $13: 3 pixels";
      EXPECT_EQ(memory(c, w_player_state_counter), 0x10) << "held within $10-$13";
    }
  }
}

}  // namespace

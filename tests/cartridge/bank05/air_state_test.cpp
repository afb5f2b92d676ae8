// The player in the air (state 0x02) and his landings, the fall-attack
// landing's state 0x0A, and the exit, the fall start and the camera's band
// transitions that the states end with.

#include "support/code_layout.h"
#include "support/player_level.h"

namespace {

using namespace player;

TEST(AirState, InstructionsStartWhereTheCartridgeReliesOnThem) {
  expect_fixed_instructions({{0x4164, 0x4190, 0xC4, "call nz,41A9", 5},
                             {0x41E0, 0x422F, 0x3E, "ld a,1A", 5},
                             {0x41E0, 0x4231, 0xEA, "ld (w_player_frame),a", 5},
                             {0x41E0, 0x4234, 0xC9, "ret", 5},
                             {0x4235, 0x4260, 0xEA, "ld (w_level_kind),a", 5},
                             {0x42E1, 0x4354, 0xC2, "jp nz,2A44", 5},
                             {0x4376, 0x4395, 0xCD, "call 4264", 5},
                             {0x4376, 0x43A9, 0xC2, "jp nz,6A85", 5},
                             {0x43AF, 0x43C6, 0xCD, "call 4264", 5},
                             {0x4406, 0x440C, 0x3E, "ld a,20", 5},
                             {0x4406, 0x443D, 0x3E, "ld a,1A", 5},
                             {0x4406, 0x443F, 0xEA, "ld (w_player_frame),a", 5},
                             {0x4406, 0x4442, 0xC9, "ret", 5},
                             {0x48C2, 0x48E0, 0xC2, "jp nz,6DBF", 5},
                             {0x490C, 0x4931, 0xF0, "ldh a,(h_scroll_x)", 5},
                             {0x490C, 0x4939, 0xEA, "ld (w_resume_substate),a", 5},
                             {0x490C, 0x4947, 0xE0, "ldh (h_sfx_request),a", 5},
                             {0x490C, 0x4949, 0x3E, "ld a,04", 5},
                             {0x490C, 0x494B, 0xE0, "ldh (h_sfx_request+1),a", 5},
                             {0x490C, 0x494D, 0xC9, "ret", 5}});
  for (const uint16_t operand : {0x4912, 0x4921, 0x4942}) {
    EXPECT_FALSE(starts_instruction(0x490C, operand, 5)) << std::hex << operand << " lies on an operand";
  }
  expect_instruction_starts(5, 0x4164, {0x41A9, 0x41AF, 0x41DC, 0x41E0, 0x4235, 0x4264});
  expect_instruction_starts(5, 0x42E1, {0x4303, 0x4376, 0x43AF, 0x43C9, 0x4406, 0x4449});
  expect_instruction_starts(5, 0x48C2, {0x48E6});
  EXPECT_EQ(rom_byte(5, 0x4230), 0x1A);
}

// In the air: a player a block above the floor, falling at index `timer`.
void fall_above_floor(QVContext* c, uint8_t timer) {
  stand_on_floor(c);
  put_position(c, kFloorY - 0x10, kStartX);
  put(c, w_player_state, {0x02, 0x00});
  put(c, w_player_action, {1, timer});
}

// A head bump in the first frame of a jump: the fall begins at index $18 in
// the same frame and A held since the jump stays latched.
TEST(AirState, AHeadBumpStartsTheFallKeepingTheLatch) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    fall_above_floor(c, 0);
    block(c, 7, kStartX / 16) = kSolid;  // at the box's top, 27 pixels above the feet
    memory(c, w_jump_latch) = 1;
  });
  f.run(buttons(kA));
  QVContext* c = f.c();
  EXPECT_EQ(memory(c, w_player_state), 0x02);
  EXPECT_EQ(memory(c, w_player_action_timer), 0x18);
  EXPECT_EQ(memory(c, w_jump_latch), 1);
  EXPECT_EQ(y_of(c), kFloorY - 0x10 - 4);
  f.run(buttons(kA));
  EXPECT_EQ(y_of(c), kFloorY - 0x10 - 3) << "the first step down";
}

struct LandingCase {
  const char* name;
  uint8_t timer, held, fall_attack, crouch, effect_timer;
  uint8_t state;
  int sound;
};

// Landing from index `timer` 1 pixel above the floor: standing or walking,
// the crouch, the landing pause after a long fall without a direction, or the
// fall attack's landing with its shake.
TEST(AirState, LandsByHowHeFell) {
  const LandingCase cases[] = {
      {"ordinary", 0x20, 0, 0, 0, 0, 0x00, 0x11},
      {"long fall, Right held", 0x27, kRight, 0, 0, 0, 0x01, 0x11},
      {"long fall", 0x27, 0, 0, 0, 0, 0x1A, 0x11},
      {"crouched", 0x20, 0, 0, 1, 0, 0x0E, 0x11},
      {"fall attack", 0x20, kDown, 1, 0, 0, 0x0A, 0x02},
      {"fall attack after a long fall", 0x27, kDown, 1, 0, 0, 0x0A, 0x02},
      {"fall attack in a shake", 0x20, kDown, 1, 0, 0x05, 0x0A, 0x02},
  };
  for (const LandingCase& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      fall_above_floor(c, t.timer);
      put_position(c, kFloorY - 1, kStartX);
      memory(c, w_fall_attack) = t.fall_attack;
      memory(c, w_player_crouch) = t.crouch;
      memory(c, w_effect_timer) = t.effect_timer;
      memory(c, w_shake_by_player) = 0;
      memory(c, w_player_facing) = 0;
    });
    const StoppedCall call = f.run(buttons(t.held), {0x6A85});
    QVContext* c = f.c();
    EXPECT_EQ(y_of(c), kFloorY);
    EXPECT_EQ(memory(c, w_player_state), t.state);
    EXPECT_EQ(call.stops[0].reached, t.crouch == 1);
    EXPECT_EQ(requested_sound_effect(c), t.sound);
    EXPECT_EQ(memory(c, w_player_action_timer), 0);
    EXPECT_EQ(memory(c, w_player_action), 0);
    if (t.state == 0x1A) expect_bytes(c, {{w_player_frame, 0x0B}, {w_player_anim_table, 0x42}, {kTableLow, 0xBD}});
    if (t.state == 0x0A) {
      expect_bytes(c, {{w_player_frame, 0x1A}, {w_player_anim_table, 0x4D}, {kTableLow, 0xCB}, {w_fall_attack, 1}});
      EXPECT_EQ(memory(c, w_effect_timer), t.effect_timer ? t.effect_timer - 1 : 0x20);
      EXPECT_EQ(memory(c, w_shake_by_player), t.effect_timer ? 0 : 1);
    }
    expect_rom_code_translated(c);
  }
}

// Landing or falling onto exit and water blocks.
TEST(AirState, ExitsAndWaterWhileFalling) {
  struct Case {
    const char* name;
    int row;
    uint8_t code;
    uint16_t y;
    uint8_t state;
    uint16_t y_after;
  };
  const Case cases[] = {
      // An exit under the feet: the position is not snapped.
      {"onto an exit", kFloorRow, kExitOnContact, kFloorY - 1, 0x0C, kFloorY + 1},
      {"onto a door", kFloorRow, kExitWithUp, kFloorY - 1, 0x02, kFloorY + 1},
      // The body 4 pixels above the feet reaches the water.
      {"into water", kFloorRow - 1, kWater, kFloorY - 0x0C, 0x16, kFloorY - 0x0A},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_MONOCHROME, [&](QVContext* c) {
      fall_above_floor(c, 0x20);
      for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
      block(c, t.row, kStartX / 16) = t.code;
      put_position(c, t.y, kStartX);
    });
    f.run(buttons(0));
    EXPECT_EQ(memory(f.c(), w_player_state), t.state);
    EXPECT_EQ(y_of(f.c()), t.y_after);
  }
}

// The other falling states: with no ground under the feet and water at the
// body 4 pixels above them, the water entry (state 0x16) follows in the same
// frame; over air the state goes on, the camera's band unchanged.
TEST(FallingStates, EnterTheWaterAtTheBody) {
  struct Case {
    const char* name;
    uint8_t state, held;
  };
  const Case cases[] = {
      {"the air dash", 0x0D, 0},
      {"the roll in the air", 0x12, 0},
      {"the low jump, Down held", 0x1F, kDown},
  };
  for (const Case& t : cases) {
    for (const bool water : {true, false}) {
      SCOPED_TRACE(std::string(t.name) + (water ? " into water" : " over air"));
      Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
        fall_above_floor(c, 0x20);
        for (int column = 0; column < 32; ++column) block(c, kFloorRow, column) = kLevelAir;
        if (water) block(c, kFloorRow - 1, kStartX / 16) = kWater;
        put_position(c, kFloorY - 0x0C, kStartX);
        memory(c, w_player_state) = t.state;
      });
      f.run(buttons(t.held));
      EXPECT_EQ(memory(f.c(), w_player_state), water ? 0x16 : t.state);
      expect_rom_code_translated(f.c());
    }
  }
}

// State 0x0A: the frame moves on at its 5th and 11th frame; at its 27th the
// fall attack ends and the player stands, or stands with his object.
TEST(FallAttackLandingState, EndsAfter27Frames) {
  for (const uint8_t submode : {0x00, 0x01}) {
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_state) = 0x0A;
      put(c, w_player_anim_counter, {0, 0});
      memory(c, w_player_frame) = 0x1A;
      memory(c, w_fall_attack) = 1;
      memory(c, h_player_submode) = submode;
    });
    for (int frame = 1; frame < 27; ++frame) {
      f.run(buttons(0));
      EXPECT_EQ(memory(f.c(), w_player_frame), 0x1A + (frame >= 5) + (frame >= 11)) << frame;
    }
    const StoppedCall last = f.run(buttons(0), {0x6DBF});
    EXPECT_EQ(memory(f.c(), w_fall_attack), 0);
    EXPECT_EQ(last.stops[0].reached, submode != 0);
    EXPECT_EQ(memory(f.c(), w_player_state), submode ? 0x05 : 0x00);
  }
}

// The exit by w_tile_event: bit 5 silent, bit 4 keeps the animation.
TEST(Exit, EntersStateCWithTheFlagsOfTheBlock) {
  struct Case {
    uint8_t flags, silent, frame, table_low;
  };
  for (const Case& t : {Case{0xD1, 0, 0x33, 0x44}, Case{0x61, 1, 0x1F, 0xBD}}) {
    const std::vector<ByteAt> cleared = {{h_player_submode, 0},      {w_push_request, 0},  {w_push_fade, 0},
                                         {w_push_last, 0},           {w_ground_drift, 0},  {w_ground_drift_seen, 0},
                                         {w_player_anim_counter, 0}, {w_swim_dash_dir, 0}, {w_player_crouch, 0}};
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x4164, [&](QVContext* c) {
      map_bank_05(c);
      preset_bytes(c, cleared);
      memory(c, w_tile_event) = t.flags;
      put(c, w_player_anim_table, {0x33, 0x44});
      memory(c, w_player_frame) = 0x33;
      memory(c, w_alt_entry_flag) = 0x5A;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.flags));
    expect_bytes(c, cleared);
    expect_bytes(c, {{w_player_state, 0x0C},
                     {w_object_pass_hold, 1},
                     {w_alt_entry_flag, t.silent},
                     {w_player_frame, t.frame},
                     {kTableLow, t.table_low}});
  }
}

// The fall start: from 41DC the latch is cleared; in current water it goes to
// that state's fall instead.
TEST(FallStart, EntersTheAirAtTheFirstStepDown) {
  for (const uint8_t current_water : {0, 1}) {
    SCOPED_TRACE(int(current_water));
    const std::vector<ByteAt> expected =
        current_water
            ? std::vector<ByteAt>{{w_player_action_timer, 0x18}, {w_jump_latch, 0},    {w_player_state, 0x2C},
                                  {w_player_hitbox, 0xE5},       {w_player_action, 1}, {w_player_anim_counter, 0},
                                  {w_player_frame, 0x1A},        {kTableLow, 0xBD}}
            : std::vector<ByteAt>{{w_player_action_timer, 0x18}, {w_jump_latch, 0},    {w_player_state, 0x02},
                                  {w_player_hitbox, 0xE5},       {w_player_action, 1}, {w_player_anim_counter, 7},
                                  {w_player_frame, 0x1A},        {kTableLow, 0xBD}};
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, 0x41DC, [&](QVContext* c) {
      map_bank_05(c);
      preset_bytes(c, expected);
      memory(c, w_player_carried) = current_water;
      memory(c, w_player_facing) = 1;
    }, {0x58DD});
    EXPECT_EQ(call.stops[0].reached, current_water == 1) << "the current water's fall";
    expect_bytes(m.dispatched.get(), expected);
  }
}

struct BandCase {
  const char* name;
  uint16_t floor_y;
  uint8_t band, level_kind;
  uint8_t band_after, scroll, scroll_left, level_kind_after;
};

// The band check of a landing, two ways: the camera follows the player into
// the band of his Y ($68 pixels into band 5, else $80); not on levels of kind
// $10 or more; a transition down turns a level kind of 1 into 0.
TEST(BandTransitions, TheLandingsCameraFollowsThePlayersBand) {
  const BandCase cases[] = {
      {"down into band 5", 0x0080, 6, 0, 5, 8, 0x68, 0},
      {"down into band 4", 0x0100, 5, 1, 4, 8, 0x80, 0},
      {"up into band 6", 0x0070, 5, 1, 6, 4, 0x80, 1},
      {"the same band", 0x0160, 4, 0, 4, 0, 0x5A, 0},
      {"a level without bands", 0x0100, 5, 0x10, 5, 0, 0x5A, 0x10},
  };
  for (const BandCase& t : cases) {
    SCOPED_TRACE(t.name);
    Frames f(QV_TEST_COLOUR, [&](QVContext* c) {
      stand_on_floor(c);
      for (int column = 0; column < 32; ++column) block(c, t.floor_y / 16, column) = kSolid;
      // A step of 3 pixels (index $25) takes the feet into the floor's row.
      put_position(c, t.floor_y - 2, kStartX);
      put(c, w_player_state, {0x02, 0x00});
      put(c, w_player_action, {1, 0x25});
      memory(c, w_level_kind) = t.level_kind;
      memory(c, w_view_band) = t.band;
      memory(c, w_band_scroll) = 0;
      memory(c, w_band_scroll_left) = 0x5A;
    });
    f.run(buttons(0));
    QVContext* c = f.c();
    EXPECT_EQ(y_of(c), t.floor_y);
    EXPECT_EQ(memory(c, w_player_state), 0x00);
    expect_bytes(c, {{w_view_band, t.band_after}, {w_band_scroll, t.scroll}, {w_band_scroll_left, t.scroll_left},
                     {w_level_kind, t.level_kind_after}});
    EXPECT_EQ(requested_sound_effect(c), t.scroll ? 0xC5 : 0x11);
    EXPECT_EQ(memory(c, w_object_halt), t.scroll ? 1 : 0);
  }
}

// Falling into a lower band, the transition starts and the handler ends before
// the body probe of that frame.
TEST(BandTransitions, AFallIntoALowerBandMovesTheCameraDown) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) {
    stand_on_floor(c);
    put_position(c, 0x007D, kStartX);
    put(c, w_player_state, {0x02, 0x00});
    put(c, w_player_action, {1, 0x27});
    memory(c, w_level_kind) = 0;
    memory(c, w_view_band) = 6;
  });
  const StoppedCall call = f.run(buttons(0), {0x0E0D});
  EXPECT_EQ(y_of(f.c()), 0x0081);
  expect_bytes(f.c(), {{w_player_state, 0x02}, {w_view_band, 5}, {w_band_scroll, 8}, {w_band_scroll_left, 0x68}});
  EXPECT_FALSE(call.stops[0].reached);
}

}  // namespace

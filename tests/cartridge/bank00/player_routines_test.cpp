// The player's lift into state 8, once, and the reset to standing or walking.

#include "support/fixtures.h"

namespace {

// The table pointer is stored high byte first, so 0x42 at w_player_anim_table and 0xBD here
// together stand for 42BD.
constexpr uint16_t kTableLow = w_player_anim_table + 1;
// The box is four bytes in the order top, bottom, left, right. Read as signed offsets, 0xF7 and
// 0x09 reach 9 to the left and 9 to the right.
constexpr uint16_t kBoxBottom = w_player_hitbox + 1, kBoxLeft = w_player_hitbox + 2, kBoxRight = w_player_hitbox + 3;

struct LiftCase {
  int model;
  uint8_t low_hold, facing;
  // Expected results: a low hold moves the box top from 0xE5 (-27) to 0xF1 (-15), and within each
  // posture the facing picks one of two frames.
  uint8_t frame, top, attr;
};

TEST(PlayerLift, EntersStateEightWithTheBoxAndFrameOfThePosture) {
  const LiftCase cases[] = {
      {QV_TEST_COLOUR, 0, 0, 0x00, 0xE5, 2},     {QV_TEST_COLOUR, 0, 1, 0x02, 0xE5, 2},
      {QV_TEST_MONOCHROME, 1, 1, 0x0E, 0xF1, 0}, {QV_TEST_MONOCHROME, 1, 0, 0x0B, 0xF1, 0},
  };
  // Written by the lift; 0xC6DC becomes 0x10 from 1 (a running flash).
  for (const LiftCase& t : cases) {
    // One list serves twice, for preset_bytes before the run and for expect_bytes after it, so a
    // byte added here is both prepared and checked.
    const std::vector<ByteAt> expected = {
        {w_player_initialised, 1}, {w_player_state, 8},     {w_player_charge_timer, 0},       {w_fall_attack, 0},
                                                  {w_player_action_timer, 0},
        {w_player_action, 0},       {w_player_state_counter, 0},     {w_player_anim_counter, 0},       {0xC74D, 0},
                                                  {w_player_attr, t.attr},
        {w_top_exit_armed, 1},       {w_player_anim_table, 0x42}, {kTableLow, 0xBD}, {kBoxBottom, 0xFF},
                                          {kBoxLeft, 0xF7},
        {kBoxRight, 0x09}, {w_player_hitbox, t.top}, {w_player_frame, t.frame}, {w_player_flash_timer, 0x10},
    };
    QVContextPtr ctx = run_on_both_engines(t.model, start_player_lift, [&](QVContext* c) {
      preset_bytes(c, expected);
      // The real inputs follow preset_bytes because the flash timer and w_player_initialised are
      // also in its list; set earlier, they could be overwritten.
      memory(c, w_player_flash_timer) = 1;
      memory(c, w_player_initialised) = 0;
      memory(c, w_player_crouch) = t.low_hold;
      memory(c, w_player_facing) = t.facing;
    });
    // The casts to int make the stream print numbers; a bare uint8_t would come out as a
    // character.
    SCOPED_TRACE(testing::Message() << "model " << t.model << " low " << int(t.low_hold) << " facing " << int(t.facing));
    expect_bytes(ctx.get(), expected);
  }
}

TEST(PlayerLift, OnceInitialisedOnlyASetFlashPhaseChanges) {
  for (const uint8_t phase : {0, 1}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, start_player_lift, [&](QVContext* c) {
      memory(c, w_player_flash_timer) = phase;
      memory(c, w_player_initialised) = 1;
      // Two neighbouring bytes are filled: 0x33 is the state and 0x44 the state counter behind it.
      put(c, w_player_state, {0x33, 0x44});
      put(c, w_player_hitbox, {0x11, 0x22, 0x33, 0x44});
      memory(c, w_player_frame) = 0x66;
    });
    QVContext* c = ctx.get();
    // The flash runs even when w_player_initialised is already 1: phase 1 becomes 0x10, phase 0
    // stays 0.
    EXPECT_EQ(memory(c, w_player_flash_timer), phase ? 0x10 : 0);
    expect_bytes(c, {{w_player_state, 0x33},
                     {w_player_state_counter, 0x44},
                     {w_player_hitbox, 0x11},
                     {kBoxRight, 0x44},
                     {w_player_frame, 0x66}});
  }
}

// The cleared bytes of every reset, whether it stands or walks.
const std::vector<ByteAt> kResetWrites = {
    {kBoxBottom, 0xFF},          {w_player_hitbox, 0xE5},    {kBoxLeft, 0xF7},
    {kBoxRight, 0x09},           {w_player_anim_counter, 0}, {0xC74D, 0},
    {w_player_state_counter, 0}, {w_fall_attack, 0},         {w_player_action_timer, 0},
    {w_player_action, 0},        {w_player_charge_timer, 0}, {w_player_crouch, 0},
    {w_player_grab_phase, 0},    {w_player_carried, 0},      {w_slow_floor_latch, 0},
    {w_ground_drift, 0},         {w_ground_drift_seen, 0},
};

TEST(ResetToStanding, StandsOrWalksByTheHeldDirectionUnlessKeptStanding) {
  struct Case {
    // keep_standing goes into w_ignore_held; when it is 1, a held direction no longer starts a
    // walk.
    uint8_t keep_standing, held, facing;
    uint8_t state, frame;
  };
  const Case cases[] = {
      {0, 0x00, 0, 0, 0x00}, {0, 0x00, 1, 0, 0x02}, {0, 0x11, 0, 1, 0x03},  // Right (and A) held
      {0, 0x20, 1, 1, 0x07}, {1, 0x10, 0, 0, 0x00}, {1, 0x20, 1, 0, 0x02},  // kept standing
      {0, 0xC0, 1, 0, 0x02},                                                  // Up and Down do not walk
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, reset_player_to_standing, [&](QVContext* c) {
      preset_bytes(c, kResetWrites);
      // 0x33 is neither 0 nor 1, so a reset that forgot to store the state could not pass.
      memory(c, w_player_state) = 0x33;
      memory(c, w_ignore_held) = t.keep_standing;
      // The left and right bits decide: 0x11 contains 0x10 and gives state 1, while 0xC0 has
      // neither 0x10 nor 0x20 and gives state 0.
      memory(c, w_joy_held) = t.held;
      memory(c, w_player_facing) = t.facing;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "keep " << int(t.keep_standing) << " held " << int(t.held) << " facing "
                                    << int(t.facing));
    expect_bytes(c, kResetWrites);
    expect_bytes(c, {{w_player_state, t.state}, {w_player_frame, t.frame}, {w_player_anim_table, 0x42},
                     {kTableLow, 0xBD}});
    // The fixture sets no bank, so this relies on bank 1 being mapped when the reset is called.
    EXPECT_EQ(c->rom_bank, 1) << "the caller's bank again";
  }
}

}  // namespace

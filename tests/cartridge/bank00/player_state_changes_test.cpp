// The player's state changes of the home bank: the bump, the arc jump, the
// object holds, the transition, the turn at a wall and the hit reaction.

#include "support/fixtures.h"

namespace {

// The second half of a big-endian pointer: a row with 0x59 and 0xDC expects the table at 59DC.
constexpr uint16_t kTableLow = w_player_anim_table + 1;
constexpr uint16_t kBoxBottom = w_player_hitbox + 1, kBoxLeft = w_player_hitbox + 2, kBoxRight = w_player_hitbox + 3;

// One row is one run: the fixture holds inputs, expected holds the bytes afterwards, and a
// negative sound means that none may be requested.
struct StateChange {
  const char* name;
  uint16_t entry;
  int model;
  std::vector<ByteAt> fixture;
  std::vector<ByteAt> expected;
  int sound;
};

// Every byte that each change writes, with the frames of both facings.
TEST(PlayerStateChanges, WriteTheNewStatesValues) {
  // The first row of an entry lists its full set of writes. The rows after it for the same entry
  // name just the bytes that differ with facing, held buttons, posture or model, so a new write
  // belongs in the first row.
  const StateChange changes[] = {
      {"bump, facing left", 0x23C9, QV_TEST_COLOUR, {{w_player_crouch, 0}, {w_player_facing, 0}},
       {{w_player_action_timer, 0x0E}, {w_player_action, 1}, {w_fall_attack, 0}, {w_player_state, 0x10},
        {w_player_anim_counter, 0}, {w_current_entry_off, 1}, {w_player_anim_table, 0x42},
        {kTableLow, 0xBD}, {h_player_submode, 0}, {w_player_frame, 0x02}}, 0x03},
      {"bump, facing right", 0x23C9, QV_TEST_COLOUR, {{w_player_crouch, 0}, {w_player_facing, 1}},
       {{w_player_frame, 0x00}}, 0x03},
      {"bump held low, facing left", 0x23C9, QV_TEST_COLOUR, {{w_player_crouch, 1}, {w_player_facing, 0}},
       {{w_player_frame, 0x0E}}, 0x03},
      {"bump held low, facing right", 0x23C9, QV_TEST_COLOUR, {{w_player_crouch, 1}, {w_player_facing, 1}},
       {{w_player_frame, 0x0B}}, 0x03},
      {"arc jump, Up held", 0x2425, QV_TEST_COLOUR, {{w_joy_held, 0x41}, {w_player_facing, 0}},
       {{w_player_action_timer, 0}, {w_player_state, 0x94}, {w_player_anim_table, 0x59}, {kTableLow, 0xDC},
        {w_player_anim_counter, 0}, {h_player_submode, 0},
        {w_player_action, 2}, {w_player_frame, 0x00}}, 0x01},
      {"arc jump, Right held", 0x2425, QV_TEST_COLOUR, {{w_joy_held, 0x90}, {w_player_facing, 1}},
       {{w_player_action, 1}, {w_player_frame, 0x04}},
       0x01},
      {"held by an object", 0x25FD, QV_TEST_COLOUR, {{h_player_submode, 0x35}, {w_player_facing, 0}},
       {{h_player_submode, 0x32}, {w_player_action_timer, 0x18}, {w_player_action, 2}, {w_player_state, 0x07},
        {w_player_anim_table, 0x4A}, {kTableLow, 0x7D},
        {w_player_anim_counter, 0}, {w_ground_drift, 0}, {w_ground_drift_seen, 0}, {w_player_frame, 0x14}}, -1},
      {"held by an object, facing right", 0x25FD, QV_TEST_COLOUR, {{w_player_facing, 1}}, {{w_player_frame, 0x17}}, -1},
      {"transition", 0x263A, QV_TEST_COLOUR, {{w_player_facing, 0}, {w_alt_tileset_active, 0}, {w_level_music, 0x01},
                                              {0xC6D1, 0x07}},
       {{w_pause_lock, 1}, {w_object_halt, 2}, {w_player_state, 0x98}, {w_music_replaced, 0}, {w_music_request, 0x01},
        {0xC69B, 0x07}, {w_player_anim_counter, 0},
        {0xC74D, 0}, {w_player_state_counter, 0}, {w_player_charge_timer, 0}, {w_player_attack_mode, 0},
        {w_fall_attack, 0}, {h_player_submode, 0}, {w_player_attr, 2},
        {w_player_anim_table, 0x42}, {kTableLow, 0xBD}, {w_player_frame, 0x00}}, -1},
      {"transition, monochrome, facing right", 0x263A, QV_TEST_MONOCHROME, {{w_player_facing, 1}},
       {{w_player_attr, 0}, {w_player_frame, 0x02}},
       -1},
      {"held low by an object", 0x271D, QV_TEST_COLOUR, {{w_player_facing, 0}},
       {{w_player_state, 0x1D}, {w_player_anim_counter, 0}, {w_swim_dash_count, 0}, {0xC74D, 0}, {w_player_attach, 2},
        {kBoxBottom, 0xFF}, {w_player_hitbox, 0xF1},
        {kBoxLeft, 0xF7}, {kBoxRight, 0x09}, {w_player_anim_table, 0x4D}, {kTableLow, 0xCB}, {w_player_frame, 0x14}},
       -1},
      {"held low by an object, facing right", 0x271D, QV_TEST_COLOUR, {{w_player_facing, 1}}, {{w_player_frame, 0x17}},
       -1},
  };
  for (const StateChange& t : changes) {
    QVContextPtr ctx = run_on_both_engines(t.model, t.entry, [&](QVContext* c) {
      // The order matters: the fixture comes last because an address can be in both lists. In the
      // first object hold h_player_submode is expected to end as 0x32 but has to start as 0x35,
      // which preset_bytes must not replace.
      preset_bytes(c, t.expected);
      // 0x5A marks the request bytes as untouched, so a sound that was really requested can be
      // told from one left over.
      put(c, h_sfx_request, {0x5A, 0x5A});
      for (const ByteAt& byte : t.fixture) memory(c, byte.address) = byte.value;
    });
    SCOPED_TRACE(t.name);
    expect_bytes(ctx.get(), t.expected);
    // Silent changes are checked through the marker itself, since there is no effect number to
    // compare.
    if (t.sound >= 0) {
      EXPECT_EQ(requested_sound_effect(ctx.get()), t.sound);
    } else {
      EXPECT_EQ(memory(ctx.get(), 0xFFAC), 0x5A) << "no sound requested";
    }
  }
}

// The player at Y = 0140, X = 0130 (block row 0x14, column 0x13 of bank 1). The
// stand-in's probes look at one point each: the right side at (Y - 8, X + 8),
// the left side at (Y - 8, X - 8), the box's top at (Y + top, X).
constexpr uint16_t kRightOfPlayer = 0xB313, kLeftOfPlayer = 0xB312;

// Blocks above the tall box, wherever the player stands after a step.
// Two solid blocks (code 07) of the started cartridge's tile table.
void put_blocks_above(QVContext* ctx) {
  // The tall top 0xE5 is -27, and 0x0140 - 27 = 0x0125 lies in block row 0x12. X can be 0x012F to
  // 0x0131 after a step, which touches columns 0x12 and 0x13, hence two blocks. The low top 0xF1
  // is -15 and gives 0x0131, row 0x13, which stays free.
  cartridge_ram(ctx, 1, 0xB212) = 0x07;
  cartridge_ram(ctx, 1, 0xB213) = 0x07;
}

void player_fixture(QVContext* ctx) {
  // Four bytes in a row, each coordinate high byte first: Y = 0x0140, then X = 0x0130. The block
  // addresses above are worked out from these values and must change with them.
  put(ctx, w_player_y, {0x01, 0x40, 0x01, 0x30});
  // A start value away from 0 lets a step of one in either direction show without wrapping.
  memory(ctx, w_scroll_pending_x) = 0x20;
  put(ctx, h_sfx_request, {0x5A, 0x5A});
}

// X is joined from its two bytes, high byte first: 0x01 and 0x30 give 0x0130. The shift binds
// tighter than the OR, and 0xD53D is the low byte.
uint16_t player_x(QVContext* ctx) { return uint16_t(memory(ctx, w_player_x) << 8 | memory(ctx, 0xD53D)); }

TEST(PlayerTurn, FacesTheOtherWayAndStepsUnlessBlocked) {
  struct Case {
    int model;
    uint16_t entry;
    // Facing 0 is left and 1 is right, so a turn from 0 steps to the right and a turn from 1 to
    // the left.
    uint8_t facing_before;
    uint16_t block;  // where a block stands, or 0
    uint8_t frame, table_high, table_low;
    uint16_t x_after;
  };
  // Each direction runs once free and once with a block on the side that the player turns to. A
  // block stops the step but not the turn: frame, table and facing are the same in both rows, and
  // X alone stays at 0x0130. The last row enters eight bytes later, past the sound request.
  const Case cases[] = {
      {QV_TEST_COLOUR, 0x2466, 0, 0, 0x08, 0x4E, 0x0B, 0x0131},
      {QV_TEST_COLOUR, 0x2466, 0, kRightOfPlayer, 0x08, 0x4E, 0x0B, 0x0130},
      {QV_TEST_MONOCHROME, 0x2466, 1, 0, 0x0C, 0x4D, 0xCB, 0x012F},
      {QV_TEST_MONOCHROME, 0x2466, 1, kLeftOfPlayer, 0x0C, 0x4D, 0xCB, 0x0130},
      {QV_TEST_COLOUR, 0x246E, 0, 0, 0x08, 0x4E, 0x0B, 0x0131},  // without the sound
  };
  for (const Case& t : cases) {
    // The facing is expected flipped by the XOR with 1, so the same list fits both directions.
    const std::vector<ByteAt> writes = {
        {w_player_state, 0x1E},   {w_player_action_timer, 0x0A}, {w_player_action, 1},
        {kBoxBottom, 0xFF},       {w_player_hitbox, 0xE5},       {kBoxLeft, 0xF7},
        {kBoxRight, 0x09},        {w_player_anim_counter, 0},    {w_player_charge_timer, 0},
        {w_ground_drift, 0},      {w_ground_drift_seen, 0},      {w_player_anim_table, t.table_high},
        {kTableLow, t.table_low}, {w_player_frame, t.frame},     {w_player_facing, uint8_t(t.facing_before ^ 1)},
        {w_player_crouch, 0x5A},
    };
    QVContextPtr ctx = run_on_both_engines(t.model, t.entry, [&](QVContext* c) {
      player_fixture(c);
      preset_bytes(c, writes);
      // Facing is in the list given to preset_bytes, so its true start value has to be written
      // after that call.
      memory(c, w_player_facing) = t.facing_before;
      // The turn from standing is chosen here; the next test puts 1 in this byte for the low
      // posture.
      memory(c, w_player_attack_mode) = 0;
      // Address 0 means no block. Otherwise a single solid block goes into cartridge RAM bank 1 at
      // the point that the side probe reads.
      if (t.block) cartridge_ram(c, 1, t.block) = 0x07;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " facing " << int(t.facing_before) << " block "
                                    << t.block);
    expect_bytes(c, writes);
    EXPECT_EQ(player_x(c), t.x_after);
    // The pending scroll changes by the same amount as X: a step to 0x012F gives 0x20 - 1 = 0x1F,
    // and a blocked turn leaves 0x20. The cast brings the int sum back to a byte.
    EXPECT_EQ(memory(c, w_scroll_pending_x), uint8_t(0x20 + t.x_after - 0x0130)) << "the pending scroll moves with him";
    EXPECT_EQ(requested_sound_effect(c), t.entry == 0x2466 ? 0x03 : -1);
  }
}

TEST(PlayerTurn, FromTheLowPostureKeepsTheLowBoxOnlyWhereTheTallOneMeetsABlock) {
  struct Case {
    int model;
    uint8_t facing_before;
    // The blocks overhead lie in row 0x12, while the side probe at Y - 8 reads row 0x13. They can
    // therefore change the posture but not the step, and x_after is the same with and without
    // them.
    bool block_above;
    uint8_t frame;
    uint16_t x_after;
  };
  const Case cases[] = {
      {QV_TEST_COLOUR, 0, false, 0x1B, 0x0131}, {QV_TEST_MONOCHROME, 1, false, 0x1D, 0x012F},
      {QV_TEST_COLOUR, 0, true, 0x1B, 0x0131},  {QV_TEST_MONOCHROME, 1, true, 0x1D, 0x012F},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(t.model, turn_player, [&](QVContext* c) {
      player_fixture(c);
      memory(c, w_player_facing) = t.facing_before;
      memory(c, w_player_attack_mode) = 1;
      // Starting from 0 means that a 1 found afterwards was written by the turn itself.
      memory(c, w_player_crouch) = 0;
      // 0x5A is neither of the two possible results, 0x18 under a block and 0x0A in the open, so a
      // timer that was never written is noticed.
      memory(c, w_player_action_timer) = 0x5A;
      if (t.block_above) put_blocks_above(c);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "facing " << int(t.facing_before) << " block above " << t.block_above);
    // w_player_attack_mode drops from 1 to 0 in both outcomes. Which way the check overhead went
    // shows in w_player_crouch and the action timer.
    expect_bytes(c, {{w_player_attack_mode, 0}, {w_player_anim_counter, 0}, {w_player_anim_table, 0x42},
                     {kTableLow, 0xBD}, {w_player_frame, t.frame},
                     {w_player_hitbox, 0xE5}, {w_player_crouch, uint8_t(t.block_above ? 1 : 0)},
                     {w_player_action_timer, uint8_t(t.block_above ? 0x18 : 0x0A)}});
    EXPECT_EQ(player_x(c), t.x_after);
  }
}

// The hit: bank 01's counter loss keeps the query position, which comes back
// at the end in every case; a player held low stands up only where the tall box
// is free.
TEST(PlayerHit, StateNineAndTheLowHoldCheck) {
  struct Case {
    int model;
    uint8_t low_hold, facing;
    bool block_above;
    uint8_t top, action, low_hold_after, frame, table_low;
  };
  // The first row has blocks overhead but no low hold, and they change nothing. The second is held
  // low in the open and stands up, with w_player_crouch cleared. The third is held low under the
  // blocks and keeps the low top 0xF1 and its hold, with action 0 instead of 1.
  const Case cases[] = {
      {QV_TEST_COLOUR, 0, 1, true, 0xE5, 1, 0, 0x1B, 0xFD},
      {QV_TEST_MONOCHROME, 1, 0, false, 0xE5, 1, 0, 0x1D, 0xBD},
      {QV_TEST_COLOUR, 1, 0, true, 0xF1, 0, 1, 0x1D, 0xFD},
  };
  for (const Case& t : cases) {
    const std::vector<ByteAt> writes = {
        {w_player_flash_timer, 1}, {w_player_state, 0x09}, {w_player_anim_table, 0x42}, {kTableLow, t.table_low},
                                        {h_player_submode, 0}, {w_player_charge_timer, 0},
        {w_player_attack_mode, 0}, {w_fall_attack, 0}, {w_current_entry_off, 0},
                                        {w_player_attr, uint8_t(t.model == QV_TEST_COLOUR ? 2 : 0)},
        {w_player_action_timer, 6}, {kBoxBottom, 0xFF}, {kBoxLeft, 0xF7}, {kBoxRight, 0x09}, {w_player_hitbox, t.top},
        {w_player_action, t.action}, {w_player_crouch, t.low_hold_after}, {w_player_frame, t.frame},
                                        {w_drain_timer, 0xC0},
        {h_query_y, 0x09}, {0xFFA6, 0x08}, {h_query_x, 0x07}, {0xFFA8, 0x06},
    };
    QVContextPtr ctx = run_on_both_engines(t.model, hit_player, [&](QVContext* c) {
      player_fixture(c);
      preset_bytes(c, writes);
      // The same four bytes stand at the end of the expected list. The hit uses the query position
      // for its own work, so finding them again shows that they were put back.
      put(c, h_query_y, {0x09, 0x08, 0x07, 0x06});
      // With the flag at 0 the counter loss saves the query position, which is what the hit later
      // restores; the test below covers the flag at 1.
      memory(c, w_alt_entry_flag) = 0;
      // The low hold and the facing are written after preset_bytes, as w_player_crouch is one of
      // the checked bytes and would otherwise lose its input value.
      memory(c, w_player_crouch) = t.low_hold;
      memory(c, w_player_facing) = t.facing;
      if (t.block_above) put_blocks_above(c);
    });
    SCOPED_TRACE(testing::Message() << "low hold " << int(t.low_hold) << " block above " << t.block_above);
    expect_bytes(ctx.get(), writes);
    EXPECT_EQ(requested_sound_effect(ctx.get()), 0x14);
  }
}

// While w_alt_entry_flag is set the counter loss keeps nothing, and the hit
// still puts back what w_saved_query_pos holds.
TEST(PlayerHit, PutsBackTheSavedQueryPositionEvenWhenNoneWasSaved) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, hit_player, [](QVContext* c) {
    player_fixture(c);
    memory(c, w_alt_entry_flag) = 1;
    memory(c, w_player_crouch) = 0;
    // The saved and the current position share no byte, so the result tells which was used: 01 02
    // 03 04 can have come from w_saved_query_pos alone.
    put(c, w_saved_query_pos, {0x01, 0x02, 0x03, 0x04});
    put(c, h_query_y, {0x09, 0x08, 0x07, 0x06});
  });
  expect_bytes(ctx.get(), {{h_query_y, 0x01}, {0xFFA6, 0x02}, {h_query_x, 0x03}, {0xFFA8, 0x04}});
}

}  // namespace

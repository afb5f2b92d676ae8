// The player's state changes of the home bank: the bump, the arc jump, the
// object holds, the transition, the turn at a wall and the hit reaction.

#include "support/fixtures.h"

namespace {

// Enters each state-change routine directly with prepared memory, runs it through
// run_on_both_engines and compares the bytes, position and sound request it leaves. The simple
// changes share one table; turns and hits have their own tests because their result also depends
// on blocks placed in cartridge RAM around a fixed player position. In the table-driven tests the
// preset runs before the case's inputs, since some addresses are both input and output.
constexpr uint16_t kState = 0xC750, kFrame = 0xC74A, kAttr = 0xC74B, kTableHigh = 0xC74E, kTableLow = 0xC74F;
constexpr uint16_t kBoxTop = 0xC65B, kBoxBottom = 0xC65C, kBoxLeft = 0xC65D, kBoxRight = 0xC65E;
constexpr uint16_t kAction = 0xC656, kActionTimer = 0xC657, kSubmode = 0xFFB6;
constexpr uint16_t kLowHold = 0xC685, kLowMode = 0xC688, kFacing = 0xD53E;

struct StateChange {
  const char* name;
  uint16_t entry;
  int model;
  // Applied after the preset, so it may name a byte that is also in expected: the first object
  // hold starts with 0xFFB6 at 0x35 and must end with 0x32.
  std::vector<ByteAt> fixture;
  std::vector<ByteAt> expected;
  // The sound effect the change must request, or -1 when it must request none.
  int sound;
};

// Every byte that each change writes, with the frames of both facings.
TEST(PlayerStateChanges, WriteTheNewStatesValues) {
  // The first row of a routine carries its full list of writes. Later rows for the same entry name
  // just the bytes that facing, posture, buttons or model alter, so a new write belongs in the
  // first row.
  const StateChange changes[] = {
      {"bump, facing left", 0x23C9, QV_TEST_COLOUR, {{kLowHold, 0}, {kFacing, 0}},
       {{kActionTimer, 0x0E}, {kAction, 1}, {0xC67F, 0}, {kState, 0x10}, {0xC74C, 0}, {0xC6BB, 1}, {kTableHigh, 0x42},
        {kTableLow, 0xBD}, {kSubmode, 0}, {kFrame, 0x02}}, 0x03},
      {"bump, facing right", 0x23C9, QV_TEST_COLOUR, {{kLowHold, 0}, {kFacing, 1}}, {{kFrame, 0x00}}, 0x03},
      {"bump held low, facing left", 0x23C9, QV_TEST_COLOUR, {{kLowHold, 1}, {kFacing, 0}}, {{kFrame, 0x0E}}, 0x03},
      {"bump held low, facing right", 0x23C9, QV_TEST_COLOUR, {{kLowHold, 1}, {kFacing, 1}}, {{kFrame, 0x0B}}, 0x03},
      {"arc jump, Up held", 0x2425, QV_TEST_COLOUR, {{0xC60B, 0x41}, {kFacing, 0}},
       {{kActionTimer, 0}, {kState, 0x94}, {kTableHigh, 0x59}, {kTableLow, 0xDC}, {0xC74C, 0}, {kSubmode, 0},
        {kAction, 2}, {kFrame, 0x00}}, 0x01},
      {"arc jump, Right held", 0x2425, QV_TEST_COLOUR, {{0xC60B, 0x90}, {kFacing, 1}}, {{kAction, 1}, {kFrame, 0x04}},
       0x01},
      {"held by an object", 0x25FD, QV_TEST_COLOUR, {{kSubmode, 0x35}, {kFacing, 0}},
       {{kSubmode, 0x32}, {kActionTimer, 0x18}, {kAction, 2}, {kState, 0x07}, {kTableHigh, 0x4A}, {kTableLow, 0x7D},
        {0xC74C, 0}, {0xC698, 0}, {0xC699, 0}, {kFrame, 0x14}}, -1},
      {"held by an object, facing right", 0x25FD, QV_TEST_COLOUR, {{kFacing, 1}}, {{kFrame, 0x17}}, -1},
      {"transition", 0x263A, QV_TEST_COLOUR, {{kFacing, 0}, {0xC733, 0}, {0xC6D0, 0x01}, {0xC6D1, 0x07}},
       {{0xC6F5, 1}, {0xC623, 2}, {kState, 0x98}, {0xC12F, 0}, {0xC69A, 0x01}, {0xC69B, 0x07}, {0xC74C, 0},
        {0xC74D, 0}, {0xC751, 0}, {0xC679, 0}, {kLowMode, 0}, {0xC67F, 0}, {kSubmode, 0}, {kAttr, 2},
        {kTableHigh, 0x42}, {kTableLow, 0xBD}, {kFrame, 0x00}}, -1},
      {"transition, monochrome, facing right", 0x263A, QV_TEST_MONOCHROME, {{kFacing, 1}}, {{kAttr, 0}, {kFrame, 0x02}},
       -1},
      {"held low by an object", 0x271D, QV_TEST_COLOUR, {{kFacing, 0}},
       {{kState, 0x1D}, {0xC74C, 0}, {0xC696, 0}, {0xC74D, 0}, {0xC6BD, 2}, {kBoxBottom, 0xFF}, {kBoxTop, 0xF1},
        {kBoxLeft, 0xF7}, {kBoxRight, 0x09}, {kTableHigh, 0x4D}, {kTableLow, 0xCB}, {kFrame, 0x14}}, -1},
      {"held low by an object, facing right", 0x271D, QV_TEST_COLOUR, {{kFacing, 1}}, {{kFrame, 0x17}}, -1},
  };
  for (const StateChange& t : changes) {
    QVContextPtr ctx = run_on_both_engines(t.model, t.entry, [&](QVContext* c) {
      preset_bytes(c, t.expected);
      // 0x5A marks the sound request bytes as untouched; the rows with sound -1 look for it in
      // 0xFFAC afterwards.
      put(c, 0xFFAB, {0x5A, 0x5A});
      for (const ByteAt& byte : t.fixture) memory(c, byte.address) = byte.value;
    });
    SCOPED_TRACE(t.name);
    expect_bytes(ctx.get(), t.expected);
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
  // The tall box's top, 0xE5, is 27 above Y: 0x0140 - 0x1B = 0x0125, block row 0x12, hence 0xB2xx.
  // After a step X is 0x0131 or 0x012F, in column 0x13 or 0x12, so both columns need a block. The
  // low top, 0xF1, gives 0x0131 in row 0x13 and misses them.
  cartridge_ram(ctx, 1, 0xB212) = 0x07;
  cartridge_ram(ctx, 1, 0xB213) = 0x07;
}

void player_fixture(QVContext* ctx) {
  // Y and then X, high byte first: 0x0140 and 0x0130. The block addresses in this file are worked
  // out from these values, so they must change together.
  put(ctx, 0xD53A, {0x01, 0x40, 0x01, 0x30});
  memory(ctx, 0xC640) = 0x20;  // w_scroll_pending_x
  put(ctx, 0xFFAB, {0x5A, 0x5A});
}

// The shift binds tighter than the OR, so 0x01 and 0x31 give 0x0131.
uint16_t player_x(QVContext* ctx) { return uint16_t(memory(ctx, 0xD53C) << 8 | memory(ctx, 0xD53D)); }

TEST(PlayerTurn, FacesTheOtherWayAndStepsUnlessBlocked) {
  struct Case {
    int model;
    uint16_t entry;
    uint8_t facing_before;
    // Zero can stand for no block because it is not a cartridge RAM address.
    uint16_t block;  // where a block stands, or 0
    uint8_t frame, table_high, table_low;
    uint16_t x_after;
  };
  // Facing 0 turns right and steps to 0x0131; facing 1 turns left and steps to 0x012F. The right
  // probe looks at (0x0138, 0x0138), row 0x13 and column 0x13, which is 0xB313. A block there
  // stops the step, but the turn, frame and other writes stay the same.
  const Case cases[] = {
      {QV_TEST_COLOUR, 0x2466, 0, 0, 0x08, 0x4E, 0x0B, 0x0131},
      {QV_TEST_COLOUR, 0x2466, 0, kRightOfPlayer, 0x08, 0x4E, 0x0B, 0x0130},
      {QV_TEST_MONOCHROME, 0x2466, 1, 0, 0x0C, 0x4D, 0xCB, 0x012F},
      {QV_TEST_MONOCHROME, 0x2466, 1, kLeftOfPlayer, 0x0C, 0x4D, 0xCB, 0x0130},
      {QV_TEST_COLOUR, 0x246E, 0, 0, 0x08, 0x4E, 0x0B, 0x0131},  // without the sound
  };
  for (const Case& t : cases) {
    const std::vector<ByteAt> writes = {
        {kState, 0x1E}, {kActionTimer, 0x0A}, {kAction, 1}, {kBoxBottom, 0xFF}, {kBoxTop, 0xE5}, {kBoxLeft, 0xF7},
        {kBoxRight, 0x09}, {0xC74C, 0}, {0xC679, 0}, {0xC698, 0}, {0xC699, 0}, {kTableHigh, t.table_high},
        {kTableLow, t.table_low}, {kFrame, t.frame}, {kFacing, uint8_t(t.facing_before ^ 1)}, {kLowHold, 0x5A},
    };
    QVContextPtr ctx = run_on_both_engines(t.model, t.entry, [&](QVContext* c) {
      player_fixture(c);
      preset_bytes(c, writes);
      // Has to follow the preset, whose list holds the flipped facing; the routine must start from
      // the old one.
      memory(c, kFacing) = t.facing_before;
      memory(c, kLowMode) = 0;
      if (t.block) cartridge_ram(c, 1, t.block) = 0x07;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << t.entry << " facing " << int(t.facing_before) << " block "
                                    << t.block);
    expect_bytes(c, writes);
    EXPECT_EQ(player_x(c), t.x_after);
    // A step left takes the pending scroll from 0x20 to 0x1F, a step right to 0x21, and a blocked
    // turn leaves it at 0x20.
    EXPECT_EQ(memory(c, 0xC640), uint8_t(0x20 + t.x_after - 0x0130)) << "the pending scroll moves with him";
    EXPECT_EQ(requested_sound_effect(c), t.entry == 0x2466 ? 0x03 : -1);
  }
}

TEST(PlayerTurn, FromTheLowPostureKeepsTheLowBoxOnlyWhereTheTallOneMeetsABlock) {
  struct Case {
    int model;
    uint8_t facing_before;
    bool block_above;
    uint8_t frame;
    uint16_t x_after;
  };
  // The block above changes neither the step nor the frame. It shows in the low hold, 1 instead of
  // 0, and in the action timer, 0x18 instead of 0x0A.
  const Case cases[] = {
      {QV_TEST_COLOUR, 0, false, 0x1B, 0x0131}, {QV_TEST_MONOCHROME, 1, false, 0x1D, 0x012F},
      {QV_TEST_COLOUR, 0, true, 0x1B, 0x0131},  {QV_TEST_MONOCHROME, 1, true, 0x1D, 0x012F},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(t.model, 0x2466, [&](QVContext* c) {
      player_fixture(c);
      memory(c, kFacing) = t.facing_before;
      memory(c, kLowMode) = 1;
      memory(c, kLowHold) = 0;
      // Differs from both possible results, so a timer that was never written cannot pass.
      memory(c, kActionTimer) = 0x5A;
      if (t.block_above) put_blocks_above(c);
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "facing " << int(t.facing_before) << " block above " << t.block_above);
    expect_bytes(c, {{kLowMode, 0}, {0xC74C, 0}, {kTableHigh, 0x42}, {kTableLow, 0xBD}, {kFrame, t.frame},
                     {kBoxTop, 0xE5}, {kLowHold, uint8_t(t.block_above ? 1 : 0)},
                     {kActionTimer, uint8_t(t.block_above ? 0x18 : 0x0A)}});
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
  // The first row has blocks above but no low hold, and the player still gets the tall box: the
  // blocks matter just to a player held low. In the last row they keep top 0xF1, action 0 and the
  // hold at 1, while the second row, with free space, releases the hold.
  const Case cases[] = {
      {QV_TEST_COLOUR, 0, 1, true, 0xE5, 1, 0, 0x1B, 0xFD},
      {QV_TEST_MONOCHROME, 1, 0, false, 0xE5, 1, 0, 0x1D, 0xBD},
      {QV_TEST_COLOUR, 1, 0, true, 0xF1, 0, 1, 0x1D, 0xFD},
  };
  for (const Case& t : cases) {
    const std::vector<ByteAt> writes = {
        {0xC6DC, 1}, {kState, 0x09}, {kTableHigh, 0x42}, {kTableLow, t.table_low}, {kSubmode, 0}, {0xC679, 0},
        {kLowMode, 0}, {0xC67F, 0}, {0xC6BB, 0}, {kAttr, uint8_t(t.model == QV_TEST_COLOUR ? 2 : 0)},
        {kActionTimer, 6}, {kBoxBottom, 0xFF}, {kBoxLeft, 0xF7}, {kBoxRight, 0x09}, {kBoxTop, t.top},
        {kAction, t.action}, {kLowHold, t.low_hold_after}, {kFrame, t.frame}, {0xC6EE, 0xC0},
        {0xFFA5, 0x09}, {0xFFA6, 0x08}, {0xFFA7, 0x07}, {0xFFA8, 0x06},
    };
    QVContextPtr ctx = run_on_both_engines(t.model, 0x2535, [&](QVContext* c) {
      player_fixture(c);
      preset_bytes(c, writes);
      // The same four values stand in the list of expected bytes, so the hit has to end with the
      // query position it began with.
      put(c, 0xFFA5, {0x09, 0x08, 0x07, 0x06});
      // With this flag at 0 the counter loss saves the query position; the next test sets it to 1.
      memory(c, 0xC6F0) = 0;
      memory(c, kLowHold) = t.low_hold;
      memory(c, kFacing) = t.facing;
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
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x2535, [](QVContext* c) {
    player_fixture(c);
    memory(c, 0xC6F0) = 1;
    memory(c, kLowHold) = 0;
    // The saved bytes differ from the current query position below, so the result tells which of
    // the two the hit leaves: 01 02 03 04 must replace 09 08 07 06.
    put(c, 0xC617, {0x01, 0x02, 0x03, 0x04});
    put(c, 0xFFA5, {0x09, 0x08, 0x07, 0x06});
  });
  expect_bytes(ctx.get(), {{0xFFA5, 0x01}, {0xFFA6, 0x02}, {0xFFA7, 0x03}, {0xFFA8, 0x04}});
}

}  // namespace

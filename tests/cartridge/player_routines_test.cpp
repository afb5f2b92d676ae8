// The player's lift into state 8, once, and the reset to standing or walking.

#include "support/fixtures.h"

namespace {

// Prepares memory, enters the lift at 0x0E49 or the reset at 0x0F2F through run_on_both_engines,
// then compares the bytes left in the returned context. The lift is tried with its initialised
// byte at 0, where the whole list of writes is expected, and at 1, where a marked state, box and
// frame must survive. The reset is tried over held buttons, facing and the byte that keeps the
// player standing.
constexpr uint16_t kStartLift = 0x0E49;
constexpr uint16_t kResetToStanding = 0x0F2F;

constexpr uint16_t kState = 0xC750, kFrame = 0xC74A, kAttr = 0xC74B, kTableHigh = 0xC74E, kTableLow = 0xC74F;
constexpr uint16_t kBoxTop = 0xC65B, kBoxBottom = 0xC65C, kBoxLeft = 0xC65D, kBoxRight = 0xC65E;
constexpr uint16_t kFlashPhase = 0xC6DC, kInitialised = 0xC721, kLowHold = 0xC685, kFacing = 0xD53E;

struct LiftCase {
  int model;
  uint8_t low_hold, facing;
  uint8_t frame, top, attr;
};

TEST(PlayerLift, EntersStateEightWithTheBoxAndFrameOfThePosture) {
  const LiftCase cases[] = {
      {QV_TEST_COLOUR, 0, 0, 0x00, 0xE5, 2},     {QV_TEST_COLOUR, 0, 1, 0x02, 0xE5, 2},
      {QV_TEST_MONOCHROME, 1, 1, 0x0E, 0xF1, 0}, {QV_TEST_MONOCHROME, 1, 0, 0x0B, 0xF1, 0},
  };
  // Written by the lift; 0xC6DC becomes 0x10 from 1 (a running flash).
  for (const LiftCase& t : cases) {
    // Read as signed offsets, the box spans -9 to 9 across and ends at -1; its top is 0xE5 (-27)
    // normally and 0xF1 (-15) when held low. The attribute follows the model: 2 on colour, 0 on
    // monochrome.
    const std::vector<ByteAt> expected = {
        {kInitialised, 1}, {kState, 8},     {0xC679, 0},       {0xC67F, 0},         {0xC657, 0},
        {0xC656, 0},       {0xC751, 0},     {0xC74C, 0},       {0xC74D, 0},         {kAttr, t.attr},
        {0xC72F, 1},       {kTableHigh, 0x42}, {kTableLow, 0xBD}, {kBoxBottom, 0xFF}, {kBoxLeft, 0xF7},
        {kBoxRight, 0x09}, {kBoxTop, t.top}, {kFrame, t.frame}, {kFlashPhase, 0x10},
    };
    QVContextPtr ctx = run_on_both_engines(t.model, kStartLift, [&](QVContext* c) {
      // The list also names 0xC6DC and 0xC721, so the preset has to come before the inputs below;
      // afterwards it would write over them.
      preset_bytes(c, expected);
      memory(c, kFlashPhase) = 1;
      memory(c, kInitialised) = 0;
      memory(c, kLowHold) = t.low_hold;
      memory(c, kFacing) = t.facing;
    });
    SCOPED_TRACE(testing::Message() << "model " << t.model << " low " << int(t.low_hold) << " facing " << int(t.facing));
    expect_bytes(ctx.get(), expected);
  }
}

TEST(PlayerLift, OnceInitialisedOnlyASetFlashPhaseChanges) {
  for (const uint8_t phase : {0, 1}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kStartLift, [&](QVContext* c) {
      memory(c, kFlashPhase) = phase;
      memory(c, kInitialised) = 1;
      put(c, kState, {0x33, 0x44});
      // Four consecutive bytes from 0xC65B: top, bottom, left and right. The check below reads the
      // first and the last.
      put(c, kBoxTop, {0x11, 0x22, 0x33, 0x44});
      memory(c, kFrame) = 0x66;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, kFlashPhase), phase ? 0x10 : 0);
    expect_bytes(c, {{kState, 0x33}, {0xC751, 0x44}, {kBoxTop, 0x11}, {kBoxRight, 0x44}, {kFrame, 0x66}});
  }
}

// The cleared bytes of every reset, whether it stands or walks.
const std::vector<ByteAt> kResetWrites = {
    {kBoxBottom, 0xFF}, {kBoxTop, 0xE5}, {kBoxLeft, 0xF7}, {kBoxRight, 0x09}, {0xC74C, 0}, {0xC74D, 0},
    {0xC751, 0},        {0xC67F, 0},     {0xC657, 0},      {0xC656, 0},       {0xC679, 0}, {kLowHold, 0},
    {0xC6E1, 0},        {0xC6BF, 0},     {0xC731, 0},      {0xC698, 0},       {0xC699, 0},
};

TEST(ResetToStanding, StandsOrWalksByTheHeldDirectionUnlessKeptStanding) {
  struct Case {
    uint8_t keep_standing, held, facing;
    uint8_t state, frame;
  };
  // Held bit 0x10 (Right) or 0x20 (Left) gives state 1, with frame 0x03 for facing 0 and 0x07 for
  // facing 1. The kept rows hold those same bits and still expect state 0.
  const Case cases[] = {
      {0, 0x00, 0, 0, 0x00}, {0, 0x00, 1, 0, 0x02}, {0, 0x11, 0, 1, 0x03},  // Right (and A) held
      {0, 0x20, 1, 1, 0x07}, {1, 0x10, 0, 0, 0x00}, {1, 0x20, 1, 0, 0x02},  // kept standing
      {0, 0xC0, 1, 0, 0x02},                                                  // Up and Down do not walk
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kResetToStanding, [&](QVContext* c) {
      preset_bytes(c, kResetWrites);
      // State is not in kResetWrites because its result varies; 0x33 is neither result, so a reset
      // that leaves it alone fails.
      memory(c, kState) = 0x33;
      memory(c, 0xC6F6) = t.keep_standing;
      memory(c, 0xC60B) = t.held;
      memory(c, kFacing) = t.facing;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "keep " << int(t.keep_standing) << " held " << int(t.held) << " facing "
                                    << int(t.facing));
    expect_bytes(c, kResetWrites);
    expect_bytes(c, {{kState, t.state}, {kFrame, t.frame}, {kTableHigh, 0x42}, {kTableLow, 0xBD}});
    EXPECT_EQ(c->rom_bank, 1) << "the caller's bank again";
  }
}

}  // namespace

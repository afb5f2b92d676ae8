// The band checks after bank 34's objects move the player one pixel, the end
// of a scene, and the closing steps of game states 0 and 12.

#include "support/calls.h"

namespace {

constexpr uint16_t kBandBelow = 0x2B6C;
constexpr uint16_t kBandAbove = 0x2B82;
constexpr uint16_t kLevelKind = 0xC678;
constexpr uint16_t kViewBand = 0xC621;
constexpr uint16_t kBandScrollLeft = 0xC622;
constexpr uint16_t kBandChange = 0xC6DB;
constexpr uint16_t kObjectHalt = 0xC623;
constexpr uint16_t kGameState = 0xC6F1;
constexpr uint16_t kGameSubstate = 0xC6F2;
constexpr uint16_t kPaceCounter = 0xC6B8;
constexpr uint16_t kSoundStopped = 0xC62F;

enum class Change { none, down, up };

struct BandCase {
  uint16_t check;
  uint8_t level_kind, view_band;
  uint16_t player_y;
  Change change;
  uint8_t scroll_left;
};

// Bands count from the foot of the level, 128 pixels each: Y 0x0290 is band 1,
// 0x0150 band 4, 0x00A0 band 5. Each check starts a change only towards its
// own side, and neither does in levels of kind 0x10 or more.
TEST(BandChecks, StartAChangeOnlyTowardsTheirSide) {
  const BandCase cases[] = {
      {kBandBelow, 0x00, 3, 0x0290, Change::down, 0x80}, {kBandAbove, 0x00, 3, 0x0290, Change::none, 0},
      {kBandBelow, 0x0F, 6, 0x00A0, Change::down, 0x68}, {kBandAbove, 0x02, 1, 0x0150, Change::up, 0x80},
      {kBandBelow, 0x00, 1, 0x0150, Change::none, 0},    {kBandBelow, 0x00, 4, 0x0150, Change::none, 0},
      {kBandAbove, 0x00, 4, 0x0150, Change::none, 0},    {kBandBelow, 0x10, 3, 0x0290, Change::none, 0},
      {kBandAbove, 0xFF, 1, 0x0150, Change::none, 0},
  };
  for (const BandCase& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.check << " kind " << int(t.level_kind) << " view "
                                    << int(t.view_band) << " y " << t.player_y);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, t.check, [&](QVContext* c) {
      memory(c, kLevelKind) = t.level_kind;
      memory(c, kViewBand) = t.view_band;
      put(c, 0xD53A, {uint8_t(t.player_y >> 8), uint8_t(t.player_y & 0xFF)});
      put(c, kBandScrollLeft, {0});
      memory(c, kBandChange) = 0;
      memory(c, kObjectHalt) = 0;
      put(c, 0xFFAB, {0xFF, 0xFF});
    }, {0x29C5, 0x4235, 0x4264});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.stops[0].reached, t.level_kind < 0x10) << "the band of the player's Y";
    EXPECT_EQ(call.stops[1].reached, t.change == Change::down);
    EXPECT_EQ(call.stops[2].reached, t.change == Change::up);
    if (t.change == Change::none) {
      expect_bytes(c, {{kViewBand, t.view_band}, {kBandChange, 0}, {kObjectHalt, 0}});
      continue;
    }
    const uint8_t band = t.player_y == 0x0290 ? 1 : t.player_y == 0x0150 ? 4 : 5;
    expect_bytes(c, {{kViewBand, band}, {kBandChange, uint8_t(t.change == Change::down ? 8 : 4)},
                     {kBandScrollLeft, t.scroll_left}, {kObjectHalt, 1}});
    EXPECT_EQ(requested_sound_effect(c), 0xC5);
  }
}

// A scene's last step starts game state 12 from its step 0, sound stopped or
// not.
TEST(SceneEnd, StartsGameState12) {
  for (const uint8_t stopped : {0, 1}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x2B98, [&](QVContext* c) {
      memory(c, kGameState) = 0x0B;
      memory(c, kGameSubstate) = 25;
      memory(c, kSoundStopped) = stopped;
    });
    expect_bytes(ctx.get(), {{kGameState, 0x0C}, {kGameSubstate, 0}, {kSoundStopped, 1}});
  }
}

// The step's three entries: the next step, the wait counter from 0, sound
// effect 0xC7.
TEST(ClosingSteps, EntriesSkipTheFirstParts) {
  struct Case {
    uint16_t entry;
    uint8_t substate, counter;
  };
  for (const Case t : {Case{0x2BA5, 5, 0}, Case{0x2BA9, 4, 0}, Case{0x2BAD, 4, 9}}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, t.entry, [](QVContext* c) {
      memory(c, kGameSubstate) = 4;
      memory(c, kPaceCounter) = 9;
      put(c, 0xFFAB, {0xFF, 0xFF});
    });
    expect_bytes(ctx.get(), {{kGameSubstate, t.substate}, {kPaceCounter, t.counter}});
    EXPECT_EQ(requested_sound_effect(ctx.get()), 0xC7) << std::hex << t.entry;
  }
}

// After 2BA5, the wait runs its step 18 times: the 18th stops all sound and
// takes the next step, with the counter back at 0.
TEST(ClosingSteps, TheWaitEndsOnItsEighteenthFrame) {
  Machines m(QV_TEST_COLOUR);
  const auto none = [](QVContext*) {};
  call_on_both(m, 0x2BA5, [](QVContext* c) {
    memory(c, kGameSubstate) = 20;
    memory(c, kPaceCounter) = 7;
    memory(c, kSoundStopped) = 0;
  }, {});
  for (int frame = 1; frame <= 18; ++frame) {
    call_on_both(m, 0x2BB6, none, {});
    QVContext* c = m.dispatched.get();
    const bool last = frame == 18;
    EXPECT_EQ(memory(c, kGameSubstate), last ? 22 : 21) << frame;
    EXPECT_EQ(memory(c, kPaceCounter), last ? 0 : frame) << frame;
    EXPECT_EQ(memory(c, kSoundStopped), last ? 1 : 0) << frame;
  }
}

}  // namespace

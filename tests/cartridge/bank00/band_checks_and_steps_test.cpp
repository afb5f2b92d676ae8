// The band checks after bank 34's objects move the player one pixel, the end
// of a scene, and the closing steps of game states 0 and 12.

#include "support/calls.h"

namespace {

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
      {check_band_below, 0x00, 3, 0x0290, Change::down, 0x80}, {check_band_above, 0x00, 3, 0x0290, Change::none, 0},
      {check_band_below, 0x0F, 6, 0x00A0, Change::down, 0x68}, {check_band_above, 0x02, 1, 0x0150, Change::up, 0x80},
      {check_band_below, 0x00, 1, 0x0150, Change::none, 0},    {check_band_below, 0x00, 4, 0x0150, Change::none, 0},
      {check_band_above, 0x00, 4, 0x0150, Change::none, 0},    {check_band_below, 0x10, 3, 0x0290, Change::none, 0},
      {check_band_above, 0xFF, 1, 0x0150, Change::none, 0},
  };
  for (const BandCase& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.check << " kind " << int(t.level_kind) << " view "
                                    << int(t.view_band) << " y " << t.player_y);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, t.check, [&](QVContext* c) {
      memory(c, w_level_kind) = t.level_kind;
      memory(c, w_view_band) = t.view_band;
      put(c, w_player_y, {uint8_t(t.player_y >> 8), uint8_t(t.player_y & 0xFF)});
      put(c, w_band_scroll_left, {0});
      memory(c, w_band_scroll) = 0;
      memory(c, w_object_halt) = 0;
      put(c, h_sfx_request, {0xFF, 0xFF});
    }, {player_band, 0x4235, 0x4264});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.stops[0].reached, t.level_kind < 0x10) << "the band of the player's Y";
    EXPECT_EQ(call.stops[1].reached, t.change == Change::down);
    EXPECT_EQ(call.stops[2].reached, t.change == Change::up);
    if (t.change == Change::none) {
      expect_bytes(c, {{w_view_band, t.view_band}, {w_band_scroll, 0}, {w_object_halt, 0}});
      continue;
    }
    const uint8_t band = t.player_y == 0x0290 ? 1 : t.player_y == 0x0150 ? 4 : 5;
    expect_bytes(c, {{w_view_band, band}, {w_band_scroll, uint8_t(t.change == Change::down ? 8 : 4)},
                     {w_band_scroll_left, t.scroll_left}, {w_object_halt, 1}});
    EXPECT_EQ(requested_sound_effect(c), 0xC5);
  }
}

// A scene's last step starts game state 12 from its step 0, sound stopped or
// not.
TEST(SceneEnd, StartsGameState12) {
  for (const uint8_t stopped : {0, 1}) {
    const QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, end_scene, [&](QVContext* c) {
      memory(c, w_game_state) = 0x0B;
      memory(c, w_game_substate) = 25;
      memory(c, w_sound_stopped) = stopped;
    });
    expect_bytes(ctx.get(), {{w_game_state, 0x0C}, {w_game_substate, 0}, {w_sound_stopped, 1}});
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
      memory(c, w_game_substate) = 4;
      memory(c, w_step_sound_timer) = 9;
      put(c, h_sfx_request, {0xFF, 0xFF});
    });
    expect_bytes(ctx.get(), {{w_game_substate, t.substate}, {w_step_sound_timer, t.counter}});
    EXPECT_EQ(requested_sound_effect(ctx.get()), 0xC7) << std::hex << t.entry;
  }
}

// After 2BA5, the wait runs its step 18 times: the 18th stops all sound and
// takes the next step, with the counter back at 0.
TEST(ClosingSteps, TheWaitEndsOnItsEighteenthFrame) {
  Machines m(QV_TEST_COLOUR);
  const auto none = [](QVContext*) {};
  call_on_both(m, next_step_with_sound, [](QVContext* c) {
    memory(c, w_game_substate) = 20;
    memory(c, w_step_sound_timer) = 7;
    memory(c, w_sound_stopped) = 0;
  }, {});
  for (int frame = 1; frame <= 18; ++frame) {
    call_on_both(m, closing_wait, none, {});
    QVContext* c = m.dispatched.get();
    const bool last = frame == 18;
    EXPECT_EQ(memory(c, w_game_substate), last ? 22 : 21) << frame;
    EXPECT_EQ(memory(c, w_step_sound_timer), last ? 0 : frame) << frame;
    EXPECT_EQ(memory(c, w_sound_stopped), last ? 1 : 0) << frame;
  }
}

}  // namespace

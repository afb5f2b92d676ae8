// The sub-state dispatchers of both counter screens from fixture states on
// both engines: the d-pad repeat before the step of w_game_substate, and the
// set-up step building the normal screen again after a demonstration.

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr uint8_t kRight = 0x10;

// A counter screen at sub-state `substate`, Right held with the d-pad repeat
// about to report it again, the level to resume at sub-state 55.
std::function<void(QVContext*)> screen_at(uint8_t mode, uint8_t substate) {
  return [=](QVContext* c) {
    map_rom_bank(c, 0x13);
    qv_write8(c, 0xFF70, 1);
    memory(c, w_screen_mode) = mode;
    memory(c, w_game_substate) = substate;
    memory(c, w_return_substate) = 0x55;
    memory(c, w_joy_held) = kRight;
    memory(c, w_joy_pressed) = 0;
    memory(c, w_dpad_repeat_timer) = 1;
  };
}

// The dispatcher runs the step its table names for w_game_substate, after
// the d-pad repeat has put the held Right back into w_joy_pressed (also
// before a fade or a leave step).
TEST(CounterScreenDispatch, RepeatThenTheSubstatesStep) {
  const struct {
    uint16_t dispatcher;
    uint8_t mode, substate;
    uint16_t step;
  } cases[] = {
      {run_card_game_step, 0, 0, 0x3C23},   {run_card_game_step, 0, 5, close_card_game},
      {run_card_game_step, 0, 8, 0x1B13},   {run_card_game_step, 0, 14, restore_card_game_counter},
      {run_number_grid_step, 1, 6, 0x09A4}, {run_number_grid_step, 1, 11, 0x54F6},
      {run_number_grid_step, 1, 18, restore_number_grid_counter},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.dispatcher << " sub-state " << int(t.substate));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, t.dispatcher, screen_at(t.mode, t.substate), {t.step});
    EXPECT_EQ(call.at(t.step).arrivals, 1);
    EXPECT_EQ(memory(m.dispatched.get(), w_joy_pressed) & kRight, kRight);
    expect_rom_code_translated(m.dispatched.get());
  }
}

// Step 2 after a demonstration (w_screen_alt_tiles still 1, the real counter
// back): the route byte is cleared before the set-up, so the screen is the
// normal one with the real counter, not the demonstration's 999.
TEST(CounterScreenDispatch, SetUpAfterTheDemonstrationBuildsTheNormalScreen) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    Machines m(model);
    const auto fixture = [](QVContext* c) {
      screen_at(0, 2)(c);
      memory(c, w_screen_alt_tiles) = 1;
      memory(c, w_level_bit1_set) = 0;
      put(c, w_bcd_counter3, {0x01, 0x50});
    };
    call_on_both(m, run_card_game_step, fixture, {});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_screen_alt_tiles), 0);
    EXPECT_EQ(memory(c, w_game_substate), 3) << "the normal route's fade-in";
    EXPECT_EQ(memory(c, w_bcd_counter3), 0x01);
    EXPECT_EQ(memory(c, w_bcd_counter3 + 1), 0x50);
    expect_rom_code_translated(c);
  }
}

}  // namespace

// The still form and the head probe of the B action in lock-step: translated
// and interpreted machines started from one fixture state run the main loop,
// compared after every instruction, memory included: the still form from its
// start in the contact code's manner through state 0x98 to its end by B, and
// the low state 0x0E asking 20:4497 with B pressed.

#include <string>
#include <vector>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

struct FixtureRun {
  LockstepCase run;
  uint64_t frames;
};

void PrintTo(const FixtureRun& t, std::ostream* os) { *os << t.run.name; }

// On the floor, the form started as the contact of kind 0x25 from below starts
// it: the form's bytes, 24:54D9 stored for the change-over state, 00:263A.
void start_still_form(QVContext* c) {
  const uint16_t main_loop = c->pc;
  install_level_vblank(c);
  wram_byte(c, 1, 0xD602) = 0xDC;  // the swap into the form copies the other set
  stand_on_floor(c);
  memory(c, w_alt_tileset_active) = 1;
  memory(c, w_form_b8_active) = 1;
  put(c, w_form_modes, {1, 2, 1});
  put(c, w_player_next_routine, {0x54, 0xD9});
  call_routine(c, start_player_transition, Engine::interpreter);
  c->pc = main_loop;
  map_bank_05(c);
}

// Low on the floor in state 0x0E with Down held.
void low_on_floor(QVContext* c) {
  stand_on_floor(c);
  memory(c, w_player_state) = 0x0E;
  memory(c, w_player_hitbox) = 0xF1;
}

std::vector<FixtureRun> runs() {
  std::vector<FixtureRun> all;
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const std::string m = model == QV_TEST_COLOUR ? "colour_" : "monochrome_";
    // The change-over (8 frames), 40 frames still, B, the change-over back.
    all.push_back({{m + "StillFormToB", model, start_still_form, "F48:B:2"}, 80});
    all.push_back({{m + "LowStateWithB", model, low_on_floor, "F1:D:60,F10:DB:2,F30:DB:2"}, 60});
  }
  return all;
}

class StillFormLockstep : public testing::TestWithParam<FixtureRun> {};

TEST_P(StillFormLockstep, NoMismatch) {
  const FixtureRun& t = GetParam();
  const QVContextPtr translated = expect_fixture_lockstep(t.run, t.frames);
  QVContext* c = translated.get();
  if (t.run.name.find("StillForm") != std::string::npos) {
    EXPECT_LE(memory(c, w_player_state),
              0x01) << "standing or walking, as 00:0F2F leaves the player; state " << std::hex
                                        << int(memory(c, w_player_state));
    EXPECT_EQ(memory(c, w_alt_tileset_active), 0);
    EXPECT_EQ(memory(c, w_form_b8_active), 0);
  }
  expect_rom_code_translated(c);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, StillFormLockstep, testing::ValuesIn(runs()),
                         [](const testing::TestParamInfo<FixtureRun>& param) { return param.param.run.name; });

}  // namespace

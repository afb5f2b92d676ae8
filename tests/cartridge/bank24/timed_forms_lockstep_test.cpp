// The timed forms in lock-step: translated and interpreted machines started
// from one fixture state run the main loop, compared after every instruction,
// memory included, from the form's first state until it has ended and the
// tile swap has handed the player back to the bank-05 states.

#include <ostream>
#include <string>
#include <vector>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

struct FormRun {
  LockstepCase run;
  uint64_t frames;  // enough for the whole form and the swap after it
};

void PrintTo(const FormRun& t, std::ostream* os) { *os << t.run.name; }

// The floor of player_level.h between walls at columns 2 and 29, the player in
// the form whose entry `entry` has run, with the countdown at `count`; the run
// goes on in the main loop.
std::function<void(QVContext*)> form_from(uint16_t entry, uint16_t count) {
  return [entry, count](QVContext* c) {
    const uint16_t main_loop = c->pc;
    install_level_vblank(c);
    stand_on_floor(c);
    for (const int column : {2, 29}) {
      block(c, kFloorRow - 1, column) = kSolid;
      block(c, kFloorRow - 2, column) = kSolid;
    }
    memory(c, w_alt_tileset_active) = 1;
    put(c, w_timed_state_countdown, {uint8_t(count >> 8), uint8_t(count)});
    map_rom_bank(c, 0x24);
    call_routine(c, entry, Engine::interpreter);
    c->pc = main_loop;
    map_bank_05(c);
  };
}

std::string model_prefix(int model) { return model == QV_TEST_COLOUR ? "colour_" : "monochrome_"; }

// On each model: the change of form, standing, walks both ways with turns,
// jumps with and without Up, until the 420 frames of walking and landing have
// run out (in frame 667); the first phase's walk and jumps (one with Up), the
// second phase's slow walk with turns by presses, the end (state 0x98 from
// frame 787). Each tile swap lasts 8 frames.
std::vector<FormRun> form_runs() {
  std::vector<FormRun> runs;
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    runs.push_back({{model_prefix(model) + "Form90To95", model, form_from(0x465A, 0x01A4),
                     "F170:R:120,F290:L:140,F430:LA:3,F433:L:60,F493:RUA:3,F496:R:150,F646:L:200"},
                    720});
    runs.push_back({{model_prefix(model) + "TimedWalkA0ToA4", model, form_from(0x4C54, 0x0258),
                     "F40:A:2,F120:UA:25,F200:A:2,F420:L:2,F500:R:2,F560:LR:2,F640:A:2"},
                    840});
  }
  return runs;
}

class TimedFormsLockstep : public testing::TestWithParam<FormRun> {};

TEST_P(TimedFormsLockstep, NoMismatchUntilTheFormHasEnded) {
  const FormRun& t = GetParam();
  QVContextPtr translated = make_cartridge_context(t.run.model);
  QVContextPtr interpreted = make_cartridge_context(t.run.model);
  for (QVContext* c : {translated.get(), interpreted.get()}) {
    start_for_fixture(c);
    t.run.fixture(c);
  }
  expect_lockstep_frames(translated.get(), interpreted.get(), t.frames, t.run.input);
  QVContext* c = translated.get();
  EXPECT_LE(memory(c, w_player_state), 0x01) << "standing or walking, as 00:0F2F leaves the player; state " << std::hex
                                      << int(memory(c, w_player_state));
  EXPECT_EQ(memory(c, w_alt_tileset_active), 0);
  EXPECT_EQ(word_at(c, w_timed_state_countdown), 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TimedFormsLockstep, testing::ValuesIn(form_runs()),
                         [](const testing::TestParamInfo<FormRun>& param) { return param.param.run.name; });

}  // namespace

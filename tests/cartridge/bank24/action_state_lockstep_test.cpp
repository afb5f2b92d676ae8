// Bank 24's action-state routines in lock-step: translated and interpreted
// machines started from one fixture state, compared after every instruction,
// memory included. The tile swap runs from the main loop, which calls 4000 of
// the mapped bank, here the action-state dispatcher, once a frame; the
// countdown and the steppers run from a loop in RAM that calls them again and
// again.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "differential/differential_runner.h"
#include "support/lockstep.h"
#include "support/level_state.h"

namespace {

struct LockstepCase {
  std::string name;
  int model;
  std::function<void(QVContext*)> fixture;
  uint64_t frames, steps;  // one of them, the other 0
};

void PrintTo(const LockstepCase& t, std::ostream* os) { *os << t.name; }

// State 0x98 entered in a level with the vector given: the level's VBlank
// handler, its BG-update code and the tile-copy routine installed.
std::function<void(QVContext*)> tile_swap_with(uint16_t vector) {
  return [vector](QVContext* c) {
    map_rom_bank(c, kLevelBank);
    memory(c, w_bg_map_updates) = 0;
    memory(c, w_bg_update_addr_len) = 0;
    call_routine(c, 0x552C, Engine::interpreter);
    call_routine(c, 0x5580, Engine::interpreter);
    call_routine(c, 0x56A2, Engine::interpreter);
    call_routine(c, start_player_transition, Engine::interpreter);
    put(c, w_player_next_routine, {uint8_t(vector >> 8), uint8_t(vector)});
    map_rom_bank(c, 0x24);
  };
}

// A loop in RAM (C000) that calls each of `routines` in turn, for ever, with
// bank 24 mapped and no interrupts, the game tick advanced after each round as
// the main loop advances it once a frame; then `more`.
std::function<void(QVContext*)> calling(std::vector<uint16_t> routines, std::function<void(QVContext*)> more) {
  return [routines, more](QVContext* c) {
    map_rom_bank(c, 0x24);
    std::vector<uint8_t> loop;
    for (const uint16_t routine : routines) loop.insert(loop.end(), {0xCD, uint8_t(routine), uint8_t(routine >> 8)});
    loop.insert(loop.end(), {0xF0, 0xA9, 0x3C, 0xE0, 0xA9});  // LDH A,(FFA9); INC A; LDH (FFA9),A
    loop.insert(loop.end(), {0x18, uint8_t(-int(loop.size()) - 2)});
    for (size_t i = 0; i < loop.size(); ++i) memory(c, uint16_t(0xC000 + i)) = loop[i];
    c->ime = 0;
    c->sp = 0xCFF0;
    c->pc = 0xC000;
    put(c, w_player_anim_counter, {0, 0});
    more(c);
  };
}

std::vector<LockstepCase> lockstep_cases() {
  std::vector<LockstepCase> cases;
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const std::string m = model_name(model);
    for (const uint16_t vector : {0x41CC, 0x465A, 0x4C54, 0x4E49, 0x5249, 0x54D9, 0x57AC, 0x591C, 0x5AB0, 0x5D37,
                                  0x5F41, 0x6420, 0x0F2F, 0x2A44, 0x2535, 0x2925, 0x09C0, 0x0609, 0x0C36}) {
      char name[48];
      std::snprintf(name, sizeof name, "%s_TileSwapTo%04X", m.c_str(), vector);
      cases.push_back({name, model, tile_swap_with(vector), 12, 0});
    }
    cases.push_back({m + "_CountdownFrom0168", model, calling({0x65ED, 0x677A, 0x6787}, [](QVContext* c) {
                       put(c, w_timed_state_countdown, {0x01, 0x68});
                       memory(c, w_alt_tileset_active) = 1;
                     }),
                     0, 20000});
    struct Stepper {
      uint16_t address;
      uint64_t steps;  // enough for its whole sequence
    };
    for (const Stepper& s : {Stepper{0x6513, 5000}, {0x6563, 3000}, {0x6582, 12000}, {0x65D8, 3000},
                             {0x65FF, 2000}, {0x6634, 500}, {0x6654, 6000}, {0x66CB, 3000}, {0x6703, 3000},
                             {0x672F, 2000}, {0x6755, 3000}, {0x67AF, 3000}, {0x67E7, 2000}, {0x6809, 2500},
                             {0x685E, 2500}, {0x689C, 2000}}) {
      char name[48];
      std::snprintf(name, sizeof name, "%s_Stepper%04X", m.c_str(), s.address);
      cases.push_back({name, model, calling({s.address}, [](QVContext* c) {
                         memory(c, w_player_facing) = 1;
                         put(c, w_timed_state_countdown, {0x01, 0x20});
                       }),
                       0, s.steps});
    }
  }
  return cases;
}

class ActionStateLockstep : public testing::TestWithParam<LockstepCase> {};

TEST_P(ActionStateLockstep, NoMismatch) {
  const LockstepCase& t = GetParam();
  QVContextPtr translated = make_cartridge_context(t.model);
  QVContextPtr interpreted = make_cartridge_context(t.model);
  for (QVContext* c : {translated.get(), interpreted.get()}) {
    start_for_fixture(c);
    t.fixture(c);
  }
  QVDifferentialOptions options;
  options.max_steps = t.steps;
  options.max_frames = t.frames;
  options.log_interval = 0;
  QVDifferentialResult result{};
  testing::internal::CaptureStderr();
  const bool matched = qv_run_differential(translated.get(), interpreted.get(), &options, &result);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(matched) << result.message << " at step " << result.failing_step << ", " << std::hex << result.bank
                       << ":" << result.pc << "\n"
                       << report;
  if (t.frames) {
    EXPECT_EQ(result.frames, t.frames);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ActionStateLockstep, testing::ValuesIn(lockstep_cases()),
                         [](const testing::TestParamInfo<LockstepCase>& param) { return param.param.name; });

}  // namespace

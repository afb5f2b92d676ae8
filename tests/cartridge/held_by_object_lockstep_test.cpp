// The held and release states 0x89-0x8B and the held-by-object sequence
// 0xA8-0xAE in lock-step: translated and interpreted machines started from one
// fixture state run frame by frame, compared after every instruction, memory
// included, until the sequence has handed the player to state 0x98. With bank
// 05 mapped, the main loop's call of 4000 runs the player's update every
// frame; between frames the test plays the holding object.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "differential/differential_runner.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kLinkPhase = 0xC6E2, kPassHold = 0xC6E4, kAttach = 0xC6BD, kAltTileset = 0xC733;
constexpr int kFrameLimit = 600;

struct ObjectCase {
  std::string name;
  int model;
  std::function<void(QVContext*)> fixture;
  // The holding object's writes before the frame `n` (0 first).
  std::function<void(QVContext*, int n)> object;
};

void PrintTo(const ObjectCase& t, std::ostream* os) { *os << t.name; }

void in_state(QVContext* c, uint8_t state, uint8_t facing) {
  stand_on_floor(c);
  memory(c, kFacing) = facing;
  memory(c, kState) = state;
  memory(c, kBand) = 5;
  memory(c, kAltTileset) = 1;
  memory(c, 0xC6E0) = 1;  // the drift form
}

// After the tile swap of the contact: the entry 4E49 run, a ceiling at row 3
// for the rise.
std::function<void(QVContext*)> held_by_object(uint8_t facing) {
  return [facing](QVContext* c) {
    in_state(c, 0x98, facing);
    put_position(c, 0x0070, kStartX);
    for (int column = 0; column < 32; ++column) block(c, 3, column) = kSolid;
    memory(c, kPassHold) = 1;
    map_rom_bank(c, 0x24);
    call_routine(c, 0x4E49, Engine::interpreter);
    map_bank_05(c);
  };
}

std::vector<ObjectCase> object_cases() {
  return {
      {"monochrome_HeldThenLetGo", QV_TEST_MONOCHROME,
       [](QVContext* c) {
         in_state(c, 0x89, 0);
         memory(c, kLinkPhase) = 0x81;
       },
       [](QVContext* c, int n) {
         if (n == 20) memory(c, kLinkPhase) = 0x86;  // the object has taken the player
       }},
      {"colour_Released", QV_TEST_COLOUR,
       [](QVContext* c) {
         in_state(c, 0x8B, 1);
         memory(c, kPassHold) = 1;
         put(c, kAnimStep, {0, 0});
         memory(c, kStepCounter) = 0;
       },
       [](QVContext*, int) {}},
      {"colour_HeldByObjectFacingLeft", QV_TEST_COLOUR, held_by_object(0),
       [](QVContext* c, int n) {
         if (n == 20) memory(c, kAttach) = 0;  // the object lets go
       }},
      {"monochrome_HeldByObjectFacingRight", QV_TEST_MONOCHROME, held_by_object(1),
       [](QVContext* c, int n) {
         if (n == 5) memory(c, kAttach) = 0;
       }},
  };
}

class HeldByObjectLockstep : public testing::TestWithParam<ObjectCase> {};

TEST_P(HeldByObjectLockstep, NoMismatchUntilState0x98Follows) {
  const ObjectCase& t = GetParam();
  QVContextPtr translated = make_cartridge_context(t.model);
  QVContextPtr interpreted = make_cartridge_context(t.model);
  for (QVContext* c : {translated.get(), interpreted.get()}) {
    run_to_main_loop(c);
    t.fixture(c);
  }
  QVDifferentialOptions options;
  options.max_steps = 0;
  options.max_frames = 1;
  options.log_interval = 0;
  bool left = false;
  int n = 0;
  for (; n < kFrameLimit; ++n) {
    for (QVContext* c : {translated.get(), interpreted.get()}) t.object(c, n);
    QVDifferentialResult result{};
    testing::internal::CaptureStderr();
    const bool matched = qv_run_differential(translated.get(), interpreted.get(), &options, &result);
    const std::string report = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(matched) << "frame " << n << ": " << result.message << " at step " << result.failing_step << ", "
                         << std::hex << result.bank << ":" << result.pc << "\n"
                         << report;
    const uint8_t state = memory(translated.get(), kState);
    if (state != 0x98) left = true;
    if (left && state == 0x98) break;
  }
  EXPECT_LT(n, kFrameLimit) << "state 0x98 never followed";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HeldByObjectLockstep, testing::ValuesIn(object_cases()),
                         [](const testing::TestParamInfo<ObjectCase>& param) { return param.param.name; });

}  // namespace

// The handler entry of bank 30 and the animation step that its kinds call,
// through the walker's fall, which calls the step with a reload of 2 before
// its shared behaviour's far jump: a timer of 1 steps in that update, one of
// 0 on the 256th; from phase 4 and a base frame f the frames are f+1, f,
// f+2, f, each for the reload's updates.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kThrowerInit = thrower_init, kThrowerMain = thrower, kWalkerMain = walker;
constexpr uint16_t kFall = fall_on_signed_arc;  // the far jump after the walker's step
constexpr uint16_t kRamHandler = 0xD8FF;

// The walker falling (0x41) with the step's timer, phase and frame.
Obj falling(uint8_t timer, uint8_t phase, uint8_t frame) {
  return with(object(0x01, kWalkerMain), {{kState, 0x41}, {kTimer, timer}, {kWork, phase}, {kFrame, frame}});
}

TEST(ObjectAnimationStep, TimerOfOneStepsAtOnce) {
  Updates u(falling(1, 4, 8));
  EXPECT_EQ(u.run(kFall), with(falling(1, 4, 8), {{kTimer, 2}, {kWork, 3}, {kFrame, 9}}));
}

TEST(ObjectAnimationStep, TimerOfZeroStepsOnThe256thCall) {
  Updates u(falling(0, 4, 8));
  for (int call = 1; call < 256; ++call) {
    const Obj& obj = u.run(kFall);
    ASSERT_EQ(obj[kFrame], 8) << call;
    ASSERT_EQ(obj[kTimer], uint8_t(-call)) << call;
  }
  EXPECT_EQ(u.run(kFall), with(falling(0, 4, 8), {{kTimer, 2}, {kWork, 3}, {kFrame, 9}}));
}

TEST(ObjectAnimationStep, FromPhaseFourTheFramesCycle) {
  Updates u(falling(1, 4, 0x20));
  std::vector<uint8_t> frames, phases;
  for (int call = 0; call < 10; ++call) {
    const Obj& obj = u.run(kFall);
    frames.push_back(obj[kFrame]);
    phases.push_back(obj[kWork]);
  }
  EXPECT_EQ(frames, (std::vector<uint8_t>{0x21, 0x21, 0x20, 0x20, 0x22, 0x22, 0x20, 0x20, 0x21, 0x21}));
  EXPECT_EQ(phases, (std::vector<uint8_t>{3, 3, 2, 2, 1, 1, 4, 4, 3, 3})) << "0 is set back to 4";
}

// The handler entry jumps to h_obj_handler's exact 16-bit address, whatever
// its low byte; the thrower's initialiser, as the walker's, installs its main
// handler, hides the object and keeps it out of the contact pass for a pass.
TEST(ObjectHandlerEntry, JumpsToTheHandlerAndTheInitialiserInstallsItsMain) {
  Updates ram(with(object(0x0F, kRamHandler), {}), [](QVContext* c) { memory(c, kRamHandler) = 0xC9; });
  ram.run(kRamHandler);
  EXPECT_EQ(ram.c()->pc, kRamHandler);

  expect_hidden_start(with(object(0x02, kThrowerMain), {{kState, 0}, {kPrestep, 0}}), kThrowerInit, kThrowerMain);
}

}  // namespace

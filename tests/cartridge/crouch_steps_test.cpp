// The crouch of the air states: 05:70FB (states 0x02 and 0x36) and 05:7216
// (state 0x07, with an object).

#include "support/animation_steps.h"

namespace {

using namespace player;

// Runs the two airborne crouch routines one call at a time and checks the frame table, frame and
// step count that come back. in_air builds the starting state and an AnimationStep carries it from
// call to call, so the number and order of calls in a test are part of what it expects. The Pose
// constants hold the expected table with one frame for each facing.
constexpr uint16_t kInAir = 0x70FB, kHoldingInAir = 0x7216;

struct Pose {
  uint16_t table;
  uint8_t facing_0, facing_1;
};
constexpr Pose kCrouchStart{kStandTable, 0x04, 0x08}, kCycleFirst{kPoseTable, 0x1A, 0x1D},
    kCycleSecond{kPoseTable, 0x1B, 0x1E}, kRest{kStandTable, 0x19, 0x1A}, kHoldStanding{kHoldTable, 0x14, 0x17};
constexpr uint16_t kEntryTable = 0x1234;

std::function<void(QVContext*)> in_air(uint8_t facing, uint8_t timer, uint8_t step = 0) {
  // Captures by value because the returned function outlives this call's parameters.
  return [=](QVContext* c) {
    animation(facing, step)(c);
    memory(c, kActionTimer) = timer;
    memory(c, kDownHeld) = 0;
    // These two bytes spell kEntryTable, so a call that chooses no table still reports 0x1234.
    put(c, kTableHigh, {0x12, 0x34});
  };
}

void expect_pose(const AnimCall& call, const Pose& pose, uint8_t facing) {
  EXPECT_EQ(call.table, pose.table);
  EXPECT_EQ(call.frame, facing ? pose.facing_1 : pose.facing_0);
}

TEST(CrouchInAir, WaitsSevenCallsThenRests) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    AnimationStep step(kInAir, in_air(facing, 0x17));
    // Timer 0x17 is one short of the 0x18 that admits a crouch, so Down only lets the count rise
    // from 1 to 7; the eighth call rests.
    for (int i = 1; i <= 7; ++i) {
      const AnimCall call = step.call(buttons(kDown));  // too early in the state to crouch
      EXPECT_EQ(call.frame, facing ? 0x07 : 0x03);
      EXPECT_EQ(call.table, kEntryTable) << "the state's own table";
      EXPECT_EQ(call.step, i);
    }
    expect_pose(step.call(buttons(kDown)), kRest, facing);
    EXPECT_EQ(memory(step.c(), kDownHeld), 0);
  }
}

TEST(CrouchInAir, DownAtTimer18CrouchesThenCyclesEveryEighthCall) {
  for (const uint16_t routine : {kInAir, kHoldingInAir}) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << std::hex << routine << " facing " << int(facing));
      // Starting from step 5 proves that the crouch sets the count back to 0 and does not carry on
      // from it.
      AnimationStep step(routine, in_air(facing, 0x18, 5));
      const AnimCall start = step.call(buttons(kDown));
      expect_pose(start, kCrouchStart, facing);
      EXPECT_EQ(start.step, 0);
      EXPECT_EQ(memory(step.c(), kDownHeld), 1);
      uint8_t shown = start.frame;
      for (int n = 1; n <= 32; ++n) {
        const AnimCall call = step.call(buttons(kDown));
        if (n % 8 == 0) {
          // At n = 8 and 24 the quotient is odd and the first cycle pose is due with step 8; at 16
          // and 32 it is even, so the second is due and the count has wrapped to 0.
          const Pose& pose = n / 8 % 2 ? kCycleFirst : kCycleSecond;
          shown = facing ? pose.facing_1 : pose.facing_0;
          EXPECT_EQ(call.table, pose.table) << n;
          EXPECT_EQ(call.step, n % 16 == 0 ? 0 : 8) << n;
        }
        ASSERT_EQ(call.frame, shown) << n;
      }
    }
  }
}

TEST(CrouchInAir, ATurnWhileCrouchedShowsAtTheNextCycleFrame) {
  AnimationStep step(kInAir, in_air(0, 0x20));
  step.call(buttons(kDown));
  const auto turned = [](QVContext* c) {
    buttons(kDown)(c);
    memory(c, kFacing) = 1;
  };
  for (int n = 1; n < 8; ++n) EXPECT_EQ(step.call(turned).frame, kCrouchStart.facing_0) << n;
  EXPECT_EQ(step.call(turned).frame, kCycleFirst.facing_1);
}

TEST(CrouchInAir, AReleaseRestsAndDownAgainCrouchesAgain) {
  AnimationStep step(kInAir, in_air(1, 0x20));
  // The first call crouches at step 0 and eleven more bring the count to 11, so the 7 after the
  // release must have been written by it.
  for (int n = 0; n < 12; ++n) step.call(buttons(kDown));
  const AnimCall released = step.call(buttons(0));
  expect_pose(released, kRest, 1);
  EXPECT_EQ(released.step, 7);
  EXPECT_EQ(memory(step.c(), kDownHeld), 0);
  expect_pose(step.call(buttons(0)), kRest, 1);
  EXPECT_EQ(step.call(buttons(0)).step, 7) << "the rest pose kept";
  const AnimCall again = step.call(buttons(kDown));
  expect_pose(again, kCrouchStart, 1);
  EXPECT_EQ(again.step, 0);
}

TEST(CrouchHoldingAnObject, StandsEveryCallAndReleasesToTheStandingPose) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    AnimationStep step(kHoldingInAir, in_air(facing, 0x17, 3));
    for (int n = 0; n < 3; ++n) {
      const AnimCall call = step.call(buttons(kDown));
      expect_pose(call, kHoldStanding, facing);
      EXPECT_EQ(call.step, 3) << "not counted";
    }
    // Raises the timer before the routine runs, so this same call starts the crouch.
    step.call([](QVContext* c) {
      buttons(kDown)(c);
      memory(c, kActionTimer) = 0x18;
    });
    // Ten calls after the crouch's 0 leave step 10, which this routine's release keeps where
    // 05:70FB would set 7.
    for (int n = 0; n < 10; ++n) step.call(buttons(kDown));
    const AnimCall released = step.call(buttons(0));
    expect_pose(released, kHoldStanding, facing);
    EXPECT_EQ(released.step, 10) << "left as it was";
    EXPECT_EQ(memory(step.c(), kDownHeld), 0);
  }
}

}  // namespace

// The crouch of the air states: 05:70FB (states 0x02 and 0x36) and 05:7216
// (state 0x07, with an object).

#include "support/animation_steps.h"

namespace {

using namespace player;

// One pose as the tests expect it: its frame table and the frame for each value of
// w_player_facing.
struct Pose {
  uint16_t table;
  uint8_t facing_0, facing_1;
};
constexpr Pose kCrouchStart{kStandTable, 0x04, 0x08}, kCycleFirst{kPoseTable, 0x1A, 0x1D},
    kCycleSecond{kPoseTable, 0x1B, 0x1E}, kRest{kStandTable, 0x19, 0x1A}, kHoldStanding{kHoldTable, 0x14, 0x17};
// Spells the bytes 0x12, 0x34 that in_air stores, high byte first, so a call that keeps the table
// it was given can be told from one that selects a pose's table.
constexpr uint16_t kEntryTable = 0x1234;

// The writes follow animation(), so these values hold whatever that setup puts there.
std::function<void(QVContext*)> in_air(uint8_t facing, uint8_t timer, uint8_t step = 0) {
  return [=](QVContext* c) {
    animation(facing, step)(c);
    memory(c, w_player_action_timer) = timer;
    memory(c, w_fall_attack) = 0;
    put(c, w_player_anim_table, {0x12, 0x34});
  };
}

void expect_pose(const AnimCall& call, const Pose& pose, uint8_t facing) {
  EXPECT_EQ(call.table, pose.table);
  EXPECT_EQ(call.frame, facing ? pose.facing_1 : pose.facing_0);
}

// Timer 0x17 is one short of the 0x18 at which the next test crouches, so Down held here must
// leave w_fall_attack at 0. The step counts from 0 to 7, and the eighth call finds it at 7 and
// rests.
TEST(CrouchInAir, WaitsSevenCallsThenRests) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    AnimationStep step(animate_in_air, in_air(facing, 0x17));
    for (int i = 1; i <= 7; ++i) {
      const AnimCall call = step.call(buttons(kDown));  // too early in the state to crouch
      EXPECT_EQ(call.frame, facing ? 0x07 : 0x03);
      EXPECT_EQ(call.table, kEntryTable) << "the state's own table";
      EXPECT_EQ(call.step, i);
    }
    expect_pose(step.call(buttons(kDown)), kRest, facing);
    EXPECT_EQ(memory(step.c(), w_fall_attack), 0);
  }
}

TEST(CrouchInAir, DownAtTimer18CrouchesThenCyclesEveryEighthCall) {
  for (const uint16_t routine : Addresses{animate_in_air, animate_holding_in_air}) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << std::hex << routine << " facing " << int(facing));
      // Starting at step 5 makes the 0 expected after the first call prove a reset.
      AnimationStep step(routine, in_air(facing, 0x18, 5));
      const AnimCall start = step.call(buttons(kDown));
      expect_pose(start, kCrouchStart, facing);
      EXPECT_EQ(start.step, 0);
      EXPECT_EQ(memory(step.c(), w_fall_attack), 1);
      uint8_t shown = start.frame;
      for (int n = 1; n <= 32; ++n) {
        const AnimCall call = step.call(buttons(kDown));
        // The start call is not in n. At n = 8 and 24 the first cycle pose comes with step 8, at
        // 16 and 32 the second with step 0; between these calls the last shown frame must stay.
        if (n % 8 == 0) {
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
  AnimationStep step(animate_in_air, in_air(0, 0x20));
  step.call(buttons(kDown));
  const auto turned = [](QVContext* c) {
    buttons(kDown)(c);
    memory(c, w_player_facing) = 1;
  };
  for (int n = 1; n < 8; ++n) EXPECT_EQ(step.call(turned).frame, kCrouchStart.facing_0) << n;
  EXPECT_EQ(step.call(turned).frame, kCycleFirst.facing_1);
}

TEST(CrouchInAir, AReleaseRestsAndDownAgainCrouchesAgain) {
  AnimationStep step(animate_in_air, in_air(1, 0x20));
  // One call starts the crouch and eleven count on, so the release falls between two pose changes.
  // It must set the step to 7, the count at which the wait ends, or the rest pose would not hold
  // on the next calls.
  for (int n = 0; n < 12; ++n) step.call(buttons(kDown));
  const AnimCall released = step.call(buttons(0));
  expect_pose(released, kRest, 1);
  EXPECT_EQ(released.step, 7);
  EXPECT_EQ(memory(step.c(), w_fall_attack), 0);
  expect_pose(step.call(buttons(0)), kRest, 1);
  EXPECT_EQ(step.call(buttons(0)).step, 7) << "the rest pose kept";
  const AnimCall again = step.call(buttons(kDown));
  expect_pose(again, kCrouchStart, 1);
  EXPECT_EQ(again.step, 0);
}

TEST(CrouchHoldingAnObject, StandsEveryCallAndReleasesToTheStandingPose) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    AnimationStep step(animate_holding_in_air, in_air(facing, 0x17, 3));
    for (int n = 0; n < 3; ++n) {
      const AnimCall call = step.call(buttons(kDown));
      expect_pose(call, kHoldStanding, facing);
      EXPECT_EQ(call.step, 3) << "not counted";
    }
    step.call([](QVContext* c) {
      buttons(kDown)(c);
      memory(c, w_player_action_timer) = 0x18;
    });
    // The crouch restarts the step at 0 and these calls bring it to 10. Unlike animate_in_air,
    // which sets 7, the release here keeps that count.
    for (int n = 0; n < 10; ++n) step.call(buttons(kDown));
    const AnimCall released = step.call(buttons(0));
    expect_pose(released, kHoldStanding, facing);
    EXPECT_EQ(released.step, 10) << "left as it was";
    EXPECT_EQ(memory(step.c(), w_fall_attack), 0);
  }
}

}  // namespace

// What both comparisons do between frames: machines that differ only in when
// their sound unit was handed its time are alike; the script's buttons reach
// both machines from the frame it names, and the machines' own joypads come
// back when the run ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu/run_loop.h"
#include "image_file.h"
#include "machine_comparison.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"
#include "translated_machine.h"

namespace {

class ComparedFrames : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> image;
    ASSERT_TRUE(qv_read_image_file(QV_FRAME_WORK_IMAGE, &image));
    qv_start_watched_machine(&first_, image, QV_TEST_COLOUR, true);
    qv_start_watched_machine(&second_, image, QV_TEST_COLOUR, true);
  }
  QVComparisonRun run(const char* input_script = nullptr) {
    QVComparisonRun run{first_.ctx.get(), second_.ctx.get(), nullptr, 10};
    run.input_script = input_script;
    return run;
  }
  QVWatchedMachine first_;
  QVWatchedMachine second_;
};

TEST_F(ComparedFrames, SoundHandedOverAtOtherMomentsIsNoDifference) {
  const QVComparisonRun both = run();
  QVComparisonReport report;
  QVComparedFrames frames(both, &report);
  for (QVContext* ctx : {first_.ctx.get(), second_.ctx.get()}) qv_run_cycles(ctx, QV_DOTS_PER_FRAME);
  // Then the same time in one tick and in 64: the first machine hands the
  // sound unit its time at the end of the long tick, the second at the end of
  // the short one in which the last sample falls due.
  qv_tick(first_.ctx.get(), 256);
  for (int i = 0; i < 64; ++i) qv_tick(second_.ctx.get(), 4);
  ASSERT_NE(first_.ctx->audio_pending_cycles, second_.ctx->audio_pending_cycles);
  frames.end_frame("");
  EXPECT_EQ(report.difference, "");

  const unsigned b = first_.ctx->b;
  second_.ctx->b ^= 1;
  frames.end_frame("after the ticks: ");
  EXPECT_EQ(report.difference, "after the ticks: at the end of frame 2: b mismatch: " + std::to_string(b) +
                                   " != " + std::to_string(b ^ 1));
}

TEST_F(ComparedFrames, ScriptedButtonsReachBothMachinesFromTheirFrame) {
  const QVComparisonRun both = run("F1:A:1");
  {
    QVComparisonReport report;
    QVComparedFrames frames(both, &report);
    std::vector<uint8_t> held;
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(first_.ctx->joypad_state[1], second_.ctx->joypad_state[1]);
      held.push_back(first_.ctx->joypad_state[1]);
      frames.end_frame("");
    }
    EXPECT_EQ(held, (std::vector<uint8_t>{0xFF, 0xFE, 0xFF}));
  }
  EXPECT_EQ(first_.ctx->joypad_state, nullptr);
  EXPECT_EQ(second_.ctx->joypad_state, nullptr);
}

TEST_F(ComparedFrames, ABadScriptEndsTheRunBeforeItsFirstFrame) {
  const QVComparisonRun both = run("P0:A:1");
  QVComparisonReport report;
  const QVComparedFrames frames(both, &report);
  EXPECT_FALSE(frames.running());
  EXPECT_EQ(report.difference, "bad input script: invalid input script token: P0");
}

}  // namespace

// The benchmark cartridge, whose code runs from ROM through far calls into
// three banks under a VBlank interrupt each frame, runs translated exactly as
// interpreted: in lock step instruction by instruction, and at full speed with
// the same machine at the end of every frame.

#include <gtest/gtest.h>

#include <cstdio>

#include "frame_work_translations/translated_program.h"
#include "free_run.h"
#include "image_file.h"
#include "lockstep.h"
#include "translated_machine.h"

namespace {

const QVDispatchTable* const kTable = &frame_work::frame_work__dispatch_table;

class FrameWorkTranslation : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(qv_read_image_file(QV_FRAME_WORK_IMAGE, &image_)); }
  void TearDown() override { vxrt_install_dispatch_table(nullptr); }
  std::vector<uint8_t> image_;
};

TEST_P(FrameWorkTranslation, RunsInLockStepWithTheInterpreter) {
  QVWatchedMachine translated;
  QVWatchedMachine interpreted;
  qv_start_watched_machine(&translated, image_, GetParam());
  qv_start_watched_machine(&interpreted, image_, GetParam());
  const QVComparisonReport report =
      qv_run_lockstep({translated.ctx.get(), interpreted.ctx.get(), kTable, 60});
  EXPECT_EQ(report.difference, "");
  EXPECT_EQ(report.frames, 60u);
  EXPECT_GT(report.translated, report.instructions * 99 / 100);
  std::printf("[SHARE] frame_work model %d: %.2f%% of %llu instructions ran translated\n", GetParam(),
              100.0 * static_cast<double>(report.translated) / static_cast<double>(report.instructions),
              static_cast<unsigned long long>(report.instructions));
}

TEST_P(FrameWorkTranslation, RunsAtFullSpeedToTheSameMachineEveryFrame) {
  QVWatchedMachine translated;
  QVWatchedMachine interpreted;
  qv_start_watched_machine(&translated, image_, GetParam());
  qv_start_watched_machine(&interpreted, image_, GetParam());
  const QVComparisonReport report = qv_run_free({translated.ctx.get(), interpreted.ctx.get(), kTable, 600});
  EXPECT_EQ(report.difference, "");
  EXPECT_EQ(report.frames, 600u);
  EXPECT_GT(translated.ctx->wram[0], 0);  // the VBlank handler counts the frames
}

std::string model_name(const testing::TestParamInfo<int>& model) { return model.param == QV_TEST_COLOUR ? "kqv" : "nqv"; }

INSTANTIATE_TEST_SUITE_P(Models, FrameWorkTranslation, testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR), model_name);

}  // namespace

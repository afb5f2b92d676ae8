// Two machines in one process, as the differential runner keeps them: run in
// alternation, frame by frame, each gives the whole-machine digests it gives
// alone. What the process shares (switches, audio statistics and capture, the
// tick trace's last cycle) must not reach what a machine computes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apu/audio_diagnostics.h"
#include "core/switches.h"
#include "cpu/run_loop.h"
#include "image_file.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "ppu/ppu.h"
#include "state/machine_hash.h"
#include "support/audio_temp_dir.h"
#include "support/test_context.h"

namespace {

constexpr int kFrames = 40;  // both cartridges report within them

struct Machine {
  const char* image;
  int model;
};

// Different cartridges on different models: one leans on the timer, the other
// on the instruction set, both on the serial port; sound is on.
constexpr Machine kFirst = {"timing/instr_timing.rom", QV_TEST_MONOCHROME};
constexpr Machine kSecond = {"cpu/06-ld_r_r.rom", QV_TEST_COLOUR};

bool read_image(const Machine& machine, std::vector<uint8_t>* image) {
  return qv_read_image_file((std::string(QV_CONFORMANCE_DIR) + "/" + machine.image).c_str(), image);
}

QVContextPtr start(const Machine& machine, const std::vector<uint8_t>& image) {
  const QVConfig config = test_config(machine.model, 0, 1);
  QVContextPtr ctx(qv_context_create(&config));
  qv_context_start_rom(ctx.get(), image.data(), image.size());
  return ctx;
}

uint64_t run_frame(QVContext* ctx) {
  qv_reset_frame(ctx);
  qv_run_cycles(ctx, QV_DOTS_PER_FRAME);
  return qv_machine_hash(ctx);
}

std::vector<uint64_t> run_alone(const Machine& machine, const std::vector<uint8_t>& image) {
  QVContextPtr ctx = start(machine, image);
  std::vector<uint64_t> hashes;
  for (int frame = 0; frame < kFrames; ++frame) hashes.push_back(run_frame(ctx.get()));
  return hashes;
}

// The process-wide settings of a run mode, put back afterwards.
struct RunMode {
  const char* name;
  uint8_t fast_tick;
  uint8_t frame_conversion;
  bool audio_diagnostics;  // the audio capture and trace, into a temporary directory
};

void PrintTo(const RunMode& mode, std::ostream* os) { *os << mode.name; }

class TwoContexts : public testing::TestWithParam<RunMode> {
 protected:
  void SetUp() override {
    vxrt_benchmark_fast_tick_enabled = GetParam().fast_tick;
    vxrt_rgb_framebuffer_enabled = GetParam().frame_conversion;
    if (GetParam().audio_diagnostics) {
      dir_.emplace();
      testing::internal::CaptureStdout();  // the switches announce themselves
      qv_audio_set_debug(true);
      qv_audio_set_debug_trace(true);
      testing::internal::GetCapturedStdout();
    }
  }
  void TearDown() override {
    vxrt_benchmark_fast_tick_enabled = 0;
    vxrt_rgb_framebuffer_enabled = 1;
    if (dir_) {
      qv_audio_set_debug(false);  // closes the files before their directory goes
      qv_audio_set_debug_trace(false);
      dir_.reset();
    }
  }

 private:
  std::optional<ScopedTempDir> dir_;
};

TEST_P(TwoContexts, AlternatingRunsMatchRunsAlone) {
  std::vector<uint8_t> first_image;
  std::vector<uint8_t> second_image;
  if (!read_image(kFirst, &first_image) || !read_image(kSecond, &second_image)) {
    GTEST_SKIP() << "conformance cartridges not found in " << QV_CONFORMANCE_DIR;
  }
  const std::vector<uint64_t> first_alone = run_alone(kFirst, first_image);
  const std::vector<uint64_t> second_alone = run_alone(kSecond, second_image);
  QVContextPtr first = start(kFirst, first_image);
  QVContextPtr second = start(kSecond, second_image);
  for (int frame = 0; frame < kFrames; ++frame) {
    ASSERT_EQ(run_frame(first.get()), first_alone[frame]) << kFirst.image << ", frame " << frame;
    ASSERT_EQ(run_frame(second.get()), second_alone[frame]) << kSecond.image << ", frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TwoContexts,
                         testing::Values(RunMode{"full_time_base", 0, 1, false}, RunMode{"benchmark", 1, 0, false},
                                         RunMode{"audio_diagnostics", 0, 1, true}),
                         [](const testing::TestParamInfo<RunMode>& param) { return std::string(param.param.name); });

}  // namespace

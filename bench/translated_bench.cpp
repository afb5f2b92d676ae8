// Emulated frames per second of translated code against the interpreter, in
// benchmark settings (the time base's fast paths, no frame conversion, no APU):
// our own cartridge, whose frames are spent in code that runs from ROM, and a
// conformance cartridge, whose tests run from RAM and so stay interpreted. Frames
// are counted from emulated time: the cycles run over the 70224 of one frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/dispatcher.h"
#include "cpu/run_loop.h"
#include "frame_work_translations/translated_program.h"
#include "image_file.h"
#include "memory/cartridge.h"
#ifdef QV_LD_R_R_TRANSLATED
#include "conformance_cpu_06_ld_r_r/translated_program.h"
#endif

namespace {

constexpr uint32_t kCyclesPerFrame = 70224;
constexpr uint64_t kFramesPerRun = 300;

QVContext* start_machine(const std::vector<uint8_t>& image, int model) {
  QVConfig config = {};
  config.model = model;
  config.serial_enabled = 1;
  QVContext* ctx = qv_context_create(&config);
  qv_context_start_rom(ctx, image.data(), image.size());
  return ctx;
}

// Runs the image for kFramesPerRun frames of emulated time, with the table
// installed (translated) or none (interpreted).
void run_frames(benchmark::State& state, const char* image_path, int model, const QVDispatchTable* table) {
  std::vector<uint8_t> image;
  if (!qv_read_image_file(image_path, &image)) {
    state.SkipWithError("cartridge not found");
    return;
  }
  vxrt_benchmark_fast_tick_enabled = 1;
  vxrt_rgb_framebuffer_enabled = 0;
  vxrt_install_dispatch_table(table);
  uint64_t cycles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QVContext* ctx = start_machine(image, model);
    state.ResumeTiming();
    for (uint64_t run = 0; run < kFramesPerRun * kCyclesPerFrame;) {
      qv_reset_frame(ctx);
      run += qv_run_cycles(ctx, kCyclesPerFrame);
    }
    cycles += ctx->total_cycles;
    state.PauseTiming();
    qv_context_destroy(ctx);
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(cycles) / kCyclesPerFrame;
  state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  vxrt_install_dispatch_table(nullptr);
  vxrt_benchmark_fast_tick_enabled = 0;
  vxrt_rgb_framebuffer_enabled = 1;
}

const QVDispatchTable* const kFrameWork = &frame_work::frame_work__dispatch_table;

}  // namespace

BENCHMARK_CAPTURE(run_frames, frame_work_interpreted_monochrome, QV_FRAME_WORK_IMAGE, 0, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_frames, frame_work_translated_monochrome, QV_FRAME_WORK_IMAGE, 0, kFrameWork)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_frames, frame_work_interpreted_colour, QV_FRAME_WORK_IMAGE, 1, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_frames, frame_work_translated_colour, QV_FRAME_WORK_IMAGE, 1, kFrameWork)
    ->Unit(benchmark::kMillisecond);

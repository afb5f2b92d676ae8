// Emulated frames per second of conformance cartridges run in the interpreter,
// and of translated code against the interpreter: one iteration runs a
// cartridge from its post-boot state until it reports on the serial port (or,
// for our benchmark cartridges, for 300 frames). Frames are counted from emulated
// time: the cycles run over the 70224 cycles of one frame. The context's cycles
// are LCD time (in double speed they advance by half the CPU cycles), so a frame
// is the same span on both models and whether or not a run call ended at a
// finished frame.
//
// The benchmark cartridge frame_work (bench/cartridge/) spends its frames in code
// that runs from ROM, as a game does; the conformance cartridges run their tests
// from RAM, which stays interpreted, so their translated rows show what ROM code
// remains. sprite_lines halts through its frames while the PPU draws five 8x16
// sprites on most lines: its rows show the cost of drawing sprites.
//
// The level-play rows run the game as its player does: translated, on the full
// time base with the sound unit and the frame conversion, in level 0 from the
// program's own savestate 283 frames after the level's set-up, 306 on the
// monochrome model (made at build time, bench/CMakeLists.txt),
// for 300 frames while the player walks right. On the colour model the game runs
// in double speed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/dispatcher.h"
#include "cpu/run_loop.h"
#include "devices/joypad.h"
#include "frame_work_translations/translated_program.h"
#include "game/rom_data.h"
#include "image_file.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "ppu/ppu.h"
#include "state/savestate.h"
#include "tolvermoor_translations/translated_program.h"
#include "verdict.h"
#ifdef QV_LD_R_R_TRANSLATED
#include "conformance_cpu_06_ld_r_r/translated_program.h"
#endif

namespace {

constexpr uint64_t kCycleLimit = uint64_t{3000} * QV_DOTS_PER_FRAME;
constexpr uint64_t kFrameWorkCycles = uint64_t{300} * QV_DOTS_PER_FRAME;

// Benchmark mode: the time base's fast paths, no frame conversion, no APU. The
// fast paths never step the APU, so its cost shows against the full time base.
struct Settings {
  bool fast_tick;
  bool frame_conversion;
  bool audio;
};
constexpr Settings kBenchmarkMode = {true, false, false};
constexpr Settings kWithFrameConversion = {true, true, false};
constexpr Settings kFullTimeBase = {false, false, false};
constexpr Settings kFullTimeBaseWithAudio = {false, false, true};
constexpr Settings kAsPlayed = {false, true, true};

constexpr uint64_t kLevelPlayCycles = uint64_t{300} * QV_DOTS_PER_FRAME;
constexpr uint8_t kRightPressed = 0xFE;
constexpr uint8_t kNothingPressed = 0xFF;

// A machine to run: the image, and the savestate it starts from if any.
struct Machine {
  const uint8_t* image;
  size_t size;
  const char* state_file;
};

QVVerdictState g_state;

void on_serial_byte(QVContext*, uint8_t byte) { qv_verdict_note_serial_byte(&g_state, byte, false); }

QVContext* create_machine(const Machine& machine, int model, bool audio) {
  QVConfig config = {};
  config.model = model;
  config.audio_enabled = audio ? 1 : 0;
  config.serial_enabled = 1;
  QVContext* ctx = qv_context_create(&config);
  QVPlatformCallbacks callbacks = {};
  callbacks.serial_byte = on_serial_byte;
  qv_set_platform_callbacks(ctx, &callbacks);
  qv_context_start_rom(ctx, machine.image, machine.size);
  if (machine.state_file && !qv_context_load_state_file(ctx, machine.state_file, false)) {
    qv_context_destroy(ctx);
    return nullptr;
  }
  return ctx;
}

// Cycles run until the cartridge reports, or `limit` cycles.
uint64_t run_to_report(QVContext* ctx, uint64_t limit) {
  g_state = {};
  uint64_t cycles = 0;
  while (g_state.verdict == QVVerdict::running && cycles < limit) {
    qv_reset_frame(ctx);
    cycles += qv_run_cycles(ctx, QV_DOTS_PER_FRAME);
  }
  return cycles;
}

// Runs the machine in the interpreter, or translated when a dispatch table is given.
void run_machine(benchmark::State& state, const Machine& machine, int model, Settings settings,
                 const QVDispatchTable* table, uint64_t limit) {
  vxrt_benchmark_fast_tick_enabled = settings.fast_tick ? 1 : 0;
  vxrt_rgb_framebuffer_enabled = settings.frame_conversion ? 1 : 0;
  vxrt_install_dispatch_table(table);
  uint64_t cycles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QVContext* ctx = create_machine(machine, model, settings.audio);
    if (!ctx) {
      state.SkipWithError("savestate not loaded");
      break;
    }
    state.ResumeTiming();
    cycles += run_to_report(ctx, limit);
    state.PauseTiming();
    qv_context_destroy(ctx);
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(cycles) / QV_DOTS_PER_FRAME;
  state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  vxrt_install_dispatch_table(nullptr);
  vxrt_benchmark_fast_tick_enabled = 0;
  vxrt_rgb_framebuffer_enabled = 1;
}

void run_image(benchmark::State& state, const std::string& path, int model, Settings settings,
               const QVDispatchTable* table, uint64_t limit) {
  std::vector<uint8_t> image;
  if (!qv_read_image_file(path.c_str(), &image)) {
    state.SkipWithError("cartridge not found");
    return;
  }
  run_machine(state, {image.data(), image.size(), nullptr}, model, settings, table, limit);
}

void run_cartridge(benchmark::State& state, const char* name, int model, Settings settings) {
  run_image(state, std::string(QV_CONFORMANCE_DIR) + "/" + name, model, settings, nullptr, kCycleLimit);
}

[[maybe_unused]] void run_translated_cartridge(benchmark::State& state, const char* name, int model,
                                              const QVDispatchTable* table) {
  run_image(state, std::string(QV_CONFORMANCE_DIR) + "/" + name, model, kBenchmarkMode, table, kCycleLimit);
}

void run_frame_work(benchmark::State& state, int model, const QVDispatchTable* table) {
  run_image(state, QV_FRAME_WORK_IMAGE, model, kBenchmarkMode, table, kFrameWorkCycles);
}

const QVDispatchTable* const kFrameWork = &frame_work::frame_work__dispatch_table;

void run_sprite_lines(benchmark::State& state, int model) {
  run_image(state, QV_SPRITE_LINES_IMAGE, model, kBenchmarkMode, nullptr, kFrameWorkCycles);
}

void run_level_play(benchmark::State& state, int model, const char* state_file) {
  g_joypad_dpad = kRightPressed;
  run_machine(state, {rom_data, rom_size, state_file}, model, kAsPlayed, &Tolvermoor__USA__Rodevu__dispatch_table,
              kLevelPlayCycles);
  g_joypad_dpad = kNothingPressed;
}

}  // namespace

#define QV_CARTRIDGE_BENCHMARKS(name, image, model)                                                   \
  BENCHMARK_CAPTURE(run_cartridge, name, image, model, kBenchmarkMode)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(run_cartridge, name##_frame_conversion, image, model, kWithFrameConversion)        \
      ->Unit(benchmark::kMillisecond);                                                                  \
  BENCHMARK_CAPTURE(run_cartridge, name##_full_time_base, image, model, kFullTimeBase)                 \
      ->Unit(benchmark::kMillisecond);                                                                  \
  BENCHMARK_CAPTURE(run_cartridge, name##_full_time_base_audio, image, model, kFullTimeBaseWithAudio)  \
      ->Unit(benchmark::kMillisecond)

QV_CARTRIDGE_BENCHMARKS(ld_r_r_monochrome, "cpu/06-ld_r_r.rom", 0);
QV_CARTRIDGE_BENCHMARKS(ld_r_r_colour, "cpu/06-ld_r_r.rom", 1);
BENCHMARK_CAPTURE(run_cartridge, instr_timing_monochrome, "timing/instr_timing.rom", 0, kBenchmarkMode)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(run_frame_work, frame_work_interpreted_monochrome, 0, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_frame_work, frame_work_translated_monochrome, 0, kFrameWork)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_frame_work, frame_work_interpreted_colour, 1, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_frame_work, frame_work_translated_colour, 1, kFrameWork)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_sprite_lines, sprite_lines_monochrome, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_sprite_lines, sprite_lines_colour, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_level_play, level_play_monochrome, 0, QV_LEVEL_STATE_MONOCHROME)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_level_play, level_play_colour, 1, QV_LEVEL_STATE_COLOUR)->Unit(benchmark::kMillisecond);
#ifdef QV_LD_R_R_TRANSLATED
BENCHMARK_CAPTURE(run_translated_cartridge, ld_r_r_translated_monochrome, "cpu/06-ld_r_r.rom", 0,
                  &conformance_cpu_06_ld_r_r::conformance_cpu_06_ld_r_r__dispatch_table)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_translated_cartridge, ld_r_r_translated_colour, "cpu/06-ld_r_r.rom", 1,
                  &conformance_cpu_06_ld_r_r::conformance_cpu_06_ld_r_r__dispatch_table)
    ->Unit(benchmark::kMillisecond);
#endif

BENCHMARK_MAIN();

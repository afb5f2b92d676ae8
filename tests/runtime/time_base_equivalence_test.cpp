// The time base and the PPU may only get faster, never different: every
// conformance cartridge and our own sprite cartridges (named by their source), in
// every setting of the switches that change how time is advanced, give the
// whole-machine digests after every frame, and the PPU trace and "[LCD]"
// lines, that are recorded in data/frame_digests.txt.
// QV_RECORD_FRAME_DIGESTS=1 rewrites that file from the code at hand instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "core/switches.h"
#include "cpu/run_loop.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "ppu/ppu.h"
#include "state/machine_hash.h"
#include "support/audio_temp_dir.h"
#include "support/test_context.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 30;
constexpr int kTracedFrames = 6;
const char* const kTracedCartridges[] = {"cpu/02-interrupts.rom", "timing/instr_timing.rom",
                                        "tests/fixtures/sprite_crowd.asm", "tests/fixtures/sprite_raster.asm"};
// Our own cartridges, which draw sprites on most lines: many to a line, 8x16,
// every priority rule, windows, and register writes in the middle of lines; and
// one that runs in double speed with sound that starts and falls silent, HBlank
// HDMA stalls and a halted CPU.
const std::vector<std::string> kOwnCartridges = {"tests/fixtures/sprite_crowd.asm", "tests/fixtures/sprite_raster.asm",
                                                 "bench/cartridge/sprite_lines.asm",
                                                 "tests/fixtures/double_speed_sound.asm"};

enum class Audio { off, batched, eager };

struct Setting {
  int model;
  bool fast_tick;
  bool scalar_timer;
  Audio audio;

  std::string name() const {
    static const char* const kAudio[] = {"apu-off", "batched-audio", "eager-audio"};
    return std::string(model ? "kqv" : "nqv") + (fast_tick ? "/fast-tick" : "/full-tick") +
           (scalar_timer ? "/scalar-timer" : "/batched-timer") + "/" + kAudio[static_cast<int>(audio)];
  }
};

std::vector<Setting> all_settings() {
  std::vector<Setting> settings;
  for (int model : {0, 1}) {
    for (bool fast_tick : {false, true}) {
      for (bool scalar_timer : {false, true}) {
        for (Audio audio : {Audio::off, Audio::batched, Audio::eager}) {
          settings.push_back({model, fast_tick, scalar_timer, audio});
        }
      }
    }
  }
  return settings;
}

// FNV-1a over 64-bit values or text.
struct Digest {
  uint64_t value = 0xCBF29CE484222325ull;
  void add(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) value = (value ^ static_cast<const uint8_t*>(data)[i]) * 0x100000001B3ull;
  }
  void add(uint64_t v) { add(&v, sizeof v); }
  std::string hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
  }
};

// Puts the time base's switches as the setting wants them, and back afterwards.
struct SwitchGuard {
  explicit SwitchGuard(const Setting& setting) {
    vxrt_benchmark_fast_tick_enabled = setting.fast_tick;
    vxrt_force_scalar_timer = setting.scalar_timer;
    vxrt_force_eager_audio = setting.audio == Audio::eager;
  }
  ~SwitchGuard() {
    vxrt_benchmark_fast_tick_enabled = 0;
    vxrt_force_scalar_timer = 0;
    vxrt_force_eager_audio = 0;
  }
};

std::vector<uint8_t> read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Runs frames as the frame loop does (budgets of one frame) and digests the
// whole machine after each.
std::string run_digest(const std::vector<uint8_t>& image, const Setting& setting, int frames) {
  const SwitchGuard switches(setting);
  const QVConfig config = test_config(setting.model, 0, setting.audio == Audio::off ? 0 : 1);
  QVContextPtr ctx(qv_context_create(&config));
  qv_context_start_rom(ctx.get(), image.data(), image.size());
  Digest digest;
  for (int frame = 0; frame < frames; ++frame) {
    qv_reset_frame(ctx.get());
    qv_run_cycles(ctx.get(), QV_DOTS_PER_FRAME);
    digest.add(qv_machine_hash(ctx.get()));
  }
  return digest.hex();
}

// The PPU trace text and the "[LCD]" lines of a run on the full time base.
std::string trace_digest(const std::vector<uint8_t>& image, int model) {
  ScopedTempDir dir;
  std::free(vxrt_ppu_trace_filename);
  vxrt_ppu_trace_filename = strdup("ppu.log");
  vxrt_log_lcd_transitions = 1;
  testing::internal::CaptureStderr();
  run_digest(image, {model, false, false, Audio::batched}, kTracedFrames);
  const std::string lcd_lines = testing::internal::GetCapturedStderr();
  vxrt_log_lcd_transitions = 0;
  std::free(vxrt_ppu_trace_filename);
  vxrt_ppu_trace_filename = nullptr;
  const std::vector<uint8_t> trace = read_file("ppu.log");
  Digest digest;
  digest.add(trace.data(), trace.size());
  digest.add(lcd_lines.data(), lcd_lines.size());
  return digest.hex();
}

std::vector<std::string> conformance_cartridges() {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::recursive_directory_iterator it(QV_CONFORMANCE_DIR, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".rom") names.push_back(fs::relative(it->path(), QV_CONFORMANCE_DIR).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A conformance cartridge's image, or one of ours assembled from its source.
std::vector<uint8_t> cartridge_image(const std::string& name) {
  if (!name.ends_with(".asm")) return read_file(fs::path(QV_CONFORMANCE_DIR) / name);
  const QVAsmResult assembled = qv_assemble_file((fs::path(QV_SOURCE_DIR) / name).string(), {});
  for (const QVAsmDiagnostic& diagnostic : assembled.diagnostics) ADD_FAILURE() << qv_asm_format(diagnostic);
  return assembled.image;
}

bool traced(const std::string& name) {
  return std::find(std::begin(kTracedCartridges), std::end(kTracedCartridges), name) != std::end(kTracedCartridges);
}

// Every digest of one cartridge from the code at hand, keyed as in the file.
std::map<std::string, std::string> current_digests(const std::string& name) {
  const std::vector<uint8_t> image = cartridge_image(name);
  std::map<std::string, std::string> digests;
  for (const Setting& setting : all_settings()) digests[name + " " + setting.name()] = run_digest(image, setting, kFrames);
  if (traced(name)) {
    for (int model : {0, 1}) digests[name + " trace/" + (model ? "kqv" : "nqv")] = trace_digest(image, model);
  }
  return digests;
}

const fs::path kExpectationFile = fs::path(QV_TEST_DATA_DIR) / "frame_digests.txt";

std::map<std::string, std::string> recorded_digests() {
  std::map<std::string, std::string> digests;
  std::ifstream file(kExpectationFile);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t last_space = line.rfind(' ');
    digests[line.substr(0, last_space)] = line.substr(last_space + 1);
  }
  return digests;
}

// Replaces the cartridge's entries in the file.
void record(const std::map<std::string, std::string>& digests) {
  std::map<std::string, std::string> all = recorded_digests();
  for (const auto& [key, digest] : digests) all[key] = digest;
  std::ofstream file(kExpectationFile);
  file << "# Whole-machine digests after each of " << kFrames << " frames of every conformance cartridge in every\n"
       << "# setting, and digests of " << kTracedFrames << " frames of PPU trace and [LCD] lines.\n"
       << "# Our own cartridges are named by their source.\n";
  for (const auto& [key, digest] : all) file << key << " " << digest << "\n";
}

class TimeBaseEquivalence : public testing::TestWithParam<std::string> {};

TEST_P(TimeBaseEquivalence, EverySettingGivesTheRecordedDigests) {
  const std::map<std::string, std::string> digests = current_digests(GetParam());
  if (std::getenv("QV_RECORD_FRAME_DIGESTS")) {
    record(digests);
    GTEST_SKIP() << "recorded " << digests.size() << " digests in " << kExpectationFile;
  }
  const std::map<std::string, std::string> expected = recorded_digests();
  for (const auto& [key, digest] : digests) {
    const auto found = expected.find(key);
    if (found == expected.end()) {
      ADD_FAILURE() << key << ": no recorded digest";
    } else {
      EXPECT_EQ(digest, found->second) << key;
    }
  }
}

std::string test_name(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.rfind('.'));
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Conformance, TimeBaseEquivalence, testing::ValuesIn(conformance_cartridges()), test_name);
INSTANTIATE_TEST_SUITE_P(Own, TimeBaseEquivalence, testing::ValuesIn(kOwnCartridges), test_name);

}  // namespace

// qv_conformance [--model nqv|kqv] [--max-frames N] [--quiet] [--dump-ppm FILE] IMAGE
//
// Runs a conformance cartridge from its post-boot state, purely in the
// interpreter, until it reports a verdict or the frame limit is reached.
// Exit status: 0 passed, 1 failed, 2 timed out, 3 unreadable or invalid image.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/run_loop.h"
#include "image_file.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "memory/cartridge_header.h"
#include "ppm.h"
#include "ppu/ppu.h"
#include "verdict.h"

namespace {

constexpr int kExitPassed = 0;
constexpr int kExitFailed = 1;
constexpr int kExitTimeout = 2;
constexpr int kExitBadImage = 3;

struct Options {
  const char* image = nullptr;
  const char* model = nullptr;  // null: from the cartridge header
  const char* dump_ppm = nullptr;
  unsigned long max_frames = 3000;
  bool quiet = false;
};

QVVerdictState g_state;
bool g_echo = true;

void on_serial_byte(QVContext*, uint8_t byte) { qv_verdict_note_serial_byte(&g_state, byte, g_echo); }

void usage() {
  std::fprintf(stderr, "usage: qv_conformance [--model nqv|kqv] [--max-frames N] [--quiet] [--dump-ppm FILE] IMAGE\n");
}

bool parse_options(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (std::strcmp(arg, "--quiet") == 0) {
      options->quiet = true;
    } else if (std::strcmp(arg, "--model") == 0 && has_value) {
      options->model = argv[++i];
      if (std::strcmp(options->model, "nqv") != 0 && std::strcmp(options->model, "kqv") != 0) return false;
    } else if (std::strcmp(arg, "--max-frames") == 0 && has_value) {
      char* end = nullptr;
      options->max_frames = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0' || options->max_frames == 0) return false;
    } else if (std::strcmp(arg, "--dump-ppm") == 0 && has_value) {
      options->dump_ppm = argv[++i];
    } else if (arg[0] == '-' || options->image) {
      return false;
    } else {
      options->image = arg;
    }
  }
  return options->image != nullptr;
}

// Bit 7 of the header's colour flag marks a cartridge that supports the colour model.
bool supports_colour(const std::vector<uint8_t>& image) {
  return image.size() > QV_HEADER_COLOUR_FLAG && (image[QV_HEADER_COLOUR_FLAG] & 0x80);
}

// The colour model when asked, or when the header marks colour support.
int choose_model(const Options& options, const std::vector<uint8_t>& image) {
  if (options.model) return std::strcmp(options.model, "kqv") == 0 ? 1 : 0;
  const uint8_t support = image.size() > QV_HEADER_COLOUR_FLAG ? image[QV_HEADER_COLOUR_FLAG] : 0;
  return support == 0x80 || support == 0xC0 ? 1 : 0;
}

// The colour model runs a cartridge without colour support in compatibility
// mode, as the console itself does, so the cartridge starts with the registers
// and palettes it expects.
QVContext* create_machine(const std::vector<uint8_t>& image, int model) {
  QVConfig config = {};
  config.model = model;
  config.kqv_supported = supports_colour(image) ? 1 : 0;
  config.kqv_compatibility_mode = model == 1 && !supports_colour(image) ? 1 : 0;
  config.audio_enabled = 1;
  config.serial_enabled = 1;
  config.unused_12 = 100;
  QVContext* ctx = qv_context_create(&config);
  if (!ctx) return nullptr;
  QVPlatformCallbacks callbacks = {};
  callbacks.serial_byte = on_serial_byte;
  qv_set_platform_callbacks(ctx, &callbacks);
  if (!qv_context_start_rom(ctx, image.data(), image.size())) {
    qv_context_destroy(ctx);
    return nullptr;
  }
  return ctx;
}

// Frame after frame, each call bounded so that stretches with the LCD off return.
unsigned long run_until_verdict(QVContext* ctx, unsigned long max_frames) {
  unsigned long frame = 0;
  while (frame < max_frames && g_state.verdict == QVVerdict::running) {
    qv_reset_frame(ctx);
    qv_run_cycles(ctx, QV_DOTS_PER_FRAME);
    ++frame;
    qv_verdict_check(&g_state, ctx);
  }
  return frame;
}

// Serial text was echoed as it arrived; the cartridge-RAM text is printed now.
void print_text(const Options& options) {
  if (options.quiet) return;
  std::fputs(g_state.memory_text.c_str(), stdout);
  const std::string& printed = g_state.memory_text.empty() ? g_state.serial_text : g_state.memory_text;
  if (!printed.empty() && printed.back() != '\n') std::fputc('\n', stdout);
}

int report(const Options& options, unsigned long frames) {
  print_text(options);
  switch (g_state.verdict) {
    case QVVerdict::passed:
      std::printf("PASS %s\n", options.image);
      return kExitPassed;
    case QVVerdict::failed:
      std::printf("FAIL %s: %s\n", options.image, g_state.reason.c_str());
      return kExitFailed;
    case QVVerdict::running:
      break;
  }
  std::printf("TIMEOUT %s after %lu frames\n", options.image, frames);
  return kExitTimeout;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse_options(argc, argv, &options)) {
    usage();
    return kExitBadImage;
  }
  std::vector<uint8_t> image;
  if (!qv_read_image_file(options.image, &image)) {
    std::fprintf(stderr, "qv_conformance: cannot read a cartridge image of 1 byte to 32 MiB from %s\n",
                 options.image);
    return kExitBadImage;
  }
  g_echo = !options.quiet;
  vxrt_test_breakpoint_enabled = 1;
  QVContext* ctx = create_machine(image, choose_model(options, image));
  if (!ctx) {
    std::fprintf(stderr, "qv_conformance: cannot create a machine for %s\n", options.image);
    return kExitBadImage;
  }
  const unsigned long frames = run_until_verdict(ctx, options.max_frames);
  int status = report(options, frames);
  if (options.dump_ppm && ctx->ppu &&
      !qv_write_ppm(options.dump_ppm, ppu_get_framebuffer(ctx->ppu), QV_SCREEN_WIDTH, QV_SCREEN_HEIGHT)) {
    std::fprintf(stderr, "qv_conformance: cannot write %s\n", options.dump_ppm);
    status = kExitFailed;
  }
  qv_context_destroy(ctx);
  return status;
}

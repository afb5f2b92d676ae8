/*
 * Chooses, opens and closes two optional trace files. Paths and the frame window live in
 * process-wide variables, the open handles in each context, so the paths must be set before a
 * context opens its files. A file that cannot be opened leaves a null handle and prints no
 * message.
 */
#include "core/trace_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/context.h"
#include "core/switches.h"

namespace {

uint64_t parse_unsigned(const char* text) {
  uint64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + static_cast<uint64_t>(*text - '0');
  return value;
}

// "100-200" sets start 100 and end 200; "100" alone sets both to 100.
void load_frame_window(const char* frames) {
  const char* dash = std::strchr(frames, '-');
  vxrt_ppu_trace_start_frame = parse_unsigned(frames);
  vxrt_ppu_trace_end_frame = dash ? parse_unsigned(dash + 1) : vxrt_ppu_trace_start_frame;
}

}  // namespace

void vxrt_set_trace_file(const char* path) {
  std::free(vxrt_trace_filename);
  vxrt_trace_filename = path ? strdup(path) : nullptr;
}

void vxrt_load_ppu_trace_config() {
  if (vxrt_ppu_trace_config_loaded) return;
  // Set before reading, so later calls change nothing even when neither variable was present.
  vxrt_ppu_trace_config_loaded = 1;
  const char* file = std::getenv("VXRT_PPU_TRACE");
  if (file && file[0]) {
    std::free(vxrt_ppu_trace_filename);
    vxrt_ppu_trace_filename = strdup(file);
  }
  const char* frames = std::getenv("VXRT_PPU_TRACE_FRAMES");
  if (frames && frames[0]) load_frame_window(frames);
}

void vxrt_open_trace_files(QVContext* ctx) {
  if (vxrt_trace_filename) {
    ctx->entry_trace_file = std::fopen(vxrt_trace_filename, "w");
    if (ctx->entry_trace_file) {
      // Set only with an open file; the dispatcher logs entries only while this is 1.
      ctx->entry_trace_active = 1;
      std::fprintf(stderr, "[VXRT] Tracing entry points to %s\n", vxrt_trace_filename);
    }
  }
  if (vxrt_ppu_trace_filename) {
    ctx->ppu_trace_file = std::fopen(vxrt_ppu_trace_filename, "w");
    if (ctx->ppu_trace_file) {
      std::fprintf(stderr, "[VXRT] Tracing PPU state to %s (frames %llu-%llu)\n", vxrt_ppu_trace_filename,
                   static_cast<unsigned long long>(vxrt_ppu_trace_start_frame),
                   static_cast<unsigned long long>(vxrt_ppu_trace_end_frame));
    }
  }
}

void vxrt_close_trace_files(QVContext* ctx) {
  if (ctx->entry_trace_file) std::fclose(ctx->entry_trace_file);
  if (ctx->ppu_trace_file) std::fclose(ctx->ppu_trace_file);
  // Cleared so that a second call does not close the same file twice.
  ctx->entry_trace_file = nullptr;
  ctx->ppu_trace_file = nullptr;
  ctx->entry_trace_active = 0;
}

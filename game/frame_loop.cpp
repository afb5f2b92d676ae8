// The frame loop: run slices until the PPU finishes a frame, polling events after
// each; unfinished stretches longer than a frame are shown and paced as they go;
// then the frame is presented and paced. Battery RAM is written as it settles.

#include <SDL.h>

#include <cstdio>

#include "battery_autosave.h"
#include "core/context.h"
#include "cpu/run_loop.h"
#include "machine/machine.h"
#include "platform_sdl/platform.h"
#include "ppu/ppu.h"
#include "run_loops.h"
#include "serial_stdout.h"

const QVFrameLoopHost QV_PLATFORM_FRAME_LOOP_HOST = {qv_platform_poll_events, qv_platform_vsync};

namespace {

struct FrameTimes {
  double emulation_ms = 0.0;
  double render_ms = 0.0;
  double upload_ms = 0.0;
  double compose_ms = 0.0;
  double present_ms = 0.0;
};

void add_presentation_times(FrameTimes* times) {
  QVPlatformTimingInfo timing = {};
  qv_platform_get_timing_info(&timing);
  times->upload_ms += timing.upload_ms;
  times->compose_ms += timing.compose_ms;
  times->present_ms += timing.present_ms;
  times->render_ms += timing.render_ms;
}

// The picture of a frame still being drawn: the LCD-off picture while the LCD is
// off, else the frame buffer as it stands (the host shows its last finished frame).
void present_unfinished(QVContext* ctx) {
  if (ctx->lcd_off || (ctx->io[QV_IO_LCDC] & 0x80) == 0) {
    qv_platform_render_lcd_off_frame();
  } else if (const uint32_t* frame = qv_get_framebuffer(ctx)) {
    qv_platform_present_framebuffer(frame);
  }
}

void log_frame(const QVContext* ctx, uint64_t number, const FrameTimes& times) {
  std::fprintf(stderr,
               "[FRAME] #%llu emu=%.3fms render=%.3fms upload=%.3fms compose=%.3fms present=%.3fms cycles=%u "
               "fallbacks=%u interp_instr=%llu interp_cycles=%llu first=%03X:%04X last=%03X:%04X "
               "total_fallbacks=%llu lcd_off_cycles=%u lcd_transitions=%u lcd_spans=%u last_lcd_off_span=%u\n",
               static_cast<unsigned long long>(number), times.emulation_ms, times.render_ms, times.upload_ms,
               times.compose_ms, times.present_ms, ctx->frame_cycles, ctx->frame_fallbacks,
               static_cast<unsigned long long>(ctx->frame_interpreter_instructions),
               static_cast<unsigned long long>(ctx->frame_interpreter_cycles), ctx->frame_first_fallback_bank,
               ctx->frame_first_fallback_address, ctx->frame_last_fallback_bank, ctx->frame_last_fallback_address,
               static_cast<unsigned long long>(ctx->dispatch_fallbacks), ctx->lcd_off_cycles, ctx->lcd_transitions,
               ctx->lcd_spans, ctx->last_lcd_off_span);
}

// What the loop keeps from frame to frame.
struct FrameRun {
  const QVLauncherOptions& options;
  const QVFrameLoopHost& host;
  BatteryAutosave autosave;
};

// Runs one frame's slices; false when the run ends (verdict, quit, exit signal,
// or a frame-limited run's frame that does not finish).
bool run_frame_slices(QVContext* ctx, FrameRun* run, uint64_t number, FrameTimes* times, uint32_t* paced) {
  while (!ctx->frame_done) {
    const bool smooth = qv_platform_get_smooth_lcd_transitions();
    const uint32_t before = ctx->frame_cycles;
    const double start = performance_counter_ms();
    qv_run_cycles(ctx, smooth ? QV_DOTS_PER_FRAME : QV_LONGEST_UNFINISHED_FRAME);
    times->emulation_ms += performance_counter_ms() - start;
    const uint32_t advanced = ctx->frame_cycles - before;
    if (run->options.stop_on_serial_verdict && vxrt_serial_verdict_seen) return false;
    if (!run->host.poll_events(ctx)) return false;
    // The pump changes the frame's cycles only by loading a state: what was paced
    // belonged to the frame left behind.
    const bool state_loaded = ctx->frame_cycles != before + advanced;
    if (state_loaded) *paced = 0;
    if (smooth && !ctx->frame_done && advanced >= QV_DOTS_PER_FRAME) {
      present_unfinished(ctx);
      add_presentation_times(times);
      run->host.vsync(advanced);
      if (!state_loaded) *paced += advanced;
    }
    save_battery_ram_when_due(ctx, &run->autosave, SDL_GetTicks64());
    if (unfinished_frame_ends_run(ctx, run->options, number)) return false;
  }
  return true;
}

}  // namespace

bool unfinished_frame_ends_run(const QVContext* ctx, const QVLauncherOptions& options, uint64_t number) {
  if (options.frame_limit == 0 || ctx->frame_done || ctx->frame_cycles < QV_LONGEST_UNFINISHED_FRAME) return false;
  std::fprintf(stderr,
               "[LIMIT] Frame %llu unfinished after %u frames' time with the LCD off; ending before frame limit %llu\n",
               static_cast<unsigned long long>(number), QV_LONGEST_UNFINISHED_FRAME / QV_DOTS_PER_FRAME,
               static_cast<unsigned long long>(options.frame_limit));
  return true;
}

void run_frame_loop(QVContext* ctx, const QVLauncherOptions& options, const QVFrameLoopHost& host) {
  FrameRun run = {options, host, BatteryAutosave(ctx->eram, ctx->eram_size)};
  for (uint64_t number = 1;; ++number) {
    FrameTimes times;
    uint32_t paced = 0;
    qv_reset_frame(ctx);
    ctx->stopped = 0;
    if (!run_frame_slices(ctx, &run, number, &times, &paced)) return;
    const uint32_t remaining = ctx->frame_cycles > paced ? ctx->frame_cycles - paced : 0;
    if (const uint32_t* frame = qv_get_framebuffer(ctx)) qv_platform_render_frame(frame);
    add_presentation_times(&times);
    const bool slow = options.slow_frame_ms > 0 && times.emulation_ms + times.render_ms >= options.slow_frame_ms;
    if (slow || (options.log_frame_fallbacks && ctx->frame_fallbacks != 0)) log_frame(ctx, number, times);
    double wait_ms = 0.0;
    if (remaining > 0) {
      host.vsync(remaining);
      QVPlatformTimingInfo timing = {};
      qv_platform_get_timing_info(&timing);
      wait_ms = timing.vsync_ms;
    }
    if (options.slow_vsync_ms > 0 && wait_ms >= options.slow_vsync_ms) {
      std::fprintf(stderr, "[VSYNC] #%llu wait=%.3fms cycles=%u\n", static_cast<unsigned long long>(number), wait_ms,
                   remaining);
    }
    if (options.frame_limit != 0 && number == options.frame_limit) {
      std::fprintf(stderr, "[LIMIT] Reached frame limit %llu\n", static_cast<unsigned long long>(options.frame_limit));
      return;
    }
  }
}

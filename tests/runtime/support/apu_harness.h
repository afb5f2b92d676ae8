#pragma once
// A context with a real APU, driven through the sound registers and timed
// spans, with every emitted sample recorded per context.

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "apu/apu.h"
#include "apu/audio_diagnostics.h"
#include "core/context.h"
#include "machine/machine.h"

using StereoSample = std::pair<int16_t, int16_t>;

inline std::map<const QVContext*, std::vector<StereoSample>>& recorded_samples() {
  static std::map<const QVContext*, std::vector<StereoSample>> samples;
  return samples;
}

inline void record_sample(QVContext* ctx, int16_t left, int16_t right) {
  recorded_samples()[ctx].emplace_back(left, right);
}

// Creates a context with audio, installs the recording callback and keeps the
// divider and odd-cycle carry consistent across spans.
struct ApuHarness {
  QVContext* ctx = nullptr;
  uint16_t divider = 0;
  uint8_t half_cycle = 0;
  bool double_speed = false;

  ApuHarness() {
    ctx = qv_context_create(nullptr);
    ctx->callbacks.audio_sample = record_sample;
    recorded_samples().erase(ctx);
  }
  ~ApuHarness() {
    recorded_samples().erase(ctx);
    qv_context_destroy(ctx);
  }
  ApuHarness(const ApuHarness&) = delete;
  ApuHarness& operator=(const ApuHarness&) = delete;

  QVApu* apu() const { return ctx->apu; }
  std::vector<StereoSample>& samples() const { return recorded_samples()[ctx]; }

  void write(uint16_t address, uint8_t value) const { qv_audio_write(ctx, address, value); }
  uint8_t read(uint16_t address) const { return qv_audio_read(ctx, address); }
  bool channel_on(int channel) const { return (read(0xFF26) >> (channel - 1)) & 1; }

  void run(uint32_t cycles) {
    qv_audio_step_timed(ctx, divider, cycles, double_speed, half_cycle);
    divider = static_cast<uint16_t>(divider + cycles);
    half_cycle = static_cast<uint8_t>((half_cycle + cycles) & 1);
  }

  // Channel 1 at frequency 0 (one duty step per 8192 cycles), volume 15 and
  // no envelope, heard on both sides at full master volume.
  void start_steady_channel1(uint8_t nr11) const {
    write(0xFF25, 0x11);
    write(0xFF24, 0x77);
    write(0xFF11, nr11);
    write(0xFF12, 0xF0);
    write(0xFF13, 0x00);
    write(0xFF14, 0x80);
  }
};

// Restores the process-wide debug switches a test may have changed.
struct AudioDebugSwitchGuard {
  ~AudioDebugSwitchGuard() {
    qv_audio_set_debug(false);
    qv_audio_set_debug_trace(false);
    qv_audio_set_debug_capture_seconds(0);
  }
};

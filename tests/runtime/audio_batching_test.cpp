// The time base steps the APU lazily, once per output sample; stepping it after
// every tick instead must give exactly the same samples, at both speeds and
// across sound register writes and DIV writes in the middle of a batch.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "apu/apu.h"
#include "core/switches.h"
#include "machine/machine.h"
#include "memory/bus.h"
#include "support/test_context.h"
#include "timing/time_base.h"

namespace {

using Samples = std::vector<std::pair<int16_t, int16_t>>;
Samples* g_samples = nullptr;

void record(QVContext*, int16_t left, int16_t right) { g_samples->emplace_back(left, right); }
void record_block(QVContext*, const int16_t* frames, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) g_samples->emplace_back(frames[2 * i], frames[2 * i + 1]);
}

enum class HandOver { kEachSample, kBlocks };

// Plays two square channels and noise while random ticks, register writes and
// DIV writes go by, with a stretch in the middle where every DAC is off long
// enough for the output to settle; returns every sample emitted.
Samples play(bool eager, bool double_speed, uint32_t seed, HandOver hand_over = HandOver::kEachSample) {
  Samples samples;
  g_samples = &samples;
  vxrt_force_eager_audio = eager ? 1 : 0;
  QVConfig config = {};
  config.model = 1;
  config.audio_enabled = 1;
  QVContextPtr ctx(qv_context_create(&config));
  ctx->callbacks.audio_sample = record;
  qv_audio_set_block_form(record, hand_over == HandOver::kBlocks ? record_block : nullptr);
  ctx->kqv_double_speed = double_speed;
  const std::pair<uint16_t, uint8_t> setup[] = {
      {0xFF24, 0x77}, {0xFF25, 0xFF}, {0xFF11, 0x80}, {0xFF12, 0xF3}, {0xFF13, 0x20}, {0xFF14, 0x87},
      {0xFF16, 0x40}, {0xFF17, 0xA1}, {0xFF18, 0x90}, {0xFF19, 0xC5}, {0xFF21, 0xF2}, {0xFF22, 0x35},
      {0xFF23, 0x80}, {0xFF10, 0x15},
  };
  for (const auto& [address, value] : setup) qv_write8(ctx.get(), address, value);
  std::mt19937 random(seed);
  for (int step = 0; step < 60000; ++step) {
    qv_tick(ctx.get(), 1 + random() % 24);
    const uint32_t event = random() % 400;
    if (event == 0) qv_write8(ctx.get(), 0xFF04, 0);
    if (event == 1) qv_write8(ctx.get(), 0xFF13, static_cast<uint8_t>(random()));
    if (event == 2) qv_write8(ctx.get(), 0xFF14, 0x86);
    if (step == 20000 || step == 45000) {
      for (const uint16_t dac : {0xFF12, 0xFF17, 0xFF21}) qv_write8(ctx.get(), dac, step == 20000 ? 0x00 : 0xF3);
    }
  }
  vxrt_audio_sync(ctx.get());
  vxrt_force_eager_audio = 0;
  qv_audio_set_block_form(nullptr, nullptr);
  g_samples = nullptr;
  return samples;
}

TEST(AudioBatching, LazyAndEagerSteppingGiveTheSameSamples) {
  for (bool double_speed : {false, true}) {
    for (uint32_t seed : {1u, 7u, 2024u}) {
      const Samples lazy = play(false, double_speed, seed);
      const Samples eager = play(true, double_speed, seed);
      ASSERT_GT(lazy.size(), 1000u);
      EXPECT_EQ(lazy, eager) << "double speed " << double_speed << ", seed " << seed;
      EXPECT_EQ(play(false, double_speed, seed, HandOver::kBlocks), eager)
          << "in blocks, double speed " << double_speed << ", seed " << seed;
    }
  }
}

}  // namespace

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apu/apu.h"
#include "core/context.h"
#include "core/switches.h"
#include "machine/machine.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

constexpr uint8_t kVBlank = 0x01;

// A colour-model context whose PPU has the LCD off and which has no APU, so
// that a tick changes only what the time base itself changes.
class TimeBase : public testing::Test {
 protected:
  void SetUp() override {
    QVConfig config{};
    config.model = 1;
    config.serial_enabled = 1;
    ctx = qv_context_create(&config);
    ASSERT_NE(ctx, nullptr);
    created_ppu = ctx->ppu;
    ctx->ppu = &ppu;
    ctx->apu = nullptr;
  }

  void TearDown() override {
    ctx->ppu = created_ppu;
    ctx->apu = nullptr;
    qv_context_destroy(ctx);
    vxrt_instruction_limit = 0;
    vxrt_instruction_count = 0;
    vxrt_instruction_limit_callback = nullptr;
    vxrt_trace_enabled = 0;
    vxrt_benchmark_fast_tick_enabled = 0;
    vxrt_force_eager_audio = 0;
  }

  void request_interrupt(uint8_t enabled, uint8_t requested) {
    ctx->io[QV_IO_IE] = enabled;
    ctx->io[QV_IO_IF] = requested;
    vxrt_time_base_plain_ticks_changed(ctx);  // as every request and enable does
  }

  // A cartridge image whose header names the given cartridge type.
  void load_cartridge_type(uint8_t type) {
    std::free(ctx->rom);
    ctx->rom = static_cast<uint8_t*>(std::calloc(0x150, 1));
    ctx->rom_size = 0x150;
    ctx->rom[0x147] = type;
  }

  // A tick, then what a reader sees: what the plain ticks left behind brought
  // up to date.
  void tick(uint32_t cpu_cycles) {
    qv_tick(ctx, cpu_cycles);
    vxrt_settle_plain_ticks(ctx);
  }

  // After counters were set by hand: the ticks to come count from there.
  void counters_set_by_hand() {
    vxrt_time_base_counters_set(ctx);
    vxrt_time_base_plain_ticks_changed(ctx);
  }

  // An APU record that is powered on, standing in for the context's own.
  void attach_apu() {
    apu.nr52 = 0x80;
    ctx->apu = &apu;
  }

  QVContext* ctx = nullptr;
  QVPpu* created_ppu = nullptr;
  QVPpu ppu{};
  QVApu apu{};
};

using TimeBaseDeathTest = TimeBase;

TEST_F(TimeBase, DoubleSpeedHalvesTheCountersAndCarriesTheOddCycle) {
  struct Case {
    std::vector<uint32_t> ticks;
    std::vector<uint32_t> advances;
  };
  const Case cases[] = {{{4, 4}, {2, 2}}, {{3, 3}, {1, 2}}, {{1, 1, 1, 1}, {0, 1, 0, 1}}, {{5, 0}, {2, 0}}};
  ctx->kqv_double_speed = 1;
  for (const Case& c : cases) {
    ctx->kqv_system_cycle_remainder = 0;
    counters_set_by_hand();
    for (size_t i = 0; i < c.ticks.size(); ++i) {
      const uint32_t before = ctx->cycles;
      const uint64_t total_before = ctx->total_cycles;
      tick(c.ticks[i]);
      EXPECT_EQ(ctx->cycles - before, c.advances[i]) << "tick " << i << " of " << c.ticks.size();
      EXPECT_EQ(ctx->total_cycles - total_before, c.advances[i]);
    }
  }
}

// Plain ticks move only cycles and the half bit; a register read brings the
// counters and the divider that follow them up to date first.
TEST_F(TimeBase, ARegisterReadSeesWhatPlainTicksLeftBehind) {
  struct Case {
    uint8_t double_speed;
    std::vector<uint32_t> ticks;
    uint32_t cycles;      // time-base cycles
    uint32_t cpu_cycles;  // for the divider
  };
  const Case cases[] = {{0, {4, 4, 8, 12}, 28, 28}, {1, {4, 4, 8, 12}, 14, 28}, {1, {3, 3, 1, 4}, 5, 11}};
  for (const Case& c : cases) {
    ctx->kqv_double_speed = c.double_speed;
    ctx->kqv_system_cycle_remainder = 0;
    ctx->div_counter = 0x00F0;
    counters_set_by_hand();
    qv_tick(ctx, 4);  // out of line: plans the plain ticks after it
    const uint64_t total = ctx->total_cycles;
    const uint16_t divider = ctx->div_counter;
    for (uint32_t cycles : c.ticks) qv_tick(ctx, cycles);
    EXPECT_EQ(ctx->total_cycles, total) << "left behind";
    EXPECT_EQ(qv_read8(ctx, 0xFF04), static_cast<uint8_t>((divider + c.cpu_cycles) >> 8));
    EXPECT_EQ(ctx->total_cycles - total, c.cycles);
    EXPECT_EQ(ctx->div_counter, static_cast<uint16_t>(divider + c.cpu_cycles));
  }
}

TEST_F(TimeBase, NormalSpeedDropsTheOddCycle) {
  ctx->kqv_system_cycle_remainder = 1;
  tick(3);
  EXPECT_EQ(ctx->cycles, 3u);
  EXPECT_EQ(ctx->frame_cycles, 3u);
  EXPECT_EQ(ctx->kqv_system_cycle_remainder, 0);
}

TEST_F(TimeBase, EiTakesEffectAtTheEndOfItsOwnTickOnEveryPath) {
  for (uint8_t benchmark : {0, 1}) {
    SCOPED_TRACE(benchmark ? "benchmark paths" : "full path");
    vxrt_benchmark_fast_tick_enabled = benchmark;
    request_interrupt(kVBlank, kVBlank);
    ctx->ime = 0;
    ctx->stopped = 0;
    ctx->ime_pending = 1;  // EI
    tick(4);
    EXPECT_EQ(ctx->ime, 1);
    EXPECT_EQ(ctx->ime_pending, 0);
    EXPECT_EQ(ctx->stopped, 0) << "the interrupt waits for the next instruction";
    tick(4);
    EXPECT_EQ(ctx->stopped, 1);
  }
}

TEST_F(TimeBase, StallTickedInsideEisTickKeepsTheDelay) {
  request_interrupt(kVBlank, kVBlank);
  ctx->stall_cycles = 32;
  ctx->ime_pending = 1;
  tick(4);
  EXPECT_EQ(ctx->cycles, 36u);
  EXPECT_EQ(ctx->ime, 1);
  EXPECT_EQ(ctx->stopped, 0);
  tick(4);
  EXPECT_EQ(ctx->stopped, 1);
}

TEST_F(TimeBase, SyncTicksThePendingStallAsNestedCpuTime) {
  vxrt_instruction_limit = 1000;
  ctx->kqv_double_speed = 1;
  ctx->cycles = 500;
  ctx->stall_cycles = 64;
  qv_sync(ctx);
  EXPECT_EQ(ctx->cycles, 532u);
  EXPECT_EQ(ctx->last_sync_cycles, 532u);
  EXPECT_EQ(ctx->stall_cycles, 0);
  EXPECT_EQ(ctx->stall_in_progress, 0);
  EXPECT_EQ(vxrt_instruction_count, 1u) << "the stall tick counts toward the limit";

  ctx->stall_cycles = 32;
  ctx->stall_in_progress = 1;
  qv_sync(ctx);
  EXPECT_EQ(ctx->cycles, 532u) << "no stall while one is being ticked";
  EXPECT_EQ(ctx->stall_cycles, 32);
}

void print_summary() { std::fputs("summary\n", stdout); }

TEST_F(TimeBaseDeathTest, InstructionLimitEndsTheProcessWithCodeZero) {
  vxrt_instruction_limit = 100;
  vxrt_instruction_limit_callback = print_summary;
  for (int i = 0; i < 99; ++i) tick(4);
  EXPECT_EQ(vxrt_instruction_count, 99u);
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to standard output
        tick(4);
      },
      testing::ExitedWithCode(0), "Instruction limit reached \\(100\\)\nsummary\n");
}

TEST_F(TimeBase, FrameDoneOrATakeableInterruptStopsTranslatedCode) {
  struct Case {
    uint8_t frame_done, ime, enabled, requested, stopped;
  };
  const Case cases[] = {
      {1, 0, 0x00, 0x00, 1},  // the PPU reached line 144
      {0, 1, 0x01, 0x01, 1},  // VBlank enabled and requested
      {0, 1, 0x1F, 0x10, 1},  // joypad
      {0, 0, 0x01, 0x01, 0},  // interrupts disabled
      {0, 1, 0x02, 0x01, 0},  // requested but not enabled
      {0, 1, 0xE0, 0xE0, 0},  // bits 5-7 are no interrupts
  };
  for (const Case& c : cases) {
    ctx->frame_done = c.frame_done;
    ctx->ime = c.ime;
    ctx->stopped = 0;
    request_interrupt(c.enabled, c.requested);
    tick(4);
    EXPECT_EQ(ctx->stopped, c.stopped) << "frame_done " << int(c.frame_done) << " ime " << int(c.ime) << " IE "
                                       << int(c.enabled) << " IF " << int(c.requested);
  }
}

TEST_F(TimeBase, RunBudgetStopsOnTheTickThatReachesOrPassesIt) {
  struct Case {
    uint32_t start, first, second;
  };
  const Case cases[] = {{1000, 70220, 4}, {0xFFFFFF00u, 70216, 16}};
  for (const Case& c : cases) {
    ctx->cycles = ctx->run_budget_start = c.start;
    ctx->run_budget = QV_DOTS_PER_FRAME;
    ctx->stopped = 0;
    qv_refresh_time_base_deadline(ctx);  // as qv_run_cycles does when it sets a budget
    tick(c.first);
    EXPECT_EQ(ctx->stopped, 0) << "start " << c.start;
    tick(c.second);
    EXPECT_EQ(ctx->stopped, 1) << "start " << c.start;
  }
  ctx->run_budget = 0;
  ctx->stopped = 0;
  tick(100000);
  EXPECT_EQ(ctx->stopped, 0) << "a budget of 0 is none";
}

TEST_F(TimeBase, ClockCountsOnlyOnCartridgesWithAClock) {
  struct Case {
    uint8_t type;
    bool counts;
  };
  const Case cases[] = {{0x0F, true}, {0x10, true}, {0x11, false}, {0x13, false}, {0x1B, false}};
  for (const Case& c : cases) {
    load_cartridge_type(c.type);
    ctx->rtc = {};
    ctx->rtc.active = 1;
    ctx->rtc.last_time = 4194300;
    tick(8);
    EXPECT_EQ(ctx->rtc.s, c.counts ? 1 : 0) << "type " << int(c.type);
    EXPECT_EQ(ctx->rtc.last_time, c.counts ? 4u : 4194300u) << "type " << int(c.type);
  }
  load_cartridge_type(0x10);
  ctx->rtc.active = 0;
  tick(8);
  EXPECT_EQ(ctx->rtc.last_time, 4194300u) << "a halted clock keeps its time";
}

TEST_F(TimeBase, ClockCarriesSecondsIntoMinutesHoursAndDays) {
  struct Time {
    uint8_t s, m, h, dl, dh;
  };
  struct Case {
    Time before, after;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0x00}, {1, 0, 0, 0, 0x00}},
      {{59, 59, 22, 7, 0x00}, {0, 0, 23, 7, 0x00}},
      {{59, 59, 23, 0xFF, 0x00}, {0, 0, 0, 0x00, 0x01}},  // day 255 to 256
      {{59, 59, 23, 0xFF, 0x41}, {0, 0, 0, 0x00, 0xC0}},  // day 511 to 0, carry set, halt bit kept
      {{63, 5, 0, 0, 0x80}, {0, 6, 0, 0, 0x80}},          // a second written out of range rolls over
  };
  load_cartridge_type(0x10);
  for (const Case& c : cases) {
    ctx->rtc.s = c.before.s;
    ctx->rtc.m = c.before.m;
    ctx->rtc.h = c.before.h;
    ctx->rtc.dl = c.before.dl;
    ctx->rtc.dh = c.before.dh;
    ctx->rtc.last_time = 4194304 - 4;
    tick(4);
    const QVRtc& rtc = ctx->rtc;
    EXPECT_EQ(rtc.s, c.after.s);
    EXPECT_EQ(rtc.m, c.after.m);
    EXPECT_EQ(rtc.h, c.after.h);
    EXPECT_EQ(rtc.dl, c.after.dl);
    EXPECT_EQ(rtc.dh, c.after.dh) << "from day " << (c.before.dl | (c.before.dh & 1) << 8);
    EXPECT_EQ(rtc.last_time, 0u);
  }
}

TEST_F(TimeBase, ClockRunsOnTimeBaseCyclesInDoubleSpeed) {
  load_cartridge_type(0x0F);
  ctx->kqv_double_speed = 1;
  tick(8);
  EXPECT_EQ(ctx->rtc.last_time, 4u);
}

// A batch reaches the last sample due before the run can end, with a margin
// of 1024 cycles before the end of the run budget; a batch opened in VBlank's
// first tick (the frame done) ends at its first sample. From accumulator 0
// samples fall due 96, 191, 286 and 381 cycles on (k x 4194304 / 44100 rounded up).
TEST_F(TimeBase, AudioBatchReachesTheLastSampleBeforeTheRunCanEnd) {
  for (const bool frame_done : {false, true}) {
    attach_apu();
    apu.sample_accumulator = 0;
    ctx->kqv_double_speed = 1;
    ctx->kqv_system_cycle_remainder = 1;
    ctx->div_counter = 0x1234;
    ctx->audio_pending_cycles = 0;
    ctx->frame_done = frame_done;
    ctx->run_budget_start = ctx->cycles;
    ctx->run_budget = 1024 + 300;
    counters_set_by_hand();
    tick(8);
    EXPECT_EQ(ctx->audio_pending_cycles, 8u);
    EXPECT_EQ(ctx->audio_cycles_to_sample, frame_done ? 96u - 4 : 286u - 4) << frame_done;
    EXPECT_EQ(ctx->audio_batch_div, 0x1234);
    EXPECT_EQ(ctx->audio_batch_half_cycle, 1);
    EXPECT_EQ(ctx->audio_batch_double_speed, 1);
  }
}

// Before HBlank HDMA stalls a batch that reaches far ends at its next sample:
// from accumulator 0, 100 cycles on, the sample due at 191.
TEST_F(TimeBase, AudioBatchEndsAtItsNextSampleBeforeHblankHdma) {
  attach_apu();
  apu.sample_accumulator = 0;
  counters_set_by_hand();
  for (int i = 0; i < 25; ++i) tick(4);
  ASSERT_GT(ctx->audio_cycles_to_sample, 191u - 100);
  qv_audio_batch_end_at_next_sample(ctx);
  EXPECT_EQ(ctx->audio_pending_cycles, 100u);
  EXPECT_EQ(ctx->audio_cycles_to_sample, 191u - 100);
}

TEST_F(TimeBase, AudioBatchCountsAndFlushesWhenTheSampleFallsDue) {
  attach_apu();
  ctx->audio_pending_cycles = 8;
  ctx->audio_cycles_to_sample = 10;
  ctx->audio_batch_div = 0x0100;
  tick(4);
  EXPECT_EQ(ctx->audio_pending_cycles, 12u);
  EXPECT_EQ(ctx->audio_cycles_to_sample, 6u);
  EXPECT_EQ(ctx->audio_batch_div, 0x0100) << "the batch keeps its starting divider";
  tick(4);
  EXPECT_EQ(ctx->audio_pending_cycles, 16u);
  EXPECT_EQ(ctx->audio_cycles_to_sample, 2u);
  tick(4);
  EXPECT_EQ(ctx->audio_pending_cycles, 0u);
  EXPECT_EQ(ctx->audio_cycles_to_sample, 0u);
}

TEST_F(TimeBase, AudioBatchOpenedAtTheOtherSpeedIsFlushedFirst) {
  attach_apu();
  ctx->audio_pending_cycles = 8;
  ctx->audio_cycles_to_sample = 50;
  ctx->audio_batch_double_speed = 0;
  ctx->kqv_double_speed = 1;
  tick(4);
  // The old span went to the APU; a new batch holds at most this tick.
  const bool reopened = ctx->audio_pending_cycles == 4 && ctx->audio_batch_double_speed == 1;
  EXPECT_TRUE(ctx->audio_pending_cycles == 0 || reopened) << ctx->audio_pending_cycles;
}

TEST_F(TimeBase, EagerAudioStepsTheApuEveryTick) {
  attach_apu();
  vxrt_force_eager_audio = 1;
  ctx->audio_pending_cycles = 8;
  ctx->audio_cycles_to_sample = 50;
  tick(4);
  EXPECT_EQ(ctx->audio_pending_cycles, 0u);
  EXPECT_EQ(ctx->audio_cycles_to_sample, 0u);
}

// The bus, the DIV write, STOP and the savestate writer flush through this.
TEST_F(TimeBase, AudioSyncFlushesAnOpenBatch) {
  ctx->audio_pending_cycles = 8;
  ctx->audio_cycles_to_sample = 50;
  vxrt_audio_sync(ctx);
  EXPECT_EQ(ctx->audio_pending_cycles, 8u) << "nothing to flush into without an APU";
  attach_apu();
  vxrt_audio_sync(ctx);
  EXPECT_EQ(ctx->audio_pending_cycles, 0u);
  EXPECT_EQ(ctx->audio_cycles_to_sample, 0u);
}

uint32_t g_samples_heard = 0;
void count_sample(QVContext*, int16_t, int16_t) { ++g_samples_heard; }

// In double speed a tick of 4 CPU cycles covers 2 time-base cycles, and it leaves
// the inline path only when the audio batch's hand-over falls due in it: the
// tick that hands the batch to the APU.
TEST_F(TimeBase, DoubleSpeedFourCycleTicksLeaveTheInlinePathOncePerHandOver) {
  attach_apu();
  ctx->callbacks.audio_sample = count_sample;
  g_samples_heard = 0;
  ctx->kqv_double_speed = 1;
  counters_set_by_hand();
  uint32_t out_of_line = 0;
  uint32_t hand_overs = 0;
  for (int i = 0; i < 200000; ++i) {
    const uint64_t total = ctx->total_cycles;  // plain ticks leave it behind
    const uint32_t heard = g_samples_heard;
    qv_tick(ctx, 4);
    if (ctx->total_cycles != total) ++out_of_line;
    if (g_samples_heard != heard) ++hand_overs;
  }
  ASSERT_GT(g_samples_heard, 4000u);
  ASSERT_GE(hand_overs, 6u) << "a batch reaches no further than 64000 cycles";
  EXPECT_EQ(out_of_line, hand_overs + 1) << "the first tick plans the plain ticks";
}

// Ticks of 1 and 3 CPU cycles (the interpreter's parts of an access) cover as
// many time-base cycles as CPU cycles at worst: however they fall, no plain tick
// runs past the sample that the batch hands over (its count never wraps).
TEST_F(TimeBase, ShortTicksNeverRunABatchPastItsSample) {
  const std::vector<uint32_t> patterns[] = {{3, 1}, {1, 3, 4}, {7, 1, 3, 1}, {1}, {3}};
  for (const uint8_t double_speed : {0, 1}) {
    for (const auto& pattern : patterns) {
      attach_apu();
      apu.sample_accumulator = 0;
      ctx->callbacks.audio_sample = count_sample;
      g_samples_heard = 0;
      ctx->kqv_double_speed = double_speed;
      ctx->kqv_system_cycle_remainder = 0;
      counters_set_by_hand();
      for (int i = 0; i < 100000; ++i) {
        for (const uint32_t cycles : pattern) tick(cycles);
        ASSERT_LT(ctx->audio_cycles_to_sample, 0x80000000u) << "tick group " << i;
      }
      EXPECT_GT(g_samples_heard, 20u);
    }
  }
}

TEST_F(TimeBase, FourCycleBenchmarkTickMovesOnlyTheCountersAndTheDivider) {
  vxrt_benchmark_fast_tick_enabled = 1;
  vxrt_instruction_limit = 1000;
  load_cartridge_type(0x10);
  ctx->cycles = ctx->last_sync_cycles = 100;
  ctx->div_counter = 0x01FE;
  ctx->lcd_off = 1;
  counters_set_by_hand();
  tick(4);
  EXPECT_EQ(ctx->cycles, 104u);
  EXPECT_EQ(ctx->total_cycles, 4u);
  EXPECT_EQ(ctx->frame_cycles, 4u);
  EXPECT_EQ(ctx->lcd_off_cycles, 4u);
  EXPECT_EQ(ctx->div_counter, 0x0202);
  EXPECT_EQ(ctx->io[QV_IO_DIV], 0x02);
  EXPECT_EQ(ctx->last_sync_cycles, 100u) << "no PPU synchronisation";
  EXPECT_EQ(vxrt_instruction_count, 0u);
  EXPECT_EQ(ctx->rtc.last_time, 0u) << "no clock";
}

TEST_F(TimeBase, FourCycleTickGivesWayAtABoundaryOrATakeableInterrupt) {
  vxrt_benchmark_fast_tick_enabled = 1;
  ctx->cycles = ctx->last_sync_cycles = 1020;  // the tick ends on 1024
  tick(4);
  EXPECT_EQ(ctx->last_sync_cycles, 1024u);

  ctx->cycles = ctx->last_sync_cycles = 2000;
  ctx->ime = 1;
  request_interrupt(kVBlank, kVBlank);
  tick(4);
  EXPECT_EQ(ctx->last_sync_cycles, 2004u);
  EXPECT_EQ(ctx->stopped, 1);
}

TEST_F(TimeBase, BenchmarkTickSynchronisesThePpuOncePer1024Cycles) {
  struct Case {
    uint32_t start, count;
    uint8_t frame_done;
    bool synced;
  };
  const Case cases[] = {
      {100, 8, 0, false}, {1020, 8, 0, true}, {1024, 8, 0, false}, {1016, 8, 0, true},
      {100, 8, 1, false},  // a finished frame waits for the next boundary
      {1020, 8, 1, true},  {5000, 2048, 0, true},
  };
  vxrt_benchmark_fast_tick_enabled = 1;
  vxrt_instruction_limit = 1000;
  for (const Case& c : cases) {
    ctx->cycles = ctx->last_sync_cycles = c.start;
    counters_set_by_hand();
    ctx->frame_done = c.frame_done;
    ctx->stopped = 0;
    tick(c.count);
    EXPECT_EQ(ctx->last_sync_cycles, c.synced ? c.start + c.count : c.start) << "start " << c.start;
    EXPECT_EQ(ctx->stopped, c.synced && c.frame_done ? 1 : 0) << "start " << c.start;
  }
  EXPECT_EQ(vxrt_instruction_count, 0u);
}

TEST_F(TimeBase, BenchmarkSwitchIsIgnoredInDoubleSpeed) {
  vxrt_benchmark_fast_tick_enabled = 1;
  ctx->kqv_double_speed = 1;
  ctx->cycles = ctx->last_sync_cycles = 100;
  tick(4);
  EXPECT_EQ(ctx->last_sync_cycles, 102u);
}

TEST_F(TimeBase, LcdOffCyclesAreCountedInTimeBaseCycles) {
  ctx->lcd_off = 1;
  tick(8);
  ctx->kqv_double_speed = 1;
  tick(8);
  EXPECT_EQ(ctx->lcd_off_cycles, 12u);
  EXPECT_EQ(ctx->total_lcd_off_cycles, 12u);
  ctx->lcd_off = 0;
  tick(8);
  EXPECT_EQ(ctx->lcd_off_cycles, 12u);
}

TEST_F(TimeBase, TickTraceLineEvery10000Cycles) {
  vxrt_trace_enabled = 1;
  ctx->cycles = 0x80000000u;
  ctx->pc = 0x0150;
  ctx->ime = 1;
  request_interrupt(0x00, 0xE1);
  testing::internal::CaptureStderr();
  tick(4);
  tick(4);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log, "[TICK] Cycles: 2147483648, PC: 0x0150, IME: 1, IF: 0xE1, IE: 0x00\n");
}

}  // namespace

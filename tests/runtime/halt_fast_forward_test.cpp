// The halted CPU's fast-forward: its steps, and that it wakes the CPU on the same
// cycle and in the same state as stepping it 4 cycles at a time.

#include <gtest/gtest.h>

#include <random>

#include "core/switches.h"
#include "cpu/halt_fast_forward.h"
#include "cpu/run_loop.h"
#include "machine/machine.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "state/machine_hash.h"
#include "support/rom_context.h"
#include "timing/time_base.h"

namespace {

QVContextPtr halted_machine(int model, bool audio = false) {
  const QVConfig config = test_config(model, 0, audio ? 1 : 0);
  QVContextPtr ctx(qv_context_create(&config));
  const TestRom rom;
  qv_context_start_rom(ctx.get(), rom.bytes.data(), rom.bytes.size());
  ctx->halted = 1;
  return ctx;
}

// What the run loop does with a halted CPU, with its ticks as a parameter: tick
// until an enabled interrupt is requested (the CPU wakes there), the frame ends
// or the budget is spent (FFFFFFFF: none); then bring the machine up to date.
template <typename Ticks>
void run_halted(QVContext* ctx, uint32_t budget, Ticks ticks) {
  const uint32_t start = ctx->cycles;
  while (!ctx->frame_done && ctx->cycles - start < budget && !qv_pending_interrupts(ctx)) {
    ctx->stopped = 0;
    ticks(ctx, budget, start);
  }
  vxrt_time_base_catch_up(ctx);
}

void four_cycles(QVContext* ctx, uint32_t, uint32_t) { qv_tick(ctx, 4); }

struct HaltStepCase {
  const char* name;
  int model;
  uint32_t mode;
  uint8_t visible_mode;
  uint32_t mode_cycles;
  uint8_t line;
  bool benchmark;
  uint32_t budget;
  uint32_t expected;
};

// Steps straight from PPU states: whole 4-cycle steps through the next event.
TEST(HaltFastForward, StepsThroughTheNextPpuEvent) {
  const HaltStepCase cases[] = {
      {"mode 2 at dot 10", 0, QV_PPU_OAM_SCAN, 2, 10, 5, false, 0, 72},
      {"line 1 after LCD on: OAM source at dot 3", 0, QV_PPU_OAM_SCAN, 0, 0, 1, false, 0, 4},
      {"colour model never skips", 1, QV_PPU_OAM_SCAN, 2, 10, 5, false, 0, 4},
      {"mode 3 at least one dot per pixel left", 0, QV_PPU_DRAWING, 3, 30, 5, false, 0, 160},
      {"HBlank to LY's change one dot early", 0, QV_PPU_HBLANK, 0, 4, 5, false, 0, 200},
      {"VBlank line 153 before dot 4", 0, QV_PPU_VBLANK, 1, 1, 153, false, 0, 4},
      {"VBlank line to its end", 0, QV_PPU_VBLANK, 1, 56, 150, false, 0, 400},
      {"benchmark: line 10 dot 100 to VBlank", 0, QV_PPU_DRAWING, 3, 20, 10, true, 0, 61004},
      {"bounded, 6 cycles left", 0, QV_PPU_OAM_SCAN, 2, 10, 5, false, 6, 8},
      {"bounded, 3 cycles left", 0, QV_PPU_OAM_SCAN, 2, 10, 5, false, 3, 4},
  };
  for (const HaltStepCase& test : cases) {
    QVContextPtr ctx = halted_machine(test.model);
    QVPpu* ppu = ctx->ppu;
    ppu->mode = test.mode;
    ppu->visible_mode = test.visible_mode;
    ppu->irq_mode = static_cast<uint8_t>(test.visible_mode);
    ppu->mode_cycles = test.mode_cycles;
    ppu->line = test.line;
    ppu->hblank_dots = 204;
    ppu->mode3_dots = 172;
    ppu->pixel_x = 0;
    ctx->io[QV_IO_IE] = 0x01;
    ctx->io[QV_IO_IF] = 0x00;
    vxrt_benchmark_fast_tick_enabled = test.benchmark;
    EXPECT_EQ(vxrt_halted_step(ctx.get(), test.budget, ctx->cycles), test.expected) << test.name;
    vxrt_benchmark_fast_tick_enabled = 0;
  }
}

TEST(HaltFastForward, AnythingElseRunningKeepsFourCycleSteps) {
  QVContextPtr ctx = halted_machine(QV_TEST_MONOCHROME);
  ctx->ppu->mode = QV_PPU_OAM_SCAN;
  ctx->ppu->visible_mode = QV_PPU_OAM_SCAN;
  ctx->ppu->mode_cycles = 10;
  ASSERT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 72u);
  ctx->io[QV_IO_TAC] = 0x04;
  EXPECT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 4u) << "timer running";
  ctx->io[QV_IO_TAC] = 0;
  ctx->serial_active = 1;
  EXPECT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 4u) << "serial transfer";
  ctx->serial_active = 0;
  ctx->io[QV_IO_LCDC] = 0x00;
  EXPECT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 4u) << "LCD off";
}

// The start-up line lasts 452 dots and line 1's OAM source rises at its dot 3,
// inside the 4-cycle step that ends 456 cycles after the switch.
TEST(HaltFastForward, OamSourceAfterLcdOnWakesAsSteppingDoes) {
  QVContextPtr ctx = halted_machine(QV_TEST_MONOCHROME);
  qv_write8(ctx.get(), 0xFF40, 0x11);
  qv_write8(ctx.get(), 0xFF41, 0x20);
  qv_write8(ctx.get(), 0xFFFF, 0x02);
  qv_write8(ctx.get(), 0xFF40, 0x91);
  qv_write8(ctx.get(), 0xFF0F, 0x00);
  const uint32_t start = ctx->cycles;
  run_halted(ctx.get(), 0xFFFFFFFF, vxrt_tick_halted_cpu);
  EXPECT_EQ(ctx->cycles - start, 456u);
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x02, 0x02);
}

// Advances a machine by cycles in ticks of random lengths.
void advance(QVContext* ctx, std::mt19937& random, uint32_t cycles) {
  while (cycles > 0) {
    const uint32_t step = std::min<uint32_t>(cycles, 1 + random() % 400);
    qv_tick(ctx, step);
    cycles -= step;
  }
}

// A picture with sprites and the window, so that drawing takes varying time.
void random_scene(QVContext* ctx, std::mt19937& random) {
  for (size_t i = 0; i < QV_OAM_SIZE; ++i) ctx->oam[i] = static_cast<uint8_t>(random());
  qv_write8(ctx, 0xFF43, static_cast<uint8_t>(random()));
  qv_write8(ctx, 0xFF4A, static_cast<uint8_t>(random() % 160));
  qv_write8(ctx, 0xFF4B, static_cast<uint8_t>(random() % 170));
  qv_write8(ctx, 0xFF40, static_cast<uint8_t>(0x80 | (random() & 0x7F)));
}

// A machine somewhere in a frame, with the LCD on or off or just switched on,
// random STAT sources and LYC, maybe a running timer, serial transfer, OAM DMA
// or sound, random enabled interrupts and none requested, halted. The same seed
// gives the same machine.
QVContextPtr random_halted_machine(uint32_t seed) {
  std::mt19937 random(seed);
  const int model = static_cast<int>(random() % 2);
  const bool audio = random() % 2;
  QVContextPtr ctx = halted_machine(model, audio);
  QVContext* c = ctx.get();
  c->kqv_double_speed = model == 1 && random() % 2;
  random_scene(c, random);
  advance(c, random, random() % 140000);
  if (random() % 3 == 0) {
    qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] & 0x7F);
    advance(c, random, random() % 2000);
    if (random() % 2) qv_write8(c, 0xFF40, c->io[QV_IO_LCDC] | 0x80);
  }
  advance(c, random, random() % 1000);
  qv_write8(c, 0xFF41, static_cast<uint8_t>(random() & 0x78));
  qv_write8(c, 0xFF45, static_cast<uint8_t>(random() % 156));
  if (random() % 4 == 0) {
    qv_write8(c, 0xFF05, static_cast<uint8_t>(0xFF - random() % 8));
    qv_write8(c, 0xFF07, static_cast<uint8_t>(0x04 | (random() & 3)));
  }
  if (random() % 6 == 0) qv_write8(c, 0xFF02, 0x81);
  if (random() % 8 == 0) qv_write8(c, 0xFF46, 0xC0);
  if (audio && random() % 2) {
    qv_write8(c, 0xFF12, 0xF3);
    qv_write8(c, 0xFF14, 0x87);
  }
  qv_write8(c, 0xFFFF, static_cast<uint8_t>(random() & 0x1F));
  qv_write8(c, 0xFF0F, 0x00);
  c->ime = random() % 2;
  return ctx;
}

// The whole machine after each of several wakes, fast-forwarded and stepped, in
// bounded runs of random budgets (not all multiples of 4) and with batched and
// eager audio.
TEST(HaltFastForward, WakesOnTheCycleAndInTheStateOfStepping) {
  for (uint32_t seed = 1; seed <= 160; ++seed) {
    vxrt_force_eager_audio = seed % 5 == 0;
    QVContextPtr skipped = random_halted_machine(seed);
    QVContextPtr stepped = random_halted_machine(seed);
    std::mt19937 random(seed);
    for (int wake = 0; wake < 6; ++wake) {
      const uint32_t budget = 1 + random() % 80000;
      run_halted(skipped.get(), budget, vxrt_tick_halted_cpu);
      run_halted(stepped.get(), budget, four_cycles);
      ASSERT_EQ(skipped->cycles, stepped->cycles) << "seed " << seed << ", wake " << wake;
      ASSERT_EQ(qv_machine_hash(skipped.get()), qv_machine_hash(stepped.get())) << "seed " << seed << ", wake " << wake;
      for (QVContext* ctx : {skipped.get(), stepped.get()}) {
        qv_write8(ctx, 0xFF0F, 0x00);
        if (ctx->frame_done) qv_reset_frame(ctx);
      }
    }
  }
  vxrt_force_eager_audio = 0;
}

}  // namespace

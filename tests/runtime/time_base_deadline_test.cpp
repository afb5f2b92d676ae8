// The full time base's deadline: the PPU is left behind between its events and
// brought up to date by whatever looks at it, and a machine ticked that way
// stays the machine that is brought fully up to date on every tick.

#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "core/switches.h"
#include "cpu/fast_path.h"
#include "cpu/timed_flow.h"
#include "cpu/translated_code.h"
#include "machine/machine.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "state/machine_hash.h"
#include "support/rom_context.h"
#include "timing/time_base.h"

namespace {

QVContextPtr machine(int model, bool audio) {
  const QVConfig config = test_config(model, 0, audio ? 1 : 0);
  QVContextPtr ctx(qv_context_create(&config));
  const TestRom rom;
  qv_context_start_rom(ctx.get(), rom.bytes.data(), rom.bytes.size());
  return ctx;
}

// Ticks of 4 cycles until the PPU draws line 10.
void run_to_drawing(QVContext* ctx) {
  while (!(ctx->ppu->line == 10 && ctx->ppu->mode == QV_PPU_DRAWING)) {
    qv_tick(ctx, 4);
    vxrt_time_base_catch_up(ctx);
  }
}

TEST(TimeBaseDeadline, PpuStaysBehindUntilItsNextEventOrALook) {
  QVContextPtr ctx = machine(QV_TEST_MONOCHROME, false);
  qv_write8(ctx.get(), 0xFF41, 0x08);  // the HBlank source: the end of mode 3 is seen outside the PPU
  run_to_drawing(ctx.get());
  const uint32_t synced = ctx->last_sync_cycles;
  for (int i = 0; i < 20; ++i) qv_tick(ctx.get(), 4);
  EXPECT_EQ(ctx->last_sync_cycles, synced) << "mode 3 takes at least 160 more dots";
  EXPECT_EQ(ctx->ppu->mode, QV_PPU_DRAWING);
  EXPECT_EQ(qv_read8(ctx.get(), 0xFF41) & 3, 3);
  EXPECT_EQ(ctx->last_sync_cycles, ctx->cycles) << "reading STAT brings the PPU up to date";
  const uint32_t looked = ctx->last_sync_cycles;
  for (int i = 0; i < 100 && ctx->last_sync_cycles == looked; ++i) qv_tick(ctx.get(), 4);
  EXPECT_EQ(ctx->ppu->mode, QV_PPU_HBLANK) << "the next tick that moves the PPU ends mode 3";
  EXPECT_LT(ctx->ppu->mode_cycles, 4u);
}

// With no STAT source, no HBlank HDMA and no trace nothing outside the PPU sees
// its events before VBlank without bringing it up to date.
TEST(TimeBaseDeadline, WithoutStatSourcesThePpuStaysBehindUntilVBlank) {
  QVContextPtr ctx = machine(QV_TEST_MONOCHROME, false);
  run_to_drawing(ctx.get());
  ASSERT_EQ(ctx->ppu->stat & 0x78, 0);
  const uint32_t synced = ctx->last_sync_cycles;
  for (int i = 0; i < 20000 && ctx->last_sync_cycles == synced; ++i) qv_tick(ctx.get(), 4);
  EXPECT_EQ(ctx->ppu->line, QV_FIRST_VBLANK_LINE);
  EXPECT_EQ(ctx->ppu->mode, QV_PPU_VBLANK);
  EXPECT_LT(ctx->ppu->mode_cycles, 4u);
  EXPECT_TRUE(ctx->io[QV_IO_IF] & QV_IF_VBLANK);
}

// An HBlank HDMA copies a block at every end of mode 3, which the time base must
// not leave for later even with no STAT source enabled.
TEST(TimeBaseDeadline, HblankHdmaKeepsTheEndOfMode3Due) {
  const QVConfig config = test_config(QV_TEST_COLOUR, 0, 0);
  QVContextPtr ctx(qv_context_create(&config));
  TestRom rom;
  rom.bytes[0x143] = 0x80;  // colour native
  qv_context_start_rom(ctx.get(), rom.bytes.data(), rom.bytes.size());
  run_to_drawing(ctx.get());
  ASSERT_EQ(ctx->ppu->stat & 0x78, 0);
  qv_write8(ctx.get(), 0xFF51, 0xC0);
  qv_write8(ctx.get(), 0xFF53, 0x80);
  qv_write8(ctx.get(), 0xFF55, 0x83);  // four blocks in HBlank mode
  ASSERT_EQ(ctx->hdma.blocks_remaining, 4);
  for (int i = 0; i < 200 && ctx->hdma.blocks_remaining == 4; ++i) qv_tick(ctx.get(), 4);
  EXPECT_EQ(ctx->hdma.blocks_remaining, 3);
  EXPECT_EQ(ctx->ppu->line, 10);
  EXPECT_EQ(ctx->ppu->mode, QV_PPU_HBLANK);
}

// Stack pointers in work RAM, high RAM, OAM, VRAM and at the ends of memory: the
// timed stack accesses tick once after them only where memory is timeless.
constexpr uint16_t kStackPointers[] = {0xDFF0, 0xFFFE, 0xFE10, 0x8010, 0xA001, 0x0001, 0xFFFF};

// A random run of ticks and accesses that change what the PPU, the timer, the
// serial port, OAM DMA and the APU do, with timed stack, bus and (HL) accesses,
// 16-bit steps (HL pointing where the stack pointers above may), jumps, and EI,
// DI and RETI.
void random_step(QVContext* ctx, std::mt19937& random) {
  const uint32_t choice = random() % 120;
  switch (choice) {
    case 0: qv_write8(ctx, 0xFF40, static_cast<uint8_t>(random() % 4 ? 0x91 : 0x11)); break;
    case 1: qv_write8(ctx, 0xFF41, static_cast<uint8_t>(random() & 0x78)); break;
    case 2: qv_write8(ctx, 0xFF45, static_cast<uint8_t>(random() % 154)); break;
    case 3: qv_write8(ctx, 0xFF43, static_cast<uint8_t>(random())); break;
    case 4: qv_write8(ctx, 0xFFFF, static_cast<uint8_t>(random() & 0x1F)); break;
    case 5: qv_write8(ctx, 0xFF0F, 0x00); break;
    case 6: qv_write8(ctx, 0xFF07, static_cast<uint8_t>(random() & 7)); break;
    case 7: qv_write8(ctx, 0xFF02, 0x81); break;
    case 8: qv_write8(ctx, 0xFF46, 0xC0); break;
    case 9: qv_write8(ctx, 0xFF26, static_cast<uint8_t>(random() & 0x80)); break;
    case 10: qv_write8(ctx, 0xFF14, 0x87); break;
    case 11: qv_write8(ctx, static_cast<uint16_t>(0x8000 + random() % 0x2000), static_cast<uint8_t>(random())); break;
    case 12: qv_write8(ctx, static_cast<uint16_t>(0xFE00 + random() % 0xA0), static_cast<uint8_t>(random())); break;
    case 13: qv_read8(ctx, 0xFF44); break;
    case 14: qv_write8(ctx, 0xFF04, 0); break;
    case 15:
      qv_write8(ctx, 0xFF4D, 0x01);
      qv_stop(ctx);  // a speed switch on the colour model, a stop on the monochrome one
      ctx->stop_mode_active = 0;
      break;
    case 16:
      if (random() % 2) {
        vxrt_translated_step<0xFB, QVBusAccess>(ctx, ctx->pc, 0);  // EI
      } else {
        vxrt_translated_step<0xF3, QVBusAccess>(ctx, ctx->pc, 0);  // DI
      }
      break;
    case 17: ctx->sp = kStackPointers[random() % std::size(kStackPointers)]; break;
    case 18: vxrt_timed_push16(ctx, static_cast<uint16_t>(random())); break;
    case 19: vxrt_timed_pop16(ctx); break;
    case 20: vxrt_timed_bus_read8(ctx, static_cast<uint16_t>(random()), static_cast<uint8_t>(3 + random() % 8)); break;
    case 21: qv_set_hl(ctx, kStackPointers[random() % std::size(kStackPointers)]); break;
    case 22: vxrt_timed_hl_read_auto(ctx, random() % 2 ? 1 : -1); break;
    case 23: vxrt_timed_hl_write_auto(ctx, static_cast<uint8_t>(random()), random() % 2 ? 1 : -1); break;
    case 24: random() % 2 ? vxrt_timed_inc16(ctx, QVPair::hl) : vxrt_timed_dec16(ctx, QVPair::hl); break;
    case 25: vxrt_timed_jump(ctx, static_cast<uint16_t>(random()), static_cast<uint8_t>(4 * (1 + random() % 4))); break;
    case 26: vxrt_timed_reti(ctx); break;
    default: qv_tick(ctx, 1 + random() % 24); break;
  }
}

// With qv_refresh_time_base_deadline before every step, its first tick brings
// the whole machine up to date, as the time base did on every tick before it
// had a deadline, and a timed access takes its ticks one by one; the same steps
// with the deadline must keep the same machine, which is compared now and then,
// once brought up to date.
TEST(TimeBaseDeadline, DeferringThePpuChangesNothing) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    const int model = static_cast<int>(seed % 2);
    const bool audio = seed % 3 != 0;
    vxrt_force_eager_audio = seed % 5 == 0;
    QVContextPtr deferred = machine(model, audio);
    QVContextPtr stepped = machine(model, audio);
    std::mt19937 deferred_random(seed);
    std::mt19937 stepped_random(seed);
    for (int step = 0; step < 6000; ++step) {
      random_step(deferred.get(), deferred_random);
      qv_refresh_time_base_deadline(stepped.get());
      random_step(stepped.get(), stepped_random);
      if (step % 37 != 36) continue;
      vxrt_time_base_catch_up(deferred.get());
      vxrt_time_base_catch_up(stepped.get());  // after the ticks of a timed access that followed its first
      ASSERT_EQ(qv_machine_hash(deferred.get()), qv_machine_hash(stepped.get())) << "seed " << seed << " step " << step;
    }
  }
  vxrt_force_eager_audio = 0;
}

}  // namespace

// Records as a savestate or other stored state could bring them in, each with one
// field out of its range: the range checks refuse every one, and a machine that
// runs such a record anyway stays inside its memory (the sanitizer build reports
// any access out of bounds) and its loops end. A machine that runs normally keeps
// every range.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "apu/apu.h"
#include "core/switches.h"
#include "cpu/run_loop.h"
#include "machine/machine.h"
#include "ppu/ppu.h"
#include "state/core_state.h"
#include "support/rom_context.h"
#include "timing/time_base.h"

namespace {

constexpr uint8_t kTestLine = 10;

// A context with sound, running an endless JR loop in the interpreter.
QVContextPtr make_idle_machine(int model) {
  TestRom rom;
  rom.at(0x100, {0x18, 0xFE});  // jr -2
  const QVConfig config = test_config(model, 0, 1);
  QVContextPtr ctx(qv_context_create(&config));
  qv_context_start_rom(ctx.get(), rom.bytes.data(), rom.bytes.size());
  return ctx;
}

// Brings the PPU to the first dots of a line's mode 3, with sprites on and one
// sprite at the left edge selected, and a square channel and the noise channel
// sounding on both sides.
void prepare(QVContext* ctx) {
  QVPpu* ppu = ctx->ppu;
  ppu->lcdc |= 0x02;
  while (!(ppu->mode == QV_PPU_DRAWING && ppu->line == kTestLine)) {
    qv_tick(ctx, 4);
    vxrt_time_base_catch_up(ctx);
  }
  ppu->sprite_count = 1;
  ppu->sprite_oam_index[0] = 0;
  ppu->sprite_x[0] = 8;
  ppu->sprite_y[0] = kTestLine + 16;
  QVApu* apu = ctx->apu;
  apu->nr12 = apu->nr22 = apu->nr42 = 0xF0;
  apu->ch1_enabled = apu->ch2_enabled = apu->ch4_enabled = 1;
  apu->ch1_volume = apu->ch2_volume = apu->ch4_volume = 15;
  apu->nr43 = 0x00;  // the shortest noise period
  apu->nr50 = 0x77;
  apu->nr51 = 0xFF;
}

void run_frames(QVContext* ctx, int frames) {
  for (int i = 0; i < frames; ++i) {
    qv_reset_frame(ctx);
    qv_run_cycles(ctx, QV_DOTS_PER_FRAME);
  }
}

enum class Record { ppu, apu, context };

bool in_range(const QVContext* ctx, Record record) {
  switch (record) {
    case Record::ppu: return ppu_record_in_range(ctx->ppu);
    case Record::apu: return audio_record_in_range(ctx->apu);
    case Record::context: return qv_context_in_range(ctx);
  }
  return false;
}

bool all_in_range(const QVContext* ctx) {
  return in_range(ctx, Record::ppu) && in_range(ctx, Record::apu) && in_range(ctx, Record::context);
}

struct OutOfRange {
  const char* field;
  Record record;
  int model;
  void (*corrupt)(QVContext*);
};

void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.field; }

// A pending HBlank transfer of two blocks from work RAM to the start of VRAM.
void start_hblank_transfer(QVContext* ctx) {
  ctx->hdma.source = 0xC000;
  ctx->hdma.dest = 0x8000;
  ctx->hdma.blocks_remaining = 2;
  ctx->hdma.hblank_mode = 1;
  ctx->hdma.active = 0;
}

const OutOfRange kCases[] = {
    {"mode", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->mode = 7; }},
    {"line", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->line = 200; }},
    {"ly", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->ly = 250; }},
    {"pixel_x", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->pixel_x = 60000; }},
    {"sprite_count", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->sprite_count = 255; }},
    {"sprite_oam_index", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->sprite_oam_index[0] = 200; }},
    {"sprite_height", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->sprite_height = 200; }},
    {"window_active", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->window_active = 2; }},
    {"window_used", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->window_used = 2; }},
    {"window_triggered", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->window_triggered = 2; }},
    {"window_y_matched", Record::ppu, QV_TEST_MONOCHROME, [](QVContext* c) { c->ppu->window_y_matched = 2; }},
    {"ch1_volume", Record::apu, QV_TEST_MONOCHROME, [](QVContext* c) { c->apu->ch1_volume = INT32_MIN; }},
    {"ch2_volume", Record::apu, QV_TEST_MONOCHROME, [](QVContext* c) { c->apu->ch2_volume = INT32_MAX; }},
    {"ch4_volume", Record::apu, QV_TEST_MONOCHROME, [](QVContext* c) { c->apu->ch4_volume = -1; }},
    {"ch1_frequency_timer", Record::apu, QV_TEST_MONOCHROME,
     [](QVContext* c) { c->apu->ch1_frequency_timer = 0xFFFFFFF0; }},
    {"ch2_frequency_timer", Record::apu, QV_TEST_MONOCHROME,
     [](QVContext* c) { c->apu->ch2_frequency_timer = QV_APU_SQUARE_PERIOD_MAX; }},
    {"ch3_frequency_timer", Record::apu, QV_TEST_MONOCHROME,
     [](QVContext* c) {
       c->apu->nr30 = 0x80;
       c->apu->ch3_enabled = 1;
       c->apu->ch3_frequency_timer = 0xFFFFFFF0;
     }},
    {"ch4_frequency_timer", Record::apu, QV_TEST_MONOCHROME,
     [](QVContext* c) { c->apu->ch4_frequency_timer = 0xF0000000; }},
    {"dma_progress", Record::context, QV_TEST_MONOCHROME,
     [](QVContext* c) {
       c->dma.active = 1;
       c->dma.progress = 0xFF;
       c->dma.cycles_remaining = 8;
     }},
    {"dma_cycles_remaining", Record::context, QV_TEST_MONOCHROME,
     [](QVContext* c) {
       c->dma.active = 1;
       c->dma.cycles_remaining = 0xFFFF;
     }},
    {"dma_start_delay", Record::context, QV_TEST_MONOCHROME,
     [](QVContext* c) {
       c->dma.start_pending = 1;
       c->dma.start_delay = 0xFF;
     }},
    {"hdma_blocks_remaining", Record::context, QV_TEST_COLOUR,
     [](QVContext* c) {
       start_hblank_transfer(c);
       c->hdma.blocks_remaining = 0xFF;
     }},
    {"vram_bank", Record::context, QV_TEST_COLOUR,
     [](QVContext* c) {
       start_hblank_transfer(c);
       c->vram_bank = 5;
     }},
    {"wram_bank", Record::context, QV_TEST_COLOUR, [](QVContext* c) { c->wram_bank = 0x0C; }},
    {"fallback_site_count", Record::context, QV_TEST_MONOCHROME,
     [](QVContext* c) { c->fallback_site_count = 1000; }},
    {"last_sync_cycles", Record::context, QV_TEST_MONOCHROME,
     [](QVContext* c) { c->last_sync_cycles = c->cycles - 3 * QV_DOTS_PER_FRAME; }},
};

class StoredRanges : public testing::TestWithParam<OutOfRange> {
 protected:
  // The fallback inventory fills only while tracking is on.
  StoredRanges() { vxrt_dispatch_fallback_tracking_enabled = 1; }
  ~StoredRanges() override { vxrt_dispatch_fallback_tracking_enabled = 0; }
};

TEST_P(StoredRanges, CheckRefusesAndMachineStaysInBounds) {
  const OutOfRange& c = GetParam();
  QVContextPtr ctx = make_idle_machine(c.model);
  prepare(ctx.get());
  ASSERT_TRUE(all_in_range(ctx.get()));
  c.corrupt(ctx.get());
  EXPECT_FALSE(in_range(ctx.get(), c.record));
  run_frames(ctx.get(), 2);
}

INSTANTIATE_TEST_SUITE_P(Fields, StoredRanges, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OutOfRange>& param) { return std::string(param.param.field); });

// Sprites on every line, tall, with the window: OAM entry k is Y 4k, X 4k + 1,
// tile 4k + 2, attributes 4k + 3 (written during the VBlank that follows reset).
TestRom sprites_and_window_rom() {
  TestRom rom;
  rom.at(0x100, {0x21, 0x00, 0xFE,  // ld hl,FE00
                 0x06, 0xA0,        // ld b,A0
                 0x7D, 0x22,        // ld a,l ; ld (hl+),a
                 0x05, 0x20, 0xFB,  // dec b ; jr nz,-5
                 0x3E, 0xF7, 0xE0, 0x40,  // LCDC: LCD, window, tall sprites, sprites, background
                 0x3E, 0x07, 0xE0, 0x4B,  // WX 7
                 0x3E, 0x40, 0xE0, 0x4A,  // WY 40
                 0x18, 0xFE});            // jr -2
  return rom;
}

TEST(StoredRanges, RunningMachineKeepsEveryRange) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const TestRom rom = sprites_and_window_rom();
    const QVConfig config = test_config(model, 0, 1);
    QVContextPtr ctx(qv_context_create(&config));
    qv_context_start_rom(ctx.get(), rom.bytes.data(), rom.bytes.size());
    for (uint32_t run = 0; run < 3 * QV_DOTS_PER_FRAME; run += qv_run_cycles(ctx.get(), 97)) {
      qv_reset_frame(ctx.get());
      ASSERT_TRUE(all_in_range(ctx.get())) << "model " << model << " after " << run << " cycles";
    }
    EXPECT_GT(ctx->ppu->sprite_count, 0) << "model " << model;
  }
}

}  // namespace

// The level's VBlank handler at C800 and the BG-update code generated from the
// queue: the code for each queue length on both models, a full pass's writes
// and cycles, the short pass between unfinished frames, and the tile-copy
// routine at D600.

#include "support/level_state.h"

namespace {

constexpr uint16_t kRamCode = w_alt_tileset;  // code written for the test, over the alternative tile set

// Seven bytes of generated code serve one queued cell, so group k starts 7 * k bytes after the
// first; the checks below rely on that stride.
const std::vector<uint8_t> kCopyGroup = {0x2A, 0x57, 0x2A, 0x5F, 0x0A, 0x12, 0x0C};

// Neighbouring cells get different tiles and attributes, so a swapped or skipped cell shows up;
// attributes repeat only after eight cells.
uint8_t tile_of(int cell) { return uint8_t(0x40 + cell); }
uint8_t attribute_of(int cell) { return uint8_t(0x08 | (cell & 7)); }
// A step of 0x21 goes one map row down and one column right, so both address bytes vary: cell 1 is
// at 9821, cell 31 at 9BFF and cell 51 at 9E93, still inside the two BG maps.
uint16_t address_of(int cell) { return uint16_t(0x9800 + 0x21 * cell); }

// n cells in the BG update queue.
void queue_cells(QVContext* ctx, int n) {
  memory(ctx, w_bg_map_updates) = uint8_t(n);
  // This length counts bytes, two per address, so 56 cells give 112 and still fit the byte.
  memory(ctx, w_bg_update_addr_len) = uint8_t(2 * n);
  for (int cell = 0; cell < n; ++cell) {
    memory(ctx, uint16_t(w_bg_update_tiles + cell)) = tile_of(cell);
    memory(ctx, uint16_t(w_bg_update_attrs + cell)) = attribute_of(cell);
    // Addresses are queued high byte first, against the CPU's usual order: cell 1 is stored as 98,
    // 21.
    put(ctx, uint16_t(w_bg_update_addrs + 2 * cell), {uint8_t(address_of(cell) >> 8), uint8_t(address_of(cell))});
  }
}

// From D000 up the byte is read from the given WRAM bank whatever bank is mapped at the moment;
// below D000 memory is not switched, so wram_bank has no effect there.
void expect_ram(QVContext* ctx, uint16_t address, const std::vector<uint8_t>& bytes, int wram_bank = 1) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint16_t at = uint16_t(address + i);
    const uint8_t byte = at >= 0xD000 ? wram_byte(ctx, wram_bank, at) : memory(ctx, at);
    EXPECT_EQ(byte, bytes[i]) << std::hex << at;
  }
}

// Reads the ROM image directly, so the mapped bank does not matter. The address must lie in
// 4000-7FFF: 5538 becomes offset 1538 within kLevelBank.
std::vector<uint8_t> rom_bytes(uint16_t address, int count) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(rom_data[kLevelBank * 0x4000 + (address - 0x4000) + i]);
  return bytes;
}

void expect_groups(QVContext* ctx, uint16_t address, int n, int wram_bank = 1) {
  for (int group = 0; group < n; ++group) expect_ram(ctx, uint16_t(address + 7 * group), kCopyGroup, wram_bank);
}

TEST(LevelVBlankCode, MonochromeCodeFollowsTheQueue) {
  for (int n : {0, 3}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_MONOCHROME, generate_bg_update_code, [&](QVContext* c) {
      call_routine(c, copy_level_vblank_handler, Engine::interpreter);
      queue_cells(c, n);
    });
    QVContext* c = ctx.get();
    expect_ram(c, w_vblank_handler, rom_bytes(0x5538, 63));
    if (n == 0) {
      // With an empty queue the jump to the tail at C9F0 takes the place of the set-up code, so no
      // group is reached.
      expect_ram(c, 0xC854, {0xC3, 0xF0, 0xC9});
    } else {
      expect_ram(c, 0xC854, rom_bytes(0x5577, 9));
      expect_groups(c, 0xC860, n);
      // The closing jump moves with the queue length: three cells fill C860-C874 and put it at
      // C875.
      expect_ram(c, uint16_t(0xC860 + 7 * n), {0xC3, 0xF0, 0xC9});
    }
    expect_ram(c, 0xC9F0, rom_bytes(0x55CA, 10));
  }
}

// The most the monochrome handler area holds: the last group ends at C9E7
// and its jump just before the tail at C9F0.
TEST(LevelVBlankCode, FiftySixMonochromeCellsEndBeforeTheTail) {
  // 56 groups take 392 bytes, C860-C9E7. One more would push the three-byte jump to C9EF-C9F1,
  // over the start of the tail.
  QVContextPtr ctx =
      run_level_routine(QV_TEST_MONOCHROME, generate_bg_update_code, [](QVContext* c) { queue_cells(c, 56); });
  QVContext* c = ctx.get();
  expect_groups(c, 0xC860, 56);
  expect_ram(c, 0xC9E1, {0x2A, 0x57, 0x2A, 0x5F, 0x0A, 0x12, 0x0C});  // the last group, to C9E7
  expect_ram(c, 0xC9E8, {0xC3, 0xF0, 0xC9});
  expect_ram(c, 0xC9F0, rom_bytes(0x55CA, 10));
}

TEST(LevelVBlankCode, ColourCodeRunsTwoPassesFromWramBank4) {
  for (int n : {0, 2}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, generate_bg_update_code, [&](QVContext* c) {
      queue_cells(c, n);
      // Bank 2 is neither the default bank nor the one the code is generated into, so the bank
      // found afterwards tells whether the generator switched it.
      qv_write8(c, 0xFF70, 2);
    });
    QVContext* c = ctx.get();
    if (n == 0) {
      expect_ram(c, 0xC854, {0xC3, 0xF0, 0xC9});
      EXPECT_EQ(c->wram_bank, 2) << "SVBK untouched";
    } else {
      expect_ram(c, 0xC854, rom_bytes(0x55D4, 19));
      expect_groups(c, w_bg_update_code_kqv, n, 4);
      // The first pass, in bank 4, jumps to the link code at DA00, which leads into the second
      // pass at DA20. That one leaves for C9C0, which lies below D000 and so stays visible when
      // the WRAM bank is switched back.
      expect_ram(c, uint16_t(w_bg_update_code_kqv + 7 * n), {0xC3, 0x00, 0xDA}, 4);
      expect_ram(c, 0xDA00, rom_bytes(0x567D, 13), 4);
      expect_groups(c, 0xDA20, n, 4);
      expect_ram(c, uint16_t(0xDA20 + 7 * n), {0xC3, 0xC0, 0xC9}, 4);
      expect_ram(c, 0xC9C0, rom_bytes(0x568A, 14));
      expect_ram(c, 0xC9E0, {0xC3, 0xF0, 0xC9});
      EXPECT_EQ(c->wram_bank, 1) << "SVBK = 0: WRAM bank 1 mapped";
    }
    expect_ram(c, 0xC9F0, rom_bytes(0x5698, 10));
  }
}

// The handler installed and its code generated for n cells, a VBlank pending
// at a NOP; RET in RAM. With `tick_done` the main loop has finished a frame
// since the last full pass.
void vblank_fixture(QVContext* ctx, int n, bool tick_done, bool paused) {
  call_routine(ctx, copy_level_vblank_handler, Engine::interpreter);
  // The queue has to be filled before the generator runs, as the number of groups is fixed at that
  // point.
  queue_cells(ctx, n);
  call_routine(ctx, generate_bg_update_code, Engine::interpreter);
  qv_write8(ctx, 0xFF40, ctx->io[QV_IO_LCDC] & 0x7C);  // LCD off: VRAM open; BG and sprite bits clear
  memory(ctx, h_frame_tick) = 0x11;
  // Differing ticks ask for a full pass, equal ones for the short pass.
  memory(ctx, h_vblank_tick) = tick_done ? 0x10 : 0x11;
  memory(ctx, w_pause_state) = paused ? 0x80 : 0;
  memory(ctx, w_vblank_done) = 0;
  // FF + 2 wraps to 01, so the SCY checks also cover the overflow of the shaken scroll position.
  memory(ctx, h_scroll_y) = 0xFF;
  memory(ctx, w_scroll_shake_y) = 2;
  memory(ctx, h_scroll_x) = 0x34;
  memory(ctx, h_sram_bank) = 1;
  put(ctx, kRamCode, {0x00, 0xC9});
  // The interrupt is taken only with IME set and bit 0, VBlank, set in both IF and IE.
  ctx->ime = 1;
  ctx->io[QV_IO_IF] = 0x01;
  ctx->io[QV_IO_IE] = 0x01;
}

struct Pass {
  QVContextPtr ctx;
  uint64_t cycles;  // from the interrupt's acceptance to the return
};

Pass run_vblank(int model, int n, bool tick_done, bool paused, const std::function<void(QVContext*)>& more = {}) {
  uint64_t before = 0;
  QVContextPtr ctx = run_on_both_engines(model, kRamCode, [&](QVContext* c) {
    map_rom_bank(c, kLevelBank);
    vblank_fixture(c, n, tick_done, paused);
    // Runs after the fixture so that a test can override what it set, and before the cycle count
    // is read so that its own work is not measured.
    if (more) more(c);
    before = cpu_cycles(c);
  });
  // The NOP takes 4 cycles and the RET 16; without them the difference is the handler's own time.
  const uint64_t nop_and_ret = 4 + 16;
  const uint64_t cycles = cpu_cycles(ctx.get()) - before - nop_and_ret;
  return {std::move(ctx), cycles};
}

TEST(LevelVBlankHandler, FullPassCycles) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (int n : {0, 1, 13, 52}) {
      // Each cell costs 44 cycles per pass, and the colour model makes two passes, hence 88. An
      // empty queue also skips the set-up, so monochrome takes 1232 rather than 1272. For 52
      // cells: 1272 + 2288 = 3560 and 1532 + 4576 = 6108.
      const uint64_t expected = n == 0 ? 1232 : is_colour(model) ? 1532 + 88 * n : 1272 + 44 * n;
      EXPECT_EQ(run_vblank(model, n, true, false).cycles, expected) << model_name(model) << " " << n;
      EXPECT_EQ(run_vblank(model, n, true, true).cycles, expected - 44) << model_name(model) << " " << n << " paused";
    }
    // Five cells are queued here, yet both models take the same time, since the short pass does
    // not reach the generated code.
    EXPECT_EQ(run_vblank(model, 5, false, false).cycles, 312u) << model_name(model) << " short pass";
  }
  EXPECT_EQ(run_vblank(QV_TEST_MONOCHROME, 52, true, false).cycles, 3560u);
  EXPECT_EQ(run_vblank(QV_TEST_COLOUR, 52, true, false).cycles, 6108u);
}

TEST(LevelVBlankHandler, FullPassWritesTheCellsAndEmptiesTheQueue) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    // WRAM bank 2 is mapped beforehand because the colour pass runs code in bank 4 and must return
    // with the interrupted code's bank in place.
    Pass pass = run_vblank(model, 3, true, false, [](QVContext* c) { qv_write8(c, 0xFF70, 2); });
    QVContext* c = pass.ctx.get();
    for (int cell = 0; cell < 3; ++cell) {
      EXPECT_EQ(vram_bank_byte(c, 0, address_of(cell)), tile_of(cell)) << model_name(model) << " " << cell;
      if (is_colour(model)) {
        EXPECT_EQ(vram_bank_byte(c, 1, address_of(cell)), attribute_of(cell)) << cell;
      }
    }
    EXPECT_EQ(memory(c, w_bg_map_updates), 0);
    EXPECT_EQ(memory(c, w_bg_update_addr_len), 0);
    EXPECT_EQ(memory(c, w_vblank_done), 1);
    EXPECT_EQ(memory(c, h_vblank_tick), 0x11) << "the tick taken";
    EXPECT_EQ(c->io[QV_IO_LCDC] & 3, 3) << "BG and sprites on again";
    EXPECT_EQ(c->io[0x42], 0x01) << "SCY = 0xFF + 2";
    EXPECT_EQ(c->io[0x43], 0x34);
    if (is_colour(model)) {
      EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0);
      EXPECT_EQ(c->wram_bank, 2) << "the interrupted code's banks";
    }
  }
}

// After a full pass the groups stay: another pass without a regeneration
// writes the same cells from the unchanged lists.
TEST(LevelVBlankHandler, SecondPassRepeatsTheLastCells) {
  Pass pass = run_vblank(QV_TEST_MONOCHROME, 2, true, false);
  QVContext* c = pass.ctx.get();
  // The cells are blanked so that only a second write can bring the tiles back.
  vram_bank_byte(c, 0, address_of(0)) = 0;
  vram_bank_byte(c, 0, address_of(1)) = 0;
  // The first pass left h_vblank_tick at 0x11; moving the frame tick on to 0x12 makes the two
  // differ again, without which the short pass would run.
  memory(c, h_frame_tick) = 0x12;
  c->ime = 1;
  c->io[QV_IO_IF] = 0x01;
  call_routine(c, kRamCode, Engine::dispatcher);
  EXPECT_EQ(vram_bank_byte(c, 0, address_of(0)), tile_of(0));
  EXPECT_EQ(vram_bank_byte(c, 0, address_of(1)), tile_of(1));
}

// Between unfinished frames only the scroll registers change.
TEST(LevelVBlankHandler, ShortPassOnlyScrolls) {
  Pass pass = run_vblank(QV_TEST_COLOUR, 2, false, false, [](QVContext* c) {
    // OAM and the first cell get marker values that a full pass would overwrite.
    c->oam[0] = 0x77;
    vram_bank_byte(c, 0, address_of(0)) = 0x5A;
  });
  QVContext* c = pass.ctx.get();
  EXPECT_EQ(c->io[0x42], 0x01);
  EXPECT_EQ(c->io[0x43], 0x34);
  EXPECT_EQ(memory(c, w_vblank_done), 0);
  EXPECT_EQ(memory(c, w_bg_map_updates), 2) << "the queue kept";
  EXPECT_EQ(c->oam[0], 0x77) << "no OAM DMA";
  EXPECT_EQ(vram_bank_byte(c, 0, address_of(0)), 0x5A) << "no cell written";
}

TEST(TileCopyRoutine, SourceByTheAlternativeTileSet) {
  for (uint8_t alternative : {0, 1}) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, install_tile_copy_routine, [&](QVContext* c) {
      memory(c, w_alt_tileset_active) = alternative;
      // The whole area is filled with EE first, so bytes left from earlier cannot pass for
      // installed code.
      for (uint16_t a = w_tile_copy_routine; a < w_tile_copy_routine + w_tile_copy_routine.size; ++a)
        wram_byte(c, 1, a) = 0xEE;
    });
    QVContext* c = ctx.get();
    // Only the source's high byte depends on the flag: D8 with the alternative set active, DC
    // otherwise.
    expect_ram(c, w_tile_copy_routine, {0x21, 0x00, uint8_t(alternative ? 0xD8 : 0xDC), 0x11, 0x00, 0x80});
    // The loop is unrolled: 144 steps of three bytes, one step for each byte of nine 16-byte
    // tiles, fill D606-D7B5, and the ending follows at D7B6.
    for (int step = 0; step < 144; ++step) expect_ram(c, uint16_t(0xD606 + 3 * step), {0x2A, 0x12, 0x13});
    expect_ram(c, 0xD7B6, rom_bytes(0x56DD, 21));
    EXPECT_EQ(0xD7B6 + 21 - 1, 0xD7CA);
  }
}

}  // namespace

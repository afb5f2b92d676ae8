// Game state 0's steps that set its screens up, start the title menu and
// erase the cartridge RAM, and its conversions between levels and scene
// screens; each run on both engines from fixture state.

#include <vector>

#include "support/fixtures.h"
#include "support/screens.h"

namespace {

constexpr uint8_t kBank = 0x21;

struct Record {
  uint8_t y, x, frame, attribute;
};

// Sprite record n of w_scene_sprites holds Y, X, frame and attribute with
// every other byte 0.
void expect_record(QVContext* ctx, int n, const Record& r) {
  const uint16_t at = uint16_t(w_scene_sprites + 8 * n);
  EXPECT_EQ(memory_bytes(ctx, at, uint16_t(at + 8)), (std::vector<uint8_t>{0, r.y, 0, r.x, r.frame, r.attribute, 0, 0}))
      << "record " << n;
}

int step_timer(QVContext* ctx) { return memory(ctx, w_step_timer) | memory(ctx, w_step_timer + 1) << 8; }

TEST(TitleSequence, ScreenNumbersOfLevelsAndFiveTimes) {
  struct Case {
    uint8_t level, scene;
  };
  for (const Case& t : {Case{0, 1}, Case{5, 2}, Case{10, 3}, Case{50, 11}, Case{7, 0}, Case{51, 0}, Case{255, 52}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, scene_screen_of_level, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      c->a = t.level;
      memory(c, w_scene_request) = 0x77;
    });
    EXPECT_EQ(memory(ctx.get(), w_scene_request), t.scene) << "level " << int(t.level);
  }
  for (const uint8_t n : {0, 1, 10}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, five_times, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      c->a = n;
    });
    EXPECT_EQ(ctx->a, 5 * n) << int(n);
  }
}

// Step 10: the pause of step 12 by model, the bands' split lines, the records,
// the window below the picture, the song and the LCD on with the window.
TEST(TitleSequence, IntroSetUpByModel) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    QVContextPtr ctx = run_on_both_engines(model, set_up_intro_screen, [](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_game_substate) = 10;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(step_timer(c), model == QV_TEST_COLOUR ? 390 : 368);
    EXPECT_EQ(memory_bytes(c, 0xC745, 0xC749), (std::vector<uint8_t>{0x1F, 0x27, 0x37, 0x47}));
    expect_record(c, 0, {0x90, 0x80, 7, 1});
    expect_record(c, 1, {0x00, 0x20, 6, 1});
    expect_record(c, 2, {0xD8, 0x30, 5, 1});
    expect_record(c, 3, {0x00, 0x60, 4, 1});
    expect_record(c, 4, {0xC0, 0x50, 1, 0x12});
    EXPECT_EQ(qv_read8(c, 0xFF4A), 0xB0);
    EXPECT_EQ(qv_read8(c, 0xFF4B), 0x38);
    EXPECT_EQ(qv_read8(c, 0xFF41) & 0x78, 0x40);
    EXPECT_EQ(qv_read8(c, 0xFF40), 0xE7);
    EXPECT_EQ(c->io[QV_IO_IE] & 0x02, 0x02);
    EXPECT_EQ(memory(c, w_level_music), 0x01);
    EXPECT_EQ(memory(c, w_level_music + 1), 0x13);
    EXPECT_EQ(memory_bytes(c, w_fade_bgp, w_fade_bgp + 3), (std::vector<uint8_t>{0xE4, 0xD0, 0x00}));
    EXPECT_EQ(memory(c, w_alt_scene_flag), 1);
    EXPECT_EQ(memory(c, w_game_substate), 11);
  }
}

// Step 3: the menu's two sprites, the first panel picture by the restored
// save (drawn into the map, its number the menu's state) and the LCD on with
// the LYC interrupt.
TEST(TitleSequence, TitleSetUpDrawsTheFirstPanel) {
  for (const uint8_t flags : {0x00, 0x02}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, set_up_title_screen, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      memory(c, w_level_load_flags) = flags;
      memory(c, w_game_substate) = 3;
    });
    QVContext* c = ctx.get();
    const int picture = flags ? 1 : 0;
    EXPECT_EQ(memory(c, w_vblank_map_request), picture);
    for (int row = 0; row < 4; ++row) {
      const uint16_t map = uint16_t(0x9B26 + 0x20 * row);
      EXPECT_EQ(memory_bytes(c, map, uint16_t(map + 9)), rom_bytes_of(kBank, uint16_t(0x41DF + 36 * picture + 9 * row), 9))
          << "row " << row;
    }
    expect_record(c, 4, {0x2E, 0x48, 0, 0});
    expect_record(c, 5, {0x8B, 0x50, 8, 3});
    EXPECT_EQ(memory_bytes(c, w_fade_bgp, w_fade_bgp + 3), (std::vector<uint8_t>{0xE4, 0xD2, 0xD2}));
    EXPECT_EQ(qv_read8(c, 0xFF40), 0x87);
    EXPECT_EQ(qv_read8(c, 0xFF41) & 0x78, 0x40);
    EXPECT_EQ(c->io[QV_IO_IE] & 0x02, 0x02);
    EXPECT_EQ(memory(c, w_alt_scene_flag), 1);
    EXPECT_EQ(memory(c, w_game_substate), 4);
  }
}

// Step 5: the soft reset allowed, the title song requested, the time-out of
// 1416 frames; after a skip's stop the level song starts and the stop ends.
TEST(TitleSequence, MenuStartAllowsTheSoftReset) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, start_title_menu, [](QVContext* c) {
    map_rom_bank(c, kBank);
    memory(c, w_soft_reset_lock) = 1;
    memory(c, w_sound_stopped) = 1;
    memory(c, w_game_substate) = 5;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(memory(c, w_soft_reset_lock), 0);
  EXPECT_EQ(memory(c, w_music_request), 0x01);
  EXPECT_EQ(memory(c, w_music_request + 1), 0x15);
  EXPECT_EQ(step_timer(c), 0x0588);
  EXPECT_EQ(memory(c, w_sound_stopped), 0);
  EXPECT_EQ(memory(c, w_game_substate), 6);
}

// Step 8 zeroes all four cartridge-RAM banks with the bank it found selected
// again, and warm-starts.
TEST(TitleSequence, ErasureZeroesTheCartridgeRamAndWarmStarts) {
  QVContextPtr runs[2];
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
    QVContext* c = ctx.get();
    map_rom_bank(c, kBank);
    for (int bank = 0; bank < 4; ++bank) {
      for (uint32_t a = 0xA000; a < 0xC000; ++a) cartridge_ram(c, bank, uint16_t(a)) = uint8_t(a + bank);
    }
    memory(c, h_sram_bank) = 2;
    qv_write8(c, 0x4100, 2);
    run_until(c, erase_cartridge_ram, soft_reset, engine);
    for (int bank = 0; bank < 4; ++bank) {
      for (uint32_t a = 0xA000; a < 0xC000; ++a) ASSERT_EQ(cartridge_ram(c, bank, uint16_t(a)), 0) << bank << std::hex << a;
    }
    EXPECT_EQ(memory(c, h_sram_bank), 2);
    EXPECT_EQ(c->ram_bank, 2);
    runs[engine == Engine::dispatcher] = std::move(ctx);
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get()));
}

}  // namespace

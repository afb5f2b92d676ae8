// The two background loaders of game state 0's screens, reached through their
// home-bank far calls from bank 21 with the LCD off, on both models and both
// engines: what lands in the tile area, both maps of both VRAM banks and the
// palettes, and what they leave selected.

#include <vector>

#include "ppu/ppu.h"
#include "support/fixtures.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint8_t kCallerBank = 0x21;
constexpr uint8_t kCallersFill = 0x7F;  // the tile the callers fill 9800-9BFF with
constexpr uint8_t kPresetPalette = 0xA5;
constexpr uint8_t kPresetIndex = 0x3C;

// Where one loader takes its data from on one model; 0 where it writes none.
struct Background {
  uint16_t far_call;
  int data_bank;
  uint16_t tiles, map_9800, map_9c00, attributes_9800, attributes_9c00, bg_palettes, obj_palettes, obj_palette_2;
};

constexpr Background kColourA{0x084F, 0x22, 0x43E1, 0x56A4, 0x5D4B, 0x57A7, 0x5D81, 0x4361, 0x43A1, 0};
constexpr Background kColourB{0x083B, 0x22, 0x43E1, 0x5B42, 0x5CDC, 0x5C32, 0x5D26, 0x5842, 0x5882, 0x5902};
constexpr Background kMonochromeA{0x084F, 0x3F, 0x4230, 0x5639, 0x5609, 0, 0, 0, 0, 0};
constexpr Background kMonochromeB{0x083B, 0x3F, 0x4230, 0x54CF, 0x55BF, 0, 0, 0, 0, 0};

// As the callers leave the machine: LCD off, bank 21 mapped, VBK 0, every
// byte of both VRAM banks preset, 9800-9BFF of bank 0 the callers' fill, the
// palettes, the palette index and w_load_bank preset.
void caller_fixture(QVContext* c) {
  screen_fixture(c, kUnloaded);
  for (int bank = 0; bank < 2; ++bank) {
    for (uint32_t a = 0x8000; a < 0x9800; ++a) vram_bank_byte(c, bank, uint16_t(a)) = kUnloaded;
  }
  for (uint32_t a = 0x9800; a < 0x9C00; ++a) vram_bank_byte(c, 0, uint16_t(a)) = kCallersFill;
  for (uint8_t& byte : c->ppu->bg_palette_ram) byte = kPresetPalette;
  for (uint8_t& byte : c->ppu->obj_palette_ram) byte = kPresetPalette;
  memory(c, h_kqv_pal_index) = kPresetIndex;
  memory(c, w_load_bank) = kUnloaded;
  map_rom_bank(c, kCallerBank);
}

std::vector<uint8_t> palettes_from(int bank, uint16_t block) {
  return block ? rom_bytes_of(bank, block, 64) : std::vector<uint8_t>(64, kPresetPalette);
}

TEST(GameState0Backgrounds, EachLoaderOnEachModel) {
  struct Case {
    const char* what;
    int model;
    const Background& data;
  };
  for (const Case& t : {Case{"A colour", QV_TEST_COLOUR, kColourA}, Case{"B colour", QV_TEST_COLOUR, kColourB},
                        Case{"A monochrome", QV_TEST_MONOCHROME, kMonochromeA},
                        Case{"B monochrome", QV_TEST_MONOCHROME, kMonochromeB}}) {
    SCOPED_TRACE(t.what);
    const Background& d = t.data;
    QVContextPtr ctx = run_on_both_engines(t.model, d.far_call, caller_fixture);
    QVContext* c = ctx.get();
    const std::vector<uint8_t> tiles = decode_plain(d.data_bank, d.tiles);
    ASSERT_EQ(tiles.size(), 0x1800u);
    expect_vram(c, 0, 0x8000, tiles, "the tile set");
    expect_vram(c, 1, 0x8000, std::vector<uint8_t>(0x1800, kUnloaded), "VRAM bank 1's tiles");
    expect_map(c, 0, 0x9800, d.data_bank, d.map_9800, 0, "the 9800 map");
    expect_map(c, 0, 0x9C00, d.data_bank, d.map_9c00, 0, "the 9C00 map");
    expect_map(c, 1, 0x9800, d.data_bank, d.attributes_9800, kUnloaded, "the 9800 attributes");
    expect_map(c, 1, 0x9C00, d.data_bank, d.attributes_9c00, kUnloaded, "the 9C00 attributes");
    std::vector<uint8_t> obj = palettes_from(d.data_bank, d.obj_palettes);
    if (d.obj_palette_2) {
      const std::vector<uint8_t> entry = rom_bytes_of(d.data_bank, d.obj_palette_2, 8);
      std::copy(entry.begin(), entry.end(), obj.begin() + 16);
    }
    EXPECT_EQ(std::vector<uint8_t>(c->ppu->bg_palette_ram, c->ppu->bg_palette_ram + 64),
              palettes_from(d.data_bank, d.bg_palettes));
    EXPECT_EQ(std::vector<uint8_t>(c->ppu->obj_palette_ram, c->ppu->obj_palette_ram + 64), obj);
    EXPECT_EQ(memory(c, h_kqv_pal_index), d.obj_palette_2 ? 0x90 : kPresetIndex);
    EXPECT_EQ(memory(c, w_load_bank), d.data_bank);
    if (t.model == QV_TEST_COLOUR) {
      EXPECT_EQ(qv_read8(c, 0xFF4F) & 1, 0);
    }
    EXPECT_EQ(memory(c, h_rom_bank), kCallerBank);
  }
}

// Loader B's OBJ palette 2 is the first entry of 22:5902, which the image
// makes differ from palette 2 of the block it loads first.
TEST(GameState0Backgrounds, IntroObjPalette2IsTheTableEntry) {
  ASSERT_NE(rom_bytes_of(0x22, 0x5902, 8), rom_bytes_of(0x22, 0x5882 + 16, 8));
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kColourB.far_call, caller_fixture);
  EXPECT_EQ(std::vector<uint8_t>(ctx->ppu->obj_palette_ram + 16, ctx->ppu->obj_palette_ram + 24),
            rom_bytes_of(0x22, 0x5902, 8));
  EXPECT_EQ(memory(ctx.get(), h_kqv_pal_index), 0x90);
}

// The title scene's set-up (game state 0's step 16) loads OBJ palettes 0 and 3
// again after loader A: the first entries of 22:5982 and 22:5A02, the others
// as loader A left them, when it goes on to its handlers.
TEST(GameState0Backgrounds, TitleSceneReplacesObjPalettes0And3) {
  std::vector<uint8_t> expected = rom_bytes_of(0x22, 0x43A1, 64);
  for (const auto& [palette, entry] : {std::pair{0, 0x5982}, std::pair{3, 0x5A02}}) {
    const std::vector<uint8_t> bytes = rom_bytes_of(0x22, uint16_t(entry), 8);
    std::copy(bytes.begin(), bytes.end(), expected.begin() + 8 * palette);
  }
  QVContextPtr runs[2];
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    caller_fixture(ctx.get());
    memory(ctx.get(), w_game_substate) = 16;
    run_until(ctx.get(), set_up_title_scene, set_up_title_scene.handlers, engine);
    EXPECT_EQ(std::vector<uint8_t>(ctx->ppu->obj_palette_ram, ctx->ppu->obj_palette_ram + 64), expected);
    runs[engine == Engine::dispatcher] = std::move(ctx);
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get()));
}

}  // namespace

// The screen graphics requests of banks 11, 12 and 15, each run from fixture
// state through its far call (or its routine) on both engines: which screen
// routine a request reaches, what the tile-set chains, the palette loaders and
// the counter screens' loader leave, and scene 6's tile updates.

#include <gtest/gtest.h>

#include <vector>

#include "ppu/ppu.h"
#include "support/calls.h"
#include "support/far_call_stubs.h"
#include "support/generated_units.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint16_t kTileSetRequest = 0x3C36, kMapRequest = 0x3C52, kCounterScreenRequest = 0x3C6E;

// The screen routines of bank 12 that a map request may reach.
const std::vector<uint16_t> kScreenRoutines = {
    0x40EC, 0x40FC, 0x410C, 0x4117, 0x4129, 0x413B, 0x414D, 0x415F, 0x4171, 0x4183, 0x4195, 0x41A7, 0x41B9, 0x41CB,
    0x41DD, 0x41EE, 0x4200, 0x4211, 0x4234, 0x4246, 0x4258, 0x4269, 0x427A, 0x428C, 0x429E, 0x42B0, 0x42C2, 0x42D4,
    0x42E6, 0x42F8, 0x4304};

// A map request run to its return on both engines: one machine, and the
// screen routines it reached in bank 12.
std::vector<uint16_t> screens_reached(const ScreenRequest& request) {
  Machines m(QV_TEST_COLOUR);
  std::vector<uint16_t> reached;
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContext* c = engine == Engine::interpreter ? m.interpreted.get() : m.dispatched.get();
    request_fixture(c, request);
    const StoppedCall call = call_stopping(c, kMapRequest, engine, kScreenRoutines);
    if (engine == Engine::dispatcher) {
      expect_rom_code_translated(c);
      for (const Stop& stop : call.stops) {
        if (!stop.reached) continue;
        reached.push_back(stop.address);
        EXPECT_EQ(stop.rom_bank, 0x12);
      }
    }
  }
  EXPECT_TRUE(same_machine(m.interpreted.get(), m.dispatched.get()));
  return reached;
}

// Family 0's sub-mode 1 reaches one routine a phase; sub-modes 4, 9 and 10
// and scene 5 of family 1 one routine whatever the phase; family 2 scene 3's
// own routine or the other scenes' one.
TEST(ScreenGraphicsRequests, MapRequestsReachTheirScreenRoutine) {
  struct Case {
    ScreenRequest request;
    uint16_t routine;
  };
  const std::vector<Case> cases = {
      {{.family = 0, .state = 1, .step = 0}, 0x4129}, {{.family = 0, .state = 1, .step = 1}, 0x41B9},
      {{.family = 0, .state = 1, .step = 2}, 0x413B}, {{.family = 0, .state = 1, .step = 3}, 0x4117},
      {{.family = 0, .state = 1, .step = 4}, 0x41CB}, {{.family = 0, .state = 1, .step = 5}, 0x4117},
      {{.family = 0, .state = 1, .step = 6}, 0x415F}, {{.family = 0, .state = 4, .step = 0}, 0x4234},
      {{.family = 0, .state = 4, .step = 2}, 0x4234}, {{.family = 0, .state = 9, .step = 0}, 0x4269},
      {{.family = 0, .state = 9, .step = 2}, 0x4269}, {{.family = 0, .state = 10, .step = 0}, 0x427A},
      {{.family = 0, .state = 10, .step = 2}, 0x427A}, {{.family = 1, .step = 0, .scene = 5}, 0x4234},
      {{.family = 1, .step = 2, .scene = 5}, 0x4234}, {{.family = 2, .scene = 3}, 0x4304},
      {{.family = 2, .scene = 1}, 0x42F8}, {{.family = 3, .mode = 1}, 0x40FC}, {{.family = 4}, 0x410C}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "family " << int(c.request.family) << " state " << int(c.request.state)
                                    << " step " << int(c.request.step) << " scene " << int(c.request.scene));
    EXPECT_EQ(screens_reached(c.request), std::vector<uint16_t>{c.routine});
  }
}

// A tile-set request of family 0 with the bank-11 sets that state 1 loads in
// each phase, and the blocks it leaves as they were.
struct Block {
  uint16_t address;
  std::vector<uint8_t> bytes;
};

Block plain(uint16_t address, uint16_t source) { return {address, decode_plain(0x11, source)}; }
Block two_plane(uint16_t address, int bank, uint16_t source, size_t window) {
  return {address, decode_two_plane(bank, source, window)};
}

TEST(ScreenGraphicsRequests, TileSetsOfSubMode1PhaseByPhase) {
  const Block sets_9000 = plain(0x9000, 0x59A8);
  const Block tiles_8a00 = plain(0x8A00, 0x43E8), tiles_8c00 = two_plane(0x8C00, 0x11, 0x50BB, 512);
  const Block from_0c_48ec = two_plane(0x9000, 0x0C, 0x48EC, 1280);
  struct Case {
    uint8_t step;
    std::vector<Block> loaded;
    std::vector<std::pair<uint16_t, uint16_t>> unloaded;
    bool plain_loads;
  };
  const std::vector<Case> cases = {
      {0, {tiles_8a00, tiles_8c00, plain(0x8E00, 0x54B5), sets_9000}, {{0x8000, 0x89FF}}, true},
      {1, {tiles_8c00, from_0c_48ec, two_plane(0x9500, 0x0C, 0x5909, 768)},
       {{0x8000, 0x8BFF}, {0x8E00, 0x8FFF}}, false},
      {2, {tiles_8c00, two_plane(0x8E00, 0x3D, 0x4563, 512), from_0c_48ec, two_plane(0x9500, 0x0C, 0x5680, 768)},
       {{0x8000, 0x8BFF}}, false},
      {3, {tiles_8a00, sets_9000}, {{0x8000, 0x89FF}, {0x8C00, 0x8FFF}}, true},
      {4, {two_plane(0x8C00, 0x10, 0x43CA, 512), from_0c_48ec, two_plane(0x9500, 0x0C, 0x4D35, 768)},
       {{0x8000, 0x8BFF}, {0x8E00, 0x8FFF}}, false},
      {5, {tiles_8a00, sets_9000}, {{0x8000, 0x89FF}, {0x8C00, 0x8FFF}}, true},
      {6, {tiles_8a00, two_plane(0x9500, 0x0C, 0x53DF, 768), two_plane(0x9000, 0x0C, 0x4FB6, 1280)},
       {{0x8C00, 0x8FFF}}, true},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(int(step.step));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kTileSetRequest, [&](QVContext* c) {
      request_fixture(c, {.family = 0, .state = 1, .step = step.step});
    });
    QVContext* c = ctx.get();
    for (const Block& block : step.loaded) expect_vram(c, 0, block.address, block.bytes, "a loaded set");
    for (const auto& [first, last] : step.unloaded) expect_unloaded(c, first, last, "a block left as it was");
    EXPECT_EQ(memory(c, w_load_bank), step.plain_loads ? 0x11 : kUnloaded);
    const uint8_t switches = step.step == 6 ? 1 : kUnloaded;
    EXPECT_EQ(memory(c, w_alt_tileset_active), switches);
    EXPECT_EQ(memory(c, w_tileset_select), switches);
    EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0) << "VRAM bank 0 selected";
  }
}

// Phase 6 of sub-mode 1 loads the base tiles with the alternate first 64.
TEST(ScreenGraphicsRequests, TheLastPhaseOfSubMode1LoadsTheAlternateBaseTiles) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kTileSetRequest, [](QVContext* c) {
    request_fixture(c, {.family = 0, .state = 1, .step = 6});
  });
  const std::vector<uint8_t> base = decode_two_plane(0x23, 0x4000, 2560);
  expect_vram(ctx.get(), 0, 0x8000, decode_two_plane(0x23, 0x578C, 1024), "the alternate first 64 tiles");
  expect_vram(ctx.get(), 0, 0x8400, std::vector<uint8_t>(base.begin() + 0x400, base.end()), "the other base tiles");
  expect_vram(ctx.get(), 1, 0x8000, decode_two_plane(0x23, 0x48C1, 2560), "VRAM bank 1's base tiles");
}

// A two-plane load stops where its window is full, though its stream goes on.
TEST(ScreenGraphicsRequests, ATwoPlaneLoadStopsAtItsWindowsEnd) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x43D6, [](QVContext* c) {
    request_fixture(c, {});
    map_rom_bank(c, 0x11);
  });
  expect_vram(ctx.get(), 0, 0x8E00, decode_two_plane(0x3D, 0x4563, 512), "8E00-8FFF from 3D:4563");
  expect_unloaded(ctx.get(), 0x9000, 0x97FF, "the block after the window");
}

// The palette loaders' choice of the variant: w_palette_variant non-zero for
// the BG block and the table, w_screen_alt_tiles exactly 1 for the BG and OBJ
// block.
TEST(ScreenGraphicsRequests, PaletteLoadersChooseTheirVariant) {
  struct Case {
    uint16_t routine;
    uint16_t hl, bc;
    uint8_t variant, alt_tiles;
    int bg_bank;
    uint16_t bg, obj;  // 0: OBJ palettes untouched
  };
  const uint16_t table = 0x4D06;
  const std::vector<Case> cases = {
      {0x4374, 0x5048, 0, 0, 0, 0x12, 0x5048, 0},         {0x4374, 0x5048, 0, 2, 0, 0x12, 0x5088, 0},
      {0x435A, 0x7072, 0, 1, 2, 0x12, 0x7072, 0x70B2},   {0x435A, 0x7072, 0, 0, 1, 0x12, 0x70F2, 0x7132},
      {0x4391, 0, 0x0331, 0, 0, 0x1C, table + 64 * 3, 0}, {0x4391, 0, 0x0331, 2, 0, 0x1C, table + 64 * 0x31, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.routine << " variant " << int(k.variant) << " alt "
                                    << int(k.alt_tiles));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, k.routine, [&](QVContext* c) {
      request_fixture(c, {.alt_tiles = k.alt_tiles, .variant = k.variant});
      if (k.routine == 0x4391) qv_write8(c, 0xFF70, 3);  // the palette table's load maps WRAM bank 1 again
      map_rom_bank(c, 0x12);
      qv_set_hl(c, k.hl);
      c->b = uint8_t(k.bc >> 8);
      c->c = uint8_t(k.bc);
      for (int i = 0; i < 64; ++i) c->ppu->bg_palette_ram[i] = c->ppu->obj_palette_ram[i] = kUnloaded;
    });
    QVContext* c = ctx.get();
    for (int i = 0; i < 64; ++i) {
      ASSERT_EQ(c->ppu->bg_palette_ram[i], rom_byte(k.bg_bank, uint16_t(k.bg + i))) << "BG byte " << i;
      ASSERT_EQ(c->ppu->obj_palette_ram[i], k.obj ? rom_byte(0x12, uint16_t(k.obj + i)) : kUnloaded) << "OBJ " << i;
    }
    if (k.routine == 0x4391) {
      EXPECT_EQ(c->wram_bank, 1) << "SVBK 0: WRAM bank 1 mapped again";
    }
  }
}

// The counter screens: the maps and palettes of bank 12 first, then the tile
// set of the mode, with the alternate first 160 tiles over it when
// w_screen_alt_tiles is 1.
TEST(ScreenGraphicsRequests, CounterScreensLoadTheirModesTileSets) {
  struct Case {
    uint8_t mode, alt_tiles;
    uint16_t tiles, alternate, palettes;
  };
  for (const Case& k : std::vector<Case>{{0, 1, 0x4042, 0x5361, 0x70F2}, {0, 2, 0x4042, 0, 0x7072},
                                         {1, 0, 0x5D35, 0, 0x749B}, {1, 1, 0x5D35, 0x7294, 0x751B}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << " alt " << int(k.alt_tiles));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kCounterScreenRequest, [&](QVContext* c) {
      request_fixture(c, {.mode = k.mode, .alt_tiles = k.alt_tiles});
    });
    QVContext* c = ctx.get();
    std::vector<uint8_t> tiles = decode_stream(0x15, k.tiles).bytes;
    if (k.alternate) {
      const std::vector<uint8_t> alternate = decode_stream(0x15, k.alternate).bytes;
      std::copy(alternate.begin(), alternate.end(), tiles.begin());
    }
    expect_vram(c, 0, 0x8000, tiles, "the counter screen's tiles");
    expect_map(c, 0, 0x9800, 0x12, k.mode ? 0x7172 : 0x6D86, 0, "the tile map");
    expect_map(c, 1, 0x9800, 0x12, k.mode ? 0x7349 : 0x6F25, 0, "the attribute map");
    for (int i = 0; i < 64; ++i) {
      ASSERT_EQ(c->ppu->bg_palette_ram[i], rom_byte(0x12, uint16_t(k.palettes + i))) << "BG byte " << i;
      ASSERT_EQ(c->ppu->obj_palette_ram[i], rom_byte(0x12, uint16_t(k.palettes + 0x40 + i))) << "OBJ byte " << i;
    }
    EXPECT_EQ(memory(c, w_screen_family), 3);
    EXPECT_EQ(memory(c, w_load_bank), 0x15);
    EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0) << "VRAM bank 0 selected";
  }
}

// The family-2 request of scene 3: the full tile set of both models first,
// then the scene's own two sets over it.
TEST(ScreenGraphicsRequests, Family2StartsFromTheFullTileSet) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kTileSetRequest, [](QVContext* c) {
    request_fixture(c, {.family = 2, .scene = 3});
  });
  QVContext* c = ctx.get();
  std::vector<uint8_t> tiles = decode_plain(0x11, 0x6583);
  const std::vector<uint8_t> own_8a00 = decode_plain(0x11, 0x43E8), own_8e00 = decode_plain(0x11, 0x5224);
  std::copy(own_8a00.begin(), own_8a00.end(), tiles.begin() + 0xA00);
  std::copy(own_8e00.begin(), own_8e00.end(), tiles.begin() + 0xE00);
  expect_vram(c, 0, 0x8000, tiles, "the tile area");
  EXPECT_EQ(memory(c, w_load_bank), 0x11);
  EXPECT_EQ(memory(c, w_alt_tileset_active), kUnloaded) << "the base switches as they were";
}

// State 0 of family 0, which no screen requests, restarts the game at once
// when B and Start alone are held.
TEST(ScreenGraphicsRequests, State0RestartsTheGameOnBAndStart) {
  for (const uint16_t request : {kTileSetRequest, kMapRequest}) {
    SCOPED_TRACE(request);
    Machines m(QV_TEST_COLOUR);
    for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      QVContext* c = engine == Engine::interpreter ? m.interpreted.get() : m.dispatched.get();
      request_fixture(c, {.family = 0, .state = 0});
      memory(c, w_joy_held) = 0x0A;
      push_word(c, kReturnMarker);
      run_until(c, request, soft_reset, engine, 5000);
    }
    EXPECT_TRUE(same_machine(m.interpreted.get(), m.dispatched.get()));
  }
}

// A resume inside the scene screens' tail, after its first load: the shared
// map goes into 9C00 as without the yield.
TEST(ScreenGraphicsRequests, AResumeInTheSharedMapsTailDecodesTheMap) {
  EXPECT_EQ(dispatched_function(0x12, 0x422E), "func_12_422c");
  EXPECT_EQ(dispatched_function(0x11, 0x4361), "func_11_4360");
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, 0x422E, [](QVContext* c) {
    request_fixture(c, {});
    map_rom_bank(c, 0x12);
    qv_set_hl(c, 0x6D73);
  });
  expect_map(ctx.get(), 0, 0x9C00, 0x12, 0x6D73, 0, "the shared map");
}

// Scene 6's tile updates through the far-call snippet at D320: cue frame n
// queues 8C00 + 8 (n - 1) on from the model's block; from frame 0x41 on and
// in other scenes nothing.
TEST(ScreenGraphicsRequests, Scene6QueuesEightTileBytesAFrame) {
  constexpr uint16_t kSnippet = 0xD320;
  struct Case {
    int model;
    uint8_t scene, timer;
    uint16_t vram, source;  // vram 0: nothing queued
  };
  const uint16_t colour = 0x7577, monochrome = 0x7777;
  const std::vector<Case> cases = {{QV_TEST_COLOUR, 6, 1, 0x8C00, colour},
                                   {QV_TEST_COLOUR, 6, 0x40, 0x8DF8, colour + 0x1F8},
                                   {QV_TEST_COLOUR, 6, 0, 0x8FF8, colour + 0x3F8},
                                   {QV_TEST_COLOUR, 6, 0x41, 0, 0},
                                   {QV_TEST_COLOUR, 5, 1, 0, 0},
                                   {QV_TEST_MONOCHROME, 6, 1, 0x8C00, monochrome}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << int(k.scene) << " timer " << int(k.timer));
    QVContextPtr ctx = run_on_both_engines(k.model, kSnippet, [&](QVContext* c) {
      qv_write8(c, 0xFF70, 1);
      const std::vector<uint8_t> snippet = stub_bytes({kSnippet, Form::plain, 0x11, 0x752F});
      for (size_t i = 0; i < snippet.size(); ++i) memory(c, uint16_t(kSnippet + i)) = snippet[i];
      memory(c, w_scene_select) = k.scene;
      memory(c, w_cue_timer) = k.timer;
      for (uint16_t a = w_vram_queue; a < w_vram_queue + 64; ++a) memory(c, a) = kUnloaded;
    });
    QVContext* c = ctx.get();
    if (k.vram == 0) {
      EXPECT_EQ(memory_bytes(c, w_vram_queue, uint16_t(w_vram_queue + 64)), std::vector<uint8_t>(64, kUnloaded));
      continue;
    }
    std::vector<uint8_t> list = {1};
    for (int i = 0; i < 8; ++i) {
      list.insert(list.end(), {uint8_t((k.vram + i) >> 8), uint8_t(k.vram + i), rom_byte(0x11, uint16_t(k.source + i))});
    }
    list.push_back(0x80);
    list.resize(64, kUnloaded);
    EXPECT_EQ(memory_bytes(c, w_vram_queue, uint16_t(w_vram_queue + 64)), list);
  }
}

}  // namespace

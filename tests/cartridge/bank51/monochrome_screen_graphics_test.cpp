// The monochrome model's screen graphics loader of bank 51, each request run
// from fixture state through the far call 00:3C36 on both engines: what every
// screen's chain leaves in 8000-97FF and in the base tiles' switches, the
// order of the loads where it shows, family 2's full tile set, and state 0's
// loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "support/calls.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint16_t kTileSetRequest = 0x3C36;
constexpr uint8_t kCallersBank = 0x14;
constexpr uint8_t kSavedTiles = 0x3C;  // w_saved_tiles before the request
constexpr uint16_t kPlainBase = 0x4191, kAlternateBase = 0x419B, kTileBlock = 0x20C8;

// One decode: a stream into its window.
struct Decode {
  uint16_t window;
  size_t size;
  int bank;
  uint16_t stream;
};

// What each load and group of the chains decodes, in its order.
const std::map<uint16_t, std::vector<Decode>>& decodes() {
  static const std::map<uint16_t, std::vector<Decode>> table = {
      {0x4362, {{0x8A00, 512, 0x51, 0x43D4}}},
      {0x4368, {{0x8A00, 512, 0x51, 0x453D}}},
      {0x436D, {{0x8A00, 512, 0x51, 0x4686}}},
      {0x4372, {{0x8A00, 512, 0x51, 0x485F}}},
      {0x4377, {{0x8A00, 512, 0x51, 0x49F8}}},
      {0x437C, {{0x8C00, 512, 0x51, 0x4B79}}},
      {0x4382, {{0x8C00, 512, 0x51, 0x4CFA}}},
      {0x4387, {{0x8C00, 512, 0x51, 0x4EB3}}},
      {0x438C, {{0x8C00, 512, 0x51, 0x4FFC}}},
      {0x4391, {{0x8C00, 512, 0x50, 0x4000}}},
      {0x4397, {{0x8C00, 512, 0x50, 0x5524}}},
      {0x439D, {{0x8C00, 512, 0x50, 0x43CA}}},
      {0x43A3, {{0x8E00, 512, 0x51, 0x519D}}},
      {0x43A9, {{0x8E00, 512, 0x51, 0x52BE}}},
      {0x43AE, {{0x8E00, 512, 0x51, 0x544F}}},
      {0x43B3, {{0x8E00, 512, 0x51, 0x5761}}},
      {0x43B8, {{0x8E00, 512, 0x51, 0x55D8}}},
      {0x43BD, {{0x8E00, 512, 0x51, 0x58B2}}},
      {0x43C2, {{0x8E00, 512, 0x7D, 0x456B}}},
      {0x43C8, {{0x8E00, 512, 0x7D, 0x4D80}}},
      {0x43CE, {{0x8E00, 512, 0x7D, 0x63DE}}},
      {0x4290, {{0x9000, 2048, 0x51, 0x598B}}},
      {0x4293, {{0x9000, 1280, 0x4C, 0x48E4}, {0x9500, 768, 0x4C, 0x56A0}}},
      {0x4299, {{0x9000, 1280, 0x43, 0x5406}, {0x9500, 768, 0x43, 0x58A7}}},
      {0x429F, {{0x9500, 768, 0x4C, 0x53C7}, {0x9000, 1280, 0x4C, 0x4F9E}}},
      {0x42A5, {{0x9000, 1280, 0x43, 0x4CA4}, {0x9500, 768, 0x43, 0x5125}}},
      {0x42AB, {{0x9000, 1280, 0x4C, 0x48E4}, {0x9500, 768, 0x4C, 0x5931}}},
      {0x42B1, {{0x9000, 1280, 0x4C, 0x48E4}, {0x9500, 768, 0x4C, 0x4D1D}}},
      {0x42B7, {{0x9000, 1280, 0x4C, 0x5DF3}, {0x9500, 768, 0x4C, 0x629C}}},
      {0x42BD, {{0x9000, 1280, 0x4C, 0x6BD7}, {0x9500, 768, 0x4C, 0x7058}}},
      {0x42C3, {{0x9000, 2048, 0x51, 0x609C}}},
      {0x42C6, {{0x9000, 1280, 0x43, 0x5B60}, {0x9500, 768, 0x43, 0x5FB1}}},
      {0x42CC, {{0x9000, 1280, 0x7B, 0x4000}, {0x9500, 768, 0x43, 0x66E4}}},
      {0x42D2, {{0x9000, 1280, 0x4C, 0x48E4}, {0x9500, 768, 0x43, 0x7120}}},
      {0x42D8, {{0x9000, 1280, 0x4C, 0x652D}, {0x9500, 768, 0x4C, 0x69C6}}},
      // The base tiles: bank 63's with the first 64 as they are or as the
      // alternate set 1, and bank 23's tile block.
      {kPlainBase, {{0x8000, 2560, 0x63, 0x4000}}},
      {kAlternateBase, {{0x8000, 2560, 0x63, 0x4000}, {0x8000, 1024, 0x63, 0x4B42}}},
      {kTileBlock, {{0x8000, 2560, 0x23, 0x4D32}}}};
  return table;
}

// A screen: its request and its chain's loads in order.
struct Screen {
  ScreenRequest request;
  std::vector<uint16_t> chain;
};

const std::vector<Screen> kFamily0And1 = {
    {{.family = 0, .state = 1, .step = 0}, {0x4362, 0x438C, 0x43AE, 0x4290}},
    {{.family = 0, .state = 1, .step = 1}, {0x438C, 0x42AB}},
    {{.family = 0, .state = 1, .step = 2}, {0x438C, 0x43C2, 0x4293}},
    {{.family = 0, .state = 1, .step = 3}, {0x4362, 0x4290}},
    {{.family = 0, .state = 1, .step = 4}, {0x439D, 0x42B1}},
    {{.family = 0, .state = 1, .step = 5}, {0x4362, 0x4290}},
    {{.family = 0, .state = 1, .step = 6}, {0x419B, 0x4362, 0x429F}},
    {{.family = 0, .state = 2, .step = 0}, {0x4191, 0x438C, 0x43AE, 0x42AB}},
    {{.family = 0, .state = 2, .step = 1}, {0x4191, 0x438C, 0x4290}},
    {{.family = 0, .state = 2, .step = 2}, {0x4191, 0x438C, 0x43C8, 0x42B7}},
    {{.family = 0, .state = 3, .step = 0}, {0x4191, 0x4368, 0x43AE, 0x42A5}},
    {{.family = 0, .state = 3, .step = 1}, {0x436D, 0x4391, 0x43A9, 0x42B7}},
    {{.family = 0, .state = 4, .step = 0}, {0x4191, 0x436D, 0x4391, 0x43A9, 0x42BD}},
    {{.family = 0, .state = 4, .step = 5}, {0x4191, 0x436D, 0x4391, 0x43A9, 0x42BD}},
    {{.family = 0, .state = 5, .step = 0}, {0x4191, 0x43AE, 0x4290}},
    {{.family = 0, .state = 5, .step = 1}, {0x4191, 0x4387, 0x43AE, 0x42C3}},
    {{.family = 0, .state = 5, .step = 2}, {0x4191, 0x436D, 0x43A9, 0x4391, 0x429F}},
    {{.family = 0, .state = 6, .step = 0}, {0x419B, 0x4362, 0x438C, 0x43AE, 0x429F}},
    {{.family = 0, .state = 6, .step = 1}, {0x419B, 0x438C, 0x4290}},
    {{.family = 0, .state = 6, .step = 2}, {0x4191, 0x43AE, 0x4290}},
    {{.family = 0, .state = 7, .step = 0}, {0x4191, 0x438C, 0x43AE, 0x42AB}},
    {{.family = 0, .state = 7, .step = 1}, {0x4191, 0x42AB}},
    {{.family = 0, .state = 8, .step = 0}, {0x4191, 0x4382, 0x43A3, 0x4290}},
    {{.family = 0, .state = 8, .step = 1}, {0x4191, 0x436D, 0x4391, 0x43A3, 0x4299}},
    {{.family = 0, .state = 9, .step = 0}, {0x4191, 0x436D, 0x4391, 0x43A9, 0x4290}},
    {{.family = 0, .state = 9, .step = 3}, {0x4191, 0x436D, 0x4391, 0x43A9, 0x4290}},
    {{.family = 0, .state = 10, .step = 0}, {0x4191, 0x436D, 0x4391, 0x43A9, 0x42C6}},
    {{.family = 0, .state = 10, .step = 2}, {0x4191, 0x436D, 0x4391, 0x43A9, 0x42C6}},
    {{.family = 0, .state = 11, .step = 0}, {0x4191, 0x4387, 0x43AE, 0x42C3}},
    {{.family = 0, .state = 11, .step = 1}, {0x4191, 0x43AE, 0x4290}},
    {{.family = 0, .state = 11, .step = 2}, {0x4191, 0x4387, 0x43AE, 0x42C3}},
    {{.family = 1, .step = 0, .scene = 1}, {0x4191, 0x4387, 0x43AE, 0x42C3}},
    {{.family = 1, .step = 1, .scene = 1}, {0x4191, 0x43AE, 0x4290, 0x4191, 0x4362, 0x4391, 0x43B3}},
    {{.family = 1, .step = 0, .scene = 2}, {0x437C, 0x43B3, 0x4290}},
    {{.family = 1, .step = 1, .scene = 2}, {0x419B, 0x4362, 0x429F}},
    {{.family = 1, .step = 0, .scene = 3}, {kTileBlock, 0x4372, 0x4391, 0x43A9, 0x4299}},
    {{.family = 1, .step = 1, .scene = 3}, {0x43B3, 0x4290}},
    {{.family = 1, .step = 2, .scene = 3}, {kTileBlock, 0x4372, 0x4391, 0x43A9, 0x4299}},
    {{.family = 1, .step = 0, .scene = 4}, {0x4191, 0x4372, 0x4391, 0x43B8, 0x42CC}},
    {{.family = 1, .step = 1, .scene = 4}, {0x4191, 0x42CC}},
    {{.family = 1, .step = 2, .scene = 4}, {0x419B, 0x4368, 0x429F}},
    {{.family = 1, .step = 0, .scene = 5}, {kTileBlock, 0x436D, 0x4391, 0x43B8, 0x42BD}},
    {{.family = 1, .step = 2, .scene = 5}, {kTileBlock, 0x436D, 0x4391, 0x43B8, 0x42BD}},
    {{.family = 1, .step = 0, .scene = 6}, {0x4191, 0x4387, 0x42D2}},
    {{.family = 1, .step = 1, .scene = 6}, {kTileBlock, 0x4377, 0x42D8}}};

// The request's fixture on the monochrome model: the tile area preset, the
// saved tiles marked, the caller's bank mapped.
void monochrome_request(QVContext* c, const ScreenRequest& request) {
  request_fixture(c, request);
  for (uint16_t a = w_saved_tiles; a < w_saved_tiles + 0x400; ++a) memory(c, a) = kSavedTiles;
  map_rom_bank(c, kCallersBank);
}

// The tile area 8000-97FF after the chain's decodes, from a preset area.
std::vector<uint8_t> tile_area_after(const std::vector<uint16_t>& chain) {
  std::vector<uint8_t> area(0x1800, kUnloaded);
  for (const uint16_t load : chain) {
    for (const Decode& d : decodes().at(load)) {
      // Even offsets first, then odd ones, up to the end byte or a full window.
      const std::vector<uint8_t> bytes = decode_stream(d.bank, d.stream).bytes;
      for (size_t i = 0; i < d.size && i < bytes.size(); ++i) {
        area[d.window - 0x8000u + (i < d.size / 2 ? 2 * i : 2 * (i - d.size / 2) + 1)] = bytes[i];
      }
    }
  }
  return area;
}

// The base tiles' switches as the chain's last base load leaves them: 0 after
// 51:4191, 1 after 51:419B, as they were after none or the tile block.
uint8_t switches_after(const std::vector<uint16_t>& chain) {
  uint8_t switches = kUnloaded;
  for (const uint16_t load : chain) {
    if (load == kPlainBase) switches = 0;
    if (load == kAlternateBase) switches = 1;
  }
  return switches;
}

TEST(MonochromeScreenGraphics, EachScreenLeavesItsChainsSets) {
  const std::vector<uint8_t> base = tile_area_after({kPlainBase});
  const std::vector<uint8_t> plain_base(base.begin(), base.begin() + 0x400);
  for (const Screen& screen : kFamily0And1) {
    const ScreenRequest& r = screen.request;
    SCOPED_TRACE(testing::Message() << "family " << int(r.family) << " state " << int(r.state) << " scene "
                                    << int(r.scene) << " step " << int(r.step));
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, kTileSetRequest,
                                           [&](QVContext* c) { monochrome_request(c, r); });
    QVContext* c = ctx.get();
    expect_rom_code_translated(c);
    expect_vram(c, 0, 0x8000, tile_area_after(screen.chain), "the tile area");
    const uint8_t switches = switches_after(screen.chain);
    EXPECT_EQ(memory(c, w_alt_tileset_active), switches);
    EXPECT_EQ(memory(c, w_tileset_select), switches);
    const bool bank_63_base = switches != kUnloaded;
    EXPECT_EQ(memory_bytes(c, w_saved_tiles, uint16_t(w_saved_tiles + 0x400)),
              bank_63_base ? plain_base : std::vector<uint8_t>(0x400, kSavedTiles));
    EXPECT_EQ(memory(c, h_rom_bank), kCallersBank);
    EXPECT_EQ(c->rom_bank, kCallersBank);
  }
}

// Group 51:429F decodes 9500-97FF before 9000-94FF, the others the other way
// round; the step-1 screen of scene 1 loads the base tiles and 8E00-8FFF twice.
TEST(MonochromeScreenGraphics, LoadsRunInTheirChainsOrder) {
  constexpr uint16_t k9000 = 0x3C8A, k9500 = 0x3C9D, kBase = 0x1FD4, k8e00 = 0x1919;
  struct Case {
    ScreenRequest request;
    bool upper_first;
  };
  for (const Case& k : std::vector<Case>{{{.family = 0, .state = 1, .step = 6}, true},
                                         {{.family = 0, .state = 1, .step = 2}, false}}) {
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(
        m, kTileSetRequest, [&](QVContext* c) { monochrome_request(c, k.request); }, {k9000, k9500});
    EXPECT_EQ(call.at(k9500).cycles < call.at(k9000).cycles, k.upper_first) << int(k.request.step);
    EXPECT_EQ(call.at(k9500).bc >> 8, 0x4C);
  }
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(
      m, kTileSetRequest, [](QVContext* c) { monochrome_request(c, {.family = 1, .step = 1, .scene = 1}); },
      {kBase, k8e00});
  EXPECT_EQ(call.at(kBase).arrivals, 2);
  EXPECT_EQ(call.at(k8e00).arrivals, 2);
}

// Family 2 calls the full tile set (00:3E02 into 51:67BD) first, then loads
// only the windows its scene names.
TEST(MonochromeScreenGraphics, Family2StartsWithTheFullTileSet) {
  constexpr uint16_t kFullTileSet = 0x3E02, kFullTileSetEntry = 0x67BD, k8a00 = 0x18A5;
  const std::vector<std::vector<uint16_t>> chains = {{0x4362, 0x4397}, {0x4362, 0x437C},          {0x4362, 0x43A3},
                                                     {0x4362, 0x438C, 0x43BD}, {0x4362, 0x4397}, {0x4377, 0x4397, 0x43CE}};
  for (uint8_t scene = 1; scene <= 6; ++scene) {
    SCOPED_TRACE(int(scene));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(
        m, kTileSetRequest, [&](QVContext* c) { monochrome_request(c, {.family = 2, .scene = scene}); },
        {kFullTileSet, kFullTileSetEntry, k8a00});
    EXPECT_EQ(call.at(kFullTileSetEntry).rom_bank, 0x51);
    EXPECT_LT(call.at(kFullTileSet).cycles, call.at(k8a00).cycles);
    QVContext* c = m.dispatched.get();
    expect_rom_code_translated(c);
    const std::vector<uint8_t> area = tile_area_after(chains[scene - 1u]);
    for (const uint16_t load : chains[scene - 1u]) {
      const Decode& d = decodes().at(load).front();
      expect_vram(c, 0, d.window, std::vector<uint8_t>(area.begin() + (d.window - 0x8000),
                                                       area.begin() + (d.window - 0x8000) + d.size),
                  "a window the scene names");
    }
    EXPECT_EQ(memory(c, w_tileset_select), kUnloaded);
    EXPECT_EQ(c->rom_bank, kCallersBank);
  }
}

// State 0 of family 0, which no screen requests, restarts the game once B and
// Start alone are held.
TEST(MonochromeScreenGraphics, State0RestartsTheGameOnBAndStart) {
  Machines m(QV_TEST_MONOCHROME);
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContext* c = engine == Engine::interpreter ? m.interpreted.get() : m.dispatched.get();
    monochrome_request(c, {.family = 0, .state = 0});
    memory(c, w_joy_held) = 0x0A;
    push_word(c, kReturnMarker);
    run_until(c, kTileSetRequest, soft_reset, engine, 5000);
  }
  EXPECT_TRUE(same_machine(m.interpreted.get(), m.dispatched.get()));
}

}  // namespace

// The monochrome model's tile-map requests of the non-level screens, each run
// from fixture state through the far call 00:3C52 on both engines: which map
// each screen gets in 9800, the shared map or nothing in 9C00, and the maps
// read from bank 12.

#include <gtest/gtest.h>

#include <vector>

#include "support/calls.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint16_t kMapRequest = 0x3C52;
constexpr uint16_t kSharedMap = 0x57FD, kNone = 0;

// A stream of ROM bank `bank`, or none.
struct Map {
  int bank;
  uint16_t stream;
};

struct Case {
  ScreenRequest request;
  Map map_9800, map_9c00;
};

// The request on both engines; the maps it leaves in VRAM bank 0, the map
// areas it leaves alone as the fixture preset them, and w_load_bank at bank
// 12 after a map of bank 12 only.
void expect_request(const Case& k) {
  SCOPED_TRACE(testing::Message() << "family " << int(k.request.family) << " state " << int(k.request.state)
                                  << " scene " << int(k.request.scene) << " mode " << int(k.request.mode)
                                  << " step " << int(k.request.step));
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, kMapRequest, [&](QVContext* c) {
    request_fixture(c, k.request);
  });
  QVContext* c = ctx.get();
  expect_map(c, 0, 0x9800, k.map_9800.bank, k.map_9800.stream, kUnloaded, "9800-9BFF");
  expect_map(c, 0, 0x9C00, k.map_9c00.bank, k.map_9c00.stream, kUnloaded, "9C00-9FFF");
  expect_map(c, 1, 0x9800, 0, kNone, kUnloaded, "VRAM bank 1's 9800-9BFF");
  expect_map(c, 1, 0x9C00, 0, kNone, kUnloaded, "VRAM bank 1's 9C00-9FFF");
  EXPECT_EQ(memory(c, w_load_bank), k.map_9800.bank == 0x12 ? 0x12 : kUnloaded);
}

// A scene screen's request: its map in 9800, then the shared map in 9C00.
Case scene_screen(const ScreenRequest& request, int bank, uint16_t stream) {
  return {request, {bank, stream}, {0x52, kSharedMap}};
}

Case sub_mode(uint8_t state, uint8_t step, int bank, uint16_t stream) {
  return scene_screen({.family = 0, .state = state, .step = step}, bank, stream);
}

// Every screen of the scene-screen sub-modes 1-11, phase by phase; the
// sub-modes without a table whatever the phase.
TEST(MonochromeScreenTileMaps, SceneScreenSubModesTakeTheirPhasesMap) {
  const std::vector<Case> cases = {
      sub_mode(1, 0, 0x52, 0x41A8),  sub_mode(1, 1, 0x12, 0x5B46), sub_mode(1, 2, 0x52, 0x4B28),
      sub_mode(1, 3, 0x52, 0x41A8),  sub_mode(1, 4, 0x52, 0x4D19), sub_mode(1, 5, 0x52, 0x41A8),
      sub_mode(1, 6, 0x52, 0x4BAA),  sub_mode(2, 0, 0x12, 0x5B46), sub_mode(2, 1, 0x52, 0x41A8),
      sub_mode(2, 2, 0x52, 0x4DEB),  sub_mode(3, 0, 0x52, 0x4C73), sub_mode(3, 1, 0x52, 0x4EB0),
      sub_mode(4, 0, 0x52, 0x4F87),  sub_mode(4, 2, 0x52, 0x4F87), sub_mode(5, 0, 0x52, 0x45C7),
      sub_mode(5, 1, 0x52, 0x468D),  sub_mode(5, 2, 0x52, 0x505B), sub_mode(6, 0, 0x52, 0x4BAA),
      sub_mode(6, 1, 0x52, 0x43C3),  sub_mode(6, 2, 0x52, 0x42B5), sub_mode(7, 0, 0x12, 0x5B46),
      sub_mode(7, 1, 0x12, 0x5A40),  sub_mode(8, 0, 0x52, 0x4496), sub_mode(8, 1, 0x12, 0x5691),
      sub_mode(9, 0, 0x52, 0x486F),  sub_mode(9, 2, 0x52, 0x486F), sub_mode(10, 0, 0x12, 0x627B),
      sub_mode(10, 2, 0x12, 0x627B), sub_mode(11, 0, 0x52, 0x468D), sub_mode(11, 1, 0x52, 0x4A66),
      sub_mode(11, 2, 0x52, 0x468D)};
  for (const Case& k : cases) expect_request(k);
}

Case scene(uint8_t family, uint8_t scene, uint8_t step, int bank, uint16_t stream) {
  return scene_screen({.family = family, .step = step, .scene = scene}, bank, stream);
}

// The screens of scenes 1-6 phase by phase (scene 5 whatever the phase), and
// each scene's further screen.
TEST(MonochromeScreenTileMaps, ScenesTakeTheirPhasesMapAndTheirLastScreensMap) {
  const std::vector<Case> cases = {
      scene(1, 1, 0, 0x52, 0x468D), scene(1, 1, 1, 0x52, 0x45C7), scene(1, 2, 0, 0x52, 0x4958),
      scene(1, 2, 1, 0x52, 0x4BAA), scene(1, 3, 0, 0x12, 0x5691), scene(1, 3, 1, 0x52, 0x4496),
      scene(1, 3, 2, 0x12, 0x5691), scene(1, 4, 0, 0x52, 0x512F), scene(1, 4, 1, 0x52, 0x51CC),
      scene(1, 4, 2, 0x52, 0x4BAA), scene(1, 5, 0, 0x52, 0x4F87), scene(1, 5, 2, 0x52, 0x4F87),
      scene(1, 6, 0, 0x52, 0x52CF), scene(1, 6, 1, 0x52, 0x538B), scene(2, 1, 0, 0x52, 0x545A),
      scene(2, 2, 0, 0x52, 0x545A), scene(2, 3, 0, 0x52, 0x5650), scene(2, 4, 0, 0x52, 0x545A),
      scene(2, 5, 0, 0x52, 0x545A), scene(2, 6, 0, 0x52, 0x545A)};
  for (const Case& k : cases) expect_request(k);
}

// The counter screens' maps go into 9800 alone, the window screen's into
// 9C00 alone.
TEST(MonochromeScreenTileMaps, CounterAndWindowScreensFillOneMapArea) {
  const std::vector<Case> cases = {{{.family = 3, .mode = 0}, {0x52, 0x5810}, {0, kNone}},
                                   {{.family = 3, .mode = 1}, {0x52, 0x59AD}, {0, kNone}},
                                   {{.family = 4}, {0, kNone}, {0x52, 0x5B85}}};
  for (const Case& k : cases) expect_request(k);
}

// A map of bank 12 is decoded with bank 12 mapped; bank 52 is mapped and
// named again when the shared map's decode begins, and the far call then
// maps the caller's bank.
TEST(MonochromeScreenTileMaps, ABank12MapLeavesBank52MappedForTheSharedMap) {
  constexpr uint16_t kBank12Tail = 0x419B, kDecodeFromBank = 0x2BCC, kSharedMapDecode = 0x417E, kDecode = 0x1F94;
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(
      m, kMapRequest,
      [](QVContext* c) {
        request_fixture(c, {.family = 0, .state = 10});
        far_call_caller(c);
      },
      {kBank12Tail, kDecodeFromBank, kSharedMapDecode, kDecode});
  EXPECT_LT(call.at(kBank12Tail).cycles, call.at(kDecodeFromBank).cycles);
  EXPECT_LT(call.at(kDecodeFromBank).cycles, call.at(kSharedMapDecode).cycles);
  EXPECT_LT(call.at(kSharedMapDecode).cycles, call.at(kDecode).cycles) << "bank 52's decoder only for the shared map";
  const Stop& shared = call.at(kSharedMapDecode);
  EXPECT_EQ(shared.rom_bank, 0x52);
  EXPECT_EQ(shared.h_rom_bank, 0x52);
  QVContext* c = m.dispatched.get();
  expect_rom_code_translated(c);
  EXPECT_EQ(memory(c, w_load_bank), 0x12);
  expect_caller_bank(c);
  expect_map(c, 0, 0x9800, 0x12, 0x627B, 0, "bank 12's map");
  expect_map(c, 0, 0x9C00, 0x52, kSharedMap, 0, "the shared map");
}

// Sub-mode 0, which no screen requests, restarts the game once B and Start
// alone are held.
TEST(MonochromeScreenTileMaps, SubMode0RestartsTheGameOnBAndStart) {
  Machines m(QV_TEST_MONOCHROME);
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContext* c = engine == Engine::interpreter ? m.interpreted.get() : m.dispatched.get();
    request_fixture(c, {.family = 0, .state = 0});
    memory(c, w_joy_held) = 0x0A;
    push_word(c, kReturnMarker);
    run_until(c, kMapRequest, soft_reset, engine, 5000);
  }
  EXPECT_TRUE(same_machine(m.interpreted.get(), m.dispatched.get()));
}

}  // namespace

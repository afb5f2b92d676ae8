// The RAM VBlank handlers of the pause menu's and the map's screens, run from
// the copies their installers leave at C800, on both engines: the plain
// handler, the map's layout handler, the palette step and the save dots.

#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/screens.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint8_t kLcdcBefore = 0x11, kScyBefore = 0x22, kScxBefore = 0x33, kWyBefore = 0x44, kWxBefore = 0x55;

// The LCD off, bank 21 mapped, C800-C8FF filled with 0x5A, the handler
// installed by `installer`, a shadow OAM to copy, the display registers
// preset, then `fixture`.
std::function<void(QVContext*)> handler_fixture(uint16_t installer, const std::function<void(QVContext*)>& fixture) {
  return [=](QVContext* c) {
    screen_fixture(c, 0x11);
    map_rom_bank(c, kBank);
    for (uint16_t a = w_vblank_handler; a < w_vblank_handler + 0x100; ++a) memory(c, a) = 0x5A;
    call_routine(c, installer, Engine::interpreter);
    for (int i = 0; i < 0xA0; ++i) memory(c, uint16_t(w_shadow_oam + i)) = uint8_t(i ^ 0xA5);
    memory(c, w_vblank_done) = 0;
    memory(c, w_fade_active) = 0;
    qv_write8(c, 0xFF40, kLcdcBefore);
    qv_write8(c, 0xFF42, kScyBefore);
    qv_write8(c, 0xFF43, kScxBefore);
    qv_write8(c, 0xFF4A, kWyBefore);
    qv_write8(c, 0xFF4B, kWxBefore);
    put(c, h_scroll_y, {0x61});
    put(c, h_scroll_x, {0x62});
    put(c, w_lcdc_value, {0xE7});
    put(c, w_wy_value, {0x63, 0x64});
    fixture(c);
  };
}

struct Registers {
  uint8_t lcdc, scy, scx, wy, wx;
  bool operator==(const Registers&) const = default;
};

Registers display_registers(QVContext* c) {
  return {qv_read8(c, 0xFF40), qv_read8(c, 0xFF42), qv_read8(c, 0xFF43), qv_read8(c, 0xFF4A), qv_read8(c, 0xFF4B)};
}

constexpr Registers kUntouched = {kLcdcBefore, kScyBefore, kScxBefore, kWyBefore, kWxBefore};

// Every handler copies the shadow OAM and flags the frame.
void expect_frame_closed(QVContext* c) {
  for (int i = 0; i < 0xA0; ++i) ASSERT_EQ(c->oam[i], uint8_t(i ^ 0xA5)) << "OAM byte " << i;
  EXPECT_EQ(memory(c, w_vblank_done), 1);
}

struct Template {
  uint16_t installer, rom;
  size_t size;
  uint16_t test_end;  // where the instruction after the fade hook's seven bytes begins
};

// Each installer copies exactly its template and leaves what lies beyond; the
// four pushes come first and the fade hook's bytes 4-10 hold whole
// instructions of the handler's own test (the map's seventh byte opens the
// load after the test).
TEST(ScreenVBlankHandlers, InstallersCopyTheirTemplatesOnly) {
  const Template templates[] = {{install_plain_vblank_handler, 0x5187, 27, 0},
                                {install_map_vblank_handler, 0x524F, 48, 0x5259},
                                {install_palette_step_vblank_handler, 0x66BB, 43, 0x66C6},
                                {install_tile_write_vblank_handler, 0x66F2, 39, 0x66FD}};
  for (const Template& t : templates) {
    SCOPED_TRACE(testing::Message() << std::hex << t.rom);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.installer, [](QVContext* c) {
      map_rom_bank(c, kBank);
      for (uint16_t a = w_vblank_handler; a < w_vblank_handler + 0x100; ++a) memory(c, a) = 0x5A;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory_bytes(c, w_vblank_handler, uint16_t(w_vblank_handler + t.size)), rom_bytes_of(kBank, t.rom, t.size));
    EXPECT_EQ(memory(c, uint16_t(w_vblank_handler + t.size)), 0x5A) << "beyond the handler";
    EXPECT_EQ(rom_bytes_of(kBank, t.rom, 4), (std::vector<uint8_t>{0xF5, 0xC5, 0xD5, 0xE5}));
    EXPECT_EQ(rom_byte(kBank, uint32_t(t.rom + t.size - 1)), 0xD9) << "ends on its RETI";
    if (t.test_end) expect_instruction_starts(kBank, t.rom, {uint16_t(t.rom + 4), t.test_end});
  }
  EXPECT_EQ(rom_bytes_of(kBank, 0x5187, 27), rom_bytes_of(0, 0x172D, 27)) << "the home bank's standard handler";
}

// The plain handler sets the scroll alone, whatever the fade does.
TEST(ScreenVBlankHandlers, PlainHandlerWritesOnlyTheScroll) {
  for (uint8_t fading : {0, 1}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, w_vblank_handler,
                                           handler_fixture(install_plain_vblank_handler,
                                                           [&](QVContext* c) { memory(c, w_fade_active) = fading; }));
    QVContext* c = ctx.get();
    EXPECT_EQ(display_registers(c), (Registers{kLcdcBefore, 0x61, 0x62, kWyBefore, kWxBefore}));
    expect_frame_closed(c);
  }
}

// The map's handler applies the five shadows in one VBlank; while a fade runs
// it writes none of them.
TEST(ScreenVBlankHandlers, MapHandlerAppliesTheLayoutUnlessFading) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (uint8_t fading : {0, 1}) {
      QVContextPtr ctx = run_on_both_engines(model, w_vblank_handler,
                                             handler_fixture(install_map_vblank_handler,
                                                             [&](QVContext* c) { memory(c, w_fade_active) = fading; }));
      QVContext* c = ctx.get();
      SCOPED_TRACE(testing::Message() << "model " << model << " fading " << int(fading));
      EXPECT_EQ(display_registers(c), fading ? kUntouched : (Registers{0xE7, 0x61, 0x62, 0x63, 0x64}));
      expect_frame_closed(c);
    }
  }
}

// BGP after one VBlank of the palette step, from the frame counter, the fade
// and BGP before; the display registers are never written.
TEST(ScreenVBlankHandlers, PaletteStepEveryEighthFrameWithoutAFade) {
  struct Case {
    uint8_t frame_counter, fading, bgp, bgp_after;
  };
  const Case cases[] = {
      {0x00, 0, 0xE4, 0xE1}, {0x00, 0, 0xE1, 0xE2}, {0x00, 0, 0xE2, 0xE3}, {0x00, 0, 0xE3, 0xE0},
      {0x00, 0, 0xE0, 0xE1}, {0x08, 0, 0x1B, 0x10}, {0x00, 0, 0x00, 0x00},  // all white stays white
      {0x04, 0, 0xE4, 0xE4}, {0x07, 0, 0xE4, 0xE4}, {0x00, 1, 0xE4, 0xE4}, {0x10, 2, 0xE4, 0xE4},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, w_vblank_handler,
                                           handler_fixture(install_palette_step_vblank_handler, [&](QVContext* c) {
                                             memory(c, w_frame_counter) = t.frame_counter;
                                             memory(c, w_fade_active) = t.fading;
                                             qv_write8(c, 0xFF47, t.bgp);
                                           }));
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << "counter " << int(t.frame_counter) << " fade " << int(t.fading)
                                    << " BGP " << int(t.bgp));
    EXPECT_EQ(qv_read8(c, 0xFF47), t.bgp_after);
    EXPECT_EQ(display_registers(c), kUntouched);
    expect_frame_closed(c);
  }
}

// From BGP E4, successive steps give E1, E2, E3, E0, E1.
TEST(ScreenVBlankHandlers, PaletteStepCycleFromE4) {
  QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  handler_fixture(install_palette_step_vblank_handler, [](QVContext* fixture) {
    memory(fixture, w_frame_counter) = 0x18;
    qv_write8(fixture, 0xFF47, 0xE4);
  })(c);
  std::vector<uint8_t> shades;
  for (int step = 0; step < 5; ++step) {
    c->ime = 0;
    call_routine(c, w_vblank_handler, Engine::dispatcher);
    shades.push_back(qv_read8(c, 0xFF47));
  }
  EXPECT_EQ(shades, (std::vector<uint8_t>{0xE1, 0xE2, 0xE3, 0xE0, 0xE1}));
}

// A queued dot lands at the address of C321 (high) and C322 (low) and its
// request bit is cleared, the count kept; without the bit nothing is drawn.
TEST(ScreenVBlankHandlers, TileWriteDrawsTheQueuedDot) {
  for (const uint8_t request : {0x83, 0x03}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, w_vblank_handler,
                                           handler_fixture(install_tile_write_vblank_handler, [&](QVContext* c) {
                                             memory(c, w_vblank_map_request) = request;
                                             put(c, w_bg_update_tiles, {0x99, 0x49});
                                           }));
    QVContext* c = ctx.get();
    SCOPED_TRACE(int(request));
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9949), request & 0x80 ? 0xFD : 0x11);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9948), 0x11);
    EXPECT_EQ(vram_bank_byte(c, 0, 0x994A), 0x11);
    EXPECT_EQ(memory(c, w_vblank_map_request), 0x03);
    EXPECT_EQ(display_registers(c), kUntouched);
    expect_frame_closed(c);
  }
}

// The colour fade's hook over bytes 4-10 takes the VBlank to its palette
// upload, which sets the scroll only: the map's LCDC and window and a queued
// dot wait. The dot is drawn at the first VBlank after the hook's removal
// puts the handler's own bytes back.
TEST(ScreenVBlankHandlers, FadeHookDefersTheHandlersOwnWork) {
  QVContextPtr map = run_on_both_engines(QV_TEST_COLOUR, w_vblank_handler,
                                         handler_fixture(install_map_vblank_handler, [](QVContext* c) {
                                           call_routine(c, install_fade_upload_hook, Engine::interpreter);
                                         }));
  EXPECT_EQ(display_registers(map.get()), (Registers{kLcdcBefore, 0x61, 0x62, kWyBefore, kWxBefore}));
  expect_frame_closed(map.get());
  for (const bool removed : {false, true}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, w_vblank_handler,
                                           handler_fixture(install_tile_write_vblank_handler, [&](QVContext* c) {
                                             memory(c, w_vblank_map_request) = 0x82;
                                             put(c, w_bg_update_tiles, {0x99, 0x48});
                                             call_routine(c, install_fade_upload_hook, Engine::interpreter);
                                             if (!removed) return;
                                             for (uint16_t i = 0; i < 7; ++i) {
                                               memory(c, uint16_t(w_vblank_handler + 4 + i)) =
                                                   memory(c, uint16_t(w_vblank_saved_bytes + i));
                                             }
                                           }));
    QVContext* c = ctx.get();
    SCOPED_TRACE(removed ? "hook removed" : "hook in place");
    EXPECT_EQ(vram_bank_byte(c, 0, 0x9948), removed ? 0xFD : 0x11);
    EXPECT_EQ(memory(c, w_vblank_map_request), removed ? 0x02 : 0x82);
    expect_frame_closed(c);
  }
}

}  // namespace

// The scene screens' VBlank handler, run as its copy at C800: the band edges
// latched, the LYC interrupt switched by the request's count, the write queue
// applied up to an entry of high byte 00 or 80 (an I/O register too), on the
// colour model the attribute queue and the palette upload, the top band set
// up or, with the bands off, the camera; and the frame flagged.

#include "ppu/ppu.h"
#include "support/scene_screens.h"

namespace {

// The handler installed, the camera at (0x21, 0x43), the edges at 0x33 and
// 0x55, the top band's SCY 0x28; the LCD off, so that every write lands, BG
// map 9800, sprites and BG on.
void installed_handler(QVContext* c) {
  run_in_bank_14(c, install_scene_vblank_handler);
  qv_write8(c, 0xFF40, 0x07);
  memory(c, h_scroll_y) = 0x21;
  memory(c, h_scroll_x) = 0x43;
  memory(c, w_band_top_end) = 0x33;
  memory(c, w_band_bottom_start) = 0x55;
  memory(c, w_band_top_scy) = 0x28;
  memory(c, w_bands_on) = 1;
  memory(c, w_vblank_done) = 0;
}

QVContext* vblank_on_both(Machines& m, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, w_vblank_handler, [&](QVContext* c) {
    installed_handler(c);
    fixture(c);
  }, {});
  return m.dispatched.get();
}

TEST(SceneVBlankHandler, InstalledAsTheTemplatesBytes) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = vblank_on_both(m, [](QVContext*) {});
  for (int i = 0; i < 0xCF; ++i) {
    ASSERT_EQ(memory(c, uint16_t(w_vblank_handler + i)), rom_data[0x14 * 0x4000 + 0x443 + i]) << i;
  }
}

// Every frame: the middle band's scroll is the camera's, the edges latched,
// the top band from 9C00 at its SCY with SCX 0 and no sprites, the frame
// flagged.
TEST(SceneVBlankHandler, LatchesAndSetsUpTheTopBand) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = vblank_on_both(m, [](QVContext*) {});
  expect_bytes(c, {{w_band_mid_scy, 0x21}, {w_band_mid_scx, 0x43}, {w_band_top_end_latched, 0x33},
                   {w_band_bottom_start_latched, 0x55}, {w_vblank_done, 1}});
  EXPECT_EQ(c->io[0x42], 0x28);
  EXPECT_EQ(c->io[0x43], 0);
  EXPECT_EQ(c->io[0x40], 0x0D) << "BG map 9C00, BG on, sprites off";
}

TEST(SceneVBlankHandler, WithTheBandsOffTheCameraAndSprites) {
  Machines m(QV_TEST_MONOCHROME);
  QVContext* c = vblank_on_both(m, [](QVContext* ctx) {
    memory(ctx, w_bands_on) = 0;
    qv_write8(ctx, 0xFF40, 0x0C);
  });
  EXPECT_EQ(c->io[0x42], 0x21);
  EXPECT_EQ(c->io[0x43], 0x43);
  EXPECT_EQ(c->io[0x40], 0x0F) << "BG map bit kept";
}

// 1 switches the LYC interrupt on at this VBlank with LYC = the edge just
// latched, 2 off; 3 leaves 1 for the next VBlank.
TEST(SceneVBlankHandler, SplitRequestSwitchesTheLycInterrupt) {
  struct Case {
    uint8_t request, left;
    bool on, off;
  };
  for (const Case& t : {Case{1, 0, true, false}, Case{2, 0, false, true}, Case{3, 1, false, false}}) {
    SCOPED_TRACE(int(t.request));
    Machines m(QV_TEST_COLOUR);
    QVContext* c = vblank_on_both(m, [&](QVContext* ctx) {
      memory(ctx, w_split_request) = t.request;
      ctx->io[0x41] = t.off ? 0x40 : 0x00;
      ctx->io[0x45] = 0x99;
      ctx->io[QV_IO_IF] = 0x03;
      ctx->io[QV_IO_IE] = t.off ? 0x03 : 0x01;
    });
    EXPECT_EQ(memory(c, w_split_request), t.left);
    if (t.on || t.off) {
      EXPECT_EQ(c->io[0x41] & 0x40, t.on ? 0x40 : 0);
      EXPECT_EQ(c->io[QV_IO_IE] & 0x02, t.on ? 0x02 : 0);
      EXPECT_EQ(c->io[QV_IO_IF] & 0x1F, 0);
    } else {
      EXPECT_EQ(c->io[QV_IO_IE], 0x01);
    }
    EXPECT_EQ(c->io[0x45], t.on ? 0x33 : 0x99);
  }
}

// The write queue: BGP through its entry, a BG map byte, and the end at an
// entry of high byte 0x80, which is not written.
TEST(SceneVBlankHandler, WriteQueueUpToItsEnd) {
  Machines m(QV_TEST_COLOUR);
  QVContext* c = vblank_on_both(m, [](QVContext* ctx) {
    put(ctx, w_vram_queue, {1, 0xFF, 0x47, 0x1B, 0x98, 0x01, 0x55, 0x80, 0x02, 0x66});
    memory(ctx, 0x8002) = 0x11;
  });
  EXPECT_EQ(memory(c, w_vram_queue), 0);
  EXPECT_EQ(c->io[0x47], 0x1B);
  EXPECT_EQ(memory(c, 0x9801), 0x55);
  EXPECT_EQ(memory(c, 0x8002), 0x11);
}

// On the colour model the attribute queue goes to VRAM bank 1 and the palette
// upload to OBJ palette 2; on the monochrome model both stay pending and VBK
// is not written.
TEST(SceneVBlankHandler, AttributeQueueAndPaletteUploadOnTheColourModelOnly) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    const bool colour = model == QV_TEST_COLOUR;
    SCOPED_TRACE(colour ? "colour" : "monochrome");
    Machines m(model);
    QVContext* c = vblank_on_both(m, [](QVContext* ctx) {
      put(ctx, w_vram_queue_attr, {1, 0x98, 0x02, 0x07, 0x00});
      put(ctx, w_palette_queue, {0x6A, 1, 0x90, 1, 2, 3, 4, 5, 6, 7, 8});
      vram_bank_byte(ctx, 1, 0x9802) = 0;
      ctx->io[0x4F] = 0xFE;
    });
    EXPECT_EQ(vram_bank_byte(c, 1, 0x9802), colour ? 0x07 : 0x00);
    EXPECT_EQ(memory(c, w_vram_queue_attr), colour ? 0 : 1);
    EXPECT_EQ(memory(c, w_palette_queue), colour ? 0 : 0x6A);
    if (colour) {
      for (int i = 0; i < 8; ++i) EXPECT_EQ(c->ppu->obj_palette_ram[0x10 + i], i + 1) << i;
    } else {
      EXPECT_EQ(c->io[0x4F], 0xFE) << "VBK";
    }
  }
}

}  // namespace

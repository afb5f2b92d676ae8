// The Super Quorvel code of the scene screens and the routines that bank 14
// copies into RAM: the palette packet of a page sent only with an adapter
// (list A or B by scene and page, one packet in the demonstration, none for
// scene 0); the border change masking the picture, blanking the screen with
// the minimal VBlank handler, uploading the requested border through its
// snippet at D300 in its bank and leaving it noted; and the copy routine at
// D340 reading palette data from bank 12 for its caller.

#include "support/scene_screens.h"

namespace {

// The packet sent for a page with an adapter: through 00:312A (list A) or
// 00:3144 (list B), packet A; none for scene 0 or without an adapter.
TEST(SceneXqvPackets, OnePacketByScenePageAndDemonstration) {
  struct Case {
    uint8_t scene, page, alt_scene_flag, xqv;
    uint16_t sender;  // 0: none
    uint8_t packet;
  };
  const Case cases[] = {{1, 0, 0, 1, xqv_packet, 0x01},  {1, 3, 0, 1, xqv_packet, 0x01},
                        {1, 5, 0, 1, xqv_packet, 0x01},  {1, 6, 0, 1, xqv_packet, 0x0F},
                        {2, 2, 0, 1, xqv_command, 0x04}, {4, 0, 0, 1, xqv_packet, 0x10},
                        {4, 2, 0, 1, xqv_packet, 0x10},  {9, 1, 0, 1, xqv_packet, 0x06},
                        {10, 0, 0, 1, xqv_command, 0x08}, {11, 0, 0, 1, xqv_command, 0x0B},
                        {5, 1, 1, 1, xqv_command, 0x0E}, {0, 0, 0, 1, 0, 0},
                        {1, 0, 0, 0, 0, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << int(t.scene) << "/" << int(t.page) << " demo " << int(t.alt_scene_flag)
                                    << " adapter " << int(t.xqv));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, send_scene_xqv_packet, [&](QVContext* c) {
      map_rom_bank(c, 0x14);
      memory(c, h_xqv_flag) = t.xqv;
      memory(c, w_screen_state) = t.scene;
      memory(c, w_screen_step) = t.page;
      memory(c, w_alt_scene_flag) = t.alt_scene_flag;
    }, {xqv_command, xqv_packet});
    for (const Stop& stop : call.stops) {
      EXPECT_EQ(stop.reached, stop.address == t.sender) << std::hex << stop.address;
      if (stop.reached) {
        EXPECT_EQ(stop.a, t.packet);
      }
    }
  }
}

// The snippet's call of the upload, with its bank mapped.
constexpr uint16_t kSnippetCall = w_farcall_snippets + 10;
// The send of the mask-on packet, after the two-unit wait (LD BC, CALL) and
// its LD HL.
constexpr uint16_t kMaskOnSend = change_scene_border.masked + 9;

// The change of border 4 and of border 1, from a scene's mode and from the
// border mode: the scene's or the border mode's command first, the mask on,
// the blank screen, the upload in its bank, a white or black screen, the
// border noted and the request cleared.
TEST(SceneXqvBorderChange, UploadsTheRequestedBorderThroughItsSnippet) {
  struct Case {
    uint8_t border, scene;
    uint8_t bank;
    uint16_t upload;
    uint8_t command, bgp;
  };
  for (const Case& t : {Case{4, 3, 0x36, 0x4000, 0x0D, 0xFF}, Case{1, 0, 0x37, 0x4000, 0x00, 0x00},
                        Case{7, 2, 0x36, 0x403E, 0x0D, 0xFF}}) {
    SCOPED_TRACE(int(t.border));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, run_scene_border, [&](QVContext* c) {
      far_call_caller(c);
      memory(c, h_xqv_flag) = 1;
      memory(c, w_xqv_border_request) = t.border;
      memory(c, w_scene_request) = t.scene;
      memory(c, w_xqv_border) = 0x5A;
      memory(c, w_fade_active) = 0;
    }, {xqv_command, xqv_send_packet, kMaskOnSend, kSnippetCall});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(call.at(xqv_command).a, t.command);
    EXPECT_EQ(call.at(xqv_send_packet).hl, xqv_single_palettes + 16 * t.command) << "the command's packet first";
    EXPECT_EQ(call.at(kMaskOnSend).hl, xqv_mask_on_packet);
    EXPECT_EQ(call.at(kSnippetCall).rom_bank, t.bank);
    EXPECT_EQ(call.at(kSnippetCall).h_rom_bank, t.bank);
    EXPECT_EQ(memory(c, uint16_t(kSnippetCall + 1)) | memory(c, uint16_t(kSnippetCall + 2)) << 8, t.upload);
    const uint16_t snippet = uint16_t(0x52EB + 0x22 * t.border);
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(memory(c, uint16_t(w_farcall_snippets + i)), rom_data[0x14 * 0x4000 + (snippet - 0x4000) + i]) << i;
    }
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(memory(c, uint16_t(w_vblank_handler + i)), rom_data[0x14 * 0x4000 + 0x1452 + i]) << i;
    }
    expect_bytes(c, {{w_xqv_border, t.border}, {w_xqv_border_request, 0}, {w_fade_active, 1}});
    EXPECT_EQ(c->io[0x47], t.bgp);
    EXPECT_EQ(c->io[0x40], 0x81);
    expect_caller_bank(c);
  }
}

// The copy routine as the scene set-up installs it, called with HL = 12:50C8
// and B = 0x40 from a caller in bank 07: the 64 bytes in the palette queue's
// data, bank 07 mapped again.
TEST(SceneRamCode, Bank12CopyRoutineFillsThePaletteQueue) {
  Machines m(QV_TEST_COLOUR);
  call_on_both(m, w_bank12_copy_routine, [](QVContext* c) {
    run_in_bank_14(c, install_bank12_copy_routine);
    far_call_caller(c);
    c->h = 0x50;
    c->l = 0xC8;
    c->b = 0x40;
  }, {});
  QVContext* c = m.dispatched.get();
  const uint8_t* bank_12 = rom_data + 0x12 * 0x4000 + 0x10C8;
  EXPECT_EQ(memory_bytes(c, w_palette_queue + 3, w_palette_queue + 67), std::vector<uint8_t>(bank_12, bank_12 + 64));
  expect_caller_bank(c);
}

}  // namespace

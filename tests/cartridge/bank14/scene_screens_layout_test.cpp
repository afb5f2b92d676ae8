// Where bank 14's scene screens keep their routines, templates and tables:
// the addresses that the home bank, the scene screens of bank 09, the counter
// screens, the scene sequencer and the Super Quorvel code reach; the calls of
// the animated-tile loader in the page set-ups; the RAM templates at their
// sizes with their bytes; the step tables with their targets; and the set
// table of the background effect with the sets its loaders name.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x14;

TEST(SceneScreensLayout, RoutinesWhereOtherCodeReachesThem) {
  expect_labels_at(kBank, {
                              {0x4436, install_scene_vblank_handler},
                              {0x4443, scene_vblank_handler},
                              {0x4CDD, end_scene_step},
                              {0x4CE6, scene_1_pages},
                              {0x4E08, scene_4_page},
                              {0x4E14, scene_5_pages},
                              {0x4E46, scene_6_pages},
                              {0x4ED6, scene_10_page},
                              {0x4F54, set_up_scene_page},
                              {0x4FD9, switch_lyc_interrupt_off},
                              {0x4FE7, switch_lyc_interrupt_on},
                              {0x4FF5, install_bank12_copy_routine},
                              {0x5005, bank12_copy_routine},
                              {0x503A, set_bands_closed},
                              {0x5049, set_bands_open_scx_60},
                              {0x507C, set_bands_open_scx_00},
                              {0x5086, set_bands_open_scx_10},
                              {0x5091, set_bands_open_scy_90},
                              {0x50A2, install_band_raster_handler},
                              {0x50B0, band_raster_handler},
                              {0x50CC, band_first_split},
                              {0x50F2, band_second_split},
                              {0x5116, run_band_opening},
                              {0x51A2, run_band_closing},
                              {0x51CD, next_band_state},
                              {0x523A, preadjust_band_closing},
                              {0x525B, shift_band_close_speed},
                              {0x5273, change_scene_border},
                              {0x52B5, upload_scene_border},
                              {0x53ED, xqv_mask_on_packet},
                              {0x53FD, xqv_mask_off_packet},
                              {0x540D, blank_scene_screen},
                              {0x5446, install_blank_screen_vblank_handler},
                              {0x5452, blank_screen_vblank_handler},
                              {0x6DFD, send_scene_xqv_packet},
                              {0x6EB7, send_xqv_packet_a},
                              {0x6EBC, send_xqv_packet_b},
                              {0x6EC7, run_colour_effect_request},
                              {0x6FEC, queue_bg_palettes},
                              {0x6FF1, queue_obj_palettes},
                              {0x7008, colour_effect_scene_sprites},
                              {0x7131, colour_effect_scene_sprites_second},
                          });
}

// The six page set-ups with animated tiles call 00:1038 at these addresses;
// the set-up calls the attribute-map clear with CALL Z and the two graphics
// loaders at theirs; and the object-map reload of the home bank calls the
// loader 00:11A8 from 00:12E9, so that its return address is 12EC.
TEST(SceneScreensLayout, CallsAtTheirAddresses) {
  const std::vector<uint8_t> anim_tiles_call = {0xCD, 0x38, 0x10};
  for (const uint16_t at : {0x4D26, 0x4DA8, 0x4DF8, 0x4E8E, 0x4EC6, 0x4EF0}) {
    EXPECT_EQ(rom_bytes_of(kBank, at, 3), anim_tiles_call) << std::hex << at;
  }
  expect_rom_bytes(kBank, {{0x4F6C, {0xCC, 0x97, 0x2F}}, {0x4F7D, {0xCD, 0x36, 0x3C}}, {0x4F80, {0xCD, 0x52, 0x3C}}});
  EXPECT_EQ(rom_bytes_of(0, 0x12E9, 3), (std::vector<uint8_t>{0xCD, 0xA8, 0x11}));
  EXPECT_TRUE(starts_instruction(0x12A9, 0x12E9));
}

// The templates copied into RAM, at their sizes: the VBlank handler's 207
// bytes begin with its four pushes (the fade's hook patches C804 on); the
// LCD-STAT handler's 28 end in RETI with its call of 14:50CC at offset 0x0E;
// the minimal VBlank handler's 8 bytes; the bank-12 copy routine's 23; the
// far-call snippets' 20, each mapping its bank around its upload; the two
// adapter packets.
TEST(SceneScreensLayout, RamTemplatesAtTheirSizes) {
  expect_rom_bytes(kBank, {{0x4443, {0xF5, 0xC5, 0xD5, 0xE5}},
                           {0x443C, {0x01, 0xCF, 0x00}},  // the installer's BC
                           {0x50B0, {0xF5, 0xC5, 0xD5, 0xE5}},
                           {0x50BE, {0xCD, 0xCC, 0x50}},
                           {0x50CB, {0xD9}},
                           {0x50A9, {0x06, 0x00}},  // the installer's B: 256 bytes
                           {0x5452, {0xF5, 0x3E, 0x01, 0xEA, 0x0F, 0xC6, 0xF1, 0xD9}},
                           {0x544C, {0x06, 0x08}},
                           {0x5000, {0x06, 0x17}},
                           {0x501B, {0xC9}}});
  std::vector<uint8_t> packet(16, 0);
  packet[0] = 0xB9;
  packet[1] = 0x03;
  EXPECT_EQ(rom_bytes_of(kBank, 0x53ED, 16), packet);
  packet[1] = 0x00;
  EXPECT_EQ(rom_bytes_of(kBank, 0x53FD, 16), packet);
  struct Snippet {
    uint8_t bank;
    uint16_t upload;
  };
  const Snippet snippets[] = {{0x35, 0x403C}, {0x37, 0x4000}, {0x35, 0x405B}, {0x37, 0x401F},
                              {0x36, 0x4000}, {0x37, 0x403E}, {0x36, 0x401F}, {0x36, 0x403E}};
  for (int n = 0; n < 8; ++n) {
    const uint16_t at = uint16_t(0x52EB + 0x22 * n);
    const Snippet& s = snippets[n];
    const std::vector<uint8_t> bytes = {0xF0, 0xA4, 0xF5, 0x3E, s.bank, 0xE0, 0xA4, 0xEA, 0x00, 0x21,
                                        0xCD, uint8_t(s.upload), uint8_t(s.upload >> 8), 0xF1, 0xE0, 0xA4, 0xEA,
                                        0x00, 0x21, 0xC9};
    EXPECT_EQ(rom_bytes_of(kBank, at, 20), bytes) << std::hex << at;
    expect_rom_bytes(kBank, {{uint16_t(at - 14), {0x21, uint8_t(at), uint8_t(at >> 8)}}});  // the entry's source
  }
}

// Each step table after a RST 28 with its targets in order.
TEST(SceneScreensLayout, StepTablesNameTheirTargets) {
  struct Table {
    uint16_t address;
    std::vector<uint16_t> targets;
  };
  const Table tables[] = {
      {0x4FC0, {0x4FD8, 0x4CE6, 0x4D8A, 0x4DD0, 0x4E08, 0x4E14, 0x4E46, 0x4E76, 0x4E9E, 0x4F00, 0x4ED6, 0x4F16}},
      {0x4CEA, {0x4CF8, 0x4D19, 0x4D36, 0x4D42, 0x4D4E, 0x4D57, 0x4D63}},
      {0x4D8E, {0x4D94, 0x4DB8, 0x4DC4}},
      {0x4DD4, {0x4DD8, 0x4DE8}},
      {0x4E18, {0x4E1E, 0x4E2E, 0x4E3A}},
      {0x4E4A, {0x4E50, 0x4E60, 0x4E65}},
      {0x4E7A, {0x4D94, 0x4E7E}},
      {0x4EA2, {0x4EA6, 0x4EB6}},
      {0x4F1A, {0x4F20, 0x4F2C, 0x4F38}},
      {0x511E, {0x5126, 0x5139, 0x5151, 0x519B}},
      {0x51AA, {0x51B2, 0x51D6, 0x5207, 0x5216}},
      {0x52A5, {0x52DD, 0x52FF, 0x5321, 0x5343, 0x5365, 0x5387, 0x53A9, 0x53CB}},
      {0x6E0C, {0x4FD8, 0x6E24, 0x6E36, 0x6E40, 0x6E48, 0x6E4B, 0x6E55, 0x6E5F, 0x6E67, 0x6E6F, 0x6E72, 0x6E75}},
      {0x6ECF, {0x6EE7, 0x7008, 0x7131, 0x6EE8, 0x6EF9, 0x6EE7, 0x6F04, 0x6F0E, 0x6F24, 0x6F4B, 0x6FBE, 0x6FD3}},
      {0x7013, {0x701F, 0x7039, 0x7053, 0x7075, 0x709D, 0x70A9}},
      {0x7023, {0x7027, 0x702D}},
      {0x703D, {0x7041, 0x704D}},
      {0x7057, {0x705D, 0x7063, 0x706F}},
      {0x7079, {0x707F, 0x708B, 0x7091}},
      {0x70AD, {0x70B1, 0x70BD}},
      {0x713C, {0x7148, 0x7154, 0x7160, 0x7166, 0x7172, 0x717E}},
  };
  for (const Table& table : tables) {
    EXPECT_EQ(rom_byte(kBank, table.address - 1), 0xEF) << "RST 28 before " << std::hex << table.address;
    for (size_t i = 0; i < table.targets.size(); ++i) {
      EXPECT_EQ(rom_word(kBank, table.address + 2 * i), table.targets[i]) << std::hex << table.address << " " << i;
    }
  }
  EXPECT_EQ(rom_byte(kBank, 0x4FD8), 0xC9) << "scene 0 returns at once";
  EXPECT_EQ(rom_byte(kBank, 0x6EE7), 0xC9) << "effects 0 and 5 return at once";
}

// The background effect's set table 14:6F5B, scene by scene and phase by
// phase: each entry leads to a loader of the set (LD HL, set).
TEST(SceneScreensLayout, BackgroundSetTableLeadsToTheScenesSets) {
  const uint16_t sets[6][4] = {{0x7514, 0x7594, 0x7514, 0x75D4}, {0x7514, 0x7594, 0x7554, 0x75D4},
                               {0x7614, 0x7614, 0x7614, 0x7654}, {0x7594, 0x7554, 0x7514, 0x75D4},
                               {0x7514, 0x7594, 0x7554, 0x75D4}, {0x7514, 0x7594, 0x7514, 0x75D4}};
  for (int scene = 0; scene < 6; ++scene) {
    for (int phase = 0; phase < 4; ++phase) {
      const uint16_t loader = rom_word(kBank, 0x6F5B + 2 * (scene * 4 + phase));
      EXPECT_EQ(rom_byte(kBank, loader), 0x21) << "scene " << scene + 1 << " phase " << phase;
      EXPECT_EQ(rom_word(kBank, loader + 1u), sets[scene][phase]) << "scene " << scene + 1 << " phase " << phase;
    }
  }
}

// The translated regions that the scene screens' far calls, step tables and
// RAM handlers enter.
TEST(SceneScreensLayout, TranslatedRegions) {
  expect_translated_regions(kBank, {
                                       {"func", 0x4436, {}},
                                       {"body", 0x4CB1, {0x4CB3, 0x4CDD, 0x4CE6, 0x4D94, 0x4F54, 0x4FD8, 0x519B, 0x5216}},
                                       {"body", 0x4D84, {0x4FE7}},
                                       {"func", 0x4FD9, {}},
                                       {"body", 0x501C, {0x503A, 0x5049, 0x507C, 0x5086, 0x5091}},
                                       {"func", 0x50A2, {}},
                                       {"body", 0x50B0, {0x50CC}},
                                       {"func", 0x50F0, {}},
                                       {"body", 0x50F2, {}},
                                       {"body", 0x5116, {0x5126, 0x5139, 0x5151, 0x51A2, 0x51B2, 0x51D6, 0x5207}},
                                       {"body", 0x5273, {}},
                                       {"body", 0x52A8, {0x52B5, 0x52DD, 0x53CB}},
                                       {"body", 0x6D75, {0x6DFD, 0x6E24}},
                                       {"body", 0x6EC7, {0x6EE7}},
                                       {"body", 0x6F4B, {0x6F90, 0x6FB3}},
                                   });
  EXPECT_EQ(dispatched_function(kBank, 0x50F1), "func_14_50f0") << "a resumption at the first split's RET";
}

}  // namespace

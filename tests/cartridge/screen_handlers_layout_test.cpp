// Where bank 21's VBlank handler templates, their installers, the record
// frame steps, the level bit test and the level graphics reload lie, the
// calls inside them and the calls that reach them, as the game fixes them.

#include <gtest/gtest.h>

#include "support/code_layout.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint8_t kCall = 0xCD;

TEST(ScreenHandlersLayout, RoutinesAndTemplatesStartWhereTheGameNamesThem) {
  expect_labels_at(kBank, {{0x517B, install_plain_vblank_handler},
                           {0x5187, plain_vblank_template},
                           {0x51A2, step_scene_record_frames},
                           {0x51DE, scene_record_frames},
                           {0x51E2, step_cursor_record_frame},
                           {0x5206, step_record_2_cycle},
                           {0x5243, install_map_vblank_handler},
                           {0x524F, map_vblank_template},
                           {0x65E8, test_current_level_bit2},
                           {0x6643, restore_level_graphics},
                           {0x66AF, install_palette_step_vblank_handler},
                           {0x66BB, palette_step_vblank_template},
                           {0x66E6, install_tile_write_vblank_handler},
                           {0x66F2, tile_write_vblank_template},
                           {0x6719, clear_music_replaced}});
}

// Each installer: HL the template, DE the handler's place, B its length,
// then the short copy, and its return.
TEST(ScreenHandlersLayout, InstallersLoadTemplateDestinationAndLength) {
  struct Installer {
    uint16_t at, template_address;
    uint8_t length;
  };
  for (const Installer& i : {Installer{0x517B, 0x5187, 0x1B}, Installer{0x5243, 0x524F, 0x30},
                             Installer{0x66AF, 0x66BB, 0x2B}, Installer{0x66E6, 0x66F2, 0x27}}) {
    SCOPED_TRACE(testing::Message() << std::hex << i.at);
    expect_fixed_operands(kBank, {{i.at, i.at, 0x21, i.template_address, "the template"},
                                  {i.at, uint16_t(i.at + 3), 0x11, w_vblank_handler, "w_vblank_handler"},
                                  {i.at, uint16_t(i.at + 6), 0x06, i.length, "its length"},
                                  {i.at, uint16_t(i.at + 8), kCall, 0x1ACD, "the short copy"}});
    EXPECT_EQ(rom_byte(kBank, i.at + 11u), 0xC9);
  }
}

// The calls of the level graphics reload at the sites other parts of the
// game name, in the reload's order.
TEST(ScreenHandlersLayout, GraphicsReloadCallsAtTheirSites) {
  const std::pair<uint16_t, uint16_t> calls[] = {
      {0x6643, 0x0C8B}, {0x6646, 0x0C9F}, {0x6649, 0x1770}, {0x6653, 0x10FE}, {0x6659, 0x37E9},
      {0x665C, 0x1FD4}, {0x6665, 0x113B}, {0x666E, 0x1158}, {0x6671, 0x1038}, {0x6674, 0x6719},
      {0x667F, 0x312A}, {0x6687, 0x3092}, {0x668A, 0x0BFA}, {0x668D, 0x0FAD}, {0x6695, 0x0443},
      {0x669D, 0x165C}};
  for (const auto& [site, target] : calls) {
    expect_fixed_operands(kBank, {{0x6643, site, kCall, target, "a call of the reload"}});
  }
  expect_instruction_starts(kBank, 0x6643, {0x665F, 0x6690});
  expect_fixed_instructions({{0x6643, 0x66AE, 0xC9, "the reload's return"}}, kBank);
  expect_fixed_instructions({{0x65E8, 0x6642, 0xC9, "the bit test's last return"}}, kBank);
  expect_instruction_starts(kBank, 0x65E8, {0x65EB, 0x65FA});
  expect_straight_runs(kBank, {{0x65E8, {}, {0x65E9}}});
}

// The record steps: the cursor's branch into the long cycle, and the loads of
// frames 13 and 0B whose operand bytes other translations begin on, each
// followed by the store of the frame and a return.
TEST(ScreenHandlersLayout, RecordStepsHoldTheirEntries) {
  expect_fixed_operands(kBank, {{0x51E2, 0x51E6, 0x20, 0x5206, "into the long cycle"},
                                {0x51E2, 0x5200, 0x3E, 0x13, "the lit frame"},
                                {0x51E2, 0x5202, 0xEA, 0xCBD4, "its store"},
                                {0x5206, 0x5220, 0x3E, 0x0B, "the plain frame"},
                                {0x5206, 0x5222, 0xEA, 0xCBD4, "its store"}});
  expect_fixed_instructions({{0x51E2, 0x5205, 0xC9, "return"}, {0x5206, 0x5225, 0xC9, "return"},
                             {0x5206, 0x5232, 0xC9, "the cycle's last return"},
                             {0x51A2, 0x51DD, 0xC9, "the records' last return"}},
                            kBank);
  expect_instruction_starts(kBank, 0x51A2, {0x51A5, 0x51B4, 0x51BD});
  expect_instruction_starts(kBank, 0x51E2, {0x51EC, 0x51F7});
  expect_instruction_starts(kBank, 0x5206, {0x520A, 0x521B, 0x5226, 0x522A});
  expect_straight_runs(kBank, {{0x51A2, {}, {0x51A3, 0x51B0}}, {0x51E2, {}, {0x51EA, 0x5201}},
                               {0x5206, {}, {0x5207, 0x5208, 0x5221, 0x5229}}});
}

// The direct calls of the routines the game states share, at the sites the
// game fixes: what each site calls and who calls there.
TEST(ScreenHandlersLayout, CallSitesOfTheSharedRoutines) {
  const struct {
    int bank;
    uint16_t from, site, target;
    const char* caller;
  } calls[] = {
      {0x21, 0x4A7A, 0x4A84, 0x517B, "pause menu set-up: the plain VBlank handler"},
      {0x21, 0x4CB3, 0x4CB6, 0x517B, "level-marks set-up: the plain VBlank handler"},
      {0x21, 0x4D41, 0x4D41, 0x51A2, "level-marks screen: the frames of records 0 and 1"},
      {0x21, 0x4D41, 0x4D47, 0x51E2, "level-marks screen: the cursor's frame"},
      {0x21, 0x4D68, 0x4D6B, 0x6643, "back to the level: the level's graphics"},
      {0x21, 0x4D9C, 0x4DCD, 0x66E6, "saving screen: the tile-write VBlank handler"},
      {0x21, 0x4E34, 0x510E, 0x66AF, "after-save screen: the palette-step VBlank handler"},
      {0x21, 0x6996, 0x69C8, 0x5243, "map set-up: the map's VBlank handler"},
      {0x21, 0x6725, 0x6749, 0x5206, "map figures: record 2's long cycle"},
      {0x21, 0x7789, 0x77AF, 0x66AF, "map confirmation: the palette-step VBlank handler"},
      {0x21, 0x6AFE, 0x6B04, 0x0B14, "map frame: record 0 blinking, through the home bank"},
      {0x27, 0x4948, 0x4A8D, 0x08B3, "progress save: the palette-step handler, through the home bank"},
  };
  for (const auto& c : calls) expect_fixed_operands(c.bank, {{c.from, c.site, kCall, c.target, c.caller}});
}

// The callers in other banks that the game fixes, through the home bank's
// far calls: game state 3's saving steps and game state 16's steps 20 and 24
// both reach the marks step and the wait after a save.
TEST(ScreenHandlersLayout, CallersInOtherBanks) {
  const struct {
    int bank;
    uint16_t from, site, stub;
  } callers[] = {{0x27, 0x4DB4, 0x4DB4, 0x0954}, {0x27, 0x4E1A, 0x4E49, 0x06E5}, {0x27, 0x4606, 0x460F, 0x1010},
                 {0x27, 0x48CF, 0x4900, 0x08C7}};
  for (const auto& c : callers) expect_fixed_operands(c.bank, {{c.from, c.site, kCall, c.stub, "a caller"}});
  EXPECT_EQ(rom_word(0x27, 0x4004 + 2 * 88), 0x0BD2) << "game state 3, entry 88";
  EXPECT_EQ(rom_word(0x27, 0x4004 + 2 * 92), 0x0B68) << "game state 3, entry 92";
  EXPECT_EQ(rom_word(0x28, 0x4010 + 2 * 20), 0x0BD2) << "game state 16, step 20";
  EXPECT_EQ(rom_word(0x28, 0x4010 + 2 * 24), 0x0B68) << "game state 16, step 24";
}

}  // namespace

// What stands where other code relies on it in the scene sequencer of bank
// 16: the entry and its scene table, the six step lists word for word, the
// common steps and advances, the handler templates with their sizes and the
// call operand of the STAT copy, the raster routines and the split effects,
// and the placeholders at the addresses the scenes' own code will hold.

#include <map>
#include <tuple>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kLoadA = 0xFA, kLdh = 0xF0, kRst28 = 0xEF;

// The home bank's steps and services that the lists and steps name.
constexpr uint16_t kSetUp = 0x3C23, kFadeToWhite = 0x1B13, kFadeToBlack = 0x1C20, kFadeIn = 0x1EFB,
                   kExit = 0x2B98;
// The screen loaders and the final section, at the addresses their Parts fix.
constexpr uint16_t kScreenLoad = 0x66EB, kClosingScreenLoad = 0x6A8F, kFinalSection = 0x66E5;

TEST(SceneSequencerLayout, RoutinesStandWhereOtherPiecesFixThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4000, install_sequencer_vblank_handler}, {0x400D, sequencer_vblank_handler},
      {0x411B, install_sequencer_stat_handler},   {0x4129, sequencer_stat_handler},
      {0x4145, raster_top_split},                 {0x41D8, raster_band},
      {0x41F2, raster_band_end},                  {0x4210, raster_bottom_split},
      {0x426B, raster_lower_scroll},              {0x428A, raster_lower_at_top},
      {0x42A8, raster_objects_off},               {0x42CC, run_scene_step},
      {0x42DD, scene_machine_rest},               {0x42DE, first_scene_screen_load},
      {0x4EB5, scene_1_steps},                    {0x5395, scene_2_steps},
      {0x5749, scene_3_steps},                    {0x5BA3, scene_4_steps},
      {0x60B1, scene_5_steps},                    {0x631E, scene_6_steps},
      {0x5459, scene_pause},                      {0x7ABC, scene_fade_out},
      {0x7AD5, settle_before_screen_load},        {0x7AF5, settle_before_fade_in},
      {0x7B15, start_player_animation},           {0x7B1B, next_scene_step_with_screen},
      {0x7B22, next_scene_step_without_tiles},    {0x7B26, next_scene_step},
      {0x7B2F, next_split_effect_step},           {0x7B37, next_machine_state},
      {0x7B3C, next_scene_script_state},          {0x7B41, next_raster_step},
      {0x7B47, split_opening},                    {0x7B57, wait_before_split_opening},
      {0x7B60, arm_raster_chain},                 {0x7B79, open_split},
      {0x7BC2, end_split_opening},                {0x7BC9, split_closing},
      {0x7BDD, request_closing_song},             {0x7BE8, wait_before_split_closing},
      {0x7BF1, prepare_split_closing},            {0x7C12, close_split},
      {0x7C44, switch_raster_chain_off},          {0x7C54, end_split_closing},
      {0x7C61, double_split_closing_moves},       {0x7AAC, send_xqv_command_b},
      {0x7AB4, send_xqv_command_c},               {0x7A3D, send_screen_xqv_command},
      {0x726C, next_timeline_step},               {0x6D5C, section_opening_preset},
      {0x780A, final_section_timeline},
  };
  expect_labels_at(kBank, labels);
  expect_labels_at(0x13, {{0x6A8F, run_closing_screen_movers}});
}

// The entry's six-entry table and the six step lists, each with the common
// steps at their indices.
TEST(SceneSequencerLayout, TheSceneTableAndTheStepListsWordForWord) {
  const uint16_t a = 0x7ABC, c = 0x42DE, s = 0x7AF5, o = 0x7B47, l = 0x7AD5, x = 0x7BC9, p = 0x5459;
  const std::vector<uint16_t> closing = {x, p, kFadeToBlack, l, kClosingScreenLoad, s, kFadeIn};
  auto list = [&](std::initializer_list<std::vector<uint16_t>> parts) {
    std::vector<uint16_t> words;
    for (const auto& part : parts) words.insert(words.end(), part.begin(), part.end());
    return words;
  };
  const std::vector<uint16_t> head = {kSetUp, a, c, s, kFadeIn};
  const std::vector<uint16_t> next_screen = {kFadeToBlack, l, kScreenLoad, s};
  const std::vector<uint16_t> last = {kFinalSection, kExit};
  expect_dispatch_tables(kBank, 0x4000, {
      {0x42CC, 0x42D1, {0x4EB5, 0x5395, 0x5749, 0x5BA3, 0x60B1, 0x631E}},
      {0x4EB5, 0x4EB9, list({head, {o, 0x4EED}, next_screen, {kFadeIn, 0x4EF3}, closing,
                             {0x50D2, 0x50E7, 0x50FC, 0x5104}, last})},
      {0x5395, 0x5399, list({head, {o, 0x53CD}, next_screen, {0x543F, 0x5448}, closing,
                             {0x5652, 0x565E, 0x566A, 0x5673}, last})},
      {0x5749, 0x574D, list({head, {0x578D, 0x5796}, next_screen, {kFadeIn, 0x57C0}, next_screen,
                             {0x57D6, 0x57DF}, closing, {0x5AA4, 0x5AAD, 0x5AB9, 0x5104}, last})},
      {0x5BA3, 0x5BA7, list({head, {0x5BE7, 0x5BF3}, next_screen, {0x5C3E, 0x5C44, 0x5C50, l, kScreenLoad, s},
                             {0x5C56, 0x5C5F}, closing, {0x5ED3, 0x5EE2, 0x5EEA, 0x5EF2}, last})},
      {0x60B1, 0x60B5, list({head, {o, 0x60DD}, closing, {0x50D2, 0x50E7, 0x5AB9, 0x5104}, last})},
      {0x631E, 0x6322, list({head, {0x6356, 0x635F}, next_screen, {kFadeIn, 0x638D}, closing,
                             {0x50D2, 0x50E7, 0x6535, 0x5104}, last})},
  });
  // Step counts as stored: each list ends where the scene's first own
  // routine begins.
  for (const auto& [table, steps, first_own] :
       {std::tuple{0x4EB9, 26, 0x4EED}, std::tuple{0x5399, 26, 0x53CD}, std::tuple{0x574D, 32, 0x578D},
        std::tuple{0x5BA7, 32, 0x5BE7}, std::tuple{0x60B5, 20, 0x60DD}, std::tuple{0x6322, 26, 0x6356}}) {
    EXPECT_EQ(table + 2 * steps, first_own) << std::hex << table;
  }
}

// The templates: the VBlank handler's 0x10E bytes from 400D with its four
// pushes first and the palette queue at 40B3-40D3, the STAT handler's call
// at CA0E naming the top split; the installers' copies.
TEST(SceneSequencerLayout, TheHandlerTemplates) {
  expect_rom_bytes(kBank, {{0x400D, {0xF5, 0xC5, 0xD5, 0xE5}}, {0x411A, {0xD9}}, {0x4129, {0xF5, 0xC5, 0xD5, 0xE5}},
                           {0x4144, {0xD9}}, {0x411B, {0xF3}}, {0x4127, {0xFB, 0xC9}}});
  expect_fixed_operands(kBank, {
      {0x4000, 0x4000, 0x21, 0x400D, "the VBlank template"},
      {0x4000, 0x4003, 0x11, w_vblank_handler, "to w_vblank_handler"},
      {0x4000, 0x4006, 0x01, 0x010E, "0x10E bytes"},
      {0x4000, 0x4009, kCall, 0x1ABE, "the copy of BC bytes"},
      {0x411B, 0x411C, 0x21, 0x4129, "the STAT template"},
      {0x411B, 0x411F, 0x11, w_stat_handler, "to w_stat_handler"},
      {0x411B, 0x4122, 0x06, 0x0000, "256 bytes"},
      {0x411B, 0x4124, kCall, 0x1ACD, "the copy of B bytes"},
      {0x4129, 0x4129 + 0x0E, kCall, 0x4145, "the call at CA0E, operand CA0F-CA10"},
      {0x400D, 0x40B3, kLoadA, w_palette_queue, "the palette queue's first byte"},
  });
  expect_instruction_starts(kBank, 0x400D, {0x4011, 0x40D4});
}

// The raster routines read their mode or layout before the HBlank wait; the
// band's first instruction is the STAT read whose operand byte is 41D9.
TEST(SceneSequencerLayout, TheRasterRoutinesAndTheEffects) {
  expect_fixed_operands(kBank, {
      {0x4145, 0x4145, kLoadA, w_raster_band_mode_latched, "the band mode, before the wait"},
      {0x4145, 0x4149, kLdh, 0x0041, "the wait's STAT read"},
      {0x4210, 0x4210, kLoadA, w_raster_layout_latched, "the layout, before the wait"},
      {0x4210, 0x4214, kLdh, 0x0041, "the wait's STAT read"},
      {0x41D8, 0x41D8, kLdh, 0x0041, "the band's STAT read"},
      {0x42DE, 0x42E4, kJump, kScreenLoad, "the first screen load goes on into the loader"},
      {0x7B60, 0x7B6B, 0x36, 0x0045, "the chain armed at 4145, low byte"},
      {0x7B60, 0x7B6E, 0x36, 0x0041, "high byte"},
      {0x7ABC, 0x7AC6, kCall, kFadeToWhite, "the monochrome fade-out"},
      {0x7ABC, 0x7ACC, kCall, kFadeToBlack, "the fade-out to black"},
      {0x7B15, 0x7B15, kCall, 0x3CC3, "the far call of the figure's animation"},
      {0x7B1B, 0x7B1F, kCall, 0x1273, "stop all sound"},
      {0x7C54, 0x7C54, kCall, 0x1273, "stop all sound"},
  });
  expect_fixed_instructions({{0x7B47, 0x7B4E, kRst28, "the opening's dispatch, its table at 7B4F"},
                             {0x7BC9, 0x7BD0, kRst28, "the closing's dispatch, its table at 7BD1"}},
                            kBank);
  expect_instruction_starts(kBank, 0x42DE, {0x42E7});  // the scene-6 hook follows the jump's last operand byte
  EXPECT_EQ(rom_word(kBank, 0x7B4F), 0x7B57);
  EXPECT_EQ(rom_word(kBank, 0x7BD1), 0x7BDD);
  expect_instruction_starts(kBank, 0x41D8, {0x41DA, 0x41DC});
  expect_straight_runs(kBank, {
      {0x7AD5, {0x7AE9, 0x7AEC}, {0x7AEA}},
      {0x7AF5, {0x7B0A, 0x7B12}, {0x7B01}},
      {0x7B3C, {0x7B3F}, {0x7B40}},
      {0x7C54, {0x7C5E}, {0x7C60}},
  });
  // The bytes that the translation's units begin on, never entered: operand
  // bytes of the band routines, the STAT template, the effects' heads and the
  // first screen load's jump.
  expect_straight_runs(kBank, {
      {0x41D8, {}, {0x41D9, 0x41EA, 0x41F0}},
      {0x41F2, {}, {0x41FA, 0x41FD, 0x4208}},
      {0x4129, {}, {0x412E, 0x413E}},
      {0x400D, {}, {0x4114}},
      {0x7B47, {}, {0x7B48}},
      {0x7BC9, {}, {0x7BCA}},
      {0x42DE, {0x42E3, 0x42E4}, {0x42E0, 0x42E6}},
  });
}

}  // namespace

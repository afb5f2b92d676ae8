// Where the scene sequencer's shared routines stand: the entries that step
// lists, scripts and timelines reach, the call sites and instructions other
// code names, and the far-call templates copied to RAM.

#include "support/code_layout.h"

namespace {

// Addresses from 4000 to 7FFF name code only together with a bank. Call targets below 4000, such
// as 3C36, lie in the bank that stays mapped.
constexpr int kBank = 0x16;

// Pairs each label with a literal address, so code inserted or removed ahead of an entry fails
// here even when every label still resolves. Tables and far calls hold plain numbers and would not
// follow such a move.
TEST(SceneSequencerSharedRoutinesLayout, EntriesStandWhereTablesReachThem) {
  // The cue waits stand 9 bytes apart: 661D, 6626, 662F and so on to 664A. From there to 665C is
  // 18 bytes, so the 9 bytes at 6653 lie between the waits for cues 5 and 9 without a label in
  // this list.
  expect_labels_at(kBank, {{0x657F, run_scene_walker},
                           {0x65F7, script_wait_f0_frames},
                           {0x6601, script_wait_78_frames},
                           {0x6605, script_wait_3c_frames},
                           {0x6609, timeline_post_cue_2},
                           {0x6611, timeline_post_cue_3},
                           {0x6615, timeline_post_cue_8},
                           {0x6619, timeline_post_cue_9},
                           {0x661D, script_wait_cue_0},
                           {0x6626, script_wait_cue_1},
                           {0x662F, script_wait_cue_2},
                           {0x6638, script_wait_cue_3},
                           {0x6641, script_wait_cue_4},
                           {0x664A, script_wait_cue_5},
                           {0x665C, script_wait_cue_9},
                           {0x6665, end_scene_section},
                           {0x66E5, run_final_section_step},
                           {0x695F, install_jump_machine_snippet},
                           {0x69C4, finish_first_screen_load},
                           {0x6A73, switch_line_interrupt_off},
                           {0x6A81, switch_line_interrupt_on},
                           {0x6B12, prepare_scene_screen},
                           {0x6B3A, place_closing_screen_actors},
                           {0x6B7E, install_motion_snippet},
                           {0x6B9E, install_tile_reveal_snippet}});
  // The first screen's loader, the placings and the split presets. Address order is not scene
  // order: scene 2's placings stand after scene 6's. A scene's own entry comes first and its
  // screens follow, except that scene 5 has a single entry for its placing.
  expect_labels_at(kBank, {{0x66EB, load_first_scene_screen},
                           {0x6744, place_scene_1},
                           {0x674C, place_scene_1_screen_0},
                           {0x6752, place_scene_1_screen_1},
                           {0x677D, place_scene_3},
                           {0x6787, place_scene_3_screen_0},
                           {0x67BF, place_scene_3_screen_1},
                           {0x67E9, place_scene_3_screen_2},
                           {0x6819, place_scene_4},
                           {0x6823, place_scene_4_screen_0},
                           {0x6882, place_scene_4_screen_1},
                           {0x6898, place_scene_4_screen_2},
                           {0x68B6, place_scene_5},
                           {0x6918, place_scene_6},
                           {0x6923, place_scene_6_screen_0},
                           {0x6941, place_scene_6_screen_1},
                           {0x697F, place_scene_2},
                           {0x6987, place_scene_2_screen_0},
                           {0x69EE, place_scene_2_screen_1},
                           {0x6A05, preset_split_48},
                           {0x6A2D, preset_split_48_scroll_90},
                           {0x6A31, preset_split_1f},
                           {0x6A64, preset_split_1f_scroll_x_60},
                           {0x6A68, preset_split_1f_scroll_y_88},
                           {0x6A8F, load_closing_scene_screen}});
  // The scene dispatch has six entries, scene 2's the closing loader's Part.
  expect_dispatch_tables(kBank, 0x6744, {{0x6730, 0x6738, {0x6744, 0x697F, 0x677D, 0x6819, 0x68B6, 0x6918}}});
  // The walker's seven states from its table, 0 the sequencer's bare return.
  expect_dispatch_tables(kBank, 0x65F7, {{0x657F, 0x6583, {0x42DD, 0x6591, 0x65A1, 0x65B2, 0x65BB, 0x65D3, 0x65E1}}});
}

// Calls that other pieces name by their address, with what they call.
TEST(SceneSequencerSharedRoutinesLayout, NamedCallSitesCallTheirTargets) {
  // Each row gives an entry, the address of an instruction at or after it, the opcode and the
  // 16-bit operand. CD is a call, CC a call taken only when the zero flag is set, C3 a jump and EA
  // a store of A. The closing text is only a label: the four walker calls share the target 4792,
  // and their state and number, such as 3 and 8, travel in B and C as 0308, which these rows do
  // not compare.
  expect_fixed_operands(kBank, {
      {0x6591, 0x6594, 0xCD, 0x4792, "walker: actor 6 state 3, 8"},
      {0x65A1, 0x65AA, 0xCD, 0x4792, "walker: actor 6 state 0, 0"},
      {0x65BB, 0x65C6, 0xCD, 0x4792, "walker: actor 6 state 2, 8"},
      {0x65D3, 0x65DC, 0xCD, 0x4792, "walker: actor 6 state 1, 0"},
      {0x65EB, 0x65EE, 0xC3, 0x47CB, "actor 6 X left every 4th frame"},
      {0x65EB, 0x65F4, 0xC3, 0x49FB, "actor 6 X right every frame"},
      {0x6B12, 0x6B25, 0xCC, 0x2F97, "attribute maps cleared on the colour model"},
      {0x6B3A, 0x6B3D, 0xCD, 0x436A, "closing actor 7"},
      {0x6B3A, 0x6B4B, 0xCD, 0x4379, "closing actor 8"},
      {0x6B3A, 0x6B59, 0xCD, 0x4384, "closing actor 9"},
      {0x69C4, 0x69CB, 0xEA, w_kqv_effect, "colour effect 1 requested"},
      {0x6A8F, 0x6AEF, 0xEA, w_kqv_effect, "colour effect 2 requested"},
      {0x66EB, 0x66F6, 0xCD, 0x3C36, "first screen's graphics"},
      {0x66EB, 0x66F9, 0xCD, 0x3C52, "first screen's maps"},
      {0x66EB, 0x66FC, 0xCD, 0x411B, "first screen's line-interrupt handler"},
      {0x66EB, 0x66FF, 0xCD, 0x0799, "progress totals"},
      {0x6730, 0x6730, 0xCD, 0x7A3D, "Super Quorvel command of the screen"},
      {0x6A8F, 0x6A9A, 0xCD, 0x3C36, "closing screen's graphics"},
      {0x6A8F, 0x6A9D, 0xCD, 0x3C52, "closing screen's maps"},
      {0x6AE2, 0x6AE2, 0xCD, 0x411B, "closing screen's line-interrupt handler"},
      {0x6823, 0x6836, 0xCD, 0x460E, "scene 4: actor 7 state 1, 0"},
      {0x6923, 0x6926, 0xCD, 0x468D, "scene 6: actor 0 state 1, 0"},
      {0x6941, 0x694E, 0xCD, 0x46AF, "scene 6: actor 3 state 1, 0"},
      {0x6987, 0x69B1, 0xCD, 0x4496, "scene 2: actor 4 state 1, 0"},
  });
  // The section count's update stands among the section end's last stores.
  expect_instruction_starts(kBank, 0x6665, {0x66B0, 0x66D8, 0x66E5});
}

// Each template is the 20-byte far call: h_rom_bank saved, the target's bank
// mapped in h_rom_bank and 2100, the call, the saved bank mapped again.
// Each placing ends in its preset and the common end of the load.
TEST(SceneSequencerSharedRoutinesLayout, PlacingsEndInTheirPresetAndTheCommonEnd) {
  // The placing's entry, the address of its call to the preset, and the preset that call must
  // name.
  struct Tail {
    uint16_t from, preset_call;
    uint16_t preset;
  };
  // The call and the jump after it take 3 bytes each. Scene 1's first screen is nothing else: 674C
  // + 6 = 6752, where its second screen starts. That one's call at 6777 likewise ends its code at
  // 677D, scene 3's entry.
  for (const Tail& t : {Tail{0x674C, 0x674C, 0x6A2D}, Tail{0x6752, 0x6777, 0x6A64}, Tail{0x6787, 0x67B9, 0x6A05},
                        Tail{0x67BF, 0x67E3, 0x6A68}, Tail{0x67E9, 0x6813, 0x6A31}, Tail{0x6823, 0x687C, 0x6A05},
                        Tail{0x6882, 0x6892, 0x6A31}, Tail{0x6898, 0x68B0, 0x6A31}, Tail{0x68B6, 0x6912, 0x6A05},
                        Tail{0x6923, 0x693B, 0x6A05}, Tail{0x6941, 0x6959, 0x6A31}, Tail{0x69EE, 0x69FE, 0x6A31}}) {
    // The jump stands directly behind the 3-byte call, for example at 674F after the call at 674C.
    // The cast is needed because the sum is an int, which the braces would refuse to narrow.
    expect_fixed_operands(kBank, {{t.from, t.preset_call, 0xCD, t.preset, "preset"},
                                  {t.from, uint16_t(t.preset_call + 3), 0xC3, 0x69C4, "common end"}});
  }
  // Scene 2's first screen runs into the common end.
  expect_fixed_operands(kBank, {{0x6987, 0x69C1, 0xCD, 0x6A05, "preset"}});
}

// The templates are compared byte for byte because they are copied as data and run from RAM. They
// cannot run in place: the write to 2100 takes bank 16, where they stand, out of the window they
// would be executing from.
TEST(SceneSequencerSharedRoutinesLayout, FarCallTemplatesAreTwentyBytesEach) {
  // Builds the expected bytes for one target, whose address is stored low byte first: 4967 becomes
  // 67 49. The caller's bank waits on the stack (F5, then F1) during the call, so the target has
  // to return with the stack balanced. The final pop also overwrites A and the flags, so a target
  // can hand results back in BC, DE and HL but not in A.
  const auto snippet = [](uint8_t bank, uint16_t target) {
    return std::vector<uint8_t>{0xF0, 0xA4, 0xF5, 0x3E, bank, 0xE0, 0xA4, 0xEA, 0x00, 0x21,
                                0xCD, uint8_t(target), uint8_t(target >> 8), 0xF1, 0xE0, 0xA4, 0xEA, 0x00, 0x21, 0xC9};
  };
  // Each template stands 12 bytes after the start of the routine that installs it (695F and 696B,
  // 6B7E and 6B8A, 6B9E and 6BAA). Its length matters to what follows: 696B + 14 hex is 697F,
  // scene 2's placing, and 6B8A + 14 hex is 6B9E, the next installer.
  expect_rom_bytes(kBank, {{0x696B, snippet(0x09, 0x4967)},
                           {0x6B8A, snippet(0x13, 0x6A8F)},
                           {0x6BAA, snippet(0x11, 0x752F)}});
}

}  // namespace

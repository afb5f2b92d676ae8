// Where sub-mode 10 of the scene screens stands: its entry, whose first bytes
// sub-mode 8's spawner also reads, its two dispatches just before their
// tables word for word, the closing step's raster-effect call, and the
// regions that translate it.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode10Layout, RoutinesStandAtTheirEntries) {
  expect_labels_at(kBank, {{0x74E2, run_sub_mode10},
                           {0x74FC, run_sub_mode10_scene},
                           {0x755A, sm10_camera_jump},
                           {0x75B1, close_sub_mode10},
                           {0x75BD, run_sub_mode10_script},
                           {0x78C0, sm10_end_scene}});
  expect_rom_bytes(kBank, {{0x74E2, {0xFA, 0xF2, 0xC6, 0xEF}},
                           {0x75B1, {0xCD, 0xC6, 0x3D}},
                           {0x75BD, {0x21, 0x15, 0xD1, 0x34, 0xFA, 0x14, 0xD1, 0xEF}},
                           {0x78C0, {0xAF, 0xEA, 0x22, 0xD0, 0xEA, 0x14, 0xD1, 0xC9}}});
  expect_instruction_starts(kBank, 0x74FC, {0x755A, 0x75B1, 0x75BD});
}

TEST(SceneSubMode10Layout, DispatchesThroughTheirTables) {
  expect_dispatch_tables(
      kBank, 0x78C8,
      {{0x74E2, 0x74E6, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x74FC, 0x75B1, 0x41AD, 0x4023}},
       {0x75BD, 0x75C5, {0x4200, 0x762D, 0x7642, 0x7657, 0x41F7, 0x766F, 0x4200, 0x7678, 0x4212, 0x766F, 0x4200,
                         0x7681, 0x41F7, 0x768A, 0x7693, 0x76A2, 0x76BF, 0x76D0, 0x76E2, 0x76F4, 0x770C, 0x7721,
                         0x7742, 0x7757, 0x41F7, 0x7781, 0x778F, 0x41E5, 0x7797, 0x41E5, 0x77A0, 0x41E5, 0x77A9,
                         0x77B2, 0x77C1, 0x41F7, 0x77D3, 0x77DC, 0x41EE, 0x7797, 0x77EB, 0x77FF, 0x7821, 0x7832,
                         0x7846, 0x7857, 0x7866, 0x7883, 0x78A3, 0x78B1, 0x4200, 0x78C0}}});
}

// The entry's translation starts on the spawner's table before it; the
// camera jump and the script's last step are regions of their own.
TEST(SceneSubMode10Layout, RegionsHoldTheEntries) {
  expect_translated_regions(kBank, {{"body", 0x74D4, {0x74E2}},
                                    {"body", 0x755A, {}},
                                    {"body", 0x78C0, {}},
                                    {"body", 0x4059, {0x74FC, 0x75B1, 0x75BD, 0x762D, 0x7797, 0x78B1}}});
}

}  // namespace

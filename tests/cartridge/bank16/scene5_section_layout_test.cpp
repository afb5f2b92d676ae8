// What stands where other code relies on it in scene 5's section of bank 16:
// the section frame and its end, the script's head and state table word for
// word, every state where the table names it, and the two tile lists.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kJp = 0xC3, kCallNz = 0xC4;

TEST(Scene5SectionLayout, RoutinesStandWhereOtherCodeFixesThem) {
  expect_labels_at(kBank, {
      {0x60DD, scene5_section},            {0x6135, scene5_script},
      {0x6187, scene5_queue_tiles_1},      {0x6199, scene5_tiles_1},
      {0x61A6, scene5_queue_tiles_2},      {0x61B8, scene5_tiles_2},
      {0x61C5, scene5_stop_shake},         {0x61DC, scene5_raise_actor6},
      {0x61FD, scene5_raise_actor0},       {0x6211, scene5_raise_actor1},
      {0x6225, scene5_raise_actor2},       {0x6239, scene5_wait_for_actor2},
      {0x6241, scene5_stop_actors_7_to_9}, {0x6256, scene5_descend_actors_0_and_6},
      {0x6281, scene5_descend_actor0},     {0x6294, scene5_start_actor3},
      {0x62B0, scene5_start_actor4},       {0x62C3, scene5_start_actor5},
      {0x62D6, scene5_wait_for_actor5},    {0x62DE, scene5_start_jump},
      {0x62F2, scene5_jump},               {0x630A, scene5_second_animation},
      {0x6316, scene5_wait_for_animation}, {0x631E, scene_6_steps},
  });
  // The frame ends by jumping to the section end right before the script's
  // head; the head runs the vertical shake only after the horizontal one
  // returned non-zero.
  expect_instruction_starts(kBank, 0x60DD, {0x6132, 0x6135});
  expect_fixed_operands(kBank, {
      {0x60DD, 0x6132, kJp, 0x544E, "the section end"},
      {0x6135, 0x6138, kCallNz, 0x4996, "the vertical shake"},
  });
}

// Decoded straight from the table's end through the tile lists up to scene
// 6's step list.
TEST(Scene5SectionLayout, TheScriptsStateTableWordForWord) {
  const uint16_t w40 = 0x5476, w20 = 0x5598, wait_anim = 0x6316;
  expect_dispatch_tables(kBank, 0x631E, {
      {0x6135, 0x6143, {w40,    0x50A0, w20,    0x4F56, 0x4F65, 0x4F74, w40,    0x6187, w20,    0x61A6,
                        0x61C5, 0x61DC, 0x61FD, 0x6211, 0x6225, 0x6239, w20,    0x6241, w20,    0x552C,
                        0x6256, 0x6281, 0x6294, 0x62B0, 0x62C3, 0x62D6, 0x62DE, 0x62F2, 0x630A, wait_anim,
                        0x587F, wait_anim, w40, 0x507E}},
  });
}

TEST(Scene5SectionLayout, TheTileListsFillFourCellsEach) {
  expect_rom_bytes(kBank, {
      {0x6199, {0x99, 0x24, 0x1F, 0x99, 0x25, 0x1F, 0x99, 0x26, 0x1F, 0x99, 0x27, 0x1F, 0x80}},
      {0x61B8, {0x99, 0x04, 0xFF, 0x99, 0x05, 0xFF, 0x99, 0x06, 0xFF, 0x99, 0x07, 0xFF, 0x80}},
  });
}

}  // namespace

// Where sub-mode 11 of the scene screens stands: its entry and step list, the
// three screens' frame handlers and script dispatchers just before their
// tables, the script steps at the addresses the tables name, and the shared
// tails the steps jump to.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode11Layout, RoutinesStandWhereTheTablesReachThem) {
  expect_labels_at(kBank, {{0x7BB8, run_sub_mode11},
                           {0x7BEA, run_sub_mode11_screen0},
                           {0x7BF3, run_sub_mode11_figures},
                           {0x7C03, run_sub_mode11_screen1},
                           {0x7C0C, run_sub_mode11_screen2},
                           {0x7C1B, run_sub_mode11_screen1_script},
                           {0x7C73, run_sub_mode11_screen0_script},
                           {0x7CA5, sm11_pose_and_advance},
                           {0x7CDD, sm11_end_screen},
                           {0x7CE5, run_sub_mode11_screen2_script},
                           {0x7D32, sm11_set_actor4_and_advance},
                           {0x7D9C, draw_ambient_sound_period}});
  // The shared tails lie inside the steps that fall into them.
  expect_instruction_starts(kBank, 0x7CA2, {0x7CA5});
  expect_instruction_starts(kBank, 0x7D2F, {0x7D32});
  // The last step's jump starts at 7D98, the last instruction before the
  // ambient sound's interval routine.
  expect_fixed_operands(kBank, {{0x7D8F, 0x7D98, 0xC3, 0x7CA5, "the last walk's pose"}});
  EXPECT_EQ(rom_byte(kBank, 0x7D9B), 0) << "a spare byte";
}

TEST(SceneSubMode11Layout, DispatchersStandBeforeTheirTablesOfSteps) {
  expect_dispatch_tables(kBank, 0x7D9B, {
      {0x7BB8, 0x7BBC, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x7BEA, 0x1C20, 0x4261, 0x3D9E,
                        0x4281, 0x1EFB, 0x7C03, 0x1C20, 0x4261, 0x3D9E, 0x4281, 0x1EFB, 0x7C0C, 0x3DC6, 0x41AD,
                        0x4023}},
      {0x7C1B, 0x7C23, {0x41C1, 0x7CA2, 0x7C45, 0x7C4E, 0x41B8, 0x7CB7, 0x7CC3, 0x41CA, 0x7C5E, 0x41DC, 0x7CCB,
                        0x7CC3, 0x41B8, 0x7CA2, 0x7C67, 0x41CA, 0x7CDD}},
      {0x7C73, 0x7C7B, {0x41CA, 0x7C99, 0x41CA, 0x7CA2, 0x7CAB, 0x7CB7, 0x7CC3, 0x41D3, 0x7CCB, 0x7CC3, 0x41C1,
                        0x7CA2, 0x7CD1, 0x41CA, 0x7CDD}},
      {0x7CE5, 0x7CED, {0x41C1, 0x7CA2, 0x7C45, 0x7C4E, 0x41CA, 0x7D23, 0x7CC3, 0x41C1, 0x7D29, 0x7CC3, 0x41C1,
                        0x7D2F, 0x7D38, 0x41C1, 0x7D43, 0x7D4E, 0x41C1, 0x7D59, 0x41C1, 0x7D72, 0x41C1, 0x7CA2,
                        0x7D8F, 0x7CB7, 0x7CC3, 0x41CA, 0x7CDD}},
  });
  // Each dispatcher raises the script's timer before it loads the state.
  const std::vector<uint8_t> dispatch = {0x21, 0xFA, 0xD0, 0x34, 0xFA, 0xF9, 0xD0, 0xEF};
  for (const uint16_t dispatcher : {0x7C1B, 0x7C73, 0x7CE5}) {
    EXPECT_EQ(rom_bytes_of(kBank, dispatcher, 8), dispatch) << std::hex << dispatcher;
  }
}

// Screen 2's frame end jumps to 09:407D; the body named after its operand
// bytes is back in step at screen 1's script dispatcher.
TEST(SceneSubMode11Layout, OperandBytesBeforeScreen1ScriptFallBackInStep) {
  expect_fixed_operands(kBank, {{0x7C0C, 0x7C18, 0xC3, 0x407D, "screen 2's frame end"}});
  expect_fall_back_in_step(kBank, {{0x7C0C, 0x7C19}});
}

}  // namespace

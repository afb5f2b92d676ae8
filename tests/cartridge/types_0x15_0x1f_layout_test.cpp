// Where the shared steps and the object types 0x15-0x1F of bank 31 start and
// what stands where other code relies on it: the labels at the game's
// addresses, the motion rows byte for byte, the operand bytes that the
// translation decodes as instructions and the instruction starts after them.

#include <map>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x31;

TEST(Types15To1FLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4449, wobble_frame}, {0x4462, toggle_frame_bit}, {0x446F, step_motion_script}, {0x507F, upward_step},
      {0x40C0, upward_steps}, {0x4280, fall_steps},
  };
  for (const auto& [address, label] : labels) {
    EXPECT_EQ(label.bank, kBank) << std::hex << address;
    EXPECT_EQ(label.address, address);
  }
}

TEST(Types15To1FLayout, MotionRowsByteForByte) {
  std::vector<uint8_t> upward = {0xFC, 0xFC, 0xFD, 0xFD, 0xFE, 0xFE, 0xFF};
  upward.insert(upward.end(), 20, 0x00);
  upward.insert(upward.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x80});
  expect_rom_bytes(kBank, {{0x40C0, upward}, {0x4280, {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 0x80}}});
}

// The operand bytes that start translations of their own, and the real
// instructions the translations fall back in step with.
TEST(Types15To1FLayout, SharedStepsOperandBytes) {
  expect_rom_bytes(kBank, {{0x4452, {0x03}},
                           {0x4469, {0x90}},
                           {0x4470, {0x97, 0xFF}},
                           {0x447B, {0x03}},
                           {0x4497, {0x09}},
                           {0x449F, {0x01, 0x35, 0x2C}},
                           {0x5084, {0x40}},
                           {0x5095, {0x83}}});
  expect_straight_runs(kBank, {{0x4449, {0x4449, 0x4453, 0x4462, 0x446A}, {0x4452, 0x4469}},
                               {0x446F, {0x4472, 0x447C, 0x448E, 0x4498, 0x44A0, 0x44A1, 0x44A2},
                                {0x4470, 0x4471, 0x447B, 0x4497, 0x449F}},
                               {0x507F, {0x5085, 0x5096}, {0x5084, 0x5095}}});
  expect_fall_back_in_step(kBank, {{0x4449, 0x4452}, {0x4462, 0x4469}, {0x446F, 0x447B}, {0x446F, 0x4497},
                                   {0x446F, 0x449F}, {0x507F, 0x5084}, {0x507F, 0x5095}});
  // The last byte of each step is its return.
  for (const uint16_t ret : {0x4461, 0x446E, 0x44B2, 0x509B}) EXPECT_EQ(rom_byte(kBank, ret), 0xC9) << std::hex << ret;
}

}  // namespace

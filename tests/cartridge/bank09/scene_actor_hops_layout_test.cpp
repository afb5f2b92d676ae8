// What stands where other code relies on it among the scene actors' nudges
// and hop machines of bank 09: the entries at their fixed addresses, the
// machines' step tables five bytes after them, the hop curves in their
// shapes, and the translated units that hold them.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneActorHopsLayout, RoutinesStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4ACF, move_actor7_left},         {0x4AD5, move_actor7_right_slowly}, {0x4ADE, move_actor7_right},
      {0x4AE4, move_actor7_right_keep_a}, {0x4AEA, move_actor1_left},         {0x4AEF, move_actor2_left},
      {0x4AF4, move_actor3_left},         {0x4AF9, move_actor1_left_slowly},  {0x4AFE, move_actor2_left_slowly},
      {0x4B03, move_actor3_left_slowly},  {0x4B06, decrement_on_even_tick},   {0x4B0F, move_actor1_left_slowest},
      {0x4B1A, move_actor1_left_fast},    {0x4B21, move_actor1_right},        {0x4B26, move_actor2_right},
      {0x4B2B, move_actor3_right},        {0x4B30, move_actor1_right_slowly}, {0x4B35, move_actor2_right_slowly},
      {0x4B3A, move_actor3_right_slowly}, {0x4B46, increment_byte},           {0x4B48, run_actor1_hop},
      {0x4C2C, run_actor2_hop},           {0x4D3D, run_actor3_hop},           {0x4E3D, hop_curves},
      {0x4E59, hop_curve_small_end},      {0x4E65, hop_curve_double_end},     {0x4E75, hop_curve_rise_end},
      {0x4E85, hop_curve_high_end},       {0x4E9B, hop_curve_bounce_end},     {0x4EC8, hop_curve_jump_down_end}};
  expect_labels_at(kBank, labels);
  // The nudges are one straight run of code up to the first machine.
  expect_instruction_starts(kBank, 0x4ACF, {0x4AD5, 0x4ADE, 0x4AE4, 0x4AEA, 0x4AEF, 0x4AF4, 0x4AF9, 0x4AFE, 0x4B03,
                                            0x4B06, 0x4B0F, 0x4B1A, 0x4B21, 0x4B26, 0x4B2B, 0x4B30, 0x4B35, 0x4B3A,
                                            0x4B46, 0x4B48});
}

// Each machine loads its hop byte, takes one off and dispatches through the
// 18 words that follow; every word names a step of the machine's own range.
TEST(SceneActorHopsLayout, MachinesDispatchThroughTheTablesAfterThem) {
  struct Machine {
    uint16_t entry, hop, last;
  };
  for (const Machine& m : {Machine{0x4B48, w_actor_hop_1, 0x4C2B}, Machine{0x4C2C, w_actor_hop_2, 0x4D3C},
                           Machine{0x4D3D, w_actor_hop_3, 0x4E3C}}) {
    SCOPED_TRACE(testing::Message() << std::hex << m.entry);
    expect_rom_bytes(kBank, {{m.entry, {0xFA, uint8_t(m.hop), uint8_t(m.hop >> 8), 0x3D, 0xEF}}});
    const uint16_t table = uint16_t(m.entry + 5);
    for (int i = 0; i < 18; ++i) {
      const uint16_t step = rom_word(kBank, uint32_t(table + 2 * i));
      EXPECT_GE(step, table + 36) << "entry " << i;
      EXPECT_LE(step, m.last) << "entry " << i;
    }
  }
}

// The curves in their shapes: four still steps, the 8-pixel hop and a
// 4-pixel one, a 16-pixel rise and fall, a 5-pixel bounce and the jump up 16
// and down 64.
TEST(SceneActorHopsLayout, CurvesHaveTheirShapes) {
  struct Curve {
    uint16_t first, last;
    int sum, highest;  // the sum of the steps and the highest point on the way (most negative)
  };
  const Curve curves[] = {{0x4E3D, 0x4E40, 0, 0},   {0x4E41, 0x4E58, 0, -8},  {0x4E59, 0x4E64, 0, -4},
                          {0x4E65, 0x4E74, -16, -16}, {0x4E75, 0x4E84, 16, 0}, {0x4E85, 0x4E9A, 0, 0},
                          {0x4E9B, 0x4EC7, 48, -16}};
  for (const Curve& curve : curves) {
    int y = 0, highest = 0;
    for (uint16_t a = curve.first; a <= curve.last; ++a) {
      y += int8_t(rom_byte(kBank, a));
      highest = std::min(highest, y);
    }
    EXPECT_EQ(y, curve.sum) << std::hex << curve.first;
    EXPECT_EQ(highest, curve.highest) << std::hex << curve.first;
  }
  int lowest = 0, y = 0;
  for (uint16_t a = 0x4E85; a <= 0x4E9A; ++a) lowest = std::max(lowest, y += int8_t(rom_byte(kBank, a)));
  EXPECT_EQ(lowest, 5) << "the bounce goes 5 pixels down";
}

// The units of the nudges and machines; the one that begins on the jump's
// operand bytes comes back in step with the routine.
TEST(SceneActorHopsLayout, UnitsHoldTheEntries) {
  expect_translated_regions(kBank, {{"func", 0x4ACF, {}},
                                    {"body", 0x4AD5, {0x4ADE}},
                                    {"body", 0x4AE4, {}},
                                    {"body", 0x4B48, {}},
                                    {"body", 0x4C2A, {0x4C2C}},
                                    {"body", 0x4D2A, {0x4D3D}}});
  expect_fall_back_in_step(kBank, {{0x4AE4, 0x4AE8}});
}

}  // namespace

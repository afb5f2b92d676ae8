// Where the swooper (object type 0x26) of bank 32 starts and what stands
// where other code relies on it: its handlers and routines, its animation
// and swoop tables, its template, the calls of the home bank's services and
// the far jumps of its falls.

#include <map>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x32;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3;

TEST(SwooperLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x5877, swooper_start},           {0x58A3, swooper_introduction},
      {0x58EE, swooper_introduction_pairs}, {0x591A, swooper_pause},
      {0x593B, swooper_rise},            {0x5969, swooper_cycle},
      {0x5989, swooper_lifting},         {0x59AD, swooper_heavy_hit},
      {0x59B9, swooper_hit},             {0x59E7, swooper_hover_wait},
      {0x59FE, swooper_choose},          {0x5A12, swooper_start_swoop},
      {0x5A29, swooper_start_lifting},   {0x5A38, swooper_swoop},
      {0x5AEF, swooper_swoop_over},      {0x5B00, swooper_retreat},
      {0x5B92, swooper_hover_animation}, {0x5BC7, swooper_hover_pairs},
      {0x5BD7, swooper_lifting_effect},  {0x5BDE, swooper_effect},
      {0x5CF0, swooper_lifting_animation}, {0x5D2A, swooper_lifting_pairs},
      {0x5D3A, swooper_swoop_left_pairs}, {0x5D5A, swooper_swoop_right_pairs},
      {0x5D7A, swooper_defeat},          {0x5D92, swooper_defeated},
      {0x5DFA, swooper_fall_left},       {0x5E12, swooper_fall_right},
      {0x5E35, swooper_turn},            {0x5E61, swooper_low_health_colours},
      {0x4020, swoop_drop_strong},       {0x4090, swoop_drop_hurt},
      {0x4100, swoop_drop_weak},         {0x4190, swoop_sideways_strong},
      {0x4200, swoop_sideways_hurt},     {0x4270, swoop_sideways_weak},
  };
  expect_labels_at(kBank, labels);
}

// The animation tables byte for byte, (frame, duration) pairs stored from
// the last shown to the first, and the template that names the init.
TEST(SwooperLayout, TablesAndTemplate) {
  expect_rom_bytes(kBank, {
      {0x58EE, {2, 8, 2, 8, 0, 8, 2, 8, 0, 8, 2, 8, 0, 8, 2, 8, 0, 8, 2, 8, 0, 8,
                2, 8, 0, 8, 0, 48, 1, 9, 0, 9, 1, 13, 0, 13, 1, 13, 0, 13, 1, 13, 0, 13}},
      {0x5BC7, {4, 11, 5, 11, 4, 11, 3, 11, 7, 11, 8, 11, 7, 11, 6, 11}},
      {0x5D2A, {4, 3, 0x10, 3, 4, 3, 3, 3, 7, 3, 0x11, 3, 7, 3, 6, 3}},
      {0x5D3A, {3, 8, 4, 4, 5, 4, 4, 4, 3, 4, 4, 4, 5, 4, 4, 4, 3, 4, 3, 7, 0x0E, 11, 3, 11, 0x0E, 11, 3, 11,
                0x0E, 11, 3, 11}},
      {0x5D5A, {6, 8, 7, 4, 8, 4, 7, 4, 6, 4, 7, 4, 8, 4, 7, 4, 6, 4, 6, 7, 0x0F, 11, 6, 11, 0x0F, 11, 6, 11,
                0x0F, 11, 6, 11}},
  });
  expect_rom_bytes(0x3E, {{0x4485, {0x26, 0xA7, 0xDE, 0x00, 0x05, 0xFF, 0x4A, 0x17, 0x77, 0x58}}});
}

// The calls of the player's lift and of the wait for HBlank, and the far
// jumps of the two falls; the routines' entries on their straight runs.
TEST(SwooperLayout, ServicesAndEntries) {
  expect_fixed_operands(kBank, {
      {0x5BD7, 0x5BDB, kCall, 0x0E49, "the player's lift"},
      {0x5E61, 0x5E72, kCall, 0x1763, "the wait for HBlank"},
      {0x5DFA, 0x5E02, kJump, 0x3A2A, "the fall to the left"},
      {0x5E12, 0x5E1A, kJump, 0x3A44, "the fall to the right"},
  });
  expect_instruction_starts(kBank, 0x5871, {0x5877});
  // The effect from 5BDE, the hover's animation after it at 5CF0; the
  // effect's sprites through their guard.
  expect_instruction_starts(kBank, 0x5BD7, {0x5BDE, 0x5CF0});
  EXPECT_EQ(dispatched_function(kBank, 0x5BDE), "guard_swooper_effect_fits");
  expect_instruction_starts(kBank, 0x59E7, {0x59FE, 0x5A12});
  expect_instruction_starts(kBank, 0x5AEB, {0x5AEF});
}

}  // namespace

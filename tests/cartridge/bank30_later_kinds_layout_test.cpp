// Where the later kinds of bank 30 start and what stands where the
// templates, the dispatch rows and the tables rely on it: the falling object
// and the lever with its sparkles, their level templates and child records
// in bank 3E, and the sparkles' frame table.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x30;

// The routines start where the templates, the records and the kinds' own
// handler stores name them; the init's last operand byte, on which the
// lever's main handler's translation begins, decodes back in step.
TEST(Bank30LaterKindsLayout, RoutinesStartWhereTheyAreNamed) {
  EXPECT_EQ(falling_object_init, 0x77CD);
  EXPECT_EQ(falling_object, 0x77EF);
  EXPECT_EQ(lever_init, 0x78AD);
  EXPECT_EQ(lever, 0x78CA);
  EXPECT_EQ(lever_sparkle, 0x79A7);
  expect_straight_runs(kBank, {
      {falling_object_init, {0x77E8, 0x77EB, 0x77EE, falling_object}, {0x77CE, 0x77EA}},
      {falling_object, {0x77F6, 0x77FA, 0x7800, 0x7808, 0x780C, 0x7819, 0x782C, 0x783E, 0x7852, 0x7864, 0x78A6},
       {0x77F0, 0x7803, 0x780B, 0x782D}},
      {lever_init, {0x78C4, 0x78C7, 0x78C9, lever}, {0x78C3, 0x78C6, 0x78C8}},
      {lever, {0x78CD, 0x78CE, 0x78F8, 0x78FA, 0x78FE, 0x7900, 0x7912, 0x7980, 0x7983, 0x7985, lever_sparkle}, {}},
  });
  expect_fall_back_in_step(kBank, {{0x78C2, 0x78C3}, {0x78C7, 0x78C8}});
}

// The sparkles' (frame, updates) pairs, read from the last to the first.
TEST(Bank30LaterKindsLayout, SparkleFrames) {
  expect_rom_bytes(kBank, {{0x79DA, {0, 2, 1, 2, 2, 3, 8, 4, 3, 2, 4, 2, 5, 4, 8, 4, 6, 2, 7, 2, 8, 4}}});
}

// The level templates (type, contact kind, box top, frame, attribute, frame
// table, counter flags, handler) and the sparkles' child records (dy, dx,
// then type, substate, kind, box, frame, attribute, frame table, timer, work
// bytes, counter flags, state, handler).
TEST(Bank30LaterKindsLayout, TemplatesOfBank3E) {
  expect_rom_bytes(0x3E, {
      {0x4601, {0x0D, 0x32, 0xF8, 0x00, 0x07, 0x3A, 0x70, 0x01, 0xCD, 0x77}},
      {0x460B, {0x0E, 0x31, 0xEB, 0x00, 0x00, 0x66, 0x70, 0x01, 0xAD, 0x78}},
      {0x4B39, {0x20, 0xF8, 0x0F, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x03, 0x74,
                0x01, 0x16, 0x68, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA7, 0x79}},
      {0x4B50, {0x20, 0x19, 0x0F, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x03, 0x74,
                0x01, 0x16, 0x68, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA7, 0x79}},
  });
}

}  // namespace

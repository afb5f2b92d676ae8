// The group walker's grab from its main handler's substate 0x10: the hold
// for 50 updates, the player set down in front of it twice, the throw that
// lets go of him, and the settling after it; each update entered as the
// slot loop enters it, on both engines.

#include "support/group_objects.h"

namespace {

using namespace kinds;

constexpr uint8_t kLeft = 0x04, kRight = 0x84;  // counter flags: facing, three hits left

// The walker grabbed in its patrol at (y, x), about to run its main handler
// with the grab's substate; the player held by it.
Obj grabbing_walker(uint8_t facing, uint16_t y, uint16_t x) {
  return with(object(0x41, group_walker),
              {{kFlags, 0x43}, {kY, y & 0xFF}, {kY + 1, y >> 8}, {kX, x & 0xFF}, {kX + 1, x >> 8},
               {kSubstate, 0x10}, {kProps, 0xB4}, {kFrame, 1}, {kAttr, 6}, {kTimer, 3}, {kWork, 0},
               {slot_offset(h_obj_countdown), 0}, {slot_offset(h_group_walker_fast_walk), 0x50}, {slot_offset(h_group_walker_slow_walk), 0xFF}, {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, facing},
               {kState, 0}, {kPrestep, 0x8F}});
}

void hold_the_player(QVContext* c) {
  memory(c, w_player_attach) = 1;
  memory(c, w_group_phase) = 1;
  put(c, w_player_y, {0x77, 0x77});
  put(c, w_player_x, {0x77, 0x77});
}

// The grab's update sets up the hold (frame 0 facing left, 2 right, 50
// updates, the carry handler, phase 3, its sound); the 50th carry update sets
// the player down (Y - 0x1A, X -/+ 0x14; frame 0x0C / 0x0E), the 6th after it
// throws him (Y - 0x2C, X -/+ 0x0C; frame 0x0D / 0x0F; w_player_attach 2);
// 16 updates later frame 0x0C / 0x0E, 6 more and it stands (0 / 2) for good.
// The positions carry into and borrow from their high bytes.
TEST(GroupWalkerGrab, HoldsSetsDownAndThrowsThePlayer) {
  struct Case {
    uint8_t facing;
    uint16_t y, x;
    uint16_t set_down_y, set_down_x, thrown_y, thrown_x;
  };
  for (const Case& t : {Case{kLeft, 0x0130, 0x0205, 0x0116, 0x01F1, 0x0104, 0x01F9},
                        {kRight, 0x0110, 0x00F8, 0x00F6, 0x010C, 0x00E4, 0x0104},
                        {kLeft, 0x0120, 0x0108, 0x0106, 0x00F4, 0x00F4, 0x00FC}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.y << " " << t.x);
    const bool right = t.facing == kRight;
    const Obj before = grabbing_walker(t.facing, t.y, t.x);
    TranslatedUpdates u(before, hold_the_player);
    const Obj held = with(before, {{kSubstate, 1}, {kFrame, right ? 2 : 0}, {slot_offset(h_obj_countdown), 0x32},
                                   {kHandler, group_walker_carry & 0xFF}, {kHandler + 1, group_walker_carry >> 8}});
    EXPECT_EQ(u.run(), held);
    EXPECT_EQ(u.byte(w_group_phase), 3);
    EXPECT_EQ(u.sound(), 0xC8);
    for (int run = 1; run < 50; ++run) ASSERT_EQ(u.run(), with(held, {{slot_offset(h_obj_countdown), 0x32 - run}})) << "run " << run;
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x7777) << "held where he was";
    EXPECT_EQ(u.run(), with(held, {{kSubstate, 2}, {kFrame, right ? 0x0E : 0x0C}, {slot_offset(h_obj_countdown), 6}}));
    EXPECT_EQ(u.big_endian_word(w_player_y), t.set_down_y);
    EXPECT_EQ(u.big_endian_word(w_player_x), t.set_down_x);
    EXPECT_EQ(u.byte(w_player_attach), 1);
    u.run_times(5);
    EXPECT_EQ(u.byte(w_player_attach), 1);
    EXPECT_EQ(u.run(), with(held, {{kSubstate, 3}, {kFrame, right ? 0x0F : 0x0D}, {slot_offset(h_obj_countdown), 0x10}}));
    EXPECT_EQ(u.big_endian_word(w_player_y), t.thrown_y);
    EXPECT_EQ(u.big_endian_word(w_player_x), t.thrown_x);
    EXPECT_EQ(u.byte(w_player_attach), 2);
    u.run_times(15);
    EXPECT_EQ(u.run(), with(held, {{kSubstate, 4}, {kFrame, right ? 0x0E : 0x0C}, {slot_offset(h_obj_countdown), 6}}));
    u.run_times(5);
    const Obj standing = with(held, {{kSubstate, 4}, {kFrame, right ? 2 : 0}, {slot_offset(h_obj_countdown), 0}});
    EXPECT_EQ(u.run(), standing);
    for (int run = 1; run <= 3; ++run) EXPECT_EQ(u.run(), standing) << "stays " << run;
    EXPECT_EQ(u.byte(w_group_phase), 3) << "until another member writes it";
    EXPECT_EQ(u.big_endian_word(w_player_y), t.thrown_y);
  }
}

// Under the carry handler a substate other than 1-3 with its countdown run
// out changes nothing, and the state code a contact leaves stays unread.
TEST(GroupWalkerGrab, StandsInItsCarryHandlerForGood) {
  for (const uint8_t substate : {0, 4, 5, 0x10}) {
    for (const uint8_t state : {0x00, 0x04, 0x28}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(substate) << " state " << int(state));
      const Obj before = with(grabbing_walker(kRight, 0x00A0, 0x0100),
                              {{kSubstate, substate}, {kState, state}, {kFrame, 2},
                               {kHandler, group_walker_carry & 0xFF}, {kHandler + 1, group_walker_carry >> 8}});
      TranslatedUpdates u(before, hold_the_player);
      EXPECT_EQ(u.run(), before);
      EXPECT_EQ(u.big_endian_word(w_player_x), 0x7777);
    }
  }
}

}  // namespace
